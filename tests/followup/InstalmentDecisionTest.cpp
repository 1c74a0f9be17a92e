/*
 * Tests the instalment decision form and the followup operations behind it, on hotel returns of
 * March 2024. The main path searches a period, computes the surcharge, refuses bad counts and
 * dates, computes a schedule, saves it with a decision number, and prints both letters. Other
 * tests check that an unpaid schedule is replaced only when saved and keeps its number, that a
 * failing save leaves the old schedule, and that a paid schedule or another tax's schedule is
 * refused. The last test has two workstations take different numbers. hotelDecision builds a
 * decision directly for the operation-level tests and for the second workstation's job. The
 * helpers read the decision columns from sptht and the schedule rows from angsur.
 */
#include "InstalmentFixture.h"

#include "followup/InstalmentOperations.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QTableWidget>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// A decision of `count` instalments of 1,000,000 on the hotel return of March 2024.
followup::InstalmentDecision hotelDecision(qint64 nopok, int count)
{
    // The key names sptht, year 24 and month 3 of the given taxpayer, with day 0 for a monthly
    // return.
    followup::InstalmentDecision d;
    d.key.row = {QStringLiteral("sptht"), nopok, 24, 3, 0, std::nullopt};
    d.count = count;
    d.total = Money::rupiah(1000000);
    d.decided = d.requested = QDate(2024, 5, 20);
    d.schedule = followup::InstalmentSchedule({d.total, count, QDate(2024, 6, 1), d.requested, d.requested});
    // Numbering is by NOANG within sptht and THP 24, which is why the other year's 40 and the
    // sptrm 70 in the first test do not raise the next number.
    d.number.numbering = {QStringLiteral("sptht"), QStringLiteral("NOANG"), QStringLiteral("THP"), 24, {}};
    d.number.column = QStringLiteral("NOANG");
    d.number.noun = QStringLiteral("Angsuran");
    return d;
}

class InstalmentDecisionTest : public testsupport::InstalmentTest {
protected:
    // Opens the decision form through the hotel tax menu entry.
    QWidget *openHotel() { return testsupport::openFromMenu("ttp5_PajakHotel", "FormPenetapanAngsuranv2"); }
    // Types the decision's inputs and computes its schedule.
    void decide(QWidget *w, const QString &count, const QString &requested = QStringLiteral("05/04/2024"),
                const QString &firstDue = QStringLiteral("15/06/2024"))
    {
        type(w, "cxCurrencyEdit1", count);
        type(w, "cxDatepengajuanPermohonan", requested);
        type(w, "cxDatetglbtsskpd", firstDue);
        press(w, "bthitungangsuran");
    }
    // The table argument is ignored, so the same NOPOK, THP and BLP condition serves both sptht
    // and angsur.
    static QString where(const char * = "sptht", qint64 nopok = Nopok)
    {
        return QStringLiteral("NOPOK = %1 AND THP = 24 AND BLP = %2").arg(nopok).arg(Month);
    }
    QVariant decision(const char *name, qint64 nopok = Nopok)
    {
        return column(QStringLiteral("sptht"), name, where("sptht", nopok));
    }
    // The stored schedule as "KE:principal/interest@dd.MM.yy" texts.
    QStringList schedule(qint64 nopok = Nopok)
    {
        QStringList rows;
        // Instalment numbers 1 to 12 are read in order, and numbers with no row are skipped.
        for (int ke = 1; ke <= 12; ++ke) {
            const QString w = where("angsur", nopok) + QStringLiteral(" AND KE = %1").arg(ke);
            if (count(QStringLiteral("angsur"), w) == 0)
                continue;
            rows << QStringLiteral("%1:%2/%3@%4.%5.%6")
                        .arg(ke)
                        .arg(column(QStringLiteral("angsur"), "RPANG", w).toLongLong())
                        .arg(column(QStringLiteral("angsur"), "RPBUNGA", w).toLongLong())
                        .arg(column(QStringLiteral("angsur"), "HRBSKP", w).toInt())
                        .arg(column(QStringLiteral("angsur"), "BLBSKP", w).toInt())
                        .arg(column(QStringLiteral("angsur"), "THBSKP", w).toInt());
        }
        return rows;
    }
};

TEST_F(InstalmentDecisionTest, DecisionSavedWithItsScheduleAndBothLettersRendered)
{
    addAssessed();
    // Another decision of the table and year holds number 4; another year's and another table's do not count.
    addReturn(QStringLiteral("sptht"), 1, 0, {{QStringLiteral("NOANG"), 4}}, Other);
    addReturn(QStringLiteral("sptht"), 1, 0, {{QStringLiteral("NOANG"), 40}}, Other, 23);
    addReturn(QStringLiteral("sptrm"), 1, 0, {{QStringLiteral("NOANG"), 70}}, Other);
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, Month);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnpwpd"))->text(), QStringLiteral("P.1.0001234.2.5"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Hotel Bintang"));
    // The year's highest sptht number among the counted rows is 4, so the form proposes 5.
    EXPECT_EQ(text(w, "edtnoang"), QStringLiteral("5"));
    EXPECT_EQ(text(w, "cxDateEdit1"), QStringLiteral("20/05/2024"));
    // Save stays disabled until a schedule has been computed.
    EXPECT_FALSE(saveEnabled(w));

    // Due 10 April, today 20 May: two started months, 1 % each.
    press(w, "bthitung");
    // The worked surcharge is 1,000,000 × 1 % × 2 = 20,000, and the total is 1,020,000, both shown
    // with dot-grouped thousands.
    EXPECT_EQ(text(w, "cxCurrencyEdit3"), QStringLiteral("20.000"));
    EXPECT_EQ(text(w, "cxCurrencyEdit2"), QStringLiteral("1.020.000"));

    // An empty count, a count that is no whole number of 1 to 24, a missing
    // date: a message, nothing pending. Only the empty box is "not filled".
    const char *const notACount = "Diangsur harus berisi jumlah angsuran, bilangan bulat 1 sampai 24...!!!";
    const struct {
        const char *count, *requested, *firstDue, *message;
    } refusals[] = {
        {"", "05/04/2024", "15/06/2024", "harus Diisi..."},
        {"  ", "05/04/2024", "15/06/2024", "harus Diisi..."},
        {"0", "05/04/2024", "15/06/2024", notACount},
        {"-3", "05/04/2024", "15/06/2024", notACount},
        {"abc", "05/04/2024", "15/06/2024", notACount},
        {"1,5", "05/04/2024", "15/06/2024", notACount},
        {"+3", "05/04/2024", "15/06/2024", notACount},
        {"25", "05/04/2024", "15/06/2024", notACount},
        {"99999999999", "05/04/2024", "15/06/2024", notACount},
        {"3", "05/04/2024", "", "Tanggal Batas Belum Ditetapkan..."},
        {"3", "", "15/06/2024", "Tanggal Surat Pengajuan Permohonan Belum Ditetapkan..."},
    };
    // Each refusal shows one message, leaves the grid empty and keeps save disabled. The count
    // after the loop confirms that nothing reached angsur.
    for (const auto &r : refusals) {
        messages.clear();
        decide(w, QString::fromLatin1(r.count), QString::fromLatin1(r.requested), QString::fromLatin1(r.firstDue));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(r.message)}) << r.count << r.firstDue;
        EXPECT_FALSE(saveEnabled(w)) << r.count;
        EXPECT_EQ(child<QTableWidget>(w, QStringLiteral("cxGrid1"))->rowCount(), 0) << r.count;
    }
    EXPECT_EQ(count(QStringLiteral("angsur")), 0);

    messages.clear();
    // 24, the upper bound, is accepted and yields 24 rows.
    decide(w, QStringLiteral("24"));
    EXPECT_EQ(child<QTableWidget>(w, QStringLiteral("cxGrid1"))->rowCount(), 24);
    // A second calculation replaces the pending schedule instead of adding to it.
    decide(w, QStringLiteral(" 3 "));
    EXPECT_EQ(child<QTableWidget>(w, QStringLiteral("cxGrid1"))->rowCount(), 3);
    EXPECT_EQ(child<QPushButton>(w, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan"));
    // The computed schedule is pending on the form only; angsur stays empty until btsimpan.
    EXPECT_EQ(count(QStringLiteral("angsur")), 0);
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    // Requested before the assessment's due date: the first instalment is free of interest.
    EXPECT_EQ(schedule(), (QStringList{QStringLiteral("1:340000/0@15.6.24"), QStringLiteral("2:340000/13600@15.7.24"),
                                       QStringLiteral("3:340000/6800@15.8.24")}));
    EXPECT_EQ(decision("NOANG").toInt(), 5);
    EXPECT_EQ(decision("SPT_JMLANGSUR").toInt(), 3);
    EXPECT_EQ(decision("SPTANG_BNGTMBHN").toInt(), 20000);
    EXPECT_EQ(decision("SPTANG_TOTTMBHN").toInt(), 1020000);
    // HRANG holds the day of the pinned decision date, 20 May.
    EXPECT_EQ(decision("HRANG").toInt(), 20);
    EXPECT_EQ(decision("BLSANG1").toInt(), 4);
    const QString first = where("angsur") + QStringLiteral(" AND KE = 1");
    EXPECT_EQ(column(QStringLiteral("angsur"), "NOSKP", first).toString(), QStringLiteral("77"));
    EXPECT_EQ(column(QStringLiteral("angsur"), "BNAMA", first).toString(), QStringLiteral("Hotel Melati"));
    EXPECT_EQ(column(QStringLiteral("angsur"), "JEN", first).toInt(), 1);
    EXPECT_EQ(column(QStringLiteral("angsur"), "RPSKP", first).toInt(), 1000000);
    EXPECT_EQ(column(QStringLiteral("angsur"), "HRSKP", first).toInt(), 20);
    // After the save, save is disabled again and the number field keeps the saved 5.
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(text(w, "edtnoang"), QStringLiteral("5"));

    // Each print adds one captured preview, and its pages are searched for each expected text.
    press(w, "btcetakketetapan");
    ASSERT_EQ(previews.count(), 1);
    QString letter = previewText();
    for (const char *expected : {"Hotel Melati", "KEPUTUSAN ANGSURAN PAJAK HOTEL", "340.000", "13.600", "1.020.000"})
        EXPECT_TRUE(letter.contains(QString::fromLatin1(expected))) << expected << " in " << letter.toStdString();
    press(w, "btcetakperjanjian");
    ASSERT_EQ(previews.count(), 2);
    letter = previewText();
    for (const char *expected : {"Budi", "SURAT PERJANJIAN ANGSURAN", "15/08/2024", "6.800", "05/04/2024"})
        EXPECT_TRUE(letter.contains(QString::fromLatin1(expected))) << expected << " in " << letter.toStdString();
}

TEST_F(InstalmentDecisionTest, NoAssessmentForThePeriodIsToldInTheStatusBar)
{
    addReturn(QStringLiteral("sptht"), Month); // a return without an underpayment assessment
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, Month);
    // A missing assessment is reported in the status bar only, with no message box, and nothing
    // computed afterwards can be saved.
    EXPECT_EQ(status(), QStringLiteral("SKPDKB Belum Dibuat...!!!"));
    EXPECT_TRUE(messages.texts().isEmpty());
    decide(w, QStringLiteral("3"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("angsur")), 0);
}

TEST_F(InstalmentDecisionTest, RedoReplacesAnUnpaidScheduleOnlyAtTheSaveAndKeepsTheNumber)
{
    addAssessed();
    // Other holds number 1, so the first save takes 2.
    addReturn(QStringLiteral("sptht"), 1, 0, {{QStringLiteral("NOANG"), 1}}, Other);
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, Month);
    press(w, "bthitung");
    decide(w, QStringLiteral("3"));
    press(w, "btsimpan");
    ASSERT_EQ(decision("NOANG").toInt(), 2);
    const QStringList stored = schedule();
    ASSERT_EQ(stored.size(), 3);
    // Another decision takes the year's highest number meanwhile.
    exec(QStringLiteral("UPDATE \"sptht\" SET NOANG = 9 WHERE NOPOK = :p0"), {Other});

    // Yes to the question, a new schedule computed, then abandoned: the old one stays whole.
    messages.answer({true});
    // Searching a period that has a saved, unpaid schedule asks whether to redo it. A yes shows
    // the stored number 2, not the year's next number 10.
    search(w, Month);
    EXPECT_EQ(messages.questions(),
              QStringList{QStringLiteral("APAKAH DATA AKAN DIUBAH(Hapus Perhitungan sebelumnya..)   ???")});
    EXPECT_EQ(text(w, "edtnoang"), QStringLiteral("2"));
    decide(w, QStringLiteral("2"));
    // A newly computed schedule does not touch the stored angsur rows until it is saved.
    EXPECT_EQ(schedule(), stored);
    // No to the question: the stored schedule stays and none is computed over it.
    messages.clear();
    messages.answer({false});
    search(w, Month);
    decide(w, QStringLiteral("2"));
    // After answering no, the computed schedule cannot be saved.
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(schedule(), stored);

    messages.clear();
    messages.answer({true});
    search(w, Month);
    // A request on 11 April falls after the 10 April due date. 1,020,000 / 2 gives 510,000 each,
    // with interest of 2 % of 1,020,000 = 20,400 and 2 % of 510,000 = 10,200. The 31 January due
    // date moves to 28 February in the next month.
    decide(w, QStringLiteral("2"), QStringLiteral("11/04/2024"), QStringLiteral("31/01/2025"));
    press(w, "btsimpan");
    // Requested a day after the due date: the first instalment bears interest too.
    EXPECT_EQ(schedule(),
              (QStringList{QStringLiteral("1:510000/20400@31.1.25"), QStringLiteral("2:510000/10200@28.2.25")}));
    // The redo keeps its number 2 even though 9 was taken meanwhile.
    EXPECT_EQ(decision("NOANG").toInt(), 2);
    EXPECT_EQ(decision("SPT_JMLANGSUR").toInt(), 2);
}

TEST_F(InstalmentDecisionTest, ASaveWhoseDecisionColumnsFailLeavesTheOldScheduleWhole)
{
    addAssessed(QStringLiteral("sptht"), Nopok, {{QStringLiteral("NOANG"), 6}, {QStringLiteral("SPT_JMLANGSUR"), 2}});
    addInstalment(1, 500000, 0, QDate(2024, 6, 15));
    addInstalment(2, 500000, 10000, QDate(2024, 7, 15));
    const QStringList stored = schedule();
    followup::InstalmentDecision d = hotelDecision(Nopok, 4);
    d.number.stored = d.number.typed = 6;
    // UPDATEs on sptht are made to fail, so the save must throw DbError. It must also leave both
    // the old angsur rows and SPT_JMLANGSUR as they were, which means the schedule rows are not
    // replaced apart from the decision update.
    failWritesTo(QStringLiteral("sptht"), QStringLiteral("UPDATE"));
    EXPECT_THROW(followup::SaveInstalmentDecision(d), platform::db::DbError);
    EXPECT_EQ(schedule(), stored);
    EXPECT_EQ(decision("SPT_JMLANGSUR").toInt(), 2);
}

TEST_F(InstalmentDecisionTest, ADecisionWhoseCountOrScheduleIsNoneStoresNothing)
{
    addAssessed();
    const struct {
        int count, scheduled;
        QString refusal;
    } cases[] = {
        {0, 0, QStringLiteral("Diangsur harus berisi jumlah angsuran, bilangan bulat 1 sampai 24...!!!")},
        {25, 25, QStringLiteral("Diangsur harus berisi jumlah angsuran, bilangan bulat 1 sampai 24...!!!")},
        {3, 2, followup::ScheduleNotComputed},
        {3, 0, followup::ScheduleNotComputed},
    };
    for (const auto &c : cases) {
        followup::InstalmentDecision d = hotelDecision(Nopok, c.scheduled);
        // The count is overridden after the schedule is built from c.scheduled, so the two can
        // disagree. A count of 3 with 2 or 0 scheduled rows is refused as not computed, and
        // refusals come back as text rather than as exceptions.
        d.count = c.count;
        EXPECT_EQ(followup::SaveInstalmentDecision(d), c.refusal) << c.count << " " << c.scheduled;
    }
    // None of the refused cases may have stored a schedule row or a decision column.
    EXPECT_EQ(count(QStringLiteral("angsur")), 0);
    EXPECT_TRUE(decision("SPT_JMLANGSUR").isNull());
    EXPECT_TRUE(decision("NOANG").isNull());
}

TEST_F(InstalmentDecisionTest, PaidScheduleIsNeitherRedoneNorLetItsAssessmentBeCancelled)
{
    addAssessed(QStringLiteral("sptht"), Nopok, {{QStringLiteral("NOANG"), 6}, {QStringLiteral("SPT_JMLANGSUR"), 2}});
    // RPSET on the first instalment stands for its payment, and the search message later reports
    // that 50000.
    addInstalment(1, 500000, 0, QDate(2024, 5, 15), {{QStringLiteral("RPSET"), 50000}});
    addInstalment(2, 500000, 10000, QDate(2024, 6, 15));
    followup::LetterKey key;
    key.row = {QStringLiteral("sptht"), Nopok, 24, Month, 0, std::nullopt};
    // While an instalment is paid, cancelling the assessment is refused with UnderpaymentPaid.
    EXPECT_EQ(followup::CancellationRefusal(key), followup::UnderpaymentPaid);

    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, Month);
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral("Angsuran SKP Sudah pernah Diinputkan.... Dan Sudah ada Pembayaran Sebesar 50000")});
    EXPECT_TRUE(messages.questions().isEmpty());
    // The existing number 6 is shown without a redo question, and a new calculation cannot be
    // saved.
    EXPECT_EQ(text(w, "edtnoang"), QStringLiteral("6"));
    decide(w, QStringLiteral("4"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("angsur")), 2);

    // Unpaid but ordered at the counter: refused all the same.
    exec(QStringLiteral("UPDATE \"angsur\" SET RPSET = NULL"));
    // A setbpd row with AYSU 'A' for the period counts as ordered, so the cancellation is still
    // refused even with no RPSET.
    exec(QStringLiteral(
             "INSERT INTO \"setbpd\" (NOPOK, THP, BLP, KEP, AYSU, NMSU) VALUES (:p0, 24, 3, 1, 'A', 'SKPD-A')"),
         {Nopok});
    EXPECT_EQ(followup::CancellationRefusal(key), followup::UnderpaymentPaid);
    // Nothing paid or ordered: the assessment may be cancelled and the schedule stays.
    exec(QStringLiteral("DELETE FROM \"setbpd\""));
    // An empty text means the cancellation went through, and the two angsur rows are expected to
    // stay.
    EXPECT_EQ(followup::CancelUnderpayment(key), QString());
    EXPECT_EQ(count(QStringLiteral("angsur")), 2);
}

TEST_F(InstalmentDecisionTest, ScheduleDecidedOnAnotherTaxOfThePeriodIsLeftAlone)
{
    addAssessed(QStringLiteral("sptht"), Nopok, {{QStringLiteral("NOANG"), 6}});
    addAssessed(QStringLiteral("sptrm"));
    addInstalment(1, 1000000, 0, QDate(2024, 6, 15));
    QWidget *w = testsupport::openFromMenu("ttp5_PajakRestoran", "FormPenetapanAngsuranv2");
    ASSERT_NE(w, nullptr);
    // Opening the restaurant form on a period whose schedule belongs to the hotel tax reports
    // ScheduleOfAnotherTax and asks nothing.
    search(w, Month);
    EXPECT_EQ(messages.texts(), QStringList{followup::ScheduleOfAnotherTax});
    EXPECT_TRUE(messages.questions().isEmpty());
    decide(w, QStringLiteral("2"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("angsur")), 1);
    // The hotel's single 1,000,000 instalment must still be there unchanged.
    EXPECT_EQ(column(QStringLiteral("angsur"), "RPANG", QStringLiteral("KE = 1")).toInt(), 1000000);
}

// The second workstation decides the other taxpayer's instalments on the
// hotel table with the next number and holds its transaction open.
[[maybe_unused]] const bool decisionJob = secondworkstation::registerJob(
    QStringLiteral("instalmentdecision"), [](qint64 nopok, const QString &, const std::function<void()> &beforeCommit) {
        // The job's transaction is held open until beforeCommit has run, so the peer keeps its
        // claim on the number while the main workstation saves. The job returns the refusal text,
        // or an empty text once committed.
        platform::db::Transaction held(platform::db::Connection::record());
        const QString refusal = followup::SaveInstalmentDecision(hotelDecision(nopok, 1));
        if (!refusal.isEmpty())
            return refusal;
        if (beforeCommit)
            beforeCommit();
        held.commit();
        return QString();
    });

TEST_F(InstalmentDecisionTest, TwoWorkstationsDecidingAtOnceTakeDifferentNumbers)
{
    addAssessed();
    addAssessed(QStringLiteral("sptht"), Other, {{QStringLiteral("NOKB"), 4}});
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, Month);
    // Before the peer runs, the first free number is 1.
    EXPECT_EQ(text(w, "edtnoang"), QStringLiteral("1"));
    press(w, "bthitung");
    decide(w, QStringLiteral("2"));
    secondworkstation::Peer peer(appPath(), Other, QStringLiteral("x"), 1000, QStringLiteral("instalmentdecision"));
    // The main save is pressed only once the peer holds its open transaction with number 1.
    ASSERT_TRUE(peer.waitUntilHolding());
    press(w, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(decision("NOANG", Other).toInt(), 1);
    EXPECT_EQ(decision("NOANG").toInt(), 2);
    EXPECT_EQ(text(w, "edtnoang"), QStringLiteral("2"));
    // The peer takes 1, the main workstation takes 2 and updates its field to match, and angsur
    // holds 1 + 2 = 3 rows.
    EXPECT_EQ(count(QStringLiteral("angsur")), 3);
}

} // namespace
