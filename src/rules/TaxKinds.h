#pragma once

#include <QString>

// The return table of a tax kind (AYT), or empty when the kind has none.
QString ReturnTableOfTaxKind(const QString &ayt);
