/*
 * Tests the taxpayer search window and the results grid it opens. Each test opens the search in
 * one mode, fills its filters and presses btcari, then checks the NOPOK order in
 * dm()->Qpendaftaranview or main->ZQreport, the grid's view and buttons, report previews and the
 * windows that follow. The fixture adds six taxpayer records before every test, and the helpers
 * below share that data. The mode text written into lblpenanda decides which view, captions and
 * buttons the grid shows. Loops close the other forms after each pass so that grid() and
 * Frame::find see only the windows of the next pass.
 */
#include "support/RegisterFixture.h"

#include "app/UformUtama.h"
#include "office/pendaftaran.h"
#include "office/pendaftarancari.h"
#include "office/pendaftarangrid.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "services/OpenChildWindow.h"
#include "services/ReportHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <map>

using platform::ui::Frame;
using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// Fixture whose SetUp adds the records every test searches. Its helpers open the search, run it
// and read back results, ticks and previews.
class TaxpayerSearchTest : public testsupport::RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // P and R fill the kind field, which the "receipt kind" case filters with lookjenis. g1 to
        // g3 fill the group field, which lookgol filters.
        const QString P = QStringLiteral("P"), R = QStringLiteral("R");
        const QString g1 = QStringLiteral("1"), g2 = QStringLiteral("2"), g3 = QStringLiteral("3");
        // Number 0 is the register's placeholder; 345 has two known types; 500 a type the
        // reference does not know and no district; 2 lives in village 1 of district 2,
        // which district 1 also has.
        addTaxpayer({0, P, g2, QStringLiteral("NOL"), QStringLiteral("NOL"), 1, 1, QStringLiteral("H01"), {}, {}});
        // Taxpayer 1 is the only record the "Utara" owner district and village filters find, and
        // one of the two on JL MAWAR.
        addTaxpayer({1,
                     P,
                     g1,
                     QStringLiteral("ANI WIJAYA"),
                     QStringLiteral("-"),
                     1,
                     1,
                     QStringLiteral("AIR"),
                     QStringLiteral("AIR"),
                     {},
                     QStringLiteral("JL MAWAR"),
                     {},
                     1,
                     1});
        // Taxpayer 2 lives in district 2, village 1. Its village name must be looked up within
        // district 2, because district 1 has a village with the same code.
        addTaxpayer({2,
                     P,
                     g2,
                     QStringLiteral("BUDI"),
                     QStringLiteral("HOTEL MELATI"),
                     2,
                     1,
                     QStringLiteral("H01"),
                     {},
                     QStringLiteral("Y"),
                     {},
                     QStringLiteral("JL PANTAI")});
        // Taxpayer 345 is the only R record and the only inactive one ("N"). It carries two
        // business types, yet every search lists it once.
        addTaxpayer({345, R, g3, QStringLiteral("CITRA"), QStringLiteral("RM DANI"), 1, 2, QStringLiteral("R01"),
                     QStringLiteral("H01"), QStringLiteral("N"), QStringLiteral("JL MAWAR")});
        addTaxpayer({500,
                     P,
                     g2,
                     QStringLiteral("EKO"),
                     QStringLiteral("TOKO EKO"),
                     {},
                     {},
                     QStringLiteral("ZZZ"),
                     {},
                     QStringLiteral("X")});
        // 150000 matches 2 on group, district, village and type but has no business address. It
        // therefore follows 2 in the district and type results but not in the "PANTAI" address
        // result.
        addTaxpayer(
            {150000, P, g2, QStringLiteral("LAIN"), QStringLiteral("LAIN-LAIN"), 2, 1, QStringLiteral("H01"), {}, {}});
        testsupport::grantEveryRight();
    }

    // Opens the search through the menu entry of its mode (the entry writes the
    // mode into lblpenanda). Mode "3" has no entry: the ledger window opens the
    // search and writes it the same way.
    Tfpendaftarancari *openSearch(const QString &mode)
    {
        // Mode 3 has no menu entry, so the window is opened as a child. The init callback writes
        // the mode into lblpenanda before the window is used, as the ledger window would.
        if (mode == QStringLiteral("3")) {
            auto *w = qobject_cast<Tfpendaftarancari *>(OpenChildWindow(
                QStringLiteral("fpendaftarancari"), [] { return new Tfpendaftarancari; },
                [mode](platform::ui::WorkWindow *w) {
                    w->findChild<QLabel *>(QStringLiteral("lblpenanda"))->setText(mode);
                }));
            // EXPECT_NE only records a failure, so a null window is still returned to the caller.
            EXPECT_NE(w, nullptr);
            return w;
        }
        // Under Pendaftaran dan Pendataan > Pendaftaran: "Menu Daftar WP/WR > Daftar Induk WP/WR", "Cetak Kartu
        // NPWP dan Pengukuhan", "Ubah Data Pendaftaran"; and Penyetoran (BKP) > "Menu Daftar WP/WR".
        const std::map<QString, const char *> entries = {
            {QStringLiteral("0"), "pdp1_MenuDaftarWPWR_DaftarIndukWPWR"},
            {QStringLiteral("1"), "pdp1_CetakKartuNPWPdanPengukuhan"},
            {QStringLiteral("2"), "pdp1_UbahDataPendaftaran"},
            {QStringLiteral("4"), "MPenyetoran_MenuDaftarWPWR"},
        };
        // An unknown mode fails the test and returns null instead of opening anything.
        const auto entry = entries.find(mode);
        if (entry == entries.end()) {
            ADD_FAILURE() << "no entry opens the search in mode " << mode.toStdString();
            return nullptr;
        }
        return testsupport::openFromMenu<Tfpendaftarancari>(entry->second, "fpendaftarancari");
    }
    Tfpendaftarangrid *grid()
    {
        // Looks the grid up by its frame name, so this is null whenever no grid is open. Tests
        // rely on that to show that a search was refused.
        return qobject_cast<Tfpendaftarangrid *>(Frame::find(QStringLiteral("fpendaftarangrid")));
    }
    // Searches with the filters the function fills and returns the grid.
    Tfpendaftarangrid *search(const QString &mode, const std::function<void(Tfpendaftarancari *)> &fill = {})
    {
        // The fill callback runs only when one was given, so search(mode) alone searches with
        // empty filters.
        Tfpendaftarancari *w = openSearch(mode);
        if (fill)
            fill(w);
        press(w, QStringLiteral("btcari"));
        // Events are processed so the search can close and the grid can open before grid() looks
        // for it.
        testsupport::processEvents();
        return grid();
    }
    QList<qint64> found()
    {
        QList<qint64> numbers;
        // Reads NOPOK in dataset order. The tests compare that order exactly: with no filter it is
        // 500, 1, 345, 2, 150000.
        platform::db::Query *v = dm()->Qpendaftaranview;
        // Yields an empty list when the dataset is closed, which a refused search leaves it.
        for (int r = 0; v->isOpen() && r < v->recordCount(); ++r)
            numbers << v->valueAt(r, QStringLiteral("NOPOK")).toLongLong();
        return numbers;
    }
    QList<qint64> reportNumbers()
    {
        QList<qint64> numbers;
        // Reads the printed rows the same way from ZQreport. Tests close ZQreport before each
        // press, so the list reflects only that press.
        for (int r = 0; main->ZQreport->isOpen() && r < main->ZQreport->recordCount(); ++r)
            numbers << main->ZQreport->valueAt(r, QStringLiteral("NOPOK")).toLongLong();
        return numbers;
    }
    QStandardItemModel *selection(Tfpendaftarangrid *g)
    {
        // The tick list's model. qobject_cast returns null if the view holds another model type.
        return qobject_cast<QStandardItemModel *>(child<QTableView>(g, QStringLiteral("cxGrid1TableView1"))->model());
    }
    void tick(Tfpendaftarangrid *g, qint64 nopok)
    {
        QStandardItemModel *m = selection(g);
        // Column 3 holds the number as text and column 0 the checkbox. Every row whose number
        // matches is ticked.
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->item(r, 3)->text() == QString::number(nopok))
                m->item(r, 0)->setCheckState(Qt::Checked);
    }
    // The template of the preview shown since the last call, or empty when nothing was printed.
    QString printed()
    {
        // Clearing the previews makes a second call return empty until another preview is shown.
        if (previews.count() == 0)
            return {};
        previews.clear();
        return QFileInfo(LoadedTemplatePath()).fileName();
    }
};

using Fill = std::function<void(Tfpendaftarancari *)>;

// Runs a mode 0 search for each filter case and checks the result list and the window state
// afterwards.
TEST_F(TaxpayerSearchTest, FiltersFindEachTaxpayerOnceAndNeverNumberZero)
{
    // The builders capture name and text by value, because the returned fills run after the
    // builder has returned.
    auto set = [](const char *name, const QString &text) {
        return [=](Tfpendaftarancari *w) { type(w, QString::fromLatin1(name), text); };
    };
    auto pick = [](const char *name, const QString &text) {
        return [=](Tfpendaftarancari *w) { choose(w, QString::fromLatin1(name), text); };
    };
    // Each case pairs a filter fill with the exact NOPOK order expected. For example, group 2
    // yields 500, 2, 150000 even though record 0 is also in group 2.
    const struct {
        const char *what;
        Fill fill;
        QList<qint64> expected;
    } cases[] = {
        {"no filter: also an unknown type, 345 once", {}, {500, 1, 345, 2, 150000}},
        {"pasted number list",
         [](Tfpendaftarancari *w) {
             // setText bypasses the typing rule as a paste would. The 0 in the list is still left
             // out of the result, giving 1, 345, 2.
             child<QLineEdit>(w, QStringLiteral("nomor"))->setText(QStringLiteral("1,2,345,0"));
         },
         {1, 345, 2}},
        {"one number", set("nomor", QStringLiteral("2")), {2}},
        {"owner name box looks at both names", set("nama", QStringLiteral("ANI")), {1, 345}},
        {"business name box the same", set("namabu", QStringLiteral("ANI")), {1, 345}},
        {"names are compared with their case", set("nama", QStringLiteral("ani")), {}},
        {"receipt kind", pick("lookjenis", QStringLiteral("R")), {345}},
        {"group", pick("lookgol", QStringLiteral("2")), {500, 2, 150000}},
        {"owner district", pick("lookkec", QStringLiteral("Utara")), {1}},
        {"business district", pick("lookkecbu", QStringLiteral("Selatan")), {2, 150000}},
        {"business village by district and village",
         pick("lookkelbu", QStringLiteral("Sukamaju (Selatan)")),
         {2, 150000}},
        {"the other district's village of one code", pick("lookkelbu", QStringLiteral("Sukamaju (Utara)")), {1}},
        {"owner village", pick("lookkel", QStringLiteral("Sukamaju (Utara)")), {1}},
        {"whole tax kind through either type", pick("lookbu", QStringLiteral("Pajak Hotel")), {345, 2, 150000}},
        {"one business type", pick("lookbu", QStringLiteral("Hotel Bintang")), {2, 150000}},
        {"active: empty, Y or anything but N", pick("lookaktif", QStringLiteral("aktif")), {500, 1, 2, 150000}},
        {"inactive", pick("lookaktif", QStringLiteral("tidak aktif")), {345}},
        {"owner address", set("alamat", QStringLiteral("MAWAR")), {1, 345}},
        {"business address", set("alamatbu", QStringLiteral("PANTAI")), {2}},
        {"filters together",
         [](Tfpendaftarancari *w) {
             type(w, QStringLiteral("alamat"), QStringLiteral("MAWAR"));
             choose(w, QStringLiteral("lookaktif"), QStringLiteral("aktif"));
         },
         {1}},
    };
    // Every case opens a new search in mode 0.
    for (const auto &c : cases) {
        Tfpendaftarangrid *g = search(QStringLiteral("0"), c.fill);
        ASSERT_NE(g, nullptr) << c.what;
        EXPECT_EQ(found(), c.expected) << c.what;
        // A successful search closes itself and enables the main window again.
        EXPECT_EQ(Frame::find(QStringLiteral("fpendaftarancari")), nullptr) << c.what;
        EXPECT_TRUE(main->isEnabled()) << c.what;
        // lblkosong shows only for an empty result, such as the lowercase "ani" case.
        EXPECT_EQ(child<QLabel>(g, QStringLiteral("lblkosong"))->isVisibleTo(g), c.expected.isEmpty()) << c.what;
        // Closing the grid here keeps grid() in the next pass from finding this pass's window.
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

TEST_F(TaxpayerSearchTest, BadNumberListIsRefusedAndTheSearchStaysOpen)
{
    Tfpendaftarancari *w = openSearch(QStringLiteral("0"));
    // The search disables the main window while it is open. The check at the end shows btkeluar
    // enables it again.
    EXPECT_FALSE(main->isEnabled()) << "the search disables the main window while it is shown";
    auto *nomor = child<QLineEdit>(w, QStringLiteral("nomor"));
    // Typed keys keep only digits: "1a;2" becomes "12", since the letter and the semicolon are
    // dropped.
    QTest::keyClicks(nomor, QStringLiteral("1a;2"));
    EXPECT_EQ(nomor->text(), QStringLiteral("12")) << "typing takes digits";
    // The pasted values hold brackets and words, an empty item between commas, a semicolon, and an
    // 11-digit number. Each one gets the same message, leaves the search open and opens no grid.
    for (const char *bad : {"1) or (1=1", "1,,2", "2;drop", "99999999999"}) {
        messages.clear();
        nomor->setText(QString::fromLatin1(bad)); // pasted past the typing rule
        press(w, QStringLiteral("btcari"));
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("No NPWPRD hanya boleh berisi angka; beberapa nomor dipisah dengan koma, "
                                             "misalnya 1,2,345...!!!")})
            << bad;
        EXPECT_EQ(Frame::find(QStringLiteral("fpendaftarancari")), w) << bad;
        EXPECT_EQ(grid(), nullptr) << bad;
    }
    EXPECT_FALSE(main->isEnabled());
    press(w, QStringLiteral("btkeluar"));
    testsupport::processEvents();
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(TaxpayerSearchTest, QuotedAndNonLatinNameIsFoundIntact)
{
    // The name mixes double quotes, an apostrophe, a long dash, Vietnamese and Japanese. The
    // search text includes the apostrophe and the dash.
    const QString name = QStringLiteral("RM \"Sederhana\" O'Neil — Đặng 日本");
    addTaxpayer({42, QStringLiteral("P"), QStringLiteral("3"), {}, name, 1, 2, QStringLiteral("R01"), {}, {}});
    Tfpendaftarangrid *g = search(QStringLiteral("0"), [](Tfpendaftarancari *w) {
        type(w, QStringLiteral("namabu"), QStringLiteral("O'Neil — Đặng"));
    });
    // Both the dataset field and grid column 5 must hold the full name unchanged.
    ASSERT_EQ(found(), QList<qint64>{42});
    EXPECT_EQ(dm()->Qpendaftaranview->asString(QStringLiteral("BNAMA")), name);
    EXPECT_EQ(child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"))->cellText(0, 5), name);
}

TEST_F(TaxpayerSearchTest, EachModeShowsItsViewAndButtons)
{
    // For each mode: whether the tick list or the plain grid is shown, the btcetak caption, and
    // whether btnedit and btcari are visible.
    const struct {
        const char *mode;
        bool selectionList;
        const char *caption;
        bool edit, confirmation;
    } modes[] = {{"0", false, "Cetak Daftar", false, false},
                 {"1", true, "Cetak Kartu Data", false, true},
                 {"2", false, "Cetak Daftar", true, true},
                 {"3", false, "Pilih Data", true, true},
                 {"4", false, "Cetak Kartu data v2", true, true}};
    for (const auto &m : modes) {
        Tfpendaftarangrid *g = search(QString::fromLatin1(m.mode));
        ASSERT_NE(g, nullptr) << m.mode;
        auto *views = child<QStackedWidget>(g, QStringLiteral("cxGrid1"));
        EXPECT_EQ(views->currentWidget()->objectName(),
                  m.selectionList ? QStringLiteral("cxGrid1TableView1") : QStringLiteral("gridpendaftaran"))
            << m.mode;
        EXPECT_EQ(child<QPushButton>(g, QStringLiteral("btcetak"))->text(), QString::fromLatin1(m.caption)) << m.mode;
        EXPECT_EQ(child<QPushButton>(g, QStringLiteral("btnedit"))->isVisibleTo(g), m.edit) << m.mode;
        EXPECT_EQ(child<QPushButton>(g, QStringLiteral("btcari"))->isVisibleTo(g), m.confirmation) << m.mode;
        // The grid's own lblpenanda carries the same mode as the search that opened it.
        EXPECT_EQ(child<QLabel>(g, QStringLiteral("lblpenanda"))->text(), QString::fromLatin1(m.mode));
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

TEST_F(TaxpayerSearchTest, BoundListPrintsTheSearchResult)
{
    // Each print pairs a mode and a button with the template its preview must load. The group 2
    // filter fixes the expected rows at 500, 2, 150000.
    const struct {
        const char *mode;
        const char *button;
        const char *templateName;
    } prints[] = {{"0", "btcetak", "daftar induk wajib pajak.fr3"},
                  {"2", "btcetak", "daftar induk wajib pajak.fr3"},
                  {"4", "btcetak", "daftar induk wajib pajakv2.fr3"},
                  {"0", "cxButton1", "daftar induk wajib pajak status.fr3"}};
    for (const auto &p : prints) {
        // Closing ZQreport first makes reportNumbers show only what this press loaded.
        main->ZQreport->close();
        Tfpendaftarangrid *g = search(QString::fromLatin1(p.mode), [](Tfpendaftarancari *w) {
            choose(w, QStringLiteral("lookgol"), QStringLiteral("2"));
        });
        ASSERT_NE(g, nullptr);
        press(g, QString::fromLatin1(p.button));
        EXPECT_EQ(reportNumbers(), (QList<qint64>{500, 2, 150000})) << p.mode << p.button;
        // Taxpayer 500 has no district and village: they read as 0, as in the grid.
        ASSERT_EQ(previews.count(), 1);
        // The page lines are joined so that one contains check covers the whole first page.
        EXPECT_TRUE(previews.last().page(0).join(QLatin1Char('|')).contains(QStringLiteral("P.2.0000500.0.0")))
            << p.mode << p.button;
        EXPECT_EQ(printed(), QString::fromLatin1(p.templateName));
        // Only mode 4 is checked for the PNAMA field in the report dataset.
        if (QString::fromLatin1(p.mode) == QStringLiteral("4")) {
            EXPECT_TRUE(main->ZQreport->hasField(QStringLiteral("PNAMA")));
        }
        CloseOtherForms(QString());
        testsupport::processEvents();
    }

    // Outside the selection list nothing can be ticked for a confirmation.
    Tfpendaftarangrid *g = search(QStringLiteral("2"));
    previews.clear();
    messages.clear();
    press(g, QStringLiteral("btcari"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Check ulangi mencentang sekali lagi !!!")});
    EXPECT_EQ(printed(), QString());
}

TEST_F(TaxpayerSearchTest, SelectionListPrintsTheTickedTaxpayersOnce)
{
    // Mode 1 shows the tick list. Its five rows are the no-filter result without record 0.
    Tfpendaftarangrid *g = search(QStringLiteral("1"));
    QStandardItemModel *m = selection(g);
    ASSERT_EQ(m->rowCount(), 5);
    // Taxpayer 2: its village name comes from its own district.
    const int row2 = 3;
    // The expected texts column by column. The checkbox column has no text, and the village and
    // district names are those of district 2.
    const QStringList expected{QString(),
                               QStringLiteral("P.2.0000002.2.1"),
                               QStringLiteral("2"),
                               QStringLiteral("2"),
                               QStringLiteral("Sukamaju"),
                               QStringLiteral("Selatan"),
                               QStringLiteral("HOTEL MELATI"),
                               QStringLiteral("JL PANTAI"),
                               QStringLiteral("H01")};
    for (int c = 0; c < m->columnCount(); ++c)
        EXPECT_EQ(m->item(row2, c)->text(), expected[c]) << c;
    // A taxpayer without district and village reads them as 0.
    QStringList identifiers;
    for (int r = 0; r < m->rowCount(); ++r)
        identifiers << m->item(r, 1)->text();
    EXPECT_TRUE(identifiers.contains(QStringLiteral("P.2.0000500.0.0")))
        << identifiers.join(QLatin1Char(' ')).toStdString();
    // The identifier and the names are read whole, not cut to a fixed width.
    auto *view = child<QTableView>(g, QStringLiteral("cxGrid1TableView1"));
    const QFontMetrics metrics(view->font());
    // Each width is measured against the text itself, so a column cut to a fixed width fails here.
    EXPECT_GE(view->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("P.2.0000002.2.1")));
    EXPECT_GE(view->columnWidth(6), metrics.horizontalAdvance(QStringLiteral("HOTEL MELATI")));
    EXPECT_EQ(m->item(row2, 0)->checkState(), Qt::Unchecked);

    // With nothing ticked, each of the three print buttons only shows the message. ZQreport stays
    // closed.
    for (const char *button : {"btcetak", "btcari", "cxButton1"}) {
        messages.clear();
        press(g, QString::fromLatin1(button));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Check ulangi mencentang sekali lagi !!!")}) << button;
    }
    EXPECT_FALSE(main->ZQreport->isOpen());

    // Two rows are ticked. The report lists them in dataset order, 345 then 2.
    tick(g, 2);
    tick(g, 345);
    const struct {
        const char *button;
        const char *templateName;
    } prints[] = {{"btcetak", "KARTUDATA.fr3"},
                  {"btcari", "pengukuhan pjk daerah.fr3"},
                  {"cxButton1", "daftar induk wajib pajak status.fr3"}};
    for (const auto &p : prints) {
        main->ZQreport->close();
        press(g, QString::fromLatin1(p.button));
        EXPECT_EQ(reportNumbers(), (QList<qint64>{345, 2})) << p.button;
        ASSERT_EQ(previews.count(), 1) << p.button;
        const testsupport::CapturedPreview shown = previews.last();
        EXPECT_EQ(printed(), QString::fromLatin1(p.templateName));
        if (QString::fromLatin1(p.button) == QStringLiteral("btcari")) {
            // One confirmation letter per ticked taxpayer, with its own village.
            ASSERT_EQ(shown.pageCount(), 2);
            EXPECT_TRUE(shown.page(1).contains(QStringLiteral(": P.2.0000002.2.1")));
            EXPECT_TRUE(shown.page(1).contains(QStringLiteral(": Sukamaju")));
        }
        if (QString::fromLatin1(p.button) == QStringLiteral("btcetak")) {
            // One data card per ticked taxpayer; the business address names its
            // village and district, the village looked up within its own district.
            ASSERT_EQ(shown.pageCount(), 2);
            for (const QString &line :
                 {QStringLiteral(": R.3.0000345.1.2"), QStringLiteral(": Mekar"), QStringLiteral(": Utara")})
                EXPECT_TRUE(shown.page(0).contains(line)) << line.toStdString();
            for (const QString &line :
                 {QStringLiteral(": P.2.0000002.2.1"), QStringLiteral(": Sukamaju"), QStringLiteral(": Selatan")})
                EXPECT_TRUE(shown.page(1).contains(line)) << line.toStdString();
        }
    }
    // Moves the ZQreport cursor to taxpayer 2 to check that its village and district names come
    // from district 2.
    main->ZQreport->locate(QStringLiteral("NOPOK"), 2);
    EXPECT_EQ(main->ZQreport->asString(QStringLiteral("NMKEL")), QStringLiteral("Sukamaju"));
    EXPECT_EQ(main->ZQreport->asString(QStringLiteral("NMKEC")), QStringLiteral("Selatan"));
}

TEST_F(TaxpayerSearchTest, TheFirstSearchFromTheMenuFitsTheGridToItsLongestName)
{
    const QString longName = QStringLiteral("PT HOTEL DAN RESTORAN SEJAHTERA ABADI SENTOSA CABANG PANTAI UTARA");
    addTaxpayer({777,
                 QStringLiteral("P"),
                 QStringLiteral("2"),
                 QStringLiteral("FAJAR"),
                 longName,
                 2,
                 1,
                 QStringLiteral("H01"),
                 {},
                 {}});
    // A fixed window size gives the grid a known viewport width for the upper bound below.
    main->resize(1366, 768);
    testsupport::processEvents();
    // The grid does not exist yet: the search opens its dataset before it makes the grid.
    ASSERT_EQ(grid(), nullptr);
    Tfpendaftarangrid *g = search(QStringLiteral("0"));
    ASSERT_NE(g, nullptr);
    auto *list = child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"));
    ASSERT_EQ(list->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("NAMA USAHA"));
    const QFontMetrics metrics(list->font());
    // The name is wider than 250 pixels, so a column that was never fitted to it would fail the
    // next check.
    EXPECT_GT(metrics.horizontalAdvance(longName), 250) << "longer than a column that was never fitted";
    EXPECT_GE(list->columnWidth(5), metrics.horizontalAdvance(longName));
    EXPECT_GE(list->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("P.2.0000777.2.1")));
    // The fitted column is still capped at the visible width of the grid.
    EXPECT_LE(list->columnWidth(5), list->viewport()->width()) << "no wider than the grid";
}

TEST_F(TaxpayerSearchTest, LedgerModePassesTheNumberUnderTheCursor)
{
    QList<qint64> picked;
    // The static hook receives each number the grid passes on in mode 3.
    Tfpendaftarangrid::setLedgerPicker([&picked](qint64 nopok) { picked << nopok; });
    Tfpendaftarangrid *g = search(QStringLiteral("3"));
    auto *list = child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"));
    ASSERT_EQ(list->rowCountShown(), 5);
    // Row 2 is taxpayer 345 and row 3 is taxpayer 2. btcetak and cxButton1 each pass the number of
    // the selected row.
    list->selectRow(2);
    press(g, QStringLiteral("btcetak"));
    list->selectRow(3);
    press(g, QStringLiteral("cxButton1"));
    // The hook is cleared because the lambda holds a reference to a local that ends with this
    // test.
    Tfpendaftarangrid::setLedgerPicker({});
    EXPECT_EQ(picked, (QList<qint64>{345, 2}));
    EXPECT_EQ(list->cellText(3, 0), QStringLiteral("P.2.0000002.2.1"));
}

TEST_F(TaxpayerSearchTest, ChangeOpensTheRowInTheRegistrationAndCariReturnsToTheSearch)
{
    Tfpendaftarangrid *g = search(QStringLiteral("2"));
    // QPointer turns null once the grid is deleted, which shows that it closed.
    QPointer<Tfpendaftarangrid> alive(g);
    auto *list = child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"));
    list->selectRow(2);
    // Row 2 is taxpayer 345. The registration opens with its number and business name filled in.
    press(g, QStringLiteral("btnedit"));
    testsupport::processEvents();
    EXPECT_TRUE(alive.isNull()) << "opening the registration closes the grid";
    auto *reg = qobject_cast<Tfpendaftaran *>(Frame::find(QStringLiteral("fpendaftaran")));
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(child<QLineEdit>(reg, QStringLiteral("eform"))->text(), QStringLiteral("345"));
    EXPECT_EQ(child<QLineEdit>(reg, QStringLiteral("enamabu"))->text(), QStringLiteral("RM DANI"));
    EXPECT_EQ(child<QPushButton>(reg, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan"));

    g = search(QStringLiteral("4"));
    alive = g;
    // In mode 4, cxButton3 closes the grid and opens the search again in mode 4, which disables
    // the main window once more.
    press(g, QStringLiteral("cxButton3"));
    testsupport::processEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Frame::find(QStringLiteral("fpendaftaran")), nullptr);
    QWidget *again = Frame::find(QStringLiteral("fpendaftarancari"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(child<QLabel>(again, QStringLiteral("lblpenanda"))->text(), QStringLiteral("4"));
    EXPECT_FALSE(main->isEnabled());
}

} // namespace
