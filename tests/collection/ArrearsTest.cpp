/*
 * Exercises three collection lists of unpaid assessments (arrears, receivables and the pre-2012
 * arrears), each opened from its menu entry and run with cxButton1. SetUp registers four taxpayers
 * and ten entertainment returns, each chosen so that a filtering rule keeps or drops a known row.
 * listed reads the main window's report query and packs each record into NOPOK, THP, its non-zero
 * months and two totals, so a single string compares a whole row. A run that finds rows closes the
 * window and opens the report grid; one that finds nothing leaves the window with a message.
 */
#include "CollectionFixture.h"

#include "app/UformUtama.h"
#include "collection/UcetakDaftarPiutang.h"
#include "collection/UcetakTeguranSKPD.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LookupCombo.h"

#include <QPushButton>
#include <QSortFilterProxyModel>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

const char *const ArrearsEntry = "tgh5";
const char *const ArrearsWindow = "FormcetakTunggakanSKPD";

class ArrearsTest : public testsupport::CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        // addTaxpayer's two numbers become the last two parts of the printed identifier: 3001 with
        // 2 and 1 prints as P.3.0003001.2.1.
        addTaxpayer(3001, "Bioskop Indah", 2, 1);
        addTaxpayer(3002, "Karaoke Merdu", 1, 5, "O'Neil");
        // 3003 is registered with an empty name, and that keeps its 999 out of every list.
        addTaxpayer(3003, "", 1, 1);
        addTaxpayer(3004, "Pameran Raya", 1, 5);
        // A null QVariant leaves a column empty: a null NOSKP makes an unassessed row, and a null
        // RPSSP an unpaid one.
        const struct {
            qint64 nopok;
            int thp, blp;
            QVariant hrp, noskp, rpskp, rpssp;
            const char *cara;
            int kec;
        } rows[] = {
            // Two unpaid assessments in one month of 2023 (a monthly and a one-day return).
            {3001, 23, 1, QVariant(), 11, 1000000, QVariant(), "O", 2},
            {3001, 23, 1, 15, 12, 250000, QVariant(), "O", 2},
            // Paid; filed and unassessed; unassessed without an amount.
            {3001, 23, 2, QVariant(), 13, 500000, 500000, "O", 2},
            {3001, 23, 3, QVariant(), QVariant(), 300000, QVariant(), "S", 2},
            {3001, 23, 4, QVariant(), QVariant(), QVariant(), QVariant(), "S", 2},
            // Another year.
            {3001, 22, 12, QVariant(), 9, 700000, 0, "O", 2},
            {3002, 23, 5, QVariant(), 14, 400000, QVariant(), "O", 1},
            // Without a business name: never listed.
            {3003, 23, 1, QVariant(), 15, 999, QVariant(), "O", 1},
            // Only paid, or unpaid without an amount.
            {3004, 23, 6, QVariant(), 16, 100, 100, "O", 1},
            {3004, 23, 7, QVariant(), QVariant(), QVariant(), QVariant(), "S", 1},
        };
        // All rows go to spthi under the same two account numbers. NOSSP gets a slip only where
        // RPSSP is set, so the 2022 row with RPSSP 0 has a slip yet is still listed as owed.
        for (const auto &r : rows)
            addReturn(QStringLiteral("spthi"), 3, 1,
                      {{QStringLiteral("NOPOK"), r.nopok},
                       {QStringLiteral("THP"), r.thp},
                       {QStringLiteral("BLP"), r.blp},
                       {QStringLiteral("HRP"), r.hrp},
                       {QStringLiteral("NOSKP"), r.noskp},
                       {QStringLiteral("RPSKP"), r.rpskp},
                       {QStringLiteral("RPSSP"), r.rpssp},
                       {QStringLiteral("NOSSP"), r.rpssp.isNull() ? QVariant() : QVariant(QStringLiteral("S-1"))},
                       {QStringLiteral("CARA"), QString::fromLatin1(r.cara)},
                       {QStringLiteral("KEC"), r.kec}});
        // A signing officer for the arrears of entertainment.
        exec(QStringLiteral("INSERT INTO \"tblpenandatangan\" VALUES ('tunggakan', 3, 'Budi Santoso', '19700101')"));
    }

    // The rows as "NOPOK|THP|<non-zero months>|total|count".
    QStringList listed()
    {
        QStringList out;
        static const char *months[] = {"januari", "februari", "maret",     "april",   "mei",      "juni",
                                       "juli",    "agustus",  "september", "oktober", "november", "desember"};
        for (int r = 0; r < main->ZQreport->recordCount(); ++r) {
            QStringList line{cell(r, "NOPOK"), cell(r, "THP")};
            // Months whose value is exactly "0" are dropped to keep the strings short, so a month
            // with nothing owed leaves no trace.
            for (const char *m : months) {
                // The month columns are spelled tungakan_ with one g, as the query names them,
                // unlike jumlah_tunggakan.
                const QString v = cell(r, (QByteArray("tungakan_") + m).constData());
                if (v != QLatin1String("0"))
                    line << QString::fromLatin1(m) + QLatin1Char('=') + v;
            }
            // jumlah_skpd counts the rows behind the line, so it can exceed the number of months
            // shown.
            line << cell(r, "jumlah_tunggakan") << cell(r, "jumlah_skpd");
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(ArrearsTest, TheArrearsListSumsTheUnpaidAssessmentsPerMonthAndHandsThemToTheGrid)
{
    QWidget *w = testsupport::openFromMenu(ArrearsEntry, ArrearsWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Laporan Tunggakan SKPD"));
    // This list offers only these three kinds.
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox1")),
              (QStringList{QStringLiteral("Pajak Hiburan"), QStringLiteral("Pajak Reklame"),
                           QStringLiteral("Pajak Air Tanah")}));
    // Here these inputs are hidden and btreset is disabled; the due list in BillboardListsTest
    // shows Edit17 and enables btreset.
    for (const char *hidden : {"Edit14", "Edit15", "thetahun", "Edit17", "ComboBox1"})
        EXPECT_FALSE(child<QWidget>(w, QString::fromLatin1(hidden))->isVisible()) << hidden;
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("btreset"))->isEnabled());

    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hiburan"));
    // A sub-kind narrows nothing here.
    choose(w, "DBLookupComboBox2", QStringLiteral("Pameran"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Every year with something to pay, by district, village, taxpayer and year.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("3002|23|mei=400000|400000|1"),
                                     QStringLiteral("3001|22|desember=700000|700000|1"),
                                     QStringLiteral("3001|23|januari=1250000|1250000|2")}));
    // 3001's 2023 line is 1,000,000 + 250,000 from its two unpaid January assessments. The paid
    // February and the unassessed March and April stay out, and the 2022 row with RPSSP 0 still
    // owes 700,000. 3002 comes first with KEC 1.
    EXPECT_EQ(cell(2, "BNAMA"), QStringLiteral("Bioskop Indah"));
    EXPECT_EQ(cell(0, "PNAMA"), QStringLiteral("O'Neil"));
    EXPECT_EQ(header("JUDUL"), QStringLiteral("Pajak Hiburan"));
    // TGLSPT uses a short day/month/year form while tglcetak is zero-padded. tahun stays empty
    // because no year was typed.
    EXPECT_EQ(header("TGLSPT"), QStringLiteral("6/03/24"));
    EXPECT_EQ(header("tahun"), QString());
    EXPECT_EQ(header("petugas"), QStringLiteral("Budi Santoso"));
    EXPECT_EQ(header("nip"), QStringLiteral("19700101"));
    EXPECT_EQ(header("tglcetak"), QStringLiteral("06/03/2024"));
    EXPECT_EQ(header("tglcetak_pnjng"), QStringLiteral("06 Maret 2024"));
    // ZQvreport holds the header fields read by header(), thirteen for this list.
    EXPECT_EQ(main->ZQvreport->fieldNames().size(), 13);

    // The window gave way to the grid, which prints the arrears template with the stored totals.
    EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(ArrearsWindow)), nullptr);
    ASSERT_NE(grid(), nullptr);
    // The grid's proxy shows the same three lines as the query.
    EXPECT_EQ(grid()->grid()->proxy()->rowCount(), 3);
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("LaporanTunggakan.fr3"));
    press(grid(), "btcetak");
    const QStringList page = printedTexts();
    // 2,350,000 is 1,250,000 + 700,000 + 400,000.
    for (const char *text : {"DAFTAR TUNGGAKAN Pajak Hiburan", "1.250.000", "700.000", "2.350.000", "Budi Santoso"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
    // Under NPWPD the registration identifier with the business's district and village.
    EXPECT_EQ(
        testsupport::IdentifierFaults(page, {QStringLiteral("P.3.0003001.2.1"), QStringLiteral("P.3.0003002.1.5")}),
        QStringList());

    // A year: that year only; the menu opens a fresh window.
    w = testsupport::openFromMenu(ArrearsEntry, ArrearsWindow);
    // The fresh window starts with an empty year.
    EXPECT_TRUE(edit(w, "Edit13")->text().isEmpty());
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hiburan"));
    type(w, "Edit13", QStringLiteral("23"));
    // Edit16 O keeps official assessments, which CARA1 names OFFICIAL ASSESMENT; year 23 drops the
    // 2022 line and sets tahun to 2023.
    type(w, "Edit16", QStringLiteral("O"));
    press(w, "cxButton1");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("3002|23|mei=400000|400000|1"),
                                     QStringLiteral("3001|23|januari=1250000|1250000|2")}));
    EXPECT_EQ(header("tahun"), QStringLiteral("2023"));
    EXPECT_EQ(header("CARA1"), QStringLiteral("OFFICIAL ASSESMENT"));
}

TEST_F(ArrearsTest, TheReceivablesCountEveryUnpaidRowAssessedOrNot)
{
    QWidget *w = testsupport::openFromMenu("Mpenagihan_DaftarPiutang", "FormcetakDaftarPiutang");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Daftar Piutang"));
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hiburan"));
    type(w, "Edit13", QStringLiteral("23"));
    // 3001's 2023 line should hold four rows for 1,550,000: the two January rows, March's
    // unassessed 300,000 and April's row without an amount. The arrears list drops the last two.
    press(w, "cxButton1");
    // The unpaid row without an amount counts, but alone lists nothing (3004).
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("3002|23|mei=400000|400000|1"),
                                     QStringLiteral("3001|23|januari=1250000|maret=300000|1550000|4")}));
    // The officer of the arrears is not the receivables' one.
    EXPECT_EQ(header("petugas"), QString());
    // The receivables reuse the arrears template.
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("LaporanTunggakan.fr3"));
}

TEST_F(ArrearsTest, FiltersThatFindNothingLeaveTheWindowOpenWithItsInputs)
{
    QWidget *w = testsupport::openFromMenu(ArrearsEntry, ArrearsWindow);
    ASSERT_NE(w, nullptr);
    // No tax kind.
    press(w, "cxButton1");
    // With no kind chosen, the run stops with this one message.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Jenis Pajak Harus di Tentukan   !!!")});
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hiburan"));
    // The self-assessed rows hold no assessment; no monthly return is on a street.
    const struct {
        const char *cara, *district, *street;
    } empty[] = {{"S", "", ""}, {"", "", "Jl. Merdeka"}, {"", "Kota Lama", ""}};
    // Each case pairs one filter with year 22, where only 3001's official December row exists, so
    // that filter alone must exclude it.
    for (const auto &e : empty) {
        messages.clear();
        type(w, "Edit16", QString::fromLatin1(e.cara));
        if (*e.district)
            choose(w, "DBLookupComboBox3", QString::fromLatin1(e.district));
        if (*e.street)
            choose(w, "DBLookupComboBox4", QString::fromLatin1(e.street));
        type(w, "Edit13", QStringLiteral("22"));
        press(w, "cxButton1");
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")}) << e.cara;
        // A run that finds nothing keeps the same window object and its inputs, and opens no grid.
        EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(ArrearsWindow)), w);
        EXPECT_EQ(grid(), nullptr);
        // Clearing both combos stops one case's district or street from narrowing the next.
        child<platform::ui::LookupCombo>(w, QStringLiteral("DBLookupComboBox3"))->clearChoice();
        child<platform::ui::LookupCombo>(w, QStringLiteral("DBLookupComboBox4"))->clearChoice();
    }
    // The district of 3002 finds it.
    messages.clear();
    type(w, "Edit16", QString());
    type(w, "Edit13", QStringLiteral("23"));
    // Year 23 with 3002's district narrows the list to its May line.
    choose(w, "DBLookupComboBox3", QStringLiteral("Kota Lama"));
    press(w, "cxButton1");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("3002|23|mei=400000|400000|1")});
}

TEST_F(ArrearsTest, TheListBeforeTwentyTwelveNeedsAYearUpToTwelveAndAKindWithAReturnTable)
{
    // A 2012 assessment for 3002 with no HRP or RPSSP, so it is unpaid.
    addReturn(QStringLiteral("spthi"), 3, 1,
              {{QStringLiteral("NOPOK"), 3002},
               {QStringLiteral("THP"), 12},
               {QStringLiteral("BLP"), 2},
               {QStringLiteral("NOSKP"), 3},
               {QStringLiteral("RPSKP"), 80000},
               {QStringLiteral("CARA"), QStringLiteral("O")}});
    QWidget *w = testsupport::openFromMenu("Mpenagihan_DaftarTunggakanSebelum2012", "FormcetakTunggakanSKPD2012");
    ASSERT_NE(w, nullptr);
    // Unlike the arrears list, this kind list includes Pajak Hotel.
    EXPECT_TRUE(testsupport::items(w, QStringLiteral("DBLookupComboBox1")).contains(QStringLiteral("Pajak Hotel")));
    const struct {
        const char *year, *kind, *message;
    } refused[] = {
        {"", "Pajak Hiburan", "Tahun Pajak Harus di Isi   !!!"},
        {"13", "Pajak Hiburan", "Tahun pajak Hanya khusus sebelum 2012   !!!"},
        {"12", "Pajak Penerangan Jalan", "Data Tidak Ditemukan...!!!"},
    };
    // The checks run in order: missing year, then a year above 12, then a kind with no return
    // table. Each ends in exactly one message.
    for (const auto &r : refused) {
        messages.clear();
        choose(w, "DBLookupComboBox1", QString::fromLatin1(r.kind));
        type(w, "Edit13", QString::fromLatin1(r.year));
        press(w, "cxButton1");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(r.message)}) << r.year << r.kind;
    }
    // Pasted text that is no number is refused with a message, not a database error.
    messages.clear();
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hiburan"));
    // setText skips key filtering, so the run itself must reject 1'.
    edit(w, "Edit13")->setText(QStringLiteral("1'"));
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tahun MASA PAJAK harus angka   !!!")});
    messages.clear();
    type(w, "Edit13", QStringLiteral("12"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Year 12 appears as 2012 in the header, and only the added 2012 row is listed.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("3002|12|februari=80000|80000|1")});
    EXPECT_EQ(header("tahun"), QStringLiteral("2012"));
}

} // namespace
