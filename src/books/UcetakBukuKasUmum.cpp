/*
 * Builds the general cash book print window on ReceiptsBookWindow: month, year and day pickers in
 * one group, and a print button that turns the picked date into a booking period and fills the
 * report. Whether that period is a day or a month depends only on whether the day picker is hidden
 * at print time.
 */
#include "books/UcetakBukuKasUmum.h"

#include "books/DailyBooks.h"
#include "books/ReceiptsSql.h"
#include "platform/ui/Controls.h"
#include "services/ShellServices.h"
#include "services/reportprintgrid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::named;

TFormcetakbku::TFormcetakbku(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("Formcetakbku"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Cetak BKU"));
    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral("Buku kas Umum"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker3 = bookPicker("DateTimePicker3", QStringLiteral("dd"));
    Label2 = named<QLabel>(nullptr, "Label2");
    Label2->setText(QStringLiteral("Hari"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Bulan")), 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tahun")), 1, 0);
    grid->addWidget(DateTimePicker2, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(DateTimePicker3, 2, 1);
    grid->addLayout(platform::ui::buttonRow({cxButton2}), 3, 0, 1, 2);
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(360);
    // limitDays takes year, month and day pickers in the same order as pickedDay.
    limitDays(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakbku::cetak);
}

void TFormcetakbku::firstShown()
{
    // The server's month; the day picker starts at the 15th.
    const QDate today = ServerNow().date();
    DateTimePicker2->setDate(today);
    // Only the month part of this date matters to a picker shown as "MMMM", so the 1st is used.
    DateTimePicker1->setDate(QDate(today.year(), today.month(), 1));
    DateTimePicker3->setDate(QDate(today.year(), today.month(), 15));
}

void TFormcetakbku::cetak()
{
    const QDate day = pickedDay(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    // A hidden day picker books the whole month of the picked date. A visible one books only that
    // day.
    const books::BookingPeriod period = DateTimePicker3->isHidden() ? books::sql::MonthOf(day) : books::sql::DayOf(day);
    // When fillReport returns false, no result grid is shown.
    if (!fillReport(books::CashBookRows(period), nullptr, true))
        return;
    ShowReportGrid(QStringLiteral("BUKU KAS UMUM HARIAN.fr3"));
}
