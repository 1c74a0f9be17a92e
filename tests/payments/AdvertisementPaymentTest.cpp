/*
 * Drives the permanent and incidental advertisement payment windows, both at the counter and by
 * transfer, through their widgets by object name. The windows run on a database seeded with two
 * advertisement accounts and assessed sptre rows. Each test first adds rows with addAdvertisement,
 * then opens a window, fills the key fields and searches with searchAdvertisement, and only then
 * pays. It finally checks the shown amounts, the sptre payment columns, the setbpd rows written at
 * the counter or the seto rows written by transfer, the audit entries and the print preview. The
 * amounts on screen use dots as thousands separators, so 1.530.000 is 1,530,000 rupiah.
 */
#include "CounterFixture.h"

#include "payments/AdvertisementPayment.h"
#include "platform/db/Query.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// The advertisement payments: a permanent billboard's yearly row and an
// incidental billboard's row of one day, both at location 2 of the taxpayer.
class AdvertisementPaymentTest : public testsupport::CounterTest {
protected:
    // Runs the base setup first, so the fixture's database is ready before the two account names
    // are inserted. JEN 63 is shown for the permanent billboard and JEN 77 for the incidental one,
    // both under AYT 4, matching the account parts that addAdvertisement writes.
    void SetUp() override
    {
        CounterTest::SetUp();
        for (const auto &[jen, name] :
             {std::pair{63, "Reklame Papan/Billboard"}, std::pair{77, "Reklame Kain/Spanduk"}})
            exec(QStringLiteral(
                     "INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                     "SUB, NMREK, PCT, NOPD) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 4, :p0, 0, :p1, 25, 11)"),
                 {jen, QString::fromLatin1(name)});
    }

    // An assessed advertisement row of 2024 at location 2, due on 15 March
    // 2024, unpaid: a permanent billboard (yearly, BLP 0) unless a month and
    // day are given. `columns` adds or replaces columns.
    void addAdvertisement(int blp, int hrp, const QVariantMap &columns = {})
    {
        // A nonzero month marks the row as incidental; this choice sets both KDRE and the JEN
        // account part.
        const bool incidental = blp > 0;
        QVariantMap row{{QStringLiteral("NOPOK"), Nopok},
                        {QStringLiteral("THP"), 24},
                        {QStringLiteral("BLP"), blp},
                        {QStringLiteral("HRP"), hrp},
                        {QStringLiteral("KE"), 2},
                        {QStringLiteral("KDRE"), incidental ? QStringLiteral("I") : QStringLiteral("T")},
                        {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 1},
                        {QStringLiteral("KEC"), 2},
                        {QStringLiteral("KEL"), 5},
                        {QStringLiteral("PAJAK"), 1500000},
                        {QStringLiteral("RPSKP"), 1500000},
                        {QStringLiteral("BUNGARP"), 0},
                        {QStringLiteral("NOSKP"), 17},
                        {QStringLiteral("NOUSKP"), 17},
                        {QStringLiteral("NOSPT"), QStringLiteral("R-017")},
                        {QStringLiteral("CARA"), QStringLiteral("O")}};
        // The thirteen account columns are filled from two parallel arrays, so the loop bound must
        // match both lengths.
        const char *account[] = {"URS",  "PEM", "ORG", "PRG", "KGT", "DIN", "BID",
                                 "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"};
        const int parts[] = {1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 4, incidental ? 77 : 63, 0};
        for (int i = 0; i < 13; ++i)
            row.insert(QString::fromLatin1(account[i]), parts[i]);
        // BSKP holds the 15 March 2024 due date that every late-month count in these tests starts
        // from.
        setDate(row, QStringLiteral("SKP"), QDate(2024, 2, 14));
        setDate(row, QStringLiteral("BSKP"), QDate(2024, 3, 15));
        // Inserting the given columns after the defaults replaces any default of the same name.
        row.insert(columns);
        insert(QStringLiteral("sptre"), PaymentTest::withOwnLetterNumber(row, columns));
    }
    // Reads one column of the 2024 row at location 2 with the given month and day. The defaults of
    // 0 select the permanent row. The column name is spliced into the SQL text, so only literal
    // names are passed.
    QVariant advertisement(const char *field, int blp = 0, int hrp = 0)
    {
        return scalar(QStringLiteral("SELECT %1 FROM \"sptre\" WHERE NOPOK = :p0 AND THP = 24 AND BLP = :p1 AND "
                                     "HRP = :p2 AND KE = 2")
                          .arg(QString::fromLatin1(field)),
                      {Nopok, blp, hrp});
    }

    payments::PaymentWindow *openCounter(bool incidental)
    {
        // The first name picks the menu entry and the second is the form the window must be.
        return testsupport::openFromMenu<payments::PaymentWindow>(incidental ? "str1_EntriSetoranPajakReklameInsidentil"
                                                                             : "str1_EntriSetoranPajakReklameTetap",
                                                                  "FormEntrySetoranPajakReklamev2");
    }
    payments::PaymentWindow *openTransfer(bool incidental)
    {
        return testsupport::openFromMenu<payments::PaymentWindow>(incidental ? "str2_PajakReklameInsidentil"
                                                                             : "str2_PajakReklameTetap",
                                                                  "FormEntrySetoranPajakReklameTransferv2");
    }
    // Types the year, the month and day when given, the location and the taxpayer, and searches.
    void searchAdvertisement(QWidget *w, const QString &month = {}, const QString &day = {},
                             const QString &location = QStringLiteral("2"), const QString &basis = {})
    {
        type(w, "datetahun", QStringLiteral("24"));
        // Month and day are typed only when given: permanent rows carry 0 for both, and their
        // window hides the month field.
        if (!month.isEmpty()) {
            type(w, "datebulan", month);
            type(w, "datehari", day);
        }
        // Location defaults to 2, where addAdvertisement puts every row. An empty string tests the
        // message for a missing location.
        type(w, "cxSpinEdit1", location);
        // With no basis given, the combo keeps its current choice, which the permanent test shows
        // to be SKPD.
        if (!basis.isEmpty())
            choose(w, "cxComboBox1", basis);
        type(w, "enopok", QString::number(Nopok));
        press(w, "cxButton1");
    }
    // An advertisement slip prints its amounts in figures only, and its window
    // leaves the words of the report host alone.
    void expectNoAmountInWords(const QStringList &page)
    {
        // Every printed line is checked, case-insensitively, for each of these words. The failure
        // message carries the whole page.
        for (const QString &line : page)
            for (const char *word : {"Terbilang", "Juta", "Ribu", "ratus", "puluh"})
                EXPECT_FALSE(line.contains(QLatin1String(word), Qt::CaseInsensitive))
                    << line.toStdString() << "\n"
                    << page.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(main->ZQvreport2->isOpen()) << "the words are not made for an advertisement slip";
    }
    // Nothing of an advertisement payment stored.
    void expectNothingPaid(const char *what, int blp = 0, int hrp = 0)
    {
        // Both booking paths are covered. A counter payment would leave a setbpd row and a
        // transfer would leave seto rows. Either would also fill the sptre amount and slip number
        // and add an audit entry.
        EXPECT_TRUE(advertisement("RPSSP", blp, hrp).isNull()) << what;
        EXPECT_TRUE(advertisement("NOSSP", blp, hrp).isNull()) << what;
        EXPECT_EQ(count(QStringLiteral("setbpd")), 0) << what;
        EXPECT_EQ(count(QStringLiteral("seto")), 0) << what;
        EXPECT_TRUE(audit().isEmpty()) << what;
    }
};

TEST_F(AdvertisementPaymentTest, PermanentBillboardAtTheCounterPaysItsOwnYearlyRowOnce)
{
    // The second row has the same taxpayer and location but a different month, day and tax, so any
    // leak of the payment into it would show.
    addAdvertisement(0, 0);
    // An incidental billboard of the same taxpayer at the same location: not paid with it.
    addAdvertisement(3, 5, {{QStringLiteral("PAJAK"), 200000}});
    auto *w = openCounter(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(),
              QStringLiteral("Form Entry Setoran Pajak Reklame Tetap"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnmtabel"))->text(), QStringLiteral("sptre"));
    // The permanent window hides the month field, because a yearly row has no month to type.
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("datebulan"))->isVisibleTo(w));
    EXPECT_EQ(testsupport::items(w, QStringLiteral("cxComboBox1")),
              QStringList({QStringLiteral("SKPD"), QStringLiteral("STPD"), QStringLiteral("SKPDKB")}));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SKPD"));

    searchAdvertisement(w);
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    ASSERT_TRUE(paymentGroupShown(w));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Reklame Papan/Billboard"));
    EXPECT_EQ(text(w, "cxDBTextEdit1"), QStringLiteral("R-017"));
    // Due on 15 March, paid on 15 April: one month, 2 %.
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("0"));
    // 2 % of 1,500,000 is 30,000, and adding the tax gives 1,530,000. With BUNGARP at 0, the
    // interest adds nothing.
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));

    // The slip number comes first: nothing is written without it.
    pay(w, QString(), QStringLiteral("1.530.000"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No SSPD Harap Disi Dulu...!!!")});
    expectNothingPaid("no slip number");
    messages.clear();
    // Same row, now with a slip number: the payment goes through and no message is shown.
    pay(w, QStringLiteral("778"), QStringLiteral("1.530.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();

    // RPSSP stores the tax alone, not the total with the penalty. HRESSP and BLSSP hold day 15 and
    // month 4 of the payment.
    EXPECT_EQ(money(advertisement("RPSSP")), rp(1500000));
    EXPECT_EQ(advertisement("NOSSP").toString(), QStringLiteral("778"));
    EXPECT_EQ(advertisement("HRESSP").toInt(), 15);
    EXPECT_EQ(advertisement("BLSSP").toInt(), 4);
    EXPECT_TRUE(advertisement("TPSET").isNull()) << "the place stays as the row holds it";
    EXPECT_TRUE(advertisement("RPSSP", 3, 5).isNull()) << "the incidental row at that location stays unpaid";
    EXPECT_TRUE(advertisement("NOSSP", 3, 5).isNull());

    // The one setbpd row books the tax in RPSET and the penalty in DDSKP. It carries the basis
    // name in NMSU and the due date's month and day in BLBSU and HRBSU.
    expectOnlyRow(QStringLiteral("SELECT * FROM \"setbpd\""),
                  {{QStringLiteral("THP"), 24},
                   {QStringLiteral("BLP"), 0},
                   {QStringLiteral("HRP"), 0},
                   {QStringLiteral("KEP"), 2},
                   {QStringLiteral("NOPOK"), Nopok},
                   {QStringLiteral("KEC"), 2},
                   {QStringLiteral("KEL"), 5},
                   {QStringLiteral("AYT"), 4},
                   {QStringLiteral("JEN"), 63},
                   {QStringLiteral("NMSU"), QStringLiteral("SKPD")},
                   {QStringLiteral("AYSU"), QVariant()},
                   {QStringLiteral("KDTAG"), QStringLiteral("T")},
                   {QStringLiteral("BLBSU"), 3},
                   {QStringLiteral("HRBSU"), 15},
                   {QStringLiteral("NOSU"), QStringLiteral("17")},
                   {QStringLiteral("TPSET"), QVariant()},
                   {QStringLiteral("NOSSP"), QStringLiteral("778")},
                   {QStringLiteral("HRSET"), 15},
                   {QStringLiteral("HRESSP"), 15},
                   {QStringLiteral("PAJAK"), 1500000},
                   {QStringLiteral("RPSET"), 1500000},
                   {QStringLiteral("RPSKP"), 1500000},
                   {QStringLiteral("RPSSKP"), 1500000},
                   {QStringLiteral("BUSKP"), QVariant()},
                   {QStringLiteral("ADM"), QVariant()},
                   {QStringLiteral("DDSKP"), 30000},
                   {QStringLiteral("DDKB"), 0},
                   {QStringLiteral("DDRET"), 0},
                   {QStringLiteral("KDBANK"), 10},
                   {QStringLiteral("NMUK"), QStringLiteral("BKP     kasir  15:04:2409:30:00")}});
    // The audit line names the account, the year, month, day and location of the row, the
    // formatted taxpayer number, the clerk and the action.
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Reklame Papan/Billboard TH:24 BL:0 HRP:0 "
                                                  "KE:2 Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran")});

    ASSERT_EQ(previews.count(), 1);
    const QStringList page = previews.last().page(0);
    // Each expected text must match a whole printed line exactly.
    for (const QString &shown :
         {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD) REKLAME"), QStringLiteral(": Pabrik Es Sejuk"),
          QStringLiteral("Lokasi Ke: 2"), QStringLiteral(":  2024"), QStringLiteral(": Reklame Papan/Billboard"),
          QStringLiteral(": 778"), QStringLiteral("1.500.000"), QStringLiteral("30.000"), QStringLiteral("1.530.000")})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.join(QLatin1Char('\n')).toStdString();
    expectNoAmountInWords(page);

    // Paid once: the second search shows what was booked and stores nothing.
    messages.clear();
    searchAdvertisement(w);
    // A second search of a paid row shows the booked total but disables saving, so the count of
    // setbpd rows stays at 1.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    EXPECT_TRUE(child<QLabel>(w, QStringLiteral("Label42"))->isVisibleTo(w));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label42"))->text(), QStringLiteral("Sudah Pernah Dibayar"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);

    // Another location, or none typed, finds no row.
    messages.clear();
    // A location with no row gives the not-registered message. An empty location gives the
    // must-be-filled message and hides the payment group.
    searchAdvertisement(w, {}, {}, QStringLiteral("3"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Referensi belum terdaftar...!!!")});
    messages.clear();
    searchAdvertisement(w, {}, {}, QString());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("  Kode Lokasi Reklame Harus Diisi.....")});
    EXPECT_FALSE(paymentGroupShown(w));
}

TEST_F(AdvertisementPaymentTest, LateMonthsCountOnDatesFromTheDueDateWithTheMonthAfterItFreeAndNoCap)
{
    const struct {
        int day;
        QDateTime now;
        qint64 tax;
        const char *penalty, *total;
    } cases[] = {
        // Due on 15 March: any time on 14 April is within the free month.
        {1, QDateTime(QDate(2024, 4, 14), QTime(0, 0)), 1500000, "0", "1.500.000"},
        {2, QDateTime(QDate(2024, 4, 14), QTime(23, 59)), 1500000, "0", "1.500.000"},
        {3, QDateTime(QDate(2024, 4, 15), QTime(0, 1)), 1500000, "30.000", "1.530.000"},
        {4, QDateTime(QDate(2024, 5, 14), QTime(9, 0)), 1500000, "30.000", "1.530.000"},
        {5, QDateTime(QDate(2024, 5, 15), QTime(9, 0)), 1500000, "60.000", "1.560.000"},
        {6, QDateTime(QDate(2024, 6, 20), QTime(9, 0)), 1500000, "90.000", "1.590.000"},
        // No cap: 24 months cost 48 %, 25 months 50 %.
        {7, QDateTime(QDate(2026, 3, 20), QTime(9, 0)), 1000000, "480.000", "1.480.000"},
        {8, QDateTime(QDate(2026, 4, 20), QTime(9, 0)), 1000000, "500.000", "1.500.000"},
        // Rounded half up to whole rupiah: 2 % of 1,234,525 is 24,690.50.
        {9, QDateTime(QDate(2024, 4, 20), QTime(9, 0)), 1234525, "24.691", "1.259.216"},
    };
    // Each case gets its own incidental row, told apart by its day HRP, so a single search by day
    // reaches it.
    for (const auto &c : cases)
        addAdvertisement(3, c.day, {{QStringLiteral("PAJAK"), c.tax}});
    // A row written without its kind is found and paid all the same.
    exec(QStringLiteral("UPDATE \"sptre\" SET KDRE = NULL WHERE HRP = 9"));
    auto *w = openCounter(true);
    for (const auto &c : cases) {
        // Pinning the server clock makes it the payment date for the search that follows. Cases 1
        // and 2 show that the time of day does not move the month.
        platform::db::ServerClock::pin(c.now);
        // Prefixing "0" pads only single digits, so the case days must stay between 1 and 9.
        searchAdvertisement(w, QStringLiteral("03"), QStringLiteral("0%1").arg(c.day));
        EXPECT_TRUE(messages.texts().isEmpty()) << c.day << shownMessages().toStdString();
        EXPECT_EQ(text(w, "cxrpdenda"), QString::fromLatin1(c.penalty)) << c.day;
        EXPECT_EQ(text(w, "cxrptotalsetoran"), QString::fromLatin1(c.total)) << c.day;
    }

    // The clerk counts to a picked date, which carries no time: 14 April is free, 15 April a month.
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
    searchAdvertisement(w, QStringLiteral("03"), QStringLiteral("09"));
    for (const auto &[date, penalty] :
         {std::pair{"14/04/2024", "0"}, std::pair{"15/04/2024", "24.691"}, std::pair{"15/05/2024", "49.381"}}) {
        type(w, "cxDateEdit1", QString::fromLatin1(date));
        // Pressing Return recomputes the penalty for the typed date.
        QTest::keyClick(child<QLineEdit>(w, QStringLiteral("cxDateEdit1")), Qt::Key_Return);
        // Two months on 1,234,525 is 49,381 (49,381.0 exactly), not twice the rounded 24,691.
        EXPECT_EQ(text(w, "cxrpdenda"), QString::fromLatin1(penalty)) << date;
    }
    // The order books the penalty shown.
    pay(w, QStringLiteral("SSPD-9"), QStringLiteral("1.283.906"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // The stored penalty follows the typed date, not the pinned clock.
    EXPECT_EQ(money(scalar(QStringLiteral("SELECT DDSKP FROM \"setbpd\""))), rp(49381));
    EXPECT_EQ(advertisement("NOSSP", 3, 9).toString(), QStringLiteral("SSPD-9"));
    // Only row 9 was paid, even though eight other rows were searched before it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"sptre\" WHERE NOSSP IS NOT NULL")).toInt(), 1);
}

TEST_F(AdvertisementPaymentTest, IncidentalBillboardByTransferBooksItsReceiptsAtOnce)
{
    addAdvertisement(3, 5, {{QStringLiteral("BUNGARP"), 12000}});
    auto *w = openTransfer(true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(),
              QStringLiteral("Form Entry Setoran Transfer Reklame Insidentil"));
    // The penalty date field is hidden, because by transfer the penalty is counted to the server's
    // date.
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("cxDateEdit1"))->isVisibleTo(w)) << "no penalty date by transfer";
    // The transfer came in on 12 April; the slip is entered on the 13th; the
    // penalty is counted to the server's today, 15 April.
    type(w, "cxDateEdit3", QStringLiteral("12/04/2024"));
    searchAdvertisement(w, QStringLiteral("03"), QStringLiteral("05"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    type(w, "cxDateEdit2", QStringLiteral("13/04/2024"));
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("12.000"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000"));
    // The tax 1,500,000 plus the BUNGARP interest 12,000 plus the one-month penalty 30,000 makes
    // 1,542,000.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.542.000"));
    pay(w, QStringLiteral("TRF-5"), QStringLiteral("1.542.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();

    platform::db::Query q;
    // Sorting by AYT and then PJK, both descending, puts the rows in a fixed order: penalty (AYT
    // 7), interest (AYT 6), then tax (AYT 4). This order matches the rows table below.
    q.setSql(QStringLiteral("SELECT * FROM \"seto\" ORDER BY AYT DESC, PJK DESC"));
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    const struct {
        const char *nmsu;
        int pjk, ayt, jen;
        qint64 rpset, ddskp;
        bool stamped;
    } rows[] = {{"DND SKP", 4, 7, 4, 30000, 30000, false},
                {"BNG SKP", 4, 6, 4, 12000, 0, true},
                {"SKPD", 1, 4, 77, 1500000, 30000, false}};
    // Each seto row holds its own amount in RPSET. All three repeat the interest, the tax and the
    // row key, and only the interest row carries the clerk stamp.
    for (int i = 0; i < 3; ++i) {
        q.moveTo(i);
        const auto &e = rows[i];
        EXPECT_EQ(q.asString(QStringLiteral("NMSU")), QString::fromLatin1(e.nmsu)) << e.nmsu;
        EXPECT_EQ(std::tuple(q.asInteger(QStringLiteral("PJK")), q.asInteger(QStringLiteral("AYT")),
                             q.asInteger(QStringLiteral("JEN"))),
                  std::tuple(e.pjk, e.ayt, e.jen))
            << e.nmsu;
        EXPECT_EQ(q.asMoney(QStringLiteral("RPSET")), rp(e.rpset)) << e.nmsu;
        EXPECT_EQ(q.asMoney(QStringLiteral("BUSKP")), rp(12000)) << e.nmsu << ": every row carries the interest";
        EXPECT_EQ(q.asMoney(QStringLiteral("DDSKP")), rp(e.ddskp)) << e.nmsu;
        EXPECT_EQ(q.asMoney(QStringLiteral("PAJAK")), rp(1500000)) << e.nmsu;
        EXPECT_EQ(q.asMoney(QStringLiteral("RPSKP")), rp(1500000)) << e.nmsu;
        EXPECT_EQ(q.asString(QStringLiteral("NMUK")),
                  e.stamped ? QStringLiteral("BKP     kasir  15:04:2409:30:00") : QString())
            << e.nmsu;
        EXPECT_EQ(std::tuple(q.asInteger(QStringLiteral("THP")), q.asInteger(QStringLiteral("BLP")),
                             q.asInteger(QStringLiteral("HRP")), q.asInteger(QStringLiteral("KEP"))),
                  std::tuple(24, 3, 5, 2))
            << e.nmsu;
        // HRSET and HRSTP take day 12, the receipt date typed in cxDateEdit3. HRESSP takes day 13,
        // the slip entry date typed in cxDateEdit2.
        EXPECT_EQ(q.asInteger(QStringLiteral("HRSET")), 12) << e.nmsu << ": the receipt date";
        EXPECT_EQ(q.asInteger(QStringLiteral("HRSTP")), 12) << e.nmsu;
        EXPECT_EQ(q.asInteger(QStringLiteral("HRESSP")), 13) << e.nmsu << ": the slip entry date";
        EXPECT_EQ(q.asString(QStringLiteral("LUNAS")), QStringLiteral("L")) << e.nmsu;
        EXPECT_TRUE(q.isNull(QStringLiteral("AYSU"))) << e.nmsu;
    }
    // A transfer writes seto rows only; the sptre row records the tax and the slip entry day.
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
    EXPECT_EQ(money(advertisement("RPSSP", 3, 5)), rp(1500000));
    EXPECT_EQ(advertisement("HRSSP", 3, 5).toInt(), 13);
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Reklame Kain/Spanduk TH:24 BL:3 HRP:5 KE:2 "
                                                  "Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran  Transfer")});
    ASSERT_EQ(previews.count(), 1);
    const QStringList page = previews.last().page(0);
    // The transfer slip heading adds TRANSFER, and the period line shows the incidental row's
    // month.
    for (const QString &shown : {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD) REKLAME TRANSFER"),
                                 QStringLiteral(": 03 2024"), QStringLiteral("12.000"), QStringLiteral("1.542.000")})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.join(QLatin1Char('\n')).toStdString();
    expectNoAmountInWords(page);
}

TEST_F(AdvertisementPaymentTest, BillsAndUnderpaymentAssessmentsArePaidOnTheirOwnAmounts)
{
    // A tax bill and an underpayment assessment of two incidental rows.
    QVariantMap bill{{QStringLiteral("BUSTP"), 40000}, {QStringLiteral("NOSTP"), 4}};
    // The bill is dated 2 April and carries an interest of 40,000 in BUSTP.
    setDate(bill, QStringLiteral("STP"), QDate(2024, 4, 2));
    addAdvertisement(3, 1, bill);
    // Rows 2 and 3 are both underpayment assessments with the same amounts. One is paid at the
    // counter and one by transfer, so the two channels can be compared.
    addAdvertisement(3, 2,
                     {{QStringLiteral("BUKB"), 25000},
                      {QStringLiteral("NOKB"), 8},
                      {QStringLiteral("RPKB"), 300000},
                      {QStringLiteral("PAJAKP"), 300000}});
    addAdvertisement(3, 3,
                     {{QStringLiteral("BUKB"), 25000},
                      {QStringLiteral("NOKB"), 9},
                      {QStringLiteral("RPKB"), 300000},
                      {QStringLiteral("PAJAKP"), 300000}});
    auto *w = openCounter(true);
    // STPD adds no penalty: the total is the tax plus BUSTP, 1,500,000 + 40,000 = 1,540,000.
    searchAdvertisement(w, QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("2"), QStringLiteral("STPD"));
    EXPECT_EQ(text(w, "cxDateSTPD"), QStringLiteral("02/04/2024"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.540.000"));
    // The bill number typed here is stored in NOSSTP.
    type(w, "cxDBMaskEdit2", QStringLiteral("STP-4"));
    pay(w, QStringLiteral("SSPD-1"), QStringLiteral("1.540.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_EQ(advertisement("NOSSTP", 3, 1).toString(), QStringLiteral("STP-4"));

    // At the counter an underpayment assessment totals its interest and the tax.
    searchAdvertisement(w, QStringLiteral("03"), QStringLiteral("02"), QStringLiteral("2"), QStringLiteral("SKPDKB"));
    // At the counter the principal is the full tax PAJAK, not PAJAKP: 1,500,000 + BUKB 25,000 =
    // 1,525,000.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.525.000"));
    pay(w, QStringLiteral("SSPD-2"), QStringLiteral("1.525.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    platform::db::Query q;
    q.setSql(QStringLiteral("SELECT * FROM \"setbpd\" ORDER BY HRP"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    // Ordered by day, the STPD row comes first with T in AYSU and KDTAG, and the SKPDKB row
    // follows with K.
    EXPECT_EQ(std::tuple(q.asString(QStringLiteral("NMSU")), q.asString(QStringLiteral("AYSU")),
                         q.asString(QStringLiteral("KDTAG"))),
              std::tuple(QStringLiteral("STPD"), QStringLiteral("T"), QStringLiteral("T")));
    EXPECT_EQ(q.asMoney(QStringLiteral("BUSTP")), rp(40000));
    q.next();
    EXPECT_EQ(std::tuple(q.asString(QStringLiteral("NMSU")), q.asString(QStringLiteral("AYSU")),
                         q.asString(QStringLiteral("KDTAG"))),
              std::tuple(QStringLiteral("SKPDKB"), QStringLiteral("K"), QStringLiteral("K")));
    EXPECT_EQ(q.asMoney(QStringLiteral("PAJAK")), rp(1500000));
    EXPECT_EQ(q.asMoney(QStringLiteral("BUKB")), rp(25000));
    EXPECT_EQ(money(advertisement("RPSSP", 3, 2)), rp(1500000));

    // By transfer it shows and books the underpayment's own principal.
    auto *t = openTransfer(true);
    messages.clear();
    searchAdvertisement(t, QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("2"), QStringLiteral("SKPDKB"));
    // By transfer the principal is PAJAKP: 300,000 + BUKB 25,000 = 325,000.
    EXPECT_EQ(text(t, "cxrptotalsetoran"), QStringLiteral("325.000"));
    pay(t, QStringLiteral("TRF-3"), QStringLiteral("325.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // The sum equals the total shown, so the two seto rows named below are the only amounts
    // booked.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(RPSET) FROM \"seto\"")).toLongLong(), 325000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RPSET FROM \"seto\" WHERE NMSU = 'SKPDKB'")).toLongLong(), 300000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RPSET FROM \"seto\" WHERE NMSU = 'BNG KB'")).toLongLong(), 25000);
}

TEST_F(AdvertisementPaymentTest, APaymentWhoseLaterWriteFailsLeavesTheRowUnpaid)
{
    addAdvertisement(0, 0);
    // Each case makes a different later write fail: the counter's setbpd or audit write, or the
    // transfer's seto or audit write.
    for (const auto &[transfer, failing] : {std::pair{false, "setbpd"}, std::pair{false, "tblhistoriproses"},
                                            std::pair{true, "seto"}, std::pair{true, "tblhistoriproses"}}) {
        const QString table = QString::fromLatin1(failing);
        const std::string what = std::string(transfer ? "transfer, " : "counter, ") + failing;
        // The failure is armed before the window opens and disarmed at the end of each case. This
        // way each case fails only its own table, and the same unpaid row can be paid again.
        failWritesTo(table);
        payments::PaymentWindow *w = transfer ? openTransfer(false) : openCounter(false);
        searchAdvertisement(w);
        messages.clear();
        pay(w, QStringLiteral("SSPD-1"), QStringLiteral("1.530.000"));
        // A failed write must show exactly one error, leave no trace of the payment and open no
        // preview.
        ASSERT_EQ(messages.shown().size(), 1) << what;
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error) << what;
        expectNothingPaid(what.c_str());
        EXPECT_EQ(previews.count(), 0) << what;
        stopFailingWritesTo(table);
    }
}

TEST_F(AdvertisementPaymentTest, TwoWorkstationsPayingOneRowMakeOnePayment)
{
    addAdvertisement(0, 0);
    auto *w = openCounter(false);
    searchAdvertisement(w);
    // The search is done and saving is enabled before the other payment is stored, so the check
    // must happen when paying, not when searching.
    ASSERT_TRUE(saveEnabled(w));
    // The other workstation stores its payment of the same row first.
    payments::Payment other;
    // This key names the same permanent row that the window found: year 24, month and day 0,
    // location 2, kind T.
    other.row = payments::ReturnKey(QStringLiteral("sptre"), Nopok, 24, 0, 0);
    other.row.location = 2;
    other.row.kind = QStringLiteral("T");
    other.basis = payments::Basis::Skpd;
    other.slipNumber = QStringLiteral("SSPD-B");
    other.slipEntryDate = other.receiptDate = other.penaltyDate = QDate(2024, 4, 15);
    // An empty string is the success result of PayAdvertisement.
    EXPECT_EQ(payments::PayAdvertisement(other), QString());
    pay(w, QStringLiteral("SSPD-A"), QStringLiteral("1.530.000"));
    // The window's payment is refused with the already-entered message. The other slip number, its
    // single setbpd row and its single audit entry stay as the only record.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
    EXPECT_EQ(advertisement("NOSSP").toString(), QStringLiteral("SSPD-B"));
    EXPECT_EQ(audit().size(), 1);
}

} // namespace
