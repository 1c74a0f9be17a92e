/*
 * Supplies the late-charges window with its transfer setup: transfer channel, transfer slips, the
 * DESTP column, charging up to the entry date, and no restaurant turnover floor.
 */
#include "payments/UEntrySetoranDendaPajakTransferv2.h"

namespace {
payments::PaymentWindowSetup transfer()
{
    payments::PaymentWindowSetup s;
    s.channel = payments::Channel::Transfer;
    s.caption = QStringLiteral("Form Entry Setoran Denda Pajak Transfer");
    s.paidCaption = QStringLiteral("Sudah Dibayar");
    s.penaltyDateCaption = QStringLiteral("Tanggal Hitungan Denda");
    s.slipTemplate = QStringLiteral("sspd_dendatransfer.fr3");
    s.dutySlipTemplate = QStringLiteral("sspdbphtb_dendatransfer.fr3");
    s.auxiliaryColumn = QStringLiteral("DESTP");
    s.penaltyToEntryDate = true;
    s.turnoverFloor = false;
    s.paymentGroupTitle = QStringLiteral("Setoran Denda  Pajak");
    s.principalCaption = QStringLiteral(" Pajak Terbayar");
    return s;
}
} // namespace

TFormEntrySetoranDendaPajakTransferv2::TFormEntrySetoranDendaPajakTransferv2(QWidget *parent)
    : LateChargesWindow(QStringLiteral("FormEntrySetoranDendaPajakTransferv2"), transfer(), parent)
{}
