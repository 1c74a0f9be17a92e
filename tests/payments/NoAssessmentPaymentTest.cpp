/*
 * Drives the entry and correction windows for payments without assessment through the shared
 * counter fixture. The tests check the order row stored in setbpd, the audit rows in
 * tblhistoriproses, the messages shown and the printed preview. The fixture adds accounts and a
 * second taxpayer, and its helpers type into widgets by object name and press buttons. Each test
 * opens a window from the menu, searches, then enters or saves, and the correction tests first
 * create an order directly through EnterNoAssessmentPayment. Expected dates and the clerk stamp
 * rest on the server's today of 15 April 2024.
 */
#include "CounterFixture.h"

#include "payments/OtherPayments.h"
#include "platform/db/Query.h"
#include "platform/ui/Frame.h"

#include <QLabel>
#include <QPlainTextEdit>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// Payments without assessment of the taxpayer 1234 ("Pabrik Es Sejuk") and
// their correction; the server's today is 15 April 2024.
class NoAssessmentPaymentTest : public testsupport::CounterTest {
protected:
    void SetUp() override
    {
        CounterTest::SetUp();
        // The two group-4 accounts back the hotel and star-hotel accounts the tests type. The
        // third exists only to catch a lookup that ignores the group.
        addAccounts({
            {4, 1, 1, 0, "Pajak Hotel"},
            {4, 1, 1, 1, "Hotel Berbintang"},
            // Of the same tax kind and sub-kind under another revenue group: an
            // account looked up by AYT and JEN alone would be this one, which
            // comes first.
            {3, 1, 1, 0, "Pendapatan Lain Hotel"},
        });
        // The second taxpayer, 5678, has register values PR R, GOL 3, KEC 4 and KEL 7, which a
        // correction to it must copy into the order.
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL) VALUES "
                            "(5678, 'R', '3', 'Hotel Mawar', 'Jl. Melati 9', 4, 7)"));
    }
    QWidget *openEntry()
    {
        // Opens the entry window through its menu entry; tests assert a non-null result before
        // using it.
        return testsupport::openFromMenu("str1_EntrySetoranTanpaKetetapan", "FormEntrySetoranTanpaKetetapan");
    }
    QWidget *openCorrection()
    {
        return testsupport::openFromMenu("Madmin_SuperAdmin_EditSetoranTanpaKetetapan",
                                         "FormEditSetoranTanpaKetetapan");
    }
    // Types the search group (the date as the window shows it unless given) and searches.
    void searchFor(QWidget *w, const QString &account, qint64 nopok = Nopok,
                   const QString &location = QStringLiteral("0"), const QString &date = {})
    {
        // An empty date keeps the payment date the window already shows.
        if (!date.isEmpty())
            type(w, "datetahun", date);
        type(w, "ENOPOK", QString::number(nopok));
        // The location defaults to 0, which the order stores as KEP.
        type(w, "cxSpinEdit1", location);
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(account);
        press(w, "cxButton1");
    }
    void enter(QWidget *w, const QString &amount, const QString &slip, const QString &note = {})
    {
        // Amounts are typed with dots as thousands separators, so 150.000 is 150,000 rupiah. The
        // memo becomes KET.
        type(w, "cxDBCurrencyEdit14", amount);
        type(w, "cxDBTextEdit2", slip);
        type(w, "cxDBMemo1", note);
        press(w, "btsimpan");
    }
    // The payment of 150,000 on 15 April 2024 under the hotel account, entered as the entry window does.
    void enterOrder(const QString &slip = QStringLiteral("BS-1"))
    {
        // Builds the order in code instead of through the window. An empty returned text means it
        // was stored, and the typed hotel account must parse.
        payments::NoAssessmentPayment p;
        p.date = QDate(2024, 4, 15);
        p.nopok = Nopok;
        p.account = *payments::ReadTypedAccount(Hotel);
        p.amount = rp(150000);
        p.slipNumber = slip;
        ASSERT_EQ(payments::EnterNoAssessmentPayment(p), QString());
    }
    QVariant order(const char *field)
    {
        // Reads one field of setbpd with no filter, so it is meaningful only while the table holds
        // a single order.
        return scalar(QStringLiteral("SELECT %1 FROM \"setbpd\"").arg(QString::fromLatin1(field)));
    }
    // All order rows as text, compared before and after an action to prove that nothing was
    // rewritten.
    QStringList orders() { return rowsOf(QStringLiteral("setbpd")); }

    // The two typed accounts differ only in their last part, which selects the star-hotel account,
    // stored as JEN 1.
    const QString Hotel = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-00");
    const QString StarHotel = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-01");
};

TEST_F(NoAssessmentPaymentTest, APaymentIsEnteredAsOneOrderWithItsAuditRowAndPrinted)
{
    auto *w = openEntry();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(), QStringLiteral("Form Setoran Tanpa Ketetapan"));
    EXPECT_EQ(text(w, "datetahun"), QStringLiteral("15/04/2024")) << "the payment date starts at the server's today";
    // Save stays disabled until a search finds the taxpayer and account, and it is disabled again
    // after a successful save.
    EXPECT_FALSE(saveEnabled(w));
    searchFor(w, Hotel);
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("LblSptnama"))->text(), QStringLiteral("Pabrik Es Sejuk"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("LblSptalamat"))->text(), QStringLiteral("Jl. Sungai 3"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Pajak Hotel"));
    EXPECT_EQ(text(w, "cxDBTextEdit1"), QStringLiteral("10"));
    EXPECT_TRUE(saveEnabled(w));
    enter(w, QStringLiteral("150.000"), QStringLiteral("BS-1"), QStringLiteral("titipan"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_FALSE(saveEnabled(w));

    // The payment and deposit dates are split into two-digit year, month and day, and the amount
    // is repeated in PAJAK, RPSET, RPSKP and RPSSKP. BPD stays null because no bank has validated
    // the order, and NMUK holds the clerk stamp at the fixture's 09:30:00.
    expectOnlyRow(QStringLiteral("SELECT * FROM \"setbpd\""),
                  {{QStringLiteral("THP"), 24},
                   {QStringLiteral("BLP"), 4},
                   {QStringLiteral("HRP"), 15},
                   {QStringLiteral("THSET"), 24},
                   {QStringLiteral("BLSET"), 4},
                   {QStringLiteral("HRSET"), 15},
                   {QStringLiteral("THESSP"), 0},
                   {QStringLiteral("HRESSP"), 0},
                   {QStringLiteral("KEP"), 0},
                   {QStringLiteral("PR"), QStringLiteral("P")},
                   {QStringLiteral("NOPOK"), Nopok},
                   {QStringLiteral("GOL"), 1},
                   {QStringLiteral("KEC"), 2},
                   {QStringLiteral("KEL"), 5},
                   {QStringLiteral("PEND"), 4},
                   {QStringLiteral("PAD"), 1},
                   {QStringLiteral("PJK"), 1},
                   {QStringLiteral("AYT"), 1},
                   {QStringLiteral("JEN"), 0},
                   {QStringLiteral("URS"), 1},
                   {QStringLiteral("PEM"), 20},
                   {QStringLiteral("NMSU"), QStringLiteral("SKPD")},
                   {QStringLiteral("KDSET"), 1},
                   {QStringLiteral("KDBANK"), 10},
                   {QStringLiteral("TPSET"), QStringLiteral("B")},
                   {QStringLiteral("PAJAK"), 150000},
                   {QStringLiteral("RPSET"), 150000},
                   {QStringLiteral("RPSKP"), 150000},
                   {QStringLiteral("RPSSKP"), 150000},
                   {QStringLiteral("NOSSP"), QStringLiteral("BS-1")},
                   {QStringLiteral("KET"), QStringLiteral("titipan")},
                   {QStringLiteral("THSU"), 0},
                   {QStringLiteral("HRBSU"), 0},
                   {QStringLiteral("TGCGT"), 0},
                   {QStringLiteral("DDSKP"), 0},
                   {QStringLiteral("BUSKP"), 0},
                   {QStringLiteral("AYSU"), QVariant()},
                   {QStringLiteral("KDTAG"), QVariant()},
                   {QStringLiteral("NOSU"), QVariant()},
                   {QStringLiteral("BPD"), QVariant()},
                   {QStringLiteral("NMUK"), QStringLiteral("BKP     kasir  15:04:2409:30:00")}});
    // Exactly one audit row is written. Its Nopok part joins the row's GOL, NOPOK, KEC and KEL as
    // 1.1234.2.5.
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran Tanpa Ketetapan Pajak Hotel TH:24 BL:4 HRP:15 "
                                                  "KE:0 Berhasil, Nopok :1.1234.2.5|kasir|Input Penyetoran Tanpa "
                                                  "Ketetapan")});

    // Printing gives one preview. The number P.1.0001234.2.5 puts PR and GOL in front and pads
    // NOPOK to seven digits, and the account prints with dots.
    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 1);
    const QStringList page = previews.last().page(0);
    for (const QString &shown :
         {QStringLiteral("SETORAN TANPA KETETAPAN"), QStringLiteral(": P.1.0001234.2.5"),
          QStringLiteral(": Pabrik Es Sejuk"), QStringLiteral(": 15/04/2024"), QStringLiteral("4.1.1.01.00"),
          QStringLiteral("BS-1"), QStringLiteral("150.000"), QStringLiteral("titipan")})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NoAssessmentPaymentTest, AnOrderAlreadyThereIsShownAndNeverRewritten)
{
    // A bank-validated order of the taxpayer on that day, under another account.
    enterOrder(QStringLiteral("BS-LAMA"));
    // Validated and moved to JEN 1, the order sits under the star-hotel account. Even so, a
    // hotel-account search on the same day and location still finds it.
    exec(QStringLiteral("UPDATE \"setbpd\" SET BPD = 'Y', JEN = 1"));
    const QStringList before = orders();
    auto *w = openEntry();
    searchFor(w, Hotel);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Setoran Sudah Pernah di Inputkan...!!!")});
    // The found order is loaded with its slip and amount, with save and the slip field disabled.
    EXPECT_EQ(text(w, "cxDBTextEdit2"), QStringLiteral("BS-LAMA"));
    EXPECT_EQ(text(w, "cxDBCurrencyEdit14"), QStringLiteral("150.000"));
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit2"))->isEnabled());
    // Typing and pressing save anyway must leave every row, and the single audit row, as they
    // were.
    type(w, "cxDBTextEdit2", QStringLiteral("BS-BARU"));
    press(w, "btsimpan");
    EXPECT_EQ(orders(), before);
    EXPECT_EQ(audit().size(), 1);

    // Another location of the same day is a payment of its own.
    messages.clear();
    // The existing order does not match location 2 on the same day, so a second order can be
    // entered beside it.
    searchFor(w, Hotel, Nopok, QStringLiteral("2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    enter(w, QStringLiteral("50.000"), QStringLiteral("BS-2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_EQ(count(QStringLiteral("setbpd")), 2);
}

TEST_F(NoAssessmentPaymentTest, BadInputIsRefusedAndNothingIsStored)
{
    auto *w = openEntry();
    // Each case names the bad input, the fields to use and the single message expected. The same
    // window is reused, so each search overwrites the previous case's fields.
    const struct {
        const char *what;
        QString account, amount, slip;
        qint64 nopok;
        QString message;
    } cases[] = {
        {"a sub-kind without its kind", QStringLiteral("1-20- 1-20-26-0-0-4-1-1-00-05"), QStringLiteral("150.000"),
         QStringLiteral("BS-1"), Nopok, QStringLiteral("Rekening Belum Diisi...!!!")},
        {"no account typed", QStringLiteral("1-20- 1-20-26-0-0-4-1-1-  -  "), QStringLiteral("150.000"),
         QStringLiteral("BS-1"), Nopok, QStringLiteral("Rekening Belum Diisi...!!!")},
        {"an unknown account", QStringLiteral("1-20- 1-20-26-0-0-4-1-1-09-00"), QStringLiteral("150.000"),
         QStringLiteral("BS-1"), Nopok, QStringLiteral("Rujukan Rekening Tidak Ada...!!!")},
        {"an unregistered taxpayer", Hotel, QStringLiteral("150.000"), QStringLiteral("BS-1"), 999,
         QStringLiteral("Referensi Data WP Tidak Ada...!!!")},
        {"no amount", Hotel, QStringLiteral(""), QStringLiteral("BS-1"), Nopok,
         QStringLiteral("Jumlah Setor Harus Lebih Dari 0...!!!")},
        {"an amount of 0", Hotel, QStringLiteral("0"), QStringLiteral("BS-1"), Nopok,
         QStringLiteral("Jumlah Setor Harus Lebih Dari 0...!!!")},
        {"no slip number", Hotel, QStringLiteral("150.000"), QStringLiteral(""), Nopok,
         QStringLiteral("Bukti Setor Harap Diisi Dulu...!!!")},
    };
    for (const auto &c : cases) {
        messages.clear();
        searchFor(w, c.account, c.nopok);
        // The search itself reports account and taxpayer errors. Amount and slip are entered and
        // saved only when the search passes.
        if (messages.texts().isEmpty())
            enter(w, c.amount, c.slip);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(count(QStringLiteral("setbpd")), 0) << c.what;
        EXPECT_TRUE(audit().isEmpty()) << c.what;
    }
    // The clerk mends the field and saves again.
    messages.clear();
    // The last case left a valid search in the window with the slip missing, so entering it again
    // stores the order.
    enter(w, QStringLiteral("150.000"), QStringLiteral("BS-1"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // The account is the one of every part typed, not the first of its tax kind.
    EXPECT_EQ(order("PEND").toInt(), 4);
    EXPECT_EQ(audit().size(), 1);

    // A failing audit row takes the order with it.
    exec(QStringLiteral("DELETE FROM \"setbpd\""));
    exec(QStringLiteral("DELETE FROM \"tblhistoriproses\""));
    // With audit writes made to fail, the save reports one error and no order remains, so the
    // order and its audit row are stored together or not at all.
    failWritesTo(QStringLiteral("tblhistoriproses"));
    messages.clear();
    searchFor(w, Hotel);
    enter(w, QStringLiteral("150.000"), QStringLiteral("BS-1"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
}

TEST_F(NoAssessmentPaymentTest, OnlyTheAdministratorCorrectsAnUnvalidatedOrderWithItsAuditRow)
{
    enterOrder();
    // Every other operator: the entry does nothing.
    Tformutama::instance()->menuEntry(QStringLiteral("Madmin_SuperAdmin_EditSetoranTanpaKetetapan"))->trigger();
    EXPECT_EQ(platform::ui::Frame::find(QStringLiteral("FormEditSetoranTanpaKetetapan")), nullptr);

    // Switching the operator name lets the correction window open.
    shellState().OperatorName = QStringLiteral("kolbandir");
    auto *w = openCorrection();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cxGroupBox2"))->isVisibleTo(w));
    searchFor(w, Hotel);
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // The search loads the order's date, taxpayer and amount into the edit fields and enables
    // save.
    EXPECT_EQ(text(w, "Datetahun_edit"), QStringLiteral("15/04/2024"));
    EXPECT_EQ(text(w, "enopok_edit"), QStringLiteral("1234"));
    EXPECT_EQ(text(w, "cxDBCurrencyEdit14"), QStringLiteral("150.000"));
    ASSERT_TRUE(saveEnabled(w));

    // A new taxpayer or account that is not there is refused; the clerk mends it.
    const struct {
        const char *what;
        QString nopok, account, message;
    } refused[] = {
        {"taxpayer", QStringLiteral("999"), StarHotel, QStringLiteral("Referensi Data WP Tidak Ada...!!!")},
        {"account", QStringLiteral("5678"), QStringLiteral("1-20- 1-20-26-0-0-4-1-1-09-00"),
         QStringLiteral("Rujukan Rekening Tidak Ada...!!!")},
    };
    // Each refusal must leave the stored NOPOK and the entry's single audit row untouched. The
    // next block types every field again, so the values these cases leave behind do not matter.
    for (const auto &r : refused) {
        messages.clear();
        type(w, "enopok_edit", r.nopok);
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit1"))->setText(r.account);
        press(w, "btsimpan");
        EXPECT_EQ(messages.texts(), QStringList{r.message}) << r.what;
        EXPECT_EQ(order("NOPOK").toLongLong(), Nopok) << r.what;
        EXPECT_EQ(audit().size(), 1) << r.what;
    }

    // Moved to the next day, to the taxpayer 5678 and the star-hotel account, with a new amount.
    messages.clear();
    type(w, "Datetahun_edit", QStringLiteral("16/04/2024"));
    type(w, "enopok_edit", QStringLiteral("5678"));
    child<QLineEdit>(w, QStringLiteral("cxMaskEdit1"))->setText(StarHotel);
    type(w, "elokasi_edit", QStringLiteral("3"));
    type(w, "cxDBCurrencyEdit14", QStringLiteral("175.000"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
    // The payment day HRP and the deposit day HRSET both follow the new date, while year and month
    // stay 24 and 4.
    EXPECT_EQ(std::tuple(order("THP").toInt(), order("BLP").toInt(), order("HRP").toInt(), order("HRSET").toInt()),
              std::tuple(24, 4, 16, 16));
    EXPECT_EQ(order("KEP").toInt(), 3);
    // The register values and the account of the new taxpayer and account.
    EXPECT_EQ(order("NOPOK").toLongLong(), 5678);
    EXPECT_EQ(order("PR").toString(), QStringLiteral("R"));
    // These values come from the wpr row inserted in SetUp, not from taxpayer 1234.
    EXPECT_EQ(std::tuple(order("GOL").toInt(), order("KEC").toInt(), order("KEL").toInt()), std::tuple(3, 4, 7));
    EXPECT_EQ(std::tuple(order("PEND").toInt(), order("AYT").toInt(), order("JEN").toInt()), std::tuple(4, 1, 1));
    for (const char *amount : {"PAJAK", "RPSET", "RPSKP", "RPSSKP"})
        EXPECT_EQ(money(order(amount)), rp(175000)) << amount;
    EXPECT_EQ(order("NMUK").toString(), QStringLiteral("BKP     kasir  15:04:2409:30:00")) << "the entry's stamp stays";
    const QStringList rows = audit();
    ASSERT_EQ(rows.size(), 2);
    // The correction's audit row gives the new date, location and Nopok under the operator's name.
    // Its semula part gives the date, location and taxpayer as they were before.
    EXPECT_EQ(rows[1], QStringLiteral("Koreksi data Penyetoran Tanpa Ketetapan Hotel Berbintang TH:24 BL:4 HRP:16 "
                                      "KE:3 Berhasil, Nopok :3.5678.4.7 (semula TH:24 BL:4 HRP:15 KE:0 Nopok "
                                      ":1234)|kolbandir|Edit Penyetoran Tanpa Ketetapan"));
}

TEST_F(NoAssessmentPaymentTest, AnOrderTheBankValidatedOrAnotherKindOfOrderIsNotCorrected)
{
    shellState().OperatorName = QStringLiteral("kolbandir");
    enterOrder();
    // A counter payment of a daily return of the same day: not a payment without assessment.
    exec(QStringLiteral(
             "INSERT INTO \"setbpd\" (NOPOK, THP, BLP, HRP, KEP, URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, "
             "PAD, PJK, AYT, JEN, SUB, NMSU, THESSP, BLESSP, HRESSP, PAJAK) VALUES (:p0, 24, 4, 15, 0, 1, 20, "
             "1, 20, 26, 0, 0, 4, 1, 1, 1, 1, 0, 'SKPD', 24, 4, 15, 90000)"),
         {Nopok});
    auto *w = openCorrection();
    searchFor(w, StarHotel);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Setoran Belum Pernah di Inputkan, Silahkan Gunakan Menu Entry...!!!")});
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cxGroupBox2"))->isVisibleTo(w));

    // Validated after the search: the save is refused and nothing changes.
    messages.clear();
    searchFor(w, Hotel);
    ASSERT_TRUE(saveEnabled(w));
    // Validation is set after the search has enabled save, so the refusal shows that the save
    // checks the stored row again.
    exec(QStringLiteral("UPDATE \"setbpd\" SET BPD = 'Y' WHERE NOSSP = 'BS-1'"));
    const QStringList before = orders();
    type(w, "Datetahun_edit", QStringLiteral("16/04/2024"));
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Setoran Sudah Divalidasi Bank, Tidak Dapat Diubah...!!!")});
    EXPECT_EQ(orders(), before);
    EXPECT_EQ(audit().size(), 1);

    // Validated before the search: shown, not open for correction.
    messages.clear();
    // A fresh search finds the validated order and shows it with save disabled.
    searchFor(w, Hotel);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Setoran Sudah Divalidasi Bank, Tidak Dapat Diubah...!!!")});
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(text(w, "cxDBTextEdit2"), QStringLiteral("BS-1"));

    // A correction whose audit row fails changes nothing.
    exec(QStringLiteral("UPDATE \"setbpd\" SET BPD = NULL"));
    failWritesTo(QStringLiteral("tblhistoriproses"));
    messages.clear();
    searchFor(w, Hotel);
    type(w, "Datetahun_edit", QStringLiteral("16/04/2024"));
    const QStringList unvalidated = orders();
    press(w, "btsimpan");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(orders(), unvalidated);
}

} // namespace
