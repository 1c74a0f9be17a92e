#pragma once

#include "returns/rules/ReturnKinds.h"

// The taxes whose missing returns the reminder records note: hotel, restaurant,
// entertainment and parking. A reminder is due on the 10th of the month after
// the period for all four (the entertainment return itself on the 15th) and
// refuses another taxpayer with its own words.
namespace returns {

// The reminder kind of a return table; nullptr for any other table.
const ReturnKind *ReminderKindOfTable(const QString &table);

} // namespace returns
