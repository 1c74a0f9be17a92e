#pragma once

#include "rules/Money.h"
#include "rules/Quantity.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The billboard score model of the advertisement tax: three location scores
// weighted into a strategic value NS, the base price HDPP and rate of the
// account, the size, the display days and the contract value. Every amount is
// computed exactly from its factors and rounded once; the tax to whole rupiah
// half to even, an amount the rules leave unrounded to the cent its column keeps.

// The weights of the three scores in percent (the first "refbobotreklame" row).
struct BillboardWeights {
    Quantity road, angle, height;
};

// Each score times its weight / 100, and NS, their sum. An empty score counts 0.
struct StrategicParts {
    Quantity road, angle, height, value;
};
StrategicParts StrategicValue(const std::optional<Quantity> &kaw, const std::optional<Quantity> &idx,
                              const std::optional<Quantity> &sp, const BillboardWeights &weights);

// LUAS: length x width as it is (exact to six decimals).
Quantity BillboardArea(const Quantity &length, const Quantity &width);
// The area the tax is computed on: length x width to two decimals, half to even.
Quantity TaxArea(const Quantity &length, const Quantity &width);

struct TaxAndRelief {
    Money tax, relief; // PAJAK, RPRINGAN
};

// The tax is at least 25 % of the contract value. C = V x 25 %; when C is
// strictly above the index tax, the tax is C rounded (with relief p: (1 - p/100)
// x C and p/100 x C, each rounded), else the index calculation stands.
struct ContractOutcome {
    Money byIndex;                        // "Perhitungan Berdasarkan Index"
    Money byContract;                     // "Perhitungan Berdasar Nilai Kontrak": C
    Money chosen;                         // "Pajak Reklame": C when the index tax is below C, else the index tax
    std::optional<TaxAndRelief> replaces; // the tax and relief by the contract, when C is above the index tax
};
ContractOutcome ContractFloor(const Money &indexTax, const Money &contractValue, const std::optional<Quantity> &relief);

// What one calculation reads.
struct BillboardInput {
    Money basePrice;                // HDPP, whole rupiah
    Quantity rate;                  // PCT of the base-price row, in percent
    Quantity strategicValue;        // NS (NITI)
    Quantity length, width;         // metres
    Quantity count;                 // JUMREK
    Quantity days;                  // JUHR: display days (not used by a permanent billboard)
    std::optional<Quantity> relief; // PCRINGAN in percent; nothing when the field is empty
    Money contractValue;            // "Nilai Kontrak", 0 when empty
    bool social = false;            // a social billboard owes no tax
};

// What one calculation writes.
struct BillboardTax {
    Quantity area;              // LUAS
    Money priceTimesValue;      // NS x HDPP
    Money rentalValue;          // NISEWA, to the cent
    ContractOutcome comparison; // the three amounts shown
    Money tax, relief;          // PAJAK (whole rupiah), RPRINGAN (to the cent)
};

// A permanent billboard: T = A x NS x HDPP x JUMREK x PCT / 100 with the
// rounded area A, not rounded. With relief p: PAJAK = T x (1 - p/100) rounded,
// RPRINGAN = (T rounded) x p/100, not rounded again.
BillboardTax PermanentBillboardTax(const BillboardInput &in);
// An incidental billboard: B = A x NS x JUHR x JUMREK x HDPP x PCT / 100; with
// relief PAJAK and RPRINGAN are B x (1 - p/100) and B x p/100, each rounded;
// the index tax against the contract is B rounded.
BillboardTax IncidentalBillboardTax(const BillboardInput &in);
// Other media: V = L x P x NITI x (JUHR / d) x JUMREK x HDPP x PCT / 100 with the
// period divisor d of the account; K = V rounded. With relief r: PAJAK = K x
// (1 - r/100) rounded, RPRINGAN = V x r/100. Without size (the letter "U")
// length and width count 1.
BillboardTax OtherMediaTax(const BillboardInput &in, int periodDivisor, bool sizeIgnored);

// A billboard taxed again after it was recorded (a relief or a supplementary
// assessment): the tax of the permanent or incidental calculation without any
// contract floor, less what was already paid. T0 is the tax before relief,
// unrounded; with relief p the relieved tax is T0 x (1 - p/100) and the relief
// amount that of the billboard's kind (permanent: T0 rounded x p/100 to the
// cent; incidental: T0 x p/100 rounded). PAJAK = (relieved tax - paid) rounded
// half to even; it is negative when more was paid than is now due.
struct ReassessedTax {
    Money beforePaid;            // the relieved tax before the deduction ("Hasil Perhitungan"), to 1/10000
    Money tax;                   // PAJAK, whole rupiah
    std::optional<Money> relief; // RPRINGAN; nothing without a relief percent (the stored amount stays)
    BillboardTax parts;          // area, rental value and the rest of the calculation
};
ReassessedTax ReassessedBillboardTax(const BillboardInput &in, bool incidental, const Money &alreadyPaid);

// The sides a viewing-angle score stands for: 10 or 2 one ("1", "Satu sisi"),
// 20 or 3 two, 30 three, 40 four; any other score none (both texts empty).
struct BillboardSides {
    QString digit, wording;
};
BillboardSides BillboardSideCount(const std::optional<Quantity> &angleScore);

// ISIRE: "JML <count> BH, <length>M X <width>M , SDP :<sides> ", the numbers as
// the fields show them.
QString BillboardSizeText(const QString &count, const QString &length, const QString &width,
                          const std::optional<Quantity> &angleScore);
// ISIRE of other media: "JML <count> BH, <length>M X <width>M ", no sides.
QString OtherMediaSizeText(const QString &count, const QString &length, const QString &width);

// Display days: from the start to the end date, both counted.
int DisplayDays(const QDate &from, const QDate &to);

// The column of the base-price row that holds the base price: TARIF, or under
// the 2016 rules with a tariff kind chosen, the column that kind names
// (REFJENISREKLAMETARI_FIELDTARIF), spelled as the row spells it. Nothing when
// the row has no such column.
std::optional<QString> BasePriceColumn(const QString &tariffKindColumn, const QStringList &rowColumns);
