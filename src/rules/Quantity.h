#pragma once

#include "rules/Money.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <optional>

struct TypedQuantity;

// A quantity that a tax is computed from: a volume in m³, an area in m², a
// length, a weight, a score, a number of days. Exact to 1/1000000 (six
// decimals) within about +-9.2 million million, without binary floating
// point: a product is computed on whole units (128-bit intermediates) and
// rounded once, by the rounding and to the decimals the caller names.
//
//     const Quantity area = width.times(height, Rounding::HalfEven, 2);    // m², two decimals
//     const Money tax = price.times(volume, Rounding::HalfEven);           // whole rupiah
//     const Money rent = price.times({score, count, length, width, days}, Rounding::HalfUp);
//
// A result beyond the range throws std::overflow_error; it never wraps.
class Quantity {
public:
    // Decimals kept.
    static constexpr int Decimals = 6;

    constexpr Quantity() = default;
    static Quantity whole(qint64 n);
    // Decimal text with a point as programs and drivers write numbers ("12.5",
    // "-3", "1e3"). Nothing for any other text, more than six decimals or a
    // value beyond the range.
    static std::optional<Quantity> fromDecimal(QStringView text);
    // A value read from a database column: an integer, decimal text (NUMERIC
    // on the server) or a REAL of the embedded engine, read from its shortest
    // decimal text with the digits beyond the sixth decimal (binary noise)
    // rounded half to even. Nothing for NULL or a value that is no number.
    static std::optional<Quantity> fromVariant(const QVariant &value);

    // What a clerk typed into a quantity field that keeps `decimals` decimals
    // (at most six): digits with one decimal mark, the office's comma or a
    // point ("12,5", "12.5"); surrounding blanks are ignored. Refused: a sign
    // (a quantity is never negative), letters or any other character, a second
    // decimal mark (there are no thousands separators: "1.500" is one and a
    // half), a mark without digits on both sides, more decimals than the field
    // keeps. Empty text is no value.
    static TypedQuantity parseTyped(QStringView text, int decimals);

    // The value as it is bound to a statement: an integer when whole,
    // otherwise its exact decimal text.
    QVariant toVariant() const;
    // Plain decimal text with a point and no trailing zeros: "12.5", "-3".
    QString toDecimal() const;
    // As a clerk types it back: at most `decimals` decimals (a longer
    // fraction rounded half up), a decimal comma, no trailing zeros and no
    // thousands separators: "12,5", "3".
    QString toDisplay(int decimals) const;

    bool isZero() const { return m_units == 0; }
    // -1, 0 or 1.
    int sign() const { return (m_units > 0) - (m_units < 0); }
    bool isWhole() const;

    // Rounded to a number of decimals (0 to six).
    Quantity rounded(Rounding rounding, int decimals) const;
    // The product of two quantities (an area of a width and a height, a
    // weighted score), computed exactly and rounded once to `decimals`.
    Quantity times(const Quantity &other, Rounding rounding, int decimals) const;

    Quantity operator+(const Quantity &other) const;
    Quantity operator-(const Quantity &other) const;
    Quantity operator-() const;
    Quantity &operator+=(const Quantity &other) { return *this = *this + other; }
    friend constexpr auto operator<=>(const Quantity &, const Quantity &) = default;

private:
    friend class Money;
    explicit constexpr Quantity(qint64 units) : m_units(units) {}
    qint64 m_units = 0; // 1/1000000
};

// What a clerk typed into a quantity field.
struct TypedQuantity {
    enum class Kind { Empty, Value, Malformed };
    Kind kind = Kind::Empty;
    // The quantity typed (Kind::Value).
    Quantity quantity;
    // What is wrong with the text, in the clerk's words (Kind::Malformed).
    QString problem;
};
