/*
 * Checks Money, a signed exact rupiah amount with four decimals. Its range, Largest, is the 64-bit
 * integer limit read with four decimals. The tests also cover its use with Rate and Quantity. They
 * check rounding half even and half up, and percentages and products rounded once at the end. They
 * also check exact arithmetic, reading decimal text, database values and office-typed text, and
 * display with thousands dots and a decimal comma. Results are compared as decimal text. Any
 * result past Largest must throw std::overflow_error.
 */
#include "rules/Money.h"
#include "rules/Quantity.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A refused text fails the case through EXPECT_TRUE but still returns a zero Money, so the rest of
// the case runs.
Money amount(const char *text)
{
    const auto m = Money::fromDecimal(QString::fromLatin1(text));
    EXPECT_TRUE(m.has_value()) << text;
    return m.value_or(Money());
}

// Rate reads a plain percentage figure: "2" equals Rate::percent(2), as checked further down.
Rate rate(const char *percent)
{
    const auto r = Rate::fromDecimal(QString::fromLatin1(percent));
    EXPECT_TRUE(r.has_value()) << percent;
    return r.value_or(Rate());
}

// Comparing decimal text shows that trailing zeros are dropped: "1000.00" reads back as "1000".
std::string text(const Money &m) { return m.toDecimal().toStdString(); }

// The largest positive amount; one ten-thousandth more overflows in every operation below.
const char *const Largest = "922337203685477.5807";

TEST(MoneyTest, RoundsToWholeRupiahHalfEvenAndHalfUp)
{
    // Each value is parsed afresh and rounded both ways. At exactly .5, half even goes to the even
    // neighbour (2.5 to 2, 3.5 to 4). Half up goes away from zero (-0.5 to -1, -2.5 to -3). Values
    // one ten-thousandth beside the half round the same under both rules.
    const struct {
        const char *value, *halfEven, *halfUp;
    } cases[] = {
        {"0.5", "0", "1"},
        {"1.5", "2", "2"},
        {"2.5", "2", "3"},
        {"3.5", "4", "4"},
        {"1500000.5", "1500000", "1500001"},
        {"-0.5", "0", "-1"},
        {"-1.5", "-2", "-2"},
        {"-2.5", "-2", "-3"},
        // Just below and above the half, at the smallest fraction.
        {"2.4999", "2", "2"},
        {"2.5001", "3", "3"},
        {"-2.4999", "-2", "-2"},
        {"-2.5001", "-3", "-3"},
        {"0.0001", "0", "0"},
        {"-0.0001", "0", "0"},
        {"7", "7", "7"},
        {"0", "0", "0"},
        {"922337203685477.4999", "922337203685477", "922337203685477"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text(amount(c.value).roundedHalfEven()), c.halfEven) << c.value;
        EXPECT_EQ(text(amount(c.value).roundedHalfUp()), c.halfUp) << c.value;
        // rounded(Rounding) must equal the named method for the same rule.
        EXPECT_EQ(amount(c.value).rounded(Rounding::HalfEven), amount(c.value).roundedHalfEven()) << c.value;
    }
    // Rounding up past the largest amount fails instead of wrapping.
    EXPECT_THROW(amount(Largest).roundedHalfUp(), std::overflow_error);
}

TEST(MoneyTest, RoundsToDecimals)
{
    // Rounding with a decimals count works at that digit. 1.005 to two places is a half, giving 1
    // (the even 1.00) or 1.01. 1.0051 is past the half and gives 1.01 both ways.
    const struct {
        const char *value;
        int decimals;
        const char *halfEven, *halfUp;
    } cases[] = {
        {"1.005", 2, "1", "1.01"},         {"1.015", 2, "1.02", "1.02"},    {"-1.005", 2, "-1", "-1.01"},
        {"1.0051", 2, "1.01", "1.01"},     {"1.25", 1, "1.2", "1.3"},       {"1.35", 1, "1.4", "1.4"},
        {"1.2345", 4, "1.2345", "1.2345"}, {"1.2345", 3, "1.234", "1.235"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text(amount(c.value).roundedHalfEven(c.decimals)), c.halfEven) << c.value << " to " << c.decimals;
        EXPECT_EQ(text(amount(c.value).roundedHalfUp(c.decimals)), c.halfUp) << c.value << " to " << c.decimals;
    }
}

TEST(MoneyTest, PercentagesAreExactAndRoundedOnce)
{
    // Each result is base times percent over 100, taken exactly and rounded once to the given
    // decimals. 25 at 2 % is 0.5, giving 0 half even and 1 half up. 100 % of Largest to four
    // decimals gives Largest back, so no digit is lost at the top of the range.
    const struct {
        const char *base, *percent;
        int decimals;
        const char *halfEven, *halfUp;
    } cases[] = {
        // Results that land exactly on a half.
        {"25", "2", 0, "0", "1"},
        {"75", "2", 0, "2", "2"},
        {"15", "10", 0, "2", "2"},
        {"25", "10", 0, "2", "3"},
        {"100", "2.5", 0, "2", "3"},
        {"200", "0.75", 0, "2", "2"},
        {"-25", "2", 0, "0", "-1"},
        {"-75", "2", 0, "-2", "-2"},
        // Just beside the half.
        {"24.99", "2", 0, "0", "0"},
        {"25.01", "2", 0, "1", "1"},
        {"1000000", "0.75", 0, "7500", "7500"},
        // Unrounded amounts keep their decimals; the smallest fraction still rounds.
        {"1234.5", "2", 4, "24.69", "24.69"},
        {"1234.5", "2.5", 4, "30.8625", "30.8625"},
        {"0.01", "2.5", 4, "0.0002", "0.0003"},
        {"0.03", "2.5", 4, "0.0008", "0.0008"},
        // The largest amounts: the product needs more than 64 bits.
        {"900000000000000", "2", 0, "18000000000000", "18000000000000"},
        {Largest, "100", 4, Largest, Largest},
        {"900000000000000.25", "0.75", 0, "6750000000000", "6750000000000"},
    };
    for (const auto &c : cases) {
        const Money base = amount(c.base);
        const Rate r = rate(c.percent);
        EXPECT_EQ(text(base.percent(r, Rounding::HalfEven, c.decimals)), c.halfEven) << c.percent << "% of " << c.base;
        EXPECT_EQ(text(base.percent(r, Rounding::HalfUp, c.decimals)), c.halfUp) << c.percent << "% of " << c.base;
    }
    EXPECT_EQ(rate("2"), Rate::percent(2));
    // 101 % of Largest passes the range and throws, where 100 % gave Largest back.
    EXPECT_THROW(amount(Largest).percent(Rate::percent(101), Rounding::HalfUp), std::overflow_error);
}

TEST(MoneyTest, MonthlyRatesAreMultipliedBeforeTheOneRounding)
{
    // 2 % a month of 1.025 is 20,5: rounding each month would give 21 x 24 = 504.
    const Money base = Money::rupiah(1025);
    // Multiplying the Rate first gives one 48 % rate, and 1025 × 48 / 100 is exactly 492, with no
    // half to round at all.
    EXPECT_EQ(text(base.percent(Rate::percent(2) * 24, Rounding::HalfUp)), "492");
    EXPECT_EQ(text(base.percent(Rate::percent(2), Rounding::HalfUp) * 24), "504");

    // Rate::percent(2) times the month count makes one combined rate. At 25 months it is 50 %, so
    // 3 and 5 land on halves: 1.5 goes to 2 both ways, and 2.5 goes to 2 or 3.
    const struct {
        const char *base;
        int months;
        const char *halfEven, *halfUp;
    } cases[] = {
        {"31250", 24, "15000", "15000"},
        {"3", 25, "2", "2"}, // 50 % of 3 = 1,5
        {"5", 25, "2", "3"}, // 50 % of 5 = 2,5
        {"1000000", 1, "20000", "20000"},
        {"900000000000000", 24, "432000000000000", "432000000000000"},
    };
    for (const auto &c : cases) {
        const Rate monthly = Rate::percent(2) * c.months;
        EXPECT_EQ(text(amount(c.base).percent(monthly, Rounding::HalfEven)), c.halfEven) << c.base << " x " << c.months;
        EXPECT_EQ(text(amount(c.base).percent(monthly, Rounding::HalfUp)), c.halfUp) << c.base << " x " << c.months;
    }
}

TEST(MoneyTest, ArithmeticIsExactAndRefusesToOverflow)
{
    // Sums and differences are exact to four decimals, so 0.1 + 0.2 is 0.3 with none of a double's
    // binary error.
    EXPECT_EQ(text(amount("0.1") + amount("0.2")), "0.3");
    EXPECT_EQ(text(amount("1500000.75") - amount("1500000.8")), "-0.05");
    EXPECT_EQ(text(-amount("2.5")), "-2.5");
    EXPECT_EQ(text(Money::rupiah(125000) * 24), "3000000");
    EXPECT_EQ(text(amount("0.0001") * 3), "0.0003");
    Money sum;
    sum += Money::rupiah(10);
    sum -= amount("0.25");
    EXPECT_EQ(text(sum), "9.75");

    // isZero and sign look at all four decimals: 0.0001 is not zero and has sign 1, and a
    // difference of equal amounts is zero.
    EXPECT_TRUE(Money().isZero());
    EXPECT_TRUE((amount("2.5") - amount("2.5")).isZero());
    EXPECT_FALSE(amount("0.0001").isZero());
    EXPECT_EQ(amount("-0.0001").sign(), -1);
    EXPECT_EQ(Money().sign(), 0);
    EXPECT_EQ(amount("0.0001").sign(), 1);
    EXPECT_TRUE(amount("1000").isWhole());
    EXPECT_FALSE(amount("1000.5").isWhole());

    // Comparison is by value: 1500000.50 equals 1500000.5, and Largest is above its neighbour one
    // ten-thousandth below.
    EXPECT_LT(amount("-1"), amount("0.0001"));
    EXPECT_LT(amount("1499999.99"), Money::rupiah(1500000));
    EXPECT_EQ(amount("1500000.50"), amount("1500000.5"));
    EXPECT_GT(amount(Largest), amount("922337203685477.5806"));

    // Tens of trillions fit many times over; past the largest amount a result fails, never wraps.
    EXPECT_EQ(text(Money::rupiah(90'000'000'000'000) * 10), "900000000000000");
    // 900 trillion doubled passes Largest, about 922 trillion, so the product throws while ten
    // times 90 trillion fits.
    EXPECT_THROW(Money::rupiah(900'000'000'000'000) * 2, std::overflow_error);
    EXPECT_THROW(amount(Largest) + amount("0.0001"), std::overflow_error);
    EXPECT_THROW(-amount(Largest) - amount("0.0001"), std::overflow_error);
    // rupiah() checks its argument: one rupiah past the whole part of Largest cannot be held and
    // throws at construction.
    EXPECT_THROW(Money::rupiah(922'337'203'685'478), std::overflow_error);
}

TEST(MoneyTest, DecimalTextIsReadExactlyOrRefused)
{
    // fromDecimal takes a plain decimal with an optional sign and exponent, and applies the
    // exponent exactly: "1.5e-3" is 0.0015. It gives no value for text it cannot hold exactly.
    // That covers a fifth decimal, a magnitude past Largest, a comma, thousands dots, a trailing
    // blank, a bare exponent or an empty text.
    const struct {
        const char *in;
        const char *out; // nullptr: refused
    } cases[] = {
        {"1500000.75", "1500000.75"},
        {"1000.00", "1000"},
        {"-2.5", "-2.5"},
        {"+7", "7"},
        {"0.0001", "0.0001"},
        {"0.00010", "0.0001"},
        {"1e+15", nullptr}, // beyond the range
        {"1e+14", "100000000000000"},
        {"1.5e-3", "0.0015"},
        {"123E2", "12300"},
        {Largest, Largest},
        {"-922337203685477.5807", "-922337203685477.5807"},
        {"922337203685477.5808", nullptr},
        {"0.00001", nullptr},
        {"1500000,75", nullptr},
        {"1.500.000", nullptr},
        {"", nullptr},
        {"abc", nullptr},
        {"1e", nullptr},
        {"12 ", nullptr},
    };
    for (const auto &c : cases) {
        const auto m = Money::fromDecimal(QString::fromLatin1(c.in));
        // An unexpected refusal shows as "refused". The else branch's message, with its *m, is
        // only evaluated when the assertion fails, that is when m holds a value.
        if (c.out)
            EXPECT_EQ(m ? text(*m) : "refused", c.out) << c.in;
        else
            EXPECT_FALSE(m.has_value()) << c.in << " read as " << text(*m);
    }
    // Rate text follows the same rules: a comma is refused, and so is a fifth decimal.
    EXPECT_FALSE(Rate::fromDecimal(u"2,5").has_value());
    EXPECT_FALSE(Rate::fromDecimal(u"0.00001").has_value());
}

TEST(MoneyTest, DatabaseValuesAreReadExactly)
{
    // Integers are taken whole unless past the range. A double is read from its shortest decimal
    // text and then brought to four decimals: -0.00015 gives -0.0002 and 0.00005 gives 0. Text
    // must already fit four decimals, so "0.00001" is refused. Outer blanks and trailing zeros in
    // text are allowed. A null, a boolean or a word gives no amount.
    const struct {
        QVariant value;
        const char *out; // nullptr: no amount
    } cases[] = {
        {QVariant(qint64(1500000)), "1500000"},
        {QVariant(-2500), "-2500"},
        {QVariant(qint64(900'000'000'000'000)), "900000000000000"},
        {QVariant(qint64(1'000'000'000'000'000)), nullptr},
        {QVariant(quint64(2500)), "2500"},
        // A REAL of the embedded engine: read from its shortest decimal text.
        {QVariant(1500000.75), "1500000.75"},
        {QVariant(12345678901234.56), "12345678901234.56"},
        {QVariant(1e14), "100000000000000"},
        {QVariant(0.1 + 0.2), "0.3"},
        {QVariant(-0.00015), "-0.0002"},
        {QVariant(0.00005), "0"},
        // A NUMERIC of the server: its decimal text, all digits kept.
        {QVariant(QStringLiteral("98765432109876.54")), "98765432109876.54"},
        {QVariant(QStringLiteral("1000.00")), "1000"},
        {QVariant(QStringLiteral(" -1.50 ")), "-1.5"},
        {QVariant(QStringLiteral("0.00001")), nullptr},
        {QVariant(QStringLiteral("Hotel")), nullptr},
        {QVariant(), nullptr},
        {QVariant(true), nullptr},
    };
    for (const auto &c : cases) {
        const auto m = Money::fromVariant(c.value);
        if (c.out)
            EXPECT_EQ(m ? text(*m) : "refused", c.out) << c.value.toString().toStdString();
        else
            EXPECT_FALSE(m.has_value()) << c.value.toString().toStdString();
    }

    // Bound to a statement: an integer when whole, exact decimal text otherwise.
    EXPECT_EQ(Money::rupiah(1500000).toVariant().typeId(), QMetaType::LongLong);
    EXPECT_EQ(Money::rupiah(1500000).toVariant().toLongLong(), 1500000);
    EXPECT_EQ(amount("-1500000.75").toVariant(), QVariant(QStringLiteral("-1500000.75")));
    EXPECT_EQ(Money::fromVariant(amount(Largest).toVariant()), amount(Largest));
}

TEST(MoneyTest, TypedAmountsAreReadAsTheOfficeWritesThemOrRefused)
{
    // parseTyped reads the office's written form. Dots may only separate thousands in groups of
    // three, and one comma may come before at most `decimals` fraction digits. No sign is allowed.
    // Each refusal is Malformed with a fixed message, and the test compares that message word for
    // word. Zero decimals refuse any comma part, and a fully dotted value one rupiah past
    // Largest's whole part is too large.
    const QString dots =
        QStringLiteral("titik hanya memisahkan ribuan, tiap tiga angka (1.500.000); desimal ditulis di belakang koma");
    const QString other = QStringLiteral("hanya angka, titik pemisah ribuan dan koma desimal yang boleh diketik");
    const QString sign = QStringLiteral("tanda + atau - tidak boleh diketik");
    const struct {
        const char *typed;
        int decimals;
        const char *amount; // nullptr: refused with `problem`
        QString problem;
    } cases[] = {
        {"1.500.000", 0, "1500000", {}},
        {"1500000", 0, "1500000", {}},
        {"  1.500.000,75 ", 2, "1500000.75", {}},
        {"1.000,5", 2, "1000.5", {}},
        {"0", 0, "0", {}},
        {"999", 0, "999", {}},
        {"922.337.203.685.477", 0, "922337203685477", {}},
        {"12a", 0, nullptr, other},
        {"Rp 1.500", 0, nullptr, other},
        {"1 500", 0, nullptr, other},
        {"-5", 0, nullptr, sign},
        {"+5", 0, nullptr, sign},
        {"1.50.000", 0, nullptr, dots},
        {"1500.000.0", 0, nullptr, dots},
        {".500", 0, nullptr, dots},
        {"1.500.", 0, nullptr, dots},
        {"1500000.75", 2, nullptr, dots},
        {"1.500,000.5", 2, nullptr, dots},
        {"1,2,3", 2, nullptr, QStringLiteral("koma desimal hanya boleh satu")},
        {",5", 2, nullptr, QStringLiteral("koma desimal harus diapit angka (1.500,50)")},
        {"5,", 2, nullptr, QStringLiteral("koma desimal harus diapit angka (1.500,50)")},
        {"1.500.000,75", 0, nullptr, QStringLiteral("harus rupiah utuh, tanpa angka di belakang koma")},
        {"1.500.000,755", 2, nullptr, QStringLiteral("paling banyak 2 angka di belakang koma")},
        {"1.500.000,70", 1, nullptr, QStringLiteral("paling banyak 1 angka di belakang koma")},
        {"922.337.203.685.478", 0, nullptr, QStringLiteral("jumlah terlalu besar")},
    };
    for (const auto &c : cases) {
        const TypedAmount typed = Money::parseTyped(QString::fromLatin1(c.typed), c.decimals);
        if (c.amount) {
            // The refusal message is printed when a text that should be accepted comes back with
            // another kind.
            EXPECT_EQ(typed.kind, TypedAmount::Kind::Amount) << c.typed << ": " << typed.problem.toStdString();
            EXPECT_EQ(text(typed.amount), c.amount) << c.typed;
        } else {
            EXPECT_EQ(typed.kind, TypedAmount::Kind::Malformed) << c.typed;
            EXPECT_EQ(typed.problem, c.problem) << c.typed;
        }
    }
    // An empty or all-blank text is its own kind, Empty, neither a zero amount nor a refusal.
    for (const char *blank : {"", "   "})
        EXPECT_EQ(Money::parseTyped(QString::fromLatin1(blank), 2).kind, TypedAmount::Kind::Empty)
            << '"' << blank << '"';
}

TEST(MoneyTest, DisplaysAsTheOfficeWritesAmounts)
{
    // toDisplay writes thousands dots and a decimal comma with exactly `decimals` fraction digits.
    // It pads with zeros (1500000 with 2 gives 1.500.000,00) or rounds half away from zero
    // (1234567.5 gives 1.234.568). -0.4 rounds to zero and shows no sign.
    const struct {
        const char *value;
        int decimals;
        const char *shown;
    } cases[] = {
        {"1500000", 0, "1.500.000"},
        {"1500000.75", 2, "1.500.000,75"},
        {"-2500", 0, "-2.500"},
        {"0", 0, "0"},
        {"999", 0, "999"},
        {"1000", 0, "1.000"},
        {"100000", 0, "100.000"},
        {"1500000", 2, "1.500.000,00"},
        {"0.5", 2, "0,50"},
        {"-1234.5", 2, "-1.234,50"},
        // A longer fraction is rounded half up for display.
        {"1234567.5", 0, "1.234.568"},
        {"-1234567.5", 0, "-1.234.568"},
        {"1.005", 2, "1,01"},
        {"-0.4", 0, "0"},
        {"12.3456", 6, "12,345600"},
        {Largest, 4, "922.337.203.685.477,5807"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(amount(c.value).toDisplay(c.decimals).toStdString(), c.shown) << c.value << " with " << c.decimals;
}

} // namespace

namespace {

// Same lenient pattern as amount(): a refused text fails the case and continues with a zero
// Quantity.
Quantity quantity(const char *text)
{
    const auto q = Quantity::fromDecimal(QString::fromLatin1(text));
    EXPECT_TRUE(q.has_value()) << text;
    return q.value_or(Quantity());
}

// A price by a volume, an area or a number of days, rounded once. The cases
// at .5 are those whose double lands beside the half: 150 x 0.07 is
// 10.500000000000002 in binary, 1000 x 0.35 x 0.35 is 122.49999999999999.
TEST(MoneyTest, AmountsTimesQuantitiesAreExactAndRoundedOnce)
{
    // Each amount times one quantity is rounded once to the given decimals. 10000 × 0.00015 is
    // exactly 1.5, giving 2 both ways. 1000 × 1.000005 to two places is 1000.005, giving 1000 half
    // even and 1000.01 half up.
    const struct {
        const char *amount, *quantity;
        int decimals;
        const char *halfEven, *halfUp;
    } cases[] = {
        {"150", "0.07", 0, "10", "11"},
        {"1000", "1.0005", 0, "1000", "1001"},
        {"1500", "12.345", 0, "18518", "18518"},
        {"10000", "0.00015", 0, "2", "2"}, // 1.4999999999999998 in binary
        {"2.5", "1", 0, "2", "3"},
        {"-150", "0.07", 0, "-10", "-11"},
        {"1000", "2.004567", 2, "2004.57", "2004.57"},
        {"1000", "1.000005", 2, "1000", "1000.01"},
        {"1000000", "0.000001", 0, "1", "1"},
        {"0", "123.456", 0, "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " x " + c.quantity);
        EXPECT_EQ(text(amount(c.amount).times(quantity(c.quantity), Rounding::HalfEven, c.decimals)), c.halfEven);
        EXPECT_EQ(text(amount(c.amount).times(quantity(c.quantity), Rounding::HalfUp, c.decimals)), c.halfUp);
    }

    // Several quantities, one rounding at the end: rounding the area first
    // (1.15 x 1.1 = 1.265 -> 1.27) would give 1270 x 0.5 = 635, not 632.5 -> 632.
    const Money price = amount("1000");
    // The exact product is 632.5, so half even gives 632 and half up 633.
    EXPECT_EQ(text(price.times({quantity("1.15"), quantity("1.1"), quantity("0.5")}, Rounding::HalfEven)), "632");
    EXPECT_EQ(text(price.times({quantity("1.15"), quantity("1.1"), quantity("0.5")}, Rounding::HalfUp)), "633");
    // 1000 × 0.35 × 0.35 is exactly 122.5, so half up gives 123.
    EXPECT_EQ(text(price.times({quantity("0.35"), quantity("0.35")}, Rounding::HalfUp)), "123");
    // 150 × 2.5 × 1.1 is exactly 412.5, so half even gives 412.
    EXPECT_EQ(text(amount("150").times({quantity("2.5"), quantity("1.1")}, Rounding::HalfEven)), "412");
    // With no quantities the amount is only rounded, so 1000 stays 1000.
    EXPECT_EQ(text(price.times({}, Rounding::HalfUp)), "1000");
    // A rent of a billboard: base price x score x count x length x width x days.
    EXPECT_EQ(text(amount("25000").times(
                  {quantity("2.6125"), Quantity::whole(2), quantity("4.25"), quantity("2.5"), Quantity::whole(30)},
                  Rounding::HalfUp)),
              "41636719");
    // Many decimals multiply into a tiny amount without overflowing.
    EXPECT_EQ(text(amount("0.0001").times({quantity("0.000001"), quantity("0.000001"), quantity("0.000001"),
                                           quantity("0.000001"), quantity("0.000001"), quantity("0.000001")},
                                          Rounding::HalfUp, 4)),
              "0");
    // Doubling Largest throws, and so does a chain of quantities whose product is far past the
    // range.
    EXPECT_THROW(amount(Largest).times(quantity("2"), Rounding::HalfUp), std::overflow_error);
    EXPECT_THROW(
        amount(Largest).times({quantity("9000000000000"), quantity("9000000000000"), quantity("9000000000000")},
                              Rounding::HalfUp),
        std::overflow_error);
}

} // namespace
