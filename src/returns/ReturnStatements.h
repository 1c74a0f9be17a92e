#pragma once

#include "returns/rules/ReturnTables.h"
#include "services/ReturnEntry.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace platform::db {
struct BoundStatement;
class Query;
} // namespace platform::db

// Pieces of the statements on the return tables, each value bound.
namespace returns {

// The value of a part of the key (a monthly return's day and a row without
// location are 0).
QVariant KeyValue(const ReturnKey &key, KeyPart part);

// The description of the key's table. Only a described return table's name
// goes into a statement's text: any other throws std::invalid_argument.
const ReturnTable &TableOfKey(const ReturnKey &key);

// The key of the dataset's current row, by the parts of the table's key (a
// row without day, location or kind reads as 0, none and empty).
ReturnKey KeyOfRow(const ReturnTable &table, const platform::db::Query &row);

// The condition that finds the key's row in its table: every part of the
// table's key, a missing day or location read as 0, a missing kind as empty
// (and a missing month as 0 where the table has yearly rows). `qualifier` names the
// table in front of each column ("\"sptht\"."), or nothing.
QString KeyCondition(const ReturnTable &table, const ReturnKey &key, platform::db::BoundStatement &statement,
                     const QString &qualifier = {});

// The rows of these keys in one condition however many there are: the row
// of the table's key parts, compared as KeyCondition compares them, in a list
// of bound rows. `keys` must not be empty.
QString KeySetCondition(const ReturnTable &table, const QList<ReturnKey> &keys, platform::db::BoundStatement &statement,
                        const QString &qualifier = {});

// The condition that finds the dependent rows of the key's return.
QString DependentCondition(const DependentRows &rows, const ReturnKey &key, platform::db::BoundStatement &statement);

// The condition that finds the rows of the key's table that share the
// dependent rows with the key's return: the same parts as those rows keep.
QString SharedDependentCondition(const DependentRows &rows, const ReturnKey &key,
                                 platform::db::BoundStatement &statement);

// The signs of a missing-return placeholder as a condition on a return
// table's columns: HRSPT 1, HRESPT 0, BLESPT equal to BLP, no turnover and no
// tax (0 or empty), neither assessed nor paid. The same rows as
// IsMissingReturnPlaceholder tells from a row read.
QString PlaceholderCondition(const QString &qualifier = {});

// Neither assessed nor paid: NOSKP and NOSSP empty.
QString UnprocessedCondition(const QString &qualifier = {});

} // namespace returns
