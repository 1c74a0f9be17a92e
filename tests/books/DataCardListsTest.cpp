/*
 * Checks the data-card and return-list windows end to end. Each test opens a window from a menu
 * entry, fills its fields with the choose and type helpers, and presses cxButton1 to search. It
 * then checks the rows and fields left in main->ZQreport, the header values, the report template
 * name in shellState, the column count of the result grid and the text printed from the grid's
 * btcetak button. Every test starts from the same seeded set of taxpayers, signer and returns.
 */
#include "collection/CollectionFixture.h"

#include "app/UformUtama.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LookupCombo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>

using testsupport::child;
using testsupport::choose;
using testsupport::IdentifierFaults;
using testsupport::press;
using testsupport::type;

namespace {

// Object names of the two menu entries and of the window both entries open; openFromMenu takes a
// menu name and the window name it expects to find afterwards.
const char *const NonBillboardCards = "pdp2_MenuKartuData_PajakNonReklame";
const char *const BillboardCards = "pdp2_MenuKartuData_PajakReklame";
const char *const CardsWindow = "Formcetakkartudata";

// SetUp seeds three taxpayers, a signer, four hotel returns, one groundwater return and two
// billboard returns. The helpers column and gridColumns read back what the last search left in the
// report query and the grid.
class DataCardListsTest : public testsupport::CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addTaxpayer(1001, "Hotel Kenanga", 1, 1);
        addTaxpayer(1002, "Hotel Dahlia", 2, 1);
        // Taxpayer 150000 gets a self-assessed hotel return below, yet the first test expects it
        // to be absent from the hotel card list.
        addTaxpayer(150000, "Kas Daerah", 1, 1);
        // Signer row keyed 'kartudata'; the first test expects its name in the petugas header of
        // the non-billboard cards.
        exec(QStringLiteral("INSERT INTO \"tblpenandatangan\" VALUES ('kartudata', 1, 'Rina', '1975')"));
        // Hotel returns of February 2024, entered on 10 March.
        const struct {
            qint64 nopok;
            const char *cara;
            int kec;
        } hotels[] = {{1002, "S", 2}, {1001, "S", 1}, {1001, "O", 1}, {150000, "S", 1}};
        // Post-incremented once per return, so the periods are distinct: 1002/S gets BLP 1, 1001/S
        // gets 2, 1001/O gets 3 and 150000/S gets 4.
        int month = 1;
        // The third argument is 2 for taxpayer 1002 and 1 otherwise, matching the third argument
        // of that taxpayer's addTaxpayer call. Every hotel return is dated 10 March 2024 for both
        // its return date and its entry date.
        for (const auto &h : hotels)
            addReturn(QStringLiteral("sptht"), 1, h.nopok == 1002 ? 2 : 1,
                      {{QStringLiteral("NOPOK"), h.nopok},
                       {QStringLiteral("THP"), 24},
                       {QStringLiteral("BLP"), month++},
                       {QStringLiteral("CARA"), QString::fromLatin1(h.cara)},
                       {QStringLiteral("KEC"), h.kec},
                       {QStringLiteral("RPOMZ"), 1000000},
                       {QStringLiteral("PAJAK"), 100000},
                       {QStringLiteral("THSPT"), 24},
                       {QStringLiteral("BLSPT"), 3},
                       {QStringLiteral("HRSPT"), 10},
                       {QStringLiteral("THESPT"), 24},
                       {QStringLiteral("BLESPT"), 3},
                       {QStringLiteral("HRESPT"), 10}});
        // Groundwater, assessed on 9 February 2024.
        addReturn(QStringLiteral("sptibt"), 8, 1,
                  {{QStringLiteral("NOPOK"), 1002},
                   {QStringLiteral("THP"), 24},
                   {QStringLiteral("BLP"), 1},
                   {QStringLiteral("CARA"), QStringLiteral("O")},
                   {QStringLiteral("VOL"), 120},
                   {QStringLiteral("PAJAK"), 60000},
                   {QStringLiteral("THSKP"), 24},
                   {QStringLiteral("BLSKP"), 2},
                   {QStringLiteral("HRSKP"), 9},
                   {QStringLiteral("THESPT"), 24},
                   {QStringLiteral("BLESPT"), 1},
                   {QStringLiteral("HRESPT"), 20}});
        // Billboards: one permanent of 2024, one incidental of March 2024.
        for (int ke : {1, 2})
            addReturn(QStringLiteral("sptre"), 4, ke == 1 ? 63 : 77,
                      {{QStringLiteral("NOPOK"), 1001},
                       {QStringLiteral("THP"), 24},
                       {QStringLiteral("BLP"), ke == 1 ? 0 : 3},
                       {QStringLiteral("HRP"), ke == 1 ? 0 : 4},
                       {QStringLiteral("KE"), ke},
                       {QStringLiteral("KDRE"), ke == 1 ? QStringLiteral("T") : QStringLiteral("I")},
                       {QStringLiteral("CARA"), QStringLiteral("O")},
                       {QStringLiteral("KTRE1"), QStringLiteral("Papan %1").arg(ke)},
                       {QStringLiteral("PANJANG"), 3},
                       {QStringLiteral("LEBAR"), 2},
                       {QStringLiteral("PAJAK"), 250000 * ke},
                       {QStringLiteral("THSKP"), 24},
                       {QStringLiteral("BLSKP"), ke + 1},
                       {QStringLiteral("HRSKP"), 5},
                       {QStringLiteral("THESPT"), 24},
                       {QStringLiteral("BLESPT"), 1},
                       {QStringLiteral("HRESPT"), 5}});
    }
    // Values of one field for every record of the report query, in record order; an empty list
    // when the last search produced no rows.
    QStringList column(const char *field)
    {
        QStringList out;
        for (int r = 0; r < main->ZQreport->recordCount(); ++r)
            out << cell(r, field);
        return out;
    }
    // Column count of the grid's proxy model, or -1 when no result grid is open, so a missing grid
    // fails a column check instead of crashing.
    int gridColumns() { return grid() ? grid()->grid()->proxy()->columnCount() : -1; }
};

TEST_F(DataCardListsTest, EachKindListsItsCardsBesideTheOpenWindowWithItsAssessmentWay)
{
    QWidget *w = testsupport::openFromMenu(NonBillboardCards, CardsWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Kartu Data"));
    // The non-billboard window must not offer the billboard kind, which has its own menu entry.
    EXPECT_FALSE(testsupport::items(w, QStringLiteral("DBLookupComboBox1")).contains(QStringLiteral("Pajak Reklame")));
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("btreset"))->isEnabled());
    // DBLookupComboBox4 stays hidden here; the billboard windows are the ones that use it.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("DBLookupComboBox4"))->isVisible());

    // Hotel: the self-assessed returns only, whatever was typed, without taxpayer 150000.
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    // The "O" typed here is overwritten: after the search the hotel kind forces the way to "S".
    type(w, "Edit16", QStringLiteral("O"));
    // Year 24 and month 3 match the 10 March 2024 entry date of all four hotel returns.
    type(w, "thetahun", QStringLiteral("24"));
    type(w, "bletahun", QStringLiteral("3"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(edit(w, "Edit16")->text(), QStringLiteral("S"));
    // 1001 appears once because its official return is dropped. It sorts before 1002 even though
    // 1002's return was inserted first, and 150000 is left out.
    EXPECT_EQ(column("NOPOK"), (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    // Each taxpayer row carries its own account name, in the same order as NOPOK.
    EXPECT_EQ(column("NMREKening"), (QStringList{QStringLiteral("Hotel Berbintang"), QStringLiteral("Hotel Melati")}));
    // BNAMA occurs twice, and the comparison keeps order and duplicates, so the grid must show
    // these 19 columns.
    const QStringList hotelFields =
        QString::fromLatin1("NMREKENING BNAMA NOPOK KEC KEL BNAMA JEN THP BLP HRP RPOMZ THSPT BLSPT HRSPT THESPT "
                            "BLESPT HRESPT PR GOL")
            .split(QLatin1Char(' '));
    EXPECT_EQ(fields(main->ZQreport), hotelFields);
    EXPECT_EQ(header("CARA1"), QStringLiteral("SELF ASSESMENT"));
    EXPECT_EQ(header("petugas"), QStringLiteral("Rina"));
    // The header repeats the typed entry year as text.
    EXPECT_EQ(header("thesptstr"), QStringLiteral("24"));
    // The header record must hold exactly 11 fields.
    EXPECT_EQ(main->ZQvreport->fieldNames().size(), 11);
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("daftar kartu data pajak hotel.fr3"));
    // The window stays open beside the grid.
    EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(CardsWindow)), w);
    EXPECT_EQ(gridColumns(), hotelFields.size());
    press(grid(), "btcetak");
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("Hotel Kenanga")))
        << printedTexts().join(QLatin1Char('\n')).toStdString();
    // Under NPWPD the registration identifier of each return's taxpayer, district and village.
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001001.1.1"), QStringLiteral("P.3.0001002.2.1")}),
              QStringList());

    // A second list from the open window: the grid shows only its columns.
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Air Tanah"));
    // The groundwater kind forces the way to "O", whatever was typed.
    type(w, "Edit16", QStringLiteral("S"));
    // With year and month blank, the search still finds the groundwater return, whose entry date
    // is January.
    type(w, "thetahun", QString());
    type(w, "bletahun", QString());
    press(w, "cxButton1");
    EXPECT_EQ(edit(w, "Edit16")->text(), QStringLiteral("O"));
    EXPECT_EQ(column("VOL"), QStringList{QStringLiteral("120")});
    // 18 columns instead of the hotel list's 19, so the grid rebuilds its columns for each new
    // list rather than keeping the old ones.
    EXPECT_EQ(gridColumns(), 18);
    // The groundwater field list has no entry-year field.
    EXPECT_FALSE(fields(main->ZQreport).contains(QStringLiteral("THESPT")));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("daftar kartu data pajak aittanah.fr3"));
    press(grid(), "btcetak");
    // Only taxpayer 1002's identifier may appear, ending in the district 1 of its groundwater
    // return.
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001002.1.1")}), QStringList());

    // Entertainment clears the way; the duty keeps what was typed; a kind without a table refuses.
    const struct {
        const char *kind, *typed, *after, *message;
    } ways[] = {{"Pajak Hiburan", "S", "", "Hasil Pencarian Tidak Ditemukan"},
                {"Bea Perolehan Hak atas Tanah dan Bangunan", "S", "S", "Hasil Pencarian Tidak Ditemukan"},
                {"Pajak Penerangan Jalan", "S", "S", "Data Tidak Ditemukan...!!!"}};
    // Entertainment empties the way field, the land and building duty keeps the "S", and street
    // lighting fails with a different message.
    for (const auto &c : ways) {
        // Cleared per case, so each expectation holds just that kind's single message.
        messages.clear();
        choose(w, "DBLookupComboBox1", QString::fromLatin1(c.kind));
        type(w, "Edit16", QString::fromLatin1(c.typed));
        press(w, "cxButton1");
        EXPECT_EQ(edit(w, "Edit16")->text(), QString::fromLatin1(c.after)) << c.kind;
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)}) << c.kind;
    }

    // The grid's "&Keluar" brings the data-card window back.
    press(grid(), "cxButton4");
    // Lets queued events run, so the grid's closing has taken effect before it is checked as gone.
    testsupport::processEvents();
    EXPECT_EQ(grid(), nullptr);
    // The data-card window is still the one registered under its name after the grid closes.
    EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(CardsWindow)), w);
}

TEST_F(DataCardListsTest, TheBillboardCardsFilterTheAccountAndPrintInSmallFormat)
{
    QWidget *w = testsupport::openFromMenu(BillboardCards, CardsWindow);
    ASSERT_NE(w, nullptr);
    // In this window btreset is enabled from the start, unlike the non-billboard window.
    EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("btreset"))->isEnabled());
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Reklame"));
    // Account items read "code|name"; codes 63 and 77 match the third argument of the two
    // billboard returns in SetUp.
    EXPECT_TRUE(testsupport::items(w, QStringLiteral("DBLookupComboBox2"))
                    .contains(QStringLiteral("63|Reklame Papan/Billboard")));
    // With no account chosen, both boards are listed.
    press(w, "cxButton1");
    EXPECT_EQ(column("KTRE1"), (QStringList{QStringLiteral("Papan 1"), QStringLiteral("Papan 2")}));
    // The billboard field list names KE twice.
    EXPECT_EQ(fields(main->ZQreport).count(QStringLiteral("KE")), 2);
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("DAFTAR KARTU DATA PAJAK REKLAME.fr3"));
    press(grid(), "btcetak");
    // 250000 + 500000 = 750000, printed with dot thousand separators as "750.000".
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("750.000")))
        << printedTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001001.1.1")}), QStringList());

    // Chooses account 77 and the incidental kind I, then prints through btreset in the small
    // format.
    choose(w, "DBLookupComboBox2", QStringLiteral("77|Reklame Kain/Spanduk"));
    type(w, "Edit17", QStringLiteral("I"));
    press(w, "btreset");
    const QString text = smallFormatText();
    EXPECT_TRUE(text.contains(QStringLiteral("Papan 2"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Papan 1"))) << text.toStdString();
    // Printing in the small format closes the data-card window.
    EXPECT_EQ(platform::ui::Frame::find(QString::fromLatin1(CardsWindow)), nullptr);
}

TEST_F(DataCardListsTest, TheAssessmentCardsSwitchWithTheKindAndSelectTheAssessmentDate)
{
    QWidget *w = testsupport::openFromMenu("MPenetapan_KartuDataPenetapan", "Formcetakkartupenetapan");
    ASSERT_NE(w, nullptr);
    // The assessment window offers only these two kinds, in this order.
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox1")),
              (QStringList{QStringLiteral("Pajak Reklame"), QStringLiteral("Pajak Air Tanah")}));
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Air Tanah"));
    // Groundwater hides the billboard kind field and disables the account lookup and btreset;
    // choosing billboards turns them back on.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("Edit17"))->isVisible());
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("DBLookupComboBox4"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("btreset"))->isEnabled());
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Reklame"));
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("Edit17"))->isVisible());
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("DBLookupComboBox4"))->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("btreset"))->isEnabled());
    EXPECT_TRUE(
        testsupport::items(w, QStringLiteral("DBLookupComboBox2")).contains(QStringLiteral("77|Reklame Kain/Spanduk")));

    // Billboards assessed in March 2024 (the entry dates are all January).
    type(w, "thetahun", QStringLiteral("24"));
    type(w, "bletahun", QStringLiteral("3"));
    press(w, "cxButton1");
    EXPECT_EQ(column("KTRE1"), QStringList{QStringLiteral("Papan 2")});
    EXPECT_EQ(column("KDRE"), QStringList{QStringLiteral("I")});
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("DAFTAR KARTU DATA PENETAPAN PAJAK REKLAME.fr3"));
    press(grid(), "btcetak");
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001001.1.1")}), QStringList());

    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Air Tanah"));
    // The year 24 typed earlier stays. Month 2 matches the groundwater assessment of 9 February,
    // while its entry date is 20 January.
    type(w, "bletahun", QStringLiteral("2"));
    press(w, "cxButton1");
    EXPECT_EQ(column("VOL"), QStringList{QStringLiteral("120")});
    // The assessment list starts with PNAMA in third place.
    EXPECT_EQ(fields(main->ZQreport).mid(0, 3),
              (QStringList{QStringLiteral("NMREKENING"), QStringLiteral("BNAMA"), QStringLiteral("PNAMA")}));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("daftar kartu data penetapan pajak aittanah.fr3"));
    press(grid(), "btcetak");
    // The groundwater PAJAK of 60000 printed as "60.000".
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("60.000")))
        << printedTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001002.1.1")}), QStringList());
}

TEST_F(DataCardListsTest, TheBillboardCardsOfAPeriodNameTheMonthAndGiveWayToTheGrid)
{
    QWidget *w = testsupport::openFromMenu("pdp2_MenuSuratPemberitahuan_PajakReklame_JatuhTempoPerjenis",
                                           "FormcetakkartudataJatuhtempo");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Kartu Data Reklame Jatuh Tempo"));
    // The year field takes two digits, like the THP values.
    EXPECT_EQ(edit(w, "Edit13")->maxLength(), 2);
    // Entry year and the third and fourth lookups are hidden in this window.
    for (const char *absent : {"thetahun", "DBLookupComboBox3", "DBLookupComboBox4"})
        EXPECT_FALSE(child<QWidget>(w, QString::fromLatin1(absent))->isVisible()) << absent;
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Reklame"));
    type(w, "Edit13", QStringLiteral("24"));
    type(w, "Edit14", QStringLiteral("3"));
    type(w, "Edit17", QStringLiteral("I"));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(column("KTRE1"), QStringList{QStringLiteral("Papan 2")});
    // Year and month joined with slashes, with the day left empty.
    EXPECT_EQ(header("TGLSPT"), QStringLiteral("24/3/"));
    EXPECT_EQ(header("tahun"), QStringLiteral("2024"));
    // Month 3 is written out by name.
    EXPECT_EQ(header("bulan"), QStringLiteral("Maret"));
    EXPECT_EQ(header("CARA2"), QStringLiteral("INSIDENTAL"));
    // Unlike the first window, this list sets no petugas header.
    EXPECT_FALSE(main->ZQvreport->hasField(QStringLiteral("petugas")));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("DAFTAR KARTU DATA PAJAK REKLAME.fr3"));
    // The period window closes once the grid is shown.
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormcetakkartudataJatuhtempo")), nullptr);
    press(grid(), "btcetak");
    // Board 2's PAJAK is 250000 * 2 = 500000, printed as "500.000".
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("500.000")))
        << printedTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001001.1.1")}), QStringList());
}

TEST_F(DataCardListsTest, TheReturnsOfOneTaxpayerAreThoseDatedInTheYear)
{
    // A December return dated in January of the next year.
    addReturn(QStringLiteral("sptht"), 1, 1,
              {{QStringLiteral("NOPOK"), 1001},
               {QStringLiteral("THP"), 23},
               {QStringLiteral("BLP"), 12},
               {QStringLiteral("RPOMZ"), 5000000},
               {QStringLiteral("PAJAK"), 500000},
               {QStringLiteral("THSPT"), 24},
               {QStringLiteral("BLSPT"), 1},
               {QStringLiteral("HRSPT"), 8}});
    // A November 2023 return dated December 2023, which the 2024 selection below must exclude.
    addReturn(QStringLiteral("sptht"), 1, 1,
              {{QStringLiteral("NOPOK"), 1001},
               {QStringLiteral("THP"), 23},
               {QStringLiteral("BLP"), 11},
               {QStringLiteral("THSPT"), 23},
               {QStringLiteral("BLSPT"), 12},
               {QStringLiteral("HRSPT"), 8}});
    // The entry exists but is attached to no menu, so it is triggered directly.
    QAction *entry = main->menuEntry(QStringLiteral("ttp6"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->associatedObjects().isEmpty()) << "held, in no menu";
    entry->trigger();
    QWidget *w = platform::ui::Frame::find(QStringLiteral("FormCetakDaftarSPT"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Daftar SPT Per-WP"));
    // The date picker opens on this fixed default, which lies outside the seeded years.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->date(), QDate(2013, 3, 22));

    // Three presses fail one after another: first with no NPWP, then with no account, then finding
    // nothing for street lighting.
    press(w, "cxButton1");
    type(w, "Edit13", QStringLiteral("1001"));
    press(w, "cxButton1");
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Penerangan Jalan"));
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("Nomor Pokok Npwp tidak boleh Kosong....!!!!"),
                                             QStringLiteral("Tentukan Rekening Pajak....!!!!"),
                                             QStringLiteral("Hasil Pencarian Tidak Ditemukan")}));
    messages.clear();
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    // Year 2024 picks returns dated in 2024: the December return dated 8 January 2024 and 1001's
    // two returns dated 10 March. The November return dated December 2023 drops out.
    child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 1, 1));
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The December return of 2023 and the two 2024 returns of the fixture (by location, then period), not November's.
    EXPECT_EQ(column("BLP"), (QStringList{QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("3")}));
    // This list has 16 fields.
    EXPECT_EQ(fields(main->ZQreport).size(), 16);
    EXPECT_EQ(header("JUDUL"), QStringLiteral("Pajak Hotel"));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("daftar kartu data pajak hotel.fr3"));
    press(grid(), "btcetak");
    // The December return's RPOMZ of 5000000 printed as "5.000.000".
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("5.000.000")))
        << printedTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(IdentifierFaults(printedTexts(), {QStringLiteral("P.3.0001001.1.1")}), QStringList());
}

} // namespace
