/*
 * Holds small rules behind the follow-up letters: the due and overpaid sums with empty amounts
 * taken as 0, the monthly interest of a tax bill, and the mapping from a return table back to its
 * tax kind. It also reads the issue date and the tax year that a letter list filters on.
 */
#include "followup/rules/LetterRules.h"

#include "rules/TaxKinds.h"

#include <QHash>

namespace followup {

namespace {

Money zeroIfEmpty(const std::optional<Money> &amount) { return amount.value_or(Money()); }

// Digit text as a number; nothing for empty text, false for anything else.
bool typedNumber(const QString &text, std::optional<int> *number)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *number = std::nullopt;
        return true;
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    // A negative number is refused like text that is no number, so "-3" gets the digits refusal.
    if (!ok || n < 0)
        return false;
    *number = n;
    return true;
}

} // namespace

const QString IssueDateMissing = QStringLiteral("Tanggal Cetak Harus Diisi...!!!");

Money UnderpaymentDue(const std::optional<Money> &pajakp, const std::optional<Money> &bustp,
                      const std::optional<Money> &bukb, const std::optional<Money> &nakb)
{
    return zeroIfEmpty(pajakp) + zeroIfEmpty(bustp) + zeroIfEmpty(bukb) + zeroIfEmpty(nakb);
}

Money OverpaidAmount(const std::optional<Money> &terbayar, const std::optional<Money> &pajakp,
                     const std::optional<Money> &bulb, const std::optional<Money> &nalb)
{
    return zeroIfEmpty(terbayar) - (zeroIfEmpty(pajakp) + zeroIfEmpty(bulb) + zeroIfEmpty(nalb));
}

std::optional<Money> TaxBillInterest(int months, const Money &tax)
{
    if (months < 0)
        return std::nullopt;
    // 0 months gives 0. 3 months on 1,000,001 gives 6 %, which is 60,000.06 and rounds to 60,000.
    return tax.percent(Rate::percent(2) * months, Rounding::HalfEven);
}

QString TaxKindOfReturnTable(const QString &table)
{
    // Only these kinds are tried, in this order, and the first whose return table equals the
    // argument is returned.
    for (const char *ayt : {"1", "2", "3", "4", "7", "8", "9", "11", "23"})
        if (ReturnTableOfTaxKind(QString::fromLatin1(ayt)) == table)
            return QString::fromLatin1(ayt);
    return {};
}

std::optional<IssueFilter> ReadIssueFilter(const QDate &date, const QString &year, const QString &month,
                                           const QString &day, QString *refusal)
{
    // A valid date outranks the small edits: 17 May 2023 gives year 23, month 5 and day 17,
    // whatever was typed.
    if (date.isValid())
        return IssueFilter{date.year() - 2000, date.month(), date.day()};
    std::optional<int> y, m, d;
    // All three edits are checked for digits before the year is required, so a letter in the month
    // edit is refused even when the year is empty.
    if (!typedNumber(year, &y) || !typedNumber(month, &m) || !typedNumber(day, &d)) {
        *refusal = QStringLiteral("Tanggal Cetak Hanya Boleh Diisi Angka...!!!");
        return std::nullopt;
    }
    if (!y) {
        *refusal = IssueDateMissing;
        return std::nullopt;
    }
    return IssueFilter{*y, m, d};
}

std::optional<int> ListTaxYear(int pickedYear)
{
    if (pickedYear < 2000)
        return std::nullopt;
    return pickedYear - 2000;
}

} // namespace followup
