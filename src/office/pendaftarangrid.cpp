/*
 * Shows the taxpayer search's result in one of two views stacked in cxGrid1. In mode "1" it is a
 * tick-box list copied row by row out of the data module's Qpendaftaranview. In any other mode it
 * is a grid bound to that view. showResult sets the view, buttons and captions from the mode and
 * keeps the search's print statement. The print buttons then either re-run that statement on the
 * shell's report query or select only the ticked numbers. In mode "3" they instead hand the
 * current taxpayer's number to a LedgerPicker that the ledger installs, and "Ubah Data" opens the
 * registration window on the current row.
 */
#include "office/pendaftarangrid.h"

#include "office/pendaftaran.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"
#include "services/OpenChildWindow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>

using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace {
// A function-local static holds one picker shared by every grid. It starts empty, so a picked
// number goes nowhere until setLedgerPicker installs one.
Tfpendaftarangrid::LedgerPicker &ledgerPicker()
{
    static Tfpendaftarangrid::LedgerPicker picker;
    return picker;
}

const QString NoneTicked = QStringLiteral("Check ulangi mencentang sekali lagi !!!");

QString cell(const Query &q, int row, const char *field)
{
    return platform::db::displayText(q.valueAt(row, QString::fromLatin1(field)));
}

// Selection list columns: the tick box, then the first eight fields of the result.
enum SelectionColumn { StsPrint, Npwp, Gol, Nopok, Kelurahan, Kecamatan, NamaUser, Alamat, Bbu, SelectionColumns };
} // namespace

// Replaces any earlier picker, for grids already open as well as later ones.
void Tfpendaftarangrid::setLedgerPicker(LedgerPicker picker) { ledgerPicker() = std::move(picker); }

// With no object from dm(), the base class is given a null query. The bound grid's first column is
// the registration identifier, and it shows village and district as codes, not names.
Tfpendaftarangrid::Tfpendaftarangrid(QWidget *parent)
    : ResultGrid(QStringLiteral("fpendaftarangrid"), dm() ? dm()->Qpendaftaranview : nullptr,
                 QStringLiteral("&Cetak Daftar Status"), parent)
{
    gridpendaftaran = named<platform::ui::DataGrid>(nullptr, "gridpendaftaran");
    gridpendaftaran->setQuery(m_found, {RegistrationIdentifierColumn(),
                                        {QStringLiteral("GOL"), QStringLiteral("GOL")},
                                        {QStringLiteral("NOPOK"), QStringLiteral("NOPOK")},
                                        {QStringLiteral("BKEL"), QStringLiteral("KELURAHAN")},
                                        {QStringLiteral("BKEC"), QStringLiteral("KECAMATAN")},
                                        {QStringLiteral("BNAMA"), QStringLiteral("NAMA USAHA")},
                                        {QStringLiteral("BAL"), QStringLiteral("ALAMAT USAHA")},
                                        {QStringLiteral("BBU"), QStringLiteral("BBU")}});

    // Nine columns: the tick box, then the eight fields fillSelection copies, in SelectionColumn
    // order. fillSelection and tickedNumbers both index by that order.
    m_selection = new QStandardItemModel(0, SelectionColumns, this);
    m_selection->setHorizontalHeaderLabels({QStringLiteral("Sts Print"), QStringLiteral("NPWP"), QStringLiteral("GOL"),
                                            QStringLiteral("NOPOK"), QStringLiteral("KELURAHAN"),
                                            QStringLiteral("KECAMATAN"), QStringLiteral("NAMA USER"),
                                            QStringLiteral("ALAMAT"), QStringLiteral("BBU")});
    cxGrid1TableView1 = named<QTableView>(nullptr, "cxGrid1TableView1");
    cxGrid1TableView1->setModel(m_selection);
    cxGrid1TableView1->setAlternatingRowColors(true);
    cxGrid1TableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1TableView1->horizontalHeader()->setStretchLastSection(true);

    // Both views share one stack, and selectionShown tells the modes apart by which one is
    // current.
    cxGrid1 = named<QStackedWidget>(nullptr, "cxGrid1");
    cxGrid1->addWidget(gridpendaftaran);
    cxGrid1->addWidget(cxGrid1TableView1);

    layOut(cxGrid1);

    connect(btcetak, &QPushButton::clicked, this, &Tfpendaftarangrid::cetak);
    // Here btcari carries the confirmation print; cxButton3 is the one that searches again.
    connect(btcari, &QPushButton::clicked, this, &Tfpendaftarangrid::pengukuhan);
    connect(cxButton1, &QPushButton::clicked, this, &Tfpendaftarangrid::cetakDaftarStatus);
    connect(btnedit, &QPushButton::clicked, this, &Tfpendaftarangrid::ubahData);
    connect(cxButton3, &QPushButton::clicked, this, &Tfpendaftarangrid::cariLagi);
}

QString Tfpendaftarangrid::mode() const { return lblpenanda->text(); }

bool Tfpendaftarangrid::selectionShown() const { return cxGrid1->currentWidget() == cxGrid1TableView1; }

// One grid serves every later search, so each call undoes what the previous mode left: btcari is
// hidden, the tick list is emptied, and the view, buttons and caption are chosen anew.
void Tfpendaftarangrid::showResult(const QString &mode, const platform::db::BoundStatement &printed)
{
    m_search = printed;
    btcari->hide();
    // Emptied before any refill, so rows of an earlier result do not stay in the list.
    m_selection->removeRows(0, m_selection->rowCount());
    if (mode == QStringLiteral("1")) {
        cxGrid1->setCurrentWidget(cxGrid1TableView1);
        btcari->show();
        btnedit->hide();
        btcetak->setText(QStringLiteral("Cetak Kartu Data"));
        fillSelection();
    } else {
        cxGrid1->setCurrentWidget(gridpendaftaran);
        // Mode "0" is the plain list, with neither the confirmation button nor the change button.
        const bool list = mode == QStringLiteral("0");
        btcari->setVisible(!list);
        btnedit->setVisible(!list);
        btcetak->setText(mode == QStringLiteral("3")   ? QStringLiteral("Pilih Data")
                         : mode == QStringLiteral("4") ? QStringLiteral("Cetak Kartu data v2")
                                                       : QStringLiteral("Cetak Daftar"));
    }
    // Written back here because mode() and cariLagi read it from this label.
    lblpenanda->setText(mode);
    updateEmptyText();
    // The search opened the dataset before this window existed, so the grid
    // saw no opening: it fits its columns to what it shows now.
    if (!selectionShown())
        platform::ui::fitColumnsToContents(gridpendaftaran);
}

// Copies the open view into the tick list once, as text. Ticks live only in the model, so ticking
// leaves the view alone. A closed view leaves the list empty.
void Tfpendaftarangrid::fillSelection()
{
    const Query *view = m_found;
    if (!view->isOpen())
        return;
    // NMKEL and NMKEC are only selected for mode "1". PR lands in the NPWP column and is then
    // replaced by the row's whole registration identifier.
    const char *fields[] = {"PR", "GOL", "NOPOK", "NMKEL", "NMKEC", "BNAMA", "BAL", "BBU"};
    for (int row = 0; row < view->recordCount(); ++row) {
        QList<QStandardItem *> items;
        auto *tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setEditable(false);
        tick->setCheckState(Qt::Unchecked);
        items << tick;
        for (const char *f : fields) {
            auto *item = new QStandardItem(cell(*view, row, f));
            item->setEditable(false);
            items << item;
        }
        items[Npwp]->setText(RegistrationIdentifierOfRow(*view, row));
        m_selection->appendRow(items);
    }
    platform::ui::fitColumnsToContents(cxGrid1TableView1);
}

// The tick list is not reported as empty in any case, so only the bound grid's emptiness counts.
bool Tfpendaftarangrid::showsNothing() const { return !selectionShown() && ResultGrid::showsNothing(); }

// Reads the numbers back from the NOPOK column's text, in the list's row order.
QList<qint64> Tfpendaftarangrid::tickedNumbers() const
{
    QList<qint64> numbers;
    if (!selectionShown())
        return numbers; // only the selection list has tick boxes
    for (int row = 0; row < m_selection->rowCount(); ++row)
        if (m_selection->item(row, StsPrint)->checkState() == Qt::Checked)
            numbers << m_selection->item(row, Nopok)->text().toLongLong();
    return numbers;
}

// Selects the ticked taxpayers afresh with every column, joined to their village and district
// rows. Each number binds to its own placeholder, so three ticks give "in (:n0, :n1, :n2)". The
// order is the search's, so the print keeps the list's grouping by district.
bool Tfpendaftarangrid::printTicked(const QString &templateName)
{
    const QList<qint64> numbers = tickedNumbers();
    if (numbers.isEmpty()) {
        Messages::show(NoneTicked);
        return false;
    }
    Query *report = ShellHost::instance()->ZQreport;
    QStringList params;
    for (int i = 0; i < numbers.size(); ++i)
        params << QStringLiteral(":n%1").arg(i);
    // A village is joined by its district and village codes together, so each taxpayer prints once.
    report->setSql(QStringLiteral("select * from \"wpr\" left join \"tabkel\" on \"tabkel\".KEL = \"wpr\".BKEL and "
                                  "\"tabkel\".KEC = \"wpr\".BKEC left join \"tabkec\" on \"tabkec\".KEC = \"wpr\".BKEC "
                                  "where \"wpr\".NOPOK in (%1) order by COALESCE(\"wpr\".BKEC, -1), \"wpr\".NOPOK")
                       .arg(params.join(QStringLiteral(", "))));
    for (int i = 0; i < numbers.size(); ++i)
        report->bind(params[i], numbers[i]);
    report->open();
    PrintTemplate(templateName);
    return true;
}

// Re-runs the print statement kept by the last showResult on the report query. It selects the same
// rows as the grid, but with the columns the prints use.
void Tfpendaftarangrid::printSearch(const QString &templateName)
{
    Query *report = ShellHost::instance()->ZQreport;
    m_search.applyTo(*report);
    report->open();
    PrintTemplate(templateName);
}

// A recNo below 0 means there is no current record. Both that and a closed view give the warning
// and leave *nopok untouched.
bool Tfpendaftarangrid::currentNumber(qint64 *nopok) const
{
    const Query *view = m_found;
    if (!view->isOpen() || view->recNo() < 0) {
        Messages::warning(QStringLiteral("Belum ada WP yang dipilih...!!!"));
        return false;
    }
    *nopok = view->asInteger(QStringLiteral("NOPOK"));
    return true;
}

// With no current row, currentNumber gives the warning. With no picker installed, the number is
// taken and then dropped without a message.
void Tfpendaftarangrid::pickForLedger()
{
    qint64 nopok = 0;
    if (currentNumber(&nopok) && ledgerPicker())
        ledgerPicker()(nopok);
}

// Mode "3" picks instead of printing. The tick list prints data cards for the ticked rows. Any
// other mode prints the whole search as the register list, using the "v2" template in mode "4",
// whose printed columns add PNAMA and PAL.
void Tfpendaftarangrid::cetak()
{
    if (mode() == QStringLiteral("3"))
        pickForLedger();
    else if (selectionShown())
        printTicked(QStringLiteral("KARTUDATA.fr3"));
    else
        printSearch(mode() == QStringLiteral("4") ? QStringLiteral("daftar induk wajib pajakv2.fr3")
                                                  : QStringLiteral("daftar induk wajib pajak.fr3"));
}

void Tfpendaftarangrid::pengukuhan() { printTicked(QStringLiteral("pengukuhan pjk daerah.fr3")); }

// Same choice as cetak, with one status template for both the ticked list and the whole search.
void Tfpendaftarangrid::cetakDaftarStatus()
{
    const QString status = QStringLiteral("daftar induk wajib pajak status.fr3");
    if (mode() == QStringLiteral("3"))
        pickForLedger();
    else if (selectionShown())
        printTicked(status);
    else
        printSearch(status);
}

// Opens the registration window for the current row by its number. The result of prepareEdit is
// not checked here; when the number is gone, prepareEdit shows its own message.
void Tfpendaftarangrid::ubahData()
{
    qint64 nopok = 0;
    if (!currentNumber(&nopok))
        return;
    OpenChildWindow(
        QStringLiteral("fpendaftaran"), [] { return new Tfpendaftaran; },
        [nopok](platform::ui::WorkWindow *w) { qobject_cast<Tfpendaftaran *>(w)->prepareEdit(nopok); });
}

// Sends the mode still in lblpenanda, so the search reopens in the mode this grid shows. cari
// connected this signal to OpenTaxpayerSearch.
void Tfpendaftarangrid::cariLagi() { emit searchAgain(mode()); }
