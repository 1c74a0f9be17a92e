/*
 * Makes Operations from panel reports. Each run opens the report's window, chooses its kind, types
 * its year, resets the preview wait and counters and the box log, and afterwards checks for
 * exactly one preview, a non-empty report query and no box, then closes the grid. panelReport
 * times pressing search and print up to the first page, against ReportTargetMs. Its bare SQL is
 * the server time, the signatory lookup, the rows and the header. panelDocument presses search
 * while preparing, so only the print of the whole document is timed, per page.
 */
#include "office/PanelReports.h"

#include "app/UformUtama.h"
#include "office/BareSql.h"
#include "office/Clerk.h"
#include "platform/db/Query.h"
#include "platform/ui/LookupCombo.h"
#include "services/ShellServices.h"

namespace bench {

namespace {

const char *const GridWindow = "freportprintgrid";

// Opens the report's window and fills its panel as the clerk does.
void openPanel(const PanelReport &report, Previews::Wait wait, Boxes &boxes)
{
    // A grid left by an earlier run is closed first, so the grid found later is this run's.
    CloseIfOpen(GridWindow);
    platform::ui::WorkWindow *w = Choose(report.menuEntry.constData(), report.window);
    if (!Control<platform::ui::LookupCombo>(w, "DBLookupComboBox1")->choose(report.kindName))
        throw Failed(QStringLiteral("%1 offers no %2").arg(report.what, report.kindName));
    if (!report.year.isEmpty())
        Type(w, "Edit13", report.year);
    Previews::setWait(wait);
    Previews::clear();
    boxes.clear();
}

// The report printed once, with a taxpayer on it; the grid closed.
void expectPrinted(const PanelReport &report, const Boxes &boxes)
{
    boxes.expectNone(report.what);
    // Exactly one preview: none, or one per press twice, fails the run.
    if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
        throw Failed(QStringLiteral("%1 printed no taxpayer").arg(report.what));
    CloseIfOpen(GridWindow);
}

} // namespace

Operation panelReport(const PanelReport &report, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = report.name;
    op.note = report.note;
    op.targetMs = ReportTargetMs;
    op.ratioCounts = false;
    // The report is copied into the lambda while boxes is held by reference, so the Boxes, like
    // the BareSql below, must outlive the Operation.
    op.prepare = [report, &boxes] { openPanel(report, Previews::Wait::FirstPage, boxes); };
    op.run = [report] {
        Press(Window(report.window), "cxButton1");
        Settle();
        Press(Window(GridWindow), "btcetak");
        Settle();
    };
    op.after = [report, &boxes] { expectPrinted(report, boxes); };
    // The statements of the report as the window sends them.
    collection::PanelInputs in;
    in.kind = collection::ChosenKind{report.kindName, report.kindAyt};
    in.subKind = report.subKind;
    in.period.year = report.year;
    // The plan is built once, from the server time read here, and every bare run sends those same
    // statements.
    in.now = ServerNow();
    in.shownOn = in.now.date();
    const collection::PanelPlan plan = report.plan(in);
    const platform::db::BoundStatement header = plan.headerRow();
    op.bare = [plan, header, report, &bare] {
        bare.run(bare.serverNowSql());
        bare.run(QStringLiteral("SELECT \"tblpenandatangan_petugas\", \"tblpenandatangan_nip\" FROM "
                                "\"tblpenandatangan\" WHERE \"tblpenandatangan_laporan\" = ? AND "
                                "\"tblpenandatangan_ayt\" = ?"),
                 {report.signatoryGroup, report.kindAyt});
        bare.runNamed(plan.rows.sql, plan.rows.values);
        bare.runNamed(header.sql, header.values);
    };
    return op;
}

Operation panelDocument(const PanelReport &report, Boxes &boxes)
{
    Operation op;
    op.name = report.name;
    op.note = report.note;
    op.ratioCounts = false;
    op.targetMsPerPage = PageTargetMs;
    op.prepare = [report, &boxes] {
        openPanel(report, Previews::Wait::WholeDocument, boxes);
        Press(Window(report.window), "cxButton1");
        Settle();
        if (!Window(GridWindow))
            throw Failed(QStringLiteral("%1 showed no result grid").arg(report.what));
    };
    op.run = [] {
        Press(Window(GridWindow), "btcetak");
        Settle();
    };
    op.after = [report, &boxes] {
        // The wait goes back to FirstPage before the checks, so the whole-document wait does not
        // carry past this run.
        Previews::setWait(Previews::Wait::FirstPage);
        expectPrinted(report, boxes);
    };
    op.pages = [] { return Previews::pagesOfLast(); };
    return op;
}

} // namespace bench
