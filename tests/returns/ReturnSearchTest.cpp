/*
 * Drives the return search form (Tfpendataancari) and the result grid it opens (Tfpendataangrid)
 * from the main window. The data is hotel returns seeded in SetUp plus one restaurant return. A
 * search fills the form through a Fill callback, and the form closes itself once a grid opens. Bad
 * input instead shows one message, leaves the form open and opens no grid. Results are compared as
 * number/month texts in entry-date order. The grid's buttons either return to a fresh search form
 * or close the grid and clear the status panel.
 */
#include "SearchFixture.h"

#include "app/UformUtama.h"
#include "services/ShellServices.h"

#include <QLabel>
#include <QPushButton>

using platform::ui::Frame;
using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

class ReturnSearchTest : public testsupport::SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // Hotel returns, each entered on the 5th of the month after its period;
        // one of taxpayer 0 and one of a number the register does not know.
        addReturn("sptht", 12, 24, 3);
        addReturn("sptht", 15, 24, 3);
        addReturn("sptht", 12, 24, 4);
        addReturn("sptht", 20, 24, 5);
        // Number 0 and the unregistered 99 are both March hotel returns, yet no case lists them:
        // the search shows only registered taxpayers other than 0.
        addReturn("sptht", 0, 24, 3);
        addReturn("sptht", 99, 24, 3);
        // Stored in sptrm with AYT 2, it appears only when searching the restaurant tax.
        addReturn("sptrm", 12, 24, 3, {{QStringLiteral("AYT"), 2}});
    }
};

using Fill = std::function<void(Tfpendataancari *)>;

TEST_F(ReturnSearchTest, EachFilterFindsExactlyItsReturns)
{
    auto set = [](const char *name, const char *text) {
        return [=](Tfpendataancari *w) { type(w, name, QString::fromLatin1(text)); };
    };
    auto pick = [](const char *name, const char *text) {
        return [=](Tfpendataancari *w) { choose(w, name, QString::fromLatin1(text)); };
    };
    auto period = [](bool ticked, int month) {
        return [=](Tfpendataancari *w) {
            child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->setChecked(ticked);
            child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, month, 1));
        };
    };
    // Returns are entered on the 5th of the month after their period. So 12/3 and 15/3 come first
    // (5 April), then 12/4 (5 May), then 20/5 (5 June).
    const char *const all = "12/3 15/3 12/4 20/5";
    const struct {
        const char *what;
        Fill fill;
        const char *expected;
    } cases[] = {
        {"the tax kind alone: registered taxpayers but 0, by entry date", {}, all},
        {"a number list", set("nomor", "12,15"), "12/3 15/3 12/4"},
        {"a number list never finds 0", set("nomor", "20, 0"), "20/5"},
        {"one number with leading zeros", set("nomor", "0015"), "15/3"},
        {"kind of taxpayer", pick("lookjenis", "R"), "20/5"},
        {"group", pick("lookgol", "2"), "20/5"},
        {"owner name with its case", set("nama", "Budi"), "12/3 12/4"},
        {"owner name in lower case", set("nama", "budi"), "20/5"},
        {"business name anywhere", set("namabu", "otel M"), "12/3 15/3 12/4"},
        {"owner district", pick("lookkec", "Utara"), "12/3 12/4 20/5"},
        {"owner village within its district", pick("lookkel", "Sukamaju (Selatan)"), "15/3"},
        {"business district", pick("lookkecbu", "Selatan"), "15/3"},
        {"business village within its district", pick("lookkelbu", "Sukamaju (Utara)"), "12/3 12/4"},
        {"another village of the district", pick("lookkelbu", "Mekar (Utara)"), "20/5"},
        {"the period while ticked", period(true, 3), "12/3 15/3"},
        {"the period unticked is no filter", period(false, 3), all},
        {"the entry date", set("cxDateEdit1", "05/05/2024"), "12/4"},
        {"filters together",
         [](Tfpendataancari *w) {
             // Number 12 with the April period ticked narrows 12/3 and 12/4 down to 12/4.
             type(w, "nomor", QStringLiteral("12"));
             child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->setChecked(true);
             child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 4, 1));
         },
         "12/4"},
        {"nothing found", set("nomor", "77"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A grid is expected for every case, including the one that finds nothing.
        Tfpendataangrid *g = search(QStringLiteral("Pajak Hotel"), c.fill);
        ASSERT_NE(g, nullptr);
        // SkipEmptyParts turns the empty expectation into an empty list, which also drives the
        // lblkosong check.
        const QStringList expected = QString::fromLatin1(c.expected).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(found(), expected);
        EXPECT_EQ(Frame::find(QStringLiteral("fpendataancari")), nullptr) << "the search closes itself";
        EXPECT_TRUE(main->isEnabled());
        EXPECT_EQ(child<QLabel>(g, QStringLiteral("lblkosong"))->isVisibleTo(g), expected.isEmpty());
        // The status panel counts the listed rows, for example " 4 data ditampilkan" for all.
        EXPECT_EQ(main->statusPanelText(1), QStringLiteral(" %1 data ditampilkan").arg(expected.size()));
        // Closing every other form between cases lets each search start from a fresh form and
        // grid.
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
    // The restaurant table is searched for the restaurant tax.
    search(QStringLiteral("Pajak Restoran"));
    EXPECT_EQ(found(), QStringList{QStringLiteral("12/3")});
}

// Each refusal shows exactly one message, keeps the same form open and opens no grid. The number
// list accepts only digits separated by single commas, so "12,,15" and text with brackets are
// refused alike.
TEST_F(ReturnSearchTest, BadInputIsRefusedAndTheSearchStaysOpen)
{
    const struct {
        const char *what;
        Fill fill;
        QString message;
    } cases[] = {
        {"no tax kind", {}, QStringLiteral("Jenis Pajak Harap ditentukan dulu....!!!!")},
        {"a tax kind without returns here",
         [](Tfpendataancari *w) { choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Penerangan Jalan")); },
         QStringLiteral("Jenis pajak Pajak Penerangan Jalan tidak mempunyai data SPT yang dapat dicari...!!!")},
        {"a number list with a gap",
         [](Tfpendataancari *w) {
             choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
             child<QLineEdit>(w, QStringLiteral("nomor"))->setText(QStringLiteral("12,,15"));
         },
         QStringLiteral(
             "No NPWPRD hanya boleh berisi angka; beberapa nomor dipisah dengan koma, misalnya 1,2,345...!!!")},
        {"a number list carrying a statement",
         [](Tfpendataancari *w) {
             choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
             child<QLineEdit>(w, QStringLiteral("nomor"))->setText(QStringLiteral("12) or (1=1"));
         },
         QStringLiteral(
             "No NPWPRD hanya boleh berisi angka; beberapa nomor dipisah dengan koma, misalnya 1,2,345...!!!")},
        {"an entry date that is none",
         [](Tfpendataancari *w) {
             choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
             type(w, "cxDateEdit1", QStringLiteral("31/02/2024"));
         },
         QStringLiteral("Tgl Entri SPTPD bukan tanggal, tulis misalnya 05/03/2014...!!!")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new form is opened for each case and closed with btkeluar afterwards, so the next case
        // does not find the old one.
        Tfpendataancari *w = openSearch();
        ASSERT_NE(w, nullptr);
        if (c.fill)
            c.fill(w);
        messages.clear();
        press(w, "btcari");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(Frame::find(QStringLiteral("fpendataancari")), w);
        EXPECT_EQ(grid(), nullptr);
        press(w, "btkeluar");
        testsupport::processEvents();
    }
}

TEST_F(ReturnSearchTest, TheGridListsTheReturnsAndGoesBackToANewSearch)
{
    Tfpendataangrid *g = search(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(child<QLabel>(g, QStringLiteral("lblpenanda"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(child<QPushButton>(g, QStringLiteral("btnedit"))->isVisibleTo(g));
    EXPECT_FALSE(child<QPushButton>(g, QStringLiteral("btcari"))->isVisibleTo(g));
    EXPECT_FALSE(child<QPushButton>(g, QStringLiteral("btcetak"))->isVisibleTo(g));
    auto *view = child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"));
    EXPECT_EQ(view->rowCountShown(), 4);
    // Row 0 is taxpayer 12's March return, the earliest entry.
    EXPECT_EQ(view->cellText(0, 0), QStringLiteral("P.3.0000012.1.1")) << "the registration identifier";
    EXPECT_EQ(view->cellText(0, 9), QStringLiteral("Hotel Mawar"));
    EXPECT_EQ(view->cellText(0, 16), QStringLiteral("200.000")) << "the tax";

    // cxButton3 closes the grid and leaves a new search form, which must then open a grid of its
    // own.
    press(g, "cxButton3");
    testsupport::processEvents();
    EXPECT_EQ(grid(), nullptr) << "the grid closes";
    auto *again = qobject_cast<Tfpendataancari *>(Frame::find(QStringLiteral("fpendataancari")));
    ASSERT_NE(again, nullptr);
    choose(again, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    type(again, "nomor", QStringLiteral("20"));
    press(again, "btcari");
    testsupport::processEvents();
    ASSERT_NE(grid(), nullptr);
    EXPECT_NE(grid(), g) << "a new search opens a new grid";
    EXPECT_EQ(found(), QStringList{QStringLiteral("20/5")});
    // cxButton2 closes the grid without a new search, and the row count in status panel 1 is
    // cleared.
    press(grid(), "cxButton2");
    testsupport::processEvents();
    EXPECT_EQ(grid(), nullptr);
    EXPECT_EQ(main->statusPanelText(1), QString());
}

} // namespace
