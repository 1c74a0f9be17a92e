/*
 * Builds the receivables-list operation by filling a PanelReport description and handing it to
 * panelReport with the bare-SQL runner and the box watcher. The description holds the menu entry,
 * window, tax kind, account parts, signatory group and the plan that yields the report rows.
 */
#include "office/CollectionLists.h"

#include "collection/ArrearsList.h"
#include "collection/ReportSignatory.h"
#include "office/PanelReports.h"

namespace bench {

Operation receivablesList(BareSql &bare, Boxes &boxes)
{
    PanelReport list;
    list.name = QStringLiteral("receivables list of every year: the first page");
    list.note = QStringLiteral("\"Daftar Piutang\" of the entertainment tax without a year: every unpaid return of "
                               "the kind summed per taxpayer, year and month, to the grid and the first page of "
                               "its print");
    list.menuEntry = "Mpenagihan_DaftarPiutang";
    list.window = "FormcetakDaftarPiutang";
    list.kindName = QStringLiteral("Pajak Hiburan");
    list.kindAyt = 3;
    list.subKind = collection::AccountParts{4, 1, 1, 3, 0};
    list.what = QStringLiteral("the receivables list");
    list.signatoryGroup = collection::SignatoryGroup::Receivables;
    // The plan takes unpaid rows of any kind (Unpaid::AnyRow). Because no year is set on the
    // description, the whole history of the kind is read.
    list.plan = [](const collection::PanelInputs &in) {
        return collection::ArrearsPlan(in, collection::Unpaid::AnyRow, collection::SignatoryGroup::Receivables);
    };
    return panelReport(list, bare, boxes);
}

} // namespace bench
