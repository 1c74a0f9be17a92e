#include "returns/CopyReturns.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "returns/ReturnStatements.h"
#include "rules/Dates.h"
#include "services/Operation.h"
#include "services/SearchFilters.h"
#include "services/upilihrekening.h"

#include <QStringList>

#include <stdexcept>

using platform::db::BoundStatement;
using platform::db::Query;

namespace returns {

namespace {

// The columns a placeholder takes from the return it is copied from.
const char *const CopiedColumns[] = {"KE", "PR", "GOL", "NOPOK", "KEC", "KEL", "CARA", "TARIFPC", "AYSPT", "AYSKP"};

void writeDate(Query &row, const char *suffix, const DateParts &parts)
{
    const QString s = QString::fromLatin1(suffix);
    row.setValue(QStringLiteral("TH") + s, parts.year);
    row.setValue(QStringLiteral("BL") + s, parts.month);
    row.setValue(QStringLiteral("HR") + s, parts.day);
}

// Writes the placeholder of one taxpayer; what became of it.
CopyResult copyOne(const ReturnCopy &copy, qint64 nopok)
{
    const DateParts from = PartsOfDate(copy.from), to = PartsOfDate(copy.to);
    if (BoundStatement(
            QStringLiteral("SELECT 1 FROM \"%1\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2").arg(copy.table),
            {nopok, to.year, to.month})
            .exists())
        return CopyResult::AlreadyThere;
    Query source;
    source.setSql(QStringLiteral("select * from \"%1\" where NOPOK = :nopok and THP = :thp and BLP = :blp "
                                 "order by COALESCE(HRP, 0)")
                      .arg(copy.table));
    source.bind(QStringLiteral("nopok"), nopok);
    source.bind(QStringLiteral("thp"), from.year);
    source.bind(QStringLiteral("blp"), from.month);
    source.open();
    if (source.isEmpty())
        return CopyResult::Gone;

    Query target;
    target.setSql(QStringLiteral("select * from \"%1\" where 1 = 0").arg(copy.table));
    target.open();
    target.append();
    target.setValue(QStringLiteral("THP"), to.year);
    target.setValue(QStringLiteral("BLP"), to.month);
    target.setValue(QStringLiteral("HRP"), 0);
    for (const char *column : CopiedColumns)
        target.setValue(QString::fromLatin1(column), source.value(QString::fromLatin1(column)));
    // A table whose rows are told apart by kind too keeps the kind of the row copied.
    if (const ReturnTable *table = ReturnTableNamed(copy.table); table && table->hasKeyPart(KeyPart::Kind))
        target.setValue(KeyColumn(KeyPart::Kind), source.value(KeyColumn(KeyPart::Kind)));
    for (const QString &part : AccountParts())
        target.setValue(part, source.value(part));
    const QDate first = copy.to;
    writeDate(target, "MUJ", to);
    writeDate(target, "AKJ", PartsOfDate(QDate(first.year(), first.month(), first.daysInMonth())));
    writeDate(target, "SPT", to);
    writeDate(target, "BSPT", {to.year, to.month, 10});
    writeDate(target, "TSPT", to);
    writeDate(target, "ESPT", {to.year, to.month, 0});
    target.setValue(QStringLiteral("RPOMZ"), 0);
    target.post();
    return CopyResult::Copied;
}

QString copyOnce(const ReturnCopy &copy, CopyOutcome *outcome)
{
    outcome->clear();
    return RunOperation([&] {
        // A taxpayer listed twice (two of its rows ticked) meets, the second
        // time, the placeholder its first row has just written.
        for (qint64 nopok : copy.numbers)
            *outcome << CopiedRow{nopok, copyOne(copy, nopok)};
        return QString();
    });
}

} // namespace

QString CopyReturnsForward(const ReturnCopy &copy, CopyOutcome *outcome)
{
    if (!ReturnTableNamed(copy.table))
        throw std::invalid_argument("Bukan tabel SPT: " + copy.table.toStdString());
    const QDate from(copy.from.year(), copy.from.month(), 1), to(copy.to.year(), copy.to.month(), 1);
    if (to <= from)
        return QStringLiteral("Masa Penetapan harus sesudah Masa Pajak yang disalin...!!!");
    ReturnCopy whole = copy;
    whole.from = from;
    whole.to = to;
    try {
        return copyOnce(whole, outcome);
    } catch (const platform::db::DbError &) {
        // Another workstation copied a taxpayer of the list into the target
        // period at the same moment: the table's key refused the second row.
        // Once more: its placeholders are there now and are left alone.
        return copyOnce(whole, outcome);
    }
}

BoundStatement BuildReminderLetters(const ReturnTable &table, const QDate &period, const QList<qint64> &numbers)
{
    BoundStatement st;
    const QString t = QStringLiteral("\"%1\".").arg(table.table);
    const DateParts p = PartsOfDate(period);
    QString where = QStringLiteral(" WHERE \"wpr\".NOPOK <> 0 AND ") + PlaceholderCondition(t) +
                    QStringLiteral(" AND %1THP = %2 AND %1BLP = %3").arg(t, st.add(p.year), st.add(p.month));
    where += NumberListCondition(numbers, st);
    // One letter per taxpayer: should one have placeholders of single days
    // beside the month's, the first of them.
    where += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM \"%1\" p WHERE p.NOPOK = %2NOPOK AND p.THP = %2THP AND "
                            "p.BLP = %2BLP AND COALESCE(p.HRP, 0) < COALESCE(%2HRP, 0) AND ")
                 .arg(table.table, t) +
             PlaceholderCondition(QStringLiteral("p.")) + QLatin1Char(')');
    st.sql = QStringLiteral("SELECT %1*, \"wpr\".* FROM \"%2\" INNER JOIN \"wpr\" ON %1NOPOK = \"wpr\".NOPOK")
                 .arg(t, table.table) +
             where + QStringLiteral(" ORDER BY \"wpr\".NOPOK");
    return st;
}

} // namespace returns
