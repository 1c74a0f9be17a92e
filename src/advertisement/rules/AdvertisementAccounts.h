#pragma once

#include <QDate>
#include <QString>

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
