/*
 * Composes the SQL of the guarantee and rent lists and letters as BoundStatements. Each list
 * builder joins its table as R to the register "wpr", appends filterConditions and ends with
 * KeyOrder. filterConditions adds one condition for each filter that is set, binding its value
 * through st.add. LetterRowsOfKeys instead selects exactly the ticked rows through
 * returns::KeySetCondition. Filter values are always bound, never written into the SQL text.
 */
#include "bank/LetterLists.h"

#include "assessments/AssessmentStatements.h"
#include "returns/ReturnStatements.h"

#include <QStringList>

#include <stdexcept>

namespace bank {

namespace {

const QString RegisterColumns = QStringLiteral(
    "\"wpr\".PR AS PR, \"wpr\".NOPOK AS NOPOK, \"wpr\".GOL AS GOL, \"wpr\".NOFP AS NOFP, \"wpr\".NOPOKL AS NOPOKL, "
    "\"wpr\".GOLL AS GOLL, \"wpr\".NPWPP AS NPWPP, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, \"wpr\".BRTRW AS BRTRW, "
    "\"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL");

// The conditions of a row of pickers on three columns of the table.
QString dateConditions(const DateFilter &f, const QString &q, const char *year, const char *month, const char *day,
                       BoundStatement &st)
{
    QString out;
    // Each part is added only when it is set, so an untouched row adds nothing. For example, year
    // 2023 with month 5 gives " AND R.THP = <p> AND R.BLP = <p>", with both values bound by
    // st.add.
    auto add = [&](const char *column, const std::optional<int> &value) {
        if (value)
            out += QStringLiteral(" AND %1%2 = %3").arg(q, QLatin1String(column), st.add(*value));
    };
    add(year, f.year);
    add(month, f.month);
    add(day, f.day);
    return out;
}

// The filters on the row (columns qualified by `q`, "R.") and the register.
QString filterConditions(const LetterListFilter &f, const QString &q, bool rentDate, bool withKind, BoundStatement &st)
{
    // The period always filters THP/BLP/HRP. The second picker row filters THASET/BLASET/HRASET
    // when rentDate is set, otherwise THANG1/BLANG1/HRANG1.
    QString out = dateConditions(f.period, q, "THP", "BLP", "HRP", st);
    // NOPOK is compared on the register side; the join makes it equal to R.NOPOK.
    if (f.nopok)
        out += QStringLiteral(" AND \"wpr\".NOPOK = %1").arg(st.add(*f.nopok));
    if (f.location)
        out += QStringLiteral(" AND %1KE = %2").arg(q, st.add(*f.location));
    out += rentDate ? dateConditions(f.entry, q, "THASET", "BLASET", "HRASET", st)
                    : dateConditions(f.entry, q, "THANG1", "BLANG1", "HRANG1", st);
    // The kind is applied only when the caller asks; GuaranteeList passes true and the other
    // builders pass false.
    if (withKind && f.kind)
        out += QStringLiteral(" AND %1KDRE = %2").arg(q, st.add(*f.kind));
    return out;
}

// The rows of a table as R, joined to their taxpayer.
QString from(const QString &table)
{
    // WHERE 1 = 1 lets every later condition start with AND.
    return QStringLiteral(" FROM \"%1\" R INNER JOIN \"wpr\" ON \"wpr\".NOPOK = R.NOPOK WHERE 1 = 1").arg(table);
}

// The rows in the order of their key, so the grid, its whole-list print and
// a list printed twice show them alike.
const QString KeyOrder =
    QStringLiteral(" ORDER BY R.NOPOK, R.THP, COALESCE(R.BLP, 0), COALESCE(R.HRP, 0), COALESCE(R.KE, 0)");

// The name of the row's account.
const QString AccountName = QStringLiteral(
    "(SELECT MAX(K.NMREK) FROM \"tblrek\" K WHERE K.PEND = R.PEND AND K.PAD = R.PAD AND K.PJK = R.PJK AND "
    "K.AYT = R.AYT AND K.JEN = R.JEN)");

// The return date as day/month/20year, without leading zeros.
const QString ReturnDate = QStringLiteral(
    "CAST(R.HRSPT AS VARCHAR(2)) || '/' || CAST(R.BLSPT AS VARCHAR(2)) || '/20' || CAST(R.THSPT AS VARCHAR(2))");

// Columns kept by neither table: listed empty, so a letter's layout finds them.
const QString NotKept = QStringLiteral("CAST(NULL AS NUMERIC) AS NISTRA");
const QString NotKeptNiju = QStringLiteral("CAST(NULL AS NUMERIC) AS niju_1");

} // namespace

BoundStatement GuaranteeList(const LetterListFilter &filter, bool guaranteedOnly)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT ") + RegisterColumns + QStringLiteral(", R.*") + from(QStringLiteral("sptre"));
    // Rows whose NOANG is NULL or '0' are dropped, since COALESCE makes a NULL count as '0'.
    if (guaranteedOnly)
        st.sql += QStringLiteral(" AND COALESCE(R.NOANG, '0') <> '0'");
    st.sql += filterConditions(filter, QStringLiteral("R."), false, true, st) + KeyOrder;
    return st;
}

BoundStatement RentList(const LetterListFilter &filter)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT ") + RegisterColumns + QStringLiteral(", R.*") + from(QStringLiteral("sptaset"));
    st.sql += filterConditions(filter, QStringLiteral("R."), true, false, st) + KeyOrder;
    return st;
}

BoundStatement GuaranteeLetterList(const LetterListFilter &filter)
{
    BoundStatement st;
    // %1..%4 are NotKept, ReturnDate, NotKeptNiju and AccountName. Some columns are listed twice,
    // for example ISIRE and NOSKP.
    st.sql =
        QStringLiteral(
            "SELECT \"wpr\".NOPOK AS NOPOK, R.THP, R.BLP, R.HRP, R.KE, \"wpr\".BNAMA AS NAMA_USAHA, \"wpr\".GOL AS "
            "GOL, "
            "R.PAJAK, R.NOANG, R.RPANG1, R.RPANG2, R.RPANG3, R.RPANG4, R.RPANG5, R.KDRE, R.THMRE, R.BLMRE, "
            "R.HRMRE, R.THARE, R.BLARE, R.HRARE, R.TLPC, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL, R.LUAS, "
            "R.JUMREK, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, %1, R.JEN, R.KTRE1, %2 AS TGLSPT, R.KE AS LOKASI, "
            "R.KTRE2 AS ISI_REKLAME, R.ISIRE AS KETERANGAN, R.JUMREK AS JUMLAH, R.PANJANG, R.LEBAR, R.KAW, R.SP, "
            "R.IDX, R.NITI AS niti_1, %3, R.NISEWA, R.BLSKP, R.HRSKP, R.AYT, R.PAD, R.PEND, R.PJK, R.FJ, R.JAM, "
            "R.KTRE2, R.BLSPT, R.HRSPT, R.THSPT, R.KEC, R.KEL, R.ST, %4 AS NMREK, \"wpr\".PR AS PR, R.BLBSKP, "
            "R.HRBSKP, R.THBSKP, R.BID, R.DIN, R.KGT, R.ORG, R.PEM, R.PRG, R.URS, R.NOSKP, R.ISIRE, R.NOSKP")
            .arg(NotKept, ReturnDate, NotKeptNiju, AccountName);
    // NOPOK <> 0 drops rows of taxpayer 0, as RentLetterList does.
    st.sql += from(QStringLiteral("sptre")) + QStringLiteral(" AND \"wpr\".NOPOK <> 0") +
              filterConditions(filter, QStringLiteral("R."), false, false, st) + KeyOrder;
    return st;
}

BoundStatement RentLetterList(const LetterListFilter &filter)
{
    BoundStatement st;
    // Has the same shape as GuaranteeLetterList, but reads the rent columns (THASET.., RPASET,
    // IDASET..). Many aliases are lower-cased, and nistra is written inline in place of NotKept.
    st.sql = QStringLiteral(
                 "SELECT \"wpr\".NOPOK AS NOPOK, R.THP, R.BLP, R.HRP, R.KE AS ke, \"wpr\".BNAMA AS NAMA_USAHA, "
                 "\"wpr\".GOL AS gol, R.PAJAK, R.THASET, R.BLASET, R.HRASET, R.RPASET, R.IDASETK, R.IDASETS, "
                 "R.HDASET, R.KDRE, R.THMRE, R.BLMRE, R.HRMRE, R.THARE, R.BLARE, R.HRARE, R.TLPC, R.PCRINGANASET, "
                 "\"wpr\".BKEC AS bkec, \"wpr\".BKEL AS bkel, R.LUAS AS luas, R.JUMREK AS jumrek, \"wpr\".BNAMA AS "
                 "bnama, \"wpr\".BAL AS bal, %1, R.JEN AS jen, R.KTRE1 AS ktre1, %2 AS TGLSPT, R.KE AS lOKASI, "
                 "R.KTRE2 AS ISI_REKLAME, R.ISIRE AS KETERANGAN, R.JUMREK AS JUMLAH, R.PANJANG, R.LEBAR, R.KAW, "
                 "R.SP, R.IDX, R.NITI AS niti_1, %3, R.NISEWA, R.BLSKP, R.HRSKP, R.AYT, R.PAD, R.PEND, R.PJK, R.FJ, "
                 "R.JAM, R.KTRE2, R.BLSPT, R.HRSPT, R.THSPT, R.KEC, R.KEL, R.ST, %4 AS NMREK, \"wpr\".PR AS pr, "
                 "R.BLBSKP AS blbskp, R.HRBSKP AS hrbskp, R.THBSKP AS thbskp, R.BID AS bid, R.DIN AS din, R.KGT AS "
                 "kgt, R.ORG AS org, R.PEM AS pem, R.PRG AS prg, R.URS AS urs, R.NOSKP AS noskp, R.ISIRE AS isire, "
                 "R.NOSKP AS noskp")
                 .arg(QStringLiteral("CAST(NULL AS NUMERIC) AS nistra"), ReturnDate, NotKeptNiju, AccountName);
    st.sql += from(QStringLiteral("sptaset")) + QStringLiteral(" AND \"wpr\".NOPOK <> 0") +
              filterConditions(filter, QStringLiteral("R."), true, false, st) + KeyOrder;
    return st;
}

BoundStatement LetterRowsOfKeys(const QString &table, const QList<ReturnKey> &keys)
{
    const returns::ReturnTable *description = returns::ReturnTableNamed(table);
    // Only the two billboard tables, and only with a known return-table description, are accepted.
    // Anything else throws std::invalid_argument before any SQL is built.
    if (!description || (table != QLatin1String("sptre") && table != QLatin1String("sptaset")))
        throw std::invalid_argument("not a billboard table");
    BoundStatement st;
    // The quoted table name qualifies every column of the table, so both "wpr".* and the table's
    // own * are selected.
    const QString q = QStringLiteral("\"%1\"").arg(table);
    // NOUSKP is selected again under the alias NOUSKP1, and the ORDER BY names that alias.
    st.sql = QStringLiteral("SELECT \"wpr\".*, %1.*, %1.NOUSKP AS NOUSKP1, %2 AS NMREK FROM %1 INNER JOIN \"wpr\" ON "
                            "\"wpr\".NOPOK = %1.NOPOK WHERE ")
                 .arg(q, assessments::AccountNameColumn(table));
    // KeySetCondition binds every key into st, all within this one condition.
    st.sql += returns::KeySetCondition(*description, keys, st, q + QLatin1Char('.'));
    st.sql += QStringLiteral(" ORDER BY NOUSKP1");
    return st;
}

} // namespace bank
