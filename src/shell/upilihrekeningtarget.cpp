/*
 * Provides the target-window variant of the account picker: pick() hands the current account query
 * to the open formtargetrekening window. OpenTargetAccountPicker opens the picker on the accounts
 * whose ayat starts with 4.1.1.
 */
#include "upilihrekeningtarget.h"

#include "OpenChildWindow.h"
#include "utargetrekening.h"
#include "platform/ui/Frame.h"

Tformpilihrekeningtarget::Tformpilihrekeningtarget(QWidget *parent)
    : AccountPicker(QStringLiteral("formpilihrekeningtarget"), parent)
{
}

bool Tformpilihrekeningtarget::pick()
{
    auto *targets = qobject_cast<Tformtargetrekening *>(platform::ui::Frame::find(QStringLiteral("formtargetrekening")));
    // Returns true even when the target window is not open, so the picker always closes after a
    // pick.
    if (targets)
        targets->takeAccount(*refrekening());
    return true;
}

Tformpilihrekeningtarget *OpenTargetAccountPicker()
{
    auto *picker = qobject_cast<Tformpilihrekeningtarget *>(OpenChildWindow(
        QStringLiteral("formpilihrekeningtarget"), [] { return new Tformpilihrekeningtarget; }, {}, false));
    if (picker)
        picker->setChoice(AccountsLike(QStringLiteral("4.1.1.%")));
    return picker;
}
