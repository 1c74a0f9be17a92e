/*
 * Drives the other-receipts window and the treasurer-deposit window through their menu entries by
 * typing into named child widgets and pressing buttons, then checks what lands in "seto",
 * "bankbkp", "historypenghapusansetoran" and the audit table. SetUp adds the accounts that
 * searches resolve against. searchFor and book are the two steps the tests repeat, always search
 * before book, because what the save may do depends on what the search found. When a search finds
 * earlier rows of the same key it asks a question, and the answer queued on messages beforehand
 * decides whether saving is allowed. addReceipt stages earlier rows, and failWritesTo makes one
 * table refuse writes so that rollback can be checked.
 */
#include "CounterFixture.h"

#include "platform/ui/DataGrid.h"

#include <QLabel>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// Other receipts and the treasurer's deposits, booked into "seto" at once;
// the server's today is 15 April 2024.
class OtherReceiptsTest : public testsupport::CounterTest {
protected:
    // The base setup runs first, so the accounts go into the database it prepares.
    void SetUp() override
    {
        CounterTest::SetUp();
        // The last entry shares 1, 10, 0 with the land-and-building entry and differs only in its
        // first number, so a lookup that ignored that number would land on it first; the label
        // check in the first test catches that.
        addAccounts({
            {4, 1, 1, 0, "Pajak Hotel"},
            {4, 1, 10, 0, "Pajak Bumi dan Bangunan"},
            {4, 1, 5, 0, "Pajak Penerangan Jalan"},
            {4, 4, 23, 0, "Sewa Aset Daerah"},
            // Asset rent under the taxes: the account row a deposit of asset rent is looked up by.
            {4, 1, 23, 0, "Sewa Aset (Setoran ke Bank)"},
            // Of the same kind and sub-kind under another revenue group, first in order.
            {3, 1, 10, 0, "Pendapatan Lain PBB"},
        });
    }
    // Defaults to the plain other-receipts entry; preset entries such as the land-and-building one
    // open the same form with the depositor and the account already filled in.
    QWidget *openReceipts(const char *entry = "str1_EntrySetoranLainlain")
    {
        return testsupport::openFromMenu(entry, "FormEntrySetoranLain");
    }
    // Opens a different form, whose depositor field is hidden and whose rows are stored with NOPOK
    // 0.
    QWidget *openDeposits()
    {
        return testsupport::openFromMenu("str1_EntrySetoranBKPkeBPD", "FormEntrySetoranBPDkeBKP");
    }
    // Searches with the account and number typed (the depositor when given), answering the question when asked.
    void searchFor(QWidget *w, const QString &account, const QString &number = QStringLiteral("0"),
                   const QString &depositor = {})
    {
        // Presets fill ENOPOK themselves, so the depositor is typed only when the caller gives
        // one; an empty string leaves the field as it is.
        if (!depositor.isEmpty())
            type(w, "ENOPOK", depositor);
        // Number 0 finds every deposit number of the day, and a non-zero number finds only that
        // one: against rows numbered 0 and 2, a search with 0 shows two grid rows and a search
        // with 2 shows one.
        type(w, "cxSpinEdit1", number);
        // The account is set with setText rather than type; callers that rely on a preset pass the
        // field's own text back.
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(account);
        // Pressing search can raise the question, so any answer must be queued on messages before
        // this is called.
        press(w, "cxButton1");
    }
    // Amounts are typed with dots as thousands separators, so 2.500.000 is stored as RPSET
    // 2500000.
    void book(QWidget *w, const QString &amount, const QString &slip, const QString &note = {})
    {
        type(w, "cxDBTextEdit3", amount);
        type(w, "cxDBTextEdit2", slip);
        type(w, "cxDBMemo1", note);
        press(w, "btsimpan");
    }
    // A row of "seto" of 15 April 2024: `columns` adds or replaces columns.
    void addReceipt(const QVariantMap &columns)
    {
        // The defaults match the row the land-and-building preset books: PJK 1, AYT 10, JEN 0,
        // KDBANK 10, deposit number KEP 0 and 100,000. THP, BLP and HRP hold 24, 4 and 15, the
        // date split into year less 2000, month and day.
        QVariantMap row{
            {QStringLiteral("THP"), 24},    {QStringLiteral("BLP"), 4},   {QStringLiteral("HRP"), 15},
            {QStringLiteral("THSET"), 24},  {QStringLiteral("BLSET"), 4}, {QStringLiteral("HRSET"), 15},
            {QStringLiteral("KEP"), 0},     {QStringLiteral("PEND"), 4},  {QStringLiteral("PAD"), 1},
            {QStringLiteral("PJK"), 1},     {QStringLiteral("AYT"), 10},  {QStringLiteral("JEN"), 0},
            {QStringLiteral("KDBANK"), 10}, {QStringLiteral("KDSET"), 1}, {QStringLiteral("RPSET"), 100000}};
        // Inserting a whole map overwrites keys that are already present, so columns replace
        // defaults and add anything else.
        row.insert(columns);
        insert(QStringLiteral("seto"), row);
    }
    void expectRow(const QString &where, const QVariantMap &expected)
    {
        // The condition is pasted into the SQL as text, so it must be a complete predicate such as
        // NOPOK = 2200000.
        expectOnlyRow(QStringLiteral("SELECT * FROM \"seto\" WHERE ") + where, expected);
    }

    // The hotel tax account as it is typed into the masked edit, with its embedded space. The
    // deposit tests search with it and expect "Pajak Hotel" in the audit text.
    const QString Hotel = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-00");
};

TEST_F(OtherReceiptsTest, ALandAndBuildingTaxReceiptIsBookedAtOnce)
{
    auto *w = openReceipts("str1_SetoranPBB");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "ENOPOK"), QStringLiteral("2200000"));
    EXPECT_EQ(text(w, "datetahun"), QStringLiteral("15/04/2024"));
    // Passing the preset's own account back searches exactly what the preset filled in, with
    // number 0.
    searchFor(w, text(w, "cxMaskEdit2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // The account of every part typed, not the first of its tax kind.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Pajak Bumi dan Bangunan"));
    // The 10 shown here is what ends up in KDBANK; the deposit form shows 20 at the same step.
    EXPECT_EQ(text(w, "cxDBTextEdit1"), QStringLiteral("10"));
    book(w, QStringLiteral("2.500.000"), QStringLiteral("PBB-1"), QStringLiteral("PBB 2024"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_FALSE(saveEnabled(w));
    // The whole row pins the other-receipt marks PR P, KDSU R, NMSU LAIN-2 and KDSET 1, which set
    // it apart from tax rows and treasurer deposits (KDSET 2) in the same table; TPSET, NMUK and
    // LUNAS stay null.
    expectRow(QStringLiteral("NOPOK = 2200000"), {{QStringLiteral("THP"), 24},
                                                  {QStringLiteral("BLP"), 4},
                                                  {QStringLiteral("HRP"), 15},
                                                  {QStringLiteral("THSET"), 24},
                                                  {QStringLiteral("HRSET"), 15},
                                                  {QStringLiteral("THESSP"), 0},
                                                  {QStringLiteral("KEP"), 0},
                                                  {QStringLiteral("PR"), QStringLiteral("P")},
                                                  {QStringLiteral("KDSU"), QStringLiteral("R")},
                                                  {QStringLiteral("NMSU"), QStringLiteral("LAIN-2")},
                                                  {QStringLiteral("PEND"), 4},
                                                  {QStringLiteral("PJK"), 1},
                                                  {QStringLiteral("AYT"), 10},
                                                  {QStringLiteral("JEN"), 0},
                                                  {QStringLiteral("GOL"), 0},
                                                  {QStringLiteral("KEC"), 0},
                                                  {QStringLiteral("KEL"), 0},
                                                  {QStringLiteral("KDSET"), 1},
                                                  {QStringLiteral("KDBANK"), 10},
                                                  {QStringLiteral("TPSET"), QVariant()},
                                                  {QStringLiteral("RPSET"), 2500000},
                                                  {QStringLiteral("PAJAK"), 0},
                                                  {QStringLiteral("NOSSP"), QStringLiteral("PBB-1")},
                                                  {QStringLiteral("KET"), QStringLiteral("PBB 2024")},
                                                  {QStringLiteral("TGCGT"), 0},
                                                  {QStringLiteral("NMUK"), QVariant()},
                                                  {QStringLiteral("LUNAS"), QVariant()}});
    // The deposit form does write an audit row, as
    // ATreasurerDepositIsBookedWithItsVoucherAndAuditRow checks.
    EXPECT_TRUE(audit().isEmpty()) << "other receipts write no audit row";

    // The other presets: the street-lighting tax, and asset rents under PJK 4
    // (deposit numbers 1 and 2 of their common depositor).
    for (const auto &[entry, jen, name, number] :
         {std::tuple{"str1_SetoranPPJ", 5, "Pajak Penerangan Jalan", "1"},
          std::tuple{"str1_SetoranSewaAsetMOU", 23, "Sewa Aset Daerah", "2"}}) {
        // Cleared each round, so a message from the first preset cannot pass or fail the second.
        messages.clear();
        auto *preset = openReceipts(entry);
        EXPECT_EQ(text(preset, "ENOPOK"), QStringLiteral("101190")) << entry;
        searchFor(preset, text(preset, "cxMaskEdit2"), QString::fromLatin1(number));
        EXPECT_EQ(child<QLabel>(preset, QStringLiteral("lblrekening"))->text(), QString::fromLatin1(name)) << entry;
        book(preset, QStringLiteral("75.000"), QStringLiteral("X-1"));
        EXPECT_TRUE(messages.texts().isEmpty()) << entry << shownMessages().toStdString();
        // The tuple's second value is matched against AYT. For 23 the stored PJK must be 4 and for
        // 5 it must be 1, so asset rent keeps the PJK of its preset account.
        EXPECT_EQ(scalar(QStringLiteral("SELECT PJK FROM \"seto\" WHERE AYT = :p0"), {jen}).toInt(), jen == 23 ? 4 : 1);
    }
}

TEST_F(OtherReceiptsTest, AReplacementTouchesOnlyTheWindowsOwnRowsAndOnlyAtTheSave)
{
    // Of the depositor 2200000 on 15 April: an earlier other receipt, one of
    // another deposit number, and a validated tax receipt of the same day.
    addReceipt({{QStringLiteral("NOPOK"), 2200000},
                {QStringLiteral("NMSU"), QStringLiteral("LAIN-2")},
                {QStringLiteral("KDSU"), QStringLiteral("R")},
                {QStringLiteral("NOSSP"), QStringLiteral("OLD-1")}});
    // KEP 2 makes this the earlier receipt of deposit number 2; OLD-1 keeps the default 0.
    addReceipt({{QStringLiteral("NOPOK"), 2200000},
                {QStringLiteral("NMSU"), QStringLiteral("LAIN-2")},
                {QStringLiteral("KDSU"), QStringLiteral("R")},
                {QStringLiteral("KEP"), 2},
                {QStringLiteral("NOSSP"), QStringLiteral("OLD-2")}});
    // Without the KDSU and NMSU other-receipt marks, this row must neither be shown nor be
    // replaced by the search.
    addReceipt({{QStringLiteral("NOPOK"), 2200000},
                {QStringLiteral("NMSU"), QStringLiteral("SKPD")},
                {QStringLiteral("KET"), QStringLiteral("BPD teller")},
                {QStringLiteral("NOSSP"), QStringLiteral("TAX")}});
    // Snapshot of every seto row, compared whole after each step that must write nothing.
    const QStringList before = rowsOf(QStringLiteral("seto"));
    auto *w = openReceipts("str1_SetoranPBB");

    // No: the earlier receipts are shown as they are; nothing can be saved.
    messages.answer({false});
    // Number 0 matches both earlier other receipts. Answering No still shows them, but leaves the
    // form read-only.
    searchFor(w, text(w, "cxMaskEdit2"));
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("Setoran Sudah Pernah di Inputkan...!!!"),
                                             QStringLiteral("HAPUS DATA SEBELUMNYA ?")}));
    auto *grid = child<platform::ui::DataGrid>(w, QStringLiteral("gridsetoran"));
    ASSERT_TRUE(grid->isVisibleTo(w));
    EXPECT_EQ(grid->rowCountShown(), 2) << "every deposit number of the day, of its own kind only";
    // With No, both save and amount are disabled, and the press below checks that the disabled
    // button writes nothing.
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit3"))->isEnabled());
    press(w, "btsimpan");
    EXPECT_EQ(rowsOf(QStringLiteral("seto")), before);

    // Yes: nothing is written until the save.
    messages.clear();
    messages.answer({true});
    // Number 2 narrows the search to OLD-2, the only row that the Yes answer can replace.
    searchFor(w, text(w, "cxMaskEdit2"), QStringLiteral("2"));
    EXPECT_EQ(grid->rowCountShown(), 1) << "the deposit number given";
    // Yes alone deletes nothing and backs nothing up; both happen inside the save.
    EXPECT_EQ(rowsOf(QStringLiteral("seto")), before);
    EXPECT_TRUE(rowsOf(QStringLiteral("historypenghapusansetoran")).isEmpty());
    ASSERT_TRUE(saveEnabled(w));
    messages.clear();
    book(w, QStringLiteral("300.000"), QStringLiteral("NEW-2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // Only OLD-2 is backed up; OLD-1, with number 0, and the tax row survive.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOSSP FROM \"historypenghapusansetoran\"")).toString(),
              QStringLiteral("OLD-2"));
    EXPECT_EQ(count(QStringLiteral("historypenghapusansetoran")), 1);
    platform::db::Query left;
    // Ordered by slip, so the list compares without depending on storage order.
    left.setSql(QStringLiteral("SELECT NOSSP FROM \"seto\" ORDER BY NOSSP"));
    left.open();
    QStringList slips;
    for (int r = 0; r < left.recordCount(); ++r)
        slips << left.valueAt(r, 0).toString();
    EXPECT_EQ(slips, QStringList({QStringLiteral("NEW-2"), QStringLiteral("OLD-1"), QStringLiteral("TAX")}));
    // The backup is the row as it was, column for column.
    const QStringList replaced = before.filter(QStringLiteral("|OLD-2|"));
    // The filter relies on '|' separating columns in rowsOf's text, so it picks the one row with a
    // column equal to OLD-2.
    ASSERT_EQ(replaced.size(), 1);
    // Everything before the first '|' is dropped on both sides, so all later columns must match
    // one for one.
    EXPECT_EQ(rowsOf(QStringLiteral("historypenghapusansetoran")).value(0).section(QLatin1Char('|'), 1),
              replaced[0].section(QLatin1Char('|'), 1));
}

TEST_F(OtherReceiptsTest, AReplacementIsWholeOrNothing)
{
    addReceipt({{QStringLiteral("NOPOK"), 2200000},
                {QStringLiteral("NMSU"), QStringLiteral("LAIN-2")},
                {QStringLiteral("KDSU"), QStringLiteral("R")},
                {QStringLiteral("NOSSP"), QStringLiteral("OLD-1")}});
    const QStringList before = rowsOf(QStringLiteral("seto"));
    auto *w = openReceipts("str1_SetoranPBB");

    // The new row fails after the backup and the delete: all of it is undone.
    failWritesTo(QStringLiteral("seto"));
    // Yes is queued before the search, so OLD-1 becomes replaceable.
    messages.answer({true});
    searchFor(w, text(w, "cxMaskEdit2"));
    messages.clear();
    book(w, QStringLiteral("300.000"), QStringLiteral("NEW-1"));
    // One error message, and both tables as they were: the backup and the delete are rolled back
    // together with the failed insert.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(rowsOf(QStringLiteral("seto")), before);
    EXPECT_EQ(count(QStringLiteral("historypenghapusansetoran")), 0);
    // The window keeps its search result, so the next book retries the same replacement.
    stopFailingWritesTo(QStringLiteral("seto"));

    // Another receipt of the key booked meanwhile: the save replaces nothing the clerk was not shown.
    addReceipt({{QStringLiteral("NOPOK"), 2200000},
                {QStringLiteral("NMSU"), QStringLiteral("LAIN-2")},
                {QStringLiteral("KDSU"), QStringLiteral("R")},
                {QStringLiteral("NOSSP"), QStringLiteral("OTHER")}});
    // OTHER has the same depositor, day and number 0 as OLD-1, but it was not in the grid when Yes
    // was given.
    const QStringList meanwhile = rowsOf(QStringLiteral("seto"));
    messages.clear();
    book(w, QStringLiteral("300.000"), QStringLiteral("NEW-1"));
    // The save checks the key again and shows the same first message the search shows for earlier
    // rows, instead of replacing OLD-1 and OTHER.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Setoran Sudah Pernah di Inputkan...!!!")});
    EXPECT_EQ(rowsOf(QStringLiteral("seto")), meanwhile);
    EXPECT_EQ(count(QStringLiteral("historypenghapusansetoran")), 0);

    // A receipt without amount, or an account not filled, is refused.
    messages.clear();
    // An account ending in 00-05 is refused with the account message at search time.
    searchFor(w, QStringLiteral("1-20- 1-20-26-0-0-4-1-1-00-05"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Rekening Belum Diisi...!!!")});
    messages.clear();
    // Number 7 and depositor 555 match no stored row, so no question is asked and the refusal
    // comes from the empty amount alone.
    searchFor(w, QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-00"), QStringLiteral("7"), QStringLiteral("555"));
    book(w, QString(), QStringLiteral("NEW-1"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Jumlah Setor Harus Lebih Dari 0...!!!")});
    EXPECT_EQ(rowsOf(QStringLiteral("seto")), meanwhile);
}

TEST_F(OtherReceiptsTest, ATreasurerDepositIsBookedWithItsVoucherAndAuditRow)
{
    auto *w = openDeposits();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(), QStringLiteral("Form Entry Setoran BKP ke BPD"));
    // The depositor cannot be typed here; the stored NOPOK is 0.
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("ENOPOK"))->isVisibleTo(w));
    searchFor(w, Hotel, QStringLiteral("1"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // Bank 20 is stored as KDBANK 20, which the row check below uses as its key.
    EXPECT_EQ(text(w, "cxDBTextEdit1"), QStringLiteral("20"));
    book(w, QStringLiteral("10.000.000"), QStringLiteral("778"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    // KEP 1 is the number searched with, and KDSET 2 separates deposits from the 1 of other
    // receipts. NMUK expects the date 15:04:24 and the time 09:30:00 run together with no
    // separator, after the operator name.
    expectRow(QStringLiteral("KDBANK = 20"),
              {{QStringLiteral("NOPOK"), 0},
               {QStringLiteral("THP"), 24},
               {QStringLiteral("BLP"), 4},
               {QStringLiteral("HRP"), 15},
               {QStringLiteral("HRSET"), 15},
               {QStringLiteral("KEP"), 1},
               {QStringLiteral("PJK"), 1},
               {QStringLiteral("AYT"), 1},
               {QStringLiteral("JEN"), 0},
               {QStringLiteral("KDSET"), 2},
               {QStringLiteral("RPSET"), 10000000},
               {QStringLiteral("NOSSP"), QStringLiteral("778")},
               {QStringLiteral("GOL"), 0},
               {QStringLiteral("KEC"), 0},
               {QStringLiteral("PR"), QVariant()},
               {QStringLiteral("NMSU"), QVariant()},
               {QStringLiteral("KDSU"), QVariant()},
               {QStringLiteral("TPSET"), QVariant()},
               {QStringLiteral("NMUK"), QStringLiteral("BKP     kasir  15:04:2409:30:00")}});
    // The voucher repeats the date and the account; NOTOR carries the slip 778 and SETKE the
    // number 1.
    platform::db::Query voucher;
    voucher.setSql(QStringLiteral("SELECT * FROM \"bankbkp\""));
    voucher.open();
    ASSERT_EQ(voucher.recordCount(), 1);
    EXPECT_EQ(std::tuple(voucher.asInteger(QStringLiteral("THSET")), voucher.asInteger(QStringLiteral("BLSET")),
                         voucher.asInteger(QStringLiteral("HRSET"))),
              std::tuple(24, 4, 15));
    EXPECT_EQ(std::tuple(voucher.asInteger(QStringLiteral("URS")), voucher.asInteger(QStringLiteral("PEND")),
                         voucher.asInteger(QStringLiteral("PJK")), voucher.asInteger(QStringLiteral("AYT")),
                         voucher.asInteger(QStringLiteral("JEN"))),
              std::tuple(1, 4, 1, 1, 0));
    EXPECT_EQ(voucher.asInteger(QStringLiteral("SETKE")), 1);
    EXPECT_EQ(voucher.asInteger(QStringLiteral("KDBANK")), 20);
    EXPECT_EQ(voucher.asString(QStringLiteral("NOTOR")), QStringLiteral("778"));
    EXPECT_EQ(voucher.asString(QStringLiteral("KDTOR")), QStringLiteral("K"));
    EXPECT_EQ(voucher.asMoney(QStringLiteral("RSETOR")), rp(10000000));
    EXPECT_EQ(voucher.asInteger(QStringLiteral("TGOPR")), 0);
    // The audit text names the account, period and number; the operator kasir and the entry kind
    // follow the '|' separators.
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Penyetoran BKP ke BPD Pajak Hotel TH:24 BL:4 HRP:15 KE:1 "
                                                  "Berhasil, Nopok :0.0.0.0|kasir|Input Penyetoran BKP ke BPD")});

    // Asset rent: typed under PJK 4 it takes the account row under PJK 1 and stores PJK 4; under PJK 1 it is refused.
    messages.clear();
    // This account has 1 before 23 and is refused; the next one has 4 there and is accepted.
    searchFor(w, QStringLiteral("1-20- 1-20-26-0-0-4-1-1-23-00"), QStringLiteral("2"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Rekening Sewa Aset Salah...!!!")});
    EXPECT_FALSE(saveEnabled(w));
    messages.clear();
    searchFor(w, QStringLiteral("1-20- 1-20-26-0-0-4-1-4-23-00"), QStringLiteral("2"));
    // The label comes from the {4, 1, 23, 0} entry added in SetUp, while the stored PJK is 4 in
    // both seto and bankbkp.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Sewa Aset (Setoran ke Bank)"));
    book(w, QStringLiteral("2.000.000"), QStringLiteral("779"));
    EXPECT_TRUE(messages.texts().isEmpty()) << shownMessages().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT PJK FROM \"seto\" WHERE AYT = 23")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PJK FROM \"bankbkp\" WHERE AYT = 23")).toInt(), 4);
}

TEST_F(OtherReceiptsTest, AReplacedDepositGoesToTheBackupAndItsVoucherStays)
{
    // An earlier deposit of the day with its voucher, and an other receipt of depositor 0 the same day.
    auto *w = openDeposits();
    // Books deposit 778 with number 1, which also writes its voucher and one audit row.
    searchFor(w, Hotel, QStringLiteral("1"));
    book(w, QStringLiteral("10.000.000"), QStringLiteral("778"));
    // An other receipt of depositor 0 on the same day, which the deposit search must not treat as
    // a deposit.
    addReceipt({{QStringLiteral("NOPOK"), 0},
                {QStringLiteral("NMSU"), QStringLiteral("LAIN-2")},
                {QStringLiteral("KDSU"), QStringLiteral("R")},
                {QStringLiteral("NOSSP"), QStringLiteral("RCPT")}});

    // A deposit whose voucher or audit row fails stores nothing.
    for (const char *failing : {"bankbkp", "tblhistoriproses"}) {
        const QString table = QString::fromLatin1(failing);
        // Snapshots are taken inside the loop, so the second round compares against the state
        // after the first round's rollback.
        const QStringList seto = rowsOf(QStringLiteral("seto"));
        const QStringList vouchers = rowsOf(QStringLiteral("bankbkp"));
        failWritesTo(table);
        messages.clear();
        messages.answer({true});
        // Number 0 finds deposit 778, and Yes makes it replaceable.
        searchFor(w, Hotel, QStringLiteral("0"));
        messages.clear();
        book(w, QStringLiteral("12.000.000"), QStringLiteral("780"));
        ASSERT_EQ(messages.shown().size(), 1) << failing;
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error) << failing;
        EXPECT_EQ(rowsOf(QStringLiteral("seto")), seto) << failing;
        EXPECT_EQ(rowsOf(QStringLiteral("bankbkp")), vouchers) << failing;
        EXPECT_EQ(count(QStringLiteral("historypenghapusansetoran")), 0) << failing;
        // Only the audit row of deposit 778 remains, so a failed round adds none.
        EXPECT_EQ(audit().size(), 1) << failing;
        stopFailingWritesTo(table);
    }

    // Number 0 finds every deposit of the day; Yes replaces them at the save.
    messages.clear();
    messages.answer({true});
    searchFor(w, Hotel, QStringLiteral("0"));
    // Only the question is checked here, not the message shown before it.
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral("HAPUS DATA SEBELUMNYA ?")});
    book(w, QStringLiteral("12.000.000"), QStringLiteral("780"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOSSP FROM \"historypenghapusansetoran\"")).toString(),
              QStringLiteral("778"));
    // Only deposit 778 is backed up, not the other receipt RCPT.
    EXPECT_EQ(count(QStringLiteral("historypenghapusansetoran")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOSSP FROM \"seto\" WHERE KDBANK = 20")).toString(), QStringLiteral("780"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"seto\" WHERE NOSSP = 'RCPT'")).toInt(), 1)
        << "an other receipt is not a deposit";
    EXPECT_EQ(count(QStringLiteral("bankbkp")), 2) << "the replaced deposit's voucher stays";
    // One audit row per successful deposit: 778 and 780.
    EXPECT_EQ(audit().size(), 2);
}

} // namespace
