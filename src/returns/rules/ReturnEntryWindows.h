#pragma once

#include <QString>

// Which entry window reopens a stored return: the class of the window of the
// return's tax kind (AYT). An advertisement (AYT 4) goes by its rules year
// (TAHUN_PERDA) and its kind (KDRE): a permanent billboard ("T"), an incidental
// one ("I") or another medium ("M", "S", "B", "U", "R", "P", and "A" of the
// air-advertisement account). Empty when no entry window takes the row: an
// asset rent (AYT 23), an advertisement of any other kind. All three are
// compared as their exact text.
QString EntryWindowOfReturn(const QString &ayt, const QString &tahunPerda, const QString &kdre);
