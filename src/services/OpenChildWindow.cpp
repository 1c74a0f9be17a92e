/*
 * Opens a working window by name, reusing an open one, and writes argument controls into it.
 * OpenChildWindow can first close the data module's return dataset and the other windows. It then
 * finds the window through Frame or creates and shows it, runs the caller's writer and brings the
 * window to the front. A writer can hand its list to WriteArguments, which dispatches each entry
 * by kind to setText, reopen or a visibility or enabled change.
 */
#include "services/OpenChildWindow.h"

#include "platform/db/Query.h"
#include "platform/ui/Frame.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QVariant>

#include <stdexcept>

using platform::db::Query;
using platform::ui::Frame;
using platform::ui::WorkWindow;

namespace {

// A combo box takes the text as its current text. Any other control needs a declared "text"
// property, because setProperty returns false for an undeclared one, which raises std::logic_error
// here.
void setText(WorkWindow *window, const QString &name, const QString &text)
{
    QObject *target = RequiredControl<QObject>(window, name);
    if (auto *combo = qobject_cast<QComboBox *>(target))
        combo->setCurrentText(text);
    else if (!target->setProperty("text", text))
        throw std::logic_error(
            QStringLiteral("Control %1 of %2 takes no text").arg(name, window->objectName()).toStdString());
}

void reopen(WorkWindow *window, const QString &name, const QString &sql)
{
    Query *query = RequiredControl<Query>(window, name);
    // The query is closed before its text and bindings change, and it is opened only after every
    // parameter is bound.
    query->close();
    query->setSql(sql);
    // The lookbehind stops a "::" cast or a colon after a word character from counting as a
    // parameter. In "k = :PEND" the name PEND is bound; in "x::int" nothing is.
    static const QRegularExpression parameter(QStringLiteral("(?<![:\\w]):([A-Za-z_]\\w*)"));
    Query *master = window->findChild<Query *>(QStringLiteral("ZQjenispajak"));
    for (auto it = parameter.globalMatch(sql); it.hasNext();) {
        const QString field = it.next().captured(1);
        // Each parameter takes the same-named field of the master's current row. Without an open,
        // non-empty master other than this query, it is bound to a null QVariant.
        const bool fromMaster = master && master != query && master->isOpen() && !master->isEmpty();
        query->bind(field, fromMaster ? master->value(field) : QVariant());
    }
    query->open();
}

} // namespace

void ThrowMissingControl(const QWidget *window, const QString &name)
{
    throw std::logic_error(QStringLiteral("Window %1 has no control %2").arg(window->objectName(), name).toStdString());
}

void WriteArguments(WorkWindow *window, const QList<ArgumentWrite> &arguments)
{
    for (const ArgumentWrite &a : arguments) {
        switch (a.kind) {
        case ArgumentWrite::Text:
            setText(window, a.controls, a.value);
            break;
        case ArgumentWrite::Caption:
            window->setWindowTitle(a.value);
            // Inside an MDI frame the frame draws the title bar, so the frame gets the title as
            // well.
            if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
                frame->setWindowTitle(a.value);
            break;
        case ArgumentWrite::Sql:
            reopen(window, a.controls, a.value);
            break;
        // Show, Hide, Enable and Disable land here. `controls` is a comma list and each name is
        // trimmed, so "a, b" names a and b.
        default:
            for (const QString &name : a.controls.split(QLatin1Char(','))) {
                auto *widget = RequiredControl<QWidget>(window, name.trimmed());
                if (a.kind == ArgumentWrite::Show || a.kind == ArgumentWrite::Hide)
                    widget->setVisible(a.kind == ArgumentWrite::Show);
                else
                    widget->setEnabled(a.kind == ArgumentWrite::Enable);
            }
        }
    }
}

WorkWindow *OpenChildWindow(const QString &name, const std::function<WorkWindow *()> &create,
                            const std::function<void(WorkWindow *)> &writeArguments, OpenOptions options)
{
    // When dm() returns null the return dataset is left alone.
    if (options.closeReturnDataset && dm())
        dm()->ZQpendataan->close();
    if (options.closeOthers)
        CloseOtherForms(name);
    // An open window of that name is reused, so create runs only when none is found; the arguments
    // are written either way.
    WorkWindow *window = Frame::find(name);
    if (!window) {
        window = create();
        Frame::show(window);
    }
    if (writeArguments)
        writeArguments(window);
    Frame::bringToFront(window);
    return window;
}

// This overload leaves closeReturnDataset false.
WorkWindow *OpenChildWindow(const QString &name, const std::function<WorkWindow *()> &create,
                            const std::function<void(WorkWindow *)> &writeArguments, bool closeOthers)
{
    OpenOptions options;
    options.closeOthers = closeOthers;
    return OpenChildWindow(name, create, writeArguments, options);
}
