#pragma once

#include "services/ReturnEntry.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the office does with its own assessment letters: issuing a batch,
// correcting a letter, cancelling it and deleting the return after it. Each is
// one transaction on conn_record; a refusal stores nothing. Throw DbError.
namespace assessments {

// One letter of a batch: the return row and its number.
struct LetterToIssue {
    ReturnKey key;
    qint64 number = 0;
};

struct LetterBatch {
    QDate letterDate, dueDate;
    QList<LetterToIssue> letters; // of one table
};

// What became of a batch: issued whole (empty refusal), or nothing issued and
// the refusal naming the rows that could not be (a row assessed meanwhile, a
// number another letter of the table and year holds).
struct IssueResult {
    QString refusal;
    QList<ReturnKey> notIssued;
};

// Issues the batch: each row's number (NOSKP = NOUSKP), its stored tax as the
// assessed amount (RPSKP), the letter and due dates; a row only while it has
// no letter, exactly one row per letter. The whole batch or nothing.
IssueResult IssueAssessments(const LetterBatch &batch);

// A correction of an issued letter.
struct LetterEdit {
    ReturnKey key;
    qint64 number = 0;
    QDate letterDate, dueDate;
    // An advertisement's display period (THMRE.., THARE..), written when given.
    QDate displayFrom, displayTo;
};
QString EditAssessment(const LetterEdit &edit);

// Cancels an unpaid letter: its nine columns emptied and the audit row
// "Hapus Ketetapan". Refuses a paid row.
QString CancelAssessment(const ReturnKey &key);

// Deletes the return of a cancelled letter with the rows that belong to it,
// and its audit row.
QString DeleteCancelledReturn(const ReturnKey &key);

// The refusals.
extern const QString AssessmentPaid; // "Data Tidak Dapat Diubah, Karena sudah Pernah dilakukan Pembayaran...!!!"

// The audit text of a row: " TH:24 BL:3 HRP:0 KE:0 Berhasil, Nopok :5".
QString AuditTail(const ReturnKey &key);

} // namespace assessments
