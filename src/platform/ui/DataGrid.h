#pragma once

#include "rules/Money.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <QVector>
#include <functional>

class QSortFilterProxyModel;

namespace platform::db {
class Query;
}

namespace platform::ui {

// One column of a grid: the dataset field it shows and its caption.
struct GridColumn {
    QString field;
    QString caption;
    // Display format of numbers: as stored, or an amount the way the office
    // writes it (whole rupiah "1.500.000", with a fraction "1.500.000,75"),
    // read exactly from the stored value.
    enum class Format { Plain, Money } format = Format::Plain;
    // When set, the cell shows this text made from the dataset row instead of the field's value.
    std::function<QString(const platform::db::Query &query, int row)> text = {};
};

// A read-only table model over a dataset. With no columns given, it shows
// every field of the dataset in field order, captioned by the field names as
// the embedded file names them (platform::db::fieldCaptions).
// The rows of a streamed dataset (Query::openStreamed) are added as they are read.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject *parent = nullptr);
    void setQuery(platform::db::Query *query, const QVector<GridColumn> &columns = {});
    platform::db::Query *query() const { return m_query; }
    const QVector<GridColumn> &columns() const { return m_columns; }
    // The columns actually shown (the dataset's fields when none were given).
    QVector<GridColumn> effectiveColumns() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The raw value of a cell (for sorting and export).
    QVariant rawValue(int row, int column) const;

private:
    void reset();
    QPointer<platform::db::Query> m_query;
    QVector<GridColumn> m_columns;
    QVector<GridColumn> m_shown; // the columns, or every field when none were given
    QVector<int> m_fieldIndex;
};

// The data grid: a read-only table over a dataset, sortable by a click on a
// header, whose current row follows the dataset's and moves it. A double
// click (or Enter) on a row emits rowActivated.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    void setQuery(platform::db::Query *query, const QVector<GridColumn> &columns = {});
    platform::db::Query *query() const { return m_model->query(); }
    QueryModel *queryModel() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    int rowCountShown() const;
    // The text shown in a cell, in the order the clerk sees the rows.
    QString cellText(int row, int column) const;
    // Selects the shown row and makes it the dataset's current row.
    void selectRow(int shownRow);

signals:
    void rowActivated(int datasetRow);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followDataset(int row);
    QueryModel *m_model;
    QSortFilterProxyModel *m_proxy;
    bool m_syncing = false;
};

// Formats an amount the way the office writes amounts: 1.234.567 or 1.234.567,50.
// Gives every column of the view the width of its header and content (the
// first rows, for speed), no wider than the view: a text too wide for the
// window ends in an ellipsis, anything else is read whole.
void fitColumnsToContents(QTableView *view);

QString formatMoney(const Money &value, int decimals = 0);

} // namespace platform::ui
