/*
 * Search dialog over the returns of one tax kind. The account list is limited to tax accounts, and
 * cari picks the return table of the chosen kind and reads the filter. It then fills the found
 * rows, hands the table to the returns grid and closes itself.
 */
#include "returns/pendataancari.h"

#include "platform/ui/Frame.h"
#include "returns/ReturnSearch.h"
#include "returns/pendataangrid.h"
#include "services/OpenChildWindow.h"
#include "services/ShellServices.h"


Tfpendataancari::Tfpendataancari(QWidget *parent)
    : ReturnFilterSearch(QStringLiteral("fpendataancari"),
                         QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 order by "
                                        "PEND, PAD, PJK, AYT, JEN"),
                         false, parent)
{}

bool Tfpendataancari::cari()
{
    const returns::ReturnTable *table =
        chosenTable(QStringLiteral("Jenis pajak %1 tidak mempunyai data SPT yang dapat dicari...!!!")
                        .arg(DBLookupComboBox1->currentText()));
    if (!table)
        return false;
    ReturnFilter filter;
    if (!readFilter(&filter))
        return false;
    showRows(BuildReturnSearch(*table, filter));

    // An open grid is reused, and a new one is created and shown only when none is found, so
    // repeated searches update one grid.
    auto *grid = qobject_cast<Tfpendataangrid *>(platform::ui::Frame::find(QStringLiteral("fpendataangrid")));
    if (!grid) {
        grid = new Tfpendataangrid;
        platform::ui::Frame::show(grid);
    }
    grid->showResult(*table);
    platform::ui::Frame::bringToFront(grid);
    // The search closes only after the grid has its table.
    closeWindow();
    return true;
}

void OpenReturnSearch()
{
    CloseOtherForms(QStringLiteral("fpendataancari"));
    OpenChildWindow(QStringLiteral("fpendataancari"), [] { return new Tfpendataancari; });
}
