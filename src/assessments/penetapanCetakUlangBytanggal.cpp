/*
 * Sets up the issued-letter search in reprint-by-date mode, with this window name and title.
 */
#include "assessments/penetapanCetakUlangBytanggal.h"

TfpenetapanCetakUlangBytanggal::TfpenetapanCetakUlangBytanggal()
    : IssuedSearch(QStringLiteral("fpenetapanCetakUlangBytanggal"), QStringLiteral("Cetak Ulang Ketetapan"),
                   Purpose::ReprintByDate)
{}
