/*
 * Tests how a return is routed to its entry window and how the search grid's edit button
 * ("btnedit") and delete button ("cxButton1") act on the selected line. A pure mapping test checks
 * EntryWindowOfReturn against tax kind, regulation year and advertisement kind, and checks that
 * ReturnTableOfTaxKind agrees with ReturnTables. The grid fixture opens a second named connection
 * on the same database, so rows can be assessed, paid or deleted behind the grid between a search
 * and a button press. hotelRows reads the stored hotel table back as "taxpayer/month[/day]" lines
 * to compare with what the grid lists through found(). DependentRowsTest adds a side table keyed
 * by taxpayer, year and month to check that deleting a return takes its dependent rows with it or
 * takes nothing.
 */
#include "SearchFixture.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "returns/DeleteReturn.h"
#include "returns/OpenReturnForEdit.h"
#include "returns/ReturnWindow.h"
#include "returns/rules/ReturnEntryWindows.h"
#include "rules/TaxKinds.h"
#include "services/ShellServices.h"

#include <QLabel>

using platform::db::Connection;
using platform::ui::Frame;
using testsupport::child;
using testsupport::press;

namespace {

using namespace testsupport::returntexts;

// The message expected whenever an assessed or paid return is reopened or deleted, both straight
// after the search and after a change made elsewhere.
const QString Refused = QStringLiteral("Data Tidak Dapat Diubah...!!!");

// An empty window means no window exists: an unknown advertisement kind "X", a lowercase "t" (the
// kind is matched case by case), and tax kinds 23 and 5.
TEST(ReturnEntryWindowsTest, EachReturnGoesToTheWindowOfItsTaxKindAndAdvertisementKind)
{
    const struct {
        // ayt is the tax kind code, tahunPerda the regulation year (empty or 2011 gives the older
        // windows, 2016 the newer ones), and kdre the advertisement kind.
        const char *ayt, *tahunPerda, *kdre, *window;
    } cases[] = {
        {"1", "", "", "TFormPendataanHotel"},
        {"2", "", "", "TFormPendataanRumahmakan"},
        {"3", "", "", "TFormPendataanhiburan"},
        {"7", "", "", "TFormPendataanparkir"},
        {"8", "", "", "Tformperhitunganairtanah"},
        {"9", "", "", "TFormPendataanBurungWalet"},
        {"11", "", "", "TFormpendataanbphtb"},
        {"4", "2011", "T", "TFormpendataanreklame"},
        {"4", "", "I", "TFormpendataanreklameInsidentil"},
        {"4", "2011", "M", "TFormpendataanreklameLainlain"},
        {"4", "", "P", "TFormpendataanreklameLainlain"},
        {"4", "", "A", "TFormpendataanreklameLainlain"},
        {"4", "2016", "T", "TFormpendataanreklame2016"},
        {"4", "2016", "I", "TFormpendataanreklameInsidentil2016"},
        {"4", "2016", "M", "TFormpendataanreklameLainlain2016"},
        {"4", "2016", "A", "TFormpendataanreklameLainlain2016"},
        {"4", "2011", "X", ""},
        {"4", "2011", "t", ""},
        {"23", "", "", ""},
        {"5", "", "", ""},
    };
    // The streamed fields name the failing case, since the cases repeat kinds and windows.
    for (const auto &c : cases)
        EXPECT_EQ(EntryWindowOfReturn(QString::fromLatin1(c.ayt), QString::fromLatin1(c.tahunPerda),
                                      QString::fromLatin1(c.kdre)),
                  QString::fromLatin1(c.window))
            << c.ayt << " " << c.tahunPerda << " " << c.kdre;
    // The tables the search and the copy know are those of their tax kinds.
    for (const returns::ReturnTable &table : returns::ReturnTables())
        EXPECT_EQ(ReturnTableOfTaxKind(table.ayt), table.table);
}
// The name of the second connection that plays the other workstation.
const QString Workstation = QStringLiteral("workstation2");

class ReturnsGridTest : public testsupport::SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // The second connection gets the record connection's parameters, so both reach the same
        // database through separate connections.
        Connection::byName(Workstation).setParams(Connection::record().params());
    }
    // What another workstation runs, committed at once.
    void elsewhere(const QString &sql, const QVariantList &values = {})
    {
        platform::db::BoundStatement(sql, values).exec(Workstation);
    }
    // Taxpayer 12's hotel returns of March: the month's and those of the 5th and the 20th.
    void addMarchOf12()
    {
        // The month's return is stored with no day; the day returns carry HRP 5 and 20 and their
        // own NOSPT, so the tests can tell which row a window or a delete reached.
        addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSPT"), QStringLiteral("BULAN")}});
        for (int day : {5, 20})
            addReturn("sptht", 12, 24, 3,
                      {{QStringLiteral("HRP"), day}, {QStringLiteral("NOSPT"), QStringLiteral("HARI-%1").arg(day)}});
        // A return of another taxpayer in the same month, which no delete of taxpayer 12's lines
        // may touch.
        addReturn("sptht", 15, 24, 3);
    }
    QStringList hotelRows()
    {
        QStringList rows;
        platform::db::Query q;
        // COALESCE puts a monthly return stored without a day before that month's day returns,
        // giving for example "12/3", "12/3/5", "12/3/20", "15/3".
        q.setSql(QStringLiteral("select NOPOK, BLP, HRP from \"sptht\" order by NOPOK, BLP, COALESCE(HRP, 0)"));
        q.open();
        for (int r = 0; r < q.recordCount(); ++r) {
            QString line = QStringLiteral("%1/%2").arg(q.valueAt(r, 0).toLongLong()).arg(q.valueAt(r, 1).toInt());
            // A null or zero day reads as 0 and is left off, so a monthly return shows as "12/3".
            if (const int day = q.valueAt(r, 2).toInt(); day > 0)
                line += QStringLiteral("/%1").arg(day);
            rows << line;
        }
        return rows;
    }
};

// Each case stores a monthly return for taxpayer 15 and a day-20 return for taxpayer 12, with the
// table's own tax kind in AYT, then reopens 12's day line; the window must show H-20 and not the
// other row.
TEST_F(ReturnsGridTest, UbahDataReopensEachReturnInTheWindowOfItsTax)
{
    const struct {
        const char *kind, *table, *window;
        int ayt;
    } cases[] = {
        {"Pajak Hotel", "sptht", "FormPendataanHotel", 1},
        {"Pajak Restoran", "sptrm", "FormPendataanRumahmakan", 2},
        {"Pajak Hiburan", "spthi", "FormPendataanhiburan", 3},
        {"Pajak Parkir", "sptpk", "FormPendataanparkir", 7},
        {"Pajak Sarang Burung Walet", "sptbr", "FormPendataanBurungWalet", 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        addReturn(c.table, 15, 24, 3,
                  {{QStringLiteral("AYT"), c.ayt}, {QStringLiteral("NOSPT"), QStringLiteral("B-15")}});
        addReturn(c.table, 12, 24, 3,
                  {{QStringLiteral("AYT"), c.ayt},
                   {QStringLiteral("HRP"), 20},
                   {QStringLiteral("NOSPT"), QStringLiteral("H-20")}});
        Tfpendataangrid *g = search(QString::fromLatin1(c.kind));
        ASSERT_NE(g, nullptr);
        selectLine(g, 12, 3, 20);
        messages.clear();
        press(g, "btnedit");
        testsupport::processEvents();
        // On failure, the joined texts show which message was shown unexpectedly.
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        auto *w = qobject_cast<returns::ReturnWindow *>(Frame::find(QString::fromLatin1(c.window)));
        ASSERT_NE(w, nullptr);
        // Opening the entry window closes the grid, so grid() no longer finds it.
        EXPECT_EQ(grid(), nullptr) << "the other windows close";
        EXPECT_EQ(shown(w, "enopok"), QStringLiteral("12"));
        EXPECT_EQ(shown(w, "cxDBTextEdit1"), QStringLiteral("H-20")) << "the day's return";
        EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Hotel Mawar"));
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

TEST_F(ReturnsGridTest, AnAssessedOrPaidReturnIsNeitherReopenedNorDeleted)
{
    // Assessed with number 0 (a number all the same) and paid.
    addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSKP"), 0}});
    addReturn("sptht", 15, 24, 3, {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")}});
    // Each taxpayer is tried with both buttons; every press must be refused while the grid stays
    // open and no hotel window opens.
    for (qint64 nopok : {12, 15}) {
        SCOPED_TRACE(nopok);
        Tfpendataangrid *g = search(QStringLiteral("Pajak Hotel"));
        ASSERT_NE(g, nullptr);
        for (const char *button : {"btnedit", "cxButton1"}) {
            selectLine(g, nopok, 3);
            messages.clear();
            press(g, button);
            testsupport::processEvents();
            EXPECT_EQ(messages.texts(), QStringList{Refused}) << button;
            EXPECT_EQ(grid(), g) << button;
            EXPECT_EQ(Frame::find(QStringLiteral("FormPendataanHotel")), nullptr) << button;
        }
        // Neither button removed a row.
        EXPECT_EQ(hotelRows(), (QStringList{QStringLiteral("12/3"), QStringLiteral("15/3")}));
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

TEST_F(ReturnsGridTest, HapusDataDeletesExactlyTheReturnOfTheLine)
{
    addMarchOf12();
    Tfpendataangrid *g = search(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    // The grid lists the monthly returns first and the day returns after them, an order unlike
    // hotelRows.
    EXPECT_EQ(found(), (QStringList{QStringLiteral("12/3"), QStringLiteral("15/3"), QStringLiteral("12/3/5"),
                                    QStringLiteral("12/3/20")}));
    selectLine(g, 12, 3, 20);
    messages.clear();
    // The delete runs at once, with no confirmation.
    press(g, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << "no question is asked";
    EXPECT_EQ(hotelRows(), (QStringList{QStringLiteral("12/3"), QStringLiteral("12/3/5"), QStringLiteral("15/3")}));
    EXPECT_EQ(found(), (QStringList{QStringLiteral("12/3"), QStringLiteral("15/3"), QStringLiteral("12/3/5")}))
        << "the search runs again";
    // Selecting without a day picks the monthly line, and only that row goes.
    selectLine(g, 12, 3);
    press(g, "cxButton1");
    EXPECT_EQ(hotelRows(), (QStringList{QStringLiteral("12/3/5"), QStringLiteral("15/3")}))
        << "a monthly return is day 0";
    // None of these deletes wrote an audit row.
    EXPECT_TRUE(audit().isEmpty());

    // The last lines go, and the grid says it is empty.
    for (const auto &[nopok, day] : {std::pair{12, 5}, std::pair{15, 0}}) {
        selectLine(g, nopok, 3, day);
        press(g, "cxButton1");
    }
    EXPECT_TRUE(hotelRows().isEmpty());
    EXPECT_TRUE(child<QLabel>(g, QStringLiteral("lblkosong"))->isVisibleTo(g));
    // With the grid empty, each button shows the no-selection message once, two in all.
    messages.clear();
    press(g, "cxButton1");
    press(g, "btnedit");
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Belum ada data SPT yang dipilih...!!!")));
}

TEST_F(ReturnsGridTest, TheDeleteLooksAtTheRowAsItIsStoredNow)
{
    addMarchOf12();
    Tfpendataangrid *g = search(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    // After the search, another workstation assesses one return and deletes another.
    elsewhere(QStringLiteral("update \"sptht\" set NOSKP = 7, NOUSKP = 7 where NOPOK = 12 and HRP = 5"));
    elsewhere(QStringLiteral("update \"sptht\" set NOSSP = 'SSP-9' where NOPOK = 12 and HRP is null"));
    elsewhere(QStringLiteral("delete from \"sptht\" where NOPOK = 15"));
    const struct {
        qint64 nopok;
        int day;
        QString message;
    } cases[] = {{12, 5, Refused}, {12, 0, Refused}, {15, 0, NotFound}};
    for (const auto &c : cases) {
        // The trace packs the key, for example 1205 for taxpayer 12, day 5.
        SCOPED_TRACE(c.nopok * 100 + c.day);
        selectLine(g, c.nopok, 3, c.day);
        messages.clear();
        press(g, "cxButton1");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
    // None of the three presses removed a row; taxpayer 15's row went through the other
    // workstation.
    EXPECT_EQ(hotelRows(), (QStringList{QStringLiteral("12/3"), QStringLiteral("12/3/5"), QStringLiteral("12/3/20")}));
    EXPECT_EQ(found(), (QStringList{QStringLiteral("12/3"), QStringLiteral("12/3/5"), QStringLiteral("12/3/20")}))
        << "the line of the return gone meanwhile goes too";

    // Reopening reads the row afresh as well.
    selectLine(g, 12, 3, 5);
    messages.clear();
    press(g, "btnedit");
    // Day 5 is refused because it is now assessed, though the grid line was read before that.
    EXPECT_EQ(messages.texts(), QStringList{Refused});
}

// Rows of another table that belong to a return go with it, in one transaction.
class DependentRowsTest : public testsupport::SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // The side table holds two tiers for each of March and April of taxpayer 12, next to a
        // hotel return for each month.
        exec(QStringLiteral("create table \"tierrows\" (NOPOK INTEGER, THP INTEGER, BLP INTEGER, TIER INTEGER)"));
        for (int blp : {3, 4})
            for (int tier : {1, 2})
                exec(QStringLiteral("insert into \"tierrows\" values (12, 24, :p0, :p1)"), {blp, tier});
        addReturn("sptht", 12, 24, 3);
        addReturn("sptht", 12, 24, 4);
    }
    static returns::ReturnTable withTiers()
    {
        // A copy of the hotel table's description, with tierrows added as a dependent whose
        // columns map to the taxpayer, year and month of the key.
        returns::ReturnTable table = *returns::ReturnTableNamed(QStringLiteral("sptht"));
        table.dependents = {{QStringLiteral("tierrows"),
                             {{QStringLiteral("NOPOK"), returns::KeyPart::Taxpayer},
                              {QStringLiteral("THP"), returns::KeyPart::Year},
                              {QStringLiteral("BLP"), returns::KeyPart::Month}}}};
        return table;
    }
    int tiers(int blp)
    {
        return scalar(QStringLiteral("select count(*) from \"tierrows\" where BLP = :p0"), {blp}).toInt();
    }
};

TEST_F(DependentRowsTest, TheReturnsDependentRowsGoWithItOrNothingGoes)
{
    const ReturnKey march{QStringLiteral("sptht"), 12, 24, 3, 0, {}, {}};
    // Deletes on tierrows are made to fail; the trigger dropped below is named
    // fail_tierrows_delete.
    failWritesTo(QStringLiteral("tierrows"), QStringLiteral("DELETE"));
    EXPECT_THROW(returns::DeleteReturn(withTiers(), march), platform::db::DbError);
    EXPECT_EQ(count("sptht"), 2) << "the return stays when its tiers cannot go";
    EXPECT_EQ(tiers(3), 2);

    // Postgres needs the table in DROP TRIGGER; the other backend names the trigger alone.
    exec(onPostgres() ? QStringLiteral("drop trigger fail_tierrows_delete on \"tierrows\"")
                      : QStringLiteral("drop trigger fail_tierrows_delete"));
    EXPECT_EQ(returns::DeleteReturn(withTiers(), march), QString());
    EXPECT_EQ(count("sptht"), 1);
    EXPECT_EQ(tiers(3), 0);
    EXPECT_EQ(tiers(4), 2) << "the other month's tiers stay";
    // A second delete of March finds no return.
    EXPECT_EQ(returns::DeleteReturn(withTiers(), march), NotFound);
}

// Both rows have month 0 and share taxpayer, year and location, so only KDRE tells them apart.
TEST_F(ReturnsGridTest, AdvertisementRowsThatDifferOnlyInTheirKindAreToldApart)
{
    // Two billboards of one taxpayer, year and location: a permanent and an incidental one.
    for (const char *kind : {"T", "I"})
        addReturn("sptre", 12, 24, 0,
                  {{QStringLiteral("AYT"), 4},
                   {QStringLiteral("KE"), 1},
                   {QStringLiteral("KDRE"), QString::fromLatin1(kind)},
                   {QStringLiteral("TAHUN_PERDA"), QStringLiteral("2011")},
                   {QStringLiteral("NOSPT"), QString::fromLatin1(kind)}});
    Tfpendataangrid *g = search(QStringLiteral("Pajak Reklame"));
    ASSERT_NE(g, nullptr);
    // The two lines read the same, so selectKind must look at the KDRE of the selected row in the
    // view query.
    ASSERT_EQ(found(), (QStringList{QStringLiteral("12/0"), QStringLiteral("12/0")}));
    auto selectKind = [&](const QString &kind) {
        auto *view = child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"));
        // The loop stops at the first shown row of the kind; a failure is only added when no row
        // matches.
        for (int r = 0; r < view->rowCountShown(); ++r) {
            view->selectRow(r);
            if (dm()->ZQpendataanview->asString(QStringLiteral("KDRE")) == kind)
                return;
        }
        ADD_FAILURE() << "no line of kind " << kind.toStdString();
    };

    // Each line reopens its own row in the window of its kind (the grid closes).
    for (const auto &[kind, window] :
         {std::pair{"T", "Formpendataanreklame"}, std::pair{"I", "FormpendataanreklameInsidentil"}}) {
        selectKind(QString::fromLatin1(kind));
        messages.clear();
        press(g, "btnedit");
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        QWidget *entry = platform::ui::Frame::find(QString::fromLatin1(window));
        ASSERT_NE(entry, nullptr) << window;
        // The window shows its own row: its kind, and its NOSPT, which was stored equal to the
        // kind.
        EXPECT_EQ(child<QComboBox>(entry, QStringLiteral("cxDBComboBox4"))->currentText(), QString::fromLatin1(kind));
        EXPECT_EQ(child<QLineEdit>(entry, QStringLiteral("cxDBTextEdit11"))->text(), QString::fromLatin1(kind));
        // Opening the entry window closed the grid, so the search runs again for the next kind.
        g = search(QStringLiteral("Pajak Reklame"));
        ASSERT_NE(g, nullptr);
    }

    // The delete takes the incidental billboard only.
    selectKind(QStringLiteral("I"));
    messages.clear();
    press(g, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptre\"")).toInt(), 1);
    // Only the permanent billboard remains.
    EXPECT_EQ(stored("sptre", 12, "KDRE"), QStringLiteral("T"));
    EXPECT_EQ(found(), QStringList{QStringLiteral("12/0")});
}

} // namespace
