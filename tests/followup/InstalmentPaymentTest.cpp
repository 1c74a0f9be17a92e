/*
 * Drives the instalment payment forms end to end against the seeded March 2024 schedule: a counter
 * entry form, a transfer form and a simulation form, each searched through find() by year, month,
 * taxpayer and instalment number. Results are checked on screen, in the angsur, setbpd, seto and
 * tblhistoriproses tables, in the messages shown and in the print previews. Direct calls to
 * followup::PayInstalment check that a payment is written whole or not at all and only once. A job
 * registered for a second process holds a competing payment open so that it races the form's save.
 */
#include "InstalmentFixture.h"

#include "bank/BankBooking.h"
#include "followup/InstalmentOperations.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QSpinBox>
#include <QTest>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class InstalmentPaymentTest : public testsupport::InstalmentTest {
protected:
    // Every test starts from three unpaid instalments of 340,000, due 15 April, May and June 2024,
    // on top of the assessed return.
    void SetUp() override
    {
        InstalmentTest::SetUp();
        // NOANG and SPT_JMLANGSUR are added to the return's columns; SPT_JMLANGSUR 3 matches the
        // three instalments added below.
        addAssessed(QStringLiteral("sptht"), Nopok,
                    {{QStringLiteral("NOANG"), 1}, {QStringLiteral("SPT_JMLANGSUR"), 3}});
        // Due 15 April: two started months late on 20 May. Due 15 May: one.
        addInstalment(1, 340000, 0, QDate(2024, 4, 15));
        // 13,600 is 2 % of the 680,000 principal of instalments 2 and 3, and the 6,800 below is 2
        // % of instalment 3's own 340,000.
        addInstalment(2, 340000, 13600, QDate(2024, 5, 15));
        addInstalment(3, 340000, 6800, QDate(2024, 6, 15));
    }
    // Types the search as a treasurer does and presses Enter.
    static void find(QWidget *w, int ke, const char *button = "cxButton1", qint64 nopok = Nopok)
    {
        // The year and the month each take two digits; the spin box picks the instalment number,
        // and button is cxButton2 on the transfer form.
        type(w, "datetahun", QStringLiteral("24"));
        type(w, "datebulan", QStringLiteral("03"));
        type(w, "enopok", QString::number(nopok));
        child<QSpinBox>(w, QStringLiteral("setoranke"))->setValue(ke);
        press(w, button);
    }
    // The rows of a select as "col|col|..." texts.
    QStringList rows(const QString &sql)
    {
        QStringList out;
        platform::db::Query q;
        q.setSql(sql);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            // displayText turns each value into display text, so a NULL column reads as an empty
            // cell: eight NULLs join to seven bars, as instalment(1) shows while it is unpaid.
            for (const QString &field : q.fieldNames())
                cells << platform::db::displayText(q.value(field));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QString instalment(int ke, const char *columns = "RPSET, NOSET, THSET, BLSET, HRSET, THESET, BLESET, HRESET")
    {
        const QStringList r =
            rows(QStringLiteral("SELECT %1 FROM \"angsur\" WHERE KE = %2").arg(QString::fromLatin1(columns)).arg(ke));
        // Only the first matching row counts; value(0) gives an empty string when no instalment
        // has that number.
        return r.value(0);
    }
    static QString shown(QWidget *w, const char *name) { return text(w, name); }
};

TEST_F(InstalmentPaymentTest, PaidAtTheCounterWithItsOrderThenValidatedAtTheBank)
{
    QWidget *w = testsupport::openFromMenu("str1_EntriAngsuranPajak", "FormEntryAngsuranv2");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btcetak"))->isVisibleTo(w)) << "for the administrator only";
    // The year's second digit hands the focus to the month, the month's to the taxpayer.
    auto *year = child<QLineEdit>(w, QStringLiteral("datetahun"));
    // Only two digits are typed, and the test then checks that the form itself moved the focus.
    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("24"));
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("datebulan"));
    QTest::keyClicks(w->focusWidget(), QStringLiteral("03"));
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("enopok"));

    find(w, 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    // Instalment 2, due 15 May, is one started month late on 20 May: the base is 340,000 + 13,600
    // = 353,600, its 2 % penalty is 7,072 and the total is 360,672. Amounts use dots for thousands
    // and dates read dd/MM/yyyy.
    const struct {
        const char *control, *text;
    } expected[] = {{"cxButtonEdit1", "1.20.1.20.26.0.0.4.1.1.1.1.0"},
                    {"datebatasskp", "15/05/2024"},
                    {"dateskp", "20/03/2024"},
                    {"cxDateSTPD", "20/05/2024"},
                    {"NOSKP", "77"},
                    {"RPSKP", "1.000.000"},
                    {"RPANG", "340.000"},
                    {"RPBUNGA", "13.600"},
                    {"cxrptotalpokok", "353.600"},
                    {"cxrpdenda", "7.072"},
                    {"cxrptotalsetoran", "360.672"},
                    {"cxDateEdit1", "20/05/2024"}};
    for (const auto &e : expected)
        EXPECT_EQ(shown(w, e.control), QString::fromLatin1(e.text)) << e.control;
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("LblSptnama"))->text(), QStringLiteral("Hotel Melati"));
    EXPECT_TRUE(saveEnabled(w));

    // No payment number: nothing is stored, the instalment stays open.
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No SSPD Harap Disi Dulu...!!!")});
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
    // Save stays enabled, so the clerk can enter the number and try again.
    EXPECT_TRUE(saveEnabled(w));

    messages.clear();
    type(w, "NOSET", QStringLiteral("SSPD-9"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    // Only instalment 2 is paid: its amount and slip number, then the date 20 May 2024 as 24|5|20,
    // written twice.
    EXPECT_EQ(instalment(2), QStringLiteral("340000|SSPD-9|24|5|20|24|5|20"));
    EXPECT_EQ(instalment(1), QStringLiteral("|||||||"));
    // Exactly one counter order is stored, and among its columns are the principal 340,000, the
    // interest 13,600 and the penalty 7,072 that were computed on screen.
    EXPECT_EQ(rows(QStringLiteral("SELECT THP, BLP, KEP, NOPOK, KEC, KEL, URS, PEM, KGT, PEND, PJK, AYT, JEN, AYSU, "
                                  "KDTAG, NMSU, THSU, HRSU, HRBSU, THSET, BLSET, HRSET, BLESSP, NOSSP, PAJAK, RPSKP, "
                                  "RPSET, RPSSKP, BUSKP, DDSKP, KDSET, KDBANK, DUP FROM \"setbpd\"")),
              QStringList{QStringLiteral("24|3|2|1234|2|5|1|20|26|4|1|1|1|A|A|SKPD-A|24|20|15|24|5|20|5|SSPD-9|340000|"
                                         "340000|340000|340000|13600|7072|1|10|0")});
    // The stamp column starts with the operator text and the clock's date, 20 May 2024, written as
    // 20:05:24; whatever follows is not checked.
    EXPECT_TRUE(column(QStringLiteral("setbpd"), "NMUK", QStringLiteral("1 = 1"))
                    .toString()
                    .startsWith(QStringLiteral("BKP     kasi  20:05:24")));
    EXPECT_EQ(auditText(), QStringLiteral("Entri data Penyetoran Hotel Bintang TH:24 BL:3 HRP: KE:2 Berhasil, Nopok "
                                          ":1.1234.2.5"));
    EXPECT_EQ(auditKind(), QStringLiteral("Input Penyetoran Angsuran"));
    // A successful save disables Save and prints exactly one slip, which carries the name, the
    // slip number, the total, the penalty and the order name in lower case.
    EXPECT_FALSE(saveEnabled(w));
    ASSERT_EQ(previews.count(), 1);
    const QString slip = previewText();
    for (const char *e : {"Hotel Melati", "SSPD-9", "360.672", "7.072", "skpd-a"})
        EXPECT_TRUE(slip.contains(QString::fromLatin1(e))) << e << " in " << slip.toStdString();

    // Found again: shown as paid with its own order's amounts, even beside a billboard order of the same number.
    exec(QStringLiteral("INSERT INTO \"setbpd\" (NOPOK, THP, BLP, KEP, NMSU, RPSKP, DDSKP) VALUES "
                        "(:p0, 24, 3, 2, 'SKPD', 999, 999)"),
         {Nopok});
    // The inserted order shares taxpayer, year, month and instalment number but has NMSU SKPD and
    // amounts of 999. The form must still show 7,072 and 360,672 from the SKPD-A order, so the
    // lookup has to match on more than those four columns.
    find(w, 2);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD Angsuran sudah pernah di inputkan...!!!")});
    EXPECT_TRUE(child<QLabel>(w, QStringLiteral("Label42"))->isVisibleTo(w));
    EXPECT_EQ(shown(w, "cxrpdenda"), QStringLiteral("7.072"));
    EXPECT_EQ(shown(w, "cxrptotalsetoran"), QStringLiteral("360.672"));
    EXPECT_FALSE(saveEnabled(w));
    // Removed so that the bank booking below finds only the instalment's own order.
    exec(QStringLiteral("DELETE FROM \"setbpd\" WHERE NMSU = 'SKPD'"));

    // The bank validates the order with the type letter "A": interest, penalty, principal.
    bank::OrderSearch s;
    s.nopok = Nopok;
    s.year = 24;
    s.month = 3;
    s.location = 2;
    // ReadTypeLetter's result is dereferenced, so A must be a letter it accepts.
    s.document = *bank::ReadTypeLetter(QStringLiteral("A"));
    s.pend = 4;
    s.pad = 1;
    s.pjk = 1;
    s.ayt = 1;
    s.jen = 1;
    s.paidOn = QDate(2024, 5, 20);
    // BookOrder answers with an empty string when it books; any text is a refusal.
    EXPECT_EQ(bank::BookOrder(s, {QStringLiteral("Teller Satu")}), QString());
    // The order is split into three receipts: 13,600 and 7,072 under PJK 4 with AYT 6 and 7, and
    // the 340,000 principal under PJK 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT NMSU, RPSET, PJK, AYT, JEN FROM \"seto\" ORDER BY PJK DESC, AYT")),
              (QStringList{QStringLiteral("BNG SK-A|13600|4|6|1"), QStringLiteral("DND SK-A|7072|4|7|1"),
                           QStringLiteral("SKPD-A|340000|1|1|1")}));
}

TEST_F(InstalmentPaymentTest, PaidByTransferBooksItsReceiptsAtOnce)
{
    // An instalment whose row lost the assessment's amount still books its principal.
    exec(QStringLiteral("UPDATE \"angsur\" SET RPSKP = NULL WHERE KE = 2"));
    // The transfer form is searched with cxButton2 rather than cxButton1.
    QWidget *w = testsupport::openFromMenu("str2_PajakAngsuranTransfer", "FormEntryAngsuranTransferv2");
    ASSERT_NE(w, nullptr);
    find(w, 2, "cxButton2");
    // The penalty matches the counter case: 2 % of 353,600 for one started month past 15 May.
    EXPECT_EQ(shown(w, "cxrpdenda"), QStringLiteral("7.072"));
    type(w, "NOSET", QStringLiteral("TRF-2"));
    // The typed slip date, 19 May, differs from the clock's 20 May, so the assertions can tell
    // which date lands in which column.
    type(w, "cxDateEdit1", QStringLiteral("19/05/2024"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    // The instalment's dates are the slip's entry date.
    EXPECT_EQ(instalment(2), QStringLiteral("340000|TRF-2|24|5|19|24|5|19"));
    // Transfer payments write no counter order; the receipts go straight to seto.
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
    // Three receipts again, each with slip number TRF-2 and the days 20 and 19 side by side. Every
    // RPSKP reads 340,000 even though the instalment's RPSKP was set to NULL above. Only the
    // principal row carries the operator stamp; the other two show '-' through COALESCE.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT NMSU, RPSET, BUSKP, DDSKP, RPSSKP, RPSKP, PJK, AYT, JEN, KEP, KDSU, LUNAS, "
                            "TPSET, AYSU, KDTAG, NOSSP, HRSET, HRESSP, PAJAK, COALESCE(NMUK, '-') FROM \"seto\" "
                            "ORDER BY PJK DESC, AYT")),
        (QStringList{QStringLiteral("BNG SK-A|13600|13600|0|340000|340000|4|6|1|2|02|L|B|A|A|TRF-2|20|19|340000|-"),
                     QStringLiteral("DND SK-A|7072||7072|340000|340000|4|7|1|2|02|L|B|A|A|TRF-2|20|19|340000|-"),
                     QStringLiteral("SKPD-A|340000|13600|7072|0|340000|1|1|1|2|02|L|B|A|A|TRF-2|20|19|340000|"
                                    "BKP     kasi  20:05:2410:00:00")}));
    EXPECT_EQ(auditKind(), QStringLiteral("Input Angsuran Transfer"));
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(previewText().contains(QStringLiteral("TRF-2"))) << previewText().toStdString();

    // Paid in time without interest: the principal alone.
    exec(QStringLiteral("DELETE FROM \"seto\""));
    // seto was cleared first, so only instalment 3's receipts remain; with its interest zeroed and
    // 20 May before its 15 June due date, neither an interest receipt nor a penalty receipt is
    // booked.
    exec(QStringLiteral("UPDATE \"angsur\" SET RPBUNGA = 0 WHERE KE = 3"));
    find(w, 3, "cxButton2");
    type(w, "NOSET", QStringLiteral("TRF-3"));
    press(w, "btsimpan");
    EXPECT_EQ(rows(QStringLiteral("SELECT NMSU, RPSET FROM \"seto\"")), QStringList{QStringLiteral("SKPD-A|340000")});
}

TEST_F(InstalmentPaymentTest, SimulationPricesAnyDayAndStoresNothing)
{
    // Instalment 3 is marked paid, with an order of 340,000 + 6,800 + 1,000 = 347,800, the total
    // the search shows further down.
    exec(QStringLiteral("UPDATE \"angsur\" SET RPSET = 340000, NOSET = 'S-1' WHERE KE = 3"));
    exec(QStringLiteral("INSERT INTO \"setbpd\" (NOPOK, THP, BLP, KEP, AYSU, NMSU, RPSKP, BUSKP, DDSKP) VALUES "
                        "(:p0, 24, 3, 3, 'A', 'SKPD-A', 340000, 6800, 1000)"),
         {Nopok});
    // Four counts joined into one text and compared before and after, proving that the simulation
    // writes nothing to any of these tables.
    const QString everything =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM \"seto\") || '/' || (SELECT COUNT(*) FROM "
                       "\"setbpd\") || '/' || (SELECT COUNT(*) FROM \"tblhistoriproses\") || '/' "
                       "|| (SELECT COUNT(*) FROM \"angsur\" WHERE RPSET > 0)");
    addInstalment(1, 100000, 0, QDate(2024, 6, 15), {}, 999); // a taxpayer without a register row
    // The snapshots are taken after every seed, including the extra taxpayer's instalment, so only
    // the form's own writes could change them.
    const QString before = scalar(everything).toString();
    const QStringList rowsBefore = rows(QStringLiteral("SELECT * FROM \"angsur\" ORDER BY NOPOK, KE"));
    // With this operator name the form shows the print button, which the counter test saw hidden.
    shellState().OperatorName = QStringLiteral("kolbandir");
    QWidget *w = testsupport::openFromMenu("Mpenagihan_SimulasiPerhitunganAngsuran", "FormSimulasiEntryAngsuran");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("btcetak"))->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btsimpan"))->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("NOSET"))->isEnabled());

    find(w, 1);
    // Instalment 1, due 15 April, is two started months late on 20 May: 4 % of 340,000 with no
    // interest is 13,600.
    EXPECT_EQ(shown(w, "cxrpdenda"), QStringLiteral("13.600"));
    const struct {
        const char *picked, *penalty, *total;
    } days[] = {
        {"14/04/2024", "0", "340.000"},       // before the due date
        {"15/04/2024", "0", "340.000"},       // on the due date itself
        {"16/04/2024", "6.800", "346.800"},   // the day after
        {"15/10/2026", "204.000", "544.000"}, // 30 months: 60 %, no cap
    };
    // Each picked date reprices the instalment: nothing up to and including the due date, 2 % from
    // the day after, and for 15 October 2026, 30 started months give 60 % = 204,000, with no cap
    // at 24 months.
    for (const auto &d : days) {
        type(w, "cxDateEdit2", QString::fromLatin1(d.picked));
        // editingFinished is emitted by hand, as leaving the field would, so the form reprices for
        // the typed date.
        emit child<QLineEdit>(w, QStringLiteral("cxDateEdit2"))->editingFinished();
        EXPECT_EQ(shown(w, "cxrpdenda"), QString::fromLatin1(d.penalty)) << d.picked;
        EXPECT_EQ(shown(w, "cxrptotalsetoran"), QString::fromLatin1(d.total)) << d.picked;
    }
    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(previewText().contains(QStringLiteral("544.000"))) << previewText().toStdString();

    // A paid instalment shows its order first; a picked date then shows the computed amounts.
    find(w, 3);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Data SSPD Angsuran sudah pernah di inputkan...!!!"));
    // A paid instalment first shows its stored order's total, 347,800.
    EXPECT_EQ(shown(w, "cxrptotalsetoran"), QStringLiteral("347.800"));
    type(w, "cxDateEdit2", QStringLiteral("15/07/2024"));
    emit child<QLineEdit>(w, QStringLiteral("cxDateEdit2"))->editingFinished();
    // 15 July is one started month past the 15 June due date: 2 % of 340,000 + 6,800 = 346,800 is
    // 6,936.
    EXPECT_EQ(shown(w, "cxrpdenda"), QStringLiteral("6.936"));

    // A taxpayer without a register row shows no name, address or account of the last search.
    messages.clear();
    // Taxpayer 999's instalment is found, but no register row matches it, so the labels and the
    // code field must be emptied instead of keeping instalment 1's values.
    find(w, 1, "cxButton1", 999);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown(w, "RPANG"), QStringLiteral("100.000"));
    for (const char *label : {"LblSptnama", "LblSptalamat", "lblrekening"})
        EXPECT_EQ(child<QLabel>(w, QString::fromLatin1(label))->text(), QString()) << label;
    EXPECT_EQ(shown(w, "cxButtonEdit1"), QString());
    // A search that finds nothing clears what the last one showed.
    find(w, 2);
    // Instalment 7 does not exist; searching right after instalment 2 checks that its shown values
    // are cleared along with the message.
    find(w, 7);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Referensi Tidak Ditemukan...!!!"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("LblSptnama"))->text(), QString());
    EXPECT_EQ(shown(w, "RPANG"), QString());
    // The counts and every angsur row, column by column, are as they were before the form opened.
    EXPECT_EQ(scalar(everything).toString(), before);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM \"angsur\" ORDER BY NOPOK, KE")), rowsBefore);
}

TEST_F(InstalmentPaymentTest, APaymentIsStoredWholeAndOnlyOnce)
{
    // A payment built in code for instalment 1, with slip SSPD-1 and a 13,600 penalty.
    followup::InstalmentPayment p;
    p.key = {Nopok, 24, Month, 1};
    p.slipNumber = QStringLiteral("SSPD-1");
    p.paidOn = p.entryDate = QDate(2024, 5, 20);
    p.penalty = Money::rupiah(13600);
    p.accountName = QStringLiteral("Hotel Bintang");
    // Each pass makes writes to one table fail: the counter order table, the transfer receipt
    // table, then the history table.
    for (const auto &[table, channel] : {std::pair{"setbpd", followup::InstalmentChannel::Counter},
                                         std::pair{"seto", followup::InstalmentChannel::Transfer},
                                         std::pair{"tblhistoriproses", followup::InstalmentChannel::Counter}}) {
        failWritesTo(QString::fromLatin1(table));
        p.channel = channel;
        // The database error reaches the caller, instalment 1 keeps its eight empty cells and
        // neither order table gains a row, so writes made before the failing one are undone as
        // well.
        EXPECT_THROW(followup::PayInstalment(p), platform::db::DbError) << table;
        EXPECT_EQ(instalment(1), QStringLiteral("|||||||")) << table;
        EXPECT_EQ(count(QStringLiteral("setbpd")) + count(QStringLiteral("seto")), 0) << table;
        // Writes are allowed again before the next pass, so only one table fails at a time.
        stopFailingWritesTo(QString::fromLatin1(table));
    }
}

TEST_F(InstalmentPaymentTest, ASecondPaymentOfAPaidInstalmentIsRefused)
{
    QWidget *w = testsupport::openFromMenu("str1_EntriAngsuranPajak", "FormEntryAngsuranv2");
    ASSERT_NE(w, nullptr);
    // From this search the form holds instalment 1 as unpaid.
    find(w, 1);
    // Another workstation pays it between the search and the save.
    followup::InstalmentPayment p;
    p.key = {Nopok, 24, Month, 1};
    p.slipNumber = QStringLiteral("SSPD-OTHER");
    p.paidOn = p.entryDate = QDate(2024, 5, 20);
    // PayInstalment answers with an empty string when it stores the payment.
    EXPECT_EQ(followup::PayInstalment(p), QString());
    type(w, "NOSET", QStringLiteral("SSPD-1"));
    // The save checks the instalment again and is refused: Save turns off, and the single order,
    // the single history row and the slip number SSPD-OTHER all belong to the earlier payment.
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD Angsuran sudah pernah di inputkan...!!!")});
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
    EXPECT_EQ(count(QStringLiteral("tblhistoriproses")), 1);
    EXPECT_EQ(instalment(1, "NOSET"), QStringLiteral("SSPD-OTHER"));
    EXPECT_FALSE(saveEnabled(w));
}

// The second workstation pays the first instalment of the taxpayer's March
// 2024 schedule at the counter and holds its transaction open.
[[maybe_unused]] const bool paymentJob = secondworkstation::registerJob(
    QStringLiteral("instalmentpayment"), [](qint64 nopok, const QString &, const std::function<void()> &beforeCommit) {
        // The payment runs inside this transaction, which stays open through beforeCommit until
        // the explicit commit below.
        platform::db::Transaction held(platform::db::Connection::record());
        followup::InstalmentPayment p;
        p.key = {nopok, 24, 3, 1};
        p.slipNumber = QStringLiteral("PEER");
        p.paidOn = p.entryDate = QDate(2024, 5, 20);
        // A non-empty answer is a refusal and is passed back as the job's result without
        // committing.
        const QString refusal = followup::PayInstalment(p);
        if (!refusal.isEmpty())
            return refusal;
        // beforeCommit runs after the payment is written but before it is committed, so the caller
        // can act while the transaction is held.
        if (beforeCommit)
            beforeCommit();
        held.commit();
        // An empty string reports success.
        return QString();
    });

TEST_F(InstalmentPaymentTest, TwoWorkstationsPayingOneInstalmentMakeOnePayment)
{
    QWidget *w = testsupport::openFromMenu("str1_EntriAngsuranPajak", "FormEntryAngsuranv2");
    ASSERT_NE(w, nullptr);
    find(w, 1);
    type(w, "NOSET", QStringLiteral("MINE"));
    // The peer runs the instalmentpayment job for the same taxpayer; the other arguments are
    // passed to it as given.
    secondworkstation::Peer peer(appPath(), Nopok, QStringLiteral("x"), 1000, QStringLiteral("instalmentpayment"));
    // The peer must already hold its uncommitted payment before the form saves.
    ASSERT_TRUE(peer.waitUntilHolding());
    // This save meets the peer's open payment of the same instalment. The peer still stores its
    // payment and the form is refused, leaving exactly one order, PEER's, and PEER as the
    // instalment's slip number.
    press(w, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD Angsuran sudah pernah di inputkan...!!!")});
    EXPECT_EQ(rows(QStringLiteral("SELECT NOSSP FROM \"setbpd\"")), QStringList{QStringLiteral("PEER")});
    EXPECT_EQ(instalment(1, "NOSET"), QStringLiteral("PEER"));
}

} // namespace
