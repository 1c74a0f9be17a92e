/*
 * Drives one late hotel return through the office's windows from start to finish, checking the
 * database and the printed pages after each step. The fixture pins the server clock to the morning
 * of 20 June 2024. It also seeds the district and sub-district that the registration lookups
 * offer. Each step opens its window through the menu, fills widgets by object name and presses
 * save, then calls noMessages before reading stored rows. The steps must run in this order: the
 * return needs the registered taxpayer 5005, the counter reads the return's tax and interest, and
 * the bank reads the counter's order.
 */
#include "BooksFixture.h"

#include "rules/Money.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTest>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// The office's main road through its windows, on the day the late return is
// received, paid and validated: registration, a hotel return for March 2024
// received on 20 June (three months late), its payment at the counter, the
// bank's validation of the order, and the hotel's receipts book of that day.
class MainRoadTest : public testsupport::BooksTest {
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // The receipt date printed in the book, 20/06/2024 and Tanggal 20 Juni 2024, follows from
        // this pinned moment rather than from the real clock.
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 6, 20), QTime(9, 15)));
        // The registration lookups can offer "Kota - 4" and "Melati - 9" only once these rows
        // exist; the sub-district row carries its district's KEC 4.
        exec(QStringLiteral("INSERT INTO \"tabkec\" (KEC, NMKEC) VALUES (4, 'Kota')"));
        exec(QStringLiteral("INSERT INTO \"tabkel\" (KEC, KEL, NMKEL) VALUES (4, 9, 'Melati')"));
    }
    // Runs a query that returns one value and gives it back as display text, so counts and amounts
    // compare as strings such as "1" or "1234568".
    QString stored(const QString &sql) { return platform::db::displayText(scalar(sql)); }
    // Reads the "text" property of the named child; a missing child gives an empty string, so the
    // comparison fails instead of dereferencing null.
    static QString shown(QWidget *w, const char *name)
    {
        QObject *o = child<QObject>(w, QString::fromLatin1(name));
        return o ? o->property("text").toString() : QString();
    }
    // Passes only while the number of questions equals the number of recorded texts, so any
    // non-question message fails the step and is printed under the step's name. Clearing
    // afterwards keeps one step's messages out of the next.
    void noMessages(const char *step)
    {
        EXPECT_TRUE(messages.questions().size() == messages.texts().size())
            << step << ": " << messages.texts().join(QLatin1Char('\n')).toStdString();
        messages.clear();
    }
};

TEST_F(MainRoadTest, AReturnRegisteredPaidAndValidatedIsListedInTheDaysBook)
{
    // 1. Registration of the hotel.
    QWidget *w = testsupport::openFromMenu("pdp1_EntryPendaftaranWPBadan", "fpendaftaran");
    ASSERT_NE(w, nullptr);
    choose(w, "cxDBComboBox5", QStringLiteral("3"));
    type(w, "eform", QStringLiteral("5005"));
    type(w, "enamabu", QStringLiteral("Hotel Cempaka"));
    choose(w, "lookkecbu", QStringLiteral("Kota - 4"));
    choose(w, "lookkelbu", QStringLiteral("Melati - 9"));
    choose(w, "cxDBLookupComboBox2", QStringLiteral("HTL1 - Hotel Berbintang"));
    choose(w, "cxDBComboBox1", QStringLiteral("S"));
    press(w, "btsimpan");
    noMessages("registration");
    ASSERT_EQ(stored(QStringLiteral("SELECT BNAMA FROM \"wpr\" WHERE NOPOK = 5005")), QStringLiteral("Hotel Cempaka"));

    // 2. The return of March, received today: late by three months.
    w = testsupport::openFromMenu("pdp2_MenuSuratPemberitahuan_PajakHotel", "FormPendataanHotel");
    ASSERT_NE(w, nullptr);
    type(w, "enopok", QStringLiteral("5005"));
    // Only the year and the month of these dates matter for the return's period, here March 2024.
    child<QDateEdit>(w, QStringLiteral("datetahun"))->setDate(QDate(2024, 1, 1));
    child<QDateEdit>(w, QStringLiteral("datebulan"))->setDate(QDate(2024, 3, 1));
    child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(false);
    press(w, "cxButton1");
    type(w, "cxDBTextEdit1", QStringLiteral("SPT/0324"));
    // The turnover is typed in display format, with dots as thousands separators, and confirmed
    // with Return before the save.
    type(w, "edbomsetbulanan", QStringLiteral("12.345.678"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("edbomsetbulanan")), Qt::Key_Return);
    // Queues a yes answer for a question raised while saving; a question answered this way still
    // satisfies noMessages.
    messages.answer({true});
    press(w, "btsimpan");
    noMessages("return");
    const QString tax = stored(QStringLiteral("SELECT PAJAK FROM \"sptht\" WHERE NOPOK = 5005"));
    const QString interest = stored(QStringLiteral("SELECT BUSPT FROM \"sptht\" WHERE NOPOK = 5005"));
    // 1,234,568 is a tenth of the turnover 12,345,678 (1,234,567.8) rounded to whole rupiah; 6 %
    // of it, 74,074.08, is kept as 74,074.
    ASSERT_EQ(tax, QStringLiteral("1234568"));
    ASSERT_EQ(interest, QStringLiteral("74074")) << "three months of 2 %";

    // 3. Paid at the counter as a return.
    w = testsupport::openFromMenu("str1_EntriSetoranPajakHotel", "FormEntrySetoranPajakv2");
    ASSERT_NE(w, nullptr);
    type(w, "datetahun", QStringLiteral("24"));
    type(w, "datebulan", QStringLiteral("03"));
    type(w, "enopok", QStringLiteral("5005"));
    press(w, "cxButton1");
    // The counter shows tax plus interest, 1,234,568 + 74,074 = 1,308,642, in display format.
    EXPECT_EQ(shown(w, "cxrptotalsetoran"), QStringLiteral("1.308.642"));
    type(w, "cxDBMaskEdit1", QStringLiteral("SSPD-0620"));
    press(w, "btsimpan");
    noMessages("counter");
    // The counter writes exactly one order row, to setbpd.
    ASSERT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM \"setbpd\"")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM \"seto\"")), QStringLiteral("0"))
        << "the counter's payment is no receipt before the bank validates it";
    const QString orderPrincipal = stored(QStringLiteral("SELECT RPSET FROM \"setbpd\""));
    const QString orderInterest = stored(QStringLiteral("SELECT BUSKP FROM \"setbpd\""));
    // The order must carry the return's principal and interest unchanged; the bank step below
    // compares its booked receipts against these two values.
    EXPECT_EQ(orderPrincipal, tax);
    EXPECT_EQ(orderInterest, interest);

    // The book of the day lists nothing yet.
    w = testsupport::openFromMenu("tgh8", "cetaksetoranharian");
    ASSERT_NE(w, nullptr);
    pickDay(w, QDate(2024, 6, 20));
    press(w, "cxButton2");
    // Before validation, seto is empty, so the day's book query must return no rows.
    EXPECT_EQ(main->ZQreport->recordCount(), 0);

    // 4. Validated at the bank the same day.
    w = testsupport::openFromMenu("bpd2", "FormEntrySetoranBankBPDmanual");
    ASSERT_NE(w, nullptr);
    type(w, "datetahun", QStringLiteral("24"));
    type(w, "datebulan", QStringLiteral("03"));
    type(w, "enosspd", QStringLiteral("5005"));
    // The account is entered with key clicks and Return on the focused editor, so the window's key
    // handling runs before the name and amounts below are read.
    auto *account = child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"));
    account->setFocus();
    QTest::keyClicks(account, QStringLiteral("01001"));
    QTest::keyClick(account, Qt::Key_Return);
    EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Hotel Cempaka"));
    EXPECT_EQ(shown(w, "edtbunga"), QStringLiteral("74.074"));
    EXPECT_EQ(shown(w, "edtpajak"), QStringLiteral("1.234.568"));
    EXPECT_EQ(shown(w, "edtJumlahsetor"), QStringLiteral("1.308.642"));
    EXPECT_EQ(shown(w, "NOSSP"), QStringLiteral("SSPD-0620"));
    press(w, "btsimpan");
    noMessages("bank");
    // Validation marks the order BPD = 'Y' and books two receipts: the principal under PJK 1 and
    // the interest under PJK 4, AYT 6, as the following queries select them.
    EXPECT_EQ(stored(QStringLiteral("SELECT BPD FROM \"setbpd\"")), QStringLiteral("Y"));
    ASSERT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM \"seto\"")), QStringLiteral("2"));
    const QString bookedPrincipal = stored(QStringLiteral("SELECT RPSET FROM \"seto\" WHERE PJK = 1"));
    const QString bookedInterest = stored(QStringLiteral("SELECT RPSET FROM \"seto\" WHERE PJK = 4 AND AYT = 6"));
    const QString bookedTotal = stored(QStringLiteral("SELECT SUM(RPSET) FROM \"seto\""));
    EXPECT_EQ(bookedPrincipal, orderPrincipal);
    EXPECT_EQ(bookedInterest, orderInterest);
    ASSERT_GE(previews.count(), 1);
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("1.308.642"))) << "the bank receipt";

    // 5. The hotel's receipts book of the day.
    w = testsupport::openFromMenu("tgh8", "cetaksetoranharian");
    ASSERT_NE(w, nullptr);
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    pickDay(w, QDate(2024, 6, 20));
    press(w, "cxButton2");
    noMessages("book");
    // Each printed row reads slip|name|account name|amount: one row for the principal and one for
    // the interest, both on the same slip.
    EXPECT_EQ(printedRows(main->ZQreport),
              (QStringList{QStringLiteral("SSPD-0620|Hotel Cempaka|Hotel Berbintang|") + bookedPrincipal,
                           QStringLiteral("SSPD-0620|Hotel Cempaka|Bunga Pajak Hotel|") + bookedInterest}));
    const QStringList page = previews.last().page(0);
    // Turns a stored decimal such as "1234568" into the display text "1.234.568"; value() assumes
    // the text parses.
    auto money = [](const QString &stored) { return Money::fromDecimal(stored).value().toDisplay(); };
    // Each line: number, date, slip, name, account, amount; then the total.
    const QStringList lines[] = {
        {QStringLiteral("1"), QStringLiteral("20/06/2024"), QStringLiteral("SSPD-0620"),
         QStringLiteral("Hotel Cempaka"), QStringLiteral("Hotel Berbintang"), money(tax)},
        {QStringLiteral("2"), QStringLiteral("20/06/2024"), QStringLiteral("SSPD-0620"),
         QStringLiteral("Hotel Cempaka"), QStringLiteral("Bunga Pajak Hotel"), money(interest)},
    };
    for (const QStringList &line : lines) {
        // Each line number is searched only after the first "JUMLAH" on the page, so a "1" or "2"
        // among the cells before it is not taken for a line; the cells that follow must then match
        // in order.
        const qsizetype at = page.indexOf(line.first(), page.indexOf(QStringLiteral("JUMLAH")));
        ASSERT_GE(at, 0) << line.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(page.mid(at, line.size()), line) << page.join(QLatin1Char('\n')).toStdString();
    }
    // The last "JUMLAH" labels the total, with its amount in the next cell; that amount must be
    // the sum of both booked receipts, 1,308,642.
    const qsizetype total = page.lastIndexOf(QStringLiteral("JUMLAH"));
    ASSERT_GE(total, 0);
    EXPECT_EQ(page.value(total + 1), money(bookedTotal));
    EXPECT_EQ(money(bookedTotal), QStringLiteral("1.308.642"));
    EXPECT_TRUE(page.contains(QStringLiteral("Tanggal 20 Juni 2024")));
}

} // namespace
