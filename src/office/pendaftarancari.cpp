/*
 * Builds and runs the taxpayer search over the register "wpr". The dialog reads its boxes into a
 * TaxpayerFilter. BuildTaxpayerSearch turns that filter into one WHERE clause with bound values
 * and puts two SELECTs over it. cari opens the grid's columns in the data module's view, then
 * hands the print statement to the result grid. The mode that decides columns, buttons and prints
 * travels as text in the hidden label lblpenanda: OpenTaxpayerSearch writes it and cari reads it
 * back. One result grid, found by name, serves later searches, and its "Cari" button reopens this
 * dialog in the same mode.
 */
#include "office/pendaftarancari.h"

#include "office/pendaftarangrid.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::named;

namespace {

// Register columns of the list modes, in their order.
const char *const ListColumns[] = {"PR",    "NOPOK", "GOL",   "NOFP", "NOPOKL", "GOLL",  "NPWPP",
                                   "BNAMA", "BAL",   "BRTRW", "BKEC", "BKEL",   "BKOTA", "BATEL",
                                   "BTEL",  "BPOS",  "BBU",   "PBU",  "STA"};
// Printed after the list columns and the reason in every mode but "1" and "3".
const char *const DateColumns[] = {"PRTRW", "NOKU",  "THKU",  "BLKU",  "HRKU",  "THTRI",
                                   "BLTRI", "HRTRI", "THENT", "BLENT", "HRENT", "KDREC"};

// Correlated subselects: each gives the name for the row's code, or NULL when the code has no
// entry, so a taxpayer with an unknown code is still listed.
const QString DistrictName =
    QStringLiteral("(select \"tabkec\".NMKEC from \"tabkec\" where \"tabkec\".KEC = \"wpr\".BKEC) as NMKEC");
// A village code is unique only within its district.
const QString VillageName = QStringLiteral("(select \"tabkel\".NMKEL from \"tabkel\" where \"tabkel\".KEL = "
                                           "\"wpr\".BKEL and \"tabkel\".KEC = \"wpr\".BKEC) as NMKEL");
// A taxpayer without a reason gets "-" in this column instead of NULL.
const QString Reason = QStringLiteral("COALESCE(\"wpr\".ALSNON, '-') AS ALSNON");

// wpr("BKEC") gives "wpr".BKEC: the quoted table name with the column left unquoted.
QString wpr(const char *column) { return QStringLiteral("\"wpr\".") + QString::fromLatin1(column); }

// What the grid shows of each taxpayer: the selection list of mode "1" the
// names of village and district, the bound grid their codes; both the
// registration identifier's parts.
QStringList shownColumns(const QString &mode)
{
    // fillSelection in the result grid reads NMKEL and NMKEC by field name, and it only runs in
    // mode "1".
    QStringList cols{wpr("PR"), wpr("GOL"), wpr("NOPOK")};
    if (mode == QStringLiteral("1"))
        cols << VillageName << DistrictName;
    cols << wpr("BKEL") << wpr("BKEC") << wpr("BNAMA") << wpr("BAL") << wpr("BBU");
    return cols;
}

QStringList printedColumns(const QString &mode)
{
    QStringList cols;
    // Modes "1" and "3" print from a short fixed list. The others print every list column, then
    // the reason, then the owner's name and address (mode "4" only), the date columns, and finally
    // the names.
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

// Every value this function adds goes in as a placeholder from st.add, not as text in the SQL. The
// WHERE clause is built once and shared by both statements. All conditions are ANDed, so filling
// both name boxes requires each name to match the owner's or the business's name.
TaxpayerSearch BuildTaxpayerSearch(const TaxpayerFilter &f, const QString &mode)
{
    BoundStatement st;
    // Starting with a condition that always applies lets every later clause begin with " and ".
    QString where = QStringLiteral(" where \"wpr\".NOPOK <> 0 ");
    auto value = [&st](const QVariant &v) { return st.add(v); };
    // Wraps the text for a substring match: "jaya" becomes "%jaya%".
    auto like = [](const QString &text) { return QVariant(QLatin1Char('%') + text + QLatin1Char('%')); };

    where += NumberListCondition(f.numbers, st);
    if (!f.pr.isEmpty())
        where += QStringLiteral(" and \"wpr\".PR = %1 ").arg(value(f.pr));
    if (!f.gol.isEmpty())
        where += QStringLiteral(" and \"wpr\".GOL = %1 ").arg(value(f.gol));
    // The owner and the business name boxes set the same condition.
    for (const QString &name : {f.owner.name, f.business.name}) {
        if (name.isEmpty())
            continue;
        // One placeholder is added and named twice in the condition, so both columns compare
        // against the same bound value.
        const QString p = value(like(name));
        where += QStringLiteral(" and (\"wpr\".PNAMA like %1 or \"wpr\".BNAMA like %1) ").arg(p);
    }
    where += PlaceConditions(f.owner, PlaceFilterGroup::Of::Owner, st);
    where += PlaceConditions(f.business, PlaceFilterGroup::Of::Business, st);
    if (f.hasType) {
        // A type with JENIS 0 stands for its whole tax kind. The EXISTS then matches a taxpayer
        // when BBU or PBU is any type with that AYAT. Otherwise only BBU must equal the chosen
        // code, and PBU is not looked at.
        if (f.wholeTaxKind)
            // Every taxpayer of whose two business types one belongs to the tax kind.
            where += QStringLiteral(" and exists (select 1 from \"tabbdu\" where \"tabbdu\".AYAT = %1 and "
                                    "(\"tabbdu\".KDBU = \"wpr\".BBU or \"tabbdu\".KDBU = \"wpr\".PBU)) ")
                         .arg(value(f.typeAyat));
        else
            where += QStringLiteral(" and \"wpr\".BBU = %1 ").arg(value(f.typeKdbu));
    }
    // Active counts a NULL STA as active through COALESCE to 'Y', so only an explicit 'N' is
    // inactive. Any adds no condition.
    if (f.status == TaxpayerFilter::Status::Active)
        where += QStringLiteral(" and COALESCE(\"wpr\".STA, 'Y') <> 'N' ");
    else if (f.status == TaxpayerFilter::Status::Inactive)
        where += QStringLiteral(" and \"wpr\".STA = 'N' ");
    if (!f.owner.address.isEmpty())
        where += QStringLiteral(" and \"wpr\".PAL like %1 ").arg(value(like(f.owner.address)));
    if (!f.business.address.isEmpty())
        where += QStringLiteral(" and \"wpr\".BAL like %1 ").arg(value(like(f.business.address)));

    // Taxpayers without a district first on both engines.
    const QString rest = QStringLiteral(" FROM \"wpr\" ") + where +
                         QStringLiteral(" order by COALESCE(\"wpr\".BKEC, -1), \"wpr\".NOPOK");
    // Both statements start as copies of st, holding the same bound values, so only their SQL
    // differs.
    TaxpayerSearch search{st, st};
    search.shown.sql = QStringLiteral("SELECT ") + shownColumns(mode).join(QStringLiteral(", ")) + rest;
    search.printed.sql = QStringLiteral("SELECT ") + printedColumns(mode).join(QStringLiteral(", ")) + rest;
    return search;
}

// The business-type list also selects JENIS and AYAT, because readFilter takes them from the
// chosen row.
Tfpendaftarancari::Tfpendaftarancari(QWidget *parent)
    : SearchDialog(QStringLiteral("fpendaftarancari"), QStringLiteral("Pencarian Data"), parent)
{

    ZQbadanusaha =
        ListQuery(this, "ZQbadanusaha", QStringLiteral("select KDBU, NMBU, AYAT, JENIS from \"tabbdu\" order by KDBU"));

    // Stays hidden: it only carries the mode that OpenTaxpayerSearch writes and cari reads back.
    lblpenanda = named<QLabel>(this, "lblpenanda");
    lblpenanda->hide();

    nomor = NumberListEdit("nomor");
    // readFilter copies these lists' current text. BuildTaxpayerSearch skips an empty pr or gol,
    // and any lookaktif text other than the two listed leaves the status at Any.
    lookjenis = ChoiceList("lookjenis", {QStringLiteral("P"), QStringLiteral("R")});
    lookgol =
        ChoiceList("lookgol", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    lookbu = ClearableLookup::over("lookbu", ZQbadanusaha, QStringLiteral("NMBU"));
    lookaktif = ChoiceList("lookaktif", {QStringLiteral("aktif"), QStringLiteral("tidak aktif")});
    owner = new PlaceFilterGroup(this, PlaceFilterGroup::Of::Owner, true);
    business = new PlaceFilterGroup(this, PlaceFilterGroup::Of::Business, true);

    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("No NPWPRD"), nomor);
    top->addRow(QStringLiteral("Penerimaan"), lookjenis);
    top->addRow(QStringLiteral("Golongan"), lookgol);
    top->addRow(QStringLiteral("Badan usaha"), lookbu);
    top->addRow(QStringLiteral("Aktif/ Tdk Aktif"), lookaktif);
    auto *buttons = platform::ui::buttonRow({btcari, btkeluar});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(owner);
    layout->addWidget(business);
    layout->addLayout(buttons);
    m_lists = {ZQbadanusaha};
    m_groups = {owner, business};
}

// Returns false only when the number list cannot be read. In that case cari returns without
// searching or closing.
bool Tfpendaftarancari::readFilter(TaxpayerFilter *f)
{
    if (!ReadNumberList(nomor, &f->numbers))
        return false;
    f->pr = lookjenis->currentText();
    f->gol = lookgol->currentText();
    f->owner = owner->read();
    f->business = business->read();
    if (lookbu->hasChoice()) {
        f->hasType = true;
        // The KDBU is kept as text for the BBU comparison. The AYAT is kept as the row's QVariant
        // for the EXISTS condition.
        f->wholeTaxKind = Chosen(lookbu, QStringLiteral("JENIS")).toInt() == 0;
        f->typeAyat = Chosen(lookbu, QStringLiteral("AYAT"));
        f->typeKdbu = Chosen(lookbu, QStringLiteral("KDBU")).toString();
    }
    if (lookaktif->currentText() == QStringLiteral("aktif"))
        f->status = TaxpayerFilter::Status::Active;
    else if (lookaktif->currentText() == QStringLiteral("tidak aktif"))
        f->status = TaxpayerFilter::Status::Inactive;
    return true;
}

// The view is opened with the shown columns before the grid is found or created. The grid is bound
// to that same view, and showResult fills and fits from whatever it holds.
bool Tfpendaftarancari::cari()
{
    TaxpayerFilter filter;
    if (!readFilter(&filter))
        return false;
    // An empty label falls back to mode "0", the plain list.
    const QString mode = lblpenanda->text().trimmed().isEmpty() ? QStringLiteral("0") : lblpenanda->text().trimmed();
    const TaxpayerSearch search = BuildTaxpayerSearch(filter, mode);
    Query *view = dm()->Qpendaftaranview;
    search.shown.applyTo(*view);
    view->open();

    auto *grid = qobject_cast<Tfpendaftarangrid *>(platform::ui::Frame::find(QStringLiteral("fpendaftarangrid")));
    if (!grid) {
        grid = new Tfpendaftarangrid;
        // The grid is the connection's context, so the connection ends with the grid. It is only
        // made for a grid created here, so each grid gets it once.
        connect(grid, &Tfpendaftarangrid::searchAgain, grid, &OpenTaxpayerSearch);
        platform::ui::Frame::show(grid);
    }
    grid->showResult(mode, search.printed);
    platform::ui::Frame::bringToFront(grid);
    // The dialog closes only after the grid has the result.
    closeWindow();
    return true;
}

// Closes other forms first, then opens the dialog and writes the mode into its hidden lblpenanda,
// where cari reads it.
void OpenTaxpayerSearch(const QString &mode)
{
    CloseOtherForms(QStringLiteral("fpendaftarancari"));
    OpenChildWindow(
        QStringLiteral("fpendaftarancari"), [] { return new Tfpendaftarancari; },
        [mode](platform::ui::WorkWindow *w) { w->findChild<QLabel *>(QStringLiteral("lblpenanda"))->setText(mode); });
}
