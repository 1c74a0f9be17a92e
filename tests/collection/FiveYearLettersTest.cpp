/*
 * Drives the two five-year reminder-letter windows through their menus. Each test writes assessed
 * return rows, opens a window and searches with cxButton2, then reads the grid, the printed
 * report's dataset and header values, the preview pages, the messages and the status panel.
 * assessed() fills every column a row needs to count as an unpaid assessment, so each case
 * overrides only the column it tests. cxButton3 prints letters for ticked rows. cxButton1 prints
 * letters for every listed row once an invitation is typed. cxButton5 exports the grid through a
 * replaceable save-file question.
 */
#include "LetterFixture.h"

#include "collection/LetterWindow.h"
#include "services/ReportHost.h"

#include <QCheckBox>
#include <QFileInfo>

using testsupport::child;
using testsupport::choose;
using testsupport::cols;
using testsupport::press;
using testsupport::texts;
using testsupport::type;
using namespace Qt::StringLiterals;

namespace {

class FiveYearLettersTest : public testsupport::LetterTest {
protected:
    void SetUp() override
    {
        LetterTest::SetUp();
        // 6001, 6004 and 6005 are in district 1 village 1, the same place addReturn gives every
        // return row. 6002 and 6003 are registered elsewhere.
        for (qint64 n : {6001, 6004, 6005})
            addTaxpayer(n, n == 6001 ? "PT Tirta" : n == 6004 ? "CV Sumber" : "PT Lunas", 1, 1);
        addTaxpayer(6002, "CV Tanpa Nomor", 1, 2);
        addTaxpayer(6003, "CV Tanpa Tanggal", 2, 1);
    }
    void TearDown() override
    {
        // m_ask holds the question hook as it was when the fixture was built. Restoring it stops a
        // test that replaces the hook, as the export test does, from leaving its lambda, which
        // refers to that test's local, in place for later tests.
        collection::LetterWindow::saveFileQuestion() = m_ask;
        LetterTest::TearDown();
    }
    // An assessed row of tax year `thp`, month `blp`, assessed in `thskp`; `more` changes it.
    void assessed(const QString &table, qint64 nopok, int thp, int blp, int thskp, int amount,
                  testsupport::Cols more = {})
    {
        // The defaults make a row in arrears: a nonzero NOSKP (6001 in month 3 gives 60013), an
        // assessment month and day, a nonzero amount and no NOSSP. `more` is applied afterwards,
        // so a case can null or zero any one of them.
        QVariantMap row = cols({{"NOPOK", nopok},
                                {"THP", thp},
                                {"BLP", blp},
                                {"THSKP", thskp},
                                {"BLSKP", 4},
                                {"HRSKP", 10},
                                {"NOSKP", nopok * 10 + blp},
                                {"RPSKP", amount},
                                {"PAJAK", amount},
                                {"CARA", u"O"_s}});
        for (const auto &[column, value] : more)
            row.insert(QString::fromLatin1(column), value);
        // AYT 8 marks the groundwater table; any other table gets AYT 1.
        addReturn(table, table == QLatin1String("sptibt") ? 8 : 1, 0, row);
    }
    void groundwater(qint64 nopok, int thp, int blp, int thskp, int amount, testsupport::Cols more = {})
    {
        assessed(QStringLiteral("sptibt"), nopok, thp, blp, thskp, amount, more);
    }
    QWidget *openGroundwater()
    {
        QWidget *w = testsupport::openFromMenu("tgh1_TeguranPajakAirTanah", "FormCetakSTPDAirtanah");
        // 2009 is the first of the five tax years; the window then sets the disabled second picker
        // itself.
        if (w)
            setYear(w, "date1", 2009);
        return w;
    }
    void invite(QWidget *w)
    {
        // The letter number, then the first and last days of the invitation.
        type(w, "cxTextEdit1", QStringLiteral("800/12"));
        type(w, "cxDateEdit1", QStringLiteral("11/03/2024"));
        type(w, "cxDateEdit2", QStringLiteral("13/03/2024"));
    }

    // Captured at construction, before any test body can replace the hook.
    collection::LetterWindow::SaveFileQuestion m_ask = collection::LetterWindow::saveFileQuestion();
};

TEST_F(FiveYearLettersTest, TheGridListsTheArrearsOfFiveTaxYearsAssessedWithinThem)
{
    // Only three rows reach the grid: 6001's 2009 and 2011 rows and 6004's 2012 row. The 2008 row
    // falls before the five years, and the 2012 row assessed in 2014 falls after them. 6002 and
    // 6003 lack an assessment number or day, and paid rows drop out, so 6005 gets no grid row at
    // all.
    groundwater(6001, 9, 3, 9, 100000);
    groundwater(6001, 11, 7, 12, 50000);
    groundwater(6001, 10, 3, 10, 40000, {{"NOSSP", u"SSPD-1"_s}}); // paid
    groundwater(6001, 8, 5, 9, 20000);                             // a tax year before the five
    groundwater(6001, 12, 7, 14, 30000);                           // assessed after the five
    groundwater(6002, 10, 1, 10, 90000, {{"NOSKP", 0}});           // no assessment number
    groundwater(6003, 10, 3, 10, 90000, {{"HRSKP", QVariant()}});  // no assessment day
    groundwater(6004, 12, 3, 12, 70000, {{"NOSSP", u"0"_s}});      // slip "0": unpaid
    groundwater(6005, 10, 2, 10, 60000, {{"NOSSP", u"SSPD-2"_s}}); // all paid

    QWidget *w = openGroundwater();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak SKPD Air Tanah"));
    auto *until = child<QDateEdit>(w, QStringLiteral("date2"));
    EXPECT_FALSE(until->isEnabled());
    EXPECT_EQ(until->date().year(), 2013);
    EXPECT_EQ(w->findChild<QCheckBox *>(QStringLiteral("cek1")), nullptr);
    press(w, "cxButton2");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // "Tahun ke -N" holds tax year 2008+N. So 6001's 2009 and 2011 amounts land in columns 1 and 3
    // and total 150.000, and 6004's 2012 amount lands in column 4. The grid writes thousands with
    // dots.
    EXPECT_EQ(gridColumn(w, "Nopok"), texts({"6001", "6004"}));
    EXPECT_EQ(gridColumn(w, "Tahun ke -1"), texts({"100.000", "0"}));
    EXPECT_EQ(gridColumn(w, "Tahun ke -2"), texts({"0", "0"}));
    EXPECT_EQ(gridColumn(w, "Tahun ke -3"), texts({"50.000", "0"}));
    EXPECT_EQ(gridColumn(w, "Tahun ke -4"), texts({"0", "70.000"}));
    EXPECT_EQ(gridColumn(w, "Total Tunggakan"), texts({"150.000", "70.000"}));
    EXPECT_EQ(status(), QStringLiteral("2 data ditampilkan "));

    // The month rows of the ticked taxpayers take every row of the five tax years.
    tickRow(w, "6004");
    // 6004 is ticked first, yet the report lists 6001 first, so rows follow NOPOK, not tick order.
    tickRow(w, "6001");
    press(w, "cxButton3");
    ASSERT_EQ(previews.count(), 1);
    // The letters give one row per taxpayer and tax month. 6001's July row joins 2011's 50000 in
    // column 3 with the 2012 row assessed in 2014 (30000, column 4), which the grid left out, for
    // a TOTAL of 80000.
    EXPECT_EQ(reportColumn("NOPOK"), texts({"6001", "6001", "6004"}));
    EXPECT_EQ(reportColumn("BULAN"), texts({"Maret", "Juli", "Maret"}));
    EXPECT_EQ(reportColumn("tunggakan1"), texts({"100000", "0", "0"}));
    EXPECT_EQ(reportColumn("tunggakan2"), texts({"0", "0", "0"}));
    EXPECT_EQ(reportColumn("tunggakan4"), texts({"0", "30000", "70000"}));
    EXPECT_EQ(reportColumn("TOTAL"), texts({"100000", "80000", "70000"}));
    EXPECT_EQ(reportColumn("NPWP"), texts({"P.3.6001.1.1", "P.3.6001.1.1", "P.3.6004.1.1"}));
    // The ticked letters carry the first and fifth years in THP's two-digit form: 9 and 13.
    EXPECT_EQ(header("tahun"), QStringLiteral("9"));
    EXPECT_EQ(header("tahun5"), QStringLiteral("13"));
    EXPECT_EQ(header("tanggal"), QString()); // no invitation days given
    const QStringList letters = pages();
    ASSERT_EQ(letters.size(), 2);
    // 180.000 is 100000 for March plus 80000 for July.
    for (const char *text : {"PT Tirta", "Maret", "Juli", "100.000", "80.000", "180.000", "TAHUN 13"})
        EXPECT_TRUE(letters[0].contains(QString::fromUtf8(text))) << text << "\n" << letters[0].toStdString();
    EXPECT_TRUE(letters[1].contains(QStringLiteral("CV Sumber")));

    // A new year moves the second picker.
    setYear(w, "date1", 2011);
    // date2 follows date1 four years on, so 2011 gives 2015.
    EXPECT_EQ(until->date().year(), 2015);
}

TEST_F(FiveYearLettersTest, TheListLettersNeedTheInvitationAndTickedLettersATick)
{
    groundwater(6001, 9, 3, 9, 100000);
    groundwater(6004, 10, 3, 10, 70000);
    QWidget *w = openGroundwater();
    ASSERT_NE(w, nullptr);
    // The first three presses have nothing to print: twice before any search, then after a search
    // with no row ticked. Only cxButton1 after a search names the missing letter number.
    press(w, "cxButton1"); // before any search
    press(w, "cxButton3");
    press(w, "cxButton2");
    press(w, "cxButton3"); // none ticked
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), texts({"Tidak Ada Data Yang Ditampilkan...!!!", "Tidak Ada Data Yang Ditampilkan...!!!",
                                       "Tidak Ada Data Yang Ditampilkan...!!!", "Nomor Surat Masih Kosong...!!!"}));
    EXPECT_EQ(previews.count(), 0);
    invite(w);
    // With the number and both days typed, cxButton1 prints one page for each listed taxpayer,
    // with no tick needed.
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(header("tahun"), QStringLiteral("2009"));
    // tanggal joins the two invitation days with "s/d".
    EXPECT_EQ(header("tanggal"), QStringLiteral("11 Maret 2024 s/d 13 Maret 2024"));
    EXPECT_EQ(header("tempat"), QStringLiteral("Ruang Seksi Penagihan\nGedung Badan Pendapatan Daerah Lantai 2"));
    const QStringList letters = pages();
    ASSERT_EQ(letters.size(), 2);
    for (const char *text : {"PT Tirta", "2009 s/d 2013", "Rp 100.000", "Nomor: 800/12"})
        EXPECT_TRUE(letters[0].contains(QString::fromUtf8(text))) << text << "\n" << letters[0].toStdString();
    EXPECT_EQ(status(), QStringLiteral("2 Surat teguran diproses "));
}

TEST_F(FiveYearLettersTest, TheGridIsExportedToTheFileChosenAndNothingWhenCancelled)
{
    groundwater(6001, 9, 3, 9, 100000);
    QWidget *w = openGroundwater();
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    QString answer;
    // The lambda returns whatever `answer` holds at each press. An empty answer acts as a
    // cancelled dialog and writes nothing.
    collection::LetterWindow::saveFileQuestion() = [&answer](QWidget *, const QString &, const QString &) {
        return answer;
    };
    press(w, "cxButton5"); // cancelled
    EXPECT_TRUE(messages.texts().isEmpty());
    // The path has no extension; the export writes teguran.xlsx.
    answer = appPath() + QStringLiteral("/teguran");
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts(), texts({"Export Success... !!!"}));
    const QFileInfo file(appPath() + QStringLiteral("/teguran.xlsx"));
    EXPECT_TRUE(file.exists());
    EXPECT_GT(file.size(), 0);
}

TEST_F(FiveYearLettersTest, TheOtherTaxesWindowPrintsTheLettersOfItsOwnTable)
{
    // A hotel row and a groundwater row for the same taxpayer and period; only the hotel row
    // belongs to this window.
    assessed(QStringLiteral("sptht"), 6001, 9, 3, 9, 100000);
    groundwater(6001, 9, 3, 9, 555000);
    QWidget *w = testsupport::openFromMenu("tgh1_TeguranTunggakanSKPDsebelum2013", "FormCetakSTPDsebelum2013");
    ASSERT_NE(w, nullptr);
    setYear(w, "date1", 2009);
    // Searching before a tax is chosen is refused; a tax with no rows reports that none were
    // found.
    press(w, "cxButton2");
    choose(w, "cxLookupComboBox1", QStringLiteral("Pajak Penerangan Jalan"));
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), texts({"Pajak harus ditentukan...!!!", "Data Tidak Ditemukan...!!!"}));
    // Groundwater is not offered in this window's list.
    EXPECT_FALSE(
        testsupport::items(w, QStringLiteral("cxLookupComboBox1")).contains(QStringLiteral("Pajak Air Tanah")));
    choose(w, "cxLookupComboBox1", QStringLiteral("Pajak Hotel"));
    press(w, "cxButton2");
    // Only the sptht row's 100.000 shows; the 555.000 groundwater row is not counted.
    EXPECT_EQ(gridColumn(w, "Total Tunggakan"), texts({"100.000"}));
    tickRow(w, "6001");
    press(w, "cxButton3");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(reportColumn("TOTAL"), texts({"100000"}));
    // This window loads the template file named for groundwater letters.
    EXPECT_EQ(LoadedTemplatePath().section(QLatin1Char('/'), -1), QStringLiteral("surat teguran pajak airtanah.fr3"));
}

} // namespace
