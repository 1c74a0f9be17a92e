/*
 * Exercises the bank teller windows that find an unpaid order and book it: the earlier-days
 * window, the penalty-only window, the guarantee window and the asset rent window, alongside the
 * fixture's plain bank window. A search fills the window from an order row. Saving writes booked
 * rows to seto (or a receipt to jator for guarantees), stamps the order with the teller's
 * validation text and date, and previews a receipt. Helpers seed orders the way the office's
 * validation writes them, drive each window's search, and clear the order tables between cases.
 * The tests also cover refusals, the outcome of a failing write, two tellers booking at once, and
 * the search's query plan.
 */
#include "BankFixture.h"

#include "bank/BankBooking.h"
#include "bank/TellerWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTest>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// The refusal texts, each with its leading blank, exactly as the windows show them.
const QString NoReference = QStringLiteral(" Referensi dari BPD Belum ADA.....!!!!!");
const QString AlreadyBooked = QStringLiteral(" Entry sudah pernah Dilakukan.....!!!!!");
const QString Stamped = QStringLiteral(" Sudah Pernah Di Validasi Sebelumnya.....!!!!!");
// The validation text every booking is expected to write, compared including its padding.
const QString TellerStamp = QStringLiteral("BPDB      TELLERBPD  10:05    ");
// The rent account as the teller types it: PAD 1, PJK 4, AYT 23, JEN 0.
const QString RentAccount = QStringLiteral("1-20- 1-20-26-0-0-4-1-4-23-00");

// The columns of the booked rows that tell them apart, interest and penalty first.
const QString BookedRows = QStringLiteral(
    "SELECT NMSU, RPSET, BUSKP, DDSKP, DDKB, RPSSKP, PJK, AYT, JEN, JENSET, KET, THESSP, BLESSP, HRESSP FROM \"seto\" "
    "ORDER BY PJK DESC, AYT");

// Adds the teller windows and order builders to the bank fixture. Each opener goes through its
// menu item and returns the window found by name.
class TellerWindowsTest : public testsupport::BankTest {
protected:
    platform::ui::WorkWindow *openEarlier()
    {
        return testsupport::openFromMenu<platform::ui::WorkWindow>("bpd1", "FormEntrySetoranBankBPDlama");
    }
    platform::ui::WorkWindow *openPenaltyOnly()
    {
        return testsupport::openFromMenu<platform::ui::WorkWindow>("Mbpd_EntriSetoranKhususDenda",
                                                                   "FormEntrySetoranKhususDendaBankBPDmanual");
    }
    platform::ui::WorkWindow *openGuarantee()
    {
        return testsupport::openFromMenu<platform::ui::WorkWindow>("bpd3", "FormEntrySetoranBankBPDJabong");
    }
    platform::ui::WorkWindow *openRent()
    {
        return testsupport::openFromMenu<platform::ui::WorkWindow>("bpd4", "FormEntrySetoranBankBPDsewaaset");
    }

    // The earlier window's search: the list item instead of the letter.
    void searchEarlier(QWidget *w, const Typed &t, const QString &item = QStringLiteral("SPTPD"))
    {
        choose(w, "cxComboBox1", item);
        search(w, t);
    }
    // The pickers' search: the year, the month (ticked or not), the day (when given).
    void searchPicked(QWidget *w, int month, int day, const QString &location = {}, qint64 nopok = Nopok)
    {
        child<QDateEdit>(w, QStringLiteral("Datetahun"))->setDate(QDate(2024, 1, 1));
        // An unticked month still sets the picker, to January.
        child<QDateEdit>(w, QStringLiteral("Datebulan"))->setDate(QDate(2024, month > 0 ? month : 1, 1));
        auto *monthBox = child<QCheckBox>(w, QStringLiteral("cxCheckBulan"));
        if (monthBox->isChecked() != (month > 0))
            monthBox->click();
        auto *dayBox = child<QCheckBox>(w, QStringLiteral("cxCheckhari"));
        if (dayBox->isChecked() != (day > 0))
            dayBox->click();
        if (day > 0)
            child<QDateEdit>(w, QStringLiteral("Datehari"))->setDate(QDate(2024, month > 0 ? month : 1, day));
        type(w, "edtlokasi", location);
        // A zero number leaves the field empty, which every window refuses.
        type(w, "enosspd", nopok ? QString::number(nopok) : QString());
        press(w, "cxButton1");
    }
    void searchRent(QWidget *w, int month, const QString &document = QStringLiteral("SKPD"),
                    const QString &account = RentAccount)
    {
        // The document is written as text, so values outside the list can be tried.
        child<QComboBox>(w, QStringLiteral("cxComboBox1"))->setCurrentText(document);
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(account);
        searchPicked(w, month, 0);
    }
    // A billboard's rent order as the office's validation writes it: April
    // 2024 at location 1, the rent 750,000 on PJK 4, AYT 23, JEN 0, paid on 10 April.
    void addRentOrder(const QVariantMap &extra = {})
    {
        QVariantMap o{{QStringLiteral("BLP"), 4},
                      {QStringLiteral("KEP"), 1},
                      {QStringLiteral("NMSU"), QStringLiteral("SKPD")},
                      {QStringLiteral("AYSU"), QStringLiteral("J")},
                      {QStringLiteral("KDTAG"), QStringLiteral("J")},
                      {QStringLiteral("PJK"), 4},
                      {QStringLiteral("AYT"), 23},
                      {QStringLiteral("JEN"), 0},
                      {QStringLiteral("RPSET"), 750000},
                      {QStringLiteral("RPSKP"), 750000},
                      {QStringLiteral("RPSSKP"), 750000},
                      {QStringLiteral("PAJAK"), 750000},
                      {QStringLiteral("BUSKP"), 0},
                      {QStringLiteral("HRSET"), 10},
                      {QStringLiteral("THESSP"), QVariant()},
                      {QStringLiteral("BLESSP"), QVariant()},
                      {QStringLiteral("HRESSP"), QVariant()},
                      {QStringLiteral("NOSSP"), QStringLiteral("SA-01")},
                      {QStringLiteral("BPD"), QStringLiteral("Y")},
                      {QStringLiteral("NMUK"), QVariant()}};
        // Keys in extra replace the defaults, so a case can break a single date part.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            o.insert(it.key(), it.value());
        addOrder(o);
    }
    // A guarantee order of "jabpd" as the office's validation writes it: the
    // billboard of 2024 at location 1 (a board, JEN 63), 300,000 dismantling and 100,000
    // electricity, JB-01, paid on 12 April.
    void addGuaranteeOrder(const QVariantMap &extra = {})
    {
        QVariantMap o{{QStringLiteral("NOPOK"), Nopok},
                      {QStringLiteral("THP"), 24},
                      {QStringLiteral("BLP"), 0},
                      {QStringLiteral("HRP"), 0},
                      {QStringLiteral("KEP"), 1},
                      {QStringLiteral("PR"), QStringLiteral("P")},
                      {QStringLiteral("GOL"), 3},
                      {QStringLiteral("NMSU"), QStringLiteral("SKPD")},
                      {QStringLiteral("AYSU"), QStringLiteral("J")},
                      {QStringLiteral("KDTAG"), QStringLiteral("J")},
                      {QStringLiteral("PEND"), 4},
                      {QStringLiteral("PAD"), 1},
                      {QStringLiteral("PJK"), 1},
                      {QStringLiteral("AYT"), 4},
                      {QStringLiteral("JEN"), 63},
                      {QStringLiteral("URS"), 1},
                      {QStringLiteral("PEM"), 20},
                      {QStringLiteral("ORG"), 1},
                      {QStringLiteral("KDSET"), 1},
                      {QStringLiteral("KDBANK"), 10},
                      {QStringLiteral("TPSET"), QStringLiteral("B")},
                      {QStringLiteral("THSET"), 24},
                      {QStringLiteral("BLSET"), 4},
                      {QStringLiteral("HRSET"), 12},
                      {QStringLiteral("NOSSP"), QStringLiteral("JB-01")},
                      {QStringLiteral("PAJAK"), 300000},
                      {QStringLiteral("RPSKP"), 300000},
                      {QStringLiteral("BUSKP"), 100000},
                      {QStringLiteral("RPSET"), 400000},
                      {QStringLiteral("TGCGT"), 0},
                      {QStringLiteral("UK1"), 0}};
        // As with rent orders, extra keys override the defaults before the row goes straight into
        // jabpd.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            o.insert(it.key(), it.value());
        insert(QStringLiteral("jabpd"), o);
    }
    // Returns the first page of the preview at that index.
    QStringList pageOf(int preview) { return previews.previews().at(preview).page(0); }
    void expectOnPage(const QStringList &page, std::initializer_list<const char *> texts)
    {
        for (const char *text : texts)
            EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                                  << page.join(QLatin1Char('\n')).toStdString();
    }
    // Empties the four order and booking tables and the recorded messages and previews while the
    // window stays open, so one window can run several cases.
    void startAgain()
    {
        for (const char *t : {"setbpd", "seto", "jabpd", "jator"})
            exec(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(t)));
        messages.clear();
        previews.clear();
    }
    // Joins all message texts into one string, so an unexpected message shows up in the failure
    // output.
    QString noMessages() const { return messages.texts().join(QLatin1Char('\n')); }
};

TEST_F(TellerWindowsTest, TheEarlierWindowBooksAnOrderOfAnyDayInTheCountersRowFormatWithItsOwnEntryDate)
{
    // Paid at the counter on 2 April, entered on 1 April: an SPTPD with
    // interest 200 and penalty 50.
    addOrder({{QStringLiteral("HRSET"), 2},
              {QStringLiteral("BLESSP"), 4},
              {QStringLiteral("HRESSP"), 1},
              {QStringLiteral("BUSKP"), 200},
              {QStringLiteral("DDSKP"), 50}});
    platform::ui::WorkWindow *w = openEarlier();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Entry Setoran Bank"));
    EXPECT_EQ(shown(w, "lblnamaform"), QStringLiteral("Form Entry Setoran Bank"));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->itemText(4), QStringLiteral("SKPD-A "));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btcetak"))->isVisibleTo(w));

    // Neither month nor day typed: any order of the year matches.
    searchEarlier(w, {.month = QString()});
    EXPECT_EQ(noMessages(), QString());
    // The total is the principal 1,000,000 plus interest 200 plus penalty 50.
    EXPECT_EQ(shown(w, "edtJumlahsetor"), QStringLiteral("1.000.250"));
    // The entry date comes from the order's own BLESSP and HRESSP: 1 April.
    EXPECT_EQ(shown(w, "dateentrysspd"), QStringLiteral("01/04/2024"));
    press(w, "btsimpan");
    EXPECT_EQ(noMessages(), QString());
    // The order is stamped Y with the teller's text and the date 240415.
    EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|") + TellerStamp + QStringLiteral("|240415")});
    // The penalty counted by the books: DDSKP on the principal row and on the penalty row.
    EXPECT_EQ(rows(BookedRows), (QStringList{QStringLiteral("BNG SKP|200|200|||1000000|4|6|1|||24|4|1"),
                                             QStringLiteral("DND SKP|50||50||1000000|4|7|1|||24|4|1"),
                                             QStringLiteral("SPTPD|1000000|200|50||1000000|1|1|1|||24|4|1")}));
    ASSERT_EQ(previews.count(), 1);
    expectOnPage(pageOf(0), {": O0-106", ": SPTPD", "1.000.250", "SSPD-01", "0001001", "03/24"});
    EXPECT_EQ(main->ZQreport->recordCount(), 1) << "the booked order itself, with the month left empty";

    // An instalment: its interest and penalty are booked with it, the
    // principal row keeps the item as shown, with its blank.
    startAgain();
    addOrder({{QStringLiteral("NMSU"), QStringLiteral("SKPD-A")},
              {QStringLiteral("AYSU"), QStringLiteral("A")},
              {QStringLiteral("RPSKP"), 300000},
              {QStringLiteral("RPSET"), 300000},
              {QStringLiteral("BUSKP"), 1000},
              {QStringLiteral("DDSKP"), 6000}});
    searchEarlier(w, {}, QStringLiteral("SKPD-A "));
    press(w, "btsimpan");
    EXPECT_EQ(noMessages(), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT NMSU, RPSET, JENSET FROM \"seto\" ORDER BY PJK DESC, AYT")),
              (QStringList{QStringLiteral("BNG SK-A|1000|"), QStringLiteral("DND SK-A|6000|"),
                           QStringLiteral("SKPD-A |300000|")}));
    ASSERT_EQ(previews.count(), 1);
    // The receipt total is 300,000 + 1,000 + 6,000.
    expectOnPage(pageOf(0), {": SKPD-A ", "307.000"});
}

TEST_F(TellerWindowsTest, TheEarlierWindowFindsOnlyTheChosenDocumentAndThePeriodTyped)
{
    // Each document matches only its own list item. A typed day or month other than the order's
    // hides it, while month 00 counts as no month, and an order paid the year before is still
    // found.
    const struct {
        const char *what;
        QVariantMap order;
        const char *item;
        Typed typed;
        bool found;
    } cases[] = {
        {"an assessment", {{QStringLiteral("NMSU"), QStringLiteral("SKPD")}}, "SKPD", {}, true},
        {"an underpayment assessment as SKPD",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPDKB")}, {QStringLiteral("AYSU"), QStringLiteral("K")}},
         "SKPD",
         {},
         false},
        {"an instalment as SKPD",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPD-A")}, {QStringLiteral("AYSU"), QStringLiteral("A")}},
         "SKPD",
         {},
         false},
        {"an underpayment assessment as SKPDKB",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPDKB")}, {QStringLiteral("AYSU"), QStringLiteral("K")}},
         "SKPDKB",
         {},
         true},
        {"a day's order, no day typed", {{QStringLiteral("HRP"), 5}}, "SPTPD", {}, true},
        {"a day's order, another day typed",
         {{QStringLiteral("HRP"), 5}},
         "SPTPD",
         {.day = QStringLiteral("06")},
         false},
        {"another month typed", {}, "SPTPD", {.month = QStringLiteral("04")}, false},
        {"a month of zero typed", {}, "SPTPD", {.month = QStringLiteral("00")}, true},
        {"paid a year ago", {{QStringLiteral("THSET"), 23}}, "SPTPD", {}, true},
    };
    // One window serves every case, and startAgain clears the tables between them.
    platform::ui::WorkWindow *w = openEarlier();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        addOrder(c.order);
        searchEarlier(w, c.typed, QString::fromLatin1(c.item));
        // A found order enables saving. A missing one is refused with NoReference and leaves
        // saving disabled.
        EXPECT_EQ(messages.texts(), c.found ? QStringList() : QStringList{NoReference});
        EXPECT_EQ(saveEnabled(w), c.found);
    }
}

TEST_F(TellerWindowsTest, ThePenaltyOnlyWindowBooksTheChargesAloneWithoutAStampAndPrintsTheReceipt)
{
    // Each case books only the charges. A return books its BUSKP 300 and DDSKP 100; an
    // underpayment assessment books its DDKB 100 alone, and its DDRET 50 is not booked.
    const struct {
        const char *what;
        const char *letter;
        QVariantMap order;
        const char *penalty; // Denda
        QStringList booked;
    } cases[] = {
        {"a return's charges",
         "",
         {{QStringLiteral("RPSKP"), 0},
          {QStringLiteral("RPSET"), 400},
          {QStringLiteral("BUSKP"), 300},
          {QStringLiteral("DDSKP"), 100}},
         "100",
         {QStringLiteral("BNG SKP|300|300|||400|4|6|1|B||24|4|15"),
          QStringLiteral("DND SKP|100||100||400|4|7|1|B||24|4|15")}},
        {"an underpayment assessment: DDKB alone",
         "K",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPDKB")},
          {QStringLiteral("AYSU"), QStringLiteral("K")},
          {QStringLiteral("RPSKP"), 0},
          {QStringLiteral("RPSET"), 0},
          {QStringLiteral("RPKB"), 500000},
          {QStringLiteral("BUSKP"), 0},
          {QStringLiteral("BUKB"), 0},
          {QStringLiteral("DDKB"), 100},
          {QStringLiteral("DDRET"), 50}},
         "100",
         {QStringLiteral("DND SKB|100||100|100|0|4|7|1|B||24|4|15")}},
    };
    platform::ui::WorkWindow *w = openPenaltyOnly();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Setoran Khusus Denda BPD"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        addOrder(c.order);
        search(w,
               {.letter = QString::fromLatin1(c.letter), .account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-01")});
        EXPECT_EQ(noMessages(), QString());
        EXPECT_EQ(shown(w, "edtdenda"), QString::fromLatin1(c.penalty));
        press(w, "btsimpan");
        EXPECT_EQ(noMessages(), QString());
        EXPECT_EQ(rows(BookedRows), c.booked);
        EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|") + TellerStamp + QStringLiteral("|240415")});
        EXPECT_EQ(previews.count(), 1) << "the receipt of the charges";
    }

    // A blank letter finds no order of a payment kind; an account with a part missing finds nothing.
    startAgain();
    addOrder({{QStringLiteral("NMSU"), QStringLiteral("SKPD-A")}, {QStringLiteral("AYSU"), QStringLiteral("A")}});
    search(w, {.account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-01")});
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NoOrder});
    messages.clear();
    search(w, {.letter = QStringLiteral("A"), .account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-")});
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NoOrder});
    // The refused search leaves the account label empty and books nothing.
    EXPECT_EQ(shown(w, "lblrekening"), QString());
    EXPECT_EQ(count("seto"), 0);
}

TEST_F(TellerWindowsTest, TheGuaranteeWindowBooksOneReceiptWhichTheGuaranteeLedgerReads)
{
    addGuaranteeOrder();
    platform::ui::WorkWindow *w = openGuarantee();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Entry Setoran Jabong"));
    // The guarantee window starts with the month ticked and the day picker disabled.
    EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("cxCheckBulan"))->isChecked());
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("Datehari"))->isEnabled());

    // The month box unticked and the day ticked: neither counts.
    searchPicked(w, 0, 9);
    EXPECT_EQ(noMessages(), QString());
    // The total 400,000 is the 300,000 dismantling plus the 100,000 electricity, and the entry
    // date is the booking day.
    for (const auto &[control, text] :
         {std::pair{"edtbunga", "100.000"}, std::pair{"edtpajak", "300.000"}, std::pair{"edtJumlahsetor", "400.000"},
          std::pair{"NOSSP", "JB-01"}, std::pair{"LblSptnama", "Hotel Kenanga"}, std::pair{"datesetor", "12/04/2024"},
          std::pair{"dateentrysspd", "15/04/2024"}, std::pair{"lblrekening", "Reklame Papan/Billboard"},
          std::pair{"lblkoderekening", "1.20.1.20.26.0.0.4.1.1.4.63.0"}})
        EXPECT_EQ(shown(w, control), QString::fromLatin1(text)) << control;
    press(w, "btsimpan");
    EXPECT_EQ(noMessages(), QString());
    // The stamp is written onto the jabpd order itself.
    EXPECT_EQ(rows(QStringLiteral("SELECT BPD, KETBPD, TGBPD FROM \"jabpd\"")),
              QStringList{QStringLiteral("Y|") + TellerStamp + QStringLiteral("|240415")});
    // A single JABONG receipt row carries the whole 400,000, with the order's payment date as both
    // its period and its entry date.
    EXPECT_EQ(rows(QStringLiteral("SELECT NMSU, RPSET, PAJAK, BUSKP, DDSKP, DDKB, PEND, PAD, PJK, AYT, JEN, AYSU, "
                                  "KEC, KEL, THSET, BLSET, HRSET, THESSP, BLESSP, HRESSP, NOSSP, KET, NMUK, JENSET "
                                  "FROM \"setjabong\"")),
              QStringList{QStringLiteral("JABONG|400000|0||0|0|4|1|1|4|63|J|4|9|24|4|12|24|4|12|JB-01|||")});
    ASSERT_EQ(previews.count(), 1);
    expectOnPage(pageOf(0), {": O0-106", ": Rp 400.000", "400.000", "JB-01", "300.000", "100.000"});

    // Searched again: the stamp refuses it.
    searchPicked(w, 0, 0);
    EXPECT_EQ(messages.texts(), QStringList{Stamped});
    EXPECT_FALSE(saveEnabled(w));

    // A receipt of the order's key without its stamp refuses it too.
    startAgain();
    addGuaranteeOrder();
    // A jator receipt with the order's taxpayer, year and location, while the order itself carries
    // no stamp.
    insert(QStringLiteral("jator"), {{QStringLiteral("NOPOK"), Nopok},
                                     {QStringLiteral("THP"), 24},
                                     {QStringLiteral("KEP"), 1},
                                     {QStringLiteral("NMSU"), QStringLiteral("JABONG")}});
    searchPicked(w, 0, 0, QStringLiteral("1"));
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
    EXPECT_FALSE(saveEnabled(w));
    // The refusal leaves the order unstamped.
    EXPECT_EQ(rows(QStringLiteral("SELECT KETBPD FROM \"jabpd\"")), QStringList{QString()});
}

TEST_F(TellerWindowsTest, AnEmptiedValidationBoxBooksAndChangesNothing)
{
    addGuaranteeOrder();
    platform::ui::WorkWindow *w = openGuarantee();
    searchPicked(w, 0, 0);
    ASSERT_TRUE(saveEnabled(w));
    // Index -1 empties the validation choice. Saving then writes no stamp, no receipt and no
    // preview.
    child<QComboBox>(w, QStringLiteral("cxDBComboBox1"))->setCurrentIndex(-1);
    press(w, "btsimpan");
    EXPECT_EQ(rows(QStringLiteral("SELECT BPD, KETBPD FROM \"jabpd\"")), QStringList{QStringLiteral("|")});
    EXPECT_EQ(count("jator"), 0);
    EXPECT_EQ(previews.count(), 0);
    // Chosen again, the same save books it.
    child<QComboBox>(w, QStringLiteral("cxDBComboBox1"))->setCurrentIndex(0);
    press(w, "btsimpan");
    EXPECT_EQ(count("jator"), 1);
}

TEST_F(TellerWindowsTest, TheRentWindowBooksTheRentOnItsAccountAfterItsPickersAndTypedAccount)
{
    addRentOrder();
    platform::ui::WorkWindow *w = openRent();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Entry Setoran Sewa Aset"));
    // The account starts preset up to PJK, with AYT and JEN still to be typed.
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->displayText(),
              QStringLiteral("1-20- 1-20-26-0-0-4-1-1-__-__"));
    // Ticking the day sets its picker to the 1st of the month shown.
    child<QDateEdit>(w, QStringLiteral("Datetahun"))->setDate(QDate(2023, 6, 20));
    child<QDateEdit>(w, QStringLiteral("Datebulan"))->setDate(QDate(2024, 9, 20));
    child<QCheckBox>(w, QStringLiteral("cxCheckhari"))->click();
    // The day picker takes its year from Datetahun and its month from Datebulan, so 2023 and
    // September give 1 September 2023.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("Datehari"))->date(), QDate(2023, 9, 1));
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("Datehari"))->isEnabled());
    child<QCheckBox>(w, QStringLiteral("cxCheckhari"))->click();
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("Datehari"))->isEnabled());

    // The preset account (PJK 1, no AYT and JEN) finds no rent.
    searchRent(w, 4, QStringLiteral("SKPD"), QStringLiteral("1-20- 1-20-26-0-0-4-1-1-  -  "));
    EXPECT_EQ(messages.texts(), QStringList{NoReference});
    // Text outside the list, and the empty item.
    for (const QString &document : {QStringLiteral("SEWA"), QString()}) {
        messages.clear();
        searchRent(w, 4, document);
        // Exactly one message either way, and only the unknown text starts with "Jenis Setoran
        // tidak dikenal".
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(messages.texts().constFirst().startsWith(QStringLiteral("Jenis Setoran tidak dikenal")),
                  !document.isEmpty());
        EXPECT_FALSE(saveEnabled(w));
    }
    messages.clear();
    searchRent(w, 4);
    EXPECT_EQ(noMessages(), QString());
    // The rent is 750,000, with no interest or penalty.
    EXPECT_EQ(shown(w, "edtpajak"), QStringLiteral("750.000"));
    EXPECT_EQ(shown(w, "dateentrysspd"), QStringLiteral("10/04/2024")) << "the payment date";
    press(w, "btsimpan");
    EXPECT_EQ(noMessages(), QString());
    // A single SKPD row on the rent account, with interest and penalty 0, dated by payment day 10.
    EXPECT_EQ(rows(BookedRows), QStringList{QStringLiteral("SKPD|750000|0|0||750000|4|23|0|||24|4|10")});
    // AYSU and KDTAG are copied from the order.
    EXPECT_EQ(rows(QStringLiteral("SELECT AYSU, KDTAG FROM \"seto\"")), QStringList{QStringLiteral("J|J")});
    EXPECT_EQ(validations(), QStringList{QStringLiteral("Y|") + TellerStamp + QStringLiteral("|240415")});
    ASSERT_EQ(previews.count(), 1);
    expectOnPage(pageOf(0), {": O0-106", ": SKPD", "750.000", "SA-01"});
    searchRent(w, 4);
    // Searching again after booking is refused as already booked.
    EXPECT_EQ(messages.texts().constLast(), AlreadyBooked);
}

TEST_F(TellerWindowsTest, AnOrderBookedInAnyBankWindowIsRefusedByEveryOther)
{
    struct Window {
        const char *what;
        std::function<platform::ui::WorkWindow *()> open;
        std::function<void(QWidget *)> search;
    };
    // A tax bill of March, paid today: every counter window can find it.
    const QVariantMap bill{{QStringLiteral("NMSU"), QStringLiteral("STPD")},
                           {QStringLiteral("AYSU"), QStringLiteral("T")},
                           {QStringLiteral("RPSET"), 200000},
                           {QStringLiteral("RPSTP"), 200000},
                           {QStringLiteral("BUSKP"), 0},
                           {QStringLiteral("BUSTP"), 4000}};
    // Each window runs its own search for the same STPD bill. The rent window is given the bill's
    // document and account instead of its defaults.
    const Window windows[] = {
        {"today's orders", [this] { return openBank(); },
         [this](QWidget *w) { search(w, {.letter = QStringLiteral("T")}); }},
        {"earlier orders", [this] { return openEarlier(); },
         [this](QWidget *w) { searchEarlier(w, {}, QStringLiteral("STPD")); }},
        {"penalty-only orders", [this] { return openPenaltyOnly(); },
         [this](QWidget *w) {
             search(w, {.letter = QStringLiteral("T"), .account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-01")});
         }},
        {"asset rents", [this] { return openRent(); },
         [this](QWidget *w) {
             searchRent(w, 3, QStringLiteral("STPD"), QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-01"));
         }},
    };
    for (const Window &booking : windows) {
        SCOPED_TRACE(booking.what);
        startAgain();
        addOrder(bill);
        platform::ui::WorkWindow *w = booking.open();
        booking.search(w);
        ASSERT_EQ(noMessages(), QString());
        press(w, "btsimpan");
        // Booking the bill writes two seto rows.
        ASSERT_EQ(count("seto"), 2);
        // Every window, including the one that booked, must now refuse the bill and keep saving
        // disabled.
        for (const Window &other : windows) {
            SCOPED_TRACE(other.what);
            messages.clear();
            platform::ui::WorkWindow *o = other.open();
            other.search(o);
            EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
            EXPECT_FALSE(saveEnabled(o));
        }
        // No window added rows after the first booking.
        EXPECT_EQ(count("seto"), 2);
    }
}

TEST_F(TellerWindowsTest, AnEmptyTaxpayerNumberIsRefusedBeforeAnySearch)
{
    addOrder();
    addGuaranteeOrder();
    // Each entry searches one window with the taxpayer number left empty. The rent window has its
    // number cleared by hand before its search.
    const std::pair<const char *, std::function<void()>> windows[] = {
        {"earlier orders", [this] { searchEarlier(openEarlier(), {.nopok = 0}); }},
        {"penalty-only orders",
         [this] {
             search(openPenaltyOnly(), {.nopok = 0, .account = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-01")});
         }},
        {"guarantees", [this] { searchPicked(openGuarantee(), 0, 0, {}, 0); }},
        {"asset rents",
         [this] {
             platform::ui::WorkWindow *w = openRent();
             type(w, "enosspd", QString());
             press(w, "cxButton1");
         }},
    };
    for (const auto &[what, searchWithoutNumber] : windows) {
        SCOPED_TRACE(what);
        messages.clear();
        searchWithoutNumber();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" Nopok Tidak Boleh Kosong...!!!")});
    }
    // No order is stamped, and no booked row or receipt is written.
    EXPECT_EQ(validations(), QStringList{QStringLiteral("||")});
    EXPECT_EQ(count("seto") + count("jator"), 0);
}

TEST_F(TellerWindowsTest, ALooseSearchBooksTheOneOrderLeftAndAsksToNarrowWhenSeveralWait)
{
    addOrder();
    // A second order of the same taxpayer, for month 2, so a search without a month matches two
    // orders.
    addOrder({{QStringLiteral("BLP"), 2}, {QStringLiteral("NOSSP"), QStringLiteral("SSPD-02")}});
    platform::ui::WorkWindow *w = openEarlier();
    searchEarlier(w, {.month = QString()});
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::SeveralOrders});
    EXPECT_FALSE(saveEnabled(w));
    messages.clear();
    // Typing month 02 narrows the search to the second order, which is then booked.
    searchEarlier(w, {.month = QStringLiteral("02")});
    press(w, "btsimpan");
    EXPECT_EQ(noMessages(), QString());
    // One left: the loose search finds it; once it is booked, none is left.
    searchEarlier(w, {.month = QString()});
    EXPECT_EQ(shown(w, "NOSSP"), QStringLiteral("SSPD-01"));
    press(w, "btsimpan");
    // Both references are now booked, so the last loose search finds nothing left.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT NOSSP FROM \"seto\" ORDER BY NOSSP")),
              (QStringList{QStringLiteral("SSPD-01"), QStringLiteral("SSPD-02")}));
    searchEarlier(w, {.month = QString()});
    EXPECT_EQ(messages.texts(), QStringList{AlreadyBooked});
}

TEST_F(TellerWindowsTest, AnOrderWhoseDatesFormNoDateIsNamedAndNotBooked)
{
    // February 30 as an entry date and month 13 as a payment month cannot form dates. The message
    // names the date, the reference, the taxpayer and the period.
    const struct {
        const char *what;
        bool rent;
        QVariantMap order;
        const char *named;
    } cases[] = {
        {"the entry date of an earlier order",
         false,
         {{QStringLiteral("BLESSP"), 2}, {QStringLiteral("HRESSP"), 30}},
         "Tanggal Entry SSPD Referensi SSPD-01 (NOPOK 1001, Masa /3/24)"},
        {"the payment date of a rent",
         true,
         {{QStringLiteral("BLSET"), 13}},
         "Tanggal Setor Referensi SA-01 (NOPOK 1001, Masa /4/24)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        platform::ui::WorkWindow *w = nullptr;
        if (c.rent) {
            addRentOrder(c.order);
            w = openRent();
            searchRent(w, 4);
        } else {
            addOrder(c.order);
            w = openEarlier();
            searchEarlier(w, {});
        }
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().constFirst().startsWith(QString::fromLatin1(c.named)))
            << messages.texts().constFirst().toStdString();
        EXPECT_FALSE(saveEnabled(w));
        // Nothing is booked, and the order keeps an empty stamp.
        EXPECT_EQ(count("seto"), 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT KETBPD FROM \"setbpd\"")), QStringList{QString()});
    }
}

TEST_F(TellerWindowsTest, ABookingWhoseSecondWriteFailsLeavesTheOrderUnflaggedAndNoReceipt)
{
    addOrder();
    addGuaranteeOrder();
    platform::ui::WorkWindow *earlier = openEarlier();
    searchEarlier(earlier, {});
    platform::ui::WorkWindow *guarantee = openGuarantee();
    searchPicked(guarantee, 0, 0);
    // Writes to seto and jator fail from here on; both windows have already found their orders.
    failWritesTo(QStringLiteral("seto"));
    failWritesTo(QStringLiteral("jator"));
    for (platform::ui::WorkWindow *w : {earlier, guarantee}) {
        messages.clear();
        press(w, "btsimpan");
        // Each save shows exactly one message, of the error kind.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error);
    }
    // Neither order keeps a stamp, no booked row or receipt exists, and no preview is shown.
    EXPECT_EQ(validations(), QStringList{QStringLiteral("||")});
    EXPECT_EQ(rows(QStringLiteral("SELECT BPD, KETBPD FROM \"jabpd\"")), QStringList{QStringLiteral("|")});
    EXPECT_EQ(count("seto"), 0);
    EXPECT_EQ(count("jator"), 0);
    EXPECT_EQ(previews.count(), 0);
}

// The second teller's booking of the guarantee order, its transaction held
// open before it commits.
[[maybe_unused]] const bool guaranteeJob = secondworkstation::registerJob(
    QStringLiteral("guaranteebooking"), [](qint64 nopok, const QString &, const std::function<void()> &beforeCommit) {
        // The transaction spans the whole booking, so nothing it writes is committed until after
        // beforeCommit returns.
        platform::db::Transaction held(platform::db::Connection::record());
        // The job searches the guarantee book for taxpayer nopok in year 24, on any account.
        bank::OrderSearch s;
        s.book = bank::OrderBook::Guarantee;
        s.nopok = nopok;
        s.year = 24;
        s.wholePeriod = false;
        s.anyAccount = true;
        bank::BookingFormat f;
        f.stampRows = false;
        // A non-empty refusal becomes the job's result without calling beforeCommit or committing.
        const QString refusal = bank::BookOrder(s, f);
        if (!refusal.isEmpty())
            return refusal;
        beforeCommit();
        held.commit();
        // An empty result means the booking was committed.
        return QString();
    });

TEST_F(TellerWindowsTest, TwoTellersBookingOneGuaranteeAtTheSameMomentBookItOnce)
{
    addGuaranteeOrder();
    platform::ui::WorkWindow *w = openGuarantee();
    searchPicked(w, 0, 0);
    ASSERT_TRUE(saveEnabled(w));
    // The peer runs the guaranteebooking job for the same taxpayer as a second teller.
    secondworkstation::Peer peer(appPath(), Nopok, QStringLiteral("Teller Dua"), 1000,
                                 QStringLiteral("guaranteebooking"));
    // Waits until the peer has booked and is holding its transaction open.
    ASSERT_TRUE(peer.waitUntilHolding());
    // This save runs while the peer's booking is still uncommitted.
    press(w, "btsimpan");
    // The peer commits and reports stored, while this window is refused as already stamped,
    // leaving one receipt and no preview.
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(), QStringList{Stamped});
    EXPECT_EQ(count("jator"), 1);
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(TellerWindowsTest, TheSearchOfAnyDayReadsTheOrdersByTheirIndexedKeys)
{
    // EXPLAIN QUERY PLAN is SQLite syntax, so on PostgreSQL the test is skipped.
    if (onPostgres())
        GTEST_SKIP() << "the plan is read on the embedded engine";
    bank::OrderSearch s;
    s.nopok = Nopok;
    s.year = 24;
    s.wholePeriod = false;
    s.pend = 4;
    s.pad = 1;
    s.pjk = 4;
    s.ayt = 23;
    // An SKPD rent search for year 24 on PJK 4 and AYT 23.
    s.document = {bank::DocumentType::Skpd, false};
    s.rentKind = true;
    // Ten years of orders would be read whole without an index: the plan
    // searches each table by an index that leads with the taxpayer and year.
    const std::pair<bool, const char *> tables[] = {{false, "USING INDEX setbpd_wp_ayat_idx"},
                                                    {true, "USING INDEX jabpd_key"}};
    for (const auto &[guarantee, index] : tables) {
        // The counter book is searched on its account, the guarantee book on any account.
        s.book = guarantee ? bank::OrderBook::Guarantee : bank::OrderBook::Counter;
        s.anyAccount = guarantee;
        platform::db::BoundStatement plan = bank::OrderSearchStatement(s);
        // The statement built for the search is prefixed so it returns the plan instead of rows,
        // with the same bound values.
        plan.sql.prepend(QStringLiteral("EXPLAIN QUERY PLAN "));
        platform::db::Query q;
        plan.applyTo(q);
        q.open();
        QStringList details;
        for (q.first(); !q.eof(); q.next())
            details << q.asString(QStringLiteral("detail"));
        ASSERT_FALSE(details.isEmpty());
        // The first plan step must be an index SEARCH, not a full scan, and must use the named
        // index.
        EXPECT_TRUE(details.constFirst().startsWith(QStringLiteral("SEARCH")) &&
                    details.constFirst().contains(QString::fromLatin1(index)))
            << details.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
