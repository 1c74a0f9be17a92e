/*
 * Drives the district and village editor, opened from the Admin menu, through its widgets alone,
 * and checks both what its two grids show and what ends up in the "tabkec" and "tabkel" tables.
 * Each test starts from the fixture's two districts and three villages with every right granted.
 * The helpers pick grid rows by the code in the first column and read button captions:
 * "Baru"/"Hapus" mark an idle side, and "Simpan"/"Batal" mark one holding a typed row. A
 * parameterised suite then makes the database refuse each of the six kinds of write and checks
 * that nothing is stored and the editor keeps what was shown.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "office/ukecamatankelurahan.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace platform::ui;
using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// The tests read a side's first button caption to tell whether that side is idle or holding a
// typed row.
QString caption(QWidget *w, const char *name) { return child<QPushButton>(w, QString::fromLatin1(name))->text(); }

// Selects the row of this code in a side's grid, as a click does.
void pickRow(QWidget *w, const char *gridName, int code)
{
    // Only the rows the grid currently shows are searched, and column 0 is compared as text. So
    // the code must match QString::number's form, for example "3" and not "03".
    auto *grid = child<DataGrid>(w, QString::fromLatin1(gridName));
    for (int row = 0; row < grid->rowCountShown(); ++row)
        if (grid->cellText(row, 0) == QString::number(code)) {
            grid->selectRow(row);
            return;
        }
    // A missing code is a non-fatal failure: the test goes on with whatever row was selected
    // before.
    ADD_FAILURE() << gridName << " shows no code " << code;
}
void pickDistrict(QWidget *w, int kec) { pickRow(w, "cxGrid1DBTableView1", kec); }
void pickVillage(QWidget *w, int kel) { pickRow(w, "cxGridDBTableView1", kel); }

// Produces one "code name" line per shown village, in grid order, for example "1 Pasar". Callers
// can then compare the whole list, order included.
QStringList villagesShown(QWidget *w)
{
    auto *grid = child<DataGrid>(w, QStringLiteral("cxGridDBTableView1"));
    QStringList shown;
    for (int row = 0; row < grid->rowCountShown(); ++row)
        shown << grid->cellText(row, 0) + QLatin1Char(' ') + grid->cellText(row, 1);
    return shown;
}

// The seeded village code 1 exists in both districts 1 and 3, so a village code is only unique
// within its district. The duplicate-code and in-use checks depend on that.
class DistrictEditorTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The connection comes before the inserts, and rights are granted last, after the data is
        // in place.
        connectBoth();
        exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (1, 'Utara'), (3, 'Selatan')"));
        exec(QStringLiteral(
            "insert into \"tabkel\" (KEC, KEL, NMKEL) values (1, 1, 'Pasar'), (1, 2, 'Pelabuhan'), (3, 1, 'Kebun')"));
        testsupport::grantEveryRight();
    }
    // Admin > Tabel Referensi > Kecamatan dan Kelurahan.
    Tformkecamatankelurahan *open()
    {
        return testsupport::openFromMenu<Tformkecamatankelurahan>("ad2_KecamatandanKelurahan",
                                                                  "formkecamatankelurahan");
    }
    // Counts straight from the table rather than the grid, so it sees what was stored even when
    // the grid shows something else.
    int villages(int kec)
    {
        return scalar(QStringLiteral("select count(*) from \"tabkel\" where KEC = :p0"), {kec}).toInt();
    }
    // Every district and village stored, one line each.
    QStringList stored()
    {
        // Districts and villages come from one union. Districts carry a NULL village code, and all
        // rows are sorted by the district and village codes, so two snapshots taken before and
        // after an action compare line by line.
        QStringList lines;
        platform::db::Query q;
        q.setSql(QStringLiteral("select KEC, CAST(NULL AS INTEGER) as KEL, NMKEC as NAMA from \"tabkec\" union all "
                                "select KEC, KEL, NMKEL as NAMA from \"tabkel\" order by 1, 2"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            lines << q.asString(QStringLiteral("KEC")) + QLatin1Char('.') + q.asString(QStringLiteral("KEL")) +
                         QLatin1Char(' ') + q.asString(QStringLiteral("NAMA"));
        return lines;
    }
};

TEST_F(DistrictEditorTest, AddsADistrictAndAVillageOfTheSelectedDistrict)
{
    // On opening, the first district is selected, which is why district 1's villages are listed
    // before any pick.
    Tformkecamatankelurahan *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DATA KECAMATAN KELURAHAN"));
    EXPECT_EQ(villagesShown(w), (QStringList{QStringLiteral("1 Pasar"), QStringLiteral("2 Pelabuhan")}));
    pickDistrict(w, 3);
    EXPECT_EQ(villagesShown(w), QStringList{QStringLiteral("1 Kebun")});
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("dbedit1"))->text(), QStringLiteral("Selatan"));

    // Pressing the first button on an idle side starts a new row. Pressing it again, now captioned
    // "Simpan", saves that row.
    press(w, "dxbutton2");
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Simpan"));
    EXPECT_EQ(caption(w, "dxbutton3"), QStringLiteral("Batal"));
    type(w, "kodekec", QStringLiteral("7"));
    type(w, "dbedit1", QStringLiteral("Timur"));
    press(w, "dxbutton2");
    // A clean save shows no message at all.
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Baru"));
    EXPECT_EQ(caption(w, "dxbutton3"), QStringLiteral("Hapus"));
    EXPECT_EQ(scalar(QStringLiteral("select NMKEC from \"tabkec\" where KEC = 7")).toString(), QStringLiteral("Timur"));

    // The new district is the selected one, so its first village belongs to it.
    EXPECT_TRUE(villagesShown(w).isEmpty());
    // The village side works the same way on its own buttons, and village code 0 is accepted.
    press(w, "dxbutton4");
    type(w, "ekode", QStringLiteral("0"));
    type(w, "cxDBTextEdit2", QStringLiteral("Kampung Timur"));
    press(w, "dxbutton4");
    EXPECT_EQ(scalar(QStringLiteral("select NMKEL from \"tabkel\" where KEC = 7 and KEL = 0")).toString(),
              QStringLiteral("Kampung Timur"));
    EXPECT_EQ(villagesShown(w), QStringList{QStringLiteral("0 Kampung Timur")});

    // Changing a name by typing over it; Batal drops a started row.
    pickDistrict(w, 1);
    // Typing over a stored name puts the side into editing without pressing "Baru" first.
    type(w, "dbedit1", QStringLiteral("Utara Baru"));
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Simpan"));
    press(w, "dxbutton2");
    EXPECT_EQ(scalar(QStringLiteral("select NMKEC from \"tabkec\" where KEC = 1")).toString(),
              QStringLiteral("Utara Baru"));
    // A second new row is started and then dropped with the district side's cancel button. Three
    // districts remain: 1, 3 and the new 7.
    press(w, "dxbutton2");
    type(w, "kodekec", QStringLiteral("9"));
    press(w, "dxbutton3");
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Baru"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\"")).toInt(), 3);
}

TEST_F(DistrictEditorTest, EmptyOrTakenCodesAndNamesAreRefused)
{
    Tformkecamatankelurahan *w = open();
    // Each case names one side's new-row button, code edit and name edit, plus the code and name
    // to type. An empty string types nothing into that edit.
    struct Case {
        const char *newButton, *codeEdit, *nameEdit, *code, *name;
    };
    // The cases cover an empty code, an empty name, a name of spaces only, and a code already
    // taken. District 3 is seeded, and village 2 exists in district 1, which is selected on
    // opening.
    for (const Case &c :
         {Case{"dxbutton2", "kodekec", "dbedit1", "", "Barat"}, Case{"dxbutton2", "kodekec", "dbedit1", "8", ""},
          Case{"dxbutton2", "kodekec", "dbedit1", "8", "   "}, Case{"dxbutton2", "kodekec", "dbedit1", "3", "Lagi"},
          Case{"dxbutton4", "ekode", "cxDBTextEdit2", "", "Desa"}, Case{"dxbutton4", "ekode", "cxDBTextEdit2", "5", ""},
          Case{"dxbutton4", "ekode", "cxDBTextEdit2", "2", "Lagi"}}) {
        messages.clear();
        press(w, c.newButton);
        type(w, c.codeEdit, QString::fromLatin1(c.code));
        type(w, c.nameEdit, QString::fromLatin1(c.name));
        press(w, c.newButton);
        // Exactly one warning is expected per refusal, and the failing case's code and name are
        // printed with it.
        ASSERT_EQ(messages.shown().size(), 1) << c.code << "/" << c.name;
        EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
        EXPECT_EQ(caption(w, c.newButton), QStringLiteral("Simpan")) << "the typed row stays for correction";
        // Compares the text, not the pointer, to pick that side's cancel button: the district
        // side's is dxbutton3 and the village side's is dxbutton5.
        press(w, c.newButton == std::string("dxbutton2") ? "dxbutton3" : "dxbutton5");
    }
    // After all refusals the seeded rows are untouched, including the name of the village whose
    // code was reused.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\"")).toInt(), 2);
    EXPECT_EQ(villages(1), 2);
    EXPECT_EQ(scalar(QStringLiteral("select NMKEL from \"tabkel\" where KEC = 1 and KEL = 2")).toString(),
              QStringLiteral("Pelabuhan"));
}

TEST_F(DistrictEditorTest, DistrictsAndVillagesInUseAreNotDeleted)
{
    Tformkecamatankelurahan *w = open();
    pickDistrict(w, 1);
    // The queued answer replies Yes to the confirmation that the district delete asks.
    messages.answer({true});
    press(w, "dxbutton3");
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral("Yakin menghapus data?")});
    EXPECT_EQ(messages.shown().size(), 2) << "a district with villages stays";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\" where KEC = 1")).toInt(), 1);

    // No answers No.
    messages.clear();
    messages.answer({false});
    // Village 1 of district 1 is the selected village here; answering No keeps both villages.
    press(w, "dxbutton5");
    EXPECT_EQ(villages(1), 2);

    // Free villages go, then the district.
    messages.answer({true, true, true});
    press(w, "dxbutton5");
    press(w, "dxbutton5");
    EXPECT_EQ(villages(1), 0);
    press(w, "dxbutton3");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\" where KEC = 1")).toInt(), 0);
    // Once district 1 is gone, district 3 becomes selected and its village is listed.
    EXPECT_EQ(villagesShown(w), QStringList{QStringLiteral("1 Kebun")}) << "the next district is selected";
}

TEST_F(DistrictEditorTest, TaxpayersKeepTheirDistrictAndVillage)
{
    // Taxpayer 10 uses district 1 village 2 as one address and district 3 village 1 as the other,
    // as the four checks below show.
    exec(QStringLiteral("insert into \"wpr\" (NOPOK, PKEC, PKEL, BKEC, BKEL) values (10, 1, 2, 3, 1)"));
    EXPECT_TRUE(villageInUse(1, 2)); // registered address
    EXPECT_TRUE(villageInUse(3, 1)); // business address
    EXPECT_FALSE(villageInUse(1, 1));
    EXPECT_FALSE(villageInUse(3, 2)); // the village code only counts with its district
    // Removing district 3's villages shows that the district counts as in use by itself, not only
    // through its villages.
    exec(QStringLiteral("delete from \"tabkel\" where KEC = 3"));
    EXPECT_TRUE(districtInUse(3)) << "a taxpayer's business district, without villages";

    Tformkecamatankelurahan *w = open();
    pickDistrict(w, 3);
    messages.answer({true});
    press(w, "dxbutton3");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\" where KEC = 3")).toInt(), 1);
    pickDistrict(w, 1);
    // Row 1 of district 1's village grid is village 2, the one the taxpayer uses.
    child<DataGrid>(w, QStringLiteral("cxGridDBTableView1"))->selectRow(1);
    messages.answer({true});
    press(w, "dxbutton5");
    EXPECT_EQ(villages(1), 2);
    // Nor is a village code in use renumbered.
    type(w, "ekode", QStringLiteral("9"));
    press(w, "dxbutton4");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkel\" where KEC = 1 and KEL = 2")).toInt(), 1);
    EXPECT_EQ(messages.shown().size(), 5);
}

// Each save of the editor writes one row. When the database refuses that
// write, the standard error box shows the fault, nothing is stored and the
// editor keeps what was typed (or, for a deletion, the row).
struct FailedWrite {
    // A readable label; with its spaces removed it also becomes the test's name.
    const char *what;
    // These are handed to failWritesTo, so only that kind of write to that table fails.
    const char *table, *operation;
    // The operator's steps that end in the refused write.
    std::function<void(QWidget *)> clerk;
    // The side afterwards: its first button, code and name edits, and what they show.
    const char *firstButton, *codeEdit, *nameEdit;
    // For deletions the expected caption is "Baru" and the edits show the stored row, because
    // nothing was typed.
    const char *caption, *code, *name;
};

// District 5 "Barat" is added by the test itself and has no villages, so its change and delete
// reach the database instead of being refused as in use. The village cases act in district 1,
// which is selected on opening.
const FailedWrite failedWrites[] = {
    {"new district", "tabkec", "INSERT",
     [](QWidget *w) {
         press(w, "dxbutton2");
         type(w, "kodekec", QStringLiteral("7"));
         type(w, "dbedit1", QStringLiteral("Timur"));
         press(w, "dxbutton2");
     },
     "dxbutton2", "kodekec", "dbedit1", "Simpan", "7", "Timur"},
    {"changed district", "tabkec", "UPDATE",
     [](QWidget *w) {
         // Code 6 is typed over code 5, so the failed update also covers renumbering a district.
         pickDistrict(w, 5);
         type(w, "kodekec", QStringLiteral("6"));
         type(w, "dbedit1", QStringLiteral("Barat Daya"));
         press(w, "dxbutton2");
     },
     "dxbutton2", "kodekec", "dbedit1", "Simpan", "6", "Barat Daya"},
    {"deleted district", "tabkec", "DELETE",
     [](QWidget *w) {
         pickDistrict(w, 5);
         press(w, "dxbutton3");
     },
     "dxbutton2", "kodekec", "dbedit1", "Baru", "5", "Barat"},
    {"new village", "tabkel", "INSERT",
     [](QWidget *w) {
         press(w, "dxbutton4");
         type(w, "ekode", QStringLiteral("3"));
         type(w, "cxDBTextEdit2", QStringLiteral("Pantai"));
         press(w, "dxbutton4");
     },
     "dxbutton4", "ekode", "cxDBTextEdit2", "Simpan", "3", "Pantai"},
    {"changed village", "tabkel", "UPDATE",
     [](QWidget *w) {
         pickVillage(w, 2);
         type(w, "cxDBTextEdit2", QStringLiteral("Pelabuhan Baru"));
         press(w, "dxbutton4");
     },
     "dxbutton4", "ekode", "cxDBTextEdit2", "Simpan", "2", "Pelabuhan Baru"},
    {"deleted village", "tabkel", "DELETE",
     [](QWidget *w) {
         pickVillage(w, 2);
         press(w, "dxbutton5");
     },
     "dxbutton4", "ekode", "cxDBTextEdit2", "Baru", "2", "Pelabuhan"},
};

// Lets GoogleTest print a case by its label instead of its raw bytes in failure output.
void PrintTo(const FailedWrite &c, std::ostream *os) { *os << c.what; }

// Reuses the seeded districts and villages of the editor fixture for every failed-write case.
class DistrictEditorFailedWriteTest : public DistrictEditorTest, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(DistrictEditorFailedWriteTest, NothingIsStoredAndTheEditorKeepsTheRow)
{
    const FailedWrite &c = GetParam();
    // Added before the snapshot, so the snapshot already includes district 5.
    exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (5, 'Barat')")); // a district without villages
    const QStringList before = stored();
    Tformkecamatankelurahan *w = open();
    ASSERT_NE(w, nullptr);
    // Armed only after the editor is open, just before the clerk's steps.
    failWritesTo(QString::fromLatin1(c.table), QString::fromLatin1(c.operation));
    // Cases that do not delete never ask, so this queued Yes simply goes unused for them.
    messages.answer({true}); // a deletion asks first
    c.clerk(w);

    ASSERT_FALSE(messages.shown().isEmpty());
    // On failure, the text of the last message is printed, to show what was displayed instead of
    // an error.
    EXPECT_EQ(messages.shown().last().kind, MessageKind::Error) << messages.shown().last().text.toStdString();
    // The whole stored snapshot must be unchanged, not just the targeted row.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(caption(w, c.firstButton), QString::fromLatin1(c.caption));
    EXPECT_EQ(child<QLineEdit>(w, QString::fromLatin1(c.codeEdit))->text(), QString::fromLatin1(c.code));
    EXPECT_EQ(child<QLineEdit>(w, QString::fromLatin1(c.nameEdit))->text(), QString::fromLatin1(c.name));
}

// GoogleTest names may not contain spaces, so they are dropped; for example, "new district"
// becomes "newdistrict".
INSTANTIATE_TEST_SUITE_P(EverySave, DistrictEditorFailedWriteTest, ::testing::ValuesIn(failedWrites),
                         [](const ::testing::TestParamInfo<FailedWrite> &info) {
                             std::string name;
                             for (const char *p = info.param.what; *p; ++p)
                                 if (*p != ' ')
                                     name += *p;
                             return name;
                         });

} // namespace
