#pragma once

#include <QString>

namespace collection {

// The officer who signs a list: name ("petugas") and civil-service number
// ("nip"), either possibly empty.
struct Signatory {
    QString petugas, nip;
};

// The report groups whose windows share one set of signing officers.
namespace SignatoryGroup {
inline const QString Arrears = QStringLiteral("tunggakan");   // the arrears lists and the billboard arrears
inline const QString Receivables = QStringLiteral("piutang"); // the receivables list
inline const QString DueList = QStringLiteral("jatuhtempo");  // the billboard due list
inline const QString DataCards = QStringLiteral("kartudata"); // the data-card lists
} // namespace SignatoryGroup

// The officer of a report group for a tax kind (AYT), from "tblpenandatangan";
// both empty for a kind without a row.
Signatory ReportSignatory(const QString &group, int taxKind);

} // namespace collection
