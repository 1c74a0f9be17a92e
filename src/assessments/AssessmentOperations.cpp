/*
 * Issues, corrects, cancels and deletes assessment letters on the return tables, each inside
 * RunOperation, which receives the closure's returned text as the refusal. Statements are
 * assembled as BoundStatement text with every value bound through add, and each row is addressed
 * by returns::KeyCondition only after describedTable has accepted the table. A number clash is
 * checked twice: numberTaken looks before an update, and guardedUpdate runs the update inside a
 * savepoint, where a database error counts as a refusal. A successful correction, cancellation or
 * deletion writes an audit row through SaveHistory, ending in AuditTail's text.
 */
#include "assessments/AssessmentOperations.h"

#include "assessments/AssessmentStatements.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Savepoint.h"
#include "returns/DeleteReturn.h"
#include "returns/ReturnStatements.h"
#include "rules/Dates.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QStringList>

using platform::db::BoundStatement;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Savepoint;

namespace assessments {

const QString AssessmentPaid =
    QStringLiteral("Data Tidak Dapat Diubah, Karena sudah Pernah dilakukan Pembayaran...!!!");

namespace {

// Throws std::invalid_argument for any table other than the three assessed ones. Because where,
// numberTaken and DeleteCancelledReturn all pass through here, another table name fails before its
// statement runs.
const returns::ReturnTable &describedTable(const ReturnKey &key)
{
    if (!IsAssessedTable(key.table))
        throw std::invalid_argument("not an assessed return table");
    return returns::TableOfKey(key);
}

QString where(const ReturnKey &key, BoundStatement &st)
{
    return QStringLiteral(" WHERE ") + returns::KeyCondition(describedTable(key), key, st);
}

// Produces the three numeric date columns of one date: the prefix "SKP" sets THSKP, BLSKP and
// HRSKP, each to a bound part from PartsOfDate.
QString setDate(const char *prefix, const QDate &date, BoundStatement &st)
{
    const DateParts p = PartsOfDate(date);
    const QString pre = QString::fromLatin1(prefix);
    return QStringLiteral("TH%1 = %2, BL%1 = %3, HR%1 = %4").arg(pre, st.add(p.year), st.add(p.month), st.add(p.day));
}

// Names a row in the refusal lines. Nopok 5, blp 3, thp 24, hrp 0, no location and an empty code
// give "Nopok 5 masa 3/2024"; the day, location and code are appended only when present.
QString rowName(const ReturnKey &key)
{
    QString text = QStringLiteral("Nopok %1 masa %2/%3").arg(key.nopok).arg(key.blp).arg(2000 + key.thp);
    if (key.hrp > 0)
        text += QStringLiteral(" hari %1").arg(key.hrp);
    if (key.ke)
        text += QStringLiteral(" lokasi %1").arg(*key.ke);
    if (!key.kdre.isEmpty())
        text += QStringLiteral(" kode %1").arg(key.kdre);
    return text;
}

// True when another row of the table and year holds the letter number.
bool numberTaken(const ReturnKey &key, qint64 number)
{
    // The NOT (...) around the row's own key keeps a row from clashing with itself, so a
    // correction that keeps its current number is not refused.
    BoundStatement st;
    st.sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE THP = %2 AND NOUSKP = %3 AND NOT (")
                 .arg(key.table, st.add(key.thp), st.add(number)) +
             returns::KeyCondition(describedTable(key), key, st) + QLatin1Char(')');
    return st.exists();
}

// Runs an update that another workstation's letter may refuse through the
// unique number index: the rows it changed, or nothing when refused.
std::optional<int> guardedUpdate(const BoundStatement &update)
{
    // The savepoint confines a failed update to this one step, so the operation's transaction can
    // go on and collect the problems of later rows. Any DbError, whatever its cause, is returned
    // as nullopt.
    Savepoint step(Connection::record());
    try {
        const int changed = update.exec();
        step.release();
        return changed;
    } catch (const DbError &) {
        step.rollback();
        return std::nullopt;
    }
}

} // namespace

QString AuditTail(const ReturnKey &key)
{
    // A missing location prints as KE:0.
    return QStringLiteral(" TH:%1 BL:%2 HRP:%3 KE:%4 Berhasil, Nopok :%5")
        .arg(key.thp)
        .arg(key.blp)
        .arg(key.hrp)
        .arg(key.ke.value_or(0))
        .arg(key.nopok);
}

IssueResult IssueAssessments(const LetterBatch &batch)
{
    IssueResult result;
    // All numbers are gathered first so each letter can be checked against the rest of its batch.
    // With numbers 7, 7 and 8, both rows numbered 7 are refused and the row numbered 8 passes this
    // check.
    QList<qint64> numbers;
    for (const LetterToIssue &l : batch.letters)
        numbers << l.number;
    QStringList problems;
    // The loop does not stop at a problem, so the refusal lists every failing row. Any non-empty
    // text returned here becomes result.refusal.
    result.refusal = RunOperation([&] {
        for (const LetterToIssue &l : batch.letters) {
            if (l.number <= 0) {
                result.notIssued << l.key;
                problems << rowName(l.key) + QStringLiteral(": nomor SKPD kosong");
                continue;
            }
            if (numbers.count(l.number) > 1) {
                result.notIssued << l.key;
                problems << rowName(l.key) + QStringLiteral(": nomor %1 dipakai lebih dari satu baris").arg(l.number);
                continue;
            }
            if (numberTaken(l.key, l.number)) {
                result.notIssued << l.key;
                problems << rowName(l.key) + QStringLiteral(": nomor %1 sudah dipakai SKPD lain").arg(l.number);
                continue;
            }
            BoundStatement update;
            // The conditions COALESCE(NOUSKP, 0) = 0 and NOSKP IS NULL restrict the update to rows
            // that still have no letter. A row issued meanwhile, for example from another
            // workstation since the search, changes no row. RPSKP takes the PAJAK stored at this
            // moment.
            update.sql = QStringLiteral("UPDATE \"%1\" SET NOSKP = %2, NOUSKP = %2, RPSKP = PAJAK, ")
                             .arg(l.key.table, update.add(l.number)) +
                         setDate("SKP", batch.letterDate, update) + QStringLiteral(", ") +
                         setDate("BSKP", batch.dueDate, update) + where(l.key, update) +
                         QStringLiteral(" AND COALESCE(NOUSKP, 0) = 0 AND NOSKP IS NULL");
            const std::optional<int> changed = guardedUpdate(update);
            if (!changed) {
                result.notIssued << l.key;
                problems << rowName(l.key) + QStringLiteral(": nomor %1 sudah dipakai SKPD lain").arg(l.number);
            } else if (*changed != 1) {
                result.notIssued << l.key;
                problems << rowName(l.key) + (*changed == 0 ? QStringLiteral(": sudah ditetapkan atau tidak ada lagi")
                                                            : QStringLiteral(": kunci dipakai lebih dari satu baris"));
            }
        }
        if (problems.isEmpty())
            return QString();
        return QStringLiteral("SKPD tidak diproses, tidak ada yang disimpan...!!!\n") +
               problems.join(QLatin1Char('\n'));
    });
    // On success, notIssued is emptied. After a refusal, it holds only the rows that had a
    // problem, not the whole batch.
    if (result.refusal.isEmpty())
        result.notIssued.clear();
    return result;
}

QString EditAssessment(const LetterEdit &e)
{
    // These checks run before RunOperation, so an empty number or date runs no statement.
    if (e.number <= 0)
        return QStringLiteral("NO SKPD harus diisi...!!!");
    if (!e.letterDate.isValid() || !e.dueDate.isValid())
        return QStringLiteral("Tanggal SKPD dan Tanggal Batas SKPD harus diisi...!!!");
    return RunOperation([&] {
        if (numberTaken(e.key, e.number))
            return QStringLiteral("NO SKPD %1 sudah dipakai SKPD lain tahun ini...!!!").arg(e.number);
        BoundStatement update;
        update.sql =
            QStringLiteral("UPDATE \"%1\" SET NOSKP = %2, NOUSKP = %2, ").arg(e.key.table, update.add(e.number)) +
            setDate("SKP", e.letterDate, update) + QStringLiteral(", ") + setDate("BSKP", e.dueDate, update);
        // The display period is written only for advertisements, and only when both dates are
        // valid; a single valid date leaves both periods unchanged. ARE takes displayTo and MRE
        // takes displayFrom.
        if (e.key.table == QLatin1String("sptre") && e.displayFrom.isValid() && e.displayTo.isValid())
            update.sql += QStringLiteral(", ") + setDate("ARE", e.displayTo, update) + QStringLiteral(", ") +
                          setDate("MRE", e.displayFrom, update);
        // COALESCE(NOUSKP, 0) > 0 limits the correction to rows that already have a letter. A row
        // without one changes nothing and gets the "tidak ditemukan lagi" refusal.
        update.sql += where(e.key, update) + QStringLiteral(" AND COALESCE(NOUSKP, 0) > 0");
        const std::optional<int> changed = guardedUpdate(update);
        if (!changed)
            return QStringLiteral("NO SKPD %1 sudah dipakai SKPD lain tahun ini...!!!").arg(e.number);
        if (*changed != 1)
            return QStringLiteral("SKPD tidak ditemukan lagi, tidak ada yang diubah...!!!");
        SaveHistory(QStringLiteral("Ubah Ketetapan ") + e.key.table + QStringLiteral(" NO:%1").arg(e.number) +
                        AuditTail(e.key),
                    shellState().OperatorName, QStringLiteral("Ubah Ketetapan"));
        return QString();
    });
}

QString CancelAssessment(const ReturnKey &key)
{
    return RunOperation([&] {
        BoundStatement update;
        // The nine letter columns are cleared only while the row is unpaid (NOSSP null or empty)
        // and issued. No number is written, so the update runs without guardedUpdate.
        update.sql = QStringLiteral("UPDATE \"%1\" SET THSKP = NULL, BLSKP = NULL, HRSKP = NULL, NOSKP = NULL, "
                                    "NOUSKP = NULL, THBSKP = NULL, BLBSKP = NULL, HRBSKP = NULL, RPSKP = NULL")
                         .arg(key.table) +
                     where(key, update) +
                     QStringLiteral(" AND (NOSSP IS NULL OR NOSSP = '') AND COALESCE(NOUSKP, 0) > 0");
        const int changed = update.exec();
        if (changed != 1) {
            if (changed > 1)
                return QStringLiteral("Lebih dari satu SPT memakai kunci ini, tidak ada yang dibatalkan...!!!");
            // When no row changed, this probe tells a paid row (AssessmentPaid) apart from one
            // that is gone or has no letter.
            BoundStatement probe;
            probe.sql = QStringLiteral("SELECT NOSSP FROM \"%1\"").arg(key.table) + where(key, probe) +
                        QStringLiteral(" AND NOSSP IS NOT NULL AND NOSSP <> ''");
            return probe.exists() ? AssessmentPaid
                                  : QStringLiteral("SKPD tidak ditemukan lagi, tidak ada yang dibatalkan...!!!");
        }
        SaveHistory(QStringLiteral("Hapus Ketetapan ") + key.table + AuditTail(key), shellState().OperatorName,
                    QStringLiteral("Hapus Ketetapan"));
        return QString();
    });
}

QString DeleteCancelledReturn(const ReturnKey &key)
{
    return RunOperation([&] {
        // A non-empty text from DeleteReturn is passed on as the refusal. The audit row is written
        // only after the deletion succeeds.
        if (const QString refusal = returns::DeleteReturn(describedTable(key), key); !refusal.isEmpty())
            return refusal;
        // The audit text begins "Hapus Pendataan", but the row is filed under the category "Hapus
        // Ketetapan".
        SaveHistory(QStringLiteral("Hapus Pendataan ") + key.table + AuditTail(key), shellState().OperatorName,
                    QStringLiteral("Hapus Ketetapan"));
        return QString();
    });
}

} // namespace assessments
