/*
 * Checks the rules behind the period reports, and the report windows that print them. The first
 * tests call books::SplitAt, books::YearlyTarget and books::PercentOfTarget directly on small
 * in-memory tables. PeriodReportsTest then seeds receipts, deposits and the same target rows into
 * the database, and opens each report window through its menu entry. It presses the print button
 * and compares main->ZQreport's rows, main->ZQvreport's header fields and the printed page. The
 * last test runs the SQL of books::TargetsOfYear and books::DailyRealisationRows and checks each
 * row against the rules on the same data, so any difference between statement and rule fails.
 */
#include "BooksFixture.h"

#include "app/MenuTable.h"
#include "books/RunningTotals.h"
#include "books/rules/Realisation.h"
#include "office/ReportSetting.h"
#include "platform/ui/Frame.h"
#include "services/ShellHost.h"

#include <QSpinBox>

using books::AccountParts;
using books::Booking;
using books::RunningSplit;
using books::TargetRow;
using books::TargetScope;
using testsupport::child;
using testsupport::choose;
using testsupport::press;

namespace {

// Builds whole-rupiah amounts for the tables below, so rp(100) stands for 100 rupiah.
Money rp(qint64 rupiah) { return Money::rupiah(rupiah); }

// SplitAt sums bookings on the chosen day into inPeriod, earlier ones into before, and both into
// upTo. On the 5th that gives 200 + 300 = 500 in the period, 100 before and 600 up to.
TEST(RunningSplitTest, SplitsAroundTheChosenDayOrMonth)
{
    // Booked on the 1st, twice on the 5th and on the 20th.
    const QVector<Booking> bookings{{1, rp(100)}, {5, rp(200)}, {5, rp(300)}, {20, rp(400)}};
    const struct {
        int chosen;
        RunningSplit expected;
    } cases[] = {
        {1, {rp(100), rp(0), rp(100)}},     // the first booking: nothing before
        {5, {rp(500), rp(100), rp(600)}},   // two bookings on the day
        {10, {rp(0), rp(600), rp(600)}},    // a day without bookings
        {20, {rp(400), rp(600), rp(1000)}}, // the last booking
        {31, {rp(0), rp(1000), rp(1000)}},  // after the last: up to repeats the whole
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        // The split depends only on the booking days compared with the chosen one; the bookings
        // are listed in day order here.
        const RunningSplit s = books::SplitAt(bookings, c.chosen);
        EXPECT_EQ(s.inPeriod, c.expected.inPeriod);
        EXPECT_EQ(s.before, c.expected.before);
        EXPECT_EQ(s.upTo, c.expected.upTo);
    }
}

// The parts are PEND, PAD, PJK, AYT and JEN, in the order the report keys print them. Hotel0 is
// the hotel tax's own account 4.1.1.1.0 with JEN 0, Hotel1 and Hotel2 are its sub-accounts, and
// Resto1 is the restaurant's first sub-account.
const AccountParts Hotel0{4, 1, 1, 1, 0}, Hotel1{4, 1, 1, 1, 1}, Hotel2{4, 1, 1, 1, 2}, Resto1{4, 1, 1, 2, 1};

// Targets of two years on the hotel tax's own account, one year on its first
// sub-account, an older year on the restaurant's.
const QVector<TargetRow> &targetRows()
{
    // A function-local static built on first use, so the rule tests and the database seeding in
    // PeriodReportsTest read one and the same table.
    static const QVector<TargetRow> rows{
        {Hotel0, 23, rp(10000000)}, {Hotel0, 24, rp(12000000)}, {Hotel1, 24, rp(3000000)}, {Resto1, 22, rp(500000)}};
    return rows;
}

// With TaxKind, the account's JEN is ignored and the rows of every sub-account of the kind are
// added, each taken for its own year or the latest year before it. For Hotel0 in 24 that is
// 12,000,000 + Hotel1's 3,000,000 = 15,000,000.
TEST(YearlyTargetTest, TakesTheYearsRowOrTheLatestBefore)
{
    const struct {
        AccountParts account;
        int year;
        TargetScope scope;
        qint64 expected;
    } cases[] = {
        {Hotel0, 24, TargetScope::Account, 12000000}, // the year's row, not both years together
        {Hotel0, 23, TargetScope::Account, 10000000},
        {Hotel0, 25, TargetScope::Account, 12000000}, // no row of 2025: the latest before
        {Hotel0, 22, TargetScope::Account, 0},        // nothing of that year or before
        {Hotel2, 24, TargetScope::Account, 0},        // an account without a row
        {Hotel0, 24, TargetScope::TaxKind, 15000000}, // every sub-account of the kind
        {Hotel2, 23, TargetScope::TaxKind, 10000000}, // the kind's year 23, JEN 1 not yet
        {Resto1, 24, TargetScope::Account, 500000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.account.ayt << "." << c.account.jen << " in " << c.year);
        // Expected targets are whole rupiah; a missing row, or a year before every row, yields a
        // zero amount, not an error.
        EXPECT_EQ(books::YearlyTarget(targetRows(), c.account, c.year, c.scope), rp(c.expected));
    }
}

// Percentages compare as decimal strings through toDecimal, so the rounding is checked exactly
// rather than within a tolerance. For example, 1 of 800 is 0.125 %, which rounds half up to 0.13.
TEST(PercentOfTargetTest, IsExactAndRoundedOnceHalfUpToTwoDecimals)
{
    // Dereferences the parse result, so every amount text in the table must be a valid decimal.
    auto money = [](const char *text) { return *Money::fromDecimal(QString::fromLatin1(text)); };
    const struct {
        const char *amount, *target;
        const char *percent; // nullptr: none
    } cases[] = {
        {"1000000", "3000000", "33.33"},
        {"2000000", "3000000", "66.67"},
        {"1", "800", "0.13"},          // 0.125: half up, not to the even 0.12
        {"145", "100000", "0.15"},     // 0.145, which binary floating point holds as 0.14499...
        {"-1", "800", "-0.13"},        // a negative month rounds away from zero
        {"0.5", "0.75", "66.67"},      // amounts with fractions of a rupiah
        {"4500000", "3000000", "150"}, // above the target
        {"0", "3000000", "0"},
        {"900000000000000", "300000000000000", "300"}, // the largest amounts, without overflow
        {"1000000", "0", nullptr},                     // no target: no percentage, no division
        {"1000000", "-5", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " of " << c.target);
        const std::optional<Quantity> percent = books::PercentOfTarget(money(c.amount), money(c.target));
        if (!c.percent) {
            EXPECT_FALSE(percent.has_value());
            continue;
        }
        ASSERT_TRUE(percent.has_value());
        EXPECT_EQ(percent->toDecimal(), QString::fromLatin1(c.percent));
    }
    // Dividing the largest amount by one hundredth of a rupiah must throw std::overflow_error; the
    // share would be 9 × 10^16 times 100, that is 9 × 10^18 %.
    EXPECT_THROW(books::PercentOfTarget(money("900000000000000"), money("0.01")), std::overflow_error);
}

// The treasurer's receipts and deposits of 2024 over several days, months
// and accounts; the server's today is 6 March 2024.
class PeriodReportsTest : public testsupport::BooksTest {
protected:
    // Seeds ten taxpayer receipts with KDBANK 10 and seven treasurer deposits with KDBANK 20. THP
    // and BLP repeat each booking's year and month. The target table is then filled from the same
    // rows the rule tests use.
    void SetUp() override
    {
        BooksTest::SetUp();
        // A null QVariant, stored as PR on rows with no taxpayer, where NOPOK is 0.
        const QVariant none;
        struct Row {
            AccountParts account;
            int th, bl, hr;
            qint64 amount;
            qint64 nopok;
            int kdbank;
        };
        const Row rows[] = {
            // Receipts of taxpayers.
            {Hotel1, 24, 1, 10, 100000, 1001, 10},
            {Hotel1, 24, 3, 1, 200000, 1001, 10},
            {Hotel1, 24, 3, 5, 300000, 1002, 10},
            {Hotel1, 24, 3, 20, 400000, 1001, 10},
            {Hotel2, 24, 3, 20, 150000, 1002, 10}, // only after the day
            {Resto1, 24, 2, 2, 25000, 2001, 10},
            {Resto1, 24, 3, 5, 50000, 2001, 10},
            {{4, 1, 4, 6, 1}, 24, 3, 6, 7000, 1001, 10}, // the hotel's interest
            {{4, 1, 1, 10, 1}, 24, 3, 6, 60000, 0, 10},  // without a taxpayer
            {Hotel1, 23, 12, 30, 999000, 1001, 10},      // the year before
            // The treasurer's deposits to the bank.
            {Hotel0, 24, 2, 10, 1000000, 0, 20},
            {Hotel0, 24, 3, 1, 500000, 0, 20},
            {Hotel0, 24, 3, 6, 250000, 0, 20},
            {Hotel0, 24, 3, 25, 90000, 0, 20}, // later in the month
            {Hotel1, 24, 3, 6, 11000, 0, 20},  // on a sub-account
            {{4, 1, 4, 23, 0}, 24, 3, 6, 900000, 0, 20},
            {{4, 1, 1, 2, 0}, 24, 1, 15, 70000, 0, 20},
        };
        // Each row becomes a map of column names for addReceipt, with the account split into its
        // PJK, AYT and JEN columns.
        for (const Row &r : rows) {
            QVariantMap row{{QStringLiteral("PJK"), r.account.pjk}, {QStringLiteral("AYT"), r.account.ayt},
                            {QStringLiteral("JEN"), r.account.jen}, {QStringLiteral("THSET"), r.th},
                            {QStringLiteral("BLSET"), r.bl},        {QStringLiteral("HRSET"), r.hr},
                            {QStringLiteral("RPSET"), r.amount},    {QStringLiteral("NOPOK"), r.nopok},
                            {QStringLiteral("KDBANK"), r.kdbank},   {QStringLiteral("THP"), r.th},
                            {QStringLiteral("BLP"), r.bl}};
            // Only rows without a taxpayer get an explicit null PR; the others leave PR to
            // addReceipt.
            if (r.nopok == 0)
                row.insert(QStringLiteral("PR"), none);
            addReceipt(row);
        }
        // Targets are stored under the fixed prefix 1.20.1.20.26.0.0, which the regional report
        // later prints in its rekening column. The parameters :p0 to :p6 bind in list order.
        for (const TargetRow &t : targetRows())
            exec(QStringLiteral("INSERT INTO \"tblrektarget\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, "
                                "JEN, NMREK, THPD, TARGETANGGARAN) VALUES (1, 20, 1, 20, 26, 0, 0, :p0, :p1, :p2, :p3, "
                                ":p4, 'Target', :p5, :p6)"),
                 {t.account.pend, t.account.pad, t.account.pjk, t.account.ayt, t.account.jen, t.year,
                  t.amount.toVariant()});
    }

    // Opens the window of a class through its first menu entry.
    static QWidget *open(const char *windowClass, const char *name)
    {
        // Opens the first menu entry whose window class matches, so the test follows whichever
        // entry the menu offers for that class. A class without an entry records a failure and
        // returns null, which the caller's ASSERT_NE then stops on.
        for (const MenuTable::Row &row : MenuTable::rows())
            if (row.windowClass == QLatin1String(windowClass))
                return testsupport::openFromMenu(row.name, QString::fromLatin1(name));
        ADD_FAILURE() << "no menu entry opens " << windowClass;
        return nullptr;
    }
    // The report rows as "account|columns..." texts, amounts in whole rupiah.
    QStringList reportRows(const QStringList &columns, const QString &key = QStringLiteral("PEND.PAD.PJK.AYT.JEN"))
    {
        QStringList out;
        platform::db::Query *q = main->ZQreport;
        // For each record, the key fields are joined with '.' and the columns appended with '|'. A
        // row of 4.1.1.1.0 with 250000, 500000 and 750000 becomes
        // "4.1.1.1.0|250000|500000|750000"; empty values give empty cells, as in "4.1.1.1.2||".
        for (int r = 0; r < q->recordCount(); ++r) {
            QStringList account;
            for (const QString &part : key.split(QLatin1Char('.')))
                account << platform::db::displayText(q->valueAt(r, part));
            QStringList line{account.join(QLatin1Char('.'))};
            for (const QString &c : columns)
                line << platform::db::displayText(q->valueAt(r, c));
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }
    QString header(const char *field)
    {
        // Header fields come from ZQvreport, not from the rows query, and are read as display
        // text.
        return platform::db::displayText(main->ZQvreport->value(QString::fromLatin1(field)));
    }
    static void pick(QWidget *w, const char *picker, const QDate &date) { BooksTest::picker(w, picker)->setDate(date); }
};

TEST_F(PeriodReportsTest, TheDailyReportsSplitTheMonthAroundTheDay)
{
    const QStringList day{QStringLiteral("HARI_INI"), QStringLiteral("SD_HARILALU"), QStringLiteral("SD_HARIINI")};
    // Deposits on the tax accounts only; the one later in the month counts nowhere.
    QWidget *w = open("TFcetaklaporansetoranbkp", "Fcetaklaporansetoranbkp");
    ASSERT_NE(w, nullptr);
    // The picker starts at the server's today, so the reports below run for 6 March unless a
    // picker is moved.
    EXPECT_EQ(picker(w, "DateTimePicker1")->date(), QDate(2024, 3, 6));
    press(w, "cxButton1");
    // 4.1.1.1.0 has 250,000 on the 6th and 500,000 on the 1st. February's 1,000,000, the 25th's
    // 90,000 and the sub-account's 11,000 appear nowhere. The page total is 250,000 + 500,000 +
    // 900,000 = 1,650,000.
    EXPECT_EQ(reportRows(day), (QStringList{QStringLiteral("4.1.1.1.0|250000|500000|750000"),
                                            QStringLiteral("4.1.4.23.0|900000|0|900000")}));
    EXPECT_EQ(header("TGLset"), QStringLiteral("06-03-24"));
    QStringList page = printGrid();
    EXPECT_TRUE(page.contains(QStringLiteral("1.650.000"))) << page.join(QLatin1Char('\n')).toStdString();

    // The daily attachment: receipts up to the day, also those without a taxpayer.
    w = open("TFcetakLampiranLaporanHarian", "FcetakLampiranLaporanHarian");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton1");
    // Only March counts: the hotel's 200,000 of the 1st and 300,000 of the 5th fall before the
    // day. The 20th's receipts and those of January and February are left out. The page total is
    // 500,000 + 50,000 + 60,000 + 7,000 = 617,000.
    EXPECT_EQ(reportRows(day),
              (QStringList{QStringLiteral("4.1.1.1.1|0|500000|500000"), QStringLiteral("4.1.1.2.1|0|50000|50000"),
                           QStringLiteral("4.1.1.10.1|60000|0|60000"), QStringLiteral("4.1.4.6.1|7000|0|7000")}));
    EXPECT_EQ(header("TGLsetSTR"), QStringLiteral("06 Maret 2024"));
    page = printGrid();
    EXPECT_TRUE(page.contains(QStringLiteral("617.000"))) << page.join(QLatin1Char('\n')).toStdString();

    // The daily realisation lists every account with a receipt in the month.
    w = open("TFormcetakPenerimaanBKP", "FormcetakPenerimaanBKP");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    // Unlike in the attachment, 4.1.1.1.2 appears here with zeros, because its only March receipt,
    // on the 20th, lies after the day.
    EXPECT_EQ(reportRows(day),
              (QStringList{QStringLiteral("4.1.1.1.1|0|500000|500000"), QStringLiteral("4.1.1.1.2|0|0|0"),
                           QStringLiteral("4.1.1.2.1|0|50000|50000"), QStringLiteral("4.1.1.10.1|60000|0|60000"),
                           QStringLiteral("4.1.4.6.1|7000|0|7000")}));
    EXPECT_EQ(QStringList({header("bulan"), header("tahun"), header("tanggal")}),
              (QStringList{QStringLiteral("Maret"), QStringLiteral("2024"), QStringLiteral("06")}));
    // On the 1st nothing is before; after the last receipt up to repeats the month.
    w = open("TFormcetakPenerimaanBKP", "FormcetakPenerimaanBKP");
    ASSERT_NE(w, nullptr);
    pick(w, "DateTimePicker3", QDate(2024, 3, 1));
    press(w, "cxButton2");
    // On the 1st, that day's 200,000 is in the day's column and nothing lies before it.
    EXPECT_EQ(reportRows(day).first(), QStringLiteral("4.1.1.1.1|200000|0|200000"));
    w = open("TFormcetakPenerimaanBKP", "FormcetakPenerimaanBKP");
    ASSERT_NE(w, nullptr);
    pick(w, "DateTimePicker3", QDate(2024, 3, 31));
    press(w, "cxButton2");
    // On the 31st every March receipt lies before the day: 200,000 + 300,000 + 400,000 = 900,000
    // for Hotel1 and 150,000 for Hotel2.
    EXPECT_EQ(reportRows(day).mid(0, 2),
              (QStringList{QStringLiteral("4.1.1.1.1|0|900000|900000"), QStringLiteral("4.1.1.1.2|0|150000|150000")}));
    // A month without receipts.
    w = open("TFormcetakPenerimaanBKP", "FormcetakPenerimaanBKP");
    ASSERT_NE(w, nullptr);
    // Cleared first, so the not-found notice is the only message left to compare.
    messages.clear();
    pick(w, "DateTimePicker1", QDate(2024, 5, 1));
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")});
}

TEST_F(PeriodReportsTest, TheMonthlyReportsSetTheYearAgainstItsTargets)
{
    const QStringList month{QStringLiteral("BULAN_INI"), QStringLiteral("SD_BULANLALU"), QStringLiteral("SD_BULANINI"),
                            QStringLiteral("TARGETANGGARAN")};
    QWidget *w = open("TFcetakLampiranLaporanBulanan", "FcetakLampiranLaporanBulanan");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton3");
    // For 4.1.1.1.1, March's 900,000 plus January's 100,000 gives 1,000,000 against Hotel1's
    // 3,000,000; 2023's 999,000 is left out. The restaurant's 50,000 plus February's 25,000 stands
    // against its 2022 target of 500,000, the latest before 2024.
    EXPECT_EQ(reportRows(month),
              (QStringList{QStringLiteral("4.1.1.1.1|900000|100000|1000000|3000000"),
                           QStringLiteral("4.1.1.1.2|150000|0|150000|0"),
                           QStringLiteral("4.1.1.2.1|50000|25000|75000|500000"),
                           QStringLiteral("4.1.1.10.1|60000|0|60000|0"), QStringLiteral("4.1.4.6.1|7000|0|7000|0")}));
    // The header keeps the picker's day.
    EXPECT_EQ(header("TGLset"), QStringLiteral("06-03-24"));
    QStringList page = printGrid();
    // 1,000,000 + 150,000 + 75,000 + 60,000 + 7,000 = 1,292,000 up to the month; the targets sum
    // to 3,000,000 + 500,000 = 3,500,000.
    EXPECT_TRUE(page.contains(QStringLiteral("1.292.000"))) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("3.500.000")));
    // January: nothing before it; accounts with receipts only later are left out.
    w = open("TFcetakLampiranLaporanBulanan", "FcetakLampiranLaporanBulanan");
    ASSERT_NE(w, nullptr);
    pick(w, "DateTimePicker1", QDate(2024, 1, 6));
    press(w, "cxButton3");
    // On 6 January only the hotel's receipt of the 10th of January falls in the month.
    EXPECT_EQ(reportRows(month), QStringList{QStringLiteral("4.1.1.1.1|100000|0|100000|3000000")});

    // The regional taxes: deposits of every sub-account per kind, the kind's target of the year.
    w = open("TFormcetakRealisasipajakD", "FormcetakRealisasipajakD");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    // All hotel sub-account deposits of March give 500,000 + 250,000 + 90,000 + 11,000 = 851,000,
    // with February's 1,000,000 before. The 25th's 90,000 counts here, unlike in the daily report.
    // The restaurant kind has only January's 70,000; the targets are taken per kind.
    EXPECT_EQ(
        reportRows({QStringLiteral("bulanini"), QStringLiteral("sd_bulanlalu"), QStringLiteral("sd_bulanini"),
                    QStringLiteral("TARGETANGGARAN"), QStringLiteral("nmrekening"), QStringLiteral("rekening")},
                   QStringLiteral("PEND.PAD.PJK.AYT")),
        (QStringList{QStringLiteral("4.1.1.1|851000|1000000|1851000|15000000|Pajak Hotel|1.20.1.20.26.0.0.4.1.1.1"),
                     QStringLiteral("4.1.1.2|0|70000|70000|500000|Pajak Restoran|1.20.1.20.26.0.0.4.1.1.2")}));
    EXPECT_EQ(header("tanggal"), QStringLiteral("06 Maret 2024"));
    page = printGrid();
    // The page totals are 1,851,000 + 70,000 = 1,921,000 and 15,000,000 + 500,000 = 15,500,000.
    EXPECT_TRUE(page.contains(QStringLiteral("1.921.000"))) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("15.500.000")));

    // The percentage report of one kind, per sub-account.
    w = open("TFormcetakpersentaserealisasi", "Formcetakpersentaserealisasi");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2"); // no choice: the first account, the hotel tax
    EXPECT_EQ(reportRows(month), (QStringList{QStringLiteral("4.1.1.1.1|900000|100000|1000000|3000000"),
                                              QStringLiteral("4.1.1.1.2|150000|0|150000|0")}));
}

TEST_F(PeriodReportsTest, ThePercentageReportPrintsEachSubAccountsShareOfItsTarget)
{
    // The third hotel sub-account with a target of 800,000: 1,000 in February
    // and 1,000 in March. The second one has a target row of 0.
    for (const auto &[jen, target] : {std::pair{3, 800000}, {2, 0}})
        exec(QStringLiteral("INSERT INTO \"tblrektarget\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, "
                            "JEN, NMREK, THPD, TARGETANGGARAN) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 1, :p0, "
                            "'Target', 24, :p1)"),
             {jen, target});
    // Two receipts of 1,000 on JEN 3, one booked in February and one in March.
    for (int month : {2, 3})
        addReceipt({{QStringLiteral("JEN"), 3},
                    {QStringLiteral("BLSET"), month},
                    {QStringLiteral("HRSET"), 4},
                    {QStringLiteral("RPSET"), 1000}});

    QWidget *w = open("TFormcetakpersentaserealisasi", "Formcetakpersentaserealisasi");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    // Shares are decimal texts with a point; with a target of 0, both share columns are empty.
    EXPECT_EQ(reportRows({QStringLiteral("PERSEN_BULAN_INI"), QStringLiteral("PERSEN_SD_BULANINI")}),
              (QStringList{QStringLiteral("4.1.1.1.1|30|33.33"), QStringLiteral("4.1.1.1.2||"),
                           QStringLiteral("4.1.1.1.3|0.13|0.25")}));
    const QStringList page = printGrid();
    // Each line: number, account, name, target, up to last month, the month
    // and its share, up to the month and its share. Worked by hand:
    // 900,000 and 1,000,000 of 3,000,000 are 30 % and 33.333 %; 1,000 and
    // 2,000 of 800,000 are 0.125 % (half up: 0,13) and 0.25 %; a target of 0
    // gives no share.
    auto line = [&](const QStringList &cells) {
        // Finds the first cell anywhere on the page and requires the following cells to match in
        // order; a missing first cell gives false.
        const int at = int(page.indexOf(cells.first()));
        return at >= 0 && page.mid(at, cells.size()) == cells;
    };
    EXPECT_TRUE(line({QStringLiteral("4.1.1.1.1"), QStringLiteral("Hotel Berbintang"), QStringLiteral("3.000.000"),
                      QStringLiteral("100.000"), QStringLiteral("900.000"), QStringLiteral("30,00"),
                      QStringLiteral("1.000.000"), QStringLiteral("33,33")}))
        << page.join(QLatin1Char('\n')).toStdString();
    // Lacking share cells, this line's amount up to the month, 150.000, follows the month's
    // directly, and the next cell is the following line's number, 3.
    EXPECT_TRUE(line({QStringLiteral("4.1.1.1.2"), QStringLiteral("Hotel Melati"), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("150.000"), QStringLiteral("150.000"), QStringLiteral("3")}));
    EXPECT_TRUE(line({QStringLiteral("4.1.1.1.3"), QStringLiteral("Losmen/Rumah Penginapan"), QStringLiteral("800.000"),
                      QStringLiteral("1.000"), QStringLiteral("1.000"), QStringLiteral("0,13"), QStringLiteral("2.000"),
                      QStringLiteral("0,25")}));
    // The totals beside them, without a share.
    EXPECT_TRUE(line({QStringLiteral("JUMLAH"), QStringLiteral("3.800.000"), QStringLiteral("101.000"),
                      QStringLiteral("1.051.000"), QStringLiteral("1.152.000")}));
}

TEST_F(PeriodReportsTest, AccountListsTellApartAccountsOfOneKindNumber)
{
    // A second account with the hotel's AYT under another PJK, and a receipt on it.
    exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                        "NMREK) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 3, 1, 0, 0, 'Bagian Laba BUMD')"));
    addReceipt({{QStringLiteral("PJK"), 3},
                {QStringLiteral("AYT"), 1},
                {QStringLiteral("JEN"), 1},
                {QStringLiteral("THSET"), 24},
                {QStringLiteral("BLSET"), 3},
                {QStringLiteral("HRSET"), 4},
                {QStringLiteral("RPSET"), 88000}});
    QWidget *w = open("TFormcetakpersentaserealisasi", "Formcetakpersentaserealisasi");
    ASSERT_NE(w, nullptr);
    // Both accounts have AYT 1, so the list must keep them as two entries, which differ only in
    // PJK.
    const QStringList offered = testsupport::items(w, QStringLiteral("DBLookupComboBox1"));
    EXPECT_EQ(offered.mid(0, 2), (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Bagian Laba BUMD")}));
    choose(w, "DBLookupComboBox1", QStringLiteral("Bagian Laba BUMD"));
    press(w, "cxButton2");
    // Only the new account's receipt is reported, keyed 4.1.3.1.1, with none of the hotel's.
    EXPECT_EQ(reportRows({QStringLiteral("SD_BULANINI")}), QStringList{QStringLiteral("4.1.3.1.1|88000")});
}

TEST_F(PeriodReportsTest, TheSubsidiaryLedgersListTheMonthWithTheYearsTotals)
{
    const QStringList columns{QStringLiteral("HRSET"), QStringLiteral("RPSet"), QStringLiteral("NMREK")};
    QWidget *w = open("TFormcetakBukupembantu", "FormcetakBukupembantu");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    // The deposits carry no taxpayer: listed all the same.
    EXPECT_EQ(reportRows(columns), (QStringList{QStringLiteral("4.1.1.1.0|1|500000|Pajak Hotel"),
                                                QStringLiteral("4.1.1.1.0|6|250000|Pajak Hotel"),
                                                QStringLiteral("4.1.1.1.1|6|11000|Hotel Berbintang"),
                                                QStringLiteral("4.1.1.1.0|25|90000|Pajak Hotel")}));
    // bulanini is the kind's March deposits, 851,000, and sd_bulanlalu is February's 1,000,000;
    // bulanstr holds the month's name.
    EXPECT_EQ(QStringList({header("bulanini"), header("bulanstr"), header("sd_bulanlalu"), header("sd_bulanini")}),
              (QStringList{QStringLiteral("851000"), QStringLiteral("Maret"), QStringLiteral("1000000"),
                           QStringLiteral("1851000")}));
    QStringList page = printGrid();
    EXPECT_TRUE(page.contains(QStringLiteral("851.000"))) << page.join(QLatin1Char('\n')).toStdString();

    // The asset rent, with the payer's name column; a month without deposits.
    w = open("TFormcetakBukupembantu", "FormcetakBukupembantu");
    ASSERT_NE(w, nullptr);
    choose(w, "DBLookupComboBox1", QStringLiteral("Sewa Aset Daerah"));
    press(w, "cxButton2");
    EXPECT_EQ(reportRows(columns), QStringList{QStringLiteral("4.1.4.23.0|6|900000|Sewa Aset Daerah")});
    // The asset rent rows query must carry a BNAMA field.
    EXPECT_GE(main->ZQreport->fieldIndex(QStringLiteral("BNAMA")), 0);
    w = open("TFormcetakBukupembantu", "FormcetakBukupembantu");
    ASSERT_NE(w, nullptr);
    pick(w, "DateTimePicker1", QDate(2024, 4, 1));
    messages.clear();
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")});

    // The guarantee ledger over the booked guarantee receipts, by booking month and tax period.
    const struct {
        int thp, blp, blset, hrset;
        qint64 amount;
    } guarantees[] = {{24, 3, 3, 4, 300000}, {24, 1, 1, 9, 200000}, {23, 12, 3, 5, 40000}};
    for (const auto &g : guarantees)
        insert(QStringLiteral("jator"), {{QStringLiteral("NOPOK"), 1001},
                                         {QStringLiteral("THP"), g.thp},
                                         {QStringLiteral("BLP"), g.blp},
                                         {QStringLiteral("THSET"), 24},
                                         {QStringLiteral("BLSET"), g.blset},
                                         {QStringLiteral("HRSET"), g.hrset},
                                         {QStringLiteral("PEND"), 4},
                                         {QStringLiteral("PAD"), 1},
                                         {QStringLiteral("PJK"), 1},
                                         {QStringLiteral("AYT"), 4},
                                         {QStringLiteral("JEN"), 0},
                                         {QStringLiteral("RPSET"), g.amount},
                                         {QStringLiteral("NOSSP"), QStringLiteral("JB-%1").arg(g.hrset)},
                                         {QStringLiteral("NMSU"), QStringLiteral("SKPD")}});
    w = open("TFormcetakBukupembantuJabong", "FormcetakBukupembantuJabong");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    // The rows go by tax period, so only JB-4 of March 2024 is listed. The headers go by booking
    // month: March holds 300,000 + 40,000 = 340,000, January's 200,000 lies before, and 540,000 is
    // the total.
    EXPECT_EQ(reportRows(
                  {QStringLiteral("NOSSP"), QStringLiteral("BNAMA"), QStringLiteral("RPSet"), QStringLiteral("NMREK")}),
              QStringList{QStringLiteral("4.1.1.4.0|JB-4|Hotel Kenanga|300000|Jabong")});
    EXPECT_EQ(QStringList({header("bulanini"), header("sd_bulanlalu"), header("sd_bulanini")}),
              (QStringList{QStringLiteral("340000"), QStringLiteral("200000"), QStringLiteral("540000")}));
}

TEST_F(PeriodReportsTest, TheDetailedRealisationPrintsEveryAccountsSumsAndTarget)
{
    const struct {
        int id;
        const char *code, *name;
        AccountParts account;
    } accounts[] = {{1, "4.1.1.01.01", "Hotel Berbintang", Hotel1},
                    {2, "4.1.1.01.02", "Hotel Melati", Hotel2},
                    {3, "4.1.1.02.01", "Restoran", Resto1},
                    {4, "4.1.1.03.01", "Hiburan", {4, 1, 1, 3, 1}}};
    // Each code is linked to its account parts through a shared id, in both refrekening and
    // REFREKENINGPAD.
    for (const auto &a : accounts) {
        exec(QStringLiteral("INSERT INTO \"refrekening\" (\"refrekening_id\", \"refrekening_kode\", "
                            "\"refrekening_nama\") VALUES (:p0, :p1, :p2)"),
             {a.id, QString::fromLatin1(a.code), QString::fromLatin1(a.name)});
        exec(QStringLiteral("INSERT INTO REFREKENINGPAD (REFREKENINGPAD_ID, URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, "
                            "PAD, PJK, AYT, JEN) VALUES (:p0, 1, 20, 1, 20, 26, 0, 0, :p1, :p2, :p3, :p4, :p5)"),
             {a.id, a.account.pend, a.account.pad, a.account.pjk, a.account.ayt, a.account.jen});
    }
    QWidget *w = open("Tformcetakrealisasi", "formcetakrealisasi");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak Relisasi"));
    pick(w, "DateTimePicker1", QDate(2024, 3, 1));
    child<QSpinBox>(w, QStringLiteral("etahun"))->setValue(2024);
    press(w, "cxButton1");
    // Exactly one preview is expected; on failure, the messages shown are printed to explain why.
    ASSERT_EQ(previews.count(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList page = printedTexts();
    // Each account's line: code, name, its own target, then its tax kind's three sums.
    auto line = [&](const QStringList &cells) {
        const int at = int(page.indexOf(cells.first()));
        return at >= 0 && page.mid(at, cells.size()) == cells;
    };
    // Both hotel lines repeat the hotel kind's sums beside their own targets of 3,000,000 and 0:
    // 1,000,000 before March, 851,000 in it and 1,851,000 in all. The restaurant's 70,000 is all
    // from January.
    EXPECT_TRUE(line({QStringLiteral("4.1.1.01.01"), QStringLiteral("Hotel Berbintang"), QStringLiteral("3.000.000"),
                      QStringLiteral("1.000.000"), QStringLiteral("851.000"), QStringLiteral("1.851.000")}))
        << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(line({QStringLiteral("4.1.1.01.02"), QStringLiteral("Hotel Melati"), QStringLiteral("0"),
                      QStringLiteral("1.000.000"), QStringLiteral("851.000"), QStringLiteral("1.851.000")}));
    EXPECT_TRUE(line({QStringLiteral("4.1.1.02.01"), QStringLiteral("Restoran"), QStringLiteral("500.000"),
                      QStringLiteral("70.000"), QStringLiteral("0"), QStringLiteral("70.000")}));
    // A kind without deposits in the year: empty sums.
    EXPECT_TRUE(line({QStringLiteral("4.1.1.03.01"), QStringLiteral("Hiburan"), QStringLiteral("0")}));
    // The cell two after the name, where the first sum would stand, holds no thousands separator,
    // so no amount is printed for the kind without deposits.
    EXPECT_FALSE(page.mid(int(page.indexOf(QStringLiteral("Hiburan"))) + 2, 1).first().contains(QLatin1Char('.')))
        << page.join(QLatin1Char('\n')).toStdString();

    // Button1 opens the report setting editor; its path must end in the realisation template, and
    // it is closed after the check.
    press(w, "Button1");
    auto *editor = w->findChild<TReportSetting *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->path().endsWith(QStringLiteral("template/cetakrealisasi.fr3")));
    editor->close();
}

// The statements of the targets and of the split agree with the rules on the same rows.
TEST_F(PeriodReportsTest, TheStatementsAgreeWithTheRules)
{
    // Years 21 to 25 cover a year before every row, the years with rows, and one year after, each
    // in both scopes.
    for (int year : {21, 22, 23, 24, 25})
        for (TargetScope scope : {TargetScope::Account, TargetScope::TaxKind}) {
            SCOPED_TRACE(year);
            platform::db::Query q;
            books::TargetsOfYear(year, scope).applyTo(q);
            q.open();
            QSet<QString> seen;
            for (int r = 0; r < q.recordCount(); ++r) {
                auto part = [&](const char *f) { return q.valueAt(r, QString::fromLatin1(f)).toInt(); };
                // In TaxKind scope, JEN is set to 0 before asking the rule, which ignores JEN in
                // that scope.
                const AccountParts a{part("PEND"), part("PAD"), part("PJK"), part("AYT"),
                                     scope == TargetScope::Account ? part("JEN") : 0};
                EXPECT_EQ(Money::fromVariant(q.valueAt(r, QStringLiteral("TARGETANGGARAN"))).value(),
                          books::YearlyTarget(targetRows(), a, year, scope));
                // AYT and JEN are enough to tell the seeded accounts apart: the hotel has AYT 1
                // and the restaurant AYT 2.
                seen.insert(QStringLiteral("%1.%2").arg(a.ayt).arg(a.jen));
            }
            for (const TargetRow &t : targetRows()) {
                const AccountParts a{t.account.pend, t.account.pad, t.account.pjk, t.account.ayt,
                                     scope == TargetScope::Account ? t.account.jen : 0};
                // This is the reverse check: every account with a nonzero target under the rule
                // must also appear among the statement's rows.
                if (books::YearlyTarget(targetRows(), a, year, scope) != Money()) {
                    EXPECT_TRUE(seen.contains(QStringLiteral("%1.%2").arg(a.ayt).arg(a.jen)));
                }
            }
        }
    // The hotel's first sub-account, day by day through March.
    QVector<Booking> march;
    // Only Hotel1's March receipts are listed; January's 100,000 and the 2023 receipt lie outside
    // the month the daily rows split.
    for (const auto &[day, amount] : {std::pair{1, 200000}, {5, 300000}, {20, 400000}})
        march.append({day, rp(amount)});
    // Days on, between and after the bookings. On the 19th the day holds 0, with 500,000 before
    // and 500,000 up to it.
    for (int day : {1, 2, 5, 19, 20, 31}) {
        SCOPED_TRACE(day);
        platform::db::Query q;
        books::DailyRealisationRows(QDate(2024, 3, day)).applyTo(q);
        q.open();
        // The hotel's first sub-account, AYT 1 and JEN 1, must be among the rows on every one of
        // these days.
        ASSERT_TRUE(q.locate(QStringList{QStringLiteral("AYT"), QStringLiteral("JEN")}, {1, 1}));
        const RunningSplit expected = books::SplitAt(march, day);
        EXPECT_EQ(q.asMoney(QStringLiteral("HARI_INI")), expected.inPeriod);
        EXPECT_EQ(q.asMoney(QStringLiteral("SD_HARILALU")), expected.before);
        EXPECT_EQ(q.asMoney(QStringLiteral("SD_HARIINI")), expected.upTo);
    }
}

} // namespace
