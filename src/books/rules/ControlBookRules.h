#pragma once

#include <QString>

// The assessment way the yearly turnover list selects for a tax kind (AYT):
// the officially assessed returns of groundwater ("O"), every return of
// entertainment (empty), the way typed for the land and building acquisition
// duty, the self-assessed returns ("S") of every other kind, asset rents included.
namespace books {

QString TurnoverCara(int taxKind, const QString &typed);

} // namespace books
