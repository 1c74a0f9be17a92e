#pragma once

#include "returns/rules/ReturnTables.h"
#include "services/ReturnEntry.h"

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

// The condition that finds the key's row in its table: every part of the
// table's key, a missing day or location read as 0. `qualifier` names the
// table in front of each column ("\"sptht\"."), or nothing.
QString KeyCondition(const ReturnTable &table, const ReturnKey &key, platform::db::BoundStatement &statement,
                     const QString &qualifier = {});

// The condition that finds the dependent rows of the key's return.
QString DependentCondition(const DependentRows &rows, const ReturnKey &key, platform::db::BoundStatement &statement);

// The signs of a missing-return placeholder as a condition on a return
// table's columns: HRSPT 1, HRESPT 0, BLESPT equal to BLP, no turnover and no
// tax (0 or empty), neither assessed nor paid. The same rows as
// IsMissingReturnPlaceholder tells from a row read.
QString PlaceholderCondition(const QString &qualifier = {});

// Neither assessed nor paid: NOSKP and NOSSP empty.
QString UnprocessedCondition(const QString &qualifier = {});

} // namespace returns
