/*
 * Checks the pure advertisement-charge rules without a database or a window. It covers how many
 * late months lie between a due date and a payment date, and which interest, penalty and principal
 * each basis and channel take from one row of document amounts. It also covers how the uncapped
 * penalty rounds and which typed account texts are read as filled. Every test walks a table of
 * cases and streams the inputs into each failure, so the failing row is named.
 */
#include "PaymentPrinting.h"
#include "payments/rules/LatePayment.h"
#include "payments/rules/PaymentCharges.h"
#include "payments/rules/TypedAccount.h"

#include <gtest/gtest.h>

using namespace payments;

namespace {

// Late months count from the due date's day of month, with the first month free; a payment before
// the due date, or an invalid date on either side, gives 0. For example, due 15 March and paid 15
// May gives 2.
TEST(AdvertisementChargesTest, LateMonthsCountOnDatesWithTheMonthAfterTheDueDateFree)
{
    const struct {
        QDate due, paid;
        int months;
    } cases[] = {
        {QDate(2024, 3, 15), QDate(2024, 3, 15), 0},
        {QDate(2024, 3, 15), QDate(2024, 4, 14), 0}, // the month after the due date is free
        {QDate(2024, 3, 15), QDate(2024, 4, 15), 1},
        {QDate(2024, 3, 15), QDate(2024, 5, 14), 1},
        {QDate(2024, 3, 15), QDate(2024, 5, 15), 2},
        {QDate(2024, 3, 15), QDate(2024, 6, 20), 3},
        {QDate(2024, 3, 15), QDate(2026, 3, 20), 24}, // no cap
        {QDate(2024, 3, 15), QDate(2026, 4, 15), 25},
        {QDate(2024, 3, 15), QDate(2024, 1, 1), 0},
        // A due date at a month's end: the months begin after 29 February,
        // 28 March, 28 April and 28 May (the clipped day carries on).
        {QDate(2024, 1, 31), QDate(2024, 2, 29), 0},
        {QDate(2024, 1, 31), QDate(2024, 3, 1), 1},
        {QDate(2024, 1, 31), QDate(2024, 3, 28), 1},
        {QDate(2024, 1, 31), QDate(2024, 3, 29), 2},
        {QDate(2024, 1, 31), QDate(2024, 4, 29), 3},
        {QDate(2024, 1, 31), QDate(2024, 5, 29), 4},
        // Over a year end.
        {QDate(2023, 12, 20), QDate(2024, 1, 19), 0},
        {QDate(2023, 12, 20), QDate(2024, 1, 20), 1},
        {QDate(), QDate(2024, 4, 15), 0},
        {QDate(2024, 3, 15), QDate(), 0},
    };
    // Each failure names the due and paid dates in ISO form so the failing case can be found in
    // the table.
    for (const auto &c : cases)
        EXPECT_EQ(CountAdvertisementLateMonths(c.due, c.paid), c.months)
            << c.due.toString(Qt::ISODate).toStdString() << " paid " << c.paid.toString(Qt::ISODate).toStdString();
}

// One row serves every case. Skpd and Sptpd take their interest from bungarp and add a 2 % penalty
// per late month, while Stpd takes bustp and Skpdkb takes bukb, both with no penalty. Skpdkb by
// transfer takes pajakp as its principal. For example, Sptpd paid 15 May is two months late: 2 % ×
// 2 × 1,000,000 = 40,000.
TEST(AdvertisementChargesTest, PenaltyByBasisWithoutCapRoundedHalfUp)
{
    DocumentAmounts row;
    row.pajak = Money::rupiah(1000000);
    row.bungarp = Money::rupiah(5000);
    row.bustp = Money::rupiah(40000);
    row.bukb = Money::rupiah(25000);
    row.pajakp = Money::rupiah(300000);
    row.buspt = Money::rupiah(999); // the return's own interest: not an advertisement's
    row.assessmentDue = QDate(2024, 3, 15);
    const struct {
        Basis basis;
        Channel channel;
        QDate paidOn;
        qint64 interest, penalty, principal;
    } cases[] = {
        {Basis::Skpd, Channel::Counter, QDate(2024, 4, 14), 5000, 0, 1000000},
        {Basis::Skpd, Channel::Counter, QDate(2024, 4, 15), 5000, 20000, 1000000},
        {Basis::Skpd, Channel::Transfer, QDate(2026, 4, 15), 5000, 500000, 1000000}, // 25 months: 50 %
        {Basis::Sptpd, Channel::Counter, QDate(2024, 5, 15), 5000, 40000, 1000000},
        {Basis::Stpd, Channel::Counter, QDate(2026, 4, 15), 40000, 0, 1000000},
        {Basis::Skpdkb, Channel::Counter, QDate(2026, 4, 15), 25000, 0, 1000000},
        {Basis::Skpdkb, Channel::Transfer, QDate(2026, 4, 15), 25000, 0, 300000},
    };
    for (const auto &c : cases) {
        const std::optional<Charges> charges = AdvertisementChargesOf(c.basis, c.channel, row, c.paidOn);
        // The assertion ends the test on a missing result, so the dereferences below never reach
        // an empty optional.
        ASSERT_TRUE(charges) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->interest, Money::rupiah(c.interest)) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->penalty, Money::rupiah(c.penalty)) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->principal, Money::rupiah(c.principal)) << BasisText(c.basis).toStdString();
    }
    // An assessment without a due date has no penalty to count.
    row.assessmentDue = QDate();
    EXPECT_FALSE(AdvertisementChargesOf(Basis::Skpd, Channel::Counter, row, QDate(2024, 4, 15)));
    // Stpd counts no penalty, so it still yields charges without a due date, while Skpd yields
    // none.
    EXPECT_TRUE(AdvertisementChargesOf(Basis::Stpd, Channel::Counter, row, QDate(2024, 4, 15)));

    const struct {
        const char *base;
        int months;
        const char *penalty;
    } rounding[] = {
        {"1234567", 1, "24691"},   // 24691.34
        {"1234525", 1, "24691"},   // 24690.5 rounds up, not to the even 24690
        {"1234575", 1, "24692"},   // 24691.5
        {"1000000", 30, "600000"}, // no cap: 60 %
        {"1000000", 0, "0"},       {"1000000", -2, "0"},
    };
    // The penalty is 2 % of the base for each month, taken on the whole product and rounded half
    // up to whole rupiah; zero or negative months give 0.
    for (const auto &c : rounding)
        EXPECT_EQ(UncappedLatePenalty(*Money::fromDecimal(QString::fromLatin1(c.base)), c.months),
                  *Money::fromDecimal(QString::fromLatin1(c.penalty)))
            << c.base << " x " << c.months;
}

// A text is read only if it has all its parts, every part is digits, and a kind is present
// wherever a sub-kind is typed. A single digit in a two-digit part and a leading space are
// accepted.
TEST(AdvertisementChargesTest, TypedAccountsAreFilledInEveryPart)
{
    const struct {
        const char *text;
        bool filled;
        int pad, pjk, ayt, jen;
    } cases[] = {
        {"1-20- 1-20-26-0-0-4-1-1-01-00", true, 1, 1, 1, 0},
        {"1-20- 1-20-26-0-0-4-1-1-08-01", true, 1, 1, 8, 1},
        {"1-20- 1-20-26-0-0-4-1-4-23-00", true, 1, 4, 23, 0},
        {"1-20- 1-20-26-0-0-4-1-1-00-00", true, 1, 1, 0, 0},  // an account of its own
        {"1-20- 1-20-26-0-0-4-1-1-8-1", true, 1, 1, 8, 1},    // one digit typed of two
        {"1-20- 1-20-26-0-0-4-1-1-00-05", false, 0, 0, 0, 0}, // a sub-kind without its kind
        {"1-20- 1-20-26-0-0-4-1-1-  -  ", false, 0, 0, 0, 0}, // left open
        {"1-20- 1-20-26-0-0-4-1-1--", false, 0, 0, 0, 0},     // the same, as a masked field gives it
        {"1-20- 1-20-26-0-0-4-1-1-0a-00", false, 0, 0, 0, 0},
        {"4-1-1-01", false, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const std::optional<TypedAccount> account = ReadTypedAccount(QString::fromLatin1(c.text));
        ASSERT_EQ(account.has_value(), c.filled) << c.text;
        // A rejected text has no parts to compare, so only the filled cases go on.
        if (!account)
            continue;
        // The leading parts are the same in every accepted text, so they are checked against
        // constants.
        EXPECT_EQ(account->part(TypedAccount::Urs), 1) << c.text;
        EXPECT_EQ(account->part(TypedAccount::Pem), 20) << c.text;
        EXPECT_EQ(account->part(TypedAccount::Pend), 4) << c.text;
        EXPECT_EQ(account->part(TypedAccount::Pad), c.pad) << c.text;
        EXPECT_EQ(account->part(TypedAccount::Pjk), c.pjk) << c.text;
        EXPECT_EQ(account->part(TypedAccount::Ayt), c.ayt) << c.text;
        EXPECT_EQ(account->part(TypedAccount::Jen), c.jen) << c.text;
    }
}

} // namespace
