/*
 * Exercises the reminder (Teguran SPTPD) window, which records a placeholder row for a tax period
 * with dates but no amounts. It also covers how that row meets return windows, filed returns,
 * failed writes and a second workstation saving at the same time. Two named jobs are registered so
 * a Peer process can run heldReminder, which saves a reminder in a transaction held open until a
 * callback returns. The fixture pins the server clock to 20 May 2014 and adds hotel taxpayer 12,
 * so every date and refusal below follows from that state. Messages must be cleared and answers
 * queued before each Proses they concern.
 */
#include "ReturnFixture.h"

#include "returns/SaveReminder.h"
#include "returns/Upendataanhotel.h"
#include "returns/Upendataanteguransptpd.h"
#include "support/SecondWorkstation.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

// The second workstation records the hotel reminder of taxpayer `nopok` for
// a month of 2014 with the number `nospt`, in the place of the month's
// placeholder when it `replaces` one, its transaction held open before it
// commits.
QString heldReminder(qint64 nopok, int month, bool replaces, const QString &nospt,
                     const std::function<void()> &beforeCommit)
{
    returns::ReturnSave save;
    // The year is given as two digits, 14, the same form THP holds.
    save.key = {QStringLiteral("sptht"), nopok, 14, month, 0, {}, {}};
    save.replacesPlaceholder = replaces;
    // These are a placeholder's values: entry day HRESPT 0 in the period's own month BLESPT, with
    // zero turnover and tax.
    save.values = {{QStringLiteral("NOSPT"), nospt},  {QStringLiteral("PR"), QStringLiteral("P")},
                   {QStringLiteral("HRSPT"), 1},      {QStringLiteral("HRESPT"), 0},
                   {QStringLiteral("BLESPT"), month}, {QStringLiteral("RPOMZ"), 0},
                   {QStringLiteral("PAJAK"), 0}};
    // RunHeld runs SaveReminder inside the second workstation's transaction and calls beforeCommit
    // while it is still open; the test further down expects the Peer's result to be "stored".
    return secondworkstation::RunHeld([&save] { return returns::SaveReminder(save); }, beforeCommit);
}
// Jobs are registered by name during static initialisation so that a Peer started with appPath()
// and a job name can run one; the bools only force that call.
[[maybe_unused]] const bool marchJob = secondworkstation::registerJob(
    QStringLiteral("reminder-march"), [](qint64 nopok, const QString &nospt, const std::function<void()> &before) {
        return heldReminder(nopok, 3, false, nospt, before);
    });
[[maybe_unused]] const bool aprilJob =
    secondworkstation::registerJob(QStringLiteral("reminder-april-replaced"),
                                   [](qint64 nopok, const QString &nospt, const std::function<void()> &before) {
                                       return heldReminder(nopok, 4, true, nospt, before);
                                   });

class ReminderRecordTest : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        // Pinning the server clock fixes "today": the received date 20/05/2014, HRTSPT 20 and the
        // window's default month of May follow from it.
        platform::db::ServerClock::pin(QDateTime(QDate(2014, 5, 20), QTime(9, 0)));
        addTaxpayer({12, "3", "HTL1"});
    }
    // The menu entry is the common prefix followed by the tax's name, such as PajakHotel.
    TFormPendataanTeguranSPTPD *openReminder(const char *entry)
    {
        return testsupport::openFromMenu<TFormPendataanTeguranSPTPD>(
            QStringLiteral("pdp2_SalindanCetakPeringatanPajak_EntryTeguranSPTPD_") + QString::fromLatin1(entry),
            QStringLiteral("FormPendataanTeguranSPTPD"));
    }
    // The columns that make a row a placeholder, and its dates.
    static constexpr const char *Signs = "HRSPT,HRESPT,BLESPT,RPOMZ,PAJAK";
};

TEST_F(ReminderRecordTest, ARecordIsAPlaceholderOfThePeriodWithItsDatesAndNoAmounts)
{
    TFormPendataanTeguranSPTPD *w = openReminder("PajakHotel");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pendataan Teguran SPTPD"));
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datebulan"))->date(), QDate(2014, 5, 1)) << "this month";
    EXPECT_FALSE(visible(w, "cxhari"));

    // For March the window raises no message and opens its entry group, and the turnover inputs
    // stay disabled.
    proses(w, 12, 2014, 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Usaha 12"));
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Hotel Berbintang"));
    for (const char *turnover : {"edbomsetbulanan", "edbomsetharian"})
        EXPECT_FALSE(child<QWidget>(w, QString::fromLatin1(turnover))->isEnabled()) << "no turnover is typed";
    // The received date is today, and the deadline is the tenth of the month after the period.
    EXPECT_EQ(shown(w, "cxDateterimaspt"), QStringLiteral("20/05/2014"));
    EXPECT_EQ(shown(w, "cxDatebatasspt"), QStringLiteral("10/04/2014"));
    EXPECT_EQ(shown(w, "cxDateentryspt"), QStringLiteral("01/04/2014"));
    save(w);
    EXPECT_EQ(messages.texts(), QStringList{SaveIt});
    // The row holds the received date 14/5/20 and the deadline 14/4/10 in both BSPT and BSKP. It
    // also holds the entry date 14/3/0, the period's month with day zero, which together with zero
    // RPOMZ and PAJAK marks a placeholder; MUJ to AKJ spans 1 to 31 March.
    EXPECT_EQ(storedColumns("sptht", 12,
                            "THP,BLP,HRP,THSPT,BLSPT,HRSPT,THTSPT,BLTSPT,HRTSPT,THBSPT,BLBSPT,HRBSPT,THBSKP,BLBSKP,"
                            "HRBSKP,THESPT,BLESPT,HRESPT,THSKP,BLSKP,HRSKP"),
              QStringLiteral("14|3||14|5|1|14|5|20|14|4|10|14|4|10|14|3|0|0|4|0"));
    EXPECT_EQ(storedColumns("sptht", 12,
                            "THMUJ,BLMUJ,HRMUJ,THAKJ,BLAKJ,HRAKJ,JUMHR,RPOMZ,PAJAK,BUSPT,BUSTP,RPSKP,RPSSKP,CARA,PR,"
                            "GOL,KEC,KEL,AYT,JEN,TARIFPC"),
              QStringLiteral("14|3|1|14|3|31|30|0|0|0|0|0|0|S|P|3|1|2|1|1|10"));
    EXPECT_TRUE(audit().isEmpty()) << "a reminder writes no audit row";
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));

    // The hotel window knows it for the placeholder it replaces.
    auto *hotel = open<TFormPendataanHotel>("PajakHotel", "FormPendataanHotel");
    messages.clear();
    // Two No answers are queued for the hotel window's questions; only the first question,
    // Replace, is checked.
    messages.answer({false, false});
    proses(hotel, 12, 2014, 3);
    EXPECT_EQ(messages.questions().value(0), Replace);
}

TEST_F(ReminderRecordTest, EachEntryRecordsItsOwnTaxDueOnTheTenth)
{
    addTaxpayer({20, "2", "RM1"});
    addTaxpayer({40, "4", "HIB4"});
    addTaxpayer({21, "2", "PKR1"});
    // Taxpayer 41 has the restaurant business type RM1 but group 4, and the restaurant entry still
    // refuses it.
    addTaxpayer({41, "4", "RM1"});
    const struct {
        const char *entry, *table;
        qint64 nopok;
        const char *refusal; // for the taxpayer of another tax, or nothing
        qint64 other;
    } cases[] = {
        {"PajakHotel", "sptht", 12, "Bukan WP Pajak Hotel...!!!", 40},
        {"PajakRumahMakan", "sptrm", 20, "Bukan WP Pajak Rumah makan...!!!", 41},
        {"PajakHiburan", "spthi", 40, "Bukan WP Pajak Hiburan...!!!", 12},
        {"PajakParkir", "sptpk", 21, "Bukan WP Pajak Parkir...!!!", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        TFormPendataanTeguranSPTPD *w = openReminder(c.entry);
        ASSERT_NE(w, nullptr);
        messages.clear();
        // Each entry first refuses a taxpayer of another tax with its own text and writes nothing.
        proses(w, c.other, 2013, 12);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.refusal)});
        messages.clear();
        proses(w, c.nopok, 2013, 12);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        save(w);
        // December's deadline and entry lie in January of the next year.
        EXPECT_EQ(storedColumns(c.table, c.nopok, "THP,BLP,THBSPT,BLBSPT,HRBSPT,THESPT,BLESPT,HRESPT,BLSKP"),
                  QStringLiteral("13|12|14|1|10|14|12|0|1"));
        EXPECT_EQ(count(c.table), 1);
    }
}

TEST_F(ReminderRecordTest, ItChangesPlaceholdersOnlyAndNeverARealReturn)
{
    addReturn("sptht", 12, 14, 3);
    addPlaceholder("sptht", 12, 14, 4);
    TFormPendataanTeguranSPTPD *w = openReminder("PajakHotel");
    ASSERT_NE(w, nullptr);

    // A return filed for the period: told, not offered.
    proses(w, 12, 2014, 3);
    EXPECT_EQ(messages.texts(), QStringList{Exists});
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
    // The filed March return keeps its number, days and turnover untouched.
    EXPECT_EQ(storedColumns("sptht", 12, "NOSPT,HRSPT,HRESPT,BLESPT,RPOMZ", 3), QStringLiteral("LAMA|5|5|4|2000000"));

    // The placeholder kept is changed and stays a placeholder.
    messages.clear();
    // No to Replace keeps the April placeholder; after Exists, Yes to Change opens it for editing.
    messages.answer({false, true});
    proses(w, 12, 2014, 4);
    EXPECT_EQ(messages.texts(), (QStringList{Replace, Exists, Change}));
    EXPECT_TRUE(visible(w, "cxGroupBox1"));
    type(w, "cxDBTextEdit1", QStringLiteral("TEG-1"));
    type(w, "cxDateSPT", QStringLiteral("17/05/2014"));
    save(w);
    // With HRESPT 0, BLESPT 4 and zero amounts, the edited row is still a placeholder that carries
    // the typed number.
    EXPECT_EQ(storedColumns("sptht", 12, "NOSPT,THSPT,BLSPT,HRSPT,HRESPT,BLESPT,RPOMZ,PAJAK", 4),
              QStringLiteral("TEG-1|14|5|1|0|4|0|0"));

    // Deleted on Yes, and a fresh record takes its place.
    messages.clear();
    // Yes to Replace deletes the placeholder, and the save inserts a fresh one with an empty
    // number beside March's return, two rows in all.
    messages.answer({true});
    proses(w, 12, 2014, 4);
    EXPECT_EQ(messages.texts(), QStringList{Replace});
    save(w);
    EXPECT_EQ(count("sptht"), 2);
    EXPECT_EQ(storedColumns("sptht", 12, "NOSPT,HRSPT,HRESPT,BLESPT,RPOMZ", 4), QStringLiteral("|1|0|4|0"));
}

TEST_F(ReminderRecordTest, AReturnFiledMeanwhileIsNotOverwritten)
{
    addPlaceholder("sptht", 12, 14, 4);
    TFormPendataanTeguranSPTPD *w = openReminder("PajakHotel");
    ASSERT_NE(w, nullptr);
    // The update turns the April row into a filed return: an entry day, an entry month other than
    // the period's, turnover and tax.
    const QString filed = QStringLiteral("update \"sptht\" set HRSPT = 9, HRESPT = 12, BLESPT = 5, RPOMZ = 5000000, "
                                         "PAJAK = 500000, NOSPT = 'ASLI' where NOPOK = 12 and BLP = :p0");

    // The placeholder being changed is filed as a return before the save.
    messages.answer({false, true});
    proses(w, 12, 2014, 4);
    exec(filed, {4});
    messages.clear();
    // The save checks again after SaveIt, reports Exists and leaves the filed values as they are.
    save(w);
    EXPECT_EQ(messages.texts(), (QStringList{SaveIt, Exists}));
    EXPECT_EQ(storedColumns("sptht", 12, "NOSPT,HRSPT,HRESPT,BLESPT,RPOMZ", 4), QStringLiteral("ASLI|9|12|5|5000000"));

    // A new record while the period's return is stored elsewhere.
    messages.clear();
    proses(w, 12, 2014, 3);
    // A March return is inserted between Proses and save, and the new record is refused in the
    // same way.
    addReturn("sptht", 12, 14, 3, {{QStringLiteral("NOSPT"), QStringLiteral("ASLI-3")}});
    save(w);
    EXPECT_EQ(messages.texts(), (QStringList{SaveIt, Exists}));
    EXPECT_EQ(count("sptht"), 2);
    EXPECT_EQ(stored("sptht", 12, "NOSPT", 3), QStringLiteral("ASLI-3"));
}

TEST_F(ReminderRecordTest, AFailedRecordKeepsThePlaceholderItWasToReplace)
{
    addPlaceholder("sptht", 12, 14, 4);
    exec(QStringLiteral("update \"sptht\" set NOSPT = 'LAMA' where NOPOK = 12"));
    TFormPendataanTeguranSPTPD *w = openReminder("PajakHotel");
    ASSERT_NE(w, nullptr);
    messages.answer({true});
    proses(w, 12, 2014, 4);
    // Every write to sptht fails from here on. The save's second message is an Error, and the
    // placeholder it was to replace stays with its number LAMA.
    failWritesTo(QStringLiteral("sptht"));
    messages.clear();
    save(w);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(count("sptht"), 1);
    EXPECT_EQ(storedColumns("sptht", 12, "NOSPT,HRSPT,HRESPT", 4), QStringLiteral("LAMA|1|0")) << "the old placeholder";
}

TEST_F(ReminderRecordTest, TwoWorkstationsRecordingOnePeriodAtOnceLeaveOneRecordAndNoFault)
{
    addPlaceholder("sptht", 12, 14, 4);
    exec(QStringLiteral("update \"sptht\" set NOSPT = 'LAMA' where NOPOK = 12"));
    // Which outcome the replace case expects depends on whether the engine is the Postgres server
    // or the embedded file.
    const bool server = platform::db::Connection::record().engine() == platform::db::Engine::Postgres;
    const struct {
        const char *what;
        int month;
        const char *job;
        bool replace; // this clerk answers Yes to replacing the placeholder
        QStringList shown;
        const char *kept; // the number of the record that stays
    } cases[] = {
        // The other record is stored first; this one is refused as every return is.
        {"a new period", 3, "reminder-march", false, {SaveIt, Exists}, "LAIN"},
        // Both replace the old placeholder. On the server this insert meets the
        // other one's key; on the embedded file this save waits at its begin,
        // then finds a placeholder and replaces it as the clerk chose.
        {"the same placeholder replaced", 4, "reminder-april-replaced", true,
         server ? QStringList{Replace, SaveIt, Exists} : QStringList{Replace, SaveIt}, server ? "LAIN" : ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TFormPendataanTeguranSPTPD *w = openReminder("PajakHotel");
        ASSERT_NE(w, nullptr);
        messages.clear();
        // A Yes is queued only for the case whose clerk replaces the placeholder.
        if (c.replace)
            messages.answer({true});
        proses(w, 12, 2014, c.month);
        ASSERT_TRUE(visible(w, "cxGroupBox1"));
        // The Peer saves number LAIN for taxpayer 12 with the named job. waitUntilHolding returns
        // once its transaction is open, so this save overlaps it.
        secondworkstation::Peer peer(appPath(), 12, QStringLiteral("LAIN"), 1000, QString::fromLatin1(c.job));
        ASSERT_TRUE(peer.waitUntilHolding());
        save(w);
        EXPECT_EQ(peer.result(), QStringLiteral("stored"));
        EXPECT_EQ(messages.texts(), c.shown);
        // Either way exactly one row stays for the month, with the number the case expects and a
        // placeholder's values.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptht\" where BLP = :p0"), {c.month}).toInt(), 1);
        EXPECT_EQ(storedColumns("sptht", 12, "NOSPT,HRSPT,HRESPT,BLESPT,RPOMZ", c.month),
                  QString::fromLatin1(c.kept) + QStringLiteral("|1|0|%1|0").arg(c.month));
    }
}

} // namespace
