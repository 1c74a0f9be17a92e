/*
 * Checks the pure date, numbering and text rules of assessment letters, with no database or
 * window. Each case table is run through one rule, with the input printed on failure: due dates
 * that skip weekends, the two groundwater due dates, row numbering and repeated numbers, kind
 * texts, letter templates and the next document number.
 */
#include "assessments/rules/AssessmentRules.h"
#include "assessments/rules/DocumentNumbers.h"

#include <gtest/gtest.h>

using namespace assessments;

namespace {

// The due date is the letter date plus offset, moved past a Saturday or Sunday to the Monday. For
// example, 27 February 2014 + 30 days is Saturday 29 March, so the due date is Monday 31 March.
TEST(AssessmentRulesTest, DueDatesSkipTheWeekendAcrossMonthsAndYears)
{
    const struct {
        QDate letter;
        int offset;
        QDate due;
    } cases[] = {
        {{2014, 3, 6}, 1, {2014, 3, 7}},    // Thursday: Friday
        {{2014, 3, 7}, 1, {2014, 3, 10}},   // Friday: the Saturday goes on to Monday
        {{2014, 3, 8}, 1, {2014, 3, 10}},   // Saturday: the Sunday goes on to Monday
        {{2014, 2, 27}, 30, {2014, 3, 31}}, // a Saturday 30 days on
        {{2014, 2, 28}, 30, {2014, 3, 31}}, // a Sunday 30 days on
        {{2015, 2, 5}, 30, {2015, 3, 9}},   // reprints
        {{2015, 3, 2}, 30, {2015, 4, 1}},   //
        {{2025, 5, 1}, 30, {2025, 6, 2}},   // 31 May 2025 is a Saturday
        {{2014, 12, 31}, 1, {2015, 1, 1}},  // a year end
        {{2016, 12, 30}, 1, {2017, 1, 2}},  // 31 December 2016 is a Saturday
        {{2014, 1, 31}, 1, {2014, 2, 3}},   // a month end on a Saturday
    };
    for (const auto &c : cases)
        EXPECT_EQ(AssessmentDueDate(c.letter, c.offset), c.due) << c.letter.toString(Qt::ISODate).toStdString();
}

// A letter dated up to the 10th falls due on the 10th of the next month, a later one on the same
// day next month. A day that month lacks becomes its last day, as 31 January to 28 February. An
// invalid date gives no due date.
TEST(AssessmentRulesTest, GroundwaterDueDateOnChangeFollowsTheLetterDate)
{
    const struct {
        QDate letter, due;
    } cases[] = {
        {{2014, 3, 5}, {2014, 4, 10}},
        {{2014, 3, 10}, {2014, 4, 10}},
        {{2014, 3, 11}, {2014, 4, 11}},
        {{2014, 12, 20}, {2015, 1, 20}},
        {{2014, 12, 3}, {2015, 1, 10}},
        // The day that the next month lacks: that month's last day.
        {{2014, 1, 31}, {2014, 2, 28}},
        {{2016, 1, 30}, {2016, 2, 29}},
        {{2014, 3, 31}, {2014, 4, 30}},
        {{2014, 1, 29}, {2014, 2, 28}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GroundwaterDueDateOnChange(c.letter), std::optional<QDate>(c.due))
            << c.letter.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(GroundwaterDueDateOnChange(QDate()));
}

// Without an entry date the rule is the change rule on the letter date: 5 March gives 10 April and
// 25 March gives 25 April.
TEST(AssessmentRulesTest, GroundwaterDueDateOnCalendarFollowsTheEntryDate)
{
    const struct {
        QDate entry, letter;
        std::optional<QDate> due;
    } cases[] = {
        {{2014, 3, 3}, {2014, 3, 20}, QDate(2014, 4, 10)},
        {{2014, 3, 15}, {2014, 3, 20}, QDate(2014, 4, 15)},
        {{2014, 3, 15}, {2014, 3, 5}, std::nullopt}, // stays as it was
        {{2014, 12, 15}, {2014, 12, 20}, QDate(2015, 1, 15)},
        {{2014, 12, 2}, {2014, 12, 20}, QDate(2015, 1, 10)},
        {{2014, 1, 31}, {2014, 1, 20}, QDate(2014, 2, 28)},
        // Without an entry date the change setting decides.
        {QDate(), {2014, 3, 5}, QDate(2014, 4, 10)},
        {QDate(), {2014, 3, 25}, QDate(2014, 4, 25)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GroundwaterDueDateOnCalendar(c.letter, c.entry), c.due)
            << c.entry.toString(Qt::ISODate).toStdString() << " " << c.letter.toString(Qt::ISODate).toStdString();
}

// Ticked rows count up from the start number, unticked rows get 0 and empty rows no number.
TEST(AssessmentRulesTest, TickedRowsAreNumberedConsecutivelyOnEveryPost)
{
    using T = Tick;
    const QList<std::optional<qint64>> numbers =
        NumberRows({T::Ticked, T::Unticked, T::Ticked, T::Empty, T::Ticked}, 200);
    EXPECT_EQ(numbers, (QList<std::optional<qint64>>{200, 0, 201, std::nullopt, 202}));
    // Posting the same grid again gives the same numbers: no two rows share one.
    EXPECT_EQ(NumberRows({T::Ticked, T::Ticked}, 7), (QList<std::optional<qint64>>{7, 8}));
    // Each number that occurs more than once is returned a single time: 5 three times and 6 twice
    // give 5 and 6.
    EXPECT_EQ(RepeatedNumbers({5, 6, 5, 7, 6, 5}), (QList<qint64>{5, 6}));
    EXPECT_TRUE(RepeatedNumbers({1, 2, 3}).isEmpty());
}

TEST(AssessmentRulesTest, KindTextsAndLetterTemplates)
{
    // Kinds are matched without regard to case, as "u" and "t" show; any other kind gives an empty
    // text.
    EXPECT_EQ(AssessmentKindText(QStringLiteral("u")), QStringLiteral("Udara / Official Assesment"));
    EXPECT_EQ(AssessmentKindText(QStringLiteral("B")), QStringLiteral("Berjalan / Official Assesment"));
    EXPECT_EQ(AssessmentKindText(QStringLiteral("I")), QStringLiteral("Insidentil / Official Assesment"));
    EXPECT_EQ(AssessmentKindText(QStringLiteral("t")), QStringLiteral("Tetap / Official Assesment"));
    for (const char *other : {"M", "S", "K", "O", ""})
        EXPECT_EQ(AssessmentKindText(QString::fromLatin1(other)), QString()) << other;
    // Only kind "t" gets skpd_reklame.fr3; every other kind, empty included, gets the incidental
    // template.
    EXPECT_EQ(AdvertisementLetterTemplate(QStringLiteral("t")), QStringLiteral("skpd_reklame.fr3"));
    for (const char *other : {"I", "U", "M", ""})
        EXPECT_EQ(AdvertisementLetterTemplate(QString::fromLatin1(other)),
                  QStringLiteral("skpd_reklame_insidental.fr3"));
}

TEST(AssessmentRulesTest, NextNumberIgnoresEmptyAndZeroNumbers)
{
    EXPECT_EQ(NextDocumentNumber({}), 1);
    QVariantList used;
    for (int n = 1; n <= 57; ++n)
        used << n;
    used << QVariant() << 0 << QStringLiteral("") << QStringLiteral("12");
    // Null, 0 and empty texts are skipped; "12" counts as 12 but stays below 57, so the next
    // number is 58.
    EXPECT_EQ(NextDocumentNumber(used), 58);
    // With no usable number at all the numbering starts at 1.
    EXPECT_EQ(NextDocumentNumber({QVariant(), 0}), 1);
}

} // namespace
