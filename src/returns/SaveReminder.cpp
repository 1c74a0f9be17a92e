/*
 * Stores a reminder record in the same steps as SaveReturn, inside RunOperation. The keyed row is
 * opened under the write lock, and a new record goes through AppendNewReturn and PostNewReturn.
 */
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
        if (save.isNew) {
            if (const QString refusal = AppendNewReturn(row, save); !refusal.isEmpty())
                return refusal;
        } else {
            if (row.isEmpty())
                return ReturnNotFound;
            if (IsProcessedReturn(SignsOfRow(row)))
                return ReturnLocked;
            // Unlike SaveReturn, a change is allowed only while the stored row is still a
            // missing-return placeholder.
            if (!IsMissingReturnPlaceholder(SignsOfRow(row)))
                return ReturnExists;
            row.edit();
        }
        for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        if (save.isNew)
            return PostNewReturn(row, save.key);
        row.post();
        return QString();
    });
}

} // namespace returns
