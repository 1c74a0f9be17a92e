/*
 * Table-driven checks of the correction rules that need no database: which of the three correction
 * buttons a grid row's values enable, how audit texts are built from row values, and how a typed
 * name becomes a LIKE pattern. Each test walks a case table, compares each result with its
 * expectation, and streams the inputs on failure so the failing case can be told apart.
 */
#include "corrections/rules/CorrectionRules.h"

#include <gtest/gtest.h>

using namespace corrections;

namespace {

TEST(CorrectionRulesTest, TheGeneralGridOffersWhatTheRowStateAllows)
{
    // A default-constructed QVariant is null and stands for a column with no value in the row.
    const QVariant none;
    // For each booked flag, a slip on the row enables at most one of order and receipts: unbooked
    // gives order and booked gives receipts. A numeric 0, an empty text or a "0" slip enables
    // nothing.
    const struct {
        QVariant noskp, nossp;
        bool booked;
        CorrectionButtons expected; // assessment, order, receipts
    } cases[] = {
        {none, none, false, {false, false, false}},
        {QStringLiteral("12"), none, false, {true, false, false}},
        {0, none, false, {false, false, false}}, // a number 0 is no letter to cancel
        {QStringLiteral(""), QStringLiteral("0"), false, {false, false, false}},
        {none, QStringLiteral("SSP-1"), false, {false, true, false}}, // ordered at the counter
        {none, QStringLiteral("SSP-1"), true, {false, false, true}},  // booked by the bank
        {QStringLiteral("7"), QStringLiteral("SSP-1"), true, {true, false, true}},
        {none, none, true, {false, false, false}}, // receipts without a slip on the row offer nothing
    };
    // The cases are checked independently, so one wrong row does not hide the others.
    for (const auto &c : cases)
        EXPECT_EQ(ReturnCorrectionButtons(c.noskp, c.nossp, c.booked), c.expected)
            << c.noskp.toString().toStdString() << " " << c.nossp.toString().toStdString() << " " << c.booked;
}

TEST(CorrectionRulesTest, TheUnderpaymentGridOffersItsPaymentByItsRows)
{
    // Here booked wins over ordered: (5, true, true) offers receipts and no order, and a booking
    // with no order still offers receipts. A "0" assessment number enables no assessment button.
    const struct {
        QVariant nokb;
        bool ordered, booked;
        CorrectionButtons expected;
    } cases[] = {
        {QVariant(), false, false, {false, false, false}},
        {5, false, false, {true, false, false}},
        {QStringLiteral("0"), true, false, {false, true, false}},
        {5, true, true, {true, false, true}},
        {5, false, true, {true, false, true}}, // a receipt booked by transfer, no order
    };
    for (const auto &c : cases)
        EXPECT_EQ(UnderpaymentCorrectionButtons(c.nokb, c.ordered, c.booked), c.expected)
            << c.nokb.toString().toStdString() << " " << c.ordered << " " << c.booked;
}

TEST(CorrectionRulesTest, AuditTextsKeepEmptyValuesEmpty)
{
    EXPECT_EQ(CorrectedRowText({QStringLiteral("Pajak Hotel"), QStringLiteral("24"), QStringLiteral("3"), QString(),
                                QString(), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("1"),
                                QStringLiteral("2")}),
              QStringLiteral("Pajak Hotel TH:24 BL:3 HRP: KE: Berhasil, Nopok :3.12.1.2"));
    // The table name is appended to the prefix with no space, the year and month follow "TH:" and
    // "BL:", and 1234 is placed after "Nopok :".
    EXPECT_EQ(UnderpaymentCancellationText(QStringLiteral("sptrm"), 1234, 14, 3),
              QStringLiteral("Hapus Ketetapan SKPDKBsptrm TH:14 BL:3 Berhasil, Nopok :1234"));
}

TEST(CorrectionRulesTest, ANamePatternTakesEveryTypedCharacterLiterally)
{
    // The cases expect the text wrapped in % and each %, _ and ! prefixed with !, so "50%" becomes
    // "%50!%%" and "Ya!" becomes "%Ya!!%". An empty name gives "%%".
    const struct {
        const char *typed, *pattern;
    } cases[] = {
        {"Budi", "%Budi%"}, {"50%", "%50!%%"}, {"a_b", "%a!_b%"}, {"Ya!", "%Ya!!%"}, {"", "%%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LiteralContainsPattern(QString::fromLatin1(c.typed)), QString::fromLatin1(c.pattern)) << c.typed;
}

} // namespace
