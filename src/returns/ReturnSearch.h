#pragma once

#include "platform/db/BoundStatement.h"
#include "returns/rules/ReturnTables.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What a clerk filters the returns of one table by; every filter is optional.
// Used by the return search and by the copy into a later month.
struct ReturnFilter {
    QList<qint64> numbers; // taxpayer numbers
    QString pr, gol;       // register columns PR and GOL
    // Owner and business names, matched anywhere in the name with their case.
    QString ownerName, businessName;
    // Districts by code; villages by their district and village codes together.
    QVariant ownerKec, ownerVillageKec, ownerVillageKel;
    QVariant businessKec, businessVillageKec, businessVillageKel;
    QString businessType;          // register column BBU
    std::optional<QDate> period;   // the tax period: its year and month
    std::optional<QDate> entered;  // the entry date of the return
    bool placeholdersOnly = false; // only missing-return placeholders
};

// The returns of the table with their taxpayers' register rows: every column
// of the return row, then every column of the register row (of two columns of
// one name the return's answers), taxpayer 0 never, ordered by the return
// date and the period.
platform::db::BoundStatement BuildReturnSearch(const returns::ReturnTable &table, const ReturnFilter &filter);
