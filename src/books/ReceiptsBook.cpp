/*
 * Builds the SQL of the treasurer's receipts book and of its header. selection() writes one branch
 * of the union, for principal rows (suffix "p") or for interest and penalty rows (suffix "b"). The
 * suffix is added to each parameter name so that the two branches bind separate from, to and kind
 * values. ReceiptsBookRows joins both branches and binds them through bindDays.
 * ReceiptsSkippedForBrokenDate counts, over the same days and kind, the rows that RealDate
 * excludes. ReceiptsBookHeader builds the header as a single HeaderRow.
 */
#include "books/ReceiptsBook.h"

#include "books/ReceiptsSql.h"
#include "books/rules/BookRules.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"

#include <QStringList>

using platform::db::BoundStatement;

namespace books {

namespace {

// The booking date is a real date (the year being 2000 + THSET).
const QString RealDate = QStringLiteral(
    "s.BLSET BETWEEN 1 AND 12 AND s.HRSET >= 1 AND s.HRSET <= CASE WHEN s.BLSET IN (4, 6, 9, 11) THEN 30 "
    "WHEN s.BLSET = 2 THEN CASE WHEN s.THSET % 4 = 0 THEN 29 ELSE 28 END ELSE 31 END");

// The receipts of the tax kind: the principal rows on its own account and
// the interest and penalty rows (PJK 4) whose JEN is the kind.
const QString PrincipalRows = QStringLiteral("s.AYT = :kind%1 AND s.PJK = 1");
const QString InterestAndPenaltyRows = QStringLiteral("s.PJK = 4 AND s.JEN = :kind%1");
// Receipts, not the treasurer's deposits, booked on an account, on the days
// whose numbers lie between :from and :to.
QString receiptsOnTheDays(const QString &suffix)
{
    // With the suffix "p", the parameters become :fromp and :top, which keeps the two union
    // branches from sharing names.
    return QStringLiteral("s.PEND <> 0 AND ") + sql::IsReceipt + QStringLiteral(" AND ") + sql::BookingKey +
           QStringLiteral(" BETWEEN :from%1 AND :to%1").arg(suffix);
}

QString selection(const QString &part, bool duty)
{
    // Every column named, so that the order of the union finds it on both engines.
    QStringList named;
    // The columns are listed in the same order in both branches, which UNION ALL needs to line
    // them up by position.
    for (const char *c :
         {"THSET", "BLSET", "HRSET", "THP", "BLP", "HRP", "NOSSP", "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"})
        named << QStringLiteral("s.%1 AS %1").arg(QString::fromLatin1(c));
    named << sql::PayerName + QStringLiteral(" AS BNAMA");
    for (const char *c : {"BAL", "GOL", "BKEC", "BKEL"})
        named << QStringLiteral("w.%1 AS %1").arg(QString::fromLatin1(c));
    named << QStringLiteral("s.NOPOK AS NOPOK") << QStringLiteral("s.RPSET AS RPSet");
    QString columns = named.join(QStringLiteral(", ")) + QStringLiteral(", ");
    // For the duty book, each return column is a MAX subselect, so several matching "spttb" rows
    // still give one value and the receipt is not repeated.
    if (duty) {
        // The return of the receipt, one value each, so that a receipt stays one row.
        const QString ofReturn =
            QStringLiteral("(SELECT MAX(t.%1) FROM \"spttb\" t WHERE t.NOPOK = s.NOPOK AND t.THP = s.THP AND "
                           "t.BLP = s.BLP AND COALESCE(t.HRP, 0) = COALESCE(s.HRP, 0) AND "
                           "COALESCE(t.KE, 0) = COALESCE(s.KEP, 0)) AS %1, ");
        // A missing or zero HRP counts as a monthly period (SPTPD); any other day gives SKPDKB.
        columns += QStringLiteral("CASE WHEN COALESCE(s.HRP, 0) = 0 THEN 'SPTPD' ELSE 'SKPDKB' END AS NMSU, ") +
                   ofReturn.arg(QStringLiteral("LUAST")) + ofReturn.arg(QStringLiteral("LUASB")) +
                   ofReturn.arg(QStringLiteral("NJOPT"));
    } else {
        columns += QStringLiteral("s.NMSU, ");
    }
    columns += QStringLiteral("r.NMREK AS NMREK");
    // Any part other than "p" takes the interest-and-penalty filter, and the real-date rule is
    // applied in every branch.
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM \"seto\" s ") + sql::TaxpayerJoin +
           QStringLiteral(" ") + sql::AccountNameJoin + QStringLiteral(" WHERE ") + receiptsOnTheDays(part) +
           QStringLiteral(" AND ") + (part == QLatin1String("p") ? PrincipalRows : InterestAndPenaltyRows).arg(part) +
           QStringLiteral(" AND ") + RealDate;
}

// The date bounds are bound as DateKey numbers, the same form the WHERE clause compares BookingKey
// against.
void bindDays(BoundStatement &st, const QString &suffix, int taxKind, const QDate &first, const QDate &last)
{
    st.bind(QStringLiteral("from") + suffix, DateKey(first));
    st.bind(QStringLiteral("to") + suffix, DateKey(last));
    st.bind(QStringLiteral("kind") + suffix, taxKind);
}

} // namespace

BoundStatement ReceiptsBookRows(int taxKind, const QDate &first, const QDate &last)
{
    const bool duty = IsDutyBook(taxKind);
    // UNION ALL keeps two identical rows from the two branches, and the ORDER BY names the output
    // aliases, such as RPSet.
    BoundStatement st(selection(QStringLiteral("p"), duty) + QStringLiteral(" UNION ALL ") +
                      selection(QStringLiteral("b"), duty) +
                      QStringLiteral(" ORDER BY NOSSP, NOPOK, PEND, PAD, PJK, AYT, JEN, BKEC, BKEL, THSET, BLSET, "
                                     "HRSET, RPSet"));
    // Both suffixes must be bound, because each branch has its own :from, :to and :kind
    // parameters.
    bindDays(st, QStringLiteral("p"), taxKind, first, last);
    bindDays(st, QStringLiteral("b"), taxKind, first, last);
    return st;
}

int ReceiptsSkippedForBrokenDate(int taxKind, const QDate &first, const QDate &last)
{
    // The principal filter uses suffix "c" while the interest filter uses "b", so :kindb is bound
    // separately below. NOT RealDate keeps only impossible dates; for example, THSET 23 with BLSET
    // 2 and HRSET 29 passes the day range, but 23 % 4 is not 0, so the day limit is 28 and the row
    // is counted.
    BoundStatement st(
        QStringLiteral("SELECT COUNT(*) FROM \"seto\" s WHERE ") + receiptsOnTheDays(QStringLiteral("c")) +
        QStringLiteral(" AND ((") + PrincipalRows.arg(QStringLiteral("c")) + QStringLiteral(") OR (") +
        InterestAndPenaltyRows.arg(QStringLiteral("b")) + QStringLiteral(")) AND NOT (") + RealDate + QLatin1Char(')'));
    bindDays(st, QStringLiteral("c"), taxKind, first, last);
    st.bind(QStringLiteral("kindb"), taxKind);
    return st.scalar().toInt();
}

BoundStatement ReceiptsBookHeader(int taxKind, const QDate &shownDay, const QDate &printed)
{
    const QStringList fields = {QStringLiteral("bulanini"),       QStringLiteral("bulanstr"),
                                QStringLiteral("judul"),          QStringLiteral("tglcetak"),
                                QStringLiteral("tglcetak_pnjng"), QStringLiteral("sd_bulanini")};
    // The values pair with the fields by position; bulanini and sd_bulanini get empty strings.
    const QVariantList values = {QString(),          LongDate(shownDay),
                                 BookTitle(taxKind), printed.toString(QStringLiteral("dd/MM/yyyy")),
                                 LongDate(printed),  QString()};
    return HeaderRow(fields, values, QStringLiteral("variable"));
}

} // namespace books
