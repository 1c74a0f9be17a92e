#include "assessments/DocumentNumbers.h"

#include "assessments/rules/DocumentNumbers.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

#include <stdexcept>

namespace assessments {

namespace {

// The names go into the statement's text: only plain table and column names may.
const QString &checked(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw std::invalid_argument("Bukan nama tabel atau kolom: " + name.toStdString());
    return name;
}

// The rows of the sequence: " FROM "table" WHERE year = :v0 AND ...".
QString sequence(const DocumentNumbering &n, platform::db::BoundStatement &st)
{
    QString sql =
        QStringLiteral(" FROM \"%1\" WHERE %2 = %3").arg(checked(n.table), checked(n.yearColumn), st.add(n.year));
    for (const auto &[column, value] : n.scope)
        sql += QStringLiteral(" AND %1 = %2").arg(checked(column), st.add(value));
    return sql;
}

} // namespace

qint64 TakeDocumentNumber(const DocumentNumbering &n)
{
    platform::db::BoundStatement st;
    const QString column = checked(n.numberColumn);
    // The partial unique index on (year, number) serves this select.
    st.sql = QStringLiteral("SELECT %1").arg(column) + sequence(n, st) + QStringLiteral(" AND %1 > 0").arg(column);
    platform::db::Query q;
    st.applyTo(q);
    q.open();
    QVariantList numbers;
    numbers.reserve(q.recordCount());
    for (int row = 0; row < q.recordCount(); ++row)
        numbers << q.valueAt(row, 0);
    return NextDocumentNumber(numbers);
}

bool DocumentNumberInUse(const DocumentNumbering &n, qint64 number)
{
    platform::db::BoundStatement st;
    st.sql = QStringLiteral("SELECT 1") + sequence(n, st);
    st.sql += QStringLiteral(" AND %1 = %2").arg(checked(n.numberColumn), st.add(number));
    return st.exists();
}

} // namespace assessments
