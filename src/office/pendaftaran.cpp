#include "office/pendaftaran.h"

#include "office/rules/RegisterRules.h"
#include "services/ReportHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"
#include "services/ShellHost.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using platform::db::Connection;
using platform::db::Query;
using platform::ui::LookupCombo;
using platform::ui::Messages;

namespace {
const QString Cream = QStringLiteral("background-color: #fffbf0;");

QString text(const QVariant &v) { return platform::db::displayText(v); }

bool numberTaken(qint64 nopok)
{
    Query q;
    q.setSql(QStringLiteral("select NOPOK from \"wpr\" where NOPOK = :nopok"));
    q.bind(QStringLiteral("nopok"), nopok);
    q.open();
    return !q.isEmpty();
}

// Chooses the item of a look-up list whose row holds the code; no choice when none does.
void chooseCode(LookupCombo *combo, const QString &codeField, const QVariant &code)
{
    Query *q = combo->query();
    if (q && q->isOpen() && !code.isNull()) {
        for (int row = 0; row < q->recordCount(); ++row) {
            if (text(q->valueAt(row, codeField)) == text(code)) {
                combo->setCurrentIndex(combo->findData(row));
                return;
            }
        }
    }
    combo->clearChoice();
}

QVariant chosenCode(const LookupCombo *combo, const QString &codeField)
{
    if (!combo->hasChoice() || !combo->query() || !combo->query()->isOpen())
        return {};
    return combo->query()->valueAt(combo->currentData().toInt(), codeField);
}
} // namespace

const Tfpendaftaran::DateField Tfpendaftaran::Dates[3] = {{"KU", "Tgl. Pengukuhan", &DataGroup::kukuh},
                            {"TRI", "Tgl. Formulir Diterima", &DataGroup::terima},
                            {"ENT", "Tgl. Formulir Entry", &DataGroup::entry}};

QLineEdit *Tfpendaftaran::lineEdit(const QString &name) { return platform::ui::named<QLineEdit>(nullptr, name); }

QLineEdit *Tfpendaftaran::dateBox(const QString &name)
{
    QLineEdit *e = lineEdit(name);
    e->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    return e;
}

QLabel *Tfpendaftaran::caption(const QString &t, const QString &name)
{
    auto *l = new QLabel(t);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

Tfpendaftaran::Tfpendaftaran(QWidget *parent)
    : WorkWindow(QStringLiteral("fpendaftaran"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("FORMULIR PENDAFTARAN"));

    ZQpendaftaran = new Query(this);
    ZQpendaftaran->setObjectName(QStringLiteral("ZQpendaftaran"));
    ZQpendaftaran->setUpdateTable(QStringLiteral("wpr"), {QStringLiteral("NOPOK")});
    auto makeList = [this](const char *name) {
        auto *q = new Query(this);
        q->setObjectName(QString::fromLatin1(name));
        return q;
    };
    zqkecamatan = makeList("zqkecamatan");
    zqkecamatanbu = makeList("zqkecamatanbu");
    zqkelurahan = makeList("zqkelurahan");
    zqkelurahanbu = makeList("zqkelurahanbu");
    ZQtabbdu = makeList("ZQtabbdu");

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setWidgetResizable(true);
    m_scroll->verticalScrollBar()->setSingleStep(10);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollcontent"));
    auto *column = new QVBoxLayout(content);

    // " Pilihan "
    auto *pilihan = new QGroupBox(QStringLiteral(" Pilihan "));
    pilihan->setObjectName(QStringLiteral("cxGroupBox1"));
    lblnamaform = caption(QString(), QStringLiteral("lblnamaform"));
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    eform = lineEdit(QStringLiteral("eform"));
    digitsOnly(eform);
    cxDBComboBox3 = new QComboBox;
    cxDBComboBox3->setObjectName(QStringLiteral("cxDBComboBox3"));
    cxDBComboBox3->addItems({QStringLiteral("P"), QStringLiteral("R")});
    cxDBComboBox5 = new QComboBox;
    cxDBComboBox5->setObjectName(QStringLiteral("cxDBComboBox5"));
    textnoform = lineEdit(QStringLiteral("textnoform"));
    cxDBTextEditnopokl = lineEdit(QStringLiteral("cxDBTextEditnopokl"));
    digitsOnly(cxDBTextEditnopokl);
    Lblnopemilik = caption(QStringLiteral("No. Pemilik "), QStringLiteral("Lblnopemilik"));
    auto *fp = new QFormLayout(pilihan);
    fp->addRow(lblnamaform);
    fp->addRow(QStringLiteral("No. Pokok"), eform);
    fp->addRow(QStringLiteral("Jenis Penerimaan"), cxDBComboBox3);
    fp->addRow(QStringLiteral("Golongan"), cxDBComboBox5);
    fp->addRow(QStringLiteral("No. Formulir"), textnoform);
    fp->addRow(Lblnopemilik, cxDBTextEditnopokl);

    // The two address groups: the owner and the business.
    struct Address {
        QLineEdit *nama;
        QPlainTextEdit *alamat;
        LookupCombo *kec, *kel;
        QLineEdit *rtrw, *pos, *atel, *tel, *kota;
    };
    auto addressGroup = [this](const QString &title, const QString &groupName, const QStringList &names,
                               Query *kecList, Query *kelList) {
        auto *g = new QGroupBox(title);
        g->setObjectName(groupName);
        Address a;
        a.nama = lineEdit(names[0]);
        a.alamat = new QPlainTextEdit;
        a.alamat->setObjectName(names[1]);
        a.alamat->setTabChangesFocus(true);
        a.alamat->setFixedHeight(60);
        a.kec = new LookupCombo;
        a.kec->setObjectName(names[2]);
        a.kec->setQuery(kecList, QStringLiteral("TAMPIL"));
        a.kel = new LookupCombo;
        a.kel->setObjectName(names[3]);
        a.kel->setQuery(kelList, QStringLiteral("TAMPIL"));
        a.rtrw = lineEdit(names[4]);
        a.pos = lineEdit(names[5]);
        a.atel = lineEdit(names[6]);
        a.atel->setMaximumWidth(70);
        a.tel = lineEdit(names[7]);
        a.kota = lineEdit(names[8]);
        auto *phone = new QHBoxLayout;
        phone->addWidget(a.atel);
        phone->addWidget(a.tel);
        auto *f = new QFormLayout(g);
        f->addRow(QStringLiteral("Nama"), a.nama);
        f->addRow(QStringLiteral("Alamat"), a.alamat);
        f->addRow(QStringLiteral("Kecamatan"), a.kec);
        f->addRow(QStringLiteral("Kelurahan"), a.kel);
        f->addRow(QStringLiteral("RT/RW"), a.rtrw);
        f->addRow(QStringLiteral("Kode Pos"), a.pos);
        f->addRow(QStringLiteral("No. Telpon"), phone);
        f->addRow(QStringLiteral("Kota"), a.kota);
        // The villages of the chosen district, without village 0.
        connect(a.kec, &LookupCombo::chosen, this, [kecList, kelList](int row) {
            kelList->setSql(QStringLiteral("select KEC, KEL, NMKEL, COALESCE(NMKEL, '') || ' - ' || CAST(KEL AS "
                                           "VARCHAR(10)) AS TAMPIL from \"tabkel\" where KEC = :kec and KEL > 0 "
                                           "order by KEL"));
            kelList->bind(QStringLiteral("kec"), kecList->valueAt(row, QStringLiteral("KEC")));
            kelList->open();
        });
        return std::pair{g, a};
    };
    auto [perorangan, p] = addressGroup(
        QStringLiteral(" Perorangan "), QStringLiteral("cxGroupBox2"),
        {QStringLiteral("enama"), QStringLiteral("ealamat"), QStringLiteral("lookkec"), QStringLiteral("lookkel"),
         QStringLiteral("ertrw"), QStringLiteral("epos"), QStringLiteral("eatelpon"), QStringLiteral("etelpon"),
         QStringLiteral("ekota")},
        zqkecamatan, zqkelurahan);
    auto [badan, b] = addressGroup(
        QStringLiteral("  Badan Usaha  "), QStringLiteral("cxGroupBox3"),
        {QStringLiteral("enamabu"), QStringLiteral("ealamatbu"), QStringLiteral("lookkecbu"),
         QStringLiteral("lookkelbu"), QStringLiteral("ertrwbu"), QStringLiteral("eposbu"),
         QStringLiteral("eatelponbu"), QStringLiteral("etelponbu"), QStringLiteral("ekotabu")},
        zqkecamatanbu, zqkelurahanbu);
    lookkec = p.kec;
    lookkel = p.kel;
    lookkecbu = b.kec;
    lookkelbu = b.kel;

    // The registration data of a person and of a business.
    auto caraCombo = [](const QString &name) {
        auto *c = new QComboBox;
        c->setObjectName(name);
        c->addItems({QStringLiteral("O"), QStringLiteral("S")});
        c->setCurrentIndex(-1);
        return c;
    };
    auto dataGroup = [&](const QString &title, const QString &groupName, const QStringList &names) {
        DataGroup d;
        d.group = new QGroupBox(title);
        d.group->setObjectName(groupName);
        d.kukuh = dateBox(names[0]);
        d.nokukuh = lineEdit(names[1]);
        d.terima = dateBox(names[2]);
        d.entry = dateBox(names[3]);
        d.cara = caraCombo(names[4]);
        d.type = new LookupCombo;
        d.type->setObjectName(names[5]);
        d.type->setQuery(ZQtabbdu, QStringLiteral("TAMPIL"));
        d.form = new QFormLayout(d.group);
        d.form->addRow(QStringLiteral("Tgl. Pengukuhan"), d.kukuh);
        d.form->addRow(QStringLiteral("No. Pengukuhan"), d.nokukuh);
        d.form->addRow(QStringLiteral("Tgl. Formulir Diterima"), d.terima);
        d.form->addRow(QStringLiteral("Tgl. Formulir Entry"), d.entry);
        d.form->addRow(QStringLiteral("Cara Penghitungan"), d.cara);
        d.form->addRow(QStringLiteral("Bidang Usaha"), d.type);
        return d;
    };
    m_pribadi = dataGroup(
        QStringLiteral("  Pendataan Pribadi"), QStringLiteral("cxGroupBox4"),
        {QStringLiteral("cxDateEdittglkukuh"), QStringLiteral("nokukuh"), QStringLiteral("cxDateEdittglterima"),
         QStringLiteral("cxDateEditentry"), QStringLiteral("cxDBComboBox2"), QStringLiteral("cxDBLookupComboBox3")});
    m_badan = dataGroup(
        QStringLiteral("  Pendataan Badan Usaha "), QStringLiteral("cxGroupBox6"),
        {QStringLiteral("cxDateEdittglkukuhbu"), QStringLiteral("nokukuhbu"), QStringLiteral("cxDateEdittglterimabu"),
         QStringLiteral("cxDateEdittglentrybu"), QStringLiteral("cxDBComboBox1"), QStringLiteral("cxDBLookupComboBox2")});
    DBCheckBox1 = new QCheckBox(QStringLiteral("Status WP Pajak Air Tanah, Centang Jika Penetapan Flat"));
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->hide();
    m_pribadi.form->addRow(DBCheckBox1);

    // The status of a registered taxpayer.
    cxGroupBox5 = new QGroupBox(QStringLiteral(" Pilihan "));
    cxGroupBox5->setObjectName(QStringLiteral("cxGroupBox5"));
    checkStatus = new QCheckBox(QStringLiteral("Check  Bila user Aktif"));
    checkStatus->setObjectName(QStringLiteral("cbstatus"));
    QLineEdit *ealasan = lineEdit(QStringLiteral("ealasan"));
    auto *f5 = new QFormLayout(cxGroupBox5);
    f5->addRow(QStringLiteral("Status WP"), checkStatus);
    f5->addRow(QStringLiteral("Alasan Tidak Aktif"), ealasan);
    cxGroupBox5->hide();

    btsimpan = new QPushButton(QStringLiteral("&Baru"));
    btsimpan->setObjectName(QStringLiteral("btsimpan"));
    btkeluar = new QPushButton(QStringLiteral("&Keluar"));
    btkeluar->setObjectName(QStringLiteral("btkeluar"));
    btcetak = new QPushButton(QStringLiteral("&Cetak Kartu"));
    btcetak->setObjectName(QStringLiteral("btcetak"));
    auto *buttons = platform::ui::buttonRow({btsimpan, btcetak, btkeluar});

    for (QWidget *w : std::initializer_list<QWidget *>{pilihan, perorangan, badan, m_pribadi.group, m_badan.group, cxGroupBox5})
        column->addWidget(w);
    column->addLayout(buttons);
    column->addStretch();
    m_scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    // The columns of the row, in the order a row is loaded (the district
    // before its village, the group before the business types it offers).
    // Widths are those of the register table.
    bind(eform, QStringLiteral("NOPOK"), QStringLiteral("No. Pokok"));
    bind(cxDBComboBox3, QStringLiteral("PR"), QStringLiteral("Jenis Penerimaan"));
    bind(cxDBComboBox5, QStringLiteral("GOL"), QStringLiteral("Golongan"));
    bind(textnoform, QStringLiteral("NOFP"), QStringLiteral("No. Formulir"), 30);
    bind(cxDBTextEditnopokl, QStringLiteral("NOPOKL"), QStringLiteral("No. Pemilik"), 30);
    const QString prefixes[2] = {QStringLiteral("P"), QStringLiteral("B")};
    const QString owners[2] = {QString(), QStringLiteral(" Badan Usaha")};
    const Address *addresses[2] = {&p, &b};
    for (int i = 0; i < 2; ++i) {
        const QString &x = prefixes[i];
        const Address &a = *addresses[i];
        bind(a.nama, x + QStringLiteral("NAMA"), QStringLiteral("Nama") + owners[i], 100);
        bind(a.alamat, x + QStringLiteral("AL"), QStringLiteral("Alamat") + owners[i], 200);
        bind(a.kec, x + QStringLiteral("KEC"), QStringLiteral("Kecamatan") + owners[i], 0, QStringLiteral("KEC"));
        bind(a.kel, x + QStringLiteral("KEL"), QStringLiteral("Kelurahan") + owners[i], 0, QStringLiteral("KEL"));
        bind(a.rtrw, x + QStringLiteral("RTRW"), QStringLiteral("RT/RW") + owners[i], 20);
        bind(a.pos, x + QStringLiteral("POS"), QStringLiteral("Kode Pos") + owners[i], 10);
        bind(a.atel, x + QStringLiteral("ATEL"), QStringLiteral("Kode Area Telpon") + owners[i], 10);
        bind(a.tel, x + QStringLiteral("TEL"), QStringLiteral("No. Telpon") + owners[i], 30);
        bind(a.kota, x + QStringLiteral("KOTA"), QStringLiteral("Kota") + owners[i], 50);
    }
    // Only the shown data group writes (each offers NOKU and CARA); the
    // personal group chooses the owner's business type, the business group the business's.
    for (const DataGroup *g : {&m_pribadi, &m_badan}) {
        bind(g->nokukuh, QStringLiteral("NOKU"), QStringLiteral("No. Pengukuhan"), 30);
        bind(g->cara, QStringLiteral("CARA"), QStringLiteral("Cara Penghitungan"));
        bind(g->type, g == &m_pribadi ? QStringLiteral("PBU") : QStringLiteral("BBU"), QStringLiteral("Bidang Usaha"), 0,
             QStringLiteral("KDBU"));
    }
    bind(DBCheckBox1, QStringLiteral("FLAT"), QStringLiteral("Penetapan Flat"));
    bind(checkStatus, QStringLiteral("STA"), QStringLiteral("Status WP"));
    bind(ealasan, QStringLiteral("ALSNON"), QStringLiteral("Alasan Tidak Aktif"), 200);

    connect(cxDBComboBox5, &QComboBox::currentTextChanged, this, &Tfpendaftaran::filterBusinessTypes);
    connect(m_pribadi.type, &LookupCombo::chosen, this, [this] {
        DBCheckBox1->setVisible(!m_business &&
                                text(chosenCode(m_pribadi.type, QStringLiteral("KDBU"))).trimmed() == QStringLiteral("AIR"));
    });
    connect(btsimpan, &QPushButton::clicked, this, &Tfpendaftaran::baruSimpan);
    connect(btcetak, &QPushButton::clicked, this, &Tfpendaftaran::cetakKartu);
    connect(btkeluar, &QPushButton::clicked, this, &Tfpendaftaran::keluar);
    for (QLineEdit *e : {eform, textnoform, cxDBTextEditnopokl})
        e->installEventFilter(this);
    updateState();
}

Tfpendaftaran::~Tfpendaftaran()
{
    // The number check must not run while the controls are taken down.
    for (QLineEdit *e : {eform, textnoform, cxDBTextEditnopokl})
        e->removeEventFilter(this);
}

void Tfpendaftaran::setTitle(const QString &title) { lblnamaform->setText(title); }

void Tfpendaftaran::bind(QWidget *widget, const QString &field, const QString &caption, int width, const QString &codeField)
{
    m_bindings.append({widget, field, caption, width, codeField, QVariant()});
}

QVariant Tfpendaftaran::widgetValue(const Binding &b) const
{
    if (auto *lookup = qobject_cast<LookupCombo *>(b.widget))
        return chosenCode(lookup, b.codeField);
    if (auto *combo = qobject_cast<QComboBox *>(b.widget))
        return combo->currentText();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(b.widget))
        return memo->toPlainText();
    if (auto *check = qobject_cast<QCheckBox *>(b.widget)) {
        if (b.field == QStringLiteral("FLAT"))
            return check->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
        return check->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    }
    const QString t = static_cast<QLineEdit *>(b.widget)->text();
    if (b.widget == eform)
        return t.isEmpty() ? QVariant() : QVariant(t.toLongLong());
    if (b.field == QStringLiteral("ALSNON"))
        return t.toUpper();
    return t;
}

void Tfpendaftaran::setWidgetValue(const Binding &b, const QVariant &value)
{
    const QString t = text(value);
    if (auto *lookup = qobject_cast<LookupCombo *>(b.widget))
        chooseCode(lookup, b.codeField, value);
    else if (auto *combo = qobject_cast<QComboBox *>(b.widget))
        combo->setCurrentIndex(combo->findText(t));
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(b.widget))
        memo->setPlainText(t);
    else if (auto *check = qobject_cast<QCheckBox *>(b.widget))
        check->setChecked(b.field == QStringLiteral("FLAT") ? t == QStringLiteral("T") : t != QStringLiteral("N"));
    else
        static_cast<QLineEdit *>(b.widget)->setText(t);
}

void Tfpendaftaran::loadRow()
{
    const bool hasRow = ZQpendaftaran->isOpen() && ZQpendaftaran->recNo() >= 0;
    for (Binding &b : m_bindings) {
        setWidgetValue(b, hasRow ? ZQpendaftaran->value(b.field) : QVariant());
        b.loaded = widgetValue(b);
    }
}

bool Tfpendaftaran::isTyping() const
{
    return ZQpendaftaran->state() == Query::State::Insert || ZQpendaftaran->state() == Query::State::Edit;
}

void Tfpendaftaran::updateState()
{
    const bool typing = isTyping();
    const bool inserting = ZQpendaftaran->state() == Query::State::Insert;
    btsimpan->setText(typing ? QStringLiteral("&Simpan") : QStringLiteral("&Baru"));
    btcetak->setEnabled(!typing);
    eform->setReadOnly(!inserting);
    eform->setStyleSheet(inserting ? QString() : Cream);
}

void Tfpendaftaran::showKind(bool business, bool statusGroup)
{
    m_business = business;
    m_pribadi.group->setVisible(!business);
    m_badan.group->setVisible(business);
    Lblnopemilik->setVisible(business);
    cxDBTextEditnopokl->setVisible(business);
    if (!business)
        DBCheckBox1->hide();
    cxGroupBox5->setVisible(statusGroup);
}

void Tfpendaftaran::filterBusinessTypes(const QString &gol)
{
    ZQtabbdu->setSql(QStringLiteral("select KDBU, NMBU, GOL, KDBU || ' - ' || COALESCE(NMBU, '') AS TAMPIL "
                                    "from \"tabbdu\" where GOL = :gol order by KDBU"));
    ZQtabbdu->bind(QStringLiteral("gol"), gol.toInt());
    ZQtabbdu->open();
}

void Tfpendaftaran::resetDates()
{
    const QString today = registerrules::FormatDate(ServerNow().date());
    for (const DataGroup *g : {&m_pribadi, &m_badan})
        for (const auto &d : Dates)
            (g->*d.box)->setText(today);
}

void Tfpendaftaran::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (zqkecamatan->isOpen())
        return;
    const QString districts = QStringLiteral("select KEC, NMKEC, COALESCE(NMKEC, '') || ' - ' || CAST(KEC AS "
                                             "VARCHAR(10)) AS TAMPIL from \"tabkec\" order by KEC");
    for (Query *q : {zqkecamatan, zqkecamatanbu}) {
        q->setSql(districts);
        q->open();
    }
    ZQtabbdu->setSql(QStringLiteral("select KDBU, NMBU, GOL, KDBU || ' - ' || COALESCE(NMBU, '') AS TAMPIL "
                                    "from \"tabbdu\" order by KDBU"));
    ZQtabbdu->open();
    m_scroll->verticalScrollBar()->setValue(0);
    if (eform->isEnabled())
        eform->setFocus();
    resetDates();
}

void Tfpendaftaran::appendRow()
{
    ZQpendaftaran->cancel();
    if (!ZQpendaftaran->isOpen()) {
        ZQpendaftaran->setSql(QStringLiteral("select * from \"wpr\" where 1 = 0"));
        ZQpendaftaran->open();
    }
    ZQpendaftaran->last();
    ZQpendaftaran->append();
    loadRow();
    cxDBComboBox3->setCurrentText(QStringLiteral("P"));
    resetDates();
    updateState();
}

void Tfpendaftaran::startNewRow(bool business, const QString &city)
{
    showKind(business, false);
    m_scroll->verticalScrollBar()->setValue(0);
    eform->setFocus();
    ShowStatus(QStringLiteral("Isikan Data Wajib Pajak atau Retribusi.."));
    appendRow();
    for (const Binding &b : m_bindings)
        if (b.field == QStringLiteral("PKOTA") || b.field == QStringLiteral("BKOTA"))
            setWidgetValue(b, city);
    cxDBComboBox5->clear();
    cxDBComboBox5->addItems(business ? QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}
                                     : QStringList{QStringLiteral("1")});
    cxDBComboBox5->setCurrentIndex(0);
    filterBusinessTypes(cxDBComboBox5->currentText());
}

bool Tfpendaftaran::prepareEdit(qint64 nopok)
{
    ZQpendaftaran->cancel();
    ZQpendaftaran->setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
    ZQpendaftaran->bind(QStringLiteral("nopok"), nopok);
    ZQpendaftaran->open();
    if (ZQpendaftaran->isEmpty()) {
        updateState();
        Messages::warning(QStringLiteral("Data WP dengan No. Pokok %1 tidak ditemukan...!!!").arg(nopok));
        return false;
    }
    const QString gol = ZQpendaftaran->asString(QStringLiteral("GOL"));
    const bool business = gol != QStringLiteral("1");
    showKind(business, true);
    cxDBComboBox5->clear();
    cxDBComboBox5->addItems(business ? QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}
                                     : QStringList{QStringLiteral("1")});
    loadRow();
    // A date box shows a stored date only when all its parts are there; an
    // incomplete one leaves the box empty, and an empty box leaves the date as stored.
    for (const auto &d : Dates) {
        const QString suffix = QString::fromLatin1(d.suffix);
        const QDate date = registerrules::DateFromParts(ZQpendaftaran->value(QStringLiteral("TH") + suffix),
                                                        ZQpendaftaran->value(QStringLiteral("BL") + suffix),
                                                        ZQpendaftaran->value(QStringLiteral("HR") + suffix));
        for (const DataGroup *g : {&m_pribadi, &m_badan})
            (g->*d.box)->setText(registerrules::FormatDate(date));
    }
    DBCheckBox1->setVisible(!business && ZQpendaftaran->asString(QStringLiteral("PBU")).trimmed() == QStringLiteral("AIR"));
    ZQpendaftaran->edit();
    updateState();
    return true;
}

bool Tfpendaftaran::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkNumberOnLeave();
    }
    return WorkWindow::eventFilter(watched, event);
}

void Tfpendaftaran::checkNumberOnLeave()
{
    if (ZQpendaftaran->state() != Query::State::Insert)
        return;
    QList<qint64> numbers;
    if (!registerrules::ParseNumberList(eform->text(), &numbers) || numbers.size() != 1)
        return;
    if (numberTaken(numbers.first())) {
        Messages::warning(QStringLiteral("Nomor sudah pernah Digunakan...!!!"));
        eform->setFocus();
    }
}

void Tfpendaftaran::baruSimpan()
{
    if (isTyping()) {
        save();
        return;
    }
    appendRow();
    eform->setFocus();
    m_scroll->verticalScrollBar()->setValue(0);
    ShowStatus(QString());
}

bool Tfpendaftaran::validate()
{
    auto refuse = [](QWidget *w, const QString &message) {
        Messages::warning(message);
        w->setFocus();
        return false;
    };
    if (cxDBComboBox5->currentText().isEmpty())
        return refuse(cxDBComboBox5, QStringLiteral("Golongan Masih Kosong...!!!"));
    QWidget *content = m_scroll->widget();
    if (ZQpendaftaran->state() == Query::State::Insert) {
        const QString nopok = eform->text().trimmed();
        QList<qint64> numbers;
        if (nopok.isEmpty())
            return refuse(eform, QStringLiteral("No. Pokok Masih Kosong...!!!"));
        if (nopok.contains(QLatin1Char(',')) || !registerrules::ParseNumberList(nopok, &numbers))
            return refuse(eform, QStringLiteral("No. Pokok hanya boleh berisi angka, paling besar %1...!!!")
                                     .arg(registerrules::MaxTaxpayerNumber));
        if (numbers.first() == 0)
            return refuse(eform, QStringLiteral("No. Pokok 0 tidak dapat digunakan...!!!"));
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (cxDBTextEditnopokl->isVisibleTo(content) && !digits.match(cxDBTextEditnopokl->text().trimmed()).hasMatch())
        return refuse(cxDBTextEditnopokl, QStringLiteral("No. Pemilik hanya boleh berisi angka...!!!"));
    for (const Binding &b : m_bindings) {
        if (b.width <= 0 || !b.widget->isVisibleTo(content))
            continue;
        if (text(widgetValue(b)).size() > b.width)
            return refuse(b.widget, QStringLiteral("%1 terlalu panjang, paling banyak %2 karakter...!!!")
                                        .arg(b.caption)
                                        .arg(b.width));
    }
    for (const auto &d : Dates) {
        QLineEdit *box = shownGroup().*d.box;
        QDate date;
        if (!registerrules::ParseTypedDate(box->text(), &date))
            return refuse(box, QStringLiteral("%1 tidak valid, isikan seperti 17/08/2024...!!!")
                                   .arg(QString::fromLatin1(d.caption)));
    }
    return true;
}

void Tfpendaftaran::save()
{
    if (!validate())
        return;
    const bool inserting = ZQpendaftaran->state() == Query::State::Insert;
    Query *row = ZQpendaftaran;
    QWidget *content = m_scroll->widget();
    for (const Binding &b : m_bindings) {
        if (!b.widget->isVisibleTo(content) || (b.widget == eform && !inserting))
            continue;
        const QVariant v = widgetValue(b);
        if (text(v) != text(b.loaded))
            row->setValue(b.field, v);
    }
    // The dates of the shown data group; an empty box leaves its columns as they are.
    for (const auto &d : Dates) {
        QDate date;
        registerrules::ParseTypedDate((shownGroup().*d.box)->text(), &date);
        if (!date.isValid())
            continue;
        const auto parts = registerrules::PartsOfDate(date);
        const QString suffix = QString::fromLatin1(d.suffix);
        row->setValue(QStringLiteral("TH") + suffix, parts.year);
        row->setValue(QStringLiteral("BL") + suffix, parts.month);
        row->setValue(QStringLiteral("HR") + suffix, parts.day);
    }
    const QString bbu = row->asString(QStringLiteral("BBU")), pbu = row->asString(QStringLiteral("PBU"));
    if (bbu.isEmpty() && !pbu.isEmpty())
        row->setValue(QStringLiteral("BBU"), pbu);
    if (inserting && pbu.isEmpty() && !bbu.isEmpty())
        row->setValue(QStringLiteral("PBU"), bbu);

    const qint64 nopok = row->asInteger(QStringLiteral("NOPOK"));
    const QString id = registerrules::AuditIdentifier(row->asString(QStringLiteral("GOL")), QString::number(nopok),
                                                      row->asString(QStringLiteral("BKEC")),
                                                      row->asString(QStringLiteral("BKEL")));
    const QString clash = QStringLiteral("Nopok sudah pernah digunakan...!!");
    try {
        platform::db::Transaction tx(Connection::record());
        if (inserting && numberTaken(nopok)) {
            tx.rollback();
            Messages::warning(clash);
            return;
        }
        // The audit row first: the row's post is the last step, so a failure
        // anywhere leaves the row as typed.
        if (inserting)
            SaveHistory(QStringLiteral("Entri data Pendaftaran Berhasil, Nopok :") + id, shellState().OperatorName,
                        QStringLiteral("Input Data"));
        else
            SaveHistory(QStringLiteral("Update data Pendaftaran Berhasil, Nopok :") + id, shellState().OperatorName,
                        QStringLiteral("Update Data"));
        row->post();
        tx.commit();
    } catch (const platform::db::DbError &) {
        // Another workstation took the number between the check and the post:
        // the register's key refused the second row.
        if (inserting && numberTaken(nopok)) {
            Messages::warning(clash);
            return;
        }
        throw;
    }
    loadRow();
    updateState();
}

void Tfpendaftaran::cetakKartu()
{
    if (isTyping())
        return;
    if (!ZQpendaftaran->isOpen() || ZQpendaftaran->recNo() < 0) {
        Messages::warning(QStringLiteral("Belum ada data WP untuk dicetak...!!!"));
        return;
    }
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    main->ZQreport->setSql(QStringLiteral("select * from \"wpr\" where \"wpr\".NOPOK = :nopok"));
    main->ZQreport->bind(QStringLiteral("nopok"), ZQpendaftaran->asInteger(QStringLiteral("NOPOK")));
    main->ZQreport->open();
    PrintTemplate(QStringLiteral("KARTUDATA.fr3"));
}

void Tfpendaftaran::keluar()
{
    if (Messages::ask(QStringLiteral("Tutup form entry pendaftaran ?")))
        closeWindow();
}

void Tfpendaftaran::aboutToClose()
{
    ZQpendaftaran->cancel();
    ShowStatus(QString());
}

void PrepareNewRegistration(Tfpendaftaran *window, bool business)
{
    window->setTitle(business ? QStringLiteral("Entry Pendaftaran WP Badan")
                              : QStringLiteral("Entry Pendaftaran WP Pribadi"));
    window->startNewRow(business, QStringLiteral("KOTA Bentaran"));
    platform::ui::Frame::bringToFront(window);
}
