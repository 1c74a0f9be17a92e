/*
 * Stores a re-assessed billboard row and its history row inside one RunOperation call. The
 * billboard row is checked, written and posted first. Then the history row is opened again and
 * compared with what the window loaded, and it is created or edited with the row's key, copied row
 * columns and the window's history values. Column names of the history tables always pass through
 * HistoryColumn, and a key conflict on a new row is turned into a refusal by postNew.
 */
#include "advertisement/SaveReassessment.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "returns/SaveReturn.h"
#include "services/Operation.h"

using platform::db::Query;

namespace advertisement {

const QString SavedElsewhere =
    QStringLiteral("Data reklame ini baru saja disimpan dari komputer lain, tampilkan data sekali lagi...!!!");

namespace {

const int AdvertisementKind = 4; // AYT of the advertisement accounts

// A nonempty NOSSP marks a paid row, the same test ReassessmentWindow::refusesChange uses.
bool isPaid(const Query &row) { return !row.asString(QStringLiteral("NOSSP")).isEmpty(); }

// Posts a new row; another workstation that stored the same key meanwhile makes
// the unique index refuse it, which is undone on its own and answered by
// `refusal` when `taken()` then finds the key stored.
QString postNew(Query &q, const QString &refusal, const std::function<bool()> &taken)
{
    // Empty string means stored; otherwise the given refusal text is returned.
    return platform::db::WriteUnlessStoredMeanwhile(
               q.connection(), [&q] { q.post(); }, taken)
               ? QString()
               : refusal;
}

} // namespace

// Prefixes the short name with the table's column prefix; for example, Relief and "RPBARU" give
// "REFHISTKERINGANAN_RPBARU".
QString HistoryColumn(BillboardHistory history, const char *name)
{
    return (history == BillboardHistory::Relief ? QStringLiteral("REFHISTKERINGANAN_")
                                                : QStringLiteral("REFHISTSKPDKHUSUS_")) +
           QString::fromLatin1(name);
}

void OpenBillboardHistory(Query &history, BillboardHistory table, const ReturnKey &key)
{
    auto c = [table](const char *name) { return HistoryColumn(table, name); };
    // Only the relief table is filtered on AYT, and its month and day are compared through
    // COALESCE, so null matches 0. The supplementary table compares month and day directly.
    if (table == BillboardHistory::Relief) {
        history.setSql(QStringLiteral("select * from \"refhistkeringanan\" where %1 = :nopok and %2 = :thp and "
                                      "COALESCE(%3, 0) = :blp and COALESCE(%4, 0) = :hrp and %5 = :ke and %6 = :ayt")
                           .arg(c("NOPOK"), c("THP"), c("BLP"), c("HRP"), c("KE"), c("AYT")));
        history.bind(QStringLiteral("ayt"), AdvertisementKind);
        history.setUpdateTable(QStringLiteral("refhistkeringanan"),
                               {c("NOPOK"), c("THP"), c("BLP"), c("HRP"), c("KE"), c("AYT")});
    } else {
        history.setSql(QStringLiteral("select * from \"refhistskpdkhusus\" where %1 = :nopok and %2 = :thp and "
                                      "%3 = :blp and %4 = :hrp and %5 = :ke")
                           .arg(c("NOPOK"), c("THP"), c("BLP"), c("HRP"), c("KE")));
        history.setUpdateTable(QStringLiteral("refhistskpdkhusus"),
                               {c("NOPOK"), c("THP"), c("BLP"), c("HRP"), c("KE")});
    }
    history.bind(QStringLiteral("nopok"), key.nopok);
    history.bind(QStringLiteral("thp"), key.thp);
    history.bind(QStringLiteral("blp"), key.blp);
    history.bind(QStringLiteral("hrp"), key.hrp);
    // A missing location is bound as 0, the same value SaveReassessment writes into KE.
    history.bind(QStringLiteral("ke"), key.ke.value_or(0));
    history.open();
}

QString SaveReassessment(const Reassessment &r)
{
    return RunOperation([&] {
        Query row;
        returns::OpenReturnRow(row, r.key, true);
        // A new row is refused when its key is already stored, and otherwise gets its key columns
        // set before the window's values.
        if (r.isNew) {
            if (!row.isEmpty())
                return returns::ReturnExists;
            row.append();
            row.setValue(QStringLiteral("NOPOK"), r.key.nopok);
            row.setValue(QStringLiteral("THP"), r.key.thp);
            row.setValue(QStringLiteral("BLP"), r.key.blp);
            row.setValue(QStringLiteral("HRP"), r.key.hrp);
            row.setValue(QStringLiteral("KE"), r.key.ke.value_or(0));
            row.setValue(QStringLiteral("KDRE"), r.key.kdre);
        } else {
            if (row.isEmpty())
                return returns::ReturnNotFound;
            // Only payment locks a row here; an assessed but unpaid row is edited as usual.
            if (isPaid(row))
                return returns::ReturnLocked;
            row.edit();
        }
        for (auto it = r.values.cbegin(); it != r.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        if (r.isNew) {
            // If the unique index refuses the post, this check looks for the key again and,
            // finding it, returns ReturnExists.
            const QString refusal = postNew(row, returns::ReturnExists, [&r] {
                Query again;
                returns::OpenReturnRow(again, r.key);
                return !again.isEmpty();
            });
            if (!refusal.isEmpty())
                return refusal;
        } else {
            row.post();
        }

        auto c = [&r](const char *name) { return HistoryColumn(r.history, name); };
        Query history;
        OpenBillboardHistory(history, r.history, r.key);
        // Refuses when existence differs from the load, as in loaded absent but found now or
        // loaded present but gone now, or when the stored RPBARU text no longer matches the loaded
        // one.
        if (history.isEmpty() == r.historyExisted ||
            (r.historyExisted && history.asString(c("RPBARU")) != r.historyStamp))
            return SavedElsewhere;
        const bool making = history.isEmpty();
        if (making) {
            history.append();
            // Keys are short names, so "RPLAMA" is written as the table's prefixed RPLAMA column.
            for (auto it = r.firstHistoryValues.cbegin(); it != r.firstHistoryValues.cend(); ++it)
                history.setValue(HistoryColumn(r.history, qPrintable(it.key())), it.value());
        } else {
            history.edit();
        }
        history.setValue(c("NOPOK"), r.key.nopok);
        history.setValue(c("THP"), r.key.thp);
        history.setValue(c("BLP"), r.key.blp);
        history.setValue(c("HRP"), r.key.hrp);
        history.setValue(c("KE"), r.key.ke.value_or(0));
        // AYT is written to both history tables, although only the relief query filters on it.
        history.setValue(c("AYT"), AdvertisementKind);
        // These columns are copied from the billboard row as just posted, so the history row
        // follows the row's latest values.
        for (const char *field : {"GOL", "PEND", "PAD", "PJK", "JEN", "THPER", "BLPER", "HRPER", "NOPER"})
            history.setValue(c(field), row.value(QString::fromLatin1(field)));
        // Window values are applied last and so override anything set above under the same column.
        for (auto it = r.historyValues.cbegin(); it != r.historyValues.cend(); ++it)
            history.setValue(HistoryColumn(r.history, qPrintable(it.key())), it.value());
        if (!making) {
            history.post();
            return QString();
        }
        // A history row created by another workstation after the check above is refused with
        // SavedElsewhere.
        return postNew(history, SavedElsewhere, [&r] {
            Query again;
            OpenBillboardHistory(again, r.history, r.key);
            return !again.isEmpty();
        });
    });
}

} // namespace advertisement
