/*
 * Derives the four reminder kinds from the return kinds. Each is copied, and its refusal text,
 * deadline day and two write flags are overridden. A kind is then found by its table name.
 */
#include "returns/rules/ReminderKinds.h"

namespace returns {

namespace {

// All other fields stay as in the copied kind, including table, AYT, groups and account pattern,
// so entertainment's deadline day of 15 becomes 10 here.
ReturnKind reminder(const ReturnKind &returns, const char *notOfKind)
{
    ReturnKind kind = returns;
    kind.notOfKind = QString::fromUtf8(notOfKind);
    kind.deadlineDay = 10;
    kind.dueDateIsDeadline = true;
    kind.writesAssessmentMonth = true;
    return kind;
}

} // namespace

const ReturnKind *ReminderKindOfTable(const QString &table)
{
    // Built once on the first call; the pointers returned into this static array stay valid
    // afterwards.
    static const ReturnKind kinds[] = {
        reminder(HotelReturns(), "Bukan WP Pajak Hotel...!!!"),
        reminder(RestaurantReturns(), "Bukan WP Pajak Rumah makan...!!!"),
        reminder(EntertainmentReturns(), "Bukan WP Pajak Hiburan...!!!"),
        reminder(ParkingReturns(), "Bukan WP Pajak Parkir...!!!"),
    };
    for (const ReturnKind &kind : kinds)
        if (kind.table == table)
            return &kind;
    return nullptr;
}

} // namespace returns
