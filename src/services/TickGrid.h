#pragma once

#include "platform/db/BoundStatement.h"
#include "rules/Money.h"
#include "services/ResultGrid.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

class QTableWidget;
class QTableWidgetItem;

// The base of the letter grids with a tick column: the rows of a list held
// by the window as text, behind the member's leading columns (the first of
// them the tick "Sts Print"), cells read by the result column's name, the
// ticked rows, and the prints through the main window's report datasets,
// each letter with its own amount in words (letterAmount of the row that
// ZQreport makes current).
class TickGrid : public ResultGrid {
    Q_OBJECT
public:
    int rowCount() const;
    // The text of a result column of a row, by its name (any case).
    QString cell(int row, const QString &column) const;
    bool isTicked(int row) const;
    QList<int> tickedRows() const;
    // BLP of the last ticked row as a number, empty when none is ticked.
    QString monthOfLastTicked() const;

    QTableWidget *cxGrid1TableView1;

protected:
    TickGrid(const QString &name, const QString &caption, const QString &cxButton1Text);
    bool showsNothing() const override;

    // Puts the rows into the grid: the `leading` columns (the tick first,
    // unticked), whose other cells `leadingCells` sets per row, then one
    // column per field of `rows`, captioned with its name (as the embedded file
    // names it, platform::db::fieldCaptions), read only.
    void fillRows(platform::db::Query &rows, const QStringList &leading,
                  const std::function<void(int row)> &leadingCells = {});
    // The column of a result field, -1 when none.
    int columnOf(const QString &field) const;
    // Prints `rows` with the one-row header (selected from dual) on the template.
    void print(const platform::db::BoundStatement &rows, const QStringList &headerFields, const QVariantList &header,
               const QString &templateName);
    // The amount a letter spells out, read from ZQreport's current row;
    // nothing leaves the amount in words as it is.
    virtual std::optional<Money> letterAmount(const platform::db::Query &row) const = 0;

    bool m_filling = false;

private:
    void showWordsOfCurrentRow();
    int m_leading = 1;
};
