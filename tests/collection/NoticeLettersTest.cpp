/*
 * Drives the billboard notice-letter print window from start to finish. The fixture registers two
 * taxpayers and three billboard returns, then opens the window from its menu entry. Each test sets
 * ticks, date pickers and text fields and presses the print button. The result is checked through
 * the report query's rows, the captured previews, the rendered letter pages and the collected
 * messages. A half-ticked period or an unknown taxpayer must end in a message and no preview.
 */
#include "LetterFixture.h"

#include <QCheckBox>

using testsupport::child;
using testsupport::cols;
using testsupport::press;
using testsupport::texts;
using testsupport::type;
using namespace Qt::StringLiterals;

namespace {

class NoticeLettersTest : public testsupport::LetterTest {
protected:
    void SetUp() override
    {
        LetterTest::SetUp();
        addTaxpayer(4001, "Baliho Jaya", 1, 1);
        addTaxpayer(4002, "Neon Terang", 2, 1);
        // The three rows differ in tax period and display end. 4001.1 has period 24 with no month
        // or day and ends 31/5/24; 4001.2 has period 24/3/6 and ends 20/3/24; 4002.1 has period 23
        // and ends 15/5/23. Each tick combination below therefore keeps a different subset.
        billboard(4001, 1, 24, 0, 0, "T", 24, 5, 31);
        billboard(4001, 2, 24, 3, 6, "I", 24, 3, 20);
        billboard(4002, 1, 23, 0, 0, "T", 23, 5, 15);
    }
    // Adds one sptre return with a fixed tax of 100000. The location ends in the row's KE, and the
    // ad text joins NOPOK and KE, so the location filter and the letter text can tell the rows
    // apart.
    void billboard(qint64 nopok, int ke, int thp, int blp, int hrp, const char *kind, int thare, int blare, int hrare)
    {
        addReturn(QStringLiteral("sptre"), 4, 63,
                  cols({{"NOPOK", nopok},
                        {"KE", ke},
                        {"THP", thp},
                        {"BLP", blp},
                        {"HRP", hrp},
                        {"KDRE", QString::fromLatin1(kind)},
                        {"LOKASI", QStringLiteral("Jl. Lokasi %1").arg(ke)},
                        {"KTRE1", QStringLiteral("Iklan %1-%2").arg(nopok).arg(ke)},
                        {"THARE", thare},
                        {"BLARE", blare},
                        {"HRARE", hrare},
                        {"PAJAK", 100000}}));
    }
    QWidget *open()
    {
        return testsupport::openFromMenu("pdp2_CetakDaftarPemberitahuanIzinReklame", "FormcetakSuratPeringatanReklame");
    }
    static void set(QWidget *w, const char *picker, const QDate &d)
    {
        child<QDateEdit>(w, QString::fromLatin1(picker))->setDate(d);
    }
    static void tick(QWidget *w, const char *box, bool on = true)
    {
        child<QCheckBox>(w, QString::fromLatin1(box))->setChecked(on);
    }
};

TEST_F(NoticeLettersTest, TheTicksSelectTheTaxPeriodAndTheDisplayEnd)
{
    QWidget *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak Surat Peringatan Reklame"));
    // Every picker opens on 6 March 2024 before anything is set.
    for (const char *picker : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker3", "DateTimePicker4",
                               "DateTimePicker5", "DateTimePicker6"})
        EXPECT_EQ(child<QDateEdit>(w, QString::fromLatin1(picker))->date(), QDate(2024, 3, 6)) << picker;

    struct Case {
        const char *what;
        std::initializer_list<const char *> ticks;
        const char *nopok, *location;
        QStringList rows; // NOPOK.KE in print order
    };
    // With nothing ticked the rows come in ascending display end: 15/5/23, 20/3/24, 31/5/24.
    // Ticking the end's month alone keeps the two rows ending in May, whatever their year. The
    // location 2 matches only 4001.2, the one whose location is Jl. Lokasi 2.
    const Case cases[] = {
        {"nothing ticked: every billboard by display end", {}, "", "", texts({"4002.1", "4001.2", "4001.1"})},
        {"the tax year", {"CheckBox3"}, "", "", texts({"4001.2", "4001.1"})},
        {"the tax year, month and day", {"CheckBox3", "CheckBox2", "CheckBox1"}, "", "", texts({"4001.2"})},
        {"the end's month alone, any year", {"CheckBox5"}, "", "", texts({"4002.1", "4001.1"})},
        {"the end's year and day", {"CheckBox6", "CheckBox4"}, "", "", texts({"4001.1"})},
        {"a taxpayer", {}, "4002", "", texts({"4002.1"})},
        {"a location", {}, "", "2", texts({"4001.2"})},
    };
    for (const Case &c : cases) {
        // Every tick is cleared for each case, so a box ticked for the previous case cannot narrow
        // the next one.
        for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
            tick(w, box, false);
        // After the case's own ticks, the pickers get dates whose year, month and day parts
        // differ, so each ticked part selects its own rows. The two pickers left unset keep 6
        // March 2024.
        for (const char *box : c.ticks)
            tick(w, box);
        set(w, "DateTimePicker1", QDate(2024, 3, 1));
        set(w, "DateTimePicker5", QDate(2024, 1, 1));
        set(w, "DateTimePicker4", QDate(2024, 5, 1));
        set(w, "DateTimePicker6", QDate(2024, 1, 31));
        // An empty string clears the field, which leaves that filter out of the selection.
        type(w, "edtnopok", QString::fromLatin1(c.nopok));
        type(w, "edtlokasi", QString::fromLatin1(c.location));
        // Cleared per case so that the count checked below belongs to this press alone.
        previews.clear();
        press(w, "cxButton2");
        QStringList rows;
        // Rows are read back from the report query that fed the preview, as NOPOK and KE joined by
        // a dot.
        for (int r = 0; r < main->ZQreport->recordCount(); ++r)
            rows << cell(r, "NOPOK") + QLatin1Char('.') + cell(r, "KE");
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(previews.count(), 1) << c.what;
    }
    // No case, not even the narrowest, may end in a message.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(NoticeLettersTest, TheLettersNameTheBillboardAndHalfTickedPeriodsAreRefused)
{
    QWidget *w = open();
    ASSERT_NE(w, nullptr);
    // The letter number must reach both the report header and the printed page.
    type(w, "edtnosurat", QStringLiteral("503/7"));
    type(w, "edtkode", QStringLiteral("ZZ")); // takes part in no selection
    type(w, "edtnopok", QStringLiteral("4002"));
    press(w, "cxButton2");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(header("nomorsurat"), QStringLiteral("503/7"));
    EXPECT_EQ(cell(0, "BNAMA"), QStringLiteral("Neon Terang"));
    // The single page must name the taxpayer, the letter number, the billboard's text and its
    // display end, 15/5/2023.
    const QStringList letters = pages();
    ASSERT_EQ(letters.size(), 1);
    for (const char *text : {"Neon Terang", "Nomor: 503/7", "Iklan 4002-1", "15/5/2023"})
        EXPECT_TRUE(letters[0].contains(QString::fromUtf8(text))) << text << "\n" << letters[0].toStdString();

    // Each refused press below adds its message and no preview, so the preview count stays at the
    // one from the first press.
    tick(w, "CheckBox2"); // a month without its year
    press(w, "cxButton2");
    tick(w, "CheckBox2", false);
    tick(w, "CheckBox3");
    tick(w, "CheckBox1"); // a day without its month
    press(w, "cxButton2");
    tick(w, "CheckBox1", false);
    // CheckBox3 is still ticked here; the search for an unregistered taxpayer finds nothing and
    // reports it instead of printing an empty letter.
    type(w, "edtnopok", QStringLiteral("4003"));
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), texts({"Bulan pajak hanya dapat dipilih bersama tahun pajak...!!!",
                                       "Tanggal pajak hanya dapat dipilih bersama bulan pajak...!!!",
                                       "Hasil Pencarian Tidak Ditemukan"}));
    EXPECT_EQ(previews.count(), 1);
}

} // namespace
