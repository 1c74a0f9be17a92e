/*
 * Splits the column pairs, in their given order, into parallel field and value lists. It then
 * applies them to the header query as one row through HeaderRow and opens the query.
 */
#include "payments/SlipHeader.h"

#include "platform/db/Query.h"
#include "services/HeaderRow.h"

namespace payments {

void OpenSlipHeader(platform::db::Query &header, const QVector<QPair<QString, QString>> &columns)
{
    QStringList fields;
    QVariantList values;
    for (const auto &[field, value] : columns) {
        fields << field;
        values << value;
    }
    HeaderRow(fields, values).applyTo(header);
    header.open();
}

} // namespace payments
