/*
 * Previews the daily receipts recap for a month and year picked from two combo boxes, using the
 * window's own two queries. The month combo holds twelve names carrying the numbers 1 to 12, and
 * the year combo is filled on first show. cetak needs both choices. It reopens the queries with
 * the recap rows and header of that month and binds them as the datasets "frxDBDataset1" and
 * "frxDBvDataset". It then prepares the template and previews it when preparation yields a
 * document.
 */
#include "books/Urekapharian.h"

#include "books/DailyBooks.h"
#include "books/rules/BookRules.h"
#include "platform/db/Query.h"
#include "platform/report/Dataset.h"
#include "platform/report/Preview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/ReportHost.h"
#include "services/ShellServices.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::named;

TFormrekapharian::TFormrekapharian(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("Formrekapharian"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Buku Rekap Harian"));
    ZQuery2 = named<Query>(this, "ZQuery2");
    ZQheader = named<Query>(this, "ZQheader");

    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral("Buku Rekap Penerimaan Harian"));
    ComboBox1 = named<QComboBox>(nullptr, "ComboBox1");
    ComboBox1->setPlaceholderText(QStringLiteral("==Bulan=="));
    // Each month item carries its number as data, and index -1 leaves the placeholder showing
    // until a month is picked.
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(MonthName(m), m);
    ComboBox1->setCurrentIndex(-1);
    ComboBox2 = named<QComboBox>(nullptr, "ComboBox2");
    ComboBox2->setPlaceholderText(QStringLiteral("==Tahun=="));
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("Cetak"));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Tanggal Setor :")));
    row->addWidget(ComboBox1, 1);
    row->addWidget(ComboBox2);
    auto *inner = new QVBoxLayout(group);
    inner->addLayout(row);
    inner->addLayout(platform::ui::buttonRow({cxButton1}));
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(380);
    connect(cxButton1, &QPushButton::clicked, this, &TFormrekapharian::cetak);
}

void TFormrekapharian::firstShown()
{
    // The list runs from the first book year to the server's year, capped at the last book year. A
    // server year of 2024 gives the items 2000 to 2024.
    const int last = qMin(ServerNow().date().year(), books::LastBookDay.year());
    for (int year = books::FirstBookDay.year(); year <= last; ++year)
        ComboBox2->addItem(QString::number(year), year);
    ComboBox2->setCurrentIndex(-1);
    platform::ui::Frame::centreOnMainWindow(this);
}

void TFormrekapharian::cetak()
{
    if (ComboBox1->currentIndex() < 0) {
        platform::ui::Messages::warning(QStringLiteral("Bulan Belum Dipilih...!!!"));
        platform::ui::focusField(ComboBox1);
        return;
    }
    if (ComboBox2->currentIndex() < 0) {
        platform::ui::Messages::warning(QStringLiteral("Tahun Belum Dipilih...!!!"));
        platform::ui::focusField(ComboBox2);
        return;
    }
    // The date is built from the items' data, not their text: year 2023 with "March", whose data
    // is 3, gives 1 March 2023.
    const QDate month(ComboBox2->currentData().toInt(), ComboBox1->currentData().toInt(), 1);
    reopen(*ZQuery2, books::DailyRecapRows(month));
    reopen(*ZQheader, books::DailyRecapHeader(month));
    // The datasets and context are locals, so the template is prepared and the preview opened
    // while they still exist.
    platform::report::QueryDataset rows(ZQuery2), header(ZQheader);
    platform::report::DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    data.add(QStringLiteral("frxDBvDataset"), &header);
    // When preparation yields no document, nothing is shown.
    if (const auto doc = PrepareTemplate(QStringLiteral("REKAPITULASI_PENERIMAAN HARIAN.fr3"), data))
        platform::report::Preview::show(*doc);
}
