#pragma once

#include <QPair>
#include <QString>
#include <QVector>

namespace platform::db {
class Query;
}

namespace payments {

// Opens the one-row header of a printed slip (the report host's ZQvreport):
// each column a text, bound, never spliced into the statement.
void OpenSlipHeader(platform::db::Query &header, const QVector<QPair<QString, QString>> &columns);

} // namespace payments
