#include "payments/UEntrySetoranPajakTransferv2.h"

#include "platform/ui/DateBox.h"

namespace {
payments::PaymentWindowSetup transfer()
{
    payments::PaymentWindowSetup s;
    s.channel = payments::Channel::Transfer;
    s.caption = QStringLiteral("Form Entry Setoran Pajak Transfer");
    s.paidCaption = QStringLiteral("Sudah Dibayar");
    s.penaltyDateCaption = QStringLiteral("Tanggal Pengenaan Denda");
    s.slipTemplate = QStringLiteral("sspd_transfer.fr3");
    s.dutySlipTemplate = QStringLiteral("sspdbphtb_transfer.fr3");
    s.auxiliaryColumn = QStringLiteral("DESTP");
    return s;
}
} // namespace

TFormEntrySetoranPajakTransferv2::TFormEntrySetoranPajakTransferv2(QWidget *parent)
    : PaymentWindow(QStringLiteral("FormEntrySetoranPajakTransferv2"), transfer(), parent)
{}

QDate TFormEntrySetoranPajakTransferv2::defaultPenaltyDate() const
{
    QDate entry;
    return cxDateEdit2->readDate(&entry) && entry.isValid() ? entry : today();
}
