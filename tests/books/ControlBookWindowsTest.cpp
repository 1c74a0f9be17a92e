/*
 * Tests the windows that print control books and related tax reports by driving them as a user
 * would. The fixture seeds two hotel taxpayers' returns, receipts, instalments, groundwater
 * returns and signatories. Each test opens a window through its menu entry, chooses a tax kind and
 * sometimes a year, presses a button, and then checks what the shared report queries
 * `main->ZQreport` and `main->ZQvreport` hold. It also checks which template was chosen, whether
 * the window closed in favour of the data grid, and the texts of the printed page. The helpers
 * rely on that order: `print` first, then `listed`, then `printedFromGrid` while the grid is still
 * open.
 */
#include "collection/CollectionFixture.h"

#include "app/UformUtama.h"
#include "platform/ui/DataGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include <algorithm>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// Turns a brace list of C strings into a `QStringList` using Latin-1, so expected rows can be
// written inline and compared whole with `EXPECT_EQ`.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *l : list)
        out << QString::fromLatin1(l);
    return out;
}

// The twelve month columns in calendar order, named as `listed()` reads them from `ZQreport`; the
// order fixes the order of the month entries in each listed line.
const char *const Months[] = {"januari", "februari", "maret",     "april",   "mei",      "juni",
                              "juli",    "agustus",  "september", "oktober", "november", "desember"};

// Two hotel taxpayers over two years: paid, unpaid and nil returns, an
// underpayment assessment paid in two principal receipts (with an interest
// row), an instalment plan of two instalments (the first paid), and a
// groundwater taxpayer's periods with and without an assessed tax.
class ControlBookWindowsTest : public testsupport::CollectionTest {
protected:
    // The rows are arranged so that each book has a distinct expected result: paid, unpaid and nil
    // returns, receipts, instalments and groundwater periods.
    void SetUp() override
    {
        CollectionTest::SetUp();
        // The third argument differs between the two taxpayers (1 and 2). The identifier checks
        // later expect P.3.0005001.1.1 for the first and P.3.0005002.2.1 for the second.
        addTaxpayer(5001, "Hotel Anggrek", 1, 1);
        addTaxpayer(5002, "Hotel Bakung", 2, 1);
        // A null `RPSSP` marks an unpaid return, and 5002's 22/6 row with zero tax and zero
        // turnover is the nil return. The paid rows are 5001 22/12 (700), 5001 23/1 (1000) and
        // 5002 23/3 (600), so the control book total is 700+1000+600 = 2.300.
        const struct {
            qint64 nopok;
            int thp, blp, kec;
            QVariant rpskp, rpssp, rpomz, rpkb;
        } rows[] = {
            {5001, 22, 12, 1, 700, 700, 7000, QVariant()}, {5001, 23, 1, 1, 1000, 1000, 10000, QVariant()},
            {5001, 23, 2, 1, 400, QVariant(), 4000, 250},  {5002, 23, 1, 2, 300, QVariant(), 3000, QVariant()},
            {5002, 23, 3, 2, 600, 600, 6000, 500},         {5002, 22, 6, 2, 0, QVariant(), 0, QVariant()},
        };
        // Every row is a hotel return (`sptht`). A receipt number is written only when a payment
        // amount exists, so unpaid rows carry neither an amount nor a number.
        for (const auto &r : rows)
            addReturn(QStringLiteral("sptht"), 1, 1,
                      {{QStringLiteral("NOPOK"), r.nopok},
                       {QStringLiteral("THP"), r.thp},
                       {QStringLiteral("BLP"), r.blp},
                       {QStringLiteral("KEC"), r.kec},
                       {QStringLiteral("RPSKP"), r.rpskp},
                       {QStringLiteral("RPSSP"), r.rpssp},
                       {QStringLiteral("NOSSP"), r.rpssp.isNull() ? QVariant() : QVariant(QStringLiteral("S-1"))},
                       {QStringLiteral("RPOMZ"), r.rpomz},
                       {QStringLiteral("RPKB"), r.rpkb},
                       {QStringLiteral("CARA"), QStringLiteral("S")}});
        // Three receipts against 5001's unpaid 23/2 return: two with `PJK` 1 (150 + 100) and one
        // with `PJK` 4, `AYT` 6 (20). The underpayment book expects one row `februari=250` with
        // count 1, so the 20 stays out of it and both 1/1 receipts add up under the assessment's
        // month rather than the receipt month 6.
        for (const auto &[amount, label, pjk, ayt] :
             {std::tuple{150, "SKPDKB", 1, 1}, std::tuple{100, "SKPDKB", 1, 1}, std::tuple{20, "BNG SKPDKB", 4, 6}})
            testsupport::insertRow(QStringLiteral("seto"), {{QStringLiteral("NOPOK"), 5001},
                                                            {QStringLiteral("THP"), 23},
                                                            {QStringLiteral("BLP"), 2},
                                                            {QStringLiteral("PEND"), 4},
                                                            {QStringLiteral("PAD"), 1},
                                                            {QStringLiteral("PJK"), pjk},
                                                            {QStringLiteral("AYT"), ayt},
                                                            {QStringLiteral("JEN"), 1},
                                                            {QStringLiteral("AYSU"), QStringLiteral("K")},
                                                            {QStringLiteral("NMSU"), QString::fromLatin1(label)},
                                                            {QStringLiteral("RPSET"), amount},
                                                            {QStringLiteral("THSET"), 23},
                                                            {QStringLiteral("BLSET"), 6},
                                                            {QStringLiteral("HRSET"), 1}});
        // Two instalments of 250 each on 5002's 23/3 return, due in months 5 and 6, with only the
        // first paid. The instalment book expects `mei=250` and `juni=-250` with a total of 250
        // and a count of 1.
        for (const auto &[ke, month, paid] : {std::tuple{1, 5, 250}, std::tuple{2, 6, 0}})
            testsupport::insertRow(QStringLiteral("angsur"), {{QStringLiteral("NOPOK"), 5002},
                                                              {QStringLiteral("THP"), 23},
                                                              {QStringLiteral("BLP"), 3},
                                                              {QStringLiteral("KE"), ke},
                                                              {QStringLiteral("PEND"), 4},
                                                              {QStringLiteral("PAD"), 1},
                                                              {QStringLiteral("PJK"), 1},
                                                              {QStringLiteral("AYT"), 1},
                                                              {QStringLiteral("JEN"), 1},
                                                              {QStringLiteral("THBSKP"), 23},
                                                              {QStringLiteral("BLBSKP"), month},
                                                              {QStringLiteral("RPANG"), 250},
                                                              {QStringLiteral("RPSET"), paid}});
        // Groundwater returns (`sptibt`, kind 8) for 5001. January has an assessed tax of 900 and
        // a volume of 150; February has only a volume of 60. The tax button therefore lists just
        // January (900), while the volume button lists both months, 150 + 60 = 210, with a count
        // of 2.
        addReturn(QStringLiteral("sptibt"), 8, 1,
                  {{QStringLiteral("NOPOK"), 5001},
                   {QStringLiteral("THP"), 23},
                   {QStringLiteral("BLP"), 1},
                   {QStringLiteral("RPSKP"), 900},
                   {QStringLiteral("VOL"), 150},
                   {QStringLiteral("CARA"), QStringLiteral("O")}});
        addReturn(QStringLiteral("sptibt"), 8, 1,
                  {{QStringLiteral("NOPOK"), 5001},
                   {QStringLiteral("THP"), 23},
                   {QStringLiteral("BLP"), 2},
                   {QStringLiteral("VOL"), 60},
                   {QStringLiteral("CARA"), QStringLiteral("O")}});
        // One signatory per report key. Pages are expected to show Sri Rahayu on the control
        // books, Agus Salim on the turnover list and Dewi Lestari on the realisation reports.
        exec(QStringLiteral("INSERT INTO \"tblpenandatangan\" VALUES ('bukukendali', 1, 'Sri Rahayu', '19800202'), "
                            "('omset', 1, 'Agus Salim', '19750505'), ('realisasi', 1, 'Dewi Lestari', '19850808')"));
    }

    // ZQreport's rows as "NOPOK|THP|<non-zero months>|total|count".
    QStringList listed()
    {
        // Months whose cell reads "0" are skipped, so a row is described only by its non-zero
        // months. For example, 5001's 2023 row becomes "5001|23|januari=1000|1000|1", and the
        // nil-return row becomes "5002|22|0|0".
        QStringList out;
        for (int r = 0; r < main->ZQreport->recordCount(); ++r) {
            QStringList line{cell(r, "NOPOK"), cell(r, "THP")};
            for (const char *m : Months)
                if (cell(r, m) != QLatin1String("0"))
                    line << QString::fromLatin1(m) + QLatin1Char('=') + cell(r, m);
            line << cell(r, "jumlah_pembayaran") << cell(r, "jumlah_skpd");
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }

    // Opens the book from its entry, chooses the hotel tax (and a year), presses the button.
    QWidget *print(const char *entry, const char *window, const char *kind = "Pajak Hotel", const char *year = "",
                   const char *button = "cxButton1")
    {
        // Clearing first means the check below sees only the messages raised while this window was
        // handled.
        messages.clear();
        QWidget *w = testsupport::openFromMenu(entry, window);
        // If the menu entry did not open the window, nothing is pressed; the caller's later
        // expectations then fail on whatever the report queries still hold.
        if (!w)
            return nullptr;
        choose(w, "DBLookupComboBox1", QString::fromLatin1(kind));
        // An empty year (the default) is still typed, which clears the field rather than leaving
        // it untouched.
        type(w, "Edit13", QString::fromLatin1(year));
        press(w, button);
        // Any message, such as a missing kind or no data, fails the test, and the failure names
        // the window and lists the texts.
        EXPECT_TRUE(messages.texts().isEmpty())
            << window << ": " << messages.texts().join(QLatin1Char('\n')).toStdString();
        return w;
    }

    // The grid's rows, then the texts of the first page its print renders.
    QStringList printedFromGrid()
    {
        // `grid()` is the data grid that the report hands its rows to; when it is missing there is
        // nothing to print, so an empty page is returned.
        EXPECT_NE(grid(), nullptr);
        if (!grid())
            return {};
        // The grid's proxy must show exactly as many rows as `ZQreport` holds, so no row is
        // filtered or lost on the way to the grid.
        EXPECT_EQ(grid()->grid()->proxy()->rowCount(), main->ZQreport->recordCount());
        press(grid(), "btcetak");
        return printedTexts();
    }

    // `QStringList::contains` matches whole items, so each expected text must be one complete text
    // of the page. A failure dumps the whole page for inspection.
    static void expectTexts(const QStringList &page, std::initializer_list<const char *> texts)
    {
        for (const char *t : texts)
            EXPECT_TRUE(page.contains(QString::fromLatin1(t))) << t << "\n"
                                                               << page.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(ControlBookWindowsTest, EachBookHandsItsRowsToTheGridAndPrintsTheirTotals)
{
    // Each book lists its menu entry, window, tax kind, year, button, expected template, expected
    // `listed()` lines and texts its printed page must contain.
    const struct {
        const char *what, *entry, *window, *kind, *year, *button, *templateName;
        std::initializer_list<const char *> rows, page;
    } books[] = {
        {"control book",
         "tgh7",
         "FormcetakBukukendali",
         "Pajak Hotel",
         "",
         "cxButton1",
         "Laporan Buku kendali.fr3",
         {"5001|22|desember=700|700|1", "5001|23|januari=1000|1000|1", "5002|22|0|0", "5002|23|maret=600|600|1"},
         {"BUKU KENDALI Pajak Hotel", "2.300", "1.000", "Sri Rahayu", "NIP. 19800202"}},
        {"underpayment book",
         "Mpenagihan_DaftarBukuKendaliSKPDKB",
         "FormcetakBukukendaliSKPDKB",
         "Pajak Hotel",
         "23",
         "cxButton1",
         "Laporan Buku kendali skpdkb.fr3",
         {"5001|23|februari=250|250|1"},
         {"BUKU KENDALI SKPDKB Pajak Hotel", "250", "Sri Rahayu"}},
        {"instalment book",
         "Mpenagihan_DaftarBukuKendaliSKPDA",
         "FormcetakBukukendaliSKPDAngsur",
         "Pajak Hotel",
         "23",
         "cxButton1",
         "Laporan Buku kendali skpda.fr3",
         {"5002|23|mei=250|juni=-250|250|1"},
         {"BUKU KENDALI SKPD ANGSURAN Pajak Hotel", "250", "-250"}},
        {"groundwater tax",
         "ttp1_RekapKendaliAirTanah",
         "FormcetakKendaliAirTanah",
         "Pajak Air Tanah",
         "",
         "cxButton1",
         "Laporan Buku kendali.fr3",
         {"5001|23|januari=900|900|1"},
         {"BUKU KENDALI Pajak Air Tanah", "900"}},
        {"groundwater volume",
         "ttp1_RekapKendaliAirTanah",
         "FormcetakKendaliAirTanah",
         "Pajak Air Tanah",
         "",
         "cxButton2",
         "Laporan Buku kendali.fr3",
         {"5001|23|januari=150|februari=60|210|2"},
         {"210", "60"}},
        {"realisation",
         "bk1_RealisasiTunggakanPajak",
         "FormcetakRealisasiTunggakan",
         "Pajak Hotel",
         "",
         "cxButton1",
         "Laporan Buku kendali.fr3",
         {"5001|22|desember=700|700|1", "5001|23|januari=1000|1000|1", "5002|22|0|0", "5002|23|maret=600|600|1"},
         {"2.300", "Dewi Lestari"}},
        {"realisation with the account",
         "bk1_RealisasiPenerimaanPajak",
         "FormcetakRealisasiPembukuan",
         "Pajak Hotel",
         "",
         "cxButton1",
         "Laporan_Realisasi_penerimaan.fr3",
         {"5001|22|desember=700|700|1", "5001|23|januari=1000|1000|1", "5002|22|0|0", "5002|23|maret=600|600|1"},
         {"REALISASI PENERIMAAN Pajak Hotel", "Hotel Berbintang", "2.300", "Dewi Lestari"}},
    };
    // For each book the same sequence is run: print, compare rows, check the shared layout, check
    // that the window closed, check the template, then print from the grid.
    for (const auto &b : books) {
        print(b.entry, b.window, b.kind, b.year, b.button);
        EXPECT_EQ(listed(), names(b.rows)) << b.what;
        // Only the first nine field names are compared, because these are shared by every book.
        // `ZQvreport` is expected to have 13 fields for all of them.
        EXPECT_EQ(fields(main->ZQreport).mid(0, 9),
                  (names({"NOPOK", "THP", "BNAMA", "PNAMA", "PR", "GOL", "BKEL", "BKEC", "BAL"})))
            << b.what;
        EXPECT_EQ(main->ZQvreport->fieldNames().size(), 13) << b.what;
        // After a successful print the window is expected to be gone, leaving only the grid.
        EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(b.window)), nullptr) << b.what;
        EXPECT_EQ(shellState().ReportTemplateName, QString::fromLatin1(b.templateName)) << b.what;
        const QStringList page = printedFromGrid();
        expectTexts(page, b.page);
        // Under "NPWPD" each taxpayer's registration identifier (district 1 and 2, village 1).
        for (const char *row : b.rows) {
            // The first `|`-separated part of an expected row is the taxpayer number.
            const QString nopok = QString::fromLatin1(row).section(QLatin1Char('|'), 0, 0);
            // Builds the identifier from the number and its district. For example, 5002 gives
            // "P.3.0005002.2.1", and any other number gets district 1, as 5001 gives
            // "P.3.0005001.1.1".
            const QString identifier = QStringLiteral("P.3.000%1.%2.1").arg(nopok, nopok == u"5001" ? u"1" : u"2");
            EXPECT_TRUE(page.contains(identifier)) << b.what << ": " << identifier.toStdString();
            // The bare number must not appear as a page text of its own, so the identifier
            // replaces it rather than sitting beside it.
            EXPECT_FALSE(page.contains(nopok)) << b.what << ": " << nopok.toStdString();
        }
        // Closing the grid ensures the next book's `grid()` finds the grid it opens, not this one.
        if (grid())
            grid()->closeWindow();
    }
}

TEST_F(ControlBookWindowsTest, TheTurnoverListNeedsItsYearAndSelectsTheKindsAssessmentWay)
{
    // Opens the yearly turnover list window through its menu entry.
    QWidget *w = testsupport::openFromMenu("pdp2_CetakDaftarOmsetTahunan", "Formcetakomsetahunan");
    ASSERT_NE(w, nullptr);
    // The fourth lookup stays hidden, and advertisement tax is not offered as a kind.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("DBLookupComboBox4"))->isVisible());
    EXPECT_FALSE(testsupport::items(w, QStringLiteral("DBLookupComboBox1")).contains(QStringLiteral("Pajak Reklame")));
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    type(w, "Edit16", QStringLiteral("O"));
    // Pressing without a year must show the single message, keep the window open and leave the
    // typed "O" in `Edit16`.
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tahun Pajak Harus di Isi   !!!")});
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("Formcetakomsetahunan")), w);
    EXPECT_EQ(edit(w, "Edit16")->text(), QStringLiteral("O"));

    messages.clear();
    // With year 23, only 2023 returns are used, so the 2022 rows (7000 and the nil return) are
    // left out.
    type(w, "Edit13", QStringLiteral("23"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    QStringList rows;
    for (int r = 0; r < main->ZQreport->recordCount(); ++r)
        rows << cell(r, "NOPOK") + QLatin1Char('|') + cell(r, "januari") + QLatin1Char('|') + cell(r, "febuari") +
                    QLatin1Char('|') + cell(r, "maret");
    // Turnovers by month: 5001 has 10000 in January and 4000 in February, and 5002 has 3000 in
    // January and 6000 in March, whether paid or not.
    EXPECT_EQ(rows, (names({"5001|10000|4000|0", "5002|3000|0|6000"})));
    EXPECT_EQ(fields(main->ZQreport),
              (names({"PR", "GOL", "NOPOK", "BKEC", "BKEL", "BNAMA", "BAL", "JANUARI", "FEBUARI", "MARET", "APRIL",
                      "MEI", "JUNI", "JULI", "AGUSTUS", "SEPTEMBER", "OKTOBER", "NOVEMBER", "DESEMBER"})));
    // The header query carries the title, the date parts, the signatory and the two assessment-way
    // texts; `CARA1` is expected to read "SELF ASSESMENT" for the hotel kind.
    EXPECT_EQ(fields(main->ZQvreport), (names({"JUDUL", "TGLSPT", "THESPTSTR", "BLESPTSTR", "HRESPT", "PETUGAS", "NIP",
                                               "TAHUN", "BULAN", "CARA1", "CARA2"})));
    EXPECT_EQ(header("CARA1"), QStringLiteral("SELF ASSESMENT"));
    EXPECT_EQ(header("petugas"), QStringLiteral("Agus Salim"));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("omset.fr3"));
    // The column headed "NPWPD" holds the registration identifiers, not the bare numbers.
    const QStringList page = printedFromGrid();
    // "10.000" and "6.000" show amounts printed with a dot as thousands separator.
    expectTexts(page, {"DAFTAR OMSET TAHUNAN Pajak Hotel", "NPWPD", "P.3.0005001.1.1", "P.3.0005002.2.1", "10.000",
                       "6.000", "Agus Salim"});
    for (const char *bare : {"5001", "5002"})
        EXPECT_FALSE(page.contains(QString::fromLatin1(bare))) << bare;
}

TEST_F(ControlBookWindowsTest, EveryOpenerOfTheControlBookWritesItsTemplateAndItsKinds)
{
    struct Opener {
        const char *entry;
        bool assessments; // groundwater and advertisement, the assessments' template
    };
    // Three entries open the same window. Only the third uses the assessments' template and drops
    // the hotel kind.
    std::vector<Opener> openers = {
        {"tgh7", false}, {"bk1_CetakKartuKendali", false}, {"MPenetapan_BukuKendaliSKPD", true}};
    // Entries are compared by their bytes, not by pointer, so `sort` and `next_permutation` agree
    // on one order. Starting from the sorted order, the loop visits all six orders of the three
    // openers.
    const auto byEntry = [](const Opener &a, const Opener &b) { return QByteArray(a.entry) < QByteArray(b.entry); };
    std::sort(openers.begin(), openers.end(), byEntry);
    do {
        QWidget *w = nullptr;
        // Each order opens the window once per entry in turn, and `w` keeps the window returned by
        // the last opening. The test checks that only the last opener decides the kinds and the
        // template.
        for (const Opener &o : openers)
            w = testsupport::openFromMenu(o.entry, "FormcetakBukukendali");
        ASSERT_NE(w, nullptr);
        const Opener &last = openers.back();
        const QStringList kinds = testsupport::items(w, QStringLiteral("DBLookupComboBox1"));
        // The hotel kind must be offered exactly when the last opener is not the assessments one.
        EXPECT_EQ(kinds.contains(QStringLiteral("Pajak Hotel")), !last.assessments) << last.entry;
        EXPECT_TRUE(kinds.contains(QStringLiteral("Pajak Air Tanah"))) << last.entry;
        messages.clear();
        choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Air Tanah"));
        press(w, "cxButton1");
        EXPECT_EQ(shellState().ReportTemplateName, last.assessments
                                                       ? QStringLiteral("Laporan Buku kendali vpenetapan.fr3")
                                                       : QStringLiteral("Laporan Buku kendali.fr3"))
            << last.entry;
        // No groundwater period is paid: the taxpayer is listed with zeros.
        EXPECT_EQ(listed(), QStringList{QStringLiteral("5001|23|0|0")}) << last.entry;
        // Closing the grid lets the next order start without a grid left over from this one.
        if (grid())
            grid()->closeWindow();
    } while (std::next_permutation(openers.begin(), openers.end(), byEntry));
}

TEST_F(ControlBookWindowsTest, TheRealisationOfAssessmentsPreviewsEveryAssessedRowBesideItsWindow)
{
    // Unlike the books above, this window keeps its rows in its own `ZQDotReport` query and
    // previews them while staying open.
    QWidget *w = testsupport::openFromMenu("ttp1_RekapRealisasiSKPD", "FormcetakRealisasiSKPD");
    ASSERT_NE(w, nullptr);
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    auto *rows = w->findChild<platform::db::Query *>(QStringLiteral("ZQDotReport"));
    // Each row is read as "NOPOK/THP/BLP=RPSKP", using each value's display text.
    QStringList listedRows;
    for (int r = 0; r < rows->recordCount(); ++r)
        listedRows << platform::db::displayText(rows->valueAt(r, QStringLiteral("NOPOK"))) + QLatin1Char('/') +
                          platform::db::displayText(rows->valueAt(r, QStringLiteral("THP"))) + QLatin1Char('/') +
                          platform::db::displayText(rows->valueAt(r, QStringLiteral("BLP"))) + QLatin1Char('=') +
                          platform::db::displayText(rows->valueAt(r, QStringLiteral("RPSKP")));
    // Paid or not, the panel's order; the nil return carries no assessed tax.
    EXPECT_EQ(listedRows,
              (names({"5001/22/12=700", "5001/23/1=1000", "5001/23/2=400", "5002/23/1=300", "5002/23/3=600"})));
    // The row query's own field layout, which differs from `ZQreport`'s.
    EXPECT_EQ(fields(rows), (names({"THP", "BLP", "HRP", "KE", "PR", "GOL", "NOPOK", "KEC", "KEL", "RPOMZ", "PAJAK",
                                    "THSSP", "BLSSP", "HRSSP", "NOSSP", "THSKP", "BLSKP", "HRSKP", "RPSKP"})));
    // The page total 3.000 is the sum of all five assessed amounts: 700 + 1000 + 400 + 300 + 600.
    expectTexts(printedTexts(), {"REKAP REALISASI SKPD Pajak Hotel", "3.000", "Dewi Lestari"});
    // Under NPWPD the registration identifier of each return row, district and village.
    EXPECT_EQ(testsupport::IdentifierFaults(printedTexts(),
                                            {QStringLiteral("P.3.0005001.1.1"), QStringLiteral("P.3.0005002.2.1")}),
              QStringList());
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormcetakRealisasiSKPD")), w);
    // No grid is opened for this report.
    EXPECT_EQ(grid(), nullptr);
}

TEST_F(ControlBookWindowsTest, ABadInputShowsItsMessageAndTheWindowStays)
{
    // A null kind means no kind is chosen; the other kinds have no seeded rows, so each case ends
    // in its window's own message.
    const struct {
        const char *entry, *window, *kind, *message;
    } cases[] = {
        {"tgh7", "FormcetakBukukendali", nullptr, "Jenis Pajak Harus di Tentukan   !!!"},
        {"Mpenagihan_DaftarBukuKendaliSKPDKB", "FormcetakBukukendaliSKPDKB", "Pajak Penerangan Jalan",
         "Data Tidak Ditemukan...!!!"},
        {"Mpenagihan_DaftarBukuKendaliSKPDA", "FormcetakBukukendaliSKPDAngsur", "Pajak Parkir",
         "Hasil Pencarian Tidak Ditemukan"},
        {"ttp1_RekapRealisasiSKPD", "FormcetakRealisasiSKPD", nullptr, "Jenis Pajak Harus di Tentukan   !!!"},
        {"bk1_RealisasiPenerimaanPajak", "FormcetakRealisasiPembukuan", "Pajak Penerangan Jalan",
         "Data Tidak Ditemukan...!!!"},
    };
    for (const auto &c : cases) {
        messages.clear();
        // Every case starts with the shared report query closed.
        main->ZQreport->close();
        QWidget *w = testsupport::openFromMenu(c.entry, c.window);
        ASSERT_NE(w, nullptr);
        if (c.kind)
            choose(w, "DBLookupComboBox1", QString::fromLatin1(c.kind));
        press(w, "cxButton1");
        // Exactly one message is expected, the window must stay open, and neither a grid nor a
        // preview may appear.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)}) << c.window;
        EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(c.window)), w) << c.window;
        EXPECT_EQ(grid(), nullptr) << c.window;
        EXPECT_EQ(previews.count(), 0) << c.window;
    }
}

TEST_F(ControlBookWindowsTest, TheArrearsReportingWindowOffersItsFiltersAndFindsNothing)
{
    // Its menu is held back: no entry of the main menu opens it.
    QAction *held = main->menuEntry(QStringLiteral("bk2"));
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->isVisible());
    platform::ui::WorkWindow *w = ShellHost::instance()->openWindow(QStringLiteral("TFormPelaporanTunggakanPajak"));
    ASSERT_NE(w, nullptr);
    // The object name is the class name without its leading "T".
    EXPECT_EQ(w->objectName(), QStringLiteral("FormPelaporanTunggakanPajak"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Pelaporan Tunggakan Pajak"));
    // District and tax-account lookups are filled with fixed lists.
    EXPECT_EQ(testsupport::items(w, QStringLiteral("cbrekening")),
              (names({"1. Hotel", "2. Restoran", "3. Hiburan", "4. Reklame", "5. PPJ", "6. Galian C", "7. Parkir"})));
    EXPECT_EQ(testsupport::items(w, QStringLiteral("cbkecamatan")), (names({"Kota Lama", "Pesisir"})));
    // Searching with nothing seeded for this window raises no message, and the window stays open.
    press(w, "btcari");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormPelaporanTunggakanPajak")), w);
}

} // namespace
