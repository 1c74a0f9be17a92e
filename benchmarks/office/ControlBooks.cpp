/*
 * Builds the control-book and yearly-turnover operations from PanelReport descriptions. The
 * control book is measured through panelReport, like the other panel reports. The turnover list is
 * described once per tax year by turnoverList and then measured two ways. The first way runs to
 * the first page with bare SQL to compare against. The second way writes the whole document
 * through panelDocument, which takes no bare-SQL runner.
 */
#include "office/ControlBooks.h"

#include "app/MenuTable.h"
#include "books/ControlBooks.h"
#include "books/rules/ControlBookRules.h"
#include "office/PanelReports.h"

namespace bench {

namespace {

PanelReport turnoverList(int thp)
{
    PanelReport list;
    // The year is zero-padded to two digits, so thp 5 gives "05" and the note reads 2005.
    list.note = QStringLiteral("\"Cetak Daftar Omset Tahunan\" of the restaurants for 20%1: the turnover of every "
                               "month per taxpayer")
                    .arg(thp, 2, 10, QLatin1Char('0'));
    // The entry is found by window class rather than by a fixed name. The isEmpty test keeps the
    // first matching row, and menuEntry stays empty when no row opens that class.
    for (const MenuTable::Row &row : MenuTable::rows())
        if (list.menuEntry.isEmpty() && row.windowClass == QStringLiteral("TFormcetakomsetahunan"))
            list.menuEntry = row.name.toLatin1();
    list.window = "Formcetakomsetahunan";
    list.kindName = QStringLiteral("Pajak Restoran");
    list.kindAyt = 2;
    list.subKind = collection::AccountParts{4, 1, 1, 2, 0};
    list.what = QStringLiteral("the yearly turnover list");
    list.signatoryGroup = books::SignatoryGroup::Turnover;
    list.year = QStringLiteral("%1").arg(thp, 2, 10, QLatin1Char('0'));
    // How turnover is computed comes from the tax kind's AYT and the cara chosen in the panel's
    // inputs, so the plan follows what the panel was set to.
    list.plan = [](const collection::PanelInputs &in) {
        return books::TurnoverPlan(in, books::TurnoverCara(in.kind->ayt, in.cara));
    };
    return list;
}

} // namespace

// The control book adds paid tax per period and names its report template here; it has no year, so
// every year is read.
Operation controlBook(BareSql &bare, Boxes &boxes)
{
    PanelReport book;
    book.name = QStringLiteral("control book of every year: the first page");
    book.note = QStringLiteral("\"Daftar Buku Kendali\" of the hotel tax without a year: every hotel return of the "
                               "office summed per taxpayer, year and month of the paid periods, to the grid and the "
                               "first page of its print");
    book.menuEntry = "tgh7";
    book.window = "FormcetakBukukendali";
    book.kindName = QStringLiteral("Pajak Hotel");
    book.kindAyt = 1;
    book.subKind = collection::AccountParts{4, 1, 1, 1, 0};
    book.what = QStringLiteral("the control book");
    book.signatoryGroup = books::SignatoryGroup::ControlBooks;
    book.plan = [](const collection::PanelInputs &in) {
        return books::ControlBookPlan(in, books::BookValue::PaidTax, QStringLiteral("Laporan Buku kendali.fr3"));
    };
    return panelReport(book, bare, boxes);
}

// Both turnover operations start from the same description and differ only in name, note and how
// they are measured.
Operation turnoverListFirstPage(int thp, BareSql &bare, Boxes &boxes)
{
    PanelReport list = turnoverList(thp);
    list.name = QStringLiteral("yearly turnover list: the first page");
    list.note += QStringLiteral(", to the grid and the first page of its print");
    return panelReport(list, bare, boxes);
}

Operation turnoverListDocument(int thp, Boxes &boxes)
{
    PanelReport list = turnoverList(thp);
    list.name = QStringLiteral("yearly turnover list: the whole document");
    list.note += QStringLiteral(", from the grid's \"&Cetak Laporan\" to every page written as PDF");
    return panelDocument(list, boxes);
}

} // namespace bench
