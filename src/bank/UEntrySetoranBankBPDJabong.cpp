/*
 * A teller window that books guarantee orders. It searches any account by taxpayer number, with an
 * optional location and a year, month and day period. It shows the account's name and code found,
 * hides the base's penalty and taxpayer-name rows, and renames the interest and tax rows.
 */
#include "bank/UEntrySetoranBankBPDJabong.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using platform::ui::named;

TFormEntrySetoranBankBPDJabong::TFormEntrySetoranBankBPDJabong(QWidget *)
    : TellerWindow(QStringLiteral("FormEntrySetoranBankBPDJabong"), QStringLiteral("Form Entry Setoran Jabong")),
      m_period(this)
{
    auto *search = platform::ui::namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Referensi Setoran"));
    enosspd = named<QLineEdit>(nullptr, "enosspd");
    digitsOnly(enosspd, 10); // a taxpayer number
    edtlokasi = named<QLineEdit>(nullptr, "edtlokasi");
    digitsOnly(edtlokasi);
    auto *form = new QFormLayout(search);
    form->addRow(QStringLiteral("NOPOK"), enosspd);
    form->addRow(QStringLiteral("Lokasi"), edtlokasi);
    form->addRow(QStringLiteral("Tahun Pajak"), m_period.Datetahun);
    for (const auto &[caption, picker, box] :
         {std::tuple{QStringLiteral("Bulan"), m_period.Datebulan, m_period.cxCheckBulan},
          std::tuple{QStringLiteral("Tanggal"), m_period.Datehari, m_period.cxCheckhari}}) {
        auto *row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(picker, 1);
        form->addRow(caption, row);
    }
    form->addRow(QString(), cxButton1);
    arrange(search);
    lblkoderekening = named<QLabel>(nullptr, "lblkoderekening");
    m_found->insertRow(2, QStringLiteral("Kode Rekening"), lblkoderekening); // after the account's name
    m_found->setRowVisible(lblnmsu, false);
    m_found->setRowVisible(edtdenda, false);
    // Only a row whose label is a QLabel is renamed; a field with no label keeps its row
    // unchanged.
    const std::pair<QWidget *, const char *> captions[] = {{edtbunga, "Pemungut Listrik"}, {edtpajak, "Jabong"}};
    for (const auto &[field, caption] : captions)
        if (auto *label = qobject_cast<QLabel *>(m_found->labelForField(field)))
            label->setText(QString::fromLatin1(caption));
}

std::optional<bank::OrderSearch> TFormEntrySetoranBankBPDJabong::readSearch()
{
    // Both account labels are cleared before reading, so a refused search leaves no account of an
    // earlier order on screen.
    lblrekening->clear();
    lblkoderekening->clear();
    const std::optional<qint64> nopok = typedTaxpayer(enosspd);
    if (!nopok)
        return std::nullopt;
    bank::OrderSearch s;
    s.book = bank::OrderBook::Guarantee;
    s.nopok = *nopok;
    s.anyAccount = true;
    // With the day tied to the month, a ticked day box counts only when the month box is ticked as
    // well.
    m_period.readInto(s, true);
    // An empty or non-numeric location leaves the search's location unset.
    s.location = typedNumber(edtlokasi);
    return s;
}

bank::BookingFormat TFormEntrySetoranBankBPDJabong::bookingFormat() const
{
    bank::BookingFormat f;
    // The format differs from the default only in that rows are not stamped.
    f.stampRows = false;
    return f;
}

void TFormEntrySetoranBankBPDJabong::showFound(const bank::FoundOrder &order)
{
    // The account's name and code come from the order found, filling the labels cleared by
    // readSearch.
    lblrekening->setText(order.accountName);
    lblkoderekening->setText(order.accountCode);
}
