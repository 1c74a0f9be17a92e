#pragma once

#include "services/OpenChildWindow.h"

#include <QColor>
#include <QString>

class QAction;

namespace platform::db {
class Query;
}

// What the services and the windows of every subsystem may ask of the main
// window, without knowing it: its menu entries, its status bar, the logged-in
// state and the report datasets. The main window implements it and registers
// itself for its lifetime; before that (and in tests without a main window)
// ShellHost::instance() is nullptr.
class ShellHost {
public:
    static ShellHost *instance();

    // A menu entry by its component name (nullptr when there is none).
    virtual QAction *menuEntry(const QString &name) const = 0;
    // Status bar panels 0 to 3.
    virtual void setStatusPanel(int panel, const QString &text, const QColor &color = Qt::black) = 0;
    virtual QString statusPanelText(int panel) const = 0;
    // Disables every entry whose window this program does not have (after the rights were applied).
    virtual void applyAvailability() = 0;
    // The state change of a successful login, and logging out.
    virtual void enterLoggedInState() = 0;
    virtual void logout() = 0;
    // Opens (or finds) a window of a registered class as the menu would, for a
    // window that opens one of another room (the return search reopening an
    // entry window): nullptr when this program has no such window.
    virtual platform::ui::WorkWindow *openWindow(const QString &className, OpenOptions options = {}) = 0;

    // Report datasets: rows, one-row header, amount in words.
    platform::db::Query *ZQreport = nullptr;
    platform::db::Query *ZQvreport = nullptr;
    platform::db::Query *ZQvreport2 = nullptr;

protected:
    ShellHost();
    virtual ~ShellHost();
    ShellHost(const ShellHost &) = delete;
    ShellHost &operator=(const ShellHost &) = delete;
};
