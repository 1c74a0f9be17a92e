/*
 * Tests the interest and penalty paid on their own for a late tax. LateChargesRule calls
 * payments::LateChargesOf directly on a DocumentAmounts row. The LateChargesTest cases seed one
 * taxpayer row with addDocuments and open the counter or transfer window. They search a period and
 * basis, may recount with pickPenaltyDate, and then pay. They compare the rows in setbpd for the
 * counter or seto for transfer, the unchanged sptibt row, the audit entries and the printed page.
 * clearPayments resets those tables and recorders between cases. Two jobs registered at load let a
 * second workstation process pay the same charges inside a held transaction, so concurrent saves
 * can be tested.
 */
#include "CounterFixture.h"

#include "payments/LateChargePayment.h"
#include "payments/rules/PaymentCharges.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using payments::Basis;
using payments::Channel;
using testsupport::child;
using testsupport::choose;
using testsupport::openFromMenu;
using testsupport::press;
using testsupport::type;

namespace {

using Cols = std::initializer_list<std::pair<const char *, QVariant>>;
// Columns and their values by name.
QVariantMap cols(Cols list)
{
    QVariantMap map;
    // QVariantMap::insert replaces an existing key, so a column named twice keeps its last value.
    for (const auto &[column, value] : list)
        map.insert(QString::fromLatin1(column), value);
    return map;
}
// Wraps Latin-1 text as a QString variant, so string columns compare as text and not as char
// pointers.
QVariant t(const char *text) { return QString::fromLatin1(text); }

// The late charges of a row by the document paid and the channel, counted
// at the search or again to a penalty date the clerk picked.
TEST(LateChargesRule, ChargesAreCountedOnDatesFromTheDocumentsDueDateAndCapped)
{
    // One row serves every case: 2 % a month of the 1,000,000 tax is 20,000, and the return's
    // stored interest is 30,000. A day past the deadline gives 30,000 + 20,000 = 50,000.
    payments::DocumentAmounts row;
    row.pajak = Money::rupiah(1000000);
    row.buspt = Money::rupiah(30000);
    row.bustp = Money::rupiah(25000);
    row.bukb = Money::rupiah(20000);
    row.rpkb = Money::rupiah(1000005);
    // fromDecimal returns an optional; the literal is known to parse, so it is dereferenced
    // without a check.
    row.bungarp = *Money::fromDecimal(u"0.1");
    row.returnDeadline = QDate(2023, 1, 31);
    row.assessmentDue = QDate(2024, 2, 10);
    row.underpaymentDue = QDate(2024, 1, 10);
    const struct {
        const char *what;
        Basis basis;
        Channel channel;
        QDate entry, penalty;
        bool recounted;
        qint64 interest, penalty_;
    } cases[] = {
        // A return: the stored interest and 2 % a month from the deadline to the entry date.
        {"paid on the deadline", Basis::Sptpd, Channel::Counter, {2023, 1, 31}, {}, false, 30000, 0},
        {"a day later", Basis::Sptpd, Channel::Counter, {2023, 2, 1}, {}, false, 50000, 0},
        // 31 January steps to 28 February and 28 March: 29 March is the third month.
        {"stepped day shortened", Basis::Sptpd, Channel::Counter, {2023, 3, 28}, {}, false, 70000, 0},
        {"after the shortened day", Basis::Sptpd, Channel::Counter, {2023, 3, 29}, {}, false, 90000, 0},
        // 30 started months count 24: 48 %.
        {"capped", Basis::Sptpd, Channel::Transfer, {2025, 7, 15}, {}, false, 510000, 0},
        // Counted again at the counter to a picked date: the penalty alone, without the stored interest.
        {"recounted at the counter", Basis::Sptpd, Channel::Counter, {2023, 1, 1}, {2023, 2, 1}, true, 20000, 0},
        {"recounted by transfer", Basis::Sptpd, Channel::Transfer, {2023, 1, 1}, {2023, 2, 1}, true, 50000, 0},
        // An assessment: no penalty month on its due date, one the day after.
        {"assessment on its due date", Basis::Skpd, Channel::Counter, {}, {2024, 2, 10}, false, 30000, 0},
        {"assessment a day late", Basis::Skpd, Channel::Counter, {}, {2024, 2, 11}, false, 30000, 20000},
        // By transfer an assessment is charged at the search as a return is, once recounted from its due date.
        {"assessment by transfer", Basis::Skpd, Channel::Transfer, {2023, 2, 1}, {2024, 2, 11}, false, 50000, 0},
        {"assessment recounted by transfer",
         Basis::Skpd,
         Channel::Transfer,
         {2023, 2, 1},
         {2024, 2, 11},
         true,
         30000,
         20000},
        {"tax bill", Basis::Stpd, Channel::Counter, {2030, 1, 1}, {2030, 1, 1}, false, 25000, 0},
        // RPKB x 8 % = 80,000.40, with 0.10 added: 80,000.50, rounded half up once.
        {"underpayment", Basis::Skpdkb, Channel::Counter, {}, {2024, 4, 15}, false, 20000, 80001},
        {"underpayment by transfer", Basis::Skpdkb, Channel::Transfer, {2024, 4, 15}, {2024, 4, 15}, false, 20000, 0},
        {"underpayment recounted by transfer", Basis::Skpdkb, Channel::Transfer, {}, {2024, 4, 15}, true, 20000, 80001},
    };
    for (const auto &c : cases) {
        // The third argument carries the entry date, the picked penalty date and whether the clerk
        // asked for a recount. Cases leave a date empty where the basis and channel do not read
        // it.
        const std::optional<payments::Charges> charges =
            payments::LateChargesOf(c.basis, c.channel, row, {c.entry, c.penalty, c.recounted});
        ASSERT_TRUE(charges) << c.what;
        EXPECT_EQ(charges->interest, Money::rupiah(c.interest)) << c.what;
        EXPECT_EQ(charges->penalty, Money::rupiah(c.penalty_)) << c.what;
        // Every case checks that principal stays zero, whatever the basis or channel.
        EXPECT_EQ(charges->principal, Money()) << c.what << ": the tax is not part of the late charges";
    }
    // A due date the count needs, missing: nothing to charge.
    payments::DocumentAmounts undated = row;
    undated.assessmentDue = QDate();
    EXPECT_FALSE(payments::LateChargesOf(Basis::Skpd, Channel::Counter, undated, {{}, {2024, 4, 15}, false}));
}

// Adds to the counter fixture a taxpayer row holding every document, the two late-charge windows,
// recount and cleanup helpers, and the text of the last printed page.
class LateChargesTest : public testsupport::CounterTest {
protected:
    // March 2024 of the groundwater taxpayer with every document: the return
    // (deadline 15 February, interest 30,000), its assessment (1 April, due
    // 10 February), a tax bill (1 March, interest 25,000) and an underpayment
    // assessment (due 10 January; RPKB 1,000,005, BUNGARP 1, BUKB 20,000,
    // PAJAKP 1,000,000). `columns` adds or replaces columns.
    void addDocuments(QVariantMap columns = {})
    {
        QVariantMap row{
            {QStringLiteral("BUSPT"), 30000},   {QStringLiteral("BUSTP"), 25000},    {QStringLiteral("NOSTP"), 8},
            {QStringLiteral("RPSTP"), 1525000}, {QStringLiteral("NOKB"), 5},         {QStringLiteral("RPKB"), 1000005},
            {QStringLiteral("BUKB"), 20000},    {QStringLiteral("PAJAKP"), 1000000}, {QStringLiteral("BUNGARP"), 1}};
        setDate(row, QStringLiteral("BSPT"), QDate(2024, 2, 15));
        setDate(row, QStringLiteral("BSKP"), QDate(2024, 2, 10));
        setDate(row, QStringLiteral("STP"), QDate(2024, 3, 1));
        setDate(row, QStringLiteral("BKB"), QDate(2024, 1, 10));
        // Callers' columns go in after the defaults, so taxPaid() can add the paid tax without
        // touching the document figures.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        addReturn(row);
    }
    // The tax of March paid on 11 April with slip "LAMA-01".
    static QVariantMap taxPaid()
    {
        // A nonzero RPSSP marks the tax as paid. The transfer window refuses charges when it is
        // zero, as ATransferOfAReturn shows.
        QVariantMap row{{QStringLiteral("RPSSP"), 1500000}, {QStringLiteral("NOSSP"), QStringLiteral("LAMA-01")}};
        setDate(row, QStringLiteral("SSP"), QDate(2024, 4, 11));
        setDate(row, QStringLiteral("ESSP"), QDate(2024, 4, 11));
        return row;
    }
    // "Penyetoran (BKP) > Setoran Pajak Langsung > Setoran Khusus Denda > Pajak Air Tanah Khusus Denda"
    // and "> Setoran Pajak Transfer > Pembayaran Pajak Khusus Denda > Penyetoran Khusus Denda Air Tanah".
    payments::PaymentWindow *openLateCounter()
    {
        return openFromMenu<payments::PaymentWindow>("str1_SetoranKhususDenda_PajakAirTanahKhususDenda",
                                                     "FormEntrySetoranDendaPajakv2");
    }
    payments::PaymentWindow *openLateTransfer()
    {
        return openFromMenu<payments::PaymentWindow>("str2_PembayaranPajakKhususDenda_PenyetoranKhususDendaAirTanah",
                                                     "FormEntrySetoranDendaPajakTransferv2");
    }
    void pickPenaltyDate(QWidget *w, const QString &date)
    {
        type(w, "cxDateEdit1", date);
        // Return follows the typed date; the charges and messages read right after this call
        // reflect the picked date.
        QTest::keyClick(child<QLineEdit>(w, QStringLiteral("cxDateEdit1")), Qt::Key_Return);
    }
    void clearPayments()
    {
        // Empties both payment tables and the audit table, which the tests read through audit(),
        // and the recorders. This way an order from the last case cannot block the next, and audit
        // sizes count one case only. The sptibt row is kept.
        for (const char *t : {"setbpd", "seto", "tblhistoriproses"})
            exec(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(t)));
        previews.clear();
        messages.clear();
    }
    // Returns the first page of the latest preview as one string, or an empty string when nothing
    // was printed, so contains() simply fails.
    QString page() { return previews.count() ? previews.last().page(0).join(QLatin1Char('\n')) : QString(); }
};

TEST_F(LateChargesTest, EachBasisAtTheCounterOrdersItsChargesAloneAndLeavesTheRowAsItIs)
{
    addDocuments();
    const QStringList before = rowsOf(QStringLiteral("sptibt"));
    const struct {
        const char *basis;
        const char *interest, *penalty, *total;
        Cols order;
        const char *words;
    } cases[] = {
        // Deadline 15 February, entered 15 April: 2 months, 60,000 on top of the stored 30,000.
        {"SPTPD",
         "90.000",
         "0",
         "90.000",
         {{"RPSET", 90000},
          {"BUSKP", 90000},
          {"DDSKP", 1},
          {"DDKB", 0},
          {"PAJAK", 1500000},
          {"RPSSKP", 1500000},
          {"AYSU", QVariant()},
          {"KDTAG", QVariant()}},
         "Terbilang:  Sembilan puluh  Ribu  Rupiah"},
        // Due 10 February, today 15 April: 3 months, 90,000.
        {"SKPD",
         "30.000",
         "90.000",
         "120.000",
         {{"RPSET", 120000},
          {"BUSKP", 30000},
          {"DDSKP", 90000},
          {"DDKB", 0},
          {"PAJAK", 1500000},
          {"RPSSKP", 1500000},
          {"AYSU", QVariant()},
          {"KDTAG", QVariant()}},
         "Terbilang:  Seratus Dua puluh  Ribu  Rupiah"},
        {"STPD",
         "25.000",
         "0",
         "25.000",
         {{"RPSET", 25000},
          {"BUSKP", 25000},
          {"DDSKP", 1},
          {"DDKB", 0},
          {"PAJAK", 1500000},
          {"RPSSKP", 1500000},
          {"AYSU", QStringLiteral("T")},
          {"KDTAG", QStringLiteral("T")}},
         "Terbilang:  Dua puluh Lima Ribu  Rupiah"},
        // Due 10 January: 4 months, 8 % of 1,000,005 plus 1, rounded half up as one sum.
        {"SKPDKB",
         "20.000",
         "80.001",
         "100.001",
         {{"RPSET", 100001},
          {"BUSKP", 20000},
          {"DDSKP", 80001},
          {"DDKB", 80001},
          {"PAJAK", 1000000},
          {"RPSSKP", 1000000},
          {"AYSU", QStringLiteral("K")},
          {"KDTAG", QStringLiteral("K")}},
         "Terbilang:  Seratus  Ribu Satu Rupiah"},
    };
    auto *w = openLateCounter();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(),
              QStringLiteral("Form Entry Setoran Denda Pajak Air Tanah"));
    // The window opens on SKPD as its basis; each search below picks its own basis.
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SKPD"));
    for (const auto &c : cases) {
        // Each basis starts from no order, since an order already in setbpd would be refused as
        // already entered.
        clearPayments();
        // The search takes the two-digit year, the month and the basis name shown in the combo
        // box.
        search(w, QStringLiteral("24"), QStringLiteral("03"), QString::fromLatin1(c.basis));
        EXPECT_EQ(shownMessages(), QString()) << c.basis;
        EXPECT_EQ(text(w, "cxrpbunga"), QString::fromLatin1(c.interest)) << c.basis;
        EXPECT_EQ(text(w, "cxrpdenda"), QString::fromLatin1(c.penalty)) << c.basis;
        pay(w, QStringLiteral("DND-1"), QString::fromLatin1(c.total));
        EXPECT_EQ(shownMessages(), QString()) << c.basis;

        // Each case's own columns come first, then the columns every basis shares are merged in;
        // no name appears in both lists.
        QVariantMap expected = cols(c.order);
        // The dates are split into two-digit year, month and day. The payment and slip entry are
        // 24/4/15, the assessment 24/4/1, its due date 24/2/10 and the tax bill 24/3/1, matching
        // the fixture's comment.
        const QVariantMap common = cols({{"NMSU", QString::fromLatin1(c.basis)},
                                         {"RPSKP", 0},
                                         {"NOSSP", QStringLiteral("DND-1")},
                                         {"NOSU", QStringLiteral("17")},
                                         {"TPSET", QStringLiteral("B")},
                                         {"PJK", 1},
                                         {"AYT", 8},
                                         {"JEN", 1},
                                         {"KEC", 2},
                                         {"KEL", 5},
                                         {"HRP", 0},
                                         {"THSET", 24},
                                         {"BLSET", 4},
                                         {"HRSET", 15},
                                         {"THESSP", 24},
                                         {"BLESSP", 4},
                                         {"HRESSP", 15},
                                         {"THSU", 24},
                                         {"BLSU", 4},
                                         {"HRSU", 1},
                                         {"THBSU", 24},
                                         {"BLBSU", 2},
                                         {"HRBSU", 10},
                                         {"THSTP", 24},
                                         {"BLSTP", 3},
                                         {"HRSTP", 1},
                                         {"RPSTP", 1525000},
                                         {"RPKB", 1000005},
                                         {"BUKB", 20000},
                                         {"BUSTP", 0},
                                         {"DDSTP", 0},
                                         {"KDSET", 1},
                                         {"KDBANK", 10},
                                         {"NMUK", QStringLiteral("BKP     kasir  15:04:2409:30:00")}});
        for (auto it = common.cbegin(); it != common.cend(); ++it)
            expected.insert(it.key(), it.value());
        // One order row in setbpd must carry every expected column, with the total as RPSET.
        expectOnlyRow(QStringLiteral("SELECT * FROM \"setbpd\""), expected);
        EXPECT_EQ(rowsOf(QStringLiteral("sptibt")), before) << c.basis << ": the row is loaded, never edited";
        // A counter payment writes only to setbpd; seto stays empty.
        EXPECT_EQ(count(QStringLiteral("seto")), 0) << c.basis;
        // Exactly one audit line per saved case, because clearPayments empties the audit table
        // before each case.
        EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Pemanfaatan Air Tanah TH:24 BL:3 HRP: "
                                                      "KE: Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran")})
            << c.basis;
        // The printed page shows the title, the total, the 1,500,000 tax and the total in words.
        for (const QString &shown :
             {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD) - DENDA"), QString::fromLatin1(c.total),
              QStringLiteral("1.500.000"), QString::fromLatin1(c.words)})
            EXPECT_TRUE(page().contains(shown)) << c.basis << ": " << shown.toStdString() << "\n"
                                                << page().toStdString();
    }
}

TEST_F(LateChargesTest, PickingAPenaltyDateCountsAgainAndAReturnShowsItsMonths)
{
    addDocuments();
    auto *w = openLateCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SPTPD"));
    // The return charged at the search: 30,000 stored plus 2 months of 30,000.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("90.000"));
    // Deadline 15 February, counted to 16 May: 4 started months, the stored interest left out.
    pickPenaltyDate(w, QStringLiteral("16/05/2024"));
    // For a return the recount reports its month count as a message: 4, from 15 February to 16
    // May. That gives 4 × 30,000 = 120,000 without the stored 30,000.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("4")});
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("120.000"));
    pay(w, QStringLiteral("DND-2"), QStringLiteral("120.000"));
    // The recounted figure, not the search's 90,000, is what the order books.
    expectOnlyRow(QStringLiteral("SELECT * FROM \"setbpd\""), cols({{"RPSET", 120000}, {"BUSKP", 120000}}));
    // An assessment counted to its due date bears no penalty month.
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPD"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Pembayaran Denda Sudah Pernah di Inputkan...!!!"))
        << "a return and its assessment charge the same stored interest";
    // Removing the return's order lets the assessment be searched without the duplicate refusal.
    exec(QStringLiteral("DELETE FROM \"setbpd\""));
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPD"));
    // Counting to the due date itself gives 0 penalty months, so the total is the stored 30,000
    // alone.
    pickPenaltyDate(w, QStringLiteral("10/02/2024"));
    EXPECT_EQ(shownMessages(), QString()) << "only a return shows its months";
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("30.000"));
}

TEST_F(LateChargesTest, ARestaurantReturnBelowTheTurnoverFloorCannotBePaidAtTheCounter)
{
    // Two restaurant returns: March one rupiah below the 5,000,000 floor, April exactly on it.
    for (const auto &[blp, turnover] : {std::pair{3, 4999999}, std::pair{4, 5000000}}) {
        QVariantMap row = cols({{"BLP", blp}, {"RPOMZ", turnover}, {"BUSPT", 10000}});
        setDate(row, QStringLiteral("BSPT"), QDate(2024, 2, 15));
        addReturn(row, QStringLiteral("sptrm"));
    }
    auto *w = openFromMenu<payments::PaymentWindow>("str1_SetoranKhususDenda_PajakRumahMakanKhususDenda",
                                                    "FormEntrySetoranDendaPajakv2");
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    // At the counter the floor both raises the message and disables saving.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Omset Rumah makan dibawah 5.000.000.")});
    EXPECT_FALSE(saveEnabled(w));
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("04"));
    EXPECT_EQ(shownMessages(), QString());
    EXPECT_TRUE(saveEnabled(w)) << "exactly 5,000,000 may be paid";
    // By transfer there is no floor.
    auto *t = openFromMenu<payments::PaymentWindow>("str2_PembayaranPajakKhususDenda_PenyetoranKhususDendaRumahMakan",
                                                    "FormEntrySetoranDendaPajakTransferv2");
    // Any nonzero RPSSP counts as a paid tax, which the transfer window requires before it
    // charges.
    exec(QStringLiteral("UPDATE \"sptrm\" SET RPSSP = 100"));
    messages.clear();
    search(t, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(shownMessages(), QString());
    EXPECT_TRUE(saveEnabled(t));
}

TEST_F(LateChargesTest, ATransferBooksTheChargesAloneAndLeavesTheTaxPaymentAsRecorded)
{
    addDocuments(taxPaid());
    auto *w = openLateTransfer();
    ASSERT_NE(w, nullptr);
    // The typed date becomes the set and bill dates (day 12 in the rows below). The slip entry
    // date stays at the server's today, day 15.
    type(w, "cxDateEdit3", QStringLiteral("12/04/2024"));
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPD"));
    EXPECT_EQ(shownMessages(), QString());
    // At the search an assessment is charged as its return: 30,000 + 2 months of 2 %.
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("90.000"));
    // The transfer window shows the tax already paid, 1,500,000, next to the charges.
    EXPECT_EQ(text(w, "cxDBCurrencyEdit10"), QStringLiteral("1.500.000"));
    // Counted again to 11 April from its due date of 10 February: 3 months.
    pickPenaltyDate(w, QStringLiteral("11/04/2024"));
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("30.000"));
    // From 10 February to 11 April three months have started: 3 × 30,000 = 90,000, beside the
    // stored interest of 30,000.
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("90.000"));
    type(w, "cxDBMaskEdit2", QStringLiteral("STP-9"));
    pay(w, QStringLiteral("TRF-D1"), QStringLiteral("120.000"));
    EXPECT_EQ(shownMessages(), QString());

    // Shared by both transfer rows. PAJAK and RPKB stay zero because only charges are booked, with
    // LUNAS set to L.
    const QVariantMap common = cols({{"RPSSKP", 1500000}, {"RPSKP", 0},      {"PAJAK", 0},
                                     {"JENSET", t("B")},  {"LUNAS", t("L")}, {"NOSSP", t("TRF-D1")},
                                     {"PEND", 4},         {"PAD", 1},        {"PJK", 4},
                                     {"JEN", 8},          {"KDBANK", 10},    {"KDSET", 1},
                                     {"TPSET", t("B")},   {"KEC", 2},        {"KEL", 5},
                                     {"THSET", 24},       {"BLSET", 4},      {"HRSET", 12},
                                     {"THSTP", 24},       {"BLSTP", 4},      {"HRSTP", 12},
                                     {"THESSP", 24},      {"BLESSP", 4},     {"HRESSP", 15},
                                     {"RPKB", 0},         {"BUKB", 0},       {"DDKB", 0}});
    // The interest row and the penalty row differ only in name, amount, which of BUSKP or DDSKP
    // holds it, and NMUK.
    QVariantMap interest = common, penalty = common;
    for (const auto &[k, v] : Cols{{"NMSU", t("BNG SKP")},
                                   {"RPSET", 30000},
                                   {"BUSKP", 30000},
                                   {"DDSKP", 0},
                                   {"NMUK", t("BKP     kasir  15:04:2409:30:00")}})
        interest.insert(QString::fromLatin1(k), v);
    for (const auto &[k, v] :
         Cols{{"NMSU", t("DND SKP")}, {"RPSET", 90000}, {"BUSKP", 0}, {"DDSKP", 90000}, {"NMUK", QVariant()}})
        penalty.insert(QString::fromLatin1(k), v);
    // AYT tells the two seto rows apart: 6 holds the interest of 30,000 and 7 holds the penalty of
    // 90,000.
    expectOnlyRow(QStringLiteral("SELECT * FROM \"seto\" WHERE AYT = 6"), interest);
    expectOnlyRow(QStringLiteral("SELECT * FROM \"seto\" WHERE AYT = 7"), penalty);
    EXPECT_EQ(count(QStringLiteral("seto")), 2) << "no principal: the tax was paid before";
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
    // The tax payment stays as recorded; the bill's slip number typed beside the receipt is kept.
    EXPECT_EQ(money(column("RPSSP")), rp(1500000));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("LAMA-01"));
    EXPECT_EQ(storedDate("SSP"), QDate(2024, 4, 11));
    EXPECT_EQ(storedDate("ESSP"), QDate(2024, 4, 11));
    // The bill's slip number typed in cxDBMaskEdit2 is written to the taxpayer row, while the tax
    // payment columns stay untouched.
    EXPECT_EQ(column("NOSSTP").toString(), QStringLiteral("STP-9"));
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Pemanfaatan Air Tanah TH:24 BL:3 HRP: KE: "
                                                  "Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran Transfer")});
    // The transfer page prints each part and the total of 120,000, also in words.
    for (const QString &shown : {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD) - DENDA TRANSFER"),
                                 QStringLiteral("30.000"), QStringLiteral("90.000"), QStringLiteral("120.000"),
                                 QStringLiteral("Terbilang:  Seratus Dua puluh  Ribu  Rupiah")})
        EXPECT_TRUE(page().contains(shown)) << shown.toStdString() << "\n" << page().toStdString();

    // The same charges again: refused by transfer and at the counter, shown as booked.
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPD"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Pembayaran Denda Sudah Pernah di Inputkan...!!!"));
    // A refused search still shows the total booked earlier, and saving stays disabled.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("120.000"));
    EXPECT_FALSE(saveEnabled(w));
    auto *c = openLateCounter();
    messages.clear();
    // The counter searched with the return basis is refused as well: the interest booked by
    // transfer is the same stored interest.
    search(c, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SPTPD"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Pembayaran Denda Sudah Pernah di Inputkan...!!!"));
    // The counter window reveals Label42 along with this refusal.
    EXPECT_TRUE(child<QLabel>(c, QStringLiteral("Label42"))->isVisibleTo(c));
    EXPECT_FALSE(saveEnabled(c));
    // Neither refused search added a row to either table.
    EXPECT_EQ(count(QStringLiteral("seto")), 2);
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
}

TEST_F(LateChargesTest, ATransferOfAReturnTakesItsChargesAndAnUnderpaymentItsInterest)
{
    addDocuments(taxPaid());
    auto *w = openLateTransfer();
    const struct {
        const char *basis;
        const char *total;
        QList<QPair<const char *, qint64>> rows; // NMSU, RPSET
    } cases[] = {
        {"SPTPD", "90.000", {{"BNG SKP", 90000}}},
        {"STPD", "25.000", {{"BNG STP", 25000}}},
        // The total is what is booked: the interest of the underpayment assessment.
        {"SKPDKB", "20.000", {{"BNG KB", 20000}}},
    };
    // Each basis is paid from empty tables, so the count of seto rows is that basis's alone.
    for (const auto &c : cases) {
        clearPayments();
        search(w, QStringLiteral("24"), QStringLiteral("03"), QString::fromLatin1(c.basis));
        pay(w, QStringLiteral("TRF-") + QString::fromLatin1(c.basis), QString::fromLatin1(c.total));
        EXPECT_EQ(shownMessages(), QString()) << c.basis;
        // Each basis books one seto row: the return and the bill their interest, and the
        // underpayment only its interest of 20,000, since by transfer it bears no penalty at the
        // search.
        ASSERT_EQ(count(QStringLiteral("seto")), c.rows.size()) << c.basis;
        for (const auto &[nmsu, rpset] : c.rows)
            expectOnlyRow(QStringLiteral("SELECT * FROM \"seto\" WHERE NMSU = '%1'").arg(QString::fromLatin1(nmsu)),
                          cols({{"RPSET", rpset}, {"BUSKP", rpset}, {"JENSET", t("B")}, {"PAJAK", 0}}));
        EXPECT_TRUE(page().contains(QString::fromLatin1(c.total))) << c.basis;
    }
    // A tax not paid (0 is not paid) is refused, and nothing is stored.
    exec(QStringLiteral("UPDATE \"sptibt\" SET RPSSP = 0"));
    clearPayments();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SPTPD"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Data SSPD Belum pernah di inputkan...!!!"));
    EXPECT_FALSE(saveEnabled(w));
    // Calling simpan directly, past the disabled button, still stores nothing and writes no audit
    // line.
    w->simpan();
    EXPECT_EQ(count(QStringLiteral("seto")), 0);
    EXPECT_TRUE(audit().isEmpty());
}

TEST_F(LateChargesTest, BadInputAndNothingToPayStoreNothing)
{
    addDocuments();
    // Another tax of the taxpayer's month, already ordered as an underpayment: it does not count here.
    insert(QStringLiteral("setbpd"), cols({{"NOPOK", Nopok},
                                           {"THP", 24},
                                           {"BLP", 3},
                                           {"PEND", 4},
                                           {"PAD", 1},
                                           {"PJK", 1},
                                           {"AYT", 8},
                                           {"JEN", 2},
                                           {"AYSU", t("K")},
                                           {"NMSU", t("SKPDKB")}}));
    const QStringList before = rowsOf(QStringLiteral("setbpd"));
    auto *w = openLateCounter();
    // No row exists for September, so the payment group stays hidden.
    search(w, QStringLiteral("24"), QStringLiteral("09"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Referensi belum terdaftar...!!!"));
    EXPECT_FALSE(paymentGroupShown(w));
    messages.clear();
    // Letters do not reach the period or the number.
    type(w, "datebulan", QStringLiteral("ab"));
    EXPECT_EQ(text(w, "datebulan"), QString());
    type(w, "enopok", QStringLiteral("12x4"));
    EXPECT_EQ(text(w, "enopok"), QStringLiteral("124"));
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    EXPECT_EQ(shownMessages(), QString()) << "the other tax's underpayment order does not block this one";
    // Saving without a slip number is refused but leaves saving enabled, so the clerk can type the
    // number and save again.
    press(w, "btsimpan");
    EXPECT_EQ(shownMessages(), QStringLiteral("No SSPD Harap Disi Dulu...!!!"));
    EXPECT_TRUE(saveEnabled(w)) << "the clerk types the number and saves again";
    messages.clear();
    // With no basis selected the search is refused before any row is read.
    child<QComboBox>(w, QStringLiteral("cxComboBox1"))->setCurrentIndex(-1);
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Jenis Setoran Harap Dipilih Dulu...!!!"));
    // An assessment without its number: closed, nothing to save.
    exec(QStringLiteral("UPDATE \"sptibt\" SET NOSKP = NULL"));
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPD"));
    EXPECT_EQ(shownMessages(), QStringLiteral("SKPD Belum ada Ketetapan, Belum bisa Entry Penyetoran"));
    EXPECT_FALSE(paymentGroupShown(w));
    EXPECT_FALSE(saveEnabled(w));
    // Even a direct save of the closed assessment must not store anything; the final row check
    // confirms it.
    w->simpan();
    // A tax bill without interest: nothing to pay.
    exec(QStringLiteral("UPDATE \"sptibt\" SET BUSTP = 0"));
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("STPD"));
    // A total of zero is refused with a message, so nothing is ordered, audited or printed.
    pay(w, QStringLiteral("DND-0"), QStringLiteral("0"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Tidak Ada Bunga dan Denda Yang Harus Disetor...!!!"));
    // The other tax's order is the only setbpd row, unchanged from before the searches.
    EXPECT_EQ(rowsOf(QStringLiteral("setbpd")), before);
    EXPECT_TRUE(audit().isEmpty());
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(LateChargesTest, AnUnderpaymentOrderedBeforeBlocksItsChargesAtTheCounter)
{
    addDocuments();
    auto *w = openLateCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    // 20,000 interest plus 80,001 penalty, as in the counter case for SKPDKB.
    pay(w, QStringLiteral("DND-KB"), QStringLiteral("100.001"));
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    EXPECT_EQ(shownMessages(), QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!"));
    // The refusal shows the total of the order already in setbpd.
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("100.001"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
}

TEST_F(LateChargesTest, AnUnderpaymentsChargesPaidAloneLeaveItsPrincipalToBePaidOnce)
{
    addDocuments(taxPaid());
    // Principal totals: at the counter 1,000,000 + 20,000 + 80,001 = 1,100,001; by transfer
    // 1,000,000 + 20,000 = 1,020,000, the same whether or not the charges were paid just before.
    const struct {
        bool lateByTransfer, principalByTransfer;
        const char *lateTotal, *principalTotal;
    } cases[] = {
        // The charges at the counter: interest 20,000 and 4 months of 2 % of 1,000,005 plus 1.
        {false, false, "100.001", "1.100.001"},
        {false, true, "100.001", "1.020.000"},
        // By transfer the interest alone; the principal by transfer bears no penalty.
        {true, false, "20.000", "1.100.001"},
        {true, true, "20.000", "1.020.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lateByTransfer ? "charges by transfer" : "charges at the counter") + ", " +
                     (c.principalByTransfer ? "principal by transfer" : "principal at the counter"));
        clearPayments();
        // Clearing the principal's amount and slip number makes the underpayment unpaid again for
        // each case.
        exec(QStringLiteral("UPDATE \"sptibt\" SET RPSKB = NULL, NOSKB = NULL"));
        payments::PaymentWindow *late = c.lateByTransfer ? openLateTransfer() : openLateCounter();
        search(late, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
        pay(late, QStringLiteral("DND-KB"), QString::fromLatin1(c.lateTotal));
        ASSERT_EQ(shownMessages(), QString());

        // The assessment itself is not paid by its charges: its principal is taken once.
        payments::PaymentWindow *w = c.principalByTransfer ? openTransfer() : openCounter();
        search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
        EXPECT_EQ(shownMessages(), QString());
        // The principal's slip number goes into the field named by the last argument,
        // cxDBMaskEdit3.
        pay(w, QStringLiteral("KB-1"), QString::fromLatin1(c.principalTotal), "cxDBMaskEdit3");
        EXPECT_EQ(shownMessages(), QString());
        // The principal paid is the 1,000,000 PAJAKP, stored with its slip number KB-1.
        EXPECT_EQ(money(column("RPSKB")), rp(1000000));
        EXPECT_EQ(column("NOSKB").toString(), QStringLiteral("KB-1"));
        // The principal's row is looked for in the table of its own channel: seto by transfer,
        // setbpd at the counter.
        const QString principal = QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOSSP = 'KB-1' AND NMSU = 'SKPDKB'")
                                      .arg(c.principalByTransfer ? QStringLiteral("seto") : QStringLiteral("setbpd"));
        EXPECT_EQ(scalar(principal).toInt(), 1);
        // A snapshot of both tables, so the refused attempts below can be shown to change nothing.
        const QStringList stored = rowsOf(QStringLiteral("setbpd")) + rowsOf(QStringLiteral("seto"));

        // A second principal is refused in either window, which shows what the principal's payment booked.
        for (const bool transfer : {false, true}) {
            messages.clear();
            payments::PaymentWindow *again = transfer ? openTransfer() : openCounter();
            search(again, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
            EXPECT_EQ(shownMessages(), QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!")) << transfer;
            EXPECT_FALSE(saveEnabled(again)) << transfer;
            // Each window shows the total the principal's payment booked, not its own channel's
            // figure.
            EXPECT_EQ(text(again, "cxrptotalsetoran"), QString::fromLatin1(c.principalTotal)) << transfer;
        }
        EXPECT_EQ(rowsOf(QStringLiteral("setbpd")) + rowsOf(QStringLiteral("seto")), stored);
        // Two audit lines per case: one for the charges and one for the principal. clearPayments
        // empties the audit table between cases.
        EXPECT_EQ(audit().size(), 2);
    }
}

TEST_F(LateChargesTest, ASaveWhoseLastWriteFailsLeavesNothingBehind)
{
    addDocuments(taxPaid());
    const QStringList before = rowsOf(QStringLiteral("sptibt"));
    for (const bool transfer : {false, true}) {
        // Writes to the audit table fail while armed; it is armed anew each round and disarmed at
        // the round's end, so the next round starts the same way.
        failWritesTo(QStringLiteral("tblhistoriproses"));
        payments::PaymentWindow *w = transfer ? openLateTransfer() : openLateCounter();
        search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SPTPD"));
        // The typed bill slip number must not reach sptibt either, as the row check below shows.
        type(w, "cxDBMaskEdit2", QStringLiteral("STP-1"));
        messages.clear();
        pay(w, QStringLiteral("DND-F"), QStringLiteral("90.000"));
        // The failure shows as one message; nothing is stored in either table and no page is
        // printed.
        ASSERT_EQ(messages.shown().size(), 1) << transfer;
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("injected failure"))) << transfer;
        EXPECT_EQ(count(QStringLiteral("setbpd")), 0) << transfer;
        EXPECT_EQ(count(QStringLiteral("seto")), 0) << transfer;
        EXPECT_EQ(rowsOf(QStringLiteral("sptibt")), before) << transfer;
        EXPECT_EQ(previews.count(), 0) << transfer;
        stopFailingWritesTo(QStringLiteral("tblhistoriproses"));
    }
}

// The second workstation pays the late charges of March 2024 as of the
// search's day, its transaction held open before it commits.
payments::Payment latePayment(qint64 nopok, const QString &slip, Channel channel)
{
    payments::Payment p;
    // The sptibt row of the given taxpayer for year 24, month 3.
    p.row = {QStringLiteral("sptibt"), nopok, 24, 3, 0};
    p.basis = Basis::Skpd;
    p.channel = channel;
    p.slipNumber = slip;
    // Entry, receipt and penalty date are all 15 April 2024, the day the windows also count to.
    p.slipEntryDate = p.receiptDate = p.penaltyDate = QDate(2024, 4, 15);
    return p;
}
QString heldLatePayment(qint64 nopok, const QString &slip, Channel channel, const std::function<void()> &beforeCommit)
{
    // The transaction is opened on the record connection before the payment runs and is committed
    // only after beforeCommit returns.
    platform::db::Transaction held(platform::db::Connection::record());
    const QString refusal = payments::PayLateCharges(latePayment(nopok, slip, channel), false);
    // A refusal is returned without reaching commit.
    if (!refusal.isEmpty())
        return refusal;
    beforeCommit();
    held.commit();
    return QString();
}
// Registration runs at static initialisation so the second workstation process can find the job by
// name. The returned bool is kept only to force the call.
[[maybe_unused]] const bool counterJob = secondworkstation::registerJob(
    QStringLiteral("late-charges-counter"), [](qint64 nopok, const QString &slip, const std::function<void()> &before) {
        return heldLatePayment(nopok, slip, Channel::Counter, before);
    });
[[maybe_unused]] const bool transferJob =
    secondworkstation::registerJob(QStringLiteral("late-charges-transfer"),
                                   [](qint64 nopok, const QString &slip, const std::function<void()> &before) {
                                       return heldLatePayment(nopok, slip, Channel::Transfer, before);
                                   });

TEST_F(LateChargesTest, TwoWorkstationsPayingTheSameChargesAtOnceMakeOnePayment)
{
    addDocuments(taxPaid());
    for (const bool transfer : {false, true}) {
        clearPayments();
        payments::PaymentWindow *w = transfer ? openLateTransfer() : openLateCounter();
        search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPD"));
        // Saving must be enabled at the search, before the peer holds its payment.
        ASSERT_TRUE(saveEnabled(w)) << transfer;
        type(w, "cxDBMaskEdit1", QStringLiteral("DND-A"));
        secondworkstation::Peer peer(appPath(), Nopok, QStringLiteral("DND-B"), 1000,
                                     transfer ? QStringLiteral("late-charges-transfer")
                                              : QStringLiteral("late-charges-counter"));
        // The local save is pressed only after the peer reports its payment written and its
        // transaction still held.
        ASSERT_TRUE(peer.waitUntilHolding()) << transfer;
        press(w, "btsimpan");
        // The peer commits its payment, so the local save must find the charges already booked.
        EXPECT_EQ(peer.result(), QStringLiteral("stored")) << transfer;
        EXPECT_EQ(shownMessages(), QStringLiteral("Pembayaran Denda Sudah Pernah di Inputkan...!!!")) << transfer;
        const QString table = transfer ? QStringLiteral("seto") : QStringLiteral("setbpd");
        EXPECT_EQ(count(table), 1) << transfer << ": one order, or one interest row";
        // Every row in the table carries the peer's slip DND-B; none carries the local DND-A.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOSSP <> 'DND-B'").arg(table)).toInt(), 0)
            << transfer;
        // Only the peer's payment is audited, and the refused local save prints nothing.
        EXPECT_EQ(audit().size(), 1) << transfer;
        EXPECT_EQ(previews.count(), 0) << transfer;
    }
}

} // namespace
