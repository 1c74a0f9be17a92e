/*
 * Defines each monthly self-assessed tax kind as a function-local static that is built once, with
 * its values in the field order of ReturnKind. Shared code can test an account against a kind, or
 * find a kind by its return table. The reminder kinds copy the hotel, restaurant, entertainment
 * and parking kinds, so a change to those four here also reaches the reminders.
 */
#include "returns/rules/ReturnKinds.h"

namespace returns {

// All four are compared as exact text: PAD and PJK must be "1", the account's AYT must be the
// kind's, and the group must be one of the kind's groups. For example, a restaurant account with
// GOL "2" or "3" passes, while GOL "4" does not.
bool ReturnKind::accepts(const QString &pad, const QString &pjk, const QString &aytOfAccount, const QString &gol) const
{
    return pad == QLatin1String("1") && pjk == QLatin1String("1") && aytOfAccount == ayt && groups.contains(gol);
}

// The initializer values follow ReturnKind's field order: table, AYT, groups, refusal, deadline
// day, account pattern, then the due-date flag and the assessment-month flag.
const ReturnKind &HotelReturns()
{
    static const ReturnKind kind{QStringLiteral("sptht"),
                                 QStringLiteral("1"),
                                 {QStringLiteral("3")},
                                 QStringLiteral("Bukan WP Pajak Hotel...!!!"),
                                 10,
                                 QStringLiteral("4.1.1.1.%"),
                                 true,
                                 true};
    return kind;
}

const ReturnKind &RestaurantReturns()
{
    // Restaurant is the only kind here that accepts two groups, and the only one that writes
    // neither the deadline nor the assessment month.
    static const ReturnKind kind{QStringLiteral("sptrm"),
                                 QStringLiteral("2"),
                                 {QStringLiteral("3"), QStringLiteral("2")},
                                 QStringLiteral("Bukan WP Pajak Rumah Makan/Warung...!!!"),
                                 10,
                                 QStringLiteral("4.1.1.2.%"),
                                 false,
                                 false};
    return kind;
}

const ReturnKind &EntertainmentReturns()
{
    // Entertainment is the only kind here whose deadline day is 15.
    static const ReturnKind kind{QStringLiteral("spthi"),
                                 QStringLiteral("3"),
                                 {QStringLiteral("4")},
                                 QStringLiteral("Bukan WP Pajak Hiburan...!!!"),
                                 15,
                                 QStringLiteral("4.1.1.3.%"),
                                 true,
                                 false};
    return kind;
}

const ReturnKind &ParkingReturns()
{
    static const ReturnKind kind{QStringLiteral("sptpk"),
                                 QStringLiteral("7"),
                                 {QStringLiteral("2")},
                                 QStringLiteral("Bukan WP Parkir...!!!"),
                                 10,
                                 QStringLiteral("4.1.1.7.%"),
                                 true,
                                 false};
    return kind;
}

const ReturnKind &SwiftletNestReturns()
{
    // Swiftlet nests have no reminder kind, so ReminderKindOfTable never finds sptbr.
    static const ReturnKind kind{QStringLiteral("sptbr"),
                                 QStringLiteral("9"),
                                 {QStringLiteral("1")},
                                 QStringLiteral("Bukan WP Pajak Burung Walet...!!!"),
                                 10,
                                 QStringLiteral("4.1.1.9.%"),
                                 true,
                                 true};
    return kind;
}

const ReturnKind *ReturnKindOfTable(const QString &table)
{
    // The five tables are distinct, so the first match is the only one; an unknown table gives
    // nullptr.
    for (const ReturnKind *kind :
         {&HotelReturns(), &RestaurantReturns(), &EntertainmentReturns(), &ParkingReturns(), &SwiftletNestReturns()})
        if (kind->table == table)
            return kind;
    return nullptr;
}

} // namespace returns
