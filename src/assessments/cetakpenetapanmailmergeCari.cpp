/*
 * Sets up the issued-letter search in its mail-merge mode, with this window name and title.
 */
#include "assessments/cetakpenetapanmailmergeCari.h"

TfCetakpenetapanMailmerge::TfCetakpenetapanMailmerge()
    : IssuedSearch(QStringLiteral("fCetakpenetapanMailmerge"), QStringLiteral("Cetak Daftar Mailmerge Ketetapan "),
                   Purpose::MailMerge)
{}
