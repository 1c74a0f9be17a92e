/*
 * Supplies the asset-rent parts of the shared billboard validation window. It names two amounts,
 * each read from a rent-row column and set against an order column. It opens the rent row of a
 * key, warning when none exists, and it opens that row's rent order in "setbpd".
 */
#include "bank/UEntryValidasiSewaAset.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"

using platform::db::BoundStatement;
using platform::db::Query;

TFormEntryvalidasiSewaaset::TFormEntryvalidasiSewaaset()
    : BillboardValidationWindow(QStringLiteral("FormEntryvalidasiSewaaset"),
                                QStringLiteral("Form Entry Validasi Sewa Aset"), QStringLiteral("Nomor SSPD"))
{
    addAmount("RPASET", QStringLiteral("Rp. Sewa Aset"), QStringLiteral("RPASET"), QStringLiteral("RPSKP"));
    addAmount("RPSET", QStringLiteral("Jumlah Setor"), QStringLiteral("RPASET"), QStringLiteral("RPSET"));
}

bool TFormEntryvalidasiSewaaset::openRow(Query &row, const bank::BillboardKey &key)
{
    // An empty result means the key matched no rent row; the window gets false only after the
    // warning.
    bank::OpenRentRow(row, key);
    if (!row.isEmpty())
        return true;
    platform::ui::Messages::warning(bank::refusal::NoBillboard);
    return false;
}

void TFormEntryvalidasiSewaaset::openOrder(Query &order, const bank::BillboardKey &key)
{
    BoundStatement st;
    // Only orders with AYT 23 are rent orders. The key's condition is built with st, so its values
    // travel in st, and applyTo hands them to the query before it opens.
    st.sql = QStringLiteral("SELECT * FROM \"setbpd\" WHERE ") +
             bank::BillboardCondition(key, st, QStringLiteral("KEP")) + QStringLiteral(" AND AYT = 23");
    st.applyTo(order);
    order.open();
}
