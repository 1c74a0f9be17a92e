/*
 * Records the payment of a tax return or assessment row. PayReturn and PayEditedAmount each fill a
 * PaymentRules with lambdas over the Payment and hand it to PayRow. PayRow checks the required
 * fields, then inside RunOperation it locks the row, finds the taxpayer, applies the rules'
 * refusal, computes the charges and compares them with those shown. It then marks the row paid by
 * a conditional update, books the "setbpd" order or the "seto" receipts, and writes the audit row.
 * PaymentColumns and ReceiptRow build the columns the order and the receipts share.
 * UnderpaymentPaid and BookedCharges read back what earlier payments booked, matching on the
 * period and account that periodAndAccount and PeriodAndAccount describe.
 */
#include "payments/PaymentOperation.h"

#include "payments/PaymentRows.h"
#include "payments/rules/PaymentCharges.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QRegularExpression>

using platform::db::BoundStatement;
using platform::db::Query;

namespace payments {

namespace {

// Reads a date stored as three columns named TH, BL and HR plus the suffix; for example, suffix
// "BSPT" reads THBSPT, BLBSPT and HRBSPT and builds the date with DateFromParts.
QDate dateOf(const Query &row, const QString &suffix)
{
    return DateFromParts(row.value(QStringLiteral("TH") + suffix), row.value(QStringLiteral("BL") + suffix),
                         row.value(QStringLiteral("HR") + suffix));
}

// The period, location and account of the row as bound values.
QVariantList periodAndAccount(const ReturnKey &key, const Query &row)
{
    // The order must match :p0 to :p9 in PeriodAndAccount: the key's NOPOK, THP, BLP and HRP, then
    // the row's KE as the location, then the five account parts.
    QVariantList values{key.nopok, key.thp, key.blp, key.hrp, row.asInteger(QStringLiteral("KE"))};
    for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"})
        values << row.asInteger(QString::fromLatin1(part));
    return values;
}
// Bound by position to periodAndAccount's list, and a caller may append values from :p10 on, as
// BookedCharges does. COALESCE lets a null HRP or KEP match 0, so a monthly row keyed with HRP 0
// is found.
const QString PeriodAndAccount = QStringLiteral(
    " WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND COALESCE(HRP, 0) = :p3 AND COALESCE(KEP, 0) = :p4 "
    "AND PEND = :p5 AND PAD = :p6 AND PJK = :p7 AND AYT = :p8 AND JEN = :p9");

QStringList columns(const char *list) { return Columns(list); }

} // namespace

NewRow PaymentColumns(const Payment &p, const Query &row, const Query &taxpayer, Place place)
{
    NewRow r;
    // The period, group and account prefix are copied unchanged from the paid row. HRP comes from
    // the key instead, and the row's KE is stored as KEP.
    r.carry(row, columns("THP BLP PR NOPOK GOL URS PEM ORG PRG KGT DIN BID PEND PAD SUB"));
    r.set(QStringLiteral("HRP"), p.row.hrp);
    r.carry(row, {QStringLiteral("KE")}, {QStringLiteral("KEP")});
    // The district and village come from the taxpayer register's BKEC and BKEL, not from the
    // return row.
    r.carry(taxpayer, {QStringLiteral("BKEC"), QStringLiteral("BKEL")}, {QStringLiteral("KEC"), QStringLiteral("KEL")});
    // The assessment dates and their due dates are stored under the SU column names that the
    // payment tables use.
    r.carry(row, columns("THSKP BLSKP HRSKP THBSKP BLBSKP HRBSKP"), columns("THSU BLSU HRSU THBSU BLBSU HRBSU"));
    const QString kind = PaymentKind(p.basis);
    // When the basis has no payment kind, AYSU and KDTAG are left out of the row altogether.
    if (!kind.isEmpty()) {
        r.set(QStringLiteral("AYSU"), kind);
        r.set(QStringLiteral("KDTAG"), kind);
    }
    const QString stored = row.asString(QStringLiteral("TPSET"));
    // AsStored copies TPSET even when it is empty; CounterByDefault puts "B" in place of an empty
    // value.
    if (place == Place::AsStored)
        r.carry(row, {QStringLiteral("TPSET")});
    else
        r.set(QStringLiteral("TPSET"), stored.isEmpty() ? QStringLiteral("B") : stored);
    r.set(QStringLiteral("NOSSP"), p.slipNumber);
    r.setDate(QStringLiteral("SET"), p.receiptDate);
    r.setDate(QStringLiteral("ESSP"), p.slipEntryDate);
    r.set(QStringLiteral("KDSET"), 1);
    r.set(QStringLiteral("KDBANK"), 10);
    return r;
}

TaxAccount TaxAccountOf(const Query &row)
{
    return {int(row.asInteger(QStringLiteral("PJK"))), int(row.asInteger(QStringLiteral("AYT"))),
            int(row.asInteger(QStringLiteral("JEN")))};
}

NewRow ReceiptRow(const Payment &p, const Query &row, const Query &taxpayer, const ReceiptLine &line,
                  const QString &stamp)
{
    // Starts from the shared columns with an empty place set to "B", then overrides the account
    // with the line's own. This lets the interest and penalty rows carry their own PJK, AYT and
    // JEN instead of the tax's.
    NewRow r = PaymentColumns(p, row, taxpayer, Place::CounterByDefault);
    r.set(QStringLiteral("PJK"), line.pjk);
    r.set(QStringLiteral("AYT"), line.ayt);
    r.set(QStringLiteral("JEN"), line.jen);
    r.set(QStringLiteral("NMSU"), line.label);
    r.set(QStringLiteral("RPSET"), line.amount);
    r.set(QStringLiteral("BUSKP"), line.interest);
    r.set(QStringLiteral("DDSKP"), line.penalty);
    // A transfer's rows carry its receipt date as their bill date too.
    r.setDate(QStringLiteral("STP"), p.receiptDate);
    r.set(QStringLiteral("LUNAS"), QStringLiteral("L"));
    // Only lines marked as stamped carry the clerk's stamp in NMUK.
    if (line.stamped)
        r.set(QStringLiteral("NMUK"), stamp);
    r.zero(columns("NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 KDMED KDREF BAKB RPRET RPSTP RPKB BUSTP BUKB BURET "
                   "DDSTP DDKB DDRET BASTP BLBU TGCGT TGCAIR"));
    return r;
}

namespace {

// The counter's payment order: one row of "setbpd" that the bank validates later.
void writeOrder(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    // The order keeps the tax's own account from the row. Its NMSU is the basis text, which is the
    // label BookedCharges later searches orders by.
    NewRow r = PaymentColumns(p, row, taxpayer, Place::CounterByDefault);
    r.carry(row, columns("PJK AYT JEN"));
    r.set(QStringLiteral("NMSU"), BasisText(p.basis));
    r.set(QStringLiteral("NOSU"), row.asString(QStringLiteral("NOSKP")).trimmed());
    r.carry(row, columns("THSTP BLSTP HRSTP"));
    // PAJAK, RPSET and RPSSKP all hold the principal. Because RPSET equals PAJAK,
    // LateChargesAloneOrder never matches an order written here.
    r.set(QStringLiteral("PAJAK"), c.principal);
    r.set(QStringLiteral("RPSET"), c.principal);
    r.set(QStringLiteral("RPSSKP"), c.principal);
    r.carryAmounts(row, columns("RPSKP RPSTP RPKB BUSTP BUKB"));
    // BUSKP copies the row's BUSPT and is left null, not 0, when BUSPT is null.
    r.set(QStringLiteral("BUSKP"),
          row.isNull(QStringLiteral("BUSPT")) ? QVariant() : row.asMoney(QStringLiteral("BUSPT")).toVariant());
    r.set(QStringLiteral("DDSKP"), c.penalty);
    r.set(QStringLiteral("DDSTP"), 0);
    // Only an underpayment assessment sets DDRET; other bases write DDKB 0 and leave DDRET out of
    // the row.
    if (p.basis == Basis::Skpdkb) {
        // The penalty without the increase, and the increase itself.
        r.set(QStringLiteral("DDKB"), c.penaltyWithoutIncrease);
        r.set(QStringLiteral("DDRET"), row.asMoney(QStringLiteral("NAKB")));
    } else {
        r.set(QStringLiteral("DDKB"), 0);
    }
    r.zero(columns("KDMED KDREF TGCGT TGCAIR BURET NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 DUP"));
    r.set(QStringLiteral("NMUK"), stamp);
    r.insertInto(QStringLiteral("setbpd"));
}

// The transfer's receipts: interest, penalty and principal rows of "seto",
// each carrying the payment's principal.
void writeReceipts(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    // Writes one "seto" row for each line ReceiptLines gives for the basis, charges and tax
    // account. Each row holds the full principal in PAJAK, RPSSKP and RPSKP, while its own line
    // amount goes to RPSET.
    for (const ReceiptLine &line : ReceiptLines(p.basis, c, TaxAccountOf(row))) {
        NewRow r = ReceiptRow(p, row, taxpayer, line, stamp);
        r.set(QStringLiteral("PAJAK"), c.principal);
        r.set(QStringLiteral("RPSSKP"), c.principal);
        r.set(QStringLiteral("RPSKP"), c.principal);
        r.insertInto(QStringLiteral("seto"));
    }
}

// The conditional update of the row's payment columns: only the unpaid row of
// the key changes. The number of rows it changed.
int markPaid(const Payment &p, const Charges &c, const Query &row)
{
    // Collects the SET list and its bound values. The unpaid condition is chosen beside them, so
    // the update touches the row only if that payment column is still 0 or null.
    ColumnAssignments set;
    auto assign = [&set](const QString &column, const QVariant &value) { set.assign(column, value); };
    QString unpaid;
    // A second payment of the same assessment finds RPSKB above 0, matches no row and is turned
    // away by PayRow.
    if (p.basis == Basis::Skpdkb) {
        // An underpayment assessment has its own slip and paid amount; an
        // earlier payment of the tax itself stays as it was.
        assign(QStringLiteral("NOSKB"), p.slipNumber);
        assign(QStringLiteral("RPSKB"), c.principal.toVariant());
        unpaid = QStringLiteral("COALESCE(RPSKB, 0) <= 0");
    } else {
        const QString place = row.asString(QStringLiteral("TPSET"));
        // Both the THSSP.. and THESSP.. families get the same year, month and day parts of the
        // slip entry date.
        const DateParts d = PartsOfDate(p.slipEntryDate);
        assign(QStringLiteral("RPSSP"), c.principal.toVariant());
        assign(QStringLiteral("NOSSP"), p.slipNumber);
        // NOSSTP is assigned only when a bill slip number was given, so an empty one leaves the
        // stored value alone.
        if (!p.billSlipNumber.isEmpty())
            assign(QStringLiteral("NOSSTP"), p.billSlipNumber);
        assign(QStringLiteral("TPSET"), place.isEmpty() ? QStringLiteral("B") : place);
        for (const QString &family : {QStringLiteral("SSP"), QStringLiteral("ESSP")}) {
            assign(QStringLiteral("TH") + family, d.year);
            assign(QStringLiteral("BL") + family, d.month);
            assign(QStringLiteral("HR") + family, d.day);
        }
        unpaid = QStringLiteral("COALESCE(RPSSP, 0) <= 0");
    }
    // Returns how many rows changed; PayRow accepts only 1.
    return UpdateUnpaidRow(p.row, set, unpaid);
}

} // namespace

// The qualifier is written as "name". before each column. Without a location, BLP must match
// exactly and HRP is compared through COALESCE. With a location (an advertisement), BLP and KE are
// also compared through COALESCE, so a yearly row stored with nulls matches 0. HRP is dropped when
// anyDay is set, and KDRE is compared with null read as ''. BindKey binds ke and kdre under the
// same conditions, so the placeholders and the bound names always agree.
QString RowCondition(const ReturnKey &key, const QString &qualifier)
{
    const QString q = qualifier.isEmpty() ? QString() : QLatin1Char('"') + qualifier + QStringLiteral("\".");
    QString where = QStringLiteral(" WHERE %1NOPOK = :nopok AND %1THP = :thp").arg(q);
    if (!key.location) {
        where += QStringLiteral(" AND %1BLP = :blp AND COALESCE(%1HRP, 0) = :hrp").arg(q);
        return where;
    }
    where += QStringLiteral(" AND COALESCE(%1BLP, 0) = :blp AND COALESCE(%1KE, 0) = :ke").arg(q);
    if (!key.anyDay)
        where += QStringLiteral(" AND COALESCE(%1HRP, 0) = :hrp").arg(q);
    if (key.kind)
        where += QStringLiteral(" AND COALESCE(%1KDRE, '') = COALESCE(:kdre, '')").arg(q);
    return where;
}

// Takes HRP from the found row. For an advertisement key it also takes BLP, KE and KDRE and clears
// anyDay, so RowCondition then selects only this row even when the search allowed any day.
ReturnKey ExactKeyOf(const ReturnKey &key, const Query &row)
{
    ReturnKey exact = key;
    exact.hrp = int(row.asInteger(QStringLiteral("HRP")));
    if (key.location) {
        exact.blp = int(row.asInteger(QStringLiteral("BLP")));
        exact.location = int(row.asInteger(QStringLiteral("KE")));
        exact.kind = row.asString(QStringLiteral("KDRE"));
        exact.anyDay = false;
    }
    return exact;
}

void ColumnAssignments::assign(const QString &column, const QVariant &value)
{
    // The parameter is the column in lower case; for example, assign("NOSSP", v) adds "NOSSP =
    // :nossp" and binds "nossp" to v.
    sql << column + QStringLiteral(" = :") + column.toLower();
    values.append({column.toLower(), value});
}

int UpdateUnpaidRow(const ReturnKey &key, const ColumnAssignments &set, const QString &unpaid)
{
    // The table name is written into the statement text. PayReturn and PayEditedAmount check it
    // with IsReturnTableName before reaching here. RowCondition starts with WHERE, so the unpaid
    // condition is joined with AND.
    BoundStatement update(QStringLiteral("UPDATE \"%1\" SET %2%3 AND %4")
                              .arg(key.table, set.sql.join(QStringLiteral(", ")), RowCondition(key), unpaid));
    // The assignment values are set first, and BindKey then adds the key's values by name beside
    // them.
    update.values = set.values;
    BindKey(update, key);
    return update.exec();
}

QString ReturnPaymentAuditText(const QString &what, const Query &row, const QString &accountName)
{
    auto v = [&row](const char *field) { return row.asString(QString::fromLatin1(field)); };
    return PaymentAuditText(what, accountName, {v("THP"), v("BLP"), v("HRP")}, v("KE"),
                            {v("GOL"), v("NOPOK"), v("KEC"), v("KEL")});
}

void OpenAccountOf(const Query &row, Query &account)
{
    // Several "tblrek" rows can share the five account parts. Ordering by the code columns makes
    // the first row the same on every call.
    BoundStatement(QStringLiteral("SELECT * FROM \"tblrek\" WHERE PEND = :p0 AND PAD = :p1 AND PJK = :p2 AND "
                                  "AYT = :p3 AND JEN = :p4 ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
                   {row.asInteger(QStringLiteral("PEND")), row.asInteger(QStringLiteral("PAD")),
                    row.asInteger(QStringLiteral("PJK")), row.asInteger(QStringLiteral("AYT")),
                    row.asInteger(QStringLiteral("JEN"))})
        .applyTo(account);
    account.open();
}

bool IsReturnTableName(const QString &table)
{
    // The pattern is anchored: "spt" followed by 2 to 4 lowercase letters. For example, "sptht"
    // matches, while "SPTHT" and "sptht;x" do not.
    static const QRegularExpression name(QStringLiteral("^spt[a-z]{2,4}$"));
    return name.match(table).hasMatch();
}

DocumentAmounts DocumentAmountsOf(const Query &row)
{
    DocumentAmounts a;
    auto m = [&row](const char *field) { return row.asMoney(QString::fromLatin1(field)); };
    a.pajak = m("PAJAK");
    a.buspt = m("BUSPT");
    a.bustp = m("BUSTP");
    a.bukb = m("BUKB");
    a.rpkb = m("RPKB");
    a.pajakp = m("PAJAKP");
    a.nakb = m("NAKB");
    a.bungarp = m("BUNGARP");
    a.returnDeadline = dateOf(row, QStringLiteral("BSPT"));
    a.assessmentDue = dateOf(row, QStringLiteral("BSKP"));
    a.underpaymentDue = dateOf(row, QStringLiteral("BKB"));
    return a;
}

// An order of late charges alone carries no principal (RPSKP 0) and takes an RPSET different from
// its PAJAK.
const QString LateChargesAloneOrder =
    QStringLiteral("COALESCE(RPSKP, 0) = 0 AND COALESCE(RPSET, 0) <> COALESCE(PAJAK, 0)");

bool UnderpaymentPaid(const ReturnKey &key, const Query &row)
{
    // A positive RPSKB answers at once, without querying either payment table.
    if (row.asMoney(QStringLiteral("RPSKB")).sign() > 0)
        return true;
    const QVariantList values = periodAndAccount(key, row);
    // AYSU 'K', in either case, marks an underpayment payment in both "setbpd" and "seto".
    const QString kind = QStringLiteral(" AND AYSU IN ('K', 'k')");
    // An order counts unless it is one of late charges alone. A receipt counts unless its label
    // contains BNG or DND, which leaves out interest and penalty receipts.
    return BoundStatement(QStringLiteral("SELECT 1 FROM \"setbpd\"") + PeriodAndAccount + kind +
                              QStringLiteral(" AND NOT (%1)").arg(LateChargesAloneOrder),
                          values)
               .exists() ||
           BoundStatement(QStringLiteral("SELECT 1 FROM \"seto\"") + PeriodAndAccount + kind +
                              QStringLiteral(" AND NMSU NOT LIKE '%BNG%' AND NMSU NOT LIKE '%DND%'"),
                          values)
               .exists();
}

std::optional<Charges> BookedCharges(const ReturnKey &key, Basis basis, const Query &row,
                                     const QString &orderAssessmentInterest)
{
    // The basis text is bound as :p10 and compared with NMSU, the label writeOrder gives an order.
    QVariantList values = periodAndAccount(key, row);
    values << BasisText(basis);
    Query order;
    BoundStatement(QStringLiteral("SELECT * FROM \"setbpd\"") + PeriodAndAccount +
                       QStringLiteral(" AND NMSU = :p10 AND NOT (%1)").arg(LateChargesAloneOrder),
                   values)
        .applyTo(order);
    order.open();
    if (!order.isEmpty()) {
        Charges c;
        // The first order found is used. Its interest column depends on the basis: BUSTP for Stpd,
        // BUKB for Skpdkb, and orderAssessmentInterest (BUSKP by default) for the others.
        c.interest = order.asMoney(basis == Basis::Stpd     ? QStringLiteral("BUSTP")
                                   : basis == Basis::Skpdkb ? QStringLiteral("BUKB")
                                                            : orderAssessmentInterest);
        c.penalty = order.asMoney(QStringLiteral("DDSKP"));
        c.principal = order.asMoney(QStringLiteral("PAJAK"));
        return c;
    }
    // Receipt rows: the principal under the tax's account, interest and
    // penalty under PJK 4, AYT 6 and 7 with JEN the tax kind.
    Query receipts;
    // Location and kind are cleared, so RowCondition takes its branch with an exact BLP and HRP.
    // The row's KE is matched against the receipts' KEP by the extra condition below.
    ReturnKey period = key;
    period.location.reset();
    period.kind.reset();
    // Interest and penalty booked without a principal (JENSET "B") are late charges paid alone.
    receipts.setSql(QStringLiteral("SELECT PJK, AYT, JEN, NMSU, RPSET FROM \"seto\"") + RowCondition(period) +
                    QStringLiteral(" AND COALESCE(KEP, 0) = :ke AND PEND = :pend AND PAD = :pad AND "
                                   "COALESCE(JENSET, '') <> 'B'"));
    BindKey(receipts, period);
    receipts.bind(QStringLiteral("ke"), row.asInteger(QStringLiteral("KE")));
    receipts.bind(QStringLiteral("pend"), row.asInteger(QStringLiteral("PEND")));
    receipts.bind(QStringLiteral("pad"), row.asInteger(QStringLiteral("PAD")));
    receipts.open();
    const TaxAccount account{int(row.asInteger(QStringLiteral("PJK"))), int(row.asInteger(QStringLiteral("AYT"))),
                             int(row.asInteger(QStringLiteral("JEN")))};
    Charges c;
    bool principalFound = false;
    // The three kinds of row with their accounts and labels, as a payment with interest and penalty books them.
    Charges every;
    // The interest and penalty are set above 0 so the lines cover every kind a payment with both
    // would book. Only each line's account, label and part are used below.
    every.interest = every.penalty = Money::rupiah(1);
    const QVector<ReceiptLine> kinds = ReceiptLines(basis, every, account);
    // Each receipt adds its RPSET to the part whose account and trimmed label it matches. For
    // example, a principal row of 500000 and an interest row of 10000 give principal 500000 and
    // interest 10000.
    for (receipts.first(); !receipts.eof(); receipts.next()) {
        for (const ReceiptLine &kind : kinds) {
            if (receipts.asInteger(QStringLiteral("PJK")) != kind.pjk ||
                receipts.asInteger(QStringLiteral("AYT")) != kind.ayt ||
                receipts.asInteger(QStringLiteral("JEN")) != kind.jen ||
                receipts.asString(QStringLiteral("NMSU")).trimmed() != kind.label)
                continue;
            const Money amount = receipts.asMoney(QStringLiteral("RPSET"));
            switch (kind.part) {
            case ReceiptLine::Part::Interest:
                c.interest += amount;
                break;
            case ReceiptLine::Part::Penalty:
                c.penalty += amount;
                break;
            case ReceiptLine::Part::Principal:
                c.principal += amount;
                principalFound = true;
                break;
            }
        }
    }
    // Interest or penalty receipts without a principal row mean the document's payment was not
    // found.
    if (!principalFound)
        return std::nullopt;
    return c;
}

QString PayRow(const Payment &p, const PaymentRules &rules, BookedPayment *booked)
{
    // These checks run before RunOperation, so a blank slip number (after trimming) or a missing
    // date never opens the transaction.
    if (p.slipNumber.trimmed().isEmpty())
        return refusal::NoSlipNumber;
    if (!p.slipEntryDate.isValid())
        return refusal::NoSlipEntryDate;
    if (!p.receiptDate.isValid())
        return refusal::NoReceiptDate;
    return RunOperation([&]() -> QString {
        // The row stays locked until the payment is stored: the checks below
        // and the writes see no other workstation's payment in between.
        Query row;
        // The engine's lock suffix is appended, so a second workstation paying the same row waits
        // until this operation ends.
        row.setSql(QStringLiteral("SELECT * FROM \"%1\"").arg(p.row.table) + RowCondition(p.row) +
                   platform::db::Dialect::forUpdate(row.connection().engine()));
        BindKey(row, p.row);
        row.open();
        // Both no row and more than one row are refused.
        if (row.recordCount() != 1)
            return refusal::RowNotFound;
        Query taxpayer;
        OpenTaxpayer(taxpayer, p.row.nopok);
        if (taxpayer.isEmpty())
            return refusal::TaxpayerNotFound;
        if (const QString refused = rules.refuse(row); !refused.isEmpty())
            return refused;
        const std::optional<Charges> charges = rules.charges(row);
        if (!charges)
            return refusal::NoDueDate;
        // Checked only when the window showed charges. A difference from what the stored row now
        // gives is refused, so the clerk sees the new amounts first.
        if (p.shown && *p.shown != *charges)
            return refusal::ChargesChanged;

        // The row is marked before anything is booked. If another workstation has paid it
        // meanwhile, the update changes 0 rows and no order or receipt is written.
        if (rules.markPaid(row, *charges) != 1)
            return rules.alreadyPaid;
        Query account;
        OpenAccountOf(row, account);
        const QString accountName = account.asString(QStringLiteral("NMREK"));
        const QString operatorName = shellState().OperatorName;
        // The stamp combines the operator's name with the server's time, not the workstation's.
        rules.book(row, taxpayer, *charges, ClerkStamp(operatorName, ServerNow()));
        SaveHistory(ReturnPaymentAuditText(QStringLiteral("Entri data Penyetoran"), row, accountName), operatorName,
                    rules.auditKind);
        // Filled in only when the payment was stored.
        if (booked)
            *booked = {*charges, accountName};
        return QString();
    });
}

QString PayReturn(const Payment &p, BookedPayment *booked)
{
    if (!IsReturnTableName(p.row.table))
        return refusal::UnknownTable;
    PaymentRules rules;
    rules.refuse = [&p](const Query &row) {
        // The restaurant turnover floor applies only here; PayEditedAmount leaves it out.
        if (BelowRestaurantTurnoverFloor(p.row.table, p.basis, row.asMoney(QStringLiteral("RPOMZ"))))
            return refusal::RestaurantTurnover;
        if (p.basis == Basis::Skpd && !HasAssessmentNumber(row.asString(QStringLiteral("NOSKP"))))
            return refusal::NotAssessed;
        if (p.basis == Basis::Skpdkb && UnderpaymentPaid(p.row, row))
            return refusal::UnderpaymentAlreadyPaid;
        return QString();
    };
    rules.charges = [&p](const Query &row) {
        return ChargesOf(p.basis, p.channel, DocumentAmountsOf(row), p.penaltyDate);
    };
    rules.markPaid = [&p](const Query &row, const Charges &c) { return markPaid(p, c, row); };
    rules.alreadyPaid = p.basis == Basis::Skpdkb ? refusal::UnderpaymentAlreadyPaid : refusal::AlreadyPaid;
    rules.book = [&p](const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp) {
        // A counter payment writes one order that the bank validates later; a transfer writes its
        // receipt rows at once.
        if (p.channel == Channel::Counter)
            writeOrder(p, row, taxpayer, c, stamp);
        else
            writeReceipts(p, row, taxpayer, c, stamp);
    };
    rules.auditKind = p.channel == Channel::Counter ? QStringLiteral("Input Penyetoran")
                                                    : QStringLiteral("Input Penyetoran Transfer");
    return PayRow(p, rules, booked);
}

QString PayEditedAmount(const Payment &p, const Money &paid, BookedPayment *booked)
{
    if (!IsReturnTableName(p.row.table))
        return refusal::UnknownTable;
    // For example, 0 or 150000.50 is refused and 150000 is accepted.
    if (paid.sign() <= 0 || !paid.isWhole())
        return refusal::BadPaidAmount;
    PaymentRules rules;
    rules.refuse = [&p](const Query &row) {
        if (p.basis == Basis::Skpd && !HasAssessmentNumber(row.asString(QStringLiteral("NOSKP"))))
            return refusal::NotAssessed;
        if (p.basis == Basis::Skpdkb && UnderpaymentPaid(p.row, row))
            return refusal::UnderpaymentAlreadyPaid;
        return QString();
    };
    rules.charges = [&p, &paid](const Query &row) {
        return EditedAmountChargesOf(p.basis, DocumentAmountsOf(row), paid);
    };
    rules.markPaid = [&p](const Query &row, const Charges &c) { return markPaid(p, c, row); };
    rules.alreadyPaid = p.basis == Basis::Skpdkb ? refusal::UnderpaymentAlreadyPaid : refusal::AlreadyPaid;
    rules.book = [&p](const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp) {
        // Every row carries the amount paid; the principal row also the
        // assessed tax, which the interest row leaves at 0.
        const Money assessed = DocumentTax(p.basis, DocumentAmountsOf(row));
        // For example, paying 90000 on an assessed 100000 gives the principal row PAJAK 90000,
        // RPSSKP 90000 and RPSKP 100000, and the interest row PAJAK 90000 and RPSSKP 100000.
        for (const ReceiptLine &line : ReceiptLines(p.basis, c, TaxAccountOf(row))) {
            const bool principal = line.part == ReceiptLine::Part::Principal;
            NewRow r = ReceiptRow(p, row, taxpayer, line, stamp);
            r.set(QStringLiteral("PAJAK"), c.principal);
            r.set(QStringLiteral("RPSSKP"), principal ? c.principal : assessed);
            r.set(QStringLiteral("RPSKP"), principal ? assessed : Money());
            r.insertInto(QStringLiteral("seto"));
        }
    };
    rules.auditKind = QStringLiteral("Input Penyetoran Transfer");
    return PayRow(p, rules, booked);
}

} // namespace payments
