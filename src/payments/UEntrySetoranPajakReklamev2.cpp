/*
 * Starts from the advertisement counter setup, adds the penalty-date caption and one slip
 * template, and asks for the slip month by name.
 */
#include "payments/UEntrySetoranPajakReklamev2.h"

#include <QPushButton>

namespace {
payments::PaymentWindowSetup counter()
{
    payments::PaymentWindowSetup s = payments::AdvertisementSetup(payments::Channel::Counter);
    s.caption = QStringLiteral("Form Entry Setoran Pajak Reklame");
    s.penaltyDateCaption = QStringLiteral("Tanggal Hitungan Denda");
    s.slipTemplate = s.dutySlipTemplate = QStringLiteral("sspdreklame.fr3");
    return s;
}
} // namespace

TFormEntrySetoranPajakReklamev2::TFormEntrySetoranPajakReklamev2(QWidget *parent)
    : AdvertisementPaymentWindow(QStringLiteral("FormEntrySetoranPajakReklamev2"), counter(), SlipMonth::Name, parent)
{
    // Relabels the print button, which is created by the base window.
    btcetak->setText(QStringLiteral("&Cetak Ulang"));
}
