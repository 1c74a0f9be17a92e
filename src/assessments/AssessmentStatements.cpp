/*
 * Builds the SQL of the assessment searches and prints, joining each return table to the taxpayer
 * register "wpr" on NOPOK. The selections come back as bare text with no bound values. Callers
 * append PeriodConditions, LetterDateRange and an order, and these bind their values into the
 * caller's BoundStatement. IssuedBatchRows and LetterRows instead return a complete BoundStatement
 * with one key condition per row, joined by OR. Throughout, NOUSKP decides the state: zero or null
 * means unassessed, above zero means issued.
 */
#include "assessments/AssessmentStatements.h"

#include "returns/ReturnStatements.h"
#include "rules/Dates.h"

#include <QStringList>

using platform::db::BoundStatement;

namespace assessments {

namespace {

QString join(const QString &table)
{
    // Being an INNER JOIN, it drops any return without a matching register row. Columns whose
    // names both tables carry must be qualified, which is why NOPOK is always written as
    // "wpr".NOPOK.
    return QStringLiteral(" FROM \"%1\" INNER JOIN \"wpr\" ON \"%1\".NOPOK = \"wpr\".NOPOK").arg(table);
}

QString tierColumns()
{
    // The groundwater tier columns, with the first source and recovery values renamed NILAI_SUMBER
    // and NILAI_PEMULIHAN.
    return QStringLiteral("NBER1 AS NILAI_SUMBER, NTUK1, NTUK2, NTUK3, NTUK4, NTUK5, NTUK6, NLIH1 AS NILAI_PEMULIHAN, "
                          "NVOL1, NVOL2, NVOL3, NVOL4, NVOL5, NVOL6, NFAK1, NFAK2, NFAK3, NFAK4, NFAK5, NFAK6, "
                          "NPNA1, NPNA2, NPNA3, NPNA4, NPNA5, NPNA6");
}

QString accountColumns() { return QStringLiteral("AYT, BID, JEN, KGT, ORG, PAD, PEM, PEND, PJK, PRG, URS, DIN"); }

QString issuedCondition(const QString &table)
{
    // Leaves out taxpayer 0 and keeps only issued rows. For groundwater it also keeps only rows
    // whose CARA is 'O'. The text begins with WHERE, so it must come directly after the join.
    QString where = QStringLiteral(" WHERE \"wpr\".NOPOK <> 0 AND COALESCE(NOUSKP, 0) > 0");
    if (table == QLatin1String("sptibt"))
        where += QStringLiteral(" AND \"sptibt\".CARA = 'O'");
    return where;
}

} // namespace

bool IsAssessedTable(const QString &table)
{
    // The comparison is exact and case-sensitive: "SPTRE" or "sptre " is false.
    return table == QLatin1String("sptre") || table == QLatin1String("spthi") || table == QLatin1String("sptibt");
}

QString EntryDateText(const QString &q)
{
    // q is a qualifier such as "\"sptre\"." placed before each column. Day 5, month 3 and year 24
    // concatenate to "5/3/2024".
    return QStringLiteral("%1HRESPT || '/' || %1BLESPT || '/20' || %1THESPT").arg(q);
}

QString AccountNameColumn(const QString &table)
{
    // MAX turns the correlated subquery into a single value even when several accounts match the
    // five columns, and into null when none match. %1 must be the table named in the outer FROM.
    return QStringLiteral("(SELECT MAX(\"tblrek\".NMREK) FROM \"tblrek\" WHERE \"tblrek\".PEND = \"%1\".PEND AND "
                          "\"tblrek\".PAD = \"%1\".PAD AND \"tblrek\".PJK = \"%1\".PJK AND \"tblrek\".AYT = "
                          "\"%1\".AYT AND \"tblrek\".JEN = \"%1\".JEN)")
        .arg(table);
}

QString PeriodConditions(const PeriodFilter &f, BoundStatement &st, const QString &q)
{
    QString where;
    // Each piece begins with " AND", so the caller must already have a WHERE. Values are bound in
    // the order the conditions appear. The year binds as two digits: year 2024 is compared as THP
    // = 24.
    if (f.year > 0)
        where += QStringLiteral(" AND %1THP = %2").arg(q, st.add(f.year % 100));
    if (f.month > 0)
        where += QStringLiteral(" AND %1BLP = %2").arg(q, st.add(f.month));
    if (f.day > 0)
        where += QStringLiteral(" AND %1HRP = %2").arg(q, st.add(f.day));
    // The entry and letter dates are compared column by column on their three numeric parts, not
    // as one date value.
    if (f.entryDate.isValid()) {
        const DateParts p = PartsOfDate(f.entryDate);
        where += QStringLiteral(" AND %1THESPT = %2 AND %1BLESPT = %3 AND %1HRESPT = %4")
                     .arg(q, st.add(p.year), st.add(p.month), st.add(p.day));
    }
    if (f.letterDate.isValid()) {
        const DateParts p = PartsOfDate(f.letterDate);
        where += QStringLiteral(" AND %1THSKP = %2 AND %1BLSKP = %3 AND %1HRSKP = %4")
                     .arg(q, st.add(p.year), st.add(p.month), st.add(p.day));
    }
    // The letter number is compared against NOSKP, not NOUSKP.
    if (f.letterNumber > 0)
        where += QStringLiteral(" AND %1NOSKP = %2").arg(q, st.add(f.letterNumber));
    return where;
}

namespace {

// The columns the searches of unassessed returns list.
QString unassessedColumns(const QString &table)
{
    // The advertisement search lists its sign columns (KDRE, location, text, size). PAJAK stays
    // the eighth column, after NOPOK, THP, BLP, HRP, KE, NAMA_USAHA and GOL.
    if (table == QLatin1String("sptre"))
        return QStringLiteral("SELECT \"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, \"wpr\".BNAMA AS NAMA_USAHA, "
                              "\"wpr\".GOL AS GOL, \"sptre\".PAJAK AS PAJAK, \"sptre\".KDRE AS KDRE, ") +
               EntryDateText() +
               QStringLiteral(" AS Tgl_ENTRY, KE AS LOKASI, KTRE2 AS ISI_REKLAME, ISIRE AS KETERANGAN, JUMREK AS "
                              "JUMLAH, PANJANG, LEBAR, KAW, SP, IDX, \"sptre\".NITI AS NITI, NISEWA");
    // Entertainment adds its own rate columns, and groundwater adds volume, price and the tier
    // columns. In both, PAJAK stays eighth, after BNAMA and BAL.
    const QString own = table == QLatin1String("spthi")
                            ? QStringLiteral("JUMHR, RPOMZ, TARIFPC, TARIFRP, BUNGAPC, BUNGARP, PCRING, RPRING")
                            : QStringLiteral("VOLUM, TARIFPC, TARIFRP, HRGA AS HARGA, ") + tierColumns();
    return QStringLiteral("SELECT \"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS "
                          "BAL, PAJAK, \"wpr\".PNAMA AS PNAMA, \"wpr\".GOL AS GOL, KEC, KEL, ") +
           own + QStringLiteral(", ") + EntryDateText() + QStringLiteral(" AS Tgl_ENTRY");
}

} // namespace

QString UnassessedSelection(const QString &table)
{
    // NOUSKP is left unqualified here. The taxpayer 150000 is excluded only for advertisements.
    QString sql = unassessedColumns(table) + join(table) +
                  QStringLiteral(" WHERE \"wpr\".NOPOK <> 0 AND COALESCE(NOUSKP, 0) = 0");
    if (table == QLatin1String("sptre"))
        sql += QStringLiteral(" AND \"wpr\".NOPOK <> 150000");
    return sql;
}

BoundStatement IssuedBatchRows(const QString &table, const QList<ReturnKey> &keys)
{
    // Needs both an assessed table name and a known table description, so the key conditions can
    // be built.
    const returns::ReturnTable *description = returns::ReturnTableNamed(table);
    if (!IsAssessedTable(table) || !description)
        throw std::invalid_argument("not an assessed return table");
    BoundStatement st;
    QStringList each;
    for (const ReturnKey &key : keys)
        each << QLatin1Char('(') + returns::KeyCondition(*description, key, st, QStringLiteral("\"%1\".").arg(table)) +
                    QLatin1Char(')');
    st.sql = unassessedColumns(table) + QStringLiteral(", \"%1\".NOSKP AS NOSKP").arg(table) + join(table) +
             QStringLiteral(" WHERE (") +
             (each.isEmpty() ? QStringLiteral("1 = 0") : each.join(QStringLiteral(" OR "))) +
             QStringLiteral(") ORDER BY \"%1\".NOUSKP").arg(table);
    return st;
}

QString LetterDateRange(const QString &table, const QDate &from, const QDate &to, int serverYear, BoundStatement &st)
{
    const QString q = QStringLiteral("\"%1\".").arg(table);
    // The three non-zero checks leave out rows whose letter date is not complete.
    QString where =
        QStringLiteral(" AND COALESCE(%1THSKP, 0) <> 0 AND COALESCE(%1BLSKP, 0) <> 0 AND COALESCE(%1HRSKP, 0) <> 0")
            .arg(q);
    if (table == QLatin1String("sptre"))
        where += QStringLiteral(" AND %1THSKP > 13 AND %1THSKP <= %2").arg(q, st.add(serverYear % 100));
    // The range is added only when both dates are valid; otherwise only the checks above apply.
    // The y*10000 + m*100 + d form makes a date one comparable number: parts 24, 3, 5 give 240305,
    // which lies between 240101 and 240331.
    if (from.isValid() && to.isValid()) {
        // The year column leads the letter date's index; the day number decides.
        const DateParts a = PartsOfDate(from), b = PartsOfDate(to);
        where += QStringLiteral(
                     " AND %1THSKP BETWEEN %2 AND %3 AND %1THSKP * 10000 + %1BLSKP * 100 + %1HRSKP BETWEEN %4 AND %5")
                     .arg(q, st.add(a.year), st.add(b.year), st.add(a.year * 10000 + a.month * 100 + a.day),
                          st.add(b.year * 10000 + b.month * 100 + b.day));
    }
    return where;
}

QString UnassessedOrder(const QString &table)
{
    // COALESCE makes a null location, month or day sort as 0, so those rows come first.
    // Advertisements group by location before taxpayer.
    if (table == QLatin1String("sptre"))
        return QStringLiteral(" ORDER BY COALESCE(KE, 0), \"wpr\".NOPOK, COALESCE(BLP, 0), COALESCE(HRP, 0), KDRE");
    return QStringLiteral(" ORDER BY \"wpr\".NOPOK, BLP, COALESCE(HRP, 0), COALESCE(KE, 0)");
}

QString ReprintSelection(const QString &table)
{
    // All three lists end with Tgl_ENTRY and the issued-row condition. sptibt and spthi get their
    // own columns; any other name gets the advertisement columns, including the account name as
    // NMREK.
    const QString head = QStringLiteral("SELECT NOUSKP, THSKP, \"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, ");
    const QString name = AccountNameColumn(table) + QStringLiteral(" AS NMREK");
    QString columns;
    if (table == QLatin1String("sptibt"))
        columns = QStringLiteral("\"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, PAJAK, \"wpr\".PNAMA AS PNAMA, "
                                 "\"wpr\".GOL AS GOL, KEC, KEL, VOLUM, TARIFPC, TARIFRP, HRGA AS HARGA, RPSKP, "
                                 "BLSKP, HRSKP, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL, \"wpr\".PR AS PR, KESKP, "
                                 "BLBSKP, HRBSKP, THBSKP, ") +
                  accountColumns() + QStringLiteral(", NOSKP, BUSPT, ") + name + QStringLiteral(", ") + tierColumns();
    else if (table == QLatin1String("spthi"))
        columns = QStringLiteral("\"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, PAJAK, \"wpr\".PNAMA AS PNAMA, "
                                 "\"wpr\".GOL AS GOL, BUSPT, KEC, KEL, JUMHR, RPOMZ, TARIFPC, TARIFRP, BUNGAPC, "
                                 "BUNGARP, PCRING, RPRING, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL, "
                                 "\"spthi\".PR AS PR, BLSKP, HRSKP, RPSKP, ") +
                  accountColumns() + QStringLiteral(", BLBSKP, HRBSKP, THBSKP, NOSKP, ") + name;
    else
        columns = QStringLiteral("\"wpr\".BNAMA AS NAMA_USAHA, \"wpr\".GOL AS GOL, PAJAK, KDRE, \"wpr\".BKEC AS BKEC, "
                                 "\"wpr\".BKEL AS BKEL, LUAS, JUMREK, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, JEN, "
                                 "KTRE1, HRSPT || '/' || BLSPT || '/20' || THSPT AS TGLSPT, KE AS LOKASI, KTRE2 AS "
                                 "ISI_REKLAME, ISIRE AS KETERANGAN, JUMREK AS JUMLAH, PANJANG, LEBAR, KAW, SP, IDX, "
                                 "NITI AS niti_1, NISEWA, BLSKP, HRSKP, RPSKP, AYT, PAD, PEND, PJK, FJ, JAM, KTRE2, "
                                 "BLSPT, HRSPT, THSPT, KEC, KEL, ST, ") +
                  name +
                  QStringLiteral(", \"wpr\".PR AS PR, BLBSKP, HRBSKP, THBSKP, BID, DIN, KGT, ORG, PEM, PRG, URS, "
                                 "NOSKP, ISIRE");
    return head + columns + QStringLiteral(", ") + EntryDateText() + QStringLiteral(" AS Tgl_ENTRY") + join(table) +
           issuedCondition(table);
}

QString MaintenanceSelection(const QString &table)
{
    // The letter dates, NOUSKP and the due date come first. sptre and spthi get their own columns,
    // and any other name gets the groundwater columns with NMREK and the tiers.
    const QString head = QStringLiteral("SELECT THSKP, BLSKP, HRSKP, NOUSKP, THBSKP, BLBSKP, HRBSKP, ");
    QString columns;
    if (table == QLatin1String("sptre"))
        columns = QStringLiteral("THMRE, BLMRE, HRMRE, THARE, BLARE, HRARE, \"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, "
                                 "\"wpr\".BNAMA AS NAMA_USAHA, \"wpr\".GOL AS GOL, PAJAK, KDRE, ") +
                  EntryDateText() +
                  QStringLiteral(" AS Tgl_ENTRY, KE AS LOKASI, KTRE2 AS ISI_REKLAME, ISIRE AS KETERANGAN, JUMREK AS "
                                 "JUMLAH, PANJANG, LEBAR, KAW, SP, IDX, NITI, NISEWA");
    else if (table == QLatin1String("spthi"))
        columns = QStringLiteral("\"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS "
                                 "BAL, PAJAK, \"wpr\".PNAMA AS PNAMA, \"wpr\".GOL AS GOL, KEC, KEL, JUMHR, RPOMZ, "
                                 "TARIFPC, TARIFRP, BUNGAPC, BUNGARP, PCRING, RPRING, ") +
                  EntryDateText() + QStringLiteral(" AS Tgl_ENTRY");
    else
        columns = QStringLiteral("\"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS "
                                 "BAL, PAJAK, \"wpr\".PNAMA AS PNAMA, \"wpr\".GOL AS GOL, KEC, KEL, VOLUM, TARIFPC, "
                                 "TARIFRP, HRGA AS HARGA, RPSKP, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL, "
                                 "\"wpr\".PR AS PR, KESKP, ") +
                  accountColumns() + QStringLiteral(", NOSKP, ") + AccountNameColumn(table) +
                  QStringLiteral(" AS NMREK, ") + tierColumns() + QStringLiteral(", ") + EntryDateText() +
                  QStringLiteral(" AS Tgl_ENTRY");
    return head + columns + join(table) + issuedCondition(table);
}

QString MailMergeSelection()
{
    // The same columns as the groundwater reprint, fixed to sptibt and filtered by its CARA 'O'
    // condition.
    return QStringLiteral("SELECT NOUSKP, THSKP, \"wpr\".NOPOK AS NOPOK, THP, BLP, HRP, KE, \"wpr\".BNAMA AS BNAMA, "
                          "\"wpr\".BAL AS BAL, PAJAK, \"wpr\".PNAMA AS PNAMA, \"wpr\".GOL AS GOL, KEC, KEL, VOLUM, "
                          "TARIFPC, TARIFRP, HRGA AS HARGA, RPSKP, BLSKP, HRSKP, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL "
                          "AS BKEL, \"wpr\".PR AS PR, KESKP, BLBSKP, HRBSKP, THBSKP, ") +
           accountColumns() + QStringLiteral(", NOSKP, BUSPT, ") + AccountNameColumn(QStringLiteral("sptibt")) +
           QStringLiteral(" AS NMREK, ") + tierColumns() + QStringLiteral(", ") + EntryDateText() +
           QStringLiteral(" AS Tgl_ENTRY") + join(QStringLiteral("sptibt")) + issuedCondition(QStringLiteral("sptibt"));
}

BoundStatement LetterRows(const QString &table, const QList<ReturnKey> &keys, bool withAccountName, bool issuedOnly)
{
    BoundStatement st;
    const returns::ReturnTable *description = returns::ReturnTableNamed(table);
    // Both the name check and a known table description are needed before any key condition is
    // built.
    if (!IsAssessedTable(table) || !description)
        throw std::invalid_argument("not an assessed return table");
    const QString q = QStringLiteral("\"%1\".").arg(table);
    QStringList each;
    for (const ReturnKey &key : keys)
        each << QLatin1Char('(') + returns::KeyCondition(*description, key, st, q) + QLatin1Char(')');
    // The register's columns first: a taxpayer's identity is the register's.
    st.sql = QStringLiteral("SELECT \"wpr\".*, \"%1\".*, \"%1\".NOUSKP AS NOUSKP1").arg(table);
    if (withAccountName)
        st.sql += QStringLiteral(", ") + AccountNameColumn(table) + QStringLiteral(" AS NMREK");
    // An empty key list again becomes "1 = 0", so no rows come back.
    st.sql += join(table) + QStringLiteral(" WHERE (") +
              (each.isEmpty() ? QStringLiteral("1 = 0") : each.join(QStringLiteral(" OR "))) + QLatin1Char(')');
    // issuedOnly tests NOSKP, not NOUSKP, and a null NOSKP counts as no letter.
    if (issuedOnly)
        st.sql += QStringLiteral(" AND COALESCE(\"%1\".NOSKP, 0) > 0").arg(table);
    st.sql += QStringLiteral(" ORDER BY NOUSKP1");
    return st;
}

} // namespace assessments
