/*
 * Builds the simulation window from the counter setup with saving turned off.
 */
#include "payments/USimulasiSetoranPajakv2.h"

#include "payments/UEntrySetoranPajakv2.h"

namespace {
payments::PaymentWindowSetup simulation()
{
    payments::PaymentWindowSetup s = payments::CounterPaymentSetup();
    s.caption = QStringLiteral("Form Simulasi Perhitungan Pajak");
    s.saves = false;
    return s;
}
} // namespace

TFormSimulasiSetoranPajakv2::TFormSimulasiSetoranPajakv2(QWidget *parent)
    : PaymentWindow(QStringLiteral("FormSimulasiSetoranPajakv2"), simulation(), parent)
{}
