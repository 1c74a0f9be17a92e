/*
 * Drives the account picker that OpenAccountPicker opens for the window a return is being entered
 * in. The fixture creates a tstreturn table whose row 1234 is the return row held in the data
 * module's ZQpendataan query. It also fills tblrek with hotel, restaurant and advertisement
 * accounts. CallerWindow supplies the object names the picker writes the chosen caption, account
 * code and dates into. Picking leaves the return row in Edit with the account parts and rate for
 * the caller to post. For advertisement windows, JEN also sets the tariff type, placement, KDRE
 * and period. Without an open row the picker is refused with a message.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "shell/UformUtama.h"
#include "shell/udatamodul.h"
#include "shell/upilihrekening.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using platform::db::Query;
using testsupport::child;
using testsupport::press;

namespace {

// A return window as the picker sees it: the account caption and field, and
// the period pickers of the other-media advertisement window.
class CallerWindow : public WorkWindow {
public:
    // The picker reaches these widgets by object name, so the names must stay as they are. All
    // four date pickers start on the same day, so any change made by a pick is visible.
    explicit CallerWindow(const QString &name) : WorkWindow(name, WindowKind::Working)
    {
        auto *caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblrekening"));
        auto *account = new QLineEdit(this);
        account->setObjectName(QStringLiteral("cxButtonEdit1"));
        for (const char *picker : {"datetahun", "datebulan", "datepasangawal", "datepasangakhir"}) {
            auto *edit = new QDateEdit(QDate(2024, 2, 15), this);
            edit->setObjectName(QString::fromLatin1(picker));
        }
    }
    QString caption() const { return findChild<QLabel *>(QStringLiteral("lblrekening"))->text(); }
    QString account() const { return findChild<QLineEdit *>(QStringLiteral("cxButtonEdit1"))->text(); }
    QDate date(const char *name) const { return findChild<QDateEdit *>(QString::fromLatin1(name))->date(); }
};

class AccountPickerTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Row 1234 starts with null account parts, a rate of 0 and 'X', 'X', 'Z' in the three
        // advertisement columns. Any value a pick writes therefore differs from these.
        exec(QStringLiteral("CREATE TABLE \"tstreturn\" (NOPOK INTEGER NOT NULL PRIMARY KEY, URS INTEGER, PEM INTEGER, "
                            "ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER, PEND INTEGER, PAD INTEGER, "
                            "PJK INTEGER, AYT INTEGER, JEN INTEGER, SUB INTEGER, TARIFPC NUMERIC(9,4), "
                            "REFJENISREKLAMETARIF_ID VARCHAR(5), REFJENISPOSISI_ID VARCHAR(5), KDRE VARCHAR(1))"));
        exec(QStringLiteral("INSERT INTO \"tstreturn\" (NOPOK, TARIFPC, REFJENISREKLAMETARIF_ID, REFJENISPOSISI_ID, KDRE) "
                            "VALUES (1234, 0, 'X', 'X', 'Z')"));
        // account parts URS..SUB, name, rate, NOPD
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 0, 0}, QStringLiteral("Pajak Hotel"), 10);
        // The dotted patterns used below start at the PEND part. For example, 4.1.1.1.% selects
        // PEND 4, PAD 1, PJK 1, AYT 1, which covers the three hotel accounts, one of them unnamed.
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 1, 0}, QStringLiteral("Hotel Bintang"), 10);
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 2, 0}, QString(), 10);
        account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 2, 0, 0}, QStringLiteral("Pajak Restoran"), 10);
        // Advertisement accounts share rate 25 and NOPD 11 and differ only in JEN, which later
        // decides the extra columns.
        for (int jen : {77, 80, 83, 85, 86, 91, 94, 99})
            account({1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 4, jen, 0}, QStringLiteral("Reklame %1").arg(jen), 25, 11);

        // The update table and key let post() write the edited row back to tstreturn.
        returnRow()->setSql(QStringLiteral("SELECT * FROM \"tstreturn\" WHERE NOPOK = :n"));
        returnRow()->bind(QStringLiteral("n"), 1234);
        returnRow()->setUpdateTable(QStringLiteral("tstreturn"), {QStringLiteral("NOPOK")});
        returnRow()->open();
    }
    // The thirteen parts, name, rate and NOPD fill the binds p0 to p15 in order.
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
    CallerWindow *caller(const QString &name)
    {
        auto *w = new CallerWindow(name);
        Frame::show(w);
        return w;
    }
    // Column 5 of the grid holds the account name; only rows still shown after filtering are read.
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
    CallerWindow *hotel = caller(QStringLiteral("FormPendataanHotel"));
    Tformpilihrekening *picker = OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.1.%")));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("PILIH REKENING LALU TEKAN ENTER"));
    EXPECT_FALSE(main->isEnabled()) << "the picker disables the main window";
    // Unnamed accounts and other tax kinds are not offered.
    EXPECT_EQ(listed(picker), (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang")}));

    // A double click on "Hotel Bintang" picks it.
    auto *grid = child<DataGrid>(picker, QStringLiteral("grid"));
    // Events are processed first so the grid has laid out its rows and visualRect gives a real
    // cell. Row 1 is Hotel Bintang, the second listed.
    testsupport::processEvents();
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    testsupport::processEvents();

    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), nullptr) << "the picker closes";
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(hotel->caption(), QStringLiteral("Hotel Bintang"));
    // The account code is the thirteen parts joined with dots.
    EXPECT_EQ(hotel->account(), QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0"));
    // The pick leaves the row in Edit; writing it to the table is left to the caller's post.
    ASSERT_EQ(returnRow()->state(), Query::State::Edit);
    EXPECT_DOUBLE_EQ(returnRow()->asDouble(QStringLiteral("TARIFPC")), 10.0);

    // The caller posts its row: the thirteen parts and the rate are stored.
    returnRow()->post();
    // AccountCodeSql rebuilds the same dotted code from the stored columns, showing all thirteen
    // parts were written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ") + AccountCodeSql(QStringLiteral("tstreturn")) +
                     QStringLiteral(" FROM \"tstreturn\" WHERE NOPOK = 1234"))
                  .toString(),
              QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT TARIFPC FROM \"tstreturn\" WHERE NOPOK = 1234")).toDouble(), 10.0);
}

TEST_F(AccountPickerTest, EmptyListPicksNothingAndTheNameBoxNarrowsTheList)
{
    caller(QStringLiteral("FormPendataanHotel"));
    Tformpilihrekening *picker = OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.99.%")));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(listed(picker).isEmpty());
    // With no rows, Pilih does nothing: the picker stays open and the return row is not edited.
    press(picker, "btpilih");
    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), picker) << "nothing to pick: the picker stays";
    EXPECT_EQ(returnRow()->state(), Query::State::Browse);
    EXPECT_TRUE(returnRow()->isNull(QStringLiteral("URS")));

    // Opening again while it is open reuses it with the new list.
    EXPECT_EQ(OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.%"))), picker);
    auto *cari = child<QLineEdit>(picker, QStringLiteral("edcari"));
    // The name filter matches "bintang" against "Hotel Bintang", so letter case does not matter.
    QTest::keyClicks(cari, QStringLiteral("bintang"));
    QTest::keyClick(cari, Qt::Key_Return);
    EXPECT_EQ(listed(picker), QStringList{QStringLiteral("Hotel Bintang")});

    // Keluar closes the picker and re-enables the main window without touching the row.
    press(picker, "cxButton1");
    testsupport::processEvents();
    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(returnRow()->state(), Query::State::Browse) << "Keluar writes nothing";
}

TEST_F(AccountPickerTest, WithoutAReturnRowTheCallerIsRefused)
{
    const QString refused = QStringLiteral("Data pendataan belum ada, rekening tidak dapat dipilih...!!!");
    // Both a closed query and an open one with no record are refused, and each refusal shows the
    // message once.
    returnRow()->close();
    EXPECT_EQ(OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.1.%"))), nullptr);

    returnRow()->setSql(QStringLiteral("SELECT * FROM \"tstreturn\" WHERE NOPOK = 0"));
    returnRow()->open();
    EXPECT_EQ(OpenAccountPicker(AccountsLike(QStringLiteral("4.1.1.1.%"))), nullptr);

    EXPECT_EQ(messages.texts(), (QStringList{refused, refused}));
    EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekening")), nullptr);
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(AccountPickerTest, AdvertisementWindowsGetTheirColumnsByJen)
{
    struct Case {
        const char *window;
        int jen;
        const char *tariffType, *placement, *kdre;
        QDate from, to;
    };
    const QDate unchanged(2024, 2, 15);
    // On the incidental window, JEN selects the tariff type and placement. On the other-media
    // window, it sets KDRE and a period covering the whole year or the whole month around the
    // pickers' date; here that month ends on the 29th. The 2016 window gets none of these.
    const Case cases[] = {
        {"FormpendataanreklameInsidentil2016", 77, "1", "1", "Z", unchanged, unchanged},
        {"FormpendataanreklameInsidentil2016", 80, "3", "2", "Z", unchanged, unchanged},
        {"FormpendataanreklameInsidentil2016", 91, "1", "2", "Z", unchanged, unchanged},
        {"FormpendataanreklameInsidentil2016", 94, "X", "2", "Z", unchanged, unchanged},
        {"FormpendataanreklameInsidentil2016", 99, "X", "X", "Z", unchanged, unchanged},
        {"FormpendataanreklameLainlain", 85, "X", "X", "B", QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {"FormpendataanreklameLainlain", 83, "X", "X", "Z", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"FormpendataanreklameLainlain", 86, "X", "X", "U", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"Formpendataanreklame2016", 80, "X", "X", "Z", unchanged, unchanged},
    };
    AccountChoice advertisements;
    // The picker's account list comes from this condition with named binds, sorted by JEN.
    advertisements.condition = QStringLiteral("NOPD = :nopd AND ayat LIKE :ayat");
    advertisements.values = {{QStringLiteral("nopd"), 11}, {QStringLiteral("ayat"), QStringLiteral("4.1.1.4.%")}};
    advertisements.orderBy = QStringLiteral("JEN");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " JEN " << c.jen);
        // The row is reread from the table so each case starts from the stored 'X', 'X', 'Z'.
        returnRow()->refresh();
        CallerWindow *w = caller(QString::fromLatin1(c.window));
        Tformpilihrekening *picker = OpenAccountPicker(advertisements);
        ASSERT_NE(picker, nullptr);
        // locate moves the picker's account query to the case's JEN row, so Pilih takes that
        // account.
        ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("JEN"), c.jen));
        press(picker, "btpilih");
        EXPECT_EQ(w->caption(), QStringLiteral("Reklame %1").arg(c.jen));
        EXPECT_EQ(returnRow()->asString(QStringLiteral("REFJENISREKLAMETARIF_ID")), QString::fromLatin1(c.tariffType));
        EXPECT_EQ(returnRow()->asString(QStringLiteral("REFJENISPOSISI_ID")), QString::fromLatin1(c.placement));
        EXPECT_EQ(returnRow()->asString(QStringLiteral("KDRE")), QString::fromLatin1(c.kdre));
        EXPECT_EQ(w->date("datepasangawal"), c.from);
        EXPECT_EQ(w->date("datepasangakhir"), c.to);
        EXPECT_DOUBLE_EQ(returnRow()->asDouble(QStringLiteral("TARIFPC")), 25.0);
        // Cancelling discards this case's edits, and closing the window and processing events
        // removes it before the next case creates its caller.
        returnRow()->cancel();
        w->closeWindow();
        testsupport::processEvents();
    }
}

} // namespace
