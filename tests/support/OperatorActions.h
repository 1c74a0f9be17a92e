#pragma once

#include "support/Fixtures.h"

#include "platform/ui/LookupCombo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// What an operator does to a window: type into a field, press a button, choose
// from a list. Controls are found by their names.
namespace testsupport {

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
inline void type(QWidget *window, const char *name, const QString &text) { type(window, QString::fromLatin1(name), text); }
inline void press(QWidget *window, const char *name) { press(window, QString::fromLatin1(name)); }
inline void choose(QWidget *window, const char *name, const QString &text) { choose(window, QString::fromLatin1(name), text); }

} // namespace testsupport
