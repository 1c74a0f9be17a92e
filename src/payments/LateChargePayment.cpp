#include "payments/LateChargePayment.h"

#include "payments/PaymentRows.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"

using platform::db::BoundStatement;
using platform::db::Query;

namespace payments {

namespace {

// The row's period and location as bound values :p0 .. :p4.
QVariantList periodOf(const ReturnKey &key, const Query &row)
{
    return {key.nopok, key.thp, key.blp, key.hrp, row.asInteger(QStringLiteral("KE"))};
}
const QString Period = QStringLiteral(" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND COALESCE(HRP, 0) = :p3 "
                                      "AND COALESCE(KEP, 0) = :p4");

// The period, location and tax account of the row, :p0 .. :p9.
QVariantList periodAndAccountOf(const ReturnKey &key, const Query &row)
{
    QVariantList values = periodOf(key, row);
    for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"})
        values << row.asInteger(QString::fromLatin1(part));
    return values;
}
const QString PeriodAndAccount =
    Period + QStringLiteral(" AND PEND = :p5 AND PAD = :p6 AND PJK = :p7 AND AYT = :p8 AND JEN = :p9");

// The documents whose late charges are one: a return and an assessment
// charge the same stored interest.
QStringList sameCharges(Basis basis)
{
    if (basis == Basis::Sptpd || basis == Basis::Skpd)
        return {BasisText(Basis::Sptpd), BasisText(Basis::Skpd)};
    return {BasisText(basis), BasisText(basis)};
}

// The labels of the interest and penalty receipts of the basis, as a transfer
// and as the bank book them.
QStringList receiptLabels(Basis basis)
{
    switch (basis) {
    case Basis::Stpd:
        return {QStringLiteral("BNG STP"), QStringLiteral("DND STP"), QStringLiteral("BNG STP"),
                QStringLiteral("DND STP")};
    case Basis::Skpdkb:
        return {QStringLiteral("BNG KB"), QStringLiteral("DND KB"), QStringLiteral("BNG SKB"),
                QStringLiteral("DND SKB")};
    default:
        return {QStringLiteral("BNG SKP"), QStringLiteral("DND SKP"), QStringLiteral("BNG SKP"),
                QStringLiteral("DND SKP")};
    }
}

QVariant amountOrNull(const Query &row, const QString &column)
{
    return row.isNull(column) ? QVariant() : row.asMoney(column).toVariant();
}

// The counter's order of the late charges: one row of "setbpd" for the bank
// to validate; RPSKP 0 tells it that no principal comes with them.
void writeOrder(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    NewRow r = PaymentColumns(p, row, taxpayer, Place::CounterByDefault);
    r.carry(row, Columns("PJK AYT JEN"));
    r.set("NMSU", BasisText(p.basis));
    r.set("NOSU", row.asString(QStringLiteral("NOSKP")).trimmed());
    r.carry(row, Columns("THSTP BLSTP HRSTP"));
    const Money tax = DocumentTax(p.basis, DocumentAmountsOf(row));
    r.set("PAJAK", tax);
    r.set("RPSSKP", tax);
    r.set("RPSET", c.total().roundedHalfUp(2));
    r.set("BUSKP", c.interest.roundedHalfUp(2));
    r.carryAmounts(row, Columns("RPSTP RPKB BUKB"));
    const bool assessed = p.basis == Basis::Skpd || p.basis == Basis::Skpdkb;
    r.set("DDSKP", assessed ? c.penalty.toVariant() : amountOrNull(row, QStringLiteral("BUNGARP")));
    r.set("DDSTP", 0);
    r.set("DDKB", p.basis == Basis::Skpdkb ? c.penalty : Money());
    r.zero(Columns("KDMED KDREF TGCGT TGCAIR RPSKP BUSTP BURET DDRET NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 DUP"));
    r.set("NMUK", stamp);
    r.insertInto(QStringLiteral("setbpd"));
}

// The transfer's receipts of the late charges: an interest row and a penalty
// row, no principal, flagged as booked without it (JENSET "B").
void writeReceipts(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    const Money tax = DocumentTax(p.basis, DocumentAmountsOf(row));
    for (const ReceiptLine &line : ReceiptLines(p.basis, c, TaxAccountOf(row))) {
        if (line.part == ReceiptLine::Part::Principal)
            continue;
        NewRow r = ReceiptRow(p, row, taxpayer, line, stamp);
        r.set("PAJAK", Money());
        r.set("RPSSKP", tax);
        r.set("RPSKP", Money());
        r.set("JENSET", QStringLiteral("B"));
        r.insertInto(QStringLiteral("seto"));
    }
}

// By transfer the slip numbers of the bill and of the underpayment
// assessment typed beside the receipt go into the row; its tax payment stays.
int writeSlipNumbers(const Payment &p)
{
    ColumnAssignments set;
    if (!p.billSlipNumber.isEmpty())
        set.assign(QStringLiteral("NOSSTP"), p.billSlipNumber);
    if (!p.underpaymentSlipNumber.isEmpty())
        set.assign(QStringLiteral("NOSKB"), p.underpaymentSlipNumber);
    if (set.sql.isEmpty())
        return 1;
    return UpdateUnpaidRow(p.row, set, QStringLiteral("1 = 1"));
}

} // namespace

std::optional<Charges> EarlierLateCharges(const ReturnKey &key, Basis basis, const Query &row)
{
    // An order of the late charges alone: no principal (RPSKP 0), so what it
    // takes (RPSET) is not the tax it carries (PAJAK).
    const QStringList documents = sameCharges(basis);
    Query order;
    BoundStatement(QStringLiteral("SELECT RPSET, BUSKP FROM \"setbpd\"") + PeriodAndAccount +
                       QStringLiteral(" AND NMSU IN (:p10, :p11) AND ") + LateChargesAloneOrder,
                   periodAndAccountOf(key, row) + QVariantList(documents.cbegin(), documents.cend()))
        .applyTo(order);
    order.open();
    if (!order.isEmpty()) {
        Charges c;
        c.interest = order.asMoney(QStringLiteral("BUSKP"));
        c.penalty = order.asMoney(QStringLiteral("RPSET")) - c.interest;
        return c;
    }
    // Interest (AYT 6) and penalty (AYT 7) under PJK 4 with JEN the tax kind.
    QVariantList values = periodOf(key, row);
    values << row.asInteger(QStringLiteral("PEND")) << row.asInteger(QStringLiteral("PAD"))
           << row.asInteger(QStringLiteral("AYT"));
    const QStringList labels = receiptLabels(basis);
    values += QVariantList(labels.cbegin(), labels.cend());
    Query receipts;
    BoundStatement(QStringLiteral("SELECT AYT, RPSET FROM \"seto\"") + Period +
                       QStringLiteral(" AND PEND = :p5 AND PAD = :p6 AND PJK = 4 AND AYT IN (6, 7) AND JEN = :p7 "
                                      "AND JENSET = 'B' AND NMSU IN (:p8, :p9, :p10, :p11)"),
                   values)
        .applyTo(receipts);
    receipts.open();
    if (receipts.isEmpty())
        return std::nullopt;
    Charges c;
    for (receipts.first(); !receipts.eof(); receipts.next())
        (receipts.asInteger(QStringLiteral("AYT")) == 6 ? c.interest : c.penalty) +=
            receipts.asMoney(QStringLiteral("RPSET"));
    return c;
}

bool UnderpaymentOrdered(const ReturnKey &key, const Query &row)
{
    return BoundStatement(QStringLiteral("SELECT 1 FROM \"setbpd\"") + PeriodAndAccount +
                              QStringLiteral(" AND AYSU IN ('K', 'k')"),
                          periodAndAccountOf(key, row))
        .exists();
}

QString LateChargesRefusal(const ReturnKey &key, Basis basis, Channel channel, const Query &row)
{
    if (channel == Channel::Counter && basis == Basis::Skpdkb && UnderpaymentOrdered(key, row))
        return refusal::UnderpaymentAlreadyPaid;
    if (channel == Channel::Transfer && basis != Basis::Skpdkb && row.asMoney(QStringLiteral("RPSSP")).sign() <= 0)
        return refusal::TaxNotPaidYet;
    if (EarlierLateCharges(key, basis, row))
        return refusal::LateChargesAlreadyPaid;
    return QString();
}

QString PayLateCharges(const Payment &p, bool recounted, BookedPayment *booked)
{
    if (!IsReturnTableName(p.row.table))
        return refusal::UnknownTable;
    const LateChargeDates dates{p.slipEntryDate, p.penaltyDate, recounted};
    PaymentRules rules;
    rules.refuse = [&p, &dates](const Query &row) {
        if (p.channel == Channel::Counter &&
            BelowRestaurantTurnoverFloor(p.row.table, p.basis, row.asMoney(QStringLiteral("RPOMZ"))))
            return refusal::RestaurantTurnover;
        if (p.basis == Basis::Skpd && !HasAssessmentNumber(row.asString(QStringLiteral("NOSKP"))))
            return refusal::NotAssessed;
        if (const QString refused = LateChargesRefusal(p.row, p.basis, p.channel, row); !refused.isEmpty())
            return refused;
        const std::optional<Charges> charges = LateChargesOf(p.basis, p.channel, DocumentAmountsOf(row), dates);
        if (charges && charges->total().sign() <= 0)
            return refusal::NoLateCharges;
        return QString();
    };
    rules.charges = [&p, &dates](const Query &row) {
        return LateChargesOf(p.basis, p.channel, DocumentAmountsOf(row), dates);
    };
    // At the counter the row stays as it is: the order is all it stores.
    rules.markPaid = [&p](const Query &, const Charges &) {
        return p.channel == Channel::Counter ? 1 : writeSlipNumbers(p);
    };
    rules.alreadyPaid = refusal::RowNotFound;
    rules.book = [&p](const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp) {
        if (p.channel == Channel::Counter)
            writeOrder(p, row, taxpayer, c, stamp);
        else
            writeReceipts(p, row, taxpayer, c, stamp);
    };
    rules.auditKind = p.channel == Channel::Counter ? QStringLiteral("Input Penyetoran")
                                                    : QStringLiteral("Input Penyetoran Transfer");
    return PayRow(p, rules, booked);
}

} // namespace payments
