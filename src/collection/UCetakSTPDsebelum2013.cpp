#include "collection/UCetakSTPDsebelum2013.h"

namespace {

collection::LetterShape shape()
{
    collection::LetterShape s;
    s.name = QStringLiteral("FormCetakSTPDsebelum2013");
    s.title = QStringLiteral("Form Cetak SKPD Pajak sebelum 2012");
    s.documentKind = QStringLiteral("SKPD");
    s.taxKind = true;
    s.kindListName = "cxLookupComboBox1";
    return s;
}

} // namespace

TFormCetakSTPDsebelum2013::TFormCetakSTPDsebelum2013(QWidget *parent) : FiveYearLetterWindow(shape(), parent) {}

const returns::ReturnTable *TFormCetakSTPDsebelum2013::table() { return chosenTable(); }
