#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::ui {
class WorkWindow;
}

// The windows the program can create, by class name, and the few menu
// commands that are not windows, gathered from every room's catalog
// (`<Room>Windows.cpp`). The menu asks here whether an entry's window exists;
// an entry whose window is not registered stays disabled.
namespace WindowRegistry {

using Factory = std::function<platform::ui::WorkWindow *()>;
using Prepare = std::function<void(platform::ui::WorkWindow *, const QString &argument)>;
using Command = std::function<void()>;

// The factory of a window class; empty when that window is not built.
Factory window(const QString &className);
// Every registered window class, in name order.
QStringList windowClasses();
// The preparation step of a window class; empty when it has none.
Prepare prepare(const QString &className);
// A registered command ("SettingReport"); empty when none is registered.
Command command(const QString &name);

// Registers (or, with an empty function, removes) a window class or a command.
// Returns what was registered under that name before.
Factory setWindow(const QString &className, Factory factory);
Command setCommand(const QString &name, Command command);

} // namespace WindowRegistry
