#include "returns/SaveReturn.h"

#include "office/rules/RegisterRules.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "returns/ReturnStatements.h"
#include "returns/rules/ReturnKinds.h"
#include "returns/rules/ReturnTables.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QStringList>

#include <stdexcept>

using platform::db::Query;

namespace returns {

const QString ReturnExists = QStringLiteral("SPT Sudah pernah Diinputkan....");
const QString ReturnLocked = QStringLiteral("Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!");
const QString ReturnNotFound = QStringLiteral("Data SPT tidak ditemukan lagi, mungkin telah dihapus...!!!");

namespace {

// The table's name goes into the statement's text: only a return table may.
QString checkedTable(const ReturnKey &key)
{
    if (!ReturnKindOfTable(key.table))
        throw std::invalid_argument("Bukan tabel SPT: " + key.table.toStdString());
    return key.table;
}

QString stored(const QVariant &v) { return platform::db::displayText(v); }

} // namespace

namespace {
// After a failed insert: the period holds a return that is not the placeholder
// this one was to replace.
bool anotherReturnStored(const ReturnSave &save)
{
    Query row;
    OpenReturnRow(row, save.key);
    return !row.isEmpty() && !(save.replacesPlaceholder && IsMissingReturnPlaceholder(SignsOfRow(row)));
}
} // namespace

void OpenReturnRow(Query &row, const ReturnKey &key, bool lock)
{
    const ReturnTable *table = ReturnTableNamed(checkedTable(key));
    if (!table)
        throw std::invalid_argument("Tabel SPT tanpa uraian kunci: " + key.table.toStdString());
    platform::db::BoundStatement st;
    st.sql = QStringLiteral("select * from \"%1\" where ").arg(table->table) + KeyCondition(*table, key, st);
    if (lock)
        st.sql += platform::db::Dialect::forUpdate(row.connection().engine());
    st.applyTo(row);
    QStringList keyColumns;
    for (KeyPart part : table->key)
        keyColumns << KeyColumn(part);
    row.setUpdateTable(table->table, keyColumns);
    row.open();
}

ReturnRowSigns SignsOfRow(const Query &row)
{
    auto v = [&row](const char *field) { return row.value(QString::fromLatin1(field)); };
    return {v("BLP"), v("HRSPT"), v("HRESPT"), v("BLESPT"), v("RPOMZ"), v("PAJAK"), v("NOSKP"), v("NOSSP")};
}

QString SaveReturn(const ReturnSave &save)
{
    try {
        return RunOperation([&] {
            Query row;
            OpenReturnRow(row, save.key, true);
            if (save.isNew) {
                if (!row.isEmpty()) {
                    if (!save.replacesPlaceholder || !IsMissingReturnPlaceholder(SignsOfRow(row)))
                        return ReturnExists;
                    row.deleteRow(); // the placeholder gives way to the return, in this transaction
                }
                row.append();
                row.setValue(QStringLiteral("NOPOK"), save.key.nopok);
                row.setValue(QStringLiteral("THP"), save.key.thp);
                row.setValue(QStringLiteral("BLP"), save.key.blp);
                if (save.key.hrp != 0)
                    row.setValue(QStringLiteral("HRP"), save.key.hrp);
            } else {
                if (row.isEmpty())
                    return ReturnNotFound;
                if (IsProcessedReturn(SignsOfRow(row)))
                    return ReturnLocked;
                row.edit();
            }
            for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
                row.setValue(it.key(), it.value());
            const QString id = registerrules::AuditIdentifier(
                stored(row.value(QStringLiteral("GOL"))), QString::number(save.key.nopok),
                stored(row.value(QStringLiteral("KEC"))), stored(row.value(QStringLiteral("KEL"))));
            row.post();
            SaveHistory(QStringLiteral("Entri data Pendataan ") + save.accountName + QStringLiteral(" TH:") +
                            QString::number(save.key.thp) + QStringLiteral(" BL:") + QString::number(save.key.blp) +
                            QStringLiteral(" Berhasil, Nopok :") + id,
                        shellState().OperatorName,
                        save.isNew ? QStringLiteral("Input Data") : QStringLiteral("Update Data"));
            return QString();
        });
    } catch (const platform::db::DbError &) {
        // Another workstation stored the period's return between the look-up
        // and the insert: the table's key refused the second row.
        if (save.isNew && anotherReturnStored(save))
            return ReturnExists;
        throw;
    }
}

} // namespace returns
