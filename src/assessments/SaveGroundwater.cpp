/*
 * Writes groundwater returns, reminders and reliefs, each inside RunOperation, where a non-empty
 * string returned by the body is handed back as the refusal. The return save stores the row
 * through returns::SaveReturn, then the settings row in tbair, then replaces the month's tier
 * rows. The relief edits the return row, replaces its tier rows, and creates or updates the
 * history row that OpenGroundwaterReliefHistory finds. writeTierRows serves both saves, and the
 * history key always carries GroundwaterKind.
 */
#include "assessments/SaveGroundwater.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "returns/SaveReminder.h"
#include "rules/Dates.h"
#include "rules/RegisterRules.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

using platform::db::BoundStatement;
using platform::db::Query;

namespace assessments {

namespace {

// Stored in AYT and used in the history row's key, so every relief history row this file opens or
// writes carries it.
const int GroundwaterKind = 8;

QString column(const char *name) { return QStringLiteral("REFHISTKERINGANAN_") + QString::fromLatin1(name); }

// Replaces rather than merges: all stored tier rows for the key's NOPOK, THP and BLP are deleted,
// then each map becomes one new row, so an empty list leaves none. The key columns are set before
// the map's values, so a map entry named NOPOK, THP or BLP would override them.
void writeTierRows(const ReturnKey &key, const QList<QVariantMap> &rows)
{
    BoundStatement(QStringLiteral("DELETE FROM \"tblairtanahdetil\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2"),
                   {key.nopok, key.thp, key.blp})
        .exec();
    Query tiers;
    // The 1 = 0 condition opens an empty result, which gives a row set to append to without
    // loading the stored rows.
    tiers.setSql(QStringLiteral("select * from \"tblairtanahdetil\" where 1 = 0"));
    tiers.open();
    for (const QVariantMap &values : rows) {
        tiers.append();
        tiers.setValue(QStringLiteral("NOPOK"), key.nopok);
        tiers.setValue(QStringLiteral("THP"), key.thp);
        tiers.setValue(QStringLiteral("BLP"), key.blp);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            tiers.setValue(it.key(), it.value());
        tiers.post();
    }
}

void writeSettings(qint64 nopok, const GroundwaterSettings &settings)
{
    Query row;
    row.setSql(QStringLiteral("select * from \"tbair\" where NOPOK = :nopok"));
    row.bind(QStringLiteral("nopok"), nopok);
    row.setUpdateTable(QStringLiteral("tbair"), {QStringLiteral("NOPOK")});
    row.open();
    // When no settings are stored, the row is inserted with NOPOK and the given values.
    if (row.isEmpty()) {
        row.append();
        row.setValue(QStringLiteral("NOPOK"), nopok);
        for (auto it = settings.values.cbegin(); it != settings.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        // Another workstation may store the taxpayer's first settings at the
        // same moment: its row stands.
        platform::db::WriteUnlessStoredMeanwhile(
            row.connection(), [&row] { row.post(); },
            [nopok] {
                return BoundStatement(QStringLiteral("SELECT 1 FROM \"tbair\" WHERE NOPOK = :p0"), {nopok}).exists();
            });
        return;
    }
    // A row exists although the taxpayer had none when the return was opened, so another
    // workstation stored it after that, and this save leaves it alone.
    if (settings.isNew)
        return; // stored by another workstation meanwhile: its row stands
    // Otherwise only the given columns change, and every other column keeps its stored value.
    row.edit();
    for (auto it = settings.values.cbegin(); it != settings.values.cend(); ++it)
        row.setValue(it.key(), it.value());
    row.post();
}

} // namespace

QString SaveGroundwaterReturn(const GroundwaterReturnSave &save)
{
    return RunOperation([&] {
        // A refusal from SaveReturn returns before the settings and tier rows are written.
        if (const QString refusal = returns::SaveReturn(save.row); !refusal.isEmpty())
            return refusal;
        // Settings are written only when given; when absent they stay as stored.
        if (save.settings)
            writeSettings(save.row.key.nopok, *save.settings);
        writeTierRows(save.row.key, save.tierRows);
        return QString();
    });
}

QString SaveGroundwaterReminder(const returns::ReturnSave &save)
{
    return RunOperation([&] {
        if (const QString refusal = returns::SaveReminder(save); !refusal.isEmpty())
            return refusal;
        // Reads a column from the saved values as display text for the audit identifier.
        auto text = [&save](const char *c) {
            return platform::db::displayText(save.values.value(QString::fromLatin1(c)));
        };
        const QString id =
            registerrules::AuditIdentifier(text("GOL"), QString::number(save.key.nopok), text("KEC"), text("KEL"));
        SaveHistory(QStringLiteral("Entri Teguran SPTPD data Pendataan ") + save.accountName + QStringLiteral(" TH:") +
                        QString::number(save.key.thp) + QStringLiteral(" BL:") + QString::number(save.key.blp) +
                        QStringLiteral(" Berhasil, Nopok :") + id,
                    shellState().OperatorName,
                    save.isNew ? QStringLiteral("Input Data") : QStringLiteral("Update Data"));
        return QString();
    });
}

void OpenGroundwaterReliefHistory(Query &history, const ReturnKey &key)
{
    // COALESCE lets a day of 0 match a stored NULL day, which is how RelieveGroundwaterReturn
    // writes HRP, so a key with hrp 0 finds the row whose HRP is NULL.
    history.setSql(QStringLiteral("select * from \"refhistkeringanan\" where REFHISTKERINGANAN_NOPOK = :nopok and "
                                  "REFHISTKERINGANAN_THP = :thp and REFHISTKERINGANAN_BLP = :blp and "
                                  "COALESCE(REFHISTKERINGANAN_HRP, 0) = :hrp and REFHISTKERINGANAN_AYT = :ayt"));
    history.setUpdateTable(QStringLiteral("refhistkeringanan"),
                           {column("NOPOK"), column("THP"), column("BLP"), column("HRP"), column("AYT")});
    history.bind(QStringLiteral("nopok"), key.nopok);
    history.bind(QStringLiteral("thp"), key.thp);
    history.bind(QStringLiteral("blp"), key.blp);
    history.bind(QStringLiteral("hrp"), key.hrp);
    history.bind(QStringLiteral("ayt"), GroundwaterKind);
    history.open();
}

QString RelieveGroundwaterReturn(const GroundwaterRelief &relief)
{
    return RunOperation([&] {
        Query row;
        // The return must exist and must not be processed; each failure returns its refusal before
        // anything is written.
        returns::OpenReturnRow(row, relief.key, true);
        if (row.isEmpty())
            return returns::ReturnNotFound;
        if (returns::IsProcessedReturn(returns::SignsOfRow(row)))
            return returns::ReturnLocked;
        // Tax and interest are read before the relief's values are applied. They reach the history
        // only when the history row is created, so a later relief keeps the amounts from before
        // the first one.
        const QVariant taxBefore = row.value(QStringLiteral("PAJAK"));
        const QVariant interestBefore = row.value(QStringLiteral("BUSPT"));
        row.edit();
        for (auto it = relief.values.cbegin(); it != relief.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        row.setValue(QStringLiteral("PCRING"), relief.percent);
        row.post();
        // The tier rows are replaced with the relief's, as in the return save.
        writeTierRows(relief.key, relief.tierRows);

        Query history;
        OpenGroundwaterReliefHistory(history, relief.key);
        if (history.isEmpty()) {
            history.append();
            history.setValue(column("RPLAMA"), taxBefore);
            history.setValue(column("BULAMA"), interestBefore);
        } else {
            history.edit();
        }
        // These are copied from the return row after its post, so they hold the relieved values.
        for (const char *field : {"THP", "BLP", "KE", "GOL", "NOPOK", "PEND", "PAD", "PJK", "JEN", "THPER", "BLPER",
                                  "HRPER", "NOPER", "PAJAKP"})
            history.setValue(column(field), row.value(QString::fromLatin1(field)));
        // A day of 0 is stored as NULL, so a return with hrp 0 gets HRP NULL, which the COALESCE
        // lookup still finds.
        history.setValue(column("HRP"), relief.key.hrp == 0 ? QVariant() : QVariant(relief.key.hrp));
        history.setValue(column("AYT"), GroundwaterKind);
        history.setValue(column("PCRING"), relief.percent);
        // An invalid decision date leaves the decision-date columns unset by this relief: as
        // appended on a new row, or from the earlier relief on an updated one.
        if (relief.decided.isValid()) {
            const DateParts decided = PartsOfDate(relief.decided);
            history.setValue(column("THRING"), decided.year);
            history.setValue(column("BLRING"), decided.month);
            history.setValue(column("HRRING"), decided.day);
        }
        history.setValue(column("NORING"), relief.registration);
        history.setValue(column("NOSURAT"), relief.letter);
        // RPBARU and BUBARU take the tax and interest after the relief, pairing with RPLAMA and
        // BULAMA, which hold the amounts from before the first relief.
        history.setValue(column("RPRING"), row.value(QStringLiteral("RPRING")));
        history.setValue(column("BUBARU"), row.value(QStringLiteral("BUSPT")));
        history.setValue(column("RPBARU"), row.value(QStringLiteral("PAJAK")));
        history.post();
        return QString();
    });
}

} // namespace assessments
