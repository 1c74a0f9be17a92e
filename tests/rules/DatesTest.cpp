#include "rules/Dates.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(DatesTest, StoredDatesAreCompleteOnlyWithEveryPart)
{
    EXPECT_EQ(DateFromParts(24, 8, 17), QDate(2024, 8, 17));
    EXPECT_EQ(DateFromParts(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("9")), QDate(2005, 1, 9));
    for (const auto &[y, m, d] :
         {std::tuple{QVariant(24), QVariant(0), QVariant(5)}, std::tuple{QVariant(), QVariant(8), QVariant(17)},
          std::tuple{QVariant(0), QVariant(0), QVariant(0)}, std::tuple{QVariant(24), QVariant(2), QVariant(31)}})
        EXPECT_FALSE(DateFromParts(y, m, d).isValid()) << y.toString().toStdString() << m.toString().toStdString();

    const DateParts p = PartsOfDate(QDate(2024, 3, 5));
    EXPECT_EQ(std::tuple(p.year, p.month, p.day), std::tuple(24, 3, 5));
}

TEST(DatesTest, TypedDatesAreReadDayFirstAndWrittenBackAsTyped)
{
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
                 {"besok", false, {}}};
    for (const auto &t : typed) {
        QDate d(1999, 1, 1);
        EXPECT_EQ(ParseTypedDate(QString::fromLatin1(t.text), &d), t.ok) << t.text;
        EXPECT_EQ(d, t.ok ? t.date : QDate(1999, 1, 1)) << t.text << ": a refused text leaves the date";
    }
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FormatDate(QDate()), QString());
}

TEST(DatesTest, MonthNamesAndLongDatesAreIndonesianWhateverTheLocale)
{
    const struct {
        int month;
        const char *name;
    } months[] = {{1, "Januari"}, {2, "Februari"}, {8, "Agustus"}, {12, "Desember"}, {0, ""}, {13, ""}};
    for (const auto &m : months)
        EXPECT_EQ(MonthName(m.month), QString::fromLatin1(m.name)) << m.month;

    EXPECT_EQ(LongDate(QDate(2024, 3, 5)), QStringLiteral("05 Maret 2024"));
    EXPECT_EQ(LongDate(QDate(2026, 12, 31)), QStringLiteral("31 Desember 2026"));
    EXPECT_EQ(LongDate(QDate()), QString());
}

} // namespace
