/*
 * Exercises the restaurant, parking, entertainment and swiftlet-nest return windows through the
 * shared ReturnTest fixture. Each test registers taxpayers, opens a window, runs Proses for a
 * taxpayer and period, types figures and saves. It then checks what the window shows, the messages
 * raised, the stored row and the audit trail. Message texts such as SaveIt, Exists, Change,
 * Replace and Locked come from testsupport::returntexts. A window stays open across several Proses
 * calls within a test, so messages are cleared and answers queued before the step they belong to.
 */
#include "ReturnFixture.h"

#include "platform/ui/DataGrid.h"
#include "returns/UpendataanRumahmakan.h"
#include "returns/Upendataanburungwalet.h"
#include "returns/Upendataanhiburan.h"
#include "returns/Upendataanparkir.h"
#include "services/upilihrekening.h"

using platform::ui::Frame;
using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

// Each helper opens one return window by its menu entry and object name and hands it back as a
// ReturnWindow, the type the fixture's proses, enter and save helpers drive.
class OtherReturnsTest : public testsupport::ReturnTest {
protected:
    returns::ReturnWindow *restaurant()
    {
        return open<TFormPendataanRumahmakan>("PajakRestoran", "FormPendataanRumahmakan");
    }
    returns::ReturnWindow *entertainment()
    {
        return open<TFormPendataanhiburan>("PajakHiburan", "FormPendataanhiburan");
    }
    returns::ReturnWindow *swiftletNests()
    {
        return open<TFormPendataanBurungWalet>("PajakBurungWalet", "FormPendataanBurungWalet");
    }
};

// Every case types a monthly turnover of 4.000.000, so the tax is turnover times TARIFPC and the
// interest BUSPT is 2 % of that tax for the one month late: 10 % gives 400.000 and 8.000,
// parking's 20 % gives 800.000 and 16.000, and entertainment's 35 % gives 1.400.000 and 28.000.
TEST_F(OtherReturnsTest, EachTaxIsStoredAtItsOwnRateAndDeadline)
{
    // May 2024, received today (20 June): one month late for every tax.
    const struct {
        const char *entry, *window, *proses;
        qint64 nopok;
        // The taxpayer's group digit reappears as the first part of the audited Nopok, e.g. "2" in
        // 2.2001.1.2.
        testsupport::ReturnTest::Taxpayer taxpayer;
        const char *table;
        const char *stored; // TARIFPC, AYT, JEN, PAJAK, BUSPT, RPSKP, BSKP date, SKP date
        // The deadline is what cxDatebatasspt shows after Proses: the tenth of the month after the
        // period, or the fifteenth for entertainment.
        const char *deadline, *audit;
    } cases[] = {
        {"PajakRestoran",
         "FormPendataanRumahmakan",
         "  &Prosses  >>",
         2001,
         {2001, "2", "RM1"},
         "sptrm",
         "10|2|1|400000|8000|400000||||||",
         "10/06/2024",
         "Entri data Pendataan Restoran TH:24 BL:5 Berhasil, Nopok :2.2001.1.2"},
        {"PajakParkir",
         "FormPendataanparkir",
         "  &Proses  >>",
         2002,
         {2002, "2", "PKR1"},
         "sptpk",
         "20|7|1|800000|16000|800000|24|6|10|||",
         "10/06/2024",
         "Entri data Pendataan Penyelenggaraan Tempat Parkir TH:24 BL:5 Berhasil, Nopok :2.2002.1.2"},
        {"PajakHiburan",
         "FormPendataanhiburan",
         "  &Proses  >>",
         2003,
         {2003, "4", "HIB4"},
         "spthi",
         "35|3|4|1400000|28000|1400000|24|6|15|||",
         "15/06/2024",
         "Entri data Pendataan Diskotik, Karaoke dan Kelab Malam TH:24 BL:5 Berhasil, Nopok :4.2003.1.2"},
        // a person: the owner's business type serves
        {"PajakBurungWalet",
         "FormPendataanBurungWalet",
         "  &Proses  >>",
         2004,
         {2004, "1", nullptr, "WLT"},
         "sptbr",
         "10|9|1|400000|8000|400000|24|6|10|0|6|0",
         "10/06/2024",
         "Entri data Pendataan Sarang Burung Walet TH:24 BL:5 Berhasil, Nopok :1.2004.1.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        addTaxpayer(c.taxpayer);
        // Clearing per case keeps the previous case's messages out of the SaveIt check.
        messages.clear();
        auto *w = open<returns::ReturnWindow>(c.entry, c.window);
        ASSERT_NE(w, nullptr);
        // The Proses caption is compared literally, spaces and accelerator included, and it is not
        // the same in every window.
        EXPECT_EQ(shown(w, "cxButton1"), QString::fromLatin1(c.proses));
        proses(w, c.nopok, 2024, 5);
        EXPECT_EQ(shown(w, "cxDatebatasspt"), QString::fromLatin1(c.deadline));
        // Only the entertainment case picks a value in cxDBComboBox1; it is checked as KDHR once
        // the loop ends.
        if (QLatin1String(c.table) == QLatin1String("spthi"))
            testsupport::choose(w, "cxDBComboBox1", QStringLiteral("T"));
        enter(w, "edbomsetbulanan", QStringLiteral("4.000.000"));
        save(w);
        EXPECT_EQ(messages.texts(), QStringList{SaveIt});
        // storedColumns joins the named columns with '|', so an empty field is an empty column:
        // the restaurant leaves all six date columns empty, while the other windows fill the BSKP
        // date, e.g. 24|6|10.
        EXPECT_EQ(
            storedColumns(c.table, c.nopok, "TARIFPC,AYT,JEN,PAJAK,BUSPT,RPSKP,THBSKP,BLBSKP,HRBSKP,THSKP,BLSKP,HRSKP"),
            QString::fromLatin1(c.stored));
        // The last audit row is the success text followed by the officer's name and the action.
        EXPECT_EQ(audit().last(), QString::fromUtf8(c.audit) + QStringLiteral("|Petugas Satu|Input Data"));
    }
    EXPECT_EQ(stored("spthi", 2003, "KDHR"), QStringLiteral("T"));
}

TEST_F(OtherReturnsTest, TheRestaurantTakesTwoGroupsAndARelief)
{
    addTaxpayer({2011, "3", "RM2"});
    addTaxpayer({2012, "4", "RM2"});
    returns::ReturnWindow *w = restaurant();
    // Taxpayer 2012 is refused although its business type RM2 is the same one 2011 uses, so the
    // group decides here.
    proses(w, 2012, 2024, 5);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bukan WP Pajak Rumah Makan/Warung...!!!")});

    // April at 10 % of 10.000.000 is 1.000.000, less 25 % relief of 250.000 gives 750.000. With
    // the deadline 10/05 and receipt on 11/06 it is two months late, so the interest is 2 % × 2 ×
    // 1.000.000 = 40.000 and the total 790.000.
    proses(w, 2011, 2024, 4);
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("edbkeringanan"))->isEnabled());
    enter(w, "edbomsetbulanan", QStringLiteral("10.000.000"));
    enter(w, "edbkeringanan", QStringLiteral("25"));
    enter(w, "cxDateterimaspt", QStringLiteral("11/06/2024")); // two months late
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("750.000"));
    EXPECT_EQ(shown(w, "edbbungaspt"), QStringLiteral("40.000")) << "on the tax before relief";
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("790.000"));
    save(w);
    EXPECT_EQ(storedColumns("sptrm", 2011, "PCRING,RPRING,PAJAK,BUSPT,RPSKP,RPSSKP"),
              QStringLiteral("25|250000|750000|40000|750000|750000"));

    // A relief above 100 % is refused when the save button is pressed, and May's row is never
    // written, so April's row is the only one.
    messages.clear();
    proses(w, 2011, 2024, 5);
    type(w, "edbkeringanan", QStringLiteral("120"));
    enter(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Keringanan paling besar 100 %...!!!")});
    EXPECT_EQ(stored("sptrm", 2011, "count(*)"), QStringLiteral("1"));
}

TEST_F(OtherReturnsTest, AProcessedRestaurantReturnIsShownReadOnly)
{
    addTaxpayer({2021, "3", "RM1"});
    addReturn("sptrm", 2021, 24, 3, {{QStringLiteral("NOSSP"), QStringLiteral("778")}, {QStringLiteral("AYT"), 2}});
    returns::ReturnWindow *w = restaurant();
    // Yes answers the question Proses asks on finding the stored March return; the row, which
    // carries a NOSSP, is then reported Locked and shown read-only.
    messages.answer({true});
    proses(w, 2021, 2024, 3);
    EXPECT_EQ(messages.texts().last(), Locked);
    EXPECT_TRUE(visible(w, "cxGroupBox1"));
    EXPECT_TRUE(visible(w, "cxGroupBox4"));
    // The stored turnover of 2.000.000 at the restaurant's 10 % gives the 200.000 tax shown.
    EXPECT_EQ(shown(w, "edbomsetbulanan"), QStringLiteral("2.000.000"));
    EXPECT_EQ(shown(w, "cxDateterimaspt"), QStringLiteral("05/04/2024"));
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("200.000"));
    for (const char *input : {"edbomsetbulanan", "edbkeringanan", "cxDateterimaspt", "cxDBTextEdit1", "btrekening"})
        EXPECT_FALSE(child<QWidget>(w, QString::fromLatin1(input))->isEnabled()) << input;
    // The save button becomes &Baru, offering a new entry instead of a save.
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
}

TEST_F(OtherReturnsTest, EntertainmentIsDueOnTheFifteenthAndReplacesAPlaceholderWithoutAsking)
{
    addTaxpayer({2031, "4", "HIB4"});
    returns::ReturnWindow *w = entertainment();
    const struct {
        const char *received, *interest;
    } cases[] = {{"15/06/2024", "0"}, {"16/06/2024", "28.000"}};
    // May's deadline is 15/06: receipt on the fifteenth costs nothing, while the sixteenth costs
    // one month's 2 % of 1.400.000, that is 28.000.
    for (const auto &c : cases) {
        proses(w, 2031, 2024, 5);
        enter(w, "edbomsetbulanan", QStringLiteral("4.000.000"));
        enter(w, "cxDateterimaspt", QString::fromLatin1(c.received));
        EXPECT_EQ(shown(w, "edbbungaspt"), QString::fromLatin1(c.interest)) << c.received;
    }

    // The April placeholder is replaced without a question. The save reports SaveIt and then the
    // reminder data's deletion, and stores 35 % of 1.000.000 with entry day 20.
    addPlaceholder("spthi", 2031, 24, 4);
    messages.clear();
    proses(w, 2031, 2024, 4);
    EXPECT_TRUE(messages.texts().isEmpty()) << "no question";
    enter(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    save(w);
    EXPECT_EQ(messages.texts(), (QStringList{SaveIt, QStringLiteral("Hapus Data Teguran....!!!")}));
    EXPECT_EQ(storedColumns("spthi", 2031, "RPOMZ,PAJAK,HRESPT"), QStringLiteral("1000000|350000|20"));

    // Recognised strictly: a row entered in another month is a return, not a placeholder.
    addPlaceholder("spthi", 2031, 24, 3);
    // A placeholder carries its period's own month in BLESPT. Moving March's to 4 makes the window
    // treat it as a filed return, so it reports Exists and asks Change, which is answered No.
    exec(QStringLiteral("update \"spthi\" set BLESPT = 4 where BLP = 3"));
    messages.clear();
    messages.answer({false});
    proses(w, 2031, 2024, 3);
    EXPECT_EQ(messages.texts(), (QStringList{Exists, Change}));
}

TEST_F(OtherReturnsTest, EntertainmentComputesWithTheRateOfThePickedAccount)
{
    addTaxpayer({2041, "4", "HIB4"});
    returns::ReturnWindow *w = entertainment();
    proses(w, 2041, 2024, 5);
    enter(w, "cxDateterimaspt", QStringLiteral("15/06/2024"));
    press(w, "btrekening");
    // The picker is found by object name; qobject_cast yields null if it is not a
    // Tformpilihrekening, and the assertion then stops the test.
    auto *picker = qobject_cast<Tformpilihrekening *>(Frame::find(QStringLiteral("formpilihrekening")));
    ASSERT_NE(picker, nullptr);
    // The account with JEN 5 is selected before choose() hands it back. processEvents lets the
    // return window take the pick before its labels are read.
    ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("JEN"), 5));
    picker->choose();
    testsupport::processEvents();
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Permainan Bilyar dan Bowling"));
    EXPECT_EQ(shown(w, "cxButtonEdit1"), QStringLiteral("1.20.1.20.26.0.0.4.1.1.3.5.0"));

    // The picked account also renames the audit line, and its JEN 5 and rate 15 are stored with
    // the 600.000 tax.
    enter(w, "edbomsetbulanan", QStringLiteral("4.000.000"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("600.000")) << "15 %, not the 35 % found at Proses";
    save(w);
    EXPECT_EQ(storedColumns("spthi", 2041, "TARIFPC,JEN,PAJAK"), QStringLiteral("15|5|600000"));
    EXPECT_TRUE(audit().last().startsWith(QStringLiteral("Entri data Pendataan Permainan Bilyar dan Bowling TH:24")));
}

TEST_F(OtherReturnsTest, TheSwiftletNestAccountIsTheBusinessTypesFirst)
{
    // A second swiftlet-nest account at 12 %, listed before the 10 % one.
    exec(QStringLiteral("insert into \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                        "NMREK, PCT) values (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 9, 0, 1, 'Sarang Walet Gua', 12)"));
    // The business type AWLT points at the new 12 % account, and the SUB 0 row of that ayat and
    // jenis is removed.
    exec(QStringLiteral("insert into \"tabbdu\" (KDBU, NMBU, GOL, PEND, PAD, PJK, AYAT, JENIS) values "
                        "('AWLT', 'Sarang Walet Gua', 1, 4, 1, 1, 9, 0)"));
    exec(QStringLiteral("delete from \"tblrek\" where AYT = 9 and JEN = 0 and SUB = 0"));
    // The two taxpayers name both swiftlet business types in opposite order; the account label
    // follows the one given first.
    addTaxpayer({2051, "1", "WLT", "AWLT"});
    addTaxpayer({2052, "1", "AWLT", "WLT"});
    returns::ReturnWindow *w = swiftletNests();
    for (const auto &[nopok, account] : {std::pair{2051, "Sarang Burung Walet"}, std::pair{2052, "Sarang Walet Gua"}}) {
        proses(w, nopok, 2024, 5);
        EXPECT_EQ(shown(w, "lblrekening"), QString::fromLatin1(account)) << nopok;
    }

    // A placeholder goes without a question and without a message.
    addPlaceholder("sptbr", 2051, 24, 4);
    messages.clear();
    proses(w, 2051, 2024, 4);
    EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("edbkeringanan"))->isEnabled());
    enter(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    save(w);
    EXPECT_EQ(messages.texts(), QStringList{SaveIt});
    EXPECT_EQ(storedColumns("sptbr", 2051, "TARIFPC,PAJAK,HRESPT"), QStringLiteral("10|100000|20"));
}

} // namespace
