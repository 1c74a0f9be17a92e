#pragma once

#include "assessments/DocumentNumbers.h"
#include "followup/LetterRows.h"
#include "platform/db/DbError.h"
#include "services/Operation.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The operations of the follow-up letters: each stores one letter whole, in
// one transaction, and gives the refusal to show the clerk (empty when
// stored); a database fault is thrown as DbError.
namespace followup {

// "Referensi belum terdaftar...!!!": no return row for the search.
extern const QString RowNotFound;
// "SKPD sudah pernah dibayar, tidak bisa dibatalkan...!!!"
extern const QString UnderpaymentPaid;

// The number a letter takes at its save. A letter keeps its stored number
// unless the clerk types another; a letter without one takes the next free
// number of its sequence inside the save's transaction when the clerk left
// the proposal (or nothing) in the number edit, else the number typed. A
// typed number another letter of the sequence holds is refused.
struct LetterNumber {
    assessments::DocumentNumbering numbering;
    QString column;                 // the number column of the letter's row
    QString noun;                   // "SKPDKB": how a refusal names the letter
    std::optional<qint64> stored;   // the letter's number when it was loaded
    std::optional<qint64> typed;    // the number edit at the save
    std::optional<qint64> proposed; // the proposal shown at the load

    bool automatic() const { return !typed || (!stored && typed == proposed); }
};

// "Nomor <noun> <number> sudah dipakai, ketik nomor lain...!!!"
QString NumberUsedRefusal(const LetterNumber &number, qint64 taken);

// Runs a numbered save in one transaction: `body(&taken)` gives the refusal
// and sets `taken` to a number it took that the letter did not hold before.
// When the unique index refused that number because another workstation
// stored it meanwhile, a number the save took itself is taken once more (the
// next free one), a typed one is refused.
template <class Body> QString RunNumbered(const LetterNumber *number, Body &&body)
{
    for (int attempt = 1;; ++attempt) {
        qint64 taken = 0;
        try {
            return RunOperation([&] { return body(&taken); });
        } catch (const platform::db::DbError &) {
            if (!number || taken == 0 || !assessments::DocumentNumberInUse(number->numbering, taken))
                throw;
            if (!number->automatic())
                return NumberUsedRefusal(*number, taken);
            if (attempt == 5)
                throw;
        }
    }
}

// Inside the save's transaction: sets the letter's number on the row being
// edited (`number` receives it; `taken` too when it is new to the letter), or
// refuses a typed number another letter holds.
QString ApplyLetterNumber(platform::db::Query &row, const LetterNumber &n, qint64 *taken, qint64 *number);

// A letter written into the columns of its return row (underpayment
// assessment, nil assessment, tax bill): exactly the row of the key, read
// under lock; `values` are the columns to write. A numbered letter gives
// its number.
struct ReturnLetter {
    LetterKey key;
    QVariantMap values;
    std::optional<LetterNumber> number;
};
// The number stored, through `stored` when given.
QString SaveReturnLetter(const ReturnLetter &letter, qint64 *stored = nullptr);

// Clears the underpayment assessment and the audit of exactly the key's row
// (NAKB, the tax bill and the months covered stay), with the audit row
// "Hapus Ketetapan SKPDKB<table> TH:<yy> BL:<m> Berhasil, Nopok :<nopok>" of
// kind "Hapus Ketetapan". Refused with UnderpaymentPaid while a receipt of
// kind "K" of the taxpayer and month is booked or an underpayment order of
// the row waits at the bank, and while an instalment of the row's instalment
// decision is paid or ordered (its unpaid schedule stays in place).
QString CancelUnderpayment(const LetterKey &key);
// The refusal of the cancellation as the row stands now; empty when it may be cancelled.
QString CancellationRefusal(const LetterKey &key);

// An overpayment assessment: the row of "reflebihbayar" for the return row of
// `returnKey` and the tax kind `ayt`. A new one is created from the return
// row (its period, location, group and account, and the day it was made);
// `values` are the clerk's columns.
struct Overpayment {
    LetterKey returnKey;
    int ayt = 0;
    bool isNew = true;
    QVariantMap values;
    LetterNumber number;
};
// "Data SKPDLB sudah pernah dibuat...!!!": another workstation created it first.
extern const QString OverpaymentExists;
QString SaveOverpayment(const Overpayment &overpayment, qint64 *stored = nullptr);
// The overpayment row of the return row and tax kind in `row` (empty when
// there is none), its update table and key fields set.
void OpenOverpaymentRow(platform::db::Query &row, const LetterKey &returnKey, int ayt, bool lock = false);

} // namespace followup
