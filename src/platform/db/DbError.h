#pragma once

#include <QString>
#include <stdexcept>

namespace platform::db {

// A database failure: the message as the operator should see it. Where the
// message says in the office's words what went wrong (a locked or unwritable
// database file, a server that cannot be reached), the driver's own text is
// kept as the detail; otherwise the message is the driver's text and the detail
// is empty. Windows that do not catch it get the standard error box
// (platform/ui/Application).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, const QString &sql = {}, const QString &detail = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sql(sql), m_detail(detail)
    {}
    const QString &message() const { return m_message; }
    const QString &sql() const { return m_sql; }
    const QString &detail() const { return m_detail; }

private:
    QString m_message;
    QString m_sql;
    QString m_detail;
};

} // namespace platform::db
