/*
 * Drives the reminder-letter windows for self-assessed returns, billboard assessments and
 * underpayment assessments. Each fixture builds returns from defaults that a test overrides column
 * by column, then opens a window from its menu entry. Pressing search fills the grid, and the
 * print buttons print all rows or only the ticked ones. Results are read through grid columns, the
 * status line, report header fields, the report query's rows, rendered pages and collected
 * messages. Printing uses this window's own last search: a query filled elsewhere, or a kind
 * changed afterwards, does not change what is printed.
 */
#include "LetterFixture.h"

#include "rules/RegisterRules.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

using testsupport::child;
using testsupport::choose;
using testsupport::cols;
using testsupport::insertRow;
using testsupport::press;
using testsupport::texts;
using testsupport::type;
using namespace Qt::StringLiterals;

namespace {

// The message every print button gives when it has no row to print.
const QString NoRows = QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!");

class ReminderLettersTest : public testsupport::LetterTest {
protected:
    void SetUp() override
    {
        LetterTest::SetUp();
        addTaxpayer(5001, "Hotel Mawar", 1, 1);
        addTaxpayer(5002, "Hotel Melati", 1, 2);
        addTaxpayer(5003, "Wisma Indah", 2, 1);
    }
    // A filed hotel return of 2024: turnover, tax, filed on the 10th of the next month.
    void hotelReturn(qint64 nopok, int month, testsupport::Cols more = {},
                     const QString &table = QStringLiteral("sptht"))
    {
        // Defaults scale with the month, so month 2 has turnover 2000000 and tax 200000, filed
        // 10/3/24 and entered 11/3/24. Each entry in more replaces or adds a column, and a null
        // QVariant blanks one.
        QVariantMap row = cols({{"NOPOK", nopok},
                                {"THP", 24},
                                {"BLP", month},
                                {"RPOMZ", 1000000 * month},
                                {"PAJAK", 100000 * month},
                                {"CARA", u"S"_s},
                                {"THSPT", 24},
                                {"BLSPT", month + 1},
                                {"HRSPT", 10},
                                {"THESPT", 24},
                                {"BLESPT", month + 1},
                                {"HRESPT", 11}});
        for (const auto &[column, value] : more)
            row.insert(QString::fromLatin1(column), value);
        // The two numbers passed with the table depend on it: 1 for sptht and 2 for any other
        // table.
        addReturn(table, table == QLatin1String("sptht") ? 1 : 2, 1, row);
    }
    QWidget *openReminders()
    {
        QWidget *w = testsupport::openFromMenu("tgh2_CetakSuratTeguran", "FormCetakSTPD");
        // The kind is chosen only when the window opened, so a null window still reaches the
        // caller's assertion.
        if (w)
            choose(w, "lookpajak", QStringLiteral("Pajak Hotel"));
        return w;
    }
};

TEST_F(ReminderLettersTest, TheSearchListsEveryUnpaidReturnOfTheYearAndNoPaidReliefOrPlaceholderRow)
{
    hotelReturn(5001, 1, {{"NOSSP", u"SSPD-9"_s}});                            // a slip number but nothing paid: listed
    hotelReturn(5001, 2, {{"NOSSP", u"SSPD-10"_s}, {"RPSSP", 200000}});        // paid
    hotelReturn(5002, 5, {{"PAJAK", 0}, {"RPRING", 500000}, {"PCRING", 100}}); // relieved to nothing
    // A placeholder with zero turnover and tax and odd filing and entry parts; it must not be
    // listed.
    hotelReturn(5002, 3,
                {{"RPOMZ", 0}, {"PAJAK", 0}, {"HRSPT", 1}, {"BLESPT", 3}, {"HRESPT", 0}, {"THESPT", QVariant()}});
    // No entry date at all; the row is still listed, and its entry column shows //20.
    hotelReturn(5003, 7, {{"THESPT", QVariant()}, {"BLESPT", QVariant()}, {"HRESPT", QVariant()}});
    hotelReturn(5003, 6, {{"THP", 23}});               // another year
    hotelReturn(5002, 4, {}, QStringLiteral("sptrm")); // another tax

    QWidget *w = openReminders();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak STPD"));
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("date1"))->date(), QDate(2024, 3, 6));
    EXPECT_FALSE(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->isEnabled());
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SPTPD"));
    press(w, "cxButton2");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Of the seven returns, only 5001/1 and 5003/7 are unpaid, taxed, of 2024 and in the hotel
    // table.
    EXPECT_EQ(gridColumn(w, "Nopok"), (texts({"5001", "5003"})));
    EXPECT_EQ(gridColumn(w, "Bulan"), (texts({"1", "7"})));
    // Amounts show with dots between thousands, so 700000 appears as 700.000.
    EXPECT_EQ(gridColumn(w, "Pajak"), texts({"100.000", "700.000"}));
    EXPECT_EQ(gridColumn(w, "Nossp"), texts({"SSPD-9", ""}));
    // The entry date shows as day/month/ followed by 20 and the two-digit year, so the blank entry
    // date of 5003/7 leaves //20.
    EXPECT_EQ(gridColumn(w, "Tgl Entri"), texts({"11/2/2024", "//20"}));
    EXPECT_EQ(gridColumn(w, "Pemilik"), texts({"Jl. Pasar", "Jl. Pasar"}));
    auto *view = child<QTableView>(w, QStringLiteral("grid"));
    EXPECT_TRUE(view->isColumnHidden(8));  // Omset
    EXPECT_TRUE(view->isColumnHidden(11)); // Tgl SSPD
    EXPECT_FALSE(view->isSortingEnabled());
    // The status line counts the listed rows and ends in a space.
    EXPECT_EQ(status(), QStringLiteral("2 data ditampilkan "));

    // One number, a list with blanks, and a list that is none: the grid stays as it was.
    for (const auto &[typed, listed] :
         {std::pair{"5003", texts({"5003"})}, std::pair{"5001 , 5002,5003", texts({"5001", "5003"})}}) {
        // A list of numbers may carry blanks around its commas. 5002 is asked for but has no
        // listed return, so it adds no row.
        type(w, "enomor", QString::fromLatin1(typed));
        press(w, "cxButton2");
        EXPECT_EQ(gridColumn(w, "Nopok"), listed) << typed;
    }
    // The text is set whole rather than typed. The search refuses the list with the register
    // rules' number-list message and leaves the earlier grid in place.
    child<QLineEdit>(w, QStringLiteral("enomor"))->setText(QStringLiteral("5001,5x03")); // pasted
    press(w, "cxButton2");
    EXPECT_TRUE(messages.contains(registerrules::NumberListRefusal(QStringLiteral("Nomor Pokok"))));
    EXPECT_EQ(gridColumn(w, "Nopok"), (texts({"5001", "5003"})));
}

TEST_F(ReminderLettersTest, ASearchNeedsAKindWithAReturnTable)
{
    hotelReturn(5001, 1);
    QWidget *w = testsupport::openFromMenu("tgh2_CetakSuratTeguran", "FormCetakSTPD");
    ASSERT_NE(w, nullptr);
    // Searching before a kind is chosen gives the first message. A kind with no return table gives
    // the second message and an empty list.
    press(w, "cxButton2"); // the list opens with no kind chosen
    choose(w, "lookpajak", QStringLiteral("Pajak Penerangan Jalan"));
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), texts({"Pajak harus ditentukan...!!!", "Data Tidak Ditemukan...!!!"}));
    EXPECT_EQ(list(w)->rowCount(), 0);
    // Billboards and ground water are not offered in this window's kind list.
    EXPECT_FALSE(testsupport::items(w, QStringLiteral("lookpajak")).contains(QStringLiteral("Pajak Reklame")));
    EXPECT_FALSE(testsupport::items(w, QStringLiteral("lookpajak")).contains(QStringLiteral("Pajak Air Tanah")));
}

TEST_F(ReminderLettersTest, PrintingAllPrintsThisWindowsLastSearchAndNothingBeforeIt)
{
    hotelReturn(5001, 1);
    hotelReturn(5003, 2);
    QWidget *w = openReminders();
    ASSERT_NE(w, nullptr);
    // Another window's search in the shared query prints nothing here.
    dm()->ZQsalinspt->setSql(QStringLiteral("SELECT * FROM \"sptht\""));
    dm()->ZQsalinspt->open();
    press(w, "cxButton1");
    press(w, "cxButton3");
    EXPECT_EQ(messages.texts(), (QStringList{NoRows, NoRows}));
    EXPECT_EQ(previews.count(), 0);

    messages.clear();
    press(w, "cxButton2");
    // The tick does not limit printing all: both listed rows are printed.
    tickRow(w, "5003");
    type(w, "cxMaskEdit1", QStringLiteral("17"));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(reportColumn("NOPOK"), (texts({"5001", "5003"})));
    EXPECT_EQ(header("tahun"), QStringLiteral("2024"));
    // Maret is not the month of either row; it matches date1, which opens on 6 March 2024.
    EXPECT_EQ(header("bulan"), QStringLiteral("Maret"));
    EXPECT_EQ(header("nomorteguran"), QStringLiteral("17"));
    EXPECT_EQ(status(), QStringLiteral("2 Surat teguran diproses "));
    const QStringList letters = pages();
    // One page is printed per row, in the report's order.
    ASSERT_EQ(letters.size(), 2);
    for (const char *text : {"Hotel Mawar", "Januari 2024", "Rp 100.000", "Nomor: 17"})
        EXPECT_TRUE(letters[0].contains(QString::fromUtf8(text))) << text << "\n" << letters[0].toStdString();
    for (const char *text : {"Wisma Indah", "Februari 2024", "Rp 200.000"})
        EXPECT_TRUE(letters[1].contains(QString::fromUtf8(text))) << text << "\n" << letters[1].toStdString();

    // The letter number may be empty.
    type(w, "cxMaskEdit1", QString());
    press(w, "cxButton1");
    EXPECT_EQ(previews.count(), 2);
    EXPECT_EQ(header("nomorteguran"), QString());
}

TEST_F(ReminderLettersTest, TheTickedPrintPrintsExactlyTheTickedRowsOfTheSearchedTable)
{
    hotelReturn(5003, 1);
    hotelReturn(5003, 1, {{"HRP", 15}, {"RPSSP", 100000}, {"NOSSP", u"S-1"_s}}); // a paid one-day return
    hotelReturn(5001, 2);
    hotelReturn(5001, 1, {{"HRP", 20}}); // an unpaid one-day return of the same month
    hotelReturn(5002, 1);
    hotelReturn(5003, 1, {}, QStringLiteral("sptrm")); // the same period of another tax
    QWidget *w = openReminders();
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    // Four of the six returns are listed. The paid day and the restaurant row stay out, and 5001
    // appears both for month 2 and for the day-20 return of month 1.
    ASSERT_EQ(gridColumn(w, "Nopok"), texts({"5002", "5003", "5001", "5001"}));

    press(w, "cxButton3"); // rows listed, none ticked
    EXPECT_EQ(messages.texts(), QStringList{NoRows});
    EXPECT_EQ(previews.count(), 0);

    tickRow(w, "5003");
    tickRow(w, "5001");                                       // the one-day return
    choose(w, "lookpajak", QStringLiteral("Pajak Restoran")); // changed after the search
    press(w, "cxButton3");
    ASSERT_EQ(previews.count(), 1);
    // By taxpayer: only the ticked rows, from the hotel table, the paid day left out.
    EXPECT_EQ(reportColumn("NOUSKP1"), (texts({"5001", "5003"})));
    // HRP shows 20 for the one-day return and stays empty for 5003's whole-month return.
    EXPECT_EQ(reportColumn("HRP"), (texts({"20", ""})));
    EXPECT_EQ(reportColumn("PAJAK"), (texts({"100000", "100000"})));
    // AYT 1 matches the hotel returns, not the restaurant kind chosen after the search.
    EXPECT_EQ(reportColumn("AYT"), (texts({"1", "1"})));
    // The report query also carries a PNAMA column.
    EXPECT_TRUE(fields(main->ZQreport).contains(QStringLiteral("PNAMA")));
    const QStringList letters = pages();
    ASSERT_EQ(letters.size(), 2);
    EXPECT_TRUE(letters[0].contains(QStringLiteral("Hotel Mawar")));
    EXPECT_TRUE(letters[1].contains(QStringLiteral("Wisma Indah")));

    // Tick all, then untick all.
    auto *all = child<QCheckBox>(w, QStringLiteral("cek1"));
    // Ticking cek1 ticks every listed row, so all four print, ordered by taxpayer; unticking it
    // clears them all again.
    all->setChecked(true);
    press(w, "cxButton3");
    EXPECT_EQ(reportColumn("NOUSKP1"), texts({"5001", "5001", "5002", "5003"}));
    all->setChecked(false);
    messages.clear();
    press(w, "cxButton3");
    EXPECT_EQ(messages.texts(), QStringList{NoRows});
}

class BillboardRemindersTest : public ReminderLettersTest {
protected:
    // Builds an assessed, unpaid, fixed billboard of 2024 with tax and assessment of 300000,
    // assessment number 40 plus KE, assessed on 1/2/24. As in hotelReturn, more overrides columns.
    void billboard(qint64 nopok, int ke, testsupport::Cols more)
    {
        QVariantMap row = cols({{"NOPOK", nopok},
                                {"KE", ke},
                                {"THP", 24},
                                {"KDRE", u"T"_s},
                                {"PAJAK", 300000},
                                {"RPSKP", 300000},
                                {"NOSKP", 40 + ke},
                                {"THSKP", 24},
                                {"BLSKP", 2},
                                {"HRSKP", 1},
                                {"CARA", u"O"_s}});
        for (const auto &[column, value] : more)
            row.insert(QString::fromLatin1(column), value);
        addReturn(QStringLiteral("sptre"), 4, 63, row);
    }
};

TEST_F(BillboardRemindersTest, UnpaidBillboardAssessmentsAreInvitedByKind)
{
    billboard(5001, 1, {});
    billboard(5001, 2, {{"KDRE", u"I"_s}, {"BLP", 2}, {"HRP", 5}, {"PAJAK", 150000}, {"RPSKP", 150000}});
    billboard(5002, 1, {{"RPSKP", 0}});                           // not yet assessed
    billboard(5002, 2, {{"RPSSP", 300000}, {"NOSSP", u"S-4"_s}}); // paid
    billboard(5003, 1, {{"THP", 23}});                            // another year

    QWidget *w = testsupport::openFromMenu("tgh1_TeguranSKPDReklame", "FormCetakSTPDSKPD");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak SKPD Reklame"));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SKPD"));
    // This window has no tick-all box.
    EXPECT_EQ(w->findChild<QCheckBox *>(QStringLiteral("cek1")), nullptr);
    press(w, "cxButton2");
    // Only the two 2024 assessments of 5001 are both assessed and unpaid.
    EXPECT_EQ(gridColumn(w, "Ke"), (texts({"1", "2"})));
    EXPECT_EQ(gridColumn(w, "STATUS"), texts({"SKPD Belum Dibayar", "SKPD Belum Dibayar"}));
    EXPECT_EQ(gridColumn(w, "SKPD (RP)"), texts({"300.000", "150.000"}));
    EXPECT_EQ(gridColumn(w, "Tgl SKPD"), texts({"1/2/2024", "1/2/2024"}));
    choose(w, "cxComboBox2", QStringLiteral("I"));
    press(w, "cxButton2");
    EXPECT_EQ(gridColumn(w, "Hari/Tanggal"), texts({"5"}));

    // The letter number and both days are required.
    press(w, "cxButton1");
    type(w, "cxTextEdit1", QStringLiteral("973/45/Penagihan"));
    press(w, "cxButton1");
    // With only the first date given, the same date message repeats, so both dates must be filled
    // before anything prints.
    type(w, "cxDateEdit1", QStringLiteral("11/03/2024"));
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), (texts({"Nomor Surat Masih Kosong...!!!", "Tanggal Surat Masih Kosong...!!!",
                                        "Tanggal Surat Masih Kosong...!!!"})));
    EXPECT_EQ(previews.count(), 0);
    type(w, "cxDateEdit2", QStringLiteral("13/03/2024"));
    child<QPlainTextEdit>(w, QStringLiteral("cxMemo1"))->setPlainText(QStringLiteral("Ruang 2\nGedung A"));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1);
    // The header joins both dates as long dates with s/d between them, and the memo keeps its line
    // break.
    EXPECT_EQ(header("tanggal"), QStringLiteral("11 Maret 2024 s/d 13 Maret 2024"));
    EXPECT_EQ(header("tempat"), QStringLiteral("Ruang 2\nGedung A"));
    EXPECT_EQ(header("nomorsurat"), QStringLiteral("973/45/Penagihan"));
    // The one letter number fills both header fields.
    EXPECT_EQ(header("nomorteguran"), QStringLiteral("973/45/Penagihan"));
    EXPECT_EQ(header("tahun"), QStringLiteral("2024"));
    const QStringList letters = pages();
    ASSERT_EQ(letters.size(), 1);
    for (const char *text : {"Hotel Mawar", "Februari 2024", "Rp 150.000"})
        EXPECT_TRUE(letters[0].contains(QString::fromUtf8(text))) << text << "\n" << letters[0].toStdString();
    EXPECT_EQ(status(), QStringLiteral("1 Surat teguran diproses "));
}

class UnderpaymentRemindersTest : public ReminderLettersTest {
protected:
    // Builds a hotel return fully paid by slip R-nokb that also carries an underpayment
    // assessment. The assessment has number nokb, an entry date of 20/2/24 and an amount of 50000
    // plus nokb, so 11 gives 50.011.
    void underpayment(qint64 nopok, int month, int nokb)
    {
        hotelReturn(nopok, month,
                    {{"RPSSP", 100000 * month},
                     {"NOSSP", QStringLiteral("R-%1").arg(nokb)},
                     {"NOKB", nokb},
                     {"THKB", 24},
                     {"BLKB", 2},
                     {"HRKB", 20},
                     {"RPKB", 50000 + nokb},
                     {"BUKB", 1000}});
    }
    // A booked receipt of the row's period, principal or interest, of the payment kind given.
    void receipt(qint64 nopok, int month, const QVariant &kind, int pjk = 1, const QVariant &slip = u"K-1"_s)
    {
        // Inserts a seto row for the return's period. The kind goes into AYSU and may be null; pjk
        // goes into PJK and is 1 unless given.
        insertRow(QStringLiteral("seto"), testsupport::cols({{"NOPOK", nopok},
                                                             {"THP", 24},
                                                             {"BLP", month},
                                                             {"HRP", 0},
                                                             {"AYSU", kind},
                                                             {"PJK", pjk},
                                                             {"NOSSP", slip},
                                                             {"RPSET", 50000},
                                                             {"BUSKP", 1000},
                                                             {"AYT", 1},
                                                             {"PEND", 4},
                                                             {"PAD", 1}}));
    }
};

TEST_F(UnderpaymentRemindersTest, AnUnderpaymentIsRemindedUntilItsPrincipalReceiptIsBooked)
{
    underpayment(5001, 1, 11); // no receipt
    underpayment(5001, 2, 12);
    receipt(5001, 2, QStringLiteral("K")); // booked
    underpayment(5002, 1, 13);
    receipt(5002, 1, QStringLiteral("k")); // booked, the kind in lower case
    underpayment(5002, 2, 14);
    receipt(5002, 2, QStringLiteral("K")); // two principal receipts of one period
    receipt(5002, 2, QStringLiteral("K"), 1, QStringLiteral("K-2"));
    underpayment(5003, 1, 15); // paid at the counter, not yet booked by the bank
    // A counter payment recorded only in setbpd with kind K does not stop the reminder.
    insertRow(QStringLiteral("setbpd"),
              testsupport::cols({{"NOPOK", 5003}, {"THP", 24}, {"BLP", 1}, {"AYSU", u"K"_s}, {"NOSSP", u"C-1"_s}}));
    underpayment(5003, 3, 16);
    receipt(5003, 3, QVariant(), 1);          // the return's own payment, not the underpayment's
    receipt(5003, 3, QStringLiteral("K"), 4); // only the interest of the underpayment
    hotelReturn(5003, 4);                     // no underpayment assessment

    QWidget *w = testsupport::openFromMenu("tgh1_TeguranSKPDKB", "FormCetakSTPDSKPDKB");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak SKPDKB"));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxComboBox1"))->currentText(), QStringLiteral("SKPDKB"));
    // This window opens with no kind chosen, so the first search is refused.
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), texts({"Pajak harus ditentukan...!!!"}));
    choose(w, "lookpajak", QStringLiteral("Pajak Hotel"));
    press(w, "cxButton2");
    // Only 11, 15 and 16 remain. The seto receipts of kind K or k with PJK 1 close 12, 13 and 14.
    // The setbpd row, the receipt with a null kind and the PJK 4 receipt do not close theirs.
    EXPECT_EQ(gridColumn(w, "NOKB"), texts({"11", "15", "16"}));
    EXPECT_EQ(gridColumn(w, "RPKB"), texts({"50.011", "50.015", "50.016"}));
    EXPECT_EQ(gridColumn(w, "Tgl Entri KB"), texts({"20/2/2024", "20/2/2024", "20/2/2024"}));
    // The grid's NOSSP stays empty, although each return carries its own R- slip number.
    EXPECT_EQ(gridColumn(w, "NOSSP"), texts({"", "", ""}));
    EXPECT_EQ(status(), QStringLiteral("3 data ditampilkan "));

    type(w, "cxMaskEdit1", QStringLiteral("88"));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(header("bulan"), QStringLiteral("Maret")); // the picker's month
    EXPECT_EQ(header("tahun"), QStringLiteral("2024"));
    const QStringList letters = pages();
    ASSERT_EQ(letters.size(), 3);
    for (const char *text : {"Hotel Mawar", "Januari 2024", "Rp 50.011", "Nomor: 88"})
        EXPECT_TRUE(letters[0].contains(QString::fromUtf8(text))) << text << "\n" << letters[0].toStdString();
    // The third letter is for 5003's March underpayment, so Maret 2024 appears on it as well.
    EXPECT_TRUE(letters[2].contains(QStringLiteral("Maret 2024")));
}

} // namespace
