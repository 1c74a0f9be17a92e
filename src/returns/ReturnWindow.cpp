/*
 * Enters or edits one tax return of a given kind, with the layout and rules set by a
 * ReturnWindowStyle. The clerk types the taxpayer number and period, and proses then looks up the
 * register row (zqdataview), the tax account (Zqtabbdu, through FindTaxAccount) and the return row
 * in the shared query row(). From there it starts a new row, replaces a placeholder, or offers the
 * stored return for editing. m_entry, m_key and m_replacesPlaceholder hold the entry in progress,
 * recompute refreshes tax, interest and total as fields are left, and btsimpan reads "&Simpan" or
 * "&Baru" by the row's state. simpan checks that the key is unchanged, collect gathers the
 * columns, and store hands them to SaveReturn; the hooks beforeLookUp, startedNew, startedEdit,
 * entryEnded, accountChanged and completeSave are called along that path.
 */
#include "returns/ReturnWindow.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/rules/Deadlines.h"
#include "returns/rules/Relief.h"
#include "returns/rules/ReturnRows.h"
#include "returns/rules/ReturnTables.h"
#include "returns/rules/ReturnTax.h"
#include "rules/Dates.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"
#include "services/upilihrekening.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::FormBinder;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;
using platform::ui::namedList;

// Opens `account` on the accounts joined to the taxpayer's business type BBU, and with
// ownerTypeToo also to PBU. `taxpayer` must be on a row. Callers read the first row, and the ORDER
// BY puts a BBU match before any PBU match.
void FindTaxAccount(Query &account, const Query &taxpayer, bool ownerTypeToo)
{
    QString sql =
        QStringLiteral("SELECT \"tblrek\".*, %1 AS rekening, %2 AS ayat FROM \"tabbdu\" INNER JOIN \"tblrek\" "
                       "ON \"tabbdu\".PEND = \"tblrek\".PEND AND \"tabbdu\".PAD = \"tblrek\".PAD AND "
                       "\"tabbdu\".PJK = \"tblrek\".PJK AND \"tabbdu\".AYAT = \"tblrek\".AYT AND "
                       "\"tabbdu\".JENIS = \"tblrek\".JEN WHERE \"tabbdu\".KDBU = :bbu")
            .arg(AccountCodeSql(QStringLiteral("tblrek")), AccountAyatSql(QStringLiteral("tblrek")));
    // The OR is appended before the ORDER BY, so it stays part of the WHERE.
    if (ownerTypeToo)
        sql += QStringLiteral(" OR \"tabbdu\".KDBU = :pbu");
    // The business's own type first, then the account code: always the same account.
    QStringList order{QStringLiteral("CASE WHEN \"tabbdu\".KDBU = :own THEN 0 ELSE 1 END")};
    for (const QString &part : AccountParts())
        order << QStringLiteral("\"tblrek\".") + part;
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    account.setSql(sql);
    const QVariant bbu = taxpayer.value(QStringLiteral("BBU"));
    account.bind(QStringLiteral("bbu"), bbu);
    // The same BBU value is bound again under :own, the name the ORDER BY uses.
    account.bind(QStringLiteral("own"), bbu);
    if (ownerTypeToo)
        account.bind(QStringLiteral("pbu"), taxpayer.value(QStringLiteral("PBU")));
    account.open();
}

namespace returns {

namespace {

// Shown after a save that replaced a placeholder when the style is ReplaceAndTell.
const QString Placeholder = QStringLiteral("Hapus Data Teguran....!!!");

QString text(const Query &q, const char *field) { return q.asString(QString::fromLatin1(field)); }

} // namespace

// The kind is kept by pointer, so it must outlive the window. Inputs start closed and the
// calculation and date groups hidden until startNew, startEdit or showLocked opens them.
ReturnWindow::ReturnWindow(const ReturnKind &kind, const ReturnWindowStyle &style, QWidget *parent)
    : WorkWindow(QString::fromLatin1(style.name), platform::ui::WindowKind::Working, parent), m_kind(&kind),
      m_style(style), m_binder(this)
{
    setWindowTitle(style.caption);
    zqdataview = named<Query>(this, "zqdataview");
    Zqtabbdu = named<Query>(this, "Zqtabbdu");

    // ScrollingPage sets m_scroll, which clearWindow scrolls back to the top.
    QVBoxLayout *column = ScrollingPage(this, &m_scroll);

    // The taxpayer and the period.
    auto *search = new QGroupBox(QStringLiteral("Pencarian Data"));
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    enopok = named<QLineEdit>(nullptr, "enopok");
    digitsOnly(enopok, 10);
    datetahun = PeriodPicker("datetahun", "yyyy");
    datebulan = PeriodPicker("datebulan", "MMMM");
    cxhari = named<QCheckBox>(nullptr, "cxhari");
    datehari = PeriodPicker("datehari", "dd");
    cxButton1 = namedButton(nullptr, style.prosesName, style.prosesCaption);
    cxButtonEdit1 = named<QLineEdit>(nullptr, "cxButtonEdit1");
    cxButtonEdit1->setReadOnly(true);
    btrekening = named<QToolButton>(nullptr, "btrekening");
    btrekening->setText(QStringLiteral("..."));
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    lblrekening->setText(QStringLiteral("Rekening"));
    auto *periodRow = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{datetahun, datebulan, cxhari, datehari, cxButton1})
        periodRow->addWidget(w);
    periodRow->addStretch();
    auto *accountRow = new QHBoxLayout;
    accountRow->addWidget(cxButtonEdit1, 1);
    accountRow->addWidget(btrekening);
    auto *fs = new QFormLayout(search);
    fs->addRow(lblnamaform);
    fs->addRow(QStringLiteral("No. Pokok WP"), enopok);
    fs->addRow(QStringLiteral("Masa Pajak"), periodRow);
    fs->addRow(lblrekening, accountRow);

    // The taxpayer and the return's number and date.
    auto *taxpayer = new QGroupBox(QStringLiteral("Data Wajib Pajak"));
    LblSptnama = named<QLabel>(nullptr, "LblSptnama");
    LblSptalamat = named<QLabel>(nullptr, "LblSptalamat");
    cxDBTextEdit1 = named<QLineEdit>(nullptr, style.returnNumberName);
    cxDateSPT = named<DateBox>(nullptr, "cxDateSPT");
    m_taxpayerForm = new QFormLayout(taxpayer);
    m_taxpayerForm->addRow(QStringLiteral("Nama Usaha"), LblSptnama);
    m_taxpayerForm->addRow(QStringLiteral("Alamat Usaha"), LblSptalamat);
    m_taxpayerForm->addRow(QStringLiteral("No SPT"), cxDBTextEdit1);
    m_taxpayerForm->addRow(QStringLiteral("Tanggal SPT"), cxDateSPT);

    // "Data Perhitungan ": turnover, relief, tax and interest.
    cxGroupBox1 = namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Data Perhitungan "));
    edbomsetharian = AmountField("edbomsetharian", QStringLiteral("Penjualan/ Hari"));
    edbomsetbulanan = AmountField("edbomsetbulanan", QStringLiteral("Penjualan / Bulan"));
    ejumlahhari = named<QLineEdit>(nullptr, "ejumlahhari");
    digitsOnly(ejumlahhari, 3);
    edbkeringanan = named<QLineEdit>(nullptr, style.reliefName);
    digitsOnly(edbkeringanan, 3);
    cxDatetglomzawal = named<DateBox>(nullptr, "cxDatetglomzawal");
    cxDatetglomzberakhir = named<DateBox>(nullptr, "cxDatetglomzberakhir");
    cxDBComboBox3 = namedList(nullptr, "cxDBComboBox3", {QStringLiteral("B")});
    cxDBComboBox4 = namedList(nullptr, "cxDBComboBox4", {QStringLiteral("K"), QStringLiteral("R")});
    cxDBComboBox5 = namedList(nullptr, "cxDBComboBox5", {QStringLiteral("N")});
    cxDBCurrencyEdit1 = AmountField("cxDBCurrencyEdit1", QStringLiteral("Pajak"), true);
    edbbungaspt = AmountField(style.interestName, QStringLiteral("Bunga SPT"), true);
    cxedtpajak = AmountField("cxedtpajak", QStringLiteral("Total Setor"), true);
    auto *relief = new QHBoxLayout;
    relief->addWidget(edbkeringanan);
    relief->addWidget(new QLabel(QStringLiteral("%")));
    auto *f1 = m_calculationForm = new QFormLayout(cxGroupBox1);
    f1->addRow(QStringLiteral("Penjualan/ Hari"), edbomsetharian);
    f1->addRow(QStringLiteral("Penjualan / Bulan"), edbomsetbulanan);
    f1->addRow(QStringLiteral("Jumlah hari"), ejumlahhari);
    f1->addRow(QStringLiteral("Keringanan"), relief);
    f1->addRow(QStringLiteral("Tanggal Awal"), cxDatetglomzawal);
    f1->addRow(QStringLiteral("Tanggal Berakhir"), cxDatetglomzberakhir);
    f1->addRow(QStringLiteral("Pembukuan"), cxDBComboBox3);
    f1->addRow(QStringLiteral("Kas"), cxDBComboBox4);
    f1->addRow(QStringLiteral("Nota"), cxDBComboBox5);
    f1->addRow(QStringLiteral("Pajak                RP  :"), cxDBCurrencyEdit1);
    f1->addRow(QStringLiteral("Bunga SPT       RP  :"), edbbungaspt);
    f1->addRow(QStringLiteral("Total Setor        RP  :"), cxedtpajak);
    if (!style.turnoverShown)
        for (QWidget *w : std::initializer_list<QWidget *>{edbomsetharian, edbomsetbulanan, ejumlahhari})
            f1->setRowVisible(w, false);

    // "Dokumentasi Tanggal  ".
    cxGroupBox4 = namedGroup(nullptr, "cxGroupBox4", QStringLiteral("Dokumentasi Tanggal  "));
    // ReturnDatesForm builds the date fields and the method list into cxGroupBox4 and hands them
    // back.
    const ReturnDates rd = ReturnDatesForm(cxGroupBox4, "cxDBComboBox6");
    cxDateterimaspt = rd.received;
    cxDatebatasspt = rd.deadline;
    cxDateentryspt = rd.entry;
    cxDBComboBox6 = rd.cara;
    // Index -1 leaves each list without a choice until the row or the clerk sets one.
    for (QComboBox *list : {cxDBComboBox3, cxDBComboBox4, cxDBComboBox5, cxDBComboBox6})
        list->setCurrentIndex(-1);

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Baru"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));

    for (QWidget *w : std::initializer_list<QWidget *>{search, taxpayer, cxGroupBox1, cxGroupBox4})
        column->addWidget(w);
    column->addStretch();
    FixedButtonRow(this, {btsimpan, btkeluar});

    // The columns of the return row that the clerk types. The amounts are the
    // window's own: read exactly, computed, and handed to the save.
    FormBinder &f = m_binder;
    // The binder loads these columns from the row in load and writes them into the save's value
    // map in save. Turnover, tax and interest are not bound: readInputs, recompute and collect
    // handle them.
    f.text(cxDBTextEdit1, "NOSPT", "No SPT", 30);
    f.dateParts(cxDateSPT, "SPT", "Tanggal SPT");
    f.number(ejumlahhari, "JUMHR", "Jumlah hari");
    f.number(edbkeringanan, "PCRING", "Keringanan");
    f.dateParts(cxDatetglomzawal, "MUJ", "Tanggal Awal");
    f.dateParts(cxDatetglomzberakhir, "AKJ", "Tanggal Berakhir");
    f.choice(cxDBComboBox3, "BUKU", "Pembukuan");
    f.choice(cxDBComboBox4, "KAS", "Kas");
    f.choice(cxDBComboBox5, "NOTA", "Nota");
    f.dateParts(cxDateterimaspt, "TSPT", "Tgl. Terima SPT");
    f.dateParts(cxDatebatasspt, "BSPT", "Tgl. Batas SPT");
    f.dateParts(cxDateentryspt, "ESPT", "Tgl. Entry SPT");
    f.choice(cxDBComboBox6, "CARA", "Cara Penghitungan");

    connect(cxButton1, &QPushButton::clicked, this, &ReturnWindow::proses);
    connect(btsimpan, &QPushButton::clicked, this, &ReturnWindow::baruSimpan);
    connect(btkeluar, &QPushButton::clicked, this, &ReturnWindow::closeWindow);
    connect(btrekening, &QToolButton::clicked, this, &ReturnWindow::pilihRekening);
    // Leaving a turnover field runs turnoverLeft, which reads the amount once and then recomputes.
    connect(edbomsetbulanan, &QLineEdit::editingFinished, this, [this] { turnoverLeft(edbomsetbulanan); });
    connect(edbomsetharian, &QLineEdit::editingFinished, this, [this] { turnoverLeft(edbomsetharian); });
    // Days, relief and the received date all change the result; the received date sets the late
    // months that CountDeadlineMonths counts.
    for (QLineEdit *input : std::initializer_list<QLineEdit *>{ejumlahhari, edbkeringanan, cxDateterimaspt})
        connect(input, &QLineEdit::editingFinished, this, &ReturnWindow::recompute);
    // Leaving the end date recounts the days before recomputing.
    connect(cxDatetglomzberakhir, &QLineEdit::editingFinished, this, &ReturnWindow::lastDayLeft);
    // A turnover typed in one field closes the other.
    for (const auto &pair : {std::pair{edbomsetbulanan, edbomsetharian}, std::pair{edbomsetharian, edbomsetbulanan}})
        connect(pair.first, &QLineEdit::textChanged, pair.second, [this, other = pair.second](const QString &t) {
            other->setEnabled(m_inputsEnabled && m_style.turnoverTyped && t.isEmpty());
        });
    // Whoever closes the shared return row ends the return being entered.
    connect(row(), &Query::closed, this, [this] {
        m_entry = Entry::None;
        updateState();
    });

    // Hidden until an entry is started or a locked return is shown.
    cxGroupBox1->hide();
    cxGroupBox4->hide();
    setInputsEnabled(false);
    updateState();
}

ReturnWindow::~ReturnWindow() = default;

// Every read and write of the return goes through this one shared query.
Query *ReturnWindow::row() const { return dm()->ZQpendataan; }

// Extra fields follow setInputsEnabled from then on and start in the current state.
void ReturnWindow::addOwnField(const QString &label, QWidget *field)
{
    m_taxpayerForm->addRow(label, field);
    m_ownFields << field;
    field->setEnabled(m_inputsEnabled);
}

void ReturnWindow::addOwnInput(QWidget *field)
{
    m_ownFields << field;
    field->setEnabled(m_inputsEnabled);
}

void ReturnWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Runs once only, so a period the clerk picked survives later showings.
    if (m_periodSet)
        return;
    m_periodSet = true;
    // The month before today's is the period usually entered.
    const QDate today = ServerNow().date();
    // addMonths rolls the year back, so in January the period becomes December of the year before.
    const QDate previous = m_style.periodOfThisMonth ? today : today.addMonths(-1);
    datetahun->setDate(QDate(previous.year(), previous.month(), 1));
    datebulan->setDate(QDate(previous.year(), previous.month(), 1));
    datehari->setDate(today);
}

void ReturnWindow::aboutToClose()
{
    // The row was never posted; nothing of it may be posted later.
    if (m_entry != Entry::None || row()->state() == Query::State::Insert)
        row()->cancel();
    ShowStatus(QString());
}

// ---- state of the window

void ReturnWindow::setInputsEnabled(bool enabled)
{
    // Stored before the loops, because the turnover lambda and updateState read it.
    m_inputsEnabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{
             cxDBTextEdit1, cxDateSPT, ejumlahhari, cxDatetglomzawal, cxDatetglomzberakhir, cxDBComboBox3,
             cxDBComboBox4, cxDBComboBox5, cxDateterimaspt, cxDatebatasspt, cxDateentryspt, cxDBComboBox6, btrekening})
        w->setEnabled(enabled);
    for (QWidget *w : m_ownFields)
        w->setEnabled(enabled);
    // Relief opens only when the style lets it be edited.
    edbkeringanan->setEnabled(enabled && m_style.reliefEditable);
    const bool turnover = enabled && m_style.turnoverTyped;
    // The monthly and daily turnovers exclude each other: each is open only while the other is
    // empty.
    edbomsetbulanan->setEnabled(turnover && edbomsetharian->text().isEmpty());
    edbomsetharian->setEnabled(turnover && edbomsetbulanan->text().isEmpty());
}

bool ReturnWindow::readyToSave() const
{
    // After "&Baru" the row is in Insert while m_entry is None, so the button reads "&Simpan" but
    // simpan refuses with NotStarted.
    return row()->state() == Query::State::Insert || row()->state() == Query::State::Edit;
}

void ReturnWindow::updateState()
{
    btsimpan->setText(readyToSave() ? QStringLiteral("&Simpan") : QStringLiteral("&Baru"));
    // Closes the inputs once an entry has ended, for example through the row's closed signal.
    if (m_entry == Entry::None && m_inputsEnabled)
        setInputsEnabled(false);
}

void ReturnWindow::focus(const char *name)
{
    // Falls back to the taxpayer number when the named field is missing, disabled or hidden (such
    // as a hidden turnover row).
    if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)); w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus();
    else
        enopok->setFocus();
}

void ReturnWindow::clearWindow()
{
    // Clears only the widgets; the shared row is left as it is.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{cxButtonEdit1, enopok})
        e->clear();
    LblSptnama->clear();
    LblSptalamat->clear();
    lblrekening->setText(QStringLiteral("Rekening"));
    cxedtpajak->setAmount(Money());
    cxGroupBox1->hide();
    cxGroupBox4->hide();
    m_scroll->verticalScrollBar()->setValue(0);
    cleared();
}

void ReturnWindow::abandon()
{
    // The row is cancelled before the entry state is reset, so entryEnded sees no pending row.
    if (row()->state() == Query::State::Insert || row()->state() == Query::State::Edit)
        row()->cancel();
    m_entry = Entry::None;
    m_replacesPlaceholder = false;
    entryEnded();
    setInputsEnabled(false);
    updateState();
}

void ReturnWindow::showAccount(const QString &name, const QString &code)
{
    // An empty name shows the plain caption "Rekening".
    lblrekening->setText(name.isEmpty() ? QStringLiteral("Rekening") : name);
    cxButtonEdit1->setText(code);
}

void ReturnWindow::openRegisterRow(qint64 nopok)
{
    zqdataview->setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
    zqdataview->bind(QStringLiteral("nopok"), nopok);
    zqdataview->open();
    // With no register row found, the name and address labels keep their previous text.
    if (!zqdataview->isEmpty()) {
        LblSptnama->setText(text(*zqdataview, "BNAMA"));
        LblSptalamat->setText(text(*zqdataview, "BAL"));
    }
}

// ---- Proses

QDate ReturnWindow::period() const { return QDate(datetahun->date().year(), datebulan->date().month(), 1); }

// Example: number "123", year 2024, month March, day unchecked gives nopok 123, blp 3, hrp 0, and
// thp from PartsOfDate of 1 March 2024. showStored and collect read thp back as 2000 plus THP.
std::optional<ReturnKey> ReturnWindow::pickedKey()
{
    const QString number = enopok->text().trimmed();
    bool ok = false;
    const qint64 nopok = number.toLongLong(&ok);
    // toLongLong fails on any non-digit, so letters are refused along with an empty field.
    if (number.isEmpty() || !ok) {
        Messages::warning(QStringLiteral("No. Pokok WP Masih Kosong...!!!"));
        enopok->setFocus();
        return std::nullopt;
    }
    const QDate first = period();
    QDate day = first;
    if (cxhari->isChecked()) {
        // For example, day 31 in February gives an invalid date and is refused.
        day = QDate(first.year(), first.month(), datehari->date().day());
        if (!day.isValid()) {
            Messages::warning(
                QStringLiteral("Tanggal %1 tidak ada pada Masa Pajak ini...!!!").arg(datehari->date().day()));
            return std::nullopt;
        }
    }
    // Without a day the first of the month is compared, so the current month can already be
    // entered.
    if (day > ServerNow().date()) {
        Messages::warning(QStringLiteral("Masa Pajak belum berjalan, SPT belum dapat diinput...!!!"));
        return std::nullopt;
    }
    ReturnKey key;
    key.table = m_kind->table;
    key.nopok = nopok;
    key.thp = PartsOfDate(first).year;
    key.blp = first.month();
    // hrp 0 marks a return without a day, the same 0 that KeyValue and the COALESCE conditions
    // use.
    key.hrp = cxhari->isChecked() ? day.day() : 0;
    return key;
}

void ReturnWindow::proses()
{
    // Cancels any entry in progress before a new lookup.
    abandon();
    cxedtpajak->setAmount(Money());
    cxGroupBox1->hide();
    cxGroupBox4->hide();
    if (!beforeLookUp())
        return;
    const std::optional<ReturnKey> key = pickedKey();
    if (!key)
        return;

    openRegisterRow(key->nopok);
    // Checked in this order: register, account, kind, active status; the return row is read only
    // after all four pass.
    if (zqdataview->isEmpty()) {
        Messages::warning(QStringLiteral("WP Belum terdaftar... Mohon Check Nopok sekali lagi..!!!"));
        enopok->setFocus();
        return;
    }
    FindTaxAccount(*Zqtabbdu, *zqdataview, m_style.accountOfOwnerToo);
    if (Zqtabbdu->isEmpty()) {
        showAccount(QString(), QString());
        Messages::warning(QStringLiteral("Rekening Pajak untuk Bidang Usaha WP tidak ditemukan...!!!"));
        return;
    }
    showAccount(text(*Zqtabbdu, "NMREK"), text(*Zqtabbdu, "rekening"));
    // The kind judges the account's PAD, PJK and AYT together with the taxpayer's GOL.
    if (!m_kind->accepts(text(*Zqtabbdu, "PAD"), text(*Zqtabbdu, "PJK"), text(*Zqtabbdu, "AYT"),
                         text(*zqdataview, "GOL"))) {
        Messages::warning(m_kind->notOfKind);
        return;
    }
    if (text(*zqdataview, "STA") == QLatin1String("N")) {
        Messages::warning(QStringLiteral("WP sudah non Aktif...!!!"));
        return;
    }

    // Puts the shared row on this key's return, if one exists.
    OpenReturnRow(*row(), *key);
    if (row()->isEmpty()) {
        // A non-empty noReturn message makes the window one that only edits existing returns.
        if (!m_style.noReturn.isEmpty()) {
            Messages::warning(m_style.noReturn);
            return;
        }
        startNew(*key, false);
        return;
    }
    // With Keep a placeholder is treated as a stored return. With Ask, a declined question falls
    // through to offerStored. Any other style replaces it without asking.
    if (m_style.placeholder != ReturnWindowStyle::Placeholder::Keep && IsMissingReturnPlaceholder(SignsOfRow(*row()))) {
        if (m_style.placeholder != ReturnWindowStyle::Placeholder::Ask || Messages::ask(m_style.placeholderQuestion)) {
            startNew(*key, true);
            return;
        }
    } else if (m_style.placeholdersOnly) {
        Messages::show(ReturnExists);
        enopok->setFocus();
        return;
    }
    offerStored();
}

void ReturnWindow::startNew(const ReturnKey &key, bool replacing)
{
    // The new row is appended first, so the account and the binder's load act on it.
    row()->append();
    takeFoundAccount();
    m_binder.load(*row());
    for (AmountEdit *e : {edbomsetbulanan, edbomsetharian, cxDBCurrencyEdit1, edbbungaspt})
        e->clear();
    // Clearing the shown turnovers means collect writes any turnover typed into the new row.
    m_shownMonthly = m_shownDaily = std::nullopt;
    m_entry = Entry::New;
    m_replacesPlaceholder = replacing;
    m_key = key;

    // The defaults of a new return: the whole period month, received and
    // entered today, due on the deadline.
    const QDate first = period(), today = ServerNow().date();
    // For March, first is the 1st and last the 31st; daysTo gives 30, the count shown in days, as
    // checkPeriod also counts.
    const QDate last(first.year(), first.month(), first.daysInMonth());
    cxDatetglomzawal->setDate(first);
    cxDatetglomzberakhir->setDate(last);
    for (DateBox *box : {cxDateSPT, cxDateterimaspt, cxDateentryspt})
        box->setDate(today);
    // For a March period this gives 1 April.
    if (m_style.enteredOnFirstOfNextMonth)
        cxDateentryspt->setDate(first.addMonths(1));
    cxDatebatasspt->setDate(ReturnDeadline(first.year(), first.month(), m_kind->deadlineDay));
    ejumlahhari->setText(QString::number(first.daysTo(last)));
    cxDBComboBox6->setCurrentText(QString::fromLatin1(m_style.newCara));

    cxGroupBox1->show();
    cxGroupBox4->show();
    setInputsEnabled(true);
    startedNew();
    updateState();
    focus(m_style.focusAfterNew);
}

void ReturnWindow::offerStored()
{
    // The clerk is told the return exists and asked to confirm editing before any lock check.
    Messages::show(ReturnExists);
    if (!Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?"))) {
        enopok->setFocus();
        return;
    }
    // A processed return is never put into Edit.
    if (IsProcessedReturn(SignsOfRow(*row()))) {
        Messages::warning(ReturnLocked);
        showLocked();
        return;
    }
    // A return stored without an account (a placeholder) takes the taxpayer's.
    startEdit(row()->isNull(QStringLiteral("AYT")));
}

// Copies each account part and the PCT rate (as TARIFPC) from Zqtabbdu's current row, so Zqtabbdu
// must still be on the account found by proses.
void ReturnWindow::takeFoundAccount()
{
    for (const QString &part : AccountParts())
        row()->setValue(part, Zqtabbdu->value(part));
    row()->setValue(QStringLiteral("TARIFPC"), Zqtabbdu->value(QStringLiteral("PCT")));
    showAccount(text(*Zqtabbdu, "NMREK"), text(*Zqtabbdu, "rekening"));
    accountChanged();
}

void ReturnWindow::showLocked()
{
    // Nothing of a processed return is changed: it is not edited, and the
    // inputs stay closed.
    if (m_style.lockedRowShown) {
        showStored();
        cxGroupBox1->show();
        cxGroupBox4->show();
    } else {
        cxGroupBox1->hide();
        cxGroupBox4->hide();
    }
    setInputsEnabled(false);
}

void ReturnWindow::showStored()
{
    const Query &r = *row();
    m_binder.load(r);
    // The turnover in use: the monthly one, else the daily one. The other
    // stays as stored unless the clerk types it.
    const std::optional<Money> monthly =
        r.isNull(QStringLiteral("RPOMZ")) ? std::nullopt : std::optional<Money>(r.asMoney(QStringLiteral("RPOMZ")));
    const std::optional<Money> daily =
        r.isNull(QStringLiteral("RPOMT")) ? std::nullopt : std::optional<Money>(r.asMoney(QStringLiteral("RPOMT")));
    // Example: RPOMZ 0 and RPOMT 50,000 show only the daily amount. With both positive, only the
    // monthly is shown.
    m_shownMonthly = monthly && monthly->sign() > 0 ? monthly : std::nullopt;
    m_shownDaily = !m_shownMonthly && daily && daily->sign() > 0 ? daily : std::nullopt;
    edbomsetbulanan->clear();
    edbomsetharian->clear();
    if (m_shownMonthly)
        edbomsetbulanan->setAmount(*m_shownMonthly);
    if (m_shownDaily)
        edbomsetharian->setAmount(*m_shownDaily);
    const Money tax = r.asMoney(QStringLiteral("PAJAK")), interest = r.asMoney(QStringLiteral("BUSPT"));
    cxDBCurrencyEdit1->setAmount(tax);
    edbbungaspt->setAmount(interest);
    // The total shown is PAJAK plus BUSPT, as stored.
    cxedtpajak->setAmount(tax + interest);

    // The return's own account, its taxpayer and period.
    QStringList code;
    for (const QString &part : AccountParts())
        code << r.asString(part);
    Query account;
    // The placeholders :p0 to :p12 are bound by position, so AccountParts must list these thirteen
    // columns in this order.
    account.setSql(QStringLiteral("select NMREK from \"tblrek\" where URS = :p0 and PEM = :p1 and ORG = :p2 and "
                                  "PRG = :p3 and KGT = :p4 and DIN = :p5 and BID = :p6 and PEND = :p7 and PAD = :p8 "
                                  "and PJK = :p9 and AYT = :p10 and JEN = :p11 and SUB = :p12"));
    for (int i = 0; i < AccountParts().size(); ++i)
        account.bind(QStringLiteral("p%1").arg(i), r.value(AccountParts()[i]));
    account.open();
    // The code is shown as the parts joined by dots even when no account name is found.
    showAccount(account.isEmpty() ? QString() : text(account, "NMREK"), code.join(QLatin1Char('.')));
    const qint64 nopok = r.asInteger(QStringLiteral("NOPOK"));
    enopok->setText(QString::number(nopok));
    openRegisterRow(nopok);
    // THP 24 gives year 2024.
    const int year = 2000 + int(r.asInteger(QStringLiteral("THP"))), month = int(r.asInteger(QStringLiteral("BLP")));
    datetahun->setDate(QDate(year, 1, 1));
    datebulan->setDate(QDate(year, month, 1));
    const int day = int(r.asInteger(QStringLiteral("HRP")));
    // HRP 0 leaves the day unchecked, the form of a return without a day.
    cxhari->setChecked(day > 0);
    if (day > 0)
        datehari->setDate(QDate(year, month, day));
}

void ReturnWindow::startEdit(bool takeAccount)
{
    Query &r = *row();
    // The key is read from the stored row, and m_kind->table must be a described table for the
    // dereference to hold.
    m_key = KeyOfRow(*ReturnTableNamed(m_kind->table), r);
    showStored();
    // edit comes after showStored, and takeFoundAccount after edit, so the account is written into
    // the row being edited.
    r.edit();
    m_entry = Entry::Edit;
    m_replacesPlaceholder = false;
    cxGroupBox1->show();
    cxGroupBox4->show();
    setInputsEnabled(true);
    if (takeAccount)
        takeFoundAccount();
    startedEdit();
    updateState();
    platform::ui::Frame::bringToFront(this);
    focus(m_style.focusAfterReopen);
}

// Opens a return for editing from outside proses. It returns an empty text on success, otherwise
// the reason. Unlike offerStored it asks nothing and does no placeholder check.
QString ReturnWindow::loadReturnForEdit(const ReturnKey &key)
{
    abandon();
    cxGroupBox1->hide();
    cxGroupBox4->hide();
    if (key.table != m_kind->table)
        return QStringLiteral("SPT tabel %1 tidak dapat dibuka pada form ini...!!!").arg(key.table);
    OpenReturnRow(*row(), key);
    if (row()->isEmpty())
        return ReturnNotFound;
    if (IsProcessedReturn(SignsOfRow(*row())))
        return ReturnLocked;
    startEdit();
    return QString();
}

// ---- the computation

bool ReturnWindow::readInputs(Inputs &in, bool tell)
{
    // With `tell`, the field's own read is used. Otherwise the text is parsed silently: an amount
    // fills `value`, any other readable text leaves it empty and succeeds, and only a malformed
    // text fails.
    auto amountOf = [tell](AmountEdit *edit, std::optional<Money> &value) {
        if (tell)
            return edit->read(value);
        const TypedAmount typed = Money::parseTyped(edit->text(), 2);
        value = typed.kind == TypedAmount::Kind::Amount ? std::optional<Money>(typed.amount) : std::nullopt;
        return typed.kind != TypedAmount::Kind::Malformed;
    };
    // Short-circuits, so the daily field is not read when the monthly one fails.
    if (!amountOf(edbomsetbulanan, in.monthly) || !amountOf(edbomsetharian, in.daily))
        return false;
    in.days = WholeNumber(ejumlahhari);
    in.relief = WholeNumber(edbkeringanan);
    // Relief is a percentage; 101 or more is refused.
    if (in.relief && *in.relief > 100) {
        if (tell) {
            Messages::warning(returns::ReliefTooLarge);
            edbkeringanan->setFocus();
        }
        return false;
    }
    // An unreadable received date becomes invalid, which collect refuses when turnover is typed.
    if (!ParseTypedDate(cxDateterimaspt->text(), &in.received))
        in.received = QDate();
    // A positive daily amount wins: 100,000 a day for 30 days gives a turnover of 3,000,000. The
    // monthly amount counts only when the daily one is not positive.
    if (in.daily && in.daily->sign() > 0) {
        if (!in.days || *in.days <= 0) {
            if (tell) {
                // An empty count is missing; a count of 0 is no count of days.
                Messages::warning(!in.days ? QStringLiteral("Jumlah hari masih kosong...!!!")
                                           : QStringLiteral("Jumlah hari harus 1 atau lebih...!!!"));
                ejumlahhari->setFocus();
            }
            return false;
        }
        in.turnover = *in.daily * *in.days;
    } else if (in.monthly && in.monthly->sign() > 0) {
        in.turnover = in.monthly;
    }
    return true;
}

void ReturnWindow::recompute()
{
    // Does nothing outside an entry and while turnoverLeft holds the guard.
    if (m_entry == Entry::None || m_computing)
        return;
    Inputs in;
    if (!readInputs(in, false) || !in.turnover)
        return; // nothing to compute from: the amounts shown stay
    const QDate first = period();
    // The rate comes from the row's TARIFPC, written by takeFoundAccount, and the late months from
    // the received date against the picked period.
    const ReturnAmounts amounts =
        ComputeReturn(*in.turnover, PercentRate(row()->asMoney(QStringLiteral("TARIFPC"))), in.relief,
                      CountDeadlineMonths(in.received, first.year(), first.month(), m_kind->deadlineDay));
    cxDBCurrencyEdit1->setAmount(amounts.tax);
    edbbungaspt->setAmount(amounts.interest);
    cxedtpajak->setAmount(amounts.total());
}

void ReturnWindow::turnoverLeft(AmountEdit *edit)
{
    // Also stops a nested call while the read below is still running.
    if (m_entry == Entry::None || m_computing)
        return;
    // A message box takes the focus and would end the editing again.
    m_computing = true;
    std::optional<Money> value;
    const bool fits = edit->read(value);
    m_computing = false;
    if (fits)
        recompute();
}

// Returns true when either date is unreadable or invalid, so only a complete period is judged
// here.
bool ReturnWindow::checkPeriod(bool countDays)
{
    QDate first, last;
    if (!ParseTypedDate(cxDatetglomzawal->text(), &first) || !ParseTypedDate(cxDatetglomzberakhir->text(), &last) ||
        !first.isValid() || !last.isValid())
        return true; // an incomplete period is the form's to refuse, by the field's caption
    // The day count is kept in three digits: a period that ends before it
    // starts, or lasts longer than that, is refused rather than cut.
    const qint64 days = first.daysTo(last);
    // For example, 10 March to 5 March gives -5 and is refused, clearing the count.
    if (days < 0 || days > 999) {
        ejumlahhari->clear();
        Messages::warning(QStringLiteral("Periode omzet tidak valid: akhir periode harus sesudah awal periode, "
                                         "paling lama 999 hari...!!!"));
        platform::ui::focusField(cxDatetglomzberakhir);
        return false;
    }
    // collect passes false, so a day count the clerk typed is not overwritten at save.
    if (countDays)
        ejumlahhari->setText(QString::number(days));
    return true;
}

void ReturnWindow::lastDayLeft()
{
    checkPeriod(true);
    // After a refused period the count is empty, so a daily turnover leaves the amounts as they
    // were.
    recompute();
}

// ---- the account picker

void ReturnWindow::pilihRekening()
{
    if (m_entry == Entry::None) {
        Messages::warning(NotStarted);
        return;
    }
    // The picker lists only accounts matching the kind's pattern; the chosen one is shown, passed
    // to accountChanged, and the amounts recomputed.
    OpenAccountPicker(AccountsLike(m_kind->accountPattern), [this](const Query &account) {
        showAccount(text(account, "NMREK"), text(account, "rekening"));
        accountChanged();
        recompute();
    });
}

// ---- "&Baru" and "&Simpan"

void ReturnWindow::baruSimpan()
{
    // The same button saves when the row is in Insert or Edit, and otherwise starts over.
    if (readyToSave()) {
        simpan();
        return;
    }
    // "&Baru": an empty window for the next return.
    abandon();
    clearWindow();
    if (!m_style.statusKeptByNew)
        ShowStatus(QString());
    // The shared row is reopened empty on this kind's table when it is closed or holds another
    // table, so the append below goes to the right table.
    if (!row()->isOpen() || row()->updateTable() != m_kind->table) {
        row()->setSql(QStringLiteral("select * from \"%1\" where 1 = 0").arg(m_kind->table));
        row()->open();
    }
    // The appended row puts the button into "&Simpan"; an entry still has to be started through
    // proses.
    row()->append();
    updateState();
    enopok->setFocus();
}

// Fails at the first refusal: period, bound fields, amounts, received date, then account. Only
// then are the values filled in and completeSave called.
bool ReturnWindow::collect(ReturnSave &save)
{
    save.key = m_key;
    save.isNew = m_entry == Entry::New;
    save.replacesPlaceholder = m_replacesPlaceholder;
    save.accountName = lblrekening->text();
    QVariantMap &values = save.values;
    // The period is checked again: a start changed after the end was left,
    // or a warning passed over, never stores a reversed period.
    if (m_calculationForm->isRowVisible(cxDatetglomzberakhir) && !checkPeriod(false))
        return false;
    if (!m_binder.save(&values))
        return false;
    Inputs in;
    if (!readInputs(in, true))
        return false;
    // The late interest is counted from the received date; a window without
    // turnover computes none.
    if (m_style.turnoverTyped && !in.received.isValid()) {
        Messages::warning(QStringLiteral("Tgl. Terima SPT masih kosong...!!!"));
        cxDateterimaspt->setFocus();
        return false;
    }
    const Query &r = *row();
    // AYT and TARIFPC come only from takeFoundAccount, so a row without them has no account
    // chosen.
    if (r.isNull(QStringLiteral("AYT")) || r.isNull(QStringLiteral("TARIFPC"))) {
        Messages::warning(QStringLiteral("Rekening Pajak belum dipilih...!!!"));
        return false;
    }
    for (const QString &part : AccountParts())
        values.insert(part, r.value(part));
    values.insert(QStringLiteral("TARIFPC"), r.value(QStringLiteral("TARIFPC")));
    // The register columns go in only when a register row was found.
    if (!zqdataview->isEmpty()) {
        values.insert(QStringLiteral("PR"), zqdataview->value(QStringLiteral("PR")));
        values.insert(QStringLiteral("GOL"), zqdataview->asInteger(QStringLiteral("GOL")));
        values.insert(QStringLiteral("KEC"), zqdataview->value(QStringLiteral("BKEC")));
        values.insert(QStringLiteral("KEL"), zqdataview->value(QStringLiteral("BKEL")));
    }

    // The turnovers as the clerk left them: a field changes its column only
    // when it shows something else than it showed when the return was opened.
    if (in.monthly != m_shownMonthly)
        values.insert(QStringLiteral("RPOMZ"), in.monthly ? in.monthly->toVariant() : QVariant());
    if (in.daily != m_shownDaily)
        values.insert(QStringLiteral("RPOMT"), in.daily ? in.daily->toVariant() : QVariant());
    std::optional<ReturnAmounts> amounts;
    // The computation uses m_key's period, which simpan has already compared with the pickers.
    if (in.turnover) {
        amounts = ComputeReturn(*in.turnover, PercentRate(r.asMoney(QStringLiteral("TARIFPC"))), in.relief,
                                CountDeadlineMonths(in.received, 2000 + m_key.thp, m_key.blp, m_kind->deadlineDay));
    } else if (save.isNew) {
        amounts = ReturnAmounts(); // a return without turnover owes nothing
    }
    if (amounts) {
        // The same tax amount goes into all three columns.
        for (const char *column : {"PAJAK", "RPSKP", "RPSSKP"})
            values.insert(QString::fromLatin1(column), amounts->tax.toVariant());
        values.insert(QStringLiteral("BUSPT"), amounts->interest.toVariant());
        if (amounts->relief)
            values.insert(QStringLiteral("RPRING"), amounts->relief->toVariant());
    }

    // The assessment's due date is the return's deadline; the return entry
    // marks the month of entry in the assessment date.
    if (m_kind->dueDateIsDeadline)
        for (const char *part : {"TH", "BL", "HR"})
            if (values.contains(QString::fromLatin1(part) + QStringLiteral("BSPT")))
                values.insert(QString::fromLatin1(part) + QStringLiteral("BSKP"),
                              values.value(QString::fromLatin1(part) + QStringLiteral("BSPT")));
    // Sets the assessment's month to the month of entry, with its year and day written as 0.
    if (m_kind->writesAssessmentMonth && values.contains(QStringLiteral("BLESPT"))) {
        values.insert(QStringLiteral("THSKP"), 0);
        values.insert(QStringLiteral("BLSKP"), values.value(QStringLiteral("BLESPT")));
        values.insert(QStringLiteral("HRSKP"), 0);
    }
    return completeSave(save);
}

QString ReturnWindow::store(const ReturnSave &save) { return SaveReturn(save); }

void ReturnWindow::simpan()
{
    if (m_entry == Entry::None) {
        Messages::warning(NotStarted);
        return;
    }
    const std::optional<ReturnKey> picked = pickedKey();
    if (!picked)
        return;
    // Refuses when the number or period was changed after the entry started, so the save never
    // lands on a different key.
    if (*picked != m_key) {
        Messages::warning(KeyChanged);
        return;
    }
    ReturnSave save;
    // askBeforeSave adds a last confirmation after every check has passed.
    if (!collect(save) || (m_style.askBeforeSave && !Messages::ask(QStringLiteral("APAKAH DATA AKAN Di SAVE?"))))
        return;
    // store returns an empty text on success, otherwise the reason it refused.
    if (const QString refusal = store(save); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    // Read from the save, because abandon resets the window's own flag.
    const bool toldPlaceholder =
        save.replacesPlaceholder && m_style.placeholder == ReturnWindowStyle::Placeholder::ReplaceAndTell;
    // Stored: the shared row shows the stored return, and the window either
    // shows it for reading until "&Baru" or is empty again.
    abandon();
    if (!m_style.keepShownAfterSave)
        clearWindow();
    // After abandon cancels nothing (the row was stored), the shared row is reopened on the saved
    // key.
    OpenReturnRow(*row(), save.key);
    updateState();
    ShowStatus(m_style.savedStatus);
    if (toldPlaceholder)
        Messages::information(Placeholder);
}

} // namespace returns
