#pragma once

#include "platform/db/BoundStatement.h"
#include "returns/rules/ReturnTables.h"
#include "services/SearchFilters.h"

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
    // The owner's name is looked for in the owner's name, the business's in
    // the business's; no address.
    PlaceFilter owner, business;
    QString businessType;          // register column BBU
    std::optional<QDate> period;   // the tax period: its year and month
    std::optional<QDate> entered;  // the entry date of the return
    bool placeholdersOnly = false; // only missing-return placeholders
};

// The returns of the table with their taxpayers' names and addresses, as the
// returns grid and the copy's list show them: the return's key (PR, GOL,
// NOPOK, THP, BLP, HRP, KE and every other part of the table's key: the
// advertisement kind KDRE), entry date, RPOMZ, PAJAK, NOSKP, RPSKP, NOSSP
// and RPSSP, and the register's BKEC, BKEL, BNAMA, BAL, PNAMA and PAL;
// taxpayer 0 never, ordered by the return date and the period (the order's
// keys ORDTH, ORDBL, ORDHR and ORDHRP are selected too). A window that opens
// a return reads its whole row by its key.
platform::db::BoundStatement BuildReturnSearch(const returns::ReturnTable &table, const ReturnFilter &filter);
