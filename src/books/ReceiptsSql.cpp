/*
 * Builds the SQL fragments that the receipt-book statements splice together over "seto" under the
 * alias s. BookedIn turns a BookingPeriod into a range on the booking-date number BookingKey and
 * adds the range's limits to the caller's BoundStatement, so the text it returns only works inside
 * that statement. DayOf and MonthOf build the periods from a date through PartsOfDate. The other
 * constants are conditions, an order, joins and a derived table that callers paste into their own
 * FROM, WHERE or ORDER BY, relying on the aliases s, w and r.
 */
#include "books/ReceiptsSql.h"

#include "rules/Dates.h"

namespace books::sql {

// Example: year 24, month 3, day 15 gives 240000 + 300 + 15 = 240315, so a later day always gives
// a larger number.
const QString BookingKey = QStringLiteral("(s.THSET * 10000 + s.BLSET * 100 + s.HRSET)");

QString BookedIn(platform::db::BoundStatement &st, const BookingPeriod &period)
{
    // Everything adds no bound value and returns no condition at all.
    if (period.kind == BookingPeriod::Kind::Everything)
        return QString();
    // With month and day each within 0 to 99, a number names one year, month
    // and day: the range is exactly the period's days, and only the index of
    // the number is asked.
    const DateKeyRange range = KeyRangeOf(period);
    return BookingKey + QStringLiteral(" BETWEEN ") + st.add(range.from) + QStringLiteral(" AND ") + st.add(range.to) +
           QStringLiteral(" AND s.BLSET BETWEEN 0 AND 99 AND s.HRSET BETWEEN 0 AND 99");
}

BookingPeriod DayOf(const QDate &day)
{
    const DateParts p = PartsOfDate(day);
    return {BookingPeriod::Kind::Day, p.year, p.month, p.day};
}

BookingPeriod MonthOf(const QDate &month)
{
    const DateParts p = PartsOfDate(month);
    // A month period carries no day, so its day is 0.
    return {BookingPeriod::Kind::Month, p.year, p.month, 0};
}

const QString IsReceipt = QStringLiteral("COALESCE(s.KDBANK, 0) <> 20");

const QString IsBankReceipt =
    QStringLiteral("COALESCE(s.NMUK, '') = '' AND (s.AYT <> 6 OR s.JENSET = 'B') AND (s.PJK <> 4 OR s.AYT = 23 OR "
                   "s.JENSET = 'B') AND COALESCE(s.LUNAS, '') IN ('', 'N') AND ") +
    IsReceipt;

const QString AccountOrder = QStringLiteral("s.PEND + 0, s.PAD, s.PJK, s.AYT, s.JEN");

const QString TaxpayerJoin =
    QStringLiteral("LEFT JOIN \"wpr\" w ON w.NOPOK = s.NOPOK AND w.GOL = CAST(s.GOL AS VARCHAR(10)) AND w.PR = s.PR");

const QString PayerName = QStringLiteral("COALESCE(NULLIF(TRIM(w.BNAMA), ''), s.KET)");

const QString AccountNames =
    QStringLiteral("(SELECT PEND, PAD, PJK, AYT, JEN, NMREK FROM (SELECT PEND, PAD, PJK, AYT, JEN, NMREK, "
                   "ROW_NUMBER() OVER (PARTITION BY PEND, PAD, PJK, AYT, JEN ORDER BY URS, PEM, ORG, PRG, KGT, DIN, "
                   "BID, SUB) AS n FROM \"tblrek\") k WHERE k.n = 1) r");

const QString AccountNameJoin =
    QStringLiteral("LEFT JOIN ") + AccountNames +
    QStringLiteral(" ON r.PEND = s.PEND AND r.PAD = s.PAD AND r.PJK = s.PJK AND r.AYT = s.AYT AND r.JEN = s.JEN");

} // namespace books::sql
