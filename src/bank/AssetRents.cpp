#include "bank/AssetRents.h"

#include "bank/BillboardOrders.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "returns/SaveReturn.h"
#include "rules/Dates.h"
#include "services/Operation.h"

#include <QSet>

using platform::db::BoundStatement;
using platform::db::Query;

namespace bank {

namespace {

// The columns of the billboard's row that a new rent row takes, under the
// rent table's names: every column both tables have (compared without regard
// to case, as the engines spell them differently), except the surrogate
// number, the key (written from the rent's key) and, unless asked, the
// contract value.
QVariantMap copiedColumns(const Query &billboard, bool contractValue)
{
    Query rent;
    BoundStatement(QStringLiteral("SELECT * FROM \"sptaset\" WHERE 1 = 0")).applyTo(rent);
    rent.open();
    QSet<QString> skipped{QStringLiteral("tblpendataan_id"),
                          QStringLiteral("nopok"),
                          QStringLiteral("thp"),
                          QStringLiteral("blp"),
                          QStringLiteral("hrp"),
                          QStringLiteral("ke")};
    if (!contractValue)
        skipped.insert(QStringLiteral("nilaikontrak"));
    QVariantMap values;
    for (const QString &field : billboard.fieldNames()) {
        if (skipped.contains(field.toLower()) || !rent.hasField(field))
            continue;
        values.insert(rent.fieldNames().at(rent.fieldIndex(field)), billboard.value(field));
    }
    return values;
}

QString saveNew(const RentSave &save)
{
    Query billboard;
    switch (OpenBillboardRow(billboard, save.key, true)) {
    case RowFound::None:
        return refusal::NoBillboard;
    case RowFound::Several:
        return refusal::SeveralBillboards;
    case RowFound::One:
        break;
    }
    if (RentOrderExists(save.key))
        return refusal::RentValidated;
    returns::ReturnSave row;
    row.key = RentKey(save.key);
    row.values = copiedColumns(billboard, save.copyContractValue);
    // Case-insensitive names: replace what the copy put under the engine's spelling.
    auto put = [&row](const QString &column, const QVariant &value) {
        for (auto it = row.values.begin(); it != row.values.end(); ++it)
            if (it.key().compare(column, Qt::CaseInsensitive) == 0) {
                it.value() = value;
                return;
            }
        row.values.insert(column, value);
    };
    put(QStringLiteral("PJK"), RentPjk);
    put(QStringLiteral("AYT"), RentAyt);
    put(QStringLiteral("JEN"), RentJen);
    const DateParts date = PartsOfDate(save.rentDate);
    put(QStringLiteral("THASET"), date.year);
    put(QStringLiteral("BLASET"), date.month);
    put(QStringLiteral("HRASET"), date.day);
    for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
        put(it.key(), it.value());
    row.isNew = true;
    row.audited = false;
    const QString refusal = returns::SaveReturn(row);
    return refusal == returns::ReturnExists ? refusal::RentEntered : refusal;
}

QString saveChange(const RentSave &save)
{
    Query row;
    OpenRentRow(row, save.key, true);
    if (row.isEmpty())
        return refusal::NoRentRow;
    // Under the row's lock (or the embedded file's): an order cannot come
    // between this test and the write.
    if (RentOrderExists(save.key))
        return refusal::RentValidated;
    row.edit();
    for (auto it = save.values.cbegin(); it != save.values.cend(); ++it)
        row.setValue(it.key(), it.value());
    row.post();
    return QString();
}

} // namespace

QString SaveRent(const RentSave &save)
{
    return RunOperation([&] { return save.isNew ? saveNew(save) : saveChange(save); });
}

} // namespace bank
