/*
 * Tests the window for other advertising media, opened from the tax-return menu, and the
 * incidental window's removal order. The kind letter given to the search sets the account label,
 * the period dates, the day count and the score, and a stored row is found again under the same
 * key. OpenReturnForEdit is checked to route a stored sptre row to the window that matches its
 * kind and its TAHUN_PERDA value. Each test starts a window through the fixture, drives it through
 * named widgets, then compares stored columns, messages or the printed preview page.
 */
#include "AdvertisementFixture.h"

#include "returns/OpenReturnForEdit.h"

namespace {

using namespace testsupport;

// Fixture whose only addition is opening the other-media window through its menu entry.
class OtherMediaWindowTest : public AdvertisementTest {
protected:
    QWidget *openOther()
    {
        return openFromMenu(
            QStringLiteral("pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklameKendaraanSelebarandll"),
            QStringLiteral("FormpendataanreklameLainlain"));
    }
};

TEST_F(OtherMediaWindowTest, TheKindLetterChoosesTheAccountPeriodAndDivisor)
{
    QWidget *w = openOther();
    ASSERT_NE(w, nullptr);
    // "U": the whole month, the size left out.
    search(w, 5001, 1, QDate(2024, 3, 5), "U");
    // A fresh key with a known letter loads without any message.
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Reklame Udara"));
    EXPECT_EQ(shown(w, "datepasangawal") + QLatin1Char('-') + shown(w, "datepasangakhir"),
              QStringLiteral("01/03/2024-31/03/2024"));
    EXPECT_EQ(shown(w, "JUHR"), QStringLiteral("31")) << "the days follow the dates the account set";
    EXPECT_EQ(shown(w, "NITI"), QStringLiteral("4,5"));
    // The size fields are typed before cxButton5, because the stored tax is the one computed by
    // that button before btsimpan.
    type(w, "cxDBMaskEdit6", QStringLiteral("4"));
    type(w, "cxDBMaskEdit8", QStringLiteral("3"));
    press(w, "cxButton5");
    press(w, "btsimpan"); // stored without a question
    // "B": the whole year of 2024, 366 days of a 365-day period.
    search(w, 5001, 1, QDate(2024, 3, 5), "B");
    press(w, "cxButton5");
    press(w, "btsimpan"); // stored without a question
    // "M": two weeks are two periods of seven days.
    search(w, 5001, 1, QDate(2024, 3, 5), "M");
    type(w, "datepasangawal", QStringLiteral("01/03/2024"));
    type(w, "datepasangakhir", QStringLiteral("14/03/2024"));
    // A value of 10 here takes 10 percent off. The M row below stores PAJAK 15300 and RPRINGAN
    // 1700, which are 17000 less 1700.
    type(w, "cxDBTextEdit6", QStringLiteral("10"));
    press(w, "cxButton5");
    press(w, "btsimpan"); // stored without a question
    EXPECT_EQ(messages.texts(), QStringList());
    // One row per letter, expected in letter order B, M, U. Each row keeps its own JEN (85, 84,
    // 86) and day count (366, 14, 31).
    EXPECT_EQ(stored("KDRE, JEN, HRP, JUHR, NITI, LUAS, PAJAK, RPRINGAN, ISIRE"),
              (QStringList{QStringLiteral("B|85|5|366|2.5|1|626712|0|"), QStringLiteral("M|84|5|14|3.4|1|15300|1700|"),
                           QStringLiteral("U|86|5|31|4.5|4|348750|0|")}));
    EXPECT_EQ(audit(), QStringList()) << "other media keep no audit row";
}

TEST_F(OtherMediaWindowTest, ALetterWithoutItsOwnCodeIsStoredAndFoundAgain)
{
    QWidget *w = openOther();
    ASSERT_NE(w, nullptr);
    // An unknown letter is refused with a message that names the accepted letters, and nothing is
    // loaded.
    search(w, 5001, 1, QDate(2024, 3, 5), "X");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Jenis Reklame X Tidak Dikenal, pilih M, S, B, U, R, P atau A...!!!")});
    messages.clear();
    search(w, 5001, 1, QDate(2024, 3, 5), "S");
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Reklame Selebaran"));
    press(w, "cxButton5");
    press(w, "btsimpan"); // stored without a question
    EXPECT_EQ(stored("KDRE, JEN"), QStringList{QStringLiteral("S|83")});
    messages.clear();
    // The change question is answered No. The search still finds the stored S row, and no second
    // row is added.
    messages.answer({false});
    search(w, 5001, 1, QDate(2024, 3, 5), "S");
    EXPECT_EQ(messages.questions(),
              QStringList{QStringLiteral("SPT Sudah pernah Diinputkan....!!, APAKAH DATA AKAN DIUBAH?")});
    EXPECT_EQ(stored("KDRE").size(), 1);
}

TEST_F(OtherMediaWindowTest, TheReturnSearchReopensRowsInTheWindowOfTheirKindAndDay)
{
    // A stored M row for day 7, KE 3, with NITI 0, which the window shows as the account's value,
    // 3,4.
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, URS, PEM, ORG, PRG, KGT, DIN, BID, "
                        "PEND, PAD, PJK, AYT, JEN, SUB, NITI, TARIFRP, JUMREK, PANJANG, LEBAR, THMRE, BLMRE, HRMRE, "
                        "THARE, BLARE, HRARE) values (5001, 24, 2, 7, 3, 'M', 1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 4, 84, "
                        "0, 0, 10000, 1, 1, 1, 24, 2, 1, 24, 2, 7)"));
    // Two T rows that differ in year and TAHUN_PERDA. '2016' opens the 2016-rules window, and NULL
    // opens the plain permanent window.
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, TAHUN_PERDA, JEN) values "
                        "(5001, 24, 0, 0, 1, 'T', '2016', 63), (5001, 23, 0, 0, 1, 'T', NULL, 63)"));
    ReturnKey key{QStringLiteral("sptre"), 5001, 24, 2, 7, 3, QStringLiteral("M")};
    // An empty string back means the row was opened.
    EXPECT_EQ(OpenReturnForEdit(key), QString());
    QWidget *w = platform::ui::Frame::find(QStringLiteral("FormpendataanreklameLainlain"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datehari"))->date().day(), 7) << "the row's own day";
    EXPECT_EQ(shown(w, "cxComboBox1"), QStringLiteral("M"));
    EXPECT_EQ(shown(w, "NITI"), QStringLiteral("3,4")) << "an empty strategic value takes the account's";
    press(w, "cxButton5");
    press(w, "btsimpan"); // stored without a question
    // Only the reopened M row changes, to JUHR 7 and PAJAK 8500. The two T rows keep empty JUHR
    // and PAJAK.
    EXPECT_EQ(
        stored("BLP, HRP, KE, KDRE, JUHR, PAJAK"),
        (QStringList{QStringLiteral("0|0|1|T||"), QStringLiteral("0|0|1|T||"), QStringLiteral("2|7|3|M|7|8500")}));

    EXPECT_EQ(OpenReturnForEdit({QStringLiteral("sptre"), 5001, 24, 0, 0, 1, QStringLiteral("T")}), QString());
    QWidget *rules2016 = platform::ui::Frame::find(QStringLiteral("Formpendataanreklame2016"));
    ASSERT_NE(rules2016, nullptr);
    EXPECT_EQ(shown(rules2016, "lblnamaform"), QStringLiteral("Entry Pendataan Pajak Reklame Tetap 2016"));
    EXPECT_EQ(shown(rules2016, "btsimpan"), QStringLiteral("&Simpan"));
    EXPECT_EQ(OpenReturnForEdit({QStringLiteral("sptre"), 5001, 23, 0, 0, 1, QStringLiteral("T")}), QString());
    QWidget *permanent = platform::ui::Frame::find(QStringLiteral("Formpendataanreklame"));
    ASSERT_NE(permanent, nullptr);
    // lblsosial stays hidden in the plain permanent window.
    EXPECT_FALSE(child<QLabel>(permanent, QStringLiteral("lblsosial"))->isVisibleTo(permanent));
}

TEST_F(OtherMediaWindowTest, TheRemovalOrderListsEveryRowOfTheYearAtTheLocation)
{
    // Three incidental rows: two at location 2 on different days, and one at location 3.
    for (auto [blp, hrp, ke, isi] :
         {std::tuple{3, 5, 2, "Spanduk A"}, std::tuple{4, 9, 2, "Spanduk B"}, std::tuple{4, 9, 3, "Di tempat lain"}})
        exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, ISIRE, PAJAK) values "
                            "(5001, 24, :p0, :p1, :p2, 'I', :p3, 1000)"),
             {blp, hrp, ke, QString::fromLatin1(isi)});
    QWidget *w = openFromMenu(QStringLiteral("pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklameInsidentil"),
                              QStringLiteral("FormpendataanreklameInsidentil"));
    ASSERT_NE(w, nullptr);
    messages.answer({true});
    // The search uses location 2, so the order covers the rows at KE 2 only.
    search(w, 5001, 2, QDate(2024, 3, 5));
    PreviewCapture previews;
    press(w, "cxButton7");
    // Enter in nosurat starts the order after cxButton7. With an empty letter number, no preview
    // is made.
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("nosurat")), Qt::Key_Return);
    EXPECT_EQ(previews.count(), 0) << "no letter number, no order";
    type(w, "nosurat", QStringLiteral("973/15/2024"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("nosurat")), Qt::Key_Return);
    ASSERT_EQ(previews.count(), 1);
    const QString page = previews.last().page(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("973/15/2024"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Spanduk A")));
    EXPECT_TRUE(page.contains(QStringLiteral("Spanduk B")));
    // The location 3 row is left out of the location 2 order.
    EXPECT_FALSE(page.contains(QStringLiteral("Di tempat lain")));
}

} // namespace
