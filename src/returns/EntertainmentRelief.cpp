/*
 * Recomputes the tax of an entertainment return after a relief percentage and records the relief
 * in the "refhistkeringanan" history table. RelieveEntertainmentReturn reads the return row
 * through OpenReturnRow, refuses a missing or paid return, and gets the relief, the tax and the
 * tax before relief from ReliefOfRow. It then writes the clerk's changed columns, the percentage,
 * the relief and the new tax onto the row. Next it opens the return's history row with
 * OpenReliefHistory and either edits it or appends one. An appended row is posted through
 * WriteUnlessStoredMeanwhile, which looks the history up again when the post fails.
 */
#include "returns/EntertainmentRelief.h"

#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/rules/ReturnTax.h"
#include "rules/Dates.h"
#include "services/Operation.h"

using platform::db::Query;

namespace returns {

const QString ReliefSavedElsewhere =
    QStringLiteral("Keringanan SPT ini baru saja disimpan dari komputer lain, tampilkan data sekali lagi...!!!");

namespace {

const QString History = QStringLiteral("refhistkeringanan");
// The AYT value of entertainment history rows, bound as an integer; OpenReliefHistory filters on
// it and every row written here stores it.
const QString EntertainmentKind = QStringLiteral("3");

QString column(const char *name) { return QStringLiteral("REFHISTKERINGANAN_") + QString::fromLatin1(name); }

// A NULL amount becomes nullopt rather than zero, so ComputeRelief can tell a turnover that was
// never filed from a turnover of 0.
std::optional<Money> amountOf(const Query &row, const char *field)
{
    const QString name = QString::fromLatin1(field);
    return row.isNull(name) ? std::nullopt : std::optional<Money>(row.asMoney(name));
}

// A return counts as paid once its NOSSP is non-empty; an assessed but unpaid return passes.
bool isPaid(const Query &row) { return !row.asString(QStringLiteral("NOSSP")).isEmpty(); }

} // namespace

ReliefAmounts ReliefOfRow(const Query &row, int percent)
{
    // Without a stored rate no amounts are computed; only the refusal is filled.
    if (row.isNull(QStringLiteral("TARIFPC"))) {
        ReliefAmounts refused;
        refused.refusal = QStringLiteral("Tarif pajak SPT ini masih kosong, keringanan tidak dapat dihitung...!!!");
        return refused;
    }
    // The day count starts as nullopt and is filled only when JUMHR holds a value.
    StoredTurnover turnover{amountOf(row, "RPOMZ"), amountOf(row, "RPOMT"), std::nullopt};
    if (!row.isNull(QStringLiteral("JUMHR")))
        turnover.days = int(row.asInteger(QStringLiteral("JUMHR")));
    return ComputeRelief(turnover, PercentRate(row.asMoney(QStringLiteral("TARIFPC"))), percent);
}

void OpenReliefHistory(Query &history, const ReturnKey &key)
{
    // Reliefs of one-day returns of one month each have their own row; the
    // entertainment reliefs are told from the groundwater ones by the tax kind.
    history.setSql(QStringLiteral("select * from \"refhistkeringanan\" where REFHISTKERINGANAN_NOPOK = :nopok and "
                                  "REFHISTKERINGANAN_THP = :thp and REFHISTKERINGANAN_BLP = :blp and "
                                  "COALESCE(REFHISTKERINGANAN_HRP, 0) = :hrp and REFHISTKERINGANAN_AYT = :ayt"));
    // The five key columns tell later edits and posts which history row to change.
    history.setUpdateTable(History, {column("NOPOK"), column("THP"), column("BLP"), column("HRP"), column("AYT")});
    history.bind(QStringLiteral("nopok"), key.nopok);
    history.bind(QStringLiteral("thp"), key.thp);
    history.bind(QStringLiteral("blp"), key.blp);
    history.bind(QStringLiteral("hrp"), key.hrp);
    history.bind(QStringLiteral("ayt"), EntertainmentKind.toInt());
    history.open();
}

QString RelieveEntertainmentReturn(const EntertainmentRelief &relief)
{
    return RunOperation([&] {
        Query row;
        OpenReturnRow(row, relief.key, true);
        if (row.isEmpty())
            return ReturnNotFound;
        if (isPaid(row))
            return ReturnLocked;
        const ReliefAmounts amounts = ReliefOfRow(row, relief.percent);
        if (!amounts.refusal.isEmpty())
            return amounts.refusal;
        // The interest is owed on the turnover before relief: it stays.
        const Money interest = row.asMoney(QStringLiteral("BUSPT"));

        row.edit();
        // The clerk's columns go in first, so if the map names PCRING, RPRING or a tax column, the
        // computed values below overwrite it.
        for (auto it = relief.values.cbegin(); it != relief.values.cend(); ++it)
            row.setValue(it.key(), it.value());
        row.setValue(QStringLiteral("PCRING"), relief.percent);
        row.setValue(QStringLiteral("RPRING"), amounts.relief);
        for (const char *field : {"PAJAK", "RPSKP", "RPSSKP"})
            row.setValue(QString::fromLatin1(field), amounts.tax);
        row.post();

        Query history;
        OpenReliefHistory(history, relief.key);
        // RPLAMA and BULAMA are written only when the history row is appended, so later reliefs
        // keep the amounts from before the first relief.
        const bool first = history.isEmpty();
        if (first) {
            history.append();
            history.setValue(column("RPLAMA"), amounts.taxBefore);
            history.setValue(column("BULAMA"), interest);
        } else {
            history.edit();
        }
        // Each listed column is copied under the same name, with the history prefix added, from
        // the return row.
        for (const char *field : {"THP", "BLP", "HRP", "KE", "GOL", "NOPOK", "PEND", "PAD", "PJK", "JEN", "THPER",
                                  "BLPER", "HRPER", "NOPER", "PAJAKP"})
            history.setValue(column(field), row.value(QString::fromLatin1(field)));
        history.setValue(column("AYT"), EntertainmentKind.toInt());
        history.setValue(column("PCRING"), relief.percent);
        // With an invalid decision date the THRING, BLRING and HRRING columns are not set, so an
        // edited history row keeps its earlier decision date.
        if (relief.decided.isValid()) {
            const DateParts decided = PartsOfDate(relief.decided);
            history.setValue(column("THRING"), decided.year);
            history.setValue(column("BLRING"), decided.month);
            history.setValue(column("HRRING"), decided.day);
        }
        history.setValue(column("NORING"), relief.registration);
        history.setValue(column("NOSURAT"), relief.letter);
        history.setValue(column("RPRING"), amounts.relief);
        history.setValue(column("BUBARU"), interest);
        history.setValue(column("RPBARU"), amounts.tax);
        if (!first) {
            history.post();
            return QString();
        }
        // The return's lock queues a second relief of it behind this one; a
        // history row stored meanwhile by any other writer makes the
        // history's key refuse this one, undone on its own.
        const bool written = platform::db::WriteUnlessStoredMeanwhile(
            history.connection(), [&history] { history.post(); },
            [&relief] {
                // The look-up runs on a fresh query, because the history query still holds the row
                // whose post failed.
                Query stored;
                OpenReliefHistory(stored, relief.key);
                return !stored.isEmpty();
            });
        // When the post fails and the fresh look-up finds a row, written is false and the clerk is
        // told to display the data again.
        return written ? QString() : ReliefSavedElsewhere;
    });
}

} // namespace returns
