#pragma once

#include "rules/Quantity.h"

#include <QDate>
#include <QString>

#include <optional>

// What picking an advertisement account sets besides the account itself.

// Columns that picking an incidental billboard account under the 2016 rules
// sets, by the account's JEN; an empty value leaves the column as it was.
struct IncidentalTariff {
    QString tariffType; // REFJENISREKLAMETARIF_ID
    QString placement;  // REFJENISPOSISI_ID
};
IncidentalTariff IncidentalTariffOfJen(int jen);

// Picking an other-media advertisement account: the display period (the whole
// year for JEN 85, else the chosen month) and the media code KDRE (empty: unchanged).
struct OtherMediaTerms {
    QDate from, to;
    QString kdre;
};
OtherMediaTerms OtherMediaTermsOfJen(int jen, int year, int month);

// Other media: the kind letters a clerk searches by ("M", "S", "B", "U", "R",
// "P", and "A" of the air-advertisement account), the account JEN a letter
// chooses (nothing: the letter puts no condition on JEN), and by the JEN of the
// account the period divisor of the display days (7 for 83 and 84, 365 for 85,
// else 1) and the default strategic value (nothing for another JEN).
bool IsOtherMediaLetter(const QString &letter);
std::optional<int> OtherMediaJenOfLetter(const QString &letter);
int OtherMediaPeriodDivisor(int jen);
std::optional<Quantity> OtherMediaStrategicValue(int jen);
