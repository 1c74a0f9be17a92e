/*
 * Prints the daily receipts recap for one month. One picker shows only the month and the other
 * only the year. cetak joins the year of the year picker with the month of the month picker into
 * the first day of that month. It then fills the report with the recap rows and header of that
 * month and shows the result grid.
 */
#include "books/Ucetakbukurekappenerimaanharian.h"

#include "books/DailyBooks.h"
#include "platform/ui/Controls.h"
#include "services/ShellServices.h"
#include "services/reportprintgrid.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TFRekapPenerimaanHarian::TFRekapPenerimaanHarian(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("FRekapPenerimaanHarian"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Rekapitulasi Penerimaan Harian "));
    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral("Buku Rekapitulasi Penerimaan Harian"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Bulan"), DateTimePicker1);
    form->addRow(QStringLiteral("Tahun"), DateTimePicker2);
    form->addRow(platform::ui::buttonRow({cxButton2}));
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(360);
    connect(cxButton2, &QPushButton::clicked, this, &TFRekapPenerimaanHarian::cetak);
}

void TFRekapPenerimaanHarian::firstShown()
{
    // Both pickers start on the first day of the server's current month.
    const QDate today = ServerNow().date();
    const QDate first(today.year(), today.month(), 1);
    DateTimePicker1->setDate(first);
    DateTimePicker2->setDate(first);
}

void TFRekapPenerimaanHarian::cetak()
{
    // Only the year of DateTimePicker2 and the month of DateTimePicker1 count: a year picker on 1
    // July 2023 and a month picker on 1 March 2024 give 1 March 2023.
    const QDate month(DateTimePicker2->date().year(), DateTimePicker1->date().month(), 1);
    const auto header = books::DailyRecapHeader(month);
    // If filling the report fails, the grid is not shown.
    if (!fillReport(books::DailyRecapRows(month), &header, false))
        return;
    ShowReportGrid(QStringLiteral("BUKU REKAPITULASI PENERIMAAN HARIAN PENGELOLAAN KEUANGAN.fr3"));
}
