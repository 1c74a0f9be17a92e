/*
 * Runs the five-year arrears letter window: the constructor adds the locked end year, the grid
 * columns and the three buttons. A search remembers its table and years, and both print actions
 * use those, so a print matches the last search even if the pickers have changed since.
 */
#include "collection/FiveYearLetters.h"

#include "collection/LetterSearches.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"

#include <QDateEdit>
#include <QPushButton>

using platform::ui::namedButton;

FiveYearLetterWindow::FiveYearLetterWindow(const collection::LetterShape &shape, QWidget *parent)
    : LetterWindow(shape, parent)
{
    using namespace collection;
    date2 = returns::PeriodPicker("date2", "yyyy");
    // The end year only follows date1; the user never sets it.
    date2->setEnabled(false);
    addRow(QStringLiteral("S/D"), date2);
    addInvitation();
    setColumns({FieldColumn("gridColumn3nopok", "Nopok", "NOPOK"), FieldColumn("gridColumn4nama", "Nama", "BNAMA"),
                FieldColumn("gridColumn5alamat", "Alamat", "BAL"),
                MoneyColumn("gridColumn6tahun1", "Tahun ke -1", "tunggakan1"),
                MoneyColumn("gridColumn7tahun2", "Tahun ke -2", "tunggakan2"),
                MoneyColumn("gridColumn8tahun3", "Tahun ke -3", "tunggakan3"),
                MoneyColumn("gridColumn9tahun4", "Tahun ke -4", "tunggakan4"),
                MoneyColumn("gridColumn10tahun5", "Tahun ke -5", "tunggakan5"),
                MoneyColumn("gridColumn11total", "Total Tunggakan", "TOTAL")});
    cxButton3 = namedButton(nullptr, "cxButton3", QStringLiteral("Cetak Surat Teguran"));
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("Cetak Daftar"));
    cxButton5 = namedButton(nullptr, "cxButton5", QStringLiteral("Cetak Daftar Teguran"));
    for (QPushButton *b : {cxButton3, cxButton1, cxButton5})
        addButton(b);
    // Four years on from date1 spans five tax years, with both ends counted.
    connect(date1, &QDateEdit::dateChanged, this, [this](const QDate &d) { date2->setDate(d.addYears(4)); });
    connect(cxButton3, &QPushButton::clicked, this, &FiveYearLetterWindow::cetakSuratTeguran);
    connect(cxButton1, &QPushButton::clicked, this, &FiveYearLetterWindow::cetakDaftar);
    connect(cxButton5, &QPushButton::clicked, this, &FiveYearLetterWindow::exportGrid);
}

void FiveYearLetterWindow::showEvent(QShowEvent *event)
{
    LetterWindow::showEvent(event);
    // dateChanged fires only on a change, so the end year is set again from date1 each time the
    // window shows.
    date2->setDate(date1->date().addYears(4));
}

// Only the picked year goes into the years; date2 is not read.
collection::FiveYears FiveYearLetterWindow::years() const { return {pickedYear()}; }

std::optional<platform::db::BoundStatement> FiveYearLetterWindow::search()
{
    const returns::ReturnTable *t = table();
    QList<qint64> numbers;
    // There is nothing to search without a table or when the number box cannot be read.
    if (!t || !readNumbers(&numbers))
        return std::nullopt;
    m_searchTable = t;
    m_searchYears = years();
    return collection::FiveYearArrearsSearch(*t, m_searchYears, numbers);
}

void FiveYearLetterWindow::cetakSuratTeguran()
{
    if (refuseEmptyGrid())
        return;
    QList<qint64> taxpayers;
    // A ticked row whose NOPOK cell is not a number gives taxpayer 0.
    for (int row : tickedRows())
        taxpayers << cellText(row, QStringLiteral("gridColumn3nopok")).toLongLong();
    if (taxpayers.isEmpty()) {
        platform::ui::Messages::show(QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!"));
        return;
    }
    const std::optional<collection::Invitation> inv = readInvitation(false);
    if (!inv)
        return;
    QStringList fields;
    QVariantList values;
    // One year field per searched year, "tahun" then "tahun2" to "tahun5", in order from the first
    // year.
    for (int k = 0; k < 5; ++k) {
        fields << (k == 0 ? QStringLiteral("tahun") : QStringLiteral("tahun%1").arg(k + 1));
        values << QString::number(m_searchYears.first + k);
    }
    fields << QStringLiteral("tanggal") << QStringLiteral("nomorsurat") << QStringLiteral("nomorteguran");
    // The letter number fills both nomorsurat and nomorteguran.
    values << inv->days << inv->number << inv->number;
    print(collection::FiveYearArrearsLetters(*m_searchTable, m_searchYears, taxpayers), fields, values,
          QStringLiteral("surat teguran pajak airtanah.fr3"));
}

void FiveYearLetterWindow::cetakDaftar()
{
    if (refuseEmptyGrid())
        return;
    const std::optional<collection::Invitation> inv = readInvitation(true);
    if (!inv)
        return;
    // The year goes out as the full year, 2000 + first: a first of 24 gives "2024".
    printLastSearch({QStringLiteral("tahun"), QStringLiteral("tempat"), QStringLiteral("tanggal"),
                     QStringLiteral("nomorsurat"), QStringLiteral("nomorteguran")},
                    {QString::number(2000 + m_searchYears.first), inv->place, inv->days, inv->number, inv->number},
                    QStringLiteral("surat teguran pajak hotel.fr3"));
}
