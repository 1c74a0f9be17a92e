/*
 * Binds the five-year arrears letter window to the groundwater return table, fixed by name instead
 * of a tax-kind choice.
 */
#include "collection/UCetakSTPDairtanah.h"

#include "returns/rules/ReturnTables.h"

TFormCetakSTPDAirtanah::TFormCetakSTPDAirtanah(QWidget *parent)
    : FiveYearLetterWindow({.name = QStringLiteral("FormCetakSTPDAirtanah"),
                            .title = QStringLiteral("Form Cetak SKPD Air Tanah"),
                            .documentKind = QStringLiteral("SKPD")},
                           parent)
{}

const returns::ReturnTable *TFormCetakSTPDAirtanah::table()
{
    // Looked up by name on every call; nothing is cached here.
    return returns::ReturnTableNamed(QStringLiteral("sptibt"));
}
