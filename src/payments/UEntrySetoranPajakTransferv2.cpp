/*
 * Defines the transfer payment setup, which the editable-amount window also starts from, and
 * builds the transfer window from it.
 */
#include "payments/UEntrySetoranPajakTransferv2.h"

payments::PaymentWindowSetup payments::TransferPaymentSetup()
{
    payments::PaymentWindowSetup s;
    s.channel = payments::Channel::Transfer;
    s.caption = QStringLiteral("Form Entry Setoran Pajak Transfer");
    s.paidCaption = QStringLiteral("Sudah Dibayar");
    s.penaltyDateCaption = QStringLiteral("Tanggal Pengenaan Denda");
    s.slipTemplate = QStringLiteral("sspd_transfer.fr3");
    s.dutySlipTemplate = QStringLiteral("sspdbphtb_transfer.fr3");
    s.auxiliaryColumn = QStringLiteral("DESTP");
    // The transfer setup is the one that charges up to the entry date; the counter setup does not
    // set this.
    s.penaltyToEntryDate = true;
    return s;
}

TFormEntrySetoranPajakTransferv2::TFormEntrySetoranPajakTransferv2(QWidget *parent)
    : PaymentWindow(QStringLiteral("FormEntrySetoranPajakTransferv2"), payments::TransferPaymentSetup(), parent)
{}
