/*
 * Drives the correction grid that the administrator's return search opens. Each test checks what a
 * correction button leaves in the return table, the bank orders in setbpd, the booked receipts in
 * seto and the audit. addPaidPeriod builds a paid period surrounded by other documents' payments,
 * so a test can show that a reversal removes only the return's own rows; startAgain clears
 * everything between cases. Tests pair focusLine, which selects a grid row, with correctWith,
 * which answers the confirmation and presses the button. offered reads which of cxButton4..6 are
 * enabled, for example "-5-".
 */
#include "CorrectionFixture.h"

#include "corrections/CorrectionOperations.h"

using platform::ui::Frame;
using testsupport::child;
using testsupport::press;

namespace {

const QString Question = QStringLiteral("APAKAH DATA AKAN Di HAPUS ?");
const QString Locked = QStringLiteral("Data Tidak Dapat Diubah...!!!");
// The middle of an audit line for taxpayer 12's hotel March 2024 by operator kolbandir. Tests wrap
// it with the correction's kind before and after, e.g. "Hapus SSPD" + Audited + "Hapus SSPD".
const QString Audited = QStringLiteral(" Hotel Berbintang TH:24 BL:3 HRP: KE: Berhasil, Nopok :3.12.1.2|kolbandir|");

// The using declarations make these protected helpers public, because the refusal table's lambdas
// receive a CorrectionGridTest pointer and call them from outside the class.
class CorrectionGridTest : public testsupport::CorrectionTest {
public:
    // The table of refusals arranges its rows through these.
    using CorrectionTest::addPayment;
    using CorrectionTest::addReturn;
    using CorrectionTest::exec;

protected:
    // Taxpayer 12's hotel March 2024, paid with slip SSP-1, and beside it in
    // the same period: the restaurant's payment, a hotel tax bill (T) and an
    // instalment (A), ordered and booked.
    void addPaidPeriod(bool booked)
    {
        addReturn("sptht", 12, 24, 3,
                  {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")},
                   {QStringLiteral("RPSSP"), 200000},
                   {QStringLiteral("THSSP"), 24},
                   {QStringLiteral("BLSSP"), 4},
                   {QStringLiteral("HRSSP"), 10},
                   {QStringLiteral("TPSET"), QStringLiteral("B")}});
        // This is the return's own order. When booked, seto also gets its receipt plus two rows
        // under PJK 4, with AYT 6 and 7, for the same slip; a bank reversal must remove all three.
        addPayment("setbpd");
        if (booked) {
            addPayment("seto");
            addPayment("seto", {{QStringLiteral("PJK"), 4},
                                {QStringLiteral("AYT"), 6},
                                {QStringLiteral("NMSU"), QStringLiteral("BNG SKP")}});
            addPayment("seto", {{QStringLiteral("PJK"), 4},
                                {QStringLiteral("AYT"), 7},
                                {QStringLiteral("NMSU"), QStringLiteral("DND SKP")}});
        }
        // Both tables get three rows of other documents: AYT 2 with slip RM-1, a tax bill with
        // AYSU T and an instalment with AYSU A. These are what `others` lists, and they must
        // survive every reversal.
        for (const char *table : {"setbpd", "seto"}) {
            addPayment(table, {{QStringLiteral("AYT"), 2}, {QStringLiteral("NOSSP"), QStringLiteral("RM-1")}});
            addPayment(table, {{QStringLiteral("AYSU"), QStringLiteral("T")},
                               {QStringLiteral("NOSSP"), QStringLiteral("STP-1")}});
            addPayment(table, {{QStringLiteral("AYSU"), QStringLiteral("A")},
                               {QStringLiteral("NOSSP"), QStringLiteral("ANG-1")}});
        }
    }
    // The rows are in paymentRows format, NOPOK/BLP/HRP PJK.AYT.JEN kind slip, sorted. An empty
    // HRP or kind shows as nothing, so "12/3/ 1.2.1  RM-1" has two spaces where the kind would be.
    const QStringList others{QStringLiteral("12/3/ 1.1.1 A ANG-1"), QStringLiteral("12/3/ 1.1.1 T STP-1"),
                             QStringLiteral("12/3/ 1.2.1  RM-1")};
    void startAgain()
    {
        // Forms are closed before the tables are cleared, so the next searchFor opens a fresh grid
        // instead of finding the old one.
        CloseOtherForms(QString());
        testsupport::processEvents();
        for (const char *table : {"sptht", "setbpd", "seto", "tblhistoriproses"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
        messages.clear();
    }
};

TEST_F(CorrectionGridTest, EachReversalTakesBackTheReturnsOwnPaymentAndNothingElse)
{
    const struct {
        bool booked;
        const char *offers, *button, *kind;
    } cases[] = {
        {false, "-5-", "cxButton5", "Hapus SSPD"},
        {true, "--6", "cxButton6", "Hapus Setoran Bank"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        startAgain();
        addPaidPeriod(c.booked);
        CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
        ASSERT_NE(g, nullptr);
        focusLine(g, 12, 3);
        // Unbooked, only cxButton5 is enabled; once booked, only cxButton6 is.
        EXPECT_EQ(offered(g), QString::fromLatin1(c.offers));
        correctWith(g, c.button);
        EXPECT_EQ(messages.questions(), QStringList{Question});
        EXPECT_EQ(messages.texts(), QStringList{Question}) << "no message besides the question";
        // Either reversal leaves exactly `others` in both tables: the SSP-1 order goes, and when
        // booked, so do its receipt and the two PJK 4 rows.
        EXPECT_EQ(paymentRows("setbpd"), others);
        EXPECT_EQ(paymentRows("seto"), others) << "the other documents' receipts stay";
        // The return loses its slip number, amount and slip date but keeps TPSET B.
        EXPECT_EQ(storedColumns("sptht", 12, "NOSSP,RPSSP,THSSP,BLSSP,HRSSP,TPSET"), QStringLiteral("|||||B"));
        EXPECT_EQ(audit(), QStringList{QString::fromLatin1(c.kind) + Audited + QString::fromLatin1(c.kind)});
        EXPECT_EQ(offered(g), QStringLiteral("---")) << "the refreshed grid shows the row unpaid";
    }
}

TEST_F(CorrectionGridTest, TheAssessmentIsCancelledAndTheUnprocessedRowDeleted)
{
    addReturn("sptht", 12, 24, 3,
              {{QStringLiteral("NOSKP"), 7},
               {QStringLiteral("NOUSKP"), 7},
               {QStringLiteral("THSKP"), 24},
               {QStringLiteral("BLSKP"), 5},
               {QStringLiteral("HRSKP"), 2},
               {QStringLiteral("NOKB"), 4}});
    // An April return of the same taxpayer that must survive the March deletion.
    addReturn("sptht", 12, 24, 4);
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
    // With an assessment and no payment, only cxButton4, the assessment cancel, is offered.
    EXPECT_EQ(offered(g), QStringLiteral("4--"));
    correctWith(g, "cxButton4");
    // The cancel blanks the assessment fields of the March row (BLP 3) but keeps NOKB 4 and PAJAK
    // 200000.
    EXPECT_EQ(storedColumns("sptht", 12, "NOSKP,NOUSKP,THSKP,BLSKP,HRSKP,RPSKP,NOKB,PAJAK", 3),
              QStringLiteral("||||||4|200000"));
    // The grid refreshes after the cancel, so the line is focused again before the delete.
    focusLine(g, 12, 3);
    correctWith(g, "cxButton1");
    EXPECT_EQ(count("sptht"), 1) << "the April return stays";
    EXPECT_EQ(scalar(QStringLiteral("select BLP from \"sptht\"")).toInt(), 4);
    EXPECT_EQ(audit(),
              (QStringList{QStringLiteral("Hapus Ketetapan") + Audited + QStringLiteral("Hapus Ketetapan"),
                           QStringLiteral("Hapus data Pendataan") + Audited + QStringLiteral("Hapus Pendataan")}));
    // The refreshed grid holds only the April row.
    EXPECT_EQ(dm()->ZQpendataanview->recordCount(), 1);
}

TEST_F(CorrectionGridTest, AGroundwaterMonthKeepsItsTiersWhileAReturnOfItRemains)
{
    // Two March returns: one with no day (HRP null, found by focusLine as day 0) and one with day
    // 5.
    for (int day : {0, 5})
        addReturn("sptibt", 12, 24, 3,
                  {{QStringLiteral("AYT"), 8}, {QStringLiteral("HRP"), day ? QVariant(day) : QVariant()}});
    for (int tier : {1, 2})
        exec(QStringLiteral("insert into \"tblairtanahdetil\" (NOPOK, THP, BLP, \"tblairtanahdetil_urut\") "
                            "values (12, 24, 3, :p0)"),
             {tier});
    // Deleting the day-5 return first leaves both tiers, because the no-day return of the month
    // remains; deleting that one then removes both tiers.
    for (const auto &[day, tiersLeft] : {std::pair{5, 2}, std::pair{0, 0}}) {
        SCOPED_TRACE(day);
        CorrectionGrid *g = searchFor(QStringLiteral("Pajak Air Tanah"));
        ASSERT_NE(g, nullptr);
        focusLine(g, 12, 3, day);
        correctWith(g, "cxButton1");
        EXPECT_EQ(messages.texts(), QStringList{Question});
        EXPECT_EQ(count("tblairtanahdetil"), tiersLeft);
        // Forms are closed so the next searchFor opens a fresh grid.
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
    EXPECT_EQ(count("sptibt"), 0);
}

// Each case arranges the rows, searches, focuses the line, optionally changes the database behind
// the grid, then presses the button. The snapshot of sptht, setbpd and seto must be unchanged, and
// the audit empty.
TEST_F(CorrectionGridTest, RefusedCorrectionsChangeNothingAndWriteNoAudit)
{
    const QString gone = corrections::RowGone;
    const struct {
        const char *name;
        std::function<void(CorrectionGridTest *)> arrange;   // the rows before the search
        std::function<void(CorrectionGridTest *)> meanwhile; // after the row was focused
        const char *button;
        QString message;
        std::initializer_list<bool> answers;
    } cases[] = {
        {"assessed with number 0",
         [](auto *t) {
             // An assessment number of 0 still counts as assessed, so deletion is refused with
             // Locked.
             t->addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSKP"), 0}});
         },
         {},
         "cxButton1",
         Locked,
         {true}},
        {"a tax bill paid",
         [](auto *t) {
             t->addReturn("sptht", 12, 24, 3);
             // A paid tax bill (AYSU T) in the period blocks deleting the return.
             t->addPayment("setbpd", {{QStringLiteral("AYSU"), QStringLiteral("T")}});
         },
         {},
         "cxButton1",
         Locked,
         {true}},
        {"late charges alone booked",
         [](auto *t) {
             t->addReturn("sptht", 12, 24, 3);
             // A booked seto row under PJK 4, AYT 7 with JENSET B blocks deletion, even with no
             // order in setbpd.
             t->addPayment("seto", {{QStringLiteral("PJK"), 4},
                                    {QStringLiteral("AYT"), 7},
                                    {QStringLiteral("JENSET"), QStringLiteral("B")}});
         },
         {},
         "cxButton1",
         Locked,
         {true}},
        {"deleted elsewhere",
         [](auto *t) {
             // The row is deleted after the grid was shown, so the cancel must re-read it and
             // report RowGone.
             t->addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSKP"), 5}});
         },
         [](auto *t) { t->exec(QStringLiteral("delete from \"sptht\"")); },
         "cxButton4",
         gone,
         {true}},
        {"deleted elsewhere, then deleted",
         [](auto *t) { t->addReturn("sptht", 12, 24, 3); },
         [](auto *t) { t->exec(QStringLiteral("delete from \"sptht\"")); },
         "cxButton1",
         gone,
         {true}},
        {"paid meanwhile",
         [](auto *t) {
             // The slip is written after the grid was shown; the cancel re-reads the row and
             // refuses with Locked.
             t->addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSKP"), 5}});
         },
         [](auto *t) { t->exec(QStringLiteral("update \"sptht\" set NOSSP = 'SSP-9'")); },
         "cxButton4",
         Locked,
         {true}},
        {"validated meanwhile",
         [](auto *t) {
             t->addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")}});
             t->addPayment("setbpd");
         },
         [](auto *t) {
             // The order is marked booked and given a seto receipt only after the grid was shown,
             // so the reversal must re-check and refuse with ReceiptsBooked.
             t->exec(QStringLiteral("update \"setbpd\" set KETBPD = 'BPDB', BPD = 'Y'"));
             t->addPayment("seto");
         },
         "cxButton5",
         corrections::ReceiptsBooked,
         {true}},
        {"answered No", [](auto *t) { t->addReturn("sptht", 12, 24, 3); }, {}, "cxButton1", QString(), {false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CloseOtherForms(QString());
        for (const char *table : {"sptht", "setbpd", "seto"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
        c.arrange(this);
        CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
        ASSERT_NE(g, nullptr);
        focusLine(g, 12, 3);
        if (c.meanwhile)
            c.meanwhile(this);
        // The snapshot is NOSKP and NOSSP as storedColumns joins them, followed by the row count;
        // e.g. "|1" for one unassessed, unpaid row.
        const QString before = storedColumns("sptht", 12, "NOSKP,NOSSP") + QString::number(count("sptht"));
        const QStringList orders = paymentRows("setbpd"), receipts = paymentRows("seto");
        // The button may be off for the state shown; the correction still looks itself.
        child<QPushButton>(g, QString::fromLatin1(c.button))->setEnabled(true);
        correctWith(g, c.button, c.answers);
        // Every case begins with the question. A refusal adds its message; answering No adds
        // nothing.
        QStringList expected{Question};
        if (!c.message.isEmpty())
            expected << c.message;
        EXPECT_EQ(messages.texts(), expected);
        EXPECT_EQ(storedColumns("sptht", 12, "NOSKP,NOSSP") + QString::number(count("sptht")), before);
        EXPECT_EQ(paymentRows("setbpd"), orders);
        EXPECT_EQ(paymentRows("seto"), receipts);
        EXPECT_TRUE(audit().isEmpty());
    }
}

TEST_F(CorrectionGridTest, AReversalWhoseLastWriteFailsLeavesEverythingAsItWas)
{
    addPaidPeriod(true);
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
    const QStringList orders = paymentRows("setbpd"), receipts = paymentRows("seto");
    // The audit write fails, so the reversal's earlier deletions must not persist: the question is
    // followed by an error, and the orders, receipts and slip stay as snapshotted.
    failWritesTo(QStringLiteral("tblhistoriproses"));
    correctWith(g, "cxButton6");
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(paymentRows("setbpd"), orders);
    EXPECT_EQ(paymentRows("seto"), receipts);
    EXPECT_EQ(stored("sptht", 12, "NOSSP"), QStringLiteral("SSP-1"));
}

TEST_F(CorrectionGridTest, AnEmptyGridOffersNothingToCorrectOrOpen)
{
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    // With no rows, the grid shows its empty label, and both edit and delete refuse with the same
    // message.
    EXPECT_TRUE(child<QLabel>(g, QStringLiteral("lblkosong"))->isVisibleTo(g));
    EXPECT_EQ(dm()->ZQpendataanview->recordCount(), 0);
    for (const char *button : {"btnedit", "cxButton1"}) {
        messages.clear();
        press(g, button);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!")}) << button;
    }
}

TEST_F(CorrectionGridTest, UbahDataReopensTheRowInItsEntryWindowOrRefusesIt)
{
    addReturn("sptht", 12, 24, 3, {{QStringLiteral("NOSPT"), QStringLiteral("B-12")}});
    addReturn("sptht", 15, 24, 3, {{QStringLiteral("NOSKP"), 0}});
    addReturn("sptht", 20, 24, 3);
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    // Assessed (number 0), then gone since the search: refused, the grid stays.
    exec(QStringLiteral("delete from \"sptht\" where NOPOK = 20"));
    const struct {
        qint64 nopok;
        QString message;
    } refused[] = {{15, Locked}, {20, testsupport::returntexts::NotFound}};
    for (const auto &r : refused) {
        focusLine(g, r.nopok, 3);
        messages.clear();
        press(g, "btnedit");
        testsupport::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{r.message});
        EXPECT_EQ(correctionGrid(), g);
        EXPECT_EQ(Frame::find(QStringLiteral("FormPendataanHotel")), nullptr);
    }
    // Only the deletion of taxpayer 20 changed the table; neither refused edit saved anything.
    EXPECT_EQ(count("sptht"), 2) << "nothing saved";
    focusLine(g, 12, 3);
    messages.clear();
    press(g, "btnedit");
    testsupport::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty());
    QWidget *w = Frame::find(QStringLiteral("FormPendataanHotel"));
    ASSERT_NE(w, nullptr);
    // Opening the entry window closes the grid; the window shows taxpayer 12's stored NOSPT B-12.
    EXPECT_EQ(correctionGrid(), nullptr) << "the grid closes with the other windows";
    EXPECT_EQ(shown(w, "enopok"), QStringLiteral("12"));
    EXPECT_EQ(shown(w, "cxDBTextEdit1"), QStringLiteral("B-12"));
}

TEST_F(CorrectionGridTest, CariGoesBackToTheReturnSearch)
{
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    // cxButton3 closes the grid and opens the return search again.
    press(g, "cxButton3");
    testsupport::processEvents();
    EXPECT_EQ(correctionGrid(), nullptr);
    EXPECT_NE(Frame::find(QStringLiteral("fpendataancari")), nullptr);
}

} // namespace
