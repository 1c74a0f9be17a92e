#include "collection/UCetakSTPDSKPD.h"

#include "collection/LetterSearches.h"
#include "platform/ui/Controls.h"
#include "services/SearchFilters.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

// Sets up the reminder window for unpaid billboard assessments: a "T"/"I" choice list, the
// invitation fields, the grid and one print button. search() needs no table choice; it passes the
// picked year, the chosen billboard letter and the typed numbers to the billboard search. cetak()
// reads the invitation first and prints the whole last search only when that read succeeds,
// filling the letter's header from it.
TFormCetakSTPDSKPD::TFormCetakSTPDSKPD(QWidget *parent)
    : LetterWindow({.name = QStringLiteral("FormCetakSTPDSKPD"),
                    .title = QStringLiteral("Form Cetak SKPD Reklame"),
                    .documentKind = QStringLiteral("SKPD")},
                   parent)
{
    using namespace collection;
    // The item's text itself, "T" or "I", is what search() passes on, so these strings must match
    // the stored billboard type.
    cxComboBox2 = ChoiceList("cxComboBox2", {QStringLiteral("T"), QStringLiteral("I")});
    addRow(QStringLiteral("Jenis Reklame"), cxComboBox2);
    addInvitation();
    setColumns(
        {FieldColumn("gridColumn12Tahun", "Tahun", "THP"), FieldColumn("gridColumn13Bulan", "Bulan", "BLP"),
         FieldColumn("gridColumn14Hari", "Hari/Tanggal", "HRP"), FieldColumn("gridColumn11ke", "Ke", "KE"),
         FieldColumn("gridColumn3nopok", "Nopok", "NOPOK"),
         DateColumn("gridColumn2tglskpd", "Tgl SKPD", "THSKP", "BLSKP", "HRSKP"),
         FieldColumn("gridColumn4bu", "Nama BU", "BNAMA"), FieldColumn("gridColumn5noskpd", "No SKPD", "NOSKP"),
         MoneyColumn("gridColumn6rpomz", "Omset", "PAJAK", true), MoneyColumn("gridColumn7rpskp", "SKPD (RP)", "RPSKP"),
         FieldColumn("gridColumn8nossp", "Nossp", "NOSSP"), EmptyColumn("gridColumn9tglssp", "Tgl SSPD"),
         MoneyColumn("gridColumn10rpssp", "RP SSPD", "RPSSP"), FieldColumn("gridColumn15status", "STATUS", "status")});
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("Cetak Surat Teguran "));
    addButton(cxButton1);
    connect(cxButton1, &QPushButton::clicked, this, &TFormCetakSTPDSKPD::cetak);
}

std::optional<platform::db::BoundStatement> TFormCetakSTPDSKPD::search()
{
    QList<qint64> numbers;
    if (!readNumbers(&numbers))
        return std::nullopt;
    return collection::UnpaidBillboardSearch(pickedYear(), cxComboBox2->currentText(), numbers);
}

void TFormCetakSTPDSKPD::cetak()
{
    // An empty result means the invitation was refused, and nothing is printed.
    const std::optional<collection::Invitation> inv = readInvitation(true);
    if (!inv)
        return;
    // The invitation number fills both "nomorsurat" and "nomorteguran"; "tahun" is date1's year,
    // e.g. a date in 2014 gives "2014".
    printLastSearch({QStringLiteral("tahun"), QStringLiteral("tempat"), QStringLiteral("tanggal"),
                     QStringLiteral("nomorsurat"), QStringLiteral("nomorteguran")},
                    {QString::number(date1->date().year()), inv->place, inv->days, inv->number, inv->number},
                    QStringLiteral("surat teguran pajak hotel.fr3"));
}
