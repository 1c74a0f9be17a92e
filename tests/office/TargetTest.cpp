#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/db/ServerClock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "services/OpenChildWindow.h"
#include "app/UformUtama.h"
#include "office/upilihrekeningtarget.h"
#include "office/utargetrekening.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace platform::ui;
using testsupport::child;
using testsupport::press;

namespace {

class TargetTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::db::ServerClock::pin(QDateTime(QDate(2016, 3, 10), QTime(8, 0, 0)));
        account({4, 1, 1, 1, 0}, QStringLiteral("Pajak Hotel"));
        account({4, 1, 1, 1, 1}, QStringLiteral("Hotel Bintang"));
        account({4, 1, 1, 7, 0}, QStringLiteral("Pajak Parkir"));
        account({4, 1, 4, 7, 1}, QStringLiteral("Denda Pajak Hotel"));
        // account (ORG, PEND..JEN), year, amount
        target(5, {4, 1, 1, 1, 0}, 15, 1000);
        target(5, {4, 1, 1, 1, 0}, 16, 2000);
        target(6, {4, 1, 1, 1, 0}, 15, 1500);
        target(5, {4, 1, 1, 1, 1}, 15, 400);
        target(5, {4, 1, 1, 7, 0}, 15, 3000);
        target(5, {4, 1, 4, 7, 1}, 15, 50);
        window = qobject_cast<Tformtargetrekening *>(
            OpenChildWindow(QStringLiteral("formtargetrekening"), [] { return new Tformtargetrekening; }));
        ASSERT_NE(window, nullptr);
    }
    void account(const QVariantList &ayat, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                            "NMREK, PCT) VALUES (1, 20, 5, 1, 0, 0, 0, :p0, :p1, :p2, :p3, :p4, 0, :p5, 10)"),
             ayat + QVariantList{name});
    }
    void target(int org, const QVariantList &ayat, int thpd, double amount)
    {
        exec(QStringLiteral("INSERT INTO \"tblrektarget\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                            "NMREK, THPD, TARGETANGGARAN) VALUES (1, 20, :p0, 1, 0, 0, 0, :p1, :p2, :p3, :p4, :p5, 'T', "
                            ":p6, :p7)"),
             QVariantList{org} + ayat + QVariantList{thpd, amount});
    }
    double amount(int org, int ayt, int jen, int thpd)
    {
        return scalar(QStringLiteral("SELECT TARGETANGGARAN FROM \"tblrektarget\" WHERE ORG = :p0 AND PJK = 1 AND AYT = :p1 "
                                     "AND JEN = :p2 AND THPD = :p3"),
                      {org, ayt, jen, thpd})
            .toDouble();
    }
    void filter(int year, const QString &kind = {}, const QString &subKind = {})
    {
        child<QDateEdit>(window, QStringLiteral("DateTimePicker1"))->setDate(QDate(year, 1, 1));
        auto *kinds = child<LookupCombo>(window, QStringLiteral("DBLookupComboBox1"));
        if (kind.isEmpty())
            kinds->clearChoice();
        else
            ASSERT_TRUE(kinds->choose(kind));
        if (!subKind.isEmpty())
            ASSERT_TRUE(child<LookupCombo>(window, QStringLiteral("DBLookupComboBox2"))->choose(subKind));
        press(window, "dxbutton2");
    }
    DataGrid *grid() { return child<DataGrid>(window, QStringLiteral("cxGrid1DBTableView1")); }
    // The rows shown as "ORG.PJK.AYT.JEN/THPD=amount".
    QStringList shown()
    {
        QStringList rows;
        for (int r = 0; r < grid()->rowCountShown(); ++r)
            rows << QStringLiteral("%1.%2.%3.%4/%5=%6")
                        .arg(grid()->cellText(r, 4), grid()->cellText(r, 11), grid()->cellText(r, 12),
                             grid()->cellText(r, 13), grid()->cellText(r, 1), grid()->cellText(r, 14));
        return rows;
    }
    void type(const char *name, const QString &text)
    {
        auto *edit = child<QLineEdit>(window, QString::fromLatin1(name));
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void doubleClickRow(int row)
    {
        testsupport::processEvents();
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void pickAccount(const QString &name)
    {
        child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->actions().first()->trigger();
        auto *picker = qobject_cast<Tformpilihrekeningtarget *>(Frame::find(QStringLiteral("formpilihrekeningtarget")));
        ASSERT_NE(picker, nullptr);
        EXPECT_FALSE(main->isEnabled());
        ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("NMREK"), name));
        press(picker, "btpilih");
        testsupport::processEvents();
        EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekeningtarget")), nullptr);
        EXPECT_TRUE(main->isEnabled());
    }

    Tformtargetrekening *window = nullptr;
};

TEST_F(TargetTest, FilterListsTheYearAndEveryPartOfTheChosenKind)
{
    EXPECT_EQ(grid()->rowCountShown(), 0) << "empty until the first filter";
    struct Case {
        int year;
        const char *kind, *subKind;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        {2015, "", "", {"5.1.1.0/15=1.000", "6.1.1.0/15=1.500", "5.1.1.1/15=400", "5.1.7.0/15=3.000", "5.4.7.1/15=50"}},
        {2016, "", "", {"5.1.1.0/16=2.000"}},
        {2015, "Pajak Hotel", "", {"5.1.1.0/15=1.000", "6.1.1.0/15=1.500", "5.1.1.1/15=400"}},
        {2015, "Pajak Hotel", "Hotel Bintang", {"5.1.1.1/15=400"}},
        // Parking's AYT 7 is also the penalty accounts' AYT: those are not parking targets.
        {2015, "Pajak Parkir", "", {"5.1.7.0/15=3.000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.kind << " " << c.subKind);
        filter(c.year, QString::fromLatin1(c.kind), QString::fromLatin1(c.subKind));
        QStringList expected;
        for (const char *row : c.rows)
            expected << QString::fromLatin1(row);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(TargetTest, ChangingATargetChangesOnlyThatAccountAndYear)
{
    filter(2015, QStringLiteral("Pajak Hotel"));
    doubleClickRow(0);
    ASSERT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel2"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("thanggaran"))->text(), QStringLiteral("2015"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("txtnmrekening"))->text(), QStringLiteral("T"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxCurrencyAnggaran"))->text(), QStringLiteral("1000"));

    type("cxCurrencyAnggaran", QString());
    press(window, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Target Anggaran Masih Kosong...!!!")});

    type("cxCurrencyAnggaran", QStringLiteral("7500000"));
    messages.answer({false});
    press(window, "cxButton1");
    EXPECT_DOUBLE_EQ(amount(5, 1, 0, 15), 1000) << "No changes nothing";

    messages.answer({true});
    press(window, "cxButton1");
    EXPECT_EQ(messages.questions(), QStringList(2, QStringLiteral("APAKAH DATA AKAN DIUBAH !?")));
    EXPECT_DOUBLE_EQ(amount(5, 1, 0, 15), 7500000);
    EXPECT_DOUBLE_EQ(amount(5, 1, 0, 16), 2000) << "the same account in another year";
    EXPECT_DOUBLE_EQ(amount(6, 1, 0, 15), 1500) << "the same ayat under another organisation";
    EXPECT_DOUBLE_EQ(amount(5, 1, 1, 15), 400);
    EXPECT_FALSE(child<QGroupBox>(window, QStringLiteral("Panel2"))->isVisible());
    EXPECT_EQ(shown().first(), QStringLiteral("5.1.1.0/15=7.500.000"));
}

TEST_F(TargetTest, ANewTargetIsStoredOncePerAccountAndYear)
{
    // Adding needs no filter first.
    press(window, "cxButton2");
    ASSERT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible());
    EXPECT_EQ(child<QSpinBox>(window, QStringLiteral("cxSpinEdit1"))->value(), 2016) << "the server's year";

    type("cxDBCurrencyEdit1", QStringLiteral("250000"));
    press(window, "cxButton3");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Rekening Belum Dipilih...!!!"));

    pickAccount(QStringLiteral("Hotel Bintang"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->text(), QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0"));
    type("cxDBCurrencyEdit1", QString());
    press(window, "cxButton3");
    EXPECT_EQ(messages.texts().value(1), QStringLiteral("Target Anggaran Masih Kosong...!!!"));

    type("cxDBTextEdit1", QStringLiteral("Hotel Bintang Lima"));
    type("cxDBCurrencyEdit1", QStringLiteral("250000"));
    press(window, "cxButton3");
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_FALSE(child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible());
    EXPECT_DOUBLE_EQ(amount(5, 1, 1, 16), 250000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NMREK FROM \"tblrektarget\" WHERE AYT = 1 AND JEN = 1 AND THPD = 16")).toString(),
              QStringLiteral("Hotel Bintang Lima"));
    filter(2016, QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("5.1.1.1/16=250.000")});

    // A second target for the same account and year is refused; another year is not.
    press(window, "cxButton2");
    pickAccount(QStringLiteral("Hotel Bintang"));
    type("cxDBCurrencyEdit1", QStringLiteral("1"));
    press(window, "cxButton3");
    EXPECT_EQ(messages.texts().value(2), QStringLiteral("Target Rekening Ini Untuk Tahun 2016 Sudah Ada...!!!"));
    EXPECT_DOUBLE_EQ(amount(5, 1, 1, 16), 250000);
    child<QSpinBox>(window, QStringLiteral("cxSpinEdit1"))->setValue(2017);
    press(window, "cxButton3");
    EXPECT_DOUBLE_EQ(amount(5, 1, 1, 17), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblrektarget\"")).toInt(), 8);
}

TEST_F(TargetTest, TheTargetPickerOffersTheRegionsOwnTaxesOnly)
{
    press(window, "cxButton2");
    child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->actions().first()->trigger();
    auto *picker = qobject_cast<Tformpilihrekeningtarget *>(Frame::find(QStringLiteral("formpilihrekeningtarget")));
    ASSERT_NE(picker, nullptr);
    auto *list = child<DataGrid>(picker, QStringLiteral("grid"));
    QStringList names;
    for (int r = 0; r < list->rowCountShown(); ++r)
        names << list->cellText(r, 5);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang"), QStringLiteral("Pajak Parkir")}));
    press(picker, "cxButton1");
    testsupport::processEvents();
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->text(), QString()) << "Keluar picks nothing";
    EXPECT_TRUE(main->isEnabled());
}

} // namespace
