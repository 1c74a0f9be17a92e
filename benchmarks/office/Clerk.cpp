/*
 * Drives the program's windows as a clerk would, for the benchmark. It finds controls by object
 * name, types into line edits, clicks buttons and triggers main-menu actions, then checks that the
 * expected window opened. Between steps it flushes queued events. Boxes installs a message
 * responder for its lifetime that answers every message with true and records every one that is
 * not a question, so an operation can fail on the first text shown. Previews installs a
 * report-preview interceptor that counts previews in one shared state and, instead of opening a
 * dialog, draws the first page or writes the whole document as a PDF. Both put back the handler
 * they replaced when destroyed.
 */
#include "office/Clerk.h"

#include "app/MenuTable.h"
#include "app/UformUtama.h"
#include "platform/report/Paint.h"
#include "platform/report/Preview.h"
#include "platform/ui/Frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

using platform::ui::MessageKind;
using platform::ui::Messages;
using platform::ui::WorkWindow;

namespace bench {

void Settle()
{
    // Two passes are made because deletes posted while the first round of events is processed,
    // such as a window deleting itself on close, are only flushed by the second.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void Type(QWidget *window, const char *name, const QString &text)
{
    auto *edit = Control<QLineEdit>(window, name);
    edit->setText(text);
    // setText alone does not emit editingFinished, so it is emitted here to run whatever the
    // window connected to leaving the field.
    emit edit->editingFinished();
}

QByteArray MenuEntryOf(const QString &windowClass)
{
    for (const MenuTable::Row &row : MenuTable::rows())
        if (row.windowClass == windowClass)
            return row.name.toLatin1();
    // Rows are searched in table order, so when several rows open the same class the first one
    // wins.
    throw Failed(QStringLiteral("no menu entry opens %1").arg(windowClass));
}

void Press(QWidget *window, const char *name) { Control<QAbstractButton>(window, name)->click(); }

WorkWindow *Window(const char *name) { return platform::ui::Frame::find(QString::fromLatin1(name)); }

WorkWindow *Choose(const char *entry, const char *windowName)
{
    // A missing main window, a missing entry or a disabled entry all end in Failed instead of a
    // null dereference or a silent no-op.
    QAction *action = Tformutama::instance() ? Tformutama::instance()->menuEntry(QString::fromLatin1(entry)) : nullptr;
    if (!action || !action->isEnabled())
        throw Failed(QStringLiteral("the menu entry %1 cannot be chosen").arg(QLatin1String(entry)));
    action->trigger();
    Settle();
    WorkWindow *w = Window(windowName);
    if (!w)
        throw Failed(QStringLiteral("%1 opened no window %2").arg(QLatin1String(entry), QLatin1String(windowName)));
    return w;
}

void CloseIfOpen(const char *name)
{
    if (WorkWindow *w = Window(name))
        w->closeWindow();
    Settle();
}

Boxes::Boxes()
{
    // Questions are answered with true and not recorded; every other kind is kept in order, so
    // expectNone can report the first.
    m_previous = Messages::setResponder([this](MessageKind kind, const QString &text) {
        if (kind != MessageKind::Question)
            m_shown << text;
        return true;
    });
}

Boxes::~Boxes() { Messages::setResponder(m_previous); }

void Boxes::expectNone(const QString &what) const
{
    if (!m_shown.isEmpty())
        throw Failed(QStringLiteral("%1: \"%2\"").arg(what, m_shown.first()));
}

namespace {
struct PreviewState {
    Previews::Wait wait = Previews::Wait::FirstPage;
    int shown = 0;
    int pages = 0;
    platform::report::Preview::Interceptor previous;
};
PreviewState &previewState()
{
    static PreviewState state;
    return state;
}

// Counts every preview and keeps the page count of the last one. An empty document is counted but
// neither drawn nor written.
void look(const platform::report::Document &doc)
{
    PreviewState &state = previewState();
    ++state.shown;
    state.pages = doc.pageCount();
    if (doc.pageCount() == 0)
        return;
    if (state.wait == Previews::Wait::FirstPage) {
        platform::report::pageImage(doc, 0, 96);
        return;
    }
    // One temporary directory serves the whole process, so each whole-document run overwrites the
    // same file.
    static QTemporaryDir dir;
    platform::report::writePdf(doc, dir.filePath(QStringLiteral("document.pdf")));
}
} // namespace

Previews::Previews() { previewState().previous = platform::report::Preview::setInterceptor(look); }
Previews::~Previews() { platform::report::Preview::setInterceptor(previewState().previous); }
void Previews::setWait(Wait wait) { previewState().wait = wait; }
void Previews::clear() { previewState().shown = 0; }
int Previews::shown() { return previewState().shown; }
int Previews::pagesOfLast() { return previewState().pages; }

} // namespace bench
