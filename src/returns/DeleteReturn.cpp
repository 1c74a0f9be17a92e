/*
 * Deletes a return through one DELETE whose WHERE joins the row's key condition to the unprocessed
 * condition, so checking and deleting are a single statement. When nothing goes, a second SELECT
 * on the key alone tells a processed row from a missing one. After exactly one row goes, each
 * dependent table of the return's table is cleared unless another return still shares those rows.
 * DeletePlaceholder builds the same kind of key condition, with the placeholder condition in place
 * of the unprocessed one.
 */
#include "returns/DeleteReturn.h"

#include "platform/db/BoundStatement.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "services/Operation.h"

using platform::db::BoundStatement;

namespace returns {

const QString ReturnProcessed = QStringLiteral("Data Tidak Dapat Diubah...!!!");

QString DeleteReturn(const ReturnKey &key) { return DeleteReturn(TableOfKey(key), key); }

bool DeletePlaceholder(const ReturnKey &key)
{
    const ReturnTable &table = TableOfKey(key);
    BoundStatement remove;
    // KeyCondition is handed the statement it is spliced into, so the key's conditions are built
    // for the statement that runs.
    remove.sql = QStringLiteral("DELETE FROM \"%1\" WHERE ").arg(table.table) + KeyCondition(table, key, remove) +
                 QStringLiteral(" AND ") + PlaceholderCondition();
    // exec gives the count of deleted rows, so a key whose row is no longer a placeholder gives
    // false.
    return remove.exec() > 0;
}

QString DeleteReturn(const ReturnTable &table, const ReturnKey &key)
{
    return RunOperation([&] {
        BoundStatement remove;
        remove.sql = QStringLiteral("DELETE FROM \"%1\" WHERE ").arg(table.table) + KeyCondition(table, key, remove) +
                     QStringLiteral(" AND ") + UnprocessedCondition();
        const int deleted = remove.exec();
        // Zero rows means either no row has the key or its row is assessed or paid; the probe
        // drops the unprocessed condition to tell the two apart.
        if (deleted == 0) {
            BoundStatement probe;
            probe.sql =
                QStringLiteral("SELECT 1 FROM \"%1\" WHERE ").arg(table.table) + KeyCondition(table, key, probe);
            return probe.exists() ? ReturnProcessed : ReturnNotFound;
        }
        // Several matching rows are refused before any dependent table is touched.
        if (deleted > 1)
            return QStringLiteral("Lebih dari satu SPT memakai kunci ini, tidak ada yang dihapus...!!!");
        for (const DependentRows &rows : table.dependents) {
            // Rows kept by fewer parts than the key (a groundwater month's
            // tiers) stay while another return of those parts remains.
            BoundStatement sharing;
            sharing.sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE ").arg(table.table) +
                          SharedDependentCondition(rows, key, sharing);
            // A dependent table whose rows another remaining return still shares is left alone.
            if (sharing.exists())
                continue;
            BoundStatement dependent;
            dependent.sql =
                QStringLiteral("DELETE FROM \"%1\" WHERE ").arg(rows.table) + DependentCondition(rows, key, dependent);
            dependent.exec();
        }
        // An empty string is the success answer that RunOperation passes back.
        return QString();
    });
}

} // namespace returns
