#pragma once

#include "rules/Money.h"
#include "rules/Quantity.h"

#include <QString>
#include <QStringList>

#include <optional>

// The land and building acquisition duty: the official value of the land and
// the building (area x official value per m²), the base (the larger of the
// market value and the official value, or the market value when the
// acquisition comes with a certificate), less the non-taxable acquisition
// value, at the account's rate, less a relief; rounded half to even to whole
// rupiah.
namespace assessments {

struct OfficialValues {
    std::optional<Money> land, building; // HARGAT, HARGAB: nothing where not computed
    std::optional<Money> total;          // NJPBB
};

// From the areas (m²) and the official values per m²: both parts when all
// four are filled, else the part whose area and value are filled (NJPBB is
// that part, the other is left as it was); nothing when neither is complete.
// Exact, no rounding.
OfficialValues ComputeOfficialValues(const std::optional<Quantity> &landArea, const std::optional<Money> &landValue,
                                     const std::optional<Quantity> &buildingArea,
                                     const std::optional<Money> &buildingValue);

struct DutyInput {
    std::optional<Money> official; // NJPBB
    std::optional<Money> market;   // NIPASAR
    bool withCertificate = false;  // "Dengan Sertifikat": the market value is the base
    Money deduction;               // NPOPTKP, or 0 for a one-day acquisition
    Quantity ratePercent;          // TARIFPC
    std::optional<int> relief;     // whole per cent 0..100
};

struct Duty {
    Money base;   // RPOMZ
    Money net;    // the base less the deduction (NPOP, negative when the deduction is larger)
    Money amount; // PAJAK: 0 unless the net is above 0
};

// Nothing without an official value.
std::optional<Duty> ComputeDuty(const DutyInput &input);

// The tax-object number: the office's region code and four groups of 3, 3, 3
// and 4 digits, "38.09.123.456.789.0001".
extern const QString RegionCode; // "38.09"
// The six groups (NOP1 .. NOP6) of a typed number, split at "." and trimmed.
QStringList TaxObjectParts(const QString &number);
// The number as shown again from its stored groups, each padded with zeros to 2, 2, 3, 3, 3 and 4 digits.
QString TaxObjectNumber(const QStringList &parts);

} // namespace assessments
