/*
 * Builds the parameterised SQL behind the two taxpayer ledgers, and maps a tax kind to its printed
 * title and a first month to its print template. Each builder passes its values through
 * BoundStatement::add and splices the returned placeholder text into the SQL. Only the return
 * table's name is pasted in directly, in double quotes. The current ledger unions three receipt
 * sources under one outer SELECT that orders them and computes PAJAKDOK. The older ledger joins
 * the return table to the register and to per-row receipt sums.
 */
#include "books/TaxpayerLedger.h"

#include "rules/Dates.h"
#include "services/HeaderRow.h"

using platform::db::BoundStatement;

namespace books {

QString LedgerTitle(int taxKind)
{
    // Only these seven codes have a title. Any other code returns an empty QString, which
    // CurrentLedgerHeader still binds as judul and OlderLedgerHeader still puts in its header row.
    switch (taxKind) {
    case 1:
        return QStringLiteral("HOTEL");
    case 2:
        return QStringLiteral("RUMAH MAKAN");
    case 3:
        return QStringLiteral("HIBURAN");
    case 7:
        return QStringLiteral("PARKIR");
    case 8:
        return QStringLiteral("AIR BAWAH TANAH");
    case 11:
        return QStringLiteral("BPHTB");
    case 23:
        return QStringLiteral("SEWA ASET");
    default:
        return QString();
    }
}

QString LedgerTemplate(const QVariant &firstMonth)
{
    // Null, 0, or anything toInt cannot read (which yields 0) picks v3. A month such as 5 picks
    // v2. cetak passes the first report row's BLP, which the print statement has already turned
    // from NULL into 0.
    return firstMonth.isNull() || firstMonth.toInt() == 0 ? QStringLiteral("PAJAK WP PERTAHUNv3.fr3")
                                                          : QStringLiteral("PAJAK WP PERTAHUNv2.fr3");
}

namespace {

// A receipt s on the return row t it pays: the period, the location and the account.
const QString PaysReturn =
    QStringLiteral("s.THP = t.THP AND COALESCE(s.BLP, 0) = COALESCE(t.BLP, 0) AND COALESCE(s.HRP, 0) = "
                   "COALESCE(t.HRP, 0) AND COALESCE(s.KEP, 0) = COALESCE(t.KE, 0) AND s.NOPOK = t.NOPOK AND "
                   "s.PEND = t.PEND AND s.PAD = t.PAD AND s.PJK = t.PJK AND s.AYT = t.AYT");

} // namespace

// The nopok and year placeholders are created once and referenced in all three parts, so each
// value is bound once however often it appears. forPrint changes only BLP's NULL handling and the
// ordering, never which rows come back.
BoundStatement CurrentLedgerRows(const LedgerKey &key, bool forPrint)
{
    BoundStatement st;
    const QString nopok = st.add(key.nopok);
    const QString year = st.add(key.year);
    const QString table = QLatin1Char('"') + key.table + QLatin1Char('"');
    // For the "sptre" return table, part C selects a literal 0 in the PAJAK position instead of
    // t.PAJAKP.
    const bool advertisement = key.table == QStringLiteral("sptre");
    // The alias stays BLP in both modes, so the union's column name and the outer u.BLP reference
    // hold. forPrint turns a NULL month into 0.
    auto blp = [forPrint](const char *alias) {
        const QString column = QLatin1String(alias) + QStringLiteral(".BLP");
        return (forPrint ? QStringLiteral("COALESCE(") + column + QStringLiteral(", 0)") : column) +
               QStringLiteral(" AS BLP");
    };
    // The first SELECT names the union's 24 columns (BAGIAN, BLP, NOSKP, SLIP included). Parts B
    // and C only have to match it by position: B's RPANG lands in PAJAK, and C's s.KEP lands in KE
    // and its NOKB in NOSKP. Part A is limited to the kind by the return table it joins and takes
    // receipts with a blank AYSU.
    const QString partA =
        QStringLiteral("SELECT 'A' AS BAGIAN, t.THSKP, t.BLSKP, t.HRSKP, t.THP, ") + blp("t") +
        QStringLiteral(", t.HRP, t.KE, t.NOPOK, t.NOSSP, s.THSET, s.BLSET, s.HRSET, t.PEND, t.PAD, t.PJK, t.AYT, "
                       "t.JEN, t.PAJAK, s.AYSU, s.NMSU, s.RPSET, CAST(t.NOSKP AS VARCHAR(30)) AS NOSKP, s.NOSSP AS "
                       "SLIP FROM \"seto\" s JOIN ") +
        table + QStringLiteral(" t ON ") + PaysReturn + QStringLiteral(" WHERE s.NOPOK = ") + nopok +
        QStringLiteral(" AND s.THP = ") + year + QStringLiteral(" AND COALESCE(s.AYSU, '') = ''");
    // Each instalment with the receipts of its own number, day and account.
    const QString partB =
        QStringLiteral("SELECT 'B', a.THSKP, a.BLSKP, a.HRSKP, a.THP, ") + blp("a") +
        QStringLiteral(", a.HRP, a.KE, a.NOPOK, s.NOSSP, s.THSET, s.BLSET, s.HRSET, a.PEND, a.PAD, a.PJK, a.AYT, "
                       "a.JEN, a.RPANG, s.AYSU, s.NMSU, s.RPSET, s.NOSU, s.NOSSP FROM \"angsur\" a LEFT JOIN "
                       "\"seto\" s ON s.NOPOK = a.NOPOK AND s.THP = a.THP AND s.BLP = a.BLP AND COALESCE(s.HRP, 0) "
                       "= COALESCE(a.HRP, 0) AND COALESCE(s.KEP, 0) = a.KE AND s.PEND = a.PEND AND s.PAD = a.PAD "
                       "AND s.PJK = a.PJK AND s.AYT = a.AYT AND s.AYSU IN ('A', 'a') WHERE a.NOPOK = ") +
        nopok + QStringLiteral(" AND a.THP = ") + year + QStringLiteral(" AND a.PEND = ") + st.add(key.kind.pend) +
        QStringLiteral(" AND a.PAD = ") + st.add(key.kind.pad) + QStringLiteral(" AND a.PJK = ") +
        st.add(key.kind.pjk) + QStringLiteral(" AND a.AYT = ") + st.add(key.kind.ayt);
    // Only return rows with a nonzero NOKB take part, each paired with its K/k receipts. Part B,
    // by contrast, filters the instalment table on the kind's full account, since that table is
    // not per kind. Its LEFT JOIN keeps an instalment without a receipt as one row with NULL
    // receipt columns.
    const QString partC =
        QStringLiteral("SELECT 'C', t.THSKP, t.BLSKP, t.HRSKP, t.THP, ") + blp("t") +
        QStringLiteral(", t.HRP, s.KEP, t.NOPOK, s.NOSSP, s.THSET, s.BLSET, s.HRSET, s.PEND, s.PAD, s.PJK, s.AYT, "
                       "s.JEN, ") +
        (advertisement ? QStringLiteral("0") : QStringLiteral("t.PAJAKP")) +
        QStringLiteral(", s.AYSU, s.NMSU, s.RPSET, CAST(t.NOKB AS VARCHAR(30)), s.NOSSP FROM \"seto\" s JOIN ") +
        table + QStringLiteral(" t ON ") + PaysReturn + QStringLiteral(" WHERE t.NOPOK = ") + nopok +
        QStringLiteral(" AND s.THP = ") + year +
        QStringLiteral(" AND COALESCE(t.NOKB, 0) <> 0 AND s.AYSU IN ('K', 'k')");

    // Empty parts sort as 0, the same on both engines.
    const QString period = QStringLiteral("COALESCE(u.BLP, 0), COALESCE(u.HRP, 0), COALESCE(u.KE, 0)");
    // The same receipt key orders both the final rows and the ROW_NUMBER window. The row that
    // carries PAJAKDOK is therefore the first one shown in its part and period. An unpaid part B
    // row, whose receipt columns all coalesce to 0 or '', sorts first. For example, a return with
    // receipts on day 3 and day 10 gets PAJAK on the day 3 row and 0 on the other. The partition
    // includes BAGIAN, so part A and part C rows of one period never cancel each other.
    const QString receipt = QStringLiteral("COALESCE(u.THSET, 0), COALESCE(u.BLSET, 0), COALESCE(u.HRSET, 0), "
                                           "COALESCE(u.SLIP, '')");
    // forPrint inserts the receipt kind name between year and period, so the printed rows come
    // grouped by NMSU.
    const QString order = QStringLiteral(" ORDER BY u.THP, ") +
                          (forPrint ? QStringLiteral("COALESCE(u.NMSU, ''), ") : QString()) + period +
                          QStringLiteral(", ") + receipt;
    // A document's tax counts on its first receipt only.
    st.sql = QStringLiteral(
                 "SELECT u.THSKP, u.BLSKP, u.HRSKP, u.THP, u.BLP, u.HRP, u.KE, u.NOPOK, u.NOSSP, u.THSET, u.BLSET, "
                 "u.HRSET, u.PEND, u.PAD, u.PJK, u.AYT, u.JEN, u.PAJAK, u.AYSU, u.NMSU, u.RPSET, u.NOSKP, CASE WHEN "
                 "ROW_NUMBER() OVER (PARTITION BY u.BAGIAN, u.THP, COALESCE(u.BLP, 0), COALESCE(u.HRP, 0), "
                 "COALESCE(u.KE, 0) ORDER BY ") +
             receipt + QStringLiteral(") = 1 THEN u.PAJAK ELSE 0 END AS PAJAKDOK FROM (") + partA +
             QStringLiteral(" UNION ALL ") + partB + QStringLiteral(" UNION ALL ") + partC + QStringLiteral(") u") +
             order;
    return st;
}

// The placeholder is named :p0 by hand, with nopok as its single value. readKey uses this
// statement only to test that the register has the number.
BoundStatement LedgerTaxpayer(qint64 nopok)
{
    return BoundStatement(QStringLiteral("SELECT * FROM \"wpr\" WHERE NOPOK = :p0"), {nopok});
}

// The title and the long date are bound values, cast to TEXT so the header dataset gets typed text
// columns judul and tglskrng beside the register's columns. An unknown tax kind gives an empty
// judul.
BoundStatement CurrentLedgerHeader(qint64 nopok, int taxKind, const QDate &today)
{
    BoundStatement st;
    const QString n = st.add(nopok);
    const QString judul = st.add(LedgerTitle(taxKind));
    const QString tgl = st.add(LongDate(today));
    st.sql = QStringLiteral("SELECT w.PNAMA AS Namap, w.BNAMA AS Namabu, w.PAL AS Alamatp, w.BAL AS Alamatbu, "
                            "w.BKEC AS bkec, w.BKEL AS bkel, w.GOL AS gol, CAST(") +
             judul + QStringLiteral(" AS TEXT) AS judul, CAST(") + tgl +
             QStringLiteral(" AS TEXT) AS tglskrng FROM \"wpr\" w WHERE w.NOPOK = ") + n;
    return st;
}

// Receipts are summed per period before joining. Their NULL month, day and sequence are coalesced
// to 0, as are the return row's, so NULL parts still match. For example, K receipts of 100 and 50
// on a row's period give jumlah 150. The LEFT JOIN keeps a row without receipts with jumlah NULL.
// With nopok 0, the w.NOPOK <> 0 test returns no rows.
BoundStatement OlderLedgerRows(const LedgerKey &key, bool forPrint)
{
    BoundStatement st;
    const QString nopok = st.add(key.nopok);
    const QString year = st.add(key.year);
    const QString table = QLatin1Char('"') + key.table + QLatin1Char('"');
    // The instalment and underpayment receipts of the taxpayer's year, summed per paid row once.
    const QString receipts =
        QStringLiteral("(SELECT s.NOPOK, s.THP, COALESCE(s.BLP, 0) AS BLP, COALESCE(s.HRP, 0) AS HRP, "
                       "COALESCE(s.KEP, 0) AS KEP, SUM(s.RPSET) AS jumlah FROM \"seto\" s WHERE s.NOPOK = ") +
        nopok + QStringLiteral(" AND s.THP = ") + year +
        QStringLiteral(" AND s.AYSU IN ('A', 'K', 'a', 'k') GROUP BY s.NOPOK, s.THP, COALESCE(s.BLP, 0), "
                       "COALESCE(s.HRP, 0), COALESCE(s.KEP, 0)) j");
    // t.* and w.* bring both the return columns and the register's BNAMA and BAL, which
    // TFormPembukuanPajak reads for its labels.
    st.sql = QStringLiteral("SELECT t.*, w.*, j.jumlah FROM ") + table +
             QStringLiteral(" t JOIN \"wpr\" w ON w.NOPOK = t.NOPOK LEFT JOIN ") + receipts +
             QStringLiteral(" ON j.NOPOK = t.NOPOK AND j.THP = t.THP AND j.BLP = COALESCE(t.BLP, 0) AND j.HRP = "
                            "COALESCE(t.HRP, 0) AND j.KEP = COALESCE(t.KE, 0) WHERE w.NOPOK <> 0 AND w.NOPOK = ") +
             nopok + QStringLiteral(" AND t.THP = ") + year +
             (forPrint ? QStringLiteral(" ORDER BY t.THSPT, t.BLSPT, t.HRSPT, t.THP, t.BLP, t.HRP")
                       : QStringLiteral(" ORDER BY t.THP, t.BLP, t.HRP"));
    return st;
}

// A single constant header row. Only judul depends on the tax kind, and berdasar is always "JIN".
BoundStatement OlderLedgerHeader(int taxKind)
{
    return HeaderRow({QStringLiteral("judul"), QStringLiteral("berdasar")},
                     {LedgerTitle(taxKind), QStringLiteral("JIN")});
}

} // namespace books
