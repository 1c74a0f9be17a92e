#pragma once

#include <QString>

// The return table of a tax kind (AYT), or empty when the kind has none.
QString ReturnTableOfTaxKind(const QString &ayt);
// The title a list, book or letter prints for a tax kind (AYT): "HOTEL",
// "RUMAH MAKAN", ...; empty for a kind without a return table.
QString TaxKindTitle(const QString &ayt);
