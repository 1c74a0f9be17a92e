/*
 * Writes and clears the dismantling guarantee on a billboard row, each inside RunOperation. Both
 * operations open the one row at the key through openOne and then check whether the guarantee may
 * still change. Only after that do they edit, set the columns and post. A failed check returns its
 * refusal text with nothing written; success returns an empty string.
 */
#include "bank/Guarantees.h"

#include "platform/db/Query.h"
#include "services/Operation.h"

using platform::db::Query;

namespace bank {

namespace {

// The billboard's one row, locked; the refusal when there is none or several.
QString openOne(Query &row, const BillboardKey &key)
{
    switch (OpenBillboardRow(row, key, true)) {
    case RowFound::None:
        return refusal::NoBillboard;
    case RowFound::Several:
        return refusal::SeveralBillboards;
    case RowFound::One:
        break;
    }
    // Empty means exactly one row was found and is now open in `row`.
    return QString();
}

} // namespace

bool GuaranteeLocked(const Query &billboard, const BillboardKey &key)
{
    // A slip number of only spaces counts as unpaid. The order lookup runs only when NOSSP is
    // blank, because || short-circuits.
    return !billboard.asString(QStringLiteral("NOSSP")).trimmed().isEmpty() || GuaranteeOrderExists(key);
}

QString SaveGuarantee(const GuaranteeSave &save)
{
    return RunOperation([&] {
        Query row;
        if (const QString refusal = openOne(row, save.key); !refusal.isEmpty())
            return refusal;
        if (GuaranteeLocked(row, save.key))
            return refusal::GuaranteeLocked;
        row.edit();
        for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        row.post(); // one row, by its full key
        return QString();
    });
}

QString ClearGuarantee(const BillboardKey &key)
{
    return RunOperation([&] {
        Query row;
        if (const QString refusal = openOne(row, key); !refusal.isEmpty())
            return refusal;
        // Clearing checks only the guarantee order, not NOSSP, unlike saving.
        if (GuaranteeOrderExists(key))
            return refusal::GuaranteeNotCleared;
        row.edit();
        for (const char *column : {"NOANG", "KDTAGIH"})
            row.setValue(QString::fromLatin1(column), QStringLiteral("0"));
        for (const char *column : {"RPANG1", "RPANG2", "RPANG4", "RPANG5", "TLPC"})
            row.setValue(QString::fromLatin1(column), 0);
        row.post();
        return QString();
    });
}

} // namespace bank
