/*
 * Builds the shared filter dialog over one tax kind's returns. Its controls are a kind list backed
 * by its own query, taxpayer numbers, PR and GOL lists, an optional period, owner and business
 * place groups and an entry date. chosenTable maps the chosen kind's AYT to a return table.
 * readFilter fills a ReturnFilter from the controls, and showRows runs a built statement into the
 * data module's ZQpendataanview. A subclass is expected to call chosenTable and readFilter before
 * building its statement and passing it to showRows.
 */
#include "returns/ReturnFilterSearch.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnSearch.h"
#include "returns/rules/ReturnTables.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::ui::Messages;
using platform::ui::named;

ReturnFilterSearch::ReturnFilterSearch(const QString &name, const QString &kinds, bool kindGroup, QWidget *parent)
    : SearchDialog(name, QStringLiteral("Pencarian Data Pendataan"), parent)
{
    // The kind list's query runs the `kinds` statement the subclass gives; its NMREK column is
    // what the list shows.
    ZQbadanusaha = ListQuery(this, "ZQbadanusaha", kinds);
    DBLookupComboBox1 = ClearableLookup::over("DBLookupComboBox1", ZQbadanusaha, QStringLiteral("NMREK"));
    nomor = NumberListEdit("nomor");
    lookjenis = ChoiceList("lookjenis", {QStringLiteral("P"), QStringLiteral("R")});
    lookgol =
        ChoiceList("lookgol", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cxCheckBox1 = named<QCheckBox>(nullptr, "cxCheckBox1");
    DateTimePicker1 = named<QDateEdit>(nullptr, "DateTimePicker1");
    // The picker's month only matters when cxCheckBox1 is checked; readFilter ignores it
    // otherwise.
    DateTimePicker1->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    DateTimePicker1->setDate(QDate(2013, 7, 1));
    owner = new PlaceFilterGroup(this, PlaceFilterGroup::Of::Owner, false);
    business = new PlaceFilterGroup(this, PlaceFilterGroup::Of::Business, false);
    cxDateEdit1 = named<platform::ui::DateBox>(nullptr, "cxDateEdit1");

    auto *layout = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    // With kindGroup the kind list gets its own titled group above the form; otherwise it becomes
    // the form's first row.
    if (kindGroup) {
        auto *kind = named<QGroupBox>(nullptr, "GroupBox1");
        kind->setTitle(QStringLiteral("Jenis Retribusi"));
        auto *kindForm = new QFormLayout(kind);
        kindForm->addRow(QStringLiteral("Jenis Retribusi"), DBLookupComboBox1);
        layout->addWidget(kind);
    } else {
        top->addRow(QStringLiteral("Jenis Retribusi"), DBLookupComboBox1);
    }
    auto *period = new QHBoxLayout;
    period->addWidget(cxCheckBox1);
    period->addWidget(DateTimePicker1, 1);
    top->addRow(QStringLiteral("No NPWPRD"), nomor);
    top->addRow(QStringLiteral("Penerimaan"), lookjenis);
    top->addRow(QStringLiteral("Golongan"), lookgol);
    top->addRow(QStringLiteral("Masa Pajak"), period);
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Tgl Entri SPTPD"), cxDateEdit1);
    layout->addLayout(top);
    layout->addWidget(owner);
    layout->addWidget(business);
    layout->addLayout(entry);
    layout->addLayout(platform::ui::buttonRow({btcari, btkeluar}));
    // The kind query and the two place groups are handed to the SearchDialog base through these
    // members.
    m_lists = {ZQbadanusaha};
    m_groups = {owner, business};
}

const returns::ReturnTable *ReturnFilterSearch::chosenTable(const QString &noTable)
{
    // Without a chosen kind no table can be picked, so focus goes back to the list.
    if (!DBLookupComboBox1->hasChoice()) {
        Messages::warning(QStringLiteral("Jenis Pajak Harap ditentukan dulu....!!!!"));
        platform::ui::focusField(DBLookupComboBox1);
        return nullptr;
    }
    const returns::ReturnTable *table =
        returns::ReturnTableOfKind(platform::db::displayText(Chosen(DBLookupComboBox1, QStringLiteral("AYT"))));
    if (!table) {
        Messages::warning(noTable);
        platform::ui::focusField(DBLookupComboBox1);
    }
    return table;
}

bool ReturnFilterSearch::readFilter(ReturnFilter *f)
{
    // An unreadable number list stops the read before any other field is taken.
    if (!ReadNumberList(nomor, &f->numbers))
        return false;
    QDate entered;
    // readDate fails only on text that is not a date; an empty box gives an invalid date and so no
    // entry-date filter.
    if (!cxDateEdit1->readDate(&entered)) {
        Messages::warning(QStringLiteral("Tgl Entri SPTPD bukan tanggal, tulis misalnya 05/03/2014...!!!"));
        platform::ui::focusField(cxDateEdit1);
        return false;
    }
    if (entered.isValid())
        f->entered = entered;
    // An empty text here adds no PR or GOL condition in BuildReturnSearch.
    f->pr = lookjenis->currentText();
    f->gol = lookgol->currentText();
    f->owner = owner->read();
    f->business = business->read();
    // The period is set only when the box is checked, and only its year and month are used in the
    // search.
    if (cxCheckBox1->isChecked())
        f->period = DateTimePicker1->date();
    return true;
}

void ReturnFilterSearch::showRows(const platform::db::BoundStatement &search)
{
    platform::db::Query *view = dm()->ZQpendataanview;
    // The shared view is closed before the new statement is applied to it, then reopened with the
    // new rows.
    view->close();
    search.applyTo(*view);
    view->open();
    // The status bar shows the count of rows the view now holds.
    ShowStatus(QStringLiteral(" %1 data ditampilkan").arg(view->recordCount()));
}
