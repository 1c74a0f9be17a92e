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

} // namespace

Operation panelReport(const PanelReport &report, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = report.name;
    op.note = report.note;
    op.targetMs = ReportTargetMs;
    op.ratioCounts = false;
    op.prepare = [report, &boxes] {
        CloseIfOpen(GridWindow);
        platform::ui::WorkWindow *w = Choose(report.menuEntry, report.window);
        if (!Control<platform::ui::LookupCombo>(w, "DBLookupComboBox1")->choose(report.kindName))
            throw Failed(QStringLiteral("%1 offers no %2").arg(report.what, report.kindName));
        Previews::setWait(Previews::Wait::FirstPage);
        Previews::clear();
        boxes.clear();
    };
    op.run = [report] {
        Press(Window(report.window), "cxButton1");
        Settle();
        Press(Window(GridWindow), "btcetak");
        Settle();
    };
    op.after = [report, &boxes] {
        boxes.expectNone(report.what);
        if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
            throw Failed(QStringLiteral("%1 printed no taxpayer").arg(report.what));
        CloseIfOpen(GridWindow);
    };
    // The statements of the report as the window sends them.
    collection::PanelInputs in;
    in.kind = collection::ChosenKind{report.kindName, report.kindAyt};
    in.subKind = report.subKind;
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

} // namespace bench
