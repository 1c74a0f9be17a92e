/*
 * Exercises the overpayment assessment window for hotel and restaurant returns, and the
 * SaveOverpayment operation. The fixture subclass opens the window per tax kind and types the five
 * audit amounts, leaving each field so the window recomputes. It also counts the reflebihbayar
 * rows. The first test covers the day checkbox, numbering per tax kind, the required due date, the
 * stored fields and reopening. The second races a peer process, started through a registered job,
 * for the next number.
 */
#include "FollowupFixture.h"

#include "followup/LetterOperations.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QCheckBox>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class OverpaymentTest : public testsupport::FollowupTest {
protected:
    QWidget *open(const char *entry)
    {
        // One window class serves all tax kinds; only the menu entry's suffix differs.
        return testsupport::openFromMenu(QStringLiteral("ttp2_PenerbitanPajak_SKPDLB_") + QString::fromLatin1(entry),
                                         QStringLiteral("FormEntrySKPDLBPajak"));
    }
    void typeFigures(QWidget *w)
    {
        const std::pair<const char *, const char *> amounts[] = {{"REFLEBIHBAYAR_TERBAYAR", "1.000.000"},
                                                                 {"REFLEBIHBAYAR_PAJAKP", "700.000"},
                                                                 {"REFLEBIHBAYAR_BULB", "20.000"},
                                                                 {"REFLEBIHBAYAR_NALB", "30.000"},
                                                                 {"REFLEBIHBAYAR_ADLB", "50.000"}};
        // Leaving each field makes the window recompute the overpaid amount: 1,000,000 − 700,000 −
        // 20,000 − 30,000 = 250,000. The 50,000 is stored separately and is not in that sum.
        for (const auto &[name, amount] : amounts) {
            type(w, name, QString::fromLatin1(amount));
            leave(w, name);
        }
    }
    int rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM \"reflebihbayar\"")).toInt(); }
};

TEST_F(OverpaymentTest, TheDayTickedFindsItsReturnAndEachTaxKeepsItsOwnAssessment)
{
    // March has hotel one-day returns on days 5 and 12 and a monthly restaurant return. The loop
    // below seeds the other taxpayer's letters, spread over months by nolb % 12 + 1.
    addReturn(QStringLiteral("sptht"), 3, 5);
    addReturn(QStringLiteral("sptht"), 3, 12, {{QStringLiteral("PAJAK"), 700000}});
    addReturn(QStringLiteral("sptrm"), 3);
    // Letters of the hotel tax numbered 9 and 10 this year; the restaurant's do not count.
    for (const auto &[ayt, nolb] : {std::pair{1, 9}, std::pair{1, 10}, std::pair{2, 30}})
        insert(QStringLiteral("reflebihbayar"), {{QStringLiteral("REFLEBIHBAYAR_NOPOK"), Other},
                                                 {QStringLiteral("REFLEBIHBAYAR_THP"), 24},
                                                 {QStringLiteral("REFLEBIHBAYAR_BLP"), nolb % 12 + 1},
                                                 {QStringLiteral("REFLEBIHBAYAR_AYT"), ayt},
                                                 {QStringLiteral("REFLEBIHBAYAR_NOLB"), nolb}});
    QWidget *w = open("PajakHotel");
    ASSERT_NE(w, nullptr);
    // Ticking the day box makes the search take the return of the picked day 12, with its 700,000
    // tax, rather than the one of day 5.
    child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(true);
    pick(w, "datehari", QDate(2024, 3, 12));
    search(w, 3);
    ASSERT_TRUE(saveEnabled(w));
    EXPECT_EQ(text(w, "PAJAK"), QStringLiteral("700.000"));
    // 11 follows the hotel letters 9 and 10. The restaurant's 30, with AYT 2, is left out of this
    // numbering.
    EXPECT_EQ(text(w, "REFLEBIHBAYAR_NOLB"), QStringLiteral("11"));
    typeFigures(w);
    EXPECT_EQ(text(w, "REFLEBIHBAYAR_RPLB"), QStringLiteral("250.000"));
    // Not stored without a due date: the new row stays unsaved.
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal batas harus Diisi...!")});
    // The refused save must leave the three seeded rows alone and insert nothing.
    EXPECT_EQ(rows(), 3);
    type(w, "datebataskb", QStringLiteral("30/06/2024"));
    press(w, "btsimpan");
    EXPECT_EQ(rows(), 4);
    // AYT 1 marks the hotel letter and AYT 2 the restaurant's, as in the seeded rows.
    const QString mine = QStringLiteral("REFLEBIHBAYAR_NOPOK = %1 AND REFLEBIHBAYAR_AYT = 1").arg(Nopok);
    auto hotel = [&](const char *name) {
        return column(QStringLiteral("reflebihbayar"), QStringLiteral("REFLEBIHBAYAR_") + QString::fromLatin1(name),
                      mine);
    };
    // The stored day is the ticked day 12, not the day 5 of the other one-day return.
    EXPECT_EQ(hotel("HRP").toInt(), 12);
    EXPECT_EQ(hotel("NOLB").toInt(), 11);
    EXPECT_EQ(hotel("RPLB").toInt(), 250000);
    EXPECT_EQ(hotel("ADLB").toInt(), 50000);
    EXPECT_EQ(hotel("HRTLB").toInt(), 20);
    EXPECT_EQ(hotel("HRBLB").toInt(), 30);
    EXPECT_EQ(hotel("PEND").toInt(), 4);
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(previewText().contains(QStringLiteral("Hotel Melati")));

    // The restaurant's overpayment of the same taxpayer and month is its own row.
    messages.clear();
    QWidget *r = open("PajakRestoran");
    ASSERT_NE(r, nullptr);
    // Unticked, so the month search takes the monthly restaurant return.
    child<QCheckBox>(r, QStringLiteral("cxhari"))->setChecked(false);
    search(r, 3);
    // The hotel letter of the same taxpayer and month has another AYT, so no "already made"
    // question comes up.
    EXPECT_TRUE(messages.questions().isEmpty());
    // 31 follows the restaurant's 30. The hotel numbers 9 to 11 do not count here.
    EXPECT_EQ(text(r, "REFLEBIHBAYAR_NOLB"), QStringLiteral("31"));
    EXPECT_EQ(text(r, "REFLEBIHBAYAR_TERBAYAR"), QString());
    type(r, "REFLEBIHBAYAR_TERBAYAR", QStringLiteral("500.000"));
    type(r, "REFLEBIHBAYAR_PAJAKP", QStringLiteral("700.000"));
    leave(r, "REFLEBIHBAYAR_PAJAKP");
    // 500,000 − 700,000 = −200,000 is accepted and stored as a negative amount.
    EXPECT_EQ(text(r, "REFLEBIHBAYAR_RPLB"), QStringLiteral("-200.000"));
    type(r, "datebataskb", QStringLiteral("30/06/2024"));
    press(r, "btsimpan");
    EXPECT_EQ(rows(), 5) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(QStringLiteral("reflebihbayar"), "REFLEBIHBAYAR_RPLB",
                     QStringLiteral("REFLEBIHBAYAR_NOPOK = %1 AND REFLEBIHBAYAR_AYT = 2").arg(Nopok))
                  .toInt(),
              -200000);

    // Reopened: asked first; No leaves it closed.
    QWidget *again = open("PajakHotel");
    messages.clear();
    // No keeps the window read-only, yet it still shows the stored due date.
    messages.answer({false});
    child<QCheckBox>(again, QStringLiteral("cxhari"))->setChecked(true);
    pick(again, "datehari", QDate(2024, 3, 12));
    search(again, 3);
    EXPECT_EQ(messages.questions(),
              QStringList{QStringLiteral("SKPDLB SUDAH PERNAH DIBUAT ,APAKAH DATA AKAN DIUBAH?")});
    EXPECT_FALSE(saveEnabled(again));
    EXPECT_EQ(text(again, "datebataskb"), QStringLiteral("30/06/2024"));

    messages.clear();
    // Month 7 has no return, which gives the not-found message.
    search(again, 7);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Referensi SPTPD Tidak Ditemukan.....!!!!")});
}

// The second workstation creates the hotel overpayment of the other
// taxpayer's March with the next number and holds its transaction open.
[[maybe_unused]] const bool overpaymentJob = secondworkstation::registerJob(
    QStringLiteral("overpayment"), [](qint64 nopok, const QString &, const std::function<void()> &beforeCommit) {
        // The job saves inside a transaction on the record connection. It runs the peer's callback
        // while that transaction is still open, and only then commits.
        platform::db::Transaction held(platform::db::Connection::record());
        followup::Overpayment o;
        // The key gives the table, taxpayer, year 24, March and day 0, followed by an empty
        // optional.
        o.returnKey.row = {QStringLiteral("sptht"), nopok, 24, 3, 0, std::nullopt};
        o.ayt = 1;
        // Numbers are drawn from REFLEBIHBAYAR_NOLB within year 24, limited to hotel letters by
        // AYT 1.
        o.number.numbering = {QStringLiteral("reflebihbayar"),
                              QStringLiteral("REFLEBIHBAYAR_NOLB"),
                              QStringLiteral("REFLEBIHBAYAR_THP"),
                              24,
                              {{QStringLiteral("REFLEBIHBAYAR_AYT"), 1}}};
        o.number.column = QStringLiteral("REFLEBIHBAYAR_NOLB");
        // A refusal is returned as the job's result, and the transaction is then left uncommitted.
        const QString refusal = followup::SaveOverpayment(o);
        if (!refusal.isEmpty())
            return refusal;
        if (beforeCommit)
            beforeCommit();
        held.commit();
        return QString();
    });

// The local save starts while the peer holds its uncommitted number 1. The test requires that the
// two saves never end up with the same number.
TEST_F(OverpaymentTest, TwoWorkstationsCreatingAtOnceTakeDifferentNumbers)
{
    addReturn(QStringLiteral("sptht"), 3);
    addReturn(QStringLiteral("sptht"), 3, 0, {}, Other);
    QWidget *w = open("PajakHotel");
    ASSERT_NE(w, nullptr);
    search(w, 3);
    EXPECT_EQ(text(w, "REFLEBIHBAYAR_NOLB"), QStringLiteral("1"));
    typeFigures(w);
    type(w, "datebataskb", QStringLiteral("30/06/2024"));
    // Runs the registered overpayment job for the other taxpayer in a second process.
    secondworkstation::Peer peer(appPath(), Other, QStringLiteral("x"), 1000, QStringLiteral("overpayment"));
    ASSERT_TRUE(peer.waitUntilHolding());
    press(w, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    // The peer keeps the 1 it took first, so the window's proposed 1 is stored as 2.
    EXPECT_EQ(column(QStringLiteral("reflebihbayar"), "REFLEBIHBAYAR_NOLB",
                     QStringLiteral("REFLEBIHBAYAR_NOPOK = %1").arg(Other))
                  .toInt(),
              1);
    EXPECT_EQ(column(QStringLiteral("reflebihbayar"), "REFLEBIHBAYAR_NOLB",
                     QStringLiteral("REFLEBIHBAYAR_NOPOK = %1").arg(Nopok))
                  .toInt(),
              2);
}

} // namespace
