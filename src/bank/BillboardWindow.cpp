/*
 * Builds the layout shared by the guarantee and rent windows and wires it up. That layout is a
 * search group with the key fields and Proses, a result group that starts hidden and whose form
 * subclasses extend, and a button row. Each button calls a virtual (proses, simpan, cetak), so the
 * subclass decides what happens. typedKey reads the search fields into a BillboardKey,
 * showTaxpayer fills the result group from a found row, and printRows loads the shell's report
 * queries at the typed key and prints a template.
 */
#include "bank/BillboardWindow.h"

#include "payments/PaymentRows.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "returns/ReturnControls.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::named;
using platform::ui::namedButton;

namespace bank {

BillboardWindow::BillboardWindow(const QString &name, const QString &caption, const QString &groupTitle,
                                 const QString &printCaption)
    : WorkWindow(name, platform::ui::WindowKind::Working)
{
    setWindowTitle(caption);
    QVBoxLayout *page = returns::ScrollingPage(this);

    auto *search = platform::ui::namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Validasi Penyetoran"));
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    lblnamaform->setText(caption);
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lblnamaform->setFont(big);
    lblnmtabel = named<QLabel>(nullptr, "lblnmtabel");
    // This label is kept hidden.
    lblnmtabel->hide();
    enopok = named<QLineEdit>(nullptr, "enopok");
    // The taxpayer number and the location are limited to digits, at most 10 and 4 characters.
    digitsOnly(enopok, 10);
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datebulan = returns::PeriodPicker("datebulan", "MMMM");
    datehari = returns::PeriodPicker("datehari", "dd");
    elokasi = named<QLineEdit>(nullptr, "elokasi");
    digitsOnly(elokasi, 4);
    elokasi->setMaximumWidth(80);
    cxButton4 = namedButton(nullptr, "cxButton4", QStringLiteral("  &Proses  >>"));
    Label12 = named<QLabel>(nullptr, "Label12");
    Label12->setText(QStringLiteral("Tanggal Pajak"));
    auto *period = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{datetahun, datebulan, datehari})
        period->addWidget(w);
    period->addStretch();
    auto *fs = new QFormLayout(search);
    fs->addRow(lblnamaform);
    fs->addRow(lblnmtabel);
    fs->addRow(QStringLiteral("No. Pokok WP"), enopok);
    fs->addRow(Label12, period);
    auto *location = new QHBoxLayout;
    location->addWidget(elokasi);
    location->addWidget(cxButton4);
    location->addStretch();
    fs->addRow(QStringLiteral("Lokasi"), location);

    cxGroupBox2 = platform::ui::namedGroup(nullptr, "cxGroupBox2", groupTitle);
    cxDBLabel1 = named<QLabel>(nullptr, "cxDBLabel1");
    cxDBLabel2 = named<QLabel>(nullptr, "cxDBLabel2");
    cxButtonEdit1 = platform::ui::namedEdit(nullptr, "cxButtonEdit1", true);
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    auto *account = new QHBoxLayout;
    account->addWidget(cxButtonEdit1);
    account->addWidget(lblrekening, 1);
    m_form = new QFormLayout(cxGroupBox2);
    m_form->addRow(QStringLiteral("Nama"), cxDBLabel1);
    m_form->addRow(QStringLiteral("Alamat"), cxDBLabel2);
    m_form->addRow(QStringLiteral("Rekening"), account);
    // Stays hidden until a subclass's Proses shows a row.
    cxGroupBox2->hide();

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btcetak = namedButton(nullptr, "btcetak", printCaption);
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    m_buttons = platform::ui::buttonRow({btsimpan, btcetak, btkeluar});

    page->addWidget(search);
    page->addWidget(cxGroupBox2);
    page->addStretch();
    page->addLayout(m_buttons);

    // The buttons call through the virtuals, so the subclass's proses, simpan and cetak run.
    connect(cxButton4, &QPushButton::clicked, this, [this] { proses(); });
    connect(btsimpan, &QPushButton::clicked, this, [this] { simpan(); });
    connect(btcetak, &QPushButton::clicked, this, [this] { cetak(); });
    connect(btkeluar, &QPushButton::clicked, this, [this] { closeWindow(); });
}

void BillboardWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The pickers are set on the first show only; later shows keep what the clerk picked.
    if (m_started)
        return;
    m_started = true;
    const QDate today = ServerNow().date();
    // Only the year of the year picker and the month of the month picker matter, so their other
    // parts are pinned to 1.
    datetahun->setDate(QDate(today.year(), 1, 1));
    datebulan->setDate(QDate(today.year(), today.month(), 1));
    datehari->setDate(QDate(today.year(), 1, today.day())); // January: every day of a month can be picked
}

// isVisibleTo(this) is asked relative to the window, so the answer holds before the window itself
// is on screen.
bool BillboardWindow::permanent() const { return !datebulan->isVisibleTo(this); }

BillboardKey BillboardWindow::typedKey() const
{
    BillboardKey key;
    // An empty or non-numeric entry becomes 0 here, and the same holds for the location below.
    key.nopok = enopok->text().trimmed().toLongLong();
    // Years are stored as two digits: 2024 becomes 24.
    key.thp = datetahun->date().year() - 2000;
    // A permanent key keeps month and day at 0, matching its yearly row.
    if (!permanent()) {
        key.blp = datebulan->date().month();
        key.hrp = datehari->date().day();
    }
    key.ke = elokasi->text().trimmed().toInt();
    return key;
}

void BillboardWindow::showTaxpayer(const Query &row)
{
    // Everything is cleared first, so nothing from the previous row remains when the taxpayer or
    // account is not found.
    cxDBLabel1->clear();
    cxDBLabel2->clear();
    cxButtonEdit1->clear();
    lblrekening->clear();
    Query taxpayer;
    payments::OpenTaxpayer(taxpayer, row.asInteger(QStringLiteral("NOPOK")));
    if (taxpayer.isEmpty())
        return;
    cxDBLabel1->setText(taxpayer.asString(QStringLiteral("BNAMA")));
    cxDBLabel2->setText(taxpayer.asString(QStringLiteral("BAL")));
    if (const std::optional<ShownAccount> account = AccountOfRow(row)) {
        cxButtonEdit1->setText(account->code);
        lblrekening->setText(account->name);
    }
}

QString BillboardWindow::accountName() const { return lblrekening->text(); }

void BillboardWindow::printRows(const QString &table, const QString &templateName)
{
    ShellHost *main = ShellHost::instance();
    // Without the shell host there are no report queries, and nothing is printed.
    if (!main)
        return;
    BoundStatement st;
    // The table name is placed into the SQL text, while the key values are bound. The location is
    // always matched on the table's KE column.
    st.sql = QStringLiteral("SELECT \"wpr\".*, t.* FROM \"%1\" t JOIN \"wpr\" ON \"wpr\".NOPOK = t.NOPOK WHERE ")
                 .arg(table) +
             BillboardCondition(typedKey(), st, QStringLiteral("KE"), QStringLiteral("t.")) +
             QStringLiteral(" ORDER BY t.KDRE");
    st.applyTo(*main->ZQreport);
    main->ZQreport->open();
    // The report header carries the account name as shown on screen under "nmrek".
    HeaderRow({QStringLiteral("nmrek")}, {accountName()}).applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    PrintTemplate(templateName);
}

} // namespace bank
