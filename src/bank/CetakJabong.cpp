/*
 * Builds the guarantee-letter filter window. Its shape adds the tax-period, location, kind and
 * entry-date rows, and the kind list is disabled. "&Cetak" opens the letter grid on the "sptre"
 * rows that pass the filter.
 */
#include "bank/CetakJabong.h"

#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QPushButton>

namespace {

bank::LetterPanelShape shape()
{
    bank::LetterPanelShape s{"FormcetakJabong", "Form  Cetak Jabong Reklame", "Cetak Jabong"};
    s.periodCaption = QStringLiteral("Tahun Pajak");
    s.location = true;
    s.kind = true;
    s.dateCaption = QStringLiteral("Tanggal Entry");
    return s;
}

} // namespace

TFormcetakJabong::TFormcetakJabong() : LetterFilterWindow(shape())
{
    cbjenis->setEnabled(false);
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    addButtons({cxButton2});
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakJabong::cetak);
}

void TFormcetakJabong::cetak()
{
    // readFilter gives nothing after it has warned about a bad field, so no grid opens then.
    if (const auto filter = readFilter())
        openLetters(bank::GuaranteeLetterList(*filter), QStringLiteral("sptre"));
}
