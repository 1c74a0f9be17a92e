/*
 * Drives the daily books reports end to end against a seeded receipts table. Each test opens a
 * report window from the menu, works its controls, and compares the main window's report rows and
 * printed page with what the books rule functions pick from the same stored rows. stored() rereads
 * the table into Receipt values, expected() filters and sums them, and listed() reduces report
 * rows to the same sorted "slip|amount" form, so no comparison depends on row order. The fixture's
 * messages, previews and main-window datasets are shared across steps, so tests clear them or
 * count from a saved value before each step. Further tests check query plans, a long list read in
 * the background, and a counter payment booked through the bank.
 */
#include "BooksFixture.h"

#include "app/MenuTable.h"
#include "bank/BankBooking.h"
#include "bank/rules/BankRules.h"
#include "books/DailyBooks.h"
#include "books/ReceiptsSql.h"
#include "books/Urekapharian.h"
#include "books/rules/ReceiptRules.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "rules/Dates.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

using books::Receipt;
using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// The bank's validation stamp for a teller, always at 10:05. Rows stamped this way carry the
// teller's name in KET, and the per-teller bank report sorts them by teller.
QString stamp(const char *teller) { return bank::OperatorBankStamp(QString::fromLatin1(teller), QTime(10, 5)); }
// Uses the same display format as the printed page, where 2,869,000 shows as "2.869.000", so a
// computed sum can be looked up as page text.
QString money(const Money &m) { return m.toDisplay(); }

// A stored receipt as the rules read it, with its slip and amount to name it.
struct Stored {
    // The receipt read back as the rule functions take it.
    Receipt row;
    QString slip;
    // Rebuilt from THSET, BLSET and HRSET. It is compared with Day to keep only the rows of one
    // day.
    QDate day;
    // Joins slip and display amount with '|', as in "ANG-01|100.000". expected() and listed() both
    // produce this form, so their lists compare directly.
    QString label() const { return slip + QLatin1Char('|') + row.rpset.toDisplay(); }
};

// Every kind of receipt row the books tell apart, booked on 5 March 2024
// (and three on other days); the server's today is 6 March 2024. Tellers
// "Ani" and "Ani Lestari" validated at the bank.
class DailyBooksTest : public testsupport::BooksTest {
protected:
    // The base fixture runs first. Tellers and receipts are then added, so every test starts from
    // the same table.
    void SetUp() override
    {
        BooksTest::SetUp();
        // Each name is both id and display name, bound once to :p0. One name is a prefix of the
        // other, which lets the per-teller test prove the match is exact and not by prefix.
        for (const char *teller : {"Ani", "Ani Lestari"})
            exec(QStringLiteral("INSERT INTO \"tblpengguna\" (\"tblpengguna_id\", \"tblpengguna_nama\", "
                                "\"tblloket_id\") VALUES (:p0, :p0, 'L1')"),
                 {QString::fromLatin1(teller)});
        // A null QVariant, stored as NULL in columns such as KET, NMSU and PR.
        const QVariant none;
        // Only PJK, AYT and JEN are set per row. Any other account part is whatever addReceipt
        // stores when a column is left out.
        auto account = [](int pjk, int ayt, int jen) {
            return QVariantMap{
                {QStringLiteral("PJK"), pjk}, {QStringLiteral("AYT"), ayt}, {QStringLiteral("JEN"), jen}};
        };
        // One seeded receipt: slip, taxpayer number (0 where there is none), account, the RPSET
        // amount, and extra columns.
        struct Row {
            const char *slip;
            qint64 nopok;
            QVariantMap account;
            qint64 amount;
            std::vector<std::pair<const char *, QVariant>> more;
        };
        auto t = [](const char *text) { return QVariant(QString::fromLatin1(text)); };
        // Some slips have several rows: three each for BANK-01 and ANG-01, two for TRF-01. A
        // principal and its interest and penalty are separate rows under one slip. That is why the
        // row counts below differ from the slip counts.
        const Row rows[] = {
            // A bank validation: principal carrying its interest and penalty, then both as rows.
            {"BANK-01", 1001, account(1, 1, 1), 1000000, {{"BUSKP", 20000}, {"DDSKP", 5000}, {"KET", stamp("Ani")}}},
            {"BANK-01",
             1001,
             account(4, 6, 1),
             20000,
             {{"BUSKP", 20000}, {"NMSU", t("BNG SKP")}, {"KET", stamp("Ani")}}},
            {"BANK-01", 1001, account(4, 7, 1), 5000, {{"DDSKP", 5000}, {"NMSU", t("DND SKP")}, {"KET", stamp("Ani")}}},
            // The other sub-account of the hotel tax, an assessment.
            {"BANK-02", 1002, account(1, 1, 2), 500000, {{"NMSU", t("SKPD")}, {"KET", stamp("Ani Lestari")}}},
            // A transfer: its principal stamped by the clerk, its penalty row.
            {"TRF-01",
             2001,
             account(1, 2, 2),
             300000,
             {{"LUNAS", t("L")}, {"NMUK", t("BKP     Kasir  05:03:2409:00:00")}, {"KET", none}}},
            {"TRF-01",
             2001,
             account(4, 7, 2),
             7000,
             {{"LUNAS", t("L")}, {"DDSKP", 7000}, {"NMSU", t("DND SKP")}, {"KET", none}}},
            // Booked at the counter with the clerk's stamp.
            {"LKT-01", 1002, account(1, 1, 1), 400000, {{"NMUK", t("BKP     Kasir  05:03:2410:00:00")}, {"KET", none}}},
            // Interest booked without its principal: the hotel's and the street lighting's.
            {"BNG-01",
             1002,
             account(4, 6, 1),
             15000,
             {{"BUSKP", 15000}, {"JENSET", t("B")}, {"NMSU", t("BNG SKP")}, {"KET", stamp("Ani Lestari")}}},
            {"BNG-02",
             2001,
             account(4, 6, 5),
             3000,
             {{"BUSKP", 3000}, {"JENSET", t("B")}, {"NMSU", t("BNG SKP")}, {"KET", stamp("Ani")}}},
            // The treasurer's deposit to the bank, on the asset-rent account.
            {"BKP-01",
             0,
             account(4, 23, 0),
             900000,
             {{"KDBANK", 20}, {"KDSET", 2}, {"NMSU", t("LAIN-2")}, {"PR", none}, {"KET", t("Setoran BKP ke BPD")}}},
            // An asset rent.
            {"SEWA-01",
             1001,
             account(4, 23, 0),
             250000,
             {{"NMSU", t("SKPD")}, {"AYSU", t("J")}, {"KET", stamp("Ani")}}},
            // Without a taxpayer.
            {"PBB-01",
             0,
             account(1, 10, 1),
             60000,
             {{"NMSU", t("LAIN-2")}, {"PR", none}, {"KET", t("Setoran PBB Kel. Melati")}}},
            // Groundwater on the tax account itself.
            {"ABT-01", 1001, account(1, 8, 0), 80000, {{"NMSU", t("SKPD")}, {"KET", stamp("Ani")}}},
            // An instalment with its interest, and its interest and penalty rows.
            {"ANG-01",
             2001,
             account(1, 2, 1),
             100000,
             {{"BUSKP", 12000}, {"NMSU", t("SKPD-A")}, {"AYSU", t("A")}, {"KET", stamp("Ani")}}},
            {"ANG-01",
             2001,
             account(4, 6, 2),
             12000,
             {{"BUSKP", 12000}, {"NMSU", t("BNG SK-A")}, {"AYSU", t("A")}, {"KET", stamp("Ani")}}},
            {"ANG-01",
             2001,
             account(4, 7, 2),
             2000,
             {{"DDSKP", 2000}, {"NMSU", t("DND SK-A")}, {"AYSU", t("A")}, {"KET", stamp("Ani")}}},
            // An advertisement assessment; a receipt without NMSU.
            {"REK-01", 1001, account(1, 4, 63), 70000, {{"NMSU", t("SKPD")}, {"KET", stamp("Ani")}}},
            {"TNP-01", 1002, account(1, 1, 1), 45000, {{"NMSU", none}, {"KET", stamp("Ani")}}},
            // Other days: the next day, the next month, a year before.
            {"HARI-06", 1001, account(1, 1, 1), 11000, {{"HRSET", 6}, {"KET", stamp("Ani")}}},
            {"APR-05", 1001, account(1, 1, 1), 13000, {{"BLSET", 4}, {"KET", stamp("Ani")}}},
            {"THN-23", 1001, account(1, 1, 1), 17000, {{"THSET", 23}, {"KET", stamp("Ani")}}},
        };
        for (const Row &r : rows) {
            // The account comes first, then slip, taxpayer and amount, then the extras. An extra
            // with a column name already present replaces the earlier value.
            QVariantMap columns = r.account;
            columns.insert(QStringLiteral("NOSSP"), QString::fromLatin1(r.slip));
            columns.insert(QStringLiteral("NOPOK"), r.nopok);
            columns.insert(QStringLiteral("RPSET"), r.amount);
            for (const auto &[column, value] : r.more)
                columns.insert(QString::fromLatin1(column), value);
            addReceipt(columns);
        }
    }

    // Every stored receipt, as the rules read it.
    QVector<Stored> stored()
    {
        // Reads the seto table directly, not through the code under test. Expectations then come
        // only from the raw rows and the rule functions.
        platform::db::Query q;
        // Sorting by slip and amount gives a stable order. Callers sort the labels again anyway.
        q.setSql(QStringLiteral("SELECT * FROM \"seto\" ORDER BY NOSSP, RPSET"));
        q.open();
        QVector<Stored> out;
        for (q.first(); !q.eof(); q.next()) {
            // Reads a numeric column as int. It is used for the account parts and KDBANK, whose
            // values here are small.
            auto number = [&q](const char *f) { return int(q.asInteger(QString::fromLatin1(f))); };
            Stored s;
            Receipt &r = s.row;
            r.pend = number("PEND"), r.pad = number("PAD"), r.pjk = number("PJK"), r.ayt = number("AYT"),
            r.jen = number("JEN");
            // NULL becomes nullopt rather than 0, so the rules can tell a missing bank code or
            // taxpayer apart from the number 0 that BKP-01 and PBB-01 store.
            r.kdbank = q.isNull(QStringLiteral("KDBANK")) ? std::nullopt : std::optional<int>(number("KDBANK"));
            r.nopok = q.isNull(QStringLiteral("NOPOK")) ? std::nullopt
                                                        : std::optional<qint64>(q.asInteger(QStringLiteral("NOPOK")));
            r.nmuk = q.asString(QStringLiteral("NMUK"));
            r.lunas = q.asString(QStringLiteral("LUNAS"));
            r.jenset = q.asString(QStringLiteral("JENSET"));
            r.nmsu = q.asString(QStringLiteral("NMSU"));
            r.rpset = q.asMoney(QStringLiteral("RPSET"));
            r.buskp = q.asMoney(QStringLiteral("BUSKP"));
            r.ddskp = q.asMoney(QStringLiteral("DDSKP"));
            s.slip = q.asString(QStringLiteral("NOSSP"));
            // The extra columns move HARI-06, APR-05 and THN-23 off Day by changing one of these
            // parts. Through the day test in expected(), that keeps them out of every per-day
            // expectation.
            s.day = DateFromParts(q.value(QStringLiteral("THSET")), q.value(QStringLiteral("BLSET")),
                                  q.value(QStringLiteral("HRSET")));
            out << s;
        }
        return out;
    }
    // The stored receipts of the day that the test holds for, as "slip|amount", sorted; and their sum.
    template <class F> QStringList expected(const QDate &day, F holds, Money *sum = nullptr)
    {
        QStringList labels;
        for (const Stored &s : stored())
            if ((!day.isValid() || s.day == day) && holds(s.row)) {
                labels << s.label();
                if (sum)
                    *sum += s.row.rpset;
            }
        // Sorted so the result compares with listed() however the report orders its rows.
        labels.sort();
        return labels;
    }
    // The report rows as "slip|amount", sorted.
    static QStringList listed(platform::db::Query *rows, const char *amount = "RPSET")
    {
        QStringList out;
        for (int r = 0; r < rows->recordCount(); ++r)
            out << platform::db::displayText(rows->valueAt(r, QStringLiteral("NOSSP"))) + QLatin1Char('|') +
                       Money::fromVariant(rows->valueAt(r, QString::fromLatin1(amount))).value().toDisplay();
        out.sort();
        return out;
    }
    // A field of the report's header dataset ZQvreport, as display text, so dates and names
    // compare as the page shows them.
    QString header(const char *field)
    {
        return platform::db::displayText(main->ZQvreport->value(QString::fromLatin1(field)));
    }
    // 5 March 2024. The seeded day is one before the server's today.
    static const QDate Day;
};

const QDate DailyBooksTest::Day(2024, 3, 5);

TEST_F(DailyBooksTest, TheDepositNoteListsTheDaysAccountsAndSumsItsRows)
{
    // The STS note form prints one account's receipts of a day. cxButton2 prints the tax note and
    // cxButton1 the penalty note.
    auto *w = testsupport::openFromMenu("Mbpd_CetakSTSharian", "FormCetakSTSHarian");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak STS Harian"));
    auto *picker = child<QDateEdit>(w, QStringLiteral("DateTimePicker2"));
    // This form starts at the server's day. The bank report further down starts at the
    // workstation's day.
    EXPECT_EQ(picker->date(), QDate(2024, 3, 6)) << "the server's day";
    // Loaded on show: the accounts of the server's day (the hotel's receipt of the 6th).
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox2")), QStringList{QStringLiteral("Pajak Hotel")});
    EXPECT_TRUE(testsupport::items(w, QStringLiteral("DBLookupComboBox1")).isEmpty());
    // No account chosen: a message, nothing printed.
    press(w, "cxButton2");
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("Rekening Pajak Belum Dipilih...!!!"),
                                             QStringLiteral("Rekening Denda Belum Dipilih...!!!")}));
    EXPECT_EQ(previews.count(), 0);
    messages.clear();

    // A typed day reloads both lists.
    picker->setFocus();
    picker->setDate(Day);
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox2")),
              (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Pajak Restoran"),
                           QStringLiteral("Pajak Reklame"), QStringLiteral("Pajak Air Tanah"),
                           QStringLiteral("Pajak Bumi dan Bangunan"), QStringLiteral("Sewa Aset Daerah")}));
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox1")),
              (QStringList{QStringLiteral("Bunga Pajak Hotel"), QStringLiteral("Bunga Pajak Restoran"),
                           QStringLiteral("Bunga Pajak Penerangan Jalan"), QStringLiteral("Denda Pajak Hotel"),
                           QStringLiteral("Denda Pajak Restoran"), QStringLiteral("Sewa Aset Daerah")}));

    // The stated totals cross-check the rules. Hotel interest is BANK-01's 20,000 plus BNG-01's
    // 15,000, which makes 35,000. Restaurant penalty is TRF-01's 7,000 plus ANG-01's 2,000, which
    // makes 9,000. Asset rent as a penalty note is the deposit's 900,000 plus SEWA-01's 250,000,
    // which makes 1,150,000.
    const struct {
        const char *list, *account, *button;
        books::AccountParts parts;
        bool tax;
        qint64 total; // the rupiah of the note, 0 when none
    } notes[] = {
        {"DBLookupComboBox2", "Pajak Hotel", "cxButton2", {4, 1, 1, 1, 0}, true, 1545000},
        {"DBLookupComboBox2", "Pajak Restoran", "cxButton2", {4, 1, 1, 2, 0}, true, 100000},
        {"DBLookupComboBox2", "Pajak Air Tanah", "cxButton2", {4, 1, 1, 8, 0}, true, 80000},
        {"DBLookupComboBox2", "Pajak Bumi dan Bangunan", "cxButton2", {4, 1, 1, 10, 0}, true, 60000},
        {"DBLookupComboBox2", "Sewa Aset Daerah", "cxButton2", {4, 1, 4, 23, 0}, true, 0},
        {"DBLookupComboBox1", "Bunga Pajak Hotel", "cxButton1", {4, 1, 4, 6, 1}, false, 35000},
        {"DBLookupComboBox1", "Denda Pajak Restoran", "cxButton1", {4, 1, 4, 7, 2}, false, 9000},
        {"DBLookupComboBox1", "Sewa Aset Daerah", "cxButton1", {4, 1, 4, 23, 0}, false, 1150000},
    };
    for (const auto &n : notes) {
        SCOPED_TRACE(n.account);
        // Messages are cleared and the preview count saved, so each note is judged only on what
        // its own press produced.
        messages.clear();
        const int before = previews.count();
        choose(w, n.list, QString::fromLatin1(n.account));
        press(w, n.button);
        Money sum;
        const books::AccountParts parts = n.parts;
        const bool tax = n.tax;
        // The same rule functions the books use decide which of the day's stored rows belong on
        // this note. Their sum must then match both the stated total and the printed page.
        const QStringList rows = expected(
            Day,
            [&](const Receipt &r) {
                return tax ? books::CountsInTaxNote(r, parts) : books::CountsInPenaltyNote(r, parts);
            },
            &sum);
        // Among the day's hotel principals, only 1,000,000 + 500,000 + 45,000 make the stated
        // 1,545,000. The note leaves out LKT-01's counter-booked 400,000.
        EXPECT_EQ(sum, Money::rupiah(n.total)) << rows.join(QLatin1Char(' ')).toStdString();
        // An empty note shows only the not-found message and opens no preview. Asset rent as a tax
        // note is the case in the table.
        if (n.total == 0) {
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")});
            EXPECT_EQ(previews.count(), before);
            continue;
        }
        // Exactly one new preview. On failure, the messages shown explain why none opened.
        ASSERT_EQ(previews.count(), before + 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.texts().isEmpty());
        const QStringList page = printedTexts();
        EXPECT_TRUE(page.contains(money(sum))) << page.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral(": ") + books::AccountText(parts, tax)));
        EXPECT_TRUE(page.contains(QStringLiteral(": 05 Maret 2024")));
        EXPECT_TRUE(page.contains(QStringLiteral(": ") + QString::fromLatin1(n.account)));
        // The treasurer's title fills the operator field only for the tax note. The penalty note
        // leaves it empty.
        EXPECT_EQ(header("namaoperator"), tax ? QStringLiteral("Bendahara") : QString());
        // The form's label shows the chosen account's code, in the form that matches the note's
        // kind.
        EXPECT_EQ(child<QLabel>(w, QString::fromLatin1(tax ? "cxDBLabel1" : "cxDBLabel2"))->text(),
                  books::AccountText(parts, tax));
    }
    // Both note kinds load the same template from the shell's data path.
    EXPECT_EQ(LoadedTemplatePath(), shellState().DataPath + QStringLiteral("template/cetakstsbank.fr3"));

    // Another day replaces the lists; the choice goes with them.
    picker->setDate(QDate(2024, 4, 5));
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupComboBox2")), QStringList{QStringLiteral("Pajak Hotel")});
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("DBLookupComboBox1"))->count(), 0);
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("DBLookupComboBox2"))->currentIndex(), -1);
}

TEST_F(DailyBooksTest, TheBanksDailyReportListsTheBanksOwnRowsOfTheDayAndOfOneTellerExactly)
{
    const QString daily = QStringLiteral("bpd5"), perTeller = QStringLiteral("Mbpd_CetakLaporanHarianPerUser");
    // A window of another report stays open, to show that opening this report leaves it alone.
    auto *other = testsupport::openFromMenu("Mbpd_CetakSTSharian", "FormCetakSTSHarian");
    ASSERT_NE(other, nullptr);
    QPointer<QWidget> stays(other);
    auto *w = testsupport::openFromMenu(daily, QStringLiteral("FormcetakrealisasiBPD"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(stays.isNull()) << "the opener closes no other window";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak Realisasasi BPD"));
    auto *picker = child<QDateEdit>(w, QStringLiteral("DateTimePicker2"));
    // Unlike the STS form, this picker starts at the workstation's date.
    EXPECT_EQ(picker->date(), QDate::currentDate()) << "the workstation's day";
    // The daily entry hides the teller list. Only the per-teller entry shows it.
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("DBLookupPetugas"))->isHidden());
    picker->setDate(Day);
    press(w, "cxButton2");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    Money sum;
    // The rows listed must be exactly those the bank rule picks for the day. sum is 2,123,000.
    EXPECT_EQ(listed(main->ZQreport), expected(Day, books::IsBankReceipt, &sum));
    // Left out are the transfer, the counter booking, the deposit, and the interest and penalty
    // rows of BANK-01 and ANG-01. Interest booked alone (BNG-01 and BNG-02) stays in.
    EXPECT_EQ(listed(main->ZQreport),
              (QStringList{QStringLiteral("ABT-01|80.000"), QStringLiteral("ANG-01|100.000"),
                           QStringLiteral("BANK-01|1.000.000"), QStringLiteral("BANK-02|500.000"),
                           QStringLiteral("BNG-01|15.000"), QStringLiteral("BNG-02|3.000"),
                           QStringLiteral("PBB-01|60.000"), QStringLiteral("REK-01|70.000"),
                           QStringLiteral("SEWA-01|250.000"), QStringLiteral("TNP-01|45.000")}));
    // Interest booked without its principal shows 0 as RPSET_1; every row its account's name.
    QStringList first;
    // RPSET_1 and NMREK are read from BNG-01's row only.
    for (int r = 0; r < main->ZQreport->recordCount(); ++r)
        if (main->ZQreport->valueAt(r, QStringLiteral("NOSSP")).toString() == QLatin1String("BNG-01"))
            first << platform::db::displayText(main->ZQreport->valueAt(r, QStringLiteral("RPSET_1")))
                  << main->ZQreport->valueAt(r, QStringLiteral("NMREK")).toString();
    EXPECT_EQ(first, (QStringList{QStringLiteral("0"), QStringLiteral("Bunga Pajak Hotel")}));
    EXPECT_EQ(header("tglset"), QStringLiteral("05 Maret 2024"));
    EXPECT_EQ(header("bulan"), QStringLiteral("Maret"));
    EXPECT_EQ(header("namaoperator"), QString());
    QStringList page = printGrid();
    EXPECT_TRUE(page.contains(money(sum))) << page.join(QLatin1Char('\n')).toStdString();
    // 2,123,000 less 18,000 gives 2,105,000. The 18,000 is BNG-01's 15,000 plus BNG-02's 3,000, so
    // the page also shows a total without interest booked alone.
    EXPECT_TRUE(page.contains(money(sum - Money::rupiah(18000)))) << "without the interest booked alone";
    // Under NPWPD the registration identifiers, with the district and village the receipts hold (none here).
    EXPECT_EQ(testsupport::IdentifierFaults(page, {QStringLiteral("P.3.0001001.0.0"), QStringLiteral("P.3.0001002.0.0"),
                                                   QStringLiteral("P.3.0002001.0.0")}),
              QStringList());
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("laporanharianpenerimaanbpd.fr3"));

    // Per teller: a teller must be chosen; "Ani" gets her own rows, not those of "Ani Lestari".
    w = testsupport::openFromMenu(perTeller, QStringLiteral("FormcetakrealisasiBPD"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("DBLookupPetugas"))->isHidden());
    EXPECT_EQ(testsupport::items(w, QStringLiteral("DBLookupPetugas")),
              (QStringList{QStringLiteral("Ani"), QStringLiteral("Ani Lestari")}));
    child<QDateEdit>(w, QStringLiteral("DateTimePicker2"))->setDate(Day);
    messages.clear();
    press(w, "cxButton2");
    // The report refuses to run until a teller is chosen.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nama Petugas Harus di Tentukan   !!!")});
    choose(w, "DBLookupPetugas", QStringLiteral("Ani"));
    press(w, "cxButton2");
    // Shown are only rows with the chosen teller's own stamp. BANK-02 and BNG-01 belong to the
    // other teller, and PBB-01 has no stamp. The total is 80,000 + 100,000 + 1,000,000 + 3,000 +
    // 70,000 + 250,000 + 45,000 = 1,548,000.
    EXPECT_EQ(listed(main->ZQreport), (QStringList{QStringLiteral("ABT-01|80.000"), QStringLiteral("ANG-01|100.000"),
                                                   QStringLiteral("BANK-01|1.000.000"), QStringLiteral("BNG-02|3.000"),
                                                   QStringLiteral("REK-01|70.000"), QStringLiteral("SEWA-01|250.000"),
                                                   QStringLiteral("TNP-01|45.000")}));
    EXPECT_EQ(header("namaoperator"), QStringLiteral("Ani"));
    page = printGrid();
    EXPECT_TRUE(page.contains(QStringLiteral("1.548.000"))) << page.join(QLatin1Char('\n')).toStdString();

    // A day without the bank's receipts.
    w = testsupport::openFromMenu(daily, QStringLiteral("FormcetakrealisasiBPD"));
    // Nothing is booked on the 7th, so the report gives the not-found message.
    child<QDateEdit>(w, QStringLiteral("DateTimePicker2"))->setDate(QDate(2024, 3, 7));
    messages.clear();
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")});
}

TEST_F(DailyBooksTest, TheCashBookListsEveryReceiptOfTheDayOrMonthWithItsPayer)
{
    auto *w = testsupport::openFromMenu("str3_CetakBukuKasUmumBKUHarian", "Formcetakbku");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak BKU"));
    // The day picker starts at the 15th. Nothing is booked then, so the first press finds nothing
    // and opens no grid frame.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker3"))->date(), QDate(2024, 3, 15))
        << "the day starts at the 15th of the server's month";
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->text(), QStringLiteral("Maret"));
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")});
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("freportprintgrid")), nullptr);
    messages.clear();

    // The other entry only hides the day, the picked values stay; and back.
    child<QDateEdit>(w, QStringLiteral("DateTimePicker3"))->setDate(Day);
    // The monthly entry returns the same open window, with the day picker and its label hidden.
    ASSERT_EQ(testsupport::openFromMenu("str3_CetakBukuKasUmumBKUBulanan", "Formcetakbku"), w);
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("DateTimePicker3"))->isHidden());
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("Label2"))->isHidden());
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker3"))->date(), Day);
    ASSERT_EQ(testsupport::openFromMenu("str3_CetakBukuKasUmumBKUHarian", "Formcetakbku"), w);
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("DateTimePicker3"))->isHidden());
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("DateTimePicker3"))->date(), Day);
    press(w, "cxButton2");
    Money sum;
    // Every receipt of the day goes into the cash book, whichever way it was paid.
    EXPECT_EQ(listed(main->ZQreport), expected(
                                          Day, [](const Receipt &r) { return books::IsReceipt(r); }, &sum));
    // 18 seeded rows fall on the 5th. Leaving out the deposit gives 17.
    EXPECT_EQ(main->ZQreport->recordCount(), 17);
    EXPECT_FALSE(listed(main->ZQreport).contains(QStringLiteral("BKP-01|900.000")));
    // Of the two rows with no taxpayer, only PBB-01 is left after the deposit drops out. Its payer
    // column holds the text the test expects, not a taxpayer's name.
    QStringList names;
    for (int r = 0; r < main->ZQreport->recordCount(); ++r)
        if (main->ZQreport->valueAt(r, QStringLiteral("NOPOK")).toInt() == 0)
            names << main->ZQreport->valueAt(r, QStringLiteral("BNAMA")).toString();
    EXPECT_EQ(names, QStringList{QStringLiteral("PBB")});
    EXPECT_EQ(main->ZQreport->valueAt(0, QStringLiteral("BNAMA")).toString(), QStringLiteral("Hotel Kenanga"));
    QStringList page = printGrid();
    EXPECT_TRUE(page.contains(money(sum))) << page.join(QLatin1Char('\n')).toStdString();
    // The day's 18 rows add to 3,769,000. Less the 900,000 deposit, that is 2,869,000.
    EXPECT_EQ(money(sum), QStringLiteral("2.869.000"));
    // Under NPWPD the registration identifiers, with the business's district and village.
    EXPECT_EQ(testsupport::IdentifierFaults(page, {QStringLiteral("P.3.0001001.4.9"), QStringLiteral("P.3.0001002.4.9"),
                                                   QStringLiteral("P.3.0002001.4.9")}),
              QStringList());

    // The monthly book of March.
    w = testsupport::openFromMenu("str3_CetakBukuKasUmumBKUBulanan", "Formcetakbku");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton2");
    sum = Money();
    // The lookahead tests only the start of each "slip|amount" label. It drops the deposit and the
    // April and 2023 rows and keeps HARI-06 of the 6th.
    EXPECT_EQ(listed(main->ZQreport), expected(
                                          {}, [](const Receipt &) { return true; }, nullptr)
                                          .filter(QRegularExpression(QStringLiteral("^(?!BKP-01|APR-05|THN-23)"))));
    // The monthly total is summed over March 2024 with the cash book rule.
    for (const Stored &s : stored())
        if (s.day.month() == 3 && s.day.year() == 2024 && books::IsReceipt(s.row))
            sum += s.row.rpset;
    page = printGrid();
    EXPECT_TRUE(page.contains(money(sum)));
    // The monthly book uses the same template as the daily one.
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("BUKU KAS UMUM HARIAN.fr3"));
}

TEST_F(DailyBooksTest, TheRecapGivesEachDayOfTheMonthTheColumnsOfEveryTaxKind)
{
    auto *w = testsupport::openFromMenu("bk1_CetakRekapPenerimaanPerJenis", "FRekapPenerimaanHarian");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Rekapitulasi Penerimaan Harian "));
    // Pressed at the form's starting month. The two rows it gives show that month to be March
    // 2024.
    press(w, "cxButton2");
    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_EQ(main->ZQreport->recordCount(), 2) << "the 5th and the 6th of March";
    const QVector<Stored> all = stored();
    for (int line = 0; line < 2; ++line) {
        const QDate day(2024, 3, main->ZQreport->valueAt(line, QStringLiteral("HRset")).toInt());
        EXPECT_EQ(day.day(), line == 0 ? 5 : 6);
        // Each tax kind's principal and interest-and-penalty columns must equal what the recap
        // rules give when summed over that day's stored rows.
        for (const books::RecapKind &kind : books::RecapKinds()) {
            Money principal, interest;
            for (const Stored &s : all)
                if (s.day == day) {
                    principal += books::RecapPrincipal(kind, s.row);
                    interest += books::RecapInterestAndPenalty(kind, s.row);
                }
            EXPECT_EQ(Money::fromVariant(main->ZQreport->valueAt(line, kind.principal)), principal)
                << kind.principal.toStdString() << " " << line;
            EXPECT_EQ(Money::fromVariant(main->ZQreport->valueAt(line, kind.interestAndPenalty)), interest)
                << kind.interestAndPenalty.toStdString() << " " << line;
        }
    }
    // The stated figures of the 5th.
    const struct {
        const char *column;
        qint64 amount;
    } fifth[] = {{"pajakhotel", 1945000}, {"bngdndhotel", 40000}, {"pajakrestoran", 400000}, {"bngdndrestoranl", 12000},
                 {"pajakreklame", 70000}, {"pajakppj", 0},        {"bngdndppj", 0},          {"pajakabt", 80000},
                 {"pajakpbb", 0},         {"pajaksewa", 250000}};
    for (const auto &f : fifth)
        EXPECT_EQ(Money::fromVariant(main->ZQreport->valueAt(0, QString::fromLatin1(f.column))),
                  Money::rupiah(f.amount))
            << f.column;
    EXPECT_EQ(header("tahun"), QStringLiteral("2024"));
    EXPECT_EQ(header("bulan"), QStringLiteral("Maret"));
    EXPECT_EQ(header("berdasar"), QStringLiteral("JIN"));
    const QStringList page = printGrid();
    // 1.956.000 is the 5th's 1,945,000 plus the 11,000 of HARI-06 on the 6th.
    for (const char *text : {"1.956.000", "40.000", "400.000", "12.000", "250.000", "Bulan Maret 2024"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();

    // A month without receipts: an empty grid all the same.
    w = testsupport::openFromMenu("str3_CetakRekapPenerimaanPerAyatPajak", "FRekapPenerimaanHarian");
    child<QDateEdit>(w, QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 5, 1));
    press(w, "cxButton2");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(main->ZQreport->recordCount(), 0);
    EXPECT_NE(platform::ui::Frame::find(QStringLiteral("freportprintgrid")), nullptr);
}

TEST_F(DailyBooksTest, TheReceiptsListSelectsByTheBoxesFilledAndLabelsAndAddsAsItShould)
{
    auto *w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak Daftar Setoran"));
    // Slips repeat over their interest and penalty rows, so duplicates are removed before sorting.
    auto listedSlips = [this] {
        QStringList slips;
        for (int r = 0; r < main->ZQreport->recordCount(); ++r)
            slips << main->ZQreport->valueAt(r, QStringLiteral("NOSSP")).toString();
        slips.removeDuplicates();
        slips.sort();
        return slips;
    };
    // The slips of the 5th. The deposit BKP-01 is not among them, since this list never shows it.
    const QStringList ofTheDay = {QStringLiteral("ABT-01"),  QStringLiteral("ANG-01"), QStringLiteral("BANK-01"),
                                  QStringLiteral("BANK-02"), QStringLiteral("BNG-01"), QStringLiteral("BNG-02"),
                                  QStringLiteral("LKT-01"),  QStringLiteral("PBB-01"), QStringLiteral("REK-01"),
                                  QStringLiteral("SEWA-01"), QStringLiteral("TNP-01"), QStringLiteral("TRF-01")};
    // An empty box widens the search. With the year empty, month and day are ignored too, so
    // APR-05, HARI-06 and THN-23 all appear. With the month empty, the day is ignored, so HARI-06
    // appears with a day of 5. The header shows an empty part as 00.
    const struct {
        const char *year, *month, *day, *header;
        QStringList slips;
    } periods[] = {
        {"24", "03", "05", "24-03-05", ofTheDay},
        {"24", "3", "", "24-03-00", ofTheDay + QStringList{QStringLiteral("HARI-06")}},
        {"24", "", "5", "24-00-05", ofTheDay + QStringList{QStringLiteral("APR-05"), QStringLiteral("HARI-06")}},
        {"", "3", "5", "Semua Tahun",
         ofTheDay + QStringList{QStringLiteral("APR-05"), QStringLiteral("HARI-06"), QStringLiteral("THN-23")}},
        {"", "", "", "Semua Tahun",
         ofTheDay + QStringList{QStringLiteral("APR-05"), QStringLiteral("HARI-06"), QStringLiteral("THN-23")}},
    };
    for (const auto &p : periods) {
        SCOPED_TRACE(p.header);
        type(w, "Edit1", QString::fromLatin1(p.year));
        type(w, "Edit2", QString::fromLatin1(p.month));
        type(w, "Edit3", QString::fromLatin1(p.day));
        press(w, "cxButton1");
        QStringList slips = p.slips;
        slips.sort();
        EXPECT_EQ(listedSlips(), slips);
        EXPECT_EQ(header("TGLset"), QString::fromLatin1(p.header));
        // Each period starts from a freshly opened form.
        w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    }

    // The day: every row but the deposit and the instalment's interest row.
    type(w, "Edit1", QStringLiteral("24"));
    type(w, "Edit2", QStringLiteral("3"));
    type(w, "Edit3", QStringLiteral("5"));
    press(w, "cxButton1");
    Money sum;
    QStringList shown;
    for (const Stored &s : stored())
        if (s.day == Day && books::IsReceipt(s.row) && books::ListedInReceiptsList(s.row)) {
            sum += books::ReceiptsListAmount(s.row);
            shown << s.slip + QLatin1Char('|') + books::ReceiptsListAmount(s.row).toDisplay();
        }
    shown.sort();
    EXPECT_EQ(listed(main->ZQreport, "RPSet"), shown);
    // 18 rows on the 5th, less the deposit and ANG-01's interest row, gives 16.
    EXPECT_EQ(main->ZQreport->recordCount(), 16);
    QStringList labels;
    for (int r = 0; r < main->ZQreport->recordCount(); ++r) {
        const QString slip = main->ZQreport->valueAt(r, QStringLiteral("NOSSP")).toString();
        // Four slips whose label and payer columns differ from a plain copy. A hotel-tax
        // assessment shows a different label from the one stored, while the advertisement's keeps
        // its own. A missing NMSU stays empty. A receipt with no taxpayer shows its KET text as
        // the payer.
        if (QStringList{QStringLiteral("BANK-02"), QStringLiteral("REK-01"), QStringLiteral("TNP-01"),
                        QStringLiteral("PBB-01")}
                .contains(slip))
            labels << slip + QLatin1Char('|') + main->ZQreport->valueAt(r, QStringLiteral("NMSU")).toString() +
                          QLatin1Char('|') + main->ZQreport->valueAt(r, QStringLiteral("BNAMA")).toString();
    }
    labels.sort();
    EXPECT_EQ(labels,
              (QStringList{QStringLiteral("BANK-02|SPTPD|Hotel Dahlia"),
                           QStringLiteral("PBB-01|LAIN-2|Setoran PBB Kel. Melati"),
                           QStringLiteral("REK-01|SKPD|Hotel Kenanga"), QStringLiteral("TNP-01||Hotel Dahlia")}));
    // The instalment shows 100,000 principal plus 12,000 BUSKP, which is 112,000. Its separate
    // interest row is left out, so the interest is counted once.
    EXPECT_TRUE(listed(main->ZQreport, "RPSet").contains(QStringLiteral("ANG-01|112.000")));
    const QStringList page = printGrid();
    EXPECT_TRUE(page.contains(money(sum))) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Tanggal Setor 24-03-05")));
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("daftar setoran harian.fr3"));
    // Under "NPWPD" the registration identifiers of the taxpayers, not their bare numbers.
    for (const char *identifier : {"P.3.0001001.4.9", "P.3.0001002.4.9"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(identifier))) << identifier;
    // The bare taxpayer numbers must not appear anywhere on the page.
    for (const char *bare : {"1001", "1002"})
        EXPECT_FALSE(page.contains(QString::fromLatin1(bare))) << bare;

    // The list of every year says so above its receipts.
    w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    for (const char *box : {"Edit1", "Edit2", "Edit3"})
        type(w, box, QString());
    press(w, "cxButton1");
    const QStringList everyYear = printGrid();
    EXPECT_TRUE(everyYear.contains(QStringLiteral("Tanggal Setor Semua Tahun")))
        << everyYear.join(QLatin1Char('\n')).toStdString();
    // An all-years list says so in words and never prints an empty date as zeros.
    EXPECT_FALSE(everyYear.join(QLatin1Char('\n')).contains(QStringLiteral("00-00-00")));

    // Text other than digits, pasted past the boxes' check: a message, nothing run.
    w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    // The report query is closed first, so isOpen() after the press proves no query ran.
    main->ZQreport->close();
    // setText skips the box's key filter and puts a non-digit into the year box.
    child<QLineEdit>(w, QStringLiteral("Edit1"))->setText(QStringLiteral("2;"));
    messages.clear();
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal Setor Hanya Boleh Diisi Angka...!!!")});
    EXPECT_FALSE(main->ZQreport->isOpen());
    // What the keys type: digits only, two at most.
    type(w, "Edit2", QStringLiteral("1a2;3"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Edit2"))->text(), QStringLiteral("12"));
}

TEST_F(DailyBooksTest, TheReceiptsListOfEveryYearShowsItsFirstRowsAtOnceAndThenEveryReceiptInOrder)
{
    addOldReceipts(700);
    // The 21 seeded rows, less the deposit and ANG-01's interest row, give 19. Then the 700 older
    // receipts are added.
    const int all = 19 + 700;
    auto *w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton1");
    QWidget *grid = platform::ui::Frame::find(QStringLiteral("freportprintgrid"));
    ASSERT_NE(grid, nullptr);
    auto *view = child<platform::ui::DataGrid>(grid, QStringLiteral("cxGrid1DBTableView1"));
    auto *count = child<QLabel>(grid, QStringLiteral("lbljumlahdata"));
    // The first 500 rows show at once, and the count label says reading is still going on.
    EXPECT_EQ(view->rowCountShown(), 500);
    EXPECT_EQ(count->text(), QStringLiteral("Jumlah data: 500 (masih dibaca...)"));
    // The first in the list's order: the hotel's first taxpayer, his oldest receipt.
    EXPECT_EQ(main->ZQreport->valueAt(0, QStringLiteral("NOSSP")).toString(), QStringLiteral("THN-23"));
    // The columns as the statement and the tables name them, on either engine.
    QStringList captions;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        captions << view->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions.join(QLatin1Char(',')),
              QStringLiteral("THSET,BLSET,HRSET,THP,BLP,HRP,NOSSP,PEND,PAD,PJK,AYT,JEN,SUB,BNAMA,BAL,GOL,BKEC,BKEL,"
                             "NOPOK,NMSU,BUSKP,RPSet,NMREK"));

    // Events are pumped at most 200 times, so a read that never ends fails the test instead of
    // hanging it.
    for (int i = 0; i < 200 && main->ZQreport->isLoading(); ++i)
        testsupport::processEvents();
    EXPECT_EQ(view->rowCountShown(), all);
    EXPECT_EQ(count->text(), QStringLiteral("Jumlah data: %1").arg(all));
    // Every receipt once, by account, taxpayer, booking date and receipt number.
    QStringList keys;
    for (int r = 0; r < main->ZQreport->recordCount(); ++r) {
        QStringList key;
        for (const char *f : {"PEND", "PAD", "PJK", "AYT", "JEN", "NOPOK", "THSET", "BLSET", "HRSET"})
            key << QStringLiteral("%1").arg(main->ZQreport->valueAt(r, QString::fromLatin1(f)).toLongLong(), 8, 10,
                                            QLatin1Char('0'));
        keys << key.join(QLatin1Char('.')) + QLatin1Char('|') +
                    main->ZQreport->valueAt(r, QStringLiteral("NOSSP")).toString();
    }
    ASSERT_EQ(keys.size(), all);
    QStringList ordered = keys;
    ordered.sort();
    // The list is in key order exactly when sorting its keys changes nothing.
    EXPECT_EQ(keys, ordered);
    // As many distinct keys as rows, so no receipt is read twice.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), all);
}

TEST_F(DailyBooksTest, ClosingTheReceiptsListWhileItIsReadEndsTheReadingAndFreesItsRows)
{
    addOldReceipts(700);
    // The server session count before the list opens. The embedded database has no sessions to
    // count.
    const int sessions = onPostgres() ? serverSessions(1) : 0;
    auto *w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    ASSERT_NE(w, nullptr);
    press(w, "cxButton1");
    QPointer<QWidget> grid = platform::ui::Frame::find(QStringLiteral("freportprintgrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(main->ZQreport->isLoading());
    // A receipt booked meanwhile: the embedded file keeps it in its log while the list reads.
    addReceipt({{QStringLiteral("NOSSP"), QStringLiteral("BARU-01")}});
    if (onPostgres())
        EXPECT_EQ(serverSessions(sessions + 1), sessions + 1);
    else
        EXPECT_FALSE(logWrittenBack());

    // cxButton4 closes the grid while reading is going on. Reading stops at once, and no loaded
    // rows are kept.
    press(grid, "cxButton4");
    EXPECT_FALSE(main->ZQreport->isOpen());
    EXPECT_FALSE(main->ZQreport->isLoading());
    EXPECT_EQ(main->ZQreport->loadedCount(), 0);
    // Event passes let the closed frame be deleted, which the QPointer then shows.
    for (int i = 0; i < 20; ++i)
        testsupport::processEvents();
    EXPECT_TRUE(grid.isNull());
    EXPECT_EQ(main->ZQreport->loadedCount(), 0);
    // With reading ended, the extra session goes away, or the log is written back.
    if (onPostgres())
        EXPECT_EQ(serverSessions(sessions), sessions);
    else
        EXPECT_TRUE(logWrittenBack());

    // The next list reads afresh.
    w = testsupport::openFromMenu("bk1_CetakDaftarSetoranWPWR", "Fcetakdaftarsetoran");
    press(w, "cxButton1");
    // The new list includes the receipt booked during the read: 19 + 700 + 1.
    EXPECT_EQ(main->ZQreport->recordCount(), 19 + 700 + 1);
}

TEST_F(DailyBooksTest, TheReceiptsListOfEveryYearWalksItsIndexInsteadOfSortingEveryReceipt)
{
    // On the server the list is read through a cursor, planned for its first rows.
    const QStringList lines = planOf(books::ReceiptsListRows(books::BookingPeriod{}), true);
    EXPECT_EQ(lines.filter(QStringLiteral("seto_list_idx")).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    // There must be no sort step in either engine's wording: SQLite's temporary B-tree or a
    // Postgres sort on the receipts' columns.
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("TEMP B-TREE FOR ORDER BY|Sort Key: .*s\\."))).isEmpty())
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DailyBooksTest, TheDailyRecapPrintPreviewsTheRecapOfTheChosenMonth)
{
    // No menu entry opens this form, so the test creates and shows it directly.
    for (const MenuTable::Row &row : MenuTable::rows())
        EXPECT_NE(row.windowClass, QStringLiteral("TFormrekapharian")) << "no entry of the main menu opens it";
    auto *w = new TFormrekapharian;
    platform::ui::Frame::show(w);
    // The years run from 2000 to the server's year, 2024. Neither month nor year starts chosen.
    EXPECT_EQ(testsupport::items(w, QStringLiteral("ComboBox2")).first(), QStringLiteral("2000"));
    EXPECT_EQ(testsupport::items(w, QStringLiteral("ComboBox2")).last(), QStringLiteral("2024")) << "the server's year";
    EXPECT_EQ(testsupport::items(w, QStringLiteral("ComboBox1")).size(), 12);
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("ComboBox1"))->currentText(), QString());
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("ComboBox1"))->placeholderText(), QStringLiteral("==Bulan=="));
    // Each press reports the first missing choice only: month first, then year on the next press.
    // No preview opens.
    press(w, "cxButton1");
    choose(w, "ComboBox1", QStringLiteral("Maret"));
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("Bulan Belum Dipilih...!!!"), QStringLiteral("Tahun Belum Dipilih...!!!")}));
    EXPECT_EQ(previews.count(), 0);
    // What another report left in the main window's datasets stays.
    main->ZQreport->setSql(QStringLiteral("SELECT 'lain' AS X FROM \"dual\""));
    main->ZQreport->open();
    choose(w, "ComboBox2", QStringLiteral("2024"));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1);
    const QStringList page = printedTexts();
    // The 6th adds 11,000 to hotel tax, which makes 1,956,000 next to the 5th's 1,945,000.
    for (const char *text : {"Bulan Maret 2024", "1.945.000", "1.956.000", "11.000", "250.000", "40.000"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(main->ZQreport->asString(QStringLiteral("X")), QStringLiteral("lain"));
}

TEST_F(DailyBooksTest, ACounterPaymentIsInTheBooksOnceTheBankHasValidatedIt)
{
    // A counter payment on the 6th that the bank has not yet validated. It sits in setbpd, where
    // neither book finds it.
    insert(QStringLiteral("setbpd"), {{QStringLiteral("NOPOK"), 1002},
                                      {QStringLiteral("THP"), 24},
                                      {QStringLiteral("BLP"), 2},
                                      {QStringLiteral("PR"), QStringLiteral("P")},
                                      {QStringLiteral("GOL"), 3},
                                      {QStringLiteral("NMSU"), QStringLiteral("SPTPD")},
                                      {QStringLiteral("NOSSP"), QStringLiteral("LKT-09")},
                                      {QStringLiteral("TPSET"), QStringLiteral("B")},
                                      {QStringLiteral("THSET"), 24},
                                      {QStringLiteral("BLSET"), 3},
                                      {QStringLiteral("HRSET"), 6},
                                      {QStringLiteral("PAJAK"), 600000},
                                      {QStringLiteral("RPSET"), 600000},
                                      {QStringLiteral("RPSSKP"), 600000},
                                      {QStringLiteral("RPSKP"), 600000},
                                      {QStringLiteral("BUSKP"), 12000},
                                      {QStringLiteral("DDSKP"), 0},
                                      {QStringLiteral("KDSET"), 1},
                                      {QStringLiteral("KDBANK"), 10},
                                      {QStringLiteral("PEND"), 4},
                                      {QStringLiteral("PAD"), 1},
                                      {QStringLiteral("PJK"), 1},
                                      {QStringLiteral("AYT"), 1},
                                      {QStringLiteral("JEN"), 2},
                                      {QStringLiteral("NMUK"), QStringLiteral("BKP     Kasir  06:03:2408:00:00")}});
    const QDate today(2024, 3, 6);
    // Both books as of the 6th, in one pass. The bank report runs for the other teller, who
    // validates the order below.
    auto inTheBooks = [&] {
        QStringList seen;
        auto *w = testsupport::openFromMenu("Mbpd_CetakLaporanHarianPerUser", "FormcetakrealisasiBPD");
        child<QDateEdit>(w, QStringLiteral("DateTimePicker2"))->setDate(today);
        choose(w, "DBLookupPetugas", QStringLiteral("Ani Lestari"));
        press(w, "cxButton2");
        seen << QStringLiteral("bank:") + listed(main->ZQreport).join(QLatin1Char(' '));
        w = testsupport::openFromMenu("str3_CetakBukuKasUmumBKUHarian", "Formcetakbku");
        child<QDateEdit>(w, QStringLiteral("DateTimePicker3"))->setDate(today);
        press(w, "cxButton2");
        seen << QStringLiteral("cash:") + listed(main->ZQreport).join(QLatin1Char(' '));
        return seen;
    };
    messages.clear();
    const QStringList before = inTheBooks();
    EXPECT_EQ(before, (QStringList{QStringLiteral("bank:"), QStringLiteral("cash:HARI-06|11.000")}));
    // Before booking, the bank report finds nothing and gives the one not-found message. The cash
    // book still lists HARI-06.
    EXPECT_EQ(messages.texts().count(QStringLiteral("Hasil Pencarian Tidak Ditemukan")), 1);

    // The search fields match the setbpd row: its taxpayer, period, account and payment day.
    bank::OrderSearch order;
    order.nopok = 1002;
    order.year = 24;
    order.month = 2;
    order.pend = 4, order.pad = 1, order.pjk = 1, order.ayt = 1, order.jen = 2;
    order.paidOn = today;
    // An empty string means the booking succeeded for the named teller.
    ASSERT_EQ(bank::BookOrder(order, {QStringLiteral("Ani Lestari")}), QString());
    // Once booked, the bank report lists the principal. The cash book lists it along with its
    // 12,000 BUSKP interest as a row of its own.
    EXPECT_EQ(inTheBooks(), (QStringList{QStringLiteral("bank:LKT-09|600.000"),
                                         QStringLiteral("cash:HARI-06|11.000 LKT-09|12.000 LKT-09|600.000")}));
}

TEST_F(DailyBooksTest, TheBooksFindTheirDaysThroughTheDateNumberIndex)
{
    // The month of Day is the period for the monthly statements.
    const books::BookingPeriod month = books::sql::MonthOf(Day);
    const platform::db::BoundStatement statements[] = {
        books::TaxNoteSum(Day, {4, 1, 1, 1, 0}),
        books::PenaltyNoteSum(Day, {4, 1, 4, 6, 1}),
        books::BankReceiptsRows(Day, QStringLiteral("Ani")),
        books::CashBookRows(month),
        books::DailyRecapRows(Day),
        books::ReceiptsListRows(month),
    };
    for (const platform::db::BoundStatement &st : statements) {
        // Each statement is planned as its report would run it.
        const QStringList lines = planOf(st);
        // Found through the number, never by walking the receipts (SQLite's "SCAN s").
        EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^SCAN s\\b"))).isEmpty())
            << lines.join(QLatin1Char('\n')).toStdString();
        // Exactly one use of the date-number index per statement.
        EXPECT_EQ(lines.filter(QStringLiteral("seto_tglkunci_idx")).size(), 1)
            << st.sql.toStdString() << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
