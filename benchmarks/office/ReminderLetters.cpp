/*
 * Builds the timed reminder-letter search. Prepare opens the letter window, picks the restaurant
 * tax and sets the year's date. Run presses the search button and waits. After requires no message
 * box and at least one grid row. Bare hands the same unpaid-returns statement to BareSql's
 * runNamed, so the window's time can be set against the query alone.
 */
#include "office/ReminderLetters.h"

#include "collection/LetterSearches.h"
#include "office/BareSql.h"
#include "office/Clerk.h"
#include "platform/ui/LookupCombo.h"
#include "returns/rules/ReturnTables.h"

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QTableView>

namespace bench {

namespace {

const char *const LetterWindow = "FormCetakSTPD";

} // namespace

Operation reminderSearch(int thp, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("reminder letters: the unpaid returns of a year to the tick grid");
    op.prepare = [&boxes, thp] {
        platform::ui::WorkWindow *w = Choose("tgh2_CetakSuratTeguran", LetterWindow);
        if (!Control<platform::ui::LookupCombo>(w, "lookpajak")->choose(QStringLiteral("Pajak Restoran")))
            throw Failed(QStringLiteral("the reminder letters offer no restaurant tax"));
        // thp is the year's last two digits: 24 sets 1 January 2024.
        Control<QDateEdit>(w, "date1")->setDate(QDate(2000 + thp, 1, 1));
        boxes.clear();
    };
    op.run = [] {
        Press(Window(LetterWindow), "cxButton2");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the reminder letters' search"));
        if (Control<QTableView>(Window(LetterWindow), "grid")->model()->rowCount() == 0)
            throw Failed(QStringLiteral("the reminder letters listed no return"));
    };
    // Built once, when the operation is made, so every bare run repeats the same statement and
    // values.
    const platform::db::BoundStatement search =
        collection::UnpaidReturnsSearch(*returns::ReturnTableNamed(QStringLiteral("sptrm")), thp, {});
    op.bare = [search, &bare] { bare.runNamed(search.sql, search.values); };
    // The year is printed as two zero-padded digits after 20: thp 7 gives 2007.
    op.note = QStringLiteral("\"Cari\" of \"Cetak Surat Teguran\" for the restaurants of 20%1: every return of the "
                             "year with turnover and tax and nothing paid, with its taxpayer, into the grid")
                  .arg(thp, 2, 10, QLatin1Char('0'));
    return op;
}

} // namespace bench
