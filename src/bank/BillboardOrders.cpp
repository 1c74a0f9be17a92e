/*
 * Builds the bank's payment order for a billboard's guarantee or asset rent and inserts it.
 * ValidateGuarantee and ValidateRent each run inside RunOperation. Each opens its source row with
 * a lock, then refuses in a fixed order: no row, an order already stored, no amount. The shared
 * columns come from orderOfRow, the amounts are set per kind and the rest are zeroed. insertOrder
 * then writes the order, turning a duplicate stored meanwhile into the same refusal as one found
 * earlier. An empty string means the order was written.
 */
#include "bank/BillboardOrders.h"

#include "payments/PaymentRows.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "services/Operation.h"
#include "services/ShellServices.h"

using payments::Columns;
using payments::NewRow;
using platform::db::Query;

namespace bank {

namespace {

// The columns every billboard order takes from its row: the period, the
// location, the taxpayer, the account, the assessment, the payment entry
// and the bill; the order's codes; the server's date as the payment date.
NewRow orderOfRow(const Query &row, const OrderValidation &v)
{
    NewRow o;
    // The row's location column KE lands in the order's KEP, the column the order look-ups filter
    // on; every other column keeps its name.
    o.carry(row, Columns("THP BLP HRP KE PR NOPOK GOL KEC KEL URS PEM ORG PRG KGT DIN BID PEND PAD PJK AYT JEN SUB"),
            Columns("THP BLP HRP KEP PR NOPOK GOL KEC KEL URS PEM ORG PRG KGT DIN BID PEND PAD PJK AYT JEN SUB"));
    o.set("AYSU", QStringLiteral("J"));
    o.set("KDTAG", QStringLiteral("J"));
    o.set("NMSU", QStringLiteral("SKPD"));
    // The assessment's dates become the order's THSU…HRBSU columns, position by position.
    o.carry(row, Columns("THSKP BLSKP HRSKP THBSKP BLBSKP HRBSKP"), Columns("THSU BLSU HRSU THBSU BLBSU HRBSU"));
    // NOSKP goes in as trimmed display text, so a null or padded value does not reach NOSU as
    // such.
    o.set("NOSU", platform::db::displayText(row.value(QStringLiteral("NOSKP"))).trimmed());
    o.carry(row, Columns("TPSET THSTP BLSTP HRSTP THESSP BLESSP HRESSP"));
    o.carry(row, Columns("KDRE"), Columns("KDKB"));
    o.zero(Columns("KDMED KDREF TGCGT TGCAIR"));
    o.set("KDSET", 1);
    o.set("KDBANK", 10);
    // The payment date is the server's, not the workstation clock's.
    o.setDate(QStringLiteral("SET"), ServerNow().date());
    o.set("NOSSP", v.slipNumber.trimmed());
    o.set("NMUK", QVariant());
    // BPD holds "Y" only when the clerk chose "Y"; otherwise it is null rather than an empty
    // string.
    o.set("BPD", v.validated ? QVariant(QStringLiteral("Y")) : QVariant());
    return o;
}

// Inserts the order; an order of the same billboard that another workstation
// stored after the look-up makes the table's key refuse it: that statement is
// undone on its own and the clerk reads `taken`.
QString insertOrder(const NewRow &order, const QString &table, const QString &taken,
                    bool (*stored)(const BillboardKey &), const BillboardKey &key)
{
    // The insert is attempted. When it fails and `stored` now finds an order at the key, that is
    // reported as false instead of an error, and the caller returns `taken`.
    const bool written = platform::db::WriteUnlessStoredMeanwhile(
        platform::db::Connection::record(), [&] { order.insertInto(table); }, [&] { return stored(key); });
    return written ? QString() : taken;
}

bool positive(const Query &row, const char *column)
{
    const QString c = QString::fromLatin1(column);
    // A null amount counts as absent, and so does 0 or a negative amount.
    return !row.isNull(c) && row.asMoney(c).sign() > 0;
}

} // namespace

bool HasGuarantee(const Query &billboard)
{
    // KDTAGIH is trimmed before comparing, so a padded "J" still passes.
    return positive(billboard, "RPANG1") && billboard.asString(QStringLiteral("KDTAGIH")).trimmed() == u"J";
}

bool HasRent(const Query &rentRow) { return positive(rentRow, "RPASET"); }

QString ValidateGuarantee(const OrderValidation &v)
{
    return RunOperation([&] {
        Query row;
        // The row stays locked until the operation ends. Several rows at one key are refused
        // rather than one being picked.
        switch (OpenBillboardRow(row, v.key, true)) {
        case RowFound::None:
            return refusal::NoBillboard;
        case RowFound::Several:
            return refusal::SeveralBillboards;
        case RowFound::One:
            break;
        }
        // The existing order is checked before the amount, so a validated billboard reads as
        // validated even if its guarantee was later cleared.
        if (GuaranteeOrderExists(v.key))
            return refusal::GuaranteeValidated;
        if (!HasGuarantee(row))
            return refusal::NoGuarantee;
        NewRow order = orderOfRow(row, v);
        // RPANG1 feeds three columns. For example, an RPANG1 of 500000 puts 500000 in PAJAK, RPSKP
        // and RPSSKP, while RPANG2 and RPANG4 go to BUSKP and RPSET.
        for (const auto &[from, to] :
             {std::pair{"RPANG1", "PAJAK"}, std::pair{"RPANG1", "RPSKP"}, std::pair{"RPANG1", "RPSSKP"},
              std::pair{"RPANG2", "BUSKP"}, std::pair{"RPANG4", "RPSET"}})
            order.set(to, row.asMoney(QString::fromLatin1(from)));
        order.zero(Columns("RPSTP RPKB BUSTP BUKB BURET DDSKP DDSTP DDKB DDRET NAIK ADM RPSSTP RPSKB RPSRET UK1 UK2 "
                           "UK3 DUP"));
        return insertOrder(order, QStringLiteral("jabpd"), refusal::GuaranteeValidated, GuaranteeOrderExists, v.key);
    });
}

QString ValidateRent(const OrderValidation &v)
{
    return RunOperation([&] {
        Query row;
        OpenRentRow(row, v.key, true);
        // OpenRentRow reports nothing itself, so emptiness is tested here.
        if (row.isEmpty())
            return refusal::NoBillboard;
        if (RentOrderExists(v.key))
            return refusal::RentValidated;
        if (!HasRent(row))
            return refusal::NoRent;
        NewRow order = orderOfRow(row, v);
        const Money rent = row.asMoney(QStringLiteral("RPASET"));
        // One amount serves as tax, principal and amount paid; BUSKP is zeroed below, unlike in
        // the guarantee order.
        for (const char *column : {"PAJAK", "RPSET", "RPSKP"})
            order.set(column, rent);
        order.zero(Columns("RPSTP RPKB BUSKP BUSTP BUKB BURET DDSKP DDSTP DDKB DDRET NAIK ADM RPSSTP RPSKB RPSRET UK1 "
                           "UK2 UK3 DUP"));
        return insertOrder(order, QStringLiteral("setbpd"), refusal::RentValidated, RentOrderExists, v.key);
    });
}

} // namespace bank
