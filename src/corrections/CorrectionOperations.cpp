/*
 * Carries out the corrections on a return row: deleting it, cancelling its assessment or
 * underpayment assessment, and reversing its own or its underpayment's payment. Each public
 * operation runs inside RunOperation. It re-reads and locks the row with lockRow, checks the state
 * it needs, and changes payment rows in setbpd and seto through paymentCondition. It then updates
 * the row with updateRow under a condition that must still hold, and records an audit entry. A
 * non-empty return is the refusal message, and an empty one means done. OwnPaymentRows and
 * UnderpaymentPaymentRows expose the same payment lookup for button states.
 */
#include "corrections/CorrectionOperations.h"

#include "corrections/rules/CorrectionRules.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "payments/PaymentOperation.h"
#include "returns/DeleteReturn.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QStringList>

using platform::db::BoundStatement;
using platform::db::Query;

namespace corrections {

// Refusal messages returned by the operations. CorrectionGrid tests for RowGone to refresh the
// rows even on refusal.
const QString RowGone = QStringLiteral("Data tidak ditemukan");
const QString RowLocked = QStringLiteral("Data Tidak Dapat Diubah...!!!");
const QString NoSlipNumber = QStringLiteral("Data Tidak Dapat Diubah, NOSSP Masih Kosong...!!!");
const QString ReceiptsBooked = QStringLiteral("Setoran Sudah Divalidasi Bank, Gunakan Tombol Hapus Setoran Bank...!!!");
const QString UnderpaymentPaid = QStringLiteral("SKPDKB sudah pernah dibayar, tidak bisa dibatalkan...!!!");
const QString NoUnderpaymentOrder = QStringLiteral("Data Tidak Dapat Diubah, SKPDKB Belum Dibayar...!!!");
const QString UnderpaymentReceipts =
    QStringLiteral("Setoran SKPDKB Sudah Divalidasi Bank, Gunakan Tombol Hapus Setoran Bank SKPDKB...!!!");

namespace {

// Which payment rows of the row's key and tax a statement means.
enum class Kind {
    Own,          // the return's own payment: no payment kind
    Underpayment, // the underpayment assessment's: "K" in either case
    Any,          // every payment of the tax: a tax bill, an instalment, late charges too
};

// The account of the return row: its tax's principal account; interest and
// penalty are booked under PJK 4, AYT 6 and 7 with JEN its AYT.
struct Account {
    QVariant pend, pad, pjk, ayt, jen;
};

// Reads the account columns from the locked return row, so every payment condition matches that
// row's tax.
Account accountOf(const Query &row)
{
    auto v = [&row](const char *field) { return row.value(QString::fromLatin1(field)); };
    return {v("PEND"), v("PAD"), v("PJK"), v("AYT"), v("JEN")};
}

// The payment rows of the key and tax; `principalOnly` leaves out the
// interest and penalty rows.
QString paymentCondition(const ReturnKey &key, const Account &a, Kind kind, BoundStatement &st,
                         bool principalOnly = false)
{
    // BLP, HRP and KEP are compared through COALESCE, so a NULL in a payment row matches 0. A key
    // without KE matches KEP 0 or NULL.
    QString sql = QStringLiteral("NOPOK = %1 AND THP = %2 AND COALESCE(BLP, 0) = %3 AND COALESCE(HRP, 0) = %4 AND "
                                 "COALESCE(KEP, 0) = %5 AND PEND = %6 AND PAD = %7")
                      .arg(st.add(key.nopok), st.add(key.thp), st.add(key.blp), st.add(key.hrp),
                           st.add(key.ke.value_or(0)), st.add(a.pend), st.add(a.pad));
    const QString principal =
        QStringLiteral("PJK = %1 AND AYT = %2 AND JEN = %3").arg(st.add(a.pjk), st.add(a.ayt), st.add(a.jen));
    // Without principalOnly, the interest and penalty rows match too. For a return of AYT 23, that
    // adds rows with PJK 4, AYT 6 or 7 and JEN 23.
    if (principalOnly)
        sql += QStringLiteral(" AND ") + principal;
    else
        sql += QStringLiteral(" AND ((%1) OR (PJK = 4 AND AYT IN (6, 7) AND JEN = %2))").arg(principal, st.add(a.ayt));
    switch (kind) {
    case Kind::Own:
        // Own payments have AYSU NULL, empty or blank.
        sql += QStringLiteral(" AND COALESCE(TRIM(AYSU), '') = ''");
        break;
    case Kind::Underpayment:
        // UPPER makes a lower-case 'k' count as the underpayment's kind.
        sql += QStringLiteral(" AND UPPER(AYSU) = 'K'");
        break;
    case Kind::Any:
        break;
    }
    return sql;
}

bool paymentRowsExist(const char *table, const ReturnKey &key, const Account &a, Kind kind)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE ").arg(QLatin1String(table));
    st.sql += paymentCondition(key, a, kind, st);
    return st.exists();
}

PaymentRows paymentRows(const ReturnKey &key, const Query &row, Kind kind)
{
    const Account a = accountOf(row);
    // Checks setbpd and seto separately with the same condition, so a caller can tell orders apart
    // from booked receipts.
    return {paymentRowsExist("setbpd", key, a, kind), paymentRowsExist("seto", key, a, kind)};
}

// The orders of the key and tax, locked until the transaction ends: how many
// there are and how many the bank validated.
struct LockedOrders {
    int count = 0, validated = 0;
};

LockedOrders lockOrders(const ReturnKey &key, const Account &a, Kind kind)
{
    Query orders;
    BoundStatement st;
    st.sql = QStringLiteral("SELECT KETBPD FROM \"setbpd\" WHERE ");
    // The dialect's locking clause follows the condition, so the orders stay locked while the
    // operation decides.
    st.sql += paymentCondition(key, a, kind, st) + platform::db::Dialect::forUpdate(orders.connection().engine());
    st.applyTo(orders);
    orders.open();
    LockedOrders locked;
    for (orders.first(); !orders.eof(); orders.next()) {
        ++locked.count;
        // An order counts as validated when its KETBPD holds any non-blank text.
        if (!orders.asString(QStringLiteral("KETBPD")).trimmed().isEmpty())
            ++locked.validated;
    }
    return locked;
}

int deletePayments(const char *table, const ReturnKey &key, const Account &a, Kind kind)
{
    BoundStatement st;
    st.sql = QStringLiteral("DELETE FROM \"%1\" WHERE ").arg(QLatin1String(table));
    st.sql += paymentCondition(key, a, kind, st);
    // Returns the number of rows deleted, which callers compare with the locked count.
    return st.exec();
}

// The row of the key read again, locked until the transaction ends; false
// when it is gone.
bool lockRow(const ReturnKey &key, Query &row)
{
    // The re-read passes true to lock the row. Anything other than exactly one row is treated as
    // gone.
    returns::OpenReturnRow(row, key, true);
    return row.recordCount() == 1;
}

// Sets columns of the key's row while `condition` holds: the rows changed.
int updateRow(const ReturnKey &key, const QList<QPair<QString, QVariant>> &values, const QString &condition)
{
    const returns::ReturnTable &table = returns::TableOfKey(key);
    BoundStatement st;
    QStringList assignments;
    // A null value is written as a literal NULL, and every other value is bound.
    for (const auto &[column, value] : values)
        assignments << (value.isNull() ? column + QStringLiteral(" = NULL")
                                       : column + QStringLiteral(" = ") + st.add(value));
    // The extra condition is ANDed onto the key, so the update changes 0 rows when the row no
    // longer meets it. Callers treat that as RowGone.
    st.sql = QStringLiteral("UPDATE \"%1\" SET %2 WHERE ").arg(table.table, assignments.join(QStringLiteral(", "))) +
             returns::KeyCondition(table, key, st) + QStringLiteral(" AND ") + condition;
    return st.exec();
}

QList<QPair<QString, QVariant>> emptied(const char *columns)
{
    QList<QPair<QString, QVariant>> values;
    // The column lists are split on single spaces and must not contain doubled ones.
    for (const QString &c : QString::fromLatin1(columns).split(QLatin1Char(' ')))
        values.append({c, QVariant()});
    return values;
}

const char *const AssessmentColumns = "THSKP BLSKP HRSKP NOSKP NOUSKP THBSKP BLBSKP HRBSKP RPSKP";
const char *const PaymentColumns = "THSSP BLSSP HRSSP NOSSP THESSP BLESSP HRESSP RPSSP";
const char *const UnderpaymentColumns =
    "HRPER BLPER THPER NOPER PAJAKP THKB BLKB HRKB AYKB NOKB BUKB ADKB RPKB THBKB BLBKB HRBKB";

// The row still counts as paid while NOSSP is neither NULL nor empty.
const QString Paid = QStringLiteral("NOSSP IS NOT NULL AND NOSSP <> ''");

void audit(const QString &description, const QString &kind)
{
    SaveHistory(description, shellState().OperatorName, kind);
}

// The payment columns taken from the return's own latest payment: its order
// (not one of late charges alone), else its principal receipt; emptied when
// none remains.
int restorePaymentColumns(const ReturnKey &key, const Account &a)
{
    // Latest first by payment year, month and day. A NULL date part sorts as -1, after every real
    // one, and NOSSP breaks ties.
    const QString latest = QStringLiteral(" ORDER BY COALESCE(THSET, -1) DESC, COALESCE(BLSET, -1) DESC, "
                                          "COALESCE(HRSET, -1) DESC, COALESCE(NOSSP, '') DESC");
    BoundStatement order;
    order.sql = QStringLiteral("SELECT THSET, BLSET, HRSET, NOSSP, RPSET FROM \"setbpd\" WHERE ");
    order.sql += paymentCondition(key, a, Kind::Own, order, true) +
                 QStringLiteral(" AND NOT (") + payments::LateChargesAloneOrder + QStringLiteral(")") +
                 latest;
    BoundStatement receipt;
    receipt.sql = QStringLiteral("SELECT THSET, BLSET, HRSET, NOSSP, RPSET FROM \"seto\" WHERE ");
    receipt.sql += paymentCondition(key, a, Kind::Own, receipt, true) +
                   QStringLiteral(" AND COALESCE(JENSET, '') <> 'B'") + latest;
    // The orders are tried first and the receipts second. The first source with a row supplies the
    // latest payment, and its date fills both the SSP and the ESSP date columns.
    for (const BoundStatement *source : {&order, &receipt}) {
        Query payment;
        source->applyTo(payment);
        payment.open();
        if (payment.isEmpty())
            continue;
        auto v = [&payment](const char *field) { return payment.value(QString::fromLatin1(field)); };
        return updateRow(key,
                         {{QStringLiteral("THSSP"), v("THSET")},
                          {QStringLiteral("THESSP"), v("THSET")},
                          {QStringLiteral("BLSSP"), v("BLSET")},
                          {QStringLiteral("BLESSP"), v("BLSET")},
                          {QStringLiteral("HRSSP"), v("HRSET")},
                          {QStringLiteral("HRESSP"), v("HRSET")},
                          {QStringLiteral("NOSSP"), v("NOSSP")},
                          {QStringLiteral("RPSSP"), v("RPSET")}},
                         QStringLiteral("1 = 1"));
    }
    // With neither an order nor a principal receipt left, every payment column is set to NULL.
    return updateRow(key, emptied(PaymentColumns), QStringLiteral("1 = 1"));
}

// The reversal of the return's own payment; `receipts` also deletes the booked receipts.
QString reversePayment(const Correction &c, bool receipts)
{
    return RunOperation([&]() -> QString {
        Query row;
        // The row is re-read under lock, so the checks below see its state at the time of the
        // change.
        if (!lockRow(c.key, row))
            return RowGone;
        if (row.asString(QStringLiteral("NOSSP")).trimmed().isEmpty())
            return NoSlipNumber;
        const Account a = accountOf(row);
        // The own orders are locked before deciding, so the count compared after the delete covers
        // exactly these rows.
        const LockedOrders orders = lockOrders(c.key, a, Kind::Own);
        // With receipts, the booked receipts are deleted first. Otherwise any validated order or
        // existing receipt refuses and points to the bank-receipt button.
        if (receipts) {
            deletePayments("seto", c.key, a, Kind::Own);
        } else if (orders.validated > 0 || paymentRowsExist("seto", c.key, a, Kind::Own)) {
            return ReceiptsBooked;
        }
        // Deleting fewer or more orders than were locked refuses instead of clearing the row's
        // payment columns.
        if (deletePayments("setbpd", c.key, a, Kind::Own) != orders.count)
            return ReceiptsBooked;
        // The payment columns are emptied only while the row still counts as paid. If it does not,
        // the reversal ends as RowGone.
        if (updateRow(c.key, emptied(PaymentColumns), Paid) != 1)
            return RowGone;
        const QString kind = receipts ? QStringLiteral("Hapus Setoran Bank") : QStringLiteral("Hapus SSPD");
        audit(kind + QLatin1Char(' ') + c.rowText, kind);
        return QString();
    });
}

// The reversal of the underpayment assessment's payment.
QString reverseUnderpayment(const Correction &c, bool receipts)
{
    return RunOperation([&]() -> QString {
        Query row;
        if (!lockRow(c.key, row))
            return RowGone;
        const Account a = accountOf(row);
        const LockedOrders orders = lockOrders(c.key, a, Kind::Underpayment);
        int receiptsDeleted = 0;
        if (receipts) {
            receiptsDeleted = deletePayments("seto", c.key, a, Kind::Underpayment);
        } else if (orders.validated > 0 || paymentRowsExist("seto", c.key, a, Kind::Underpayment)) {
            return UnderpaymentReceipts;
        }
        // With no underpayment order and no receipt deleted there is nothing to reverse.
        if (orders.count == 0 && receiptsDeleted == 0)
            return NoUnderpaymentOrder;
        if (deletePayments("setbpd", c.key, a, Kind::Underpayment) != orders.count)
            return UnderpaymentReceipts;
        // After RPSKB and NOSKB are cleared, the row's payment columns are rebuilt from its own
        // remaining payments. Either update changing other than one row ends as RowGone.
        if (updateRow(c.key, emptied("RPSKB NOSKB"), QStringLiteral("1 = 1")) != 1 ||
            restorePaymentColumns(c.key, a) != 1)
            return RowGone;
        const QString kind = receipts ? QStringLiteral("Hapus Setoran Bank") : QStringLiteral("Hapus SSPD");
        audit(kind + QLatin1Char(' ') + c.rowText, kind);
        return QString();
    });
}

} // namespace

QString DeleteReturnRow(const Correction &c)
{
    return RunOperation([&]() -> QString {
        Query row;
        if (!lockRow(c.key, row))
            return RowGone;
        // A number 0 is a number here: the row was assessed.
        if (!row.isNull(QStringLiteral("NOSKP")) || !row.asString(QStringLiteral("NOSSP")).trimmed().isEmpty())
            return RowLocked;
        // Payments whose numbers live elsewhere (a tax bill, an underpayment
        // assessment, late charges alone) keep the row.
        const Account a = accountOf(row);
        // Kind::Any covers tax bills, instalments, underpayments and late charges, so any payment
        // of the key's tax keeps the row.
        if (paymentRowsExist("setbpd", c.key, a, Kind::Any) || paymentRowsExist("seto", c.key, a, Kind::Any))
            return RowLocked;
        // A refusal from DeleteReturn is passed on unchanged, and no audit is written.
        if (const QString refusal = returns::DeleteReturn(c.key); !refusal.isEmpty())
            return refusal;
        audit(QStringLiteral("Hapus data Pendataan ") + c.rowText, QStringLiteral("Hapus Pendataan"));
        return QString();
    });
}

QString CancelAssessment(const Correction &c)
{
    return RunOperation([&]() -> QString {
        Query row;
        if (!lockRow(c.key, row))
            return RowGone;
        if (!row.asString(QStringLiteral("NOSSP")).trimmed().isEmpty())
            return RowLocked;
        // The assessment columns are emptied only while NOSSP is still NULL or empty, so a payment
        // made in between gives RowGone.
        if (updateRow(c.key, emptied(AssessmentColumns), QStringLiteral("(NOSSP IS NULL OR NOSSP = '')")) != 1)
            return RowGone;
        audit(QStringLiteral("Hapus Ketetapan ") + c.rowText, QStringLiteral("Hapus Ketetapan"));
        return QString();
    });
}

QString ReverseOrder(const Correction &c) { return reversePayment(c, false); }

QString ReverseReceipts(const Correction &c) { return reversePayment(c, true); }

QString CancelUnderpayment(const Correction &c)
{
    return RunOperation([&]() -> QString {
        Query row;
        // A row without NOKB has no underpayment assessment and is reported as gone.
        if (!lockRow(c.key, row) || row.isNull(QStringLiteral("NOKB")))
            return RowGone;
        const PaymentRows paid = paymentRows(c.key, row, Kind::Underpayment);
        // Any underpayment order, booked receipt or positive RPSKB makes the assessment count as
        // paid.
        if (paid.ordered || paid.booked || row.asMoney(QStringLiteral("RPSKB")).sign() > 0)
            return UnderpaymentPaid;
        // The update requires NOKB to be present still, so a cancellation that happened in between
        // changes nothing.
        if (updateRow(c.key, emptied(UnderpaymentColumns), QStringLiteral("NOKB IS NOT NULL")) != 1)
            return RowGone;
        // This audit text is built from the key by UnderpaymentCancellationText, not from the
        // row's text.
        audit(UnderpaymentCancellationText(c.key.table, c.key.nopok, c.key.thp, c.key.blp),
              QStringLiteral("Hapus Ketetapan SKPDKB"));
        return QString();
    });
}

QString ReverseUnderpaymentOrder(const Correction &c) { return reverseUnderpayment(c, false); }

QString ReverseUnderpaymentReceipts(const Correction &c) { return reverseUnderpayment(c, true); }

// Own payment lookup for callers outside this file, with the same matching as the reversals.
PaymentRows OwnPaymentRows(const ReturnKey &key, const Query &row) { return paymentRows(key, row, Kind::Own); }

// Underpayment lookup for callers outside this file, with AYSU 'K' in either case.
PaymentRows UnderpaymentPaymentRows(const ReturnKey &key, const Query &row)
{
    return paymentRows(key, row, Kind::Underpayment);
}

} // namespace corrections
