#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace platform::db {

class Query;

// An SQL text with its bound values, built in one place and run in another.
struct BoundStatement {
    QString sql;
    QVector<QPair<QString, QVariant>> values;
    // Gives the dataset this text and these values (it is left closed).
    void applyTo(Query &query) const;
};

} // namespace platform::db
