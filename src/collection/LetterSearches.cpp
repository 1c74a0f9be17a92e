/*
 * Builds the parameterised statements of the reminder letters and their lists. Each function
 * starts a BoundStatement, writes its SQL text and binds every value through st.add, whose
 * returned text stands for that value in the SQL. The shared helpers write the common conditions
 * and columns, and fiveYearSums binds its own years into the statement it is given.
 */
#include "collection/LetterSearches.h"

#include "returns/ReturnStatements.h"
#include "services/SearchFilters.h"

#include <QStringList>

namespace collection {

namespace {

// By filing date, then period; what is missing first on both engines.
const QString FilingOrder = QStringLiteral("COALESCE(R.THSPT, 0), COALESCE(R.BLSPT, 0), COALESCE(R.HRSPT, 0), R.THP, "
                                           "COALESCE(R.BLP, 0), COALESCE(R.HRP, 0)");

// Column names written with blanks between them.
QStringList names(const char *spaced) { return QString::fromLatin1(spaced).split(QLatin1Char(' ')); }

// Writes the table name as a quoted identifier, so it is matched exactly as written.
QString quoted(const QString &table) { return QLatin1Char('"') + table + QLatin1Char('"'); }

// The columns of the row, each qualified and named as it is.
QString columnsOf(const QStringList &columns)
{
    // {"THP", "BLP"} gives "R.THP AS THP, R.BLP AS BLP".
    QStringList out;
    for (const QString &c : columns)
        out << QStringLiteral("R.%1 AS %1").arg(c);
    return out.join(QStringLiteral(", "));
}

// The tax period as a letter writes it: the month's name and the year
// ("Maret 2024"), the year alone for a yearly row.
QString periodText()
{
    // With no month row for BLP, the LEFT JOIN gives a NULL name. NULL || ' ' stays NULL, so
    // COALESCE leaves only the year: THP 24 gives "2024".
    return QStringLiteral("COALESCE(\"BULAN\".BULAN_NAMA || ' ', '') || CAST(2000 + R.THP AS VARCHAR(4)) AS MASA");
}
QString monthJoin() { return QStringLiteral(" LEFT JOIN \"BULAN\" ON \"BULAN\".BULAN_ID = R.BLP"); }

// A self-assessed return with turnover and tax and nothing paid.
QString unpaidReturn()
{
    return QStringLiteral("COALESCE(R.RPOMZ, 0) > 0 AND COALESCE(R.PAJAK, 0) > 0 AND COALESCE(R.RPSSP, 0) = 0");
}

// An assessed amount in arrears (IsInArrears).
QString inArrears()
{
    // A NULL NOSSP counts as '0', so a row without a payment number stays in arrears.
    return QStringLiteral("COALESCE(R.BLSKP, 0) <> 0 AND COALESCE(R.HRSKP, 0) <> 0 AND COALESCE(R.RPSKP, 0) <> 0 "
                          "AND COALESCE(R.NOSKP, 0) <> 0 AND COALESCE(R.NOSSP, '0') = '0'");
}

// tunggakan1 to tunggakan5 and TOTAL: the arrears of each tax year and of the five.
QString fiveYearSums(const FiveYears &years, BoundStatement &st)
{
    QStringList sums;
    // With first 20, tunggakan1 sums THP 20, and so on up to tunggakan5 on THP 24. The CASE turns
    // rows that fail the test into 0 instead of dropping them, so the caller's WHERE alone picks
    // the grouped rows. Each call binds its years again.
    for (int k = 0; k < 5; ++k)
        sums << QStringLiteral("SUM(CASE WHEN %1 AND R.THP = %2 THEN COALESCE(R.RPSKP, 0) ELSE 0 END) AS tunggakan%3")
                    .arg(inArrears(), st.add(years.first + k))
                    .arg(k + 1);
    const QString first = st.add(years.first);
    // TOTAL spans first to years.last() with the same arrears test.
    sums << QStringLiteral("SUM(CASE WHEN %1 AND R.THP BETWEEN %2 AND %3 THEN COALESCE(R.RPSKP, 0) ELSE 0 END) AS "
                           "TOTAL")
                .arg(inArrears(), first, st.add(years.last()));
    return sums.join(QStringLiteral(", "));
}

} // namespace

BoundStatement UnpaidReturnsSearch(const returns::ReturnTable &table, int year, const QList<qint64> &numbers)
{
    // Built once, on the first call.
    static const QStringList columns =
        names("THESPT BLESPT HRESPT THP BLP HRP KE PR GOL NOPOK KEC KEL URS PEM ORG PRG KGT DIN BID PEND "
              "PAD PJK AYT JEN RPOMZ PAJAK RPRING PCRING NOSSP THSSP BLSSP HRSSP RPSSP");
    QStringList selected = columns;
    // KDRE is shown only for tables whose key has the kind part.
    if (table.hasKeyPart(returns::KeyPart::Kind))
        selected << QStringLiteral("KDRE");
    BoundStatement st;
    // The LEFT JOIN keeps returns without a taxpayer row, with their BNAMA and BAL left NULL.
    st.sql = QStringLiteral("SELECT \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, %1, %2 FROM %3 R LEFT JOIN \"wpr\" "
                            "ON \"wpr\".NOPOK = R.NOPOK%4 WHERE %5")
                 .arg(columnsOf(selected), periodText(), quoted(table.table), monthJoin(), unpaidReturn());
    st.sql += NumberListCondition(numbers, st);
    st.sql += QStringLiteral(" AND R.THP = %1 ORDER BY %2, R.NOPOK").arg(st.add(year), FilingOrder);
    return st;
}

BoundStatement TickedReturnLetters(const returns::ReturnTable &table, const QList<ReturnKey> &keys)
{
    BoundStatement st;
    // The INNER JOIN leaves out returns without a taxpayer row. R.* and "wpr".* both hold NOPOK,
    // so NOUSKP1 names it once for the order.
    st.sql = QStringLiteral("SELECT R.*, \"wpr\".*, \"wpr\".NOPOK AS NOUSKP1, %1 FROM %2 R INNER JOIN \"wpr\" ON "
                            "\"wpr\".NOPOK = R.NOPOK%3 WHERE %4 AND ")
                 .arg(periodText(), quoted(table.table), monthJoin(), unpaidReturn());
    // Only the ticked keys count, each column qualified with R.
    st.sql += returns::KeySetCondition(table, keys, st, QStringLiteral("R."));
    st.sql += QStringLiteral(" ORDER BY NOUSKP1, R.THP, COALESCE(R.BLP, 0), COALESCE(R.HRP, 0), COALESCE(R.KE, 0)");
    return st;
}

BoundStatement UnpaidBillboardSearch(int year, const QString &kind, const QList<qint64> &numbers)
{
    static const QStringList columns =
        names("THESPT BLESPT HRESPT THP BLP HRP KE GOL NOPOK PAJAK KTRE2 THBSKP BLBSKP HRBSKP NOSKP "
              "NOUSKP RPSKP THSKP BLSKP HRSKP THESSP BLESSP HRESSP NOSSP RPSSP KDRE");
    BoundStatement st;
    st.sql = QStringLiteral("SELECT \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, %1, CASE WHEN COALESCE(R.RPSKP, 0) = "
                            "0 THEN 'Menunggu SKPD Dicetak' ELSE 'SKPD Belum Dibayar' END AS status, %2 FROM \"sptre\" "
                            "R LEFT JOIN \"wpr\" ON \"wpr\".NOPOK = R.NOPOK%3 WHERE COALESCE(R.PAJAK, 0) > 0 AND "
                            "COALESCE(R.RPSKP, 0) > 0 AND COALESCE(R.RPSSP, 0) = 0")
                 .arg(columnsOf(columns), periodText(), monthJoin());
    st.sql += NumberListCondition(numbers, st);
    // An empty kind leaves every kind in.
    if (!kind.isEmpty())
        st.sql += QStringLiteral(" AND R.KDRE = %1").arg(st.add(kind));
    st.sql += QStringLiteral(" AND R.THP = %1 ORDER BY %2, R.NOPOK, R.KE").arg(st.add(year), FilingOrder);
    return st;
}

BoundStatement UnpaidUnderpaymentSearch(const returns::ReturnTable &table, int year, const QList<qint64> &numbers)
{
    static const QStringList columns =
        names("THESPT BLESPT HRESPT THP NOPOK KEC KEL PEND PAD PJK AYT JEN THKB BLKB HRKB AYKB NOKB NOUKB "
              "NAKB BUKB ADKB RPKB THBKB BLBKB HRBKB");
    // Every shown column but the receipts' is grouped on, with what the order and the period text read.
    QStringList grouped{
        QStringLiteral("\"wpr\".BNAMA"), QStringLiteral("\"wpr\".BAL"), QStringLiteral("\"BULAN\".BULAN_NAMA"),
        QStringLiteral("R.BLP"),         QStringLiteral("R.HRP"),       QStringLiteral("R.KE"),
        QStringLiteral("R.THSPT"),       QStringLiteral("R.BLSPT"),     QStringLiteral("R.HRSPT")};
    for (const QString &c : columns)
        grouped << QStringLiteral("R.") + c;
    BoundStatement st;
    // Each return is joined to its payments in seto on taxpayer, period and KE, reading NULL
    // months, days and KE as 0, with AYSU K in either case and PJK 1. Each payment adds its RPSET
    // and BUSKP.
    st.sql = QStringLiteral(
                 "SELECT \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, %1, COALESCE(R.BLP, 0) AS BLP, COALESCE(R.HRP, "
                 "0) AS HRP, COALESCE(R.KE, 0) AS KE, MAX(S.NOSSP) AS NOSSP, SUM(COALESCE(S.RPSET, 0) + "
                 "COALESCE(S.BUSKP, 0)) AS RPSET, %2 FROM %3 R LEFT JOIN \"wpr\" ON \"wpr\".NOPOK = R.NOPOK%4 "
                 "LEFT JOIN \"seto\" S ON S.NOPOK = R.NOPOK AND S.THP = R.THP AND COALESCE(S.BLP, 0) = "
                 "COALESCE(R.BLP, 0) AND COALESCE(S.HRP, 0) = COALESCE(R.HRP, 0) AND COALESCE(S.KEP, 0) = "
                 "COALESCE(R.KE, 0) AND UPPER(S.AYSU) = 'K' AND S.PJK = 1 WHERE COALESCE(R.NOKB, 0) > 0")
                 .arg(columnsOf(columns), periodText(), quoted(table.table), monthJoin());
    st.sql += NumberListCondition(numbers, st);
    // The HAVING keeps only returns with no joined payment number and nothing paid, so any joined
    // payment with a number or an amount removes the return.
    st.sql += QStringLiteral(" AND R.THP = %1 GROUP BY %2 HAVING MAX(S.NOSSP) IS NULL AND "
                             "COALESCE(SUM(COALESCE(S.RPSET, 0) + COALESCE(S.BUSKP, 0)), 0) = 0 ORDER BY %3, R.NOPOK")
                  .arg(st.add(year), grouped.join(QStringLiteral(", ")), FilingOrder);
    return st;
}

BoundStatement FiveYearArrearsSearch(const returns::ReturnTable &table, const FiveYears &years,
                                     const QList<qint64> &numbers)
{
    BoundStatement st;
    const QString sums = fiveYearSums(years, st);
    const QString first = st.add(years.first);
    const QString last = st.add(years.last());
    // The letter of every listed taxpayer names the five years and their total.
    const QString period = st.add(QStringLiteral("%1 s/d %2").arg(2000 + years.first).arg(2000 + years.last()));
    // The inner query sums per taxpayer over rows whose THSKP lies within the five years, while
    // each sum tests THP. The outer query keeps taxpayers owing more than 0, repeats TOTAL as
    // PAJAK and gives every row the same MASA, such as "2020 s/d 2024" for a first of 20. The CAST
    // gives MASA a text type.
    st.sql = QStringLiteral("SELECT A.*, A.TOTAL AS PAJAK, CAST(%5 AS VARCHAR(20)) AS MASA FROM (SELECT "
                            "\"wpr\".NOPOK AS NOPOK, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, %1 FROM %2 R INNER "
                            "JOIN \"wpr\" ON \"wpr\".NOPOK = R.NOPOK WHERE R.THSKP BETWEEN %3 AND %4 AND "
                            "COALESCE(R.RPSKP, 0) <> 0")
                 .arg(sums, quoted(table.table), first, last, period);
    st.sql += NumberListCondition(numbers, st);
    st.sql += QStringLiteral(" GROUP BY \"wpr\".NOPOK, \"wpr\".BNAMA, \"wpr\".BAL) A WHERE A.TOTAL > 0 ORDER BY "
                             "A.NOPOK");
    return st;
}

BoundStatement FiveYearArrearsLetters(const returns::ReturnTable &table, const FiveYears &years,
                                      const QList<qint64> &taxpayers)
{
    BoundStatement st;
    const QString sums = fiveYearSums(years, st);
    const QString first = st.add(years.first);
    // One row per taxpayer and month: the INNER JOIN on BULAN drops rows whose BLP has no month,
    // and the grouping sums each month's arrears of the five years side by side. NPWP joins PR,
    // GOL, NOPOK, BKEC and BKEL with dots, leaving a NULL part empty: "P", "2", 15, 3 and 4 give
    // "P.2.15.3.4".
    st.sql = QStringLiteral(
                 "SELECT \"wpr\".NOPOK AS NOPOK, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, \"BULAN\".BULAN_NAMA AS "
                 "BULAN, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL, \"wpr\".GOL AS GOL, \"wpr\".PR AS PR, "
                 "COALESCE(\"wpr\".PR, '') || '.' || COALESCE(\"wpr\".GOL, '') || '.' || CAST(\"wpr\".NOPOK AS "
                 "VARCHAR(20)) || '.' || COALESCE(CAST(\"wpr\".BKEC AS VARCHAR(10)), '') || '.' || "
                 "COALESCE(CAST(\"wpr\".BKEL AS VARCHAR(10)), '') AS NPWP, %1 FROM %2 R INNER JOIN \"wpr\" ON "
                 "\"wpr\".NOPOK = R.NOPOK INNER JOIN \"BULAN\" ON \"BULAN\".BULAN_ID = R.BLP WHERE R.THP BETWEEN %3 "
                 "AND %4")
                 .arg(sums, quoted(table.table), first, st.add(years.last()));
    st.sql += NumberListCondition(taxpayers, st);
    st.sql += QStringLiteral(" GROUP BY \"wpr\".NOPOK, \"BULAN\".BULAN_ID, \"wpr\".BNAMA, \"wpr\".BAL, "
                             "\"BULAN\".BULAN_NAMA, \"wpr\".BKEC, \"wpr\".BKEL, \"wpr\".GOL, \"wpr\".PR ORDER BY "
                             "\"wpr\".NOPOK, \"BULAN\".BULAN_ID");
    return st;
}

BoundStatement BillboardNoticeSelection(const NoticeFilter &f, std::optional<qint64> nopok,
                                        std::optional<qint64> location)
{
    BoundStatement st;
    // WHERE 1 = 1 lets each filter below begin with AND.
    st.sql = QStringLiteral("SELECT \"wpr\".PR, \"wpr\".NOPOK, \"wpr\".GOL, \"wpr\".NOFP, \"wpr\".NOPOKL, "
                            "\"wpr\".GOLL, \"wpr\".NPWPP, \"wpr\".BNAMA, \"wpr\".BAL, \"wpr\".BRTRW, \"wpr\".BKEC, "
                            "\"wpr\".BKEL, \"sptre\".* FROM \"wpr\" INNER JOIN \"sptre\" ON \"sptre\".NOPOK = "
                            "\"wpr\".NOPOK WHERE 1 = 1");
    // An absent value adds no condition, so an empty filter selects every notice.
    const auto equal = [&st](const char *column, const std::optional<qint64> &value) {
        if (value)
            st.sql += QStringLiteral(" AND %1 = %2").arg(QString::fromLatin1(column), st.add(*value));
    };
    // Widens an optional int to the qint64 that equal takes, keeping absence as absence.
    const auto part = [](const std::optional<int> &v) { return v ? std::optional<qint64>(*v) : std::nullopt; };
    equal("\"sptre\".THP", part(f.thp));
    equal("\"sptre\".BLP", part(f.blp));
    equal("\"sptre\".HRP", part(f.hrp));
    equal("\"wpr\".NOPOK", nopok);
    equal("\"sptre\".KE", location);
    equal("\"sptre\".THARE", part(f.thare));
    equal("\"sptre\".BLARE", part(f.blare));
    equal("\"sptre\".HRARE", part(f.hrare));
    // A missing THARE, BLARE or HRARE reads as 0 and so sorts before positive ones; ties are then
    // ordered by taxpayer and KE.
    st.sql += QStringLiteral(" ORDER BY COALESCE(\"sptre\".THARE, 0), COALESCE(\"sptre\".BLARE, 0), "
                             "COALESCE(\"sptre\".HRARE, 0), \"sptre\".NOPOK, COALESCE(\"sptre\".KE, 0)");
    return st;
}

} // namespace collection
