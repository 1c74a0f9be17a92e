#pragma once

#include "platform/db/BoundStatement.h"

#include <QStringList>
#include <QVariantList>

// The one-row header of a print (the report dataset "frxDBvDataset"): each
// value a bound text under its field name, selected from the one-row table
// `from` ("dual" or "variable"). An empty text reads as empty.
platform::db::BoundStatement HeaderRow(const QStringList &fields, const QVariantList &values,
                                       const QString &from = QStringLiteral("dual"));
