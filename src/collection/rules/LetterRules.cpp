/*
 * Decides which assessed returns count as arrears and in which of five columns, and turns the
 * billboard notice list's ticks into filter conditions. IsInArrears feeds FiveYearColumn. Both
 * read QVariant cells through the local helpers nonZero and year, so a cell that does not parse
 * gives no amount or no year. NoticeFilterOf stands apart and returns only a refusal when a month
 * or day is ticked without the part before it.
 */
#include "collection/rules/LetterRules.h"

#include "rules/Money.h"

namespace collection {

namespace {

// A stored number or amount other than 0 (empty reads as 0, a text as its number).
bool nonZero(const QVariant &v)
{
    const std::optional<Money> m = Money::fromVariant(v);
    return m && m->sign() != 0;
}

std::optional<int> year(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    // Surrounding spaces are dropped, so " 23 " reads as 23. "23a" or an empty text fails toInt
    // and gives no year.
    const int y = v.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(y) : std::nullopt;
}

} // namespace

bool IsInArrears(const AssessedRow &row)
{
    const bool assessed = nonZero(row.blskp) && nonZero(row.hrskp) && nonZero(row.rpskp) && nonZero(row.noskp);
    const QString slip = row.nossp.isNull() ? QString() : row.nossp.toString().trimmed();
    const bool paid = !slip.isEmpty() && slip != QLatin1String("0");
    return assessed && !paid;
}

int FiveYearColumn(const AssessedRow &row, const FiveYears &years, FiveYearReader reader)
{
    const std::optional<int> taxYear = year(row.thp);
    if (!taxYear || !years.contains(*taxYear) || !IsInArrears(row))
        return 0;
    if (reader == FiveYearReader::Grid) {
        const std::optional<int> assessedIn = year(row.thskp);
        if (!assessedIn || !years.contains(*assessedIn))
            return 0;
    }
    // With years.first 21, a tax year of 23 lands in column 23 - 21 + 1 = 3, and 25 lands in
    // column 5.
    return *taxYear - years.first + 1;
}

NoticeFilter NoticeFilterOf(const NoticeTicks &t)
{
    NoticeFilter f;
    if (t.taxMonth && !t.taxYear) {
        f.refusal = QStringLiteral("Bulan pajak hanya dapat dipilih bersama tahun pajak...!!!");
        return f;
    }
    if (t.taxDay && !t.taxMonth) {
        f.refusal = QStringLiteral("Tanggal pajak hanya dapat dipilih bersama bulan pajak...!!!");
        return f;
    }
    // A picked 2024 becomes 24. A picked 1999 leaves thp empty, so the year does not filter, while
    // a ticked month or day still sets blp or hrp.
    if (t.taxYear && t.taxYearValue >= 2000)
        f.thp = t.taxYearValue - 2000;
    if (t.taxMonth)
        f.blp = t.taxMonthValue;
    if (t.taxDay)
        f.hrp = t.taxDayValue;
    if (t.endYear)
        f.thare = t.endYearValue - 2000;
    if (t.endMonth)
        f.blare = t.endMonthValue;
    if (t.endDay)
        f.hrare = t.endDayValue;
    return f;
}

} // namespace collection
