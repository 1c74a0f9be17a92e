/*
 * Drives the account picker window against a test database. The fixture creates a return table
 * with one row (NOPOK 1234), loads it into the shared ZQpendataan query and fills the account
 * table with thirteen-part accounts; each test then opens the picker through OpenAccountPicker
 * with an AccountsLike filter. A pick writes the account parts and rate into the return row, which
 * it leaves in Edit for the caller to post, and only then calls the caller's function. While the
 * picker is open the main window is disabled. Picking needs an open return row that has a record;
 * otherwise the call is refused with a message.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "services/udatamodul.h"
#include "services/upilihrekening.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using platform::db::Query;
using testsupport::child;
using testsupport::press;

namespace {

class AccountPickerTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The return row starts with null account parts and a TARIFPC of 0, so any parts or rate
        // read after a pick can only have come from the picker.
        exec(QStringLiteral(
            "CREATE TABLE \"tstreturn\" (NOPOK INTEGER NOT NULL PRIMARY KEY, URS INTEGER, PEM INTEGER, "
            "ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER, PEND INTEGER, PAD INTEGER, "
            "PJK INTEGER, AYT INTEGER, JEN INTEGER, SUB INTEGER, TARIFPC NUMERIC(9,4), "
            "REFJENISREKLAMETARIF_ID VARCHAR(5), REFJENISPOSISI_ID VARCHAR(5), KDRE VARCHAR(1))"));
        exec(QStringLiteral(
            "INSERT INTO \"tstreturn\" (NOPOK, TARIFPC, REFJENISREKLAMETARIF_ID, REFJENISPOSISI_ID, KDRE) "
            "VALUES (1234, 0, 'X', 'X', 'Z')"));
        // account parts URS..SUB, name, rate, NOPD
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 0, 0}, QStringLiteral("Pajak Hotel"), 10);
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 1, 0}, QStringLiteral("Hotel Bintang"), 10);
        // An account with an empty name is stored but is expected never to be listed.
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 2, 0}, QString(), 10);
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 2, 0, 0}, QStringLiteral("Pajak Restoran"), 10);
        // These accounts and Pajak Restoran differ from the hotel ones in AYT. The first test
        // expects that difference to keep them out of the 4.1.1.1.% list, while 4.1.1.% in the
        // second test takes them in.
        for (int jen : {77, 80, 83, 85, 86, 91, 94, 99})
            account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 4, jen, 0}, QStringLiteral("Reklame %1").arg(jen), 25, 11);

        returnRow()->setSql(QStringLiteral("SELECT * FROM \"tstreturn\" WHERE NOPOK = :n"));
        returnRow()->bind(QStringLiteral("n"), 1234);
        returnRow()->setUpdateTable(QStringLiteral("tstreturn"), {QStringLiteral("NOPOK")});
        returnRow()->open();
    }
    // Name, rate and NOPD are appended to the parts so that everything binds in order to
    // :p0..:p15; parts must therefore hold exactly thirteen values.
    void account(const QVariantList &parts, const QString &name, double pct, int nopd = 0)
    {
        QVariantList values = parts;
        values << name << pct << nopd;
        exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                            "NMREK, PCT, NOPD) VALUES (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, "
                            ":p12, :p13, :p14, :p15)"),
             values);
    }
    Query *returnRow() { return dm()->ZQpendataan; }
    // Only rows the grid shows are read, and column 5 is the one the assertions treat as the
    // account name.
    QStringList listed(Tformpilihrekening *picker)
    {
        auto *grid = child<DataGrid>(picker, QStringLiteral("grid"));
        QStringList names;
        for (int row = 0; row < grid->rowCountShown(); ++row)
            names << grid->cellText(row, 5);
        return names;
    }
};

TEST_F(AccountPickerTest, PickingWritesTheAccountAndRateIntoTheReturnAndTheCaller)
{
    // The calling window gets the account through the function it passes.
    QStringList picked;
    Tformpilihrekening *picker =
        OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.1.%")), [&](const Query &account) {
            // Besides NMREK, the account query carries a rekening column holding the dotted
            // thirteen-part code.
            picked << account.asString(QStringLiteral("NMREK")) << account.asString(QStringLiteral("rekening"));
            EXPECT_EQ(returnRow()->state(), Query::State::Edit)
                << "the return row holds the account before the caller hears of it";
        });
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("PILIH REKENING LALU TEKAN ENTER"));
    EXPECT_FALSE(main->isEnabled()) << "the picker disables the main window";
    // Unnamed accounts and other tax kinds are not offered.
    EXPECT_EQ(listed(picker), (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang")}));

    // A double click on "Hotel Bintang" picks it.
    auto *grid = child<DataGrid>(picker, QStringLiteral("grid"));
    // Events are processed first so the grid has laid out its rows and visualRect gives a real
    // position; row 1 is the second listed account.
    testsupport::processEvents();
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    // The single click makes row 1 current before the double click picks it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // Pending events are flushed so the picker's closing and the main window's re-enabling are
    // seen before the checks.
    testsupport::processEvents();

    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), nullptr) << "the picker closes";
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(picked, (QStringList{QStringLiteral("Hotel Bintang"), QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0")}));
    // The pick leaves the row in Edit without posting; writing to the table is left to the caller,
    // as the post below shows.
    ASSERT_EQ(returnRow()->state(), Query::State::Edit);
    EXPECT_DOUBLE_EQ(returnRow()->asDouble(QStringLiteral("TARIFPC")), 10.0);

    // The caller posts its row: the thirteen parts and the rate are stored.
    returnRow()->post();
    // AccountCodeSql builds the dotted code from the stored columns, so this one value reads back
    // all thirteen parts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ") + AccountCodeSql(QStringLiteral("tstreturn")) +
                     QStringLiteral(" FROM \"tstreturn\" WHERE NOPOK = 1234"))
                  .toString(),
              QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT TARIFPC FROM \"tstreturn\" WHERE NOPOK = 1234")).toDouble(), 10.0);
}

TEST_F(AccountPickerTest, EmptyListPicksNothingAndTheNameBoxNarrowsTheList)
{
    bool picked = false;
    Tformpilihrekening *picker =
        OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.99.%")), [&](const Query &) { picked = true; });
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(listed(picker).isEmpty());
    // With no rows, the pick button does nothing: the picker stays open and the return row is
    // never put into Edit.
    press(picker, "btpilih");
    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), picker) << "nothing to pick: the picker stays";
    EXPECT_EQ(returnRow()->state(), Query::State::Browse);
    EXPECT_TRUE(returnRow()->isNull(QStringLiteral("URS")));

    // Opening again while it is open reuses it with the new list.
    EXPECT_EQ(OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.%"))), picker);
    auto *cari = child<QLineEdit>(picker, QStringLiteral("edcari"));
    // Lower-case "bintang" finds "Hotel Bintang", so the name search ignores case; Return applies
    // it.
    QTest::keyClicks(cari, QStringLiteral("bintang"));
    QTest::keyClick(cari, Qt::Key_Return);
    EXPECT_EQ(listed(picker), QStringList{QStringLiteral("Hotel Bintang")});

    // cxButton1 closes the picker without writing to the row and without calling the caller's
    // function.
    press(picker, "cxButton1");
    testsupport::processEvents();
    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(returnRow()->state(), Query::State::Browse) << "Keluar writes nothing";
    EXPECT_FALSE(picked);
}

TEST_F(AccountPickerTest, WithoutAReturnRowTheCallerIsRefused)
{
    const QString refused = QStringLiteral("Data pendataan belum ada, rekening tidak dapat dipilih...!!!");
    // Both refusal paths are covered: first a closed query, then an open one whose WHERE matches
    // no row.
    returnRow()->close();
    EXPECT_EQ(OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.1.%"))), nullptr);

    returnRow()->setSql(QStringLiteral("SELECT * FROM \"tstreturn\" WHERE NOPOK = 0"));
    returnRow()->open();
    EXPECT_EQ(OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.1.%"))), nullptr);

    // Each refusal shows the same message once and opens no window.
    EXPECT_EQ(messages.texts(), (QStringList{refused, refused}));
    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), nullptr);
    EXPECT_TRUE(main->isEnabled());
}

} // namespace
