/*
 * Starts from the advertisement transfer setup and sets the caption and a single slip template.
 * The window takes the slip month as typed and relabels its print button.
 */
#include "payments/UEntrySetoranPajakReklameTransferv2.h"

#include <QPushButton>

namespace {
payments::PaymentWindowSetup transfer()
{
    payments::PaymentWindowSetup s = payments::AdvertisementSetup(payments::Channel::Transfer);
    s.caption = QStringLiteral("Form Entry Setoran Pajak Reklame Transfer");
    // The chained assignment gives the duty slip the same template as the ordinary slip.
    s.slipTemplate = s.dutySlipTemplate = QStringLiteral("sspd_transfer_reklame.fr3");
    return s;
}
} // namespace

TFormEntrySetoranPajakReklameTransferv2::TFormEntrySetoranPajakReklameTransferv2(QWidget *parent)
    : AdvertisementPaymentWindow(QStringLiteral("FormEntrySetoranPajakReklameTransferv2"), transfer(),
                                 SlipMonth::AsTyped, parent)
{
    btcetak->setText(QStringLiteral("&Cetak Kartu"));
}
