/*
 * Builds and writes new rows for the payment tables, finds accounts in "tblrek", composes the
 * payment audit text and opens a taxpayer's register row. NewRow holds two parallel lists, column
 * names and values, that stay index-aligned. The set overloads, setDate, carry, carryAmounts and
 * zero all feed set. insertInto then turns the lists into one INSERT with a numbered placeholder
 * for each value. FindTypedAccount relies on the order of AccountColumns to pair each column with
 * a typed part.
 */
#include "payments/PaymentRows.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"

using platform::db::BoundStatement;
using platform::db::Query;

namespace payments {

void NewRow::set(const QString &column, const QVariant &value)
{
    // A NULL read from the server keeps its type (an int); bound as it is,
    // the data layer would write it as 0.
    const QVariant bound = value.isNull() ? QVariant() : value;
    // A repeated column is overwritten in place, so the INSERT names each column once. For
    // example, set("A",1), set("B",2), set("A",3) leaves columns A, B with values 3, 2.
    const qsizetype at = m_columns.indexOf(column);
    if (at >= 0) {
        m_values[at] = bound;
        return;
    }
    m_columns << column;
    m_values << bound;
}

void NewRow::setDate(const QString &suffix, const QDate &date)
{
    // An invalid or null date writes none of the three columns, so they are left out of the INSERT
    // altogether.
    if (!date.isValid())
        return;
    const DateParts parts = PartsOfDate(date);
    set(QStringLiteral("TH") + suffix, parts.year);
    set(QStringLiteral("BL") + suffix, parts.month);
    set(QStringLiteral("HR") + suffix, parts.day);
}

void NewRow::carry(const Query &row, const QStringList &columns, const QStringList &into)
{
    // When into is given it is indexed at the same position as columns, so it needs at least as
    // many entries.
    for (qsizetype i = 0; i < columns.size(); ++i)
        set(into.isEmpty() ? columns[i] : into[i], row.value(columns[i]));
}

void NewRow::carryAmounts(const Query &row, const QStringList &columns)
{
    // NULL is tested before asMoney, so a NULL amount stays NULL instead of passing through the
    // money conversion.
    for (const QString &c : columns)
        set(c, row.isNull(c) ? QVariant() : row.asMoney(c).toVariant());
}

void NewRow::zero(const QStringList &columns)
{
    for (const QString &c : columns)
        set(c, 0);
}

void NewRow::insertInto(const QString &table) const
{
    QStringList placeholders;
    // The placeholders follow the positions in m_values. With three columns the VALUES list is
    // ":p0, :p1, :p2".
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        placeholders << QStringLiteral(":p%1").arg(i);
    BoundStatement(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                       .arg(table, m_columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                   m_values)
        .exec();
}

// The text is split on each single space, and the names keep their order.
QStringList Columns(const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }

const QStringList &AccountColumns()
{
    // Built once, on the first call. The order matters because FindTypedAccount pairs entry i with
    // typed.parts[i].
    static const QStringList columns = Columns("URS PEM ORG PRG KGT DIN BID PEND PAD PJK AYT JEN SUB");
    return columns;
}

std::optional<AccountRow> FindTypedAccount(const TypedAccount &typed)
{
    QStringList conditions;
    QVariantList values;
    // Only the first TypedAccount::Count columns are compared, each bound to its own :p<i>.
    for (int i = 0; i < TypedAccount::Count; ++i) {
        conditions << QStringLiteral("%1 = :p%2").arg(AccountColumns()[i]).arg(i);
        values << typed.parts[i];
    }
    Query account;
    // With ORDER BY SUB, the row read after open is the one with the lowest SUB among the matches.
    BoundStatement(QStringLiteral("SELECT * FROM \"tblrek\" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
                       QStringLiteral(" ORDER BY SUB"),
                   values)
        .applyTo(account);
    account.open();
    if (account.isEmpty())
        return std::nullopt;
    AccountRow row;
    // All the listed columns are copied from the found row, SUB included, whether or not they were
    // matched.
    for (const QString &c : AccountColumns())
        row.parts.insert(c, account.asInteger(c));
    row.name = account.asString(QStringLiteral("NMREK"));
    return row;
}

QString PaymentAuditText(const QString &what, const QString &accountName, const QStringList &period,
                         const QString &location, const QStringList &taxpayer)
{
    // period.value(i) gives an empty string for a missing entry, so a shorter period list still
    // yields text.
    return what + QLatin1Char(' ') + accountName + QStringLiteral(" TH:") + period.value(0) + QStringLiteral(" BL:") +
           period.value(1) + QStringLiteral(" HRP:") + period.value(2) + QStringLiteral(" KE:") + location +
           QStringLiteral(" Berhasil, Nopok :") + taxpayer.join(QLatin1Char('.'));
}

void OpenTaxpayer(Query &taxpayer, qint64 nopok)
{
    // The taxpayer number is bound, not spliced into the SQL.
    BoundStatement(QStringLiteral("SELECT * FROM \"wpr\" WHERE NOPOK = :p0"), {nopok}).applyTo(taxpayer);
    taxpayer.open();
}

} // namespace payments
