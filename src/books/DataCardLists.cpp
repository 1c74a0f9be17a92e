/*
 * Builds the row statements and headers of three data-card filter panels on top of
 * ReportFilterPanel. Each plan() starts a PanelPlan from the window's inputs and returns it
 * unchanged as soon as one of its required-input checks fails; otherwise it appends the plan's
 * restriction fragments and an ORDER BY to a SELECT. The assessment panel reuses the data-card
 * plan with its own date columns and card list, and switches its sub-kind statement between the
 * plain and billboard accounts whenever a kind is chosen. The due-date panel accepts only the
 * "sptre" table and supplies its own header row.
 */
#include "books/DataCardLists.h"

#include "collection/ReportSignatory.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "services/HeaderRow.h"
#include "services/SearchFilters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using collection::PanelPlan;

namespace {

// Every sub-kind (JEN) of the chosen kind's four account parts. Every card shape starts with it,
// and kindChosen restores it for any kind that is not billboards.
const QString PlainSubKinds = QStringLiteral(
    "SELECT * FROM \"tblrek\" WHERE PEND = :PEND AND PAD = :PAD AND PJK = :PJK AND AYT = :AYT ORDER BY JEN");
// The billboard accounts, each shown as "JJ|name" (the kind number two digits wide).
const QString BillboardSubKinds = QStringLiteral(
    "SELECT CASE WHEN \"tblrek\".JEN < 10 THEN '0' ELSE '' END || CAST(\"tblrek\".JEN AS VARCHAR(10)) || '|' || "
    "COALESCE(\"tblrek\".NMREK, '') as NMREK,\"tblrek\".* FROM \"tblrek\" WHERE PEND = :PEND AND PAD = :PAD AND "
    "PJK = :PJK AND AYT = :AYT and JEN >61 ORDER BY JEN");

// Only name, title and kinds are set here; the other PanelShape fields keep their defaults, and
// the sub-kinds always start as the plain list.
collection::PanelShape cardShape(const char *name, const char *title, const QString &kinds)
{
    collection::PanelShape s;
    s.name = QString::fromLatin1(name);
    s.title = QString::fromLatin1(title);
    s.kinds = kinds;
    s.subKinds = PlainSubKinds;
    return s;
}

// A column of the return table, or of the register ("wpr.X"), for an ORDER BY
// that finds the same order on both engines.
QString key(const PanelPlan &p, const char *column)
{
    // For example, key(p, "KEC") gives "COALESCE(" + p.t("KEC") + ", 0)", so a NULL sorts as 0.
    return QStringLiteral("COALESCE(%1, 0)").arg(p.t(QString::fromLatin1(column)));
}

} // namespace

// The plain data cards offer every kind with PJK 1, PAD 1 and JEN 0, whatever its AYT.
TFormcetakkartudata::TFormcetakkartudata(QWidget *parent)
    : TFormcetakkartudata(cardShape("Formcetakkartudata", "Cetak Kartu Data",
                                    QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0  "
                                                   "order by PEND,PAD,PJK,AYT,JEN")),
                          parent)
{}

TFormcetakkartudata::TFormcetakkartudata(const collection::PanelShape &shape, QWidget *parent)
    : ReportFilterPanel(shape, parent)
{}

// The date edits select on the return's entry-date parts.
QStringList TFormcetakkartudata::dateColumns() const
{
    return {QStringLiteral("THESPT"), QStringLiteral("BLESPT"), QStringLiteral("HRESPT")};
}

// The checks run left to right, and the first one that fails ends the plan. readDates is given
// entryLabel's current text, which the assessment panel changes to "TANGGAL TETAP".
PanelPlan TFormcetakkartudata::plan(collection::PrintTarget)
{
    PanelPlan p(inputs());
    if (!p.requireKind() || !p.readPeriod() || !p.readDates(dateColumns(), entryLabel->text()) || !p.requireTable())
        return p;
    // cards() is virtual, so the assessment panel gets its own layout for the same tax kind.
    const collection::DataCardLayout layout = collection::DataCardColumns(p.taxKind(), cards());
    p.templateName = layout.templateName;
    // The assessment way is written back into Edit16 before filterText reads it, so the window
    // shows the value that the selection used.
    const QString cara = collection::DataCardCara(layout, Edit16->text().trimmed());
    Edit16->setText(cara);
    QString sql = collection::DataCardSelect(layout.columns, p.table());
    // Rows without a taxpayer name are dropped, and taxpayer 150000 is bound as a parameter rather
    // than written into the text.
    sql += QStringLiteral(" WHERE \"wpr\".BNAMA IS NOT NULL AND \"wpr\".NOPOK <> %1").arg(p.rows.add(150000));
    sql += p.kindRestriction() + p.periodFragment() + p.datesFragment() + p.filterText(cara, true) + p.sizeFragment();
    const QString nopok = p.t(QStringLiteral("NOPOK")), pajak = key(p, "PAJAK");
    // For tax kind 4 the order is location, district, village, then taxpayer. For any other kind
    // it is district, taxpayer, village, location. Both then end on the tax and the period THP,
    // BLP, HRP.
    const QStringList order = p.taxKind() == 4 ? QStringList{key(p, "KE"), key(p, "KEC"), key(p, "KEL"), nopok, pajak}
                                               : QStringList{key(p, "KEC"), nopok, key(p, "KEL"), key(p, "KE"), pajak};
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(", ") +
           p.t(QStringLiteral("THP")) + QStringLiteral(", ") + key(p, "BLP") + QStringLiteral(", ") + key(p, "HRP");
    p.rows.sql = sql;
    p.printDates = false;
    p.sign(collection::SignatoryGroup::DataCards);
    return p;
}

// The assessment cards offer only AYT 4 and AYT 8 of the PJK 1, PAD 1, JEN 0 kinds.
TFormcetakkartupenetapan::TFormcetakkartupenetapan(QWidget *parent)
    : TFormcetakkartudata(
          cardShape("Formcetakkartupenetapan", "Cetak Kartu Data Penetapan",
                    QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND (AYT = 4 OR AYT = 8)  AND "
                                   "JEN = 0  order by PEND,PAD,PJK,AYT,JEN")),
          parent)
{
    entryLabel->setText(QStringLiteral("TANGGAL TETAP"));
    // Each choice of kind reruns kindChosen, which keeps the window in step with that kind.
    connect(DBLookupComboBox1, &platform::ui::LookupCombo::chosen, this, &TFormcetakkartupenetapan::kindChosen);
}

QStringList TFormcetakkartupenetapan::dateColumns() const
{
    return {QStringLiteral("THSKP"), QStringLiteral("BLSKP"), QStringLiteral("HRSKP")};
}

void TFormcetakkartupenetapan::kindChosen()
{
    // A kind counts as billboards when its AYT is 4.
    const bool billboards = ZQjenispajak->asInteger(QStringLiteral("AYT")) == 4;
    for (QWidget *w : {static_cast<QWidget *>(Label21), static_cast<QWidget *>(Label22), static_cast<QWidget *>(Edit17),
                       static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(Label5)})
        w->setVisible(billboards);
    // DBLookupComboBox4 is shown for billboards but never hidden again, so after switching to
    // another kind it stays visible and only becomes disabled.
    if (billboards)
        DBLookupComboBox4->show();
    DBLookupComboBox4->setEnabled(billboards);
    ZQsubjenispajak->setSql(billboards ? BillboardSubKinds : PlainSubKinds);
    // The sub-kind list is reopened so that it reflects the statement just set.
    reopenSubKinds();
    btreset->setEnabled(billboards);
    if (billboards)
        platform::ui::Frame::bringToFront(this);
}

// The due-date window drops the entry date, district and street inputs from its shape.
TFormcetakkartudataJatuhtempo::TFormcetakkartudataJatuhtempo(QWidget *parent)
    : ReportFilterPanel(
          [] {
              collection::PanelShape s;
              s.name = QStringLiteral("FormcetakkartudataJatuhtempo");
              s.title = QStringLiteral("Cetak Kartu Data Reklame Jatuh Tempo");
              s.caption = QStringLiteral("Daftar Kartu Data Pajak Reklame Jatuh Tempo");
              s.kinds = QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 and AYT=4 AND JEN = 0  "
                                       "order by PEND,PAD,PJK,AYT,JEN");
              s.entryDate = false;
              s.district = false;
              s.street = false;
              return s;
          }(),
          parent)
{
    periodLabel->setText(QStringLiteral("TANGGAL SPT"));
    Label22->setText(QStringLiteral("Tetai(T) / Insidentil(I)"));
    btreset->setText(QStringLiteral("&Reset"));
    // Removes every connection from the reset button to this window, so its original action no
    // longer runs.
    disconnect(btreset, nullptr, this, nullptr);
    auto *btcari = platform::ui::namedButton(nullptr, "btcari", QStringLiteral("&Cari"));
    btcari->setEnabled(false);
    addButton(btcari);
    btkeluar->setEnabled(true);
    connect(btkeluar, &QPushButton::clicked, this, &WorkWindow::closeWindow);
}

// The month is always read as a name, and no date edits are read.
PanelPlan TFormcetakkartudataJatuhtempo::plan(collection::PrintTarget)
{
    PanelPlan p(inputs());
    if (!p.requireKind() || !p.readPeriod(collection::MonthNaming::AlwaysName) || !p.requireTable())
        return p;
    // Any return table other than "sptre" is refused with a message, because the join below is
    // written for "sptre".
    if (p.table() != QLatin1String("sptre")) {
        p.refuse(QStringLiteral("Data Tidak Ditemukan...!!!"));
        return p;
    }
    p.templateName = QStringLiteral("DAFTAR KARTU DATA PAJAK REKLAME.fr3");
    const QStringList columns = QString::fromLatin1("wpr.GOL wpr.NOPOK KEC KEL wpr.BNAMA KE KTRE1 KTRE2 KE JUHR JUMREK "
                                                    "JAM KAW FJ ST SP PANJANG LEBAR NITI IDX TARIFRP HARGA THP BLP HRP "
                                                    "PAJAK THSPT BLSPT HRSPT PR")
                                    .split(QLatin1Char(' '));
    QString sql = QStringLiteral("SELECT %1 FROM \"wpr\" INNER JOIN \"sptre\" ON \"sptre\".NOPOK = \"wpr\".NOPOK "
                                 "WHERE \"wpr\".BNAMA IS NOT NULL")
                      .arg(collection::SelectList(columns, p.table()));
    sql += p.kindRestriction() + p.periodFragment() + p.caraFragment(p.inputs().cara) + p.kdreFragment() +
           p.sizeFragment();
    sql += QStringLiteral(" ORDER BY %1, %2, %3, %4, \"sptre\".NOPOK, \"sptre\".THP, %5, %6")
               .arg(key(p, "KEC"), key(p, "KEL"), key(p, "KE"), key(p, "PAJAK"), key(p, "BLP"), key(p, "HRP"));
    p.rows.sql = sql;
    const collection::TypedDate &typed = p.inputs().period;
    // TGLSPT joins the typed year, month and day with slashes exactly as they were entered,
    // without reformatting. The other header fields are copied from the plan's header.
    p.ownHeader = HeaderRow({QStringLiteral("JUDUL"), QStringLiteral("TGLSPT"), QStringLiteral("tahun"),
                             QStringLiteral("bulan"), QStringLiteral("CARA1"), QStringLiteral("CARA2")},
                            {p.header.judul, typed.year + QLatin1Char('/') + typed.month + QLatin1Char('/') + typed.day,
                             p.header.tahun, p.header.bulan, p.header.cara1, p.header.cara2});
    return p;
}
