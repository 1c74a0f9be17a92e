/*
 * Small text helpers: zero padding, a digit-only test, and the search for a character a text field
 * refuses, with the code a clerk can report it by.
 */
#include "rules/Text.h"

QString PadZero(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), QLatin1Char('0')) + text;
}

bool OnlyDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

namespace {
// These direction marks are format characters rather than controls, so the category test in
// ForbiddenCharacter alone would let them through.
bool changesDirection(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

std::optional<char16_t> ForbiddenCharacter(QStringView text, bool lineBreaks)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (lineBreaks && c == u'\n')
            continue;
        const QChar::Category category = ch.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || changesDirection(c))
            return c;
    }
    return std::nullopt;
}

// Four hexadecimal digits in upper case: 7 gives "U+0007", 0x200E gives "U+200E".
QString CharacterCode(char16_t c) { return QStringLiteral("U+%1").arg(unsigned(c), 4, 16, QLatin1Char('0')).toUpper(); }
