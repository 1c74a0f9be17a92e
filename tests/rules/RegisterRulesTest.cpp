/*
 * Checks two register helpers. RegistrationIdentifier and AuditIdentifier join their parts with
 * dots, and ParseNumberList accepts only lists of digits separated by commas, leaving its output
 * alone on any refusal.
 */
#include "rules/RegisterRules.h"

#include <gtest/gtest.h>

using namespace registerrules;

namespace {

TEST(RegisterRulesTest, RegistrationIdentifierPadsTheNumberToSevenDigits)
{
    // Worked padding: "1234" has four digits, so three zeros are put in front to reach seven,
    // giving 0001234.
    EXPECT_EQ(RegistrationIdentifier(QStringLiteral("P"), QStringLiteral("2"), QStringLiteral("1234"),
                                     QStringLiteral("5"), QStringLiteral("3")),
              QStringLiteral("P.2.0001234.5.3"));
    // Eight digits already exceed seven, so the number is kept whole rather than cut; two-digit
    // district and village parts pass through as given.
    EXPECT_EQ(RegistrationIdentifier(QStringLiteral("R"), QStringLiteral("4"), QStringLiteral("12345678"),
                                     QStringLiteral("10"), QStringLiteral("12")),
              QStringLiteral("R.4.12345678.10.12"));
    // A district or village never set reads as 0, as one registered with 0.
    EXPECT_EQ(
        RegistrationIdentifier(QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("1234"), QString(), QString()),
        QStringLiteral("P.1.0001234.0.0"));
    // Unlike the registration identifier, empty parts here stay empty, so the text ends in two
    // dots with nothing between them.
    EXPECT_EQ(AuditIdentifier(QStringLiteral("1"), QStringLiteral("77"), QString(), QString()),
              QStringLiteral("1.77.."));
}

TEST(RegisterRulesTest, NumberListTakesDigitsSeparatedByCommasOnly)
{
    // 2147483647 is accepted and one more is refused, so values are held to the signed 32-bit
    // maximum even though the list holds qint64.
    const struct {
        const char *text;
        bool ok;
        QList<qint64> numbers;
    } cases[] = {
        {"1234", true, {1234}},    {"1,2,345", true, {1, 2, 345}},
        {" 7 , 8 ", true, {7, 8}}, {"2147483647", true, {2147483647}},
        {"2147483648", false, {}}, {"1,,2", false, {}},
        {"1,2,", false, {}},       {"1;2", false, {}},
        {"1) or (1=1", false, {}}, {"12a", false, {}},
        {"-5", false, {}},         {"", false, {}},
    };
    for (const auto &c : cases) {
        // Seeding the list with 99 lets the next check prove that a refused input leaves the
        // output untouched, neither cleared nor partly filled.
        QList<qint64> numbers{99};
        EXPECT_EQ(ParseNumberList(QString::fromLatin1(c.text), &numbers), c.ok) << c.text;
        EXPECT_EQ(numbers, c.ok ? c.numbers : QList<qint64>{99}) << c.text;
    }
}

} // namespace
