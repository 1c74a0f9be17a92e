/*
 * Builds and runs the administrator's search for return rows to correct. BuildCorrectionSearch
 * joins the chosen return table to the taxpayer table "wpr", adds one bound condition for each
 * filled filter and returns the SQL together with its values. cari checks the tax kind and the
 * filters, then shows the rows. It next finds the grid by its name, or creates one through the
 * factory given at construction, lets the grid show the result and closes the search. When a grid
 * is already open it is reused, so a second search refreshes that same grid.
 */
#include "corrections/CorrectionSearch.h"

#include "corrections/CorrectionGrid.h"
#include "corrections/rules/CorrectionRules.h"
#include "platform/ui/Frame.h"
#include "rules/Dates.h"

using platform::db::BoundStatement;

BoundStatement BuildCorrectionSearch(const returns::ReturnTable &table, const ReturnFilter &f, bool underpaymentOnly)
{
    BoundStatement st;
    const QString t = QStringLiteral("\"%1\".").arg(table.table);
    // Taxpayer 0 is excluded at the start, so every later condition can begin with " and".
    QString where = QStringLiteral(" where \"wpr\".NOPOK <> 0");
    // Each value is bound into st and replaced by the placeholder text that st.add returns, so no
    // typed filter text reaches the SQL itself.
    auto value = [&st](const QVariant &v) { return st.add(v); };
    // An empty name adds nothing. Otherwise the name becomes a contains-pattern with %, _ and !
    // escaped by '!', so typing 50% matches the literal text 50% anywhere in the column.
    auto named = [&](const QString &column, const QString &name) {
        if (!name.isEmpty())
            where +=
                QStringLiteral(" and %1 like %2 escape '%3'")
                    .arg(column, value(corrections::LiteralContainsPattern(name)), QString(corrections::LikeEscape));
    };
    where += NumberListCondition(f.numbers, st);
    if (!f.pr.isEmpty())
        where += QStringLiteral(" and \"wpr\".PR = %1").arg(value(f.pr));
    if (!f.gol.isEmpty())
        where += QStringLiteral(" and \"wpr\".GOL = %1").arg(value(f.gol));
    named(QStringLiteral("\"wpr\".PNAMA"), f.owner.name);
    where += PlaceConditions(f.owner, PlaceFilterGroup::Of::Owner, st);
    named(QStringLiteral("\"wpr\".BNAMA"), f.business.name);
    where += PlaceConditions(f.business, PlaceFilterGroup::Of::Business, st);
    // The period filter compares year and month only, never the day HRP.
    if (f.period) {
        const DateParts p = PartsOfDate(*f.period);
        where += QStringLiteral(" and %1THP = %2 and %1BLP = %3").arg(t, value(p.year), value(p.month));
    }
    if (f.entered) {
        const DateParts p = PartsOfDate(*f.entered);
        where += QStringLiteral(" and %1THESPT = %2 and %1BLESPT = %3 and %1HRESPT = %4")
                     .arg(t, value(p.year), value(p.month), value(p.day));
    }
    if (underpaymentOnly)
        where += QStringLiteral(" and %1NOKB IS NOT NULL").arg(t);

    // One name per account, the same on both engines.
    QStringList columns = {
        QStringLiteral("(SELECT MIN(\"tblrek\".NMREK) FROM \"tblrek\" WHERE \"tblrek\".PEND = %1PEND "
                       "AND \"tblrek\".PAD = %1PAD AND \"tblrek\".PJK = %1PJK AND \"tblrek\".AYT = "
                       "%1AYT AND \"tblrek\".JEN = %1JEN) AS NMREK")
            .arg(t)};
    // These fixed columns are what the grids and the corrections read. The table's key columns
    // follow only when they are not already among them, so no column is selected twice.
    for (const char *c :
         {"PR",  "GOL", "NOPOK", "THP",    "BLP",    "HRP",    "KE",    "KEC",   "KEL",   "PEND",  "PAD",
          "PJK", "AYT", "JEN",   "THESPT", "BLESPT", "HRESPT", "PAJAK", "NOSKP", "RPSKP", "NOSSP", "NOKB"})
        columns << t + QString::fromLatin1(c);
    for (returns::KeyPart part : table.key)
        if (!columns.contains(t + returns::KeyColumn(part)))
            columns << t + returns::KeyColumn(part);
    for (const char *c : {"BKEC", "BKEL", "BNAMA", "BAL", "PNAMA", "PAL"})
        columns << QStringLiteral("\"wpr\".") + QString::fromLatin1(c);
    // Rows without a return date sort first because NULL becomes -1, and a missing HRP sorts as
    // day 0. The taxpayer number breaks the remaining ties.
    st.sql = QStringLiteral("SELECT %1 FROM \"%2\" INNER JOIN \"wpr\" ON %3NOPOK = \"wpr\".NOPOK")
                 .arg(columns.join(QStringLiteral(", ")), table.table, t) +
             where +
             QStringLiteral(" order by COALESCE(%1THSPT, -1), COALESCE(%1BLSPT, -1), COALESCE(%1HRSPT, -1), %1THP, "
                            "%1BLP, COALESCE(%1HRP, 0), %1NOPOK")
                 .arg(t);
    return st;
}

CorrectionSearch::CorrectionSearch(const QString &name, const QString &kinds, bool underpaymentOnly,
                                   const QString &gridName, std::function<CorrectionGrid *()> makeGrid, QWidget *parent)
    : ReturnFilterSearch(name, kinds, true, parent), m_underpaymentOnly(underpaymentOnly), m_gridName(gridName),
      m_makeGrid(std::move(makeGrid))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

// Returns false and leaves the search open when no tax kind is chosen or a filter cannot be read.
bool CorrectionSearch::cari()
{
    const returns::ReturnTable *table = chosenTable(QStringLiteral("Data Tidak Ditemukan...!!!"));
    if (!table)
        return false;
    ReturnFilter filter;
    if (!readFilter(&filter))
        return false;
    showRows(BuildCorrectionSearch(*table, filter, m_underpaymentOnly));

    // The grid is looked up by its Name. Only when none is open is a new one made from m_makeGrid
    // and shown.
    auto *grid = qobject_cast<CorrectionGrid *>(platform::ui::Frame::find(m_gridName));
    if (!grid) {
        grid = m_makeGrid();
        platform::ui::Frame::show(grid);
    }
    grid->showResult(*table);
    platform::ui::Frame::bringToFront(grid);
    closeWindow();
    return true;
}
