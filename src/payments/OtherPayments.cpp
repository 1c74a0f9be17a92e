/*
 * Stores payments made outside the returns: payments without assessment in "setbpd" (entered or
 * corrected) and other receipts and treasurer's deposits in "seto". Every save first runs the
 * cheap checks on the typed values, then does the lookups and writes inside RunOperation. Each
 * public function returns an empty string on success or a refusal text, which the windows show
 * through refuseEntry. Order queries are built as BoundStatement text with named parameters. The
 * same statement is reused by rewriting its SQL: counted turns it into a COUNT, and BookReceipt
 * turns it into an INSERT ... SELECT and a DELETE.
 */
#include "payments/OtherPayments.h"

#include "payments/PaymentOperation.h"
#include "payments/rules/PaymentCharges.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

using platform::db::BoundStatement;
using platform::db::Query;

namespace payments {

namespace {

// " WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND HRP = :p3" and, with a number above 0, " AND KEP = :p4".
BoundStatement ofDay(const QString &select, qint64 nopok, const QDate &day, int number)
{
    // The day is matched by its separate year, month and day columns (THP, BLP, HRP), not by a
    // date value.
    const DateParts d = PartsOfDate(day);
    BoundStatement s(select + QStringLiteral(" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND HRP = :p3"),
                     {nopok, d.year, d.month, d.day});
    // A number of 0 or below leaves KEP out, so the statement covers every location or deposit
    // number of that day.
    if (number > 0) {
        s.sql += QStringLiteral(" AND KEP = :p4");
        s.bind(QStringLiteral("p4"), number);
    }
    return s;
}

// The condition of the window's own orders under the account.
QString ofAccount(const QString &prefix)
{
    // Each account column C becomes "C = :{prefix}C", so the same columns can be bound twice in
    // one statement under different prefixes, as CorrectNoAssessmentPayment does with "o" and "n".
    QStringList c;
    for (const QString &column : AccountColumns())
        c << QStringLiteral("%1 = :%2%1").arg(column, prefix);
    return c.join(QStringLiteral(" AND "));
}

void bindAccount(BoundStatement &s, const QString &prefix, const AccountRow &account)
{
    for (const QString &column : AccountColumns())
        s.bind(prefix + column, account.parts.value(column));
}

void setAccount(NewRow &r, const AccountRow &account)
{
    for (const QString &column : AccountColumns())
        r.set(column, account.parts.value(column));
}

// The number of rows a "SELECT * FROM ..." statement selects.
int counted(BoundStatement select)
{
    // This works only on text beginning "SELECT *". The WHERE clause and its bindings stay
    // unchanged, so the count covers the same rows the caller would select.
    select.sql.replace(QStringLiteral("SELECT *"), QStringLiteral("SELECT COUNT(*)"));
    return select.scalar().toInt();
}

QString period(int value) { return QString::number(value); }

// The audit text of a row written here (its period, location and owner as numbers).
QString auditText(const QString &what, const QString &accountName, const QDate &date, int location,
                  const QStringList &owner)
{
    const DateParts d = PartsOfDate(date);
    return PaymentAuditText(what, accountName, {period(d.year), period(d.month), period(d.day)},
                            QString::number(location), owner);
}

// The checks of what a clerk typed that every payment here shares.
QString checkEntry(const QDate &date, const Money &amount)
{
    // The date is checked before the amount, so a form with both wrong reports NoReceiptDate. A
    // sign of 0 or less, for example an amount of 0, gives NoPaidAmount.
    if (!date.isValid())
        return refusal::NoReceiptDate;
    if (amount.sign() <= 0)
        return refusal::NoPaidAmount;
    return QString();
}

} // namespace

QString AccountOfTyped(const TypedAccount &typed, AccountRow *account)
{
    const std::optional<AccountRow> found = FindTypedAccount(typed);
    if (!found)
        return refusal::AccountNotFound;
    *account = *found;
    return QString();
}

QString AccountOfDeposit(const TypedAccount &typed, AccountRow *account)
{
    // An account typed with PJK 1 and AYT AssetRent is refused outright. Otherwise it is looked up
    // as a tax account (PJK 1), and if the row found has AYT AssetRent, its PJK is set to 4 in the
    // returned row only.
    constexpr int AssetRent = 23;
    if (typed.part(TypedAccount::Pjk) == 1 && typed.part(TypedAccount::Ayt) == AssetRent)
        return refusal::AssetRentAccount;
    TypedAccount taxes = typed;
    taxes.parts[TypedAccount::Pjk] = 1;
    const QString refused = AccountOfTyped(taxes, account);
    if (refused.isEmpty() && account->part("AYT") == AssetRent)
        account->parts.insert(QStringLiteral("PJK"), 4);
    return refused;
}

namespace {

// What a payment without assessment needs before anything is looked up.
QString checkNoAssessment(const NoAssessmentPayment &p)
{
    if (const QString refused = checkEntry(p.date, p.amount); !refused.isEmpty())
        return refused;
    // The slip number is required only for payments without assessment; BookReceipt does not check
    // its receipt number.
    if (p.slipNumber.trimmed().isEmpty())
        return refusal::NoReceiptNumber;
    return QString();
}

// The taxpayer's register row and the account of the payment; the refusal when one is not found.
QString taxpayerAndAccount(const NoAssessmentPayment &p, Query &taxpayer, AccountRow &account)
{
    OpenTaxpayer(taxpayer, p.nopok);
    if (taxpayer.isEmpty())
        return refusal::TaxpayerNotFound;
    return AccountOfTyped(p.account, &account);
}

// GOL, NOPOK, KEC, KEL of the register row, as the audit text joins them.
QStringList ownerOf(const Query &taxpayer)
{
    QStringList owner;
    // The register's BKEC and BKEL are the ones stored as KEC and KEL in the order.
    for (const char *column : {"GOL", "NOPOK", "BKEC", "BKEL"})
        owner << taxpayer.asString(QString::fromLatin1(column));
    return owner;
}

} // namespace

BoundStatement OrdersOfDay(qint64 nopok, const QDate &day, int location)
{
    return ofDay(QStringLiteral("SELECT * FROM \"setbpd\""), nopok, day, location);
}

BoundStatement NoAssessmentOrders(qint64 nopok, const QDate &day, int location, const AccountRow &account)
{
    BoundStatement s = OrdersOfDay(nopok, day, location);
    // Only unvalidated SKPD orders of this account are listed: THSU and THESSP of 0, or null,
    // which COALESCE turns into 0.
    s.sql += QStringLiteral(" AND NMSU = 'SKPD' AND COALESCE(THSU, 0) = 0 AND COALESCE(THESSP, 0) = 0 AND ") +
             ofAccount(QStringLiteral("a")) + QStringLiteral(" ORDER BY KEP, NOSSP");
    bindAccount(s, QStringLiteral("a"), account);
    return s;
}

QStringList OrderIdentityColumns() { return AccountColumns() + Columns("NOPOK THP BLP HRP KEP NMSU NOSSP NMUK"); }

QString EnterNoAssessmentPayment(const NoAssessmentPayment &p)
{
    // The typed values are checked before RunOperation, so an incomplete form causes no lookup.
    if (const QString refused = checkNoAssessment(p); !refused.isEmpty())
        return refused;
    return RunOperation([&]() -> QString {
        Query taxpayer;
        AccountRow account;
        if (const QString refused = taxpayerAndAccount(p, taxpayer, account); !refused.isEmpty())
            return refused;
        // With location 0 this refuses if the taxpayer has any order on that day, because
        // OrdersOfDay then leaves out KEP.
        if (OrdersOfDay(p.nopok, p.date, p.location).exists())
            return refusal::AlreadyEntered;

        const QString operatorName = shellState().OperatorName;
        NewRow r;
        r.setDate(QStringLiteral("P"), p.date);
        r.setDate(QStringLiteral("SET"), p.date);
        r.zero(Columns("THESSP BLESSP HRESSP"));
        r.set("KEP", p.location);
        // The register's BKEC and BKEL are carried into the order's KEC and KEL.
        r.carry(taxpayer, Columns("PR NOPOK GOL BKEC BKEL"), Columns("PR NOPOK GOL KEC KEL"));
        setAccount(r, account);
        r.set("NMSU", QStringLiteral("SKPD"));
        r.set("KDSET", 1);
        r.set("KDBANK", 10);
        r.set("TPSET", QStringLiteral("B"));
        // The one typed amount fills all four amount columns.
        for (const char *column : {"PAJAK", "RPSET", "RPSKP", "RPSSKP"})
            r.set(column, p.amount);
        r.set("NOSSP", p.slipNumber.trimmed());
        r.set("KET", p.note);
        r.zero(Columns("THSU BLSU HRSU THBSU BLBSU HRBSU KDMED KDREF TGCGT TGCAIR THSTP BLSTP HRSTP RPSTP RPKB BUSKP "
                       "BUSTP BUKB BURET DDSKP DDSTP DDKB DDRET NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3"));
        r.set("NMUK", ClerkStamp(operatorName, ServerNow()));
        r.insertInto(QStringLiteral("setbpd"));
        SaveHistory(auditText(QStringLiteral("Entri data Penyetoran Tanpa Ketetapan"), account.name, p.date, p.location,
                              ownerOf(taxpayer)),
                    operatorName, QStringLiteral("Input Penyetoran Tanpa Ketetapan"));
        return QString();
    });
}

// The identity holds the values of the order as it was found, keyed by OrderIdentityColumns; the
// update must match exactly that row.
QString CorrectNoAssessmentPayment(const QVariantMap &identity, const NoAssessmentPayment &p)
{
    if (const QString refused = checkNoAssessment(p); !refused.isEmpty())
        return refused;
    return RunOperation([&]() -> QString {
        Query taxpayer;
        AccountRow account;
        if (const QString refused = taxpayerAndAccount(p, taxpayer, account); !refused.isEmpty())
            return refused;

        // The order as it was found, still unvalidated: nothing else changes.
        BoundStatement found(QStringLiteral("SELECT 1 FROM \"setbpd\" WHERE "));
        QStringList conditions;
        for (const QString &column : OrderIdentityColumns()) {
            const QVariant value = identity.value(column);
            // A null identity value becomes "IS NULL", since "= NULL" matches no row in SQL.
            if (value.isNull()) {
                conditions << column + QStringLiteral(" IS NULL");
            } else {
                conditions << QStringLiteral("%1 = :o%1").arg(column);
                found.bind(QStringLiteral("o") + column, value);
            }
        }
        found.sql += conditions.join(QStringLiteral(" AND "));
        // The copy keeps the "o" bindings of the identity; only its SQL is replaced by the UPDATE.
        BoundStatement update = found;
        const DateParts d = PartsOfDate(p.date);
        const QStringList set = {
            QStringLiteral("THP = :thp"),       QStringLiteral("BLP = :blp"),      QStringLiteral("HRP = :hrp"),
            QStringLiteral("THSET = :thp"),     QStringLiteral("BLSET = :blp"),    QStringLiteral("HRSET = :hrp"),
            QStringLiteral("KEP = :kep"),       QStringLiteral("PR = :pr"),        QStringLiteral("NOPOK = :nopok"),
            QStringLiteral("GOL = :gol"),       QStringLiteral("KEC = :kec"),      QStringLiteral("KEL = :kel"),
            QStringLiteral("PAJAK = :amount"),  QStringLiteral("RPSET = :amount"), QStringLiteral("RPSKP = :amount"),
            QStringLiteral("RPSSKP = :amount"), QStringLiteral("NOSSP = :nossp"),  QStringLiteral("KET = :ket"),
            QStringLiteral("KDBANK = 10"),      QStringLiteral("TGCGT = 0")};
        QStringList accountSet;
        for (const QString &column : AccountColumns())
            accountSet << QStringLiteral("%1 = :n%1").arg(column);
        update.sql = QStringLiteral("UPDATE \"setbpd\" SET ") + (set + accountSet).join(QStringLiteral(", ")) +
                     QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
                     QStringLiteral(" AND BPD IS NULL");
        // The year, month and day are bound once and used for both the payment date (THP, BLP,
        // HRP) and the deposit date (THSET, BLSET, HRSET).
        update.bind(QStringLiteral("thp"), d.year)
            .bind(QStringLiteral("blp"), d.month)
            .bind(QStringLiteral("hrp"), d.day);
        update.bind(QStringLiteral("kep"), p.location);
        // The lower-cased names give the parameters pr, nopok and gol used in the SET list.
        for (const char *column : {"PR", "NOPOK", "GOL"})
            update.bind(QString::fromLatin1(column).toLower(), taxpayer.value(QString::fromLatin1(column)));
        update.bind(QStringLiteral("kec"), taxpayer.value(QStringLiteral("BKEC")));
        update.bind(QStringLiteral("kel"), taxpayer.value(QStringLiteral("BKEL")));
        update.bind(QStringLiteral("amount"), p.amount.toVariant());
        update.bind(QStringLiteral("nossp"), p.slipNumber.trimmed());
        update.bind(QStringLiteral("ket"), p.note);
        bindAccount(update, QStringLiteral("n"), account);
        const int changed = update.exec();
        // No row changed while the identity still matches means BPD is already set, so
        // ValidatedByBank is returned. No matching row at all, or more than one changed, gives
        // NotEntered.
        if (changed != 1)
            return changed == 0 && found.exists() ? refusal::ValidatedByBank : refusal::NotEntered;
        // One order per taxpayer, day and location, as the entry keeps them.
        if (counted(OrdersOfDay(p.nopok, p.date, p.location)) > 1)
            return refusal::AlreadyEntered;

        // The old THP, BLP, HRP, KEP and NOPOK come from the identity, so the history shows where
        // the order was moved from.
        const QString was =
            QStringLiteral(" (semula TH:%1 BL:%2 HRP:%3 KE:%4 Nopok :%5)")
                .arg(identity.value(QStringLiteral("THP")).toString(), identity.value(QStringLiteral("BLP")).toString(),
                     identity.value(QStringLiteral("HRP")).toString(), identity.value(QStringLiteral("KEP")).toString(),
                     identity.value(QStringLiteral("NOPOK")).toString());
        SaveHistory(auditText(QStringLiteral("Koreksi data Penyetoran Tanpa Ketetapan"), account.name, p.date,
                              p.location, ownerOf(taxpayer)) +
                        was,
                    shellState().OperatorName, QStringLiteral("Edit Penyetoran Tanpa Ketetapan"));
        return QString();
    });
}

BoundStatement EarlierReceipts(ReceiptKind kind, qint64 depositor, const QDate &day, int number)
{
    // An other receipt keeps the typed depositor, while a deposit is searched with depositor 0, as
    // BookReceipt passes it.
    BoundStatement s = ofDay(QStringLiteral("SELECT * FROM \"seto\""), depositor, day, number);
    s.sql += kind == ReceiptKind::OtherReceipt ? QStringLiteral(" AND NMSU = 'LAIN-2' AND KDSU = 'R'")
                                               : QStringLiteral(" AND KDBANK = 20 AND KDSET = 2");
    return s;
}

QString BookReceipt(const BookedReceipt &b)
{
    if (const QString refused = checkEntry(b.date, b.amount); !refused.isEmpty())
        return refused;
    const bool deposit = b.kind == ReceiptKind::TreasurerDeposit;
    const qint64 depositor = deposit ? 0 : b.depositor;
    return RunOperation([&]() -> QString {
        AccountRow account;
        const QString refused = deposit ? AccountOfDeposit(b.account, &account) : AccountOfTyped(b.account, &account);
        if (!refused.isEmpty())
            return refused;

        // The earlier rows replaced: exactly those the clerk was shown.
        const BoundStatement earlier = EarlierReceipts(b.kind, depositor, b.date, b.depositNumber);
        // The clerk was shown b.replacing earlier rows. A different count now means the rows
        // changed since then, and nothing is written.
        if (counted(earlier) != b.replacing)
            return refusal::AlreadyEntered;
        if (b.replacing > 0) {
            // The rows are copied into the deletion history before they are deleted, using the
            // same conditions, so the copy and the deletion cover the same rows.
            BoundStatement backup = earlier;
            backup.sql.replace(QStringLiteral("SELECT * FROM \"seto\""),
                               QStringLiteral("INSERT INTO \"historypenghapusansetoran\" SELECT * FROM \"seto\""));
            backup.exec();
            BoundStatement removal = earlier;
            removal.sql.replace(QStringLiteral("SELECT * FROM"), QStringLiteral("DELETE FROM"));
            // A deletion count that differs from the count checked just before is refused as well.
            if (removal.exec() != b.replacing)
                return refusal::AlreadyEntered;
        }

        const QString operatorName = shellState().OperatorName;
        NewRow r;
        r.setDate(QStringLiteral("P"), b.date);
        r.setDate(QStringLiteral("SET"), b.date);
        r.zero(Columns("THESSP BLESSP HRESSP"));
        r.set("KEP", b.depositNumber);
        // Other receipts get PR "P", KDSU "R" and NMSU "LAIN-2", which is exactly what
        // EarlierReceipts looks for. Deposits are instead found by KDBANK 20 and KDSET 2.
        if (!deposit) {
            r.set("PR", QStringLiteral("P"));
            r.set("KDSU", QStringLiteral("R"));
        }
        r.set("NOPOK", depositor);
        setAccount(r, account);
        r.zero(Columns("GOL KEC KEL"));
        if (!deposit)
            r.set("NMSU", QStringLiteral("LAIN-2"));
        r.set("KDSET", deposit ? 2 : 1);
        r.set("KDBANK", deposit ? 20 : 10);
        r.set("RPSET", b.amount);
        r.set("NOSSP", b.receiptNumber.trimmed());
        r.set("KET", b.note);
        r.zero(Columns("PAJAK RPSKP RPSSKP THSU BLSU HRSU THBSU BLBSU HRBSU KDMED KDREF TGCGT TGCAIR BLBU BASTP THSTP "
                       "BLSTP HRSTP BAKB RPRET RPSTP RPKB BUSKP BUSTP BUKB BURET DDSKP DDSTP DDKB DDRET NAIK ADM "
                       "RPSSTP RPSKB RPSRET UK1 UK2 UK3"));
        if (deposit)
            r.set("NMUK", ClerkStamp(operatorName, ServerNow()));
        r.insertInto(QStringLiteral("seto"));
        // An other receipt ends here without a voucher or history entry. A deposit also gets a
        // "bankbkp" row and a history entry.
        if (!deposit)
            return QString();

        NewRow voucher;
        voucher.setDate(QStringLiteral("SET"), b.date);
        // The voucher copies the account parts by name, so the PJK of 4 set by AccountOfDeposit
        // for asset rent ends up in the voucher too.
        for (const QString &column : Columns("URS PEM ORG PRG KGT DIN BID PEND PAD PJK AYT JEN"))
            voucher.set(column, account.parts.value(column));
        voucher.set("SETKE", b.depositNumber);
        voucher.set("KDBANK", 20);
        voucher.set("NOTOR", b.receiptNumber.trimmed());
        voucher.set("KDTOR", QStringLiteral("K"));
        voucher.set("RSETOR", b.amount);
        voucher.set("TGOPR", 0);
        voucher.insertInto(QStringLiteral("bankbkp"));
        SaveHistory(auditText(QStringLiteral("Entri data Penyetoran BKP ke BPD"), account.name, b.date, b.depositNumber,
                              {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}),
                    operatorName, QStringLiteral("Input Penyetoran BKP ke BPD"));
        return QString();
    });
}

} // namespace payments
