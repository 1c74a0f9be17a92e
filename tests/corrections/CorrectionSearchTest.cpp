/*
 * Drives the correction search form through the shared correction fixture against a small seeded
 * return table, and checks which rows the resulting grid lists. SetUp registers two taxpayers
 * whose texts differ only where a raw LIKE wildcard would match, and adds returns across periods,
 * so the name, number, village and period filters can each be told apart. Each search case fills
 * the form through a callback, searches, and compares the listed "nopok/month" entries and the
 * status count. It then closes the grid before the next case. Refused input must produce exactly
 * one message and no grid, and the underpayment search form's tax list is checked on its own.
 */
#include "CorrectionFixture.h"

#include <QCheckBox>
#include <QDateEdit>

using platform::ui::Frame;
using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

using Fill = std::function<void(QWidget *)>;

class CorrectionSearchTest : public testsupport::CorrectionTest {
protected:
    void SetUp() override
    {
        CorrectionTest::SetUp();
        // "Ani_Bu" and "AniXBu", and "Hotel 50%" and "Hotel 500", each differ only in one
        // character, so an unescaped _ or % in a filter would list both taxpayers.
        register_({30, "P", "3", "Ani_Bu", "Hotel 50%", 2, 1});
        register_({31, "P", "3", "AniXBu", "Hotel 500", 2, 1});
        addReturn("sptht", 12, 24, 3);
        // This return of year 13, month 7 is the only one the ticked but untouched period filter
        // should find.
        addReturn("sptht", 15, 13, 7);
        addReturn("sptht", 20, 24, 5);
        for (qint64 nopok : {0, 30, 31, 44}) // 0 and a return without its taxpayer are never listed
            addReturn("sptht", nopok, 24, 6);
    }
};

TEST_F(CorrectionSearchTest, EachFilterFindsExactlyItsRowsWithNamesTakenLiterally)
{
    // set types text into a named field and pick chooses a combo item by its text. Both are
    // wrapped as a Fill so a case can carry any setup, and an empty Fill means the tax kind alone.
    auto set = [](const char *name, const char *text) {
        return Fill([=](QWidget *w) { type(w, name, QString::fromLatin1(text)); });
    };
    auto pick = [](const char *name, const char *text) {
        return Fill([=](QWidget *w) { choose(w, name, QString::fromLatin1(text)); });
    };
    const struct {
        const char *what;
        Fill fill;
        const char *expected;
    } cases[] = {
        {"the kind alone: the whole table", {}, "15/7 12/3 20/5 30/6 31/6"},
        {"two numbers", set("nomor", "12,15"), "15/7 12/3"},
        {"owner name with its case", set("nama", "Budi"), "12/3"},
        {"an underscore is itself", set("nama", "i_B"), "30/6"},
        {"a percent sign is itself", set("namabu", "50%"), "30/6"},
        {"a village within its district", pick("lookkel", "Sukamaju (Selatan)"), "15/7 30/6 31/6"},
        {"the period ticked, untouched: July 2013",
         [](QWidget *w) { child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->setChecked(true); }, "15/7"},
        {"nothing found", set("nomor", "77"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"), false, c.fill);
        ASSERT_NE(g, nullptr);
        // The expected text splits on spaces into "nopok/month" entries in grid order.
        // SkipEmptyParts turns the "nothing found" text into an empty list, so the status line is
        // then expected to read " 0 data ditampilkan".
        const QStringList expected = QString::fromLatin1(c.expected).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(found(), expected);
        // A search that opens its grid is expected to have closed the search form.
        EXPECT_EQ(Frame::find(QStringLiteral("fadminpenghapusancari")), nullptr);
        EXPECT_EQ(main->statusPanelText(1), QStringLiteral(" %1 data ditampilkan").arg(expected.size()));
        // Closing every form and processing pending events makes the next searchFor start from a
        // fresh form.
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

TEST_F(CorrectionSearchTest, TheVillageListOffersTheVillagesOfTheChosenDistrict)
{
    QWidget *w = testsupport::openFromMenu("Madmin_SuperAdmin_MenuEditSuperAdmin", "fadminpenghapusancari");
    ASSERT_NE(w, nullptr);
    auto items = [w] {
        auto *list = child<QComboBox>(w, QStringLiteral("lookkel"));
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    // Before any district is chosen, the village list holds three entries.
    EXPECT_EQ(items().size(), 3);
    choose(w, "lookkel", QStringLiteral("Sukamaju (Selatan)"));
    // Choosing a district replaces the village list with that district's villages, so a village
    // chosen earlier is no longer valid.
    choose(w, "lookkec", QStringLiteral("Utara"));
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Sukamaju (Utara)"), QStringLiteral("Mekar (Utara)")}));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("lookkel"))->currentIndex(), -1) << "another district's village goes";
    choose(w, "lookkel", QStringLiteral("Sukamaju (Utara)"));
    choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
    // With the northern village and the hotel tax chosen, only taxpayer 12's March return is
    // expected.
    press(w, "btcari");
    testsupport::processEvents();
    EXPECT_EQ(found(), QStringList{QStringLiteral("12/3")});
}

TEST_F(CorrectionSearchTest, BadInputIsToldAndNothingIsSearched)
{
    // The same refusal text is shared by both number-list cases: a trailing comma and a list
    // carrying SQL text are refused alike, before any query runs.
    const QString numbers = QStringLiteral(
        "No NPWPRD hanya boleh berisi angka; beberapa nomor dipisah dengan koma, misalnya 1,2,345...!!!");
    const struct {
        const char *what;
        Fill fill;
        QString message;
    } cases[] = {
        {"no tax kind", {}, QStringLiteral("Jenis Pajak Harap ditentukan dulu....!!!!")},
        {"a kind without a return table",
         [](QWidget *w) { choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Penerangan Jalan")); },
         QStringLiteral("Data Tidak Ditemukan...!!!")},
        {"a number list with a trailing comma",
         [](QWidget *w) {
             choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
             child<QLineEdit>(w, QStringLiteral("nomor"))->setText(QStringLiteral("12,"));
         },
         numbers},
        {"a number list carrying a statement",
         [](QWidget *w) {
             choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Hotel"));
             child<QLineEdit>(w, QStringLiteral("nomor"))->setText(QStringLiteral("12) or (1=1"));
         },
         numbers},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget *w = testsupport::openFromMenu("Madmin_SuperAdmin_MenuEditSuperAdmin", "fadminpenghapusancari");
        ASSERT_NE(w, nullptr);
        // An empty Fill leaves the form untouched, which is how the missing tax kind case is
        // reached.
        if (c.fill)
            c.fill(w);
        // Messages are cleared after the form is filled, so only what the search button raises is
        // compared.
        messages.clear();
        press(w, "btcari");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        // A refused search must not open a result grid.
        EXPECT_EQ(correctionGrid(), nullptr);
        // btkeluar closes the search form so the next case opens a new one from the menu.
        press(w, "btkeluar");
        testsupport::processEvents();
    }
}

TEST_F(CorrectionSearchTest, TheUnderpaymentSearchOffersTheFiveMonthlyTaxesOnly)
{
    QWidget *w =
        testsupport::openFromMenu("Madmin_SuperAdmin_PembatalanPembayaranSKPDKB", "fadminpenghapusanSKPDKBcari");
    ASSERT_NE(w, nullptr);
    auto *kinds = child<QComboBox>(w, QStringLiteral("DBLookupComboBox1"));
    QStringList offered;
    for (int i = 0; i < kinds->count(); ++i)
        offered << kinds->itemText(i);
    // The whole list is streamed on failure, so an unexpected tax kind can be seen by name.
    EXPECT_EQ(offered.size(), 5) << offered.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(offered.contains(QStringLiteral("Pajak Reklame")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Pajak Air Tanah")));
}

} // namespace
