/*
 * Builds the bound statements behind the daily books: the deposit notes (which accounts had
 * receipts on a day, and their sums), the teller's bank receipts, the cash book, the monthly
 * day-by-day recap and the receipts list, each with a one-row header. Each statement starts empty
 * and gets its booking-date condition from sql::BookedIn, which binds into that same statement.
 * Further values are added through st.add, so every returned BoundStatement carries its text and
 * its bindings together. Receipts come from seto; account names and taxpayers come from the shared
 * join pieces.
 */
#include "books/DailyBooks.h"

#include "bank/rules/BankRules.h"
#include "books/ReceiptsSql.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"

#include <QStringList>
#include <QTime>

using platform::db::BoundStatement;

namespace books {

namespace {

// Sorts the account lists by their five parts.
const QString ListOrder = QStringLiteral(" ORDER BY r.PEND, r.PAD, r.PJK, r.AYT, r.JEN");

// The accounts of `r` (AccountNames) whose PEND, PAD, PJK, AYT (and JEN when
// `withJen`) are those of a receipt of the day that satisfies `match`: one
// look at the day's receipts for the whole list.
BoundStatement accountsWithReceipts(const QDate &day, const QString &where, bool withJen, const QString &match)
{
    // With withJen false this gives "r.PEND, r.PAD, r.PJK, r.AYT"; with true it adds r.JEN.
    auto parts = [withJen](QChar alias) {
        QStringList p;
        for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"})
            if (withJen || qstrcmp(part, "JEN") != 0)
                p << alias + QLatin1Char('.') + QLatin1String(part);
        return p.join(QStringLiteral(", "));
    };
    BoundStatement st;
    const QString booked = sql::BookedIn(st, sql::DayOf(day));
    // A row-value IN: the account's tuple must equal that of some receipt booked that day which
    // also meets match.
    st.sql = QStringLiteral("SELECT r.PEND, r.PAD, r.PJK, r.AYT, r.JEN, r.NMREK AS nmrek FROM ") + sql::AccountNames +
             QStringLiteral(" WHERE ") + where + QStringLiteral(" AND (") + parts(QLatin1Char('r')) +
             QStringLiteral(") IN (SELECT ") + parts(QLatin1Char('s')) + QStringLiteral(" FROM \"seto\" s WHERE ") +
             booked + QStringLiteral(" AND ") + match + QLatin1Char(')') + ListOrder;
    return st;
}

// s on the account's PEND, PAD, PJK and AYT (and JEN when `withJen`), bound
// into st. Each part is compared as a number, not as the column, so that the
// day's rows are found through the booking-date number and not by walking
// every receipt of the account in its index (SQLite, keeping no statistics,
// would take the index of five equal columns).
QString onAccount(BoundStatement &st, const AccountParts &a, bool withJen)
{
    QString c = QStringLiteral("s.PEND + 0 = ") + st.add(a.pend) + QStringLiteral(" AND s.PAD + 0 = ") + st.add(a.pad) +
                QStringLiteral(" AND s.PJK + 0 = ") + st.add(a.pjk) + QStringLiteral(" AND s.AYT + 0 = ") +
                st.add(a.ayt);
    if (withJen)
        c += QStringLiteral(" AND s.JEN + 0 = ") + st.add(a.jen);
    return c;
}

// Sum of a money expression over the rows of a recap kind's condition.
QString sumWhen(const QString &condition, const QString &amount)
{
    return QStringLiteral("SUM(CASE WHEN ") + condition + QStringLiteral(" THEN ") + amount +
           QStringLiteral(" ELSE 0 END)");
}

} // namespace

BoundStatement TaxNoteAccounts(const QDate &day)
{
    // Tax-level accounts (JEN 0) are matched on four parts, so a receipt on any sub-account marks
    // its tax. Receipts of PJK 4 qualify only when their JEN is 0.
    return accountsWithReceipts(day, QStringLiteral("r.JEN = 0"), false, QStringLiteral("(s.PJK <> 4 OR s.JEN = 0)"));
}

BoundStatement PenaltyNoteAccounts(const QDate &day)
{
    // Accounts of PJK 4, matched on all five parts, so each sub-account appears only through its
    // own receipts.
    return accountsWithReceipts(day, QStringLiteral("r.PJK = 4"), true, QStringLiteral("s.PJK = 4"));
}

BoundStatement TaxNoteSum(const QDate &day, const AccountParts &taxAccount)
{
    BoundStatement st;
    const QString booked = sql::BookedIn(st, sql::DayOf(day));
    // JEN is left out, so all of the tax's sub-accounts are summed together.
    const QString account = onAccount(st, taxAccount, false);
    // The receipts of a tax are booked on its sub-accounts; groundwater's also on the tax's own.
    st.sql = QStringLiteral("SELECT SUM(s.RPSET) AS setoran FROM \"seto\" s WHERE ") + booked +
             QStringLiteral(" AND ") + sql::IsBankReceipt + QStringLiteral(" AND ") + account +
             QStringLiteral(" AND (s.AYT = 8 OR s.JEN <> 0)");
    return st;
}

BoundStatement PenaltyNoteSum(const QDate &day, const AccountParts &account)
{
    BoundStatement st;
    const QString booked = sql::BookedIn(st, sql::DayOf(day));
    // Matches all five parts and, unlike the tax note, has no bank-receipt condition. With no
    // receipts, SUM yields NULL rather than 0.
    st.sql = QStringLiteral("SELECT SUM(s.RPSET) AS setoran FROM \"seto\" s WHERE ") + booked +
             QStringLiteral(" AND ") + onAccount(st, account, true);
    return st;
}

BoundStatement DepositNoteHeader(const QDate &day, const AccountParts &account, bool taxAccount,
                                 const QString &accountName, const QString &operatorName)
{
    // The operator's name is filled in only on a tax account's note; tambahan is always empty.
    return HeaderRow({QStringLiteral("ayat"), QStringLiteral("namaoperator"), QStringLiteral("namarekening"),
                      QStringLiteral("tanggalsetor"), QStringLiteral("tambahan")},
                     {AccountText(account, taxAccount), taxAccount ? operatorName : QString(), accountName,
                      LongDate(day), QString()},
                     QStringLiteral("variable"));
}

QString TellerStampPrefix(const QString &teller)
{
    // The stamp ends in the time, hh:mm, and four blanks.
    const QString stamp = bank::OperatorBankStamp(teller, QTime(0, 0));
    // Cuts the last nine characters, the time and its blanks. For example, a 30-character stamp
    // keeps its first 21, the part before the time.
    return stamp.left(stamp.size() - QStringLiteral("00:00    ").size());
}

BoundStatement BankReceiptsRows(const QDate &day, const QString &teller)
{
    BoundStatement st;
    // Every bank receipt booked that day.
    QString where = sql::BookedIn(st, sql::DayOf(day)) + QStringLiteral(" AND ") + sql::IsBankReceipt;
    // An empty teller keeps the receipts of all tellers.
    if (!teller.isEmpty()) {
        // Compares as many leading characters of KET as the prefix has; both the length and the
        // text are bound as values.
        const QString prefix = TellerStampPrefix(teller);
        where += QStringLiteral(" AND SUBSTR(s.KET, 1, ") + st.add(int(prefix.size())) + QStringLiteral(") = ") +
                 st.add(prefix);
    }
    // RPSET_1 reads 0 for rows with JENSET 'B', while RPSET stays as stored.
    st.sql = QStringLiteral("SELECT s.*, s.PEND, s.PAD, s.PJK, s.AYT, s.JEN, CASE WHEN s.JENSET = 'B' THEN 0 ELSE "
                            "s.RPSET END AS RPSET_1, r.NMREK AS NMREK FROM \"seto\" s ") +
             sql::AccountNameJoin + QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ") +
             sql::AccountOrder + QStringLiteral(", s.NOSSP, s.NOPOK");
    return st;
}

BoundStatement BankReceiptsHeader(const QDate &day, const QString &teller)
{
    return HeaderRow({QStringLiteral("namaoperator"), QStringLiteral("tglset"), QStringLiteral("bulan")},
                     {teller, LongDate(day), MonthName(day.month())});
}

BoundStatement CashBookRows(const BookingPeriod &period)
{
    BoundStatement st;
    const QString booked = sql::BookedIn(st, period);
    // The LEFT JOIN keeps receipts that have no register row. For those, or when the name is
    // blank, BNAMA reads 'PBB'.
    st.sql = QStringLiteral("SELECT s.THSET, s.BLSET, s.HRSET, s.NOPOK, s.THP, s.BLP, s.HRP, s.NOSSP, s.PEND, s.PAD, "
                            "s.PJK, s.AYT, s.JEN, s.SUB, COALESCE(NULLIF(TRIM(w.BNAMA), ''), 'PBB') AS BNAMA, s.PR, "
                            "w.GOL, w.BKEC, w.BKEL, s.RPSET AS RPSet FROM \"seto\" s LEFT JOIN \"wpr\" w ON w.NOPOK = "
                            "s.NOPOK WHERE ") +
             booked + QStringLiteral(" AND s.PEND <> 0 AND ") + sql::IsReceipt +
             QStringLiteral(" ORDER BY s.THSET, s.BLSET, s.HRSET, s.PEND, s.PAD, s.PJK, s.AYT, s.JEN, s.NOSSP, "
                            "s.NOPOK");
    return st;
}

BoundStatement DailyRecapRows(const QDate &month)
{
    BoundStatement st;
    const QString booked = sql::BookedIn(st, sql::MonthOf(month));
    // The carried interest and penalty: BUSKP plus DDSKP, with each NULL read as 0.
    const QString carried = QStringLiteral("COALESCE(s.BUSKP, 0) + COALESCE(s.DDSKP, 0)");
    QStringList columns{QStringLiteral("s.HRSET AS HRset"), QStringLiteral("s.BLSET AS BLset"),
                        QStringLiteral("s.THSET AS THset")};
    // Only receipts of PEND 4, PAD 1 count, but every day with receipts of taxpayers has its line.
    const QString counted = QStringLiteral("s.PEND = 4 AND s.PAD = 1 AND ");
    // Adds two columns per recap kind, named by the kind. For example, a kind with pjk 1 and ayt 3
    // yields the condition s.PJK = 1 AND s.AYT = 3.
    for (const RecapKind &kind : RecapKinds()) {
        const QString principal = QStringLiteral("s.PJK = %1 AND s.AYT = %2").arg(kind.pjk).arg(kind.ayt);
        // A kind with addsInterestOnly also takes, into its interest column only, the rows with
        // PJK 4 and AYT 6 whose JEN equals the kind's AYT and whose JENSET is 'B'.
        const QString interest =
            kind.addsInterestOnly
                ? QStringLiteral("((%1) OR (s.PJK = 4 AND s.AYT = 6 AND s.JEN = %2 AND s.JENSET = 'B'))")
                      .arg(principal)
                      .arg(kind.ayt)
                : principal;
        columns << sumWhen(counted + principal, QStringLiteral("COALESCE(s.RPSET, 0)")) + QStringLiteral(" AS ") +
                       kind.principal
                << sumWhen(counted + interest, carried) + QStringLiteral(" AS ") + kind.interestAndPenalty;
    }
    // Groups by booking day and keeps only receipts that have a taxpayer (NOPOK not 0).
    st.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
             QStringLiteral(" FROM \"seto\" s WHERE ") + booked + QStringLiteral(" AND s.NOPOK <> 0 AND ") +
             sql::IsReceipt + QStringLiteral(" GROUP BY s.THSET, s.BLSET, s.HRSET ORDER BY s.THSET, s.BLSET, s.HRSET");
    return st;
}

BoundStatement DailyRecapHeader(const QDate &month)
{
    // berdasar is always the fixed text JIN.
    return HeaderRow({QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("berdasar")},
                     {QString::number(month.year()), MonthName(month.month()), QStringLiteral("JIN")});
}

BoundStatement ReceiptsListRows(const BookingPeriod &period)
{
    BoundStatement st;
    // Drops receipts whose trimmed label is exactly 'BNG SK-A'; receipts with a NULL label are
    // kept.
    QString where = QStringLiteral("s.PEND <> 0 AND ") + sql::IsReceipt +
                    QStringLiteral(" AND (s.NMSU IS NULL OR TRIM(s.NMSU) <> 'BNG SK-A')");
    // An empty booking condition adds nothing, so every receipt is listed.
    if (const QString booked = sql::BookedIn(st, period); !booked.isEmpty())
        where += QStringLiteral(" AND ") + booked;
    // For AYT 1, 2, 7 and 11, a receipt labelled SKPD is shown as SPTPD. For labels containing
    // SKPD-A, the amount is RPSET plus BUSKP.
    st.sql =
        QStringLiteral("SELECT s.THSET, s.BLSET, s.HRSET, s.THP, s.BLP, s.HRP, s.NOSSP, s.PEND, s.PAD, s.PJK, "
                       "s.AYT, s.JEN, s.SUB, ") +
        sql::PayerName +
        QStringLiteral(" AS BNAMA, w.BAL, s.PR, w.GOL, w.BKEC, w.BKEL, s.NOPOK, CASE WHEN s.AYT IN (1, 2, 7, 11) AND "
                       "TRIM(s.NMSU) = 'SKPD' THEN 'SPTPD' ELSE s.NMSU END AS NMSU, s.BUSKP, CASE WHEN "
                       "TRIM(s.NMSU) LIKE '%SKPD-A%' THEN COALESCE(s.RPSET, 0) + COALESCE(s.BUSKP, 0) ELSE "
                       "s.RPSET END AS RPSet, r.NMREK AS NMREK FROM \"seto\" s ") +
        sql::TaxpayerJoin + QLatin1Char(' ') + sql::AccountNameJoin + QStringLiteral(" WHERE ") + where +
        QStringLiteral(" ORDER BY ") +
        // Every receipt: in the order of seto_list_idx, which the engine walks. A
        // period: its days through the booking-date number, then sorted.
        (period.kind == BookingPeriod::Kind::Everything ? QStringLiteral("s.PEND, s.PAD, s.PJK, s.AYT, s.JEN")
                                                        : sql::AccountOrder) +
        QStringLiteral(", s.NOPOK, s.THSET, s.BLSET, s.HRSET, s.NOSSP");
    return st;
}

BoundStatement ReceiptsListHeader(const QString &year, const QString &month, const QString &day)
{
    // The day text comes from ReceiptsListDay, built from the three parts exactly as given.
    return HeaderRow({QStringLiteral("TGLset")}, {ReceiptsListDay(year, month, day)});
}

} // namespace books
