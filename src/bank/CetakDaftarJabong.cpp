/*
 * The print window for the guarantee list. It configures the shared letter filter window with a
 * tax-year, location, kind and entry-date filter. Two buttons print the list in normal or small
 * format from the same filter.
 */
#include "bank/CetakDaftarJabong.h"

#include "platform/ui/Controls.h"

#include <QPushButton>

namespace {

bank::LetterPanelShape shape()
{
    bank::LetterPanelShape s{"FormcetakDaftarJabong", "Form Cetak Daftar Jabong Reklame", "Cetak Daftar Jabong"};
    s.periodCaption = QStringLiteral("Tahun Pajak");
    s.location = true;
    s.kind = true;
    s.dateCaption = QStringLiteral("Tanggal Entry");
    return s;
}

} // namespace

TFormcetakDaftarJabong::TFormcetakDaftarJabong() : LetterFilterWindow(shape())
{
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak Format Kecil"));
    addButtons({cxButton2, cxButton1});
    connect(cxButton2, &QPushButton::clicked, this, [this] { cetak(false); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cetak(true); });
}

void TFormcetakDaftarJabong::cetak(bool small)
{
    // Nothing is printed when readFilter gives nothing back. GuaranteeList gets the inverse of
    // `small`.
    if (const auto filter = readFilter())
        printList(bank::GuaranteeList(*filter, !small), small, QStringLiteral("daftar jabong.fr3"));
}
