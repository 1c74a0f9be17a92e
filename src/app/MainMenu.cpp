/*
 * Builds the main menu bar from MenuTable rows and acts on chosen entries. build walks the rows in
 * order, keeping the open menu at each depth, names each action after its row, and connects the
 * rows that act to choose. applyAvailability only ever disables. choose checks the operator
 * restriction, then either runs a registered command or opens the registered window class through
 * OpenChildWindow, writing the row's arguments into the new window.
 */
#include "app/MainMenu.h"

#include "app/MenuTable.h"
#include "app/WindowRegistry.h"
#include "office/MenuRights.h"
#include "platform/db/Query.h"
#include "services/OpenChildWindow.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using MenuTable::Row;
using platform::ui::WorkWindow;

namespace MainMenu {

namespace {

bool available(const Row &row)
{
    // A command row depends only on the command registry. A window row is available when it has no
    // class or its class is registered.
    if (!row.command.isEmpty())
        return bool(WindowRegistry::command(row.command));
    return row.windowClass.isEmpty() || bool(WindowRegistry::window(row.windowClass));
}

template <class T> T *control(WorkWindow *window, const char *name)
{
    return RequiredControl<T>(window, QString::fromLatin1(name));
}

void focusFirstPage(WorkWindow *window)
{
    if (auto *pages = window->findChild<QTabWidget *>()) {
        pages->setCurrentIndex(0);
        pages->setFocus();
    } else {
        window->setFocus();
    }
}

} // namespace

const QStringList &rightsControlledEntries()
{
    // Every entry that an item of a rights group enables, but those of the
    // application group, which every operator has; listed group by group.
    static const QStringList names = [] {
        QStringList n;
        // Each code must name an existing rights group, since the result is dereferenced as is.
        // Items without an entry name are skipped.
        for (const char *code : {"admin", "tgh", "str", "bk", "pdp", "ttp", "bpd"})
            for (const RightsItem &item : RightsGroupByCode(QString::fromLatin1(code))->items)
                if (!item.entry.isEmpty())
                    n << item.entry;
        return n;
    }();
    return names;
}

void build(QMenuBar *bar, QObject *owner)
{
    QList<QMenu *> open; // the menu at each depth of the current branch
    for (const Row &row : MenuTable::rows()) {
        QAction *action = nullptr;
        if (row.depth == 0 || row.is(MenuTable::Submenu)) {
            QMenu *menu = row.depth == 0 ? bar->addMenu(row.caption) : open.at(row.depth - 1)->addMenu(row.caption);
            menu->setObjectName(row.name + QStringLiteral("_menu"));
            // Cutting open to the submenu's depth drops the deeper menus of the previous branch.
            // The new menu then sits at index depth, where rows one level deeper look for their
            // parent.
            open.resize(row.depth);
            open.append(menu);
            action = menu->menuAction();
        } else if (row.is(MenuTable::NotPlaced)) {
            // A NotPlaced row gets a free action parented to owner and placed in no menu.
            action = new QAction(row.caption, owner);
        } else {
            action = open.at(row.depth - 1)->addAction(row.caption);
        }
        action->setObjectName(row.name);
        action->setVisible(!row.is(MenuTable::NotShown));
        // The lambda keeps the row's address. rows() returns a static table that is never changed,
        // so the address stays valid.
        if (row.acts())
            QObject::connect(action, &QAction::triggered, owner, [r = &row] { choose(*r); });
    }
}

void applyAvailability(QObject *owner)
{
    for (const Row &row : MenuTable::rows())
        if (!available(row))
            if (auto *action = owner->findChild<QAction *>(row.name))
                action->setEnabled(false);
}

void choose(const Row &row)
{
    // The administrator entries refuse every other operator without a word.
    if (!row.operatorName.isEmpty() && shellState().OperatorName != row.operatorName)
        return;
    if (!row.command.isEmpty()) {
        if (const auto run = WindowRegistry::command(row.command))
            run();
        return;
    }
    const auto create = WindowRegistry::window(row.windowClass);
    if (!create)
        return;
    OpenOptions options;
    options.closeOthers = !row.is(MenuTable::KeepsOtherWindows);
    options.closeReturnDataset = row.is(MenuTable::ClosesReturnDataset);
    // The setup callback writes the arguments first. It then calls the class's prepare hook with
    // the row's preparation text when both exist, and finally focuses the first tab page if the
    // row asks for it.
    OpenChildWindow(
        row.windowName(), create,
        [&row](WorkWindow *window) {
            WriteArguments(window, row.arguments);
            if (!row.preparation.isEmpty())
                if (const auto prepare = WindowRegistry::prepare(row.windowClass))
                    prepare(window, row.preparation);
            if (row.is(MenuTable::FocusesFirstPage))
                focusFirstPage(window);
        },
        options);
}

} // namespace MainMenu
