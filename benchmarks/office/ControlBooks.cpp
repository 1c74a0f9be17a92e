#include "office/ControlBooks.h"

#include "app/UformUtama.h"
#include "books/ControlBooks.h"
#include "office/BareSql.h"
#include "office/Clerk.h"
#include "platform/db/Query.h"
#include "platform/ui/LookupCombo.h"
#include "services/ShellServices.h"

namespace bench {

namespace {

const char *const BookWindow = "FormcetakBukukendali";
const char *const GridWindow = "freportprintgrid";

} // namespace

Operation controlBook(BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("control book of every year: the first page");
    op.targetMs = ReportTargetMs;
    op.ratioCounts = false;
    op.prepare = [&boxes] {
        CloseIfOpen(GridWindow);
        platform::ui::WorkWindow *w = Choose("tgh7", BookWindow);
        if (!Control<platform::ui::LookupCombo>(w, "DBLookupComboBox1")->choose(QStringLiteral("Pajak Hotel")))
            throw Failed(QStringLiteral("the control book offers no hotel tax"));
        Previews::setWait(Previews::Wait::FirstPage);
        Previews::clear();
        boxes.clear();
    };
    op.run = [] {
        Press(Window(BookWindow), "cxButton1");
        Settle();
        Press(Window(GridWindow), "btcetak");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the control book"));
        if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
            throw Failed(QStringLiteral("the control book printed no taxpayer"));
        CloseIfOpen(GridWindow);
    };
    // The statements of the book as the window sends them.
    collection::PanelInputs in;
    in.kind = collection::ChosenKind{QStringLiteral("Pajak Hotel"), 1};
    in.subKind = collection::AccountParts{4, 1, 1, 1, 0};
    in.now = ServerNow();
    in.shownOn = in.now.date();
    const collection::PanelPlan plan =
        books::ControlBookPlan(in, books::BookValue::PaidTax, QStringLiteral("Laporan Buku kendali.fr3"));
    const platform::db::BoundStatement header = plan.headerRow();
    op.bare = [plan, header, &bare] {
        bare.run(bare.serverNowSql());
        bare.run(QStringLiteral("SELECT \"tblpenandatangan_petugas\", \"tblpenandatangan_nip\" FROM "
                                "\"tblpenandatangan\" WHERE \"tblpenandatangan_laporan\" = ? AND "
                                "\"tblpenandatangan_ayt\" = ?"),
                 {books::SignatoryGroup::ControlBooks, 1});
        bare.runNamed(plan.rows.sql, plan.rows.values);
        bare.runNamed(header.sql, header.values);
    };
    op.note = QStringLiteral("\"Daftar Buku Kendali\" of the hotel tax without a year: every hotel return of the "
                             "office summed per taxpayer, year and month of the paid periods, to the grid and the "
                             "first page of its print");
    return op;
}

} // namespace bench
