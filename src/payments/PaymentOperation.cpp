#include "payments/PaymentOperation.h"

#include "platform/db/BoundStatement.h"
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

const QString KeyCondition =
    QStringLiteral(" WHERE NOPOK = :nopok AND THP = :thp AND BLP = :blp AND COALESCE(HRP, 0) = :hrp");

template <class Statement> void bindKey(Statement &s, const ReturnKey &key)
{
    s.bind(QStringLiteral("nopok"), key.nopok);
    s.bind(QStringLiteral("thp"), key.thp);
    s.bind(QStringLiteral("blp"), key.blp);
    s.bind(QStringLiteral("hrp"), key.hrp);
}

QDate dateOf(const Query &row, const QString &suffix)
{
    return DateFromParts(row.value(QStringLiteral("TH") + suffix), row.value(QStringLiteral("BL") + suffix),
                         row.value(QStringLiteral("HR") + suffix));
}

// The period, location and account of the row as bound values.
QVariantList periodAndAccount(const ReturnKey &key, const Query &row)
{
    QVariantList values{key.nopok, key.thp, key.blp, key.hrp, row.asInteger(QStringLiteral("KE"))};
    for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"})
        values << row.asInteger(QString::fromLatin1(part));
    return values;
}
const QString PeriodAndAccount = QStringLiteral(
    " WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND COALESCE(HRP, 0) = :p3 AND COALESCE(KEP, 0) = :p4 "
    "AND PEND = :p5 AND PAD = :p6 AND PJK = :p7 AND AYT = :p8 AND JEN = :p9");

// The columns of one new row of a payment table, written with one INSERT.
class NewRow {
public:
    void set(const QString &column, const QVariant &value)
    {
        m_columns << column;
        // A NULL read from the server keeps its type (an int); bound as it is,
        // the data layer would write it as 0.
        m_values << (value.isNull() ? QVariant() : value);
    }
    void set(const QString &column, const Money &amount) { set(column, amount.toVariant()); }
    // Three columns TH<suffix>, BL<suffix>, HR<suffix>; nothing for no date.
    void setDate(const QString &suffix, const QDate &date)
    {
        if (!date.isValid())
            return;
        const DateParts parts = PartsOfDate(date);
        set(QStringLiteral("TH") + suffix, parts.year);
        set(QStringLiteral("BL") + suffix, parts.month);
        set(QStringLiteral("HR") + suffix, parts.day);
    }
    // Columns carried from the return row as stored (amounts exactly, NULL as NULL).
    void carry(const Query &row, const QStringList &columns, const QStringList &into = {})
    {
        for (qsizetype i = 0; i < columns.size(); ++i)
            set(into.isEmpty() ? columns[i] : into[i], row.value(columns[i]));
    }
    void carryAmounts(const Query &row, const QStringList &columns)
    {
        for (const QString &c : columns)
            set(c, row.isNull(c) ? QVariant() : row.asMoney(c).toVariant());
    }
    void zero(const QStringList &columns)
    {
        for (const QString &c : columns)
            set(c, 0);
    }
    void insertInto(const QString &table) const
    {
        QStringList placeholders;
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            placeholders << QStringLiteral(":p%1").arg(i);
        BoundStatement(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                           .arg(table, m_columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                       m_values)
            .exec();
    }

private:
    QStringList m_columns;
    QVariantList m_values;
};

QStringList columns(const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }

// What the order and the receipt rows of a payment share: the paid row's
// period, taxpayer, place, account prefix and assessment, the slip and its dates.
NewRow commonColumns(const Payment &p, const Query &row, const Query &taxpayer)
{
    NewRow r;
    r.carry(row, columns("THP BLP PR NOPOK GOL URS PEM ORG PRG KGT DIN BID PEND PAD SUB"));
    r.set(QStringLiteral("HRP"), p.row.hrp);
    r.carry(row, {QStringLiteral("KE")}, {QStringLiteral("KEP")});
    r.carry(taxpayer, {QStringLiteral("BKEC"), QStringLiteral("BKEL")}, {QStringLiteral("KEC"), QStringLiteral("KEL")});
    r.carry(row, columns("THSKP BLSKP HRSKP THBSKP BLBSKP HRBSKP"), columns("THSU BLSU HRSU THBSU BLBSU HRBSU"));
    const QString kind = PaymentKind(p.basis);
    if (!kind.isEmpty()) {
        r.set(QStringLiteral("AYSU"), kind);
        r.set(QStringLiteral("KDTAG"), kind);
    }
    const QString place = row.asString(QStringLiteral("TPSET"));
    r.set(QStringLiteral("TPSET"), place.isEmpty() ? QStringLiteral("B") : place);
    r.set(QStringLiteral("NOSSP"), p.slipNumber);
    r.setDate(QStringLiteral("SET"), p.receiptDate);
    r.setDate(QStringLiteral("ESSP"), p.slipEntryDate);
    r.set(QStringLiteral("KDSET"), 1);
    r.set(QStringLiteral("KDBANK"), 10);
    return r;
}

// The counter's payment order: one row of "setbpd" that the bank validates later.
void writeOrder(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    NewRow r = commonColumns(p, row, taxpayer);
    r.carry(row, columns("PJK AYT JEN"));
    r.set(QStringLiteral("NMSU"), BasisText(p.basis));
    r.set(QStringLiteral("NOSU"), row.asString(QStringLiteral("NOSKP")).trimmed());
    r.carry(row, columns("THSTP BLSTP HRSTP"));
    r.set(QStringLiteral("PAJAK"), c.principal);
    r.set(QStringLiteral("RPSET"), c.principal);
    r.set(QStringLiteral("RPSSKP"), c.principal);
    r.carryAmounts(row, columns("RPSKP RPSTP RPKB BUSTP BUKB"));
    r.set(QStringLiteral("BUSKP"),
          row.isNull(QStringLiteral("BUSPT")) ? QVariant() : row.asMoney(QStringLiteral("BUSPT")).toVariant());
    r.set(QStringLiteral("DDSKP"), c.penalty);
    r.set(QStringLiteral("DDSTP"), 0);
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

// The transfer's receipts: interest, penalty and principal rows of "seto".
void writeReceipts(const Payment &p, const Query &row, const Query &taxpayer, const Charges &c, const QString &stamp)
{
    const TaxAccount account{int(row.asInteger(QStringLiteral("PJK"))), int(row.asInteger(QStringLiteral("AYT"))),
                             int(row.asInteger(QStringLiteral("JEN")))};
    for (const ReceiptLine &line : ReceiptLines(p.basis, c, account)) {
        NewRow r = commonColumns(p, row, taxpayer);
        r.set(QStringLiteral("PJK"), line.pjk);
        r.set(QStringLiteral("AYT"), line.ayt);
        r.set(QStringLiteral("JEN"), line.jen);
        r.set(QStringLiteral("NMSU"), line.label);
        r.set(QStringLiteral("RPSET"), line.amount);
        r.set(QStringLiteral("BUSKP"), line.interest);
        r.set(QStringLiteral("DDSKP"), line.penalty);
        r.set(QStringLiteral("PAJAK"), c.principal);
        r.set(QStringLiteral("RPSSKP"), c.principal);
        r.set(QStringLiteral("RPSKP"), c.principal);
        // A transfer's rows carry its receipt date as their bill date too.
        r.setDate(QStringLiteral("STP"), p.receiptDate);
        r.set(QStringLiteral("LUNAS"), QStringLiteral("L"));
        if (line.stamped)
            r.set(QStringLiteral("NMUK"), stamp);
        r.zero(columns("NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 KDMED KDREF BAKB RPRET RPSTP RPKB BUSTP BUKB BURET "
                       "DDSTP DDKB DDRET BASTP BLBU TGCGT TGCAIR"));
        r.insertInto(QStringLiteral("seto"));
    }
}

// The conditional update of the row's payment columns: only the unpaid row of
// the key changes. The number of rows it changed.
int markPaid(const Payment &p, const Charges &c, const Query &row)
{
    QStringList assignments;
    QVector<QPair<QString, QVariant>> values;
    auto assign = [&](const QString &column, const QVariant &value) {
        assignments << column + QStringLiteral(" = :") + column.toLower();
        values.append({column.toLower(), value});
    };
    QString unpaid;
    if (p.basis == Basis::Skpdkb) {
        // An underpayment assessment has its own slip and paid amount; an
        // earlier payment of the tax itself stays as it was.
        assign(QStringLiteral("NOSKB"), p.slipNumber);
        assign(QStringLiteral("RPSKB"), c.principal.toVariant());
        unpaid = QStringLiteral("COALESCE(RPSKB, 0) <= 0");
    } else {
        const QString place = row.asString(QStringLiteral("TPSET"));
        const DateParts d = PartsOfDate(p.slipEntryDate);
        assign(QStringLiteral("RPSSP"), c.principal.toVariant());
        assign(QStringLiteral("NOSSP"), p.slipNumber);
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
    BoundStatement update(QStringLiteral("UPDATE \"%1\" SET %2%3 AND %4")
                              .arg(p.row.table, assignments.join(QStringLiteral(", ")), KeyCondition, unpaid));
    update.values = values;
    bindKey(update, p.row);
    return update.exec();
}

QString auditText(const Query &row, const QString &accountName)
{
    auto v = [&row](const char *field) { return row.asString(QString::fromLatin1(field)); };
    return QStringLiteral("Entri data Penyetoran ") + accountName + QStringLiteral(" TH:") + v("THP") +
           QStringLiteral(" BL:") + v("BLP") + QStringLiteral(" HRP:") + v("HRP") + QStringLiteral(" KE:") + v("KE") +
           QStringLiteral(" Berhasil, Nopok :") + v("GOL") + QLatin1Char('.') + v("NOPOK") + QLatin1Char('.') +
           v("KEC") + QLatin1Char('.') + v("KEL");
}

} // namespace

bool IsReturnTableName(const QString &table)
{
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
    a.assessmentDue = dateOf(row, QStringLiteral("BSKP"));
    a.underpaymentDue = dateOf(row, QStringLiteral("BKB"));
    return a;
}

bool UnderpaymentPaid(const ReturnKey &key, const Query &row)
{
    if (row.asMoney(QStringLiteral("RPSKB")).sign() > 0)
        return true;
    const QVariantList values = periodAndAccount(key, row);
    const QString kind = QStringLiteral(" AND AYSU IN ('K', 'k')");
    return BoundStatement(QStringLiteral("SELECT 1 FROM \"setbpd\"") + PeriodAndAccount + kind, values).exists() ||
           BoundStatement(QStringLiteral("SELECT 1 FROM \"seto\"") + PeriodAndAccount + kind +
                              QStringLiteral(" AND NMSU NOT LIKE '%BNG%' AND NMSU NOT LIKE '%DND%'"),
                          values)
               .exists();
}

std::optional<Charges> BookedCharges(const ReturnKey &key, Basis basis, const Query &row)
{
    QVariantList values = periodAndAccount(key, row);
    values << BasisText(basis);
    Query order;
    BoundStatement(QStringLiteral("SELECT * FROM \"setbpd\"") + PeriodAndAccount + QStringLiteral(" AND NMSU = :p10"),
                   values)
        .applyTo(order);
    order.open();
    if (!order.isEmpty()) {
        Charges c;
        const char *interest = basis == Basis::Stpd ? "BUSTP" : basis == Basis::Skpdkb ? "BUKB" : "BUSKP";
        c.interest = order.asMoney(QString::fromLatin1(interest));
        c.penalty = order.asMoney(QStringLiteral("DDSKP"));
        c.principal = order.asMoney(QStringLiteral("PAJAK"));
        return c;
    }
    // Receipt rows: the principal under the tax's account, interest and
    // penalty under PJK 4, AYT 6 and 7 with JEN the tax kind.
    Query receipts;
    receipts.setSql(QStringLiteral("SELECT PJK, AYT, JEN, NMSU, RPSET FROM \"seto\"") + KeyCondition +
                    QStringLiteral(" AND COALESCE(KEP, 0) = :ke AND PEND = :pend AND PAD = :pad"));
    bindKey(receipts, key);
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
    every.interest = every.penalty = Money::rupiah(1);
    const QVector<ReceiptLine> kinds = ReceiptLines(basis, every, account);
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
    if (!principalFound)
        return std::nullopt;
    return c;
}

QString PayReturn(const Payment &p, BookedPayment *booked)
{
    if (!IsReturnTableName(p.row.table))
        return refusal::UnknownTable;
    if (p.slipNumber.trimmed().isEmpty())
        return refusal::NoSlipNumber;
    if (!p.slipEntryDate.isValid())
        return refusal::NoSlipEntryDate;
    if (!p.receiptDate.isValid())
        return refusal::NoReceiptDate;
    return RunOperation([&]() -> QString {
        Query row;
        row.setSql(QStringLiteral("SELECT * FROM \"%1\"").arg(p.row.table) + KeyCondition);
        bindKey(row, p.row);
        row.open();
        if (row.isEmpty())
            return refusal::RowNotFound;
        Query taxpayer;
        BoundStatement(QStringLiteral("SELECT BKEC, BKEL FROM \"wpr\" WHERE NOPOK = :p0"), {p.row.nopok})
            .applyTo(taxpayer);
        taxpayer.open();
        if (taxpayer.isEmpty())
            return refusal::TaxpayerNotFound;
        if (BelowRestaurantTurnoverFloor(p.row.table, p.basis, row.asMoney(QStringLiteral("RPOMZ"))))
            return refusal::RestaurantTurnover;
        if (p.basis == Basis::Skpd && !HasAssessmentNumber(row.asString(QStringLiteral("NOSKP"))))
            return refusal::NotAssessed;
        if (p.basis == Basis::Skpdkb && UnderpaymentPaid(p.row, row))
            return refusal::UnderpaymentAlreadyPaid;
        const std::optional<Charges> charges = ChargesOf(p.basis, p.channel, DocumentAmountsOf(row), p.penaltyDate);
        if (!charges)
            return refusal::NoDueDate;
        if (p.paid != charges->total())
            return refusal::AmountMismatch;

        if (markPaid(p, *charges, row) != 1)
            return p.basis == Basis::Skpdkb ? refusal::UnderpaymentAlreadyPaid : refusal::AlreadyPaid;
        const QString accountName =
            BoundStatement(
                QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE PEND = :p0 AND PAD = :p1 AND PJK = :p2 "
                               "AND AYT = :p3 AND JEN = :p4 ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
                {row.asInteger(QStringLiteral("PEND")), row.asInteger(QStringLiteral("PAD")),
                 row.asInteger(QStringLiteral("PJK")), row.asInteger(QStringLiteral("AYT")),
                 row.asInteger(QStringLiteral("JEN"))})
                .scalar()
                .toString();
        const QString operatorName = shellState().OperatorName;
        const QString stamp = ClerkStamp(operatorName, ServerNow());
        if (p.channel == Channel::Counter)
            writeOrder(p, row, taxpayer, *charges, stamp);
        else
            writeReceipts(p, row, taxpayer, *charges, stamp);
        SaveHistory(auditText(row, accountName), operatorName,
                    p.channel == Channel::Counter ? QStringLiteral("Input Penyetoran")
                                                  : QStringLiteral("Input Penyetoran Transfer"));
        if (booked)
            *booked = {*charges, accountName};
        return QString();
    });
}

} // namespace payments
