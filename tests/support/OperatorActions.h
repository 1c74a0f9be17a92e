#pragma once

#include "support/Fixtures.h"

#include "app/MainMenu.h"
#include "app/UformUtama.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/WorkWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

// What an operator does: choose a menu entry of the main window, type into a
// field, press a button, choose from a list. Entries and controls are found by
// their names.
namespace testsupport {

// True when the operator can reach the menu entry: the main window takes
// input, and the entry and every menu above it are enabled and shown.
inline bool reachable(const QAction *entry)
{
    const Tformutama *main = Tformutama::instance();
    if (!main || !main->isEnabled())
        return false;
    while (entry) {
        if (!entry->isEnabled() || !entry->isVisible())
            return false;
        auto *holder = qobject_cast<QMenu *>(entry->parent());
        if (holder && holder->menuAction() == entry)
            holder = qobject_cast<QMenu *>(holder->parent());
        entry = holder ? holder->menuAction() : nullptr;
    }
    return true;
}

// Chooses the menu entry as the operator does; fails the test when the
// operator cannot reach it.
inline void chooseEntry(QAction *entry)
{
    const bool canReach = reachable(entry);
    EXPECT_TRUE(canReach) << "the operator cannot reach "
                          << (entry ? entry->objectName().toStdString() : std::string("a missing entry"));
    if (canReach)
        entry->trigger();
}

// Chooses the main window's menu entry named `entry` (its objectName) and
// returns the window it opened, found by its Name `window`; fails the test
// when the entry cannot be reached or no such window is open afterwards.
template <class W = platform::ui::WorkWindow> W *openFromMenu(const QString &entry, const QString &window)
{
    Tformutama *main = Tformutama::instance();
    QAction *action = main ? main->menuEntry(entry) : nullptr;
    EXPECT_NE(action, nullptr) << "no menu entry " << entry.toStdString();
    chooseEntry(action);
    W *opened = qobject_cast<W *>(platform::ui::Frame::find(window));
    EXPECT_NE(opened, nullptr) << entry.toStdString() << " opened no window " << window.toStdString();
    return opened;
}
template <class W = platform::ui::WorkWindow> W *openFromMenu(const char *entry, const char *window)
{
    return openFromMenu<W>(QString::fromLatin1(entry), QString::fromLatin1(window));
}

// What a login with every right leaves enabled: the rights-controlled entries
// whose window this program has (the operator's name is left as it is).
inline void grantEveryRight()
{
    Tformutama *main = Tformutama::instance();
    if (!main)
        return;
    for (const QString &name : MainMenu::rightsControlledEntries())
        main->menuEntry(name)->setEnabled(true);
    MainMenu::applyAvailability(main);
}

// Types into a line edit or a text box found by name, after emptying it.
// Text beyond ASCII, which the key simulation cannot type, is entered as an
// input method would (the edit's validator still applies).
inline void type(QWidget *window, const QString &name, const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (auto *memo = window->findChild<QPlainTextEdit *>(name)) {
        memo->clear();
        if (ascii)
            QTest::keyClicks(memo, text);
        else
            memo->insertPlainText(text);
        return;
    }
    auto *edit = child<QLineEdit>(window, name);
    if (!edit)
        return;
    edit->clear();
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

// Clicks a button found by name.
inline void press(QWidget *window, const QString &name)
{
    if (auto *b = child<QAbstractButton>(window, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Chooses the item with this text in a list found by name; fails the test when there is none.
inline void choose(QWidget *window, const QString &name, const QString &text)
{
    auto *combo = child<QComboBox>(window, name);
    if (!combo)
        return;
    if (auto *lookup = qobject_cast<platform::ui::LookupCombo *>(combo)) {
        EXPECT_TRUE(lookup->choose(text)) << name.toStdString() << " offers no " << text.toStdString();
        return;
    }
    const int index = combo->findText(text);
    EXPECT_GE(index, 0) << name.toStdString() << " offers no " << text.toStdString();
    combo->setCurrentIndex(index);
}

// The items a list offers, in order.
inline QStringList items(QWidget *window, const QString &name)
{
    QStringList texts;
    if (auto *combo = child<QComboBox>(window, name))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    return texts;
}

// The same with the control's name given as a plain literal.
inline void type(QWidget *window, const char *name, const QString &text)
{
    type(window, QString::fromLatin1(name), text);
}
inline void press(QWidget *window, const char *name) { press(window, QString::fromLatin1(name)); }
inline void choose(QWidget *window, const char *name, const QString &text)
{
    choose(window, QString::fromLatin1(name), text);
}

inline // Runs `check` on the modal dialog that the next step opens, then closes it.
    void
    whenModalOpens(const std::function<void(QWidget *)> &check)
{
    QTimer::singleShot(0, [check] {
        QWidget *dialog = QApplication::activeModalWidget();
        EXPECT_NE(dialog, nullptr) << "no dialog opened";
        if (!dialog)
            return;
        check(dialog);
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
    });
}

} // namespace testsupport
