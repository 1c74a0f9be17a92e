/*
 * Defines the counter payment setup, which the simulation also starts from, and builds the counter
 * payment window from it.
 */
#include "payments/UEntrySetoranPajakv2.h"

payments::PaymentWindowSetup payments::CounterPaymentSetup()
{
    payments::PaymentWindowSetup s;
    s.channel = payments::Channel::Counter;
    s.caption = QStringLiteral("Form Entry Setoran Pajak");
    s.paidCaption = QStringLiteral("File Already Exists");
    s.penaltyDateCaption = QStringLiteral("Tanggal Hitungan Denda");
    s.slipTemplate = QStringLiteral("spd.fr3");
    s.dutySlipTemplate = QStringLiteral("spd_bphtb.fr3");
    s.auxiliaryColumn = QStringLiteral("BUNGARP");
    return s;
}

TFormEntrySetoranPajakv2::TFormEntrySetoranPajakv2(QWidget *parent)
    : PaymentWindow(QStringLiteral("FormEntrySetoranPajakv2"), payments::CounterPaymentSetup(), parent)
{}
