#include "returns/ReturnSearch.h"

#include "returns/ReturnStatements.h"
#include "rules/Dates.h"

#include <QStringList>

using platform::db::BoundStatement;

BoundStatement BuildReturnSearch(const returns::ReturnTable &table, const ReturnFilter &f)
{
    BoundStatement st;
    const QString t = QStringLiteral("\"%1\".").arg(table.table);
    QString where = QStringLiteral(" where \"wpr\".NOPOK <> 0");
    auto value = [&st](const QVariant &v) { return st.add(v); };
    auto like = [](const QString &text) { return QVariant(QLatin1Char('%') + text + QLatin1Char('%')); };

    if (f.placeholdersOnly)
        where += QStringLiteral(" and ") + returns::PlaceholderCondition(t);
    where += NumberListCondition(f.numbers, st);
    if (!f.pr.isEmpty())
        where += QStringLiteral(" and \"wpr\".PR = %1").arg(value(f.pr));
    if (!f.gol.isEmpty())
        where += QStringLiteral(" and \"wpr\".GOL = %1").arg(value(f.gol));
    if (!f.owner.name.isEmpty())
        where += QStringLiteral(" and \"wpr\".PNAMA like %1").arg(value(like(f.owner.name)));
    where += PlaceConditions(f.owner, PlaceFilterGroup::Of::Owner, st);
    if (!f.business.name.isEmpty())
        where += QStringLiteral(" and \"wpr\".BNAMA like %1").arg(value(like(f.business.name)));
    where += PlaceConditions(f.business, PlaceFilterGroup::Of::Business, st);
    if (!f.businessType.isEmpty())
        where += QStringLiteral(" and \"wpr\".BBU = %1").arg(value(f.businessType));
    if (f.period) {
        const DateParts p = PartsOfDate(*f.period);
        where += QStringLiteral(" and %1THP = %2 and %1BLP = %3").arg(t, value(p.year), value(p.month));
    }
    if (f.entered) {
        const DateParts p = PartsOfDate(*f.entered);
        where += QStringLiteral(" and %1THESPT = %2 and %1BLESPT = %3 and %1HRESPT = %4")
                     .arg(t, value(p.year), value(p.month), value(p.day));
    }
    // The columns the returns grid and the copy's list show, not the whole
    // rows: a month of one tax is thousands of returns, and the return and
    // register rows have more than two hundred columns together.
    // The order's keys come first and are never NULL: the server compares
    // thousands of rows that share a return date by the keys after it, and
    // finds a key before the row's first NULL without walking the row.
    QStringList columns = {QStringLiteral("COALESCE(%1THSPT, -1) AS ORDTH").arg(t),
                           QStringLiteral("COALESCE(%1BLSPT, -1) AS ORDBL").arg(t),
                           QStringLiteral("COALESCE(%1HRSPT, -1) AS ORDHR").arg(t),
                           QStringLiteral("COALESCE(%1HRP, 0) AS ORDHRP").arg(t)};
    for (const char *c : {"NOPOK", "THP", "BLP", "HRP", "PR", "GOL", "KE", "THESPT", "BLESPT", "HRESPT", "RPOMZ",
                          "PAJAK", "NOSKP", "RPSKP", "NOSSP", "RPSSP"})
        columns << t + QString::fromLatin1(c);
    // Every part of the table's key, so that a line finds its own row.
    for (returns::KeyPart part : table.key)
        if (!columns.contains(t + returns::KeyColumn(part)))
            columns << t + returns::KeyColumn(part);
    for (const char *c : {"BKEC", "BKEL", "BNAMA", "BAL", "PNAMA", "PAL"})
        columns << QStringLiteral("\"wpr\".") + QString::fromLatin1(c);
    // Returns without a return date first on both engines.
    st.sql = QStringLiteral("SELECT %1 FROM \"%2\" INNER JOIN \"wpr\" ON %3NOPOK = \"wpr\".NOPOK")
                 .arg(columns.join(QStringLiteral(", ")), table.table, t) +
             where + QStringLiteral(" order by ORDTH, ORDBL, ORDHR, %1THP, %1BLP, ORDHRP, %1NOPOK").arg(t);
    return st;
}
