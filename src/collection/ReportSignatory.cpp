/*
 * Looks up who signs a report group's reports for one tax kind. The group and the kind are bound
 * as :p0 and :p1, and the first matching row gives the officer's name and NIP.
 */
#include "collection/ReportSignatory.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"

namespace collection {

Signatory ReportSignatory(const QString &group, int taxKind)
{
    platform::db::Query q;
    platform::db::BoundStatement(QStringLiteral("SELECT \"tblpenandatangan_petugas\", \"tblpenandatangan_nip\" FROM "
                                                "\"tblpenandatangan\" WHERE \"tblpenandatangan_laporan\" = :p0 AND "
                                                "\"tblpenandatangan_ayt\" = :p1"),
                                 {group, taxKind})
        .applyTo(q);
    q.open();
    // No match gives a default Signatory.
    if (q.isEmpty())
        return {};
    return {q.asString(QStringLiteral("tblpenandatangan_petugas")), q.asString(QStringLiteral("tblpenandatangan_nip"))};
}

} // namespace collection
