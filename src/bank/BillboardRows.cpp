/*
 * Locates a billboard's rows by its key: the return row in "sptre", its rent row in "sptaset", and
 * its orders in "jabpd" and "setbpd". It also finds the account a row names. BillboardCondition
 * adds each key value to a BoundStatement as a bound parameter and returns the WHERE text; callers
 * prepend their own SELECT and then run or apply the statement.
 */
#include "bank/BillboardRows.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "returns/SaveReturn.h"
#include "services/upilihrekening.h"

using platform::db::BoundStatement;
using platform::db::Query;

namespace bank {

QString BillboardCondition(const BillboardKey &key, BoundStatement &st, const QString &locationColumn, const QString &q)
{
    // NOPOK and THP are compared directly, so a null there never matches. With a qualifier "t."
    // and location "KE", the text reads "t.NOPOK = … AND t.THP = … AND COALESCE(t.BLP, 0) = …"; a
    // permanent key with BLP 0 therefore matches a stored null as well.
    return QStringLiteral("%1NOPOK = %2 AND %1THP = %3 AND COALESCE(%1BLP, 0) = %4 AND COALESCE(%1HRP, 0) = %5 AND "
                          "COALESCE(%1%6, 0) = %7")
        .arg(q, st.add(key.nopok), st.add(key.thp), st.add(key.blp), st.add(key.hrp), locationColumn, st.add(key.ke));
}

RowFound OpenBillboardRow(Query &row, const BillboardKey &key, bool lock)
{
    BoundStatement st;
    // The fixed KDRE order makes several rows at one key come back the same way each time.
    st.sql = QStringLiteral("SELECT * FROM \"sptre\" WHERE ") + BillboardCondition(key, st) +
             QStringLiteral(" ORDER BY KDRE");
    if (lock)
        st.sql += platform::db::Dialect::forUpdate(row.connection().engine());
    st.applyTo(row);
    // KDRE is part of the update key, so an edit reaches exactly the row shown, even among rows of
    // other kinds at one key.
    row.setUpdateTable(QStringLiteral("sptre"), {QStringLiteral("NOPOK"), QStringLiteral("THP"), QStringLiteral("BLP"),
                                                 QStringLiteral("HRP"), QStringLiteral("KE"), QStringLiteral("KDRE")});
    row.open();
    if (row.isEmpty())
        return RowFound::None;
    return row.recordCount() == 1 ? RowFound::One : RowFound::Several;
}

ReturnKey RentKey(const BillboardKey &key)
{
    ReturnKey k;
    // The rent row uses the return-row machinery, pointed at "sptaset" with the billboard's key
    // fields copied across.
    k.table = QStringLiteral("sptaset");
    k.nopok = key.nopok;
    k.thp = key.thp;
    k.blp = key.blp;
    k.hrp = key.hrp;
    k.ke = key.ke;
    return k;
}

void OpenRentRow(Query &row, const BillboardKey &key, bool lock) { returns::OpenReturnRow(row, RentKey(key), lock); }

bool GuaranteeOrderExists(const BillboardKey &key)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT 1 FROM \"jabpd\" WHERE ") + BillboardCondition(key, st, QStringLiteral("KEP"));
    return st.exists();
}

bool RentOrderExists(const BillboardKey &key)
{
    BoundStatement st;
    // Only orders of AYT 23 count as rent orders at this key.
    st.sql = QStringLiteral("SELECT 1 FROM \"setbpd\" WHERE ") + BillboardCondition(key, st, QStringLiteral("KEP")) +
             QStringLiteral(" AND AYT = 23");
    return st.exists();
}

std::optional<ShownAccount> AccountOfRow(const Query &row)
{
    Query account;
    // The row's PEND, PAD, PJK, AYT and JEN select the account. The sort means the first of
    // several matching accounts is the one shown.
    BoundStatement(QStringLiteral("SELECT ") + AccountCodeSql(QStringLiteral("tblrek")) +
                       QStringLiteral(" AS \"rekening\", NMREK FROM \"tblrek\" WHERE PEND = :p0 AND PAD = :p1 AND "
                                      "PJK = :p2 AND AYT = :p3 AND JEN = :p4 ORDER BY URS, PEM, ORG, PRG, KGT, DIN, "
                                      "BID, SUB"),
                   {row.value(QStringLiteral("PEND")), row.value(QStringLiteral("PAD")),
                    row.value(QStringLiteral("PJK")), row.value(QStringLiteral("AYT")),
                    row.value(QStringLiteral("JEN"))})
        .applyTo(account);
    account.open();
    if (account.isEmpty())
        return std::nullopt;
    return ShownAccount{account.asString(QStringLiteral("rekening")), account.asString(QStringLiteral("NMREK"))};
}

} // namespace bank
