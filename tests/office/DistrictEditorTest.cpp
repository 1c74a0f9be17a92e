#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/ui/DataGrid.h"
#include "services/OpenChildWindow.h"
#include "office/ukecamatankelurahan.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using testsupport::child;
using testsupport::type;
using testsupport::press;

namespace {

class DistrictEditorTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        connectBoth();
        exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (1, 'Utara'), (3, 'Selatan')"));
        exec(QStringLiteral("insert into \"tabkel\" (KEC, KEL, NMKEL) values (1, 1, 'Pasar'), (1, 2, 'Pelabuhan'), (3, 1, 'Kebun')"));
    }
    Tformkecamatankelurahan *open()
    {
        auto *w = qobject_cast<Tformkecamatankelurahan *>(
            OpenChildWindow(QStringLiteral("formkecamatankelurahan"), [] { return new Tformkecamatankelurahan; }));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString caption(QWidget *w, const char *name) { return child<QPushButton>(w, QString::fromLatin1(name))->text(); }
    void pickDistrict(QWidget *w, int kec)
    {
        auto *grid = child<DataGrid>(w, QStringLiteral("cxGrid1DBTableView1"));
        for (int row = 0; row < grid->rowCountShown(); ++row)
            if (grid->cellText(row, 0) == QString::number(kec)) {
                grid->selectRow(row);
                return;
            }
        ADD_FAILURE() << "no district " << kec;
    }
    QStringList villagesShown(QWidget *w)
    {
        auto *grid = child<DataGrid>(w, QStringLiteral("cxGridDBTableView1"));
        QStringList shown;
        for (int row = 0; row < grid->rowCountShown(); ++row)
            shown << grid->cellText(row, 0) + QLatin1Char(' ') + grid->cellText(row, 1);
        return shown;
    }
    int villages(int kec) { return scalar(QStringLiteral("select count(*) from \"tabkel\" where KEC = :p0"), {kec}).toInt(); }
};

TEST_F(DistrictEditorTest, AddsADistrictAndAVillageOfTheSelectedDistrict)
{
    Tformkecamatankelurahan *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DATA KECAMATAN KELURAHAN"));
    EXPECT_EQ(villagesShown(w), (QStringList{QStringLiteral("1 Pasar"), QStringLiteral("2 Pelabuhan")}));
    pickDistrict(w, 3);
    EXPECT_EQ(villagesShown(w), QStringList{QStringLiteral("1 Kebun")});
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("dbedit1"))->text(), QStringLiteral("Selatan"));

    press(w, "dxbutton2");
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Simpan"));
    EXPECT_EQ(caption(w, "dxbutton3"), QStringLiteral("Batal"));
    type(w, "kodekec", QStringLiteral("7"));
    type(w, "dbedit1", QStringLiteral("Timur"));
    press(w, "dxbutton2");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Baru"));
    EXPECT_EQ(caption(w, "dxbutton3"), QStringLiteral("Hapus"));
    EXPECT_EQ(scalar(QStringLiteral("select NMKEC from \"tabkec\" where KEC = 7")).toString(), QStringLiteral("Timur"));

    // The new district is the selected one, so its first village belongs to it.
    EXPECT_TRUE(villagesShown(w).isEmpty());
    press(w, "dxbutton4");
    type(w, "ekode", QStringLiteral("0"));
    type(w, "cxDBTextEdit2", QStringLiteral("Kampung Timur"));
    press(w, "dxbutton4");
    EXPECT_EQ(scalar(QStringLiteral("select NMKEL from \"tabkel\" where KEC = 7 and KEL = 0")).toString(),
              QStringLiteral("Kampung Timur"));
    EXPECT_EQ(villagesShown(w), QStringList{QStringLiteral("0 Kampung Timur")});

    // Changing a name by typing over it; Batal drops a started row.
    pickDistrict(w, 1);
    type(w, "dbedit1", QStringLiteral("Utara Baru"));
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Simpan"));
    press(w, "dxbutton2");
    EXPECT_EQ(scalar(QStringLiteral("select NMKEC from \"tabkec\" where KEC = 1")).toString(), QStringLiteral("Utara Baru"));
    press(w, "dxbutton2");
    type(w, "kodekec", QStringLiteral("9"));
    press(w, "dxbutton3");
    EXPECT_EQ(caption(w, "dxbutton2"), QStringLiteral("Baru"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\"")).toInt(), 3);
}

TEST_F(DistrictEditorTest, EmptyOrTakenCodesAndNamesAreRefused)
{
    Tformkecamatankelurahan *w = open();
    struct Case {
        const char *newButton, *codeEdit, *nameEdit, *code, *name;
    };
    for (const Case &c : {Case{"dxbutton2", "kodekec", "dbedit1", "", "Barat"}, Case{"dxbutton2", "kodekec", "dbedit1", "8", ""},
                          Case{"dxbutton2", "kodekec", "dbedit1", "8", "   "}, Case{"dxbutton2", "kodekec", "dbedit1", "3", "Lagi"},
                          Case{"dxbutton4", "ekode", "cxDBTextEdit2", "", "Desa"},
                          Case{"dxbutton4", "ekode", "cxDBTextEdit2", "5", ""},
                          Case{"dxbutton4", "ekode", "cxDBTextEdit2", "2", "Lagi"}}) {
        messages.clear();
        press(w, c.newButton);
        type(w, c.codeEdit, QString::fromLatin1(c.code));
        type(w, c.nameEdit, QString::fromLatin1(c.name));
        press(w, c.newButton);
        ASSERT_EQ(messages.shown().size(), 1) << c.code << "/" << c.name;
        EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
        EXPECT_EQ(caption(w, c.newButton), QStringLiteral("Simpan")) << "the typed row stays for correction";
        press(w, c.newButton == std::string("dxbutton2") ? "dxbutton3" : "dxbutton5");
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\"")).toInt(), 2);
    EXPECT_EQ(villages(1), 2);
    EXPECT_EQ(scalar(QStringLiteral("select NMKEL from \"tabkel\" where KEC = 1 and KEL = 2")).toString(), QStringLiteral("Pelabuhan"));
}

TEST_F(DistrictEditorTest, DistrictsAndVillagesInUseAreNotDeleted)
{
    Tformkecamatankelurahan *w = open();
    pickDistrict(w, 1);
    messages.answer({true});
    press(w, "dxbutton3");
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral("Yakin menghapus data?")});
    EXPECT_EQ(messages.shown().size(), 2) << "a district with villages stays";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\" where KEC = 1")).toInt(), 1);

    // No answers No.
    messages.clear();
    messages.answer({false});
    press(w, "dxbutton5");
    EXPECT_EQ(villages(1), 2);

    // Free villages go, then the district.
    messages.answer({true, true, true});
    press(w, "dxbutton5");
    press(w, "dxbutton5");
    EXPECT_EQ(villages(1), 0);
    press(w, "dxbutton3");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\" where KEC = 1")).toInt(), 0);
    EXPECT_EQ(villagesShown(w), QStringList{QStringLiteral("1 Kebun")}) << "the next district is selected";
}

TEST_F(DistrictEditorTest, TaxpayersKeepTheirDistrictAndVillage)
{
    exec(QStringLiteral("insert into \"wpr\" (NOPOK, PKEC, PKEL, BKEC, BKEL) values (10, 1, 2, 3, 1)"));
    EXPECT_TRUE(villageInUse(1, 2));  // registered address
    EXPECT_TRUE(villageInUse(3, 1));  // business address
    EXPECT_FALSE(villageInUse(1, 1));
    EXPECT_FALSE(villageInUse(3, 2)); // the village code only counts with its district
    exec(QStringLiteral("delete from \"tabkel\" where KEC = 3"));
    EXPECT_TRUE(districtInUse(3)) << "a taxpayer's business district, without villages";

    Tformkecamatankelurahan *w = open();
    pickDistrict(w, 3);
    messages.answer({true});
    press(w, "dxbutton3");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tabkec\" where KEC = 3")).toInt(), 1);
    pickDistrict(w, 1);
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

} // namespace
