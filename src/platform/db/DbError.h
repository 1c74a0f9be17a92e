#pragma once

#include <QString>
#include <stdexcept>

namespace platform::db {

// A database failure: the driver's message as the operator should see it.
// Windows that do not catch it get the standard error box (platform/ui/Application).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, const QString &sql = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sql(sql)
    {}
    const QString &message() const { return m_message; }
    const QString &sql() const { return m_sql; }

private:
    QString m_message;
    QString m_sql;
};

} // namespace platform::db
