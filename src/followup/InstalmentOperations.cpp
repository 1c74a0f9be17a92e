/*
 * Database work behind the instalment windows, with instalments keyed by NOPOK, THP, BLP and KE in
 * "angsur". ReadScheduleState totals a period's instalments and checks for an existing instalment
 * order; SaveInstalmentDecision replaces a period's unpaid schedule and writes the decision onto
 * the return row inside RunNumbered. PayInstalment marks one instalment paid inside RunOperation,
 * then writes either one "setbpd" order row at the counter or up to three "seto" receipt rows
 * otherwise, followed by an audit entry. The refusal texts are returned to the caller, which shows
 * them.
 */
#include "followup/InstalmentOperations.h"

#include "payments/PaymentRows.h"
#include "payments/rules/PaymentCharges.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "rules/Text.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

using payments::Columns;
using payments::NewRow;
using platform::db::BoundStatement;
using platform::db::Query;

namespace followup {

const QString NoUnderpayment = QStringLiteral("SKPDKB Belum Dibuat...!!!");
const QString InstalmentNotFound = QStringLiteral("Referensi Tidak Ditemukan...!!!");
const QString InstalmentPaid = QStringLiteral("Data SSPD Angsuran sudah pernah di inputkan...!!!");
const QString SlipNumberMissing = QStringLiteral("No SSPD Harap Disi Dulu...!!!");
const QString ScheduleOfAnotherTax =
    QStringLiteral("Angsuran masa pajak ini sudah ditetapkan pada pajak lain, tidak dapat diubah...!!!");
// Shared with the window's count box, so a refusal names the same caption the clerk sees.
const QString InstalmentCountCaption = QStringLiteral("Diangsur");
const QString ScheduleNotComputed = QStringLiteral("Angsuran belum dihitung, tekan Hitung Angsuran dahulu...!!!");

// Appends the amount already paid on the schedule, as a decimal.
QString SchedulePaidRefusal(const Money &paid)
{
    return QStringLiteral("Angsuran SKP Sudah pernah Diinputkan.... Dan Sudah ada Pembayaran Sebesar ") +
           paid.toDecimal();
}

namespace {

// The NMSU value that marks instalment orders in "setbpd"; it is also the label of the principal
// receipt in "seto".
const QString InstalmentOrder = QStringLiteral("SKPD-A");

// Returns the engine's row-locking suffix only when a lock is requested; otherwise it adds nothing
// to the query.
QString forUpdate(const Query &q, bool lock)
{
    return lock ? platform::db::Dialect::forUpdate(q.connection().engine()) : QString();
}

// The office's fixed account prefix of payment rows.
void accountPrefix(NewRow &r)
{
    r.set("URS", 1);
    r.set("PEM", 20);
    r.set("ORG", 1);
    r.set("PRG", 20);
    r.set("KGT", 26);
    r.set("DIN", 0);
    r.set("BID", 0);
    r.set("SUB", 0);
}

// A return row owns its period's schedule only when it carries a positive NOANG.
bool hasDecision(const Query &row) { return row.asInteger(QStringLiteral("NOANG")) > 0; }

} // namespace

// Counts the period's instalments and sums what was paid on them; an empty period gives zero rows
// and a zero sum. The lock, when asked for, covers only the "angsur" select. ordered is true when
// "setbpd" already holds an instalment order for the same period.
ScheduleState ReadScheduleState(qint64 nopok, int thp, int blp, bool lock)
{
    Query rows;
    BoundStatement(QStringLiteral("SELECT KE, RPSET FROM \"angsur\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2") +
                       forUpdate(rows, lock),
                   {nopok, thp, blp})
        .applyTo(rows);
    rows.open();
    ScheduleState state;
    for (rows.first(); !rows.eof(); rows.next()) {
        ++state.rows;
        state.paid += rows.asMoney(QStringLiteral("RPSET"));
    }
    state.ordered = BoundStatement(QStringLiteral("SELECT 1 FROM \"setbpd\" WHERE NOPOK = :p0 AND THP = :p1 AND "
                                                  "BLP = :p2 AND AYSU = 'A' AND NMSU = :p3"),
                                   {nopok, thp, blp, InstalmentOrder})
                        .exists();
    return state;
}

// Refuses a count outside 1..MaxInstalments, and a schedule whose length differs from the count:
// an empty schedule with a count of 3 is refused as not computed. The stored number is copied out
// only when nothing was refused.
QString SaveInstalmentDecision(const InstalmentDecision &d, qint64 *stored)
{
    if (d.count < 1 || d.count > MaxInstalments)
        return InstalmentCountRefusal(InstalmentCountCaption);
    if (d.schedule.size() != d.count)
        return ScheduleNotComputed;
    qint64 number = 0;
    const QString refusal = RunNumbered(&d.number, [&](qint64 *taken) {
        Query row;
        // The return row is opened under lock, so it cannot change between these checks and the
        // post.
        OpenLetterRow(row, d.key, true);
        // A zero THKB means the row has no underpayment assessment to split.
        if (row.isEmpty() || row.asInteger(QStringLiteral("THKB")) == 0)
            return NoUnderpayment;
        const qint64 nopok = d.key.row.nopok;
        const int thp = d.key.row.thp, blp = d.key.row.blp;
        // The same checks as the window's load, repeated under lock, so a payment or another tax's
        // schedule recorded since the load still refuses the save.
        const ScheduleState state = ReadScheduleState(nopok, thp, blp, true);
        if (state.rows > 0 && !hasDecision(row))
            return ScheduleOfAnotherTax;
        if (state.locked())
            return SchedulePaidRefusal(state.paid);
        // The unpaid schedule of the row's own decision gives way to the new one.
        BoundStatement(QStringLiteral("DELETE FROM \"angsur\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2"),
                       {nopok, thp, blp})
            .exec();

        Query taxpayer;
        payments::OpenTaxpayer(taxpayer, nopok);
        // The entry date of every row comes from the server clock, not from the decision date.
        const DateParts entered = PartsOfDate(ServerNow().date());
        // Each instalment becomes one "angsur" row: key and area columns carried from the return
        // row, the taxpayer's name and address (null with no taxpayer), the decision date as both
        // SKP and ESKP, the due date as BSKP, and the row's RPKB as RPSKP on every row.
        for (const Instalment &i : d.schedule) {
            NewRow r;
            r.carry(row, Columns("NOPOK THP BLP HRP PR GOL KEC KEL CARA"));
            r.set("NOSKP", row.asString(QStringLiteral("NOSKP")).trimmed());
            r.set("KE", i.number);
            r.set("KDSU", QStringLiteral("A"));
            r.set("BNAMA", taxpayer.isEmpty() ? QVariant() : taxpayer.value(QStringLiteral("BNAMA")));
            r.set("BAL", taxpayer.isEmpty() ? QVariant() : taxpayer.value(QStringLiteral("BAL")));
            r.setDate(QStringLiteral("SKP"), d.decided);
            r.setDate(QStringLiteral("ESKP"), d.decided);
            r.zero(Columns("THASKP BLASKP HRASKP THTSKP BLTSKP HRTSKP"));
            r.setDate(QStringLiteral("BSKP"), i.due);
            r.set("THESPT", entered.year);
            r.set("BLESPT", entered.month);
            r.set("HRESPT", entered.day);
            r.set("RPANG", i.principal);
            r.set("RPBUNGA", i.interest);
            r.set("RPSKP", row.asMoney(QStringLiteral("RPKB")));
            // The account columns the window found are written last, onto every row.
            for (auto it = d.account.cbegin(); it != d.account.cend(); ++it)
                r.set(it.key(), it.value());
            r.insertInto(QStringLiteral("angsur"));
        }

        // The decision itself goes onto the return row: count, the two amounts as
        // StoredDecisionAmount gives them, and the decision and request dates split into parts.
        row.edit();
        row.setValue(QStringLiteral("SPT_JMLANGSUR"), d.count);
        row.setValue(QStringLiteral("SPTANG_BNGTMBHN"), StoredDecisionAmount(d.extraInterest).toVariant());
        row.setValue(QStringLiteral("SPTANG_TOTTMBHN"), StoredDecisionAmount(d.total).toVariant());
        const DateParts decided = PartsOfDate(d.decided), requested = PartsOfDate(d.requested);
        row.setValue(QStringLiteral("THANG"), decided.year);
        row.setValue(QStringLiteral("BLANG"), decided.month);
        row.setValue(QStringLiteral("HRANG"), decided.day);
        row.setValue(QStringLiteral("THSANG1"), requested.year);
        row.setValue(QStringLiteral("BLSANG1"), requested.month);
        row.setValue(QStringLiteral("HRSANG1"), requested.day);
        // The letter number is applied before the post; a refusal here returns before the row is
        // posted.
        const QString r = ApplyLetterNumber(row, d.number, taken, &number);
        if (!r.isEmpty())
            return r;
        row.post();
        return QString();
    });
    if (refusal.isEmpty() && stored)
        *stored = number;
    return refusal;
}

// Closes first so the same query can be reused across calls; the lock is optional.
void OpenInstalment(Query &row, const InstalmentKey &k, bool lock)
{
    row.close();
    BoundStatement(
        QStringLiteral("SELECT * FROM \"angsur\" WHERE NOPOK = :p0 AND KE = :p1 AND THP = :p2 AND BLP = :p3") +
            forUpdate(row, lock),
        {k.nopok, k.ke, k.thp, k.blp})
        .applyTo(row);
    row.open();
}

// A null KEP counts as 0 in the match.
void OpenInstalmentOrder(Query &order, const InstalmentKey &k)
{
    order.close();
    BoundStatement(QStringLiteral("SELECT * FROM \"setbpd\" WHERE NOPOK = :p0 AND COALESCE(KEP, 0) = :p1 AND THP = :p2 "
                                  "AND BLP = :p3 AND AYSU = 'A' AND NMSU = :p4"),
                   {k.nopok, k.ke, k.thp, k.blp, InstalmentOrder})
        .applyTo(order);
    order.open();
}

// An empty row counts as unpaid; only a positive RPSET counts as paid.
bool InstalmentIsPaid(const Query &row) { return !row.isEmpty() && row.asMoney(QStringLiteral("RPSET")).sign() > 0; }

namespace {

// The columns every payment row of an instalment carries.
void common(NewRow &r, const Query &inst, const Query &taxpayer)
{
    // KEP carries the instalment's KE, linking each payment row back to it.
    r.carry(inst, Columns("THP BLP HRP"));
    r.set("KEP", inst.value(QStringLiteral("KE")));
    r.carry(inst, Columns("PR NOPOK GOL PEND PAD PJK AYT JEN"));
    accountPrefix(r);
    r.set("AYSU", QStringLiteral("A"));
    r.set("KDTAG", QStringLiteral("A"));
    r.set("KEC", taxpayer.isEmpty() ? QVariant() : taxpayer.value(QStringLiteral("BKEC")));
    r.set("KEL", taxpayer.isEmpty() ? QVariant() : taxpayer.value(QStringLiteral("BKEL")));
    // The instalment's SKP and BSKP date parts are written into the SU and BSU columns, pairwise
    // in the order listed.
    r.carry(inst, Columns("THSKP BLSKP HRSKP THBSKP BLBSKP HRBSKP"), Columns("THSU BLSU HRSU THBSU BLBSU HRBSU"));
    r.zero(Columns("KDMED KDREF TGCGT TGCAIR THSTP BLSTP HRSTP NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 RPSTP RPKB "
                   "BUSTP BUKB BURET DDSTP DDKB DDRET"));
    r.set("KDSET", 1);
    r.set("KDBANK", 10);
}

// A counter payment writes one "setbpd" order. PAJAK and RPSKP hold the principal, RPSET and
// RPSSKP the instalment's RPSET, which PayInstalment has just set equal to RPANG, BUSKP the
// interest and DDSKP the penalty.
void writeOrder(const Query &inst, const Query &taxpayer, const InstalmentPayment &p, const QDateTime &now)
{
    NewRow r;
    common(r, inst, taxpayer);
    r.set("NMSU", InstalmentOrder);
    r.carry(inst, Columns("THSET BLSET HRSET"));
    r.setDate(QStringLiteral("ESSP"), now.date());
    r.set("NOSSP", p.slipNumber);
    const Money principal = inst.asMoney(QStringLiteral("RPANG"));
    r.set("PAJAK", principal);
    r.set("RPSKP", principal);
    r.set("RPSET", inst.asMoney(QStringLiteral("RPSET")));
    r.set("RPSSKP", inst.asMoney(QStringLiteral("RPSET")));
    r.set("BUSKP", inst.asMoney(QStringLiteral("RPBUNGA")));
    r.set("DDSKP", p.penalty);
    r.set("NMUK", payments::ClerkStamp(shellState().OperatorName, now));
    r.set("DUP", 0);
    r.insertInto(QStringLiteral("setbpd"));
}

// Writes one "seto" row per positive amount: interest, then penalty, then principal. An instalment
// with no interest and a positive penalty yields two rows. The interest and penalty rows move the
// tax kind into JEN and take PJK 4 with AYT 6 or 7.
void writeReceipts(const Query &inst, const Query &taxpayer, const InstalmentPayment &p, const QDateTime &now)
{
    const Money principal = inst.asMoney(QStringLiteral("RPANG")), interest = inst.asMoney(QStringLiteral("RPBUNGA"));
    const QVariant ayt = inst.value(QStringLiteral("AYT"));
    auto receipt = [&](const QString &label, const Money &amount) {
        NewRow r;
        common(r, inst, taxpayer);
        r.set("KDSU", PadZero(QString::number(inst.asInteger(QStringLiteral("KE"))), 2));
        r.zero(Columns("BAKB BASTP BLBU RPRET DDSKP"));
        r.set("PAJAK", principal);
        r.set("TPSET", QStringLiteral("B"));
        r.set("NOSSP", p.slipNumber);
        r.set("LUNAS", QStringLiteral("L"));
        r.setDate(QStringLiteral("SET"), p.paidOn);
        r.setDate(QStringLiteral("ESSP"), p.entryDate);
        r.set("NMSU", label);
        r.set("RPSET", amount);
        r.set("RPSKP", principal);
        return r;
    };
    if (interest.sign() > 0) {
        NewRow r = receipt(QStringLiteral("BNG SK-A"), interest);
        r.set("BUSKP", interest);
        r.set("RPSSKP", principal);
        r.set("PJK", 4);
        r.set("AYT", 6);
        r.set("JEN", ayt);
        r.insertInto(QStringLiteral("seto"));
    }
    if (p.penalty.sign() > 0) {
        NewRow r = receipt(QStringLiteral("DND SK-A"), p.penalty);
        r.set("DDSKP", p.penalty);
        r.set("RPSSKP", principal);
        r.set("PJK", 4);
        r.set("AYT", 7);
        r.set("JEN", ayt);
        r.insertInto(QStringLiteral("seto"));
    }
    if (principal.sign() > 0) {
        // The principal receipt's amount is RPSET, which the update in PayInstalment made equal to
        // RPANG.
        NewRow r = receipt(InstalmentOrder, inst.asMoney(QStringLiteral("RPSET")));
        r.set("BUSKP", interest);
        r.set("DDSKP", p.penalty);
        r.set("RPSSKP", 0);
        r.set("RPSKP", inst.asMoney(QStringLiteral("RPSET")));
        r.set("NMUK", payments::ClerkStamp(shellState().OperatorName, now));
        r.insertInto(QStringLiteral("seto"));
    }
}

} // namespace

// Refuses an empty slip number before any database work. Inside the operation, the instalment is
// opened under lock, marked paid, reopened, and its payment rows and audit entry are written.
QString PayInstalment(const InstalmentPayment &p)
{
    if (p.slipNumber.trimmed().isEmpty())
        return SlipNumberMissing;
    return RunOperation([&] {
        const QDateTime now = ServerNow();
        Query inst;
        OpenInstalment(inst, p.key, true);
        if (inst.isEmpty())
            return InstalmentNotFound;
        // The dates of the payment: at the counter the payment date shown, by
        // transfer the slip's entry date; none when the entry date was cleared.
        const QDate written = !p.entryDate.isValid()                    ? QDate()
                              : p.channel == InstalmentChannel::Counter ? p.paidOn
                                                                        : p.entryDate;
        // RPSET takes RPANG, so an instalment is always paid in full. When a date is written, the
        // same date goes into both the SET and ESET columns.
        BoundStatement st(QStringLiteral("UPDATE \"angsur\" SET NOSET = :p0, RPSET = RPANG"), {p.slipNumber.trimmed()});
        if (written.isValid()) {
            const DateParts d = PartsOfDate(written);
            st.sql += QStringLiteral(", THESET = %1, BLESET = %2, HRESET = %3, THSET = %1, BLSET = %2, HRSET = %3")
                          .arg(st.add(d.year), st.add(d.month), st.add(d.day));
        }
        // The RPSET condition lets only an unpaid instalment be updated, so the same instalment is
        // never paid twice.
        st.sql += QStringLiteral(" WHERE NOPOK = %1 AND THP = %2 AND BLP = %3 AND KE = %4 AND COALESCE(RPSET, 0) <= 0")
                      .arg(st.add(p.key.nopok), st.add(p.key.thp), st.add(p.key.blp), st.add(p.key.ke));
        // The row was found under lock just above, so an affected count other than 1 means it was
        // already paid.
        if (st.exec() != 1)
            return InstalmentPaid;
        // Reopened after the update, so the order or receipts see the new RPSET and dates.
        OpenInstalment(inst, p.key);
        Query taxpayer;
        payments::OpenTaxpayer(taxpayer, p.key.nopok);
        if (p.channel == InstalmentChannel::Counter)
            writeOrder(inst, taxpayer, p, now);
        else
            writeReceipts(inst, taxpayer, p, now);
        auto text = [&inst](const char *c) { return platform::db::displayText(inst.value(QString::fromLatin1(c))); };
        // The audit entry is titled by channel: counter payment or transfer.
        SaveHistory(payments::PaymentAuditText(QStringLiteral("Entri data Penyetoran"), p.accountName,
                                               {text("THP"), text("BLP"), text("HRP")}, text("KE"),
                                               {text("GOL"), text("NOPOK"), text("KEC"), text("KEL")}),
                    shellState().OperatorName,
                    p.channel == InstalmentChannel::Counter ? QStringLiteral("Input Penyetoran Angsuran")
                                                            : QStringLiteral("Input Angsuran Transfer"));
        return QString();
    });
}

} // namespace followup
