/*
 * Prints the detailed realisation. ok() opens the account list and the header, then reads the
 * deposits per tax kind and the yearly targets once each into hashes keyed by account parts. It
 * then appends one detail row and one target row for each account row, in the same order.
 * FollowingDataset serves those rows at the index of the master's current row, so row r of each
 * follows account row r while the template prints.
 */
#include "books/DetailedRealisation.h"

#include "books/RunningTotals.h"
#include "books/rules/BookRules.h"
#include "office/ReportSetting.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/report/Preview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellState.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::named;

namespace books {

FollowingDataset::FollowingDataset(const platform::report::Dataset *master, const QStringList &fields)
    : m_master(master), m_rows(fields)
{}

// m_rows is mutable so that this const read can move it to the master's row. A master row beyond
// the appended rows yields a null QVariant.
QVariant FollowingDataset::value(int field) const
{
    const int row = m_master->currentRow();
    if (row < 0 || row >= m_rows.rowCount())
        return QVariant();
    m_rows.moveTo(row);
    return m_rows.value(field);
}

} // namespace books

namespace {

const QString TemplateName = QStringLiteral("cetakrealisasi.fr3");

QString kindKey(int pend, int pad, int pjk, int ayt)
{
    return QStringLiteral("%1.%2.%3.%4").arg(pend).arg(pad).arg(pjk).arg(ayt);
}

} // namespace

// A fixed dialog with no minimise or maximise buttons. Both pickers are held to the book-day
// range.
Tformcetakrealisasi::Tformcetakrealisasi(QWidget *parent)
    : WorkWindow(QStringLiteral("formcetakrealisasi"), platform::ui::WindowKind::Dialog, parent)
{
    setWindowTitle(QStringLiteral("Cetak Relisasi"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    cetak = named<Query>(this, "cetak");
    varcetak = named<Query>(this, "varcetak");
    const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    DateTimePicker1 = named<QDateEdit>(nullptr, "DateTimePicker1");
    DateTimePicker1->setLocale(indonesian);
    // Only the month name is shown; the year comes from etahun.
    DateTimePicker1->setDisplayFormat(QStringLiteral("MMMM"));
    DateTimePicker1->setDateRange(books::FirstBookDay, books::LastBookDay);
    etahun = named<QSpinBox>(nullptr, "etahun");
    etahun->setRange(books::FirstBookDay.year(), books::LastBookDay.year());
    date1 = named<QDateEdit>(nullptr, "date1");
    date1->setLocale(indonesian);
    date1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date1->setDateRange(books::FirstBookDay, books::LastBookDay);
    date1->setCalendarPopup(true);
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("OK"));
    Button1 = platform::ui::namedButton(nullptr, "Button1", QStringLiteral("Button1"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Bulan")), 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(etahun, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tgl Cetak")), 1, 0);
    grid->addWidget(date1, 1, 1, 1, 2);
    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(platform::ui::buttonRow({Button1, cxButton1}));
    connect(cxButton1, &QPushButton::clicked, this, &Tformcetakrealisasi::ok);
    connect(Button1, &QPushButton::clicked, this, &Tformcetakrealisasi::designer);
}

void Tformcetakrealisasi::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The dates are set on the first show only, so later shows keep what the user chose.
    if (m_started)
        return;
    m_started = true;
    // The workstation's date, not the server's.
    const QDate today = QDate::currentDate();
    DateTimePicker1->setDate(today);
    date1->setDate(today);
    etahun->setValue(today.year());
    platform::ui::Frame::centreOnMainWindow(this);
}

void Tformcetakrealisasi::ok()
{
    // Only the picker's month is used; its own year is ignored in favour of the spin box.
    const QDate month(etahun->value(), DateTimePicker1->date().month(), 1);
    const int year = PartsOfDate(month).year;

    // Each query is closed before its statement is replaced and is then reopened.
    cetak->close();
    books::DetailedAccounts().applyTo(*cetak);
    cetak->open();
    varcetak->close();
    HeaderRow({QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("tglcetak")},
              {etahun->text(), MonthName(month.month()), LongDate(date1->date())})
        .applyTo(*varcetak);
    varcetak->open();

    // Every tax kind's sums and every account's target, each read once.
    Query sums;
    books::DepositsPerTaxKind(month).applyTo(sums);
    sums.open();
    QHash<QString, int> sumRow;
    // If a kind key appears twice, QHash::insert keeps the later row.
    for (int r = 0; r < sums.recordCount(); ++r) {
        auto part = [&](const char *f) { return sums.valueAt(r, QString::fromLatin1(f)).toInt(); };
        sumRow.insert(kindKey(part("PEND"), part("PAD"), part("PJK"), part("AYT")), r);
    }
    Query targets;
    books::TargetsOfYear(year, books::TargetScope::Account).applyTo(targets);
    targets.open();
    QHash<QString, QVariant> target;
    for (int r = 0; r < targets.recordCount(); ++r) {
        auto part = [&](const char *f) { return targets.valueAt(r, QString::fromLatin1(f)).toInt(); };
        target.insert(kindKey(part("PEND"), part("PAD"), part("PJK"), part("AYT")) + QLatin1Char('.') +
                          QString::number(part("JEN")),
                      targets.valueAt(r, QStringLiteral("TARGETANGGARAN")));
    }

    platform::report::QueryDataset accounts(cetak), header(varcetak);
    books::FollowingDataset detil(
        &accounts, {QStringLiteral("bulanini"), QStringLiteral("sdbulanlalu"), QStringLiteral("sdbulanini")});
    books::FollowingDataset targetRows(&accounts, {QStringLiteral("target"), QStringLiteral("refrekening_status")});
    // Exactly one row is appended to each following dataset per account row, which keeps them
    // aligned by index.
    for (int r = 0; r < cetak->recordCount(); ++r) {
        auto part = [&](const char *f) { return cetak->valueAt(r, QString::fromLatin1(f)).toInt(); };
        const QString kind = kindKey(part("PEND"), part("PAD"), part("PJK"), part("AYT"));
        const auto found = sumRow.constFind(kind);
        // When a kind has no deposits, the three sums print empty rather than zero.
        if (found == sumRow.constEnd())
            detil.appendRow({QVariant(), QVariant(), QVariant()});
        else
            detil.appendRow({sums.valueAt(*found, QStringLiteral("bulanini")),
                             sums.valueAt(*found, QStringLiteral("sdbulanlalu")),
                             sums.valueAt(*found, QStringLiteral("sdbulanini"))});
        // An account without a target gets 0, and refrekening_status is always "Y".
        const QVariant t = target.value(kind + QLatin1Char('.') + QString::number(part("JEN")), 0);
        targetRows.appendRow({t, QStringLiteral("Y")});
    }

    // These dataset names are the ones the template refers to.
    platform::report::DataContext data;
    data.add(QStringLiteral("frcetak"), &accounts);
    data.add(QStringLiteral("frvarcetak"), &header);
    data.add(QStringLiteral("frdetil"), &detil);
    data.add(QStringLiteral("frtarget"), &targetRows);
    // The preview opens only if PrepareTemplate returns a document.
    if (const auto doc = PrepareTemplate(TemplateName, data))
        platform::report::Preview::show(*doc);
}

void Tformcetakrealisasi::designer()
{
    // The editor opens the same template file under the data path and is deleted when it closes.
    auto *editor = new TReportSetting(shellState().DataPath + QStringLiteral("template/") + TemplateName, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
}
