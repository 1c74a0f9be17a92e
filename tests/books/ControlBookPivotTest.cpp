/*
 * Checks the row lists of the control, underpayment, instalment, turnover and realisation books by
 * running each plan's statement against hand-stored rows and comparing a compact text of every
 * result row. Each case is built from Stored rows made by ret, receipt and instalment; check
 * clears the five source tables, stores the case's rows through store, derives the tax kind from
 * the first row's table, and compares run's text of the plan's result with the expected lines. run
 * adapts to two result shapes: a booked shape with a payment total column, and the turnover list
 * without one. A last group checks that bad inputs are refused before any statement is built.
 */
#include "collection/CollectionFixture.h"

#include "books/ControlBooks.h"
#include "books/rules/ControlBookRules.h"

#include <functional>

namespace {

using collection::PanelInputs;
using collection::PanelPlan;

// A row as another window left it: a return row of "sptht" (hotel),
// "sptre" (advertisement) or "sptibt" (groundwater), a receipt of "seto" or
// an instalment of "angsur".
struct Stored {
    // Source table of the row; store uses it to choose the defaults and the insert path.
    const char *table;
    // Columns to store; store lays them over its defaults, so any default can be replaced.
    QVariantMap columns;
};

struct PivotCase {
    // Case label, streamed with a failed comparison.
    const char *what;
    QList<Stored> rows;
    // An empty list means the plan lists no row at all; a month whose cell reads "0" is left out
    // of each line.
    QStringList listed; // "NOPOK|THP|<month>=<amount>...|total|count", the months that are not 0
    // Passed to inputs as the period year; an empty text asks for no year.
    const char *year = "";
};

// Month column names in calendar order, so run reads them from January to December.
const char *const Months[] = {"januari", "februari", "maret",     "april",   "mei",      "juni",
                              "juli",    "agustus",  "september", "oktober", "november", "desember"};

// Three taxpayers are present in every case; check clears only the return, receipt and instalment
// tables, never these.
class ControlBookPivotTest : public testsupport::CollectionTest {
protected:
    // The empty-named 5003 lets the cases show which books drop nameless taxpayers: the control
    // book leaves it out, the turnover list keeps it.
    void SetUp() override
    {
        CollectionTest::SetUp();
        addTaxpayer(5001, "Hotel Anggrek", 1, 1);
        addTaxpayer(5002, "Hotel Bakung", 2, 1);
        addTaxpayer(5003, "", 1, 1);
    }

    // Maps a return table to the tax kind number used as AYT: advertisement 4, groundwater 8, and
    // every other table, "sptht" included, the hotel kind 1.
    static int kindOf(const QString &table)
    {
        return table == QLatin1String("sptre") ? 4 : table == QLatin1String("sptibt") ? 8 : 1;
    }

    // Routes a Stored row by table: receipts and instalments get their own defaults and a plain
    // row insert, while return tables go through addReturn with the kind from kindOf.
    void store(const Stored &s)
    {
        const QString table = QString::fromLatin1(s.table);
        // The receipt defaults make a principal (PJK 1) hotel receipt marked AYSU "K" against an
        // SKPDKB, booked on 2 January 2024 at bank 10; the underpayment cases change one column at
        // a time to move a receipt out of the book.
        if (table == QLatin1String("seto")) {
            // A principal receipt of the hotel tax booked against an underpayment assessment.
            QVariantMap row{{QStringLiteral("PEND"), 4},
                            {QStringLiteral("PAD"), 1},
                            {QStringLiteral("PJK"), 1},
                            {QStringLiteral("AYT"), 1},
                            {QStringLiteral("JEN"), 1},
                            {QStringLiteral("AYSU"), QStringLiteral("K")},
                            {QStringLiteral("NMSU"), QStringLiteral("SKPDKB")},
                            {QStringLiteral("KDBANK"), 10},
                            {QStringLiteral("THSET"), 24},
                            {QStringLiteral("BLSET"), 1},
                            {QStringLiteral("HRSET"), 2}};
            // Later inserts on a QVariantMap replace the key, so a case's column wins over the
            // default of the same name.
            for (auto it = s.columns.cbegin(); it != s.columns.cend(); ++it)
                row.insert(it.key(), it.value());
            testsupport::insertRow(table, row);
        } else if (table == QLatin1String("angsur")) {
            // An instalment defaults to an amount of 100 with no RPSET, so it is unpaid unless the
            // case adds RPSET; the instalment book lists such an unpaid amount as a negative month
            // value.
            QVariantMap row{{QStringLiteral("PEND"), 4}, {QStringLiteral("PAD"), 1}, {QStringLiteral("PJK"), 1},
                            {QStringLiteral("AYT"), 1},  {QStringLiteral("JEN"), 1}, {QStringLiteral("RPANG"), 100}};
            for (auto it = s.columns.cbegin(); it != s.columns.cend(); ++it)
                row.insert(it.key(), it.value());
            testsupport::insertRow(table, row);
        } else {
            // JEN falls back to 1 when the case gives none, so rows without JEN land on the first
            // account of the kind.
            addReturn(table, kindOf(table), s.columns.value(QStringLiteral("JEN"), 1).toInt(), s.columns);
        }
    }

    // Builds the panel inputs for a tax of kind `ayt`, the account parts 4.1.1.`ayt`.0 and the
    // period year as typed.
    PanelInputs inputs(int ayt, const char *year) const
    {
        PanelInputs in;
        in.kind = collection::ChosenKind{QStringLiteral("Pajak"), ayt};
        in.subKind = collection::AccountParts{4, 1, 1, ayt, 0};
        in.period.year = QString::fromLatin1(year);
        // Matches the date the books fixture pins the server clock to, so date-based choices in
        // the plans see the same today.
        in.now = QDateTime(QDate(2024, 3, 6), QTime(8, 0));
        in.shownOn = in.now.date();
        return in;
    }

    // The rows of the plan's statement, as "NOPOK|THP|<months>|total|count"
    // (or without the year, the total and the count where the list has none).
    static QStringList run(const PanelPlan &p)
    {
        // A refused plan has no statement to run; the failure shows the refusal text.
        EXPECT_TRUE(p.refusal.isEmpty()) << p.refusal.toStdString();
        platform::db::Query q;
        p.rows.applyTo(q);
        q.open();
        // The booked books carry a "jumlah_pembayaran" column, matched case-insensitively; its
        // absence marks the turnover list, which has no THP, total or count.
        const bool booked = q.fieldNames().contains(QStringLiteral("jumlah_pembayaran"), Qt::CaseInsensitive);
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r) {
            // Each cell is read as its display text, so numbers compare as plain texts such as
            // "350" or "-100".
            auto cell = [&q, r](const char *f) {
                return platform::db::displayText(q.valueAt(r, QString::fromLatin1(f)));
            };
            QStringList line{cell("NOPOK")};
            if (booked)
                line << cell("THP");
            for (const char *m : Months) {
                // The turnover list's February column is spelled "febuari", so only that shape
                // reads it under that name.
                const char *name = !booked && QByteArray(m) == "februari" ? "febuari" : m;
                // Leaving out "0" months keeps each expected line short; e.g. an unpaid taxpayer
                // reads "5002|23|0|0", which is only its total and count.
                if (cell(name) != QLatin1String("0"))
                    line << QString::fromLatin1(name) + QLatin1Char('=') + cell(name);
            }
            // The last two cells are the row's total and its count of counted rows, e.g. "1050|3"
            // for the billboard case.
            if (booked)
                line << cell("jumlah_pembayaran") << cell("jumlah_skpd");
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }

    // Each case on empty tables: its rows stored, then the book's list.
    void check(const QList<PivotCase> &cases, const std::function<PanelPlan(const PanelInputs &)> &plan)
    {
        // Cases share one fixture, so every case starts from empty source tables and only its own
        // rows decide the list.
        for (const PivotCase &c : cases) {
            for (const char *t : {"sptht", "sptre", "sptibt", "seto", "angsur"})
                exec(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(t)));
            for (const Stored &s : c.rows)
                store(s);
            // A case with no rows is planned for the hotel kind 1; otherwise the first row's table
            // decides, so mixed-table cases must put the kind's table first.
            const int ayt = c.rows.isEmpty() ? 1 : kindOf(QString::fromLatin1(c.rows.first().table));
            EXPECT_EQ(run(plan(inputs(ayt, c.year))), c.listed) << c.what;
        }
    }
};

// A column's value: a number or a text.
struct Value {
    // The implicit constructors let a column list mix numbers and texts in one brace list.
    QVariant v;
    Value(int i) : v(i) {}
    Value(const char *text) : v(QString::fromLatin1(text)) {}
};
using Columns = std::initializer_list<std::pair<const char *, Value>>;

// Turns a brace list of column names and values into the map store lays over its defaults.
QVariantMap cols(Columns list)
{
    QVariantMap m;
    for (const auto &[k, value] : list)
        m.insert(QString::fromLatin1(k), value.v);
    return m;
}

// A return row of taxpayer, year and month with further columns.
Stored ret(const char *table, int nopok, int thp, int blp, Columns more)
{
    // The key columns are inserted after the extra ones, so NOPOK, THP and BLP always come from
    // the arguments even if `more` names them.
    QVariantMap m = cols(more);
    m.insert(QStringLiteral("NOPOK"), nopok);
    m.insert(QStringLiteral("THP"), thp);
    m.insert(QStringLiteral("BLP"), blp);
    return {table, m};
}

// A receipt booked on the return row of taxpayer, year and month.
Stored receipt(int nopok, int thp, int blp, Columns more) { return ret("seto", nopok, thp, blp, more); }

// Instalment `ke` of the assessment of taxpayer, year and month, falling due in year and month.
Stored instalment(int nopok, int thp, int blp, int ke, int dueYear, int dueMonth, Columns more = {})
{
    // KE numbers the instalment, while THBSKP and BLBSKP give the year and month it falls due,
    // which is where the instalment book places it.
    Stored s = ret("angsur", nopok, thp, blp, more);
    s.columns.insert(QStringLiteral("KE"), ke);
    s.columns.insert(QStringLiteral("THBSKP"), dueYear);
    s.columns.insert(QStringLiteral("BLBSKP"), dueMonth);
    return s;
}

// Builds the expected lines from C texts, in the order the rows must be listed.
QStringList lines(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *l : list)
        out << QString::fromLatin1(l);
    return out;
}

// Traced: 100 plus 250 on two days and accounts of January 2023 give "januari=350|350|2"; a row
// paid only 20 still counts its assessed 500, in March, its period month, not July, its payment
// month.
TEST_F(ControlBookPivotTest, TheControlBookAddsThePaidAssessedTaxInTheMonthOfThePeriod)
{
    // The billboard case shows that BLP 0 marks a permanent billboard's yearly row: 400 and 600
    // enter the total but no month, so the total is 50 + 400 + 600 = 1050 over 3 rows.
    check(
        {
            {"two paid rows of one month (two days, two accounts) add up",
             {ret("sptht", 5001, 23, 1, {{"HRP", 5}, {"RPSKP", 100}, {"RPSSP", 100}}),
              ret("sptht", 5001, 23, 1, {{"HRP", 6}, {"JEN", 2}, {"RPSKP", 250}, {"RPSSP", 1}})},
             lines({"5001|23|januari=350|350|2"})},
            {"a taxpayer whose rows are unpaid is listed with zeros",
             {ret("sptht", 5002, 23, 4, {{"RPSKP", 100}}), ret("sptht", 5002, 23, 5, {{"RPSKP", 80}, {"RPSSP", 0}})},
             lines({"5002|23|0|0"})},
            {"the assessed tax counts, not the amount paid, in the month of the period",
             {ret("sptht", 5001, 23, 3, {{"RPSKP", 500}, {"RPSSP", 20}, {"THSSP", 24}, {"BLSSP", 7}})},
             lines({"5001|23|maret=500|500|1"})},
            {"each tax year is a row of its own; a taxpayer without a name is never listed",
             {ret("sptht", 5001, 23, 2, {{"RPSKP", 30}, {"RPSSP", 30}}),
              ret("sptht", 5001, 22, 12, {{"RPSKP", 70}, {"RPSSP", 70}}),
              ret("sptht", 5003, 23, 1, {{"RPSKP", 9}, {"RPSSP", 9}})},
             lines({"5001|22|desember=70|70|1", "5001|23|februari=30|30|1"})},
            {"a permanent billboard's yearly rows are in the total and count, in no month; locations add up",
             {ret("sptre", 5001, 23, 0, {{"KE", 1}, {"KDRE", "T"}, {"RPSKP", 400}, {"RPSSP", 400}}),
              ret("sptre", 5001, 23, 0, {{"KE", 2}, {"KDRE", "T"}, {"RPSKP", 600}, {"RPSSP", 600}}),
              ret("sptre", 5001, 23, 5, {{"HRP", 3}, {"KE", 1}, {"KDRE", "I"}, {"RPSKP", 50}, {"RPSSP", 50}})},
             lines({"5001|23|mei=50|1050|3"})},
        },
        [](const PanelInputs &in) {
            // The report file name is passed as "x.fr3"; only the returned statement is run here.
            return books::ControlBookPlan(in, books::BookValue::PaidTax, QStringLiteral("x.fr3"));
        });
    // A year: that year's rows only.
    check({{"a year selects its rows",
            {ret("sptht", 5001, 23, 2, {{"RPSKP", 30}, {"RPSSP", 30}}),
             ret("sptht", 5001, 22, 12, {{"RPSKP", 70}, {"RPSSP", 70}})},
            lines({"5001|22|desember=70|70|1"}),
            "22"}},
          [](const PanelInputs &in) {
              return books::ControlBookPlan(in, books::BookValue::PaidTax, QStringLiteral("x.fr3"));
          });
}

// One set of rows is read twice: once for the assessed tax, once for the volume.
TEST_F(ControlBookPivotTest, TheGroundwaterRecapAddsTheAssessedTaxOrTheVolume)
{
    // The February row has a volume of 80 but no assessed tax; 5002 has zeros in both.
    const QList<Stored> rows = {ret("sptibt", 5001, 23, 1, {{"RPSKP", 300}, {"VOL", 120}}),
                                ret("sptibt", 5001, 23, 2, {{"VOL", 80}}),
                                ret("sptibt", 5002, 23, 1, {{"RPSKP", 0}, {"VOL", 0}})};
    // By tax the February row adds nothing, so 5001 totals 300 over 1 row.
    check({{"a volume without an assessed tax adds nothing to the tax", rows,
            lines({"5001|23|januari=300|300|1", "5002|23|0|0"})}},
          [](const PanelInputs &in) {
              return books::ControlBookPlan(in, books::BookValue::AssessedTax, QStringLiteral("x.fr3"));
          });
    // By volume both months count: 120 + 80 = 200 over 2 rows.
    check({{"the volume counts without an assessed tax", rows,
            lines({"5001|23|januari=120|februari=80|200|2", "5002|23|0|0"})}},
          [](const PanelInputs &in) {
              return books::ControlBookPlan(in, books::BookValue::Volume, QStringLiteral("x.fr3"));
          });
}

// Traced: an assessment of 1000 paid by two principal receipts of 600 and 400 is listed once as
// 1000, and the PJK 4 interest and penalty receipts of 50 and 20 are ignored.
TEST_F(ControlBookPivotTest, TheUnderpaymentBookCountsEachAssessmentOnceWhenItsOwnPrincipalReceiptCarriesAnAmount)
{
    // Rows leave the list when the receipt has an empty AYSU, the assessment has RPKB 0, the
    // receipt is of another tax kind (AYT 2), or only an interest receipt exists; a billboard
    // receipt matches its own location KEP 2 only, listing 200.
    check(
        {
            {"paid in two principal receipts: once; interest and penalty rows add nothing",
             {ret("sptht", 5001, 23, 2, {{"RPKB", 1000}}), receipt(5001, 23, 2, {{"RPSET", 600}}),
              receipt(5001, 23, 2, {{"RPSET", 400}, {"HRSET", 9}}),
              receipt(5001, 23, 2, {{"RPSET", 50}, {"NMSU", "BNG SKP"}, {"PJK", 4}, {"AYT", 6}}),
              receipt(5001, 23, 2, {{"RPSET", 20}, {"NMSU", "DND SKP"}, {"PJK", 4}, {"AYT", 7}})},
             lines({"5001|23|februari=1000|1000|1"})},
            {"a lower-case k is an underpayment receipt too",
             {ret("sptht", 5001, 23, 3, {{"RPKB", 700}}), receipt(5001, 23, 3, {{"RPSET", 700}, {"AYSU", "k"}})},
             lines({"5001|23|maret=700|700|1"})},
            {"a receipt of amount 0 alone lists the assessment with zeros",
             {ret("sptht", 5002, 23, 4, {{"RPKB", 300}}), receipt(5002, 23, 4, {{"RPSET", 0}})},
             lines({"5002|23|0|0"})},
            {"no underpayment receipt, or only interest, no assessment amount, another tax: not listed",
             {ret("sptht", 5001, 23, 5, {{"RPKB", 500}}), receipt(5001, 23, 5, {{"RPSET", 500}, {"AYSU", ""}}),
              ret("sptht", 5001, 23, 6, {{"RPKB", 0}}), receipt(5001, 23, 6, {{"RPSET", 10}}),
              ret("sptht", 5001, 23, 7, {{"RPKB", 100}}), receipt(5001, 23, 7, {{"RPSET", 100}, {"AYT", 2}}),
              ret("sptht", 5002, 23, 8, {{"RPKB", 90}}),
              receipt(5002, 23, 8, {{"RPSET", 90}, {"NMSU", "BNG SKPDKB"}, {"PJK", 4}, {"AYT", 6}})},
             {}},
            {"a receipt counts for its own billboard location only",
             {ret("sptre", 5001, 23, 0, {{"KE", 1}, {"KDRE", "T"}, {"RPKB", 100}}),
              ret("sptre", 5001, 23, 0, {{"KE", 2}, {"KDRE", "T"}, {"RPKB", 200}}),
              receipt(5001, 23, 0, {{"KEP", 2}, {"RPSET", 200}, {"AYT", 4}})},
             lines({"5001|23|200|1"})},
            {"a receipt of another day of the period does not count",
             {ret("sptht", 5001, 23, 9, {{"HRP", 1}, {"RPKB", 40}}),
              ret("sptht", 5001, 23, 9, {{"HRP", 2}, {"RPKB", 60}}), receipt(5001, 23, 9, {{"HRP", 2}, {"RPSET", 60}})},
             lines({"5001|23|september=60|60|1"})},
        },
        books::UnderpaymentBookPlan);
}

// An instalment counts in the month it falls due, with its paid RPSET positive and its unpaid
// amount negative.
TEST_F(ControlBookPivotTest, TheInstalmentBookPlacesEachInstalmentOnceInTheMonthItFallsDue)
{
    // Traced: 100 paid in March, two unpaid instalments of 100 in April and May give
    // "maret=100|april=-100|mei=-100", with total 100 from the paid part; 300 paid and 200 unpaid
    // in one month net to 100.
    check(
        {
            {"the first of three paid, the later two unpaid; another tax's instalment is left out",
             {ret("sptht", 5001, 23, 1, {{"RPSKP", 300}}), instalment(5001, 23, 1, 1, 23, 3, {{"RPSET", 100}}),
              instalment(5001, 23, 1, 2, 23, 4), instalment(5001, 23, 1, 3, 23, 5),
              instalment(5001, 23, 1, 4, 23, 9, {{"AYT", 2}, {"RPSET", 999}})},
             lines({"5001|23|maret=100|april=-100|mei=-100|100|1"})},
            {"a paid and an unpaid instalment of one month net",
             {ret("sptht", 5002, 23, 2, {}), instalment(5002, 23, 2, 1, 24, 1, {{"RPANG", 300}, {"RPSET", 300}}),
              instalment(5002, 23, 2, 2, 24, 1, {{"RPANG", 200}})},
             lines({"5002|23|januari=100|300|1"})},
            {"several return rows of the period never count an instalment twice",
             {ret("sptht", 5001, 23, 6, {{"HRP", 1}}), ret("sptht", 5001, 23, 6, {{"HRP", 2}}),
              ret("sptre", 5002, 23, 0, {{"KE", 1}, {"KDRE", "T"}}),
              ret("sptre", 5002, 23, 0, {{"KE", 2}, {"KDRE", "T"}}),
              instalment(5001, 23, 6, 1, 23, 8, {{"HRP", 1}, {"RPANG", 50}, {"RPSET", 50}}),
              instalment(5002, 23, 0, 1, 23, 8, {{"AYT", 4}, {"RPANG", 70}, {"RPSET", 70}})},
             lines({"5001|23|agustus=50|50|1"})},
            {"an instalment without its return row is not listed",
             {ret("sptht", 5001, 23, 1, {}), instalment(5002, 22, 5, 1, 23, 1, {{"RPSET", 100}})},
             {}},
            {"the year selects the instalments falling due in it; the row keeps the assessed tax year",
             {ret("sptht", 5001, 22, 11, {}), instalment(5001, 22, 11, 1, 23, 2, {{"RPANG", 80}}),
              instalment(5001, 22, 11, 2, 24, 1, {{"RPSET", 100}})},
             lines({"5001|22|februari=-80|0|0"}),
             "23"},
        },
        books::InstalmentBookPlan);
}

// The turnover list is planned for way "S" and the year 2023.
TEST_F(ControlBookPivotTest, TheTurnoverListAddsTheDeclaredTurnoverOfTheYearPerMonth)
{
    // February days add to 150, March with no turnover reads 0 and drops out, way "O" and year 22
    // are left out, and the nameless 5003 is still listed.
    check({{"days of a month add up, an empty turnover reads 0, another way or year is left out",
            {ret("sptht", 5001, 23, 2, {{"HRP", 1}, {"RPOMZ", 100}, {"CARA", "S"}}),
             ret("sptht", 5001, 23, 2, {{"HRP", 2}, {"RPOMZ", 50}, {"CARA", "S"}}),
             ret("sptht", 5001, 23, 3, {{"CARA", "S"}}), ret("sptht", 5001, 23, 4, {{"RPOMZ", 70}, {"CARA", "O"}}),
             ret("sptht", 5001, 22, 2, {{"RPOMZ", 999}, {"CARA", "S"}}),
             ret("sptht", 5003, 23, 1, {{"RPOMZ", 10}, {"CARA", "S"}})},
            lines({"5001|febuari=150", "5003|januari=10"}),
            "23"}},
          [](const PanelInputs &in) { return books::TurnoverPlan(in, QStringLiteral("S")); });
}

// Taxpayer 5001 has rows on accounts 2 and 1; the expected name is that of account 1, the lowest.
TEST_F(ControlBookPivotTest, TheRealisationNamesTheLowestAccountOfTheTaxpayersRows)
{
    // Paid January row of 100 on account 2.
    store(ret("sptht", 5001, 23, 1, {{"JEN", 2}, {"RPSKP", 100}, {"RPSSP", 100}}));
    // Account 1 row with no RPSSP: unpaid, so it adds no amount but still decides the account
    // name.
    store(ret("sptht", 5001, 23, 2, {{"JEN", 1}, {"RPSKP", 50}}));
    store(ret("sptht", 5002, 23, 1, {{"JEN", 3}, {"RPSKP", 10}, {"RPSSP", 10}}));
    // An empty year text asks for every year.
    const PanelPlan p = books::RealisationWithAccountPlan(inputs(1, ""));
    EXPECT_EQ(run(p), lines({"5001|23|januari=100|100|1", "5002|23|januari=10|10|1"}));
    platform::db::Query q;
    p.rows.applyTo(q);
    q.open();
    // The account name is the last column of the result.
    EXPECT_EQ(fields(&q).last(), QStringLiteral("NMREKENING"));
    EXPECT_EQ(q.valueAt(0, QStringLiteral("NMREKening")).toString(), QStringLiteral("Hotel Berbintang"));
    EXPECT_EQ(q.valueAt(1, QStringLiteral("NMREKening")).toString(), QStringLiteral("Losmen/Rumah Penginapan"));
}

// Each refusal is checked against all six plans, and none of them may return a statement alongside
// it.
TEST_F(ControlBookPivotTest, TheRefusalsComeBeforeAnyStatement)
{
    const struct {
        const char *what;
        std::optional<int> ayt;
        const char *year;
        const char *refusal;
    } cases[] = {
        {"no tax kind", std::nullopt, "23", "Jenis Pajak Harus di Tentukan   !!!"},
        {"a kind without a return table", 5, "23", "Data Tidak Ditemukan...!!!"},
        {"a year that is no number", 1, "2x", "Tahun Masa Pajak harus angka   !!!"},
    };
    // Six plans share the same three refusals; the report names are left empty, as only the
    // refusal is read.
    const std::function<PanelPlan(const PanelInputs &)> plans[] = {
        [](const PanelInputs &in) { return books::ControlBookPlan(in, books::BookValue::PaidTax, QString()); },
        books::UnderpaymentBookPlan,
        books::InstalmentBookPlan,
        books::RealisationWithAccountPlan,
        books::AssessedRowsPlan,
        [](const PanelInputs &in) { return books::TurnoverPlan(in, QString()); },
    };
    // Every case is run against every plan: 3 × 6 checks.
    for (const auto &c : cases)
        for (const auto &plan : plans) {
            PanelInputs in = inputs(c.ayt.value_or(1), c.year);
            // Clearing the kind after building the inputs leaves the account parts set, so only
            // the missing kind triggers the first refusal.
            if (!c.ayt)
                in.kind.reset();
            const PanelPlan p = plan(in);
            EXPECT_EQ(p.refusal, QString::fromLatin1(c.refusal)) << c.what;
            // An empty SQL text shows the refusal came before any statement was built.
            EXPECT_TRUE(p.rows.sql.isEmpty()) << c.what;
        }
    // The turnover list needs its year.
    EXPECT_EQ(books::TurnoverPlan(inputs(1, ""), QString()).refusal, QStringLiteral("Tahun Pajak Harus di Isi   !!!"));
}

// Without a fixture, this checks only the assessment way chosen for the turnover list from the
// kind and the typed way.
TEST(TurnoverCaraTest, TheKindDecidesTheAssessmentWayOfTheTurnoverList)
{
    // Each row gives a kind, the way typed and the way expected.
    const struct {
        int ayt;
        const char *typed, *way;
    } cases[] = {
        {1, "", "S"}, {1, "O", "S"}, {7, "", "S"},   {23, "O", "S"}, {8, "S", "O"},
        {8, "", "O"}, {3, "S", ""},  {11, "O", "O"}, {11, "", ""},
    };
    // Per the cases, kinds 1, 7 and 23 give "S" and kind 8 gives "O" whatever is typed, kind 11
    // keeps the typed way, and kind 3 with "S" typed gives an empty way.
    for (const auto &c : cases)
        EXPECT_EQ(books::TurnoverCara(c.ayt, QString::fromLatin1(c.typed)), QString::fromLatin1(c.way))
            << c.ayt << " " << c.typed;
}

} // namespace
