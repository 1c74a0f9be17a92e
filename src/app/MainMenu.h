#pragma once

#include <QStringList>

class QMenuBar;
class QObject;

namespace MenuTable {
struct Row;
}

// The menu bar of the main window, built from the menu table: the eight top
// menus, every entry in its place, each entry's action an object named after
// the entry (found with findChild on the owner).
namespace MainMenu {

// Builds the menu bar and connects every entry that opens a window or runs a command.
void build(QMenuBar *bar, QObject *owner);
// The 37 entries that only the operator's rights enable.
const QStringList &rightsControlledEntries();
// Disables every entry whose window (or command) does not exist in this
// program. Enables nothing, so it can follow the rights any number of times.
void applyAvailability(QObject *owner);
// What choosing the entry does: nothing for an operator the entry is not meant
// for, or when its window is not built; otherwise it opens the window.
void choose(const MenuTable::Row &row);

} // namespace MainMenu
