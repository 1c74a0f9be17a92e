#include "returns/rules/ReturnTables.h"

namespace returns {

namespace {

// The monthly self-assessed taxes: one row per taxpayer, month and day (none
// for a monthly return); nothing of other tables belongs to their rows.
ReturnTable monthly(const char *table, const char *ayt)
{
    return {QString::fromLatin1(table),
            QString::fromLatin1(ayt),
            {KeyPart::Taxpayer, KeyPart::Year, KeyPart::Month, KeyPart::Day},
            {}};
}

} // namespace

const QList<ReturnTable> &ReturnTables()
{
    using enum KeyPart;
    static const QList<ReturnTable> tables{
        monthly("sptht", "1"),
        monthly("sptrm", "2"),
        monthly("spthi", "3"),
        monthly("sptpk", "7"),
        monthly("sptbr", "9"),
        // Groundwater: one return per taxpayer, month and day; its tier rows
        // are kept by taxpayer and month.
        {QStringLiteral("sptibt"),
         QStringLiteral("8"),
         {Taxpayer, Year, Month, Day},
         {{QStringLiteral("tblairtanahdetil"),
           {{QStringLiteral("NOPOK"), Taxpayer}, {QStringLiteral("THP"), Year}, {QStringLiteral("BLP"), Month}}}}},
        // Acquisition duty: by period, day and location, as payments and books find it.
        {QStringLiteral("spttb"), QStringLiteral("11"), {Taxpayer, Year, Month, Day, Location}, {}},
        // Advertisement: one row per taxpayer, year, location and kind; a
        // permanent billboard's row is yearly (month and day 0), an incidental
        // or other-media row carries its month and day.
        {QStringLiteral("sptre"), QStringLiteral("4"), {Taxpayer, Year, Month, Day, Location, Kind}, {}, true},
        // Asset rents: one row per billboard row (its taxpayer, year, month and
        // day, 0 for a permanent billboard's yearly row, and location).
        {QStringLiteral("sptaset"), QStringLiteral("23"), {Taxpayer, Year, Month, Day, Location}, {}, true},
    };
    return tables;
}

const ReturnTable *ReturnTableNamed(const QString &table)
{
    for (const ReturnTable &t : ReturnTables())
        if (t.table == table)
            return &t;
    return nullptr;
}

const ReturnTable *ReturnTableOfKind(const QString &ayt)
{
    for (const ReturnTable &t : ReturnTables())
        if (t.ayt == ayt)
            return &t;
    return nullptr;
}

QString KeyColumn(KeyPart part)
{
    switch (part) {
    case KeyPart::Taxpayer:
        return QStringLiteral("NOPOK");
    case KeyPart::Year:
        return QStringLiteral("THP");
    case KeyPart::Month:
        return QStringLiteral("BLP");
    case KeyPart::Day:
        return QStringLiteral("HRP");
    case KeyPart::Location:
        return QStringLiteral("KE");
    case KeyPart::Kind:
        return QStringLiteral("KDRE");
    }
    return {};
}

} // namespace returns
