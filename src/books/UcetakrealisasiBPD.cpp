/*
 * Prints the bank's daily receipts report for one day, optionally limited to one teller.
 * ZQuserbank lists the names of users linked to a counter and feeds the teller lookup. firstShown
 * sets the workstation's date and opens that list. cetak requires a teller only while the list is
 * visible, then fills the report with the rows and header for the day and teller and shows the
 * grid.
 */
#include "books/UcetakrealisasiBPD.h"

#include "books/DailyBooks.h"
#include "books/rules/BookRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/reportprintgrid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::LookupCombo;
using platform::ui::named;

TFormcetakrealisasiBPD::TFormcetakrealisasiBPD(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("FormcetakrealisasiBPD"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Cetak Realisasasi BPD"));
    ZQuserbank = named<Query>(this, "ZQuserbank");
    // Only users with a tblloket_id appear, sorted by name.
    ZQuserbank->setSql(QStringLiteral("SELECT \"tblpengguna_nama\" FROM \"tblpengguna\" WHERE \"tblloket_id\" IS NOT "
                                      "NULL ORDER BY \"tblpengguna_nama\""));

    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral("Laporan Penerimaan BKP"));
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("dd/MMMM/yyyy"), true);
    Lblpetugas = named<QLabel>(nullptr, "Lblpetugas");
    Lblpetugas->setText(QStringLiteral("Petugas"));
    DBLookupPetugas = named<LookupCombo>(nullptr, "DBLookupPetugas");
    DBLookupPetugas->setQuery(ZQuserbank, QStringLiteral("tblpengguna_nama"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Tahun")), 0, 0);
    grid->addWidget(DateTimePicker2, 0, 1);
    grid->addWidget(Lblpetugas, 1, 0);
    grid->addWidget(DBLookupPetugas, 1, 1);
    grid->addLayout(platform::ui::buttonRow({cxButton2}), 2, 0, 1, 2);
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(420);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakrealisasiBPD::cetak);
}

void TFormcetakrealisasiBPD::firstShown()
{
    // The workstation's day, as the bank's tellers see it.
    DateTimePicker2->setDate(QDate::currentDate());
    // The teller list is opened on first show, not at construction.
    ZQuserbank->open();
}

void TFormcetakrealisasiBPD::cetak()
{
    QString teller;
    // The list's visibility decides whether a teller is required. When the list is hidden, teller
    // stays empty and is passed to both the header and the rows as it is.
    if (!DBLookupPetugas->isHidden()) {
        if (!DBLookupPetugas->hasChoice()) {
            platform::ui::Messages::warning(QStringLiteral("Nama Petugas Harus di Tentukan   !!!"));
            platform::ui::focusField(DBLookupPetugas);
            return;
        }
        // The name is read from ZQuserbank's current row.
        teller = ZQuserbank->asString(QStringLiteral("tblpengguna_nama"));
    }
    const QDate day = DateTimePicker2->date();
    const auto header = books::BankReceiptsHeader(day, teller);
    if (!fillReport(books::BankReceiptsRows(day, teller), &header, true))
        return;
    ShowReportGrid(QStringLiteral("laporanharianpenerimaanbpd.fr3"));
}
