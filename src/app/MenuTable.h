#pragma once

#include "services/OpenChildWindow.h"

#include <QList>
#include <QString>

// Every entry of the main menu in menu order, as an outline: the top menus at
// depth 0, their entries and submenus below. An entry names the window class
// it opens and the argument controls it writes; adding a window to the menu is
// one row here (and one line in its room's window catalog).
namespace MenuTable {

enum Flag : unsigned {
    Submenu = 1u << 0,
    NotShown = 1u << 1,            // held in the menu, never shown
    NotPlaced = 1u << 2,           // held by the main window, in no menu
    ClosesReturnDataset = 1u << 3, // a return entry window: start without a current return
    FocusesFirstPage = 1u << 4,    // puts the keyboard focus on the window's first page
    KeepsOtherWindows = 1u << 5,   // opens without closing the other windows
};

struct Row {
    int depth = 0;
    QString name;    // the entry's objectName (component name, or derived from its place)
    QString caption; // exact, blanks included
    unsigned flags = 0;
    QString windowClass; // the window the entry opens; empty when none
    QString passedName;  // the Name passed to CloseOtherForms/IsFormOpen when not the window's own
    QList<ArgumentWrite> arguments;
    QString operatorName; // only the operator of exactly this name may use the entry
    QString command;      // a registered command run instead of a window
    QString preparation;  // when set, the window's preparation step runs with this argument

    bool is(Flag f) const { return (flags & f) != 0; }
    // True when choosing the entry does something (opens a window or runs a command).
    bool acts() const { return !windowClass.isEmpty() || !command.isEmpty(); }
    // The Name passed when opening: a window's Name is its class name without the leading "T".
    QString windowName() const { return passedName.isEmpty() ? windowClass.mid(1) : passedName; }

    Row named(const QString &n) const;
    Row passing(const QString &n) const;
    Row onlyFor(const QString &operatorName) const;
    Row with(unsigned extraFlags) const;
    Row preparing(const QString &argument) const;
};

const QList<Row> &rows();
// The row of an entry by its objectName (nullptr when there is none).
const Row *find(const QString &name);

} // namespace MenuTable
