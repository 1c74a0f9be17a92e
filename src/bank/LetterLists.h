#pragma once

#include "bank/rules/LetterFilterRules.h"
#include "platform/db/BoundStatement.h"
#include "services/ReturnEntry.h"

#include <QList>
#include <optional>

// The statements of the guarantee and asset-rent lists and letters: one
// statement over every billboard or rent row of the office, each filter a
// bound value on an indexed column.
namespace bank {

using platform::db::BoundStatement;

// The filters of a panel, read and checked.
struct LetterListFilter {
    DateFilter period; // THP, BLP, HRP
    std::optional<qint64> nopok;
    std::optional<qint64> location; // "sptre".KE
    DateFilter entry;               // the guarantee date THANG1.. or the rent date THASET..
    std::optional<QString> kind;    // KDRE
};

// The register's columns and every column of the billboard rows that pass
// the filters; `guaranteedOnly`: only rows with a guarantee number.
BoundStatement GuaranteeList(const LetterListFilter &filter, bool guaranteedOnly);
// The rows of the guarantee letters as the letter grid lists them: NOPOK,
// THP, BLP, HRP and KE first; the kind is not applied.
BoundStatement GuaranteeLetterList(const LetterListFilter &filter);
// The register's columns and every column of the rent rows that pass the filters.
BoundStatement RentList(const LetterListFilter &filter);
// The rows of the asset-rent letters as the letter grid lists them; rows of
// taxpayer 0 never.
BoundStatement RentLetterList(const LetterListFilter &filter);

// The letters of exactly these rows of "sptre" or "sptaset", found by their
// full key (an empty month, day or location read as 0 on both sides), with
// every column of the register and of the row, NOUSKP again as NOUSKP1 and
// the account name NMREK, ordered by NOUSKP1. One statement for any number
// of keys; `keys` must not be empty.
BoundStatement LetterRowsOfKeys(const QString &table, const QList<ReturnKey> &keys);

} // namespace bank
