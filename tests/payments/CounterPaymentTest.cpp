/*
 * Exercises the counter payment window from search to save. Each test seeds returns through the
 * fixture, opens the window, searches a period and basis, then pays with a slip number and the
 * total shown. It checks the screen fields, the return row's payment columns, the single row in
 * setbpd, the audit lines and the printed slip. The tests lean on shared fixture state: `messages`
 * collects what the window shows, `previews` collects printed pages, and `ServerClock::pin` fixes
 * the time the penalty is counted to. Refusals are checked by asserting that one message appears
 * and that nothing is stored.
 */
#include "PaymentFixture.h"

#include "platform/db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// Adds two helpers to the payment fixture: one compares the stored payment order column by column,
// and one re-enters the penalty date and recounts.
class CounterPaymentTest : public testsupport::PaymentTest {
protected:
    // The columns of the only payment order, compared by their stored values.
    void expectOrder(const QVariantMap &expected)
    {
        // Only the keys in `expected` are checked; every other column of the order is left
        // unchecked. Because this is an ASSERT inside a void helper, a row count other than one
        // returns from the helper only, and the calling test keeps running.
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT * FROM \"setbpd\""));
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant stored = q.value(it.key());
            // A null expectation demands a stored NULL. A string is compared as text. Anything
            // else, including plain counts such as 24, is compared through `money`, so an int and
            // a stored decimal match when their values are equal.
            if (it.value().isNull())
                EXPECT_TRUE(stored.isNull()) << it.key().toStdString() << " = " << stored.toString().toStdString();
            else if (it.value().typeId() == QMetaType::QString)
                EXPECT_EQ(stored.toString(), it.value().toString()) << it.key().toStdString();
            else
                EXPECT_EQ(money(stored), money(it.value())) << it.key().toStdString();
        }
    }
    // Types the date into cxDateEdit1 and then presses Return in that field. After this the tests
    // read the recounted penalty from cxrpdenda.
    void pickPenaltyDate(QWidget *w, const QString &date)
    {
        type(w, "cxDateEdit1", date);
        QTest::keyClick(child<QLineEdit>(w, QStringLiteral("cxDateEdit1")), Qt::Key_Return);
    }
};

// The full path for one late SKPD: the search shows the charges, the payment books them once, the
// slip is printed, and a second search finds the row already paid.
TEST_F(CounterPaymentTest, AssessmentPaidAfterItsDueDateIsOrderedOnceWithItsPenaltyAndItsSlip)
{
    addReturn();
    auto *w = openCounter();
    ASSERT_NE(w, nullptr);
    // Checks the window's opening state: the table and basis it starts on, with no payment group
    // shown until a search finds a row.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnmtabel"))->text(), QStringLiteral("sptibt"));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SKPD"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(),
              QStringLiteral("Form Entry Setoran Pajak Air Tanah"));
    EXPECT_FALSE(paymentGroupShown(w));
    // The reprint button stays hidden for this operator; KolbandirReprintsTheSlipOfAPaidRow shows
    // the other side.
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("btcetak"))->isVisibleTo(w)) << "only kolbandir reprints";

    // A search that finds the row shows no message and opens the payment group.
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(paymentGroupShown(w));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("cxDBLabel1"))->text(), QStringLiteral("Pabrik Es Sejuk"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Pemanfaatan Air Tanah"));
    EXPECT_EQ(text(w, "cxButtonEdit1"), QStringLiteral("1.20.1.20.26.0.0.4.1.1.8.1.0"));
    EXPECT_EQ(text(w, "cxDBTextEdit1"), QStringLiteral("K-031"));
    EXPECT_EQ(text(w, "dateentryspt"), QStringLiteral("02/04/2024"));
    EXPECT_EQ(text(w, "cxDateEdit3"), QStringLiteral("15/04/2024"));
    // Due on 10 April, paid on the 15th: one started month, 2 % of 1,500,000.
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000"));
    EXPECT_EQ(text(w, "cxDBCurrencyEdit10"), QStringLiteral("1.500.000"));
    // The total is the principal plus the penalty: 1,500,000 + 0 + 30,000 = 1,530,000.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));
    EXPECT_TRUE(saveEnabled(w));

    // The amount passed is the total on screen; the form has no separate amount field to type into
    // (see TheClerkSavesWhatIsShown...).
    pay(w, QStringLiteral("SSPD-0415"), QStringLiteral("1.530.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // After a good save the group closes and saving is disabled, so a repeated press cannot book
    // twice.
    EXPECT_FALSE(paymentGroupShown(w));
    EXPECT_FALSE(saveEnabled(w));

    // The return row's payment columns: the principal, the slip and its entry date as the payment date.
    EXPECT_EQ(money(column("RPSSP")), rp(1500000));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("SSPD-0415"));
    EXPECT_EQ(column("TPSET").toString(), QStringLiteral("B"));
    EXPECT_EQ(storedDate("SSP"), QDate(2024, 4, 15));
    EXPECT_EQ(storedDate("ESSP"), QDate(2024, 4, 15));
    // A plain SKPD payment leaves the underpayment slip column empty.
    EXPECT_TRUE(column("NOSKB").isNull());

    // One payment order, for the bank to validate.
    expectOrder({{QStringLiteral("THP"), 24},
                 {QStringLiteral("BLP"), 3},
                 {QStringLiteral("HRP"), 0},
                 {QStringLiteral("KEP"), QVariant()},
                 {QStringLiteral("PR"), QStringLiteral("P")},
                 {QStringLiteral("NOPOK"), Nopok},
                 {QStringLiteral("GOL"), 1},
                 {QStringLiteral("KEC"), 2},
                 {QStringLiteral("KEL"), 5},
                 {QStringLiteral("URS"), 1},
                 {QStringLiteral("PEM"), 20},
                 {QStringLiteral("PEND"), 4},
                 {QStringLiteral("PJK"), 1},
                 {QStringLiteral("AYT"), 8},
                 {QStringLiteral("JEN"), 1},
                 {QStringLiteral("NMSU"), QStringLiteral("SKPD")},
                 {QStringLiteral("AYSU"), QVariant()},
                 {QStringLiteral("KDTAG"), QVariant()},
                 {QStringLiteral("THSU"), 24},
                 {QStringLiteral("BLSU"), 4},
                 {QStringLiteral("HRSU"), 1},
                 {QStringLiteral("THBSU"), 24},
                 {QStringLiteral("BLBSU"), 4},
                 {QStringLiteral("HRBSU"), 10},
                 {QStringLiteral("NOSU"), QStringLiteral("17")},
                 {QStringLiteral("TPSET"), QStringLiteral("B")},
                 {QStringLiteral("NOSSP"), QStringLiteral("SSPD-0415")},
                 {QStringLiteral("THSET"), 24},
                 {QStringLiteral("BLSET"), 4},
                 {QStringLiteral("HRSET"), 15},
                 {QStringLiteral("THESSP"), 24},
                 {QStringLiteral("HRESSP"), 15},
                 {QStringLiteral("THSTP"), QVariant()},
                 {QStringLiteral("PAJAK"), 1500000},
                 {QStringLiteral("RPSET"), 1500000},
                 {QStringLiteral("RPSSKP"), 1500000},
                 {QStringLiteral("RPSKP"), 1500000},
                 {QStringLiteral("BUSKP"), 0},
                 {QStringLiteral("DDSKP"), 30000},
                 {QStringLiteral("DDSTP"), 0},
                 {QStringLiteral("DDKB"), 0},
                 {QStringLiteral("DDRET"), QVariant()},
                 {QStringLiteral("RPSSTP"), 0},
                 {QStringLiteral("KDSET"), 1},
                 {QStringLiteral("KDBANK"), 10},
                 {QStringLiteral("DUP"), 0},
                 {QStringLiteral("NMUK"), QStringLiteral("BKP     kasir  15:04:2409:30:00")},
                 {QStringLiteral("BPD"), QVariant()},
                 {QStringLiteral("KETBPD"), QVariant()}});
    // Exactly one audit line is written, naming the period, the taxpayer number, the operator and
    // the action.
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Pemanfaatan Air Tanah TH:24 BL:3 HRP: KE: "
                                                  "Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran")});

    // The slip: the amounts booked and the total in words.
    ASSERT_EQ(previews.count(), 1);
    // The slip is checked on its first page by whole lines, so each expected text must match a
    // line exactly.
    const QStringList page = previews.last().page(0);
    for (const QString &expected :
         {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD)"), QStringLiteral(": P.1.0001234.2.5"),
          QStringLiteral(": Pabrik Es Sejuk"), QStringLiteral(": 03/2024"), QStringLiteral(": Pemanfaatan Air Tanah"),
          QStringLiteral(": SKPD"), QStringLiteral(": SSPD-0415"), QStringLiteral("1.500.000"),
          QStringLiteral("30.000"), QStringLiteral("1.530.000"),
          QStringLiteral("Terbilang:  Satu Juta Lima ratus Tiga puluh  Ribu  Rupiah")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << "\n"
                                             << page.join(QLatin1Char('\n')).toStdString();

    // Paid: a second payment shows what was booked and stores nothing.
    messages.clear();
    // Repeats the first search on the now-paid row.
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    // The repeat is refused with one message, but the booked charges are still shown for
    // reference.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    EXPECT_TRUE(child<QLabel>(w, QStringLiteral("Label42"))->isVisibleTo(w));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label42"))->text(), QStringLiteral("File Already Exists"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));
    EXPECT_FALSE(saveEnabled(w));
    // Pressing save anyway must leave one order and one audit line.
    press(w, "btsimpan");
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
    EXPECT_EQ(audit().size(), 1);
}

// Each case seeds its own month with its own due date. It pins the server clock, then checks the
// penalty at 2 % of 1,500,000, i.e. 30,000 per started month.
TEST_F(CounterPaymentTest, LateMonthsAreCountedOnDatesFromTheDueDateAndCappedAt24)
{
    // The rows run from blp 1 to 5: on the due date, one minute after it, the same day one month
    // on, a case booked as 90,000 (three months), and a span far past the cap.
    const struct {
        int blp;
        QDate due;
        QDateTime now;
        const char *penalty, *total;
    } cases[] = {
        // Paid on the due date, in the morning: on time.
        {1, QDate(2024, 4, 10), QDateTime(QDate(2024, 4, 10), QTime(9, 0)), "0", "1.500.000"},
        {2, QDate(2024, 4, 10), QDateTime(QDate(2024, 4, 11), QTime(0, 1)), "30.000", "1.530.000"},
        {3, QDate(2024, 3, 10), QDateTime(QDate(2024, 4, 10), QTime(23, 59)), "30.000", "1.530.000"},
        {4, QDate(2024, 1, 31), QDateTime(QDate(2024, 3, 30), QTime(8, 0)), "90.000", "1.590.000"},
        // 40 started months count as 24: 48 %.
        {5, QDate(2021, 1, 10), QDateTime(QDate(2024, 4, 15), QTime(9, 30)), "720.000", "2.220.000"},
    };
    // Month `blp` gets the due date of case `blp`, so every case below finds its own row.
    for (const auto &c : cases)
        addReturn(dated(QStringLiteral("BSKP"), c.due, {{QStringLiteral("BLP"), c.blp}}));
    auto *w = openCounter();
    for (const auto &c : cases) {
        // The clock is pinned before each search because the penalty is counted at search time
        // against the pinned time.
        platform::db::ServerClock::pin(c.now);
        // The month is zero-padded, e.g. blp 3 gives "03", the two-digit form the month field
        // takes.
        search(w, QStringLiteral("24"), QStringLiteral("0%1").arg(c.blp));
        EXPECT_TRUE(messages.texts().isEmpty()) << c.blp;
        EXPECT_EQ(text(w, "cxrpdenda"), QString::fromLatin1(c.penalty)) << c.blp;
        EXPECT_EQ(text(w, "cxrptotalsetoran"), QString::fromLatin1(c.total)) << c.blp;
    }

    // The clerk counts to another date: 10 May is one month after the due date
    // of 10 April, and that is what the order books.
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    // Month 1 is due 10 April and is searched on that day, so it starts with no penalty.
    search(w, QStringLiteral("24"), QStringLiteral("01"));
    // 10 May is exactly one month after 10 April: one started month, 30,000.
    pickPenaltyDate(w, QStringLiteral("10/05/2024"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000"));
    // One day later a second month has started: 2 × 30,000 = 60,000.
    pickPenaltyDate(w, QStringLiteral("11/05/2024"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("60.000"));
    // The total paid is 1,500,000 + 60,000 = 1,560,000, and the order stores the recounted penalty
    // rather than the one first shown.
    pay(w, QStringLiteral("SSPD-1"), QStringLiteral("1.560.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(money(scalar(QStringLiteral("SELECT DDSKP FROM \"setbpd\""))), rp(60000));
}

// SPTPD rows carry no assessment number. For them the interest comes from BUSPT, and no penalty is
// counted even for a due date over a year back.
TEST_F(CounterPaymentTest, ReturnPaidOnTimeOrLateBearsOnlyTheInterestStoredWithIt)
{
    // A return bears no penalty, however late it is paid: its late interest is the BUSPT it was filed with.
    addReturn({{QStringLiteral("BLP"), 1}, {QStringLiteral("NOSKP"), QVariant()}});
    addReturn(
        dated(QStringLiteral("BSKP"), QDate(2023, 2, 10),
              {{QStringLiteral("BLP"), 2}, {QStringLiteral("BUSPT"), 60000}, {QStringLiteral("NOSKP"), QVariant()}}));
    auto *w = openCounter();
    // Month 1 has no BUSPT set, so its total is the bare 1,500,000.
    search(w, QStringLiteral("24"), QStringLiteral("01"), QStringLiteral("SPTPD"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.500.000"));
    search(w, QStringLiteral("24"), QStringLiteral("02"), QStringLiteral("SPTPD"));
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("60.000"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("0"));
    // 1,500,000 + 60,000 interest + 0 penalty = 1,560,000.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.560.000"));
    pay(w, QStringLiteral("SSPD-2"), QStringLiteral("1.560.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    expectOrder({{QStringLiteral("BLP"), 2},
                 {QStringLiteral("NMSU"), QStringLiteral("SPTPD")},
                 {QStringLiteral("AYSU"), QVariant()},
                 {QStringLiteral("PAJAK"), 1500000},
                 {QStringLiteral("BUSKP"), 60000},
                 {QStringLiteral("DDSKP"), 0},
                 {QStringLiteral("NOSU"), QVariant()}});
    // The slip shows the total with the interest included.
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("1.560.000")));
    EXPECT_TRUE(
        previews.last().page(0).contains(QStringLiteral("Terbilang:  Satu Juta Lima ratus Enam puluh  Ribu  Rupiah")));
}

// An STPD row seeded with its own date, number, interest and amount. Paying it takes the amount of
// the bill, not a recount.
TEST_F(CounterPaymentTest, TaxBillIsPaidWithItsOwnInterestAndMarkedAsABill)
{
    QVariantMap bill{{QStringLiteral("NOSKP"), QVariant()},
                     {QStringLiteral("BUSPT"), 10000},
                     {QStringLiteral("NOSTP"), 3},
                     {QStringLiteral("BUSTP"), 30000},
                     {QStringLiteral("RPSTP"), 1530000}};
    // The bill date comes back on screen as cxDateSTPD, 05/04/2024, and is stored in the order as
    // THSTP/BLSTP/HRSTP 24/4/5.
    setDate(bill, QStringLiteral("STP"), QDate(2024, 4, 5));
    addReturn(bill);
    auto *w = openCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("STPD"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text(w, "cxDateSTPD"), QStringLiteral("05/04/2024"));
    EXPECT_EQ(text(w, "cxDBTextEdit2"), QStringLiteral("3"));
    // The interest shown is BUSTP (30,000), not BUSPT (10,000). The total 1,530,000 equals RPSTP.
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("30.000"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));
    // Only an STPD offers the second slip field. What is typed there is stored in NOSSTP, beside
    // NOSSP.
    EXPECT_TRUE(child<QLineEdit>(w, QStringLiteral("cxDBMaskEdit2"))->isEnabled());
    type(w, "cxDBMaskEdit2", QStringLiteral("SSPSTP-1"));
    pay(w, QStringLiteral("SSPD-3"), QStringLiteral("1.530.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("SSPD-3"));
    EXPECT_EQ(column("NOSSTP").toString(), QStringLiteral("SSPSTP-1"));
    EXPECT_EQ(money(column("RPSSP")), rp(1500000));
    // The order keeps both interests, BUSPT as BUSKP and BUSTP as BUSTP, and marks AYSU and KDTAG
    // with "T".
    expectOrder({{QStringLiteral("NMSU"), QStringLiteral("STPD")},
                 {QStringLiteral("AYSU"), QStringLiteral("T")},
                 {QStringLiteral("KDTAG"), QStringLiteral("T")},
                 {QStringLiteral("PAJAK"), 1500000},
                 {QStringLiteral("BUSKP"), 10000},
                 {QStringLiteral("BUSTP"), 30000},
                 {QStringLiteral("DDSKP"), 0},
                 {QStringLiteral("DDSTP"), 0},
                 {QStringLiteral("RPSTP"), 1530000},
                 {QStringLiteral("THSTP"), 24},
                 {QStringLiteral("BLSTP"), 4},
                 {QStringLiteral("HRSTP"), 5}});
}

// Every refused search must close whatever row was open before it, so that a later save stores
// nothing.
TEST_F(CounterPaymentTest, ARefusedSearchLeavesNothingOpen)
{
    // Seeds four rows: the default month 3, month 5 with no assessment number, month 6 with no due
    // date, and a row for taxpayer number 999.
    addReturn();
    addReturn({{QStringLiteral("BLP"), 5}, {QStringLiteral("NOSKP"), QVariant()}});
    // An invalid QDate is how month 6 gets no due date.
    addReturn(dated(QStringLiteral("BSKP"), QDate(), {{QStringLiteral("BLP"), 6}}));
    // Taxpayer 999 has a row but no taxpayer record, which produces the "no taxpayer" message
    // below.
    addReturn({{QStringLiteral("NOPOK"), 999}});
    const struct {
        const char *what;
        std::function<void(QWidget *)> search;
        QString message;
    } cases[] = {
        {"no row", [this](QWidget *w) { search(w, QStringLiteral("24"), QStringLiteral("09")); },
         QStringLiteral("Referensi belum terdaftar...!!!")},
        {"no taxpayer", [this](QWidget *w) { search(w, QStringLiteral("24"), QStringLiteral("03"), QString(), 999); },
         QStringLiteral("Referensi Data WP Tidak Ada...!!!")},
        {"no assessment", [this](QWidget *w) { search(w, QStringLiteral("24"), QStringLiteral("05")); },
         QStringLiteral("SKPD Belum ada Ketetapan, Belum bisa Entry Penyetoran")},
        {"no due date", [this](QWidget *w) { search(w, QStringLiteral("24"), QStringLiteral("06")); },
         QStringLiteral("Tanggal Jatuh Tempo Belum Ada, Denda Tidak Dapat Dihitung...!!!")},
        {"no basis",
         [this](QWidget *w) {
             // Clearing the combo box is how no basis gets chosen; the next loop pass picks SKPD
             // again.
             child<QComboBox>(w, QStringLiteral("cxComboBox1"))->setCurrentIndex(-1);
             search(w, QStringLiteral("24"), QStringLiteral("03"));
         },
         QStringLiteral("Jenis Setoran Harap Dipilih Dulu...!!!")},
        // A part of the period or the number that is no value of its field, named by its caption.
        {"month 13", [this](QWidget *w) { search(w, QStringLiteral("24"), QStringLiteral("13")); },
         QStringLiteral("Bulan Harap Diisi Dengan Benar (01 sampai 12)...!!!")},
        {"month 0", [this](QWidget *w) { search(w, QStringLiteral("24"), QStringLiteral("00")); },
         QStringLiteral("Bulan Harap Diisi Dengan Benar (01 sampai 12)...!!!")},
        {"no year", [this](QWidget *w) { search(w, QString(), QStringLiteral("03")); },
         QStringLiteral("Tahun Harap Diisi Dengan Benar (00 sampai 99)...!!!")},
        {"day 32",
         [this](QWidget *w) {
             // The day field takes part only while cxhari is checked. The case unchecks it
             // afterwards so that later cases search by month alone.
             child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(true);
             type(w, "datehari", QStringLiteral("32"));
             search(w, QStringLiteral("24"), QStringLiteral("03"));
             child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(false);
         },
         QStringLiteral("Tanggal Harap Diisi Dengan Benar (01 sampai 31)...!!!")},
        {"no taxpayer number",
         [this](QWidget *w) {
             // Fills the period by hand and leaves the number empty, instead of using `search`,
             // which always supplies a number.
             type(w, "datetahun", QStringLiteral("24"));
             type(w, "datebulan", QStringLiteral("03"));
             type(w, "enopok", QString());
             press(w, "cxButton1");
         },
         QStringLiteral("Nomor Pokok Harap Diisi Dengan Benar...!!!")},
    };
    // One window serves every case, so each case must restore the state it changed.
    auto *w = openCounter();
    for (const auto &c : cases) {
        // An open row first: the refusal must close it.
        choose(w, "cxComboBox1", QStringLiteral("SKPD"));
        search(w, QStringLiteral("24"), QStringLiteral("03"));
        ASSERT_TRUE(saveEnabled(w)) << c.what;
        type(w, "cxDBMaskEdit1", QStringLiteral("SSPD-X"));
        messages.clear();
        // Exactly one message is expected, and it must be the one that names the refused field.
        c.search(w);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.what;
        EXPECT_FALSE(paymentGroupShown(w)) << c.what;
        EXPECT_FALSE(saveEnabled(w)) << c.what;
        // Calls `simpan` directly, bypassing the disabled button, to prove that the save itself
        // stores nothing after a refusal.
        w->simpan();
        expectNothingStored(c.what);
    }
    // The basis is a fixed list: no other text can be chosen.
    EXPECT_EQ(testsupport::items(w, QStringLiteral("cxComboBox1")),
              QStringList(
                  {QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("STPD"), QStringLiteral("SKPDKB")}));
    // Besides offering only the four bases, the combo box accepts no typed text.
    EXPECT_FALSE(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->isEditable());
}

// Refusals at save time keep the row open and saveable, so the clerk can mend one field and save
// again without a new search.
TEST_F(CounterPaymentTest, BadInputAtTheSaveIsRefusedAndTheRowStaysOpenForTheClerk)
{
    addReturn();
    auto *w = openCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    // Each case changes one thing: an empty slip, an empty entry date, or a date that does not
    // exist (31 February).
    const struct {
        const char *what;
        const char *slip, *entryDate;
        QString message;
    } cases[] = {
        {"no slip number", "", "15/04/2024", QStringLiteral("No SSPD Harap Disi Dulu...!!!")},
        {"no slip entry date", "SSPD-9", "", QStringLiteral("Tanggal Entry SSPD Harap Diisi Dulu...!!!")},
        {"no date", "SSPD-9", "31/02/2024", QStringLiteral("Tanggal Entry SSPD tidak valid...!!!")},
    };
    for (const auto &c : cases) {
        // The entry date is typed before `pay`, so a case's date is still in the field when the
        // next case runs.
        type(w, "cxDateEdit2", QString::fromLatin1(c.entryDate));
        messages.clear();
        pay(w, QString::fromLatin1(c.slip), QStringLiteral("1.530.000"));
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.what;
        expectNothingStored(c.what);
        EXPECT_TRUE(saveEnabled(w)) << c.what << ": the clerk mends the field and saves again";
    }
    // A valid entry date is the only change made for the final save. Its day, 14, is what HRSSP
    // stores.
    type(w, "cxDateEdit2", QStringLiteral("14/04/2024"));
    messages.clear();
    pay(w, QStringLiteral("SSPD-9"), QStringLiteral("1.530.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("SSPD-9"));
    EXPECT_EQ(column("HRSSP").toInt(), 14);
    // The three refusals left no order behind, so the good save makes exactly one.
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
}

// The amount booked is the one shown. When the stored row changes between search and save, the
// save refuses and the clerk has to search again.
TEST_F(CounterPaymentTest, TheClerkSavesWhatIsShownAndARowChangedMeanwhileIsFoundAgain)
{
    addReturn();
    auto *w = openCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    ASSERT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));
    // Nothing asks the clerk to type the amount: the charges shown are what is paid.
    for (const QLabel *label : w->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Disetor"))) << label->text().toStdString();
    // No widget named jumlahdisetor exists, and no caption mentions Disetor.
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("jumlahdisetor")), nullptr);

    // Another workstation corrects the assessment after the search: what was
    // shown is no longer what would be booked, so nothing is.
    exec(QStringLiteral("UPDATE \"sptibt\" SET PAJAK = 1600000"));
    pay(w, QStringLiteral("SSPD-1"), QStringLiteral("1.530.000"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Data Setoran Telah Berubah Sejak Ditampilkan, Tekan Enter >> Sekali Lagi...!!!")});
    expectNothingStored("changed meanwhile");
    EXPECT_FALSE(saveEnabled(w)) << "the clerk searches again";
    // A refused save prints no slip either.
    EXPECT_EQ(previews.count(), 0);

    // Found again, the new charges are shown and paid.
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    // A new search shows 1,600,000 plus 2 % (32,000), which gives 1,632,000.
    pay(w, QStringLiteral("SSPD-1"), QStringLiteral("1.632.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(money(column("RPSSP")), rp(1600000));
    EXPECT_EQ(money(scalar(QStringLiteral("SELECT DDSKP FROM \"setbpd\""))), rp(32000));
}

// An SKPDKB for a return already paid once. The new order sits beside the earlier payment, and the
// return's earlier slip columns stay untouched.
TEST_F(CounterPaymentTest, UnderpaymentAssessmentIsOrderedOnceBesideTheEarlierPayment)
{
    addPaidReturnWithUnderpayment();
    auto *w = openCounter();
    // The basis SKPDKB selects the underpayment on the row seeded by
    // addPaidReturnWithUnderpayment.
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text(w, "cxDateKB"), QStringLiteral("02/01/2024"));
    // Four started months after 10 January: 4 x 2 % of 1,000,000, plus the increase of 250,000.
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("20.000"));
    // The 330,000 penalty is 80,000 for the months plus the increase of 250,000. The total is
    // 1,000,000 + 20,000 + 330,000 = 1,350,000.
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("330.000"));
    EXPECT_EQ(text(w, "cxDBCurrencyEdit10"), QStringLiteral("1.000.000"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.350.000"));
    // The earlier payment's slip is shown, not offered for typing; the underpayment has its own.
    EXPECT_EQ(text(w, "cxDBMaskEdit1"), QStringLiteral("LAMA-01"));
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("cxDBMaskEdit1"))->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(w, QStringLiteral("cxDBMaskEdit3"))->isEnabled());
    // The slip is typed into cxDBMaskEdit3, the underpayment's own field, because cxDBMaskEdit1 is
    // disabled.
    pay(w, QStringLiteral("KB-0415"), QStringLiteral("1.350.000"), "cxDBMaskEdit3");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // The earlier payment stays as it was.
    EXPECT_EQ(money(column("RPSSP")), rp(1500000));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("LAMA-01"));
    EXPECT_EQ(column("HRSSP").toInt(), 11);
    EXPECT_EQ(column("TPSET").toString(), QStringLiteral("K"));
    EXPECT_EQ(column("NOSKB").toString(), QStringLiteral("KB-0415"));
    EXPECT_EQ(money(column("RPSKB")), rp(1000000));
    // setbpd ends with two rows, so the query narrows to JEN = 1 to pick the underpayment order.
    platform::db::Query order;
    order.setSql(QStringLiteral("SELECT * FROM \"setbpd\" WHERE JEN = 1"));
    order.open();
    ASSERT_EQ(order.recordCount(), 1);
    EXPECT_EQ(order.asString(QStringLiteral("NMSU")), QStringLiteral("SKPDKB"));
    EXPECT_EQ(order.asString(QStringLiteral("AYSU")), QStringLiteral("K"));
    EXPECT_EQ(order.asString(QStringLiteral("KDTAG")), QStringLiteral("K"));
    EXPECT_EQ(order.asString(QStringLiteral("NOSSP")), QStringLiteral("KB-0415"));
    EXPECT_EQ(order.asString(QStringLiteral("TPSET")), QStringLiteral("K"));
    EXPECT_EQ(order.asMoney(QStringLiteral("PAJAK")), rp(1000000));
    EXPECT_EQ(order.asMoney(QStringLiteral("BUKB")), rp(20000));
    EXPECT_EQ(order.asMoney(QStringLiteral("DDSKP")), rp(330000));
    // The order splits the penalty: DDKB 80,000 + DDRET 250,000 = DDSKP 330,000.
    EXPECT_EQ(order.asMoney(QStringLiteral("DDKB")), rp(80000));
    EXPECT_EQ(order.asMoney(QStringLiteral("DDRET")), rp(250000));
    EXPECT_EQ(order.asMoney(QStringLiteral("RPKB")), rp(1000000));
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("1.350.000")));

    // Once ordered, the underpayment cannot be paid again.
    messages.clear();
    // The repeat SKPDKB search is refused but still shows the booked total, and no third order
    // appears.
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!")});
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.350.000"));
    EXPECT_EQ(count(QStringLiteral("setbpd")), 2);
    EXPECT_EQ(audit().size(), 1);
}

// Reprinting needs only a paid row and the right operator; it writes no order.
TEST_F(CounterPaymentTest, KolbandirReprintsTheSlipOfAPaidRow)
{
    // The operator is set before the window opens, since btcetak's visibility is checked right
    // after opening.
    shellState().OperatorName = QStringLiteral("kolbandir");
    // The row is seeded as already paid, so the search refuses the payment and only the reprint is
    // left to do.
    addReturn({{QStringLiteral("RPSSP"), 1500000}, {QStringLiteral("NOSSP"), QStringLiteral("SSPD-LAMA")}});
    auto *w = openCounter();
    ASSERT_TRUE(child<QPushButton>(w, QStringLiteral("btcetak"))->isVisibleTo(w));
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral(": SSPD-LAMA")));
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("1.500.000")));
    // Printing does not write to setbpd.
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
}

} // namespace
