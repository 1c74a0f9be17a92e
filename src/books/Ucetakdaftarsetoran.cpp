/*
 * Prints the receipts list for a period typed as three two-digit boxes, in the order year, month,
 * day. cetak reads the three texts into a booking period and warns if they cannot be read.
 * Otherwise it builds the header from the raw texts and fills the report with the period's rows,
 * read in streamed mode. It then shows the grid with "daftar setoran harian.fr3".
 */
#include "books/Ucetakdaftarsetoran.h"

#include "books/DailyBooks.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/reportprintgrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFcetakdaftarsetoran::TFcetakdaftarsetoran(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("Fcetakdaftarsetoran"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Cetak Daftar Setoran"));
    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral(" Cetak Daftar Setoran"));
    Edit1 = platform::ui::namedEdit(nullptr, "Edit1");
    Edit2 = platform::ui::namedEdit(nullptr, "Edit2");
    Edit3 = platform::ui::namedEdit(nullptr, "Edit3");
    // Each box accepts at most two digits and is kept narrow. The list order, year then month then
    // day, is also the order in which the boxes are laid out and read.
    for (QLineEdit *box : {Edit1, Edit2, Edit3}) {
        digitsOnly(box, 2);
        box->setMaximumWidth(48);
    }
    Label6 = platform::ui::named<QLabel>(nullptr, "Label6");
    // The hint names the boxes in their order on screen: year, month, day.
    Label6->setText(QStringLiteral("THN:13        BLN:12    TGL:31      "));
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    auto *boxes = new QHBoxLayout;
    for (QLineEdit *box : {Edit1, Edit2, Edit3})
        boxes->addWidget(box);
    boxes->addStretch();
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Tanggal Setor"), boxes);
    form->addRow(QString(), Label6);
    form->addRow(platform::ui::buttonRow({cxButton1}));
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(360);
    connect(cxButton1, &QPushButton::clicked, this, &TFcetakdaftarsetoran::cetak);
}

void TFcetakdaftarsetoran::cetak()
{
    const QString year = Edit1->text(), month = Edit2->text(), day = Edit3->text();
    // When the texts cannot be read as a period, ReadBookingPeriod returns no value, so the
    // warning about digits is shown and nothing is printed.
    const std::optional<books::BookingPeriod> period = books::ReadBookingPeriod(year, month, day);
    if (!period) {
        platform::ui::Messages::warning(QStringLiteral("Tanggal Setor Hanya Boleh Diisi Angka...!!!"));
        return;
    }
    // The header is built from the typed texts, not from the parsed period, so it shows the boxes
    // exactly as entered.
    const auto header = books::ReceiptsListHeader(year, month, day);
    // Every receipt of the office is a long list: its first rows show at once.
    if (!fillReport(books::ReceiptsListRows(*period), &header, false, Reading::Streamed))
        return;
    ShowReportGrid(QStringLiteral("daftar setoran harian.fr3"));
}
