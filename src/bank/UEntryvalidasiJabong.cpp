/*
 * Supplies the guarantee parts of the shared billboard validation window. It names three amounts:
 * the dismantling from RPANG1, the electricity cut from RPANG2 and the total from RPANG4, each set
 * against an order column. It finds the one billboard row of a key, refusing none or several with
 * their own warnings. It opens the row's orders in "jabpd".
 */
#include "bank/UEntryvalidasiJabong.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"

using platform::db::BoundStatement;
using platform::db::Query;

TFormEntryvalidasiJabong::TFormEntryvalidasiJabong()
    : BillboardValidationWindow(QStringLiteral("FormEntryvalidasiJabong"), QStringLiteral("Form Entry Validasi Jabong"),
                                QStringLiteral("Nomor Jabong"))
{
    addAmount("PAJAK", QStringLiteral("Biaya Pembongkaran"), QStringLiteral("RPANG1"), QStringLiteral("PAJAK"));
    addAmount("BUSKP", QStringLiteral("Pemutusan Hubungan Listrik"), QStringLiteral("RPANG2"), QStringLiteral("BUSKP"));
    addAmount("RPSET", QStringLiteral("Jumlah Jabong"), QStringLiteral("RPANG4"), QStringLiteral("RPSET"));
}

bool TFormEntryvalidasiJabong::openRow(Query &row, const bank::BillboardKey &key)
{
    // Unlike the rent window, a key matching several billboard rows is refused too, so validation
    // only goes on with exactly one row.
    switch (bank::OpenBillboardRow(row, key)) {
    case bank::RowFound::One:
        return true;
    case bank::RowFound::None:
        platform::ui::Messages::warning(bank::refusal::NoBillboard);
        return false;
    case bank::RowFound::Several:
        platform::ui::Messages::warning(bank::refusal::SeveralBillboards);
        return false;
    }
    // Reached only for a RowFound value outside the three cases above; it is treated as a refusal
    // without a message.
    return false;
}

void TFormEntryvalidasiJabong::openOrder(Query &order, const bank::BillboardKey &key)
{
    BoundStatement st;
    // Unlike the rent order there is no AYT condition, so every "jabpd" order matching the key
    // qualifies; the key's values travel in st to the query.
    st.sql =
        QStringLiteral("SELECT * FROM \"jabpd\" WHERE ") + bank::BillboardCondition(key, st, QStringLiteral("KEP"));
    st.applyTo(order);
    order.open();
}
