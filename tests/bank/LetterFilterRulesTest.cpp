/*
 * Checks the pure filter rules behind the letter windows: which date parts a ticked-box choice
 * compares and which it shows in the report header, and how a typed number or billboard kind is
 * read or refused. Each test walks a table of cases and reports the inputs alongside any failure.
 */
#include "bank/rules/LetterFilterRules.h"

#include <gtest/gtest.h>

using namespace bank;

namespace {

// Renders an absent part as "-", so the three compared parts can be checked as one string such as
// "24 3 -".
QString shown(const std::optional<int> &v) { return v ? QString::number(*v) : QStringLiteral("-"); }

TEST(LetterFilterRules, TheFinestTickedBoxComparesWithTheCoarserPickersValues)
{
    const QDate year(2024, 1, 1), month(2024, 3, 1), day(2024, 1, 5);
    struct Case {
        bool y, m, d;
        QDate pickedYear;
        const char *compared; // year month day
        const char *header;   // tanggal|bulan|tahun
    };
    // Only the finest ticked box decides the comparison. Ticking the day alone still compares year
    // 24 and month 3 from the other pickers, while the header shows only the ticked parts. A
    // picked year of 1999 compares nothing, yet the header still shows 1999.
    const Case cases[] = {
        {false, false, false, year, "- - -", "||"},
        {true, false, false, year, "24 - -", "||2024"},
        {false, true, false, year, "24 3 -", "|3|"},
        {false, false, true, year, "24 3 5", "5||"},
        {true, true, true, year, "24 3 5", "5|3|2024"},
        {true, false, true, year, "24 3 5", "5||2024"},
        {true, false, false, QDate(1999, 12, 31), "- - -", "||1999"},
    };
    for (const Case &c : cases) {
        const TickedDate picked{c.pickedYear, month, day, c.y, c.m, c.d};
        const DateFilter f = FilterOfTickedDate(picked);
        EXPECT_EQ(QStringList({shown(f.year), shown(f.month), shown(f.day)}).join(QLatin1Char(' ')),
                  QString::fromLatin1(c.compared))
            << c.y << c.m << c.d;
        const DateHeader h = HeaderOfTickedDate(picked);
        EXPECT_EQ(QStringList({h.tanggal, h.bulan, h.tahun}).join(QLatin1Char('|')), QString::fromLatin1(c.header))
            << c.y << c.m << c.d;
    }
}

TEST(LetterFilterRules, ATypedNumberIsDigitsAlone)
{
    struct Case {
        const char *text;
        qint64 number; // -1: nothing
        bool refused;
    };
    // Blanks around the digits are dropped, and blank input gives nothing without a refusal. Ten
    // digits, signs, points, letters and non-ASCII digits are refused.
    const Case cases[] = {
        {"", -1, false},
        {"  ", -1, false},
        {"1234", 1234, false},
        {" 007 ", 7, false},
        {"999999999", 999999999, false},
        {"1000000000", -1, true},
        {"12a", -1, true},
        {"-1", -1, true},
        {"1.5", -1, true},
        {"1 OR 1=1", -1, true},
        {"١٢", -1, true},
    };
    for (const Case &c : cases) {
        const TypedNumber t = ReadFilterNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(t.refused, c.refused) << c.text;
        EXPECT_EQ(t.number.value_or(-1), c.number) << c.text;
    }
}

TEST(LetterFilterRules, AKindIsOneOfTheList)
{
    struct Case {
        const char *text, *kind; // kind "-": nothing
        bool refused;
    };
    // A kind is one letter of the list, trimmed and upper-cased, so " t " reads as T; two letters
    // or extra characters are refused.
    const Case cases[] = {
        {"", "-", false}, {"I", "I", false}, {" t ", "T", false}, {"P", "P", false},
        {"X", "-", true}, {"IT", "-", true}, {"I'--", "-", true},
    };
    for (const Case &c : cases) {
        const TypedKind t = ReadBillboardKind(QString::fromLatin1(c.text));
        EXPECT_EQ(!t.refusal.isEmpty(), c.refused) << c.text;
        EXPECT_EQ(t.kind.value_or(QStringLiteral("-")), QString::fromLatin1(c.kind)) << c.text;
    }
}

} // namespace
