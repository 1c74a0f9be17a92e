#include "office/CollectionLists.h"

#include "app/UformUtama.h"
#include "collection/ArrearsList.h"
#include "office/BareSql.h"
#include "office/Clerk.h"
#include "platform/db/Query.h"
#include "platform/ui/LookupCombo.h"
#include "services/ShellServices.h"

namespace bench {

namespace {

const char *const ListWindow = "FormcetakDaftarPiutang";
const char *const GridWindow = "freportprintgrid";

} // namespace

Operation receivablesList(BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("receivables list of every year: the first page");
    op.targetMs = ReportTargetMs;
    op.ratioCounts = false;
    op.prepare = [&boxes] {
        CloseIfOpen(GridWindow);
        platform::ui::WorkWindow *w = Choose("Mpenagihan_DaftarPiutang", ListWindow);
        if (!Control<platform::ui::LookupCombo>(w, "DBLookupComboBox1")->choose(QStringLiteral("Pajak Hiburan")))
            throw Failed(QStringLiteral("the receivables list offers no entertainment tax"));
        Previews::setWait(Previews::Wait::FirstPage);
        Previews::clear();
        boxes.clear();
    };
    op.run = [] {
        Press(Window(ListWindow), "cxButton1");
        Settle();
        Press(Window(GridWindow), "btcetak");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the receivables list"));
        if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
            throw Failed(QStringLiteral("the receivables list printed no taxpayer"));
        CloseIfOpen(GridWindow);
    };
    // The statements of the list as the window sends them.
    collection::PanelInputs in;
    in.kind = collection::ChosenKind{QStringLiteral("Pajak Hiburan"), 3};
    in.subKind = collection::AccountParts{4, 1, 1, 3, 0};
    in.now = ServerNow();
    in.shownOn = in.now.date();
    const collection::PanelPlan plan =
        collection::ArrearsPlan(in, collection::Unpaid::AnyRow, collection::SignatoryGroup::Receivables);
    const platform::db::BoundStatement header = plan.headerRow();
    op.bare = [plan, header, &bare] {
        bare.run(bare.serverNowSql());
        bare.run(QStringLiteral("SELECT \"tblpenandatangan_petugas\", \"tblpenandatangan_nip\" FROM "
                                "\"tblpenandatangan\" WHERE \"tblpenandatangan_laporan\" = ? AND "
                                "\"tblpenandatangan_ayt\" = ?"),
                 {collection::SignatoryGroup::Receivables, 3});
        bare.runNamed(plan.rows.sql, plan.rows.values);
        bare.runNamed(header.sql, header.values);
    };
    op.note = QStringLiteral("\"Daftar Piutang\" of the entertainment tax without a year: every unpaid return of "
                             "the kind summed per taxpayer, year and month, to the grid and the first page of "
                             "its print");
    return op;
}

} // namespace bench
