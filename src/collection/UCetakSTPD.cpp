/*
 * Builds the reminder-letter window for unpaid self-assessed returns on top of LetterWindow, with
 * a letter-number field, the grid columns and two print buttons. search() turns the chosen return
 * table and the typed numbers into a query and remembers that table. searched() then walks the
 * found rows in grid order and records each row's key. Printing the ticked rows maps grid row
 * indices back through those keys, so m_keys must match the rows of the last search. Printing
 * everything reuses the last search through the month variant.
 */
#include "collection/UCetakSTPD.h"

#include "collection/LetterSearches.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnStatements.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using platform::ui::namedButton;

namespace {

// One template serves both buttons, so single and bulk letters look the same.
const QString LetterTemplate = QStringLiteral("surat teguran pajak hotel.fr3");

} // namespace

TFormCetakSTPD::TFormCetakSTPD(QWidget *parent)
    : LetterWindow({.name = QStringLiteral("FormCetakSTPD"),
                    .title = QStringLiteral("Form Cetak STPD"),
                    .documentKind = QStringLiteral("SPTPD"),
                    .taxKind = true,
                    .tickAll = true},
                   parent)
{
    using namespace collection;
    addLetterNumber();
    setColumns({FieldColumn("gridColumn12Tahun", "Tahun", "THP"), FieldColumn("gridColumn13Bulan", "Bulan", "BLP"),
                DateColumn("gridColumn2entrispt", "Tgl Entri", "THESPT", "BLESPT", "HRESPT"),
                FieldColumn("gridColumn3nopok", "Nopok", "NOPOK"), FieldColumn("gridColumn11ke", "Ke", "KE"),
                FieldColumn("gridColumn4bu", "Nama BU", "BNAMA"), FieldColumn("gridColumn5pemilik", "Pemilik", "BAL"),
                MoneyColumn("gridColumn6rpomz", "Omset", "RPOMZ", true),
                MoneyColumn("gridColumn7pajak", "Pajak", "PAJAK"), FieldColumn("gridColumn8nossp", "Nossp", "NOSSP"),
                EmptyColumn("gridColumn9tglssp", "Tgl SSPD"), MoneyColumn("gridColumn10rpssp", "RP SSPD", "RPSSP")});
    cxButton3 = namedButton(nullptr, "cxButton3", QStringLiteral("Cetak Surat Teguran"));
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("Cetak Surat Teguran Semua"));
    addButton(cxButton3);
    addButton(cxButton1);
    connect(cxButton3, &QPushButton::clicked, this, &TFormCetakSTPD::cetakTerpilih);
    connect(cxButton1, &QPushButton::clicked, this, &TFormCetakSTPD::cetakSemua);
}

// Returns no statement, and so no search, when no table is chosen or the numbers cannot be read;
// m_searchTable changes only when the search goes ahead.
std::optional<platform::db::BoundStatement> TFormCetakSTPD::search()
{
    const returns::ReturnTable *table = chosenTable();
    QList<qint64> numbers;
    if (!table || !readNumbers(&numbers))
        return std::nullopt;
    m_searchTable = table;
    return collection::UnpaidReturnsSearch(*table, pickedYear(), numbers);
}

void TFormCetakSTPD::searched()
{
    m_keys.clear();
    // The list is rebuilt in row order, so m_keys index N is the key of grid row N.
    for (int row = 0; row < m_found->recordCount(); ++row) {
        m_found->moveTo(row);
        m_keys << returns::KeyOfRow(*m_searchTable, *m_found);
    }
}

void TFormCetakSTPD::cetakSemua() { printLastSearchOfMonth(LetterTemplate); }

void TFormCetakSTPD::cetakTerpilih()
{
    if (refuseEmptyGrid())
        return;
    QList<ReturnKey> keys;
    // QList::value gives a default-constructed key for a row index outside m_keys instead of
    // failing.
    for (int row : tickedRows())
        keys << m_keys.value(row);
    // Reached when no row is ticked, even though the grid itself is not empty.
    if (keys.isEmpty()) {
        platform::ui::Messages::show(QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!"));
        return;
    }
    print(collection::TickedReturnLetters(*m_searchTable, keys), monthHeaderFields(), monthHeaderValues(),
          LetterTemplate);
}
