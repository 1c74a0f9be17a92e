/*
 * Drives the yearly taxpayer ledger windows through their menu entries against a seeded 2024 of
 * returns, receipts and instalments. It checks the grid rows, the four totals, the owner label and
 * the printed page. SetUp builds every row from small lambdas that merge column maps, so each
 * insert starts from a shared account code and overrides only what differs. The static helpers
 * read back what the clerk sees, and show sets the inputs without running anything. Each test
 * opens its window with openLedger first and stops on a null result.
 */
#include "BooksFixture.h"

#include "app/MenuTable.h"
#include "books/TaxpayerLedgers.h"
#include "office/pendaftarangrid.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QLabel>
#include <QLineEdit>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// Hotel Kenanga's year 2024: January's return paid in two receipts equal in
// date, label and amount (and an interest receipt of that month), February's
// return paid once and assessed for an underpayment that was paid, three
// instalments of March (two paid), an instalment of the restaurant tax in the
// same period, and an advertisement underpayment.
class TaxpayerLedgerTest : public testsupport::BooksTest {
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // account builds the account-code columns of a row: PEND and PAD are fixed, and the three
        // arguments fill PJK, AYT and JEN in that order.
        auto account = [](int pjk, int ayt, int jen) {
            return QVariantMap{{QStringLiteral("PEND"), 4},
                               {QStringLiteral("PAD"), 1},
                               {QStringLiteral("PJK"), pjk},
                               {QStringLiteral("AYT"), ayt},
                               {QStringLiteral("JEN"), jen}};
        };
        // with takes m by value, so the caller's map is untouched; a key present in both maps
        // takes the value from more, which is how each row overrides the shared defaults.
        auto with = [](QVariantMap m, const QVariantMap &more) {
            for (auto it = more.cbegin(); it != more.cend(); ++it)
                m.insert(it.key(), it.value());
            return m;
        };
        // Years are two-digit throughout: THP 24, and the 24 of THSKP and THSET, are the 2024 that
        // the expected dates show.
        const QString n = QStringLiteral("NOPOK"), thp = QStringLiteral("THP"), blp = QStringLiteral("BLP");
        // ret inserts a 2024 return for the given month, assessed on day 10 of the following
        // month; for month 2 that gives BLSKP 3 and the date 10/3/2024 expected in the grid.
        auto ret = [&](const char *table, qint64 nopok, int month, const QVariantMap &more) {
            insert(QString::fromLatin1(table), with(with(account(1, 1, 1), {{n, nopok},
                                                                            {thp, 24},
                                                                            {blp, month},
                                                                            {QStringLiteral("THSKP"), 24},
                                                                            {QStringLiteral("BLSKP"), month + 1},
                                                                            {QStringLiteral("HRSKP"), 10}}),
                                                    more));
        };
        ret("sptht", 1001, 1,
            {{QStringLiteral("PAJAK"), 1000000},
             {QStringLiteral("NOSKP"), 11},
             {QStringLiteral("NOSSP"), QStringLiteral("SSPD-11")}});
        // February's return also carries NOKB 5 and PAJAKP 900000, and the grid expects a second
        // row for it with document 5, tax 900.000 and the SSPD-KB receipt.
        ret("sptht", 1001, 2,
            {{QStringLiteral("PAJAK"), 800000},
             {QStringLiteral("NOSKP"), 12},
             {QStringLiteral("NOSSP"), QStringLiteral("SSPD-12")},
             {QStringLiteral("NOKB"), 5},
             {QStringLiteral("PAJAKP"), 900000}});
        // Taxpayer 1002's single return is what the second print, made without View, must show as
        // 400.000.
        ret("sptht", 1002, 1, {{QStringLiteral("PAJAK"), 400000}, {QStringLiteral("NOSKP"), 21}});
        // This row has AYT 4 and BLP 0. Under Pajak Reklame the grid shows it with an empty date
        // and tax 0, although PAJAK and PAJAKP are set here.
        insert(QStringLiteral("sptre"), with(account(1, 4, 1), {{n, 1001},
                                                                {thp, 24},
                                                                {blp, 0},
                                                                {QStringLiteral("NOKB"), 7},
                                                                {QStringLiteral("PAJAKP"), 2000000},
                                                                {QStringLiteral("PAJAK"), 1500000}}));

        // receipt records a 2024 payment made on day hr of month bl. Its slip number, NMSU label
        // and amount fill the grid's right-hand columns, and more adds AYSU or KEP to receipts for
        // an assessment or an instalment.
        auto receipt = [&](qint64 nopok, int month, const QVariantMap &acct, const char *slip, int bl, int hr,
                           qint64 amount, const char *nmsu, const QVariantMap &more = {}) {
            addReceipt(with(with(acct, {{n, nopok},
                                        {thp, 24},
                                        {blp, month},
                                        {QStringLiteral("NOSSP"), QString::fromLatin1(slip)},
                                        {QStringLiteral("THSET"), 24},
                                        {QStringLiteral("BLSET"), bl},
                                        {QStringLiteral("HRSET"), hr},
                                        {QStringLiteral("RPSET"), amount},
                                        {QStringLiteral("NMSU"), QString::fromLatin1(nmsu)}}),
                            more));
        };
        const QString aysu = QStringLiteral("AYSU"), kep = QStringLiteral("KEP");
        // The two January receipts agree in every column, and the grid must keep both; their
        // 500,000 each add up to the return's 1,000,000.
        receipt(1001, 1, account(1, 1, 1), "SSPD-11", 2, 10, 500000, "SPTPD");
        receipt(1001, 1, account(1, 1, 1), "SSPD-11", 2, 10, 500000, "SPTPD");
        // account(4, 6, 1) gives this receipt a PJK and AYT unlike those of the return, and the
        // expected grid has no row for it.
        receipt(1001, 1, account(4, 6, 1), "SSPD-11", 2, 10, 20000, "BNG SKP");
        receipt(1001, 2, account(1, 1, 1), "SSPD-12", 3, 15, 800000, "SPTPD");
        // AYSU K puts this receipt with the February underpayment: 100,000 paid on 2/4/2024, the
        // amount on the document-5 row.
        receipt(1001, 2, account(1, 1, 1), "SSPD-KB", 4, 2, 100000, "SKPDKB", {{aysu, QStringLiteral("K")}});
        // BLP 0 and AYT 4 match the advertisement row above, and it shows as that row's SSPD-RE
        // receipt of 150.000.
        receipt(1001, 0, account(1, 4, 1), "SSPD-RE", 4, 3, 150000, "SKPDKB", {{aysu, QStringLiteral("K")}});
        receipt(1002, 1, account(1, 1, 1), "SSPD-21", 2, 12, 400000, "SPTPD");
        // Instalments of March: the hotel's three, the restaurant's fourth.
        const struct {
            int ke, ayt;
            qint64 amount;
            int paidMonth; // 0: unpaid
        } instalments[] = {{1, 1, 300000, 4}, {2, 1, 300000, 5}, {3, 1, 300000, 0}, {4, 2, 250000, 4}};
        // Every instalment belongs to March (BLP 3) and is dated 1/4/2024 by HRSKP 1 and BLSKP 4,
        // the date on all three instalment rows.
        for (const auto &i : instalments) {
            insert(QStringLiteral("angsur"), with(account(1, i.ayt, 1), {{n, 1001},
                                                                         {thp, 24},
                                                                         {blp, 3},
                                                                         {QStringLiteral("KE"), i.ke},
                                                                         {QStringLiteral("THSKP"), 24},
                                                                         {QStringLiteral("BLSKP"), 4},
                                                                         {QStringLiteral("HRSKP"), 1},
                                                                         {QStringLiteral("RPANG"), i.amount}}));
            // Only paid instalments get a receipt. ke 3 is never paid, so the last branch of the
            // slip choice serves only ke 4. KEP carries ke, and the expected grid pairs A1 and A2
            // each with its own instalment.
            if (i.paidMonth)
                receipt(1001, 3, account(1, i.ayt, 1),
                        i.ke == 1   ? "SSPD-A1"
                        : i.ke == 2 ? "SSPD-A2"
                                    : "SSPD-A4",
                        i.paidMonth, 20, i.amount, "SKPD-A", {{aysu, QStringLiteral("A")}, {kep, i.ke}});
        }
    }

    // Finds the menu row by its window class and opens the window through that menu entry.
    // ADD_FAILURE does not stop the test, so callers must assert on the null return.
    QWidget *openLedger(const char *windowClass, const char *name)
    {
        for (const MenuTable::Row &row : MenuTable::rows())
            if (row.windowClass == QLatin1String(windowClass))
                return testsupport::openFromMenu(row.name, QString::fromLatin1(name));
        ADD_FAILURE() << "no menu entry opens " << windowClass;
        return nullptr;
    }
    // The grid as the clerk reads it, a line per row.
    static QStringList shownRows(QWidget *w)
    {
        auto *grid = child<platform::ui::DataGrid>(w, QStringLiteral("grid"));
        QStringList out;
        // rowCountShown bounds the rows, while every model column is read, empty ones included; an
        // unpaid instalment therefore ends in four empty fields.
        for (int r = 0; r < grid->rowCountShown(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                cells << grid->cellText(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QStringList totals(QWidget *w)
    {
        QStringList out;
        // The four currency edits in screen order, compared as formatted text with dots as
        // thousand separators.
        for (const char *name : {"cxCurrencyEdit1", "cxCurrencyEdit2", "cxCurrencyEdit3", "cxCurrencyEdit4"})
            out << child<QLineEdit>(w, QString::fromLatin1(name))->text();
        return out;
    }
    static QString label(QWidget *w, const char *name) { return child<QLabel>(w, QString::fromLatin1(name))->text(); }
    // Only sets the kind and the number; nothing here presses a key or a button, so the ledger
    // does not run.
    void show(QWidget *w, const char *kind, qint64 nopok)
    {
        choose(w, "lookpajak", QString::fromLatin1(kind));
        child<QLineEdit>(w, QStringLiteral("enomor"))->setText(QString::number(nopok));
    }
};

TEST_F(TaxpayerLedgerTest, TheLedgerSetsEachDocumentAgainstItsReceipts)
{
    QWidget *w = openLedger("TFormPembukuanPajakV2", "FormPembukuanPajakV2");
    ASSERT_NE(w, nullptr);
    show(w, "Pajak Hotel", 1001);
    // Enter in the number runs the ledger.
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("enomor")), Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Read against SetUp, the columns are month, document date, document number, tax, slip, paid
    // date, receipt label and amount. February appears twice: once for its return 12 and once for
    // underpayment 5.
    EXPECT_EQ(shownRows(w), (QStringList{
                                // Both receipts of January, each once; the interest receipt matches no return.
                                QStringLiteral("1|10/2/2024|11|1.000.000|SSPD-11|10/2/2024|SPTPD|500.000"),
                                QStringLiteral("1|10/2/2024|11|1.000.000|SSPD-11|10/2/2024|SPTPD|500.000"),
                                QStringLiteral("2|10/3/2024|12|800.000|SSPD-12|15/3/2024|SPTPD|800.000"),
                                QStringLiteral("2|10/3/2024|5|900.000|SSPD-KB|2/4/2024|SKPDKB|100.000"),
                                // The hotel's instalments, each with its own receipt; the unpaid one once.
                                QStringLiteral("3|1/4/2024||300.000|SSPD-A1|20/4/2024|SKPD-A|300.000"),
                                QStringLiteral("3|1/4/2024||300.000|SSPD-A2|20/5/2024|SKPD-A|300.000"),
                                QStringLiteral("3|1/4/2024||300.000||||"),
                            }));
    // Each document's tax once; the receipts; then the pair as the office has always had it.
    EXPECT_EQ(totals(w), (QStringList{QStringLiteral("3.600.000"), QStringLiteral("2.500.000"),
                                      QStringLiteral("2.500.000"), QStringLiteral("4.600.000")}));
    // The totals above add up as follows. First: 1,000,000 + 800,000 + 900,000 + 3 × 300,000 =
    // 3,600,000. Second and third: the six shown receipts, 2 × 500,000 + 800,000 + 100,000 + 2 ×
    // 300,000 = 2,500,000. Fourth: the tax column as shown, with January counted on both rows,
    // 2,000,000 + 800,000 + 900,000 + 900,000 = 4,600,000.
    EXPECT_EQ(label(w, "cxDBLabel1"), QStringLiteral("Hotel Kenanga"));

    // The print: the first row (by document type) is of a month; the rendered totals.
    press(w, "cxButton3");
    // A preview means the print ran; if there is none, the collected messages are printed to show
    // why it stopped.
    ASSERT_EQ(previews.count(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(LoadedTemplatePath().endsWith(QStringLiteral("PAJAK WP PERTAHUNv2.fr3")));
    QStringList page = printedTexts();
    // The page must repeat the first two screen totals, the owner line and the print date.
    for (const char *text : {"3.600.000", "2.500.000", "Nama: Hotel Kenanga   Pemilik: ", "06 Maret 2024"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n"
                                                              << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("PEMBUKUAN PAJAK HOTEL WAJIB PAJAK PER TAHUN")));

    // Another number typed without View: the print is of that taxpayer.
    child<QLineEdit>(w, QStringLiteral("enomor"))->setText(QStringLiteral("1002"));
    // The number changed without View, yet the print must be of 1002, not of the 1001 still on
    // screen.
    press(w, "cxButton3");
    ASSERT_EQ(previews.count(), 2);
    page = printedTexts();
    EXPECT_TRUE(page.contains(QStringLiteral("Nama: Hotel Dahlia   Pemilik: ")))
        << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("400.000")));

    // The advertisement underpayment: a yearly row, tax 0.
    show(w, "Pajak Reklame", 1001);
    // cxButton2 is View; under Pajak Reklame the yearly row stands alone.
    press(w, "cxButton2");
    EXPECT_EQ(shownRows(w), QStringList{QStringLiteral("0||7|0|SSPD-RE|3/4/2024|SKPDKB|150.000")});
    press(w, "cxButton3");
    ASSERT_EQ(previews.count(), 3);
    // Reklame prints through the v3 template, and its page lacks the heading that names the kind.
    EXPECT_TRUE(LoadedTemplatePath().endsWith(QStringLiteral("PAJAK WP PERTAHUNv3.fr3")));
    EXPECT_FALSE(printedTexts().contains(QStringLiteral("PEMBUKUAN PAJAK REKLAME WAJIB PAJAK PER TAHUN")));
}

TEST_F(TaxpayerLedgerTest, BadInputsStopBeforeAnyStatement)
{
    QWidget *w = openLedger("TFormPembukuanPajakV2", "FormPembukuanPajakV2");
    ASSERT_NE(w, nullptr);
    // Each bad input is tried with View (cxButton2) and with Print (cxButton3).
    const struct {
        const char *kind, *number, *message;
    } cases[] = {
        {nullptr, "1001", "Pajak harus ditentukan...!!!"},
        {"Pajak Hotel", "", "Nopok harus ditentukan...!!!"},
        {"Pajak Penerangan Jalan", "1001", "Data tidak ditemukan"}, // a kind without returns
        {"Pajak Hotel", "9999", "Wajib Pajak dengan No. Pokok ini tidak terdaftar...!!!"},
        {"Pajak Hotel", "2001", "Data tidak ditemukan"}, // nothing in that year
    };
    // Messages are cleared before each press, so exactly one message is expected, with no preview
    // and an empty grid.
    for (const auto &c : cases)
        for (const char *button : {"cxButton2", "cxButton3"}) {
            SCOPED_TRACE(testing::Message() << c.message << " " << button);
            // A null kind means no choice at all. clearChoice restores that, since an earlier pass
            // leaves a kind chosen.
            if (c.kind)
                choose(w, "lookpajak", QString::fromLatin1(c.kind));
            else
                child<platform::ui::LookupCombo>(w, QStringLiteral("lookpajak"))->clearChoice();
            child<QLineEdit>(w, QStringLiteral("enomor"))->setText(QString::fromLatin1(c.number));
            messages.clear();
            press(w, button);
            EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(previews.count(), 0);
            EXPECT_TRUE(shownRows(w).isEmpty());
        }
    // Letters are refused in the number, typed or pasted.
    child<QLineEdit>(w, QStringLiteral("enomor"))->clear();
    messages.clear();
    // type sends keystrokes, so the field's own check runs; the message and the missing a both
    // show the letter was refused.
    type(w, "enomor", QStringLiteral("10a1"));
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("enomor"))->text().contains(QLatin1Char('a')));
}

TEST_F(TaxpayerLedgerTest, TheSearchHandsTheChosenNumberToTheLedger)
{
    QWidget *w = openLedger("TFormPembukuanPajakV2", "FormPembukuanPajakV2");
    ASSERT_NE(w, nullptr);
    // cxButton5 opens the registration search, whose lblpenanda is expected to read 3 when it is
    // opened from this ledger.
    press(w, "cxButton5");
    QWidget *search = platform::ui::Frame::find(QStringLiteral("fpendaftarancari"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(label(search, "lblpenanda"), QStringLiteral("3"));
    type(search, "nomor", QStringLiteral("1002"));
    press(search, "btcari");
    // Events are processed before the lookup so that a window opened by btcari has appeared.
    testsupport::processEvents();
    QWidget *grid = platform::ui::Frame::find(QStringLiteral("fpendaftarangrid"));
    ASSERT_NE(grid, nullptr);
    press(grid, "btcetak"); // "Pilih Data"
    QWidget *ledger = platform::ui::Frame::find(QStringLiteral("FormPembukuanPajakV2"));
    ASSERT_NE(ledger, nullptr);
    // Choosing a row fills the ledger's number but leaves running the ledger to the clerk.
    EXPECT_EQ(child<QLineEdit>(ledger, QStringLiteral("enomor"))->text(), QStringLiteral("1002"));
    EXPECT_TRUE(shownRows(ledger).isEmpty()) << "the ledger is not run";
}

TEST_F(TaxpayerLedgerTest, TheOlderLedgerListsTheReturnRowsWithTheirReceipts)
{
    QWidget *w = openLedger("TFormPembukuanPajak", "FormPembukuanPajak");
    ASSERT_NE(w, nullptr);
    show(w, "Pajak Hotel", 1001);
    press(w, "cxButton2");
    // The older window keeps its rows in the ZQdataview query. jumlah of row 1 is read raw, so it
    // shows 100000 unformatted.
    EXPECT_EQ(
        platform::db::displayText(
            w->findChild<platform::db::Query *>(QStringLiteral("ZQdataview"))->valueAt(1, QStringLiteral("jumlah"))),
        QStringLiteral("100000"));
    // 1,800,000 is 1001's two hotel returns, 1,000,000 + 800,000; this window leaves the middle
    // two totals at 0.
    EXPECT_EQ(totals(w), (QStringList{QStringLiteral("1.800.000"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("100.000")}));
    EXPECT_EQ(label(w, "cxDBLabel1"), QStringLiteral("Hotel Kenanga"));
    press(w, "cxButton3");
    ASSERT_EQ(previews.count(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList page = printedTexts();
    EXPECT_TRUE(page.contains(QStringLiteral("1.800.000"))) << page.join(QLatin1Char('\n')).toStdString();
}

} // namespace
