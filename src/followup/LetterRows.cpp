/*
 * Builds the statements that find, lock and print the return rows that follow-up letters are
 * written on. A table name enters SQL text only after checkedTable has matched it, and values are
 * bound through BoundStatement::add. The advertisement table "sptre" adds its KDRE kind to the key
 * condition, the key fields and the ordering. FindPeriodRows serves a window's search, KeyOfRow
 * turns the shown row into a LetterKey, and OpenLetterRow uses that key with LetterKeyCondition to
 * reopen exactly that row for update. PrintLetter fills the shell's two report datasets before the
 * template is shown.
 */
#include "followup/LetterRows.h"

#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "returns/SaveReturn.h"
#include "returns/rules/ReturnTables.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/upilihrekening.h"

#include <QRegularExpression>

#include <stdexcept>

using platform::db::BoundStatement;
using platform::db::Query;

namespace followup {

namespace {

// The table's name goes into the statement's text: only a return table may.
const QString &checkedTable(const QString &table)
{
    // Example: "sptre" matches, while "wpr" or a name with spaces or quotes throws
    // invalid_argument before any SQL is built.
    static const QRegularExpression name(QStringLiteral("^spt[a-z]{2,4}$"));
    if (!name.match(table).hasMatch())
        throw std::invalid_argument("Bukan tabel SPT: " + table.toStdString());
    return table;
}

// Only "sptre" carries the KDRE kind column.
bool hasKind(const QString &table) { return table == QLatin1String("sptre"); }

void reopen(Query &query, const BoundStatement &statement)
{
    // Closing first lets the new statement be applied to a closed dataset before it is opened.
    query.close();
    statement.applyTo(query);
    query.open();
}

} // namespace

void FindPeriodRows(Query &row, const PeriodSearch &s)
{
    BoundStatement st;
    // Each st.add binds a value and gives the text that stands for it in the statement.
    st.sql = QStringLiteral("SELECT * FROM \"%1\" WHERE NOPOK = %2 AND THP = %3")
                 .arg(checkedTable(s.table), st.add(s.nopok), st.add(s.thp));
    if (s.blp)
        st.sql += QStringLiteral(" AND BLP = ") + st.add(*s.blp);
    // A given day takes precedence over monthlyOnly; monthlyOnly alone keeps rows whose HRP is
    // null or 0.
    if (s.hrp)
        st.sql += QStringLiteral(" AND COALESCE(HRP, 0) = ") + st.add(*s.hrp);
    else if (s.monthlyOnly)
        st.sql += QStringLiteral(" AND COALESCE(HRP, 0) = 0");
    if (s.location)
        st.sql += QStringLiteral(" AND COALESCE(KE, 0) = ") + st.add(*s.location);
    if (s.assessedOnly)
        st.sql += QStringLiteral(" AND COALESCE(THKB, 0) <> 0");
    // Null month, day and location sort as 0, so the monthly, location-less row comes first.
    st.sql += QStringLiteral(" ORDER BY COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KE, 0)");
    if (hasKind(s.table))
        st.sql += QStringLiteral(", KDRE");
    reopen(row, st);
}

LetterKey KeyOfRow(const QString &table, const Query &row)
{
    LetterKey key;
    key.row.table = table;
    key.row.nopok = row.asInteger(QStringLiteral("NOPOK"));
    key.row.thp = int(row.asInteger(QStringLiteral("THP")));
    key.row.blp = int(row.asInteger(QStringLiteral("BLP")));
    key.row.hrp = int(row.asInteger(QStringLiteral("HRP")));
    key.location = int(row.asInteger(QStringLiteral("KE")));
    if (hasKind(table))
        key.kind = row.asString(QStringLiteral("KDRE"));
    return key;
}

QString LetterKeyCondition(const LetterKey &key, BoundStatement &st, const QString &q)
{
    // `q` prefixes every column, e.g. "t." gives "t.NOPOK = ..."; the COALESCE calls let month,
    // day or location 0 match null columns too.
    QString sql = QStringLiteral("%1NOPOK = %2 AND %1THP = %3 AND COALESCE(%1BLP, 0) = %4 AND COALESCE(%1HRP, 0) = %5 "
                                 "AND COALESCE(%1KE, 0) = %6")
                      .arg(q, st.add(key.row.nopok), st.add(key.row.thp), st.add(key.row.blp), st.add(key.row.hrp),
                           st.add(key.location));
    if (hasKind(key.row.table))
        sql += QStringLiteral(" AND COALESCE(%1KDRE, '') = COALESCE(%2, '')").arg(q, st.add(key.kind));
    return sql;
}

void OpenLetterRow(Query &row, const LetterKey &key, bool lock)
{
    // The tables the returns room describes are read by its own look-up.
    if (returns::ReturnTableNamed(key.row.table) && key.location == 0) {
        returns::OpenReturnRow(row, key.row, lock);
        return;
    }
    BoundStatement st;
    st.sql =
        QStringLiteral("SELECT * FROM \"%1\" WHERE ").arg(checkedTable(key.row.table)) + LetterKeyCondition(key, st);
    if (lock)
        st.sql += platform::db::Dialect::forUpdate(row.connection().engine());
    QStringList keyFields{QStringLiteral("NOPOK"), QStringLiteral("THP"), QStringLiteral("BLP"), QStringLiteral("HRP"),
                          QStringLiteral("KE")};
    if (hasKind(key.row.table))
        keyFields << QStringLiteral("KDRE");
    row.close();
    st.applyTo(row);
    row.setUpdateTable(key.row.table, keyFields);
    row.open();
}

void OpenRowAccount(Query &account, const Query &row, const QString &prefix)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT \"tblrek\".*, %1 AS rekening FROM \"tblrek\" WHERE ")
                 .arg(AccountCodeSql(QStringLiteral("tblrek")));
    QStringList conditions;
    for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"}) {
        // Each part is compared with "=", so a null account part on the row matches no "tblrek"
        // row.
        const QString column = QString::fromLatin1(part);
        conditions << QStringLiteral("\"tblrek\".%1 = %2").arg(column, st.add(row.value(prefix + column)));
    }
    st.sql += conditions.join(QStringLiteral(" AND "));
    // When several account rows match, the order decides which row comes first.
    st.sql += QStringLiteral(" ORDER BY ") + AccountParts().join(QStringLiteral(", "));
    reopen(account, st);
}

QString LetterPrintSelect(const QString &table, const QString &p)
{
    const QString t = QLatin1Char('"') + table + QLatin1Char('"');
    // Example: table "reflebihbayar" with prefix "REFLEBIHBAYAR_" compares r.PEND with
    // "reflebihbayar".REFLEBIHBAYAR_PEND; MIN picks one name when several accounts share the
    // parts. The inner join drops letters whose taxpayer is missing from "wpr", while the left
    // joins keep rows with unknown districts and give null names.
    return QStringLiteral("SELECT %1.*, \"wpr\".*, "
                          "(SELECT MIN(r.NMREK) FROM \"tblrek\" r WHERE r.PEND = %1.%2PEND AND r.PAD = %1.%2PAD AND "
                          "r.PJK = %1.%2PJK AND r.AYT = %1.%2AYT AND r.JEN = %1.%2JEN) AS NMREK, "
                          "bk.NMKEC AS bnmkec, bl.NMKEL AS bnmkel, pk.NMKEC AS pnmkec, pl.NMKEL AS pnmkel "
                          "FROM %1 INNER JOIN \"wpr\" ON \"wpr\".NOPOK = %1.%2NOPOK "
                          "LEFT JOIN \"tabkec\" bk ON bk.KEC = \"wpr\".BKEC "
                          "LEFT JOIN \"tabkel\" bl ON bl.KEC = \"wpr\".BKEC AND bl.KEL = \"wpr\".BKEL "
                          "LEFT JOIN \"tabkec\" pk ON pk.KEC = \"wpr\".PKEC "
                          "LEFT JOIN \"tabkel\" pl ON pl.KEC = \"wpr\".PKEC AND pl.KEL = \"wpr\".PKEL")
        .arg(t, p);
}

void PrintLetter(const BoundStatement &rows, const BoundStatement &header, const QString &templateName)
{
    ShellHost *main = ShellHost::instance();
    // Without a shell host nothing is printed and no message is shown.
    if (!main)
        return;
    reopen(*main->ZQreport, rows);
    reopen(*main->ZQvreport, header);
    PrintTemplate(templateName);
}

} // namespace followup
