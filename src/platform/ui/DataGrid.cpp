/*
 * Shows a dataset in a read-only, sortable table. QueryModel turns a Query into a table model: it
 * resets on opened, closed and posted, and inserts streamed rows as they are read. NaturalSort
 * sits between the model and the view and sorts on each cell's UserRole value. DataGrid keeps its
 * current row and the dataset's current row in step in both directions, mapping through the proxy
 * because sorting reorders rows. m_syncing stops each direction from echoing back into the other.
 */
#include "DataGrid.h"

#include "platform/db/FieldCaptions.h"
#include "platform/db/Query.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>

namespace platform::ui {

QString formatMoney(const Money &value, int decimals) { return value.toDisplay(decimals); }

QueryModel::QueryModel(QObject *parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(platform::db::Query *query, const QVector<GridColumn> &columns)
{
    // Drops every connection from the previous query to this model, so its signals no longer reset
    // it.
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    m_columns = columns;
    if (m_query) {
        connect(m_query, &platform::db::Query::opened, this, &QueryModel::reset);
        connect(m_query, &platform::db::Query::closed, this, &QueryModel::reset);
        connect(m_query, &platform::db::Query::posted, this, &QueryModel::reset);
        // The rows of a streamed dataset join the grid as they are read.
        connect(m_query, &platform::db::Query::rowsAboutToBeLoaded, this,
                [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
        // Ends the insertion begun on rowsAboutToBeLoaded; Qt needs each beginInsertRows matched
        // by one endInsertRows.
        connect(m_query, &platform::db::Query::rowsLoaded, this, [this] { endInsertRows(); });
    }
    // Reset at once so the columns and field indices match the new query, or an empty model when
    // the query is null.
    reset();
}

QVector<GridColumn> QueryModel::effectiveColumns() const { return m_shown; }

void QueryModel::reset()
{
    beginResetModel();
    m_fieldIndex.clear();
    // Starts from the given columns; with none, every field is appended in field order, taking its
    // caption from the same index of fieldCaptions.
    m_shown = m_columns;
    if (m_columns.isEmpty() && m_query) {
        // Captioned as the embedded file names the fields, on either engine.
        const QStringList fields = m_query->fieldNames();
        const QStringList captions = platform::db::fieldCaptions(*m_query);
        for (qsizetype i = 0; i < fields.size(); ++i)
            m_shown.append({fields[i], captions[i]});
    }
    // Indices are resolved only for an open query. A shown field the dataset lacks gets -1 and
    // reads as an empty value; while closed, m_fieldIndex stays empty, so every cell is empty.
    if (m_query && m_query->isOpen()) {
        for (const GridColumn &c : m_shown)
            m_fieldIndex.append(m_query->hasField(c.field) ? m_query->fieldIndex(c.field) : -1);
    }
    endResetModel();
}

int QueryModel::rowCount(const QModelIndex &parent) const
{
    // A closed query gives no rows; an open one gives the rows loaded so far, which grow as a
    // streamed dataset is read.
    if (parent.isValid() || !m_query || !m_query->isOpen())
        return 0;
    return m_query->loadedCount();
}

int QueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(effectiveColumns().size());
}

QVariant QueryModel::rawValue(int row, int column) const
{
    if (!m_query || column < 0 || column >= m_fieldIndex.size() || m_fieldIndex[column] < 0)
        return {};
    return m_query->valueAt(row, m_fieldIndex[column]);
}

QVariant QueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVector<GridColumn> cols = effectiveColumns();
    // A column with a text function answers both display and UserRole from it, so it also sorts by
    // that text.
    if (index.column() < cols.size() && cols[index.column()].text && m_query &&
        (role == Qt::DisplayRole || role == Qt::UserRole))
        return cols[index.column()].text(*m_query, index.row());
    const QVariant v = rawValue(index.row(), index.column());
    const bool money = index.column() < cols.size() && cols[index.column()].format == GridColumn::Format::Money;
    switch (role) {
    case Qt::DisplayRole:
        if (v.isNull())
            return QString();
        // A stored 1500000 shows with 0 decimals and 1500000.75 with 2; a value Money::fromVariant
        // cannot read falls through to displayText.
        if (money) {
            // Amounts with a fraction show the cents the columns keep.
            if (const auto amount = Money::fromVariant(v))
                return formatMoney(*amount, amount->isWhole() ? 0 : 2);
        }
        return platform::db::displayText(v);
    case Qt::UserRole:
        return v;
    case Qt::TextAlignmentRole:
        if (money)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QVector<GridColumn> cols = effectiveColumns();
        return section < cols.size() ? cols[section].caption : QString();
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

namespace {
class NaturalSort : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &l, const QModelIndex &r) const override
    {
        const QVariant a = l.data(Qt::UserRole), b = r.data(Qt::UserRole);
        // Empty values sort first: an empty value is less than any non-empty one, and two empty
        // values count as equal.
        if (a.isNull() || b.isNull())
            return a.isNull() && !b.isNull();
        bool okA = false, okB = false;
        const double da = a.toDouble(&okA), db = b.toDouble(&okB);
        // When both values read as numbers they compare numerically, so 9 comes before 10;
        // otherwise they compare as text in the locale's order.
        if (okA && okB)
            return da < db;
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    }
};
} // namespace

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    m_model = new QueryModel(this);
    m_proxy = new NaturalSort(this);
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setSortingEnabled(true);
    // Column -1 leaves the rows in dataset order until the clerk clicks a header.
    sortByColumn(-1, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(22);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        // Skipped while followDataset is selecting, so a move that came from the dataset is not
        // sent back to it.
        if (m_syncing || !current.isValid() || !query() || !query()->isOpen())
            return;
        m_syncing = true;
        query()->moveTo(m_proxy->mapToSource(current).row());
        m_syncing = false;
    });
    // The emitted row is the dataset's row, mapped back through the proxy.
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit rowActivated(m_proxy->mapToSource(index).row());
    });
}

void DataGrid::setQuery(platform::db::Query *query, const QVector<GridColumn> &columns)
{
    // Cuts the previous query's links to this grid so only the new query drives it.
    if (this->query())
        disconnect(this->query(), nullptr, this, nullptr);
    m_model->setQuery(query, columns);
    if (query) {
        connect(query, &platform::db::Query::currentRowChanged, this, &DataGrid::followDataset);
        // On open, the grid selects the dataset's current row and refits its columns to the new
        // content.
        connect(query, &platform::db::Query::opened, this, [this] {
            followDataset(this->query()->recNo());
            fitColumnsToContents(this);
        });
    }
}

void fitColumnsToContents(QTableView *view)
{
    // Widths are measured on a sample of rows, not on every row.
    view->horizontalHeader()->setResizeContentsPrecision(200);
    view->setTextElideMode(Qt::ElideRight);
    view->resizeColumnsToContents();
    // The cap is the viewport's width but never under 200 pixels: in a 150-pixel viewport a column
    // may still be 200 wide.
    const int widest = qMax(view->viewport()->width(), 200);
    for (int c = 0; c < view->horizontalHeader()->count(); ++c)
        if (view->columnWidth(c) > widest)
            view->setColumnWidth(c, widest);
}

void DataGrid::followDataset(int row)
{
    if (m_syncing || !query())
        return;
    m_syncing = true;
    // Maps the dataset row to its shown row; a row the proxy cannot map gives an invalid index,
    // and the selection stays as it was.
    const QModelIndex src = m_model->index(row, 0);
    const QModelIndex shown = m_proxy->mapFromSource(src);
    if (shown.isValid())
        setCurrentIndex(shown);
    m_syncing = false;
}

int DataGrid::rowCountShown() const { return m_proxy->rowCount(); }

QString DataGrid::cellText(int row, int column) const { return m_proxy->index(row, column).data().toString(); }

// Setting the current index fires currentRowChanged, which moves the dataset to the matching row.
void DataGrid::selectRow(int shownRow)
{
    const QModelIndex index = m_proxy->index(shownRow, 0);
    if (index.isValid())
        setCurrentIndex(index);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter or Return on a current row activates it like a double click; every other key gets the
    // table's usual handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowActivated(m_proxy->mapToSource(currentIndex()).row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace platform::ui
