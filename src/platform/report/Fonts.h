#pragma once

#include <QFont>
#include <QString>

namespace platform::report {

// The face a template's font is printed in, the same on every machine rather
// than what the machine's font configuration would put in its place: the
// templates were drawn for the widths of Arial, Times New Roman and Courier
// New, which Liberation Sans, Liberation Serif and Liberation Mono share, so
// those three names always print in those faces, even where the machine has
// the original; any other family the machine has prints as named; a family it
// lacks prints in Liberation Sans.
QString printedFamily(const QString &templateFamily);

// A font of that face only: no other family stands in for it.
QFont printedFont(const QString &templateFamily);

} // namespace platform::report
