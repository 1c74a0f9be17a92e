#include "office/pendaftarancari.h"

#include "office/pendaftarangrid.h"
#include "office/rules/RegisterRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/OpenChildWindow.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::LookupCombo;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {

// Register columns of the list modes, in their order.
const char *const ListColumns[] = {"PR",    "NOPOK", "GOL",   "NOFP", "NOPOKL", "GOLL",  "NPWPP",
                                   "BNAMA", "BAL",   "BRTRW", "BKEC", "BKEL",   "BKOTA", "BATEL",
                                   "BTEL",  "BPOS",  "BBU",   "PBU",  "STA"};
const char *const DateColumns[] = {"PRTRW", "NOKU",  "THKU",  "BLKU",  "HRKU",  "THTRI",
                                   "BLTRI", "HRTRI", "THENT", "BLENT", "HRENT", "KDREC"};

const QString DistrictName =
    QStringLiteral("(select \"tabkec\".NMKEC from \"tabkec\" where \"tabkec\".KEC = \"wpr\".BKEC) as NMKEC");
// A village code is unique only within its district.
const QString VillageName = QStringLiteral("(select \"tabkel\".NMKEL from \"tabkel\" where \"tabkel\".KEL = "
                                           "\"wpr\".BKEL and \"tabkel\".KEC = \"wpr\".BKEC) as NMKEL");
const QString Reason = QStringLiteral("COALESCE(\"wpr\".ALSNON, '-') AS ALSNON");

QString wpr(const char *column) { return QStringLiteral("\"wpr\".") + QString::fromLatin1(column); }

// What the grid shows of each taxpayer: the selection list of mode "1" the
// names of village and district, the bound grid their codes; both the
// registration identifier's parts.
QStringList shownColumns(const QString &mode)
{
    QStringList cols{wpr("PR"), wpr("GOL"), wpr("NOPOK")};
    if (mode == QStringLiteral("1"))
        cols << VillageName << DistrictName;
    cols << wpr("BKEL") << wpr("BKEC") << wpr("BNAMA") << wpr("BAL") << wpr("BBU");
    return cols;
}

QStringList printedColumns(const QString &mode)
{
    QStringList cols;
    if (mode == QStringLiteral("1") || mode == QStringLiteral("3")) {
        cols << wpr("PR") << wpr("GOL") << wpr("NOPOK") << VillageName << DistrictName << wpr("BNAMA") << wpr("BAL")
             << wpr("BBU") << wpr("PBU") << wpr("STA")
             << Reason
             // the codes behind the names, for the registration identifier and the code columns
             << wpr("BKEC") << wpr("BKEL");
        return cols;
    }
    for (const char *c : ListColumns)
        cols << wpr(c);
    cols << Reason;
    if (mode == QStringLiteral("4"))
        cols << wpr("PNAMA") << wpr("PAL");
    for (const char *c : DateColumns)
        cols << wpr(c);
    cols << DistrictName << VillageName;
    return cols;
}

} // namespace

TaxpayerSearch BuildTaxpayerSearch(const TaxpayerFilter &f, const QString &mode)
{
    BoundStatement st;
    QString where = QStringLiteral(" where \"wpr\".NOPOK <> 0 ");
    auto value = [&st](const QVariant &v) {
        const QString name = QStringLiteral(":v%1").arg(st.values.size());
        st.values.append({name, v});
        return name;
    };
    auto like = [](const QString &text) { return QVariant(QLatin1Char('%') + text + QLatin1Char('%')); };

    if (!f.numbers.isEmpty()) {
        QStringList params;
        for (qint64 n : f.numbers)
            params << value(n);
        where += QStringLiteral(" and \"wpr\".NOPOK in (%1) ").arg(params.join(QStringLiteral(", ")));
    }
    if (!f.pr.isEmpty())
        where += QStringLiteral(" and \"wpr\".PR = %1 ").arg(value(f.pr));
    if (!f.gol.isEmpty())
        where += QStringLiteral(" and \"wpr\".GOL = %1 ").arg(value(f.gol));
    // The owner and the business name boxes set the same condition.
    for (const QString &name : {f.ownerName, f.businessName}) {
        if (name.isEmpty())
            continue;
        const QString p = value(like(name));
        where += QStringLiteral(" and (\"wpr\".PNAMA like %1 or \"wpr\".BNAMA like %1) ").arg(p);
    }
    if (!f.ownerKec.isNull())
        where += QStringLiteral(" and \"wpr\".PKEC = %1 ").arg(value(f.ownerKec));
    if (!f.ownerVillageKel.isNull()) {
        const QString kec = value(f.ownerVillageKec), kel = value(f.ownerVillageKel);
        where += QStringLiteral(" and \"wpr\".PKEC = %1 and \"wpr\".PKEL = %2 ").arg(kec, kel);
    }
    if (!f.businessKec.isNull())
        where += QStringLiteral(" and \"wpr\".BKEC = %1 ").arg(value(f.businessKec));
    if (!f.businessVillageKel.isNull()) {
        const QString kec = value(f.businessVillageKec), kel = value(f.businessVillageKel);
        where += QStringLiteral(" and \"wpr\".BKEC = %1 and \"wpr\".BKEL = %2 ").arg(kec, kel);
    }
    if (f.hasType) {
        if (f.wholeTaxKind)
            // Every taxpayer of whose two business types one belongs to the tax kind.
            where += QStringLiteral(" and exists (select 1 from \"tabbdu\" where \"tabbdu\".AYAT = %1 and "
                                    "(\"tabbdu\".KDBU = \"wpr\".BBU or \"tabbdu\".KDBU = \"wpr\".PBU)) ")
                         .arg(value(f.typeAyat));
        else
            where += QStringLiteral(" and \"wpr\".BBU = %1 ").arg(value(f.typeKdbu));
    }
    if (f.status == TaxpayerFilter::Status::Active)
        where += QStringLiteral(" and COALESCE(\"wpr\".STA, 'Y') <> 'N' ");
    else if (f.status == TaxpayerFilter::Status::Inactive)
        where += QStringLiteral(" and \"wpr\".STA = 'N' ");
    if (!f.ownerAddress.isEmpty())
        where += QStringLiteral(" and \"wpr\".PAL like %1 ").arg(value(like(f.ownerAddress)));
    if (!f.businessAddress.isEmpty())
        where += QStringLiteral(" and \"wpr\".BAL like %1 ").arg(value(like(f.businessAddress)));

    // Taxpayers without a district first on both engines.
    const QString rest = QStringLiteral(" FROM \"wpr\" ") + where +
                         QStringLiteral(" order by COALESCE(\"wpr\".BKEC, -1), \"wpr\".NOPOK");
    TaxpayerSearch search{st, st};
    search.shown.sql = QStringLiteral("SELECT ") + shownColumns(mode).join(QStringLiteral(", ")) + rest;
    search.printed.sql = QStringLiteral("SELECT ") + printedColumns(mode).join(QStringLiteral(", ")) + rest;
    return search;
}

namespace {
// A look-up list that the clerk can empty again with Delete or Backspace.
class ClearableLookup : public LookupCombo {
public:
    using LookupCombo::LookupCombo;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            clearChoice();
            event->accept();
            return;
        }
        LookupCombo::keyPressEvent(event);
    }
};

QComboBox *choiceList(const QString &name, const QStringList &items)
{
    auto *c = named<QComboBox>(nullptr, name);
    c->addItem(QString()); // no filter
    c->addItems(items);
    return c;
}

QVariant chosen(const LookupCombo *combo, const QString &field)
{
    if (!combo->hasChoice() || !combo->query() || !combo->query()->isOpen())
        return {};
    return combo->query()->valueAt(combo->currentData().toInt(), field);
}
} // namespace

Tfpendaftarancari::Tfpendaftarancari(QWidget *parent)
    : WorkWindow(QStringLiteral("fpendaftarancari"), platform::ui::WindowKind::ModalDialog, parent)
{
    setWindowTitle(QStringLiteral("Pencarian Data"));
    setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::WindowCloseButtonHint);

    auto makeList = [this](const char *name, const QString &sql) {
        auto *q = named<Query>(this, name);
        q->setSql(sql);
        return q;
    };
    const QString districts = QStringLiteral("select NMKEC, KEC from \"tabkec\" order by KEC");
    // Every village of every district; the district's name tells villages of one name apart.
    const QString villages = QStringLiteral(
        "select \"tabkel\".NMKEL, \"tabkel\".KEC, \"tabkel\".KEL, COALESCE(\"tabkel\".NMKEL, '') || ' (' || "
        "COALESCE(\"tabkec\".NMKEC, '') || ')' AS TAMPIL from \"tabkel\" left join \"tabkec\" on \"tabkec\".KEC = "
        "\"tabkel\".KEC order by \"tabkel\".KEC, \"tabkel\".KEL");
    zqkecamatan = makeList("zqkecamatan", districts);
    zqkecamatanbu = makeList("zqkecamatanbu", districts);
    zqkelurahan = makeList("zqkelurahan", villages);
    zqkelurahanbu = makeList("zqkelurahanbu", villages);
    ZQbadanusaha =
        makeList("ZQbadanusaha", QStringLiteral("select KDBU, NMBU, AYAT, JENIS from \"tabbdu\" order by KDBU"));

    lblpenanda = named<QLabel>(this, "lblpenanda");
    lblpenanda->hide();

    auto lookup = [](const char *name, Query *q, const QString &display) {
        auto *c = named<ClearableLookup>(nullptr, name);
        c->setQuery(q, display);
        return c;
    };
    nomor = namedEdit(nullptr, "nomor");
    // Digits; several numbers separated by commas.
    nomor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\s]*")), nomor));
    nomor->setMaxLength(100);
    lookjenis = choiceList(QStringLiteral("lookjenis"), {QStringLiteral("P"), QStringLiteral("R")});
    lookgol = choiceList(QStringLiteral("lookgol"),
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    lookbu = lookup("lookbu", ZQbadanusaha, QStringLiteral("NMBU"));
    lookaktif = choiceList(QStringLiteral("lookaktif"), {QStringLiteral("aktif"), QStringLiteral("tidak aktif")});
    nama = namedEdit(nullptr, "nama");
    lookkec = lookup("lookkec", zqkecamatan, QStringLiteral("NMKEC"));
    lookkel = lookup("lookkel", zqkelurahan, QStringLiteral("TAMPIL"));
    alamat = namedEdit(nullptr, "alamat");
    namabu = namedEdit(nullptr, "namabu");
    lookkecbu = lookup("lookkecbu", zqkecamatanbu, QStringLiteral("NMKEC"));
    lookkelbu = lookup("lookkelbu", zqkelurahanbu, QStringLiteral("TAMPIL"));
    alamatbu = namedEdit(nullptr, "alamatbu");

    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("No NPWPRD"), nomor);
    top->addRow(QStringLiteral("Penerimaan"), lookjenis);
    top->addRow(QStringLiteral("Golongan"), lookgol);
    top->addRow(QStringLiteral("Badan usaha"), lookbu);
    top->addRow(QStringLiteral("Aktif/ Tdk Aktif"), lookaktif);
    auto group = [](const QString &title, const char *name, QLineEdit *n, LookupCombo *kec, LookupCombo *kel,
                    QLineEdit *a) {
        auto *g = named<QGroupBox>(nullptr, name);
        g->setTitle(title);
        auto *f = new QFormLayout(g);
        f->addRow(QStringLiteral("Nama"), n);
        f->addRow(QStringLiteral("Kecamatan"), kec);
        f->addRow(QStringLiteral("Kelurahan"), kel);
        f->addRow(QStringLiteral("Alamat"), a);
        return g;
    };
    btcari = namedButton(nullptr, "btcari", QStringLiteral("&Cari"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    auto *buttons = platform::ui::buttonRow({btcari, btkeluar});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(group(QStringLiteral(" Pemilik / Pribadi"), "cxGroupBox1", nama, lookkec, lookkel, alamat));
    layout->addWidget(group(QStringLiteral(" Badan Usaha "), "cxGroupBox2", namabu, lookkecbu, lookkelbu, alamatbu));
    layout->addLayout(buttons);

    connect(btcari, &QPushButton::clicked, this, &Tfpendaftarancari::cari);
    connect(btkeluar, &QPushButton::clicked, this, &Tfpendaftarancari::closeWindow);
}

void Tfpendaftarancari::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (zqkecamatan->isOpen())
        return;
    for (Query *q : {zqkecamatan, zqkecamatanbu, zqkelurahan, zqkelurahanbu, ZQbadanusaha})
        q->open();
    adjustSize();
    platform::ui::Frame::centreOnMainWindow(this);
}

bool Tfpendaftarancari::readFilter(TaxpayerFilter *f)
{
    const QString numbers = nomor->text().trimmed();
    if (!numbers.isEmpty() && !registerrules::ParseNumberList(numbers, &f->numbers)) {
        platform::ui::Messages::warning(registerrules::NumberListRefusal());
        nomor->setFocus();
        return false;
    }
    f->pr = lookjenis->currentText();
    f->gol = lookgol->currentText();
    f->ownerName = nama->text();
    f->businessName = namabu->text();
    f->ownerAddress = alamat->text();
    f->businessAddress = alamatbu->text();
    f->ownerKec = chosen(lookkec, QStringLiteral("KEC"));
    f->ownerVillageKec = chosen(lookkel, QStringLiteral("KEC"));
    f->ownerVillageKel = chosen(lookkel, QStringLiteral("KEL"));
    f->businessKec = chosen(lookkecbu, QStringLiteral("KEC"));
    f->businessVillageKec = chosen(lookkelbu, QStringLiteral("KEC"));
    f->businessVillageKel = chosen(lookkelbu, QStringLiteral("KEL"));
    if (lookbu->hasChoice()) {
        f->hasType = true;
        f->wholeTaxKind = chosen(lookbu, QStringLiteral("JENIS")).toInt() == 0;
        f->typeAyat = chosen(lookbu, QStringLiteral("AYAT"));
        f->typeKdbu = chosen(lookbu, QStringLiteral("KDBU")).toString();
    }
    if (lookaktif->currentText() == QStringLiteral("aktif"))
        f->status = TaxpayerFilter::Status::Active;
    else if (lookaktif->currentText() == QStringLiteral("tidak aktif"))
        f->status = TaxpayerFilter::Status::Inactive;
    return true;
}

bool Tfpendaftarancari::cari()
{
    TaxpayerFilter filter;
    if (!readFilter(&filter))
        return false;
    const QString mode = lblpenanda->text().trimmed().isEmpty() ? QStringLiteral("0") : lblpenanda->text().trimmed();
    const TaxpayerSearch search = BuildTaxpayerSearch(filter, mode);
    Query *view = dm()->Qpendaftaranview;
    search.shown.applyTo(*view);
    view->open();

    auto *grid = qobject_cast<Tfpendaftarangrid *>(platform::ui::Frame::find(QStringLiteral("fpendaftarangrid")));
    if (!grid) {
        grid = new Tfpendaftarangrid;
        connect(grid, &Tfpendaftarangrid::searchAgain, grid, &OpenTaxpayerSearch);
        platform::ui::Frame::show(grid);
    }
    grid->showResult(mode, search.printed);
    platform::ui::Frame::bringToFront(grid);
    closeWindow();
    return true;
}

void OpenTaxpayerSearch(const QString &mode)
{
    CloseOtherForms(QStringLiteral("fpendaftarancari"));
    OpenChildWindow(
        QStringLiteral("fpendaftarancari"), [] { return new Tfpendaftarancari; },
        [mode](platform::ui::WorkWindow *w) { w->findChild<QLabel *>(QStringLiteral("lblpenanda"))->setText(mode); });
}
