/*
 * Drives the hotel return window for taxpayer 1001 through the common return fixture, with today
 * fixed at 20/06/2024. Proses fills the period, deadline and default dates. The tax is 10 % of the
 * turnover, and the interest is 2 % of the unrounded tax for each monthly deadline the received
 * date has passed. The save recomputes these amounts from what the window shows and stores them in
 * sptht with an audit row. Lookups of existing returns, placeholders, locked returns and bad input
 * must store nothing they should not.
 */
#include "ReturnFixture.h"

#include "returns/Upendataanhotel.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

// Adds one hotel taxpayer, 1001 of type 3, business HTL1; hotel() reads one column of its sptht
// return.
class HotelReturnTest : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        addTaxpayer({1001, "3", "HTL1"});
    }
    TFormPendataanHotel *openHotel() { return open<TFormPendataanHotel>("PajakHotel", "FormPendataanHotel"); }
    QString hotel(const char *column, int blp = 0) { return stored("sptht", 1001, column, blp); }
};

TEST_F(HotelReturnTest, AReturnOnTimeIsStoredWithItsTaxDatesAndAuditRow)
{
    TFormPendataanHotel *w = openHotel();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, "lblnamaform"), QStringLiteral("Entry Pendataan Pajak Hotel"));
    EXPECT_EQ(shown(w, "cxButton1"), QStringLiteral("  &Prosses  >>"));
    // Today in the fixture is 20 June 2024, so May is offered as the period.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datebulan"))->date().month(), 5) << "last month is offered";
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_FALSE(visible(w, "cxGroupBox4"));

    proses(w, 1001, 2024, 5);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(visible(w, "cxGroupBox1"));
    EXPECT_TRUE(visible(w, "cxGroupBox4"));
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Hotel Berbintang"));
    EXPECT_EQ(shown(w, "cxButtonEdit1"), QStringLiteral("1.20.1.20.26.0.0.4.1.1.1.1.0"));
    EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Usaha 1001"));
    EXPECT_EQ(shown(w, "cxDatetglomzawal"), QStringLiteral("01/05/2024"));
    EXPECT_EQ(shown(w, "cxDatetglomzberakhir"), QStringLiteral("31/05/2024"));
    // The day count is the last day minus the first, 31 − 1 = 30, not the number of days in the
    // month.
    EXPECT_EQ(shown(w, "ejumlahhari"), QStringLiteral("30"));
    EXPECT_EQ(shown(w, "cxDatebatasspt"), QStringLiteral("10/06/2024"));
    // The filed, received and entry dates all start at today.
    for (const char *today : {"cxDateSPT", "cxDateterimaspt", "cxDateentryspt"})
        EXPECT_EQ(shown(w, today), QStringLiteral("20/06/2024")) << today;
    EXPECT_EQ(shown(w, "cxDBComboBox6"), QStringLiteral("S"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("edbkeringanan"))->isEnabled()) << "the hotel clerk types no relief";
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));

    type(w, "cxDBTextEdit1", QStringLiteral("SPT/0501"));
    // A return received on the deadline itself, 10/06/2024, is no month late, so the interest is
    // 0.
    enter(w, "cxDateterimaspt", QStringLiteral("10/06/2024")); // received on the deadline
    enter(w, "edbomsetbulanan", QStringLiteral("10.000.000"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("edbomsetharian"))->isEnabled()) << "one turnover at a time";
    // 10 % of 10,000,000 is 1,000,000.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("1.000.000"));
    EXPECT_EQ(shown(w, "edbbungaspt"), QStringLiteral("0"));
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("1.000.000"));
    testsupport::choose(w, "cxDBComboBox4", QStringLiteral("K"));
    save(w);

    EXPECT_EQ(messages.texts(), QStringList{SaveIt});
    ASSERT_EQ(count("sptht"), 1);
    const char *columns = "THP,BLP,HRP,PR,GOL,KEC,KEL,NOSPT,RPOMZ,RPOMT,TARIFPC,PAJAK,BUSPT,RPSKP,RPSSKP,RPRING,"
                          "CARA,KAS,BUKU,JUMHR,THMUJ,BLMUJ,HRMUJ,THAKJ,BLAKJ,HRAKJ,THSPT,BLSPT,HRSPT,THTSPT,BLTSPT,"
                          "HRTSPT,THBSPT,BLBSPT,HRBSPT,THBSKP,BLBSKP,HRBSKP,THESPT,BLESPT,HRESPT,THSKP,BLSKP,HRSKP,"
                          "NOSKP,NOSSP";
    // The columns are compared as lists so a failure points at the differing position. Each date
    // is stored as a year, month and day triple: the received date 10/06/2024 gives THTSPT 24,
    // BLTSPT 6, HRTSPT 10, and the filed and entry dates give 24, 6, 20.
    EXPECT_EQ(storedColumns("sptht", 1001, columns).split(QLatin1Char('|')),
              QStringLiteral("24|5||P|3|1|2|SPT/0501|10000000||10|1000000|0|1000000|1000000||S|K||30|24|5|1|24|5|31|24|"
                             "6|20|24|6|10|24|6|10|24|6|10|24|6|20|0|6|0||")
                  .split(QLatin1Char('|')));
    // These columns hold, one part each, the account code shown: 1.20.1.20.26.0.0.4.1.1.1.1.0.
    EXPECT_EQ(storedColumns("sptht", 1001, "URS,PEM,ORG,PRG,KGT,DIN,BID,PEND,PAD,PJK,AYT,JEN,SUB"),
              QStringLiteral("1|20|1|20|26|0|0|4|1|1|1|1|0"));
    // The audit row joins text, clerk and action by '|'. The nopok appears as 3.1001.1.2, the same
    // parts stored as GOL, NOPOK, KEC and KEL.
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Pendataan Hotel Berbintang TH:24 BL:5 Berhasil, "
                                                  "Nopok :3.1001.1.2|Petugas Satu|Input Data")});

    // Stored: the window is empty again.
    EXPECT_EQ(shown(w, "enopok"), QString());
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Rekening"));
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("0"));
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
}

TEST_F(HotelReturnTest, ALateReturnCountsItsMonthsFromTheReceivedDateEveryTime)
{
    TFormPendataanHotel *w = openHotel();
    // March, received today (20 June): the deadlines of April, May and June have passed.
    proses(w, 1001, 2024, 3);
    enter(w, "edbomsetbulanan", QStringLiteral("12.345.678"));
    // 12,345,678 × 10 % = 1,234,567.8, rounded to 1,234,568 for the tax.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("1.234.568")) << "1,234,567.8 rounded";
    // The March deadline 10/04 and the 10th of May and of June are all passed by 20/06, so the
    // interest is 1,234,567.8 × 6 %, taken on the unrounded tax.
    EXPECT_EQ(shown(w, "edbbungaspt"), QStringLiteral("74.074")) << "3 months: 74,074.068";
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("1.308.642"));

    // Received on 11 May: two months. Leaving the turnover again keeps them.
    enter(w, "cxDateterimaspt", QStringLiteral("11/05/2024"));
    // From 11/05 only 10/04 and 10/05 have passed: 1,234,567.8 × 4 %. Entering the turnover again
    // must not count the months from today instead.
    EXPECT_EQ(shown(w, "edbbungaspt"), QStringLiteral("49.383")) << "2 months: 49,382.712";
    enter(w, "edbomsetbulanan", QStringLiteral("12.345.678"));
    EXPECT_EQ(shown(w, "edbbungaspt"), QStringLiteral("49.383"));
    // 1,234,568 + 49,383.
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("1.283.951"));
    save(w);

    // RPSKP holds the tax without interest; the received date is stored as 24|5|11 and the
    // deadline as 24|4|10.
    EXPECT_EQ(storedColumns("sptht", 1001, "PAJAK,BUSPT,RPSKP,THTSPT,BLTSPT,HRTSPT,THBSPT,BLBSPT,HRBSPT"),
              QStringLiteral("1234568|49383|1234568|24|5|11|24|4|10"));

    // The interest is computed on saving from what the window shows, even
    // when the clerk saves straight after changing the received date.
    proses(w, 1001, 2024, 4);
    // Typed, not entered, so no field change recomputes the interest before the save does.
    type(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    type(w, "cxDateterimaspt", QStringLiteral("11/06/2024"));
    save(w);
    // April's deadline 10/05 and the 10th of June are passed by 11/06: 100,000 × 4 % = 4,000.
    EXPECT_EQ(storedColumns("sptht", 1001, "PAJAK,BUSPT", 4), QStringLiteral("100000|4000"));
}

TEST_F(HotelReturnTest, TheTurnoverPeriodDeadlineAndDayFollowThePeriod)
{
    TFormPendataanHotel *w = openHotel();
    const struct {
        int year, month;
        const char *days, *lastDay, *deadline;
    } cases[] = {
        {2024, 1, "30", "31/01/2024", "10/02/2024"},
        {2024, 2, "28", "29/02/2024", "10/03/2024"}, // a leap year
        {2023, 2, "27", "28/02/2023", "10/03/2023"},
        {2023, 12, "30", "31/12/2023", "10/01/2024"}, // December: the deadline in January
    };
    // Proses runs again on the same window for each period.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month);
        proses(w, 1001, c.year, c.month);
        EXPECT_EQ(shown(w, "ejumlahhari"), QString::fromLatin1(c.days));
        EXPECT_EQ(shown(w, "cxDatetglomzberakhir"), QString::fromLatin1(c.lastDay));
        // The deadline is the 10th of the following month, which for December falls in the next
        // year.
        EXPECT_EQ(shown(w, "cxDatebatasspt"), QString::fromLatin1(c.deadline));
    }

    // A one-day return is a return of its own beside the month's.
    proses(w, 1001, 2024, 3, 5);
    enter(w, "edbomsetbulanan", QStringLiteral("500.000"));
    save(w);
    proses(w, 1001, 2024, 3);
    enter(w, "edbomsetbulanan", QStringLiteral("8.000.000"));
    save(w);
    // The one-day return is stored with HRP 5, the month's with a null HRP: 8,000,000 × 10 % =
    // 800,000.
    EXPECT_EQ(platform::db::displayText(scalar(
                  QStringLiteral("select count(*) from \"sptht\" where NOPOK = 1001 and HRP = 5 and RPOMZ = 500000"))),
              QStringLiteral("1"));
    EXPECT_EQ(platform::db::displayText(scalar(QStringLiteral(
                  "select count(*) from \"sptht\" where NOPOK = 1001 and HRP is null and PAJAK = 800000"))),
              QStringLiteral("1"));

    // The day's return is found again by its day.
    messages.clear();
    messages.answer({false});
    proses(w, 1001, 2024, 3, 5);
    // The lookup reports the day's return as found and asks whether to change it.
    EXPECT_EQ(messages.texts(), (QStringList{Exists, Change}));
}

TEST_F(HotelReturnTest, APlaceholderIsReplacedOnlyByTheSavedReturn)
{
    addPlaceholder("sptht", 1001, 24, 3);
    TFormPendataanHotel *w = openHotel();

    // Abandoned after "Yes": the placeholder stays.
    messages.answer({true});
    proses(w, 1001, 2024, 3);
    EXPECT_EQ(messages.questions(), QStringList{Replace});
    EXPECT_EQ(count("sptht"), 1);
    // The fixture's placeholder has HRESPT 0, so 0 here shows the row was not overwritten.
    EXPECT_EQ(hotel("HRESPT"), QStringLiteral("0")) << "still the placeholder";
    EXPECT_EQ(shown(w, "ejumlahhari"), QStringLiteral("30")) << "a new return is started";
    // Closing without a save must leave the placeholder as well.
    w->closeWindow();
    testsupport::processEvents();
    EXPECT_EQ(count("sptht"), 1);
    EXPECT_EQ(hotel("HRESPT"), QStringLiteral("0"));

    // Saved after "Yes": the return takes its place.
    w = openHotel();
    messages.clear();
    messages.answer({true});
    proses(w, 1001, 2024, 3);
    enter(w, "edbomsetbulanan", QStringLiteral("5.000.000"));
    save(w);
    EXPECT_EQ(messages.questions(), (QStringList{Replace, SaveIt}));
    ASSERT_EQ(count("sptht"), 1);
    // The tax is 500,000, with 3 months' interest at 2 %, 30,000. The entry date is today, day 20
    // of month 6.
    EXPECT_EQ(storedColumns("sptht", 1001, "RPOMZ,PAJAK,BUSPT,HRESPT,BLESPT"),
              QStringLiteral("5000000|500000|30000|20|6"));
    // The replacement is audited once, as an input, not an update.
    EXPECT_EQ(audit().size(), 1);
    EXPECT_TRUE(audit().first().endsWith(QStringLiteral("|Input Data")));
}

TEST_F(HotelReturnTest, APlaceholderKeptOnNoIsOfferedForChange)
{
    addPlaceholder("sptht", 1001, 24, 3);
    TFormPendataanHotel *w = openHotel();
    // No to replacing the placeholder, then Yes to changing it.
    messages.answer({false, true});
    proses(w, 1001, 2024, 3);
    EXPECT_EQ(messages.texts(), (QStringList{Replace, Exists, Change}));
    EXPECT_EQ(shown(w, "edbomsetbulanan"), QString()) << "no turnover yet";
    EXPECT_EQ(shown(w, "edbomsetharian"), QString());
    type(w, "cxDateterimaspt", QStringLiteral("20/06/2024")); // the placeholder has no received date
    enter(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    save(w);
    ASSERT_EQ(count("sptht"), 1);
    // 100,000 tax plus 3 months' interest of 6,000. HRESPT stays 0, as this save is an update of
    // the existing row.
    EXPECT_EQ(storedColumns("sptht", 1001, "RPOMZ,PAJAK,BUSPT,HRESPT"), QStringLiteral("1000000|100000|6000|0"));
    EXPECT_TRUE(audit().first().endsWith(QStringLiteral("|Update Data")));
}

TEST_F(HotelReturnTest, AProcessedReturnIsRefusedAndNothingTypedAfterwardsIsSaved)
{
    // An NOSKP set, even to 0, is enough for the return to be refused as locked.
    addReturn("sptht", 1001, 24, 3, {{QStringLiteral("NOSKP"), 0}});
    TFormPendataanHotel *w = openHotel();
    messages.answer({true});
    proses(w, 1001, 2024, 3);
    // The return is found and the change accepted; only then is it refused as locked.
    EXPECT_EQ(messages.texts(), (QStringList{Exists, Change, Locked}));
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_FALSE(visible(w, "cxGroupBox4"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cxDBTextEdit1"))->isEnabled()) << "its number cannot be typed";

    // "&Baru" and "&Simpan" afterwards store nothing.
    messages.clear();
    // The first press turns "&Baru" into "&Simpan"; the second finds no return started.
    press(w, "btsimpan");
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{NotStarted});
    // The return still holds the fixture's LAMA and 200,000.
    EXPECT_EQ(storedColumns("sptht", 1001, "NOSPT,PAJAK,NOSKP"), QStringLiteral("LAMA|200000|0"));
    EXPECT_TRUE(audit().isEmpty());
}

TEST_F(HotelReturnTest, AStoredReturnIsChangedAndWhatIsShownChangesNothingElse)
{
    // A daily-turnover return: 150,000 a day for 30 days.
    addReturn("sptht", 1001, 24, 3,
              {{QStringLiteral("RPOMZ"), QVariant()},
               {QStringLiteral("RPOMT"), 150000},
               {QStringLiteral("JUMHR"), 30},
               {QStringLiteral("PAJAK"), 450000},
               {QStringLiteral("BUSPT"), 27000},
               {QStringLiteral("THMUJ"), 24},
               {QStringLiteral("BLMUJ"), 3},
               {QStringLiteral("HRMUJ"), 1}});
    TFormPendataanHotel *w = openHotel();
    messages.answer({true});
    proses(w, 1001, 2024, 3);
    EXPECT_EQ(messages.texts(), (QStringList{Exists, Change}));
    EXPECT_EQ(shown(w, "edbomsetharian"), QStringLiteral("150.000"));
    EXPECT_EQ(shown(w, "edbomsetbulanan"), QString());
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("edbomsetbulanan"))->isEnabled());
    // The shown total adds the stored interest to 150,000 × 30 × 10 % = 450,000: 450,000 + 27,000.
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("477.000"));
    EXPECT_EQ(shown(w, "cxDBTextEdit1"), QStringLiteral("LAMA"));
    EXPECT_EQ(shown(w, "cxDatetglomzawal"), QStringLiteral("01/03/2024"));
    // Received 05/04/2024, before the March deadline of 10/04/2024.
    EXPECT_EQ(shown(w, "cxDateterimaspt"), QStringLiteral("05/04/2024"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));

    // Only the number is changed: the turnover stays, the amounts follow the received date.
    type(w, "cxDBTextEdit1", QStringLiteral("BARU"));
    save(w);
    // The save recomputes the interest from that received date as 0, replacing the stored 27,000.
    EXPECT_EQ(storedColumns("sptht", 1001, "NOSPT,RPOMT,RPOMZ,JUMHR,PAJAK,BUSPT"),
              QStringLiteral("BARU|150000||30|450000|0"));
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Pendataan Hotel Berbintang TH:24 BL:3 Berhasil, "
                                                  "Nopok :3.1001.1.2|Petugas Satu|Update Data")});

    // The daily path rounds like the monthly one: 100,001 a day for 5 days at 10 % is 50,000.5.
    messages.answer({true});
    proses(w, 1001, 2024, 3);
    type(w, "edbomsetharian", QStringLiteral("100.001"));
    enter(w, "ejumlahhari", QStringLiteral("5"));
    // 50,000.5 rounds half to even, down to 50,000.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("50.000"));
    save(w);
    EXPECT_EQ(storedColumns("sptht", 1001, "RPOMT,JUMHR,PAJAK,BUSPT,RPSKP"), QStringLiteral("100001|5|50000|0|50000"));
}

// The period is checked again at the save: a start changed after the end was
// left, or a warning passed over, never stores a reversed period.
TEST_F(HotelReturnTest, AReversedPeriodIsRefusedAtTheSaveAndTheButtonsStayInView)
{
    TFormPendataanHotel *w = openHotel();
    proses(w, 1001, 2024, 5);
    expectButtonsInView(w);
    enter(w, "edbomsetbulanan", QStringLiteral("10.000.000"));
    auto refusedAtSave = [&] {
        messages.clear();
        press(w, "btsimpan"); // no answer scripted: a question would fail the test
        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Periode omzet tidak valid")));
        EXPECT_EQ(count("sptht"), 0);
    };
    type(w, "cxDatetglomzawal", QStringLiteral("15/06/2024")); // the start changed after the end was left
    refusedAtSave();
    messages.clear();
    enter(w, "cxDatetglomzberakhir", QStringLiteral("10/05/2024")); // the warning, passed over
    EXPECT_EQ(messages.texts().size(), 1);
    refusedAtSave();

    type(w, "cxDatetglomzawal", QStringLiteral("01/05/2024"));
    enter(w, "cxDatetglomzberakhir", QStringLiteral("31/05/2024"));
    messages.clear();
    save(w);
    EXPECT_EQ(messages.texts(), QStringList{SaveIt});
    // The period kept runs from day 1 to day 31, giving 31 − 1 = 30 days.
    EXPECT_EQ(storedColumns("sptht", 1001, "HRMUJ,HRAKJ,JUMHR"), QStringLiteral("1|31|30"));
}

TEST_F(HotelReturnTest, BadInputIsRefusedWithAMessageAndStoresNothing)
{
    addTaxpayer({1002, "3", "RM1"}); // a restaurant
    addTaxpayer({1003, "3", "HTL1", nullptr, "N"});
    addTaxpayer({1004, "3", "XXX"}); // a business type without an account
    TFormPendataanHotel *w = openHotel();
    const struct {
        qint64 nopok;
        int year, month;
        const char *message;
    } refused[] = {
        {9999, 2024, 5, "WP Belum terdaftar... Mohon Check Nopok sekali lagi..!!!"},
        {1002, 2024, 5, "Bukan WP Pajak Hotel...!!!"},
        {1003, 2024, 5, "WP sudah non Aktif...!!!"},
        {1004, 2024, 5, "Rekening Pajak untuk Bidang Usaha WP tidak ditemukan...!!!"},
        {1001, 2024, 7, "Masa Pajak belum berjalan, SPT belum dapat diinput...!!!"},
    };
    // Every refusal comes from Proses itself, before any group is shown.
    for (const auto &c : refused) {
        SCOPED_TRACE(c.message);
        messages.clear();
        proses(w, c.nopok, c.year, c.month);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_FALSE(visible(w, "cxGroupBox1"));
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
    }
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Rekening")) << "no account found for 1004";
    messages.clear();
    // An empty number is refused by the Proses button before any lookup.
    type(w, "enopok", QString());
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pokok WP Masih Kosong...!!!")});

    // A turnover that is not an amount: refused whole at the field and at the save.
    proses(w, 1001, 2024, 5);
    // Refused whole are a minus sign, the letter O in place of zeros, a group of two digits and
    // two decimal commas.
    for (const char *typed : {"-5.000", "1.5OO.000", "1.50.000", "1000,5,0"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        enter(w, "edbomsetbulanan", QString::fromLatin1(typed));
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Penjualan / Bulan tidak valid: ")));
        EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QString()) << "nothing computed from part of it";
        messages.clear();
        press(w, "btsimpan");
        ASSERT_EQ(messages.texts().size(), 1) << "refused before the question";
        EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Penjualan / Bulan tidak valid: ")));
    }
    // A turnover period that ends before it starts, or whose day count would not
    // fit its field, leaves no day count at all instead of a cut one.
    for (const char *last : {"31/12/2024", "30/04/2024"}) {
        SCOPED_TRACE(last);
        // last[3] is the first digit of the month. 31/12/2024 is paired with a start of
        // 01/01/2020, 1,826 days apart, too many for the field; 30/04/2024 is paired with
        // 01/05/2024, a reversed period.
        type(w, "cxDatetglomzawal", last[3] == '1' ? QStringLiteral("01/01/2020") : QStringLiteral("01/05/2024"));
        messages.clear();
        enter(w, "cxDatetglomzberakhir", QString::fromLatin1(last));
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Periode omzet tidak valid")));
        EXPECT_EQ(shown(w, "ejumlahhari"), QString());
    }
    type(w, "cxDatetglomzawal", QStringLiteral("01/05/2024"));
    enter(w, "cxDatetglomzberakhir", QStringLiteral("31/05/2024"));
    EXPECT_EQ(shown(w, "ejumlahhari"), QStringLiteral("30"));

    messages.clear();
    type(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    type(w, "cxDateterimaspt", QString());
    press(w, "btsimpan");
    // An empty received date is refused before any question is asked.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tgl. Terima SPT masih kosong...!!!")});
    // There is no 31 June, so the date is refused as invalid.
    type(w, "cxDateterimaspt", QStringLiteral("31/06/2024"));
    messages.clear();
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Tgl. Terima SPT tidak valid, isikan seperti 17/08/2024...!!!")});

    // A daily turnover wants its days: an empty count is missing, 0 is no count.
    type(w, "cxDateterimaspt", QStringLiteral("20/06/2024"));
    type(w, "edbomsetbulanan", QString());
    type(w, "edbomsetharian", QStringLiteral("100.000"));
    for (const char *days : {"", "0"}) {
        SCOPED_TRACE(days);
        type(w, "ejumlahhari", QString::fromLatin1(days));
        messages.clear();
        press(w, "btsimpan");
        // *days is zero only for the empty string, which is reported as missing; "0" is reported
        // as below 1.
        EXPECT_EQ(messages.texts(), QStringList{*days ? QStringLiteral("Jumlah hari harus 1 atau lebih...!!!")
                                                      : QStringLiteral("Jumlah hari masih kosong...!!!")});
    }
    type(w, "edbomsetharian", QString());
    type(w, "edbomsetbulanan", QStringLiteral("1.000.000"));

    // A number or period changed after Proses is not saved under the return started.
    type(w, "enopok", QStringLiteral("1003"));
    messages.clear();
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "No. Pokok atau Masa Pajak telah diubah, tekan tombol Proses sekali lagi...!!!")});
    EXPECT_EQ(count("sptht"), 0);
    EXPECT_TRUE(audit().isEmpty());

    // "&Baru" and straight "&Simpan" in a window opened anew: nothing started, nothing stored.
    w->closeWindow();
    testsupport::processEvents();
    w = openHotel();
    press(w, "btsimpan");
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
    messages.clear();
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{NotStarted});
    EXPECT_EQ(count("sptht"), 0);
}

} // namespace
