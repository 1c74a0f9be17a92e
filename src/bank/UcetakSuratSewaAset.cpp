/*
 * Sets up the asset-rent list filter window: tax year ticked, entry-date pickers, and the code and
 * way fields. Two buttons print "daftar sewaaset.fr3" from the rows that match the filter, one in
 * normal format and one in small format.
 */
#include "bank/UcetakSuratSewaAset.h"

#include "platform/ui/Controls.h"

#include <QPushButton>

namespace {

bank::LetterPanelShape shape()
{
    bank::LetterPanelShape s{"FormcetakSuratSewaAset", "Form Cetak Surat Sewa Aset", "Cetak Surat Sewa Aset"};
    s.periodCaption = QStringLiteral("Tahun Pajak");
    s.yearTicked = true;
    s.dateCaption = QStringLiteral("Tanggal Entri\nSewa Aset");
    s.inertDateCaption = QStringLiteral("Tanggal Entri");
    s.codeAndWay = true;
    return s;
}

} // namespace

TFormcetakSuratSewaAset::TFormcetakSuratSewaAset() : LetterFilterWindow(shape())
{
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak Format Kecil"));
    addButtons({cxButton2, cxButton1});
    // Each lambda fixes the format flag, so both buttons share one cetak and differ only in small.
    connect(cxButton2, &QPushButton::clicked, this, [this] { cetak(false); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cetak(true); });
}

void TFormcetakSuratSewaAset::cetak(bool small)
{
    // When readFilter gives nothing, nothing prints; the small flag passes to printList unchanged.
    if (const auto filter = readFilter())
        printList(bank::RentList(*filter), small, QStringLiteral("daftar sewaaset.fr3"));
}
