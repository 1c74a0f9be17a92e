/*
 * Drives one window as a user would, through its widgets. Opened from one menu entry it copies tax
 * returns of a month into a later month, and from the other it prints reminder letters. The tests
 * check the rows written to "sptht", the messages shown, the status panel and the captured
 * previews. The fixture's helpers stand for the user's steps: search sets tax kind and period and
 * presses the search button, tick checks grid rows by taxpayer number, and copyTo opens the target
 * panel, sets the period and confirms. Ticking and copying act on the grid's current rows, so a
 * search comes first.
 */
#include "SearchFixture.h"

#include "returns/USalinSPT.h"

#include <QStandardItemModel>
#include <QTableView>

using platform::ui::Frame;
using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

const QString CopyEntry = QStringLiteral("pdp2_SalindanCetakPeringatanPajak_SalinDariBulanSebelumnya");
const QString LetterEntry = QStringLiteral("pdp2_SalindanCetakPeringatanPajak_CetakSuratTeguran");

class CopyReturnsTest : public testsupport::SearchTest {
protected:
    // Both entries open the same form class, and the last test shows the second entry reusing a
    // window that is already open.
    TFormSalinSPT *openWindow(const QString &entry)
    {
        return testsupport::openFromMenu<TFormSalinSPT>(entry, QStringLiteral("FormSalinSPT"));
    }
    // Lists the returns of the tax kind and period ("Cari").
    void search(TFormSalinSPT *w, const char *kind, int year, int month)
    {
        choose(w, "lookpajak", QString::fromLatin1(kind));
        // Day 1 is set, and the period is the month of date1.
        child<QDateEdit>(w, QStringLiteral("date1"))->setDate(QDate(year, month, 1));
        press(w, "cxButton2");
    }
    static QStandardItemModel *list(TFormSalinSPT *w)
    {
        // The grid's model, whose column indexes come from TFormSalinSPT's Nopok and Tick
        // constants.
        return qobject_cast<QStandardItemModel *>(child<QTableView>(w, QStringLiteral("grid"))->model());
    }
    static QStringList listed(TFormSalinSPT *w)
    {
        QStringList numbers;
        for (int r = 0; r < list(w)->rowCount(); ++r)
            numbers << list(w)->item(r, TFormSalinSPT::Nopok)->text();
        return numbers;
    }
    static void tick(TFormSalinSPT *w, qint64 nopok)
    {
        // Checks every row with that number, not just the first. The test with two rows of 12
        // relies on this.
        for (int r = 0; r < list(w)->rowCount(); ++r)
            if (list(w)->item(r, TFormSalinSPT::Nopok)->text() == QString::number(nopok))
                list(w)->item(r, TFormSalinSPT::Tick)->setCheckState(Qt::Checked);
    }
    // "Proses Salin >>", the target period, "OK".
    static void copyTo(TFormSalinSPT *w, int year, int month)
    {
        press(w, "cxButton1");
        // cxButton1 must reveal cxGroupBox2, where the target dates are set.
        EXPECT_TRUE(child<QWidget>(w, QStringLiteral("cxGroupBox2"))->isVisibleTo(w));
        // The expectations below show that only the year of datetargettahun and the month of
        // datetargetbulan take effect. The fixed November 30 and year 2000 in these dates never
        // appear in a written row.
        child<QDateEdit>(w, QStringLiteral("datetargettahun"))->setDate(QDate(year, 11, 30));
        child<QDateEdit>(w, QStringLiteral("datetargetbulan"))->setDate(QDate(2000, month, 15));
        press(w, "cxButton7");
    }
    // The hotel rows of a period: "nopok" for each, in number order.
    QStringList hotelTaxpayers(int thp, int blp)
    {
        platform::db::Query q;
        // The tests store 2014 as THP 14 and April as BLP 4.
        q.setSql(QStringLiteral("select NOPOK from \"sptht\" where THP = :thp and BLP = :blp order by NOPOK"));
        q.bind(QStringLiteral("thp"), thp);
        q.bind(QStringLiteral("blp"), blp);
        q.open();
        QStringList numbers;
        for (int r = 0; r < q.recordCount(); ++r)
            numbers << platform::db::displayText(q.valueAt(r, 0));
        return numbers;
    }
    QString hotel(qint64 nopok, int thp, int blp, const char *columns)
    {
        QStringList texts;
        // Runs one query per column name, with the name placed into the SQL and the key bound. The
        // results are joined with '|', and an empty column gives empty text, as in "|||20".
        for (const QString &c : QString::fromLatin1(columns).split(QLatin1Char(',')))
            texts << platform::db::displayText(
                scalar(QStringLiteral("select %1 from \"sptht\" where NOPOK = :p0 and THP = :p1 and BLP = :p2").arg(c),
                       {nopok, thp, blp}));
        return texts.join(QLatin1Char('|'));
    }
    // Every insert of the taxpayer's rows into the table fails.
    void failInsertsOf(const char *table, qint64 nopok)
    {
        const QString t = QString::fromLatin1(table);
        // Postgres needs a trigger function, while the other branch uses an inline trigger with
        // WHEN and RAISE(ABORT). Either way, only the chosen taxpayer's inserts into that table
        // fail.
        if (onPostgres()) {
            exec(QStringLiteral("CREATE FUNCTION fail_one() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.nopok "
                                "= %1 THEN RAISE EXCEPTION 'injected failure on %2'; END IF; RETURN NEW; END $$")
                     .arg(nopok)
                     .arg(t));
            exec(QStringLiteral("CREATE TRIGGER fail_one BEFORE INSERT ON \"%1\" FOR EACH ROW EXECUTE FUNCTION "
                                "fail_one()")
                     .arg(t));
        } else {
            exec(QStringLiteral("CREATE TRIGGER fail_one BEFORE INSERT ON \"%1\" WHEN NEW.NOPOK = %2 BEGIN SELECT "
                                "RAISE(ABORT, 'injected failure on %1'); END")
                     .arg(t)
                     .arg(nopok));
        }
    }
};

// Copying one March return into April 2014 yields a placeholder. It keeps the return's
// classification columns and AYSPT and AYSKP, runs from the 1st to the 30th of April, and leaves
// the filed numbers and amounts empty.
TEST_F(CopyReturnsTest, APlaceholderTakesTheReturnsColumnsAndTheTargetMonthsDates)
{
    addReturn("sptht", 12, 14, 3,
              {{QStringLiteral("KE"), 2},
               {QStringLiteral("AYSPT"), 6},
               {QStringLiteral("AYSKP"), 8},
               {QStringLiteral("NOSSP"), QStringLiteral("SSP-1")},
               {QStringLiteral("RPSSP"), 200000}});
    TFormSalinSPT *w = openWindow(CopyEntry);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Salin SPTPD"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btteguransemua"))->isVisibleTo(w));
    search(w, "Pajak Hotel", 2014, 3);
    // The return has NOSSP and RPSSP set, yet it is still listed for copying.
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("12")}) << "a paid return is copied too";
    tick(w, 12);
    copyTo(w, 2014, 4);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("1 data diproses "));
    EXPECT_EQ(
        hotel(12, 14, 4, "HRP,KE,PR,GOL,KEC,KEL,URS,PEM,ORG,PRG,KGT,DIN,BID,PEND,PAD,PJK,AYT,JEN,SUB,CARA,TARIFPC"),
        QStringLiteral("0|2|P|3|1|2|1|20|1|20|26|0|0|4|1|1|1|1|0|S|10"));
    // The placeholder runs from day 1 to day 30 of April 2014, with 6 and 8 carried from the
    // source's AYSPT and AYSKP.
    EXPECT_EQ(hotel(12, 14, 4,
                    "THMUJ,BLMUJ,HRMUJ,THAKJ,BLAKJ,HRAKJ,THSPT,BLSPT,HRSPT,AYSPT,THBSPT,BLBSPT,HRBSPT,THTSPT,BLTSPT,"
                    "HRTSPT,THESPT,BLESPT,HRESPT,AYSKP,RPOMZ"),
              QStringLiteral("14|4|1|14|4|30|14|4|1|6|14|4|10|14|4|1|14|4|0|8|0"))
        << "due on the 10th of the target month itself";
    EXPECT_EQ(hotel(12, 14, 4, "PAJAK,RPSKP,NOSPT,NOSSP,RPSSP,BUSPT,JUMHR,THBSKP"), QStringLiteral("|||||||"))
        << "nothing else";
    EXPECT_TRUE(audit().isEmpty());

    // The last day of a February.
    for (const auto &[year, last] : {std::pair{2015, "28"}, std::pair{2016, "29"}}) {
        // 2015 is not a leap year and ends February on the 28th, while 2016 ends it on the 29th.
        // year - 2000 gives the THP of 15 and 16.
        copyTo(w, year, 2);
        EXPECT_EQ(hotel(12, year - 2000, 2, "HRAKJ"), QString::fromLatin1(last));
    }
}

TEST_F(CopyReturnsTest, OnlyTheTickedReturnsAreCopiedAndNoneTwice)
{
    for (qint64 nopok : {12, 15, 20})
        addReturn("sptht", nopok, 14, 3);
    // Taxpayer 12 already has an April row, so its copy is refused with a message while 20 is
    // still copied.
    addReturn("sptht", 12, 14, 4, {{QStringLiteral("HRP"), 9}}); // a return of one day in the target month
    TFormSalinSPT *w = openWindow(CopyEntry);
    ASSERT_NE(w, nullptr);
    search(w, "Pajak Hotel", 2014, 3);
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("20")}));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("3 data ditampilkan "));
    tick(w, 12);
    tick(w, 20);
    copyTo(w, 2014, 4);
    // After a copy the grid keeps only the ticked rows.
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("12"), QStringLiteral("20")})) << "the unticked row goes";
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(" data dengan nopok 12 sudah ada, tidak bs diproses lagi...???")});
    // The status counts both ticked rows, including the refused one.
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("2 data diproses "));
    EXPECT_EQ(hotelTaxpayers(14, 4), (QStringList{QStringLiteral("12"), QStringLiteral("20")}));
    // 20's source row set no KE, AYSPT or AYSKP, so the copy leaves them empty as well.
    EXPECT_EQ(hotel(20, 14, 4, "KE,AYSPT,AYSKP,NOPOK"), QStringLiteral("|||20")) << "empty columns stay empty";

    // The same copy again writes nothing.
    messages.clear();
    copyTo(w, 2014, 4);
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral(" data dengan nopok 12 sudah ada, tidak bs diproses lagi...???"),
                           QStringLiteral(" data dengan nopok 20 sudah ada, tidak bs diproses lagi...???")}));
    EXPECT_EQ(hotelTaxpayers(14, 4), (QStringList{QStringLiteral("12"), QStringLiteral("20")}));
    // Three March rows, 12's earlier April row and 20's new April row make five.
    EXPECT_EQ(count("sptht"), 5);

    // "Centang Semua", and a target not later than the month copied.
    search(w, "Pajak Hotel", 2014, 3);
    // cek1 ticks every listed row.
    child<QCheckBox>(w, QStringLiteral("cek1"))->setChecked(true);
    messages.clear();
    // A target equal to the copied month is refused with a message, and no row is written.
    copyTo(w, 2014, 3);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Masa Penetapan harus sesudah Masa Pajak yang disalin...!!!")});
    EXPECT_EQ(count("sptht"), 5);
    copyTo(w, 2014, 5);
    EXPECT_EQ(hotelTaxpayers(14, 5), (QStringList{QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("20")}));
}

TEST_F(CopyReturnsTest, TheSecondTickedRowOfATaxpayerMeetsThePlaceholderOfTheFirst)
{
    // Taxpayer 12 has a monthly return and one of a single day in March; 15 and 20 one each.
    addReturn("sptht", 12, 14, 3, {{QStringLiteral("HRSPT"), 1}});
    addReturn("sptht", 12, 14, 3, {{QStringLiteral("HRP"), 9}, {QStringLiteral("HRSPT"), 2}});
    addReturn("sptht", 15, 14, 3, {{QStringLiteral("HRSPT"), 3}});
    addReturn("sptht", 20, 14, 3, {{QStringLiteral("HRSPT"), 4}});
    TFormSalinSPT *w = openWindow(CopyEntry);
    ASSERT_NE(w, nullptr);
    search(w, "Pajak Hotel", 2014, 3);
    ASSERT_EQ(listed(w),
              (QStringList{QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("20")}));
    // tick matches by number, so both rows of 12 are ticked and three rows take part in the copy.
    tick(w, 12); // both rows of 12
    tick(w, 20);
    copyTo(w, 2014, 4);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(" data dengan nopok 12 sudah ada, tidak bs diproses lagi...???")})
        << "said once, for the second row of 12 alone";
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("3 data diproses "));
    EXPECT_EQ(hotelTaxpayers(14, 4), (QStringList{QStringLiteral("12"), QStringLiteral("20")}))
        << "the copy went on after the refused row";
    // 12 ends up with a single April row, and its HRP is 0.
    EXPECT_EQ(hotel(12, 14, 4, "HRP,HRSPT"), QStringLiteral("0|1")) << "one placeholder of the month for 12";
}

TEST_F(CopyReturnsTest, TheFiltersChooseTheReturnsListed)
{
    // Taxpayer 0 has a March return but is never listed.
    for (qint64 nopok : {0, 12, 15, 20})
        addReturn("sptht", nopok, 14, 3);
    // 15's February return lies outside the searched March.
    addReturn("sptht", 15, 14, 2);
    // Moves taxpayer 20 under the business type that the "Hotel Melati" choice finds.
    exec(QStringLiteral("update \"wpr\" set BBU = 'HTL2' where NOPOK = 20"));
    // Each case sets one filter and gives the numbers listed, separated by spaces. For example,
    // "015" in enomor still finds 15, and the district "Utara" finds 12 and 20.
    const struct {
        const char *what;
        std::function<void(TFormSalinSPT *)> fill;
        const char *expected;
    } cases[] = {
        {"no filter but 0 never", [](TFormSalinSPT *) {}, "12 15 20"},
        {"number list", [](TFormSalinSPT *w) { type(w, "enomor", QStringLiteral("12,15")); }, "12 15"},
        {"one number", [](TFormSalinSPT *w) { type(w, "enomor", QStringLiteral("015")); }, "15"},
        {"business district", [](TFormSalinSPT *w) { choose(w, "lookkec", QStringLiteral("Utara")); }, "12 20"},
        {"village within its district",
         [](TFormSalinSPT *w) { choose(w, "lookkel", QStringLiteral("Sukamaju (Selatan)")); }, "15"},
        {"business type", [](TFormSalinSPT *w) { choose(w, "lookbu", QStringLiteral("Hotel Melati")); }, "20"},
    };
    TFormSalinSPT *w = openWindow(CopyEntry);
    ASSERT_NE(w, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All filters are cleared before each case, so the listing shows only that case's filter.
        for (const char *name : {"lookkec", "lookkel", "lookbu"})
            child<platform::ui::LookupCombo>(w, QString::fromLatin1(name))->clearChoice();
        child<QLineEdit>(w, QStringLiteral("enomor"))->clear();
        c.fill(w);
        search(w, "Pajak Hotel", 2014, 3);
        EXPECT_EQ(listed(w), QString::fromLatin1(c.expected).split(QLatin1Char(' ')));
    }

    // Each refused search shows exactly one message. The causes are a number list holding more
    // than digits and commas, a list ending in a comma, no tax kind chosen, or a kind with no
    // returns in the period.
    const struct {
        const char *what;
        std::function<void(TFormSalinSPT *)> fill;
        QString message;
    } refused[] = {
        {"a number list with a statement",
         [](TFormSalinSPT *w) {
             child<QLineEdit>(w, QStringLiteral("enomor"))->setText(QStringLiteral("12) or (1=1"));
             choose(w, "lookpajak", QStringLiteral("Pajak Hotel"));
         },
         QStringLiteral("Nomor Pokok hanya boleh berisi angka; beberapa nomor dipisah dengan koma, misalnya "
                        "1,2,345...!!!")},
        {"a trailing comma",
         [](TFormSalinSPT *w) {
             child<QLineEdit>(w, QStringLiteral("enomor"))->setText(QStringLiteral("12,"));
             choose(w, "lookpajak", QStringLiteral("Pajak Hotel"));
         },
         QStringLiteral("Nomor Pokok hanya boleh berisi angka; beberapa nomor dipisah dengan koma, misalnya "
                        "1,2,345...!!!")},
        {"no tax kind",
         [](TFormSalinSPT *w) { child<platform::ui::LookupCombo>(w, QStringLiteral("lookpajak"))->clearChoice(); },
         QStringLiteral("Pajak harus ditentukan...!!!")},
        {"nothing found", [](TFormSalinSPT *w) { choose(w, "lookpajak", QStringLiteral("Pajak Parkir")); },
         QStringLiteral("Data tidak ditemukan")},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        child<QLineEdit>(w, QStringLiteral("enomor"))->clear();
        c.fill(w);
        messages.clear();
        press(w, "cxButton2");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
}

TEST_F(CopyReturnsTest, ACopyIsWholeOrNothing)
{
    for (qint64 nopok : {12, 15, 20})
        addReturn("sptht", nopok, 14, 3);
    TFormSalinSPT *w = openWindow(CopyEntry);
    ASSERT_NE(w, nullptr);
    search(w, "Pajak Hotel", 2014, 3);
    child<QCheckBox>(w, QStringLiteral("cek1"))->setChecked(true);
    // The trigger makes the insert for 15, the second of the three ticked rows, fail.
    failInsertsOf("sptht", 15); // the second placeholder
    copyTo(w, 2014, 4);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error);
    // There is no April row even for 12, inserted before the failure, so the copy's inserts are
    // undone together.
    EXPECT_TRUE(hotelTaxpayers(14, 4).isEmpty()) << "not even the first";
}

TEST_F(CopyReturnsTest, ReminderLettersNameEachTaxpayerStillMissingItsReturn)
{
    // Taxpayer 12 has a placeholder of one day beside the month's.
    addPlaceholder("sptht", 12, 24, 3);
    // This update runs while 12's first placeholder is its only row, so only that row gets HRP 5.
    exec(QStringLiteral("update \"sptht\" set HRP = 5 where NOPOK = 12"));
    for (qint64 nopok : {0, 12, 15, 20})
        addPlaceholder("sptht", nopok, 24, 3);
    // 20's PR of 'R' shows as the "R." prefix in its letter, where the others begin with "P.".
    exec(QStringLiteral("update \"sptht\" set PR = 'R' where NOPOK = 20"));
    addReturn("sptht", 15, 24, 2);      // filed: no letter
    addPlaceholder("sptht", 12, 24, 2); // another month
    TFormSalinSPT *w = openWindow(LetterEntry);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Cetak Surat Teguran SPTPD"));
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("btteguransemua"))->isVisibleTo(w));
    search(w, "Pajak Hotel", 2024, 3);
    // Taxpayer 0 is absent, and 12 appears twice, once for each of its March placeholders.
    EXPECT_EQ(listed(w),
              (QStringList{QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("12")}));
    tick(w, 12);
    tick(w, 20);
    press(w, "cxButton1");
    // A letter number in cxMaskEdit1 is required, and without it nothing is previewed.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nomor Surat harus diisi...")});
    EXPECT_EQ(previews.count(), 0);

    type(w, "cxMaskEdit1", QStringLiteral("973"));
    press(w, "cxButton1");
    ASSERT_EQ(previews.count(), 1);
    const testsupport::CapturedPreview &letters = previews.last();
    // Three ticked rows, two of them for 12, give two letters.
    ASSERT_EQ(letters.pageCount(), 2) << "one letter per ticked taxpayer, however many rows it has";
    const QString first = letters.page(0).join(QLatin1Char('\n')), second = letters.page(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(first.contains(QStringLiteral(": P.3.0000012.1.1"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral(": Hotel Mawar")));
    EXPECT_TRUE(first.contains(QStringLiteral("Nomor: 973")));
    EXPECT_TRUE(first.contains(QStringLiteral("Masa Pajak Maret 2024"))) << first.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral(": R.3.0000020.1.2"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral(": Losmen Indah")));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("4 Surat teguran diproses "));

    // Every placeholder of the period, whatever the list shows, but never taxpayer 0.
    type(w, "enomor", QStringLiteral("12"));
    press(w, "cxButton2");
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("12"), QStringLiteral("12")}));
    previews.clear();
    press(w, "btteguransemua");
    ASSERT_EQ(previews.count(), 1);
    QStringList named;
    // Only lines beginning ": " and holding ".3.00000" are collected, which are the taxpayer
    // number lines of the letters.
    for (int p = 0; p < previews.last().pageCount(); ++p)
        for (const QString &text : previews.last().page(p))
            if (text.startsWith(QStringLiteral(": ")) && text.contains(QStringLiteral(".3.00000")))
                named << text;
    EXPECT_EQ(named, (QStringList{QStringLiteral(": P.3.0000012.1.1"), QStringLiteral(": P.3.0000015.2.1"),
                                  QStringLiteral(": R.3.0000020.1.2")}));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("2 Surat teguran diproses "));

    // The other entry turns the open window into the copy, its list kept.
    EXPECT_EQ(openWindow(CopyEntry), w);
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("12"), QStringLiteral("12")}));
    EXPECT_EQ(child<QPushButton>(w, QStringLiteral("cxButton1"))->text(), QStringLiteral("Proses Salin >>"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btteguransemua"))->isVisibleTo(w));
    previews.clear();
    press(w, "btteguransemua");
    EXPECT_EQ(previews.count(), 0) << "no letters in the copy";
}

} // namespace
