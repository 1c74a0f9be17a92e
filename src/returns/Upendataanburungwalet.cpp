/*
 * Builds the swiftlet-nest return window from ReturnWindow. Its style replaces placeholders,
 * allows relief editing, also considers the owner's account, and focuses cxDBTextEdit1 after new
 * or reopen.
 */
#include "returns/Upendataanburungwalet.h"

namespace {
returns::ReturnWindowStyle swiftletNests()
{
    returns::ReturnWindowStyle style{"FormPendataanBurungWalet", QStringLiteral("Pendataan Burung Walet"),
                                     QStringLiteral("  &Proses  >>")};
    style.placeholder = returns::ReturnWindowStyle::Placeholder::Replace;
    style.reliefEditable = true;
    style.accountOfOwnerToo = true;
    style.focusAfterNew = "cxDBTextEdit1";
    style.focusAfterReopen = "cxDBTextEdit1";
    return style;
}
} // namespace

TFormPendataanBurungWalet::TFormPendataanBurungWalet(QWidget *parent)
    : ReturnWindow(returns::SwiftletNestReturns(), swiftletNests(), parent)
{}
