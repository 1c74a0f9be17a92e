/*
 * Sets up the counter late-charges window and, after each penalty recount, tells the clerk how
 * many months were counted for a return.
 */
#include "payments/UEntrySetoranDendaPajakv2.h"

#include "payments/rules/LatePayment.h"
#include "platform/ui/Messages.h"

#include <algorithm>

namespace {
payments::PaymentWindowSetup counter()
{
    payments::PaymentWindowSetup s;
    s.channel = payments::Channel::Counter;
    s.caption = QStringLiteral("Form Entry Setoran Denda Pajak");
    s.paidCaption = QStringLiteral("File Already Exists");
    s.penaltyDateCaption = QStringLiteral("Tanggal Hitungan Denda");
    s.slipTemplate = QStringLiteral("sspd_denda.fr3");
    s.dutySlipTemplate = QStringLiteral("sspd_dendabphtb.fr3");
    s.auxiliaryColumn = QStringLiteral("BUNGARP");
    return s;
}
} // namespace

TFormEntrySetoranDendaPajakv2::TFormEntrySetoranDendaPajakv2(QWidget *parent)
    : LateChargesWindow(QStringLiteral("FormEntrySetoranDendaPajakv2"), counter(), parent)
{}

void TFormEntrySetoranDendaPajakv2::penaltyRecounted()
{
    if (basis() == payments::Basis::Sptpd)
        platform::ui::Messages::show(QString::number(std::min(charges().lateMonths, MaxLateMonths)));
}
