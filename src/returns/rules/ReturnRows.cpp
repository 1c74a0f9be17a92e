/*
 * Tells a return row's state from its stored columns: NULL and an empty string count as unset, and
 * numbers compare as Money, so 1, "1" and "1.0" read alike. The placeholder test ends with
 * IsProcessedReturn, so an assessed or paid row is never a placeholder.
 */
#include "returns/rules/ReturnRows.h"

#include "rules/Money.h"

namespace returns {

namespace {

bool isSet(const QVariant &v) { return !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty()); }

// The stored number, when the value is one.
std::optional<Money> number(const QVariant &v) { return isSet(v) ? Money::fromVariant(v) : std::nullopt; }

bool is(const QVariant &v, qint64 n)
{
    const auto value = number(v);
    return value && *value == Money::rupiah(n);
}

// Text that is no number is neither zero nor empty.
bool zeroOrEmpty(const QVariant &v) { return !isSet(v) || is(v, 0); }

} // namespace

bool IsMissingReturnPlaceholder(const ReturnRowSigns &row)
{
    const auto blp = number(row.blp), blespt = number(row.blespt);
    return is(row.hrspt, 1) && is(row.hrespt, 0) && blp && blespt && *blp == *blespt && zeroOrEmpty(row.rpomz) &&
           zeroOrEmpty(row.pajak) && zeroOrEmpty(row.volum) && !IsProcessedReturn(row);
}

bool IsProcessedReturn(const ReturnRowSigns &row) { return isSet(row.noskp) || isSet(row.nossp); }

} // namespace returns
