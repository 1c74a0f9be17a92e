#pragma once

#include "followup/LetterOperations.h"
#include "followup/rules/Instalments.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace platform::db {
class Query;
}

// The instalment decision on an underpayment assessment and the payment of
// its instalments ("angsur"). A decision's schedule is the rows with the
// taxpayer, year and month of its return row. Each operation is one
// transaction and gives the refusal to show (empty when stored); a database
// fault is thrown as DbError.
namespace followup {

// "SKPDKB Belum Dibuat...!!!": the period has no return row with an underpayment assessment.
extern const QString NoUnderpayment;
// "Referensi Tidak Ditemukan...!!!": no instalment for the search.
extern const QString InstalmentNotFound;
// "Data SSPD Angsuran sudah pernah di inputkan...!!!"
extern const QString InstalmentPaid;
// "No SSPD Harap Disi Dulu...!!!"
extern const QString SlipNumberMissing;
// The period's schedule belongs to another tax's decision.
extern const QString ScheduleOfAnotherTax;
// "Diangsur": the caption of the decision's count box.
extern const QString InstalmentCountCaption;
// A decision whose schedule was not computed for its count.
extern const QString ScheduleNotComputed;
// The schedule has payments: the message that names their sum.
QString SchedulePaidRefusal(const Money &paid);

// What is stored of a period's schedule.
struct ScheduleState {
    int rows = 0;
    Money paid;           // the sum of RPSET
    bool ordered = false; // an instalment order of the period waits at the bank or was booked
    bool locked() const { return paid.sign() > 0 || ordered; }
};
// `lock` holds the schedule's rows until the transaction ends, where the engine can.
ScheduleState ReadScheduleState(qint64 nopok, int thp, int blp, bool lock = false);

// A decision as the clerk made it on a return row carrying an underpayment
// assessment (`key`). A stored schedule of the period is replaced only while
// the row carries a decision and nothing of it is paid.
struct InstalmentDecision {
    LetterKey key;
    int count = 0;
    Money extraInterest; // to the cent
    Money total;         // the assessment and the extra interest, to the cent
    QDate decided, requested;
    QVector<Instalment> schedule;
    LetterNumber number; // NOANG
    QVariantMap account; // PEND, PAD, PJK, AYT, JEN of the taxpayer's business type
};
QString SaveInstalmentDecision(const InstalmentDecision &decision, qint64 *stored = nullptr);

// One instalment of a schedule.
struct InstalmentKey {
    qint64 nopok = 0;
    int thp = 0, blp = 0, ke = 0;
};
// The instalment's row; empty when there is none.
void OpenInstalment(platform::db::Query &row, const InstalmentKey &key, bool lock = false);
// The instalment's own payment order (NMSU "SKPD-A"); empty when there is none.
void OpenInstalmentOrder(platform::db::Query &order, const InstalmentKey &key);
// True when the row holds a payment (RPSET above 0).
bool InstalmentIsPaid(const platform::db::Query &row);

// A payment of one instalment: at the counter an order for the bank, by
// transfer the receipts booked at once.
enum class InstalmentChannel { Counter, Transfer };
struct InstalmentPayment {
    InstalmentKey key;
    InstalmentChannel channel = InstalmentChannel::Counter;
    QString slipNumber;  // NOSET
    QDate paidOn;        // the payment date shown
    QDate entryDate;     // the slip's entry date; invalid when the clerk cleared it
    Money penalty;       // the penalty shown, whole rupiah
    QString accountName; // the tax's account name, for the audit row
};
// Records the payment on the instalment row (only while it is unpaid), then
// writes the order or the receipt rows and the audit row.
QString PayInstalment(const InstalmentPayment &payment);

} // namespace followup
