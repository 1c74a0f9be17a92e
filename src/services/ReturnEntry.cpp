/*
 * Opens the return entry window of a class through the main window and loads a return into it for
 * editing, passing on loadReturnForEdit's result.
 */
#include "services/ReturnEntry.h"

#include "services/ShellHost.h"

QString OpenReturnEntryForEdit(const QString &className, const ReturnKey &key)
{
    ShellHost *host = ShellHost::instance();
    platform::ui::WorkWindow *window = host ? host->openWindow(className) : nullptr;
    auto *entry = qobject_cast<ReturnEntry *>(window);
    // A missing main window, a window that was not opened, or one that is not a ReturnEntry all
    // give the same message.
    if (!entry)
        return QStringLiteral("Form entri %1 tidak tersedia...!!!").arg(className);
    return entry->loadReturnForEdit(key);
}
