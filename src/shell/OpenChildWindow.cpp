/*
 * Closes the other windows when asked, then reuses the open window of that name or creates and
 * shows a new one. It writes the arguments and brings the window to the front.
 */
#include "OpenChildWindow.h"

#include "ShellServices.h"
#include "platform/ui/Frame.h"

using platform::ui::Frame;
using platform::ui::WorkWindow;

WorkWindow *OpenChildWindow(const QString &name, const std::function<WorkWindow *()> &create,
                            const std::function<void(WorkWindow *)> &writeArguments, bool closeOthers)
{
    if (closeOthers)
        CloseOtherForms(name);
    WorkWindow *window = Frame::find(name);
    if (!window) {
        window = create();
        Frame::show(window);
    }
    // Arguments are written to a reused window as well as to a new one.
    if (writeArguments)
        writeArguments(window);
    Frame::bringToFront(window);
    return window;
}
