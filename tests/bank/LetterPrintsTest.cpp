/*
 * Drives the billboard letter windows end to end against the fixture database. Filter windows for
 * guarantee letters and rent letters open a shared print grid, while the list windows print
 * straight to a preview or a text file. The fixture class seeds three billboard rows of one
 * taxpayer with guarantees and a second taxpayer without one, and can add one rent row per
 * billboard, so every expectation traces back to those rows. Helpers tick grid rows and picker
 * boxes and read grid columns, preview pages, report header values and the small-format text file.
 */
#include "BillboardFixture.h"

#include "bank/LetterGrid.h"
#include "platform/ui/Frame.h"
#include "services/ShellHost.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// The message shown when printing from a grid that has no ticked or listed rows.
const QString NothingShown = QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!");
// The message shown when a list's search finds no rows.
const QString NotFound = QStringLiteral("Hasil Pencarian Tidak Ditemukan");

// Texts written with blanks between them.
QStringList texts(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The billboard rows of the fixture's taxpayer with their guarantees, and a
// second taxpayer's billboard without one. In the key's order:
//   A: 2024, yearly (month and day empty), location 1, NOUSKP 15, JB-01,
//      300,000 + 100,000, entered 10 April 2024
//   C: 2024, yearly (month and day 0), location 2, NOUSKP 16, JB-03, 500,000, entered 11 April 2024
//   B: 5 March 2024, location 1, incidental, NOUSKP 2001, JB-02, 150,000 (no second part), entered 6 March 2024
class LetterPrintsTest : public testsupport::BillboardTest {
protected:
    // The second taxpayer's number. Its billboard gets no guarantee and no rent, so it must never
    // reach a guarantee letter or a rent list.
    static constexpr qint64 Other = 3003;

    void SetUp() override
    {
        BillboardTest::SetUp();
        // HOME is saved here and restored in TearDown, because the test points it at the
        // application path for its own run.
        m_home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(appPath()));
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL) VALUES "
                            "(:p0, 'P', '2', 'Toko Lain', 'Jl. Lain 2', 4, 9)"),
             {Other});
        // Row C is location 2, with month and day set to 0 rather than left empty.
        addBillboard({{QStringLiteral("KE"), 2},
                      {QStringLiteral("BLP"), 0},
                      {QStringLiteral("HRP"), 0},
                      {QStringLiteral("NOUSKP"), 16}});
        addBillboard({{QStringLiteral("NOPOK"), Other}, {QStringLiteral("NOUSKP"), 17}});
        // Each guarantee picks its row by a condition: row A is the location-1 row with an empty
        // month, B is the March row and C is location 2.
        guarantee(QStringLiteral("COALESCE(KE, 0) = 1 AND BLP IS NULL"), "JB-01", 300000, 100000, 10);
        guarantee(QStringLiteral("BLP = 3"), "JB-02", 150000, QVariant(), 6, 3);
        guarantee(QStringLiteral("KE = 2"), "JB-03", 500000, 0, 11);
    }
    void TearDown() override
    {
        qputenv("HOME", m_home);
        BillboardTest::TearDown();
    }

    void guarantee(const QString &where, const char *number, int bongkar, const QVariant &listrik, int day,
                   int month = 4)
    {
        // Writes the guarantee number, the dismantling and electricity amounts and the guarantee
        // date (year 24) onto the taxpayer's matching rows. An empty listrik leaves the second
        // part null, as row B needs.
        exec(QStringLiteral("UPDATE \"sptre\" SET NOANG = :p0, RPANG1 = :p1, RPANG2 = :p2, THANG1 = 24, BLANG1 = :p3, "
                            "HRANG1 = :p4 WHERE NOPOK = :p5 AND ") +
                 where,
             {QString::fromLatin1(number), bongkar, listrik, month, day, Owner});
    }

    // A rent row copied from each billboard row of the fixture's taxpayer:
    // its rent is 1000 times its location plus its month.
    void addRents()
    {
        // The rent day is KE + 10 and the rent is 1000 * KE plus the month. Rows A, C and B
        // therefore get 1000 on the 11th, 2000 on the 12th and 1003 on the 11th.
        exec(QStringLiteral(
                 "INSERT INTO \"sptaset\" (NOPOK, THP, BLP, HRP, KE, KDRE, PR, GOL, PEND, PAD, PJK, AYT, "
                 "JEN, NOSKP, NOUSKP, PAJAK, ISIRE, PANJANG, LEBAR, JUMREK, THASET, BLASET, HRASET, RPASET) "
                 "SELECT NOPOK, THP, BLP, HRP, KE, KDRE, PR, GOL, 4, 1, 4, 23, 0, NOSKP, NOUSKP, PAJAK, ISIRE, "
                 "PANJANG, LEBAR, JUMREK, 24, 4, KE + 10, 1000 * KE + COALESCE(BLP, 0) FROM \"sptre\" "
                 "WHERE NOPOK = :p0"),
             {Owner});
    }

    static TFormPencetakanSewaasetjabong *grid()
    {
        // Null when the grid window is not open, which callers assert before use.
        return qobject_cast<TFormPencetakanSewaasetjabong *>(
            platform::ui::Frame::find(QStringLiteral("FormPencetakanSewaasetjabong")));
    }
    static QStringList column(TFormPencetakanSewaasetjabong *g, const char *field)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->cell(r, QString::fromLatin1(field));
        return out;
    }
    static void tick(TFormPencetakanSewaasetjabong *g, std::initializer_list<int> rows)
    {
        // Every row is set, so a row left out of the list is unticked rather than keeping an
        // earlier tick.
        for (int r = 0; r < g->rowCount(); ++r)
            g->cxGrid1TableView1->item(r, 0)->setCheckState(
                std::find(rows.begin(), rows.end(), r) != rows.end() ? Qt::Checked : Qt::Unchecked);
    }
    // Ticks the picker boxes of a window by name.
    static void tickBoxes(QWidget *w, const char *boxes)
    {
        for (const QString &b : texts(boxes))
            child<QCheckBox>(w, b)->setChecked(true);
    }
    // The texts of every page of the last preview, one text per page.
    QStringList pages()
    {
        QStringList out;
        // With no preview yet there are no pages. Each page is joined and whitespace-simplified,
        // so a phrase split across lines still matches with contains.
        if (previews.count() == 0)
            return out;
        for (int i = 0; i < previews.last().pageCount(); ++i)
            out << previews.last().page(i).join(QLatin1Char(' ')).simplified();
        return out;
    }
    QString smallFormatText() const
    {
        QFile f(QDir(appPath()).filePath(QStringLiteral("nota.prn")));
        // An absent or unreadable file reads as empty, which the no-result cases rely on after
        // deleting it.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString header(const char *field)
    {
        // Reads the named field from the main window's report header dataset as display text.
        return platform::db::displayText(ShellHost::instance()->ZQvreport->value(QString::fromLatin1(field)));
    }
    platform::ui::WorkWindow *openGuaranteeLetters()
    {
        return open("TFormcetakJabong", "Cetak Jabong", "FormcetakJabong");
    }
    platform::ui::WorkWindow *openGuaranteeList()
    {
        return open("TFormcetakDaftarJabong", "Cetak Daftar Jabong Reklame", "FormcetakDaftarJabong");
    }
    platform::ui::WorkWindow *openRentList()
    {
        return open("TFormcetakSuratSewaAset", "Cetak Daftar Sewa Aset", "FormcetakSuratSewaAset");
    }
    platform::ui::WorkWindow *openRentLetters()
    {
        return open("TFormcetakSewaAset", "Cetak Sewa Aset", "FormcetakSewaAset");
    }

private:
    QByteArray m_home;
};

TEST_F(LetterPrintsTest, GuaranteeLettersOfTheTickedRowsThenOfTheWholeList)
{
    platform::ui::WorkWindow *w = openGuaranteeLetters();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form  Cetak Jabong Reklame"));
    // Only the tax year box is ticked, so all three of the taxpayer's rows qualify.
    tickBoxes(w, "cektahun");
    type(w, "edtnopok", QString::number(Owner));
    press(w, "cxButton2");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormcetakJabong")), nullptr) << "the filter window closes";

    TFormPencetakanSewaasetjabong *g = grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Data Cetak Sewa Aset"));
    EXPECT_EQ(g->lblpenanda->text(), QStringLiteral("sptre"));
    QStringList firstColumns;
    for (int c = 0; c < 7; ++c)
        firstColumns << g->cxGrid1TableView1->horizontalHeaderItem(c)->text();
    // Captioned with the field names as the engine gives them (PostgreSQL in lower case).
    EXPECT_EQ(firstColumns.join(QLatin1Char(' ')).toUpper(),
              QStringLiteral("STS PRINT NOPOK THP BLP HRP KE NAMA_USAHA"));
    // The grid keeps the key's order: A, C, B.
    EXPECT_EQ(column(g, "NOANG"), texts("JB-01 JB-03 JB-02"));
    EXPECT_EQ(column(g, "BLP"), (QStringList{QString(), QStringLiteral("0"), QStringLiteral("3")}))
        << "a row kept with an empty month shows it empty";

    // The second and third rows: two letters by their assessment number, the month of the last ticked.
    tick(g, {1, 2});
    press(g, "btcetak");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previews.count(), 1);
    QStringList letters = pages();
    ASSERT_EQ(letters.size(), 2);
    // C's 500,000 is spelled out in words. B has no second part, so its 150,000 stands alone.
    EXPECT_TRUE(letters[0].contains(QStringLiteral("JB-03")) && letters[0].contains(QStringLiteral("Lima ratus Ribu")))
        << letters[0].toStdString();
    EXPECT_TRUE(letters[1].contains(QStringLiteral("JB-02")) &&
                letters[1].contains(QStringLiteral("Seratus Lima puluh Ribu")))
        << "no second part: the words of the first alone; " << letters[1].toStdString();
    for (const QString &letter : letters)
        EXPECT_TRUE(letter.contains(QStringLiteral("Bulan Maret"))) << letter.toStdString();
    // The header month comes from the last ticked row, which is B in March.
    EXPECT_EQ(header("bulan"), QStringLiteral("3"));

    // The first row alone: a row kept with an empty month and day is found all the same.
    tick(g, {0});
    press(g, "btcetak");
    ASSERT_EQ(previews.count(), 2);
    letters = pages();
    ASSERT_EQ(letters.size(), 1);
    EXPECT_TRUE(letters[0].contains(QStringLiteral("JB-01")) && letters[0].contains(QStringLiteral("Empat ratus Ribu")))
        << "300,000 + 100,000; " << letters[0].toStdString();

    // Every listed row, whatever is ticked, in the list's order.
    press(g, "cxButton1");
    ASSERT_EQ(previews.count(), 3);
    letters = pages();
    ASSERT_EQ(letters.size(), 3);
    const char *numbers[] = {"JB-01", "JB-03", "JB-02"};
    const char *words[] = {"Empat ratus Ribu", "Lima ratus Ribu", "Seratus Lima puluh Ribu"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(letters[i].contains(QString::fromLatin1(numbers[i])) &&
                    letters[i].contains(QString::fromLatin1(words[i])))
            << i << ": " << letters[i].toStdString();
    EXPECT_EQ(header("bulan"), QStringLiteral("3")) << "the month of the list's last row";

    // With rows listed but none ticked, printing refuses and adds no preview, so the count stays
    // at 3.
    tick(g, {});
    press(g, "btcetak");
    EXPECT_EQ(messages.texts(), QStringList{NothingShown}) << "rows listed but none ticked";
    EXPECT_EQ(previews.count(), 3);
}

TEST_F(LetterPrintsTest, AnEmptyLetterListOpensAnEmptyGridThatPrintsNothing)
{
    platform::ui::WorkWindow *w = openGuaranteeLetters();
    ASSERT_NE(w, nullptr);
    // A taxpayer number that has no rows still opens the grid, empty.
    type(w, "edtnopok", QStringLiteral("9999"));
    press(w, "cxButton2");
    TFormPencetakanSewaasetjabong *g = grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
    // Both print buttons refuse an empty grid with the same message.
    for (const char *button : {"btcetak", "cxButton1"}) {
        messages.clear();
        press(g, button);
        EXPECT_EQ(messages.texts(), QStringList{NothingShown}) << button;
    }
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(LetterPrintsTest, AssetRentLettersSpellOutTheRent)
{
    addRents();
    platform::ui::WorkWindow *w = openRentLetters();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("cektahun"))->isChecked()) << "the year box starts ticked";
    press(w, "cxButton3"); // "&Cetak Keringanan" lists as "&Cetak" does
    TFormPencetakanSewaasetjabong *g = grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lblpenanda->text(), QStringLiteral("sptaset"));
    // The rent grid hides editing and disables its third button.
    EXPECT_FALSE(g->btnedit->isVisible());
    EXPECT_FALSE(g->cxButton3->isEnabled());
    QStringList columns;
    for (int c = 0; c < g->cxGrid1TableView1->columnCount(); ++c)
        columns << g->cxGrid1TableView1->horizontalHeaderItem(c)->text();
    EXPECT_EQ(columns.join(QLatin1Char(' ')).toUpper(),
              QStringLiteral(
                  "STS PRINT NOPOK THP BLP HRP KE NAMA_USAHA GOL PAJAK THASET BLASET HRASET RPASET IDASETK IDASETS "
                  "HDASET KDRE THMRE BLMRE HRMRE THARE BLARE HRARE TLPC PCRINGANASET BKEC BKEL LUAS JUMREK BNAMA BAL "
                  "NISTRA JEN KTRE1 TGLSPT LOKASI ISI_REKLAME KETERANGAN JUMLAH PANJANG LEBAR KAW SP IDX NITI_1 NIJU_1 "
                  "NISEWA BLSKP HRSKP AYT PAD PEND PJK FJ JAM KTRE2 BLSPT HRSPT THSPT KEC KEL ST NMREK PR BLBSKP "
                  "HRBSKP THBSKP BID DIN KGT ORG PEM PRG URS NOSKP ISIRE NOSKP"));
    // These are the rents written by addRents: A 1000, C 2000, B 1003.
    EXPECT_EQ(column(g, "RPASET"), texts("1000 2000 1003"));

    // This ticks rows C and B. C's rent is 2000 (Dua Ribu), B's is 1003 (Seribu Tiga), and the
    // month shown is B's March.
    tick(g, {1, 2});
    press(g, "btcetak");
    QStringList letters = pages();
    ASSERT_EQ(letters.size(), 2);
    EXPECT_TRUE(letters[0].contains(QStringLiteral("SURAT SEWA ASET")) &&
                letters[0].contains(QStringLiteral("Dua Ribu")))
        << "the rent, not the billboard's tax; " << letters[0].toStdString();
    EXPECT_TRUE(letters[1].contains(QStringLiteral("Seribu Tiga"))) << letters[1].toStdString();
    EXPECT_TRUE(letters[1].contains(QStringLiteral("Bulan Maret"))) << letters[1].toStdString();

    // The whole list prints A's 1000 as Seribu first and B's 1003 last.
    press(g, "cxButton1");
    letters = pages();
    ASSERT_EQ(letters.size(), 3);
    EXPECT_TRUE(letters[0].contains(QStringLiteral("Seribu"))) << letters[0].toStdString();
    EXPECT_TRUE(letters[2].contains(QStringLiteral("Seribu Tiga"))) << letters[2].toStdString();
}

// The guarantee list by the period, taxpayer, location, guarantee date and kind.
TEST_F(LetterPrintsTest, TheGuaranteeListByEachFilter)
{
    struct Case {
        const char *what;
        const char *boxes; // the tick boxes, with blanks between them
        QString nopok, location, kind;
        const char *numbers; // the guarantee numbers printed
        QString tahun;       // the header's year
    };
    const QList<Case> cases{
        {"the tax year", "cektahun", {}, {}, {}, "JB-01 JB-03 JB-02", {}},
        {"the tax month without its year box", "cekbulan", {}, {}, {}, "JB-02", {}},
        {"a taxpayer at a location", "", QString::number(Owner), QStringLiteral("2"), {}, "JB-03", {}},
        {"the guarantee year and month", "cektahun2 cekbulan2", {}, {}, {}, "JB-01 JB-03", QStringLiteral("2024")},
        {"the guarantee day without its month and year boxes", "cekhari2", {}, {}, {}, "JB-03", {}},
        {"the incidental kind", "", {}, {}, QStringLiteral("I"), "JB-02", {}},
    };
    for (const Case &c : cases) {
        messages.clear();
        previews.clear();
        platform::ui::WorkWindow *w = openGuaranteeList();
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak Daftar Jabong Reklame"));
        // The server's date is 15 April 2024: the tax month picker shows March,
        // the guarantee day picker the 11th.
        child<QDateEdit>(w, QStringLiteral("datebulan"))->setDate(QDate(2024, 3, 1));
        child<QDateEdit>(w, QStringLiteral("datehari2"))->setDate(QDate(2024, 4, 11));
        tickBoxes(w, c.boxes);
        type(w, "edtnopok", c.nopok);
        type(w, "edtlokasi", c.location);
        child<QComboBox>(w, QStringLiteral("cbjenis"))->setCurrentText(c.kind);
        press(w, "cxButton2");
        const QStringList numbers = texts(c.numbers);
        if (numbers.isEmpty()) {
            EXPECT_EQ(messages.texts(), QStringList{NotFound}) << c.what;
            EXPECT_EQ(previews.count(), 0) << c.what;
        } else {
            EXPECT_TRUE(messages.texts().isEmpty()) << c.what;
            const QString page = pages().join(QLatin1Char(' '));
            // Each guarantee number must appear exactly when the case expects it, so both a
            // missing row and an extra row fail.
            for (const char *n : {"JB-01", "JB-02", "JB-03"})
                EXPECT_EQ(page.contains(QString::fromLatin1(n)), numbers.contains(QString::fromLatin1(n)))
                    << c.what << ": " << n << " in " << page.toStdString();
            EXPECT_FALSE(page.contains(QStringLiteral("Toko Lain"))) << c.what << ": a row without a guarantee";
            EXPECT_EQ(header("tahun"), c.tahun) << c.what;
        }
        EXPECT_NE(platform::ui::Frame::find(QStringLiteral("FormcetakDaftarJabong")), nullptr)
            << c.what << ": the window stays open";
        // Closed so that the next case opens the window again with its own settings.
        w->closeWindow();
    }
}

TEST_F(LetterPrintsTest, TheRentListByPeriodTaxpayerAndRentDate)
{
    addRents();
    // rows is the number of rents the list reports; 0 means the not-found message and no preview.
    struct Case {
        const char *what;
        const char *boxes; // the tick boxes, with blanks between them
        QString nopok;
        int rows;
    };
    // The rent days are 11 (location 1) and 12 (location 2) April 2024.
    const QList<Case> cases{
        {"the default tax year", "", {}, 3},
        {"the tax day without its month box", "cekhari", {}, 0},
        {"another taxpayer", "", QString::number(Other), 0},
        {"the rent day", "cekhari2", QString::number(Owner), 1},
    };
    // The year finds all three rents, and the tax day box without its month box finds nothing. The
    // other taxpayer has no rent, and the rent day of the 12th finds only row C.
    for (const Case &c : cases) {
        messages.clear();
        previews.clear();
        platform::ui::WorkWindow *w = openRentList();
        ASSERT_NE(w, nullptr) << c.what;
        child<QDateEdit>(w, QStringLiteral("datehari2"))->setDate(QDate(2024, 4, 12));
        tickBoxes(w, c.boxes);
        type(w, "edtnopok", c.nopok);
        press(w, "cxButton2");
        if (c.rows == 0) {
            EXPECT_EQ(messages.texts(), QStringList{NotFound}) << c.what;
            EXPECT_EQ(previews.count(), 0) << c.what;
        } else {
            // The main report dataset holds the listed rents, so its count is the number of rows
            // found.
            EXPECT_EQ(ShellHost::instance()->ZQreport->recordCount(), c.rows) << c.what;
            EXPECT_TRUE(pages().join(QLatin1Char(' ')).contains(QStringLiteral("DAFTAR SEWA ASET"))) << c.what;
        }
        w->closeWindow();
    }
    // The header keeps the last case's values: rent day 12 and no month.
    EXPECT_EQ(header("tanggal"), QStringLiteral("12"));
    EXPECT_EQ(header("bulan"), QString()) << "the month box is not ticked";
}

TEST_F(LetterPrintsTest, TheSmallFormatListWritesTheTextFileAndClosesItsWindow)
{
    // The main window's report query is set up first, so the test can check that the small-format
    // print leaves its text, open state and row count as they were.
    ShellHost *main = ShellHost::instance();
    main->ZQreport->setSql(QStringLiteral("SELECT NOPOK FROM \"wpr\""));
    main->ZQreport->open();
    const int mainRows = main->ZQreport->recordCount();

    platform::ui::WorkWindow *w = openGuaranteeList();
    ASSERT_NE(w, nullptr);
    tickBoxes(w, "cektahun");
    press(w, "cxButton1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previews.count(), 1) << "the preview first";
    const QString text = smallFormatText();
    // The text file lists every guarantee number and also the other taxpayer's name.
    for (const char *line : {"JB-01", "JB-02", "JB-03", "Toko Lain"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << " in " << text.toStdString();
    // Unlike the preview button, the small-format button closes the filter window after printing.
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormcetakDaftarJabong")), nullptr);
    EXPECT_EQ(main->ZQreport->sql(), QStringLiteral("SELECT NOPOK FROM \"wpr\""));
    EXPECT_TRUE(main->ZQreport->isOpen());
    EXPECT_EQ(main->ZQreport->recordCount(), mainRows);

    // Nothing found: the message, no preview, no file, the window stays.
    QFile::remove(QDir(appPath()).filePath(QStringLiteral("nota.prn")));
    for (const char *window : {"rents", "guarantees"}) {
        messages.clear();
        // The rent list and the guarantee list are each tried with a taxpayer that has no rows.
        w = window == std::string("rents") ? openRentList() : openGuaranteeList();
        ASSERT_NE(w, nullptr);
        type(w, "edtnopok", QStringLiteral("9999"));
        press(w, "cxButton1");
        EXPECT_EQ(messages.texts(), QStringList{NotFound}) << window;
        // The count is still the single preview from the first print.
        EXPECT_EQ(previews.count(), 1) << window;
        EXPECT_TRUE(smallFormatText().isEmpty()) << window;
        EXPECT_NE(platform::ui::Frame::find(w->objectName()), nullptr) << window;
        w->closeWindow();
    }
}

TEST_F(LetterPrintsTest, AFilterThatIsNoNumberOrNoKindIsRefused)
{
    struct Case {
        const char *field;
        QString text;
        QString message;
    };
    // Each bad text gives one message per button press before any search. A kind must be one
    // letter of the listed set.
    const QList<Case> cases{
        {"edtnopok", QStringLiteral("12a"), QStringLiteral("Nomor Pokok hanya boleh berisi angka...!!!")},
        {"edtlokasi", QStringLiteral("1 OR 1=1"), QStringLiteral("Lokasi hanya boleh berisi angka...!!!")},
        {"edtlokasi", QStringLiteral("-1"), QStringLiteral("Lokasi hanya boleh berisi angka...!!!")},
        {"cbjenis", QStringLiteral("X' OR '1'='1"),
         QStringLiteral("Jenis Reklame harus salah satu dari I, T, M, S, B, U, R, F, P...!!!")},
    };
    for (const Case &c : cases) {
        messages.clear();
        platform::ui::WorkWindow *w = openGuaranteeList();
        ASSERT_NE(w, nullptr);
        // Put as a paste that slipped past the field would leave it.
        if (auto *list = w->findChild<QComboBox *>(QString::fromLatin1(c.field)))
            list->setCurrentText(c.text);
        else
            child<QLineEdit>(w, QString::fromLatin1(c.field))->setText(c.text);
        // Both the list button and the small-format button must refuse, so two identical messages
        // are expected.
        for (const char *button : {"cxButton2", "cxButton1"})
            press(w, button);
        EXPECT_EQ(messages.texts(), (QStringList{c.message, c.message})) << c.field;
        EXPECT_EQ(previews.count(), 0) << c.field;
        w->closeWindow();
    }
}

} // namespace
