/*
 * Drives the manual bank deposit window and `bank::BookOrder` through a teller's search, save and
 * receipt, then checks the order's validation text (read by `validations()`), the rows booked into
 * seto, the captured messages and the report previews. Each test seeds orders with `addOrder`,
 * opens the window with `openBank`, and searches either by typing keys or through the fixture's
 * `search` helper. It then saves with Enter or the `btsimpan` button. Loops reuse one window and
 * call `startAgain` before each case, so every case starts with empty tables and no captured
 * output. Races are covered two ways: a direct `BookOrder` call between search and save, and a
 * second process run as the `bankbooking` job that holds its transaction open while this one
 * saves.
 */
#include "BankFixture.h"
#include "HeldBooking.h"

#include "bank/BankBooking.h"
#include "payments/PaymentPrinting.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QTest>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// The exact refusal a search shows when it finds no order; the tests compare it whole, leading
// space included.
const QString NoOrder = QStringLiteral(" Referensi dari BPD Belum ADA.....!!!!!, Check Tanggal Penetapan...!!!");
// The refusal both the window and `bank::BookOrder` return once the order carries a validation
// stamp, whichever teller wrote it.
const QString AlreadyBooked = QStringLiteral(" Entry sudah pernah Dilakukan.....!!!!!");
// The stamp this fixture's teller writes at booking; its padding is compared as is, both in the
// order's validation text and in each booked row's KET.
const QString Stamp = QStringLiteral("BPDB  Teller Satu  10:05    ");

// The columns of the booked rows that tell them apart, one text per row, interest and penalty first.
const QString BookedRows =
    QStringLiteral("SELECT NMSU, RPSET, BUSKP, DDSKP, DDKB, RPSSKP, PEND, PAD, PJK, AYT, JEN, JENSET FROM \"seto\" "
                   "ORDER BY PJK DESC, AYT");

// Bank fixture plus the test's own copy of the March 2024 hotel search and a reset used between
// looped cases.
class BankValidationTest : public testsupport::BankTest {
protected:
    // The search of the March 2024 hotel order, as the windows make it.
    static bank::OrderSearch hotelSearch()
    {
        bank::OrderSearch s;
        s.nopok = Nopok;
        s.year = 24;
        s.month = 3;
        s.pend = 4;
        s.pad = 1;
        s.pjk = 1;
        s.ayt = 1;
        s.jen = 1;
        // The payment date is the one the window shows as 15/04/2024 and the one written into the
        // validation text as 240415.
        s.paidOn = QDate(2024, 4, 15);
        return s;
    }
    // Empties the order table and the booked rows, and forgets captured messages and previews,
    // while the window stays open with its last search.
    void startAgain()
    {
        for (const char *t : {"setbpd", "seto"})
            exec(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(t)));
        messages.clear();
        previews.clear();
    }
};

TEST_F(BankValidationTest, ATellerValidatesTodaysOrderAndBooksItsInterestAndPrincipal)
{
    addOrder();
    // Before any search the save is off, and the reprint button stays hidden for a teller who is
    // not the administrator.
    TFormEntrySetoranBankBPDmanual *w = openBank();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Setoran BPD"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btcetak"))->isVisibleTo(w)) << "for the administrator only";

    // As a teller types: each full part moves on, Enter in the account searches.
    QWidget *year = child<QWidget>(w, QStringLiteral("datetahun"));
    // Typing two full digits into each date part moves focus to the next part: year, then month,
    // then day, then the document name field.
    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("24"));
    QTest::keyClicks(w->focusWidget(), QStringLiteral("03"));
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("datehari"));
    // The order has no day, so the day is typed as 00.
    QTest::keyClicks(w->focusWidget(), QStringLiteral("00"));
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("edtnmsu"));
    type(w, "enosspd", QStringLiteral("1001"));
    auto *account = child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"));
    account->setFocus();
    // The cursor goes to the start first, so the five typed digits complete the mask to
    // HotelAccount.
    account->home(false);
    QTest::keyClicks(account, QStringLiteral("01001"));
    EXPECT_EQ(account->text(), HotelAccount);
    QTest::keyClick(account, Qt::Key_Return);

    // An empty message list is how a successful search shows; any message is printed to explain
    // the failure.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The worked total is 20.000 interest + 0 penalty + 1.000.000 principal = 1.020.000, shown
    // with dots as thousands separators.
    const struct {
        const char *control, *text;
    } expected[] = {{"lblnmsu", "SPTPD"},
                    {"lblrekening", "Hotel Berbintang"},
                    {"LblSptnama", "Hotel Kenanga"},
                    {"LblSptalamat", "Jl. Melati 7"},
                    {"datesetor", "15/04/2024"},
                    {"edtbunga", "20.000"},
                    {"edtdenda", "0"},
                    {"edtpajak", "1.000.000"},
                    {"edtJumlahsetor", "1.020.000"},
                    {"NOSSP", "SSPD-01"},
                    {"dateentrysspd", "14/04/2024"},
                    {"cxDBComboBox1", "Y"}};
    for (const auto &e : expected)
        EXPECT_EQ(shown(w, e.control), QString::fromLatin1(e.text)) << e.control;
    // A found order turns the save on and moves focus to the validation box, so a second Enter
    // saves.
    EXPECT_TRUE(saveEnabled(w));
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("cxDBComboBox1"));
    // The search alone writes nothing: the order's validation text is still empty.
    EXPECT_TRUE(validations().constFirst().startsWith(QStringLiteral("||"))) << "a search flags nothing";

    // Enter in the validation box saves.
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Saving writes the flag Y, the teller's stamp and the payment date as yymmdd (2024-04-15
    // gives 240415).
    EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|") + Stamp + QStringLiteral("|240415")});
    // Two rows: interest under its own account (PJK 4, AYT 6) sorts first by PJK DESC; the
    // principal row keeps the order's account 4|1|1|1|1 and carries the interest beside it.
    EXPECT_EQ(rows(BookedRows), (QStringList{QStringLiteral("BNG SKP|20000|20000|||1000000|4|1|4|6|1|"),
                                             QStringLiteral("SPTPD|1000000|20000|0||1000000|4|1|1|1|1|")}));
    // What every bank row carries: the order's period, slip and codes, its
    // payment date as the entry date, the taxpayer's place, the stamp; no
    // clerk's stamp, no transfer mark.
    const QString common = QStringLiteral(
        "SELECT THP, BLP, HRP, KEP, PR, NOPOK, GOL, KEC, KEL, URS, PEM, ORG, PRG, KGT, DIN, BID, SUB, NOSSP, KDSET, "
        "KDBANK, TPSET, THSET, BLSET, HRSET, THESSP, BLESSP, HRESSP, AYSU, KDTAG, UK1, TGCGT, KET, NMUK, LUNAS, "
        "PAJAK, RPSKP, RPSTP, BUSTP, DDSTP, DDRET, THSU, THSTP FROM \"seto\"");
    // Both rows share these columns: period 24/3, slip SSPD-01, payment and entry date 24/4/15,
    // the stamp as KET and zeroed assessment amounts.
    const QString expectedCommon =
        QStringLiteral("24|3|||P|1001|3|4|9|1|20|1|20|26|0|0|0|SSPD-01|1|10|B|24|4|15|24|4|15|||7|0|") + Stamp +
        QStringLiteral("|||0|0|0|0|0|0|0|0");
    EXPECT_EQ(rows(common), (QStringList{expectedCommon, expectedCommon}));
    // Booking must leave the process history table untouched.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblhistoriproses\"")).toInt(), 0)
        << "the bank's validation writes no audit row";

    // The bank receipt: the day code of the 15th (O), the 106th day of 2024.
    ASSERT_EQ(previews.count(), 1);
    // Each page is a list of printed lines, and every expected text must be a whole line; 106 is
    // 31 + 29 + 31 + 15, since 2024 is a leap year.
    const QStringList page = previews.last().page(0);
    for (const char *text : {": O0-106", ": Hotel Berbintang", ": SPTPD", "1.020.000", "SSPD-01", "0001001", "03/24",
                             "1.000.000", "20.000", "XXXX"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
    // The report source holds just the booked order.
    EXPECT_EQ(main->ZQreport->recordCount(), 1);
    // Saved: the window keeps what it shows, and nothing more can be saved.
    EXPECT_FALSE(saveEnabled(w));
    // After the save the window keeps the booked amounts but cannot save them again.
    EXPECT_EQ(shown(w, "edtJumlahsetor"), QStringLiteral("1.020.000"));
}

TEST_F(BankValidationTest, EachDocumentTypeBooksItsOwnRows)
{
    // Adds the underpayment assessment's document name, payment kind and billing code, so that
    // case lists only its amounts.
    auto kb = [](QVariantMap extra) {
        extra.insert(QStringLiteral("NMSU"), QStringLiteral("SKPDKB"));
        extra.insert(QStringLiteral("AYSU"), QStringLiteral("K"));
        extra.insert(QStringLiteral("KDTAG"), QStringLiteral("K"));
        return extra;
    };
    const struct {
        const char *what;
        const char *letter;
        QVariantMap order;
        const char *shown; // Bunga|Denda|Setoran Pajak|Jumlah Setor
        QStringList booked;
        // Whether a receipt is expected; it prints only when the order has a principal to book.
        bool receipt;
    } cases[] = {
        {"interest and penalty without a principal",
         "",
         {{QStringLiteral("RPSKP"), 0},
          {QStringLiteral("RPSET"), 0},
          {QStringLiteral("BUSKP"), 300},
          {QStringLiteral("DDSKP"), 100}},
         "300|100|0|400",
         {QStringLiteral("BNG SKP|300|300|||0|4|1|4|6|1|B"), QStringLiteral("DND SKP|100||100||0|4|1|4|7|1|B")},
         false},
        {"an underpayment assessment",
         "k",
         kb({{QStringLiteral("RPSET"), 500000},
             {QStringLiteral("RPKB"), 500000},
             {QStringLiteral("BUSKP"), 0},
             {QStringLiteral("BUKB"), 10000},
             {QStringLiteral("DDKB"), 100},
             {QStringLiteral("DDRET"), 50}}),
         "10.000|150|500.000|500.100",
         {QStringLiteral("BNG SKB|10000|10000|||500000|4|1|4|6|1|"),
          QStringLiteral("DND SKB|150||150|150|500000|4|1|4|7|1|"),
          QStringLiteral("SKPDKB|500000|10000|150||500000|4|1|1|1|1|")},
         true},
        {"a tax bill",
         "T",
         {{QStringLiteral("NMSU"), QStringLiteral("STPD")},
          {QStringLiteral("AYSU"), QStringLiteral("T")},
          {QStringLiteral("RPSET"), 200000},
          {QStringLiteral("RPSTP"), 200000},
          {QStringLiteral("BUSKP"), 0},
          {QStringLiteral("BUSTP"), 4000},
          {QStringLiteral("DDSTP"), 1000}},
         "4.000|1.000|200.000|204.000",
         {QStringLiteral("BNG STP|4000|4000|||200000|4|1|4|6|1|"),
          QStringLiteral("DND STP|1000||1000||200000|4|1|4|7|1|"),
          QStringLiteral("STPD|200000|4000|1000||200000|4|1|1|1|1|")},
         true},
        {"an instalment",
         "a",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPD-A")},
          {QStringLiteral("AYSU"), QStringLiteral("A")},
          {QStringLiteral("RPSKP"), 300000},
          {QStringLiteral("RPSET"), 300000},
          {QStringLiteral("BUSKP"), 0},
          {QStringLiteral("DDSKP"), 6000}},
         "0|6.000|300.000|306.000",
         {QStringLiteral("DND SK-A|6000||6000||300000|4|1|4|7|1|"),
          QStringLiteral("SKPD-A|300000|0|6000||300000|4|1|1|1|1|")},
         true},
    };
    // One window serves every case; `startAgain` clears the tables but leaves the window open.
    TFormEntrySetoranBankBPDmanual *w = openBank();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        addOrder(c.order);
        // A default Typed repeats the hotel search; only the document letter varies, and lower
        // case letters such as k and a are accepted.
        Typed t;
        t.letter = QString::fromLatin1(c.letter);
        search(w, t);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(
            QStringList({shown(w, "edtbunga"), shown(w, "edtdenda"), shown(w, "edtpajak"), shown(w, "edtJumlahsetor")})
                .join(QLatin1Char('|')),
            QString::fromLatin1(c.shown));
        press(w, "btsimpan");
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rows(BookedRows), c.booked);
        EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|") + Stamp + QStringLiteral("|240415")});
        EXPECT_EQ(previews.count(), c.receipt ? 1 : 0) << "the receipt prints only with a principal";
        // Every row keeps the order's payment kind.
        const QVariant kind = c.order.value(QStringLiteral("AYSU"));
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT AYSU FROM \"seto\"")),
                  QStringList{kind.isNull() ? QString() : kind.toString()});
    }
}

TEST_F(BankValidationTest, AnOrderThatWouldBookNoRowIsNotFlagged)
{
    // Zero principal, zero payment and zero interest leave no row to book.
    addOrder({{QStringLiteral("RPSKP"), 0}, {QStringLiteral("RPSET"), 0}, {QStringLiteral("BUSKP"), 0}});
    TFormEntrySetoranBankBPDmanual *w = openBank();
    search(w);
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NothingToBook});
    EXPECT_FALSE(saveEnabled(w));
    // `simpan` is called directly, past the disabled button, and `BookOrder` is called too: both
    // must refuse and write nothing.
    w->simpan();
    EXPECT_EQ(bank::BookOrder(hotelSearch(), {QStringLiteral("Teller Satu")}), bank::refusal::NothingToBook);
    EXPECT_EQ(validations(), QStringList{QStringLiteral("||")});
    EXPECT_EQ(count("seto"), 0);
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(BankValidationTest, TheSearchFindsOnlyTheOrderOfItsPeriodDocumentDayAndAccount)
{
    // The same taxpayer's other account, used both as a non-matching search and to show the
    // account label changing.
    const QString restaurant = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-02-001");
    const struct {
        const char *what;
        QVariantMap order;
        Typed typed;
        bool found;
    } cases[] = {
        {"a return", {}, {}, true},
        {"an underpayment assessment by no letter",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPDKB")}, {QStringLiteral("AYSU"), QStringLiteral("K")}},
         {},
         false},
        {"an underpayment assessment by K",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPDKB")}, {QStringLiteral("AYSU"), QStringLiteral("K")}},
         {.letter = QStringLiteral("K")},
         true},
        {"an assessment by no letter", {{QStringLiteral("NMSU"), QStringLiteral("SKPD")}}, {}, true},
        {"an instalment by no letter",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPD-A")}, {QStringLiteral("AYSU"), QStringLiteral("A")}},
         {},
         false},
        {"a tax bill by a lower-case letter",
         {{QStringLiteral("NMSU"), QStringLiteral("STPD")}, {QStringLiteral("AYSU"), QStringLiteral("T")}},
         {.letter = QStringLiteral("t")},
         true},
        {"paid at the counter yesterday", {{QStringLiteral("HRSET"), 14}}, {}, false},
        {"another month", {}, {.month = QStringLiteral("04")}, false},
        {"another year", {}, {.year = QStringLiteral("23")}, false},
        {"no year", {}, {.year = QString()}, false},
        {"another taxpayer", {}, {.nopok = 1002}, false},
        {"another account", {}, {.account = restaurant}, false},
        {"a yearly period without a month, whatever its day",
         {{QStringLiteral("BLP"), 0}, {QStringLiteral("HRP"), 5}},
         {.month = QString()},
         true},
        {"a monthly order without a month", {}, {.month = QString()}, false},
        {"a day's order without its day", {{QStringLiteral("HRP"), 5}}, {}, false},
        {"a day's order by its day", {{QStringLiteral("HRP"), 5}}, {.day = QStringLiteral("05")}, true},
        {"a location typed", {{QStringLiteral("KEP"), 2}}, {.location = QStringLiteral("2")}, true},
        {"another location", {{QStringLiteral("KEP"), 2}}, {.location = QStringLiteral("3")}, false},
        {"no location typed", {{QStringLiteral("KEP"), 2}}, {}, true},
    };
    TFormEntrySetoranBankBPDmanual *w = openBank();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        addOrder(c.order);
        // Each Typed overrides only the fields it names; the rest repeat the hotel search.
        search(w, c.typed);
        EXPECT_EQ(messages.texts(), c.found ? QStringList() : QStringList{NoOrder});
        EXPECT_EQ(saveEnabled(w), c.found);
        EXPECT_EQ(shown(w, "LblSptnama"), c.found ? QStringLiteral("Hotel Kenanga") : QString());
        EXPECT_EQ(shown(w, "NOSSP"), c.found ? QStringLiteral("SSPD-01") : QString());
    }
    // The account label comes from the account lookup, not from the order: with no restaurant
    // order the restaurant's name is still shown.
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Hotel Berbintang"));
    search(w, {.account = restaurant});
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Restoran"));
}

TEST_F(BankValidationTest, BadInputIsRefusedWithAMessageAndNothingCanBeSaved)
{
    addOrder();
    // A second order of the same period, a tax bill with its own slip, is found only by the letter
    // T.
    addOrder({{QStringLiteral("NMSU"), QStringLiteral("STPD")},
              {QStringLiteral("AYSU"), QStringLiteral("T")},
              {QStringLiteral("NOSSP"), QStringLiteral("SSPD-02")}});
    TFormEntrySetoranBankBPDmanual *w = openBank();

    // No taxpayer number: the account is already looked up.
    search(w, {.nopok = 0});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" Nopok Tidak Boleh Kosong...!!!")});
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Hotel Berbintang"));
    EXPECT_FALSE(saveEnabled(w));

    // An unknown letter after a tax bill was found: nothing is found and
    // nothing can be saved, whatever the previous search found.
    messages.clear();
    search(w, {.letter = QStringLiteral("T")});
    ASSERT_TRUE(saveEnabled(w));
    // A refused letter clears the fields of the tax bill found before, so that stale order can
    // never be saved.
    search(w, {.letter = QStringLiteral("X")});
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(QStringLiteral("Jenis Setoran tidak dikenal")));
    EXPECT_EQ(shown(w, "lblnmsu"), QString());
    EXPECT_EQ(shown(w, "edtJumlahsetor"), QStringLiteral("0"));
    EXPECT_EQ(shown(w, "NOSSP"), QString());
    EXPECT_FALSE(saveEnabled(w));
    w->simpan();
    // Neither order was flagged by the direct `simpan` call.
    EXPECT_EQ(validations(), (QStringList{QStringLiteral("||"), QStringLiteral("||")}));
    EXPECT_EQ(count("seto"), 0);

    // An account that is not all typed finds no order.
    messages.clear();
    // A partly typed account matches no account, so its label is empty as well.
    search(w, {.account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-")});
    EXPECT_EQ(messages.texts(), QStringList{NoOrder});
    EXPECT_EQ(shown(w, "lblrekening"), QString());
}

TEST_F(BankValidationTest, AnOrderIsBookedOnceByItsOwnStamp)
{
    // Booked without a principal: its second search is refused all the same.
    addOrder({{QStringLiteral("RPSKP"), 0}, {QStringLiteral("RPSET"), 0}});
    // The restaurant tax of the same taxpayer and month.
    addOrder({{QStringLiteral("AYT"), 2},
              {QStringLiteral("NOSSP"), QStringLiteral("SSPD-02")},
              {QStringLiteral("RPSKP"), 500000},
              {QStringLiteral("RPSET"), 500000},
              {QStringLiteral("BUSKP"), 0}});
    TFormEntrySetoranBankBPDmanual *w = openBank();
    search(w);
    press(w, "btsimpan");
    EXPECT_EQ(rows(QStringLiteral("SELECT NMSU, JENSET FROM \"seto\"")), QStringList{QStringLiteral("BNG SKP|B")});
    // Searching the booked order again refuses it, locks the validation box and shows the booked
    // total, 20.000 interest only.
    search(w);
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cxDBComboBox1"))->isEnabled());
    EXPECT_EQ(shown(w, "edtJumlahsetor"), QStringLiteral("20.000")) << "the booked order is shown";
    EXPECT_EQ(bank::BookOrder(hotelSearch(), {QStringLiteral("Teller Satu")}), AlreadyBooked);

    // The other tax of that month is not held up by it.
    messages.clear();
    // The second order, on the other account, is found and booked; with no interest it adds only
    // its principal row.
    search(w, {.account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-02-001")});
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("cxDBComboBox1"))->isEnabled());
    press(w, "btsimpan");
    // Ordered by PJK: the new principal row (PJK 1, AYT 2), then the earlier interest row (PJK 4,
    // AYT 6).
    EXPECT_EQ(rows(QStringLiteral("SELECT NMSU, AYT FROM \"seto\" ORDER BY PJK")),
              (QStringList{QStringLiteral("SPTPD|2"), QStringLiteral("BNG SKP|6")}));
    EXPECT_EQ(count("seto"), 2);
}

TEST_F(BankValidationTest, OnlyTheValidationStampCountsAsBooked)
{
    // The asset-rent validation at the office writes BPD before the bank books the order.
    addOrder({{QStringLiteral("BPD"), QStringLiteral("Y")}});
    TFormEntrySetoranBankBPDmanual *w = openBank();
    search(w);
    EXPECT_TRUE(messages.texts().isEmpty());
    press(w, "btsimpan");
    EXPECT_EQ(count("seto"), 2);
    EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|") + Stamp + QStringLiteral("|240415")});

    // An order validated before, stamped by the tellers' common stamp, is refused too.
    startAgain();
    // A stamp in the tellers' common form blocks the search just like this teller's own.
    addOrder({{QStringLiteral("KETBPD"), QStringLiteral("BPDB      TELLERBPD  08:00    ")}});
    search(w);
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
    EXPECT_EQ(count("seto"), 0);
}

TEST_F(BankValidationTest, AnOrderBookedByAnotherTellerMeanwhileIsNotBookedAgain)
{
    addOrder();
    TFormEntrySetoranBankBPDmanual *w = openBank();
    search(w);
    ASSERT_TRUE(saveEnabled(w));
    // Another teller books it first.
    EXPECT_EQ(bank::BookOrder(hotelSearch(), {QStringLiteral("Teller Dua")}), QString());
    // The save checks the order again and refuses, so the two rows and the stamp stay the other
    // teller's and no receipt prints.
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count("seto"), 2);
    EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|BPDB  Teller Dua  10:05    |240415")});
    EXPECT_EQ(previews.count(), 0);

    // A second order of the same search waiting meanwhile is not booked in the
    // place of the one shown: the teller searches again and sees it.
    startAgain();
    addOrder();
    search(w);
    // Marks the shown order booked with SQL alone, writing no rows, so the refused save leaves
    // seto empty.
    exec(QStringLiteral("UPDATE \"setbpd\" SET KETBPD = 'BPDB  Teller Dua  10:06    ', BPD = 'Y'"));
    // This order matches the same search but was not the one shown; the save must not book it in
    // place of the first.
    addOrder({{QStringLiteral("NOSSP"), QStringLiteral("SSPD-09")}});
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
    EXPECT_EQ(count("seto"), 0);
    messages.clear();
    search(w);
    EXPECT_EQ(shown(w, "NOSSP"), QStringLiteral("SSPD-09")) << "the order waiting is found first";
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT NOSSP FROM \"seto\"")), QStringList{QStringLiteral("SSPD-09")});
}

// The second teller's validation of the March 2024 hotel order: the booking
// itself, its transaction held open before it commits.
[[maybe_unused]] const bool bookingJob = secondworkstation::registerJob(
    QStringLiteral("bankbooking"), [](qint64 nopok, const QString &teller, const std::function<void()> &beforeCommit) {
        // Run in the second process: books the hotel order as the named teller with the same
        // payment date as `hotelSearch`, calling beforeCommit while the transaction is still open.
        return testsupport::BookMarchHotelOrderHeld(nopok, teller, beforeCommit, QDate(2024, 4, 15));
    });

TEST_F(BankValidationTest, TwoTellersValidatingOneOrderAtTheSameMomentBookItOnce)
{
    addOrder();
    TFormEntrySetoranBankBPDmanual *w = openBank();
    search(w);
    ASSERT_TRUE(saveEnabled(w));
    // The other teller has flagged the order and written its rows, not yet committed.
    secondworkstation::Peer peer(appPath(), Nopok, QStringLiteral("Teller Dua"), 1000, QStringLiteral("bankbooking"));
    ASSERT_TRUE(peer.waitUntilHolding());
    // This save waits for the other one, then finds the order booked.
    press(w, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
    EXPECT_EQ(count("seto"), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT KET FROM \"seto\"")).size(), 1);
    EXPECT_TRUE(rows(QStringLiteral("SELECT KETBPD FROM \"setbpd\""))
                    .constFirst()
                    .startsWith(QStringLiteral("BPDB  Teller Dua  ")));
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(BankValidationTest, AValidationWhoseRowFailsLeavesTheOrderUnbooked)
{
    addOrder();
    TFormEntrySetoranBankBPDmanual *w = openBank();
    search(w);
    // Every write to seto now fails, so the booking hits an error partway through.
    failWritesTo(QStringLiteral("seto"));
    press(w, "btsimpan");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error);
    // The validation flag and the rows are undone together, so the order is still open for
    // booking.
    EXPECT_EQ(validations(), QStringList{QStringLiteral("||")}) << "the flag went with the failed row";
    EXPECT_EQ(count("seto"), 0);
    EXPECT_EQ(previews.count(), 0);
    // Once the fault is gone the same save books it.
    EXPECT_TRUE(saveEnabled(w));
    stopFailingWritesTo(QStringLiteral("seto"));
    messages.clear();
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(count("seto"), 2);
    EXPECT_EQ(previews.count(), 1);
}

TEST_F(BankValidationTest, TheAdministratorPrintsTheReceiptAgain)
{
    // This operator name makes the window show the reprint button.
    shellState().OperatorName = QStringLiteral("kolbandir");
    addOrder();
    TFormEntrySetoranBankBPDmanual *w = openBank();
    ASSERT_TRUE(child<QWidget>(w, QStringLiteral("btcetak"))->isVisibleTo(w));
    search(w);
    press(w, "btsimpan");
    ASSERT_EQ(previews.count(), 1);
    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 2);
    // The reprinted first page must match the receipt printed at save.
    EXPECT_EQ(previews.previews()[1].page(0), previews.previews()[0].page(0));

    // With the month left empty the receipt lists the booked order all the
    // same, and no other order of the taxpayer.
    startAgain();
    // Two yearly orders of the same taxpayer on different accounts, SSPD-01 and SSPD-02; a search
    // without a month finds SSPD-01.
    addOrder({{QStringLiteral("BLP"), 0}});
    addOrder(
        {{QStringLiteral("BLP"), 0}, {QStringLiteral("AYT"), 2}, {QStringLiteral("NOSSP"), QStringLiteral("SSPD-02")}});
    search(w, {.month = QString()});
    press(w, "btsimpan");
    ASSERT_EQ(previews.count(), 1);
    // The receipt holds only the booked order, even though the search without a month also matches
    // the other one.
    EXPECT_EQ(main->ZQreport->recordCount(), 1);
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("1.020.000")));
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("SSPD-01")));
    EXPECT_FALSE(previews.last().page(0).contains(QStringLiteral("SSPD-02")));
}

} // namespace
