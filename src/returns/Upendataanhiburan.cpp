/*
 * Builds the entertainment return window from ReturnWindow, with a style that replaces
 * placeholders and tells the clerk so and focuses cxDateSPT after new. It then adds one extra
 * field, a two-choice combo bound to KDHR.
 */
#include "returns/Upendataanhiburan.h"

#include "platform/ui/Controls.h"

namespace {
returns::ReturnWindowStyle entertainment()
{
    returns::ReturnWindowStyle style{"FormPendataanhiburan", QStringLiteral("Pendataan Hiburan"),
                                     QStringLiteral("  &Proses  >>")};
    style.placeholder = returns::ReturnWindowStyle::Placeholder::ReplaceAndTell;
    style.focusAfterNew = "cxDateSPT";
    return style;
}
} // namespace

TFormPendataanhiburan::TFormPendataanhiburan(QWidget *parent)
    : ReturnWindow(returns::EntertainmentReturns(), entertainment(), parent)
{
    // Starts with no choice selected, so the field stays blank until the binder loads a stored
    // KDHR value.
    cxDBComboBox1 = platform::ui::namedList(nullptr, "cxDBComboBox1", {QStringLiteral("I"), QStringLiteral("T")});
    cxDBComboBox1->setCurrentIndex(-1);
    addOwnField(QStringLiteral("Jenis Hiburan"), cxDBComboBox1);
    binder().choice(cxDBComboBox1, "KDHR", "Jenis Hiburan");
}
