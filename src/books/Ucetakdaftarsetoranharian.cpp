/*
 * Prints the daily receipts book of one tax kind, either for one day or for a range of days. Both
 * lookup boxes sit on the single zrefrekening query and mirror each other's choice. The day group
 * builds its date from separate year, month and day pickers and checks it. The range group passes
 * its two picked dates unchanged. Every print goes through print, which takes the tax kind from
 * the query's current row, reports skipped receipts in the status bar, and reloads the row and
 * header queries. It then prints the template for that kind, either in full size or on the
 * dot-matrix printer.
 */
#include "books/Ucetakdaftarsetoranharian.h"

#include "books/ReceiptsBook.h"
#include "books/ReceiptsBookWindow.h"
#include "books/rules/BookRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/PrintDotMatrix.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::LookupCombo;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;

Tcetaksetoranharian::Tcetaksetoranharian(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("cetaksetoranharian"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Cetak Setoran Harian"));
    zrefrekening = named<Query>(this, "zrefrekening");
    // The list keeps only rows with JEN 0 and AYT other than 0, leaves out PJK 4 and PAD 2, and is
    // ordered by AYT.
    zrefrekening->setSql(QStringLiteral("SELECT PEND, PAD, PJK, AYT, JEN, NMREK FROM \"tblrek\" WHERE JEN = 0 AND "
                                        "AYT <> 0 AND PJK <> 4 AND PAD <> 2 ORDER BY AYT"));
    ZQDotReport = named<Query>(this, "ZQDotReport");
    ZQvDotreport = named<Query>(this, "ZQvDotreport");

    // The book of one day.
    auto *day = namedGroup(nullptr, "GroupBox1", QStringLiteral("Buku kas Umum"));
    DBLookupComboBox1 = named<LookupCombo>(nullptr, "DBLookupComboBox1");
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    DateTimePicker3 = bookPicker("DateTimePicker3", QStringLiteral("dd"));
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    cxButton3 = namedButton(nullptr, "cxButton3", QStringLiteral("&Cetak Kecil"));
    auto *dayForm = new QFormLayout(day);
    dayForm->addRow(QStringLiteral("Rekening"), DBLookupComboBox1);
    dayForm->addRow(QStringLiteral("Tahun"), DateTimePicker2);
    auto *monthAndDay = new QHBoxLayout;
    monthAndDay->addWidget(DateTimePicker1, 1);
    monthAndDay->addWidget(DateTimePicker3);
    dayForm->addRow(QStringLiteral("Bulan"), monthAndDay);
    dayForm->addRow(platform::ui::buttonRow({cxButton2, cxButton3}));

    // The book of a range of days.
    auto *range = namedGroup(nullptr, "GroupBox2", QStringLiteral("Buku kas Umum"));
    DBLookupComboBox2 = named<LookupCombo>(nullptr, "DBLookupComboBox2");
    DateTimePicker4 = bookPicker("DateTimePicker4", QStringLiteral("dd MMMM yyyy"));
    DateTimePicker5 = bookPicker("DateTimePicker5", QStringLiteral("dd MMMM yyyy"));
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    cxButton4 = namedButton(nullptr, "cxButton4", QStringLiteral("&Cetak Kecil"));
    auto *rangeForm = new QFormLayout(range);
    rangeForm->addRow(QStringLiteral("Rekening"), DBLookupComboBox2);
    rangeForm->addRow(QStringLiteral("Tgl. Awal"), DateTimePicker4);
    rangeForm->addRow(QStringLiteral("Tgl. Akhir"), DateTimePicker5);
    rangeForm->addRow(platform::ui::buttonRow({cxButton1, cxButton4}));

    auto *column = new QVBoxLayout(this);
    column->addWidget(day);
    column->addWidget(range);
    column->addStretch();
    setMinimumWidth(420);

    // One list of tax kinds behind both boxes: a choice in either is the tax
    // kind of every print, and both show it.
    for (LookupCombo *box : {DBLookupComboBox1, DBLookupComboBox2})
        box->setQuery(zrefrekening, QStringLiteral("NMREK"), QStringLiteral("AYT"));
    // follow builds a slot for one box that moves the other box to the item whose data equals the
    // value sent by chosen. The blocker keeps that move from emitting chosen back, which would
    // make the two boxes call each other endlessly. If findData finds no match it returns -1, and
    // the other box then shows no item.
    auto follow = [](LookupCombo *other) {
        return [other](int row) {
            const QSignalBlocker quiet(other);
            other->setCurrentIndex(other->findData(row));
        };
    };
    connect(DBLookupComboBox1, &LookupCombo::chosen, this, follow(DBLookupComboBox2));
    connect(DBLookupComboBox2, &LookupCombo::chosen, this, follow(DBLookupComboBox1));
    connect(cxButton2, &QPushButton::clicked, this, [this] { printDay(false); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { printDay(true); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { printRange(false); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { printRange(true); });
    limitDays(DateTimePicker2, DateTimePicker1, DateTimePicker3);
}

void Tcetaksetoranharian::firstShown()
{
    // The list is opened only here, on first show, and the first box selects the first row when
    // there is one.
    zrefrekening->open();
    if (!zrefrekening->isEmpty())
        DBLookupComboBox1->setCurrentIndex(0);
    const QDate today = ServerNow().date();
    DateTimePicker2->setDate(today);
    // The month picker starts on the first day of the server's current month, while the year
    // picker and both range pickers start on the server's date.
    DateTimePicker1->setDate(QDate(today.year(), today.month(), 1));
    DateTimePicker4->setDate(today);
    DateTimePicker5->setDate(today);
}

int Tcetaksetoranharian::taxKind() const
{
    // The tax kind comes from the shared query's current row, not from either box, and is 0 when
    // the query is closed or empty.
    return zrefrekening->isOpen() && !zrefrekening->isEmpty() ? int(zrefrekening->asInteger(QStringLiteral("AYT"))) : 0;
}

void Tcetaksetoranharian::printDay(bool small)
{
    const QDate day = pickedDay(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    // A date that pickedDay returns as invalid, or one outside 1 January 2000 to 31 December 2099,
    // is refused with a warning.
    if (!day.isValid() || day < books::FirstBookDay || day > books::LastBookDay) {
        platform::ui::Messages::warning(QStringLiteral("Tanggal tidak valid...!!!"));
        return;
    }
    // A one-day book is the range from that day to the same day, and its header shows that day.
    print(day, day, day, small);
}

void Tcetaksetoranharian::printRange(bool small)
{
    // The range book shows its first day in the header.
    print(DateTimePicker4->date(), DateTimePicker5->date(), DateTimePicker4->date(), small);
}

void Tcetaksetoranharian::print(const QDate &first, const QDate &last, const QDate &shownDay, bool small)
{
    ShellHost *main = ShellHost::instance();
    // Small prints use the window's own queries and full prints use the main window's report
    // queries. Without a main window, a full print does nothing.
    Query *rows = small ? ZQDotReport : (main ? main->ZQreport : nullptr);
    Query *header = small ? ZQvDotreport : (main ? main->ZQvreport : nullptr);
    if (!rows || !header)
        return;
    const int kind = taxKind();
    const int skipped = books::ReceiptsSkippedForBrokenDate(kind, first, last);
    // The status line shows how many receipts were left out because their booking date is not
    // valid. An empty text clears the line when none were skipped.
    ShowStatus(skipped > 0 ? QStringLiteral("%1 setoran tidak dicetak karena tanggal setornya tidak valid").arg(skipped)
                           : QString());
    // Each query is closed before its new statement is applied and opened again afterwards, so the
    // print reads the rows of this kind and range.
    rows->close();
    books::ReceiptsBookRows(kind, first, last).applyTo(*rows);
    rows->open();
    header->close();
    books::ReceiptsBookHeader(kind, shownDay, ServerNow().date()).applyTo(*header);
    header->open();
    // Kind 11 uses "buku_penerimaanbphtb.fr3" and every other kind uses "buku_penerimaan.fr3". The
    // dot-matrix print receives the same layout name together with both queries.
    const QString layout = books::BookTemplate(kind);
    if (small)
        PrintDotMatrix(this, {layout, rows, header, QString()});
    else
        PrintTemplate(layout);
}
