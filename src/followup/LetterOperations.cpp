/*
 * Stores, cancels and guards the follow-up letters written on return rows and in the overpayment
 * table. Each save wraps its work in RunNumbered, whose body reopens the target row under lock,
 * writes the clerk's values and then the number through ApplyLetterNumber, and posts; a refusal
 * string returns from the body before the post and is handed back to the caller.
 * CancelUnderpayment runs CancellationRefusal inside its own operation before it clears the
 * assessment columns and writes a history row. SaveOverpayment checks again when the insert
 * throws, so a row another workstation created meanwhile becomes a refusal rather than a fault.
 */
#include "followup/LetterOperations.h"

#include "followup/InstalmentOperations.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

using platform::db::BoundStatement;
using platform::db::Query;

namespace followup {

const QString RowNotFound = QStringLiteral("Referensi belum terdaftar...!!!");
const QString UnderpaymentPaid = QStringLiteral("SKPD sudah pernah dibayar, tidak bisa dibatalkan...!!!");
const QString OverpaymentExists = QStringLiteral("Data SKPDLB sudah pernah dibuat...!!!");

// Example: noun "SKPDKB" and number 17 give "Nomor SKPDKB 17 sudah dipakai, ketik nomor
// lain...!!!".
QString NumberUsedRefusal(const LetterNumber &n, qint64 number)
{
    return QStringLiteral("Nomor %1 %2 sudah dipakai, ketik nomor lain...!!!").arg(n.noun).arg(number);
}

namespace {

// Inside the save's transaction: the number the letter stores, and whether
// it is a number the letter did not hold before.
QString numberToStore(const LetterNumber &n, qint64 *number, bool *fresh)
{
    // An automatic number is drawn from the sequence here, so it always counts as fresh and is not
    // checked for use; a clash only shows as the unique index's DbError, which RunNumbered
    // handles.
    if (n.automatic()) {
        *number = assessments::TakeDocumentNumber(n.numbering);
        *fresh = true;
        return {};
    }
    *number = *n.typed;
    *fresh = !(n.stored && *n.stored == *n.typed);
    if (*fresh && assessments::DocumentNumberInUse(n.numbering, *number))
        return NumberUsedRefusal(n, *number);
    return {};
}

// Writes every column of the map onto a row already in edit or append state; an empty map writes
// nothing.
void setValues(Query &row, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.setValue(it.key(), it.value());
}

} // namespace

// Only a fresh number is reported through `taken`, so a kept stored number leaves `taken` at 0 and
// RunNumbered rethrows an index fault instead of retrying or refusing.
QString ApplyLetterNumber(Query &row, const LetterNumber &n, qint64 *taken, qint64 *number)
{
    bool fresh = false;
    const QString refusal = numberToStore(n, number, &fresh);
    if (!refusal.isEmpty())
        return refusal;
    if (fresh)
        *taken = *number;
    row.setValue(n.column, *number);
    return {};
}

QString SaveReturnLetter(const ReturnLetter &letter, qint64 *stored)
{
    qint64 number = 0;
    // A letter without a LetterNumber passes null, so any DbError of its save is rethrown
    // unchanged.
    const QString refusal = RunNumbered(letter.number ? &*letter.number : nullptr, [&](qint64 *taken) {
        Query row;
        OpenLetterRow(row, letter.key, true);
        // The row is read again under lock inside the transaction; a row deleted since the window
        // loaded it gives RowNotFound.
        if (row.isEmpty())
            return RowNotFound;
        row.edit();
        setValues(row, letter.values);
        // The number is set after `values`, so a number column that also appears in `values` ends
        // up holding the number.
        if (letter.number) {
            const QString r = ApplyLetterNumber(row, *letter.number, taken, &number);
            if (!r.isEmpty())
                return r;
        }
        row.post();
        return QString();
    });
    // `stored` is written only when the save succeeded; an unnumbered letter reports 0.
    if (refusal.isEmpty() && stored)
        *stored = number;
    return refusal;
}

QString CancellationRefusal(const LetterKey &key)
{
    Query row;
    OpenLetterRow(row, key, false);
    if (row.isEmpty())
        return RowNotFound;
    // A booked underpayment payment of the taxpayer and month, of any tax.
    const QString kind = QStringLiteral(" AND AYSU IN ('K', 'k')");
    // Only the taxpayer, year and month are matched here, not the day, location or tax kind, so
    // any booked 'K' or 'k' receipt of that month blocks the cancellation.
    if (BoundStatement(QStringLiteral("SELECT 1 FROM \"seto\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2") + kind,
                       {key.row.nopok, key.row.thp, key.row.blp})
            .exists())
        return UnderpaymentPaid;
    // An order of the row that the bank has still to validate and book.
    if (BoundStatement(
            QStringLiteral("SELECT 1 FROM \"setbpd\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND "
                           "COALESCE(HRP, 0) = :p3 AND COALESCE(KEP, 0) = :p4 AND AYT = :p5") +
                kind,
            {key.row.nopok, key.row.thp, key.row.blp, key.row.hrp, key.location, row.value(QStringLiteral("AYT"))})
            .exists())
        return UnderpaymentPaid;
    // A paid or ordered instalment of the row's instalment decision.
    if (row.asInteger(QStringLiteral("NOANG")) > 0 &&
        ReadScheduleState(key.row.nopok, key.row.thp, key.row.blp).locked())
        return UnderpaymentPaid;
    return {};
}

QString CancelUnderpayment(const LetterKey &key)
{
    return RunOperation([&] {
        Query row;
        // The row is locked before the checks; if it is gone, CancellationRefusal's own look-up
        // returns RowNotFound before any edit.
        OpenLetterRow(row, key, true);
        const QString refusal = CancellationRefusal(key);
        if (!refusal.isEmpty())
            return refusal;
        row.edit();
        // Each listed column is set to a null QVariant, not to zero.
        for (const char *column : {"HRPER", "BLPER", "THPER", "NOPER", "PAJAKP", "THKB", "BLKB", "HRKB", "AYKB", "NOKB",
                                   "BUKB", "ADKB", "RPKB", "THBKB", "BLBKB", "HRBKB"})
            row.setValue(QString::fromLatin1(column), QVariant());
        row.post();
        // The history row is written inside the same operation, after the post.
        SaveHistory(QStringLiteral("Hapus Ketetapan SKPDKB") + key.row.table + QStringLiteral(" TH:") +
                        QString::number(key.row.thp) + QStringLiteral(" BL:") + QString::number(key.row.blp) +
                        QStringLiteral(" Berhasil, Nopok :") + QString::number(key.row.nopok),
                    shellState().OperatorName, QStringLiteral("Hapus Ketetapan"));
        return QString();
    });
}

void OpenOverpaymentRow(Query &row, const LetterKey &k, int ayt, bool lock)
{
    BoundStatement st(QStringLiteral("SELECT * FROM \"reflebihbayar\" WHERE REFLEBIHBAYAR_NOPOK = :p0 AND "
                                     "REFLEBIHBAYAR_THP = :p1 AND REFLEBIHBAYAR_BLP = :p2 AND "
                                     "COALESCE(REFLEBIHBAYAR_HRP, 0) = :p3 AND REFLEBIHBAYAR_AYT = :p4"),
                      {k.row.nopok, k.row.thp, k.row.blp, k.row.hrp, ayt});
    // The lock clause is chosen by the engine of the row's connection.
    if (lock)
        st.sql += platform::db::Dialect::forUpdate(row.connection().engine());
    row.close();
    st.applyTo(row);
    row.setUpdateTable(QStringLiteral("reflebihbayar"),
                       {QStringLiteral("REFLEBIHBAYAR_NOPOK"), QStringLiteral("REFLEBIHBAYAR_THP"),
                        QStringLiteral("REFLEBIHBAYAR_BLP"), QStringLiteral("REFLEBIHBAYAR_HRP"),
                        QStringLiteral("REFLEBIHBAYAR_AYT")});
    row.open();
}

QString SaveOverpayment(const Overpayment &o, qint64 *stored)
{
    qint64 number = 0;
    // Opens its own unlocked query, outside the transaction body that failed.
    auto exists = [&o] {
        Query row;
        OpenOverpaymentRow(row, o.returnKey, o.ayt);
        return !row.isEmpty();
    };
    QString refusal;
    try {
        refusal = RunNumbered(&o.number, [&](qint64 *taken) {
            Query row;
            OpenOverpaymentRow(row, o.returnKey, o.ayt, true);
            // A new assessment is refused when a row already exists for the return row and tax
            // kind.
            if (o.isNew) {
                if (!row.isEmpty())
                    return OverpaymentExists;
                Query ret;
                // The return row is read unlocked only to copy its key and account columns.
                OpenLetterRow(ret, o.returnKey, false);
                if (ret.isEmpty())
                    return RowNotFound;
                row.append();
                const QString prefix = QStringLiteral("REFLEBIHBAYAR_");
                for (const char *column : {"NOPOK", "THP", "BLP", "HRP", "KE", "GOL", "PEND", "PAD", "PJK", "JEN"})
                    row.setValue(prefix + QString::fromLatin1(column), ret.value(QString::fromLatin1(column)));
                row.setValue(prefix + QStringLiteral("AYT"), o.ayt);
                // The creation day comes from the server clock, split into the THTLB, BLTLB and
                // HRTLB columns.
                const DateParts made = PartsOfDate(ServerNow().date());
                row.setValue(prefix + QStringLiteral("THTLB"), made.year);
                row.setValue(prefix + QStringLiteral("BLTLB"), made.month);
                row.setValue(prefix + QStringLiteral("HRTLB"), made.day);
            } else {
                if (row.isEmpty())
                    return RowNotFound;
                row.edit();
            }
            setValues(row, o.values);
            const QString r = ApplyLetterNumber(row, o.number, taken, &number);
            if (!r.isEmpty())
                return r;
            row.post();
            return QString();
        });
    } catch (const platform::db::DbError &) {
        // Another workstation created the row between the look-up and the insert.
        if (o.isNew && exists())
            return OverpaymentExists;
        throw;
    }
    if (refusal.isEmpty() && stored)
        *stored = number;
    return refusal;
}

} // namespace followup
