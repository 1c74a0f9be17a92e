#include "returns/pendataancari.h"

#include "office/rules/RegisterRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "returns/FilterLists.h"
#include "returns/ReturnSearch.h"
#include "returns/pendataangrid.h"
#include "returns/rules/ReturnTables.h"
#include "services/OpenChildWindow.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::LookupCombo;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;
using returns::Chosen;

namespace {

QComboBox *choiceList(const char *name, const QStringList &items)
{
    auto *c = named<QComboBox>(nullptr, name);
    c->addItem(QString()); // no filter
    c->addItems(items);
    return c;
}

} // namespace

Tfpendataancari::Tfpendataancari(QWidget *parent)
    : WorkWindow(QStringLiteral("fpendataancari"), platform::ui::WindowKind::ModalDialog, parent)
{
    setWindowTitle(QStringLiteral("Pencarian Data Pendataan"));
    setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::WindowCloseButtonHint);

    auto makeList = [this](const char *name, const QString &sql) {
        auto *q = named<Query>(this, name);
        q->setSql(sql);
        return q;
    };
    ZQbadanusaha = makeList("ZQbadanusaha", QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND "
                                                           "JEN = 0 order by PEND, PAD, PJK, AYT, JEN"));
    zqkecamatan = makeList("zqkecamatan", returns::DistrictListSql());
    zqkecamatanbu = makeList("zqkecamatanbu", returns::DistrictListSql());
    zqkelurahan = makeList("zqkelurahan", returns::VillageListSql());
    zqkelurahanbu = makeList("zqkelurahanbu", returns::VillageListSql());

    auto lookup = [](const char *name, Query *q, const char *display) {
        auto *c = named<returns::ClearableLookup>(nullptr, name);
        c->setQuery(q, QString::fromLatin1(display));
        return c;
    };
    DBLookupComboBox1 = lookup("DBLookupComboBox1", ZQbadanusaha, "NMREK");
    nomor = namedEdit(nullptr, "nomor");
    // Digits; several numbers separated by commas.
    nomor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\s]*")), nomor));
    nomor->setMaxLength(100);
    lookjenis = choiceList("lookjenis", {QStringLiteral("P"), QStringLiteral("R")});
    lookgol =
        choiceList("lookgol", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cxCheckBox1 = named<QCheckBox>(nullptr, "cxCheckBox1");
    DateTimePicker1 = named<QDateEdit>(nullptr, "DateTimePicker1");
    DateTimePicker1->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    DateTimePicker1->setDate(QDate(2013, 7, 1));
    nama = namedEdit(nullptr, "nama");
    lookkec = lookup("lookkec", zqkecamatan, "NMKEC");
    lookkel = lookup("lookkel", zqkelurahan, "TAMPIL");
    namabu = namedEdit(nullptr, "namabu");
    lookkecbu = lookup("lookkecbu", zqkecamatanbu, "NMKEC");
    lookkelbu = lookup("lookkelbu", zqkelurahanbu, "TAMPIL");
    cxDateEdit1 = named<platform::ui::DateBox>(nullptr, "cxDateEdit1");

    auto *period = new QHBoxLayout;
    period->addWidget(cxCheckBox1);
    period->addWidget(DateTimePicker1, 1);
    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("Jenis Retribusi"), DBLookupComboBox1);
    top->addRow(QStringLiteral("No NPWPRD"), nomor);
    top->addRow(QStringLiteral("Penerimaan"), lookjenis);
    top->addRow(QStringLiteral("Golongan"), lookgol);
    top->addRow(QStringLiteral("Masa Pajak"), period);
    auto group = [](const QString &title, const char *name, QLineEdit *n, LookupCombo *kec, LookupCombo *kel) {
        auto *g = platform::ui::namedGroup(nullptr, name, title);
        auto *f = new QFormLayout(g);
        f->addRow(QStringLiteral("Nama"), n);
        f->addRow(QStringLiteral("Kecamatan"), kec);
        f->addRow(QStringLiteral("Kelurahan"), kel);
        return g;
    };
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Tgl Entri SPTPD"), cxDateEdit1);
    btcari = namedButton(nullptr, "btcari", QStringLiteral("&Cari"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(group(QStringLiteral(" Pemilik / Pribadi"), "cxGroupBox1", nama, lookkec, lookkel));
    layout->addWidget(group(QStringLiteral(" Badan Usaha "), "cxGroupBox2", namabu, lookkecbu, lookkelbu));
    layout->addLayout(entry);
    layout->addLayout(platform::ui::buttonRow({btcari, btkeluar}));

    connect(btcari, &QPushButton::clicked, this, &Tfpendataancari::cari);
    connect(btkeluar, &QPushButton::clicked, this, &Tfpendataancari::closeWindow);
}

void Tfpendataancari::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (ZQbadanusaha->isOpen())
        return;
    for (Query *q : {zqkecamatan, zqkecamatanbu, zqkelurahan, zqkelurahanbu, ZQbadanusaha})
        q->open();
    adjustSize();
    platform::ui::Frame::centreOnMainWindow(this);
}

bool Tfpendataancari::readFilter(ReturnFilter *f)
{
    const QString numbers = nomor->text().trimmed();
    if (!numbers.isEmpty() && !registerrules::ParseNumberList(numbers, &f->numbers)) {
        Messages::warning(registerrules::NumberListRefusal());
        platform::ui::focusField(nomor);
        return false;
    }
    QDate entered;
    if (!cxDateEdit1->readDate(&entered)) {
        Messages::warning(QStringLiteral("Tgl Entri SPTPD bukan tanggal, tulis misalnya 05/03/2014...!!!"));
        platform::ui::focusField(cxDateEdit1);
        return false;
    }
    if (entered.isValid())
        f->entered = entered;
    f->pr = lookjenis->currentText();
    f->gol = lookgol->currentText();
    f->ownerName = nama->text();
    f->businessName = namabu->text();
    f->ownerKec = Chosen(lookkec, QStringLiteral("KEC"));
    f->ownerVillageKec = Chosen(lookkel, QStringLiteral("KEC"));
    f->ownerVillageKel = Chosen(lookkel, QStringLiteral("KEL"));
    f->businessKec = Chosen(lookkecbu, QStringLiteral("KEC"));
    f->businessVillageKec = Chosen(lookkelbu, QStringLiteral("KEC"));
    f->businessVillageKel = Chosen(lookkelbu, QStringLiteral("KEL"));
    if (cxCheckBox1->isChecked())
        f->period = DateTimePicker1->date();
    return true;
}

bool Tfpendataancari::cari()
{
    if (!DBLookupComboBox1->hasChoice()) {
        Messages::warning(QStringLiteral("Jenis Pajak Harap ditentukan dulu....!!!!"));
        platform::ui::focusField(DBLookupComboBox1);
        return false;
    }
    const returns::ReturnTable *table =
        returns::ReturnTableOfKind(platform::db::displayText(Chosen(DBLookupComboBox1, QStringLiteral("AYT"))));
    if (!table) {
        Messages::warning(QStringLiteral("Jenis pajak %1 tidak mempunyai data SPT yang dapat dicari...!!!")
                              .arg(DBLookupComboBox1->currentText()));
        platform::ui::focusField(DBLookupComboBox1);
        return false;
    }
    ReturnFilter filter;
    if (!readFilter(&filter))
        return false;
    Query *view = dm()->ZQpendataanview;
    BuildReturnSearch(*table, filter).applyTo(*view);
    view->open();
    ShowStatus(QStringLiteral(" %1 data ditampilkan").arg(view->recordCount()));

    auto *grid = qobject_cast<Tfpendataangrid *>(platform::ui::Frame::find(QStringLiteral("fpendataangrid")));
    if (!grid) {
        grid = new Tfpendataangrid;
        platform::ui::Frame::show(grid);
    }
    grid->showResult(*table);
    platform::ui::Frame::bringToFront(grid);
    closeWindow();
    return true;
}

void OpenReturnSearch()
{
    CloseOtherForms(QStringLiteral("fpendataancari"));
    OpenChildWindow(QStringLiteral("fpendataancari"), [] { return new Tfpendataancari; });
}
