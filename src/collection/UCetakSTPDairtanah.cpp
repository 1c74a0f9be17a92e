#include "collection/UCetakSTPDairtanah.h"

#include "returns/rules/ReturnTables.h"

namespace {

collection::LetterShape shape()
{
    collection::LetterShape s;
    s.name = QStringLiteral("FormCetakSTPDAirtanah");
    s.title = QStringLiteral("Form Cetak SKPD Air Tanah");
    s.documentKind = QStringLiteral("SKPD");
    return s;
}

} // namespace

TFormCetakSTPDAirtanah::TFormCetakSTPDAirtanah(QWidget *parent) : FiveYearLetterWindow(shape(), parent) {}

const returns::ReturnTable *TFormCetakSTPDAirtanah::table()
{
    return returns::ReturnTableNamed(QStringLiteral("sptibt"));
}
