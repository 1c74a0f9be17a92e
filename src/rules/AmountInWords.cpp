/*
 * Writes a digit string in Indonesian words by splitting it into parts below a billion.
 * WordsBelowBillion words each part recursively, and splitAt joins a head, its scale word and a
 * tail, each worded again by AmountInWords. The Money overload rounds to whole rupiah and passes
 * its decimal text, whose minus sign DigitsOnly drops.
 */
#include "rules/AmountInWords.h"

QString DigitsOnly(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

QString NumberWord(int number)
{
    static const char *const words[] = {"",     "Satu",  "Dua",     "Tiga",     "Empat",   "Lima",
                                        "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh", "Sebelas"};
    return number >= 0 && number <= 11 ? QString::fromLatin1(words[number]) : QString();
}

QString WordsBelowBillion(qint64 n)
{
    // 10 and 11 have their own words, so only 12 to 19 take belas: 12 is " Dua belas".
    if (n < 12)
        return QLatin1Char(' ') + NumberWord(int(n));
    if (n < 20)
        return WordsBelowBillion(n - 10) + QStringLiteral(" belas");
    if (n < 100)
        return WordsBelowBillion(n / 10) + QStringLiteral(" puluh") + WordsBelowBillion(n % 10);
    if (n < 200)
        return QStringLiteral(" Seratus") + WordsBelowBillion(n - 100);
    if (n < 1000)
        return WordsBelowBillion(n / 100) + QStringLiteral(" ratus") + WordsBelowBillion(n % 100);
    // 1000 to 1999 start with the single word: 1500 is " Seribu", then " Lima ratus", then the
    // blank of its zero tail, giving " Seribu Lima ratus ".
    if (n < 2000)
        return QStringLiteral(" Seribu") + WordsBelowBillion(n - 1000);
    if (n < 1000000)
        return WordsBelowBillion(n / 1000) + QStringLiteral(" Ribu") + WordsBelowBillion(n % 1000);
    return WordsBelowBillion(n / 1000000) + QStringLiteral(" Juta") + WordsBelowBillion(n % 1000000);
}

namespace {

// The words of a head of digits, its scale word when the head is not zero, then the words of the tail.
QString splitAt(const QString &s, int tailLength, const QString &scale)
{
    const QString head = s.left(s.size() - tailLength);
    // A zero head adds no scale word: "1000000000" gives " Satu milyar ", and "0000000000005"
    // gives no trilyun and no milyar.
    return AmountInWords(head) + (head.toLongLong() != 0 ? scale : QString()) + AmountInWords(s.right(tailLength));
}

} // namespace

QString AmountInWords(const QString &digits)
{
    const QString s = DigitsOnly(digits);
    const qsizetype length = s.size();
    if (length == 0)
        return QString();
    if (length <= 9)
        return WordsBelowBillion(s.toLongLong());
    if (length <= 12)
        return splitAt(s, 9, QStringLiteral(" milyar"));
    if (length <= 15)
        return splitAt(s, 12, QStringLiteral(" trilyun"));
    return QStringLiteral("0");
}

QString AmountInWords(const Money &amount) { return AmountInWords(amount.roundedHalfUp().toDecimal()); }
