/*
 * Tests the admin transfer form reached from one menu entry, where the amount paid can be edited
 * before saving. A search opens a hotel return from sptht. The save writes two seto rows, an
 * interest row (AYT 6) and a principal row (AYT 8), and stamps the return's slip columns. SetUp
 * switches the operator to tepru, the only operator the menu entry opens the form for;
 * OnlyTepruReachesIt... checks kasir. Bad amounts or an empty slip are refused with one message,
 * and the form stays open for another try.
 */
#include "CounterFixture.h"

#include "app/UformUtama.h"
#include "platform/ui/Frame.h"

#include <QAction>
#include <QCheckBox>

using testsupport::child;
using testsupport::openFromMenu;
using testsupport::press;
using testsupport::type;

namespace {

class EditedAmountTransferTest : public testsupport::CounterTest {
protected:
    // The menu entry that opens the form, in the shell's own menu naming.
    static constexpr const char *HotelEntry = "Madmin_SuperAdmin_EditNilaiPenyetoran_PajakHotelTransfer";

    void SetUp() override
    {
        // The base setup runs first, so the operator set here replaces whatever it leaves.
        CounterTest::SetUp();
        shellState().OperatorName = QStringLiteral("tepru");
    }
    // A hotel return of March 2024: tax 1,500,000, interest 30,000, unpaid.
    void addHotelReturn(const QVariantMap &columns = {})
    {
        // Columns passed in replace this default, because `insert` overwrites an existing key.
        QVariantMap row{{QStringLiteral("BUSPT"), 30000}};
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        addReturn(row, QStringLiteral("sptht"));
    }
    payments::PaymentWindow *openEditedAmount()
    {
        return openFromMenu<payments::PaymentWindow>(HotelEntry, "FormEntrySetoranPajakTransferAdmin");
    }
    // Reads a column of the seeded hotel return from sptht.
    QVariant hotel(const char *field) { return column(QString::fromLatin1(field), 3, QStringLiteral("sptht")); }
    // Joins the last printed first page into one text; it is empty when nothing was printed.
    QString page() { return previews.count() ? previews.last().page(0).join(QLatin1Char('\n')) : QString(); }
};

TEST_F(EditedAmountTransferTest, AnAmountBelowTheTaxIsBookedAsPaidWithItsInterest)
{
    addHotelReturn();
    auto *w = openEditedAmount();
    ASSERT_NE(w, nullptr);
    // The day typed here, 12, becomes HRSET in both seto rows. The entry date's day, 15, becomes
    // HRESSP.
    type(w, "cxDateEdit3", QStringLiteral("12/04/2024"));
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(shownMessages(), QString());
    EXPECT_EQ(text(w, "cxDBCurrencyEdit10"), QStringLiteral("1.500.000")) << "the assessed tax to begin with";
    EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.530.000"));
    EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("0")) << "no penalty here";
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cxDateEdit1"))->isVisibleTo(w)) << "no recount";
    auto *paid = child<QLineEdit>(w, QStringLiteral("cxDBCurrencyEdit10"));
    ASSERT_TRUE(paid->isEnabled() && !paid->isReadOnly());
    // The paid amount is cut below the assessed 1,500,000. The total passed, 1,230,000, is
    // 1,200,000 + 30,000 interest.
    type(w, "cxDBCurrencyEdit10", QStringLiteral("1.200.000"));
    pay(w, QStringLiteral("TRF-E1"), QStringLiteral("1.230.000"));
    EXPECT_EQ(shownMessages(), QString());

    // Every row carries the amount paid; the principal also the assessed tax.
    const QVariantMap common{
        {QStringLiteral("PAJAK"), 1200000},     {QStringLiteral("LUNAS"), QStringLiteral("L")},
        {QStringLiteral("JENSET"), QVariant()}, {QStringLiteral("NOSSP"), QStringLiteral("TRF-E1")},
        {QStringLiteral("HRSET"), 12},          {QStringLiteral("HRESSP"), 15},
        {QStringLiteral("DDSKP"), 0},           {QStringLiteral("KDBANK"), 10}};
    // The two expected rows share the common columns and then differ by account, amount and NMUK.
    QVariantMap interest = common, principal = common;
    // The interest row books 30,000 and keeps the assessed 1,500,000 in RPSSKP.
    interest.insert(QVariantMap{{QStringLiteral("NMSU"), QStringLiteral("BNG SKP")},
                                {QStringLiteral("PJK"), 4},
                                {QStringLiteral("JEN"), 8},
                                {QStringLiteral("RPSET"), 30000},
                                {QStringLiteral("BUSKP"), 30000},
                                {QStringLiteral("RPSSKP"), 1500000},
                                {QStringLiteral("RPSKP"), 0},
                                {QStringLiteral("NMUK"), QStringLiteral("BKP     tepru  15:04:2409:30:00")}});
    // The principal row books the 1,200,000 paid and keeps the assessed tax in RPSKP.
    principal.insert(QVariantMap{{QStringLiteral("NMSU"), QStringLiteral("SPTPD")},
                                 {QStringLiteral("PJK"), 1},
                                 {QStringLiteral("JEN"), 1},
                                 {QStringLiteral("RPSET"), 1200000},
                                 {QStringLiteral("BUSKP"), 30000},
                                 {QStringLiteral("RPSSKP"), 1200000},
                                 {QStringLiteral("RPSKP"), 1500000},
                                 {QStringLiteral("NMUK"), QVariant()}});
    // Each query must match exactly one row. Together with the count of 2, this means no third row
    // was written.
    expectOnlyRow(QStringLiteral("SELECT * FROM \"seto\" WHERE AYT = 6"), interest);
    expectOnlyRow(QStringLiteral("SELECT * FROM \"seto\" WHERE AYT = 8"), principal);
    EXPECT_EQ(count(QStringLiteral("seto")), 2);
    EXPECT_EQ(money(hotel("RPSSP")), rp(1200000));
    EXPECT_EQ(hotel("NOSSP").toString(), QStringLiteral("TRF-E1"));
    EXPECT_EQ(hotel("HRSSP").toInt(), 15);
    EXPECT_EQ(audit().size(), 1);
    EXPECT_TRUE(audit().value(0).endsWith(QStringLiteral("|tepru|Input Penyetoran Transfer")));
    for (const QString &shown :
         {QStringLiteral("SURAT SETORAN PAJAK DAERAH (SSPD) - TRANSFER"), QStringLiteral("1.200.000"),
          QStringLiteral("1.230.000"), QStringLiteral("Terbilang:  Satu Juta Dua ratus Tiga puluh  Ribu  Rupiah")})
        EXPECT_TRUE(page().contains(shown)) << shown.toStdString() << "\n" << page().toStdString();

    // Paid now: refused.
    messages.clear();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    // Once RPSSP is set, a repeat search is refused and saving stays disabled.
    EXPECT_EQ(shownMessages(), QStringLiteral("Data SSPD sudah pernah di inputkan...!!!"));
    EXPECT_FALSE(saveEnabled(w));
}

TEST_F(EditedAmountTransferTest, AnAmountThatIsNoWholeRupiahAboveZeroStoresNothing)
{
    // A stored RPSSP of 0 still counts as unpaid, so the search opens the row.
    addHotelReturn({{QStringLiteral("RPSSP"), 0}});
    auto *w = openEditedAmount();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(shownMessages(), QString()) << "a paid amount of 0 is not paid";
    // Tried in turn: empty text, letters, a decimal fraction, zero and a negative. Each must be
    // refused with exactly one message.
    for (const char *typed : {"", "abc", "1.000,50", "0", "-5"}) {
        messages.clear();
        type(w, "cxDBCurrencyEdit10", QString::fromLatin1(typed));
        type(w, "cxDBMaskEdit1", QStringLiteral("TRF-X"));
        press(w, "btsimpan");
        EXPECT_EQ(messages.shown().size(), 1) << typed;
        EXPECT_TRUE(saveEnabled(w)) << typed << ": the operator mends the amount";
        EXPECT_EQ(count(QStringLiteral("seto")), 0) << typed;
        // The return's RPSSP stays as seeded (0) after each refused amount.
        EXPECT_EQ(money(hotel("RPSSP")), Money()) << typed;
        EXPECT_TRUE(audit().isEmpty()) << typed;
    }
    // The slip number is required as well.
    messages.clear();
    // The amount here is valid, so the only thing refused is the empty slip.
    type(w, "cxDBCurrencyEdit10", QStringLiteral("1.000"));
    type(w, "cxDBMaskEdit1", QString());
    press(w, "btsimpan");
    EXPECT_EQ(shownMessages(), QStringLiteral("No SSPD Harap Disi Dulu...!!!"));
    EXPECT_EQ(count(QStringLiteral("seto")), 0);
}

TEST_F(EditedAmountTransferTest, OnlyTepruReachesItAndTheDayAlwaysTakesPart)
{
    // The row has day 5, so it is found only when the search includes that day.
    addHotelReturn({{QStringLiteral("HRP"), 5}});
    shellState().OperatorName = QStringLiteral("kasir");
    // Triggers the menu entry as kasir: no frame opens and no message is shown.
    Tformutama::instance()->menuEntry(QString::fromLatin1(HotelEntry))->trigger();
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormEntrySetoranPajakTransferAdmin")), nullptr);
    EXPECT_TRUE(messages.shown().isEmpty());

    shellState().OperatorName = QStringLiteral("tepru");
    auto *w = openEditedAmount();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    // A search by month alone misses a row that has a day.
    EXPECT_EQ(shownMessages(), QStringLiteral("Referensi belum terdaftar...!!!")) << "a day's row needs its day";
    messages.clear();
    // Checking cxhari and typing 05 makes the day part of the search, and the row is found.
    child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(true);
    type(w, "datehari", QStringLiteral("05"));
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    EXPECT_EQ(shownMessages(), QString());
    EXPECT_TRUE(saveEnabled(w));
}

} // namespace
