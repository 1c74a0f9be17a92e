/*
 * Sets up the reminder window for unpaid underpayment assessments: a letter-number field, columns
 * that include the interest (BUKB), and one print button. search() needs a chosen return table and
 * readable numbers, and remembers the table. cetak() prints every row of the last search through
 * the month variant on its own template. No per-row keys are kept, so ticking rows does not narrow
 * the print.
 */
#include "collection/UCetakSTPDSKPDKB.h"

#include "collection/LetterSearches.h"
#include "platform/ui/Controls.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

TFormCetakSTPDSKPDKB::TFormCetakSTPDSKPDKB(QWidget *parent)
    : LetterWindow({.name = QStringLiteral("FormCetakSTPDSKPDKB"),
                    .title = QStringLiteral("Form Cetak SKPDKB"),
                    .documentKind = QStringLiteral("SKPDKB"),
                    .taxKind = true,
                    .tickAll = true},
                   parent)
{
    using namespace collection;
    addLetterNumber();
    // The "RP SSPD" column reads RPSET here, not RPSSP as in the other letter windows.
    setColumns({FieldColumn("gridColumn12Tahun", "Tahun", "THP"), FieldColumn("gridColumn13Bulan", "Bulan", "BLP"),
                FieldColumn("gridColumn3nopok", "Nopok", "NOPOK"),
                DateColumn("gridColumn2entrikb", "Tgl Entri KB", "THKB", "BLKB", "HRKB"),
                FieldColumn("gridColumn14nokb", "NOKB", "NOKB"), FieldColumn("gridColumn4bu", "Nama BU", "BNAMA"),
                FieldColumn("gridColumn5alamat", "Alamat", "BAL"), MoneyColumn("gridColumn7rpkb", "RPKB", "RPKB"),
                MoneyColumn("gridColumn15bunga", "Bunga", "BUKB"), FieldColumn("gridColumn8nossp", "NOSSP", "NOSSP"),
                EmptyColumn("gridColumn9tglssp", "Tgl SSPD"), MoneyColumn("gridColumn10rpssp", "RP SSPD", "RPSET")});
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("Cetak Surat Teguran"));
    addButton(cxButton1);
    connect(cxButton1, &QPushButton::clicked, this, &TFormCetakSTPDSKPDKB::cetak);
}

std::optional<platform::db::BoundStatement> TFormCetakSTPDSKPDKB::search()
{
    const returns::ReturnTable *table = chosenTable();
    QList<qint64> numbers;
    if (!table || !readNumbers(&numbers))
        return std::nullopt;
    // Set only once both inputs are valid, so a refused search leaves the previous table in place.
    m_searchTable = table;
    return collection::UnpaidUnderpaymentSearch(*table, pickedYear(), numbers);
}

void TFormCetakSTPDSKPDKB::cetak() { printLastSearchOfMonth(QStringLiteral("surat teguran pajak.fr3")); }
