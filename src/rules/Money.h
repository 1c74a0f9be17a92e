#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <initializer_list>
#include <optional>

// How an amount loses decimals: half to the even neighbour (the tax and the
// late-return interest of returns: 2.5 -> 2, 3.5 -> 4) or half away from zero
// (penalties: 2.5 -> 3, -2.5 -> -3).
enum class Rounding { HalfEven, HalfUp };

// An exact percentage rate, kept to 1/10000 percent: 2 %, 2.5 %, 0.75 %.
class Rate {
public:
    constexpr Rate() = default;
    // A whole percentage: Rate::percent(2) is 2 %.
    static Rate percent(qint64 whole);
    // A percentage written with a decimal point ("2.5" is 2.5 %); nothing for
    // any other text or more than four decimals.
    static std::optional<Rate> fromDecimal(QStringView text);

    // The rate taken a number of times: 2 % a month for 24 months is 48 %.
    Rate operator*(qint64 times) const;
    friend constexpr auto operator<=>(const Rate &, const Rate &) = default;

private:
    friend class Money;
    qint64 m_units = 0; // 1/10000 percent
};

struct TypedAmount;
class Quantity;

// An amount of rupiah, exact to 1/10000 rupiah (whole rupiah, or the
// fractions a column keeps), within about +-922 trillion rupiah. There is no
// binary floating point in it: sums, month multiples and percentages are
// computed on whole units (with 128-bit intermediates) and rounded once, by a
// named rounding. A result beyond the range throws std::overflow_error; it
// never wraps.
class Money {
public:
    // Decimals kept.
    static constexpr int Decimals = 4;

    constexpr Money() = default;
    static Money rupiah(qint64 whole);
    // Decimal text as programs and database drivers write numbers: an optional
    // sign, digits with an optional point, an optional exponent ("1500000.75",
    // "-2.5", "1e+15"). Nothing for any other text, for more than four
    // decimals or for an amount beyond the range.
    static std::optional<Money> fromDecimal(QStringView text);
    // A value read from a database column: an integer, decimal text (a NUMERIC
    // column on the server) or a REAL of the embedded engine. A REAL is read
    // from its shortest decimal text, whose digits beyond the fourth decimal
    // are rounding noise of the binary value and are rounded half to even, so
    // the amount is exact from there on. Nothing for NULL or a value that is
    // no amount.
    static std::optional<Money> fromVariant(const QVariant &value);

    // What a clerk typed in an amount field, as the office writes amounts:
    // digits with optional thousands dots ("1.500.000") and an optional
    // decimal comma with at most `decimals` digits ("1.500.000,75");
    // surrounding blanks are ignored. Refused: letters, a sign, misplaced dots
    // ("1.50.000"), a dot as decimal point ("1500000.75": in the office's
    // writing "1.500" is fifteen hundred), two commas, more decimals than the
    // field keeps. Empty text is no value.
    static TypedAmount parseTyped(QStringView text, int decimals);

    // The value as it is bound to a statement: an integer when whole,
    // otherwise its exact decimal text.
    QVariant toVariant() const;
    // Plain decimal text with a point and no trailing zeros: "1500000.75", "-2.5".
    QString toDecimal() const;
    // As the office writes amounts, with exactly `decimals` decimals (a longer
    // fraction rounded half up): "1.500.000", "1.500.000,75", "-2.500".
    QString toDisplay(int decimals = 0) const;

    bool isZero() const { return m_units == 0; }
    // -1, 0 or 1.
    int sign() const { return (m_units > 0) - (m_units < 0); }
    bool isWhole() const;

    // Rounded to whole rupiah (or to a number of decimals, at most four).
    Money rounded(Rounding rounding, int decimals = 0) const;
    Money roundedHalfEven(int decimals = 0) const { return rounded(Rounding::HalfEven, decimals); }
    Money roundedHalfUp(int decimals = 0) const { return rounded(Rounding::HalfUp, decimals); }
    // The rate of this amount, computed exactly and rounded once, to whole
    // rupiah unless more decimals are asked: late interest for 24 months at
    // 2 % a month is base.percent(Rate::percent(2) * 24, Rounding::HalfUp).
    Money percent(const Rate &rate, Rounding rounding, int decimals = 0) const;
    // The amount taken a quantity of times (a price per m³ by a volume, a
    // daily tariff by a number of days), computed exactly and rounded once,
    // to whole rupiah unless more decimals are asked.
    Money times(const Quantity &quantity, Rounding rounding, int decimals = 0) const;
    // The amount taken by several quantities at once (a base price by a
    // score, a count, a length, a width and a number of days): the exact
    // product, rounded once at the end.
    Money times(std::initializer_list<Quantity> quantities, Rounding rounding, int decimals = 0) const;
    // The same product divided by a whole number (a rate in percent by 100,
    // display days by a period of days), still rounded once at the end:
    // price.times({area, score, count, pct}, 100, Rounding::HalfEven).
    Money times(std::initializer_list<Quantity> quantities, qint64 divisor, Rounding rounding, int decimals = 0) const;

    Money operator+(const Money &other) const;
    Money operator-(const Money &other) const;
    Money operator-() const;
    // An amount taken a number of times (a month count).
    Money operator*(qint64 times) const;
    Money &operator+=(const Money &other) { return *this = *this + other; }
    Money &operator-=(const Money &other) { return *this = *this - other; }
    friend constexpr auto operator<=>(const Money &, const Money &) = default;

private:
    explicit constexpr Money(qint64 units) : m_units(units) {}
    qint64 m_units = 0; // 1/10000 rupiah
};

// What a clerk typed into an amount field.
struct TypedAmount {
    enum class Kind { Empty, Amount, Malformed };
    Kind kind = Kind::Empty;
    // The amount typed (Kind::Amount).
    Money amount;
    // What is wrong with the text, in the clerk's words (Kind::Malformed).
    QString problem;
};
