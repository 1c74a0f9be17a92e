/*
 * Drives the printed lists of issued letters through their list windows and checks which rows
 * reach the report query and the preview. Each test seeds returns and letter rows with the
 * fixture's addReturn, dated and insert helpers, then opens a list window from its menu entry. The
 * print helper fills the filters and presses the print button. Results are read from ShellHost's
 * ZQreport rows and from the captured previews and messages. Previews and messages build up across
 * prints, so each check clears them before it prints.
 */
#include "FollowupFixture.h"

#include "services/ShellHost.h"

using testsupport::child;
using testsupport::IdentifierFaults;
using testsupport::press;
using testsupport::type;

namespace {

class LetterListsTest : public testsupport::FollowupTest {
protected:
    QWidget *openList(const char *entry, const char *name) { return testsupport::openFromMenu(entry, name); }
    // Prints the list of the tax year for the issue date (or, with none, the small edits).
    void print(QWidget *w, int taxYear, const QString &date, const QString &y = {}, const QString &m = {},
               const QString &d = {})
    {
        // The tax year is chosen by picking 1 January of that year in the year picker. The 1999
        // case below still prints once, but with no rows.
        pick(w, "datetahun", QDate(taxYear, 1, 1));
        // An empty issue date hands the filter to the three small year, month and day edits. The
        // rules test shows that a filled date wins over them.
        type(w, "datecetak", date);
        type(w, "Edit1", y);
        type(w, "Edit2", m);
        type(w, "Edit3", d);
        press(w, "cxButton1");
    }
};

TEST_F(LetterListsTest, UnderpaymentsByDayMonthAndYearInNumberOrder)
{
    // Stores an underpayment letter on a hotel return of the given taxpayer and month, issued on
    // the given date, with an amount of 1000 per number. The last argument is the two-digit return
    // year.
    auto kb = [&](qint64 nopok, int month, int nokb, const QDate &issued, int year = 24) {
        QVariantMap row = dated(QStringLiteral("KB"), issued, {{QStringLiteral("RPKB"), 1000 * nokb}});
        // A zero number leaves NOKB out of the row, and such a letter never shows in any case
        // below.
        if (nokb)
            row.insert(QStringLiteral("NOKB"), nokb);
        addReturn(QStringLiteral("sptht"), month, 0, row, nopok, year);
    };
    kb(Nopok, 1, 10, QDate(2024, 3, 5));
    kb(Other, 1, 9, QDate(2024, 3, 5));
    kb(Nopok, 2, 0, QDate(2024, 3, 5));      // no number: never listed
    kb(Other, 2, 11, QDate(2024, 3, 6));     // another day of March
    kb(Nopok, 3, 12, QDate(2024, 7, 1));     // issued in July
    kb(Nopok, 12, 2, QDate(2024, 3, 5), 23); // a return of 2023 issued in 2024
    // A restaurant letter numbered 1, issued on 5 March. It never appears, because the hotel
    // account is chosen below and each tax kind reads only its own return table.
    addReturn(QStringLiteral("sptrm"), 1, 0,
              dated(QStringLiteral("KB"), QDate(2024, 3, 5), {{QStringLiteral("NOKB"), 1}}));
    QWidget *w = openList("ttp2_PenerbitanPajak_SKPDKB_DaftarSKPDKB", "cetakSKPDKB");
    ASSERT_NE(w, nullptr);
    testsupport::choose(w, "cbrekening", QStringLiteral("Pajak Hotel"));
    // Traced against the seeded letters: 5 March gives 9 and 10, in number order even though 10
    // was added first. Year 24 with month 3 adds 11 from 6 March. Year 24 alone also adds 12 from
    // July. Year 24 with day 6 keeps only 11. Tax year 2023 finds only the 2023 return's letter 2.
    const struct {
        int taxYear;
        const char *date, *y, *m, *d;
        QList<int> listed;
    } cases[] = {
        {2024, "05/03/2024", "", "", "", {9, 10}},
        {2024, "", "24", "3", "", {9, 10, 11}},
        {2024, "", "24", "", "", {9, 10, 11, 12}},
        {2024, "", "24", "", "6", {11}},
        {2023, "", "24", "", "", {2}},
        {1999, "", "24", "", "", {}},
    };
    for (const auto &c : cases) {
        // Cleared so the count below covers this print alone.
        previews.clear();
        print(w, c.taxYear, QString::fromLatin1(c.date), QString::fromLatin1(c.y), QString::fromLatin1(c.m),
              QString::fromLatin1(c.d));
        // Exactly one preview is required even when no row is listed: an empty underpayment list
        // still prints.
        ASSERT_EQ(previews.count(), 1) << c.date << c.y << c.m << c.d;
        QList<int> got;
        // The shared host's report query holds the rows of the last print, so it is read right
        // after each print.
        auto *rows = ShellHost::instance()->ZQreport;
        for (int i = 0; i < rows->recordCount(); ++i)
            got << rows->valueAt(i, QStringLiteral("NOKB")).toInt();
        EXPECT_EQ(got, c.listed) << c.taxYear << " " << c.date << c.y << c.m << c.d;
    }
    // The report header gets the upper-case title of the chosen tax kind, in the same way as
    // TaxKindTitle in the rules test.
    EXPECT_EQ(ShellHost::instance()->ZQvreport->asString(QStringLiteral("judul")), QStringLiteral("HOTEL"));
    EXPECT_TRUE(previewText().contains(QStringLiteral("HOTEL"))) << previewText().toStdString();
    // Under NPWPD each taxpayer's registration identifier.
    print(w, 2024, QStringLiteral("05/03/2024"));
    // Both taxpayers with letters on 5 March must appear with their registration identifiers. The
    // check passes when IdentifierFaults returns an empty list for the pipe-split preview.
    EXPECT_EQ(IdentifierFaults(previewText().split(QLatin1Char('|')),
                               {QStringLiteral("P.1.0001234.2.5"), QStringLiteral("P.1.0005678.2.5")}),
              QStringList());

    // A stray text in the number column (possible in the embedded file) is left out, not a failure.
    if (!onPostgres()) {
        // Only the embedded database lets text into the number column. Turning 10 into 'x1' leaves
        // 9 as the only row of 5 March.
        exec(QStringLiteral("UPDATE \"sptht\" SET NOKB = 'x1' WHERE NOKB = 10"));
        previews.clear();
        print(w, 2024, QStringLiteral("05/03/2024"));
        ASSERT_EQ(ShellHost::instance()->ZQreport->recordCount(), 1);
    }
    // A tax kind without a return table.
    messages.clear();
    // Street lighting has no return table, so printing must give the refusal and no preview.
    testsupport::choose(w, "cbrekening", QStringLiteral("Pajak Penerangan Jalan"));
    previews.clear();
    print(w, 2024, QStringLiteral("05/03/2024"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Jenis pajak ini tidak mempunyai tabel SPT...!!!")});
    EXPECT_EQ(previews.count(), 0);
}

// The four list kinds are checked against the same seeded day. Each list must read only its own
// letter number.
TEST_F(LetterListsTest, EachListWantsAnIssueDateAndReadsItsOwnLetters)
{
    // An instalment decision of the hotel return and a nil assessment, both of 5 March 2024.
    addReturn(QStringLiteral("sptht"), 1, 0,
              dated(QStringLiteral("ANG"), QDate(2024, 3, 5),
                    dated(QStringLiteral("NI"), QDate(2024, 3, 5),
                          {{QStringLiteral("NOANG"), 4}, {QStringLiteral("NONI"), 6}})));
    // A billboard's guarantee number in NOANG without a decision date is no decision.
    insert(QStringLiteral("sptre"), {{QStringLiteral("NOPOK"), Nopok},
                                     {QStringLiteral("THP"), 24},
                                     {QStringLiteral("KE"), 1},
                                     {QStringLiteral("NOANG"), 77}});
    // The overpayment row's year, month and day columns (24, 3, 5) place it on 5 March, so the
    // overpayment list shows number 3.
    insert(QStringLiteral("reflebihbayar"), {{QStringLiteral("REFLEBIHBAYAR_NOPOK"), Nopok},
                                             {QStringLiteral("REFLEBIHBAYAR_THP"), 24},
                                             {QStringLiteral("REFLEBIHBAYAR_BLP"), 1},
                                             {QStringLiteral("REFLEBIHBAYAR_AYT"), 1},
                                             {QStringLiteral("REFLEBIHBAYAR_NOLB"), 3},
                                             {QStringLiteral("REFLEBIHBAYAR_THLB"), 24},
                                             {QStringLiteral("REFLEBIHBAYAR_BLLB"), 3},
                                             {QStringLiteral("REFLEBIHBAYAR_HRLB"), 5}});
    // No underpayment letter is seeded, so that list expects no rows. Each other list expects one
    // row carrying the given number in its own number column.
    const struct {
        const char *entry, *name, *number;
        int listed;
    } lists[] = {
        {"ttp2_PenerbitanPajak_SKPDKB_DaftarSKPDKB", "cetakSKPDKB", "NOKB", 0},
        {"ttp5_DaftarAngsuran", "FormcetakdaftarAngsuran", "NOANG", 4},
        {"ttp2_PenerbitanPajak_SKPDLB_DaftarSKPDLB", "cetakSKPDLB", "REFLEBIHBAYAR_NOLB", 3},
        {"ttp2_PenerbitanPajak_SKPDNihil_daftarSKPDNihil", "cetakSKPDNihil", "NONI", 6},
    };
    for (const auto &l : lists) {
        QWidget *w = openList(l.entry, l.name);
        ASSERT_NE(w, nullptr) << l.name;
        // The date shows today when the window opens.
        EXPECT_EQ(text(w, "datecetak"), QStringLiteral("20/05/2024")) << l.name;
        messages.clear();
        previews.clear();
        // An empty issue date with all small edits empty is refused before any query runs.
        print(w, 2024, QString());
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal Cetak Harus Diisi...!!!")}) << l.name;
        EXPECT_EQ(previews.count(), 0) << l.name;
        print(w, 2024, QStringLiteral("05/03/2024"));
        auto *rows = ShellHost::instance()->ZQreport;
        // An empty underpayment list still prints one preview. The nil list below behaves
        // differently.
        if (l.listed == 0) {
            EXPECT_EQ(rows->recordCount(), 0) << l.name;
            EXPECT_EQ(previews.count(), 1) << l.name; // an empty list prints empty
        } else {
            ASSERT_EQ(rows->recordCount(), 1) << l.name;
            EXPECT_EQ(rows->valueAt(0, QString::fromLatin1(l.number)).toInt(), l.listed) << l.name;
            EXPECT_EQ(IdentifierFaults(previewText().split(QLatin1Char('|')), {QStringLiteral("P.1.0001234.2.5")}),
                      QStringList())
                << l.name;
        }
    }
    // The empty nil list is told, not printed.
    QWidget *nil = openList("ttp2_PenerbitanPajak_SKPDNihil_daftarSKPDNihil", "cetakSKPDNihil");
    messages.clear();
    previews.clear();
    // No nil letter exists on 6 March. Unlike the underpayment list, this list reports the empty
    // result and prints nothing.
    print(nil, 2024, QStringLiteral("06/03/2024"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tidak ada data ditemukan...!!!")});
    EXPECT_EQ(previews.count(), 0);
}

} // namespace
