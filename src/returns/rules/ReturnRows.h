#pragma once

#include <QVariant>

// The states of a return row that the entry windows act on, told by its
// columns as stored (NULL is an invalid or null QVariant).
namespace returns {

struct ReturnRowSigns {
    QVariant blp, hrspt, hrespt, blespt; // period month; day of the return date; day and month of entry
    QVariant rpomz, pajak;               // monthly turnover, tax
    QVariant noskp, nossp;               // assessment and payment numbers
    QVariant volum;                      // the volume of a groundwater return (none elsewhere)
};

// A missing-return placeholder (a return not yet filed, made by the copy into a
// later month or a reminder record): HRSPT 1, HRESPT 0, BLESPT equal to BLP,
// no turnover, no tax and no volume (0 or empty), neither assessed nor paid. A real
// return is never one: its entry day is a day of the month, never 0.
bool IsMissingReturnPlaceholder(const ReturnRowSigns &row);

// Processed: assessed (NOSKP set) or paid (NOSSP set). Any stored value counts,
// 0 too; the entry windows no longer change such a row.
bool IsProcessedReturn(const ReturnRowSigns &row);

} // namespace returns
