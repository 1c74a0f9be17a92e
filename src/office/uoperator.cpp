/*
 * The operator editor window has a left side that stacks two pages without tabs: a grid of
 * operators joined with their system block, and an edit form. The right side holds one box of
 * check boxes per rights group, and a bar of buttons runs along the bottom. In Browse mode, moving
 * to another row fills the form and the ticks from what is stored. m_mode and m_originalId track
 * the row being inserted or changed, while m_filling is set whenever the code itself fills edits
 * or ticks, so the typing and master-rule handlers ignore those changes. The operator and his
 * rights are saved in separate steps, and rights can be saved only in Browse mode.
 */
#include "office/uoperator.h"

#include "office/Operators.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using platform::db::Connection;
using platform::db::Query;
using platform::ui::Messages;

using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

Tformoperator::Tformoperator(QWidget *parent)
    : WorkWindow(QStringLiteral("formoperator"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("OPERATOR"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Both queries run on the Login connection.
    const QString login = QString::fromLatin1(Connection::Login);
    zqoperator = named<Query>(this, "zqoperator");
    zqoperator->setConnectionName(login);
    // The left join keeps operators that have no block; their block name comes back null.
    zqoperator->setSql(QStringLiteral(
        "select p.\"tblpengguna_id\", p.\"tblpengguna_nama\", p.\"tblkendalibloksistem_id\", "
        "b.\"tblkendalibloksistem_nama\" "
        "from \"tblpengguna\" p left join \"tblkendalibloksistem\" b "
        "on b.\"tblkendalibloksistem_id\" = p.\"tblkendalibloksistem_id\" order by p.\"tblpengguna_id\" asc"));
    zqbloksistem = named<Query>(this, "zqbloksistem");
    zqbloksistem->setConnectionName(login);
    zqbloksistem->setSql(QStringLiteral("select * from \"tblkendalibloksistem\" order by \"tblkendalibloksistem_id\""));

    // Left: the list page and the edit page, without tabs.
    pages = named<QStackedWidget>(this, "cxPageControl1");
    auto *listPage = named<QWidget>(pages, "cxTabSheet1");
    cxGrid1DBTableView1 = named<platform::ui::DataGrid>(listPage, "cxGrid1DBTableView1");
    cxGrid1DBTableView1->setQuery(zqoperator,
                                  {{QStringLiteral("tblpengguna_nama"), QStringLiteral("Nama Lengkap")},
                                   {QStringLiteral("tblpengguna_id"), QStringLiteral("User")},
                                   {QStringLiteral("tblkendalibloksistem_nama"), QStringLiteral("Blok Sistem")}});
    // With sorting off, the grid keeps the query's order by user id.
    cxGrid1DBTableView1->setSortingEnabled(false);
    cxGrid1DBTableView1->setAlternatingRowColors(true);
    (new QVBoxLayout(listPage))->addWidget(cxGrid1DBTableView1);

    auto *editPage = named<QWidget>(pages, "cxTabSheet2");
    auto *box = new QGroupBox(QStringLiteral("Operator"), editPage);
    cxDBTextEdit2 = namedEdit(box, "cxDBTextEdit2");
    cxDBTextEdit3 = namedEdit(box, "cxDBTextEdit3");
    cxDBTextEdit4 = namedEdit(box, "cxDBTextEdit4");
    cxDBTextEdit4->setEchoMode(QLineEdit::Password);
    cxDBTextEdit4->setPlaceholderText(QStringLiteral("isi untuk mengganti password"));
    cxDBLookupComboBox1 = named<platform::ui::LookupCombo>(box, "cxDBLookupComboBox1");
    cxDBLookupComboBox1->setQuery(zqbloksistem, QStringLiteral("tblkendalibloksistem_nama"));
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("NAMA LENGKAP"), cxDBTextEdit2);
    form->addRow(QStringLiteral("USER"), cxDBTextEdit3);
    form->addRow(QStringLiteral("PASSWORD"), cxDBTextEdit4);
    form->addRow(QStringLiteral("BLOK SISTEM"), cxDBLookupComboBox1);
    auto *btsimpan = namedButton(editPage, "btsimpan", QStringLiteral("&Simpan"));
    auto *cxButton5 = namedButton(editPage, "cxButton5", QStringLiteral("&Kembali"));
    auto *editButtons = new QHBoxLayout;
    editButtons->addWidget(btsimpan);
    editButtons->addWidget(cxButton5);
    editButtons->addStretch();
    auto *editLayout = new QVBoxLayout(editPage);
    editLayout->addWidget(box);
    editLayout->addLayout(editButtons);
    editLayout->addStretch();
    pages->addWidget(listPage);
    pages->addWidget(editPage);

    // Right: the rights groups in a scroll box.
    auto *scroll = named<QScrollArea>(this, "ScrollBox1");
    scroll->setWidgetResizable(true);
    auto *rights = new QWidget(scroll);
    auto *rightsLayout = new QVBoxLayout(rights);
    // Each of these codes must be known to RightsGroupByCode, since its result is used without a
    // null check.
    for (const char *code : {"aplikasi", "pdp", "admin", "bk", "ttp", "tgh", "str", "bpd"}) {
        const RightsGroup *g = RightsGroupByCode(QString::fromLatin1(code));
        auto *groupBox = named<QGroupBox>(rights, g->checkGroup);
        groupBox->setTitle(g->caption);
        groupBox->setProperty("rightsGroup", g->code);
        auto *items = new QVBoxLayout(groupBox);
        for (int i = 0; i < g->items.size(); ++i) {
            // Each box is named checkGroup_index, the name rightsItem searches for; the third item
            // of a group is g->checkGroup + "_2".
            auto *check = named<QCheckBox>(groupBox, g->checkGroup + QStringLiteral("_%1").arg(i));
            check->setText(g->items[i].label);
            items->addWidget(check);
            // Every toggle, including one made by code, reruns the master rule for its group.
            connect(check, &QCheckBox::toggled, this, [this, g] { applyMasterRule(*g); });
        }
        rightsLayout->addWidget(groupBox);
        m_groups << groupBox;
    }
    rightsLayout->addStretch();
    scroll->setWidget(rights);

    // Bottom bar.
    btbaru = namedButton(this, "btbaru", QStringLiteral("&Baru"));
    btubah = namedButton(this, "btubah", QStringLiteral("&Ubah"));
    bthapus = namedButton(this, "bthapus", QStringLiteral("&Hapus"));
    auto *btupdate = namedButton(this, "btupdate", QStringLiteral("Simpan Hak Akses"));
    auto *cxButton1 = namedButton(this, "cxButton1", QStringLiteral("&Keluar"));
    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {btbaru, btubah, bthapus, btupdate, cxButton1})
        bar->addWidget(b);
    bar->addStretch();

    auto *top = new QHBoxLayout;
    // The pages and the rights share the width in a 3:2 ratio.
    top->addWidget(pages, 3);
    top->addWidget(scroll, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bar);

    connect(btbaru, &QPushButton::clicked, this, &Tformoperator::newOperator);
    connect(btubah, &QPushButton::clicked, this, &Tformoperator::editOperator);
    connect(bthapus, &QPushButton::clicked, this, &Tformoperator::deleteOperator);
    connect(btupdate, &QPushButton::clicked, this, &Tformoperator::saveRights);
    connect(cxButton1, &QPushButton::clicked, this, &Tformoperator::closeWindow);
    connect(btsimpan, &QPushButton::clicked, this, &Tformoperator::saveOperator);
    connect(cxButton5, &QPushButton::clicked, this, &Tformoperator::back);
    for (QLineEdit *e : {cxDBTextEdit2, cxDBTextEdit3, cxDBTextEdit4})
        connect(e, &QLineEdit::textEdited, this, &Tformoperator::startEditingOnTyping);
    connect(cxDBLookupComboBox1, &platform::ui::LookupCombo::chosen, this, &Tformoperator::startEditingOnTyping);
    // A row change refreshes the form and the ticks only in Browse mode, so values typed during
    // Insert or Edit are kept.
    connect(zqoperator, &Query::currentRowChanged, this, [this] {
        if (m_mode != Mode::Browse)
            return;
        showCurrentRow();
        loadRights();
    });

    // The block list is opened first, because showCurrentRow looks up the operator's block among
    // its rows.
    zqbloksistem->open();
    zqoperator->open();
    showPage(false);
}

QString Tformoperator::currentId() const
{
    // A negative recNo means there is no current row; callers take the empty id as "no operator".
    return zqoperator->recNo() >= 0 ? zqoperator->asString(QStringLiteral("tblpengguna_id")) : QString();
}

QCheckBox *Tformoperator::rightsItem(const QString &groupCode, int index) const
{
    const RightsGroup *g = RightsGroupByCode(groupCode);
    // An unknown group code gives null, as does an index with no matching box.
    return g ? findChild<QCheckBox *>(g->checkGroup + QStringLiteral("_%1").arg(index)) : nullptr;
}

QList<Grant> Tformoperator::checkedGrants() const
{
    QList<Grant> grants;
    // A grant is a (group code, item index) pair, collected for each ticked box in RightsGroups
    // order.
    for (const RightsGroup &g : RightsGroups())
        for (int i = 0; i < g.items.size(); ++i)
            if (rightsItem(g.code, i)->isChecked())
                grants.append({g.code, i});
    return grants;
}

void Tformoperator::applyMasterRule(const RightsGroup &group)
{
    // An item of a group is granted only together with the group itself (item 0).
    if (m_filling || rightsItem(group.code, 0)->isChecked())
        return;
    // Unticking item 0 clears items 1 onward. Ticking item 1 while item 0 is off fires this rule
    // and clears item 1 again at once.
    for (int i = 1; i < group.items.size(); ++i)
        rightsItem(group.code, i)->setChecked(false);
}

void Tformoperator::loadRights()
{
    // Shows what is stored, also an item stored without its group's item 0.
    m_filling = true;
    for (const RightsGroup &g : RightsGroups())
        for (int i = 0; i < g.items.size(); ++i)
            rightsItem(g.code, i)->setChecked(false);
    const QString id = currentId();
    if (!id.isEmpty())
        for (const Grant &grant : LoadGrants(id))
            if (QCheckBox *check = rightsItem(grant.first, grant.second))
                check->setChecked(true);
    m_filling = false;
}

void Tformoperator::showPage(bool editPage)
{
    pages->setCurrentIndex(editPage ? 1 : 0);
    // While editing, the list buttons are hidden, while "Simpan Hak Akses" and "Keluar" stay
    // visible.
    for (QPushButton *b : {btbaru, btubah, bthapus})
        b->setVisible(!editPage);
}

void Tformoperator::showCurrentRow()
{
    // m_filling keeps startEditingOnTyping from treating these changes made by code as typing.
    m_filling = true;
    const bool has = zqoperator->recNo() >= 0;
    cxDBTextEdit2->setText(has ? zqoperator->asString(QStringLiteral("tblpengguna_nama")) : QString());
    cxDBTextEdit3->setText(has ? zqoperator->asString(QStringLiteral("tblpengguna_id")) : QString());
    cxDBTextEdit4->clear();
    cxDBLookupComboBox1->clearChoice();
    if (has && !zqoperator->isNull(QStringLiteral("tblkendalibloksistem_id"))) {
        const qint64 block = zqoperator->asInteger(QStringLiteral("tblkendalibloksistem_id"));
        // The combo's item data is a row number of zqbloksistem. The matching row is found by its
        // block id and selected through that data, and a block id missing from the list leaves the
        // combo empty.
        for (int row = 0; row < zqbloksistem->recordCount(); ++row)
            if (zqbloksistem->valueAt(row, QStringLiteral("tblkendalibloksistem_id")).toLongLong() == block)
                cxDBLookupComboBox1->setCurrentIndex(cxDBLookupComboBox1->findData(row));
    }
    m_filling = false;
}

void Tformoperator::startEditingOnTyping()
{
    // Typing into the row's fields starts changing the row, as on the list's current row.
    if (m_filling || m_mode != Mode::Browse || currentId().isEmpty())
        return;
    m_mode = Mode::Edit;
    m_originalId = currentId();
}

void Tformoperator::newOperator()
{
    m_mode = Mode::Insert;
    m_originalId.clear();
    // A new operator starts with empty fields, no block and no ticks.
    m_filling = true;
    for (QLineEdit *e : {cxDBTextEdit2, cxDBTextEdit3, cxDBTextEdit4})
        e->clear();
    cxDBLookupComboBox1->clearChoice();
    for (const RightsGroup &g : RightsGroups())
        for (int i = 0; i < g.items.size(); ++i)
            rightsItem(g.code, i)->setChecked(false);
    m_filling = false;
    showPage(true);
    cxDBTextEdit2->setFocus();
}

void Tformoperator::editOperator()
{
    if (currentId().isEmpty())
        return;
    showCurrentRow();
    m_mode = Mode::Edit;
    m_originalId = currentId();
    showPage(true);
    cxDBTextEdit2->setFocus();
}

void Tformoperator::saveOperator()
{
    OperatorInput input;
    input.name = cxDBTextEdit2->text();
    input.id = cxDBTextEdit3->text();
    input.password = cxDBTextEdit4->text();
    // Both the user and the full name are required; without a mode or either of them nothing
    // happens and no message is shown. The password may stay empty.
    if (m_mode == Mode::Browse || input.id.isEmpty() || input.name.isEmpty())
        return;
    // A null int QVariant stands for "no block"; when a block is chosen, its id is read from the
    // zqbloksistem row that the combo keeps as its data.
    input.block = QVariant(QMetaType::fromType<int>());
    if (cxDBLookupComboBox1->hasChoice())
        input.block = zqbloksistem->valueAt(cxDBLookupComboBox1->currentData().toInt(),
                                            QStringLiteral("tblkendalibloksistem_id"));
    // An empty original id tells SaveOperator the row is new; otherwise it passes the id the row
    // had before, which input.id may differ from.
    const QString refused = SaveOperator(input, m_mode == Mode::Insert ? QString() : m_originalId);
    if (!refused.isEmpty()) {
        Messages::warning(refused);
        return;
    }
    // The mode returns to Browse before the reopen, then the list moves to the saved id and the
    // form and ticks are refilled from it.
    m_mode = Mode::Browse;
    m_originalId.clear();
    zqoperator->open();
    zqoperator->locate(QStringLiteral("tblpengguna_id"), input.id);
    showCurrentRow();
    loadRights();
}

void Tformoperator::back()
{
    // Leaving the edit page drops the typed values by refilling the form and ticks from the
    // current row.
    m_mode = Mode::Browse;
    m_originalId.clear();
    showCurrentRow();
    loadRights();
    showPage(false);
}

void Tformoperator::deleteOperator()
{
    // The question is asked before checking that a row is current.
    if (!Messages::ask(QStringLiteral("Yakin menghapus operator?")))
        return;
    const QString id = currentId();
    if (id.isEmpty())
        return;
    // DeleteOperator also receives the logged-in operator's id; on a refusal its text is shown and
    // the list is left as it was.
    if (const QString refused = DeleteOperator(id, shellState().OperatorId); !refused.isEmpty()) {
        Messages::warning(refused);
        return;
    }
    zqoperator->refresh();
    showCurrentRow();
    loadRights();
}

void Tformoperator::saveRights()
{
    // Rights are stored against a saved id, so an operator being inserted or changed has to be
    // saved first.
    if (m_mode != Mode::Browse) {
        Messages::warning(QStringLiteral("Simpan data operator terlebih dahulu, lalu simpan hak aksesnya."));
        return;
    }
    const QString id = currentId();
    if (id.isEmpty())
        return;
    // On a refusal the ticks are reloaded, so the window again shows the stored grants.
    if (const QString refused = SaveGrants(id, checkedGrants()); !refused.isEmpty()) {
        Messages::warning(refused);
        loadRights();
    }
}
