#include "bank/BankBooking.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "services/Operation.h"
#include "services/ShellServices.h"

#include <QDateTime>

using platform::db::BoundStatement;
using platform::db::displayText;
using platform::db::Query;

namespace bank {

namespace {

QStringList columns(const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }

// The columns that identify an order (OrderIdentity).
const QStringList IdentityColumns =
    columns("NOPOK THP BLP HRP KEP PEND PAD PJK AYT JEN NMSU AYSU NOSSP THSET BLSET HRSET NMUK");

const QString NotValidated = QStringLiteral("(KETBPD IS NULL OR TRIM(KETBPD) = '')");

// The search as one select of "setbpd", the orders not yet validated first.
BoundStatement searchStatement(const OrderSearch &s)
{
    QStringList where{QStringLiteral("NOPOK = :nopok"), QStringLiteral("THP = :thp")};
    BoundStatement st;
    st.bind(QStringLiteral("nopok"), s.nopok);
    st.bind(QStringLiteral("thp"), s.year ? QVariant(*s.year) : QVariant());
    if (s.month > 0) {
        where << QStringLiteral("COALESCE(BLP, 0) = :blp") << QStringLiteral("COALESCE(HRP, 0) = :hrp");
        st.bind(QStringLiteral("blp"), s.month);
        st.bind(QStringLiteral("hrp"), qMax(s.day, 0));
    } else {
        where << QStringLiteral("COALESCE(BLP, 0) = 0");
    }
    if (s.location) {
        where << QStringLiteral("COALESCE(KEP, 0) = :kep");
        st.bind(QStringLiteral("kep"), *s.location);
    }
    if (s.document.blank) {
        where << QStringLiteral("(TRIM(NMSU) LIKE 'SPTPD%' OR TRIM(NMSU) LIKE 'SKPD%')")
              << QStringLiteral("(AYSU IS NULL OR TRIM(AYSU) = '' OR AYSU = '0')");
    } else {
        where << QStringLiteral("TRIM(NMSU) LIKE :nmsu");
        st.bind(QStringLiteral("nmsu"), DocumentTypeText(s.document.type) + QLatin1Char('%'));
    }
    if (s.paidOn) {
        const DateParts d = PartsOfDate(*s.paidOn);
        where << QStringLiteral("THSET = :thset") << QStringLiteral("BLSET = :blset")
              << QStringLiteral("HRSET = :hrset");
        st.bind(QStringLiteral("thset"), d.year);
        st.bind(QStringLiteral("blset"), d.month);
        st.bind(QStringLiteral("hrset"), d.day);
    }
    const std::pair<const char *, int> account[] = {
        {"PEND", s.pend}, {"PAD", s.pad}, {"PJK", s.pjk}, {"AYT", s.ayt}, {"JEN", s.jen}};
    for (const auto &[column, value] : account) {
        const QString c = QString::fromLatin1(column);
        where << c + QStringLiteral(" = :") + c.toLower();
        st.bind(c.toLower(), value);
    }
    st.sql = QStringLiteral("SELECT * FROM \"setbpd\" WHERE ") + where.join(QStringLiteral(" AND ")) +
             QStringLiteral(" ORDER BY CASE WHEN ") + NotValidated +
             QStringLiteral(" THEN 0 ELSE 1 END, COALESCE(NOSSP, ''), COALESCE(NMUK, '')");
    return st;
}

OrderIdentity identityOf(const Query &order)
{
    OrderIdentity identity;
    for (const QString &c : IdentityColumns)
        identity.append({c, order.value(c)});
    return identity;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && displayText(a) == displayText(b);
}

bool matches(const Query &order, const OrderIdentity &identity)
{
    for (const auto &[column, value] : identity)
        if (!sameValue(order.value(column), value))
            return false;
    return true;
}

bool isBooked(const Query &order) { return !order.asString(QStringLiteral("KETBPD")).trimmed().isEmpty(); }

QDate dateOf(const Query &row, const QString &suffix)
{
    return DateFromParts(row.value(QStringLiteral("TH") + suffix), row.value(QStringLiteral("BL") + suffix),
                         row.value(QStringLiteral("HR") + suffix));
}

OrderColumns columnsOf(const Query &o)
{
    auto m = [&o](const char *field) { return o.asMoney(QString::fromLatin1(field)); };
    return {m("RPSET"), m("RPSKP"), m("RPSTP"), m("RPKB"), m("BUSKP"), m("BUSTP"),
            m("BUKB"),  m("DDSKP"), m("DDSTP"), m("DDKB"), m("DDRET")};
}

// The order of the search (the shown one when given), at the order query's
// current row; false when there is none.
bool locate(Query &order, const OrderSearch &search, const OrderIdentity *shown)
{
    searchStatement(search).applyTo(order);
    order.open();
    if (order.isEmpty())
        return false;
    if (!shown)
        return true;
    for (order.first(); !order.eof(); order.next())
        if (matches(order, *shown))
            return true;
    return false;
}

struct Taxpayer {
    QString name, address;
    QVariant kec, kel;
};

Taxpayer taxpayerOf(qint64 nopok)
{
    Query wpr;
    BoundStatement(QStringLiteral("SELECT BNAMA, BAL, BKEC, BKEL FROM \"wpr\" WHERE NOPOK = :p0"), {nopok})
        .applyTo(wpr);
    wpr.open();
    if (wpr.isEmpty())
        return {};
    return {wpr.asString(QStringLiteral("BNAMA")), wpr.asString(QStringLiteral("BAL")),
            wpr.value(QStringLiteral("BKEC")), wpr.value(QStringLiteral("BKEL"))};
}

FoundOrder describe(const Query &order, const OrderSearch &search, const Taxpayer &taxpayer)
{
    FoundOrder f;
    f.identity = identityOf(order);
    f.type = search.document.type;
    f.label = order.asString(QStringLiteral("NMSU")).trimmed();
    f.slipNumber = order.asString(QStringLiteral("NOSSP"));
    f.paymentDate = dateOf(order, QStringLiteral("SET"));
    f.entryDate = dateOf(order, QStringLiteral("ESSP"));
    f.amounts = AmountsOfOrder(f.type, columnsOf(order));
    f.account = {int(order.asInteger(QStringLiteral("PJK"))), int(order.asInteger(QStringLiteral("AYT"))),
                 int(order.asInteger(QStringLiteral("JEN")))};
    f.booked = isBooked(order);
    f.taxpayerName = taxpayer.name;
    f.taxpayerAddress = taxpayer.address;
    return f;
}

// The flag: only this order, and only while no validation stamp is on it.
int flag(const OrderIdentity &identity, const QString &stamp, const QDate &today)
{
    QStringList where;
    BoundStatement st;
    st.bind(QStringLiteral("bpd"), QStringLiteral("Y"));
    st.bind(QStringLiteral("ketbpd"), stamp);
    st.bind(QStringLiteral("tgbpd"), ValidationDateText(today));
    for (qsizetype i = 0; i < identity.size(); ++i) {
        const auto &[column, value] = identity[i];
        if (value.isNull()) {
            where << column + QStringLiteral(" IS NULL");
        } else {
            where << QStringLiteral("%1 = :i%2").arg(column).arg(i);
            st.bind(QStringLiteral("i%1").arg(i), value);
        }
    }
    st.sql = QStringLiteral("UPDATE \"setbpd\" SET BPD = :bpd, KETBPD = :ketbpd, TGBPD = :tgbpd WHERE ") +
             where.join(QStringLiteral(" AND ")) + QStringLiteral(" AND ") + NotValidated;
    return st.exec();
}

// One new row of "seto", written with one INSERT.
class ReceiptRow {
public:
    void set(const QString &column, const QVariant &value)
    {
        m_columns << column;
        m_values << (value.isNull() ? QVariant() : value);
    }
    void set(const char *column, const QVariant &value) { set(QString::fromLatin1(column), value); }
    void set(const char *column, const Money &amount) { set(column, amount.toVariant()); }
    void copy(const Query &order, const QStringList &from, const QStringList &into = {})
    {
        for (qsizetype i = 0; i < from.size(); ++i)
            set(into.isEmpty() ? from[i] : into[i], order.value(from[i]));
    }
    void insert() const
    {
        QStringList placeholders;
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            placeholders << QStringLiteral(":p%1").arg(i);
        BoundStatement(QStringLiteral("INSERT INTO \"seto\" (%1) VALUES (%2)")
                           .arg(m_columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                       m_values)
            .exec();
    }

private:
    QStringList m_columns;
    QVariantList m_values;
};

void book(const BankReceiptLine &line, const Query &order, const Taxpayer &taxpayer, const QString &rowStamp)
{
    ReceiptRow r;
    // The row's own columns.
    r.set("NMSU", line.label);
    r.set("RPSET", line.amount);
    if (line.interest)
        r.set("BUSKP", *line.interest);
    if (line.penalty)
        r.set("DDSKP", *line.penalty);
    if (line.kbPenalty)
        r.set("DDKB", *line.kbPenalty);
    r.set("RPSSKP", line.principal);
    r.copy(order, columns("PEND PAD"));
    r.set("PJK", line.account.pjk);
    r.set("AYT", line.account.ayt);
    r.set("JEN", line.account.jen);
    if (line.bookedWithoutPrincipal)
        r.set("JENSET", *line.bookedWithoutPrincipal);
    // What every bank row carries: the order's period, taxpayer, account
    // prefix, codes and payment; its payment date as the entry date; the
    // taxpayer's district and village; the stamp. NMUK and LUNAS stay empty.
    for (const QString &c : columns("HRSU BLSU THSU HRBSU BLBSU THBSU KDMED KDREF HRSTP BLSTP THSTP BAKB PAJAK RPRET "
                                    "RPSKP RPSTP RPKB BUSTP BUKB BURET DDSTP DDRET"))
        r.set(c, 0);
    r.copy(order, columns("THP BLP HRP KEP PR NOPOK URS PEM ORG PRG KGT DIN BID SUB GOL KDSET KDBANK TPSET THSET "
                          "BLSET HRSET NOSSP TGCGT TGCAIR NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 DUP AYSU KDTAG"));
    r.copy(order, columns("THSET BLSET HRSET"), columns("THESSP BLESSP HRESSP"));
    r.set("KEC", taxpayer.kec);
    r.set("KEL", taxpayer.kel);
    if (!rowStamp.isEmpty())
        r.set("KET", rowStamp);
    r.insert();
}

} // namespace

bool BookedOrder::principalBooked() const
{
    for (const BankReceiptLine &l : lines)
        if (l.part == BankReceiptLine::Part::Principal)
            return true;
    return false;
}

std::optional<FoundOrder> FindOrder(const OrderSearch &search)
{
    Query order;
    if (!locate(order, search, nullptr))
        return std::nullopt;
    return describe(order, search, taxpayerOf(order.asInteger(QStringLiteral("NOPOK"))));
}

QString BookOrder(const OrderSearch &search, const BookingFormat &format, const OrderIdentity *shown,
                  BookedOrder *booked)
{
    return RunOperation([&]() -> QString {
        Query order;
        if (!locate(order, search, shown))
            return refusal::NoOrder;
        if (isBooked(order))
            return refusal::AlreadyBooked;
        const Taxpayer taxpayer = taxpayerOf(order.asInteger(QStringLiteral("NOPOK")));
        const FoundOrder found = describe(order, search, taxpayer);
        if (found.amounts.nothingToBook())
            return refusal::NothingToBook;

        const QDateTime now = ServerNow();
        const QString stamp = format.operatorName.isEmpty() ? TellerBankStamp(now.time())
                                                            : OperatorBankStamp(format.operatorName, now.time());
        const int flagged = flag(found.identity, stamp, now.date());
        if (flagged == 0)
            return refusal::AlreadyBooked;
        if (flagged > 1)
            return refusal::TwinOrders;

        const QVector<BankReceiptLine> lines =
            BankReceiptLines(found.type, order.asString(QStringLiteral("NMSU")), found.amounts, found.account);
        for (const BankReceiptLine &line : lines)
            book(line, order, taxpayer, format.stampRows ? stamp : QString());
        if (booked)
            *booked = {found, lines};
        return QString();
    });
}

} // namespace bank
