/*
 * Stores return rows of any described table. OpenReturnRow selects a row by every key part,
 * optionally under the engine's lock, and makes it the query's write target. AppendNewReturn
 * starts a new row and refuses a taken key, and PostNewReturn posts it. SaveReturn joins these
 * steps with the change path and the audit row inside RunOperation.
 */
#include "returns/SaveReturn.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "returns/ReturnStatements.h"
#include "returns/rules/ReturnTables.h"
#include "rules/RegisterRules.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QStringList>

using platform::db::Query;

namespace returns {

const QString ReturnExists = QStringLiteral("SPT Sudah pernah Diinputkan....");
const QString ReturnLocked = QStringLiteral("Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!");
const QString ReturnNotFound = QStringLiteral("Data SPT tidak ditemukan lagi, mungkin telah dihapus...!!!");

namespace {

// Text of a stored value through displayText, used for the parts of the audit identifier.
QString stored(const QVariant &v) { return platform::db::displayText(v); }

// The key's columns of a new row: the taxpayer, year and month always; the
// day, location and kind where the table has them and the key gives one (a
// monthly return keeps no day).
void writeKey(Query &row, const ReturnTable &table, const ReturnKey &key)
{
    for (KeyPart part : table.key) {
        const QString column = KeyColumn(part);
        switch (part) {
        case KeyPart::Taxpayer:
        case KeyPart::Year:
        case KeyPart::Month:
            row.setValue(column, KeyValue(key, part));
            break;
        case KeyPart::Day:
            // A day of zero means the key has none, so the column is left unset rather than
            // written as 0.
            if (key.hrp != 0)
                row.setValue(column, key.hrp);
            break;
        case KeyPart::Location:
            if (key.ke)
                row.setValue(column, *key.ke);
            break;
        case KeyPart::Kind:
            if (!key.kdre.isEmpty())
                row.setValue(column, key.kdre);
            break;
        }
    }
}

} // namespace

void OpenReturnRow(Query &row, const ReturnKey &key, bool lock)
{
    const ReturnTable &table = TableOfKey(key);
    platform::db::BoundStatement st;
    // KeyCondition builds the where clause from the table's key parts and is handed st so it can
    // bind the key's values.
    st.sql = QStringLiteral("select * from \"%1\" where ").arg(table.table) + KeyCondition(table, key, st);
    if (lock)
        st.sql += platform::db::Dialect::forUpdate(row.connection().engine());
    st.applyTo(row);
    QStringList keyColumns;
    for (KeyPart part : table.key)
        keyColumns << KeyColumn(part);
    // Sets the table and its key columns as the write target, so later edit, append, deleteRow and
    // post reach this row.
    row.setUpdateTable(table.table, keyColumns);
    row.open();
}

QString AppendNewReturn(Query &row, const ReturnSave &save)
{
    if (!row.isEmpty()) {
        // A stored row is refused unless this save replaces a placeholder and the row is still
        // one; a real return filed meanwhile thus stays.
        if (!save.replacesPlaceholder || !IsMissingReturnPlaceholder(SignsOfRow(row)))
            return ReturnExists;
        row.deleteRow(); // the placeholder gives way, in this transaction
    }
    row.append();
    writeKey(row, TableOfKey(save.key), save.key);
    return QString();
}

QString PostNewReturn(Query &row, const ReturnKey &key)
{
    // The first callback inserts. If the insert is refused, the second looks the key up afresh,
    // and a row found there turns the answer into ReturnExists.
    const bool written = platform::db::WriteUnlessStoredMeanwhile(
        row.connection(), [&row] { row.post(); },
        [&key] {
            Query stored;
            OpenReturnRow(stored, key);
            return !stored.isEmpty();
        });
    return written ? QString() : ReturnExists;
}

ReturnRowSigns SignsOfRow(const Query &row)
{
    auto v = [&row](const char *field) { return row.value(QString::fromLatin1(field)); };
    // Only some return tables have VOLUM; the others pass a null volume.
    const QVariant volume = row.hasField(QStringLiteral("VOLUM")) ? v("VOLUM") : QVariant();
    return {v("BLP"), v("HRSPT"), v("HRESPT"), v("BLESPT"), v("RPOMZ"), v("PAJAK"), v("NOSKP"), v("NOSSP"), volume};
}

QString SaveReturn(const ReturnSave &save)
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
            row.edit();
        }
        for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        // Built after the values are set and before the post, so GOL, KEC and KEL are read as they
        // will be stored.
        const QString id = registerrules::AuditIdentifier(
            stored(row.value(QStringLiteral("GOL"))), QString::number(save.key.nopok),
            stored(row.value(QStringLiteral("KEC"))), stored(row.value(QStringLiteral("KEL"))));
        if (save.isNew) {
            if (const QString refusal = PostNewReturn(row, save.key); !refusal.isEmpty())
                return refusal;
        } else {
            row.post();
        }
        // With audited false no history row is written; otherwise the text names the operator and
        // marks an input or an update.
        if (save.audited)
            SaveHistory(QStringLiteral("Entri data Pendataan ") + save.accountName + QStringLiteral(" TH:") +
                            QString::number(save.key.thp) + QStringLiteral(" BL:") + QString::number(save.key.blp) +
                            QStringLiteral(" Berhasil, Nopok :") + id,
                        shellState().OperatorName,
                        save.isNew ? QStringLiteral("Input Data") : QStringLiteral("Update Data"));
        return QString();
    });
}

} // namespace returns
