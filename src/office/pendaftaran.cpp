/*
 * A scrolled registration form for the taxpayer register "wpr". A FormBinder ties each control to
 * a column of the query ZQpendaftaran. PrepareNewRegistration, through startNewRow, appends an
 * empty row, and prepareEdit opens one row by NOPOK and puts it in edit state. The Baru/Simpan
 * button starts a row when the query is browsing and saves when it is in insert or edit. Saving
 * runs validate, collects the values through the binder and passes a Registration to
 * SaveRegistration, which writes the row inside RunOperation and records history. The row is then
 * reopened browsed. updateState must follow every change of the query's state so the button label,
 * the print button and the number field match it.
 */
#include "office/pendaftaran.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "rules/RegisterRules.h"
#include "services/Operation.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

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

using platform::db::Query;
using platform::ui::buttonRow;
using platform::ui::DateBox;
using platform::ui::FormBinder;
using platform::ui::LookupCombo;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;
using platform::ui::namedList;

namespace {
// Marks the number field as read-only while a row is browsed or edited.
const QString Cream = QStringLiteral("background-color: #fffbf0;");

// True when a "wpr" row with this number exists. It is used when the number field loses focus and
// after a failed insert.
bool numberTaken(qint64 nopok)
{
    return platform::db::BoundStatement(QStringLiteral("select NOPOK from \"wpr\" where NOPOK = :p0"), {nopok})
        .exists();
}
} // namespace

// Returns an empty string when the row was stored, or a message for the user when it was refused.
// Other database errors reach the caller.
QString SaveRegistration(const Registration &r)
{
    const QString clash = QStringLiteral("Nopok sudah pernah digunakan...!!");
    try {
        return RunOperation([&] {
            Query row;
            row.setUpdateTable(QStringLiteral("wpr"), {QStringLiteral("NOPOK")});
            row.setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
            row.bind(QStringLiteral("nopok"), r.nopok);
            row.open();
            // A new number that already has a row gives the clash message. An edit whose row has
            // gone gives the not-found message. In both cases nothing is written.
            if (r.isNew && !row.isEmpty())
                return clash;
            if (!r.isNew && row.isEmpty())
                return QStringLiteral("Data WP dengan No. Pokok %1 tidak ditemukan...!!!").arg(r.nopok);
            // A new row gets its key from `r.nopok`. An edited row keeps its key and only takes
            // the collected values.
            if (r.isNew) {
                row.append();
                row.setValue(QStringLiteral("NOPOK"), r.nopok);
            } else {
                row.edit();
            }
            // Every column the binder collected is written onto the row, over what it held.
            for (auto it = r.values.cbegin(); it != r.values.cend(); ++it)
                row.setValue(it.key(), it.value());
            // Read after the values are written. An empty business type takes the owner's: with
            // PBU "AIR" and BBU empty, BBU becomes "AIR". The reverse copy happens only on new
            // rows: a new row with BBU "X" and PBU empty gets PBU "X", while an edited row keeps
            // PBU empty.
            const QString bbu = row.asString(QStringLiteral("BBU")), pbu = row.asString(QStringLiteral("PBU"));
            if (bbu.isEmpty() && !pbu.isEmpty())
                row.setValue(QStringLiteral("BBU"), pbu);
            if (r.isNew && pbu.isEmpty() && !bbu.isEmpty())
                row.setValue(QStringLiteral("PBU"), bbu);
            // The identifier used in the history text is built from the row's values before
            // posting.
            const QString id = registerrules::AuditIdentifier(
                row.asString(QStringLiteral("GOL")), QString::number(r.nopok), row.asString(QStringLiteral("BKEC")),
                row.asString(QStringLiteral("BKEL")));
            // History is saved only after the post has gone through, inside the same operation.
            row.post();
            if (r.isNew)
                SaveHistory(QStringLiteral("Entri data Pendaftaran Berhasil, Nopok :") + id, shellState().OperatorName,
                            QStringLiteral("Input Data"));
            else
                SaveHistory(QStringLiteral("Update data Pendaftaran Berhasil, Nopok :") + id, shellState().OperatorName,
                            QStringLiteral("Update Data"));
            return QString();
        });
    } catch (const platform::db::DbError &) {
        // Another workstation took the number between the look-up and the
        // insert: the register's key refused the second row.
        if (r.isNew && numberTaken(r.nopok))
            return clash;
        // Any other database error, and any error on an edit, goes on to the caller unchanged.
        throw;
    }
}

Tfpendaftaran::Tfpendaftaran(QWidget *parent)
    : WorkWindow(QStringLiteral("fpendaftaran"), platform::ui::WindowKind::Working, parent), m_binder(this)
{
    setWindowTitle(QStringLiteral("FORMULIR PENDAFTARAN"));

    ZQpendaftaran = named<Query>(this, "ZQpendaftaran");
    zqkecamatan = named<Query>(this, "zqkecamatan");
    zqkecamatanbu = named<Query>(this, "zqkecamatanbu");
    zqkelurahan = named<Query>(this, "zqkelurahan");
    zqkelurahanbu = named<Query>(this, "zqkelurahanbu");
    ZQtabbdu = named<Query>(this, "ZQtabbdu");

    // The scrolled area holds the whole form. Its step of 10 pixels keeps wheel and arrow
    // scrolling fine-grained.
    m_scroll = named<QScrollArea>(this, "ScrollBox1");
    m_scroll->setWidgetResizable(true);
    m_scroll->verticalScrollBar()->setSingleStep(10);
    auto *content = named<QWidget>(nullptr, "scrollcontent");
    auto *column = new QVBoxLayout(content);

    // " Pilihan "
    auto *pilihan = namedGroup(nullptr, "cxGroupBox1", QStringLiteral(" Pilihan "));
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    eform = named<QLineEdit>(nullptr, "eform");
    // The number field accepts digits only. validate still checks the parsed value.
    digitsOnly(eform);
    cxDBComboBox3 = namedList(nullptr, "cxDBComboBox3", {QStringLiteral("P"), QStringLiteral("R")});
    cxDBComboBox5 = named<QComboBox>(nullptr, "cxDBComboBox5");
    textnoform = named<QLineEdit>(nullptr, "textnoform");
    cxDBTextEditnopokl = named<QLineEdit>(nullptr, "cxDBTextEditnopokl");
    digitsOnly(cxDBTextEditnopokl);
    Lblnopemilik = named<QLabel>(nullptr, "Lblnopemilik");
    Lblnopemilik->setText(QStringLiteral("No. Pemilik "));
    auto *fp = new QFormLayout(pilihan);
    fp->addRow(lblnamaform);
    fp->addRow(QStringLiteral("No. Pokok"), eform);
    fp->addRow(QStringLiteral("Jenis Penerimaan"), cxDBComboBox3);
    fp->addRow(QStringLiteral("Golongan"), cxDBComboBox5);
    fp->addRow(QStringLiteral("No. Formulir"), textnoform);
    fp->addRow(Lblnopemilik, cxDBTextEditnopokl);

    // The two address groups: the owner and the business. Items without a
    // name of their own are named after their columns by the binding below.
    struct Address {
        QLineEdit *nama;
        QPlainTextEdit *alamat;
        LookupCombo *kec, *kel;
        QLineEdit *rtrw, *pos, *atel, *tel, *kota;
    };
    // Builds one address group and returns it with its controls. A null `tel` gives an unnamed
    // phone edit, as the business group has. Each group has its own district and village queries,
    // so choosing in one group leaves the other's lists alone.
    auto addressGroup = [this](const char *groupName, const QString &title, const char *nama, const char *alamat,
                               const char *kec, const char *kel, const char *tel, Query *kecList, Query *kelList) {
        auto *g = namedGroup(nullptr, groupName, title);
        Address a;
        a.nama = named<QLineEdit>(nullptr, nama);
        a.alamat = named<QPlainTextEdit>(nullptr, alamat);
        a.alamat->setTabChangesFocus(true);
        a.alamat->setFixedHeight(60);
        a.kec = named<LookupCombo>(nullptr, kec);
        a.kec->setQuery(kecList, QStringLiteral("TAMPIL"), QStringLiteral("KEC"));
        a.kel = named<LookupCombo>(nullptr, kel);
        a.kel->setQuery(kelList, QStringLiteral("TAMPIL"), QStringLiteral("KEL"));
        a.rtrw = new QLineEdit;
        a.pos = new QLineEdit;
        a.atel = new QLineEdit;
        a.atel->setMaximumWidth(70);
        a.tel = tel ? named<QLineEdit>(nullptr, tel) : new QLineEdit;
        a.kota = new QLineEdit;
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
            // The district code comes from the row chosen in the district list. The village list
            // is requeried each time a district is chosen.
            kelList->bind(QStringLiteral("kec"), kecList->valueAt(row, QStringLiteral("KEC")));
            kelList->open();
        });
        return std::pair{g, a};
    };
    auto [perorangan, p] = addressGroup("cxGroupBox2", QStringLiteral(" Perorangan "), "enama", "ealamat", "lookkec",
                                        "lookkel", "etelpon", zqkecamatan, zqkelurahan);
    auto [badan, b] = addressGroup("cxGroupBox3", QStringLiteral("  Badan Usaha  "), "enamabu", "ealamatbu",
                                   "lookkecbu", "lookkelbu", nullptr, zqkecamatanbu, zqkelurahanbu);
    // Kept so startNewRow can fill both city fields with a default.
    PKOTA = p.kota;
    BKOTA = b.kota;

    // The registration data of a person and of a business.
    auto dataGroup = [this](const char *groupName, const QString &title, const char *kukuh, const char *nokukuh,
                            const char *terima, const char *entry, const char *cara, const char *type) {
        DataGroup d;
        d.group = namedGroup(nullptr, groupName, title);
        d.kukuh = named<DateBox>(nullptr, kukuh);
        d.nokukuh = nokukuh ? named<QLineEdit>(nullptr, nokukuh) : new QLineEdit;
        d.terima = named<DateBox>(nullptr, terima);
        d.entry = named<DateBox>(nullptr, entry);
        d.cara = namedList(nullptr, cara, {QStringLiteral("O"), QStringLiteral("S")});
        // Index -1 leaves no calculation method chosen until the user picks one.
        d.cara->setCurrentIndex(-1);
        d.type = named<LookupCombo>(nullptr, type);
        // Both business-type lookups share ZQtabbdu, so filterBusinessTypes changes the list in
        // both groups at once.
        d.type->setQuery(ZQtabbdu, QStringLiteral("TAMPIL"), QStringLiteral("KDBU"));
        d.form = new QFormLayout(d.group);
        d.form->addRow(QStringLiteral("Tgl. Pengukuhan"), d.kukuh);
        d.form->addRow(QStringLiteral("No. Pengukuhan"), d.nokukuh);
        d.form->addRow(QStringLiteral("Tgl. Formulir Diterima"), d.terima);
        d.form->addRow(QStringLiteral("Tgl. Formulir Entry"), d.entry);
        d.form->addRow(QStringLiteral("Cara Penghitungan"), d.cara);
        d.form->addRow(QStringLiteral("Bidang Usaha"), d.type);
        return d;
    };
    m_pribadi = dataGroup("cxGroupBox4", QStringLiteral("  Pendataan Pribadi"), "cxDateEdittglkukuh", "nokukuh",
                          "cxDateEdittglterima", "cxDateEditentry", "cxDBComboBox2", "cxDBLookupComboBox3");
    m_badan = dataGroup("cxGroupBox6", QStringLiteral("  Pendataan Badan Usaha "), "cxDateEdittglkukuhbu", nullptr,
                        "cxDateEdittglterimabu", "cxDateEdittglentrybu", "cxDBComboBox1", "cxDBLookupComboBox2");
    DBCheckBox1 = named<QCheckBox>(nullptr, "DBCheckBox1");
    DBCheckBox1->setText(QStringLiteral("Status WP Pajak Air Tanah, Centang Jika Penetapan Flat"));
    DBCheckBox1->hide();
    m_pribadi.form->addRow(DBCheckBox1);

    // The status of a registered taxpayer.
    cxGroupBox5 = namedGroup(nullptr, "cxGroupBox5", QStringLiteral(" Pilihan "));
    checkStatus = new QCheckBox(QStringLiteral("Check  Bila user Aktif"));
    auto *ealasan = new QLineEdit;
    auto *f5 = new QFormLayout(cxGroupBox5);
    f5->addRow(QStringLiteral("Status WP"), checkStatus);
    f5->addRow(QStringLiteral("Alasan Tidak Aktif"), ealasan);
    // The status group stays hidden for new rows. prepareEdit shows it through showKind.
    cxGroupBox5->hide();

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Baru"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak Kartu"));

    for (QWidget *w :
         std::initializer_list<QWidget *>{pilihan, perorangan, badan, m_pribadi.group, m_badan.group, cxGroupBox5})
        column->addWidget(w);
    column->addStretch();
    // Filled only after every group has been added, so the scroll area sizes to the complete form.
    m_scroll->setWidget(content);
    // The buttons stay below the form, reachable however far it scrolls.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 6);
    outer->addWidget(m_scroll);
    auto *buttons = buttonRow({btsimpan, btcetak, btkeluar});
    buttons->setContentsMargins(9, 0, 9, 0);
    outer->addLayout(buttons);

    // The columns of the row, in the order a row is loaded (the district
    // before its village, the group before the business types it offers).
    // Widths are those of the register table. Both data groups show NOKU,
    // CARA and the three dates; only the shown one saves.
    FormBinder &f = m_binder;
    f.number(eform, "NOPOK", "No. Pokok");
    f.choice(cxDBComboBox3, "PR", "Jenis Penerimaan");
    f.choice(cxDBComboBox5, "GOL", "Golongan");
    f.text(textnoform, "NOFP", "No. Formulir", 30);
    f.text(cxDBTextEditnopokl, "NOPOKL", "No. Pemilik", 30);
    // The owner's columns take the prefix "P" and the business's the prefix "B". For example, the
    // name field becomes "PNAMA" labelled "Nama", and "BNAMA" labelled "Nama Badan Usaha".
    for (const auto &[x, owner, a] : {std::tuple{"P", "", &p}, std::tuple{"B", " Badan Usaha", &b}}) {
        const QString prefix = QString::fromLatin1(x), of = QString::fromLatin1(owner);
        f.text(a->nama, prefix + QStringLiteral("NAMA"), QStringLiteral("Nama") + of, 100);
        f.text(a->alamat, prefix + QStringLiteral("AL"), QStringLiteral("Alamat") + of, 200);
        f.code(a->kec, prefix + QStringLiteral("KEC"), QStringLiteral("Kecamatan") + of);
        f.code(a->kel, prefix + QStringLiteral("KEL"), QStringLiteral("Kelurahan") + of);
        f.text(a->rtrw, prefix + QStringLiteral("RTRW"), QStringLiteral("RT/RW") + of, 20);
        f.text(a->pos, prefix + QStringLiteral("POS"), QStringLiteral("Kode Pos") + of, 10);
        f.text(a->atel, prefix + QStringLiteral("ATEL"), QStringLiteral("Kode Area Telpon") + of, 10);
        f.text(a->tel, prefix + QStringLiteral("TEL"), QStringLiteral("No. Telpon") + of, 30);
        f.text(a->kota, prefix + QStringLiteral("KOTA"), QStringLiteral("Kota") + of, 50);
    }
    // Both groups bind the same column names, so a loaded row shows its dates, number and method
    // in whichever group is visible.
    for (const DataGroup *g : {&m_pribadi, &m_badan}) {
        f.dateParts(g->kukuh, "KU", "Tgl. Pengukuhan");
        f.text(g->nokukuh, "NOKU", "No. Pengukuhan", 30);
        f.dateParts(g->terima, "TRI", "Tgl. Formulir Diterima");
        f.dateParts(g->entry, "ENT", "Tgl. Formulir Entry");
        f.choice(g->cara, "CARA", "Cara Penghitungan");
        // The personal group chooses the owner's business type, the business group the business's.
        f.code(g->type, g == &m_pribadi ? "PBU" : "BBU", "Bidang Usaha");
    }
    f.tick(DBCheckBox1, "FLAT", "Penetapan Flat", "T", "F");
    f.tick(checkStatus, "STA", "Status WP", "Y", "N", true); // every value but "N" is active
    f.text(ealasan, "ALSNON", "Alasan Tidak Aktif", 200, FormBinder::Letters::Upper);

    // Each change of golongan requeries the business types for it.
    connect(cxDBComboBox5, &QComboBox::currentTextChanged, this, &Tfpendaftaran::filterBusinessTypes);
    // The tick appears only for a personal row whose chosen business code, trimmed, reads "AIR".
    // It is hidden for business rows.
    connect(m_pribadi.type, &LookupCombo::chosen, this, [this] {
        DBCheckBox1->setVisible(!m_business && platform::db::displayText(m_pribadi.type->chosenCode()).trimmed() ==
                                                   QStringLiteral("AIR"));
    });
    connect(btsimpan, &QPushButton::clicked, this, &Tfpendaftaran::baruSimpan);
    connect(btcetak, &QPushButton::clicked, this, &Tfpendaftaran::cetakKartu);
    connect(btkeluar, &QPushButton::clicked, this, &Tfpendaftaran::keluar);
    // The three fields are watched for focus loss, which triggers the duplicate-number check.
    for (QLineEdit *e : {eform, textnoform, cxDBTextEditnopokl})
        e->installEventFilter(this);
    // The form starts in browse state: "&Baru" label, printing enabled, number read-only.
    updateState();
}

Tfpendaftaran::~Tfpendaftaran()
{
    // The number check must not run while the controls are taken down.
    for (QLineEdit *e : {eform, textnoform, cxDBTextEditnopokl})
        e->removeEventFilter(this);
}

void Tfpendaftaran::setTitle(const QString &title) { lblnamaform->setText(title); }

bool Tfpendaftaran::isTyping() const
{
    // Typing means the register query holds an unsaved insert or edit.
    return ZQpendaftaran->state() == Query::State::Insert || ZQpendaftaran->state() == Query::State::Edit;
}

void Tfpendaftaran::updateState()
{
    // With an insert: "&Simpan", printing off, number editable with no tint. With an edit:
    // "&Simpan", printing off, number read-only and cream. While browsing: "&Baru", printing on,
    // number read-only and cream.
    const bool typing = isTyping();
    const bool inserting = ZQpendaftaran->state() == Query::State::Insert;
    btsimpan->setText(typing ? QStringLiteral("&Simpan") : QStringLiteral("&Baru"));
    btcetak->setEnabled(!typing);
    eform->setReadOnly(!inserting);
    eform->setStyleSheet(inserting ? QString() : Cream);
}

// Shows the data group for the kind and, for businesses, the owner number. The golongan list is
// refilled: "2", "3" and "4" for a business, only "1" for a person. Refilling passes through the
// currentTextChanged connection, so the business types are requeried.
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
    cxDBComboBox5->clear();
    cxDBComboBox5->addItems(business ? QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}
                                     : QStringList{QStringLiteral("1")});
}

void Tfpendaftaran::filterBusinessTypes(const QString &gol)
{
    // The text is converted with toInt, so text that is not a number filters on 0. For example,
    // "3" lists only types with GOL 3.
    ZQtabbdu->setSql(QStringLiteral("select KDBU, NMBU, GOL, KDBU || ' - ' || COALESCE(NMBU, '') AS TAMPIL "
                                    "from \"tabbdu\" where GOL = :gol order by KDBU"));
    ZQtabbdu->bind(QStringLiteral("gol"), gol.toInt());
    ZQtabbdu->open();
}

void Tfpendaftaran::resetDates()
{
    // The date comes from the server, not this workstation. All six date boxes of both groups are
    // set.
    const QDate today = ServerNow().date();
    for (const DataGroup *g : {&m_pribadi, &m_badan})
        for (DateBox *box : {g->kukuh, g->terima, g->entry})
            box->setDate(today);
}

void Tfpendaftaran::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The district queries being open marks a window that was already shown once. So the lists,
    // the scroll reset, the focus and the dates happen only on the first show.
    if (zqkecamatan->isOpen())
        return;
    const QString districts = QStringLiteral("select KEC, NMKEC, COALESCE(NMKEC, '') || ' - ' || CAST(KEC AS "
                                             "VARCHAR(10)) AS TAMPIL from \"tabkec\" order by KEC");
    // The same district list is opened into two queries, one per address group.
    for (Query *q : {zqkecamatan, zqkecamatanbu}) {
        q->setSql(districts);
        q->open();
    }
    // Unfiltered until a golongan is chosen.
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
    // Drops any unsaved insert or edit first.
    ZQpendaftaran->cancel();
    // A query with no rows is opened only when none is open. After a row was shown, the new row is
    // appended after the existing rows.
    if (!ZQpendaftaran->isOpen()) {
        ZQpendaftaran->setSql(QStringLiteral("select * from \"wpr\" where 1 = 0"));
        ZQpendaftaran->open();
    }
    ZQpendaftaran->last();
    ZQpendaftaran->append();
    // Loading the blank row clears every bound control. The defaults below are set after it for
    // that reason.
    m_binder.load(*ZQpendaftaran);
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
    // Set after appendRow, because that load of the blank row clears the city fields.
    PKOTA->setText(city);
    BKOTA->setText(city);
    // Index 0 may already be current, in which case no change signal fires. The types are
    // therefore filtered explicitly.
    cxDBComboBox5->setCurrentIndex(0);
    filterBusinessTypes(cxDBComboBox5->currentText());
}

bool Tfpendaftaran::openRow(qint64 nopok)
{
    ZQpendaftaran->cancel();
    // Any pending change is dropped before the query is reopened. Returns false when no row has
    // the number.
    ZQpendaftaran->setSql(QStringLiteral("select * from \"wpr\" where NOPOK = :nopok"));
    ZQpendaftaran->bind(QStringLiteral("nopok"), nopok);
    ZQpendaftaran->open();
    return !ZQpendaftaran->isEmpty();
}

bool Tfpendaftaran::prepareEdit(qint64 nopok)
{
    // updateState still runs on failure, since the cancel in openRow left the query browsing.
    if (!openRow(nopok)) {
        updateState();
        Messages::warning(QStringLiteral("Data WP dengan No. Pokok %1 tidak ditemukan...!!!").arg(nopok));
        return false;
    }
    // A golongan of "1" is a person. Any other value, including empty, is a business.
    const bool business = ZQpendaftaran->asString(QStringLiteral("GOL")) != QStringLiteral("1");
    showKind(business, true);
    m_binder.load(*ZQpendaftaran);
    DBCheckBox1->setVisible(!business &&
                            ZQpendaftaran->asString(QStringLiteral("PBU")).trimmed() == QStringLiteral("AIR"));
    // Edit is entered after the controls are loaded, so the form shows the stored values.
    ZQpendaftaran->edit();
    updateState();
    return true;
}

bool Tfpendaftaran::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus lost to another window or to a popup is ignored. Otherwise the warning box, or a
        // combo list, taking focus would start another check.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkNumberOnLeave();
    }
    return WorkWindow::eventFilter(watched, event);
}

void Tfpendaftaran::checkNumberOnLeave()
{
    // The check applies only to new rows. An edited row's number cannot change.
    if (ZQpendaftaran->state() != Query::State::Insert)
        return;
    QList<qint64> numbers;
    // Text that does not parse, or that gives more than one number, is left for validate to report
    // on saving.
    if (!registerrules::ParseNumberList(eform->text(), &numbers) || numbers.size() != 1)
        return;
    if (numberTaken(numbers.first())) {
        Messages::warning(QStringLiteral("Nomor sudah pernah Digunakan...!!!"));
        // Focus goes back to the number so the user can correct it. The save still checks again
        // through SaveRegistration.
        eform->setFocus();
    }
}

void Tfpendaftaran::baruSimpan()
{
    // The same button saves while a row is being typed and starts a new row otherwise.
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
        platform::ui::focusField(w);
        return false;
    };
    // Checked in order, and the first failure stops with a message and focus on its field. The
    // number rules apply only to new rows.
    if (cxDBComboBox5->currentText().isEmpty())
        return refuse(cxDBComboBox5, QStringLiteral("Golongan Masih Kosong...!!!"));
    if (ZQpendaftaran->state() == Query::State::Insert) {
        const QString nopok = eform->text().trimmed();
        QList<qint64> numbers;
        if (nopok.isEmpty())
            return refuse(eform, QStringLiteral("No. Pokok Masih Kosong...!!!"));
        // A comma is refused here even though the list parser would accept it. Only one number may
        // be registered.
        if (nopok.contains(QLatin1Char(',')) || !registerrules::ParseNumberList(nopok, &numbers))
            return refuse(eform, QStringLiteral("No. Pokok hanya boleh berisi angka, paling besar %1...!!!")
                                     .arg(registerrules::MaxTaxpayerNumber));
        if (numbers.first() == 0)
            return refuse(eform, QStringLiteral("No. Pokok 0 tidak dapat digunakan...!!!"));
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    // The owner number is checked only while shown, that is, for businesses. An empty value
    // passes, since the pattern allows zero digits. isVisibleTo also works while the window itself
    // is hidden.
    if (cxDBTextEditnopokl->isVisibleTo(this) && !digits.match(cxDBTextEditnopokl->text().trimmed()).hasMatch())
        return refuse(cxDBTextEditnopokl, QStringLiteral("No. Pemilik hanya boleh berisi angka...!!!"));
    return true;
}

void Tfpendaftaran::save()
{
    Registration r;
    r.isNew = ZQpendaftaran->state() == Query::State::Insert;
    if (!validate() || !m_binder.save(&r.values))
        return;
    // A new row takes the number already validated from the field. An edit keeps the row's stored
    // number.
    r.nopok = r.isNew ? eform->text().trimmed().toLongLong() : ZQpendaftaran->asInteger(QStringLiteral("NOPOK"));
    const QString refusal = SaveRegistration(r);
    if (!refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    // Stored: the row as the register now holds it, browsed.
    openRow(r.nopok);
    m_binder.load(*ZQpendaftaran);
    updateState();
}

void Tfpendaftaran::cetakKartu()
{
    if (isTyping())
        return;
    // A negative record number means no current row, as after an empty query.
    if (!ZQpendaftaran->isOpen() || ZQpendaftaran->recNo() < 0) {
        Messages::warning(QStringLiteral("Belum ada data WP untuk dicetak...!!!"));
        return;
    }
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    // The business address prints with its village and district names.
    main->ZQreport->setSql(
        QStringLiteral("select * from \"wpr\" left join \"tabkel\" on \"tabkel\".KEL = \"wpr\".BKEL "
                       "and \"tabkel\".KEC = \"wpr\".BKEC left join \"tabkec\" on \"tabkec\".KEC = \"wpr\".BKEC "
                       "where \"wpr\".NOPOK = :nopok"));
    // Printing is allowed only while browsing, so NOPOK is the stored number of the row shown.
    main->ZQreport->bind(QStringLiteral("nopok"), ZQpendaftaran->asInteger(QStringLiteral("NOPOK")));
    main->ZQreport->open();
    PrintTemplate(QStringLiteral("KARTUDATA.fr3"));
}

void Tfpendaftaran::keluar()
{
    // The window closes only when the user confirms.
    if (Messages::ask(QStringLiteral("Tutup form entry pendaftaran ?")))
        closeWindow();
}

void Tfpendaftaran::aboutToClose()
{
    // Drops any unsaved insert or edit and clears the status line.
    ZQpendaftaran->cancel();
    ShowStatus(QString());
}

void PrepareNewRegistration(Tfpendaftaran *window, bool business)
{
    window->setTitle(business ? QStringLiteral("Entry Pendaftaran WP Badan")
                              : QStringLiteral("Entry Pendaftaran WP Pribadi"));
    // The city given here becomes the default in both city fields of the new row.
    window->startNewRow(business, QStringLiteral("KOTA Bentaran"));
    platform::ui::Frame::bringToFront(window);
}
