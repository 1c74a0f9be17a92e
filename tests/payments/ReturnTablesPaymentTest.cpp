/*
 * Opens the payment window of each return table from its own menu entry, then checks what the
 * window shows, what it stores in the return row and in setbpd or seto, and the audit line it
 * writes. SetUp seeds one tblrek account per AYT. addFiledReturn inserts the March 2024 return
 * that each test then finds by searching year 24 and month 03. The tests use PaymentTest helpers
 * such as search, pay, scalar, count and audit; columnOf narrows scalar to the March 2024 row of
 * Nopok so a test can read one stored column.
 */
#include "PaymentFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// The returns of every tax kind paid through their own menu entries.
class ReturnTablesPaymentTest : public testsupport::PaymentTest {
protected:
    // The base SetUp runs first so the fixture database exists before the accounts go in. The five
    // rows differ only in AYT and NMREK, and each window is expected to show the NMREK of the
    // account whose AYT matches its return.
    void SetUp() override
    {
        PaymentTest::SetUp();
        const struct {
            int ayt;
            const char *name;
        } accounts[] = {{1, "Hotel Berbintang"},
                        {2, "Restoran"},
                        {3, "Tontonan Film/Bioskop"},
                        {7, "Parkir Gedung"},
                        {9, "Sarang Burung Walet"}};
        // AYT and NMREK are bound by position to :p0 and :p1.
        for (const auto &a : accounts)
            exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                                "SUB, NMREK, PCT) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, :p0, 1, 0, :p1, 10)"),
                 {a.ayt, QString::fromLatin1(a.name)});
    }
    // A filed return of March 2024 of the tax kind: tax 600,000 with 12,000
    // late-return interest, not assessed.
    void addFiledReturn(const QString &table, int ayt, const QVariantMap &columns = {})
    {
        // The defaults give a total of 612,000: the 600,000 principal plus BUSPT 12,000. RPOMZ
        // 6,000,000 keeps a restaurant return above its turnover floor.
        QVariantMap row{{QStringLiteral("AYT"), ayt},
                        {QStringLiteral("PAJAK"), 600000},
                        {QStringLiteral("RPSKP"), 600000},
                        {QStringLiteral("RPSSKP"), 600000},
                        {QStringLiteral("BUSPT"), 12000},
                        {QStringLiteral("RPOMZ"), 6000000},
                        {QStringLiteral("NOSKP"), QVariant()},
                        {QStringLiteral("NOUSKP"), QVariant()},
                        {QStringLiteral("CARA"), QStringLiteral("S")}};
        // QVariantMap::insert overwrites equal keys, so a caller's HRP, PAJAK, BLP or RPOMZ
        // replaces the default.
        row.insert(columns);
        addReturn(row, table);
    }
    // The where text is appended verbatim after BLP = 3, so it must begin with a space and AND, as
    // in " AND HRP = 5". Field and table are spliced into the SQL text; only Nopok is bound.
    QVariant columnOf(const QString &table, const char *field, const QString &where = {})
    {
        return scalar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE NOPOK = :p0 AND THP = 24 AND BLP = 3%3")
                          .arg(QString::fromLatin1(field), table, where),
                      {Nopok});
    }
};

TEST_F(ReturnTablesPaymentTest, EachTaxPaysItsReturnThroughItsOwnEntry)
{
    const struct {
        const char *entry, *window, *table;
        int ayt;
        const char *account;
        bool dayShown;
    } cases[] = {
        {"str1_EntriSetoranPajakHotel", "FormEntrySetoranPajakv2", "sptht", 1, "Hotel Berbintang", true},
        {"str1_EntriSetoranPajakRestoran", "FormEntrySetoranPajakv2", "sptrm", 2, "Restoran", true},
        {"str1_EntriSetoranPajakHiburan", "FormEntrySetoranPajakv2", "spthi", 3, "Tontonan Film/Bioskop", true},
        {"str1_EntriSetoranPajakParkir", "FormEntrySetoranPajakv2", "sptpk", 7, "Parkir Gedung", true},
        {"str1_EntriSetoranPajakBurungWalet", "FormEntrySetoranPajakv2", "sptbr", 9, "Sarang Burung Walet", false},
        {"str2_PajakHotel", "FormEntrySetoranPajakTransferv2", "sptht", 1, "Hotel Berbintang", true},
        {"str2_PajakRestoran", "FormEntrySetoranPajakTransferv2", "sptrm", 2, "Restoran", true},
        {"str2_PajakHiburan", "FormEntrySetoranPajakTransferv2", "spthi", 3, "Tontonan Film/Bioskop", true},
        {"str2_PajakParkir", "FormEntrySetoranPajakTransferv2", "sptpk", 7, "Parkir Gedung", true},
    };
    // All cases share one database. Each return is added, paid and then deleted, so sptht, sptrm,
    // spthi and sptpk, which each appear under both a counter and a transfer entry, start empty
    // for the second entry.
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        // The transfer flag comes from the window name, not the menu entry, and decides whether
        // seto or setbpd is checked below.
        const bool transfer = QString::fromLatin1(c.window).contains(QLatin1String("Transfer"));
        const std::string what = c.entry;
        addFiledReturn(table, c.ayt);
        auto *w = testsupport::openFromMenu<payments::PaymentWindow>(c.entry, c.window);
        ASSERT_NE(w, nullptr) << what;
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnmtabel"))->text(), table) << what;
        EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SPTPD")) << what;
        // dayShown is false only for sptbr, the one table whose window hides the cxhari day box.
        EXPECT_EQ(child<QCheckBox>(w, QStringLiteral("cxhari"))->isVisibleTo(w), c.dayShown) << what;
        search(w, QStringLiteral("24"), QStringLiteral("03"));
        EXPECT_TRUE(messages.texts().isEmpty()) << what << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QString::fromLatin1(c.account)) << what;
        // A return bears the interest stored with it and no penalty.
        EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("612.000")) << what;
        pay(w, QStringLiteral("SSPD-%1").arg(c.ayt), QStringLiteral("612.000"));
        EXPECT_TRUE(messages.texts().isEmpty()) << what << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(money(columnOf(table, "RPSSP")), rp(600000)) << what;
        EXPECT_EQ(columnOf(table, "NOSSP").toString(), QStringLiteral("SSPD-%1").arg(c.ayt)) << what;
        // A transfer books receipts in seto and a counter payment writes an order in setbpd. In
        // seto, AYT 6 with JEN equal to the tax kind picks the interest row, and AYT equal to the
        // account picks the principal row. In setbpd, BUSKP holds the 12,000 interest.
        if (transfer) {
            EXPECT_EQ(
                scalar(QStringLiteral("SELECT COUNT(*) FROM \"seto\" WHERE JEN = :p0 AND AYT = 6"), {c.ayt}).toInt(), 1)
                << what << ": the interest under PJK 4, AYT 6, JEN the tax kind";
            EXPECT_EQ(money(scalar(QStringLiteral("SELECT RPSET FROM \"seto\" WHERE AYT = :p0"), {c.ayt})), rp(600000))
                << what;
        } else {
            EXPECT_EQ(money(scalar(QStringLiteral("SELECT BUSKP FROM \"setbpd\" WHERE AYT = :p0"), {c.ayt})), rp(12000))
                << what;
        }
        EXPECT_TRUE(audit().constLast().startsWith(QStringLiteral("Entri data Penyetoran ") +
                                                   QString::fromLatin1(c.account) + QStringLiteral(" TH:24 BL:3")))
            << what;
        // Paid for the next entry of the same table.
        exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
    }
    // Over all cases, five counter entries write one setbpd row each and four transfers write two
    // seto rows each, interest and principal, hence 8. Deleting the return rows leaves both tables
    // untouched.
    EXPECT_EQ(count(QStringLiteral("setbpd")), 5);
    EXPECT_EQ(count(QStringLiteral("seto")), 8);
}

TEST_F(ReturnTablesPaymentTest, AOneDayReturnIsFoundByItsDayBesideTheMonthlyOne)
{
    addFiledReturn(QStringLiteral("sptht"), 1);
    // Both rows are March 2024 hotel returns of Nopok. The second one has HRP 5 and PAJAK 50,000,
    // so its total is 50,000 plus the default BUSPT 12,000 = 62,000. Ticking cxhari with day 05
    // makes the search pick it over the monthly row.
    addFiledReturn(QStringLiteral("sptht"), 1, {{QStringLiteral("HRP"), 5}, {QStringLiteral("PAJAK"), 50000}});
    auto *w =
        testsupport::openFromMenu<payments::PaymentWindow>("str1_EntriSetoranPajakHotel", "FormEntrySetoranPajakv2");
    child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(true);
    type(w, "datehari", QStringLiteral("05"));
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("62.000"));
    pay(w, QStringLiteral("SSPD-5"), QStringLiteral("62.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(columnOf(QStringLiteral("sptht"), "NOSSP", QStringLiteral(" AND HRP = 5")).toString(),
              QStringLiteral("SSPD-5"));
    // The monthly row stays unpaid, which shows the payment wrote only the row matched by HRP.
    EXPECT_TRUE(columnOf(QStringLiteral("sptht"), "NOSSP", QStringLiteral(" AND HRP IS NULL")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT HRP FROM \"setbpd\"")).toInt(), 5);
    // The slip prints the day's return.
    EXPECT_TRUE(previews.last().page(0).contains(QStringLiteral("62.000")));

    // Unticked, the monthly return is found.
    child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(false);
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("612.000"));
    // Save stays enabled, so the monthly return can still be paid after the day's return was.
    EXPECT_TRUE(saveEnabled(w));
}

TEST_F(ReturnTablesPaymentTest, ARestaurantReturnBelowTheTurnoverFloorCannotBePaidAsAReturn)
{
    // RPOMZ 4,999,999 is one rupiah under the floor.
    addFiledReturn(QStringLiteral("sptrm"), 2, {{QStringLiteral("BLP"), 3}, {QStringLiteral("RPOMZ"), 4999999}});
    auto *w =
        testsupport::openFromMenu<payments::PaymentWindow>("str1_EntriSetoranPajakRestoran", "FormEntrySetoranPajakv2");
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Omset Rumah makan dibawah 5.000.000.")});
    EXPECT_FALSE(saveEnabled(w));
    type(w, "cxDBMaskEdit1", QStringLiteral("SSPD-R"));
    // simpan is called directly, past the disabled save button, to show that a refused search
    // leaves nothing to store.
    w->simpan();
    EXPECT_TRUE(columnOf(QStringLiteral("sptrm"), "NOSSP").isNull());
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
    // The operation refuses it too.
    payments::Payment p;
    p.row = {QStringLiteral("sptrm"), Nopok, 24, 3, 0};
    p.slipNumber = QStringLiteral("SSPD-R");
    p.slipEntryDate = p.receiptDate = p.penaltyDate = QDate(2024, 4, 15);
    // PayReturn returns an empty string on success and the refusal text otherwise; here that is
    // the same text the window showed.
    EXPECT_EQ(payments::PayReturn(p), QStringLiteral("Omset Rumah makan dibawah 5.000.000."));
    // 5,000,000 itself passes.
    exec(QStringLiteral("UPDATE \"sptrm\" SET RPOMZ = 5000000"));
    messages.clear();
    // The earlier message is cleared first so an empty list proves this search raised none.
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(saveEnabled(w));
}

TEST_F(ReturnTablesPaymentTest, TheGroundwaterTableOffersTheCommonLayoutAndItsTierColumns)
{
    // Reads only column names: WHERE 1 = 0 returns no rows. Names are uppercased so the comparison
    // ignores the case each backend reports.
    auto columns = [](const char *table) {
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT * FROM \"%1\" WHERE 1 = 0").arg(QString::fromLatin1(table)));
        q.open();
        QStringList names;
        for (const QString &f : q.fieldNames())
            names << f.toUpper();
        return names;
    };
    QStringList groundwater{QStringLiteral("VOLUM"), QStringLiteral("VOL"), QStringLiteral("HRGA")};
    // Each of the six families adds its bare name and then slots 1 to 6, so the tier block holds 3
    // + 6 × 7 = 45 names, in this order.
    for (const char *family : {"NBER", "NTUK", "NLIH", "NFAK", "NVOL", "NPNA"}) {
        groundwater << QString::fromLatin1(family);
        for (int slot = 1; slot <= 6; ++slot)
            groundwater << QString::fromLatin1(family) + QString::number(slot);
    }
    // Then the street, as on every return table.
    EXPECT_EQ(columns("sptibt"), columns("sptlayout") + groundwater + QStringList{QStringLiteral("KDJLN")});
    // One return per taxpayer and month.
    addReturn();
    // A second addReturn with the same defaults must throw DbError instead of adding a row.
    EXPECT_THROW(addReturn(), platform::db::DbError);
}

} // namespace
