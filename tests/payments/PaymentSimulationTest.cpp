#include "CounterFixture.h"

#include "platform/db/Query.h"

#include <QLabel>
#include <QTest>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// The payment simulation of the hotel tax beside the counter payment of the
// same rows: an assessment long overdue and an underpayment assessment.
class PaymentSimulationTest : public testsupport::CounterTest {
protected:
    void SetUp() override
    {
        CounterTest::SetUp();
        exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                            "NMREK, PCT) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 1, 1, 0, 'Hotel Berbintang', 10)"));
        const QVariantMap hotel{{QStringLiteral("AYT"), 1}};
        // January 2024: PAJAK 1,000,000 due 10 March 2021, over three years ago.
        QVariantMap overdue = dated(QStringLiteral("BSKP"), QDate(2021, 3, 10), hotel);
        overdue.insert({{QStringLiteral("BLP"), 1}, {QStringLiteral("PAJAK"), 1000000}});
        addReturn(overdue, QStringLiteral("sptht"));
        // February 2024: PAJAK 1,234,567 due 10 January 2024, four started months.
        QVariantMap odd = dated(QStringLiteral("BSKP"), QDate(2024, 1, 10), hotel);
        odd.insert({{QStringLiteral("BLP"), 2}, {QStringLiteral("PAJAK"), 1234567}});
        addReturn(odd, QStringLiteral("sptht"));
        // March 2024: an underpayment assessment due 10 January 2024.
        QVariantMap kb = dated(QStringLiteral("BKB"), QDate(2024, 1, 10), hotel);
        kb.insert({{QStringLiteral("NOKB"), 5},
                   {QStringLiteral("RPKB"), 1000000},
                   {QStringLiteral("NAKB"), 250000},
                   {QStringLiteral("BUKB"), 20000},
                   {QStringLiteral("PAJAKP"), 1000000}});
        addReturn(kb, QStringLiteral("sptht"));
    }
    payments::PaymentWindow *openSimulation()
    {
        return testsupport::openFromMenu<payments::PaymentWindow>(
            "Mpenagihan_SimulasiPerhitunganDenda_SimulasiPajakHotel", "FormSimulasiSetoranPajakv2");
    }
    payments::PaymentWindow *openHotelCounter()
    {
        return testsupport::openFromMenu<payments::PaymentWindow>("str1_EntriSetoranPajakHotel",
                                                                  "FormEntrySetoranPajakv2");
    }
    // Every row of every table of the database, as text: what "no table changed" compares.
    QStringList everyRow()
    {
        QStringList tables;
        platform::db::Query names;
        names.setSql(onPostgres() ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                                   "table_schema = 'public' AND table_type = 'BASE TABLE'")
                                  : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        names.open();
        for (names.first(); !names.eof(); names.next())
            tables << names.valueAt(names.recNo(), 0).toString();
        tables.sort();
        QStringList rows;
        for (const QString &table : tables)
            rows << rowsOf(table);
        return rows;
    }
};

TEST_F(PaymentSimulationTest, TheSimulationQuotesWhatTheCounterCharges)
{
    const struct {
        const char *month, *basis;
        const char *interest, *penalty, *total;
    } cases[] = {
        // Over 24 months: capped at 24, 48 %, as the counter charges.
        {"01", "SKPD", "0", "480.000", "1.480.000"},
        // 8 % of 1,234,567 is 98,765.36: rounded half up to whole rupiah.
        {"02", "SKPD", "0", "98.765", "1.333.332"},
        // Four months of 2 % of RPKB, and the increase NAKB added.
        {"03", "SKPDKB", "20.000", "330.000", "1.350.000"},
    };
    auto *simulation = openSimulation();
    ASSERT_NE(simulation, nullptr);
    EXPECT_EQ(child<QLabel>(simulation, QStringLiteral("lblnamaform"))->text(),
              QStringLiteral("Form Simulasi Setoran Pajak Hotel"));
    QStringList quoted;
    for (const auto &c : cases) {
        search(simulation, QStringLiteral("24"), QString::fromLatin1(c.month), QString::fromLatin1(c.basis));
        EXPECT_TRUE(messages.texts().isEmpty()) << c.month << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(text(simulation, "cxrpbunga"), QString::fromLatin1(c.interest)) << c.month;
        EXPECT_EQ(text(simulation, "cxrpdenda"), QString::fromLatin1(c.penalty)) << c.month;
        EXPECT_EQ(text(simulation, "cxrptotalsetoran"), QString::fromLatin1(c.total)) << c.month;
        EXPECT_FALSE(saveEnabled(simulation)) << c.month;
    }
    // The counter shows the same amounts for the same rows, and charges them.
    auto *counter = openHotelCounter();
    for (const auto &c : cases) {
        search(counter, QStringLiteral("24"), QString::fromLatin1(c.month), QString::fromLatin1(c.basis));
        EXPECT_EQ(text(counter, "cxrpdenda"), QString::fromLatin1(c.penalty)) << c.month;
        EXPECT_EQ(text(counter, "cxrptotalsetoran"), QString::fromLatin1(c.total)) << c.month;
    }
    search(counter, QStringLiteral("24"), QStringLiteral("01"), QStringLiteral("SKPD"));
    pay(counter, QStringLiteral("SSPD-1"), QStringLiteral("1.480.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(money(scalar(QStringLiteral("SELECT DDSKP FROM \"setbpd\""))), rp(480000));
}

TEST_F(PaymentSimulationTest, NothingTheSimulationDoesChangesAnyTable)
{
    shellState().OperatorName = QStringLiteral("kolbandir");
    const QStringList before = everyRow();
    auto *w = openSimulation();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("24"), QStringLiteral("02"), QStringLiteral("SKPD"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("98.765"));
    // Counted to another day: 10 April 2024 is three started months after 10 January, 6 %.
    type(w, "cxDateEdit1", QStringLiteral("10/04/2024"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("cxDateEdit1")), Qt::Key_Return);
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("74.074"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.308.641"));
    // The clerk types as for a payment and presses every button.
    type(w, "cxDBMaskEdit1", QStringLiteral("SSPD-X"));
    press(w, "btsimpan");
    w->simpan();
    press(w, "btcetak");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // The slip previewed: the amounts and the total in words.
    ASSERT_EQ(previews.count(), 1);
    const QStringList page = previews.last().page(0);
    for (const QString &shown :
         {QStringLiteral(": Pabrik Es Sejuk"), QStringLiteral(": 02/2024"), QStringLiteral(": SKPD"),
          QStringLiteral("1.234.567"), QStringLiteral("74.074"), QStringLiteral("1.308.641"),
          QStringLiteral("Terbilang:  Satu Juta Tiga ratus Delapan Ribu Enam ratus Empat puluh Satu Rupiah")})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.join(QLatin1Char('\n')).toStdString();

    press(w, "btkeluar");
    testsupport::processEvents();
    EXPECT_EQ(everyRow(), before);
}

} // namespace
