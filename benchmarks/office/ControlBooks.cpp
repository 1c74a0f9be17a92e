#include "office/ControlBooks.h"

#include "books/ControlBooks.h"
#include "office/PanelReports.h"

namespace bench {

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

} // namespace bench
