/*
 * Sets up the asset-rent letter filter window: a tax-date row with the year ticked, an inert
 * boundary date, the code and way fields, and two print buttons. Both buttons list the rent rows
 * that match the filter.
 */
#include "bank/UcetakSewaAset.h"

#include "platform/ui/Controls.h"

#include <QPushButton>

namespace {

bank::LetterPanelShape shape()
{
    bank::LetterPanelShape s{"FormcetakSewaAset", "Form Cetak Sewa Aset", "Cetak Surat Sewa Aset"};
    s.periodCaption = QStringLiteral("Tanggal Pajak");
    s.yearTicked = true;
    s.inertDateCaption = QStringLiteral("Tanggal Batas");
    s.codeAndWay = true;
    return s;
}

} // namespace

TFormcetakSewaAset::TFormcetakSewaAset() : LetterFilterWindow(shape())
{
    // Both buttons are wired to the same cetak, so "&Cetak Keringanan" lists exactly the same rows
    // as "&Cetak".
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    cxButton3 = platform::ui::namedButton(nullptr, "cxButton3", QStringLiteral("&Cetak Keringanan"));
    addButtons({cxButton2, cxButton3});
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakSewaAset::cetak);
    connect(cxButton3, &QPushButton::clicked, this, &TFormcetakSewaAset::cetak);
}

void TFormcetakSewaAset::cetak()
{
    // When readFilter gives nothing, no letters open; otherwise the rows matching the filter open
    // from "sptaset".
    if (const auto filter = readFilter())
        openLetters(bank::RentLetterList(*filter), QStringLiteral("sptaset"));
}
