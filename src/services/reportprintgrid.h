#pragma once

#include "platform/ui/WorkWindow.h"

class QLabel;
class QPushButton;

namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
}

// The shared result grid: the rows a report window left in ZQreport, printed
// with the template named by ReportTemplateName or exported to Excel. Closing
// the grid closes the dataset it shows: a long list still being read stops,
// and its rows are freed (every report window fills ZQreport again before it
// prints or shows it).
class Tfreportprintgrid : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    Tfreportprintgrid();
    // One column per field of the query, in field order, captioned as the
    // embedded file names the fields (platform::db::fieldCaptions).
    void showRows(platform::db::Query *query);
    void setQuickPrintVisible(bool visible);
    platform::ui::DataGrid *grid() const { return m_grid; }

protected:
    void aboutToClose() override;

private:
    void print();
    void exportExcel();
    void leave();
    void updateCount();

    platform::ui::DataGrid *m_grid;
    QLabel *m_count;
    QPushButton *m_quickPrint;
};

// The rows of ZQreport in the shared result grid "freportprintgrid": one
// column per field in field order; its print button prints `templateName`
// (kept in ReportTemplateName). Unless `closeOthers` is false (the data-card
// window keeps itself open behind the grid) every other window is closed first.
void ShowReportGrid(const QString &templateName, bool showQuickPrint = false, bool closeOthers = true);
