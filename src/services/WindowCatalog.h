#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace platform::ui {
class WorkWindow;
}

// What a subsystem offers the menu: its window classes and its menu commands.
// Each subsystem lists them in one file of its own (`<Room>Windows.cpp`); the
// composition hands every list to the window registry, and the menu table
// names the classes.
struct WindowEntry {
    QString className;
    std::function<platform::ui::WorkWindow *()> create;
    // Optional: run by the menu after it created (or found) the window, for an
    // entry that names a preparation; `argument` is the entry's text for it.
    std::function<void(platform::ui::WorkWindow *window, const QString &argument)> prepare = {};
};

struct CommandEntry {
    QString name;
    std::function<void()> run;
};

struct WindowCatalog {
    QList<WindowEntry> windows;
    QList<CommandEntry> commands;
};
