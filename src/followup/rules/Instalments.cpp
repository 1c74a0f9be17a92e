/*
 * Computes the money rules of an instalment decision: the capped extra interest, the check of a
 * typed instalment count, and the schedule of principals, interests and due dates. The schedule
 * converts amounts with unitsOf into whole units of 1/10000 rupiah, so every division is plain
 * integer arithmetic that truncates toward zero. The extra interest and the penalty leave their
 * rounding to Money::percent.
 */
#include "followup/rules/Instalments.h"

#include <algorithm>

namespace followup {

namespace {

constexpr qint64 UnitsPerRupiah = 10000;

// The amount in 1/10000 rupiah, exactly.
qint64 unitsOf(const Money &amount)
{
    // Reads the decimal text so the value stays exact. For "-12.5", whole is 12 and fraction is
    // "5", which is padded on the right to Money::Decimals digits before it is read; the sign is
    // applied last.
    const QString text = amount.toDecimal();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    const qint64 units =
        whole.toLongLong() * UnitsPerRupiah + fraction.leftJustified(Money::Decimals, QLatin1Char('0')).toLongLong();
    return negative ? -units : units;
}

} // namespace

Money ExtraInterest(const Money &assessed, int months)
{
    // Months below 0 count as 0 and months above 24 count as 24, so 30 months on 10,000,000 gives
    // 24 %, or 2,400,000.
    const int counted = std::clamp(months, 0, MaxExtraInterestMonths);
    return assessed.percent(Rate::percent(1) * counted, Rounding::HalfUp, 2);
}

std::optional<int> InstalmentCount(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty() || t.size() > 9) // more digits than any count, and than an int holds
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int count = t.toInt();
    return count >= 1 && count <= MaxInstalments ? std::optional<int>(count) : std::nullopt;
}

QString InstalmentCountRefusal(const QString &caption)
{
    return QStringLiteral("%1 harus berisi jumlah angsuran, bilangan bulat 1 sampai %2...!!!")
        .arg(caption)
        .arg(MaxInstalments);
}

Money StoredDecisionAmount(const Money &amount) { return amount.rounded(Rounding::HalfUp); }

QVector<Instalment> InstalmentSchedule(const ScheduleInput &in)
{
    QVector<Instalment> rows;
    if (in.count < 1 || !in.firstDue.isValid())
        return rows;
    // Example: a total of 1,000,000.00 over 3 gives share 333,333 and remainder 1,000,000 % 3 = 1.
    // The principals are 333,333, 333,333 and 333,334. The interests are 20,000, then 13,333 (2 %
    // of 666,667 open), then 6,666 (2 % of 333,332 open, since the last row subtracts its own
    // 333,334 twice).
    const qint64 total = unitsOf(in.total.rounded(Rounding::HalfUp, 2));
    // Truncated toward zero, as integer division does.
    const qint64 share = total / in.count / UnitsPerRupiah;
    const qint64 remainder = unitsOf(in.total.rounded(Rounding::HalfEven)) / UnitsPerRupiah % in.count;
    // If either date is missing, the first instalment also bears no interest.
    const bool firstFree = !(in.requested.isValid() && in.assessedDue.isValid() && in.requested > in.assessedDue);
    QDate due = in.firstDue;
    for (int i = 1; i <= in.count; ++i) {
        Instalment row;
        row.number = i;
        const qint64 principal = share + (i == in.count ? remainder : 0);
        row.principal = Money::rupiah(principal);
        const qint64 open = total - (i - 1) * principal * UnitsPerRupiah;
        const qint64 interest = std::max<qint64>(open * 2 / 100 / UnitsPerRupiah, 0);
        row.interest = Money::rupiah(i == 1 && firstFree ? 0 : interest);
        row.due = due;
        rows << row;
        due = due.addMonths(1);
    }
    return rows;
}

Money InstalmentPenalty(const Money &principalAndInterest, int months)
{
    return principalAndInterest.percent(Rate::percent(2) * std::max(months, 0), Rounding::HalfEven);
}

} // namespace followup
