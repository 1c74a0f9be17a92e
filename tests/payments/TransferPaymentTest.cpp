/*
 * Pays groundwater returns by transfer and checks the seto receipt rows it books, the columns it
 * sets on the return row, the audit line and the previewed slip. A transfer writes seto rows and
 * no setbpd order. Interest, penalty and principal each get their own row, and the cases show no
 * row for a zero penalty or interest. expectReceipts is the shared check: it reads the March 2024
 * seto rows of Nopok, sorts the expected list the way the query orders rows, and compares each
 * booked column row by row.
 */
#include "PaymentFixture.h"

#include "platform/db/Query.h"

#include <QLabel>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// One receipt row as the test expects it.
struct Receipt {
    // nmsu is the expected NMSU text and also labels failures. pjk, ayt and jen are the expected
    // account codes. rpset, buskp and ddskp are whole-rupiah amounts passed through rp.
    const char *nmsu;
    int pjk, ayt, jen;
    qint64 rpset, buskp, ddskp;
    // Only a row marked stamped must carry the NMUK text; every other row must have an empty NMUK.
    bool stamped;
};

class TransferPaymentTest : public testsupport::PaymentTest {
protected:
    // The receipt rows of March 2024 in the order they were booked (interest, penalty, principal).
    void expectReceipts(const QList<Receipt> &expected, const QString &slip, const QDate &receiptDate,
                        const QDate &entryDate, qint64 principal, const QString &kind = {})
    {
        platform::db::Query q;
        // Rows come back by AYT, then PJK, both descending. The sort below puts the expected list
        // in that same order, so callers may list receipts in booking order.
        q.setSql(QStringLiteral("SELECT * FROM \"seto\" WHERE NOPOK = :n AND BLP = 3 ORDER BY AYT DESC, PJK DESC"));
        q.bind(QStringLiteral("n"), Nopok);
        q.open();
        // ASSERT returns from the helper, so a wrong row count stops before ordered is indexed.
        ASSERT_EQ(q.recordCount(), expected.size());
        // Ordered by AYT descending: penalty (7), interest (6), then the principal.
        QList<Receipt> ordered = expected;
        std::sort(ordered.begin(), ordered.end(),
                  [](const Receipt &a, const Receipt &b) { return a.ayt != b.ayt ? a.ayt > b.ayt : a.pjk > b.pjk; });
        for (int i = 0; i < q.recordCount(); ++i) {
            q.moveTo(i);
            const Receipt &e = ordered[i];
            const std::string row = e.nmsu;
            EXPECT_EQ(q.asString(QStringLiteral("NMSU")), QString::fromLatin1(e.nmsu)) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("PEND")), 4) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("PAD")), 1) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("PJK")), e.pjk) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("AYT")), e.ayt) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("JEN")), e.jen) << row;
            EXPECT_EQ(q.asMoney(QStringLiteral("RPSET")), rp(e.rpset)) << row;
            EXPECT_EQ(q.asMoney(QStringLiteral("BUSKP")), rp(e.buskp)) << row;
            EXPECT_EQ(q.asMoney(QStringLiteral("DDSKP")), rp(e.ddskp)) << row;
            // Every receipt row, interest and penalty included, carries the return's principal in
            // PAJAK, RPSSKP and RPSKP.
            for (const char *p : {"PAJAK", "RPSSKP", "RPSKP"})
                EXPECT_EQ(q.asMoney(QString::fromLatin1(p)), rp(principal)) << row << " " << p;
            EXPECT_EQ(q.asString(QStringLiteral("NMUK")),
                      e.stamped ? QStringLiteral("BKP     kasir  15:04:2409:30:00") : QString())
                << row;
            EXPECT_EQ(q.asString(QStringLiteral("LUNAS")), QStringLiteral("L")) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("KDBANK")), 10) << row;
            EXPECT_EQ(q.asInteger(QStringLiteral("KDSET")), 1) << row;
            EXPECT_EQ(q.asString(QStringLiteral("NOSSP")), slip) << row;
            // kind defaults to empty, and AYSU and KDTAG must both equal it.
            EXPECT_EQ(q.asString(QStringLiteral("AYSU")), kind) << row;
            EXPECT_EQ(q.asString(QStringLiteral("KDTAG")), kind) << row;
            EXPECT_EQ(std::tuple(q.asInteger(QStringLiteral("KEC")), q.asInteger(QStringLiteral("KEL"))),
                      std::tuple(2, 5))
                << row;
            // Each date is kept as TH, BL and HR columns sharing a suffix. The year is a two-digit
            // offset from 2000, so 24 reads as 2024.
            const auto date = [&q](const char *suffix) {
                const QString s = QString::fromLatin1(suffix);
                return QDate(2000 + int(q.asInteger(QStringLiteral("TH") + s)),
                             int(q.asInteger(QStringLiteral("BL") + s)), int(q.asInteger(QStringLiteral("HR") + s)));
            };
            EXPECT_EQ(date("SET"), receiptDate) << row << ": the day the receipt counts in the books";
            EXPECT_EQ(date("STP"), receiptDate) << row;
            // SET and STP take the receipt date and ESSP the slip entry date. In the first test
            // these differ: 12 and 15 April.
            EXPECT_EQ(date("ESSP"), entryDate) << row;
            EXPECT_TRUE(q.isNull(QStringLiteral("JENSET"))) << row;
            EXPECT_EQ(q.asMoney(QStringLiteral("RPKB")), Money()) << row;
        }
    }
};

TEST_F(TransferPaymentTest, AssessmentByTransferBooksItsInterestPenaltyAndPrincipalAtOnce)
{
    // Only BUSPT 45,000 is added to the return. The 1,500,000 principal comes from addReturn's
    // defaults, as the receipts checked below show.
    addReturn(dated(QStringLiteral("BSKP"), QDate(2024, 2, 10), {{QStringLiteral("BUSPT"), 45000}}));
    auto *w = openTransfer();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(),
              QStringLiteral("Form Entry Setoran Transfer Air Tanah"));
    // The transfer reached the office's account on 12 April; the slip is entered today.
    type(w, "cxDateEdit3", QStringLiteral("12/04/2024"));
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text(w, "cxDateEdit3"), QStringLiteral("12/04/2024")) << "the search leaves the receipt date";
    // Due on 10 February, the slip entered on 15 April: three started months, 6 %.
    EXPECT_EQ(text(w, "cxDateEdit1"), QStringLiteral("15/04/2024"));
    EXPECT_EQ(text(w, "cxrpbunga"), QStringLiteral("45.000"));
    // 90,000 is 6 % of 1,500,000, and 1,635,000 is the principal plus this penalty and the 45,000
    // interest.
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("90.000"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.635.000"));
    pay(w, QStringLiteral("TRF-77"), QStringLiteral("1.635.000"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // Interest is booked under PJK 4 AYT 6 and the penalty under PJK 4 AYT 7, both with JEN 8; the
    // principal goes under PJK 1 AYT 8 JEN 1. The principal row also carries the interest in
    // BUSKP, and only the interest row is stamped.
    expectReceipts({{"BNG SKP", 4, 6, 8, 45000, 45000, 0, true},
                    {"DND SKP", 4, 7, 8, 90000, 0, 90000, false},
                    {"SKPD", 1, 8, 1, 1500000, 45000, 0, false}},
                   QStringLiteral("TRF-77"), QDate(2024, 4, 12), QDate(2024, 4, 15), 1500000);
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0) << "a transfer writes no payment order";
    EXPECT_EQ(money(column("RPSSP")), rp(1500000));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("TRF-77"));
    // The return row takes the slip entry date, 15 April, not the 12 April receipt date.
    EXPECT_EQ(storedDate("SSP"), QDate(2024, 4, 15));
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Pemanfaatan Air Tanah TH:24 BL:3 HRP: KE: "
                                                  "Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran Transfer")});

    ASSERT_EQ(previews.count(), 1);
    const QStringList page = previews.last().page(0);
    for (const QString &expected :
         {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD) - TRANSFER"), QStringLiteral("45.000"),
          QStringLiteral("90.000"), QStringLiteral("1.635.000"), QStringLiteral("Dicetak 15/04/24 09:30"),
          QStringLiteral("Terbilang:  Satu Juta Enam ratus Tiga puluh Lima Ribu  Rupiah")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << "\n"
                                             << page.join(QLatin1Char('\n')).toStdString();

    // Paid: shown with what was booked, nothing more.
    messages.clear();
    // Searching the paid row again shows the booked amounts and disables saving; seto still holds
    // just the three rows.
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label42"))->text(), QStringLiteral("Sudah Dibayar"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("90.000"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.635.000"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("seto")), 3);
}

TEST_F(TransferPaymentTest, PenaltyIsCountedToTheSlipEntryDateAndADueDatePaymentIsOnTime)
{
    // rows counts the month's seto rows: the principal alone when on time, principal and penalty
    // when late. Counted from 10 April, 11 April is one started month late, 2 % of 1,500,000 =
    // 30,000. The typed 11 May is two started months late, 4 % = 60,000, even though that slip was
    // entered on time.
    const struct {
        int blp;
        const char *entryDate;
        const char *pickedDate; // the penalty date the clerk types, or none
        const char *penalty;
        int rows;
    } cases[] = {
        {1, "10/04/2024", nullptr, "0", 1}, // the slip entered on the due date: on time, the principal alone
        {2, "11/04/2024", nullptr, "30.000", 2},
        {4, "10/04/2024", "11/05/2024", "60.000", 2},
    };
    for (const auto &c : cases)
        addReturn({{QStringLiteral("BLP"), c.blp}});
    auto *w = openTransfer();
    for (const auto &c : cases) {
        type(w, "cxDateEdit2", QString::fromLatin1(c.entryDate));
        search(w, QStringLiteral("24"), QStringLiteral("0%1").arg(c.blp));
        // Typed after the search, so it replaces the penalty date the search filled in.
        if (c.pickedDate)
            type(w, "cxDateEdit1", QString::fromLatin1(c.pickedDate));
        type(w, "cxDBMaskEdit1", QStringLiteral("TRF-%1").arg(c.blp));
        press(w, "btsimpan");
        EXPECT_TRUE(messages.texts().isEmpty()) << c.blp << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(text(w, "cxrpdenda"), QString::fromLatin1(c.penalty)) << c.blp;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"seto\" WHERE BLP = :p0"), {c.blp}).toInt(), c.rows)
            << c.blp;
        EXPECT_EQ(money(scalar(QStringLiteral("SELECT RPSET FROM \"seto\" WHERE BLP = :p0 AND AYT = 8"), {c.blp})),
                  rp(1500000))
            << c.blp << ": the principal is always booked";
    }
}

TEST_F(TransferPaymentTest, TheTransferNeedsItsSlipNumberAndEntryDateAndWaitsForThem)
{
    // With NOSKP null the return is paid as a plain SPTPD, the basis searched below.
    addReturn({{QStringLiteral("NOSKP"), QVariant()}});
    auto *w = openTransfer();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SPTPD"));
    // Each missing field is refused on its own and save stays enabled, so the clerk can fill it in
    // and save again.
    pay(w, QString(), QStringLiteral("1.500.000"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No SSPD Harap Disi Dulu...!!!")});
    expectNothingStored("no slip number");
    ASSERT_TRUE(saveEnabled(w));

    messages.clear();
    // With a slip number now given, clearing cxDateEdit2, the slip entry date, raises the second
    // refusal.
    type(w, "cxDateEdit2", QString());
    pay(w, QStringLiteral("TRF-1"), QStringLiteral("1.500.000"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal Entry SSPD Harap Diisi Dulu...!!!")});
    expectNothingStored("no slip entry date");
    ASSERT_TRUE(saveEnabled(w));

    messages.clear();
    // The receipt date, cxDateEdit3, is checked after the entry date, so the entry date is typed
    // back here to reach that check.
    type(w, "cxDateEdit3", QString());
    type(w, "cxDateEdit2", QStringLiteral("15/04/2024"));
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tanggal Setor Harap Diisi Dulu...!!!")});
    expectNothingStored("no receipt date");

    messages.clear();
    type(w, "cxDateEdit3", QStringLiteral("15/04/2024"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // With no interest or penalty the one row is the principal under the name SPTPD, and it is the
    // stamped one.
    expectReceipts({{"SPTPD", 1, 8, 1, 1500000, 0, 0, true}}, QStringLiteral("TRF-1"), QDate(2024, 4, 15),
                   QDate(2024, 4, 15), 1500000);
}

TEST_F(TransferPaymentTest, UnderpaymentByTransferIsBookedOnceAsWhatItPrints)
{
    // The return comes already paid under LAMA-01 on 11 April, with an underpayment of 1,000,000
    // and 20,000 interest, as the checks below read back.
    addPaidReturnWithUnderpayment();
    auto *w = openTransfer();
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // By transfer an underpayment bears no penalty: its interest and its principal, as booked.
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.020.000"));
    // The underpayment's slip number goes in cxDBMaskEdit3 rather than the slip field used for
    // returns.
    pay(w, QStringLiteral("KB-T1"), QStringLiteral("1.020.000"), "cxDBMaskEdit3");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    platform::db::Query q;
    // JEN <> 2 leaves out the third seto row, so the query sees only this transfer's interest and
    // principal, in AYT order 6 then 8.
    q.setSql(QStringLiteral("SELECT * FROM \"seto\" WHERE JEN <> 2 ORDER BY AYT"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asString(QStringLiteral("NMSU")), QStringLiteral("BNG KB"));
    EXPECT_EQ(std::tuple(q.asInteger(QStringLiteral("PJK")), q.asInteger(QStringLiteral("AYT")),
                         q.asInteger(QStringLiteral("JEN"))),
              std::tuple(4, 6, 8));
    EXPECT_EQ(q.asMoney(QStringLiteral("RPSET")), rp(20000));
    q.next();
    EXPECT_EQ(q.asString(QStringLiteral("NMSU")), QStringLiteral("SKPDKB"));
    EXPECT_EQ(q.asMoney(QStringLiteral("RPSET")), rp(1000000));
    EXPECT_EQ(q.asString(QStringLiteral("AYSU")), QStringLiteral("K"));
    EXPECT_EQ(q.asString(QStringLiteral("NOSSP")), QStringLiteral("KB-T1"));
    // The earlier payment of the tax stays; the underpayment has its own slip and amount.
    EXPECT_EQ(money(column("RPSSP")), rp(1500000));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("LAMA-01"));
    EXPECT_EQ(storedDate("SSP"), QDate(2024, 4, 11));
    EXPECT_EQ(column("NOSKB").toString(), QStringLiteral("KB-T1"));
    EXPECT_EQ(money(column("RPSKB")), rp(1000000));
    // The slip prints and words what was booked.
    const QStringList page = previews.last().page(0);
    EXPECT_TRUE(page.contains(QStringLiteral("1.020.000"))) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Terbilang:  Satu Juta Dua puluh  Ribu  Rupiah")))
        << page.join(QLatin1Char('\n')).toStdString();

    // Booked once: a second transfer of the same underpayment is refused.
    messages.clear();
    // A repeat search refuses the paid underpayment but still shows its 1,020,000 total, and seto
    // keeps its three rows.
    search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!")});
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.020.000"));
    EXPECT_EQ(count(QStringLiteral("seto")), 3);
}

} // namespace
