#pragma once

#include "platform/db/Connection.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace platform::db {

class Query;

// An SQL text with its bound values: built in one place, run in another, or
// run at once for a yes/no, one value or a write.
//
//     if (BoundStatement(sql, {kec, kel}).exists()) ...        // :p0, :p1
//     BoundStatement(sql).bind("nopok", nopok).exec();
//
// Every value is bound, never spliced into the text. Each run opens its own
// dataset on the named connection (conn_record unless told), so it joins the
// transaction open there. Failures throw DbError.
struct BoundStatement {
    QString sql;
    QVector<QPair<QString, QVariant>> values;

    BoundStatement() = default;
    explicit BoundStatement(QString text) : sql(std::move(text)) {}
    // Binds the values by position as :p0, :p1, ...
    BoundStatement(QString text, const QVariantList &positional);

    BoundStatement &bind(const QString &name, const QVariant &value);
    // Binds the value under the next name of its own (:v0, :v1, ...) and gives
    // that name, to be written into the text where the value stands.
    QString add(const QVariant &value);
    // Gives the dataset this text and these values (it is left closed).
    void applyTo(Query &query) const;

    // True when the select returns a row.
    bool exists(const QString &connection = QString::fromLatin1(Connection::Record)) const;
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString &connection = QString::fromLatin1(Connection::Record)) const;
    // Runs a statement without rows; the number of rows it changed.
    int exec(const QString &connection = QString::fromLatin1(Connection::Record)) const;
};

} // namespace platform::db
