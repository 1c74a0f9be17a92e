/*
 * Integration tests of the receipts book window Tcetaksetoranharian on the BooksTest fixture. Each
 * test stores receipts through addReceipt, whose field map overrides a default hotel receipt, then
 * opens the window, picks a day or a range and presses a button. It then checks the main window's
 * ZQreport rows, the ZQvreport header values, the rendered page texts, the loaded template and the
 * status panel. cxButton2 prints one day and cxButton1 a range, while cxButton3 and cxButton4
 * print the same in the small format, which also writes nota.prn and closes the window.
 */
#include "BooksFixture.h"

#include "books/ReceiptsBook.h"
#include "books/rules/BookRules.h"
#include "platform/db/DbError.h"
#include "platform/ui/Frame.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>

using testsupport::child;
using testsupport::choose;
using testsupport::press;

namespace {

const QString Stamp = QStringLiteral("BPDB  Teller Satu  10:05    ");

class ReceiptsBookTest : public testsupport::BooksTest {
protected:
    // Fields of a PJK 4 row with the given AYT; kind goes to JEN, 1 for the hotel's rows and 2 for
    // the restaurant's, as the first test's books show.
    QVariantMap interest(int ayt, int kind = 1)
    {
        return {{QStringLiteral("PJK"), 4}, {QStringLiteral("AYT"), ayt}, {QStringLiteral("JEN"), kind}};
    }
    // Returns a with every key of b put over it; nested calls merge three maps, the outer one
    // winning.
    static QVariantMap with(QVariantMap a, const QVariantMap &b)
    {
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            a.insert(it.key(), it.value());
        return a;
    }
    // THSET holds the year less 2000, so 2024 is stored as 24, the form that date numbers such as
    // 240305 are built from.
    static QVariantMap day(int year, int month, int d)
    {
        return {{QStringLiteral("THSET"), year - 2000}, {QStringLiteral("BLSET"), month}, {QStringLiteral("HRSET"), d}};
    }
    // Reads one value from the header dataset ZQvreport as the text the report shows.
    QString header(const char *field)
    {
        return platform::db::displayText(main->ZQvreport->value(QString::fromLatin1(field)));
    }
};

TEST_F(ReceiptsBookTest, TheDayBookListsEveryReceiptOfTheTaxOnceWithItsTotal)
{
    // The fixture's default receipt, SSPD-01 of Hotel Kenanga for 1,000,000 on 5 March 2024, the
    // day the book is printed for.
    addReceipt();
    addReceipt(
        with(interest(6), {{QStringLiteral("NMSU"), QStringLiteral("BNG SKP")}, {QStringLiteral("RPSET"), 20000}}));
    addReceipt(
        with(interest(7), {{QStringLiteral("NMSU"), QStringLiteral("DND SKP")}, {QStringLiteral("RPSET"), 5000}}));
    // Any other row of PJK 4 on the hotel tax is one of its receipts too.
    addReceipt(with(interest(9), {{QStringLiteral("NOPOK"), 1002},
                                  {QStringLiteral("NOSSP"), QStringLiteral("SSPD-02")},
                                  {QStringLiteral("RPSET"), 1000}}));
    // Two genuine receipts equal in every printed column.
    for (int i = 0; i < 2; ++i)
        addReceipt({{QStringLiteral("NOPOK"), 1002},
                    {QStringLiteral("NOSSP"), QStringLiteral("SSPD-03")},
                    {QStringLiteral("RPSET"), 50000}});
    // Without a taxpayer: named by its KET; without a bank code.
    addReceipt({{QStringLiteral("NOPOK"), 0},
                {QStringLiteral("PR"), QVariant()},
                {QStringLiteral("NOSSP"), QStringLiteral("SSPD-04")},
                {QStringLiteral("KET"), QStringLiteral("Setoran lain hotel")},
                {QStringLiteral("RPSET"), 7500}});
    // A null KDBANK keeps the row in the book, unlike KDBANK 20 below.
    addReceipt({{QStringLiteral("NOSSP"), QStringLiteral("SSPD-05")},
                {QStringLiteral("KDBANK"), QVariant()},
                {QStringLiteral("RPSET"), 2500}});
    // Not in the hotel book of 5 March 2024: a treasurer's deposit, the
    // restaurant tax and its interest, another day, another year, a row without account.
    addReceipt({{QStringLiteral("NOSSP"), QStringLiteral("SSPD-90")}, {QStringLiteral("KDBANK"), 20}});
    addReceipt({{QStringLiteral("NOPOK"), 2001},
                {QStringLiteral("NOSSP"), QStringLiteral("SSPD-91")},
                {QStringLiteral("AYT"), 2}});
    addReceipt(
        with(interest(6, 2), {{QStringLiteral("NOPOK"), 2001}, {QStringLiteral("NOSSP"), QStringLiteral("SSPD-91")}}));
    addReceipt(with(day(2024, 3, 6), {{QStringLiteral("NOSSP"), QStringLiteral("SSPD-92")}}));
    addReceipt(with(day(2023, 3, 5), {{QStringLiteral("NOSSP"), QStringLiteral("SSPD-93")}}));
    // PEND 0 is the row without an account.
    addReceipt({{QStringLiteral("NOSSP"), QStringLiteral("SSPD-94")}, {QStringLiteral("PEND"), 0}});

    Tcetaksetoranharian *w = openBook();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak Setoran Harian"));
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox1")).mid(0, 3),
              (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Pajak Restoran"),
                           QStringLiteral("Pajak Hiburan")}));
    EXPECT_FALSE(
        testsupport::items(w, QStringLiteral("DBLookupComboBox1")).contains(QStringLiteral("Sewa Aset Daerah")))
        << "PJK 4 is no tax kind of the list";
    pickDay(w, QDate(2024, 3, 5));
    // cxButton2 prints the day book of the kind chosen in DBLookupComboBox1, which is Pajak Hotel
    // when the window opens.
    press(w, "cxButton2");

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Rows come sorted by NOSSP, with SSPD-01's interest and penalty following its principal.
    // SSPD-02, an AYT 9 row, has an empty third column, and both equal SSPD-03 rows are kept.
    EXPECT_EQ(printedRows(main->ZQreport),
              (QStringList{QStringLiteral("SSPD-01|Hotel Kenanga|Hotel Berbintang|1000000"),
                           QStringLiteral("SSPD-01|Hotel Kenanga|Bunga Pajak Hotel|20000"),
                           QStringLiteral("SSPD-01|Hotel Kenanga|Denda Pajak Hotel|5000"),
                           QStringLiteral("SSPD-02|Hotel Dahlia||1000"),
                           QStringLiteral("SSPD-03|Hotel Dahlia|Hotel Berbintang|50000"),
                           QStringLiteral("SSPD-03|Hotel Dahlia|Hotel Berbintang|50000"),
                           QStringLiteral("SSPD-04|Setoran lain hotel|Hotel Berbintang|7500"),
                           QStringLiteral("SSPD-05|Hotel Kenanga|Hotel Berbintang|2500")}));
    // The receipt without a taxpayer has no address, group or place.
    main->ZQreport->moveTo(6);
    for (const char *field : {"BAL", "GOL", "BKEC", "BKEL"})
        EXPECT_TRUE(main->ZQreport->isNull(QString::fromLatin1(field))) << field;
    // The print date, 06/03/2024, is the current date the test runs at, one day after the book's
    // day; the month-to-date fields stay empty in a day book.
    EXPECT_EQ(header("bulanstr"), QStringLiteral("05 Maret 2024"));
    EXPECT_EQ(header("judul"), QStringLiteral("HOTEL"));
    EXPECT_EQ(header("tglcetak"), QStringLiteral("06/03/2024"));
    EXPECT_EQ(header("tglcetak_pnjng"), QStringLiteral("06 Maret 2024"));
    EXPECT_EQ(header("bulanini"), QString());
    EXPECT_EQ(header("sd_bulanini"), QString());

    // The rendered book: every line, and the total of the stored amounts.
    ASSERT_EQ(previews.count(), 1);
    const QStringList page = printedTexts();
    // The total 1.136.000 is 1,000,000 + 20,000 + 5,000 + 1,000 + 2 × 50,000 + 7,500 + 2,500, the
    // stored amount of every listed row.
    for (const char *text :
         {"BUKU PENERIMAAN PAJAK HOTEL", "Tanggal 05 Maret 2024", "05/03/2024", "SSPD-04", "Setoran lain hotel",
          "Bunga Pajak Hotel", "1.000.000", "7.500", "1.136.000", "Bentaran, 06 Maret 2024"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(page.count(QStringLiteral("50.000")), 2) << "both equal receipts are listed";
    EXPECT_FALSE(page.contains(QStringLiteral("SSPD-90")));
    // The full-size book loads buku_penerimaan.fr3 from the template folder under DataPath.
    EXPECT_EQ(LoadedTemplatePath(), shellState().DataPath + QStringLiteral("template/buku_penerimaan.fr3"));
    EXPECT_NE(platform::ui::Frame::find(QStringLiteral("cetaksetoranharian")), nullptr)
        << "a full-size print keeps the window";

    // The lower list chooses the tax kind of the day book too, and both show it.
    choose(w, "DBLookupComboBox2", QStringLiteral("Pajak Restoran"));
    // Choosing in the lower list moves the upper one, and the next print follows it.
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("DBLookupComboBox1"))->currentText(),
              QStringLiteral("Pajak Restoran"));
    press(w, "cxButton2");
    // Only NOPOK 2001's restaurant principal and its interest row (JEN 2) are listed, both
    // SSPD-91, and the title turns to RUMAH MAKAN.
    EXPECT_EQ(printedRows(main->ZQreport),
              (QStringList{QStringLiteral("SSPD-91|RM Sedap|Restoran|1000000"),
                           QStringLiteral("SSPD-91|RM Sedap|Bunga Pajak Restoran|1000000")}));
    EXPECT_EQ(header("judul"), QStringLiteral("RUMAH MAKAN"));
}

TEST_F(ReceiptsBookTest, TheRangeBookPlacesReceiptsByTheirDateNumberAndSkipsBrokenDates)
{
    // Days 30 and 31 of February and day 0 are stored as they are; 29 February is a real day in
    // 2024 only.
    const struct {
        const char *slip;
        int year, month, d;
        int amount;
    } receipts[] = {{"SSPD-10", 2024, 2, 27, 1},  {"SSPD-11", 2024, 2, 28, 100}, {"SSPD-12", 2024, 2, 29, 200},
                    {"SSPD-13", 2024, 3, 1, 300}, {"SSPD-14", 2024, 3, 2, 2},    {"SSPD-15", 2024, 2, 30, 3},
                    {"SSPD-16", 2024, 2, 31, 4},  {"SSPD-17", 2024, 2, 0, 5},    {"SSPD-18", 2023, 2, 29, 6},
                    {"SSPD-19", 2023, 2, 28, 400}};
    for (const auto &r : receipts)
        addReceipt(with(day(r.year, r.month, r.d),
                        {{QStringLiteral("NOSSP"), QString::fromLatin1(r.slip)}, {QStringLiteral("RPSET"), r.amount}}));
    // A broken interest row of the tax counts; a broken row of another tax and a missing day do not.
    addReceipt(with(with(interest(6), day(2024, 2, 30)), {{QStringLiteral("NOSSP"), QStringLiteral("SSPD-20")}}));
    addReceipt(
        with(day(2024, 2, 30), {{QStringLiteral("NOSSP"), QStringLiteral("SSPD-21")}, {QStringLiteral("AYT"), 2}}));
    addReceipt({{QStringLiteral("NOSSP"), QStringLiteral("SSPD-22")}, {QStringLiteral("HRSET"), QVariant()}});

    Tcetaksetoranharian *w = openBook();
    pickRange(w, QDate(2024, 2, 28), QDate(2024, 3, 1));
    press(w, "cxButton1");
    // Of 28 February to 1 March 2024 only SSPD-11, 12 and 13 print, totalling 600; SSPD-10 and
    // SSPD-14 fall outside.
    EXPECT_EQ(printedRows(main->ZQreport), (QStringList{QStringLiteral("SSPD-11|Hotel Kenanga|Hotel Berbintang|100"),
                                                        QStringLiteral("SSPD-12|Hotel Kenanga|Hotel Berbintang|200"),
                                                        QStringLiteral("SSPD-13|Hotel Kenanga|Hotel Berbintang|300")}));
    // The 3 skipped are SSPD-15, SSPD-16 and the interest row SSPD-20, whose date numbers 240230
    // and 240231 lie inside 240228 to 240301; SSPD-17's 240200 lies below the range.
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("3 setoran tidak dicetak karena tanggal setornya tidak valid"));
    EXPECT_EQ(header("bulanstr"), QStringLiteral("28 Februari 2024")) << "the range's first day";
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("600")));

    // Across a year that is no leap year: 29 February 2023 is no date.
    pickRange(w, QDate(2023, 2, 1), QDate(2023, 3, 31));
    press(w, "cxButton1");
    // In 2023 the range 230201 to 230331 holds SSPD-18 and SSPD-19; 29 February 2023 is no date,
    // so SSPD-18 is the one skipped.
    EXPECT_EQ(printedRows(main->ZQreport), QStringList{QStringLiteral("SSPD-19|Hotel Kenanga|Hotel Berbintang|400")});
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("1 setoran tidak dicetak karena tanggal setornya tidak valid"));

    // Nothing broken among the days: no count.
    pickRange(w, QDate(2024, 3, 1), QDate(2024, 3, 2));
    press(w, "cxButton1");
    // SSPD-13 and SSPD-14 are listed, and with nothing skipped the status panel no longer shows
    // the earlier count.
    EXPECT_EQ(main->ZQreport->recordCount(), 2);
    EXPECT_EQ(main->statusPanelText(1), QString());

    // A range whose first day lies after its last gives an empty book.
    pickRange(w, QDate(2024, 3, 2), QDate(2024, 2, 28));
    press(w, "cxButton1");
    EXPECT_EQ(main->ZQreport->recordCount(), 0);
    // Each press opened a preview, four in this test, the empty book included; the empty book's
    // header still names the range's first day.
    EXPECT_EQ(previews.count(), 4);
    EXPECT_EQ(header("bulanstr"), QStringLiteral("02 Maret 2024"));
}

TEST_F(ReceiptsBookTest, TheBooksFindTheirDaysThroughTheDateNumberIndex)
{
    // The plan of the book's rows for 28 February to 1 March 2024 must name seto_tglkunci_idx on
    // exactly two lines.
    const QStringList lines = planOf(books::ReceiptsBookRows(1, QDate(2024, 2, 28), QDate(2024, 3, 1)));
    EXPECT_EQ(lines.filter(QStringLiteral("seto_tglkunci_idx")).size(), 2)
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReceiptsBookTest, TheDutyBookShowsTheAreasAndSaleValueOfEachReceiptsReturn)
{
    exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, PNAMA) VALUES (3001, 'P', '1', 'Budi Santoso', "
                        "'Budi Santoso')"));
    const QVariantMap duty{{QStringLiteral("NOPOK"), 3001},
                           {QStringLiteral("GOL"), 1},
                           {QStringLiteral("AYT"), 11},
                           {QStringLiteral("RPSET"), 2500000},
                           {QStringLiteral("NOSSP"), QStringLiteral("BPHTB-01")}};
    // The first return leaves HRP unset and the second has HRP 7; as the printed areas show,
    // receipts without HRP join the first and the receipt with HRP 7 joins the second.
    insert(QStringLiteral("spttb"), {{QStringLiteral("NOPOK"), 3001},
                                     {QStringLiteral("THP"), 24},
                                     {QStringLiteral("BLP"), 2},
                                     {QStringLiteral("LUAST"), 120},
                                     {QStringLiteral("LUASB"), 45},
                                     {QStringLiteral("NJOPT"), 350000000}});
    insert(QStringLiteral("spttb"), {{QStringLiteral("NOPOK"), 3001},
                                     {QStringLiteral("THP"), 24},
                                     {QStringLiteral("BLP"), 2},
                                     {QStringLiteral("HRP"), 7},
                                     {QStringLiteral("LUAST"), 80},
                                     {QStringLiteral("LUASB"), 0},
                                     {QStringLiteral("NJOPT"), 90000000}});
    // The return's key holds one row: a receipt joins at most one return.
    EXPECT_THROW(insert(QStringLiteral("spttb"), {{QStringLiteral("NOPOK"), 3001},
                                                  {QStringLiteral("THP"), 24},
                                                  {QStringLiteral("BLP"), 2},
                                                  {QStringLiteral("HRP"), 0},
                                                  {QStringLiteral("KE"), 0},
                                                  {QStringLiteral("LUAST"), 1}}),
                 platform::db::DbError);
    // The insert above with HRP 0 and KE 0 collided with the first return, which left both unset,
    // and threw DbError.
    addReceipt(duty);
    // Both equal receipts join the same return, and each is printed with its areas and sale value.
    addReceipt(duty); // a second, equal receipt of the same return
    addReceipt(with(duty, {{QStringLiteral("HRP"), 7},
                           {QStringLiteral("NOSSP"), QStringLiteral("BPHTB-02")},
                           {QStringLiteral("RPSET"), 1000000}}));
    // BLP 1 matches no return, so this receipt's areas and sale value print empty.
    addReceipt(with(duty, {{QStringLiteral("BLP"), 1},
                           {QStringLiteral("NOSSP"), QStringLiteral("BPHTB-03")},
                           {QStringLiteral("RPSET"), 400000}}));

    Tcetaksetoranharian *w = openBook();
    choose(w, "DBLookupComboBox1", QStringLiteral("Bea Perolehan Hak atas Tanah dan Bangunan"));
    pickDay(w, QDate(2024, 3, 5));
    press(w, "cxButton2");
    QStringList printed;
    platform::db::Query *rows = main->ZQreport;
    for (int r = 0; r < rows->recordCount(); ++r) {
        QStringList cells;
        for (const char *f : {"NOSSP", "BNAMA", "NMSU", "LUAST", "LUASB", "NJOPT", "RPSet"})
            cells << platform::db::displayText(rows->valueAt(r, QString::fromLatin1(f)));
        printed << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(printed, (QStringList{QStringLiteral("BPHTB-01|Budi Santoso|SPTPD|120|45|350000000|2500000"),
                                    QStringLiteral("BPHTB-01|Budi Santoso|SPTPD|120|45|350000000|2500000"),
                                    QStringLiteral("BPHTB-02|Budi Santoso|SKPDKB|80|0|90000000|1000000"),
                                    QStringLiteral("BPHTB-03|Budi Santoso|SPTPD||||400000")}));
    EXPECT_EQ(header("judul"), QStringLiteral("BPHTB"));
    // The duty kind loads buku_penerimaanbphtb.fr3 instead of the general book's template.
    EXPECT_EQ(LoadedTemplatePath(), shellState().DataPath + QStringLiteral("template/buku_penerimaanbphtb.fr3"));
    const QStringList page = printedTexts();
    // 6.400.000 is 2 × 2,500,000 + 1,000,000 + 400,000.
    for (const char *text : {"BUKU PENERIMAAN BPHTB", "350.000.000", "120", "45", "BPHTB Jual Beli", "6.400.000"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReceiptsBookTest, ThePickersOfferRealDaysFrom2000InIndonesian)
{
    // A workstation set to English still shows Indonesian month names.
    const QLocale previous;
    // The English default holds only while the window is built; the previous one is restored at
    // once so later tests keep their locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Tcetaksetoranharian *w = openBook();
    QLocale::setDefault(previous);
    ASSERT_NE(w, nullptr);
    // DateTimePicker2 holds the year, 1 the month, 3 the day of the day book, and 4 and 5 the
    // range's ends. All open on 6 March 2024, the test's current date, with the day picker on 01.
    EXPECT_EQ(picker(w, "DateTimePicker2")->date().year(), 2024);
    EXPECT_EQ(picker(w, "DateTimePicker1")->text(), QStringLiteral("Maret"));
    EXPECT_EQ(picker(w, "DateTimePicker3")->text(), QStringLiteral("01"));
    EXPECT_EQ(picker(w, "DateTimePicker4")->text(), QStringLiteral("06 Maret 2024"));
    EXPECT_EQ(picker(w, "DateTimePicker5")->text(), QStringLiteral("06 Maret 2024"));
    // The day picker is left out since its bounds follow the chosen month; the others refuse any
    // date before 1 January 2000 and clamp 31 December 1999 to it.
    for (const char *name : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker4", "DateTimePicker5"}) {
        QDateEdit *p = picker(w, name);
        EXPECT_EQ(p->minimumDate(), QDate(2000, 1, 1)) << name;
        p->setDate(QDate(1999, 12, 31));
        EXPECT_EQ(p->date(), QDate(2000, 1, 1)) << name << ": no day before 2000";
    }

    // The day picker offers the days of the chosen month only.
    const struct {
        int year, month, lastDay;
    } months[] = {{2024, 2, 29}, {2023, 2, 28}, {2000, 2, 29}, {2024, 4, 30}, {2024, 12, 31}};
    for (const auto &m : months) {
        // Year and month come from separate pickers, so only those parts of these dates are used.
        // The day picker's bounds then span that month: 29 days for February 2024 and 2000, 28 for
        // February 2023.
        picker(w, "DateTimePicker2")->setDate(QDate(m.year, 6, 1));
        picker(w, "DateTimePicker1")->setDate(QDate(2010, m.month, 1));
        QDateEdit *days = picker(w, "DateTimePicker3");
        EXPECT_EQ(days->minimumDate(), QDate(m.year, m.month, 1)) << m.year << "-" << m.month;
        EXPECT_EQ(days->maximumDate(), QDate(m.year, m.month, m.lastDay)) << m.year << "-" << m.month;
        days->setDate(QDate(m.year, m.month, m.lastDay));
        // Stepping up from the last day stays on it rather than wrapping to the first.
        days->stepUp();
        EXPECT_EQ(days->date().day(), m.lastDay) << m.year << "-" << m.month;
    }
    // A day chosen in a longer month is clipped to the month chosen next.
    picker(w, "DateTimePicker2")->setDate(QDate(2024, 1, 1));
    picker(w, "DateTimePicker1")->setDate(QDate(2024, 1, 1));
    picker(w, "DateTimePicker3")->setDate(QDate(2024, 1, 31));
    // Moving the month from January to February 2024 clips day 31 to 29, and the day book then
    // prints for 29 Februari 2024.
    picker(w, "DateTimePicker1")->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(picker(w, "DateTimePicker3")->date(), QDate(2024, 2, 29));
    press(w, "cxButton2");
    EXPECT_EQ(header("bulanstr"), QStringLiteral("29 Februari 2024"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ReceiptsBookTest, TheSmallFormatPrintsThroughTheWindowsOwnReportAndClosesIt)
{
    addReceipt();
    addReceipt(
        with(interest(6), {{QStringLiteral("NMSU"), QStringLiteral("BNG SKP")}, {QStringLiteral("RPSET"), 20000}}));
    // What another report left in the main window's datasets stays there.
    main->ZQreport->setSql(QStringLiteral("SELECT 'lain' AS X FROM \"dual\""));
    main->ZQreport->open();

    // The day print (cxButton3) and the range print (cxButton4) of 5 March 2024 go through the
    // same checks.
    for (const bool range : {false, true}) {
        SCOPED_TRACE(range ? "range" : "day");
        // The old nota.prn is removed so the file read below comes from this print.
        QFile::remove(QDir::home().filePath(QStringLiteral("nota.prn")));
        previews.clear();
        Tcetaksetoranharian *w = openBook();
        ASSERT_NE(w, nullptr);
        // QPointer turns null once the window is deleted, which is how the test sees it closed.
        QPointer<Tcetaksetoranharian> open(w);
        if (range) {
            pickRange(w, QDate(2024, 3, 5), QDate(2024, 3, 5));
            press(w, "cxButton4");
        } else {
            pickDay(w, QDate(2024, 3, 5));
            press(w, "cxButton3");
        }
        ASSERT_EQ(previews.count(), 1);
        const QStringList page = printedTexts();
        for (const char *text :
             {"BUKU PENERIMAAN PAJAK HOTEL", "Tanggal 05 Maret 2024", "1.000.000", "20.000", "1.020.000"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
        // Then the dot-matrix text of the same pages, and the window closes.
        QFile prn(QDir::home().filePath(QStringLiteral("nota.prn")));
        ASSERT_TRUE(prn.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(prn.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("BUKU PENERIMAAN PAJAK HOTEL")));
        EXPECT_TRUE(text.contains(QStringLiteral("1.020.000")));
        // Queued events run here, after which the window must be gone.
        testsupport::processEvents();
        EXPECT_TRUE(open.isNull()) << "a completed small-format print closes its window";
        // The shell's template name stays buku_penerimaan.fr3, and ZQreport still holds the single
        // lain row, so the small print left the main window's datasets as it found them.
        EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("buku_penerimaan.fr3"));
        EXPECT_EQ(main->ZQreport->recordCount(), 1);
        EXPECT_EQ(main->ZQreport->asString(QStringLiteral("X")), QStringLiteral("lain"));
    }
}

} // namespace
