/*
 * Sets up the booking window for other receipts with the revenue account mask and the shared
 * account layout.
 */
#include "payments/UEntrySetoranLain.h"

namespace {
payments::OtherPaymentSetup otherReceipts()
{
    payments::OtherPaymentSetup s;
    s.caption = QStringLiteral("Form Entry Setoran Lain");
    s.accountMask = payments::accountmask::Revenue;
    s.accountText = payments::accountmask::Layout;
    s.amountName = QStringLiteral("cxDBTextEdit3");
    return s;
}
} // namespace

TFormEntrySetoranLain::TFormEntrySetoranLain(QWidget *parent)
    : ReceiptBookingWindow(QStringLiteral("FormEntrySetoranLain"), payments::ReceiptKind::OtherReceipt, otherReceipts(),
                           parent)
{}
