/*
 * Drives the operator editor, opened from the Admin menu, against the test database. The fixture
 * seeds two system blocks, grants every right and reads operator rows and their grants back as
 * "group.index" strings. Tests type into the form, press its buttons by object name and click
 * rights check boxes, then compare the stored rows with what the form shows. They pin the expected
 * rules: passwords stored only hashed and never listed, an item ticked only under its group's item
 * 0, rights saved only for a saved row, renames and deletes carrying the rights along, and no
 * change that leaves nobody able to open the editor.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "office/MenuRights.h"
#include "office/Passwords.h"
#include "office/uoperator.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace platform::ui;
using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class OperatorEditorTest : public testsupport::MainWindowTest {
protected:
    // The two system blocks give the lookup combo its choices. Granting every right lets the Admin
    // > Operator entry open the editor.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        connectBoth();
        exec(QStringLiteral(
            "insert into \"tblkendalibloksistem\" (\"tblkendalibloksistem_id\", \"tblkendalibloksistem_nama\") "
            "values (1, 'Kantor'), (2, 'Loket Bank')"));
        testsupport::grantEveryRight();
    }
    // Admin > Operator.
    Tformoperator *open() { return testsupport::openFromMenu<Tformoperator>("ad1", "formoperator"); }
    // Clicks a few pixels in from the left edge, where the check indicator sits, at mid height.
    // The tick therefore goes through a real mouse click, and any rule tied to clicks applies.
    void tick(Tformoperator *w, const char *group, int index)
    {
        QCheckBox *box = w->rightsItem(QString::fromLatin1(group), index);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    bool ticked(Tformoperator *w, const char *group, int index)
    {
        return w->rightsItem(QString::fromLatin1(group), index)->isChecked();
    }
    // Clicks the operator's row in the list.
    void pick(Tformoperator *w, const QString &id)
    {
        // Column 1 is the User column, so rows are matched by login name. A missing row fails the
        // test without stopping it.
        auto *grid = child<DataGrid>(w, QStringLiteral("cxGrid1DBTableView1"));
        for (int row = 0; row < grid->rowCountShown(); ++row)
            if (grid->cellText(row, 1) == id) {
                grid->selectRow(row);
                return;
            }
        ADD_FAILURE() << "no row " << id.toStdString();
    }
    QStringList storedGrants(const QString &id)
    {
        platform::db::Query q;
        // Ordering by group and then index gives a stable list, for example admin.0, admin.2,
        // ttp.0, ttp.1, that tests compare as a whole.
        q.setSql(QStringLiteral(
            "select \"tblmenu_group\", \"tblmenu_indeks\" from \"tblmenu\" where \"tblpengguna_id\" = :id "
            "order by \"tblmenu_group\", \"tblmenu_indeks\""));
        q.bind(QStringLiteral("id"), id);
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << q.asString(QStringLiteral("tblmenu_group")) + QLatin1Char('.') +
                        q.asString(QStringLiteral("tblmenu_indeks"));
        return rows;
    }
    int count(const QString &table, const QString &id)
    {
        // The table name is put in with arg() because a name can't be bound. The login name is
        // bound as p0.
        return scalar(QStringLiteral("select count(*) from \"%1\" where \"tblpengguna_id\" = :p0").arg(table), {id})
            .toInt();
    }
    void addOperator(const QString &id, const QString &name, const QStringList &grants)
    {
        // The password is the plain text 'x', not a hash. A later test checks that an empty
        // password field keeps exactly this value.
        exec(QStringLiteral(
                 "insert into \"tblpengguna\" (\"tblpengguna_id\", \"tblpengguna_nama\", \"tblpengguna_password\") "
                 "values (:p0, :p1, 'x')"),
             {id, name});
        for (const QString &g : grants)
            exec(QStringLiteral("insert into \"tblmenu\" values (:p0, :p1, :p2)"),
                 {id, g.section(QLatin1Char('.'), 0, 0), g.section(QLatin1Char('.'), 1).toInt()});
    }
};

TEST_F(OperatorEditorTest, AddsAnOperatorWithAHashedPasswordAndNeverShowsIt)
{
    Tformoperator *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OPERATOR"));
    auto *pages = child<QStackedWidget>(w, QStringLiteral("cxPageControl1"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("cxTabSheet1"));
    // New is expected to switch from the list page to the edit page and to hide delete for the
    // unsaved row.
    press(w, "btbaru");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("cxTabSheet2"));
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("bthapus"))->isVisibleTo(w));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit4"))->echoMode(), QLineEdit::Password);
    type(w, "cxDBTextEdit2", QStringLiteral("Siti Kasir"));
    type(w, "cxDBTextEdit3", QStringLiteral("siti"));
    type(w, "cxDBTextEdit4", QStringLiteral("Rahasia1"));
    // Choosing the second block must store its id 2.
    ASSERT_TRUE(child<LookupCombo>(w, QStringLiteral("cxDBLookupComboBox1"))->choose(QStringLiteral("Loket Bank")));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty());

    const QString stored =
        scalar(QStringLiteral("select \"tblpengguna_password\" from \"tblpengguna\" where \"tblpengguna_id\" = 'siti'"))
            .toString();
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_EQ(CheckPassword(QStringLiteral("Rahasia1"), stored), PasswordMatch::Matches);
    EXPECT_EQ(
        scalar(QStringLiteral("select \"tblpengguna_nama\" from \"tblpengguna\" where \"tblpengguna_id\" = 'siti'"))
            .toString(),
        QStringLiteral("Siti Kasir"));
    EXPECT_EQ(scalar(QStringLiteral(
                         "select \"tblkendalibloksistem_id\" from \"tblpengguna\" where \"tblpengguna_id\" = 'siti'"))
                  .toInt(),
              2);
    // After saving, the password field is expected to be empty, so the typed password does not
    // stay in the form.
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit4"))->text(), QString())
        << "no password stays in the form";

    // cxButton5 brings the list back. Its two rows are the seeded admin and the new operator.
    press(w, "cxButton5");
    auto *grid = child<DataGrid>(w, QStringLiteral("cxGrid1DBTableView1"));
    ASSERT_EQ(grid->queryModel()->columnCount(), 3);
    EXPECT_EQ(grid->queryModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nama Lengkap"));
    EXPECT_EQ(grid->queryModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("User"));
    EXPECT_EQ(grid->queryModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Blok Sistem"));
    EXPECT_EQ(grid->rowCountShown(), 2);
    for (int row = 0; row < grid->rowCountShown(); ++row)
        if (grid->cellText(row, 1) == QLatin1String("siti")) {
            EXPECT_EQ(grid->cellText(row, 2), QStringLiteral("Loket Bank"));
        }
    // Every field of the list's query is checked, ignoring case, so the password column is never
    // fetched.
    for (const QString &field : w->zqoperator->fieldNames())
        EXPECT_NE(field.toLower(), QStringLiteral("tblpengguna_password")) << "the list never holds a password";

    // "&Ubah" with a password typed sets a new one.
    pick(w, QStringLiteral("siti"));
    // Editing starts with an empty password field. Typing one replaces the hash, and a later test
    // shows that leaving it empty keeps the stored value.
    press(w, "btubah");
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit4"))->text(), QString());
    type(w, "cxDBTextEdit4", QStringLiteral("Ganti2"));
    press(w, "btsimpan");
    const QString changed =
        scalar(QStringLiteral("select \"tblpengguna_password\" from \"tblpengguna\" where \"tblpengguna_id\" = 'siti'"))
            .toString();
    EXPECT_EQ(CheckPassword(QStringLiteral("Ganti2"), changed), PasswordMatch::Matches);
}

TEST_F(OperatorEditorTest, RightsAreTickedUnderTheMasterItemAndSavedExactly)
{
    addOperator(QStringLiteral("budi"), QStringLiteral("Budi"), {});
    Tformoperator *w = open();
    pick(w, QStringLiteral("budi"));
    // Ticking an item before its group's item 0 is refused, so the box stays clear.
    tick(w, "ttp", 1);
    EXPECT_FALSE(ticked(w, "ttp", 1)) << "an item needs its group's item 0";
    tick(w, "ttp", 0);
    tick(w, "ttp", 1);
    tick(w, "admin", 0);
    tick(w, "admin", 2);
    tick(w, "tgh", 0);
    tick(w, "tgh", 1);
    tick(w, "tgh", 9);
    tick(w, "tgh", 0); // unticking the master item unticks the rest of that group only
    EXPECT_FALSE(ticked(w, "tgh", 1));
    EXPECT_FALSE(ticked(w, "tgh", 9));
    EXPECT_TRUE(ticked(w, "ttp", 1));
    // btupdate writes exactly the ticked set. tgh was emptied by unticking its master, so only the
    // admin and ttp pairs remain, in storedGrants order.
    press(w, "btupdate");
    EXPECT_EQ(storedGrants(QStringLiteral("budi")), (QStringList{QStringLiteral("admin.0"), QStringLiteral("admin.2"),
                                                                 QStringLiteral("ttp.0"), QStringLiteral("ttp.1")}));
    EXPECT_EQ(w->rightsItem(QStringLiteral("admin"), 2)->text(), QStringLiteral("Data Izin"));

    // Another row shows its own rights; back again shows the saved ones.
    pick(w, QStringLiteral("admin"));
    // The admin row shows its own ticks. Going back to budi reloads budi's stored ticks, not the
    // admin's.
    EXPECT_TRUE(ticked(w, "bpd", 5));
    pick(w, QStringLiteral("budi"));
    EXPECT_FALSE(ticked(w, "bpd", 5));
    EXPECT_TRUE(ticked(w, "ttp", 1));

    // Nothing ticked leaves no row.
    tick(w, "ttp", 0);
    tick(w, "admin", 0);
    press(w, "btupdate");
    // Unticking both masters clears their items, and saving an empty set removes every grant row
    // rather than leaving old ones.
    EXPECT_TRUE(storedGrants(QStringLiteral("budi")).isEmpty());
}

TEST_F(OperatorEditorTest, StoredRightsAreShownAsTheyAre)
{
    addOperator(QStringLiteral("tina"), QStringLiteral("Tina"), {QStringLiteral("tgh.1"), QStringLiteral("admin.2")});
    Tformoperator *w = open();
    pick(w, QStringLiteral("tina"));
    // Stored grants are shown as they are: tgh 1 is ticked although tgh 0 is not, so the master
    // rule only limits clicks.
    EXPECT_TRUE(ticked(w, "tgh", 1));
    EXPECT_EQ(w->rightsItem(QStringLiteral("tgh"), 1)->text(), QStringLiteral("Surat Teguran"));
    EXPECT_TRUE(ticked(w, "admin", 2));
    EXPECT_FALSE(ticked(w, "tgh", 0));
    // checkedGrants reads back exactly the two stored pairs.
    EXPECT_EQ(w->checkedGrants().size(), 2);
}

TEST_F(OperatorEditorTest, RightsOfAnUnsavedRowAreRefused)
{
    Tformoperator *w = open();
    press(w, "btbaru");
    type(w, "cxDBTextEdit2", QStringLiteral("Baru"));
    type(w, "cxDBTextEdit3", QStringLiteral("baru"));
    tick(w, "bk", 0);
    // Rights for a row not saved yet are refused with one warning, and no tblmenu row is written
    // for the typed name.
    press(w, "btupdate");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(count(QStringLiteral("tblmenu"), QStringLiteral("baru")), 0);
    press(w, "cxButton5");

    // Typing over the current row's login name is an unsaved change as well.
    pick(w, QStringLiteral("admin"));
    type(w, "cxDBTextEdit3", QStringLiteral("kepala"));
    // This second warning brings the count to 2. The admin keeps its 53 grant rows, and none go to
    // the typed name.
    press(w, "btupdate");
    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(count(QStringLiteral("tblmenu"), QStringLiteral("kepala")), 0);
    EXPECT_EQ(count(QStringLiteral("tblmenu"), QStringLiteral("admin")), 53);
}

TEST_F(OperatorEditorTest, RenamingMovesTheRightsAndTakenNamesAreRefused)
{
    addOperator(QStringLiteral("budi"), QStringLiteral("Budi"), {QStringLiteral("bk.0"), QStringLiteral("bk.1")});
    Tformoperator *w = open();
    pick(w, QStringLiteral("budi"));
    press(w, "btubah");
    // Renaming to a taken login name is refused with a message, and the old row stays.
    type(w, "cxDBTextEdit3", QStringLiteral("admin"));
    press(w, "btsimpan");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("sudah dipakai"))) << messages.texts()[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("budi")), 1);

    // Renaming to a free name adds no message, moves the grant rows to the new name and keeps the
    // stored password, because the password field is empty.
    type(w, "cxDBTextEdit3", QStringLiteral("budi.s"));
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("budi")), 0);
    EXPECT_EQ(storedGrants(QStringLiteral("budi.s")), (QStringList{QStringLiteral("bk.0"), QStringLiteral("bk.1")}));
    EXPECT_EQ(scalar(QStringLiteral(
                         "select \"tblpengguna_password\" from \"tblpengguna\" where \"tblpengguna_id\" = 'budi.s'"))
                  .toString(),
              QStringLiteral("x"))
        << "an empty password field keeps the stored one";
    // The form is expected to still show the moved rights.
    EXPECT_TRUE(ticked(w, "bk", 1));

    // A new operator under a taken name is refused too, and one without a password.
    press(w, "cxButton5");
    press(w, "btbaru");
    type(w, "cxDBTextEdit2", QStringLiteral("Dua"));
    type(w, "cxDBTextEdit3", QStringLiteral("admin"));
    type(w, "cxDBTextEdit4", QStringLiteral("p"));
    // The taken name gives the second message, and the empty password for a new operator gives the
    // third. Only admin and budi.s remain.
    press(w, "btsimpan");
    type(w, "cxDBTextEdit3", QStringLiteral("dua"));
    type(w, "cxDBTextEdit4", QString());
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts().size(), 3);
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("dua")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tblpengguna\"")).toInt(), 2);

    // Empty login name or full name: nothing is stored.
    type(w, "cxDBTextEdit4", QStringLiteral("p"));
    // With a password but no full name, nothing is stored either.
    type(w, "cxDBTextEdit2", QString());
    press(w, "btsimpan");
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("dua")), 0);
}

TEST_F(OperatorEditorTest, DeletingTakesTheRightsAlongSoANewOperatorOfThatNameStartsWithout)
{
    addOperator(QStringLiteral("tamu"), QStringLiteral("Tamu"), {QStringLiteral("str.0"), QStringLiteral("str.1")});
    exec(QStringLiteral("insert into \"tblmenu\" values ('lama', 'bpd', 0)")); // left behind by an older program
    Tformoperator *w = open();
    pick(w, QStringLiteral("tamu"));
    // messages.answer queues replies for the confirmation. No keeps the operator, yes deletes it
    // together with its grants, and the same question is asked both times.
    messages.answer({false});
    press(w, "bthapus");
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("tamu")), 1);
    messages.answer({true});
    press(w, "bthapus");
    EXPECT_EQ(messages.questions(),
              (QStringList{QStringLiteral("Yakin menghapus operator?"), QStringLiteral("Yakin menghapus operator?")}));
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("tamu")), 0);
    EXPECT_EQ(count(QStringLiteral("tblmenu"), QStringLiteral("tamu")), 0);
    // Only the seeded admin is left in the list.
    EXPECT_EQ(child<DataGrid>(w, QStringLiteral("cxGrid1DBTableView1"))->rowCountShown(), 1);

    // A deleted name and a name that still has grant rows must both start with no rights once
    // created, in the table and in the form.
    for (const char *id : {"tamu", "lama"}) {
        press(w, "btbaru");
        type(w, "cxDBTextEdit2", QStringLiteral("Baru"));
        type(w, "cxDBTextEdit3", QString::fromLatin1(id));
        type(w, "cxDBTextEdit4", QStringLiteral("p"));
        press(w, "btsimpan");
        EXPECT_TRUE(storedGrants(QString::fromLatin1(id)).isEmpty()) << id;
        EXPECT_TRUE(w->checkedGrants().isEmpty()) << id;
        press(w, "cxButton5");
    }
}

TEST_F(OperatorEditorTest, NoOperatorCanLockTheOfficeOutOfTheOperatorEditor)
{
    // Budi is the only one left who can open "Operator" (the "Admin" menu and its first item).
    exec(QStringLiteral("delete from \"tblmenu\" where \"tblpengguna_id\" = 'admin'"));
    // Budi holds admin items 0 and 1 and is the only operator left who can open the editor. Sari
    // holds admin items 0 and 2.
    addOperator(QStringLiteral("budi"), QStringLiteral("Budi"), {QStringLiteral("admin.0"), QStringLiteral("admin.1")});
    addOperator(QStringLiteral("sari"), QStringLiteral("Sari"), {QStringLiteral("admin.0"), QStringLiteral("admin.2")});
    // Setting OperatorId directly makes Sari the logged-in operator without going through a login.
    shellState().OperatorId = QStringLiteral("sari");
    Tformoperator *w = open();
    const QStringList budisRights{QStringLiteral("admin.0"), QStringLiteral("admin.1")};

    // The operator who is logged in.
    pick(w, QStringLiteral("sari"));
    messages.answer({true});
    // Deleting the logged-in operator is refused even after a yes.
    press(w, "bthapus");
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("sari")), 1);

    // The last one who can open the editor: not deleted, not renamed, the right not taken away.
    pick(w, QStringLiteral("budi"));
    messages.answer({true});
    // Deleting Budi, renaming him and unticking his admin item 1 are each refused, each with its
    // own warning.
    press(w, "bthapus");
    press(w, "btubah");
    type(w, "cxDBTextEdit3", QStringLiteral("budi.s"));
    press(w, "btsimpan");
    press(w, "cxButton5");
    pick(w, QStringLiteral("budi"));
    tick(w, "admin", 1);
    press(w, "btupdate");
    EXPECT_TRUE(ticked(w, "admin", 1)) << "the refused ticks are shown as stored";

    // Only messages carrying the warning marker are counted: four refusals, in the order
    // logged-in, delete, rename, revoke.
    const QStringList warnings = messages.texts().filter(QStringLiteral("!!!"));
    ASSERT_EQ(warnings.size(), 4) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(warnings[0], QStringLiteral("Operator yang sedang login tidak dapat dihapus...!!!"));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("tidak dapat dihapus")));
    EXPECT_TRUE(warnings[2].contains(QStringLiteral("tidak dapat diubah")));
    EXPECT_TRUE(warnings[3].contains(QStringLiteral("tidak dapat dicabut")));
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("budi")), 1);
    EXPECT_EQ(storedGrants(QStringLiteral("budi")), budisRights);

    // Once Sari can open the editor as well, Budi may go.
    pick(w, QStringLiteral("sari"));
    // Giving Sari admin item 1 as well makes her a second operator able to open the editor, so
    // Budi's delete then goes through.
    tick(w, "admin", 1);
    press(w, "btupdate");
    pick(w, QStringLiteral("budi"));
    messages.answer({true});
    press(w, "bthapus");
    EXPECT_EQ(count(QStringLiteral("tblpengguna"), QStringLiteral("budi")), 0);
}

} // namespace
