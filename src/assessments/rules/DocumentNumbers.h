#pragma once

#include <QVariant>
#include <QVariantList>

#include <optional>

// The numbers of the letters the office issues (assessments, underpayment,
// overpayment and nil assessments): each kind of letter runs its own
// sequence per table (or tax kind) and year, and the next letter takes the
// highest number in use plus one.
namespace assessments {

// A stored letter number as a number: a whole number above 0, kept as an
// integer or as digit text; nothing for anything else (empty, 0, a stray
// text).
std::optional<qint64> DocumentNumberOf(const QVariant &stored);

// The number of the next letter: the highest of the numbers in use, compared
// as numbers, plus one; values that are no letter number are skipped; 1 when
// none is in use.
qint64 NextDocumentNumber(const QVariantList &numbersInUse);

} // namespace assessments
