/*
 * Finds and books a payment order. searchStatement builds the select for an OrderSearch, and
 * locate runs it and leaves the query on the one order to act on. describe turns that row into a
 * FoundOrder with its amounts, account and taxpayer, and refusalOf tests it. SearchOrder stops
 * there and only reads. BookOrder, inside RunOperation, repeats locate, describe and refusalOf,
 * then lets flag stamp the order through a conditional update. Only when exactly one row changed
 * does it write the receipt rows through ReceiptRow. The identity taken by identityOf is what ties
 * the search, the flag and OrderStatement to the same stored row.
 */
#include "bank/BankBooking.h"

#include "bank/BillboardRows.h"
#include "payments/PaymentOperation.h"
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

// Splits on single spaces and keeps empty parts, so a double space in a list would yield an empty
// column name.
QStringList columns(const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }

// The columns that identify an order (OrderIdentity).
const QStringList IdentityColumns =
    columns("NOPOK THP BLP HRP KEP PEND PAD PJK AYT JEN NMSU AYSU NOSSP THSET BLSET HRSET NMUK");

// The column of the search that flags an order of the late charges alone.
const QString ChargesAlone = QStringLiteral("LATECHARGESALONE");

// A blank or whitespace-only KETBPD counts as not validated, just as isBooked trims before
// testing.
const QString NotValidated = QStringLiteral("(KETBPD IS NULL OR TRIM(KETBPD) = '')");

QString orderTable(OrderBook book)
{
    return book == OrderBook::Guarantee ? QStringLiteral("jabpd") : QStringLiteral("setbpd");
}

// The search as one select of the order table, on its indexed keys (the
// taxpayer, the year and the account lead every search).
BoundStatement searchStatement(const OrderSearch &s)
{
    // NOPOK and THP are always conditions. A missing year binds NULL, and "THP = NULL" is never
    // true, so such a search finds no order.
    QStringList where{QStringLiteral("NOPOK = :nopok"), QStringLiteral("THP = :thp")};
    BoundStatement st;
    st.bind(QStringLiteral("nopok"), s.nopok);
    st.bind(QStringLiteral("thp"), s.year ? QVariant(*s.year) : QVariant());
    // COALESCE makes an empty BLP or HRP compare as 0, and a negative day is clamped to 0. For
    // example, month 3 with day 0 finds March's monthly orders whose HRP is null or 0.
    if (s.wholePeriod && s.month > 0) {
        where << QStringLiteral("COALESCE(BLP, 0) = :blp") << QStringLiteral("COALESCE(HRP, 0) = :hrp");
        st.bind(QStringLiteral("blp"), s.month);
        st.bind(QStringLiteral("hrp"), qMax(s.day, 0));
    } else if (s.wholePeriod) {
        where << QStringLiteral("COALESCE(BLP, 0) = 0");
    } else {
        // Outside wholePeriod, a month or day of 0 or less adds no condition. The text st.add
        // returns is written into the condition.
        if (s.month > 0)
            where << QStringLiteral("BLP = ") + st.add(s.month);
        if (s.day > 0)
            where << QStringLiteral("HRP = ") + st.add(s.day);
    }
    if (s.location)
        where << QStringLiteral("COALESCE(KEP, 0) = ") + st.add(*s.location);
    // Only counter orders are filtered by document. A blank document searches both SPTPD and SKPD,
    // and either name brings the AYSU condition, with 'J' also accepted when rentKind is set.
    if (s.book == OrderBook::Counter) {
        const QList<DocumentType> types = s.document.blank
                                              ? QList<DocumentType>{DocumentType::Sptpd, DocumentType::Skpd}
                                              : QList<DocumentType>{s.document.type};
        QStringList names;
        bool withoutKind = false;
        for (DocumentType t : types) {
            names << st.add(DocumentTypeText(t));
            withoutKind = withoutKind || t == DocumentType::Sptpd || t == DocumentType::Skpd;
        }
        where << QStringLiteral("TRIM(NMSU) IN (%1)").arg(names.join(QStringLiteral(", ")));
        if (withoutKind)
            where << (s.rentKind ? QStringLiteral("(AYSU IS NULL OR TRIM(AYSU) IN ('', '0', 'J'))")
                                 : QStringLiteral("(AYSU IS NULL OR TRIM(AYSU) IN ('', '0'))"));
    }
    // The payment date is split into its year, month and day columns THSET, BLSET and HRSET.
    if (s.paidOn) {
        const DateParts d = PartsOfDate(*s.paidOn);
        where << QStringLiteral("THSET = :thset") << QStringLiteral("BLSET = :blset")
              << QStringLiteral("HRSET = :hrset");
        st.bind(QStringLiteral("thset"), d.year);
        st.bind(QStringLiteral("blset"), d.month);
        st.bind(QStringLiteral("hrset"), d.day);
    }
    // Each account part is bound under its lower-cased name, for example PJK = :pjk.
    if (!s.anyAccount) {
        const std::pair<const char *, int> account[] = {
            {"PEND", s.pend}, {"PAD", s.pad}, {"PJK", s.pjk}, {"AYT", s.ayt}, {"JEN", s.jen}};
        for (const auto &[column, value] : account) {
            const QString c = QString::fromLatin1(column);
            where << c + QStringLiteral(" = :") + c.toLower();
            st.bind(c.toLower(), value);
        }
    }
    // A counter's order tells whether it is one of the late charges alone, by
    // the condition the counter itself uses.
    const QString chargesAlone = s.book == OrderBook::Counter ? QStringLiteral(", CASE WHEN %1 THEN 1 ELSE 0 END AS %2")
                                                                    .arg(payments::LateChargesAloneOrder, ChargesAlone)
                                                              : QString();
    // Sorting by slip and then NMUK gives a defined order to the rows locate walks and to its
    // fallback to the first row.
    st.sql = QStringLiteral("SELECT *%1 FROM \"%2\" WHERE ").arg(chargesAlone, orderTable(s.book)) +
             where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY COALESCE(NOSSP, ''), COALESCE(NMUK, '')");
    return st;
}

// Captures the IdentityColumns values as stored, in list order. matches compares them again, and
// identityCondition turns them into a WHERE clause.
OrderIdentity identityOf(const Query &order)
{
    OrderIdentity identity;
    for (const QString &c : IdentityColumns)
        identity.append({c, order.value(c)});
    return identity;
}

// A null equals only a null. Non-null values are compared by displayText, so values of different
// variant types match when their texts agree.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && displayText(a) == displayText(b);
}

// Every identity column must be equal; an empty identity matches any row.
bool matches(const Query &order, const OrderIdentity &identity)
{
    for (const auto &[column, value] : identity)
        if (!sameValue(order.value(column), value))
            return false;
    return true;
}

bool isBooked(const Query &order) { return !order.asString(QStringLiteral("KETBPD")).trimmed().isEmpty(); }

// The suffix names the column set; for example "SET" reads THSET, BLSET and HRSET.
QDate dateOf(const Query &row, const QString &suffix)
{
    return DateFromParts(row.value(QStringLiteral("TH") + suffix), row.value(QStringLiteral("BL") + suffix),
                         row.value(QStringLiteral("HR") + suffix));
}

// Only counter orders reach this, since only the counter's select carries LATECHARGESALONE. The
// last field is true only when that computed column is 1.
OrderColumns columnsOf(const Query &o)
{
    auto m = [&o](const char *field) { return o.asMoney(QString::fromLatin1(field)); };
    return {m("RPSET"), m("RPSKP"), m("RPSTP"), m("RPKB"), m("BUSKP"), m("BUSTP"),
            m("BUKB"),  m("DDSKP"), m("DDSTP"), m("DDKB"), m("DDRET"), o.asInteger(ChargesAlone) == 1};
}

// Whether three date columns are all filled (a month and a day above 0) but
// form no date.
bool filledButNoDate(const Query &row, const QString &suffix)
{
    const QVariant y = row.value(QStringLiteral("TH") + suffix), m = row.value(QStringLiteral("BL") + suffix),
                   d = row.value(QStringLiteral("HR") + suffix);
    // A missing part, or a month or day of 0, counts as unfilled and refuses nothing. Year 24,
    // month 2, day 30 is filled but forms no date, so the result is true.
    if (y.isNull() || m.isNull() || d.isNull() || m.toInt() == 0 || d.toInt() == 0)
        return false;
    return !DateFromParts(y, m, d).isValid();
}

// The order of the search at the order query's current row: the one shown
// when given; else the one order not yet validated, or (refused as booked)
// the first validated one. The refusal is empty when the order can be
// booked, NoOrder when there is no order to show.
QString locate(Query &order, const OrderSearch &search, const OrderIdentity *shown)
{
    // Opens the search on the caller's query and leaves that query positioned; describe and the
    // booking read the current row from it.
    searchStatement(search).applyTo(order);
    order.open();
    if (order.isEmpty())
        return refusal::NoOrder;
    const QString booked = search.book == OrderBook::Guarantee ? refusal::GuaranteeStamped : refusal::AlreadyBooked;
    // With a shown identity, the first matching row decides. If it is validated, the booked
    // refusal is returned with the query left on it.
    if (shown) {
        for (order.first(); !order.eof(); order.next())
            if (matches(order, *shown))
                return isBooked(order) ? booked : QString();
        return refusal::NoOrder;
    }
    // open holds the position of the first unvalidated row, and waiting counts all of them. With
    // rows [validated, open, open], waiting is 2 and the result is SeveralOrders. With [validated,
    // validated], open stays -1 and the booked refusal is returned.
    int open = -1, waiting = 0;
    for (order.first(); !order.eof(); order.next())
        if (!isBooked(order) && waiting++ == 0)
            open = order.recNo();
    if (waiting > 1)
        return refusal::SeveralOrders;
    // With no unvalidated row, the query goes back to the first row so the booked order can still
    // be described.
    order.moveTo(open >= 0 ? open : 0);
    return open >= 0 ? QString() : booked;
}

struct Taxpayer {
    QString name, address;
    // Kept as variants so a null district or village goes into the receipt row as null.
    QVariant kec, kel;
};

// Without a "wpr" row, the name and address are empty and KEC and KEL are null.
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

FoundOrder describe(const Query &order, const OrderSearch &search, const BookingFormat &format,
                    const Taxpayer &taxpayer)
{
    FoundOrder f;
    f.book = search.book;
    f.identity = identityOf(order);
    f.label = order.asString(QStringLiteral("NMSU")).trimmed();
    // An NMSU that is not a known document falls back to the type the teller searched for.
    f.type = DocumentTypeOfText(f.label).value_or(search.document.type);
    f.slipNumber = order.asString(QStringLiteral("NOSSP"));
    f.paymentDate = dateOf(order, QStringLiteral("SET"));
    f.entryDate = dateOf(order, QStringLiteral("ESSP"));
    // A guarantee's amounts come from fixed columns, and the carried principal is its total.
    // Counter orders are read through AmountsOfOrder with the window's reading.
    if (search.book == OrderBook::Guarantee) {
        // The electricity, the dismantling and the guarantee's total.
        f.amounts.interest = order.asMoney(QStringLiteral("BUSKP"));
        f.amounts.principal = order.asMoney(QStringLiteral("RPSKP"));
        f.amounts.total = order.asMoney(QStringLiteral("RPSET"));
        f.amounts.carriedPrincipal = f.amounts.total;
    } else {
        f.amounts = AmountsOfOrder(f.type, columnsOf(order), format.reading);
    }
    f.account = {int(order.asInteger(QStringLiteral("PJK"))), int(order.asInteger(QStringLiteral("AYT"))),
                 int(order.asInteger(QStringLiteral("JEN")))};
    // The account name and code stay empty when AccountOfRow finds nothing for the row.
    if (const std::optional<ShownAccount> account = AccountOfRow(order)) {
        f.accountName = account->name;
        f.accountCode = account->code;
    }
    f.booked = isBooked(order);
    f.taxpayerName = taxpayer.name;
    f.taxpayerAddress = taxpayer.address;
    return f;
}

bool nothingToBook(const FoundOrder &f)
{
    // A guarantee has nothing to book when its total is zero or negative.
    return f.book == OrderBook::Guarantee ? f.amounts.total.sign() <= 0 : f.amounts.nothingToBook();
}

// Looks for a "jator" receipt with the same taxpayer, year, period and location, comparing null
// period parts as 0.
bool receiptExists(const Query &order)
{
    return BoundStatement(
               QStringLiteral("SELECT 1 FROM \"jator\" WHERE NOPOK = :p0 AND THP = :p1 AND "
                              "COALESCE(BLP, 0) = :p2 AND COALESCE(HRP, 0) = :p3 AND COALESCE(KEP, 0) = :p4"),
               {order.value(QStringLiteral("NOPOK")), order.value(QStringLiteral("THP")),
                order.asInteger(QStringLiteral("BLP")), order.asInteger(QStringLiteral("HRP")),
                order.asInteger(QStringLiteral("KEP"))})
        .exists();
}

// What refuses an order that is not yet validated; empty when it can be booked.
QString refusalOf(const Query &order, const FoundOrder &found, const BookingFormat &format)
{
    // The date checks come first, so an order with a malformed date is refused before its amounts
    // are judged. The entry date is checked only when the rows will use it.
    if (filledButNoDate(order, QStringLiteral("SET")))
        return refusal::NoDate(QStringLiteral("Setor"), found);
    if (format.entryDateOfOrder && filledButNoDate(order, QStringLiteral("ESSP")))
        return refusal::NoDate(QStringLiteral("Entry SSPD"), found);
    // A guarantee whose receipt already exists is refused as booked even though its order carries
    // no stamp.
    if (found.book == OrderBook::Guarantee && receiptExists(order))
        return refusal::AlreadyBooked;
    if (nothingToBook(found))
        return refusal::NothingToBook;
    return QString();
}

QString identityCondition(const OrderIdentity &identity, BoundStatement &st)
{
    QStringList where;
    for (qsizetype i = 0; i < identity.size(); ++i) {
        const auto &[column, value] = identity[i];
        // "= NULL" never matches, so null identity values become IS NULL. Parameters are named by
        // position, for example :i2 for the third column. They are bound into the caller's
        // statement so they sit beside its own bindings.
        if (value.isNull()) {
            where << column + QStringLiteral(" IS NULL");
        } else {
            where << QStringLiteral("%1 = :i%2").arg(column).arg(i);
            st.bind(QStringLiteral("i%1").arg(i), value);
        }
    }
    return where.join(QStringLiteral(" AND "));
}

// The flag: only this order, and only while no validation stamp is on it.
int flag(OrderBook book, const OrderIdentity &identity, const QString &stamp, const QDate &today)
{
    // The update touches only a row with this identity and no stamp yet. The count it returns
    // tells the caller what happened: 0 means the row was changed or removed, and more than 1
    // means the identity is not unique.
    BoundStatement st;
    st.bind(QStringLiteral("bpd"), QStringLiteral("Y"));
    st.bind(QStringLiteral("ketbpd"), stamp);
    st.bind(QStringLiteral("tgbpd"), ValidationDateText(today));
    st.sql =
        QStringLiteral("UPDATE \"%1\" SET BPD = :bpd, KETBPD = :ketbpd, TGBPD = :tgbpd WHERE ").arg(orderTable(book)) +
        identityCondition(identity, st) + QStringLiteral(" AND ") + NotValidated;
    return st.exec();
}

// One new receipt row, written with one INSERT.
class ReceiptRow {
public:
    explicit ReceiptRow(const QString &table) : m_table(table) {}
    void set(const QString &column, const QVariant &value)
    {
        // Columns and values are parallel lists, so placeholder :pN binds the Nth value.
        m_columns << column;
        // A null of any type is stored as an invalid QVariant.
        m_values << (value.isNull() ? QVariant() : value);
    }
    void set(const char *column, const QVariant &value) { set(QString::fromLatin1(column), value); }
    void set(const char *column, const Money &amount) { set(column, amount.toVariant()); }
    // With into given, from[i] is written under into[i], so into must be at least as long as from.
    void copy(const Query &order, const QStringList &from, const QStringList &into = {})
    {
        for (qsizetype i = 0; i < from.size(); ++i)
            set(into.isEmpty() ? from[i] : into[i], order.value(from[i]));
    }
    // Each column must be set only once, since a repeated name would appear twice in the INSERT's
    // column list.
    void insert() const
    {
        QStringList placeholders;
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            placeholders << QStringLiteral(":p%1").arg(i);
        BoundStatement(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                           .arg(m_table, m_columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                       m_values)
            .exec();
    }

private:
    QString m_table;
    QStringList m_columns;
    QVariantList m_values;
};

void book(const BankReceiptLine &line, const Query &order, const Taxpayer &taxpayer, const QString &rowStamp,
          bool entryDateOfOrder)
{
    // Writes one "seto" row for each booking line.
    ReceiptRow r(QStringLiteral("seto"));
    // The row's own columns.
    r.set("NMSU", line.label);
    r.set("RPSET", line.amount);
    // The interest and penalties are set only when the line carries them; otherwise they are left
    // out of the insert.
    if (line.interest)
        r.set("BUSKP", *line.interest);
    if (line.penalty)
        r.set("DDSKP", *line.penalty);
    if (line.kbPenalty)
        r.set("DDKB", *line.kbPenalty);
    r.set("RPSSKP", line.principal);
    // PEND and PAD come from the order, but PJK, AYT and JEN come from the line's account.
    r.copy(order, columns("PEND PAD"));
    r.set("PJK", line.account.pjk);
    r.set("AYT", line.account.ayt);
    r.set("JEN", line.account.jen);
    if (line.bookedWithoutPrincipal)
        r.set("JENSET", *line.bookedWithoutPrincipal);
    // What every bank row carries: the order's period, taxpayer, account
    // prefix, codes and payment; its payment date (or its own entry date) as the entry date; the
    // taxpayer's district and village; the stamp. NMUK and LUNAS stay empty.
    for (const QString &c : columns("HRSU BLSU THSU HRBSU BLBSU THBSU KDMED KDREF HRSTP BLSTP THSTP BAKB PAJAK RPRET "
                                    "RPSKP RPSTP RPKB BUSTP BUKB BURET DDSTP DDRET"))
        r.set(c, 0);
    r.copy(order, columns("THP BLP HRP KEP PR NOPOK URS PEM ORG PRG KGT DIN BID SUB GOL KDSET KDBANK TPSET THSET "
                          "BLSET HRSET NOSSP TGCGT TGCAIR NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 UK3 DUP AYSU KDTAG"));
    // With entryDateOfOrder, the order's own THESSP columns are copied; otherwise its payment date
    // THSET..HRSET is stored as THESSP..HRESSP.
    r.copy(order, columns(entryDateOfOrder ? "THESSP BLESSP HRESSP" : "THSET BLSET HRSET"),
           columns("THESSP BLESSP HRESSP"));
    r.set("KEC", taxpayer.kec);
    r.set("KEL", taxpayer.kel);
    // An empty stamp leaves KET out of the insert entirely.
    if (!rowStamp.isEmpty())
        r.set("KET", rowStamp);
    r.insert();
}

// The guarantee's one receipt: its total under "JABONG", the order's account,
// codes and payment date (also as the entry date), no stamp.
void bookGuarantee(const Query &order, const Taxpayer &taxpayer)
{
    // BUSKP, DDKB and DDSKP are zeroed here too, because a guarantee books only its total.
    ReceiptRow r(QStringLiteral("jator"));
    r.set("NMSU", QStringLiteral("JABONG"));
    r.set("RPSET", order.asMoney(QStringLiteral("RPSET")));
    for (const QString &c : columns("THSU BLSU HRSU THBSU BLBSU HRBSU KDMED KDREF THSTP BLSTP HRSTP BAKB PAJAK RPRET "
                                    "RPSKP RPSTP RPKB BUSTP BUKB BURET DDSKP DDSTP DDKB DDRET"))
        r.set(c, 0);
    r.copy(order, columns("THP BLP HRP KEP AYSU KDTAG PR NOPOK GOL PEND PAD PJK AYT JEN URS PEM ORG PRG KGT DIN BID "
                          "SUB KDSET KDBANK TPSET THSET BLSET HRSET NOSSP TGCGT TGCAIR NAIK ADM RPSSTP RPSKB RPSRET "
                          "UK1 UK2 UK3 DUP"));
    r.copy(order, columns("THSET BLSET HRSET"), columns("THESSP BLESSP HRESSP"));
    r.set("KEC", taxpayer.kec);
    r.set("KEL", taxpayer.kel);
    r.insert();
}

} // namespace

// Returns false when there are no lines, as with a guarantee.
bool BookedOrder::principalBooked() const
{
    for (const BankReceiptLine &l : lines)
        if (l.part == BankReceiptLine::Part::Principal)
            return true;
    return false;
}

QString refusal::NoDate(const QString &what, const FoundOrder &order)
{
    // Looks up an identity column by name, giving empty text when it is absent.
    auto part = [&order](const char *column) {
        for (const auto &[c, v] : order.identity)
            if (c == QLatin1String(column))
                return displayText(v);
        return QString();
    };
    // The period appears as day/month/year, taken from HRP, BLP and THP.
    return QStringLiteral("Tanggal %1 Referensi %2 (NOPOK %3, Masa %4/%5/%6) bukan tanggal yang benar, tidak dapat "
                          "divalidasi...!!!")
        .arg(what, order.slipNumber.trimmed(), part("NOPOK"), part("HRP"), part("BLP"), part("THP"));
}

SearchResult SearchOrder(const OrderSearch &search, const BookingFormat &format)
{
    Query order;
    SearchResult r;
    r.refusal = locate(order, search, nullptr);
    // With no order, or with several unvalidated ones, there is no single row to describe.
    if (r.refusal == refusal::NoOrder || r.refusal == refusal::SeveralOrders)
        return r;
    r.order = describe(order, search, format, taxpayerOf(order.asInteger(QStringLiteral("NOPOK"))));
    // Further checks run only for an unvalidated order. A validated one is still described but
    // keeps its booked refusal.
    if (r.refusal.isEmpty())
        r.refusal = refusalOf(order, *r.order, format);
    return r;
}

QString BookOrder(const OrderSearch &search, const BookingFormat &format, const OrderIdentity *shown,
                  BookedOrder *booked)
{
    return RunOperation([&]() -> QString {
        Query order;
        // Reads again inside the operation, so the decision uses the order as stored now rather
        // than what the teller's window showed.
        if (const QString refused = locate(order, search, shown); !refused.isEmpty())
            return refused;
        const Taxpayer taxpayer = taxpayerOf(order.asInteger(QStringLiteral("NOPOK")));
        const FoundOrder found = describe(order, search, format, taxpayer);
        if (const QString refused = refusalOf(order, found, format); !refused.isEmpty())
            return refused;

        // The stamp and TGBPD take the server's time, not the workstation's.
        const QDateTime now = ServerNow();
        const QString stamp = format.operatorName.isEmpty() ? TellerBankStamp(now.time())
                                                            : OperatorBankStamp(format.operatorName, now.time());
        // The flag comes before any receipt row is written, so a concurrent booking of the same
        // order is stopped at this update.
        const int flagged = flag(search.book, found.identity, stamp, now.date());
        if (flagged == 0) {
            // Changed by another workstation after it was read (on the server
            // the flag waited for that workstation's lock): booked by another
            // teller, or taken back by a correction, as the order stored now says.
            Query stored;
            // Reads into a fresh query to tell whether the order was removed or validated by the
            // other workstation.
            if (locate(stored, search, shown) == refusal::NoOrder)
                return refusal::NoOrder;
            return search.book == OrderBook::Guarantee ? refusal::GuaranteeStamped : refusal::AlreadyBooked;
        }
        if (flagged > 1)
            return refusal::TwinOrders;

        QVector<BankReceiptLine> lines;
        if (search.book == OrderBook::Guarantee) {
            bookGuarantee(order, taxpayer);
        } else {
            // An empty principalLabel falls back to the order's untrimmed NMSU.
            const QString principalLabel =
                format.principalLabel.isEmpty() ? order.asString(QStringLiteral("NMSU")) : format.principalLabel;
            lines = BankReceiptLines(found.type, principalLabel, found.amounts, found.account);
            for (const BankReceiptLine &line : lines)
                book(line, order, taxpayer, format.stampRows ? stamp : QString(), format.entryDateOfOrder);
        }
        // For a guarantee, lines stays empty.
        if (booked)
            *booked = {found, lines};
        return QString();
    });
}

// Exposes the same select that locate runs, so callers list the same rows.
BoundStatement OrderSearchStatement(const OrderSearch &search) { return searchStatement(search); }

// Carries no NotValidated condition, so it also finds an order that is already validated.
BoundStatement OrderStatement(const FoundOrder &order)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT * FROM \"%1\" WHERE ").arg(orderTable(order.book)) +
             identityCondition(order.identity, st);
    return st;
}

} // namespace bank
