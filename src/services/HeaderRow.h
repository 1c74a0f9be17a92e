#pragma once

#include "platform/db/BoundStatement.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>

// The one-row header of a print (the report dataset "frxDBvDataset"): each
// value a bound text under its field name, of any length, selected from the
// one-row table `from` ("dual" or "variable"). An empty text reads as empty;
// a number or a date reads as its text, which the template formats.
platform::db::BoundStatement HeaderRow(const QStringList &fields, const QVariantList &values,
                                       const QString &from = QStringLiteral("dual"));

// A column of rows that the program computed: its name and the SQL type its
// values are cast to, written alike on both engines ("INTEGER", "NUMERIC",
// "TEXT"; a text of any length).
struct ValueColumn {
    QString name;
    QString type;
};
// Rows that the program computed, as a statement a report dataset opens (the
// rows of a print and of its result grid): each value bound and cast to its
// column's type, the rows in the order given. Without rows, the columns and
// no row. An amount is given as Money::toVariant() and cast to NUMERIC, so it
// reads back exactly.
platform::db::BoundStatement ValueRows(const QVector<ValueColumn> &columns, const QVector<QVariantList> &rows,
                                       const QString &from = QStringLiteral("dual"));
