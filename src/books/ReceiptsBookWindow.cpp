/*
 * Provides the base of the receipts book windows. It offers date pickers in the Indonesian locale
 * that are limited to the book's day range. It also lets a day picker be tied to separate year and
 * month pickers. showEvent calls the virtual firstShown only once, on the first showing.
 * fillReport fills the shell host's ZQreport with the rows, either streamed or reopened, and fills
 * ZQvreport with an optional header. It shows a wait cursor meanwhile and reports NotFound when
 * asked to treat an empty result that way.
 */
#include "books/ReceiptsBookWindow.h"

#include "books/rules/BookRules.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/ShellHost.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QScopeGuard>

namespace books {

const QString ReceiptsBookWindow::NotFound = QStringLiteral("Hasil Pencarian Tidak Ditemukan");

ReceiptsBookWindow::ReceiptsBookWindow(const QString &name, platform::ui::WindowKind kind, QWidget *parent)
    : WorkWindow(name, kind, parent)
{}

QDateEdit *ReceiptsBookWindow::bookPicker(const char *name, const QString &format, bool calendar)
{
    auto *edit = platform::ui::named<QDateEdit>(nullptr, name);
    // The Indonesian locale makes "MMMM" formats show Indonesian month names.
    edit->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    edit->setDisplayFormat(format);
    edit->setDateRange(FirstBookDay, LastBookDay);
    edit->setDate(FirstBookDay);
    edit->setCalendarPopup(calendar);
    return edit;
}

void ReceiptsBookWindow::limitDays(QDateEdit *year, QDateEdit *month, QDateEdit *day)
{
    // For example, with day 31 and the month changed to February 2023, the last day is 28, so the
    // day picker is limited to 1–28 and set to 28.
    auto limit = [year, month, day] {
        const QDate first(year->date().year(), month->date().month(), 1);
        const QDate last = first.addMonths(1).addDays(-1);
        const int d = qMin(day->date().day(), last.day());
        day->setDateRange(first, last);
        day->setDate(QDate(first.year(), first.month(), d));
    };
    connect(year, &QDateEdit::dateChanged, this, limit);
    connect(month, &QDateEdit::dateChanged, this, limit);
    // The first call limits the day picker straight away, before any year or month change fires.
    limit();
}

QDate ReceiptsBookWindow::pickedDay(const QDateEdit *year, const QDateEdit *month, const QDateEdit *day)
{
    // No range check is made here; the day is assumed to fit, which limitDays ensures when it is
    // connected.
    return QDate(year->date().year(), month->date().month(), day->date().day());
}

void ReceiptsBookWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    firstShown();
}

void ReceiptsBookWindow::reopen(platform::db::Query &query, const platform::db::BoundStatement &statement)
{
    // The query is closed before the statement is applied, so the new SQL and bindings take effect
    // when it opens again.
    query.close();
    statement.applyTo(query);
    query.open();
}

bool ReceiptsBookWindow::fillReport(const platform::db::BoundStatement &rows,
                                    const platform::db::BoundStatement *header, bool emptyIsNotFound, Reading reading)
{
    ShellHost *main = ShellHost::instance();
    if (!main)
        return false;
    // The book is read by one statement: the clerk sees it is working.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every return below, including the NotFound exit.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    if (reading == Reading::Streamed) {
        main->ZQreport->close();
        rows.applyTo(*main->ZQreport);
        main->ZQreport->openStreamed();
    } else {
        reopen(*main->ZQreport, rows);
    }
    // The emptiness check runs on the rows only, before any header is read, so an empty result
    // leaves ZQvreport untouched.
    if (emptyIsNotFound && main->ZQreport->isEmpty()) {
        platform::ui::Messages::information(NotFound);
        return false;
    }
    // A null header pointer skips the header query entirely.
    if (header) {
        reopen(*main->ZQvreport, *header);
    }
    return true;
}

} // namespace books
