/*
 * Pays one advertisement row. PayAdvertisement first checks that the key is an "sptre" row with a
 * location and a kind. It then fills a PaymentRules set of callbacks that PayRow runs against the
 * row it finds: refuse blocks an unassessed SKPD, charges come from AdvertisementChargesOf,
 * markPaid sets the payment columns by a conditional update, and book writes either the counter's
 * order into "setbpd" or the transfer's receipt rows into "seto". The callbacks capture the
 * payment and the local rules by reference, so they are only usable while PayRow runs inside this
 * call.
 */
#include "payments/AdvertisementPayment.h"

#include "payments/PaymentRows.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"

using platform::db::Query;

namespace payments {

namespace {

// Only keys naming this table are paid here; PayAdvertisement refuses any other.
const QString Table = QStringLiteral("sptre");

QVariant amountOf(const Query &row, const QString &column)
{
    // A null column stays a null variant, so the new row gets NULL rather than zero.
    return row.isNull(column) ? QVariant() : row.asMoney(column).toVariant();
}

// What every order or receipt row of the payment holds: the common columns,
// the place as the row holds it, the period of the key (a yearly row 0, 0).
NewRow paymentColumns(const Payment &p, const Query &row, const Query &taxpayer)
{
    // Place::AsStored keeps the place of payment the row already holds instead of putting in a
    // counter default.
    NewRow r = PaymentColumns(p, row, taxpayer, Place::AsStored);
    r.set("BLP", p.row.blp);
    r.set("HRP", p.row.hrp);
    return r;
}

// The counter's payment order.
void writeOrder(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    NewRow r = paymentColumns(p, row, taxpayer);
    r.carry(row, Columns("PJK AYT JEN"));
    r.set("NMSU", BasisText(p.basis));
    // KDTAG is "K" only for an underpayment assessment; SKPD and STPD both get "T".
    r.set("KDTAG", p.basis == Basis::Skpdkb ? QStringLiteral("K") : QStringLiteral("T"));
    r.set("NOSU", row.asString(QStringLiteral("NOSKP")).trimmed());
    r.carry(row, Columns("THSTP BLSTP HRSTP"));
    // The row's PAJAK goes into PAJAK, RPSET and RPSKP, so the order takes the whole tax as its
    // principal, while RPSSKP keeps the row's own RPSKP.
    const QVariant tax = amountOf(row, QStringLiteral("PAJAK"));
    r.set("PAJAK", tax);
    r.set("RPSET", tax);
    r.set("RPSKP", tax);
    r.set("RPSSKP", amountOf(row, QStringLiteral("RPSKP")));
    r.carryAmounts(row, Columns("RPSTP RPKB BUSTP BUKB"));
    r.set("DDSKP", c.penalty);
    // DDSKP takes the computed penalty, while DDKB carries the interest stored in BUNGARP;
    // AdvertisementPaymentWindow::bookedCharges reads DDKB back.
    r.set("DDKB", amountOf(row, QStringLiteral("BUNGARP")));
    r.zero(Columns("KDMED KDREF TGCGT TGCAIR BURET DDSTP DDRET NAIK RPSSTP RPSKB RPSRET UK1 UK2 UK3 DUP"));
    r.set("NMUK", stamp);
    r.insertInto(QStringLiteral("setbpd"));
}

// The transfer's receipt rows: interest, penalty, principal.
void writeReceipts(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    // The row's tax account is handed to ReceiptLines, and one "seto" row is written for each line
    // it returns.
    const TaxAccount account{int(row.asInteger(QStringLiteral("PJK"))), int(row.asInteger(QStringLiteral("AYT"))),
                             int(row.asInteger(QStringLiteral("JEN")))};
    for (const ReceiptLine &line : ReceiptLines(p.basis, c, account)) {
        NewRow r = paymentColumns(p, row, taxpayer);
        r.zero(Columns("NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 KDMED KDREF BAKB RPRET RPSTP RPKB BUSTP BUKB BURET "
                       "DDSTP DDKB DDRET BASTP BLBU TGCGT TGCAIR"));
        r.set("PJK", line.pjk);
        r.set("AYT", line.ayt);
        r.set("JEN", line.jen);
        r.set("NMSU", line.label);
        r.set("RPSET", line.amount);
        r.set("BUSKP", c.interest);
        // The interest line gets an empty Money in DDSKP; every other line gets the computed
        // penalty.
        r.set("DDSKP", line.part == ReceiptLine::Part::Interest ? Money() : c.penalty);
        r.set("PAJAK", amountOf(row, QStringLiteral("PAJAK")));
        r.set("RPSSKP", c.principal);
        r.set("RPSKP", c.principal);
        r.setDate(QStringLiteral("STP"), p.receiptDate);
        r.set("LUNAS", QStringLiteral("L"));
        // Only lines flagged as stamped carry the stamp in NMUK.
        if (line.stamped)
            r.set("NMUK", stamp);
        r.insertInto(QStringLiteral("seto"));
    }
}

// The payment columns of the row, set only while it is unpaid.
int markPaid(const Payment &p, const Query &row)
{
    ColumnAssignments set;
    // RPSSP takes the row's PAJAK whatever the basis. The two optional slip numbers are assigned
    // only when typed, so an empty field never overwrites a stored number.
    set.assign(QStringLiteral("RPSSP"), amountOf(row, QStringLiteral("PAJAK")));
    set.assign(QStringLiteral("NOSSP"), p.slipNumber);
    if (!p.billSlipNumber.isEmpty())
        set.assign(QStringLiteral("NOSSTP"), p.billSlipNumber);
    if (!p.underpaymentSlipNumber.isEmpty())
        set.assign(QStringLiteral("NOSKB"), p.underpaymentSlipNumber);
    const DateParts d = PartsOfDate(p.slipEntryDate);
    // The slip entry date fills both the SSP and the ESSP families; for a date on the 5th of
    // March, BLSSP and BLESSP get 3 and HRSSP and HRESSP get 5.
    for (const QString &family : {QStringLiteral("SSP"), QStringLiteral("ESSP")}) {
        set.assign(QStringLiteral("TH") + family, d.year);
        set.assign(QStringLiteral("BL") + family, d.month);
        set.assign(QStringLiteral("HR") + family, d.day);
    }
    // The condition lets the update touch the row only while RPSSP is null or not above 0. The
    // changed-row count goes back to PayRow through rules.markPaid.
    return UpdateUnpaidRow(p.row, set, QStringLiteral("COALESCE(RPSSP, 0) <= 0"));
}

} // namespace

QString PayAdvertisement(const Payment &p, BookedPayment *booked)
{
    // A key from another table, or one without a location or a kind, is refused before anything is
    // read.
    if (p.row.table != Table || !p.row.location || !p.row.kind)
        return refusal::UnknownTable;
    PaymentRules rules;
    rules.refuse = [&p](const Query &row) {
        // Only an SKPD payment needs an assessment number on the row; the other bases pass this
        // check.
        if (p.basis == Basis::Skpd && !HasAssessmentNumber(row.asString(QStringLiteral("NOSKP"))))
            return refusal::NotAssessed;
        return QString();
    };
    rules.charges = [&p](const Query &row) {
        // The charges are counted again from the row as PayRow reads it, using the payment's
        // channel and penalty date.
        return AdvertisementChargesOf(p.basis, p.channel, DocumentAmountsOf(row), p.penaltyDate);
    };
    rules.markPaid = [&p](const Query &row, const Charges &) { return markPaid(p, row); };
    rules.alreadyPaid = refusal::AlreadyPaid;
    rules.book = [&p](const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp) {
        if (p.channel == Channel::Counter)
            writeOrder(p, row, taxpayer, c, stamp);
        else
            writeReceipts(p, row, taxpayer, c, stamp);
    };
    // The audit kind depends only on the channel.
    rules.auditKind = p.channel == Channel::Counter ? QStringLiteral("Input Penyetoran")
                                                    : QStringLiteral("Input Penyetoran  Transfer");
    return PayRow(p, rules, booked);
}

} // namespace payments
