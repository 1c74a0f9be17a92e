#include "payments/SlipHeader.h"

#include "platform/db/Query.h"

#include <QStringList>

namespace payments {

void OpenSlipHeader(platform::db::Query &header, const QVector<QPair<QString, QString>> &columns)
{
    QStringList select;
    for (qsizetype i = 0; i < columns.size(); ++i)
        select << QStringLiteral("CAST(:v%1 AS VARCHAR(200)) AS %2").arg(i).arg(columns[i].first);
    header.close();
    header.setSql(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM \"dual\""));
    for (qsizetype i = 0; i < columns.size(); ++i)
        header.bind(QStringLiteral("v%1").arg(i), columns[i].second);
    header.open();
}

} // namespace payments
