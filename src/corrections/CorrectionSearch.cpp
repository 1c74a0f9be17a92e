#include "corrections/CorrectionSearch.h"

#include "corrections/CorrectionGrid.h"
#include "corrections/rules/CorrectionRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;

BoundStatement BuildCorrectionSearch(const returns::ReturnTable &table, const ReturnFilter &f, bool underpaymentOnly)
{
    BoundStatement st;
    const QString t = QStringLiteral("\"%1\".").arg(table.table);
    QString where = QStringLiteral(" where \"wpr\".NOPOK <> 0");
    auto value = [&st](const QVariant &v) { return st.add(v); };
    auto named = [&](const QString &column, const QString &name) {
        if (!name.isEmpty())
            where +=
                QStringLiteral(" and %1 like %2 escape '%3'")
                    .arg(column, value(corrections::LiteralContainsPattern(name)), QString(corrections::LikeEscape));
    };
    where += NumberListCondition(f.numbers, st);
    if (!f.pr.isEmpty())
        where += QStringLiteral(" and \"wpr\".PR = %1").arg(value(f.pr));
    if (!f.gol.isEmpty())
        where += QStringLiteral(" and \"wpr\".GOL = %1").arg(value(f.gol));
    named(QStringLiteral("\"wpr\".PNAMA"), f.owner.name);
    where += PlaceConditions(f.owner, PlaceFilterGroup::Of::Owner, st);
    named(QStringLiteral("\"wpr\".BNAMA"), f.business.name);
    where += PlaceConditions(f.business, PlaceFilterGroup::Of::Business, st);
    if (f.period) {
        const DateParts p = PartsOfDate(*f.period);
        where += QStringLiteral(" and %1THP = %2 and %1BLP = %3").arg(t, value(p.year), value(p.month));
    }
    if (f.entered) {
        const DateParts p = PartsOfDate(*f.entered);
        where += QStringLiteral(" and %1THESPT = %2 and %1BLESPT = %3 and %1HRESPT = %4")
                     .arg(t, value(p.year), value(p.month), value(p.day));
    }
    if (underpaymentOnly)
        where += QStringLiteral(" and %1NOKB IS NOT NULL").arg(t);

    // One name per account, the same on both engines.
    QStringList columns = {
        QStringLiteral("(SELECT MIN(\"tblrek\".NMREK) FROM \"tblrek\" WHERE \"tblrek\".PEND = %1PEND "
                       "AND \"tblrek\".PAD = %1PAD AND \"tblrek\".PJK = %1PJK AND \"tblrek\".AYT = "
                       "%1AYT AND \"tblrek\".JEN = %1JEN) AS NMREK")
            .arg(t)};
    for (const char *c :
         {"PR",  "GOL", "NOPOK", "THP",    "BLP",    "HRP",    "KE",    "KEC",   "KEL",   "PEND",  "PAD",
          "PJK", "AYT", "JEN",   "THESPT", "BLESPT", "HRESPT", "PAJAK", "NOSKP", "RPSKP", "NOSSP", "NOKB"})
        columns << t + QString::fromLatin1(c);
    for (returns::KeyPart part : table.key)
        if (!columns.contains(t + returns::KeyColumn(part)))
            columns << t + returns::KeyColumn(part);
    for (const char *c : {"BKEC", "BKEL", "BNAMA", "BAL", "PNAMA", "PAL"})
        columns << QStringLiteral("\"wpr\".") + QString::fromLatin1(c);
    st.sql = QStringLiteral("SELECT %1 FROM \"%2\" INNER JOIN \"wpr\" ON %3NOPOK = \"wpr\".NOPOK")
                 .arg(columns.join(QStringLiteral(", ")), table.table, t) +
             where +
             QStringLiteral(" order by COALESCE(%1THSPT, -1), COALESCE(%1BLSPT, -1), COALESCE(%1HRSPT, -1), %1THP, "
                            "%1BLP, COALESCE(%1HRP, 0), %1NOPOK")
                 .arg(t);
    return st;
}

CorrectionSearch::CorrectionSearch(const QString &name, const QString &kinds, bool underpaymentOnly,
                                   const QString &gridName, std::function<CorrectionGrid *()> makeGrid, QWidget *parent)
    : SearchDialog(name, QStringLiteral("Pencarian Data Pendataan"), parent), m_underpaymentOnly(underpaymentOnly),
      m_gridName(gridName), m_makeGrid(std::move(makeGrid))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    ZQbadanusaha = ListQuery(this, "ZQbadanusaha", kinds);
    DBLookupComboBox1 = ClearableLookup::over("DBLookupComboBox1", ZQbadanusaha, QStringLiteral("NMREK"));
    nomor = NumberListEdit("nomor");
    lookjenis = ChoiceList("lookjenis", {QStringLiteral("P"), QStringLiteral("R")});
    lookgol =
        ChoiceList("lookgol", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cxCheckBox1 = named<QCheckBox>(nullptr, "cxCheckBox1");
    DateTimePicker1 = named<QDateEdit>(nullptr, "DateTimePicker1");
    DateTimePicker1->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    DateTimePicker1->setDate(QDate(2013, 7, 1));
    owner = new PlaceFilterGroup(this, PlaceFilterGroup::Of::Owner, false);
    business = new PlaceFilterGroup(this, PlaceFilterGroup::Of::Business, false);
    cxDateEdit1 = named<platform::ui::DateBox>(nullptr, "cxDateEdit1");

    auto *kind = named<QGroupBox>(nullptr, "GroupBox1");
    kind->setTitle(QStringLiteral("Jenis Retribusi"));
    auto *kindForm = new QFormLayout(kind);
    kindForm->addRow(QStringLiteral("Jenis Retribusi"), DBLookupComboBox1);
    auto *period = new QHBoxLayout;
    period->addWidget(cxCheckBox1);
    period->addWidget(DateTimePicker1, 1);
    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("No NPWPRD"), nomor);
    top->addRow(QStringLiteral("Penerimaan"), lookjenis);
    top->addRow(QStringLiteral("Golongan"), lookgol);
    top->addRow(QStringLiteral("Masa Pajak"), period);
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Tgl Entri SPTPD"), cxDateEdit1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addLayout(top);
    layout->addWidget(owner);
    layout->addWidget(business);
    layout->addLayout(entry);
    layout->addLayout(platform::ui::buttonRow({btcari, btkeluar}));
    m_lists = {ZQbadanusaha};
    m_groups = {owner, business};
}

bool CorrectionSearch::readFilter(ReturnFilter *f)
{
    if (!ReadNumberList(nomor, &f->numbers))
        return false;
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
    f->owner = owner->read();
    f->business = business->read();
    if (cxCheckBox1->isChecked())
        f->period = DateTimePicker1->date();
    return true;
}

bool CorrectionSearch::cari()
{
    if (!DBLookupComboBox1->hasChoice()) {
        Messages::warning(QStringLiteral("Jenis Pajak Harap ditentukan dulu....!!!!"));
        platform::ui::focusField(DBLookupComboBox1);
        return false;
    }
    const returns::ReturnTable *table =
        returns::ReturnTableOfKind(platform::db::displayText(Chosen(DBLookupComboBox1, QStringLiteral("AYT"))));
    if (!table) {
        Messages::warning(QStringLiteral("Data Tidak Ditemukan...!!!"));
        platform::ui::focusField(DBLookupComboBox1);
        return false;
    }
    ReturnFilter filter;
    if (!readFilter(&filter))
        return false;
    Query *view = dm()->ZQpendataanview;
    view->close();
    BuildCorrectionSearch(*table, filter, m_underpaymentOnly).applyTo(*view);
    view->open();
    ShowStatus(QStringLiteral(" %1 data ditampilkan").arg(view->recordCount()));

    auto *grid = qobject_cast<CorrectionGrid *>(platform::ui::Frame::find(m_gridName));
    if (!grid) {
        grid = m_makeGrid();
        platform::ui::Frame::show(grid);
    }
    grid->showResult(*table);
    platform::ui::Frame::bringToFront(grid);
    closeWindow();
    return true;
}
