/*
 * Covers the hotel underpayment assessment from issuing to cancelling. That includes issuing with
 * the next number, printing, reopening, refusing a taken number, cancelling with its payment
 * checks and audit row, and two workstations numbering at once. The fixture opens the hotel window
 * and types the audit figures, leaving each amount so the amount due is recomputed. It also builds
 * a WHERE clause for one month or day of taxpayer Nopok in year 24. CancelUnderpayment and
 * SaveReturnLetter are also called directly, the latter from a peer process started through a
 * registered job.
 */
#include "FollowupFixture.h"

#include "followup/LetterOperations.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class UnderpaymentTest : public testsupport::FollowupTest {
protected:
    QWidget *openHotel()
    {
        return testsupport::openFromMenu("ttp2_PenerbitanPajak_SKPDKB_PajakHotel", "FormEntrySKPDKBPajak");
    }
    // Types the audit figures of an underpayment and its due date.
    void typeFigures(QWidget *w, const QString &due = QStringLiteral("31/05/2024"))
    {
        // The amount due becomes 1,000,000 + the row's tax bill interest + 40,000 + 250,000. The
        // 10,000 typed in ADKB is stored but left out of the sum.
        type(w, "NOPER", QStringLiteral("PER-7"));
        type(w, "PAJAKP", QStringLiteral("1.000.000"));
        leave(w, "PAJAKP");
        type(w, "BUKB", QStringLiteral("40.000"));
        leave(w, "BUKB");
        type(w, "NAKB", QStringLiteral("250.000"));
        leave(w, "NAKB");
        type(w, "ADKB", QStringLiteral("10.000"));
        leave(w, "ADKB");
        type(w, "datebataskb", due);
    }
    QString where(int month, int day = 0)
    {
        // COALESCE lets a monthly row with no day match day 0.
        return QStringLiteral("NOPOK = %1 AND THP = 24 AND BLP = %2 AND COALESCE(HRP, 0) = %3")
            .arg(Nopok)
            .arg(month)
            .arg(day);
    }
};

TEST_F(UnderpaymentTest, IssuedWithTheNextNumberPrintedAndReopenedWithItsNumberKept)
{
    // March's 5,000 tax bill interest goes into the amount due: 1,000,000 + 5,000 + 40,000 +
    // 250,000 = 1,295,000.
    addReturn(QStringLiteral("sptht"), 3, 0, {{QStringLiteral("BUSTP"), 5000}});
    addReturn(QStringLiteral("sptht"), 4);
    // Numbers of the table and year: 9 and 10; another year's and another table's do not count.
    addReturn(QStringLiteral("sptht"), 1, 0, {{QStringLiteral("NOKB"), 9}}, Other);
    addReturn(QStringLiteral("sptht"), 2, 0, {{QStringLiteral("NOKB"), 10}}, Other);
    addReturn(QStringLiteral("sptht"), 2, 0, {{QStringLiteral("NOKB"), 50}}, Other, 23);
    addReturn(QStringLiteral("sptrm"), 2, 0, {{QStringLiteral("NOKB"), 70}}, Other);
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnama"))->text(), QStringLiteral("Hotel Melati"));
    EXPECT_EQ(text(w, "NOKB"), QStringLiteral("11"));
    // Typed with an empty due date, so the first save is refused.
    typeFigures(w, QString());
    // The row's tax bill interest is in the amount due, the penalty is not.
    EXPECT_EQ(text(w, "RPKB"), QStringLiteral("1.295.000"));

    // No due date: nothing is stored, the letter stays open.
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal batas harus Diisi...!")});
    EXPECT_TRUE(column(QStringLiteral("sptht"), "NOKB", where(3)).isNull());
    EXPECT_TRUE(saveEnabled(w));

    type(w, "datebataskb", QStringLiteral("31/05/2024"));
    press(w, "btsimpan");
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3)).toInt(), 11);
    EXPECT_EQ(column(QStringLiteral("sptht"), "RPKB", where(3)).toInt(), 1295000);
    EXPECT_EQ(column(QStringLiteral("sptht"), "ADKB", where(3)).toInt(), 10000);
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOPER", where(3)).toString(), QStringLiteral("PER-7"));
    // The stored 31 is the day of the typed due date. The year and day below come from the
    // fixture's today.
    EXPECT_EQ(column(QStringLiteral("sptht"), "HRBKB", where(3)).toInt(), 31);
    EXPECT_EQ(column(QStringLiteral("sptht"), "THKB", where(3)).toInt(), 24);
    EXPECT_EQ(column(QStringLiteral("sptht"), "HRKB", where(3)).toInt(), 20);
    EXPECT_EQ(column(QStringLiteral("sptht"), "SPT_BULANKBAKHIR", where(3)).toInt(), 3);
    EXPECT_FALSE(saveEnabled(w));
    ASSERT_EQ(previews.count(), 1);
    const QString letter = previewText();
    EXPECT_TRUE(letter.contains(QStringLiteral("Hotel Melati"))) << letter.toStdString();
    // Either thousands separator is accepted, since the report may format the amount either way.
    EXPECT_TRUE(letter.contains(QStringLiteral("1.295.000")) || letter.contains(QStringLiteral("1,295,000")))
        << letter.toStdString();
    EXPECT_TRUE(letter.contains(QStringLiteral("Pasar Baru"))) << letter.toStdString();

    // Reopened and changed: it keeps number 11.
    messages.clear();
    // Answers Yes to the question about editing, so the stored letter loads for change.
    messages.answer({true});
    search(w, 3);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Data STPD sudah pernah di inputkan...!!!"));
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral("APAKAH DATA AKAN DIUBAH?")});
    EXPECT_EQ(text(w, "NOKB"), QStringLiteral("11"));
    EXPECT_EQ(text(w, "datebataskb"), QStringLiteral("31/05/2024"));
    type(w, "NAKB", QStringLiteral("0"));
    leave(w, "NAKB");
    press(w, "btsimpan");
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3)).toInt(), 11);
    // With the increase set to 0: 1,000,000 + 5,000 + 40,000 = 1,045,000, still under number 11.
    EXPECT_EQ(column(QStringLiteral("sptht"), "RPKB", where(3)).toInt(), 1045000);

    // The next taxpayer's letter starts without the earlier due date.
    search(w, 4);
    EXPECT_EQ(text(w, "datebataskb"), QString());
    EXPECT_EQ(text(w, "NOKB"), QStringLiteral("12"));
    // A number another letter of the table and year holds is refused.
    messages.clear();
    typeFigures(w);
    type(w, "NOKB", QStringLiteral("10"));
    press(w, "btsimpan");
    // 10 is held by the other taxpayer's hotel letter of year 24, so the save is refused and April
    // stays without a number.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nomor SKPDKB 10 sudah dipakai, ketik nomor lain...!!!")});
    EXPECT_TRUE(column(QStringLiteral("sptht"), "NOKB", where(4)).isNull());

    // No return of the period.
    messages.clear();
    // Month 7 has no return, so the window reports not registered and disables save.
    search(w, 7);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Referensi belum terdaftar...!!!")});
    EXPECT_FALSE(saveEnabled(w));
}

TEST_F(UnderpaymentTest, CancellationWaitsForThePaymentsAndClearsExactlyTheRowShown)
{
    // A stored letter numbered 3 whose cancellation clears its own fields. A copy numbered 4 goes
    // on a one-day return of the same month.
    QVariantMap issued = dated(QStringLiteral("KB"), QDate(2024, 5, 2),
                               {{QStringLiteral("NOKB"), 3},
                                {QStringLiteral("RPKB"), 1250000},
                                {QStringLiteral("PAJAKP"), 1000000},
                                {QStringLiteral("NAKB"), 250000},
                                {QStringLiteral("NOPER"), QStringLiteral("PER-1")},
                                {QStringLiteral("SPT_BULANKBAWAL"), 1},
                                {QStringLiteral("SPT_BULANKBAKHIR"), 3}});
    addReturn(QStringLiteral("sptht"), 3, 0, dated(QStringLiteral("BKB"), QDate(2024, 5, 31), issued));
    issued.insert(QStringLiteral("NOKB"), 4);
    addReturn(QStringLiteral("sptht"), 3, 9, issued); // a one-day return of the same month
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    // Yes to the reopen question loads the stored letter, so the cancel button shows.
    messages.answer({true});
    search(w, 3);
    auto *batal = child<QPushButton>(w, QStringLiteral("btbatal"));
    ASSERT_FALSE(batal->isHidden());

    // A booked underpayment receipt of the taxpayer's month, of another tax, blocks it.
    const QString receipt = QStringLiteral("INSERT INTO \"%1\" (NOPOK, THP, BLP, HRP, AYT, AYSU, NMSU) VALUES "
                                           "(:p0, 24, 3, 0, :p1, 'k', 'SKPDKB')");
    // A receipt for the same taxpayer and month under another tax (AYT 2) still blocks cancelling.
    exec(receipt.arg(QStringLiteral("seto")), {Nopok, 2});
    messages.clear();
    press(w, "btbatal");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("SKPD sudah pernah dibayar, tidak bisa dibatalkan...!!!")});
    exec(QStringLiteral("DELETE FROM \"seto\""));
    // So does an order of the row that the bank has not validated yet.
    exec(receipt.arg(QStringLiteral("setbpd")), {Nopok, 1});
    messages.clear();
    press(w, "btbatal");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("SKPD sudah pernah dibayar, tidak bisa dibatalkan...!!!")});
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3)).toInt(), 3);
    exec(QStringLiteral("DELETE FROM \"setbpd\""));

    // Answered No: nothing changes.
    messages.clear();
    messages.answer({false});
    press(w, "btbatal");
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3)).toInt(), 3);

    messages.clear();
    messages.answer({true});
    press(w, "btbatal");
    EXPECT_TRUE(messages.contains(QStringLiteral("Pembatalan SKPDKB Berhasil !!!")));
    // The letter's own fields are cleared, while the increase and the end month of the span stay.
    for (const char *cleared : {"NOKB", "RPKB", "PAJAKP", "NOPER", "THKB", "HRBKB"})
        EXPECT_TRUE(column(QStringLiteral("sptht"), cleared, where(3)).isNull()) << cleared;
    EXPECT_EQ(column(QStringLiteral("sptht"), "NAKB", where(3)).toInt(), 250000);
    EXPECT_EQ(column(QStringLiteral("sptht"), "SPT_BULANKBAKHIR", where(3)).toInt(), 3);
    // The one-day return of the same month keeps its own.
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3, 9)).toInt(), 4);
    const QVariant audit = scalar(QStringLiteral("SELECT \"tblhistoriproses_keterangan\" FROM \"tblhistoriproses\""));
    // The audit text is built from the letter kind, table, year, month and taxpayer.
    EXPECT_EQ(audit.toString(), QStringLiteral("Hapus Ketetapan SKPDKBsptht TH:24 BL:3 Berhasil, Nopok :1234"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT \"tblhistoriproses_jenisproses\" FROM \"tblhistoriproses\"")).toString(),
              QStringLiteral("Hapus Ketetapan"));
    EXPECT_TRUE(batal->isHidden());
    // The reload proposes the next free number.
    EXPECT_EQ(text(w, "NOKB"), QStringLiteral("5"));
}

TEST_F(UnderpaymentTest, ACancellationWhoseAuditRowFailsClearsNothing)
{
    addReturn(QStringLiteral("sptht"), 3, 0, {{QStringLiteral("NOKB"), 3}, {QStringLiteral("RPKB"), 100}});
    // The audit insert is made to fail, so the cancellation must throw and the letter number must
    // stay 3.
    failWritesTo(QStringLiteral("tblhistoriproses"));
    followup::LetterKey key;
    key.row = {QStringLiteral("sptht"), Nopok, 24, 3, 0, std::nullopt};
    EXPECT_THROW(followup::CancelUnderpayment(key), platform::db::DbError);
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3)).toInt(), 3);
}

// The second workstation issues an underpayment assessment with the next
// number on the other taxpayer's March of the hotel table and holds its
// transaction open before it commits.
[[maybe_unused]] const bool underpaymentJob = secondworkstation::registerJob(
    QStringLiteral("underpayment"), [](qint64 nopok, const QString &, const std::function<void()> &beforeCommit) {
        // The job saves inside a transaction on the record connection. It runs the peer's callback
        // while that transaction is still open, then commits.
        platform::db::Transaction held(platform::db::Connection::record());
        followup::ReturnLetter letter;
        letter.key.row = {QStringLiteral("sptht"), nopok, 24, 3, 0, std::nullopt};
        letter.values.insert(QStringLiteral("RPKB"), 100);
        followup::LetterNumber n;
        // Numbers are drawn from NOKB of the hotel table within year 24, with no further filter.
        n.numbering = {QStringLiteral("sptht"), QStringLiteral("NOKB"), QStringLiteral("THP"), 24, {}};
        n.column = QStringLiteral("NOKB");
        n.noun = QStringLiteral("SKPDKB");
        letter.number = n;
        const QString refusal = followup::SaveReturnLetter(letter);
        // A refusal becomes the job's result and skips the commit.
        if (!refusal.isEmpty())
            return refusal;
        if (beforeCommit)
            beforeCommit();
        held.commit();
        return QString();
    });

TEST_F(UnderpaymentTest, TwoWorkstationsIssuingAtOnceTakeDifferentNumbers)
{
    addReturn(QStringLiteral("sptht"), 3);
    addReturn(QStringLiteral("sptht"), 3, 0, {}, Other);
    QWidget *w = openHotel();
    ASSERT_NE(w, nullptr);
    search(w, 3);
    EXPECT_EQ(text(w, "NOKB"), QStringLiteral("1"));
    typeFigures(w);
    // Runs the registered underpayment job for the other taxpayer in a second process.
    secondworkstation::Peer peer(appPath(), Other, QStringLiteral("x"), 1000, QStringLiteral("underpayment"));
    ASSERT_TRUE(peer.waitUntilHolding());
    // Saved while the peer holds its uncommitted number 1. The window's proposed 1 must end as 2,
    // and the window then shows the number it stored.
    press(w, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", QStringLiteral("NOPOK = %1").arg(Other)).toInt(), 1);
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOKB", where(3)).toInt(), 2);
    EXPECT_EQ(text(w, "NOKB"), QStringLiteral("2"));
}

} // namespace
