/*
 * Exercises the budget target window (formtargetrekening) and its account picker. SetUp pins the
 * server clock in 2016, inserts four tblrek accounts and six tblrektarget rows keyed by ORG, the
 * PEND..JEN parts and THPD, the year's last two digits, and opens the window through
 * OpenChildWindow. filter() sets the year and kind combos and presses dxbutton2. shown() reads the
 * grid back as ORG.PJK.AYT.JEN/THPD=amount, and amount() reads the stored value as exact decimal
 * text. A change goes through a double-clicked row, Panel2 and cxButton1 with a question; a new
 * target goes through cxButton2, Panel5, the picker and cxButton3.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "office/upilihrekeningtarget.h"
#include "office/utargetrekening.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "services/OpenChildWindow.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace platform::ui;
using testsupport::child;
using testsupport::press;

namespace {

class TargetTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The pinned year, 2016, is what a new target's year field starts at.
        platform::db::ServerClock::pin(QDateTime(QDate(2016, 3, 10), QTime(8, 0, 0)));
        account({4, 1, 1, 1, 0}, QStringLiteral("Pajak Hotel"));
        account({4, 1, 1, 1, 1}, QStringLiteral("Hotel Bintang"));
        account({4, 1, 1, 7, 0}, QStringLiteral("Pajak Parkir"));
        // Its AYT 7 equals parking's AYT, but its PJK is 4 where every other account has PJK 1.
        account({4, 1, 4, 7, 1}, QStringLiteral("Denda Pajak Hotel"));
        // account (ORG, PEND..JEN), year, amount
        target(5, {4, 1, 1, 1, 0}, 15, 1000);
        target(5, {4, 1, 1, 1, 0}, 16, 2000);
        target(6, {4, 1, 1, 1, 0}, 15, 1500);
        target(5, {4, 1, 1, 1, 1}, 15, 400);
        target(5, {4, 1, 1, 7, 0}, 15, 3000);
        target(5, {4, 1, 4, 7, 1}, 15, 50);
        window = qobject_cast<Tformtargetrekening *>(
            OpenChildWindow(QStringLiteral("formtargetrekening"), [] { return new Tformtargetrekening; }));
        ASSERT_NE(window, nullptr);
    }
    void account(const QVariantList &ayat, const QString &name)
    {
        // URS..BID and SUB are fixed and PCT is 10; the five ayat values fill p0..p4 and the name
        // fills p5.
        exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                            "NMREK, PCT) VALUES (1, 20, 5, 1, 0, 0, 0, :p0, :p1, :p2, :p3, :p4, 0, :p5, 10)"),
             ayat + QVariantList{name});
    }
    void target(int org, const QVariantList &ayat, int thpd, qint64 amount)
    {
        // NMREK is always 'T' here, which is what the change panel's txtnmrekening shows later.
        exec(
            QStringLiteral("INSERT INTO \"tblrektarget\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                           "NMREK, THPD, TARGETANGGARAN) VALUES (1, 20, :p0, 1, 0, 0, 0, :p1, :p2, :p3, :p4, :p5, 'T', "
                           ":p6, :p7)"),
            QVariantList{org} + ayat + QVariantList{thpd, amount});
    }
    // The stored amount as exact decimal text ("1500000.75"), "none" without a row.
    QString amount(int org, int ayt, int jen, int thpd)
    {
        // An absent row gives an empty Money, so amount() returns "none". PJK is fixed at 1, so
        // the penalty row is never read.
        const auto stored = Money::fromVariant(scalar(
            QStringLiteral("SELECT TARGETANGGARAN FROM \"tblrektarget\" WHERE ORG = :p0 AND PJK = 1 AND AYT = :p1 "
                           "AND JEN = :p2 AND THPD = :p3"),
            {org, ayt, jen, thpd}));
        return stored ? stored->toDecimal() : QStringLiteral("none");
    }
    int targets() { return scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblrektarget\"")).toInt(); }
    void filter(int year, const QString &kind = {}, const QString &subKind = {})
    {
        // Only the year of the date matters to these tests; it is set to 1 January of that year.
        child<QDateEdit>(window, QStringLiteral("DateTimePicker1"))->setDate(QDate(year, 1, 1));
        auto *kinds = child<LookupCombo>(window, QStringLiteral("DBLookupComboBox1"));
        if (kind.isEmpty()) {
            // An empty kind clears the choice; the subKind combo is only touched when a subKind is
            // given.
            kinds->clearChoice();
        } else {
            ASSERT_TRUE(kinds->choose(kind));
        }
        if (!subKind.isEmpty()) {
            ASSERT_TRUE(child<LookupCombo>(window, QStringLiteral("DBLookupComboBox2"))->choose(subKind));
        }
        // The chosen values take effect only when dxbutton2 is pressed.
        press(window, "dxbutton2");
    }
    DataGrid *grid() { return child<DataGrid>(window, QStringLiteral("cxGrid1DBTableView1")); }
    // The rows shown as "ORG.PJK.AYT.JEN/THPD=amount".
    QStringList shown()
    {
        QStringList rows;
        // Column 4 is ORG, columns 11 to 13 are PJK, AYT and JEN, column 1 is THPD and column 14
        // is the amount as the grid formats it, with dots as thousands separators (1000 → 1.000).
        for (int r = 0; r < grid()->rowCountShown(); ++r)
            rows << QStringLiteral("%1.%2.%3.%4/%5=%6")
                        .arg(grid()->cellText(r, 4), grid()->cellText(r, 11), grid()->cellText(r, 12),
                             grid()->cellText(r, 13), grid()->cellText(r, 1), grid()->cellText(r, 14));
        return rows;
    }
    void type(const char *name, const QString &text)
    {
        auto *edit = child<QLineEdit>(window, QString::fromLatin1(name));
        // The field is cleared first so the keystrokes replace its old text instead of adding to
        // it.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void doubleClickRow(int row)
    {
        // Pending events are processed first so the grid has laid out its rows before visualRect
        // is read; the click selects the row and the double-click opens it.
        testsupport::processEvents();
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void pickAccount(const QString &name)
    {
        // The edit's first action opens the picker, which disables the main window until it
        // closes.
        child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->actions().first()->trigger();
        auto *picker = qobject_cast<Tformpilihrekeningtarget *>(Frame::find(QStringLiteral("formpilihrekeningtarget")));
        ASSERT_NE(picker, nullptr);
        EXPECT_FALSE(main->isEnabled());
        // The account is chosen by locating its NMREK in the picker's dataset before pressing
        // btpilih.
        ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("NMREK"), name));
        press(picker, "btpilih");
        // The picker closes only once events run, and only then is the main window enabled again.
        testsupport::processEvents();
        EXPECT_EQ(Frame::find(QStringLiteral("formpilihrekeningtarget")), nullptr);
        EXPECT_TRUE(main->isEnabled());
    }

    Tformtargetrekening *window = nullptr;
};

TEST_F(TargetTest, FilterListsTheYearAndEveryPartOfTheChosenKind)
{
    EXPECT_EQ(grid()->rowCountShown(), 0) << "empty until the first filter";
    struct Case {
        int year;
        const char *kind, *subKind;
        std::vector<const char *> rows;
    };
    // Each case filters again without resetting the window. With no kind, 2015 lists all five 2015
    // rows; a kind adds every JEN of that ayat under every ORG; a subKind narrows to one JEN.
    const Case cases[] = {
        {2015, "", "", {"5.1.1.0/15=1.000", "6.1.1.0/15=1.500", "5.1.1.1/15=400", "5.1.7.0/15=3.000", "5.4.7.1/15=50"}},
        {2016, "", "", {"5.1.1.0/16=2.000"}},
        {2015, "Pajak Hotel", "", {"5.1.1.0/15=1.000", "6.1.1.0/15=1.500", "5.1.1.1/15=400"}},
        {2015, "Pajak Hotel", "Hotel Bintang", {"5.1.1.1/15=400"}},
        // Parking's AYT 7 is also the penalty accounts' AYT: those are not parking targets.
        {2015, "Pajak Parkir", "", {"5.1.7.0/15=3.000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.kind << " " << c.subKind);
        filter(c.year, QString::fromLatin1(c.kind), QString::fromLatin1(c.subKind));
        QStringList expected;
        for (const char *row : c.rows)
            expected << QString::fromLatin1(row);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(TargetTest, ChangingATargetChangesOnlyThatAccountAndYear)
{
    filter(2015, QStringLiteral("Pajak Hotel"));
    doubleClickRow(0);
    ASSERT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel2"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("thanggaran"))->text(), QStringLiteral("2015"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("txtnmrekening"))->text(), QStringLiteral("T"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxCurrencyAnggaran"))->text(), QStringLiteral("1.000"));

    // An empty amount is refused before any question is asked.
    type("cxCurrencyAnggaran", QString());
    press(window, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Target Anggaran Masih Kosong...!!!")});

    type("cxCurrencyAnggaran", QStringLiteral("7500000"));
    messages.answer({false});
    // No to the question stores nothing.
    press(window, "cxButton1");
    EXPECT_EQ(amount(5, 1, 0, 15), QStringLiteral("1000")) << "No changes nothing";

    messages.answer({true});
    press(window, "cxButton1");
    // Two questions in all: the one answered No and the one answered Yes.
    EXPECT_EQ(messages.questions(), QStringList(2, QStringLiteral("APAKAH DATA AKAN DIUBAH !?")));
    EXPECT_EQ(amount(5, 1, 0, 15), QStringLiteral("7500000"));
    // Only the row with the same ORG, ayat and THPD changes; the same ayat in 2016, under ORG 6 or
    // with JEN 1 keeps its amount.
    EXPECT_EQ(amount(5, 1, 0, 16), QStringLiteral("2000")) << "the same account in another year";
    EXPECT_EQ(amount(6, 1, 0, 15), QStringLiteral("1500")) << "the same ayat under another organisation";
    EXPECT_EQ(amount(5, 1, 1, 15), QStringLiteral("400"));
    EXPECT_FALSE(child<QGroupBox>(window, QStringLiteral("Panel2"))->isVisible());
    // After the save the panel hides and the grid is refreshed with the new amount.
    EXPECT_EQ(shown().first(), QStringLiteral("5.1.1.0/15=7.500.000"));
}

TEST_F(TargetTest, ANewTargetIsStoredOncePerAccountAndYear)
{
    // Adding needs no filter first.
    press(window, "cxButton2");
    ASSERT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible());
    EXPECT_EQ(child<QSpinBox>(window, QStringLiteral("cxSpinEdit1"))->value(), 2016) << "the server's year";

    type("cxDBCurrencyEdit1", QStringLiteral("250000"));
    press(window, "cxButton3");
    // Without an account the save is refused first, even though an amount is typed.
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Rekening Belum Dipilih...!!!"));

    pickAccount(QStringLiteral("Hotel Bintang"));
    // The edit shows all thirteen account parts:
    // URS.PEM.ORG.PRG.KGT.DIN.BID.PEND.PAD.PJK.AYT.JEN.SUB.
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->text(),
              QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0"));
    type("cxDBCurrencyEdit1", QString());
    press(window, "cxButton3");
    EXPECT_EQ(messages.texts().value(1), QStringLiteral("Target Anggaran Masih Kosong...!!!"));

    type("cxDBTextEdit1", QStringLiteral("Hotel Bintang Lima"));
    type("cxDBCurrencyEdit1", QStringLiteral("250000"));
    press(window, "cxButton3");
    // The count stays at two, so the successful save showed no message.
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_FALSE(child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible());
    // The spin box year 2016 is stored as THPD 16, and the typed name is kept as NMREK.
    EXPECT_EQ(amount(5, 1, 1, 16), QStringLiteral("250000"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT NMREK FROM \"tblrektarget\" WHERE AYT = 1 AND JEN = 1 AND THPD = 16")).toString(),
        QStringLiteral("Hotel Bintang Lima"));
    filter(2016, QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("5.1.1.1/16=250.000")});

    // A second target for the same account and year is refused; another year is not.
    press(window, "cxButton2");
    pickAccount(QStringLiteral("Hotel Bintang"));
    type("cxDBCurrencyEdit1", QStringLiteral("1"));
    press(window, "cxButton3");
    // The refusal names the four-digit year, and the stored amount is left as it was.
    EXPECT_EQ(messages.texts().value(2), QStringLiteral("Target Rekening Ini Untuk Tahun 2016 Sudah Ada...!!!"));
    EXPECT_EQ(amount(5, 1, 1, 16), QStringLiteral("250000"));
    child<QSpinBox>(window, QStringLiteral("cxSpinEdit1"))->setValue(2017);
    press(window, "cxButton3");
    EXPECT_EQ(amount(5, 1, 1, 17), QStringLiteral("1"));
    // Six rows from SetUp plus the 2016 and 2017 targets.
    EXPECT_EQ(targets(), 8);
}

TEST_F(TargetTest, TheTargetPickerOffersTheRegionsOwnTaxesOnly)
{
    press(window, "cxButton2");
    child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->actions().first()->trigger();
    auto *picker = qobject_cast<Tformpilihrekeningtarget *>(Frame::find(QStringLiteral("formpilihrekeningtarget")));
    ASSERT_NE(picker, nullptr);
    auto *list = child<DataGrid>(picker, QStringLiteral("grid"));
    QStringList names;
    // Column 5 of the picker's grid is the account name.
    for (int r = 0; r < list->rowCountShown(); ++r)
        names << list->cellText(r, 5);
    // The penalty account, the only one with PJK 4, is not offered.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang"),
                                  QStringLiteral("Pajak Parkir")}));
    // cxButton1 closes the picker without choosing; the account edit stays empty and the main
    // window is enabled again.
    press(picker, "cxButton1");
    testsupport::processEvents();
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->text(), QString()) << "Keluar picks nothing";
    EXPECT_TRUE(main->isEnabled());
}

// What a clerk types as a target amount: stored exactly (TARGETANGGARAN keeps
// cents), or refused with a message naming the field.
const struct TypedTarget {
    // Dots group thousands in threes and a comma starts at most two decimals; surrounding spaces
    // are trimmed. Letters, a minus sign, badly placed dots, a dot used as the decimal mark and a
    // third decimal are all refused. An accepted value is shown with two decimals when it has any:
    // ",5" → ",50".
    const char *typed;
    const char *stored; // nullptr: refused
    const char *shown;  // in the grid and, opened again, in the field
} typedTargets[] = {
    {"1.500.000", "1500000", "1.500.000"},
    {"1.500.000,75", "1500000.75", "1.500.000,75"},
    {" 2.000.000,5 ", "2000000.5", "2.000.000,50"},
    {"7500000", "7500000", "7.500.000"},
    {"12a", nullptr, nullptr},
    {"-5", nullptr, nullptr},
    {"1.50.000", nullptr, nullptr},
    {"1500000.75", nullptr, nullptr},
    {"1.500.000,755", nullptr, nullptr},
};

QString refusalOf(const char *typed)
{
    // The expected text is built from Money::parseTyped's own problem for that input, with two
    // decimals allowed, so each reason is not written out here.
    return QStringLiteral("Target Anggaran tidak valid: %1.")
        .arg(Money::parseTyped(QString::fromLatin1(typed), 2).problem);
}

TEST_F(TargetTest, AChangedAmountIsStoredExactlyOrRefusedNamingTheField)
{
    filter(2015, QStringLiteral("Pajak Hotel"));
    // Each case reopens row 0 of the same target, so every accepted amount replaces the one stored
    // before.
    for (const TypedTarget &c : typedTargets) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        const QString before = amount(5, 1, 0, 15);
        doubleClickRow(0);
        type("cxCurrencyAnggaran", QString::fromLatin1(c.typed));
        // Yes is queued only for accepted amounts, because a refused one must be rejected before
        // the question.
        if (c.stored)
            messages.answer({true});
        press(window, "cxButton1");
        if (!c.stored) {
            EXPECT_EQ(messages.texts(), QStringList{refusalOf(c.typed)});
            EXPECT_TRUE(messages.questions().isEmpty()) << "refused before the question";
            EXPECT_EQ(amount(5, 1, 0, 15), before);
            // After a refusal the panel stays open and keeps the text exactly as typed.
            EXPECT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel2"))->isVisible());
            EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxCurrencyAnggaran"))->text(),
                      QString::fromLatin1(c.typed));
            continue;
        }
        EXPECT_EQ(amount(5, 1, 0, 15), QString::fromLatin1(c.stored));
        EXPECT_EQ(shown().first(), QStringLiteral("5.1.1.0/15=") + QString::fromLatin1(c.shown));
        // Opened again, the field shows the stored amount in the same form as the grid.
        doubleClickRow(0);
        EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxCurrencyAnggaran"))->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(TargetTest, ANewAmountIsStoredExactlyOrRefusedNamingTheField)
{
    press(window, "cxButton2");
    // Each case uses a new year starting at 2021, so no case is refused as a second target for the
    // same year.
    int year = 2020;
    for (const TypedTarget &c : typedTargets) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        const int before = targets();
        // A successful save hides Panel5, so the next case opens it again.
        if (!child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible())
            press(window, "cxButton2");
        pickAccount(QStringLiteral("Hotel Bintang"));
        child<QSpinBox>(window, QStringLiteral("cxSpinEdit1"))->setValue(++year);
        type("cxDBTextEdit1", QStringLiteral("Hotel Bintang"));
        type("cxDBCurrencyEdit1", QString::fromLatin1(c.typed));
        press(window, "cxButton3");
        if (!c.stored) {
            EXPECT_EQ(messages.texts(), QStringList{refusalOf(c.typed)});
            EXPECT_EQ(targets(), before);
            EXPECT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible());
            EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxDBCurrencyEdit1"))->text(),
                      QString::fromLatin1(c.typed));
            continue;
        }
        EXPECT_TRUE(messages.texts().isEmpty());
        // The year is stored as THPD, its last two digits: 2021 → 21.
        EXPECT_EQ(amount(5, 1, 1, year - 2000), QString::fromLatin1(c.stored));
        filter(year, QStringLiteral("Pajak Hotel"), QStringLiteral("Hotel Bintang"));
        EXPECT_EQ(shown(),
                  QStringList{QStringLiteral("5.1.1.1/%1=%2").arg(year - 2000).arg(QString::fromLatin1(c.shown))});
    }
}

TEST_F(TargetTest, AFailingWriteStoresNothingAndKeepsWhatWasTyped)
{
    // A new target.
    press(window, "cxButton2");
    pickAccount(QStringLiteral("Hotel Bintang"));
    type("cxDBTextEdit1", QStringLiteral("Hotel Bintang Lima"));
    type("cxDBCurrencyEdit1", QStringLiteral("1.500.000,75"));
    // From here on every INSERT into tblrektarget fails with an injected error.
    failWritesTo(QStringLiteral("tblrektarget"), QStringLiteral("INSERT"));
    press(window, "cxButton3");
    // One error message carrying the driver's text; the count stays at six and the panel keeps
    // every typed value and the chosen account.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, MessageKind::Error);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("injected failure")))
        << messages.texts().first().toStdString();
    EXPECT_EQ(targets(), 6);
    EXPECT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel5"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxDBTextEdit1"))->text(), QStringLiteral("Hotel Bintang Lima"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxDBCurrencyEdit1"))->text(), QStringLiteral("1.500.000,75"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxButtonEdit1"))->text(),
              QStringLiteral("1.20.5.1.0.0.0.4.1.1.1.1.0"));

    // A changed amount.
    messages.clear();
    // Now every UPDATE fails in the same way.
    failWritesTo(QStringLiteral("tblrektarget"), QStringLiteral("UPDATE"));
    filter(2015, QStringLiteral("Pajak Hotel"));
    doubleClickRow(0);
    type("cxCurrencyAnggaran", QStringLiteral("2.000.000"));
    messages.answer({true});
    press(window, "cxButton1");
    // Two messages: the question answered Yes, then the error; the stored 1000 and the typed text
    // both remain.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().last().kind, MessageKind::Error);
    EXPECT_EQ(amount(5, 1, 0, 15), QStringLiteral("1000"));
    EXPECT_TRUE(child<QGroupBox>(window, QStringLiteral("Panel2"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("cxCurrencyAnggaran"))->text(), QStringLiteral("2.000.000"));
}

TEST_F(TargetTest, AChangeOfAGoneTargetIsRefused)
{
    // The twelve account parts URS..JEN of the ORG 5 hotel target.
    const QVariantList account{1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 1, 0};
    // ChangeTarget returns an empty string once it has stored the amount.
    EXPECT_EQ(ChangeTarget({2015, account, Money::rupiah(5)}), QString());
    EXPECT_EQ(amount(5, 1, 0, 15), QStringLiteral("5"));
    // No target exists for 2017, so the change is refused and no row is added.
    EXPECT_EQ(ChangeTarget({2017, account, Money::rupiah(6)}),
              QStringLiteral("Data Target Tidak Ditemukan Lagi...!!!"));
    EXPECT_EQ(targets(), 6);
}

} // namespace
