/*
 * Defines the yearly-target account picker and opens it through OpenChildWindow, using a name and
 * a factory.
 */
#include "office/upilihrekeningtarget.h"

#include "services/OpenChildWindow.h"

Tformpilihrekeningtarget::Tformpilihrekeningtarget(QWidget *parent)
    : AccountPicker(QStringLiteral("formpilihrekeningtarget"), parent)
{}

Tformpilihrekeningtarget *OpenTargetAccountPicker(AccountPicker::Picked picked)
{
    auto *picker = qobject_cast<Tformpilihrekeningtarget *>(OpenChildWindow(
        QStringLiteral("formpilihrekeningtarget"), [] { return new Tformpilihrekeningtarget; }, {}, false));
    // The cast gives null when the named window is not this picker type; then no choice is set.
    // The pattern matches account codes starting 4.1.1.
    if (picker)
        picker->setChoice(AccountsLike(QStringLiteral("4.1.1.%")), std::move(picked));
    return picker;
}
