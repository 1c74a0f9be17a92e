#include "office/ReceiptsList.h"

#include "app/UformUtama.h"
#include "books/DailyBooks.h"
#include "office/BareSql.h"
#include "office/Clerk.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

#include <QFile>
#include <cstdio>

namespace bench {

namespace {
const char *const ListWindow = "Fcetakdaftarsetoran";
const char *const GridWindow = "freportprintgrid";
// A line of the process's memory figures, on the error output.
void printMemory(const char *field, const char *what)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(field))
                std::fprintf(stderr, "receipts list print: %s %s\n", what,
                             line.mid(qstrlen(field)).trimmed().constData());
}
} // namespace

Operation receiptsList(BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("taxpayers' receipts list of every year: the grid's first page");
    op.note = QStringLiteral("\"Cetak Daftar Setoran WP/WR\" with the year box empty: every receipt of the office, "
                             "from \"&Cetak\" to the result grid showing its first rows");
    op.targetMs = ReportTargetMs;
    op.ratioCounts = false;
    const QByteArray entry = MenuEntryOf(QStringLiteral("TFcetakdaftarsetoran"));
    op.prepare = [=, &boxes] {
        CloseIfOpen(GridWindow);
        Choose(entry.constData(), ListWindow);
        boxes.clear();
    };
    op.run = [] {
        Press(Window(ListWindow), "cxButton1");
        Settle();
    };
    const platform::db::BoundStatement rows = books::ReceiptsListRows(books::BookingPeriod{});
    // Every receipt the list shows, counted once.
    platform::db::BoundStatement count(QStringLiteral("SELECT COUNT(*) FROM (") + rows.sql + QStringLiteral(") x"));
    count.values = rows.values;
    const int expected = count.scalar().toInt();
    op.after = [&boxes, expected] {
        boxes.expectNone(QStringLiteral("the receipts list"));
        platform::ui::WorkWindow *grid = Window(GridWindow);
        if (!grid || Control<platform::ui::DataGrid>(grid, "cxGrid1DBTableView1")->rowCountShown() == 0)
            throw Failed(QStringLiteral("the receipts list showed no receipt"));
        // The rest of the list, read while the clerk looks at the first page:
        // read here, untimed, before the next run, and all of it.
        const int read = Tformutama::instance()->ZQreport->recordCount();
        if (read != expected)
            throw Failed(QStringLiteral("the receipts list read %1 of %2 receipts").arg(read).arg(expected));
        CloseIfOpen(GridWindow);
    };
    op.bare = [=, &bare] { bare.runNamed(rows.sql, rows.values); };
    return op;
}

Operation receiptsListPrint(Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("taxpayers' receipts list of every year: the print's first page");
    op.note =
        QStringLiteral("its \"&Cetak Laporan\": every receipt laid out as pages, to the first page in the preview");
    // Every page is laid out before the first shows: held to the time a page of a whole document may take.
    op.targetMsPerPage = PageTargetMs;
    op.ratioCounts = false;
    op.runs = 3;
    const QByteArray entry = MenuEntryOf(QStringLiteral("TFcetakdaftarsetoran"));
    op.prepare = [=, &boxes] {
        CloseIfOpen(GridWindow);
        Choose(entry.constData(), ListWindow);
        Press(Window(ListWindow), "cxButton1");
        Settle();
        Tformutama::instance()->ZQreport->loadAll(); // the grid filled, as a clerk who waits for it
        printMemory("VmRSS:", "memory with the list read");
        Previews::setWait(Previews::Wait::FirstPage);
        Previews::clear();
        boxes.clear();
    };
    op.run = [] {
        Press(Window(GridWindow), "btcetak");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the receipts list's print"));
        if (Previews::shown() != 1)
            throw Failed(QStringLiteral("the receipts list's print showed no preview"));
        CloseIfOpen(GridWindow);
        // The process's peak so far: run alone (--only), the print's own with the list it prints.
        printMemory("VmHWM:", "peak memory");
    };
    op.pages = [] { return Previews::pagesOfLast(); };
    return op;
}

} // namespace bench
