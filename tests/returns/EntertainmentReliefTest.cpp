/*
 * Checks the entertainment-tax relief in two layers: a rule that recomputes tax before relief,
 * relieved tax and relief from the stored turnover, and the relief window that saves those amounts
 * with the interest left as it was. Each window test builds returns for taxpayer 40 through the
 * fixture and looks one up, answering Yes to the change question. It then enters the percent,
 * decision date, registration and letter, saves, and reads back the spthi return and its
 * refhistkeringanan row. Refusals, a failing history write and a second workstation holding the
 * same return open must all leave return and history consistent.
 */
#include "ReturnFixture.h"

#include "returns/EntertainmentRelief.h"
#include "returns/Upendataankeringananhiburan.h"
#include "returns/rules/Relief.h"
#include "support/SecondWorkstation.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

// Every case uses a 10 % rate, so the tax before relief is a tenth of the turnover: 10,000,000
// gives 1,000,000, of which 25 % is a relief of 250,000, leaving 750,000. Tax and relief are each
// rounded half to even on their own, so 11,250 gives 1,125 and both halves of 562.5 become 562,
// one rupiah short of the whole.
TEST(ReliefRulesTest, TheTaxIsComputedAgainFromTheTurnoverFiledWith)
{
    // Wraps an amount as the optional the stored turnover holds; `none` stands for a column with
    // no value.
    auto rupiah = [](qint64 n) { return std::optional<Money>(Money::rupiah(n)); };
    const std::optional<Money> none;
    const struct {
        const char *what;
        // The monthly turnover, the daily turnover and the day count, in that order as the case
        // names show. A zero or missing monthly turnover falls back to daily times days, e.g.
        // 100,000 × 30 = 3,000,000, whose tenth is 300,000.
        returns::StoredTurnover turnover;
        // 0 and 100 are accepted as they stand, while 101 is refused, not clipped.
        int percent;
        const char *expected; // tax before | tax | relief, or the refusal
    } cases[] = {
        {"monthly", {rupiah(10000000), none, std::nullopt}, 25, "1000000|750000|250000"},
        {"a half rupiah goes to the even one below", {rupiah(11250), none, std::nullopt}, 50, "1125|562|562"},
        {"and to the even one above", {rupiah(11270), none, std::nullopt}, 50, "1127|564|564"},
        {"daily: turnover times days", {rupiah(0), rupiah(100000), 30}, 20, "300000|240000|60000"},
        {"daily without a monthly turnover stored", {none, rupiah(100000), 30}, 20, "300000|240000|60000"},
        {"the monthly turnover first", {rupiah(2000000), rupiah(100000), 30}, 50, "200000|100000|100000"},
        {"no relief", {rupiah(2000000), none, std::nullopt}, 0, "200000|200000|0"},
        {"all of it", {rupiah(2000000), none, std::nullopt}, 100, "200000|0|200000"},
        {"more than all", {rupiah(2000000), none, std::nullopt}, 101, "Keringanan paling besar 100 %...!!!"},
        {"daily without days",
         {none, rupiah(100000), std::nullopt},
         20,
         "Jumlah hari SPT harian masih kosong, keringanan tidak dapat dihitung...!!!"},
        {"daily with 0 days",
         {none, rupiah(100000), 0},
         20,
         "Jumlah hari SPT harian masih kosong, keringanan tidak dapat dihitung...!!!"},
        {"no turnover", {rupiah(0), none, 30}, 20, "Omset SPT masih kosong, keringanan tidak dapat dihitung...!!!"},
    };
    for (const auto &c : cases) {
        // A refusal comes back as non-empty text in place of amounts, so each case prints either
        // the three amounts joined by '|' or that text alone.
        const returns::ReliefAmounts a = returns::ComputeRelief(c.turnover, Rate::percent(10), c.percent);
        const QString result =
            a.refusal.isEmpty()
                ? QStringLiteral("%1|%2|%3").arg(a.taxBefore.toDecimal(), a.tax.toDecimal(), a.relief.toDecimal())
                : a.refusal;
        // The case name follows the failure message, because the loop sets no SCOPED_TRACE.
        EXPECT_EQ(result, QString::fromUtf8(c.expected)) << c.what;
    }
}

// The second workstation relieves taxpayer `nopok`'s entertainment return of
// March 2024 by half with the letter `letter`, its transaction held open
// before it commits.
[[maybe_unused]] const bool reliefJob = secondworkstation::registerJob(
    QStringLiteral("entertainment-relief"),
    [](qint64 nopok, const QString &letter, const std::function<void()> &beforeCommit) {
        returns::EntertainmentRelief relief;
        // The key names the monthly spthi return of year 24, month 3, day 0: the one the fixture's
        // addEntertainment(3, ...) makes for taxpayer 40.
        relief.key = {QStringLiteral("spthi"), nopok, 24, 3, 0, {}, {}};
        relief.percent = 50;
        relief.decided = QDate(2024, 6, 1);
        relief.registration = QStringLiteral("900");
        relief.letter = letter;
        return secondworkstation::RunHeld([&relief] { return returns::RelieveEntertainmentReturn(relief); },
                                          beforeCommit);
    });

// Adds taxpayer 40 of type 4, business HIB4, to the common return fixture. Its helpers drive the
// relief window as a clerk would and read back the history table.
class EntertainmentReliefTest : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        addTaxpayer({40, "4", "HIB4"});
    }
    // An entertainment return at 10 %: the columns given over the fixture's.
    void addEntertainment(int blp, const QVariantMap &columns)
    {
        // AYT 3, JEN 4 and GOL 4 reappear in the history row, so a test that overrides them
        // changes what history() reads back.
        QVariantMap values{{QStringLiteral("AYT"), 3}, {QStringLiteral("JEN"), 4}, {QStringLiteral("GOL"), 4}};
        values.insert(columns);
        addReturn("spthi", 40, 24, blp, values);
    }
    TFormPendataankeringananhiburan *openRelief()
    {
        return testsupport::openFromMenu<TFormPendataankeringananhiburan>("ttp1_KeringananPajak_KeringananPajakHiburan",
                                                                          "FormPendataankeringananhiburan");
    }
    // Looks the return up, answering Yes to "APAKAH DATA AKAN DIUBAH?".
    void lookUp(QWidget *w, qint64 nopok, int month, int day = 0)
    {
        messages.answer({true});
        proses(w, nopok, 2024, month, day);
    }
    // Gives the relief and its decision and saves it.
    void relieve(QWidget *w, const char *percent, const char *date, const char *registration, const char *letter)
    {
        // The percent is entered, not only typed, so the amounts are recomputed before the save,
        // as the first test checks after entering 25.
        enter(w, "edbkeringanan", QString::fromLatin1(percent));
        type(w, "dateHistkeringanan", QString::fromLatin1(date));
        type(w, "cxDBMaskEdit1", QString::fromLatin1(registration));
        enter(w, "cxDBMaskEdit2", QString::fromLatin1(letter));
        save(w);
    }
    QString history(const char *columns, int day = 0)
    {
        QStringList texts;
        // Reads each column with its own query and joins the display texts by '|', so a null
        // column shows as an empty piece, as HRP does in "40|24|3||4". COALESCE turns a monthly
        // return's null HRP into 0, so day 0 selects that row and day 5 the row of day 5.
        for (const QString &c : QString::fromLatin1(columns).split(QLatin1Char(',')))
            texts << platform::db::displayText(
                scalar(QStringLiteral("select REFHISTKERINGANAN_%1 from \"refhistkeringanan\" where "
                                      "COALESCE(REFHISTKERINGANAN_HRP, 0) = :p0")
                           .arg(c),
                       {day}));
        return texts.join(QLatin1Char('|'));
    }
    int histories() { return count("refhistkeringanan"); }
};

TEST_F(EntertainmentReliefTest, AReliefRecomputesTheTaxKeepsTheInterestAndKeepsItsHistory)
{
    // Assessed but not paid: it may be relieved.
    addEntertainment(3, {{QStringLiteral("RPOMZ"), 10000000},
                         {QStringLiteral("PAJAK"), 1000000},
                         {QStringLiteral("RPSKP"), 1000000},
                         {QStringLiteral("RPSSKP"), 1000000},
                         {QStringLiteral("BUSPT"), 400000},
                         {QStringLiteral("NOSKP"), 5},
                         {QStringLiteral("NOUSKP"), 5},
                         {QStringLiteral("KDHR"), QStringLiteral("I")}});
    TFormPendataankeringananhiburan *w = openRelief();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    lookUp(w, 40, 3);
    EXPECT_EQ(messages.texts(), QStringList{Change});
    EXPECT_TRUE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Usaha 40"));
    EXPECT_EQ(shown(w, "cxDBComboBox1"), QStringLiteral("I"));
    EXPECT_EQ(shown(w, "edbomsetbulanan"), QStringLiteral("10.000.000"));
    // The total shown is tax plus interest: 1,000,000 + 400,000.
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("1.400.000"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));

    // 25 % of the 1,000,000 recomputed from 10,000,000 is 250,000. The tax becomes 750,000 while
    // the 400,000 interest is carried over unchanged, for a total of 1,150,000.
    enter(w, "edbkeringanan", QStringLiteral("25"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("750.000"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit3"), QStringLiteral("1.000.000"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit6"), QStringLiteral("250.000"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit4"), QStringLiteral("400.000")) << "the interest stays";
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit5"), QStringLiteral("750.000"));
    EXPECT_EQ(shown(w, "edbbungaspt"), QStringLiteral("400.000"));
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("1.150.000"));
    messages.clear();
    relieve(w, "25", "03/06/2024", "123", "KEP/7/2024");
    EXPECT_EQ(messages.texts(), QStringList{SaveIt});
    // RPSKP and RPSSKP follow the relieved tax, while RPOMZ stays at 10,000,000 so a later relief
    // can start again from the turnover.
    EXPECT_EQ(storedColumns("spthi", 40, "PCRING,RPRING,PAJAK,BUSPT,RPSKP,RPSSKP,RPOMZ"),
              QStringLiteral("25|250000|750000|400000|750000|750000|10000000"));
    // The decision date 03/06/2024 is stored as THRING 24, BLRING 6, HRRING 3; the registration
    // goes to NORING and the letter to NOSURAT.
    EXPECT_EQ(history("NOPOK,THP,BLP,HRP,GOL,PEND,PAD,PJK,AYT,JEN,PCRING,THRING,BLRING,HRRING,NORING,NOSURAT"),
              QStringLiteral("40|24|3||4|4|1|1|3|4|25|24|6|3|123|KEP/7/2024"));
    // RPLAMA and BULAMA hold tax and interest before relief, RPBARU and BUBARU the same after it.
    EXPECT_EQ(history("RPLAMA,BULAMA,RPRING,BUBARU,RPBARU"), QStringLiteral("1000000|400000|250000|400000|750000"));
    // A relief writes no audit row.
    EXPECT_TRUE(audit().isEmpty());
    // After the save the window is emptied and the button offers a new lookup.
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));

    // A second relief changes the same history row: the amounts before the first stay.
    lookUp(w, 40, 3);
    // The lookup shows the relief already stored, so the clerk sees what will be replaced.
    EXPECT_EQ(shown(w, "edbkeringanan"), QStringLiteral("25"));
    EXPECT_EQ(shown(w, "cxDBMaskEdit1"), QStringLiteral("123"));
    EXPECT_EQ(shown(w, "dateHistkeringanan"), QStringLiteral("03/06/2024"));
    relieve(w, "10", "04/06/2024", "124", "KEP/8/2024");
    EXPECT_EQ(histories(), 1);
    // The 10 % is taken from the tax recomputed from the turnover, 1,000,000, not from the
    // relieved 750,000: relief 100,000, tax 900,000. RPLAMA still holds the amount before the
    // first relief.
    EXPECT_EQ(history("RPLAMA,BULAMA,RPRING,BUBARU,RPBARU,PCRING,NORING"),
              QStringLiteral("1000000|400000|100000|400000|900000|10|124"));
    EXPECT_EQ(storedColumns("spthi", 40, "PCRING,RPRING,PAJAK,BUSPT"), QStringLiteral("10|100000|900000|400000"));
}

TEST_F(EntertainmentReliefTest, DailyReturnsAreComputedFromTheirDailyTurnoverEachWithItsOwnHistory)
{
    // HRP 5 makes this a one-day return beside the month's. Its tax before relief is 1,000,000 × 1
    // day × 10 % = 100,000, so 20 % leaves 80,000.
    addEntertainment(3, {{QStringLiteral("HRP"), 5},
                         {QStringLiteral("RPOMZ"), 0},
                         {QStringLiteral("RPOMT"), 1000000},
                         {QStringLiteral("JUMHR"), 1},
                         {QStringLiteral("PAJAK"), 100000}});
    // A null monthly turnover takes the daily path like a zero one: 500,000 × 1 × 10 % = 50,000,
    // halved to 25,000.
    addEntertainment(3, {{QStringLiteral("HRP"), 20},
                         {QStringLiteral("RPOMZ"), QVariant()},
                         {QStringLiteral("RPOMT"), 500000},
                         {QStringLiteral("JUMHR"), 1},
                         {QStringLiteral("PAJAK"), 50000}});
    TFormPendataankeringananhiburan *w = openRelief();
    ASSERT_NE(w, nullptr);
    lookUp(w, 40, 3, 5);
    EXPECT_EQ(shown(w, "edbomsetharian"), QStringLiteral("1.000.000"));
    // A zero monthly turnover is shown as an empty field.
    EXPECT_EQ(shown(w, "edbomsetbulanan"), QString());
    relieve(w, "20", "03/06/2024", "1", "A");
    lookUp(w, 40, 3, 20);
    relieve(w, "50", "04/06/2024", "2", "B");
    // Each day's return gets its own history row, told apart by HRP, which history() selects by
    // day.
    EXPECT_EQ(histories(), 2) << "one history row per day";
    EXPECT_EQ(history("HRP,RPLAMA,RPRING,RPBARU,NORING", 5), QStringLiteral("5|100000|20000|80000|1"));
    EXPECT_EQ(history("HRP,RPLAMA,RPRING,RPBARU,NORING", 20), QStringLiteral("20|50000|25000|25000|2"));
    EXPECT_EQ(platform::db::displayText(scalar(QStringLiteral("select PAJAK from \"spthi\" where HRP = 5"))),
              QStringLiteral("80000"));
    EXPECT_EQ(platform::db::displayText(scalar(QStringLiteral("select PAJAK from \"spthi\" where HRP = 20"))),
              QStringLiteral("25000"));
}

TEST_F(EntertainmentReliefTest, WhatCannotBeRelievedIsRefusedAndNothingChanges)
{
    addTaxpayer({12, "3", "HTL1"});
    addTaxpayer({41, "4", "HIB4", nullptr, "N"});
    addEntertainment(3, {{QStringLiteral("HRP"), 5},
                         {QStringLiteral("RPOMZ"), 0},
                         {QStringLiteral("RPOMT"), 100000},
                         {QStringLiteral("JUMHR"), QVariant()}});
    // Month 4 has neither a monthly nor a daily turnover.
    addEntertainment(4, {{QStringLiteral("RPOMZ"), 0}, {QStringLiteral("RPOMT"), QVariant()}});
    // A payment number marks month 5 as paid, and the return is locked once the change question is
    // answered.
    addEntertainment(5, {{QStringLiteral("NOSSP"), QStringLiteral("SSP-5")}});
    // The month-2 placeholder is deleted by its lookup, which then finds no filed return.
    addPlaceholder("spthi", 40, 24, 2);
    const QString NotFiled =
        QStringLiteral("Pendataan Belum Pernah Dilakukan, Silahkan Menghubungi Bagian Pendaftaran...!!!");
    const struct {
        const char *what;
        qint64 nopok;
        int month, day;
        QStringList messages;
    } cases[] = {
        {"not registered", 77, 3, 0, {QStringLiteral("WP Belum terdaftar... Mohon Check Nopok sekali lagi..!!!")}},
        {"not an entertainment taxpayer", 12, 3, 0, {QStringLiteral("Bukan WP Pajak Hiburan...!!!")}},
        {"inactive", 41, 3, 0, {QStringLiteral("WP sudah non Aktif...!!!")}},
        {"no return", 40, 1, 0, {NotFiled}},
        {"a placeholder is no return", 40, 2, 0, {QStringLiteral("Hapus Data Teguran....!!!"), NotFiled}},
        {"paid", 40, 5, 0, {Change, Locked}},
        {"a daily return without its days",
         40,
         3,
         5,
         {Change, QStringLiteral("Jumlah hari SPT harian masih kosong, keringanan tidak dapat dihitung...!!!")}},
        {"no turnover",
         40,
         4,
         0,
         {Change, QStringLiteral("Omset SPT masih kosong, keringanan tidak dapat dihitung...!!!")}},
    };
    TFormPendataankeringananhiburan *w = openRelief();
    ASSERT_NE(w, nullptr);
    // Every case scripts one Yes; the message lists show which lookups reach the change question
    // at all.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        messages.answer({true});
        proses(w, c.nopok, 2024, c.month, c.day);
        EXPECT_EQ(messages.texts(), c.messages);
        // No refused lookup opens the relief group, so the button stays on "&Baru" and pressing it
        // only starts a new entry.
        EXPECT_FALSE(visible(w, "cxGroupBox1"));
        messages.clear();
        press(w, "btsimpan"); // "&Baru": nothing to save
        EXPECT_TRUE(messages.texts().isEmpty());
    }
    // Three returns and a placeholder were added; only the placeholder is gone, and no history row
    // was written.
    EXPECT_EQ(count("spthi"), 3) << "only the placeholder went";
    EXPECT_EQ(histories(), 0);
}

TEST_F(EntertainmentReliefTest, AFailedHistoryRowLeavesTheReturnUnrelieved)
{
    addEntertainment(3, {{QStringLiteral("RPOMZ"), 10000000}, {QStringLiteral("PAJAK"), 1000000}});
    TFormPendataankeringananhiburan *w = openRelief();
    ASSERT_NE(w, nullptr);
    lookUp(w, 40, 3);
    // From here on every write to the history table fails, so the relief's save fails at its
    // history row.
    failWritesTo(QStringLiteral("refhistkeringanan"));
    messages.clear();
    relieve(w, "25", "03/06/2024", "123", "KEP/7/2024");
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, platform::ui::MessageKind::Error);
    // The return keeps its null relief columns and its 1,000,000 tax: its change is not kept
    // without the history row.
    EXPECT_EQ(storedColumns("spthi", 40, "PCRING,RPRING,PAJAK"), QStringLiteral("||1000000"));
    EXPECT_EQ(histories(), 0);
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan")) << "the relief typed stays";
}

TEST_F(EntertainmentReliefTest, TwoWorkstationsRelievingOneReturnAtOnceKeepOneHistoryAndNoFault)
{
    addEntertainment(
        3,
        {{QStringLiteral("RPOMZ"), 10000000}, {QStringLiteral("PAJAK"), 1000000}, {QStringLiteral("BUSPT"), 400000}});
    TFormPendataankeringananhiburan *w = openRelief();
    ASSERT_NE(w, nullptr);
    lookUp(w, 40, 3);
    // The other workstation has relieved the same return by half and not yet committed.
    secondworkstation::Peer peer(appPath(), 40, QStringLiteral("KEP/LAIN"), 1000,
                                 QStringLiteral("entertainment-relief"));
    // The peer has written its relief and is held before its commit, so this save meets an
    // uncommitted change to the same return.
    ASSERT_TRUE(peer.waitUntilHolding());
    messages.clear();
    relieve(w, "25", "03/06/2024", "123", "KEP/7/2024");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    // This relief waited for the other one, then changed the history row it made.
    EXPECT_EQ(messages.texts(), QStringList{SaveIt});
    EXPECT_EQ(storedColumns("spthi", 40, "PCRING,RPRING,PAJAK,BUSPT"), QStringLiteral("25|250000|750000|400000"));
    // This later save wins: one row with its percent, registration and letter, while RPLAMA and
    // BULAMA still hold the amounts before either relief.
    EXPECT_EQ(histories(), 1);
    EXPECT_EQ(history("RPLAMA,BULAMA,PCRING,RPBARU,NORING,NOSURAT"),
              QStringLiteral("1000000|400000|25|750000|123|KEP/7/2024"));
}

} // namespace
