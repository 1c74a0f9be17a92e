/*
 * Checks Quantity on its own: an exact signed decimal with six places, bounded a little above nine
 * trillion. The tests cover products rounded once by a named rule, sums and comparison, and
 * reading decimal text, database values and typed text. They also cover writing back as a variant
 * and as display text. quantity() marks a refused text as a failure but carries on with a zero
 * value. Results are compared as decimal text, which drops trailing zeros.
 */
#include "rules/Quantity.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

Quantity quantity(const char *text)
{
    const auto q = Quantity::fromDecimal(QString::fromLatin1(text));
    EXPECT_TRUE(q.has_value()) << text;
    return q.value_or(Quantity());
}

std::string text(const Quantity &q) { return q.toDecimal().toStdString(); }

// Products whose double would round the other way: 1.15 x 1.1 is 1.2649999... in
// binary, 1.45 x 1.1 is 1.5949999..., 0.35 x 3 is 1.0499999..., 1.3 x 4.5 is 5.8500...01.
TEST(QuantityTest, ProductsAreExactAndRoundedOnceByTheNamedRule)
{
    // Each pair is multiplied exactly and rounded once, then checked in the other order to give
    // the same value. 0.000001 × 0.5 is half the smallest unit, so half even gives 0 and half up
    // 0.000001.
    const struct {
        const char *a, *b;
        int decimals;
        const char *halfEven, *halfUp;
    } cases[] = {
        {"1.15", "1.1", 2, "1.26", "1.27"},
        {"1.45", "1.1", 2, "1.6", "1.6"},
        {"0.35", "3", 1, "1", "1.1"},
        {"1.3", "4.5", 1, "5.8", "5.9"},
        {"4.35", "0.5", 2, "2.18", "2.18"},
        {"2.5", "1.3", 2, "3.25", "3.25"},       // exact: nothing to round
        {"12.5", "4", 0, "50", "50"},            // a whole product
        {"0.000001", "0.5", 6, "0", "0.000001"}, // half of the smallest unit
        {"0.000003", "0.5", 6, "0.000002", "0.000002"},
        {"123456.789", "1000", 6, "123456789", "123456789"},
        {"1.000001", "1.000001", 6, "1.000002", "1.000002"}, // 1.000002000001
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(text(quantity(c.a).times(quantity(c.b), Rounding::HalfEven, c.decimals)), c.halfEven);
        EXPECT_EQ(text(quantity(c.a).times(quantity(c.b), Rounding::HalfUp, c.decimals)), c.halfUp);
        EXPECT_EQ(quantity(c.b).times(quantity(c.a), Rounding::HalfUp, c.decimals),
                  quantity(c.a).times(quantity(c.b), Rounding::HalfUp, c.decimals));
    }
    // rounded applies the same rules to one quantity: 0.125 to two places is 0.12 half even, and
    // -0.125 half up goes away from zero to -0.13.
    EXPECT_EQ(text(quantity("2.5").rounded(Rounding::HalfEven, 0)), "2");
    EXPECT_EQ(text(quantity("2.5").rounded(Rounding::HalfUp, 0)), "3");
    EXPECT_EQ(text(quantity("0.125").rounded(Rounding::HalfEven, 2)), "0.12");
    EXPECT_EQ(text(quantity("-0.125").rounded(Rounding::HalfUp, 2)), "-0.13");
    // 9000000000000 is read, but doubling it passes the range and throws.
    EXPECT_THROW(quantity("9000000000000").times(quantity("2"), Rounding::HalfUp, 0), std::overflow_error);
    EXPECT_EQ(text(quantity("1.5") + quantity("2.25") - quantity("0.75")), "3");
    EXPECT_LT(quantity("0.999999"), Quantity::whole(1));
}

TEST(QuantityTest, DecimalTextAndDatabaseValuesAreReadExactlyOrRefused)
{
    // The exponent in "1e3" is applied. A seventh decimal, a comma, a unit, a second dot or the
    // fourteen-digit 99999999999999 are refused.
    EXPECT_EQ(text(quantity("12.5")), "12.5");
    EXPECT_EQ(text(quantity("-3")), "-3");
    EXPECT_EQ(text(quantity("1e3")), "1000");
    EXPECT_EQ(text(quantity("0.000001")), "0.000001");
    for (const char *bad : {"", "1,5", "12.5m", "0.0000001", "abc", "1.2.3", "99999999999999"})
        EXPECT_FALSE(Quantity::fromDecimal(QString::fromLatin1(bad)).has_value()) << bad;

    // Integers and decimal text are read exactly. A double loses what lies past six decimals, so
    // 0.1 + 0.2 reads as 0.3. A null or a word gives no value.
    EXPECT_EQ(Quantity::fromVariant(QVariant(qint64(42))), Quantity::whole(42));
    EXPECT_EQ(Quantity::fromVariant(QVariant(QStringLiteral("2.5000"))), quantity("2.5")) << "NUMERIC on the server";
    // A REAL of the embedded engine: its binary noise beyond six decimals goes.
    EXPECT_EQ(Quantity::fromVariant(QVariant(0.1 + 0.2)), quantity("0.3"));
    EXPECT_EQ(Quantity::fromVariant(QVariant(3.4)), quantity("3.4"));
    EXPECT_FALSE(Quantity::fromVariant(QVariant()).has_value());
    EXPECT_FALSE(Quantity::fromVariant(QVariant(QStringLiteral("tiga"))).has_value());

    // toVariant gives an integer for a whole quantity and decimal text otherwise. toDisplay uses a
    // decimal comma and rounds half up to the given places but does not pad: 7 with four places
    // stays "7", unlike Money::toDisplay.
    EXPECT_EQ(quantity("12.5").toVariant(), QVariant(QStringLiteral("12.5")));
    EXPECT_EQ(quantity("12").toVariant(), QVariant(qint64(12)));
    EXPECT_EQ(quantity("12.5").toDisplay(2), QStringLiteral("12,5"));
    EXPECT_EQ(quantity("0.125").toDisplay(2), QStringLiteral("0,13"));
    EXPECT_EQ(quantity("7").toDisplay(4), QStringLiteral("7"));
}

TEST(QuantityTest, TypedQuantitiesTakeAPointOrACommaAndRefuseWhatDoesNotFitTheField)
{
    // Typed quantities take a point or a comma as the one decimal sign, and refuse thousands
    // separators, signs and more decimals than the field allows. Zero decimals means a whole
    // number. Each refusal is Malformed with a fixed message, and the test compares it word for
    // word.
    const struct {
        const char *typed;
        int decimals;
        const char *value; // nullptr: refused
        const char *problem;
    } cases[] = {
        {"12,5", 2, "12.5", ""},
        {"12.5", 2, "12.5", ""},
        {" 3 ", 0, "3", ""},
        {"0,25", 2, "0.25", ""},
        {"1500", 0, "1500", ""},
        {"12,345", 2, nullptr, "paling banyak 2 angka di belakang koma"},
        {"12,5", 0, nullptr, "harus bilangan bulat, tanpa angka di belakang koma"},
        {"-4", 2, nullptr, "tidak boleh negatif"},
        {"-0,5", 2, nullptr, "tidak boleh negatif"},
        {"12a", 2, nullptr, "hanya angka dan satu koma desimal yang boleh diketik"},
        {"+4", 2, nullptr, "hanya angka dan satu koma desimal yang boleh diketik"},
        {"1.500,5", 2, nullptr, "tanda desimal (koma atau titik) hanya boleh satu, tanpa pemisah ribuan"},
        {",5", 2, nullptr, "koma desimal harus diapit angka (12,5)"},
        {"5,", 2, nullptr, "koma desimal harus diapit angka (12,5)"},
        {"99999999999999", 0, nullptr, "terlalu besar"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedQuantity typed = Quantity::parseTyped(QString::fromLatin1(c.typed), c.decimals);
        if (c.value) {
            // ASSERT_EQ returns from the whole test body, so an accepted text that comes back
            // refused ends the remaining cases too.
            ASSERT_EQ(typed.kind, TypedQuantity::Kind::Value) << typed.problem.toStdString();
            EXPECT_EQ(text(typed.quantity), c.value);
        } else {
            EXPECT_EQ(typed.kind, TypedQuantity::Kind::Malformed);
            EXPECT_EQ(typed.problem.toStdString(), c.problem);
        }
    }
    // A text of blanks only is Empty, not Malformed.
    EXPECT_EQ(Quantity::parseTyped(QStringLiteral("  "), 2).kind, TypedQuantity::Kind::Empty);
}

} // namespace
