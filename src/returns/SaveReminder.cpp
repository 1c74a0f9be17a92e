#include "returns/SaveReminder.h"

#include "platform/db/Query.h"
#include "returns/rules/ReturnRows.h"
#include "services/Operation.h"

using platform::db::Query;

namespace returns {

QString SaveReminder(const ReturnSave &save)
{
    return RunOperation([&] {
        Query row;
        OpenReturnRow(row, save.key, true);
        const bool stored = !row.isEmpty();
        const bool placeholder = stored && IsMissingReturnPlaceholder(SignsOfRow(row));
        if (save.isNew) {
            if (stored) {
                if (!save.replacesPlaceholder || !placeholder)
                    return ReturnExists;
                row.deleteRow(); // the old placeholder gives way, in this transaction
            }
            row.append();
            row.setValue(QStringLiteral("NOPOK"), save.key.nopok);
            row.setValue(QStringLiteral("THP"), save.key.thp);
            row.setValue(QStringLiteral("BLP"), save.key.blp);
        } else {
            if (!stored)
                return ReturnNotFound;
            if (IsProcessedReturn(SignsOfRow(row)))
                return ReturnLocked;
            if (!placeholder)
                return ReturnExists;
            row.edit();
        }
        for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        row.post();
        return QString();
    });
}

} // namespace returns
