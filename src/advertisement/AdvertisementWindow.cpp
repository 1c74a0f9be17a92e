/*
 * One window for entering advertisement tax returns. Its captions, rows and hidden fields are
 * chosen by an AdvertisementStyle: the medium (permanent, incidental or other), the 2016 rules and
 * reassessment. The search button runs cari: typedKey checks the key, checkTaxpayer reads the
 * taxpayer, the data module's shared return row is opened, and either a new row starts or the
 * stored one is offered. hitung reads the fields and reference queries, computes the tax and keeps
 * it in m_calc. simpan checks the key is unchanged, gathers the values in collect and stores them.
 * m_entry (None, New, Edit or Locked) decides which inputs, prints and captions are live.
 */
#include "advertisement/AdvertisementWindow.h"

#include "advertisement/rules/AdvertisementAccounts.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QuantityEdit.h"
#include "returns/ReturnControls.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/rules/Deadlines.h"
#include "returns/rules/ReturnRows.h"
#include "returns/rules/ReturnTables.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"
#include "services/upilihrekening.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::LookupCombo;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;
using platform::ui::namedGroup;
using platform::ui::namedList;
using platform::ui::QuantityEdit;

namespace advertisement {

namespace {

const QString NoAccount = QStringLiteral("Rekening Belum ditentukan....!!!");
const QString NotGroup = QStringLiteral("WP Bukan Golongan Reklame...!!!");

// Latin-1 text to QString, for column and field names passed as C strings.
QString s(const char *text) { return QString::fromLatin1(text); }

// A right-aligned quantity field with its caption and number of decimals, unparented until a
// layout takes it.
QuantityEdit *quantityField(const char *name, const QString &caption, int decimals)
{
    auto *edit = named<QuantityEdit>(nullptr, name);
    edit->setField(caption, decimals);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A right-aligned field for a figure of the calculation page, made through namedEdit with its flag
// set.
QLineEdit *display(const char *name)
{
    QLineEdit *edit = namedEdit(nullptr, name, true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Whole amounts are shown with 0 decimals and any other amount with 2, so 1500 shows no fraction
// and 1500.5 shows two places.
QString shownAmount(const Money &m) { return m.isWhole() ? m.toDisplay(0) : m.toDisplay(2); }

// Two widgets side by side in one form row.
QHBoxLayout *pair(QWidget *a, const QString &caption, QWidget *b)
{
    auto *row = new QHBoxLayout;
    row->addWidget(a, 1);
    if (b) {
        row->addWidget(new QLabel(caption));
        row->addWidget(b, 1);
    }
    return row;
}

} // namespace

AdvertisementWindow::AdvertisementWindow(const AdvertisementStyle &style, QWidget *parent)
    : WorkWindow(QString::fromLatin1(style.name), platform::ui::WindowKind::Working, parent), m_style(style),
      m_binder(this)
{
    setWindowTitle(style.caption);
    // Exactly one of the three medium flags holds for a style. They choose the captions, rows and
    // hidden fields below.
    const bool permanent = style.medium == Medium::Permanent, other = style.medium == Medium::Other;
    const bool incidental = style.medium == Medium::Incidental;
    // The queries are created here but get their SQL later: the reference lists on the first show,
    // and the taxpayer and base-price queries during look-up and account choice.
    zqdataview = named<Query>(this, "zqdataview");
    zhargadasar = named<Query>(this, "zhargadasar");
    Zkawasan = named<Query>(this, "Zkawasan");
    Zsudutpandang = named<Query>(this, "Zsudutpandang");
    Zketinggian = named<Query>(this, "Zketinggian");
    Zrefbobotreklame = named<Query>(this, "Zrefbobotreklame");
    Ztabjalan = named<Query>(this, "Ztabjalan");
    Zrefpanggung = named<Query>(this, "Zrefpanggung");
    Zjenisreklametarif = named<Query>(this, "Zjenisreklametarif");
    Zrefjenisposisi = named<Query>(this, "Zrefjenisposisi");

    // ScrollingPage returns the column layout and sets m_scroll; the four groups are added to this
    // column further down.
    m_column = returns::ScrollingPage(this, &m_scroll);
    QVBoxLayout *column = m_column;

    // "Pencarian Data": the taxpayer, the period, the location (and the kind).
    auto *search = new QGroupBox(QStringLiteral("Pencarian Data"));
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    lblsosial = named<QLabel>(nullptr, "lblsosial");
    lblsosial->setText(QStringLiteral("Sosial"));
    lblsosial->setFont(big);
    enopok = namedEdit(nullptr, "enopok");
    digitsOnly(enopok, 10);
    elokasi = namedEdit(nullptr, "elokasi");
    digitsOnly(elokasi, 5);
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datebulan = returns::PeriodPicker("datebulan", "MMMM");
    datehari = returns::PeriodPicker("datehari", "dd");
    // Kind letters for the other media. The box is editable so a letter can be typed, and it
    // starts with none chosen, which typedKey refuses on that window.
    cxComboBox1 = namedList(nullptr, "cxComboBox1", {s("M"), s("S"), s("B"), s("U"), s("R"), s("P")});
    cxComboBox1->setEditable(true);
    cxComboBox1->setCurrentIndex(-1);
    // The permanent window's look-up button is captioned as a process step, the others' as a
    // search. hitung and simpan strip & and > from this caption for their messages.
    cxButton4 =
        namedButton(nullptr, "cxButton4", permanent ? QStringLiteral("  &Proses  >>") : QStringLiteral("&Cari"));
    auto *periodRow = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{datetahun, datebulan, datehari})
        periodRow->addWidget(w);
    periodRow->addStretch();
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(lblnamaform);
    titleRow->addStretch();
    titleRow->addWidget(lblsosial);
    auto *fs = new QFormLayout(search);
    fs->addRow(titleRow);
    fs->addRow(QStringLiteral("No. Pokok WP"), enopok);
    // The other media are keyed on a date and the billboards on a period; the kind box is laid out
    // only on the other media's window.
    fs->addRow(other ? QStringLiteral("Tanggal Pajak") : QStringLiteral("Masa Pajak"), periodRow);
    fs->addRow(QStringLiteral("Lokasi"), elokasi);
    if (other)
        fs->addRow(QStringLiteral("Jenis Reklame"), cxComboBox1);
    else
        cxComboBox1->hide();
    fs->addRow(cxButton4);
    // The permanent return is keyed on the year alone, so its month and day pickers are hidden,
    // and typedKey leaves blp and hrp unset for it.
    if (permanent) {
        datebulan->hide();
        datehari->hide();
    }

    // " Perorangan ": the taxpayer and the account.
    auto *person = new QGroupBox(QStringLiteral(" Perorangan "));
    LblSptnama = named<QLabel>(nullptr, "LblSptnama");
    LblSptalamat = named<QLabel>(nullptr, "LblSptalamat");
    cxButtonEdit1 = namedEdit(nullptr, "cxButtonEdit1", true);
    btrekening = named<QToolButton>(nullptr, "btrekening");
    btrekening->setText(QStringLiteral("..."));
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    auto *accountRow = new QHBoxLayout;
    accountRow->addWidget(cxButtonEdit1, 1);
    accountRow->addWidget(btrekening);
    auto *fp = new QFormLayout(person);
    fp->addRow(QStringLiteral("Nama"), LblSptnama);
    fp->addRow(QStringLiteral("Alamat"), LblSptalamat);
    fp->addRow(QStringLiteral("Rekening"), accountRow);
    fp->addRow(QString(), lblrekening);

    // The return's dates and the way it is assessed.
    auto *dates = new QGroupBox;
    // ReturnDatesForm fills the group and hands back its three date boxes and the assessment-way
    // list.
    const returns::ReturnDates rd = returns::ReturnDatesForm(dates, "CARA");
    cxDateterimaspt = rd.received;
    cxDatebatasspt = rd.deadline;
    cxDateentryspt = rd.entry;
    CARA = rd.cara;

    // Page "  Pendataan Reklame   ": the advertisement.
    // The two pages stand one above the other: the entry, then the calculation.
    cxPageControl1 = named<QWidget>(nullptr, "cxPageControl1");
    auto *pages = new QVBoxLayout(cxPageControl1);
    pages->setContentsMargins(0, 0, 0, 0);
    m_page1 = namedGroup(nullptr, "cxTabSheet1", QStringLiteral("  Pendataan Reklame   "));
    auto *page1 = m_page1;
    auto *business = new QGroupBox(QStringLiteral("  Badan Usaha  "));
    auto *p1 = new QVBoxLayout(page1);
    p1->addWidget(business);
    cxDBTextEdit13 = namedEdit(nullptr, "cxDBTextEdit13");
    cxDateIzin = named<DateBox>(nullptr, "cxDateIzin");
    cxDBComboBox1 = namedList(nullptr, "cxDBComboBox1", {s("BARU"), s("PERPANJANGAN")});
    cxDBComboBox1->setCurrentIndex(-1);
    cxDBTextEdit4 = namedEdit(nullptr, "cxDBTextEdit4");
    cxDatespt = named<DateBox>(nullptr, "cxDatespt");
    cxDBTextEdit9 = namedEdit(nullptr, "cxDBTextEdit9");
    cxDBTextEdit3 = namedEdit(nullptr, "cxDBTextEdit3");
    cxDBMaskEdit5 = quantityField("cxDBMaskEdit5", QStringLiteral("Jumlah Reklame"), 0);
    cxDBComboBox4 = namedList(nullptr, "cxDBComboBox4", {s("T"), s("I")});
    cxDBComboBox4->setEnabled(false); // the kind is part of the row's key
    cxDBLookupComboBox5 = named<LookupCombo>(nullptr, "cxDBLookupComboBox5");
    cxDBLookupComboBox6 = named<LookupCombo>(nullptr, "cxDBLookupComboBox6");
    cxDBLookupComboBox7 = named<LookupCombo>(nullptr, "cxDBLookupComboBox7");
    cxDBLookupComboBox1 = named<LookupCombo>(nullptr, "cxDBLookupComboBox1");
    cxDBLookupComboBox2 = named<LookupCombo>(nullptr, "cxDBLookupComboBox2");
    cxDBLookupComboBox3 = named<LookupCombo>(nullptr, "cxDBLookupComboBox3");
    cxDBMaskEdit7 = namedEdit(nullptr, "cxDBMaskEdit7");
    cxDBMaskEdit6 = quantityField("cxDBMaskEdit6", QStringLiteral("Panjang"), 2);
    cxDBMaskEdit8 = quantityField("cxDBMaskEdit8", QStringLiteral("Lebar"), 2);
    cxDBTextEdit10 = namedEdit(nullptr, "cxDBTextEdit10");
    cxDBTextEdit6 = quantityField("cxDBTextEdit6", QStringLiteral("Keringanan"), 2);
    cxDBTextEdit11 = namedEdit(nullptr, "cxDBTextEdit11");
    cxrpnilaikontrak = returns::AmountField("cxrpnilaikontrak", QStringLiteral("Nilai Kontrak"));
    datepasangawal = named<DateBox>(nullptr, "datepasangawal");
    datepasangakhir = named<DateBox>(nullptr, "datepasangakhir");
    JUHR = named<QLabel>(nullptr, "JUHR");
    NITI = quantityField("NITI", QStringLiteral("Nilai Strategis"), 4);
    cxButton5 = namedButton(nullptr, "cxButton5", QStringLiteral("HITUNG"));

    // The stage of an incidental billboard's return; the street everywhere else.
    const bool stage = incidental && !style.reassessment;
    const bool tariffKinds = style.rules2016 && !other;
    const bool height = permanent || tariffKinds;
    auto *fb = new QFormLayout(business);
    m_entryForm = fb;
    fb->addRow(new QLabel(other ? QStringLiteral("Data SPT Reklame Melekat/Selebaran/Berjalan/Udara/suaRa/Peragaan")
                          : incidental ? QStringLiteral("Data SPT Reklame Insidental")
                                       : QStringLiteral("Data SPT Reklame Tetap")));
    fb->addRow(QStringLiteral("Penempatan"), pair(cxDBTextEdit13, QStringLiteral("Tgl Izin"), cxDateIzin));
    fb->addRow(QStringLiteral("Permohonan"), cxDBComboBox1);
    fb->addRow(QStringLiteral("No. SPT"), pair(cxDBTextEdit4, QStringLiteral("Tgl SPT"), cxDatespt));
    fb->addRow(QStringLiteral("Keterangan"), pair(cxDBTextEdit9, QString(), cxDBTextEdit3));
    // The other media get no kind box in this row, because their kind comes from the search box.
    fb->addRow(QStringLiteral("Jumlah Reklame"),
               pair(cxDBMaskEdit5, QStringLiteral("Jenis Reklame"), other ? nullptr : cxDBComboBox4));
    if (tariffKinds) {
        fb->addRow(QStringLiteral("Jenis Tarif Reklame"), cxDBLookupComboBox2);
        fb->addRow(QStringLiteral("Jenis Posisi Reklame"), cxDBLookupComboBox3);
    } else {
        cxDBLookupComboBox2->hide();
        cxDBLookupComboBox3->hide();
    }
    if (!other) {
        fb->addRow(QStringLiteral("Kels. Jalan"), cxDBLookupComboBox5);
        fb->addRow(QStringLiteral("SD pandang"), cxDBLookupComboBox6);
        fb->addRow(QStringLiteral("Ketinggian"), cxDBLookupComboBox7);
    } else {
        for (QWidget *w :
             std::initializer_list<QWidget *>{cxDBLookupComboBox5, cxDBLookupComboBox6, cxDBLookupComboBox7})
            w->hide();
    }
    fb->addRow(stage ? QStringLiteral("Panggung") : QStringLiteral("Kd Jalan"), cxDBLookupComboBox1);
    if (height)
        fb->addRow(QStringLiteral("Tinggi Rek."), cxDBMaskEdit7);
    else
        cxDBMaskEdit7->hide();
    fb->addRow(QStringLiteral("Panjang"), pair(cxDBMaskEdit6, QStringLiteral("Lebar"), cxDBMaskEdit8));
    fb->addRow(QStringLiteral("Isi Rek."), cxDBTextEdit10);
    fb->addRow(QStringLiteral("Keringanan"),
               pair(cxDBTextEdit6, QStringLiteral("%   Perpanjangan Ke"), cxDBTextEdit11));
    if (style.reassessment)
        cxrpnilaikontrak->hide(); // no contract floor when a billboard is taxed again
    else
        fb->addRow(QStringLiteral("Nilai Kontrak"), cxrpnilaikontrak);
    fb->addRow(QStringLiteral("Tanggal Awal"),
               pair(datepasangawal, QStringLiteral("Tanggal Berakhir"), datepasangakhir));
    fb->addRow(QStringLiteral("Lama Pemasangan ="), JUHR);
    pages->addWidget(m_page1);

    // The calculation page.
    m_page2 = namedGroup(nullptr, "cxTabSheet2",
                         other ? QStringLiteral("  Perhitungan Pajak II ") : QStringLiteral(" Perhitungan Pajak I"));
    auto *page2 = m_page2;
    lblbobot1 = named<QLabel>(nullptr, "lblbobot1");
    lblbobot2 = named<QLabel>(nullptr, "lblbobot2");
    lblbobot3 = named<QLabel>(nullptr, "lblbobot3");
    shownKaw = display("KAW");
    shownIdx = display("IDX");
    shownSp = display("SP");
    shownWeights = display("bobot");
    TARIFRP = display("TARIFRP");
    LUAS = display("LUAS");
    NISEWA = display("NISEWA");
    shownTarif = display("TARIF");
    shownPct = display("PCT");
    // The two product fields take other object names on the other media's window, so control()
    // finds them under those names there.
    eNSL = display(other ? "cxCurrencyEdit2" : "eNSL");
    cxCurrencyEdit1 = display(other ? "cxCurrencyEdit3" : "cxCurrencyEdit1");
    rppajakindex = display("rppajakindex");
    rppajakkontrak = display("rppajakkontrak");
    rppajak = display("rppajak");
    RPRINGAN = display("RPRINGAN");
    PAJAK = display("PAJAK");
    auto *f2 = new QFormLayout(page2);
    m_calcForm = f2;
    auto *scores = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{shownKaw, shownIdx, shownSp})
        scores->addWidget(w);
    auto *parts = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{lblbobot1, lblbobot2, lblbobot3})
        parts->addWidget(w);
    // On the other media the clerk types the strategic value into NITI, and the score rows are
    // hidden. The billboards get it from scores and weights, so NITI is read-only for them.
    if (other) {
        f2->addRow(new QLabel(QStringLiteral("A. Perhitungan NS dan HDPP")));
        f2->addRow(QStringLiteral("Nilai Strategis (NS)"), NITI);
        for (QWidget *w :
             std::initializer_list<QWidget *>{shownKaw, shownIdx, shownSp, lblbobot1, lblbobot2, lblbobot3})
            w->hide();
    } else {
        f2->addRow(new QLabel(QStringLiteral("A. Perhitungan Nilai Strategis (NS) = Perkalian antara bobot dan skor "
                                             "dari semua faktor nilai strategis (NS) dengan HDPP")));
        f2->addRow(QStringLiteral("Skor"), scores);
        f2->addRow(QStringLiteral("Bobot"), shownWeights);
        f2->addRow(QStringLiteral("Skor x Bobot"), parts);
        f2->addRow(QStringLiteral("Nilai Strategis (NS)"), NITI);
        NITI->setReadOnly(true);
    }
    f2->addRow(QStringLiteral("HDPP"), TARIFRP);
    f2->addRow(new QLabel(
        QStringLiteral("B. Perhitungan Nilai Sewa Reklame (NSR) = HDPP x NS x Luas x Jumlah x Periode Pasang")));
    f2->addRow(QStringLiteral("Harga Dasar / Tarif %"), pair(shownTarif, QString(), shownPct));
    f2->addRow(QStringLiteral("Nilai Strategis (NS) x HDPP ="), pair(eNSL, QString(), cxCurrencyEdit1));
    f2->addRow(QStringLiteral("Luas"), LUAS);
    f2->addRow(QStringLiteral("Nilai Sewa Reklame"), NISEWA);
    f2->addRow(new QLabel(QStringLiteral("C. Perbandingan Perhitungan Pajak ")));
    f2->addRow(QStringLiteral("Perhitungan Berdasarkan Index        ="), rppajakindex);
    f2->addRow(QStringLiteral("Perhitungan Berdasar Nilai Kontrak ="), rppajakkontrak);
    f2->addRow(QStringLiteral("Pajak Reklame                                    ="), rppajak);
    f2->addRow(new QLabel(QStringLiteral("D. Keringanan Pajak dan Denda ")));
    f2->addRow(QStringLiteral("Keringanan"), RPRINGAN);
    f2->addRow(QStringLiteral("Bayar"), PAJAK);
    pages->addWidget(m_page2);

    // The buttons, and the letter number of the removal order.
    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Baru"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak Izin Reklame"));
    // The receipt button also takes another object name on the other media's window.
    btJabong = namedButton(nullptr, other ? "cxButton8" : "cxButton6", QStringLiteral("&Cetak Jabong"));
    cxButton7 = namedButton(nullptr, "cxButton7", QStringLiteral("&Cetak Perintah Pengambilan"));
    Gbnosurat = namedGroup(nullptr, "Gbnosurat", QStringLiteral("Cetak Perintah Pengambilan"));
    nosurat = namedEdit(nullptr, "nosurat");
    keepEnter(nosurat);
    auto *fn = new QFormLayout(Gbnosurat);
    fn->addRow(QStringLiteral("Nomor Surat"), nosurat);
    Gbnosurat->hide();

    for (QWidget *w : std::initializer_list<QWidget *>{search, person, dates, cxPageControl1})
        column->addWidget(w);
    column->addStretch();
    // Below the scrolling page, always in view: the letter number of the
    // removal order and the buttons.
    layout()->addWidget(Gbnosurat);
    returns::FixedButtonRow(this, {cxButton5, btsimpan, btkeluar, cxButton2, btJabong, cxButton7});

    // The columns the clerk types.
    platform::ui::FormBinder &f = m_binder;
    // Each binding ties a field to a column, a caption and a length or decimals. The binder loads
    // them in startNew and showRow, and saves them in collect.
    f.text(cxDBTextEdit13, "NOIZIN", "Penempatan", 50);
    f.dateParts(cxDateIzin, "IZIN", "Tgl Izin");
    f.choice(cxDBComboBox1, "MOHON", "Permohonan");
    f.dateParts(cxDatespt, "SPT", "Tgl SPT");
    f.text(cxDBTextEdit9, "KTRE1", "Keterangan", 200);
    f.text(cxDBTextEdit3, "KTRE2", "Keterangan", 200);
    f.quantity(cxDBMaskEdit5, "JUMREK", "Jumlah Reklame", 0);
    if (tariffKinds) {
        f.code(cxDBLookupComboBox2, "REFJENISREKLAMETARIF_ID", "Jenis Tarif Reklame");
        f.code(cxDBLookupComboBox3, "REFJENISPOSISI_ID", "Jenis Posisi Reklame");
    }
    // The same list is bound to the stage column or to the street code column, matching the query
    // showEvent gives it.
    if (stage)
        f.code(cxDBLookupComboBox1, "REFPANGGUNG_ID", "Panggung");
    else
        f.code(cxDBLookupComboBox1, "KDJLN", "Kd Jalan");
    if (height)
        f.text(cxDBMaskEdit7, "NAIK", "Tinggi Rek.", 20);
    f.quantity(cxDBMaskEdit6, "PANJANG", "Panjang", 2);
    f.quantity(cxDBMaskEdit8, "LEBAR", "Lebar", 2);
    f.text(cxDBTextEdit10, "ISIRE", "Isi Rek.", 200);
    f.quantity(cxDBTextEdit6, "PCRINGAN", "Keringanan", 2);
    f.text(cxDBTextEdit11, "NOSPT", "Perpanjangan Ke", 30);
    f.dateParts(datepasangawal, "MRE", "Tanggal Awal");
    f.dateParts(datepasangakhir, "ARE", "Tanggal Berakhir");
    f.dateParts(cxDateterimaspt, "TSPT", "Tgl. Terima SPT");
    f.dateParts(cxDatebatasspt, "BSPT", "Tgl. Batas SPT");
    f.dateParts(cxDateentryspt, "ESPT", "Tgl. Entry SPT");
    f.choice(CARA, "CARA", "Cara Penghitungan");
    // Only on the other media is NITI typed and stored through the binder; the billboards' value
    // reaches the save from m_calc in collect.
    if (other)
        f.quantity(NITI, "NITI", "Nilai Strategis", 4);
    // The return number shows twice on the incidental window.
    if (incidental) {
        connect(cxDBTextEdit11, &QLineEdit::textChanged, cxDBTextEdit4, [this](const QString &t) {
            if (cxDBTextEdit4->text() != t)
                cxDBTextEdit4->setText(t);
        });
        connect(cxDBTextEdit4, &QLineEdit::textEdited, cxDBTextEdit11, &QLineEdit::setText);
    }

    // The fields setInputsEnabled switches together. The search fields and the calculation figures
    // are not in it, so they never follow the entry state.
    m_inputs = {cxDBTextEdit13,      cxDateIzin,          cxDBTextEdit4,       cxDatespt,           cxDBTextEdit9,
                cxDBTextEdit3,       cxDBMaskEdit5,       cxDBLookupComboBox5, cxDBLookupComboBox6, cxDBLookupComboBox7,
                cxDBLookupComboBox1, cxDBMaskEdit7,       cxDBMaskEdit6,       cxDBMaskEdit8,       cxDBTextEdit10,
                cxDBTextEdit6,       cxDBTextEdit11,      datepasangawal,      datepasangakhir,     cxDBComboBox1,
                cxrpnilaikontrak,    cxDateterimaspt,     cxDatebatasspt,      cxDateentryspt,      CARA,
                btrekening,          cxDBLookupComboBox2, cxDBLookupComboBox3};
    if (other)
        m_inputs << NITI;

    connect(cxButton4, &QPushButton::clicked, this, &AdvertisementWindow::cari);
    connect(cxButton5, &QPushButton::clicked, this, &AdvertisementWindow::hitung);
    connect(btsimpan, &QPushButton::clicked, this, &AdvertisementWindow::baruSimpan);
    connect(btkeluar, &QPushButton::clicked, this, &AdvertisementWindow::closeWindow);
    connect(btrekening, &QToolButton::clicked, this, &AdvertisementWindow::pilihRekening);
    // Enter in the account code opens the picker as its ellipsis does; on the
    // other media's windows the keyboard then moves on to the billboard's fields.
    keepEnter(cxButtonEdit1);
    // After the picker closes, focus goes to the placement field on the other media's window and
    // back to the code field elsewhere.
    connect(cxButtonEdit1, &QLineEdit::returnPressed, this,
            [this, other] { openPicker(other ? static_cast<QWidget *>(cxDBTextEdit13) : cxButtonEdit1); });
    connect(cxButton2, &QPushButton::clicked, this, &AdvertisementWindow::cetakIzin);
    connect(btJabong, &QPushButton::clicked, this, &AdvertisementWindow::cetakJabong);
    // The removal-order button toggles the letter-number box; Enter in its field prints the order.
    connect(cxButton7, &QPushButton::clicked, this, [this] {
        Gbnosurat->setVisible(Gbnosurat->isHidden());
        if (Gbnosurat->isVisible())
            nosurat->setFocus();
    });
    connect(nosurat, &QLineEdit::returnPressed, this, &AdvertisementWindow::cetakPerintahPengambilan);
    connect(cxDBLookupComboBox5, &LookupCombo::chosen, this, &AdvertisementWindow::readRoadClassKind);
    connect(cxDBMaskEdit8, &QLineEdit::editingFinished, this, &AdvertisementWindow::widthLeft);
    // Editing either display date recounts the days shown in JUHR.
    for (DateBox *box : {datepasangawal, datepasangakhir})
        connect(box, &QLineEdit::textChanged, this, &AdvertisementWindow::displayDaysChanged);
    // A changed account code re-reads the base price, but only while a return is entered or shown;
    // this is why showRow sets m_entry to Edit.
    connect(cxButtonEdit1, &QLineEdit::textChanged, this, [this] {
        if (m_entry != Entry::None)
            openBasePrice();
    });
    // Whoever closes the shared return row ends the return being entered.
    connect(row(), &Query::closed, this, [this] {
        m_entry = Entry::None;
        setInputsEnabled(false);
        updateState();
    });

    // The starting state: not social, no inputs, no prints, and the button captioned for a new
    // return.
    lblsosial->hide();
    setInputsEnabled(false);
    setPrintsEnabled(false);
    updateState();
}

AdvertisementWindow::~AdvertisementWindow() = default;

// Every window of this class reads and writes the data module's one return row.
Query *AdvertisementWindow::row() const { return dm()->ZQpendataan; }

// Social is read from the label's visibility. The constructor and loadReturnForEdit hide the
// label, and hitung passes the flag to the tax rules.
bool AdvertisementWindow::social() const { return !lblsosial->isHidden(); }

// The reference lists are opened on the first show only, guarded by m_opened, so showing the
// window again keeps the clerk's choices.
void AdvertisementWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    const bool permanent = m_style.medium == Medium::Permanent;
    // The permanent window offers only road classes 1, 2 and 3.
    Zkawasan->setSql(permanent ? QStringLiteral("select * from \"refkawasan\" where \"refkawasan_id\" in (1, 2, 3) "
                                                "order by \"refkawasan_id\"")
                               : QStringLiteral("select * from \"refkawasan\" order by \"refkawasan_id\""));
    Zkawasan->open();
    cxDBLookupComboBox5->setQuery(Zkawasan, QStringLiteral("refkawasan_nama"), QStringLiteral("refkawasan_skor"));
    cxDBLookupComboBox6->setQuery(Zsudutpandang, QStringLiteral("refsudutpandang_nama"),
                                  QStringLiteral("refsudutpandang_skor"));
    cxDBLookupComboBox7->setQuery(Zketinggian, QStringLiteral("refketinggian_nama"),
                                  QStringLiteral("refketinggian_skor"));
    // The angle and height lists depend on the road class's kind, so they are opened after
    // Zkawasan.
    readRoadClassKind();
    Zrefbobotreklame->setSql(QStringLiteral("select * from \"refbobotreklame\""));
    Zrefbobotreklame->open();
    // The same condition as stage in the constructor, so the list's query matches the column it
    // was bound to.
    if (m_style.medium == Medium::Incidental && !m_style.reassessment) {
        Zrefpanggung->setSql(QStringLiteral("select * from \"refpanggung\" order by REFPANGGUNG_ID"));
        Zrefpanggung->open();
        cxDBLookupComboBox1->setQuery(Zrefpanggung, QStringLiteral("REFPANGGUNG_NAMA"),
                                      QStringLiteral("REFPANGGUNG_ID"));
    } else {
        Ztabjalan->setSql(QStringLiteral("select * from \"tabjalan\" order by KODE"));
        Ztabjalan->open();
        cxDBLookupComboBox1->setQuery(Ztabjalan, QStringLiteral("NMJLN"), QStringLiteral("KODE"));
    }
    if (m_style.rules2016 && m_style.medium != Medium::Other) {
        Zjenisreklametarif->setSql(
            QStringLiteral("select * from \"refjenisreklametarif\" order by REFJENISREKLAMETARIF_ID"));
        Zjenisreklametarif->open();
        cxDBLookupComboBox2->setQuery(Zjenisreklametarif, QStringLiteral("REFJENISREKLAMETARIF_NAMA"),
                                      QStringLiteral("REFJENISREKLAMETARIF_ID"));
        Zrefjenisposisi->setSql(QStringLiteral("select * from \"refjenisposisi\" order by REFJENISPOSISI_ID"));
        Zrefjenisposisi->open();
        cxDBLookupComboBox3->setQuery(Zrefjenisposisi, QStringLiteral("REFJENISPOSISI_NAMA"),
                                      QStringLiteral("REFJENISPOSISI_ID"));
    }
    m_scroll->verticalScrollBar()->setValue(0);
    showPage(m_page1);
    // A return being reopened has set the period already.
    if (m_entry == Entry::None) {
        // A fresh window starts the year and month pickers at the first of today's month, and the
        // day picker at today, by the server's clock.
        const QDate today = ServerNow().date();
        datetahun->setDate(QDate(today.year(), today.month(), 1));
        datebulan->setDate(QDate(today.year(), today.month(), 1));
        datehari->setDate(today);
    }
}

void AdvertisementWindow::aboutToClose()
{
    // The row was never posted; nothing of it may be posted later.
    if (typing() || row()->state() == Query::State::Insert)
        row()->cancel();
    ShowStatus(QString());
}

// Whether a row counts as processed is judged from its signs. Such a return can be shown, but
// offerStored and loadReturnForEdit refuse to change it.
bool AdvertisementWindow::refusesChange(const Query &r) const
{
    return returns::IsProcessedReturn(returns::SignsOfRow(r));
}

QString AdvertisementWindow::store(returns::ReturnSave &save) { return returns::SaveReturn(save); }

// Sections are inserted before the stretch that ends the column, so they sit below the calculation
// pages.
void AdvertisementWindow::addSection(QWidget *section) { m_column->insertWidget(m_column->count() - 1, section); }

void AdvertisementWindow::addEntryRow(const QString &caption, QWidget *field) { m_entryForm->addRow(caption, field); }

void AdvertisementWindow::addCalculationRow(const QString &caption, QWidget *field)
{
    m_calcForm->addRow(caption, field);
}

// Finds any descendant by object name; null when none has the name.
QWidget *AdvertisementWindow::control(const char *name) const
{
    return findChild<QWidget *>(QString::fromLatin1(name));
}

// ---- the lists of the score model

void AdvertisementWindow::readRoadClassKind()
{
    // The angle and height classes of the chosen road class's kind (of the
    // first road class while none is chosen).
    const QVariant kind =
        Zkawasan->isOpen() && !Zkawasan->isEmpty() ? Zkawasan->value(QStringLiteral("refjenis_reklame")) : QVariant();
    // With no kind the bound value is null, and under SQL's rules a null comparison matches no
    // row, so both lists come up empty.
    Zsudutpandang->setSql(QStringLiteral("select * from \"refsudutpandang\" where \"refjenis_reklame\" = :kind "
                                         "order by \"refsudutpandang_skor\", \"refsudutpandang_nama\""));
    Zsudutpandang->bind(QStringLiteral("kind"), kind);
    Zsudutpandang->open();
    Zketinggian->setSql(QStringLiteral("select * from \"refketinggian\" where \"refjenis_reklame\" = :kind "
                                       "order by \"refketinggian_skor\", \"refketinggian_nama\""));
    Zketinggian->bind(QStringLiteral("kind"), kind);
    Zketinggian->open();
}

void AdvertisementWindow::chooseScore(LookupCombo *list, const char *field, const QVariant &score)
{
    // The lists keep scores, not ids: the first class with the stored score.
    const std::optional<Quantity> wanted = Quantity::fromVariant(score);
    Query *q = list->query();
    // A score that is not a number, or a list without an open query, clears the choice. The
    // combo's item data is the query row index, so findData(r) selects that row's item.
    if (wanted && q && q->isOpen())
        for (int r = 0; r < q->recordCount(); ++r)
            if (Quantity::fromVariant(q->valueAt(r, s(field))) == wanted) {
                list->setCurrentIndex(list->findData(r));
                return;
            }
    list->clearChoice();
}

// The score of the chosen row, found through the row index the combo keeps as its data; none
// without a choice or query.
std::optional<Quantity> AdvertisementWindow::chosenScore(LookupCombo *list, const char *field) const
{
    if (!list->hasChoice() || !list->query())
        return std::nullopt;
    return Quantity::fromVariant(list->query()->valueAt(list->currentData().toInt(), s(field)));
}

// ---- the look-up

QString AdvertisementWindow::kindLetter() const
{
    switch (m_style.medium) {
    case Medium::Permanent:
        return QStringLiteral("T");
    case Medium::Incidental:
        return QStringLiteral("I");
    case Medium::Other:
        break;
    }
    // The other media take the letter from the search box, trimmed and upper-cased: " m " gives
    // "M".
    return cxComboBox1->currentText().trimmed().toUpper();
}

// The checks run in order: the kind, the taxpayer number, the location, a known letter, then a
// real date, and stop at the first failure. With tell false it refuses silently, which is how
// simpan uses it.
std::optional<ReturnKey> AdvertisementWindow::typedKey(bool tell)
{
    const bool other = m_style.medium == Medium::Other;
    // refuse shows the message and focuses the field only when telling, and in both cases yields
    // no key.
    auto refuse = [tell](const QString &text, QWidget *field) {
        if (tell) {
            Messages::show(text);
            platform::ui::focusField(field);
        }
        return std::nullopt;
    };
    if (other && kindLetter().isEmpty())
        return refuse(QStringLiteral("Jenis Reklame Tidak Boleh Kosong !!!"), cxComboBox1);
    if (enopok->text().trimmed().isEmpty())
        return refuse(other ? QStringLiteral("Nopok Harus Diisi !!!")
                            : QStringLiteral(" Nopok Tidak Boleh Kosong...!!!"),
                      enopok);
    if (elokasi->text().trimmed().isEmpty())
        return refuse(other ? QStringLiteral("Lokasi Reklame Tidak Boleh Kosong !!!")
                            : QStringLiteral(" Lokasi Tidak Boleh Kosong...!!!"),
                      elokasi);
    if (other && !IsOtherMediaLetter(kindLetter()))
        return refuse(
            QStringLiteral("Jenis Reklame %1 Tidak Dikenal, pilih M, S, B, U, R, P atau A...!!!").arg(kindLetter()),
            cxComboBox1);
    ReturnKey key;
    key.table = QStringLiteral("sptre");
    key.nopok = enopok->text().trimmed().toLongLong();
    const int year = datetahun->date().year();
    // The year is kept as two digits, so 2024 becomes 24; showRow and openPrintRows work back from
    // this.
    key.thp = year % 100;
    key.ke = elokasi->text().trimmed().toInt();
    key.kdre = kindLetter();
    if (m_style.medium != Medium::Permanent) {
        key.blp = datebulan->date().month();
        key.hrp = datehari->date().day();
        // Month and day come from separate pickers, so a day the month lacks can be chosen: day 31
        // with month 2 is refused here.
        if (!QDate(year, key.blp, key.hrp).isValid())
            return refuse(QStringLiteral("%1 tidak valid, tanggal %2 tidak ada pada bulan %3...!!!")
                              .arg(other ? QStringLiteral("Tanggal Pajak") : QStringLiteral("Masa Pajak"))
                              .arg(key.hrp)
                              .arg(MonthName(key.blp)),
                          datehari);
    }
    return key;
}

void AdvertisementWindow::cari()
{
    // Any entry under way is cancelled before the new look-up, so the shared row never carries an
    // unstored return into the next one.
    abandon();
    setPrintsEnabled(false);
    const std::optional<ReturnKey> key = typedKey(true);
    if (!key)
        return;
    m_key = *key;
    if (!checkTaxpayer())
        return;
    returns::OpenReturnRow(*row(), m_key);
    // No row for the key means a new return starts; a found row is offered for reading or
    // changing.
    if (row()->isEmpty())
        startNew();
    else
        offerStored();
}

bool AdvertisementWindow::checkTaxpayer()
{
    zqdataview->setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
    zqdataview->bind(QStringLiteral("nopok"), m_key.nopok);
    zqdataview->open();
    LblSptnama->clear();
    LblSptalamat->clear();
    // Only the permanent window refuses an inactive taxpayer, and it does so before the group
    // check.
    if (m_style.medium == Medium::Permanent && zqdataview->asString(QStringLiteral("STA")) == u"N") {
        Messages::show(QStringLiteral("WP sudah non Aktif...!!!"));
        return false;
    }
    // A taxpayer that is not found and one outside group 2 get the same message.
    if (zqdataview->isEmpty() || zqdataview->asString(QStringLiteral("GOL")) != u"2") {
        Messages::show(NotGroup);
        return false;
    }
    LblSptnama->setText(zqdataview->asString(QStringLiteral("BNAMA")));
    LblSptalamat->setText(zqdataview->asString(QStringLiteral("BAL")));
    return true;
}

void AdvertisementWindow::startNew()
{
    // append puts the row in insert state; abandon and aboutToClose cancel it if it is never
    // stored.
    row()->append();
    m_binder.load(*row());
    m_entry = Entry::New;
    m_calc.reset();
    cxDBLookupComboBox5->clearChoice();
    cxDBLookupComboBox6->clearChoice();
    cxDBLookupComboBox7->clearChoice();
    // With -1 as the loaded index, any class chosen later differs from it, so collect writes the
    // scores of the classes chosen. A list left without a choice may equal -1 and is then not
    // written.
    m_loadedKaw = m_loadedIdx = m_loadedSp = -1;
    cxButtonEdit1->clear();
    lblrekening->clear();
    zhargadasar->close();
    cxDBComboBox4->setCurrentText(m_key.kdre);
    JUHR->clear();

    // The defaults of a new row: one advertisement, no relief, an official
    // assessment, received and entered today, due on the 10th of the month
    // after the period (the permanent window's period month is today's).
    const QDate today = ServerNow().date();
    cxDBMaskEdit5->setText(QStringLiteral("1"));
    CARA->setCurrentText(QStringLiteral("O"));
    for (DateBox *box : {cxDateterimaspt, cxDateentryspt})
        box->setDate(today);
    const int year = datetahun->date().year(), month = datebulan->date().month();
    // Due on the 10th of the month after the picked year and month; the permanent window's month
    // picker holds today's month from showEvent.
    cxDatebatasspt->setDate(ReturnDeadline(year, month, 10));
    if (m_style.medium == Medium::Other) {
        cxDBMaskEdit6->setText(QStringLiteral("1"));
        cxDBMaskEdit8->setText(QStringLiteral("1"));
        cxDBTextEdit6->clear();
    } else {
        cxDBTextEdit6->setText(QStringLiteral("0"));
    }
    if (m_style.medium == Medium::Permanent) {
        cxDatespt->setDate(today);
        cxDateIzin->setDate(today);
    }
    setInputsEnabled(true);
    updateState();

    if (m_style.medium == Medium::Other) {
        // The account of the kind letter: the first of its accounts.
        const AccountChoice choice = [this] {
            AccountChoice c;
            c.condition = QStringLiteral("NOPD = 11 and JEN between 83 and 90 and ayat like :ayat");
            c.values.insert(QStringLiteral("ayat"), QStringLiteral("4.1.1.4.%"));
            return c;
        }();
        Query account;
        // tblrek is wrapped with computed rekening and ayat columns so the condition can filter on
        // ayat. The kind's JEN narrows the accounts, or the four JEN values are used when the
        // letter has none.
        QString sql = QStringLiteral("select * from (select \"tblrek\".*, %1 as rekening, %2 as ayat from \"tblrek\" "
                                     "where \"tblrek\".NMREK is not null) a where ")
                          .arg(AccountCodeSql(QStringLiteral("tblrek")), AccountAyatSql(QStringLiteral("tblrek"))) +
                      choice.condition;
        if (const std::optional<int> jen = OtherMediaJenOfLetter(m_key.kdre))
            sql += QStringLiteral(" and JEN = %1").arg(*jen);
        else
            sql += QStringLiteral(" and JEN in (83, 87, 88, 89)");
        account.setSql(sql + QStringLiteral(" order by JEN, SUB"));
        account.bind(QStringLiteral("ayat"), QStringLiteral("4.1.1.4.%"));
        account.open();
        // When no account is found, only a message shows. The code field stays empty, so hitung
        // and collect refuse the return until one is picked.
        if (account.isEmpty()) {
            Messages::show(QStringLiteral("Rekening Reklame untuk Jenis %1 Tidak Ditemukan...!!!").arg(m_key.kdre));
        } else {
            // The first account's code parts and rate go into the row before takePickedAccount,
            // because openBasePrice reads the base price by the row's parts.
            for (const QString &part : AccountParts())
                row()->setValue(part, account.value(part));
            row()->setValue(QStringLiteral("TARIFPC"), account.value(QStringLiteral("PCT")));
            takePickedAccount(account);
        }
    }
    rowTaken();
    platform::ui::focusField(m_style.medium == Medium::Other ? static_cast<QWidget *>(cxDBTextEdit13)
                                                             : static_cast<QWidget *>(btrekening));
}

void AdvertisementWindow::offerStored()
{
    bool change = false;
    // The other media ask in a single message; the other windows first show returns::ReturnExists
    // and then ask.
    if (m_style.medium == Medium::Other) {
        change = Messages::ask(QStringLiteral("SPT Sudah pernah Diinputkan....!!, APAKAH DATA AKAN DIUBAH?"));
    } else {
        Messages::show(returns::ReturnExists);
        change = Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?"));
    }
    if (!change) {
        // Not changed: the stored row stays on screen, as it is, for reading.
        showRow(m_key);
        // showRow sets m_entry to Edit for its own use, so it is set back to None for the
        // read-only view.
        m_entry = Entry::None;
        setInputsEnabled(false);
        // The read-only view enables whichever prints printsWhenLocked allows.
        setPrintsEnabled(printsWhenLocked());
        updateState();
        return;
    }
    // A processed return is shown locked, and Entry::Locked keeps the calculate button disabled as
    // well.
    if (refusesChange(*row())) {
        Messages::show(returns::ReturnLocked);
        showRow(m_key);
        m_entry = Entry::Locked;
        setInputsEnabled(false);
        setPrintsEnabled(printsWhenLocked());
        updateState();
        return;
    }
    // The row is put in edit state before it is shown and the inputs come on.
    row()->edit();
    showRow(m_key);
    m_entry = Entry::Edit;
    setInputsEnabled(true);
    setPrintsEnabled(printsWhenEdited());
    updateState();
    rowTaken();
    platform::ui::focusField(btrekening);
}

void AdvertisementWindow::showRow(const ReturnKey &key)
{
    Query &r = *row();
    // The key is read back from the row itself, keeping only the table name from the key passed
    // in.
    m_key = returns::KeyOfRow(*returns::ReturnTableNamed(QStringLiteral("sptre")), r);
    m_key.table = key.table;
    m_calc.reset();
    m_entry = Entry::Edit; // the account code change below re-reads the base price
    // The pickers show the row's own key.
    enopok->setText(QString::number(m_key.nopok));
    // A row without a location shows an empty location field.
    elokasi->setText(m_key.ke ? QString::number(*m_key.ke) : QString());
    const int year = 2000 + m_key.thp;
    datetahun->setDate(QDate(year, 1, 1));
    // Month and day are set only where the row has them, so the permanent return's hidden month
    // and day pickers keep their dates.
    if (m_key.blp > 0)
        datebulan->setDate(QDate(year, m_key.blp, 1));
    if (m_key.blp > 0 && m_key.hrp > 0)
        datehari->setDate(QDate(year, m_key.blp, m_key.hrp));
    if (m_style.medium == Medium::Other)
        cxComboBox1->setCurrentText(m_key.kdre);
    cxDBComboBox4->setCurrentText(m_key.kdre);
    zqdataview->setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
    zqdataview->bind(QStringLiteral("nopok"), m_key.nopok);
    zqdataview->open();
    LblSptnama->setText(zqdataview->asString(QStringLiteral("BNAMA")));
    LblSptalamat->setText(zqdataview->asString(QStringLiteral("BAL")));

    // The binder loads first, then the score lists it does not cover. The indexes taken right
    // after let collect tell a changed class from the loaded one.
    m_binder.load(r);
    chooseScore(cxDBLookupComboBox5, "refkawasan_skor", r.value(QStringLiteral("KAW")));
    chooseScore(cxDBLookupComboBox6, "refsudutpandang_skor", r.value(QStringLiteral("IDX")));
    chooseScore(cxDBLookupComboBox7, "refketinggian_skor", r.value(QStringLiteral("SP")));
    m_loadedKaw = cxDBLookupComboBox5->currentIndex();
    m_loadedIdx = cxDBLookupComboBox6->currentIndex();
    m_loadedSp = cxDBLookupComboBox7->currentIndex();
    // Contract text that is not a decimal shows as an empty Money.
    const std::optional<Money> contract = Money::fromDecimal(r.asString(QStringLiteral("nilaikontrak")));
    cxrpnilaikontrak->setAmount(contract.value_or(Money()));
    showAccountOfRow();
    const std::optional<Quantity> ns = Quantity::fromVariant(r.value(QStringLiteral("NITI")));
    // The other media take the strategic value by the row's JEN when the row has none or zero.
    if (m_style.medium == Medium::Other && (!ns || ns->isZero()))
        if (const std::optional<Quantity> byJen = OtherMediaStrategicValue(int(r.asInteger(QStringLiteral("JEN")))))
            NITI->setQuantity(byJen);
    const Money price = r.asMoney(QStringLiteral("TARIFRP"));
    // The base price times the strategic value, rounded half-even to 4 places, shown in both
    // product fields. A NITI of none counts as Quantity's default.
    const Money product = price.times({ns.value_or(Quantity())}, Rounding::HalfEven, 4);
    eNSL->setText(shownAmount(product));
    cxCurrencyEdit1->setText(shownAmount(product));
    if (m_style.medium != Medium::Other)
        NITI->setQuantity(ns);
    // The display days follow the two dates shown; without them, as stored.
    const std::optional<int> days = m_style.medium == Medium::Permanent ? std::nullopt : displayDays();
    JUHR->setText(days ? QString::number(*days) : r.asString(QStringLiteral("JUHR")));
    LUAS->setText(r.asString(QStringLiteral("LUAS")));
    // The amounts shown as the calculation shows them.
    for (QLineEdit *e : {TARIFRP, NISEWA, rppajakindex, rppajakkontrak, rppajak, RPRINGAN, PAJAK}) {
        const QString column = e->objectName();
        e->setText(r.hasField(column) && !r.isNull(column) ? shownAmount(r.asMoney(column)) : QString());
    }
    showPage(m_page1);
}

void AdvertisementWindow::showAccountOfRow()
{
    const Query &r = *row();
    QStringList code;
    // The code parts are joined with dots, and a row with a null AYT shows no code at all.
    for (const QString &part : AccountParts())
        code << r.asString(part);
    // Showing the code re-reads the base-price row.
    cxButtonEdit1->setText(r.isNull(QStringLiteral("AYT")) ? QString() : code.join(QLatin1Char('.')));
    openBasePrice();
    lblrekening->setText(accountName());
}

QString AdvertisementWindow::accountName() const
{
    if (zhargadasar->isOpen() && !zhargadasar->isEmpty() && !zhargadasar->asString(QStringLiteral("NMREK")).isEmpty())
        return zhargadasar->asString(QStringLiteral("NMREK"));
    // An account without a base price is named as the budget names it.
    const Query &r = *row();
    if (!r.isOpen() || r.isNull(QStringLiteral("AYT")))
        return {};
    // The name is matched on five columns, PEND, PAD, PJK, AYT and JEN; the result is the display
    // text of the single value read.
    BoundStatement st(QStringLiteral("select NMREK from \"tblrek\" where PEND = :p0 and PAD = :p1 and PJK = :p2 and "
                                     "AYT = :p3 and JEN = :p4"),
                      {r.value(QStringLiteral("PEND")), r.value(QStringLiteral("PAD")), r.value(QStringLiteral("PJK")),
                       r.value(QStringLiteral("AYT")), r.value(QStringLiteral("JEN"))});
    return platform::db::displayText(st.scalar());
}

void AdvertisementWindow::openBasePrice()
{
    const Query &r = *row();
    QStringList conditions;
    QVariantList values;
    // One equality per code part, with placeholders numbered in order, so the third part becomes
    // its column = :p2.
    for (const QString &part : AccountParts()) {
        conditions << part + QStringLiteral(" = :p%1").arg(values.size());
        values << r.value(part);
    }
    // The 2016 rules read their base prices from a separate table.
    const QString table = m_style.rules2016 ? QStringLiteral("tblrnd_baru") : QStringLiteral("tblrnd");
    BoundStatement st(
        QStringLiteral("select * from \"%1\" where ").arg(table) + conditions.join(QStringLiteral(" and ")), values);
    st.applyTo(*zhargadasar);
    zhargadasar->open();
}

// ---- the account

void AdvertisementWindow::pilihRekening() { openPicker(btrekening); }

void AdvertisementWindow::openPicker(QWidget *returnTo)
{
    // The picker opens only while a return is entered.
    if (!typing()) {
        Messages::warning(returns::NotStarted);
        return;
    }
    showPage(m_page1);
    AccountChoice choice;
    choice.values.insert(QStringLiteral("ayat"), QStringLiteral("4.1.1.4.%"));
    choice.orderBy = QStringLiteral("JEN, SUB");
    // Each medium limits the accounts. The permanent window keeps the M2/TH unit. The incidental
    // window keeps the other units outside JEN 83 to 90, or 83 to 93 under the 2016 rules. The
    // other media keep only the row's own kind.
    switch (m_style.medium) {
    case Medium::Permanent:
        choice.condition = QStringLiteral("NOPD = 11 and SATUAN = 'M2/TH' and ayat like :ayat");
        break;
    case Medium::Incidental:
        choice.condition = m_style.rules2016
                               ? QStringLiteral("NOPD = 11 and COALESCE(SATUAN, '') <> 'M2/TH' and JEN not between 83 "
                                                "and 93 and ayat like :ayat")
                               : QStringLiteral("NOPD = 11 and COALESCE(SATUAN, '') <> 'M2/TH' and JEN not between 83 "
                                                "and 90 and ayat like :ayat");
        break;
    case Medium::Other:
        // The accounts of the row's kind only: the kind is the row's key.
        if (const std::optional<int> jen = OtherMediaJenOfLetter(m_key.kdre))
            choice.condition = QStringLiteral("NOPD = 11 and JEN = %1 and ayat like :ayat").arg(*jen);
        else
            choice.condition = QStringLiteral("NOPD = 11 and JEN in (83, 87, 88, 89) and ayat like :ayat");
        break;
    }
    // The field that gets focus after the picker; the callback may move it to the placement field.
    m_focusAfterPicker = returnTo;
    Tformpilihrekening *picker = OpenAccountPicker(choice, [this](const Query &account) {
        takePickedAccount(account);
        // The main window takes no input while the picker is shown: what counts is this window's own state.
        if (cxDBTextEdit13->isEnabledTo(this))
            m_focusAfterPicker = cxDBTextEdit13;
    });
    if (picker)
        connect(picker, &AccountPicker::closed, this, &AdvertisementWindow::pickerClosed, Qt::UniqueConnection);
}

void AdvertisementWindow::pickerClosed()
{
    // Focus returns only if the field is still enabled, for instance if the entry is still going;
    // the target is forgotten either way.
    if (m_focusAfterPicker && m_focusAfterPicker->isEnabled())
        platform::ui::focusField(m_focusAfterPicker);
    m_focusAfterPicker = nullptr;
}

void AdvertisementWindow::takePickedAccount(const Query &account)
{
    cxButtonEdit1->setText(account.asString(QStringLiteral("rekening")));
    openBasePrice();
    lblrekening->setText(accountName());
    const int jen = int(account.asInteger(QStringLiteral("JEN")));
    // Under the 2016 rules, an incidental account sets the tariff and position kinds its JEN
    // implies, and leaves a list as it is where the JEN gives none.
    if (m_style.medium == Medium::Incidental && m_style.rules2016) {
        const IncidentalTariff t = IncidentalTariffOfJen(jen);
        if (!t.tariffType.isEmpty())
            cxDBLookupComboBox2->chooseCode(t.tariffType);
        if (!t.placement.isEmpty())
            cxDBLookupComboBox3->chooseCode(t.placement);
    }
    if (m_style.medium == Medium::Other) {
        // On the other media, the account's JEN sets the display period from the searched year and
        // month, and sets the strategic value where the JEN has one.
        const OtherMediaTerms terms = OtherMediaTermsOfJen(jen, datetahun->date().year(), datebulan->date().month());
        setDisplayPeriod(terms.from, terms.to);
        if (const std::optional<Quantity> ns = OtherMediaStrategicValue(jen))
            NITI->setQuantity(ns);
    }
}

void AdvertisementWindow::setDisplayPeriod(const QDate &from, const QDate &to)
{
    datepasangawal->setDate(from);
    datepasangakhir->setDate(to);
}

// ---- display days, content text

std::optional<int> AdvertisementWindow::displayDays() const
{
    QDate from, to;
    // No count unless both dates read and are valid.
    if (!datepasangawal->readDate(&from) || !datepasangakhir->readDate(&to) || !from.isValid() || !to.isValid())
        return std::nullopt;
    return DisplayDays(from, to);
}

bool AdvertisementWindow::readDisplayPeriod(QDate *from, QDate *to, bool required)
{
    if (!datepasangawal->read(from) || !datepasangakhir->read(to))
        return false;
    // The days are counted from both dates on every window but the permanent billboard's.
    const bool counted = m_style.medium != Medium::Permanent;
    // half means one date is given, none means neither. The permanent window accepts a single
    // date. An empty pair is refused only when required: hitung requires the dates, collect does
    // not.
    const bool half = from->isValid() != to->isValid(), none = !from->isValid() && !to->isValid();
    if ((half && counted) || (none && required)) {
        Messages::show(QStringLiteral("Tanggal Awal dan Tanggal Berakhir Pemasangan Harus Diisi...!!!"));
        // Focus goes to whichever date is empty.
        platform::ui::focusField(from->isValid() ? datepasangakhir : datepasangawal);
        return false;
    }
    // Equal dates pass; only an end before the start is refused.
    if (from->isValid() && to->isValid() && *to < *from) {
        Messages::show(QStringLiteral("Tanggal Berakhir Tidak Boleh Sebelum Tanggal Awal...!!!"));
        platform::ui::focusField(datepasangakhir);
        return false;
    }
    return true;
}

bool AdvertisementWindow::readRelief(std::optional<Quantity> &relief)
{
    if (!cxDBTextEdit6->read(relief))
        return false;
    // More than 100 percent is refused; exactly 100, and no value at all, pass.
    if (relief && *relief > Quantity::whole(100)) {
        Messages::show(QStringLiteral("Keringanan tidak boleh lebih dari 100 %...!!!"));
        platform::ui::focusField(cxDBTextEdit6);
        return false;
    }
    return true;
}

void AdvertisementWindow::displayDaysChanged()
{
    // The permanent window never counts days from the dates, so JUHR keeps its stored text.
    if (m_style.medium == Medium::Permanent)
        return;
    const std::optional<int> days = displayDays();
    JUHR->setText(days ? QString::number(*days) : QString());
}

void AdvertisementWindow::widthLeft()
{
    // Runs when the width field finishes editing, and only while a return is entered. The content
    // text is rewritten from count, length and width, and on the billboards from the angle score
    // too.
    if (!typing())
        return;
    if (m_style.medium == Medium::Other)
        cxDBTextEdit10->setText(
            OtherMediaSizeText(cxDBMaskEdit5->text(), cxDBMaskEdit6->text(), cxDBMaskEdit8->text()));
    else
        cxDBTextEdit10->setText(BillboardSizeText(cxDBMaskEdit5->text(), cxDBMaskEdit6->text(), cxDBMaskEdit8->text(),
                                                  chosenScore(cxDBLookupComboBox6, "refsudutpandang_skor")));
}

// ---- the calculation

void AdvertisementWindow::hitung()
{
    // The checks run in order: locked, not entered, no account, no base-price row, no weights.
    // Each stops with its own message before anything is read.
    if (m_entry == Entry::Locked) {
        Messages::show(returns::ReturnLocked);
        return;
    }
    if (!typing()) {
        // The button's caption without & and >: "  &Proses  >>" gives "Proses".
        Messages::warning(QStringLiteral("Data SPT belum dicari, tekan tombol %1 terlebih dahulu...!!!")
                              .arg(cxButton4->text().remove(QLatin1Char('&')).remove(QLatin1Char('>')).trimmed()));
        return;
    }
    if (cxButtonEdit1->text().isEmpty()) {
        Messages::show(NoAccount);
        return;
    }
    if (!zhargadasar->isOpen() || zhargadasar->isEmpty()) {
        Messages::show(
            QStringLiteral("Harga Dasar Rekening %1 Belum Ada di Referensi...!!!").arg(cxButtonEdit1->text()));
        return;
    }
    if (Zrefbobotreklame->isEmpty()) {
        Messages::show(QStringLiteral("Bobot Reklame Belum Ada di Referensi...!!!"));
        return;
    }
    // The base price: TARIF, or the column of the chosen tariff kind.
    QString kindColumn;
    if (m_style.rules2016 && cxDBLookupComboBox2->hasChoice())
        kindColumn =
            Zjenisreklametarif
                ->valueAt(cxDBLookupComboBox2->currentData().toInt(), QStringLiteral("REFJENISREKLAMETARI_FIELDTARIF"))
                .toString();
    // BasePriceColumn resolves the kind's column, possibly empty, against the columns the
    // base-price row has. When it finds none, the message names the kind's column.
    const std::optional<QString> priceColumn = BasePriceColumn(kindColumn, zhargadasar->fieldNames());
    if (!priceColumn) {
        Messages::show(QStringLiteral("Kolom Tarif %1 Tidak Ada pada Harga Dasar Reklame...!!!").arg(kindColumn));
        return;
    }

    Calculation c;
    BillboardInput in;
    std::optional<Quantity> count, length, width, ns;
    // Any field that does not read stops the calculation, and nothing is kept or shown.
    if (!cxDBMaskEdit5->read(count) || !cxDBMaskEdit6->read(length) || !cxDBMaskEdit8->read(width) ||
        !readRelief(in.relief))
        return;
    std::optional<Money> contract;
    if (!cxrpnilaikontrak->read(contract))
        return;
    if (m_style.medium == Medium::Other && !NITI->read(ns))
        return;
    // Every window but the permanent one requires both display dates; the day count goes into JUHR
    // as soon as it is computed.
    if (m_style.medium != Medium::Permanent) {
        QDate from, to;
        if (!readDisplayPeriod(&from, &to, true))
            return;
        c.days = DisplayDays(from, to);
        JUHR->setText(QString::number(*c.days));
    }

    // A weight that is absent or not a number counts as Quantity's default; the weights come from
    // the weight table's current row.
    auto weight = [this](const char *field) {
        return Quantity::fromVariant(Zrefbobotreklame->value(s(field))).value_or(Quantity());
    };
    c.weights = {weight("refbobotreklame_kjalan"), weight("refbobotreklame_sudutpandang"),
                 weight("refbobotreklame_ketinggian")};
    // The other media use the typed NITI as the strategic value. The billboards combine the three
    // chosen scores with the weights.
    if (m_style.medium == Medium::Other) {
        c.parts.value = ns.value_or(Quantity());
    } else {
        c.parts = StrategicValue(chosenScore(cxDBLookupComboBox5, "refkawasan_skor"),
                                 chosenScore(cxDBLookupComboBox6, "refsudutpandang_skor"),
                                 chosenScore(cxDBLookupComboBox7, "refketinggian_skor"), c.weights);
    }
    // The base price is rounded half-even; a value that is not money counts as an empty Money.
    c.basePrice = Money::fromVariant(zhargadasar->value(*priceColumn)).value_or(Money()).rounded(Rounding::HalfEven);
    c.rate = Quantity::fromVariant(zhargadasar->value(QStringLiteral("PCT"))).value_or(Quantity());
    in.basePrice = c.basePrice;
    in.rate = c.rate;
    in.strategicValue = c.parts.value;
    in.length = length.value_or(Quantity());
    in.width = width.value_or(Quantity());
    in.count = count.value_or(Quantity());
    in.days = Quantity::whole(c.days.value_or(0));
    in.contractValue = contract.value_or(Money());
    in.social = social();
    // The contract value as decimal text, kept for collect, which stores it unless reassessing.
    c.contractText = in.contractValue.toDecimal();
    switch (m_style.medium) {
    case Medium::Permanent:
        c.tax = PermanentBillboardTax(in);
        break;
    case Medium::Incidental:
        c.tax = IncidentalBillboardTax(in);
        break;
    case Medium::Other: {
        const int jen = int(row()->asInteger(QStringLiteral("JEN")));
        // The other media divide by the JEN's period divisor and pass a flag set only for kind U.
        c.tax = OtherMediaTax(in, OtherMediaPeriodDivisor(jen), m_key.kdre == u"U");
        break;
    }
    }
    // If reassess returns false, nothing is kept or shown; m_calc changes only after it passes.
    if (!reassess(in, c.tax))
        return;
    m_calc = c;

    // The calculation page.
    const StrategicParts &p = c.parts;
    lblbobot1->setText(p.road.toDecimal());
    lblbobot2->setText(p.angle.toDecimal());
    lblbobot3->setText(p.height.toDecimal());
    auto score = [this](LookupCombo *list, const char *field) {
        const std::optional<Quantity> q = chosenScore(list, field);
        return q ? q->toDecimal() : QString();
    };
    shownKaw->setText(score(cxDBLookupComboBox5, "refkawasan_skor"));
    shownIdx->setText(score(cxDBLookupComboBox6, "refsudutpandang_skor"));
    shownSp->setText(score(cxDBLookupComboBox7, "refketinggian_skor"));
    shownWeights->setText(c.weights.road.toDecimal() + QStringLiteral(" / ") + c.weights.angle.toDecimal() +
                          QStringLiteral(" / ") + c.weights.height.toDecimal());
    // The billboards show the computed strategic value in NITI; the other media keep what was
    // typed.
    if (m_style.medium != Medium::Other)
        NITI->setQuantity(p.value);
    TARIFRP->setText(shownAmount(c.basePrice));
    shownTarif->setText(shownAmount(c.basePrice));
    shownPct->setText(c.rate.toDecimal());
    eNSL->setText(shownAmount(c.tax.priceTimesValue));
    cxCurrencyEdit1->setText(shownAmount(c.tax.priceTimesValue));
    // The area is shown to 6 places here, but collect stores it rounded to 4.
    LUAS->setText(c.tax.area.toDisplay(6));
    NISEWA->setText(shownAmount(c.tax.rentalValue));
    rppajakindex->setText(shownAmount(c.tax.comparison.byIndex));
    rppajakkontrak->setText(shownAmount(c.tax.comparison.byContract));
    rppajak->setText(shownAmount(c.tax.comparison.chosen));
    RPRINGAN->setText(shownAmount(c.tax.relief));
    PAJAK->setText(shownAmount(c.tax.tax));
    showPage(m_page2);
}

// ---- state

void AdvertisementWindow::showPage(QWidget *page)
{
    // The first page is shown by scrolling to the top, and any other page by scrolling it into
    // view with no margin.
    if (page == m_page1)
        m_scroll->verticalScrollBar()->setValue(0);
    else
        m_scroll->ensureWidgetVisible(page, 0, 0);
}

void AdvertisementWindow::setInputsEnabled(bool enabled)
{
    for (QWidget *w : m_inputs)
        w->setEnabled(enabled);
    // The calculate button follows the lock, not the argument: it stays enabled on a read-only
    // view so hitung can say why it will not run.
    cxButton5->setEnabled(m_entry != Entry::Locked);
}

void AdvertisementWindow::setPrintsEnabled(bool enabled)
{
    for (QPushButton *b : {cxButton2, btJabong, cxButton7})
        b->setEnabled(enabled);
    // Disabling the prints also hides the letter-number box.
    if (!enabled)
        Gbnosurat->hide();
}

void AdvertisementWindow::updateState()
{
    btsimpan->setText(typing() ? QStringLiteral("&Simpan") : QStringLiteral("&Baru"));
    cxButton5->setEnabled(m_entry != Entry::Locked);
}

void AdvertisementWindow::abandon()
{
    // The row is cancelled while entering, or while still in insert state, so an unstored new row
    // never stays in the shared query. The screen fields keep their text; clearForNew empties
    // them.
    if (typing() || row()->state() == Query::State::Insert)
        row()->cancel();
    m_entry = Entry::None;
    m_calc.reset();
    setInputsEnabled(false);
    updateState();
}

void AdvertisementWindow::clearForNew()
{
    // Dates, account, product fields and taxpayer labels are emptied, and the base-price and
    // taxpayer queries are closed. The key fields and the bound fields keep their text until the
    // next look-up loads them.
    for (DateBox *box : {cxDateIzin, cxDatespt, cxDateterimaspt, cxDatebatasspt, cxDateentryspt})
        box->clear();
    for (QLineEdit *e : {cxButtonEdit1, eNSL, cxCurrencyEdit1})
        e->clear();
    lblrekening->clear();
    LblSptnama->clear();
    LblSptalamat->clear();
    cxrpnilaikontrak->setAmount(Money());
    zhargadasar->close();
    zqdataview->close();
    showPage(m_page1);
    setPrintsEnabled(false);
    m_scroll->verticalScrollBar()->setValue(0);
    ShowStatus(QString());
}

// ---- "&Baru" and "&Simpan"

void AdvertisementWindow::baruSimpan()
{
    if (typing()) {
        simpan();
        return;
    }
    // "&Baru": the window is emptied for the next return, which starts with a look-up.
    abandon();
    clearForNew();
    enopok->setFocus();
}

bool AdvertisementWindow::collect(returns::ReturnSave &save)
{
    save.key = m_key;
    // Only a row started by startNew is saved as new; rows opened for change are saved as edits.
    save.isNew = m_entry == Entry::New;
    save.accountName = lblrekening->text();
    // audited is set on every medium but the other media.
    save.audited = m_style.medium != Medium::Other;
    QVariantMap &values = save.values;
    // A return is kept under its account: no save before one is chosen.
    if (cxButtonEdit1->text().isEmpty()) {
        Messages::show(NoAccount);
        platform::ui::focusField(cxButtonEdit1);
        return false;
    }
    // When the binder's save refuses a field, nothing further is checked.
    if (!m_binder.save(&values))
        return false;
    std::optional<Quantity> relief;
    if (!readRelief(relief))
        return false;
    std::optional<Money> contract;
    if (!cxrpnilaikontrak->read(contract))
        return false;
    // The period as the clerk gave it; one the window shows locked stays as recorded.
    QDate from, to;
    // The period is checked only while its fields are enabled for the clerk, and an empty pair
    // passes. Days are stored only when positive, and never on the permanent window.
    if (datepasangawal->isEnabledTo(this) && !readDisplayPeriod(&from, &to, false))
        return false;
    if (const std::optional<int> days = displayDays(); days && *days > 0 && m_style.medium != Medium::Permanent)
        values.insert(QStringLiteral("JUHR"), *days);
    const Query &r = *row();
    // The account parts and the rate are taken from the row, not from the code text shown.
    for (const QString &part : AccountParts())
        values.insert(part, r.value(part));
    values.insert(QStringLiteral("TARIFPC"), r.value(QStringLiteral("TARIFPC")));
    // The taxpayer's columns come from the taxpayer read at look-up or in showRow, with BKEC and
    // BKEL stored as KEC and KEL.
    values.insert(QStringLiteral("PR"), zqdataview->value(QStringLiteral("PR")));
    values.insert(QStringLiteral("GOL"), zqdataview->value(QStringLiteral("GOL")));
    values.insert(QStringLiteral("KEC"), zqdataview->value(QStringLiteral("BKEC")));
    values.insert(QStringLiteral("KEL"), zqdataview->value(QStringLiteral("BKEL")));
    // A new permanent return stores day 0, since its key has no day.
    if (save.isNew && m_style.medium == Medium::Permanent)
        values.insert(QStringLiteral("HRP"), 0);
    // LOKASI: the street's name (the incidental billboard's stage name).
    values.insert(QStringLiteral("LOKASI"),
                  cxDBLookupComboBox1->hasChoice() ? cxDBLookupComboBox1->currentText() : QVariant());
    // A score is written when the clerk chose another class.
    const struct {
        LookupCombo *list;
        int loaded;
        const char *column, *field;
    } scores[] = {{cxDBLookupComboBox5, m_loadedKaw, "KAW", "refkawasan_skor"},
                  {cxDBLookupComboBox6, m_loadedIdx, "IDX", "refsudutpandang_skor"},
                  {cxDBLookupComboBox7, m_loadedSp, "SP", "refketinggian_skor"}};
    // Only classes changed since loading are written, so a stored score that matches no class
    // stays as it was. The other media write no scores.
    if (m_style.medium != Medium::Other)
        for (const auto &sc : scores)
            if (sc.list->currentIndex() != sc.loaded) {
                const std::optional<Quantity> q = chosenScore(sc.list, sc.field);
                values.insert(s(sc.column), q ? q->toVariant() : QVariant());
            }
    // The calculated columns are written only when hitung ran during this entry; otherwise the
    // stored amounts stay. Area and strategic value are rounded half-even to 4 places.
    if (m_calc) {
        const Calculation &c = *m_calc;
        values.insert(QStringLiteral("KAWPC"), c.weights.road.toVariant());
        values.insert(QStringLiteral("SPPC"), c.weights.height.toVariant());
        values.insert(QStringLiteral("LUAS"), c.tax.area.rounded(Rounding::HalfEven, 4).toVariant());
        values.insert(QStringLiteral("TARIFRP"), c.basePrice.toVariant());
        values.insert(QStringLiteral("NITI"), c.parts.value.rounded(Rounding::HalfEven, 4).toVariant());
        values.insert(QStringLiteral("NISEWA"), c.tax.rentalValue.toVariant());
        values.insert(QStringLiteral("PAJAK"), c.tax.tax.toVariant());
        values.insert(QStringLiteral("RPRINGAN"), c.tax.relief.toVariant());
        if (!m_style.reassessment)
            values.insert(QStringLiteral("nilaikontrak"), c.contractText);
    }
    if (m_style.rules2016)
        values.insert(QStringLiteral("TAHUN_PERDA"), QStringLiteral("2016"));
    completeValues(values);
    return true;
}

void AdvertisementWindow::simpan()
{
    if (m_entry == Entry::Locked) {
        Messages::show(returns::ReturnLocked);
        return;
    }
    // The row keeps the key it was found or started by.
    const std::optional<ReturnKey> typed = typedKey(false);
    // typedKey runs without messages. Any difference in number, year, location or kind, and on the
    // dated windows in month or day, sends the clerk back to the look-up, so a row is never stored
    // under another key.
    if (!typed || typed->nopok != m_key.nopok || typed->thp != m_key.thp || typed->ke != m_key.ke ||
        typed->kdre != m_key.kdre ||
        (m_style.medium != Medium::Permanent && (typed->blp != m_key.blp || typed->hrp != m_key.hrp))) {
        Messages::warning(QStringLiteral("No. Pokok, Masa Pajak, Lokasi atau Jenis Reklame telah diubah, tekan tombol "
                                         "%1 sekali lagi...!!!")
                              .arg(cxButton4->text().remove(QLatin1Char('&')).remove(QLatin1Char('>')).trimmed()));
        return;
    }
    returns::ReturnSave save;
    if (!checkBeforeSave() || !collect(save))
        return;
    // The other media are stored without a question, as they were entered.
    if (m_style.medium != Medium::Other && !Messages::ask(QStringLiteral("APAKAH DATA AKAN Di SAVE?")))
        return;
    // store returns the refusal text, empty on success; on a refusal the entry stays open for
    // correction.
    if (const QString refusal = store(save); !refusal.isEmpty()) {
        Messages::show(refusal);
        return;
    }
    m_entry = Entry::None;
    m_calc.reset();
    // After a save the row is reopened by its key and shown read-only, with the prints enabled.
    returns::OpenReturnRow(*row(), m_key);
    setInputsEnabled(false);
    setPrintsEnabled(true);
    updateState();
}

// ---- reopened by the return search

QString AdvertisementWindow::loadReturnForEdit(const ReturnKey &key)
{
    // Gives the caller a message, empty when the return is open for editing. Any current entry is
    // abandoned first. A table other than sptre is refused before the row is opened; a row that is
    // not found, or a processed one, is refused after.
    abandon();
    if (key.table != u"sptre")
        return QStringLiteral("SPT tabel %1 tidak dapat dibuka pada form ini...!!!").arg(key.table);
    lblnamaform->setText(m_style.editTitle);
    lblsosial->hide();
    setPrintsEnabled(false);
    returns::OpenReturnRow(*row(), key);
    if (row()->isEmpty())
        return returns::ReturnNotFound;
    if (refusesChange(*row()))
        return returns::ReturnLocked;
    row()->edit();
    showRow(key);
    m_entry = Entry::Edit;
    setInputsEnabled(true);
    updateState();
    rowTaken();
    // The window is raised only once the return is open for editing; a refusal leaves it where it
    // was.
    platform::ui::Frame::bringToFront(this);
    return QString();
}

// ---- prints

void AdvertisementWindow::openPrintRows(bool wholeYear)
{
    // Without a shell host nothing opens, and each print returns before this is reached.
    ShellHost *host = ShellHost::instance();
    if (!host)
        return;
    BoundStatement st;
    // Each st.add binds a value and returns its placeholder, so the rows follow the key typed on
    // screen, not m_key. Null KE, BLP and HRP compare as 0, so location 0 matches rows without a
    // location.
    st.sql = QStringLiteral("select \"wpr\".*, \"sptre\".* from \"sptre\" inner join \"wpr\" on \"wpr\".NOPOK = "
                            "\"sptre\".NOPOK where \"sptre\".NOPOK = ") +
             st.add(enopok->text().trimmed().toLongLong()) + QStringLiteral(" and \"sptre\".THP = ") +
             st.add(datetahun->date().year() % 100) + QStringLiteral(" and COALESCE(\"sptre\".KE, 0) = ") +
             st.add(elokasi->text().trimmed().toInt());
    // wholeYear drops month and day, so the removal order reads every return of the year at that
    // location; the permanent window never filters on them.
    if (!wholeYear && m_style.medium != Medium::Permanent)
        st.sql += QStringLiteral(" and COALESCE(\"sptre\".BLP, 0) = ") + st.add(datebulan->date().month()) +
                  QStringLiteral(" and COALESCE(\"sptre\".HRP, 0) = ") + st.add(datehari->date().day());
    st.sql += QStringLiteral(" order by \"sptre\".BLP, \"sptre\".HRP, \"sptre\".KDRE");
    host->ZQreport->close();
    st.applyTo(*host->ZQreport);
    host->ZQreport->open();
}

void AdvertisementWindow::cetakIzin()
{
    ShellHost *host = ShellHost::instance();
    if (!host)
        return;
    openPrintRows(false);
    // Every permit template reads the same header; a field the window has no
    // value for stays empty.
    QString sides, height, tariffKind, position;
    // On the billboards, the side wording comes from the chosen angle score; the other media leave
    // it empty.
    if (m_style.medium != Medium::Other)
        sides = BillboardSideCount(chosenScore(cxDBLookupComboBox6, "refsudutpandang_skor")).wording;
    if (m_style.medium == Medium::Incidental)
        height = cxDBLookupComboBox7->currentText();
    if (m_style.rules2016) {
        // The names of the row's own tariff and position kinds; empty when it has none.
        auto name = [](const char *table, const char *nameColumn, const char *idColumn, const QVariant &id) {
            if (id.isNull())
                return QString();
            return platform::db::displayText(
                BoundStatement(
                    QStringLiteral("select %1 from \"%2\" where %3 = :p0").arg(s(nameColumn), s(table), s(idColumn)),
                    {id})
                    .scalar());
        };
        tariffKind = name("refjenisreklametarif", "REFJENISREKLAMETARIF_NAMA", "REFJENISREKLAMETARIF_ID",
                          cxDBLookupComboBox2->chosenCode());
        position =
            name("refjenisposisi", "REFJENISPOSISI_NAMA", "REFJENISPOSISI_ID", cxDBLookupComboBox3->chosenCode());
    }
    // Five header fields in this order, with their values at the same positions; HeaderRow makes
    // the single row the template reads through ZQvreport.
    const QStringList fields{QStringLiteral("sisi"), QStringLiteral("ketinggian"), QStringLiteral("jenistarif"),
                             QStringLiteral("jenisposisi"), QStringLiteral("nmrek")};
    const QVariantList values{sides, height, tariffKind, position, lblrekening->text()};
    host->ZQvreport->close();
    HeaderRow(fields, values).applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    // Every window but the permanent one prints the incidental permit template.
    PrintTemplate(m_style.medium == Medium::Permanent ? QStringLiteral("IZIN_PENYELENGGARAAN_REKLAME.fr3")
                                                      : QStringLiteral("IZIN_PENYELENGGARAAN_REKLAME_INSIDENTAL.fr3"));
}

void AdvertisementWindow::cetakJabong()
{
    ShellHost *host = ShellHost::instance();
    if (!host)
        return;
    // The receipt reads the rows of the typed key and date, with the account name in its header.
    openPrintRows(false);
    host->ZQvreport->close();
    HeaderRow({QStringLiteral("nmrek")}, {lblrekening->text()}).applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    PrintTemplate(QStringLiteral("TANDA_TERIMA_JABONG.fr3"));
}

void AdvertisementWindow::cetakPerintahPengambilan()
{
    ShellHost *host = ShellHost::instance();
    if (!host)
        return;
    // The permanent window prints with an empty letter number too.
    if ((m_style.medium != Medium::Permanent || m_style.reassessment) && nosurat->text().isEmpty())
        return;
    openPrintRows(true);
    host->ZQvreport->close();
    HeaderRow({QStringLiteral("nomorsurat"), QStringLiteral("nmrek")}, {nosurat->text(), lblrekening->text()})
        .applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    PrintTemplate(QStringLiteral("SURAT_PERINTAH_PENGAMBILAN_REKLAME.fr3"));
    // The box is hidden once the order has gone to print.
    Gbnosurat->hide();
}

} // namespace advertisement
