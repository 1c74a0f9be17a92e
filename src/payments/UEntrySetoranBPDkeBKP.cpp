/*
 * Configures the shared receipt-booking window for the treasurer's deposits. The setup picks the
 * own-revenue account mask, bank code 20 and the amount edit's name, and hides the depositor. The
 * constructor then moves the deposit-number row to the end of the search form and makes Enter in
 * that row run the search.
 */
#include "payments/UEntrySetoranBPDkeBKP.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {
payments::OtherPaymentSetup deposits()
{
    payments::OtherPaymentSetup s;
    s.caption = QStringLiteral("Form Entry Setoran BPD ke BKP");
    s.accountMask = payments::accountmask::OwnRevenue;
    s.accountText = payments::accountmask::Layout;
    s.accountCaption = QStringLiteral("Nama Rekening");
    s.amountName = QStringLiteral("cxDBTextEdit3");
    s.bankCode = 20;
    s.depositorShown = false;
    return s;
}
} // namespace

TFormEntrySetoranBPDkeBKP::TFormEntrySetoranBPDkeBKP(QWidget *parent)
    : ReceiptBookingWindow(QStringLiteral("FormEntrySetoranBPDkeBKP"), payments::ReceiptKind::TreasurerDeposit,
                           deposits(), parent)
{
    // The deposit number follows the account; Enter in it searches.
    const QFormLayout::TakeRowResult number = searchForm->takeRow(cxSpinEdit1);
    // takeRow only detaches the row, so the same label widget and spin edit are re-added as the
    // form's last row.
    searchForm->addRow(number.labelItem->widget(), cxSpinEdit1);
    // After takeRow the caller owns the two layout items. Deleting them frees only the items, not
    // the widgets that have just been re-added.
    delete number.labelItem;
    delete number.fieldItem;
    keepEnter(cxSpinEdit1);
    connect(cxSpinEdit1, &QLineEdit::returnPressed, this, [this] { cari(); });
}
