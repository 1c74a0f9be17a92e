/*
 * Builds the restaurant return window by giving ReturnWindow the restaurant return kind and a
 * style. The style makes relief editable, shows locked rows and focuses edbomsetbulanan after a
 * reopen.
 */
#include "returns/UpendataanRumahmakan.h"

namespace {
returns::ReturnWindowStyle restaurant()
{
    returns::ReturnWindowStyle style{"FormPendataanRumahmakan", QStringLiteral("Pendataan Rumah Makan"),
                                     QStringLiteral("  &Prosses  >>")};
    style.reliefEditable = true;
    style.lockedRowShown = true;
    style.focusAfterReopen = "edbomsetbulanan";
    return style;
}
} // namespace

TFormPendataanRumahmakan::TFormPendataanRumahmakan(QWidget *parent)
    : ReturnWindow(returns::RestaurantReturns(), restaurant(), parent)
{}
