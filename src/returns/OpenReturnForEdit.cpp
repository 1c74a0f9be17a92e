/*
 * Reads a stored return afresh by its table's full key, refuses one that is missing or processed,
 * and picks the entry window from the table's tax kind and the row's TAHUN_PERDA and KDRE. The
 * window is then opened and loaded through OpenReturnEntryForEdit.
 */
#include "returns/OpenReturnForEdit.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "returns/DeleteReturn.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/rules/ReturnEntryWindows.h"
#include "returns/rules/ReturnRows.h"
#include "returns/rules/ReturnTables.h"

using platform::db::BoundStatement;
using platform::db::Query;

QString OpenReturnForEdit(const ReturnKey &key)
{
    const returns::ReturnTable *table = &returns::TableOfKey(key);
    BoundStatement select;
    select.sql =
        QStringLiteral("select * from \"%1\" where ").arg(table->table) + returns::KeyCondition(*table, key, select);
    Query row;
    select.applyTo(row);
    row.open();
    if (row.isEmpty())
        return returns::ReturnNotFound;
    // Processed is judged from the signs read off the row just loaded, not from the grid's copy.
    if (returns::IsProcessedReturn(returns::SignsOfRow(row)))
        return returns::ReturnProcessed;
    // A column the table lacks gives empty text, so tables without TAHUN_PERDA or KDRE can still
    // choose a window.
    auto text = [&row](const char *field) {
        const QString name = QString::fromLatin1(field);
        return row.hasField(name) ? platform::db::displayText(row.value(name)) : QString();
    };
    const QString window = EntryWindowOfReturn(table->ayt, text("TAHUN_PERDA"), text("KDRE"));
    // No window for this row gives an empty answer with nothing opened and no refusal.
    if (window.isEmpty())
        return {};
    return OpenReturnEntryForEdit(window, key);
}
