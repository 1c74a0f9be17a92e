/*
 * Codes the counting rules as plain tests on one Receipt row. IsReceipt underlies IsBankReceipt,
 * which the tax note uses, and CountsInRecap, which gates both recap amounts. ReadBookingPeriod
 * turns the three boxes into a BookingPeriod, and KeyRangeOf maps that period to date numbers.
 */
#include "books/rules/ReceiptRules.h"

#include "rules/Text.h"

namespace books {

namespace {

// An empty text passes, so an empty box is accepted here and told apart later by isEmpty; only the
// ASCII digits 0 to 9 pass.
bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString AccountText(const AccountParts &a, bool taxAccount)
{
    return QStringLiteral("%1.%2.%3.%4%5%6")
        .arg(a.pend)
        .arg(a.pad)
        .arg(a.pjk)
        .arg(a.ayt)
        .arg(taxAccount ? QLatin1Char(' ') : QLatin1Char('.'))
        .arg(a.jen);
}

bool IsReceipt(const Receipt &r) { return r.kdbank.value_or(0) != 20; }

bool IsBankReceipt(const Receipt &r)
{
    const bool withoutPrincipal = r.jenset == QLatin1String("B");
    // LUNAS passes only when empty or "N", so any other mark leaves the row out. AYT 23 on PJK 4
    // passes whatever its JENSET, while AYT 6 on PJK 4 needs JENSET "B" in both tests.
    return r.nmuk.isEmpty() && (r.ayt != 6 || withoutPrincipal) && (r.pjk != 4 || r.ayt == 23 || withoutPrincipal) &&
           (r.lunas.isEmpty() || r.lunas == QLatin1String("N")) && IsReceipt(r);
}

bool CountsInTaxNote(const Receipt &r, const AccountParts &tax)
{
    // The tax account's own JEN is never compared: rows on JEN 0 are left out unless the account
    // is groundwater (AYT 8).
    return IsBankReceipt(r) && r.pend == tax.pend && r.pad == tax.pad && r.pjk == tax.pjk && r.ayt == tax.ayt &&
           (tax.ayt == 8 || r.jen != 0);
}

bool CountsInPenaltyNote(const Receipt &r, const AccountParts &account)
{
    return AccountParts{r.pend, r.pad, r.pjk, r.ayt, r.jen} == account;
}

const QVector<RecapKind> &RecapKinds()
{
    static const QVector<RecapKind> kinds = {
        {QStringLiteral("pajakhotel"), QStringLiteral("bngdndhotel"), 1, 1, true},
        {QStringLiteral("pajakrestoran"), QStringLiteral("bngdndrestoranl"), 1, 2, true},
        {QStringLiteral("pajakhiburan"), QStringLiteral("bngdndhiburan"), 1, 3, true},
        {QStringLiteral("pajakreklame"), QStringLiteral("bngdndreklame"), 1, 4, true},
        {QStringLiteral("pajakppj"), QStringLiteral("bngdndppj"), 1, 5, false},
        {QStringLiteral("pajakparkir"), QStringLiteral("bngdndparkir"), 1, 7, true},
        {QStringLiteral("pajakabt"), QStringLiteral("bngdndabt"), 1, 8, true},
        {QStringLiteral("pajakwalet"), QStringLiteral("bngdndwalet"), 1, 9, false},
        {QStringLiteral("pajakpbb"), QStringLiteral("bngdndpbb"), 1, 10, false},
        {QStringLiteral("pajakbphtb"), QStringLiteral("bngdndbphtb"), 1, 11, true},
        {QStringLiteral("pajaksewa"), QStringLiteral("bngdndsewa"), 4, 23, false},
    };
    return kinds;
}

// A row without NOPOK reads as 0 and is left out.
bool CountsInRecap(const Receipt &r) { return IsReceipt(r) && r.nopok.value_or(0) != 0 && r.pend == 4 && r.pad == 1; }

Money RecapPrincipal(const RecapKind &kind, const Receipt &r)
{
    return CountsInRecap(r) && r.pjk == kind.pjk && r.ayt == kind.ayt ? r.rpset : Money();
}

Money RecapInterestAndPenalty(const RecapKind &kind, const Receipt &r)
{
    if (!CountsInRecap(r))
        return Money();
    const bool principal = r.pjk == kind.pjk && r.ayt == kind.ayt;
    // For hotel (AYT 1) this is the row on PJK 4, AYT 6, JEN 1 with JENSET "B".
    const bool interestOnly =
        kind.addsInterestOnly && r.pjk == 4 && r.ayt == 6 && r.jen == kind.ayt && r.jenset == QLatin1String("B");
    return principal || interestOnly ? r.buskp + r.ddskp : Money();
}

bool ListedInReceiptsList(const Receipt &r) { return r.nmsu.trimmed() != QLatin1String("BNG SK-A"); }

QString ReceiptsListLabel(int ayt, const QString &nmsu)
{
    const bool selfAssessed = ayt == 1 || ayt == 2 || ayt == 7 || ayt == 11;
    return selfAssessed && nmsu.trimmed() == QLatin1String("SKPD") ? QStringLiteral("SPTPD") : nmsu;
}

Money ReceiptsListAmount(const Receipt &r)
{
    // The test is a case-sensitive substring, so "BNG SK-A" does not hold it.
    return r.nmsu.trimmed().contains(QLatin1String("SKPD-A")) ? r.rpset + r.buskp : r.rpset;
}

std::optional<BookingPeriod> ReadBookingPeriod(const QString &year, const QString &month, const QString &day)
{
    if (!allDigits(year) || !allDigits(month) || !allDigits(day))
        return std::nullopt;
    BookingPeriod p;
    // A later box is read only when every earlier one is filled: year "24", month empty and day
    // "5" give the year 24, and the day is ignored. A digit run too long for an int reads as 0.
    if (year.isEmpty())
        return p;
    p.year = year.toInt();
    p.kind = BookingPeriod::Kind::Year;
    if (month.isEmpty())
        return p;
    p.month = month.toInt();
    p.kind = BookingPeriod::Kind::Month;
    if (day.isEmpty())
        return p;
    p.day = day.toInt();
    p.kind = BookingPeriod::Kind::Day;
    return p;
}

QString ReceiptsListDay(const QString &year, const QString &month, const QString &day)
{
    // With the year empty the list holds every receipt of every year, whatever month and day were typed.
    if (year.isEmpty())
        return QStringLiteral("Semua Tahun");
    return PadZero(year, 2) + QLatin1Char('-') + PadZero(month, 2) + QLatin1Char('-') + PadZero(day, 2);
}

DateKeyRange KeyRangeOf(const BookingPeriod &p)
{
    switch (p.kind) {
    case BookingPeriod::Kind::Day: {
        // Year 24, month 3 and day 5 give 240305, a range of that one number.
        const int key = p.year * 10000 + p.month * 100 + p.day;
        return {key, key};
    }
    case BookingPeriod::Kind::Month:
        return {p.year * 10000 + p.month * 100, p.year * 10000 + p.month * 100 + 99};
    case BookingPeriod::Kind::Year:
        return {p.year * 10000, p.year * 10000 + 9999};
    case BookingPeriod::Kind::Everything:
        break;
    }
    // Everything leaves the default range, with from and to both 0. Only the date number 0 lies in
    // it, so it does not stand for every date.
    return {};
}

} // namespace books
