#pragma once

#include "rules/Money.h"

#include <ostream>

// Amounts in assertion failures.
inline void PrintTo(const Money &amount, std::ostream *os) { *os << amount.toDecimal().toStdString(); }
