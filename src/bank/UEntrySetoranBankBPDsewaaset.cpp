/*
 * Builds the rent teller window directly on bank::TellerWindow, with bank::PeriodPickers for the
 * period and an editable document list. readSearch checks the taxpayer, then the document, then
 * the account. It fills a rent search and records the document text in m_chosen for
 * bookingFormat's principal label and for the receipt. shownEntryDate falls back to other dates
 * when the order has no entry date.
 */
#include "bank/UEntrySetoranBankBPDsewaaset.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/ShellServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using platform::ui::Messages;
using platform::ui::named;

namespace {

const QString UnknownType =
    QStringLiteral("Jenis Setoran tidak dikenal: pilih SKPD, atau ketik SPTPD, STPD, SKPDKB atau SKPD-A...!!!");

// A picker with its tick box in one row.
QHBoxLayout *ticked(QWidget *picker, QWidget *box)
{
    // The tick box comes first and the picker takes the spare width (stretch 1).
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(picker, 1);
    return row;
}

} // namespace

TFormEntrySetoranBankBPDsewaaset::TFormEntrySetoranBankBPDsewaaset(QWidget *)
    : TellerWindow(QStringLiteral("FormEntrySetoranBankBPDsewaaset"), QStringLiteral("Form Entry Setoran Sewa Aset")),
      m_period(this)
{
    auto *search = platform::ui::namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Validasi Penyetoran"));
    edtlokasi = named<QLineEdit>(nullptr, "edtlokasi");
    digitsOnly(edtlokasi);
    enosspd = named<QLineEdit>(nullptr, "enosspd");
    digitsOnly(enosspd);
    // The empty second item lets the teller clear the document. The list is editable so that other
    // document names can be typed.
    cxComboBox1 = platform::ui::namedList(nullptr, "cxComboBox1", {QStringLiteral("SKPD"), QString()});
    cxComboBox1->setEditable(true);
    cxComboBox1->setCurrentIndex(0);
    cxMaskEdit2 = named<QLineEdit>(nullptr, "cxMaskEdit2");
    cxMaskEdit2->setInputMask(QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-9-9-99-99;_"));
    // The prefix is preset so that only the trailing parts remain to be typed.
    cxMaskEdit2->setText(QStringLiteral("1-20- 1-20-26-0-0-4-1-1-  -  "));
    auto *form = new QFormLayout(search);
    form->addRow(QStringLiteral("Tahun Pajak"), m_period.Datetahun);
    form->addRow(QStringLiteral("Bulan"), ticked(m_period.Datebulan, m_period.cxCheckBulan));
    form->addRow(QStringLiteral("Tanggal"), ticked(m_period.Datehari, m_period.cxCheckhari));
    form->addRow(QStringLiteral("Ke"), edtlokasi);
    form->addRow(QStringLiteral("NOPOK"), enosspd);
    form->addRow(QStringLiteral("Jenis Setoran"), cxComboBox1);
    form->addRow(QStringLiteral("Rekening"), cxMaskEdit2);
    form->addRow(QString(), cxButton1);
    arrange(search);
    // The found panel's type-letter row is hidden, since this window has no type letter.
    m_found->setRowVisible(lblnmsu, false);
}

std::optional<bank::OrderSearch> TFormEntrySetoranBankBPDsewaaset::readSearch()
{
    bank::OrderSearch s;
    const bool accountTyped = readTypedAccount(cxMaskEdit2, s);
    const std::optional<qint64> nopok = typedTaxpayer(enosspd);
    if (!nopok)
        return std::nullopt;
    const QString chosen = cxComboBox1->currentText();
    const std::optional<bank::DocumentType> type = bank::DocumentTypeOfText(chosen);
    // Text that is neither blank nor a known document gets its own message. Blank text falls
    // through to the NoReference refusal below.
    if (!type && !chosen.trimmed().isEmpty()) {
        Messages::information(UnknownType);
        return std::nullopt;
    }
    // The empty item names no document: no order has one.
    if (!type || !accountTyped) {
        Messages::information(bank::refusal::NoReference);
        return std::nullopt;
    }
    s.nopok = *nopok;
    m_period.readInto(s, false);
    s.location = typedNumber(edtlokasi);
    s.document = {*type, false};
    s.rentKind = true;
    m_chosen = chosen;
    return s;
}

bank::BookingFormat TFormEntrySetoranBankBPDsewaaset::bookingFormat() const
{
    bank::BookingFormat f;
    f.stampRows = false;
    f.reading = bank::AmountReading::AnyDay;
    f.principalLabel = m_chosen;
    return f;
}

QDate TFormEntrySetoranBankBPDsewaaset::shownEntryDate(const bank::FoundOrder &order) const
{
    // The fallback order is the entry date, then the payment date, then the server's today.
    if (order.entryDate.isValid())
        return order.entryDate;
    return order.paymentDate.isValid() ? order.paymentDate : ServerNow().date();
}
