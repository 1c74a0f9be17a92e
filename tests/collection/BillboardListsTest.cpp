/*
 * Checks the billboard arrears list and the billboard due list through their menu entries, using
 * billboard rows of two taxpayers. addBillboard fills a 2024 billboard with defaults, so a row's
 * location number ke also sets its label Iklan ke and its tax 100,000 × ke; the columns argument
 * overrides any of these. ends builds an end date with a fixed start of 1/1/2024, and with merges
 * two maps, the later keys winning. column reads one field of every record in the report query, so
 * a test can compare a list's contents and order.
 */
#include "CollectionFixture.h"

#include "app/UformUtama.h"
#include "platform/ui/LookupCombo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using testsupport::child;
using testsupport::choose;
using testsupport::IdentifierFaults;
using testsupport::press;
using testsupport::type;

namespace {

class BillboardListsTest : public testsupport::CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addTaxpayer(4001, "Baliho Jaya", 1, 1);
        // 4002 is registered with 2 and 1, yet its billboard identifiers below are expected to end
        // in .1.1.
        addTaxpayer(4002, "Neon Terang", 2, 1);
        // The officer filed under jatuhtempo is the one the due list prints as petugas.
        exec(QStringLiteral("INSERT INTO \"tblpenandatangan\" VALUES ('jatuhtempo', 4, 'Sari Dewi', '19800202')"));
    }
    // A billboard row of taxpayer `nopok` at location `ke` of 2024, account JEN `jen`.
    void addBillboard(qint64 nopok, int ke, int jen, const QVariantMap &columns)
    {
        // PAJAK scales with ke: location 4 carries 400,000 and location 5 carries 500,000.
        QVariantMap row{{QStringLiteral("NOPOK"), nopok},
                        {QStringLiteral("KE"), ke},
                        {QStringLiteral("THP"), 24},
                        {QStringLiteral("KDRE"), QStringLiteral("T")},
                        {QStringLiteral("CARA"), QStringLiteral("O")},
                        {QStringLiteral("KTRE1"), QStringLiteral("Iklan %1").arg(ke)},
                        {QStringLiteral("PANJANG"), 4},
                        {QStringLiteral("LEBAR"), 2},
                        {QStringLiteral("PAJAK"), 100000 * ke}};
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        // The account JEN goes to addReturn, not into the map. In the tests below, choosing
        // Reklame Videotron/Megatron keeps only the JEN 64 rows.
        addReturn(QStringLiteral("sptre"), 4, jen, row);
    }
    // Every billboard starts on 1/1/2024 through THMRE, BLMRE and HRMRE; a null year, month or day
    // leaves the end incomplete.
    static QVariantMap ends(QVariant year, QVariant month, QVariant day)
    {
        return {{QStringLiteral("THARE"), year}, {QStringLiteral("BLARE"), month}, {QStringLiteral("HRARE"), day},
                {QStringLiteral("THMRE"), 24},   {QStringLiteral("BLMRE"), 1},     {QStringLiteral("HRMRE"), 1}};
    }
    static QVariantMap with(QVariantMap a, const QVariantMap &b)
    {
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            a.insert(it.key(), it.value());
        return a;
    }
    QStringList column(const char *field)
    {
        QStringList out;
        for (int r = 0; r < main->ZQreport->recordCount(); ++r)
            out << cell(r, field);
        return out;
    }
};

TEST_F(BillboardListsTest, TheBillboardArrearsListTheUnpaidAssessmentsOfTheMonthOfIssue)
{
    // December 2015 assessments (THSKP 15, BLSKP 12), matching the window's default month of
    // issue.
    const QVariantMap december{
        {QStringLiteral("THSKP"), 15}, {QStringLiteral("BLSKP"), 12}, {QStringLiteral("HRSKP"), 3}};
    // This self-assessed row is listed when Edit16 is empty, and it is the only row listed when
    // Edit16 is S.
    addBillboard(4002, 3, 63,
                 with(december, {{QStringLiteral("NOSKP"), 22},
                                 {QStringLiteral("RPSKP"), 500000},
                                 {QStringLiteral("CARA"), QStringLiteral("S")},
                                 {QStringLiteral("THP"), 15}}));
    addBillboard(
        4001, 1, 63,
        with(december,
             {{QStringLiteral("NOSKP"), 21}, {QStringLiteral("RPSKP"), 2000000}, {QStringLiteral("THP"), 15}}));
    // Paid (a payment date, though no amount); issued in November.
    addBillboard(4001, 2, 63,
                 with(december, {{QStringLiteral("NOSKP"), 23},
                                 {QStringLiteral("RPSKP"), 300000},
                                 {QStringLiteral("THSSP"), 16},
                                 {QStringLiteral("RPSSP"), 0},
                                 {QStringLiteral("THP"), 15}}));
    addBillboard(4002, 1, 63,
                 {{QStringLiteral("THSKP"), 15},
                  {QStringLiteral("BLSKP"), 11},
                  {QStringLiteral("NOSKP"), 24},
                  {QStringLiteral("RPSKP"), 900000},
                  {QStringLiteral("THP"), 15}});

    QWidget *w = testsupport::openFromMenu("tgh1_LaporanTunggakanPajakReklame", "FormcetakTunggakanSKPDReklame");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Laporan Tunggakan SKPD Reklame"));
    // The picker starts at December 2015 and shows the month name with the year.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->date(), QDate(2015, 12, 1));
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->text(), QStringLiteral("Desember 2015"));
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Reklame"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // By taxpayer and location.
    EXPECT_EQ(column("NOSKP"), (QStringList{QStringLiteral("21"), QStringLiteral("22")}));
    EXPECT_EQ(column("BNAMA"), (QStringList{QStringLiteral("Baliho Jaya"), QStringLiteral("Neon Terang")}));
    // tahun and bulan are taken from the picker's month.
    EXPECT_EQ(header("tahun"), QStringLiteral("2015"));
    EXPECT_EQ(header("bulan"), QStringLiteral("Desember"));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("LaporanTunggakanReklame.fr3"));
    ASSERT_NE(grid(), nullptr);
    press(grid(), "btcetak");
    const QStringList page = printedTexts();
    // 2,500,000 = 2,000,000 + 500,000, the two listed RPSKP.
    for (const char *text : {"2.000.000", "500.000", "2.500.000", "Iklan 1"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
    // Under NPWPD the registration identifier with the billboard's district and village.
    EXPECT_EQ(IdentifierFaults(page, {QStringLiteral("P.3.0004001.1.1"), QStringLiteral("P.3.0004002.1.1")}),
              QStringList());

    // A fresh window with Edit16 S keeps only 4002's self-assessed row.
    w = testsupport::openFromMenu("tgh1_LaporanTunggakanPajakReklame", "FormcetakTunggakanSKPDReklame");
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Reklame"));
    type(w, "Edit16", QStringLiteral("S"));
    press(w, "cxButton1");
    EXPECT_EQ(column("NOSKP"), QStringList{QStringLiteral("22")});
    EXPECT_EQ(header("CARA1"), QStringLiteral("SELF ASSESMENT"));
}

TEST_F(BillboardListsTest, TheDueListTakesBothEndsOfTheRangeInOrderAndCountsTheBrokenEndDates)
{
    addBillboard(4002, 5, 64, with(ends(24, 3, 20), {{QStringLiteral("KDRE"), QStringLiteral("I")}}));
    // At 6 × 4, location 4 is the largest billboard, and the Maxi case below keeps it.
    addBillboard(4001, 4, 63, with(ends(24, 3, 10), {{QStringLiteral("PANJANG"), 6}, {QStringLiteral("LEBAR"), 4}}));
    // End dates of 9, 10, 20 and 21 March surround the range. The list keeps 10 and 20, so both
    // end days count, and drops 9 and 21.
    addBillboard(4001, 6, 63, ends(24, 3, 9));
    addBillboard(4001, 7, 63, ends(24, 3, 21));
    addBillboard(4001, 10, 63, with(ends(24, 3, 15), {{QStringLiteral("CARA"), QStringLiteral("S")}}));
    // No day: 30 February, and no end at all.
    addBillboard(4002, 8, 63, ends(24, 2, 30));
    addBillboard(4002, 9, 63, ends(QVariant(), QVariant(), QVariant()));
    // Two accounts sharing the code of JEN 63: the row stays one row.
    exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                        "NMREK) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 4, 63, 1, 'Reklame Papan Lama')"));

    QWidget *w = openDueList();
    ASSERT_NE(w, nullptr);
    // The due list enables btreset and shows Edit17, which the arrears list hides.
    EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("btreset"))->isEnabled());
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("Edit17"))->isVisible());
    type(w, "Edit16", QStringLiteral("S"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Rows come in end-date order, 10 March before 20 March.
    EXPECT_EQ(column("KTRE1"), (QStringList{QStringLiteral("Iklan 4"), QStringLiteral("Iklan 5")}));
    EXPECT_EQ(column("tanggalakhir"), (QStringList{QStringLiteral("10/03/2024"), QStringLiteral("20/03/2024")}));
    // Location 4's JEN 63 carries the name of the added Reklame Papan Lama account and still
    // appears once.
    EXPECT_EQ(column("NMREKening"),
              (QStringList{QStringLiteral("Reklame Papan Lama"), QStringLiteral("Reklame Videotron/Megatron")}));
    // 30 February and the missing end cannot be placed in the range.
    EXPECT_EQ(main->statusPanelText(1),
              QStringLiteral("2 reklame tidak dicantumkan karena tanggal berakhirnya tidak lengkap atau tidak valid"));
    // The status panel counts the two billboards whose end is 30 February or missing.
    EXPECT_EQ(header("CARA1"), QStringLiteral("OFFICIAL ASSESMENT"));
    EXPECT_EQ(header("petugas"), QStringLiteral("Sari Dewi"));
    // Eleven header fields; then the query's first four columns and a duplicated KE are checked.
    EXPECT_EQ(main->ZQvreport->fieldNames().size(), 11);
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("DaftarJatuhTempo.fr3"));
    const QStringList expected = QStringList{QStringLiteral("NMREKENING"), QStringLiteral("TANGGALAKHIR"),
                                             QStringLiteral("GOL"), QStringLiteral("NOPOK")};
    EXPECT_EQ(fields(main->ZQreport).mid(0, 4), expected);
    EXPECT_EQ(fields(main->ZQreport).count(QStringLiteral("KE")), 2);
    ASSERT_NE(grid(), nullptr);
    press(grid(), "btcetak");
    // The total of the taxes listed.
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("900.000")))
        << printedTexts().join(QLatin1Char('\n')).toStdString();
    // The printed 900,000 is 400,000 + 500,000 for locations 4 and 5.
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0004001.1.1"), QStringLiteral("P.3.0004002.1.1")}),
              QStringList());

    // The sub-kind narrows to its account; KDRE and size class.
    const struct {
        const char *subKind, *kdre, *size, *ktre, *cara2;
    } narrowed[] = {{"Reklame Videotron/Megatron", "", "", "Iklan 5", ""},
                    {"", "T", "Maxi", "Iklan 4", "TETAP"},
                    {"", "I", "Mini", "", "INSIDENTAL"}};
    // Each case opens a new window so that earlier filters do not carry over. An empty ktre means
    // no row is expected, and CARA2 reads TETAP or INSIDENTAL from the KDRE chosen, or is empty
    // when none is.
    for (const auto &n : narrowed) {
        messages.clear();
        w = openDueList();
        if (*n.subKind)
            choose(w, "DBLookupComboBox2", QString::fromLatin1(n.subKind));
        type(w, "Edit17", QString::fromLatin1(n.kdre));
        // The size class is picked by its shown text.
        child<QComboBox>(w, QStringLiteral("ComboBox1"))->setCurrentText(QString::fromLatin1(n.size));
        press(w, "cxButton1");
        EXPECT_EQ(column("KTRE1").join(QLatin1Char(',')), QString::fromLatin1(n.ktre)) << n.subKind << n.size;
        EXPECT_EQ(header("CARA2"), QString::fromLatin1(n.cara2));
    }
}

TEST_F(BillboardListsTest, TheSmallFormatPrintsTheSameSelectionAndClosesTheWindow)
{
    // 4002's location 3 ends on 31 February and is JEN 64. It falls under the chosen sub-kind and
    // is the one billboard counted as skipped.
    addBillboard(4002, 5, 64, ends(24, 3, 20));
    addBillboard(4001, 4, 63, ends(24, 3, 10));
    addBillboard(4002, 3, 64, ends(24, 2, 31));
    QWidget *w = openDueList();
    ASSERT_NE(w, nullptr);
    choose(w, "DBLookupComboBox2", QStringLiteral("Reklame Videotron/Megatron"));
    // btreset prints the small format directly from the window, which then closes.
    press(w, "btreset");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const QString text = smallFormatText();
    EXPECT_TRUE(text.contains(QStringLiteral("Neon Terang"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Baliho Jaya"))) << "the sub-kind applies to the paper too";
    EXPECT_TRUE(text.contains(QStringLiteral("20/03/2024")));
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormcetakJatuhtempo")), nullptr);
    EXPECT_EQ(main->statusPanelText(1),
              QStringLiteral("1 reklame tidak dicantumkan karena tanggal berakhirnya tidak lengkap atau tidak valid"));
}

TEST_F(BillboardListsTest, WithoutABillboardAccountTheDueListRunsNothing)
{
    // Removing the accounts with AYT 4 and JEN above 62 drops both billboard accounts, and the due
    // list finds nothing.
    exec(QStringLiteral("DELETE FROM \"tblrek\" WHERE AYT = 4 AND JEN > 62"));
    QWidget *w = openDueList();
    ASSERT_NE(w, nullptr);
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data Tidak Ditemukan...!!!")});
    // A month outside the year is refused before any statement.
    messages.clear();
    // Year 24 with month 13 fails the month check with one message, and the window stays open.
    type(w, "Edit13", QStringLiteral("24"));
    type(w, "Edit14", QStringLiteral("13"));
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bulan MASA PAJAK harus angka 1 sampai 12   !!!")});
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormcetakJatuhtempo")), w);
}

} // namespace
