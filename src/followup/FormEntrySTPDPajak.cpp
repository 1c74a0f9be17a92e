/*
 * Builds the tax-bill window. It shows the return's earlier assessment, payment and audit, and
 * takes the bill number, bill and due dates, and a month count from which interest is computed.
 * loaded() fills the form from the base's return row and keeps its PAJAK in m_tax, the base for
 * both the billed amount and the interest. monthsChanged() and save() both compute the interest
 * through TaxBillInterest. save() writes the bill into the return row through SaveReturnLetter.
 * searchMonth() and showAccount() supply the month used in the search and the account shown with
 * the taxpayer.
 */
#include "followup/FormEntrySTPDPajak.h"

#include "followup/rules/LetterRules.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnWindow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::namedEdit;

TFormEntrySTPDPajak::TFormEntrySTPDPajak(QWidget *parent)
    : LetterWindow(
          [] {
              followup::LetterWindowSetup s("FormEntrySTPDPajak", QStringLiteral("Form Entry STPD Pajak"),
                                            {QStringLiteral("sptht"), QStringLiteral("sptrm"), QStringLiteral("spthi"),
                                             QStringLiteral("sptpk"), QStringLiteral("sptibt"), QStringLiteral("sptre"),
                                             QStringLiteral("spttb")});
              s.enterButton = "cxButton2";
              s.enterCaption = QStringLiteral("&Enter>>");
              s.dayPicker = true;
              s.location = true;
              return s;
          }(),
          parent)
{
    ZQrekening = platform::ui::named<platform::db::Query>(this, "ZQrekeningbidang");
    letterGroup->setTitle(QStringLiteral("Tagihan Pajak (STPD)"));
    NOSKP = namedEdit(nullptr, "NOSKP", true);
    cxDateSKP = dateBox("cxDateSKP");
    RPSKP = amountEdit("RPSKP", QStringLiteral("Jumlah Pajak"), true);
    NOSSP = namedEdit(nullptr, "NOSSP", true);
    cxDateSSP = dateBox("cxDateSSP");
    RPSSP = amountEdit("RPSSP", QStringLiteral("Pajak Terhutang"), true);
    NOPER = namedEdit(nullptr, "NOPER", true);
    cxDatePER = dateBox("cxDatePER");
    RPSPER = amountEdit("RPSPER", QStringLiteral("Jumlah Pajak"), true);
    // These three dates are display only; save() never reads them.
    for (DateBox *shown : {cxDateSKP, cxDateSSP, cxDatePER})
        shown->setReadOnly(true);
    NOSTP = namedEdit(nullptr, "NOSTP");
    digitsOnly(NOSTP, 9);
    dateentrystp = dateBox("dateentrystp");
    cxSpinEdit1 = namedEdit(nullptr, "cxSpinEdit1");
    // The month count starts at "0", the lowest value save() accepts.
    cxSpinEdit1->setText(QStringLiteral("0"));
    BUSTP = amountEdit("BUSTP", QStringLiteral("Jumlah Bunga"), true);
    RPSTP = amountEdit("RPSTP", QStringLiteral("Jumlah Tagihan"), true);
    datebatasstp = dateBox("datebatasstp");
    letterForm->addRow(QStringLiteral("Ketetapan Pajak  (SKPD) - Nomor Pemeriksaan"), NOSKP);
    letterForm->addRow(QStringLiteral("Tanggal  Periksa"), cxDateSKP);
    letterForm->addRow(QStringLiteral("Jumlah Pajak"), RPSKP);
    letterForm->addRow(QStringLiteral("Setoran Pajak (SSPD) - Nomor Pemeriksaan"), NOSSP);
    letterForm->addRow(QStringLiteral("Tanggal  Periksa"), cxDateSSP);
    letterForm->addRow(QStringLiteral("Pajak Terhutang"), RPSSP);
    letterForm->addRow(QStringLiteral("Pemeriksaan Pajak - Nomor Pemeriksaan"), NOPER);
    letterForm->addRow(QStringLiteral("Tanggal  Periksa"), cxDatePER);
    letterForm->addRow(QStringLiteral("Jumlah Pajak"), RPSPER);
    letterForm->addRow(QStringLiteral("Nomor STPD"), NOSTP);
    letterForm->addRow(QStringLiteral("Tanggal STPD"), dateentrystp);
    letterForm->addRow(QStringLiteral("Jumlah Bulan"), cxSpinEdit1);
    letterForm->addRow(QStringLiteral("Jumlah Bunga"), BUSTP);
    letterForm->addRow(QStringLiteral("Jumlah Tagihan"), RPSTP);
    letterForm->addRow(QStringLiteral("Tanggal Batas Pembayaran STPD :"), datebatasstp);
    // NOSTP is loaded and saved only through binder().
    binder().number(NOSTP, "NOSTP", "Nomor STPD");
    // The interest follows every text change of the month count, not only when the field is left.
    connect(cxSpinEdit1, &QLineEdit::textChanged, this, &TFormEntrySTPDPajak::monthsChanged);
}

std::optional<int> TFormEntrySTPDPajak::searchMonth() const
{
    // When the month field is hidden, the search gets no month at all.
    if (datebulan->isHidden())
        return std::nullopt;
    return datebulan->date().month();
}

void TFormEntrySTPDPajak::showAccount()
{
    // The account is looked up from the taxpayer row and shown from its NMREK and rekening
    // columns.
    FindTaxAccount(*ZQrekening, *taxpayer());
    setAccount(ZQrekening->asString(QStringLiteral("NMREK")), ZQrekening->asString(QStringLiteral("rekening")));
}

bool TFormEntrySTPDPajak::loaded()
{
    const platform::db::Query &r = *row();
    auto v = [&r](const char *field) { return r.value(QString::fromLatin1(field)); };
    binder().load(r);
    NOSKP->setText(r.asString(QStringLiteral("NOSKP")));
    NOSSP->setText(r.asString(QStringLiteral("NOSSP")));
    NOPER->setText(r.asString(QStringLiteral("NOPER")));
    showDate(cxDateSKP, v("THSKP"), v("BLSKP"), v("HRSKP"));
    showDate(cxDateSSP, v("THSSP"), v("BLSSP"), v("HRSSP"));
    showDate(cxDatePER, v("THSPER"), v("BLSPER"), v("HRSPER"));
    showAmount(RPSKP, v("RPSKP"));
    showAmount(RPSSP, v("RPSSP"));
    showAmount(RPSPER, v("RPSPER"));
    showAmount(BUSTP, v("BUSTP"));
    // On every load the bill date is reset to today and the due date is cleared, unlike the shown
    // dates, which come from the row.
    dateentrystp->setDate(today());
    datebatasstp->clear();
    // m_tax is the return's PAJAK. It is shown as the bill amount and is the base of the interest.
    m_tax = r.asMoney(QStringLiteral("PAJAK"));
    RPSTP->setAmount(m_tax);
    NOSTP->setFocus();
    return true;
}

void TFormEntrySTPDPajak::monthsChanged()
{
    bool ok = false;
    const int months = cxSpinEdit1->text().trimmed().toInt(&ok);
    // Unparsable text or a closed window leaves BUSTP unchanged, and so does a count for which
    // TaxBillInterest gives no value.
    if (!isOpen() || !ok)
        return;
    if (const std::optional<Money> interest = followup::TaxBillInterest(months, m_tax))
        BUSTP->setAmount(*interest);
}

bool TFormEntrySTPDPajak::save()
{
    bool ok = false;
    const int months = cxSpinEdit1->text().trimmed().toInt(&ok);
    // The interest is recomputed from the month count instead of read from BUSTP, so a hand-typed
    // interest is replaced by the computed one when saved.
    const std::optional<Money> interest = ok ? followup::TaxBillInterest(months, m_tax) : std::nullopt;
    if (!interest) {
        Messages::warning(QStringLiteral("Jumlah Bulan harus berupa angka 0 atau lebih...!!!"));
        platform::ui::focusField(cxSpinEdit1);
        return false;
    }
    QDate billed, due;
    if (!readDate(dateentrystp, QStringLiteral("Tanggal STPD"), &billed) ||
        !readDate(datebatasstp, QStringLiteral("Tanggal Batas Pembayaran STPD"), &due))
        return false;
    followup::ReturnLetter letter;
    letter.key = key();
    if (!binder().save(&letter.values))
        return false;
    // Each date is split over three columns.
    putDate(letter.values, QStringLiteral("THSTP"), QStringLiteral("BLSTP"), QStringLiteral("HRSTP"), billed);
    putDate(letter.values, QStringLiteral("THBSTP"), QStringLiteral("BLBSTP"), QStringLiteral("HRBSTP"), due);
    letter.values.insert(QStringLiteral("BUSTP"), interest->toVariant());
    // RPSTP stores m_tax, not the RPSTP field, so the bill amount is the return's PAJAK.
    letter.values.insert(QStringLiteral("RPSTP"), m_tax.toVariant());
    const QString refusal = followup::SaveReturnLetter(letter);
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return false;
    }
    // After a successful save, BUSTP shows the interest that was stored.
    BUSTP->setAmount(*interest);
    return true;
}
