#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <initializer_list>

// Building a form in code: every control a handler or a test refers to carries
// its name as objectName.
namespace platform::ui {

// A new control of type T, owned by `parent` (none when null), named `name`.
template <class T> T *named(QWidget *parent, const QString &name)
{
    auto *control = new T(parent);
    control->setObjectName(name);
    return control;
}
template <class T> T *named(QWidget *parent, const char *name) { return named<T>(parent, QString::fromLatin1(name)); }

inline QPushButton *namedButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = named<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

inline QLineEdit *namedEdit(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *edit = named<QLineEdit>(parent, name);
    edit->setReadOnly(readOnly);
    return edit;
}

inline QGroupBox *namedGroup(QWidget *parent, const char *name, const QString &title)
{
    auto *group = named<QGroupBox>(parent, name);
    group->setTitle(title);
    return group;
}

// A list of fixed items ("P", "R"); the first is chosen.
inline QComboBox *namedList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *list = named<QComboBox>(parent, name);
    list->addItems(items);
    return list;
}

// The buttons of a window, right-aligned in one row.
inline QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *b : buttons)
        row->addWidget(b);
    return row;
}

// A grid's bottom bar: its actions on the left, the closing button on the right.
inline QHBoxLayout *buttonBar(std::initializer_list<QWidget *> actions, QWidget *close)
{
    auto *row = new QHBoxLayout;
    for (QWidget *b : actions)
        row->addWidget(b);
    row->addStretch();
    row->addWidget(close);
    return row;
}

// Puts the keyboard on the field a message named: scrolled into view inside
// every scroll area around it, then focused.
inline void focusField(QWidget *field)
{
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(w))
            scroll->ensureWidgetVisible(field);
    field->setFocus();
}

} // namespace platform::ui
