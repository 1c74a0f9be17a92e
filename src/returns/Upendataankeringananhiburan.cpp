/*
 * Lets a clerk grant a percentage relief on an entertainment return that has already been filed.
 * proses reads the taxpayer number and period into a ReturnKey, deletes any missing-return
 * placeholder for that period, and checks the taxpayer and its tax account. It then loads the
 * return into zqspt and the last relief decision into ZQkeringananpajak and shows both. recompute
 * refreshes the new amounts whenever the percentage or decision fields finish editing. The bottom
 * button clears the form or saves depending on m_loaded, and saving refuses when the key fields
 * changed after loading.
 */
#include "returns/Upendataankeringananhiburan.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "returns/DeleteReturn.h"
#include "returns/EntertainmentRelief.h"
#include "returns/ReturnControls.h"
#include "returns/ReturnWindow.h"
#include "returns/SaveReturn.h"
#include "returns/rules/Relief.h"
#include "returns/rules/ReturnKinds.h"
#include "returns/rules/ReturnRows.h"
#include "rules/Dates.h"
#include "services/ShellServices.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;

namespace {

// Reads a field of the current row of a query as text.
QString text(const Query &q, const char *field) { return q.asString(QString::fromLatin1(field)); }

// Rebuilds a date stored as separate year, month and day columns sharing a suffix. For example,
// "MUJ" reads THMUJ, BLMUJ and HRMUJ.
QDate storedDate(const Query &row, const QString &suffix)
{
    return DateFromParts(row.value(QStringLiteral("TH") + suffix), row.value(QStringLiteral("BL") + suffix),
                         row.value(QStringLiteral("HR") + suffix));
}

} // namespace

TFormPendataankeringananhiburan::TFormPendataankeringananhiburan(QWidget *parent)
    : WorkWindow(QStringLiteral("FormPendataankeringananhiburan"), platform::ui::WindowKind::Working, parent),
      m_binder(this)
{
    setWindowTitle(QStringLiteral("Pendataan Keringanan Hiburan"));
    zqdataview = named<Query>(this, "zqdataview");
    Zqtabbdu = named<Query>(this, "Zqtabbdu");
    zqspt = named<Query>(this, "zqspt");
    ZQkeringananpajak = named<Query>(this, "ZQkeringananpajak");

    // ScrollingPage also hands back the scroll area, which clearWindow scrolls back to the top.
    QVBoxLayout *column = returns::ScrollingPage(this, &m_scroll);

    // The taxpayer and the period.
    auto *search = new QGroupBox(QStringLiteral("Pencarian Data"));
    enopok = named<QLineEdit>(nullptr, "enopok");
    digitsOnly(enopok, 10);
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datebulan = returns::PeriodPicker("datebulan", "MMMM");
    // The checkbox decides whether the day picker becomes part of the return key, in pickedKey.
    cxhari = named<QCheckBox>(nullptr, "cxhari");
    datehari = returns::PeriodPicker("datehari", "dd");
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("  &Proses  >>"));
    cxButtonEdit1 = platform::ui::namedEdit(nullptr, "cxButtonEdit1", true);
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    lblrekening->setText(QStringLiteral("Rekening"));
    auto *periodRow = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{datetahun, datebulan, cxhari, datehari, cxButton1})
        periodRow->addWidget(w);
    periodRow->addStretch();
    auto *fs = new QFormLayout(search);
    fs->addRow(QStringLiteral("No. Pokok WP"), enopok);
    fs->addRow(QStringLiteral("Masa Pajak"), periodRow);
    fs->addRow(lblrekening, cxButtonEdit1);

    auto *taxpayer = new QGroupBox(QStringLiteral("Data Wajib Pajak"));
    LblSptnama = named<QLabel>(nullptr, "LblSptnama");
    LblSptalamat = named<QLabel>(nullptr, "LblSptalamat");
    cxDBComboBox1 = platform::ui::namedList(nullptr, "cxDBComboBox1", {QStringLiteral("I"), QStringLiteral("T")});
    // No entertainment kind is selected until a return is loaded through the binder.
    cxDBComboBox1->setCurrentIndex(-1);
    auto *ft = new QFormLayout(taxpayer);
    ft->addRow(QStringLiteral("Nama Usaha"), LblSptnama);
    ft->addRow(QStringLiteral("Alamat Usaha"), LblSptalamat);
    ft->addRow(QStringLiteral("Jenis Hiburan"), cxDBComboBox1);

    // The return as filed, and the relief.
    cxGroupBox1 = namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Data Perhitungan "));
    edbomsetharian = returns::AmountField("edbomsetharian", QStringLiteral("Penjualan/ Hari"), true);
    edbomsetbulanan = returns::AmountField("edbomsetbulanan", QStringLiteral("Penjualan / Bulan"), true);
    ejumlahhari = platform::ui::namedEdit(nullptr, "ejumlahhari", true);
    edbkeringanan = named<QLineEdit>(nullptr, "edbkeringanan");
    digitsOnly(edbkeringanan, 3);
    cxDatetglomzawal = named<DateBox>(nullptr, "cxDatetglomzawal");
    cxDatetglomzberakhir = named<DateBox>(nullptr, "cxDatetglomzberakhir");
    // The turnover period dates are only shown from the stored row and cannot be typed.
    for (DateBox *box : {cxDatetglomzawal, cxDatetglomzberakhir})
        box->setReadOnly(true);
    cxDBCurrencyEdit1 = returns::AmountField("cxDBCurrencyEdit1", QStringLiteral("Pajak"), true);
    edbbungaspt = returns::AmountField("edbbungaspt", QStringLiteral("Bunga SPT"), true);
    cxedtpajak = returns::AmountField("cxedtpajak", QStringLiteral("Total Setor"), true);
    auto *relief = new QHBoxLayout;
    relief->addWidget(edbkeringanan);
    relief->addWidget(new QLabel(QStringLiteral("%")));
    relief->addStretch();
    auto *f1 = new QFormLayout(cxGroupBox1);
    f1->addRow(QStringLiteral("Penjualan/ Hari"), edbomsetharian);
    f1->addRow(QStringLiteral("Penjualan / Bulan"), edbomsetbulanan);
    f1->addRow(QStringLiteral("Jumlah hari"), ejumlahhari);
    f1->addRow(QStringLiteral("Keringanan"), relief);
    f1->addRow(QStringLiteral("Tanggal Awal"), cxDatetglomzawal);
    f1->addRow(QStringLiteral("Tanggal Berakhir"), cxDatetglomzberakhir);
    f1->addRow(QStringLiteral("Pajak                RP  :"), cxDBCurrencyEdit1);
    f1->addRow(QStringLiteral("Bunga SPT       RP  :"), edbbungaspt);
    f1->addRow(QStringLiteral("Total Setor        RP  :"), cxedtpajak);

    // The decision and what it gives.
    cxGroupBox2 = namedGroup(nullptr, "cxGroupBox2", QStringLiteral("Pendataan Keringanan Pajak"));
    dateHistkeringanan = named<DateBox>(nullptr, "dateHistkeringanan");
    cxDBMaskEdit1 = named<QLineEdit>(nullptr, "cxDBMaskEdit1");
    digitsOnly(cxDBMaskEdit1, 30);
    cxDBMaskEdit2 = named<QLineEdit>(nullptr, "cxDBMaskEdit2");
    cxDBMaskEdit2->setMaxLength(100);
    cxDBCurrencyEdit3 = returns::AmountField("cxDBCurrencyEdit3", QStringLiteral("Tanpa Keringanan"), true);
    cxDBCurrencyEdit6 = returns::AmountField("cxDBCurrencyEdit6", QStringLiteral("Keringanan"), true);
    cxDBCurrencyEdit4 = returns::AmountField("cxDBCurrencyEdit4", QStringLiteral("Bunga SPT Baru"), true);
    cxDBCurrencyEdit5 = returns::AmountField("cxDBCurrencyEdit5", QStringLiteral("Total Setor Baru"), true);
    auto *f2 = new QFormLayout(cxGroupBox2);
    f2->addRow(QStringLiteral("Tanggal Keringanan"), dateHistkeringanan);
    f2->addRow(QStringLiteral("No Reg. Keringanan"), cxDBMaskEdit1);
    f2->addRow(QStringLiteral("No Surat Keringanan"), cxDBMaskEdit2);
    f2->addRow(new QLabel(QStringLiteral("Ketetapan Baru")));
    f2->addRow(QStringLiteral("Tanpa Keringanan  RP  :"), cxDBCurrencyEdit3);
    f2->addRow(QStringLiteral("Keringanan             RP  :"), cxDBCurrencyEdit6);
    f2->addRow(QStringLiteral("Bunga SPT   Baru   RP  :"), cxDBCurrencyEdit4);
    f2->addRow(QStringLiteral("Total Setor Baru      RP  :"), cxDBCurrencyEdit5);

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Baru"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    for (QWidget *w : std::initializer_list<QWidget *>{search, taxpayer, cxGroupBox1, cxGroupBox2})
        column->addWidget(w);
    column->addStretch();
    returns::FixedButtonRow(this, {btsimpan, btkeluar});

    // Binds the combo to the row's KDHR column. showReturn loads it and simpan saves it through
    // the same binder.
    m_binder.choice(cxDBComboBox1, "KDHR", "Jenis Hiburan");

    connect(cxButton1, &QPushButton::clicked, this, &TFormPendataankeringananhiburan::proses);
    connect(btsimpan, &QPushButton::clicked, this, &TFormPendataankeringananhiburan::baruSimpan);
    connect(btkeluar, &QPushButton::clicked, this, &TFormPendataankeringananhiburan::closeWindow);
    // recompute reads only the percentage. The two decision fields are connected too, so finishing
    // either of them also refreshes the amounts.
    for (QLineEdit *input : {edbkeringanan, cxDBMaskEdit1, cxDBMaskEdit2})
        connect(input, &QLineEdit::editingFinished, this, &TFormPendataankeringananhiburan::recompute);

    // Starts in the unloaded state: the calculation panels are hidden and the bottom button reads
    // "&Baru".
    clearWindow();
}

// On the first show only, it sets the year, month and day pickers from the server's current date.
// Later shows keep whatever the clerk chose.
void TFormPendataankeringananhiburan::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (m_periodSet)
        return;
    m_periodSet = true;
    const QDate today = ServerNow().date();
    datetahun->setDate(QDate(today.year(), 1, 1));
    datebulan->setDate(QDate(today.year(), today.month(), 1));
    datehari->setDate(today);
}

void TFormPendataankeringananhiburan::aboutToClose() { ShowStatus(QString()); }

// Derives the button caption, the panels' visibility and whether the kind combo can be used, all
// from m_loaded alone.
void TFormPendataankeringananhiburan::updateState()
{
    btsimpan->setText(m_loaded ? QStringLiteral("&Simpan") : QStringLiteral("&Baru"));
    cxGroupBox1->setVisible(m_loaded);
    cxGroupBox2->setVisible(m_loaded);
    cxDBComboBox1->setEnabled(m_loaded);
}

// Returns to the unloaded state and empties every input, label and amount. It also empties the
// taxpayer number, which is why proses saves and restores that number around the call.
void TFormPendataankeringananhiburan::clearWindow()
{
    m_loaded = false;
    // The static_casts let the DateBox fields be cleared in the same loop as the line edits.
    for (QLineEdit *e : {cxButtonEdit1, enopok, ejumlahhari, edbkeringanan, cxDBMaskEdit1, cxDBMaskEdit2,
                         static_cast<QLineEdit *>(cxDatetglomzawal), static_cast<QLineEdit *>(cxDatetglomzberakhir),
                         static_cast<QLineEdit *>(dateHistkeringanan)})
        e->clear();
    for (AmountEdit *e : {edbomsetharian, edbomsetbulanan, cxDBCurrencyEdit1, edbbungaspt, cxDBCurrencyEdit3,
                          cxDBCurrencyEdit6, cxDBCurrencyEdit4, cxDBCurrencyEdit5})
        e->clear();
    cxedtpajak->setAmount(Money());
    LblSptnama->clear();
    LblSptalamat->clear();
    cxDBComboBox1->setCurrentIndex(-1);
    lblrekening->setText(QStringLiteral("Rekening"));
    m_scroll->verticalScrollBar()->setValue(0);
    updateState();
}

// Builds the entertainment return key from the number and period fields, or returns nothing after
// a warning. The day is part of the key only when cxhari is ticked; otherwise hrp stays 0.
std::optional<ReturnKey> TFormPendataankeringananhiburan::pickedKey()
{
    bool ok = false;
    const qint64 nopok = enopok->text().trimmed().toLongLong(&ok);
    if (!ok) {
        Messages::warning(QStringLiteral("No. Pokok WP Masih Kosong...!!!"));
        platform::ui::focusField(enopok);
        return std::nullopt;
    }
    // Takes the year from one picker and the month from the other, on day 1.
    const QDate first(datetahun->date().year(), datebulan->date().month(), 1);
    ReturnKey key{returns::EntertainmentReturns().table, nopok, PartsOfDate(first).year, first.month(), 0, {}, {}};
    if (cxhari->isChecked()) {
        // Places the picked day number in the chosen month. For example, day 31 in a 30-day month
        // gives an invalid date and is refused.
        const QDate day(first.year(), first.month(), datehari->date().day());
        if (!day.isValid()) {
            Messages::warning(
                QStringLiteral("Tanggal %1 tidak ada pada Masa Pajak ini...!!!").arg(datehari->date().day()));
            return std::nullopt;
        }
        key.hrp = day.day();
    }
    return key;
}

// Each step must pass for the return to load. The steps are: clear the window while keeping the
// number, build the key, drop a placeholder, check that the taxpayer exists, check its account
// kind and that it is active, check that a return exists, ask for confirmation, and refuse a paid
// or uncomputable return.
void TFormPendataankeringananhiburan::proses()
{
    const QString nopok = enopok->text();
    clearWindow();
    enopok->setText(nopok);
    const std::optional<ReturnKey> key = pickedKey();
    if (!key)
        return;

    // The period's missing-return placeholder is no return to relieve.
    returns::OpenReturnRow(*zqspt, *key);
    if (!zqspt->isEmpty() && returns::IsMissingReturnPlaceholder(returns::SignsOfRow(*zqspt))) {
        // The message appears only when the deletion reports success. The row is read again in
        // either case.
        if (returns::DeletePlaceholder(*key))
            Messages::information(QStringLiteral("Hapus Data Teguran....!!!"));
        // Reopening lets the later checks see the state after the deletion. When the placeholder
        // was the period's only row, zqspt is now empty and the method stops at the "not yet
        // recorded" warning.
        returns::OpenReturnRow(*zqspt, *key);
    }

    zqdataview->setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
    zqdataview->bind(QStringLiteral("nopok"), key->nopok);
    zqdataview->open();
    if (zqdataview->isEmpty()) {
        Messages::warning(QStringLiteral("WP Belum terdaftar... Mohon Check Nopok sekali lagi..!!!"));
        platform::ui::focusField(enopok);
        return;
    }
    // The account's name and number are shown as soon as they are found, even when the kind check
    // below then refuses.
    FindTaxAccount(*Zqtabbdu, *zqdataview);
    if (!Zqtabbdu->isEmpty()) {
        lblrekening->setText(text(*Zqtabbdu, "NMREK"));
        cxButtonEdit1->setText(text(*Zqtabbdu, "rekening"));
    }
    const returns::ReturnKind &kind = returns::EntertainmentReturns();
    if (Zqtabbdu->isEmpty() || !kind.accepts(text(*Zqtabbdu, "PAD"), text(*Zqtabbdu, "PJK"), text(*Zqtabbdu, "AYT"),
                                             text(*zqdataview, "GOL"))) {
        Messages::warning(kind.notOfKind);
        return;
    }
    // Taxpayers marked "N" in STA are refused before their return is looked at.
    if (text(*zqdataview, "STA") == QLatin1String("N")) {
        Messages::warning(QStringLiteral("WP sudah non Aktif...!!!"));
        return;
    }
    if (zqspt->isEmpty()) {
        Messages::warning(
            QStringLiteral("Pendataan Belum Pernah Dilakukan, Silahkan Menghubungi Bagian Pendaftaran...!!!"));
        return;
    }
    // The clerk is asked to confirm before the paid-return check, so a paid return is refused only
    // after the confirmation.
    if (!Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?")))
        return;
    // A return with an NOSSP value counts as settled and cannot be relieved.
    if (!text(*zqspt, "NOSSP").isEmpty()) {
        Messages::warning(returns::ReturnLocked);
        return;
    }
    // A return whose tax cannot be computed again cannot be relieved.
    if (const QString refusal = returns::ReliefOfRow(*zqspt, 0).refusal; !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    // m_loaded must be set before showReturn, because the recompute it ends with returns early
    // while nothing is loaded. The relief history must also be open before showReturn, which reads
    // it.
    m_key = *key;
    m_loaded = true;
    returns::OpenReliefHistory(*ZQkeringananpajak, *key);
    showReturn();
    updateState();
    platform::ui::Frame::bringToFront(this);
    platform::ui::focusField(edbkeringanan);
}

// Fills the taxpayer labels, the bound fields and the return as filed, then the last decision when
// there is one, and finally shows the relieved amounts through recompute.
void TFormPendataankeringananhiburan::showReturn()
{
    const Query &r = *zqspt;
    LblSptnama->setText(text(*zqdataview, "BNAMA"));
    LblSptalamat->setText(text(*zqdataview, "BAL"));
    m_binder.load(r);
    // The turnover the return was filed with: the monthly one, else the daily one.
    const Money monthly = r.asMoney(QStringLiteral("RPOMZ")), daily = r.asMoney(QStringLiteral("RPOMT"));
    // Only one turnover field is filled: the monthly one when it is positive, otherwise the daily
    // one.
    if (monthly.sign() > 0)
        edbomsetbulanan->setAmount(monthly);
    else if (daily.sign() > 0)
        edbomsetharian->setAmount(daily);
    ejumlahhari->setText(text(r, "JUMHR"));
    edbkeringanan->setText(text(r, "PCRING"));
    cxDatetglomzawal->setDate(storedDate(r, QStringLiteral("MUJ")));
    cxDatetglomzberakhir->setDate(storedDate(r, QStringLiteral("AKJ")));
    const Money tax = r.asMoney(QStringLiteral("PAJAK")), interest = r.asMoney(QStringLiteral("BUSPT"));
    cxDBCurrencyEdit1->setAmount(tax);
    edbbungaspt->setAmount(interest);
    // Shows the filed total, for example tax 100000 plus interest 2000 as 102000. The recompute
    // call at the end replaces this with the relieved tax plus the same interest.
    cxedtpajak->setAmount(tax + interest);

    // The last decision on this return, when there was one.
    const Query &h = *ZQkeringananpajak;
    if (!h.isEmpty()) {
        dateHistkeringanan->setDate(DateFromParts(h.value(QStringLiteral("REFHISTKERINGANAN_THRING")),
                                                  h.value(QStringLiteral("REFHISTKERINGANAN_BLRING")),
                                                  h.value(QStringLiteral("REFHISTKERINGANAN_HRRING"))));
        cxDBMaskEdit1->setText(text(h, "REFHISTKERINGANAN_NORING"));
        cxDBMaskEdit2->setText(text(h, "REFHISTKERINGANAN_NOSURAT"));
    }
    // Called last so the relief amounts reflect the stored percentage that was just loaded.
    recompute();
}

// Recomputes the relief from the stored return row and the typed percentage, treating an empty
// percentage as 0. "Tanpa Keringanan" shows the amount recorded by the last decision when there is
// one, otherwise the tax before relief.
void TFormPendataankeringananhiburan::recompute()
{
    if (!m_loaded)
        return;
    const std::optional<int> percent = returns::WholeNumber(edbkeringanan);
    const returns::ReliefAmounts amounts = returns::ReliefOfRow(*zqspt, percent.value_or(0));
    // When the row cannot be recomputed, the amounts already on screen stay unchanged.
    if (!amounts.refusal.isEmpty())
        return; // the amounts shown stay; the save says why
    const Money interest = zqspt->asMoney(QStringLiteral("BUSPT"));
    const Query &h = *ZQkeringananpajak;
    cxDBCurrencyEdit1->setAmount(amounts.tax);
    cxedtpajak->setAmount(amounts.tax + interest);
    cxDBCurrencyEdit3->setAmount(h.isEmpty() ? amounts.taxBefore
                                             : h.asMoney(QStringLiteral("REFHISTKERINGANAN_RPLAMA")));
    cxDBCurrencyEdit6->setAmount(amounts.relief);
    cxDBCurrencyEdit4->setAmount(interest);
    cxDBCurrencyEdit5->setAmount(amounts.tax);
}

// The same button clears the form while nothing is loaded and saves once a return is loaded.
void TFormPendataankeringananhiburan::baruSimpan()
{
    if (m_loaded)
        simpan();
    else
        clearWindow();
}

// Checks that the key fields still match the loaded return, that the percentage is given and at
// most 100, and that the decision date parses. It then collects the bound values, asks for
// confirmation, saves, and returns to the empty form only when the save succeeds.
void TFormPendataankeringananhiburan::simpan()
{
    const std::optional<ReturnKey> picked = pickedKey();
    if (!picked)
        return;
    // The number and period fields stay editable after loading, so a changed key would otherwise
    // attach the relief to a different return than the one shown.
    if (*picked != m_key) {
        Messages::warning(returns::KeyChanged);
        return;
    }
    returns::EntertainmentRelief relief;
    relief.key = m_key;
    const std::optional<int> percent = returns::WholeNumber(edbkeringanan);
    if (!percent) {
        Messages::warning(QStringLiteral("Keringanan masih kosong...!!!"));
        platform::ui::focusField(edbkeringanan);
        return;
    }
    if (*percent > 100) {
        Messages::warning(returns::ReliefTooLarge);
        platform::ui::focusField(edbkeringanan);
        return;
    }
    relief.percent = *percent;
    if (!dateHistkeringanan->readDate(&relief.decided)) {
        Messages::warning(QStringLiteral("Tanggal Keringanan bukan tanggal, tulis misalnya 17/08/2024...!!!"));
        platform::ui::focusField(dateHistkeringanan);
        return;
    }
    relief.registration = cxDBMaskEdit1->text().trimmed();
    relief.letter = cxDBMaskEdit2->text().trimmed();
    // The binder can refuse to collect its values, and the clerk can decline the confirmation;
    // either one stops the save.
    if (!m_binder.save(&relief.values) || !Messages::ask(QStringLiteral("APAKAH DATA AKAN Di SAVE?")))
        return;
    // A non-empty refusal from the save is shown, and the loaded return stays on screen.
    if (const QString refusal = returns::RelieveEntertainmentReturn(relief); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    clearWindow();
    ShowStatus(QString());
}
