/*
 * Checks the date helpers. They build a QDate from stored year, month and day parts and split it
 * back, read and write the day-first text users type, and give Indonesian month names and long
 * dates. Stored years count from 2000, so only 2000 to 2099 go into two digits and come back.
 * Typed years outside that span are refused. ReadTypedDate tells such a year apart from text that
 * is no date at all.
 */
#include "rules/Dates.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(DatesTest, StoredDatesAreCompleteOnlyWithEveryPart)
{
    EXPECT_EQ(DateFromParts(24, 8, 17), QDate(2024, 8, 17));
    EXPECT_EQ(DateFromParts(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("9")), QDate(2005, 1, 9));
    // Each tuple lacks a usable part: a zero month, a null year, all zeros, or 31 February. Each
    // gives an invalid QDate, never a nearby date.
    for (const auto &[y, m, d] :
         {std::tuple{QVariant(24), QVariant(0), QVariant(5)}, std::tuple{QVariant(), QVariant(8), QVariant(17)},
          std::tuple{QVariant(0), QVariant(0), QVariant(0)}, std::tuple{QVariant(24), QVariant(2), QVariant(31)}})
        EXPECT_FALSE(DateFromParts(y, m, d).isValid()) << y.toString().toStdString() << m.toString().toStdString();

    // A stored year 0 is 2000; a part that is no whole number is missing.
    EXPECT_EQ(DateFromParts(0, 2, 29), QDate(2000, 2, 29));
    // "24.0" is a whole number written as text and counts as year 24. "24.5" and a negative year
    // make the date invalid.
    EXPECT_EQ(DateFromParts(QStringLiteral("24.0"), 8, 17), QDate(2024, 8, 17));
    EXPECT_FALSE(DateFromParts(QStringLiteral("24.5"), 8, 17).isValid());
    EXPECT_FALSE(DateFromParts(-1, 8, 17).isValid());

    // Every typed year goes into two digits and comes back whole.
    for (const QDate &d : {QDate(2024, 3, 5), QDate(2000, 1, 1), QDate(2099, 12, 31)}) {
        // PartsOfDate gives the year minus 2000, so 2000 gives 0 and 2099 gives 99, both of which
        // DateFromParts turns back into the same date.
        const DateParts p = PartsOfDate(d);
        EXPECT_EQ(DateFromParts(p.year, p.month, p.day), d) << d.toString().toStdString();
    }
    const DateParts p = PartsOfDate(QDate(2024, 3, 5));
    EXPECT_EQ(std::tuple(p.year, p.month, p.day), std::tuple(24, 3, 5));
    // A year that cannot be kept is never cut to one that can (1900 is not 2000).
    EXPECT_EQ(PartsOfDate(QDate(1900, 1, 1)).year, -100);
    // 2100 gives 100, a third digit, just as 1900 gives -100; neither is wrapped into the 0 to 99
    // span.
    EXPECT_EQ(PartsOfDate(QDate(2100, 1, 1)).year, 100);
}

TEST(DatesTest, TypedDatesAreReadDayFirstAndWrittenBackAsTyped)
{
    // Day comes first, and slashes, dashes or dots separate the parts. A two-digit year as in
    // "1-2-24" means 2024, and outer blanks are ignored. Year-first text, a missing year and years
    // before 2000 or after 2099 are refused, including the four-digit "0024".
    const struct {
        const char *text;
        bool ok;
        QDate date;
    } typed[] = {{"17/08/2024", true, QDate(2024, 8, 17)},
                 {"1-2-24", true, QDate(2024, 2, 1)},
                 {" 05.03.2024 ", true, QDate(2024, 3, 5)},
                 {"", true, QDate()},
                 {"31/02/2024", false, {}},
                 {"2024-08-17", false, {}},
                 {"17/08", false, {}},
                 {"besok", false, {}},
                 {"01/01/2000", true, QDate(2000, 1, 1)},
                 {"31/12/2099", true, QDate(2099, 12, 31)},
                 {"31/12/1999", false, {}},
                 {"01/01/1900", false, {}},
                 {"01/01/2100", false, {}},
                 {"01/01/0024", false, {}}};
    for (const auto &t : typed) {
        // Each read starts from 1 January 1999, which no case expects. A refused text must leave
        // it untouched, and an empty text is accepted and sets a null date.
        QDate d(1999, 1, 1);
        EXPECT_EQ(ParseTypedDate(QString::fromLatin1(t.text), &d), t.ok) << t.text;
        EXPECT_EQ(d, t.ok ? t.date : QDate(1999, 1, 1)) << t.text << ": a refused text leaves the date";
    }
    // Why a text is no date: not a date at all, or a date of a year that cannot be kept.
    const struct {
        const char *text;
        TypedDate typed;
    } kinds[] = {{"", TypedDate::Empty},
                 {"29/02/2024", TypedDate::Date},
                 {"31/02/2026", TypedDate::NotADate},
                 {"abc", TypedDate::NotADate},
                 {"\u0661/01/2024", TypedDate::NotADate},
                 {"01/01/1900", TypedDate::YearOutside},
                 {"29/02/2100", TypedDate::NotADate},
                 {"01/01/2100", TypedDate::YearOutside}};
    // For 29/02/2100 the result is NotADate although the year is also out of range, so that reason
    // outranks YearOutside. An Arabic-Indic digit is NotADate too.
    for (const auto &k : kinds) {
        QDate d;
        EXPECT_EQ(ReadTypedDate(QString::fromUtf8(k.text), &d), k.typed) << k.text;
    }

    // FormatDate pads day and month to two digits in the day-first form ParseTypedDate reads; a
    // null date gives an empty string.
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FormatDate(QDate()), QString());
}

TEST(DatesTest, MonthNamesAndLongDatesAreIndonesianWhateverTheLocale)
{
    const struct {
        int month;
        const char *name;
    } months[] = {{1, "Januari"}, {2, "Februari"}, {8, "Agustus"}, {12, "Desember"}, {0, ""}, {13, ""}};
    // Months outside 1 to 12 give an empty name rather than failing.
    for (const auto &m : months)
        EXPECT_EQ(MonthName(m.month), QString::fromLatin1(m.name)) << m.month;

    // LongDate is the zero-padded day, the month name and the four-digit year; a null date gives
    // an empty string.
    EXPECT_EQ(LongDate(QDate(2024, 3, 5)), QStringLiteral("05 Maret 2024"));
    EXPECT_EQ(LongDate(QDate(2026, 12, 31)), QStringLiteral("31 Desember 2026"));
    EXPECT_EQ(LongDate(QDate()), QString());
}

} // namespace
