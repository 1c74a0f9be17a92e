#pragma once

#include "office/Measure.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WorkWindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the benchmark does as a clerk: choose menu entries, type into fields
// and press buttons by their names, answer the boxes, look at the previews.
namespace bench {

// Lets the window system do what it has queued: layouts, paints, deferred deletes.
void Settle();

// The named control of the window; throws Failed when there is none.
template <class T> T *Control(QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        throw Failed(QStringLiteral("no control %1").arg(QLatin1String(name)));
    return found;
}

// Types the text into a field and leaves it, as Enter or Tab does.
void Type(QWidget *window, const char *name, const QString &text);
void Press(QWidget *window, const char *name);
// An open window by its Name; nullptr when it is not open.
platform::ui::WorkWindow *Window(const char *name);
// Chooses the main window's menu entry and returns the window it opened;
// throws Failed when the entry cannot be chosen or opens no such window.
platform::ui::WorkWindow *Choose(const char *entry, const char *windowName);
void CloseIfOpen(const char *name);
// The name of the main menu's first entry that opens a window of the class.
QByteArray MenuEntryOf(const QString &windowClass);

// The boxes the windows show while it lives: questions are answered "Ya";
// anything else a clerk would have to read means the operation did not go
// through.
class Boxes {
public:
    Boxes();
    ~Boxes();
    Boxes(const Boxes &) = delete;
    Boxes &operator=(const Boxes &) = delete;
    void clear() { m_shown.clear(); }
    // Throws Failed naming the first box shown since the last clear.
    void expectNone(const QString &what) const;

private:
    QStringList m_shown;
    platform::ui::Messages::Responder m_previous;
};

// The report previews while it lives: no dialog opens; what a clerk waits
// for is done instead, the first page drawn or every page written as the PDF
// that printing or "Simpan PDF" makes.
class Previews {
public:
    enum class Wait { FirstPage, WholeDocument };
    Previews();
    ~Previews();
    Previews(const Previews &) = delete;
    Previews &operator=(const Previews &) = delete;
    static void setWait(Wait wait);
    // Previews shown since the last clear, and the pages of the last one.
    static void clear();
    static int shown();
    static int pagesOfLast();
};

} // namespace bench
