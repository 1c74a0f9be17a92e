#include "AssessmentFixture.h"

#include "assessments/IssuedSearch.h"
#include "assessments/PenetapangridCetakulang.h"
#include "assessments/Udaftarblmcetakskpd.h"
#include "assessments/uCetapenetapanmailmergegridk.h"

using namespace testsupport;

namespace {

class ReprintTest : public AssessmentTest {
protected:
    void SetUp() override
    {
        AssessmentTest::SetUp();
        // Letters dated 2 May of the year, due 3 May.
        addRow({"sptibt", 12, 24, 3, 0, 0, nullptr, 150000, 0, 4});
        addRow({"sptibt", 15, 24, 3, 0, 0, nullptr, 90000, 5000, 5});
        addRow({"sptibt", 20, 24, 4, 0, 0, nullptr, 10000, 0, 6});
        addRow({"sptre", 12, 24, 6, 3, 3, "I", 50000, 0, 7});
        addRow({"sptre", 15, 24, 0, 0, 1, "T", 80000, 0, 8});
        addRow({"sptre", 20, 13, 0, 0, 1, "T", 60000, 0, 9}); // a letter of 2013
    }
    static TfpenetapangridCetakulang *list()
    {
        return qobject_cast<TfpenetapangridCetakulang *>(gridNamed("fpenetapangridCetakulang"));
    }
};

TEST_F(ReprintTest, ReprintByNumberPrintsTheTickedLetterAgain)
{
    auto *w = openFromMenu<IssuedSearch>("ttp1_CetakUlangKetetapan", "fpenetapanCetakUlang");
    ASSERT_NE(w, nullptr);
    w->cxComboBox1->setCurrentIndex(1);
    w->datetahun->setDate(QDate(2024, 1, 1));
    press(w, "btcari");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal Entry SKPD Harap  di isi   !!!")});
    setDate(w, "cxDateentryskpt", QDate(2024, 5, 2));
    type(w, "enomornota", QStringLiteral("5"));
    press(w, "btcari");
    processEvents();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(column(list(), QStringLiteral("NOPOK")), QStringList{QStringLiteral("15")});
    EXPECT_EQ(column(list(), QStringLiteral("NOMOR SKP")), QStringList{QStringLiteral("5")});
    EXPECT_FALSE(list()->cxButton3->isEnabled());

    press(list(), "ctkskpd");
    ASSERT_EQ(previews.count(), 1);
    ASSERT_EQ(previews.last().pageCount(), 1);
    const QString letter = page(previews.last(), 0);
    EXPECT_TRUE(letter.contains(QStringLiteral("Pabrik Es"))) << letter.toStdString();
    EXPECT_TRUE(letter.contains(QStringLiteral("Sembilan puluh Lima Ribu"), Qt::CaseInsensitive))
        << letter.toStdString();
    EXPECT_TRUE(letter.contains(QStringLiteral("02 Mei 2024"))) << letter.toStdString();

    // Unticked, it is left out of the ticked prints but not of the whole result.
    list()->setTick(0, false);
    press(list(), "btcari");
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Belum ada data yang dicentang...!!!"));
    press(list(), "cxButton6");
    ASSERT_EQ(previews.count(), 2);
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Pabrik Es")));
    // A reprint writes nothing.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tblhistoriproses\"")).toInt(), 0);
}

TEST_F(ReprintTest, ReprintByAssessmentDateRefusesDatesBefore2014AndListsTheRange)
{
    auto *w = openFromMenu<IssuedSearch>("MPenetapan_CetakKetetapanByTanggal", "fpenetapanCetakUlangBytanggal");
    ASSERT_NE(w, nullptr);
    w->cxComboBox1->setCurrentIndex(2);
    w->KODE->setCurrentText(QStringLiteral("T"));
    setDate(w, "cxDateEdit1", QDate(2013, 12, 31));
    setDate(w, "cxDateEdit2", QDate(2024, 12, 31));
    press(w, "btcari");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Aplikasi Belum mendukung Untuk Pembetulan data dibawah 2014")});
    EXPECT_EQ(list(), nullptr);

    setDate(w, "cxDateEdit1", QDate(2014, 1, 1));
    press(w, "btcari");
    processEvents();
    ASSERT_NE(list(), nullptr);
    // Only the permanent billboard of the range; the 2013 letter never.
    EXPECT_EQ(column(list(), QStringLiteral("NOPOK")), QStringList{QStringLiteral("15")});
    press(list(), "cxButton6");
    ASSERT_EQ(previews.count(), 1);
    const QString listing = page(previews.last(), 0);
    EXPECT_TRUE(listing.contains(QStringLiteral("01 Januari 2014 s/d 31 Desember 2024"))) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("Pabrik Es")));
    // Without a letter date the reprint shows "-" for it.
    press(list(), "ctkskpd");
    ASSERT_EQ(previews.count(), 2);
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Bentaran, -")))
        << page(previews.last(), 0).toStdString();
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("PAJAK REKLAME TETAP")));
}

TEST_F(ReprintTest, MailMergeListsTheTickedRowsOnly)
{
    auto *w = openFromMenu<IssuedSearch>("ttp1_DaftarSKPDUntukMailMerge", "fCetakpenetapanMailmerge");
    ASSERT_NE(w, nullptr);
    w->cxComboBox1->setCurrentIndex(1);
    w->datetahun->setDate(QDate(2024, 1, 1));
    w->datebulan->setDate(QDate(2024, 3, 1));
    press(w, "btcari");
    processEvents();
    auto *grid = qobject_cast<TfCetakpenetapangridMailmerge *>(gridNamed("fCetakpenetapangridMailmerge"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column(grid, QStringLiteral("NOPOK")), (QStringList{QStringLiteral("12"), QStringLiteral("15")}));
    grid->setTick(0, false);
    press(grid, "btcari");
    ASSERT_EQ(previews.count(), 1);
    const QString listing = page(previews.last(), 0);
    EXPECT_TRUE(listing.contains(QStringLiteral("Pabrik Es")));
    EXPECT_FALSE(listing.contains(QStringLiteral("Hotel Mawar")));
    // The notes of every found row, each with its own amount in words; no letter date: an empty header date.
    press(grid, "cxButton4");
    ASSERT_EQ(previews.count(), 2);
    ASSERT_EQ(previews.last().pageCount(), 2);
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Seratus Lima puluh Ribu"), Qt::CaseInsensitive));
    EXPECT_TRUE(page(previews.last(), 1).contains(QStringLiteral("Sembilan puluh Lima Ribu"), Qt::CaseInsensitive));
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Tanggal Entry SPT: 00 0000 00")));
}

TEST_F(ReprintTest, UnletteredGroundwaterReturnsOfAYearAreListed)
{
    addRow({"sptibt", 0, 24, 7, 0, 0, nullptr, 1000});
    addRow({"sptibt", 15, 24, 8, 0, 0, nullptr, 2000});
    auto *w = openFromMenu<TFormdaftarblmcetak>("ttp1_DaftarSKPDABTbelumdicetak", "Formdaftarblmcetak");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Datetahun->date().year(), 2013);
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tidak ada data ditemukan...!!!")});
    w->Datetahun->setDate(QDate(2024, 1, 1));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
    const QString listing = page(previews.last(), 0);
    EXPECT_TRUE(listing.contains(QStringLiteral("NOL")));
    EXPECT_TRUE(listing.contains(QStringLiteral("Pabrik Es")));
    EXPECT_LT(listing.indexOf(QStringLiteral("NOL")), listing.indexOf(QStringLiteral("Pabrik Es")));
    EXPECT_FALSE(listing.contains(QStringLiteral("Hotel Mawar"))); // lettered
    type(w, "Edit13", QStringLiteral("15"));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 2);
    EXPECT_FALSE(page(previews.last(), 0).contains(QStringLiteral("NOL")));
}

} // namespace
