#pragma once

#include "platform/ui/WorkWindow.h"

#include <QList>
#include <functional>

// One argument control that the opener writes into a window after creating
// (or finding) it. The window reads it only in its later handlers.
struct ArgumentWrite {
    enum Kind {
        Text,    // the text of `controls` (a label, button, edit; a combo box's current text)
        Show,    // make the comma-separated `controls` visible
        Hide,    // hide them
        Enable,  // enable them
        Disable, // disable them
        Caption, // the window's title bar text
        Sql,     // close the query `controls`, give it the text, open it again
    };
    Kind kind;
    QString controls;
    QString value;
};

// Writes the arguments in their order. A named control that the window does
// not have is a fault of the program: it raises std::logic_error.
// A query whose text names parameters (":PEND") takes them from the current
// row of the window's tax-kind query "ZQjenispajak", its master.
void WriteArguments(platform::ui::WorkWindow *window, const QList<ArgumentWrite> &arguments);

// A control of the window by its objectName; raises std::logic_error when the
// window has none, which is a fault of the program, not of the operator.
[[noreturn]] void ThrowMissingControl(const QWidget *window, const QString &name);
template <class T> T *RequiredControl(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        ThrowMissingControl(window, name);
    return found;
}

struct OpenOptions {
    // Close every other window first (the bank realisation report keeps them open).
    bool closeOthers = true;
    // Close the data module's shared return dataset first, so that a return
    // entry window starts without a current return.
    bool closeReturnDataset = false;
};

// How a menu entry (or another window) opens a window: close the others, use
// the open window of that Name or create one (it shows itself as its kind
// asks), write its argument controls, bring it to the front. `name` is the
// Name the entry passes; when it differs from the created window's Name the
// entry never finds its window open and always starts it anew.
platform::ui::WorkWindow *OpenChildWindow(const QString &name,
                                          const std::function<platform::ui::WorkWindow *()> &create,
                                          const std::function<void(platform::ui::WorkWindow *)> &writeArguments = {},
                                          OpenOptions options = {});
platform::ui::WorkWindow *OpenChildWindow(const QString &name,
                                          const std::function<platform::ui::WorkWindow *()> &create,
                                          const std::function<void(platform::ui::WorkWindow *)> &writeArguments,
                                          bool closeOthers);
