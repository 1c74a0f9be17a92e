#pragma once

#include "rules/Money.h"
#include "rules/Quantity.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The groundwater tax of one taxpayer and month, computed from the volume of
// water taken and the volume tiers. Each tier has its factor (FNA): the
// water-source value (component weight x the taxpayer's source-class weight),
// the compensation value of the tier (component weight x the user class's
// weight for that tier) and the recovery value (component weight x the
// recovery-class weight). A tier's share of the taxable value (NPA) is its
// volume x the taxpayer's raw-water price (HRGA1) x its FNA; the tax is the
// rate of NPA, less the relief, rounded half to even to whole rupiah.
//
// Everything is exact: factors are kept to six decimals, a tier's share to
// 1/10000 rupiah (as stored), and the tax is rounded once from the sum of the
// shares.
namespace assessments {

// The reference tables' period of the classes, weights and price.
inline constexpr int GroundwaterReferencePeriod = 2013;
// The deadline of a groundwater return: the 15th of the month after the period.
inline constexpr int GroundwaterDeadlineDay = 15;
// The return row's tier slots (NTUK1 .. NTUK6 and their kin).
inline constexpr int GroundwaterTierSlots = 6;
// The raw-water price of a taxpayer's new settings row.
Money DefaultRawWaterPrice();

struct VolumeTier {
    Quantity lowerBound; // refairtanahvolume_batasbawah
    Quantity width;      // refairtanahvolume_bobot: 0 for the open top tier
    QString text;        // refairtanahvolume_keterangan
    Quantity userWeight; // the taxpayer's user class's weight for this tier
};

struct GroundwaterInput {
    QList<VolumeTier> tiers; // in ascending order of lower bound, at most six
    // The component weights (refairtanahbobot).
    Quantity sourceComponent, compensationComponent, recoveryComponent;
    // The taxpayer's water-source and recovery class weights.
    Quantity sourceWeight, recoveryWeight;
    Money price;               // HRGA1
    Money referencePrice;      // refairtanahharga_rupiah: shown beside each tier row, in no amount
    Quantity ratePercent;      // TARIFPC
    std::optional<int> relief; // PCRING, whole per cent 0..100; nothing or 0 is none
    Quantity volume;           // VOLUM, never negative
};

// A tier that the volume reaches (its lower bound is not above the volume):
// a row of "tblairtanahdetil".
struct GroundwaterTierRow {
    int order = 0; // tblairtanahdetil_urut, 1, 2, ... in tier order
    QString text;
    Quantity volume;
    Quantity userWeight;
    Quantity factor; // FNA
    Money referencePrice;
    Money share; // volume x HRGA1 x FNA
};

// The slot i of the return row, one per tier (NTUK, NFAK, NVOL, NPNA).
struct GroundwaterSlot {
    Quantity compensation; // NTUK: the user class's weight x the compensation component
    Quantity factor;       // NFAK: FNA
    Quantity volume;       // NVOL: 0 for a tier the volume does not reach
    Money share;           // NPNA
};

struct GroundwaterTax {
    QList<GroundwaterTierRow> rows;
    QList<GroundwaterSlot> tierSlots; // one per tier; the row's slots beyond them are left as stored
    Quantity sourceValue;             // NBER1 .. NBER6: 0 when the volume reaches no tier
    Quantity recoveryValue;           // NLIH1 .. NLIH6: the same
    Money npa;                        // the sum of the shares
    Money tax;                        // PAJAK after relief
    Money relief;                     // RPRING: the tax the relief waives (0 without relief)
};

// The calculation. The volume of a tier is its width, or what is left of the
// volume when that is less or the tier is open; a tier whose lower bound lies
// above the volume gets volume 0 (and no row). The tax after a relief and the
// relief amount are each rounded, so together they may miss the unrelieved
// tax by 1.
GroundwaterTax ComputeGroundwaterTax(const GroundwaterInput &input);

// The late-return interest of a groundwater return: 2 % of the tax for every
// month the return received on `received` is late after the 15th of the month
// after the period (year, month); rounded half to even; 0 when not late or
// without a received date.
Money GroundwaterInterest(const Money &tax, const QDate &received, int year, int month);

} // namespace assessments
