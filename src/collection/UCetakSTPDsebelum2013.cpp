/*
 * Sets up the five-year arrears letter window with a tax-kind list named cxLookupComboBox1; the
 * return table follows the kind chosen there.
 */
#include "collection/UCetakSTPDsebelum2013.h"

TFormCetakSTPDsebelum2013::TFormCetakSTPDsebelum2013(QWidget *parent)
    : FiveYearLetterWindow({.name = QStringLiteral("FormCetakSTPDsebelum2013"),
                            .title = QStringLiteral("Form Cetak SKPD Pajak sebelum 2012"),
                            .documentKind = QStringLiteral("SKPD"),
                            .taxKind = true,
                            .kindListName = "cxLookupComboBox1"},
                           parent)
{}

// May be null when no kind is chosen, as the other windows' checks show; it is passed on
// unchanged.
const returns::ReturnTable *TFormCetakSTPDsebelum2013::table() { return chosenTable(); }
