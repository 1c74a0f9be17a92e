#pragma once

#include <QStringList>

class QMenuBar;
class QObject;

// The menu bar of the main window: the eight top menus, the entries of the
// login state and the rights-controlled entries.
namespace MainMenu {

// Builds the menu bar; the entries' actions are children of `owner`, found by their names.
void build(QMenuBar *bar, QObject *owner);
// The 37 entries that only the operator's rights enable.
const QStringList &rightsControlledEntries();

} // namespace MainMenu
