/*
 * Drives the billboard's asset-rent windows through the UI and checks the rows they leave in the
 * rent table sptaset and the order table setbpd. A test opens a window through the fixture, runs
 * proses, picks the two index combos and the relief, and presses the compute button cxButton1 and
 * then btsimpan. It then compares the shown texts, the queued messages and the rows as piped text.
 * The validation window reads a stored rent and writes one setbpd order, and after that every rent
 * window refuses changes. Two jobs registered for a second workstation hold a transaction open
 * before commit, so that races between two clerks can be replayed.
 */
#include "BillboardFixture.h"

#include "bank/AssetRents.h"
#include "bank/BillboardOrders.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QSet>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// Expected message texts, compared whole against what the windows queue. Entered followed by
// Change is what a second proses shows on an existing row, and Validated is also what SaveRent
// returns for a validated rent.
const QString Entered = QStringLiteral("Data Sewa Aset sudah pernah di inputkan...!!!");
const QString Change = QStringLiteral("APAKAH DATA AKAN DIUBAH?");
const QString Validated = QStringLiteral("Sewa Aset sudah pernah di validasi...!!!");
const QString NoRentRow =
    QStringLiteral("Data Sewa Aset Belum pernah di inputkan, silahkan Hubungi Bagian Reklame...!!!");
// Ten rent columns in a fixed order, so each expected row text below reads as base price, first
// index, second index, relief percent, relief amount, rent, days, and then the rent date's year,
// month and day parts.
const QString RentColumns = QStringLiteral("SELECT HDASET, IDASETS, IDASETK, PCRINGANASET, RPRINGANASET, RPASET, "
                                           "JUMHRASET, THASET, BLASET, HRASET FROM \"sptaset\"");

class AssetRentWindowsTest : public testsupport::BillboardTest {
protected:
    // Any nonzero nth opens the incidental caption instead of the permanent one. The incidental
    // rent is stored with KDRE 'I' and the permanent one with 'T'.
    platform::ui::WorkWindow *openRent(int nth = 0)
    {
        return open("TFormEntrySewaAset", nth ? "Sewa Aset Insidentil" : "Sewa Aset Tetap", "FormEntrySewaAset");
    }
    // The permanent billboard's yearly rent: indices 2 and 1.5, relief 10 %:
    // 100,000 x 2 x 1.5 x 2 x 2.5 x 4 = 6,000,000, less 600,000.
    void enterRent()
    {
        platform::ui::WorkWindow *w = openRent();
        proses(w);
        choose(w, "cxDBComboBox1", QStringLiteral("2"));
        choose(w, "cxDBComboBox2", QStringLiteral("1,5"));
        type(w, "cxDBTextKeringanan", QStringLiteral("10"));
        // There is no compute press before this save, yet the stored rent still comes out as
        // 5,400,000, so saving computes the rent itself.
        press(w, "btsimpan");
    }
    platform::ui::WorkWindow *openValidation()
    {
        return open("TFormEntryvalidasiSewaaset", "Reklame Tetap", "FormEntryvalidasiSewaaset");
    }
    // The permanent billboard's key as SaveRent and ValidateRent take it; the second-workstation
    // jobs build the same key from the peer's nopok.
    bank::BillboardKey permanentKey() const { return {Owner, 24, 0, 0, 1}; }
};

// The rent table holds every column of the billboard table, on both engines.
TEST_F(AssetRentWindowsTest, TheRentTableHoldsEveryBillboardColumn)
{
    // Reads only the column names: WHERE 1 = 0 returns no rows, and the names are lowercased so
    // that different casing on each engine compares equal.
    auto columns = [](const char *table) {
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT * FROM \"%1\" WHERE 1 = 0").arg(QString::fromLatin1(table)));
        q.open();
        QSet<QString> names;
        for (const QString &n : q.fieldNames())
            names.insert(n.toLower());
        return names;
    };
    const QSet<QString> billboard = columns("sptre"), rent = columns("sptaset");
    // On failure, prints the billboard columns that the rent table lacks.
    EXPECT_TRUE(rent.contains(billboard))
        << QStringList((billboard - rent).values()).join(QLatin1Char(' ')).toStdString();
    // The rent-only columns, which the billboard table need not have.
    for (const char *c :
         {"hdaset", "thaset", "idasets", "idasetk", "pcringanaset", "rpringanaset", "rpaset", "jumhraset"})
        EXPECT_TRUE(rent.contains(QString::fromLatin1(c))) << c;
}

TEST_F(AssetRentWindowsTest, ANewRentCopiesTheBillboardRowAndIsComputedSavedAndPrinted)
{
    platform::ui::WorkWindow *w = openRent();
    ASSERT_NE(w, nullptr);
    // Computing before proses is refused with NotEditing.
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NotEditing});
    messages.clear();
    proses(w);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // proses copies the billboard row and shows its unit price and the rent date, but it writes
    // nothing until btsimpan.
    EXPECT_EQ(shown(w, "hrgsatuan"), QStringLiteral("100.000"));
    EXPECT_EQ(shown(w, "dateentrystp"), QStringLiteral("15/04/2024"));
    EXPECT_EQ(count("sptaset"), 0) << "nothing is stored before Simpan";
    choose(w, "cxDBComboBox1", QStringLiteral("2"));
    choose(w, "cxDBComboBox2", QStringLiteral("1,5"));
    type(w, "cxDBTextKeringanan", QStringLiteral("10"));
    press(w, "cxButton1");
    // 6,000,000 less the 10 % relief of 600,000.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit2"), QStringLiteral("5.400.000"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Read against RentColumns: base 100000, indices 2 and 1.5, relief 10 and 600000, rent
    // 5400000, an empty day count, then the date parts.
    EXPECT_EQ(rows(RentColumns), QStringList{QStringLiteral("100000|2|1.5|10|600000|5400000||24|4|15")});

    // Every column of the billboard row, but the account, the surrogate
    // number and the contract value.
    platform::db::Query billboard, rent;
    billboard.setSql(QStringLiteral("SELECT * FROM \"sptre\" WHERE KDRE = 'T'"));
    billboard.open();
    rent.setSql(QStringLiteral("SELECT * FROM \"sptaset\""));
    rent.open();
    ASSERT_EQ(rent.recordCount(), 1);
    const QSet<QString> own{
        QStringLiteral("pjk"),          QStringLiteral("ayt"), QStringLiteral("jen"), QStringLiteral("tblpendataan_id"),
        QStringLiteral("nilaikontrak"), QStringLiteral("blp"), QStringLiteral("hrp")};
    int compared = 0;
    // Columns in own are skipped here; their values are checked in the query at the end instead.
    for (const QString &field : billboard.fieldNames()) {
        if (own.contains(field.toLower()))
            continue;
        EXPECT_EQ(platform::db::displayText(rent.value(field)), platform::db::displayText(billboard.value(field)))
            << field.toStdString();
        ++compared;
    }
    // Guards against a pass in which almost no columns were compared.
    EXPECT_GT(compared, 150);
    // The skipped account parts hold the rent's own values, and BLP, HRP and both identifier
    // columns stay zero or empty.
    EXPECT_EQ(rows(QStringLiteral("SELECT PEND, PAD, PJK, AYT, JEN, SUB, COALESCE(BLP, 0), COALESCE(HRP, 0), "
                                  "\"tblpendataan_id\", \"nilaikontrak\" FROM \"sptaset\"")),
              QStringList{QStringLiteral("4|1|4|23|0|0|0|0||")});

    // Printing yields one preview whose page text carries the title, the rent with decimals and
    // the relief amount.
    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 1);
    for (const char *text : {"PENETAPAN SEWA ASET DAERAH", "Reklame Jaya", "5.400.000,00", "600.000"})
        EXPECT_TRUE(pageText().contains(QString::fromLatin1(text))) << text << "\n" << pageText().toStdString();

    // Proses again: the row exists; answering No changes nothing and still shows its date.
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    // Declining the change question keeps the stored row, shows its stored date rather than the
    // moved clock's date, and leaves btsimpan disabled.
    messages.answer({false});
    proses(w);
    EXPECT_EQ(messages.texts(), (QStringList{Entered, Change}));
    EXPECT_EQ(shown(w, "dateentrystp"), QStringLiteral("15/04/2024"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btsimpan"))->isEnabled());
}

TEST_F(AssetRentWindowsTest, TheValidationWritesOneOrderOfTheRentAndTheRentNoLongerChanges)
{
    // One permanent rent of 5,400,000 is stored first.
    enterRent();
    platform::ui::WorkWindow *v = openValidation();
    ASSERT_NE(v, nullptr);
    proses(v);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown(v, "RPASET"), QStringLiteral("5.400.000"));
    EXPECT_EQ(shown(v, "lblrekening"), QStringLiteral("Sewa Aset Daerah"));
    type(v, "NOSSP", QStringLiteral("SSPD-77"));
    press(v, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // One order row: the rent fills PAJAK, RPSET and RPSKP, the typed slip lands in NOSSP, and
    // THSET, BLSET and HRSET match the pinned day.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT THP, COALESCE(BLP, 0), KEP, NOPOK, PEND, PAD, PJK, AYT, JEN, AYSU, KDTAG, "
                            "NMSU, THSU, BLSU, HRSU, THBSU, NOSU, KDSET, KDBANK, KDKB, THSET, BLSET, HRSET, NOSSP, "
                            "PAJAK, RPSET, RPSKP, BUSKP, DDSKP, NMUK, BPD FROM \"setbpd\"")),
        QStringList{QStringLiteral(
            "24|0|1|2002|4|1|4|23|0|J|J|SKPD|24|2|1|24|15|1|10|T|24|4|15|SSPD-77|5400000|5400000|5400000|0|0||")});
    ASSERT_EQ(previews.count(), 1);
    for (const char *text : {"VALIDASI SEWA ASET DAERAH", "5.400.000,00", "Sewa Aset Daerah"})
        EXPECT_TRUE(pageText().contains(QString::fromLatin1(text))) << text << "\n" << pageText().toStdString();
    // A second proses on the validated rent refuses with Validated and disables saving, so no
    // second order can be written.
    proses(v);
    EXPECT_EQ(messages.texts(), QStringList{Validated});
    EXPECT_FALSE(child<QWidget>(v, QStringLiteral("btsimpan"))->isEnabled());
    messages.clear();

    // The rent, its non-auction form and its relief are no longer changed.
    for (const auto &[windowClass, caption, window] :
         {std::tuple{"TFormEntrySewaAset", "Sewa Aset Tetap", "FormEntrySewaAset"},
          std::tuple{"TFormEntrySewaAsetNonLelang", "Sewa Aset Non Lelang (Harian)", "FormEntrySewaAsetNonLelang"},
          std::tuple{"TFormEntryKeringananSewaAset", "Sewa Aset Tetap", "FormEntryKeringananSewaAset"}}) {
        messages.clear();
        messages.answer({true});
        proses(open(windowClass, caption, window));
        EXPECT_EQ(messages.texts().constLast(), Validated) << window;
        EXPECT_FALSE(child<QWidget>(platform::ui::Frame::find(QString::fromLatin1(window)), QStringLiteral("btsimpan"))
                         ->isEnabled())
            << window;
    }
    // Calling SaveRent directly, without any window, is refused the same way, and RPASET keeps
    // 5400000.
    bank::RentSave change;
    change.key = permanentKey();
    change.isNew = false;
    change.values = {{QStringLiteral("RPASET"), 1}};
    EXPECT_EQ(bank::SaveRent(change), Validated);
    EXPECT_EQ(rows(QStringLiteral("SELECT RPASET FROM \"sptaset\"")), QStringList{QStringLiteral("5400000")});
}

TEST_F(AssetRentWindowsTest, ARentOfZeroOrNeverComputedIsNotValidated)
{
    // With no rent row at all, the validation window refuses with its own text.
    platform::ui::WorkWindow *v = openValidation();
    proses(v);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Referensi SPT belum terdaftar...!!!")});
    messages.clear();
    platform::ui::WorkWindow *w = openRent();
    proses(w);
    press(w, "btsimpan"); // no index chosen: a rent of 0
    EXPECT_EQ(rows(QStringLiteral("SELECT RPASET FROM \"sptaset\"")), QStringList{QStringLiteral("0")});
    // A stored rent of 0 counts as no rent. Both the window and a direct ValidateRent refuse with
    // NoRent, and no order is written.
    proses(v);
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NoRent});
    EXPECT_FALSE(child<QWidget>(v, QStringLiteral("btsimpan"))->isEnabled());
    EXPECT_EQ(bank::ValidateRent({permanentKey(), QString(), true}), bank::refusal::NoRent);
    EXPECT_EQ(count("setbpd"), 0);
}

TEST_F(AssetRentWindowsTest, ADailyRentIsChargedByItsDaysAlsoUnderARelief)
{
    platform::ui::WorkWindow *w =
        open("TFormEntrySewaAsetNonLelang", "Sewa Aset Non Lelang (Harian)", "FormEntrySewaAsetNonLelang");
    ASSERT_NE(w, nullptr);
    proses(w);
    EXPECT_EQ(shown(w, "hrgsatuan"), QStringLiteral("500.000"));
    choose(w, "cxDBComboBox1", QStringLiteral("1,5"));
    choose(w, "cxDBComboBox2", QStringLiteral("1"));
    // 500,000 x 2 x 1 x 1.5 x 2.5 x 4 = 15,000,000 a year; 30 days are 0.08 of it.
    child<QLineEdit>(w, QStringLiteral("cxDBTextEdit3"))->setText(QStringLiteral("3O"));
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Hari hanya boleh berisi angka...!!!")});
    messages.clear();
    type(w, "cxDBTextEdit3", QStringLiteral("30"));
    // The compute asks a question whose text is the day factor, 0,08 for 30 days, and the yes
    // applies it: 15,000,000 x 0.08 = 1,200,000.
    messages.answer({true});
    press(w, "cxButton1");
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral("0,08")});
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit2"), QStringLiteral("1.200.000"));
    press(w, "btsimpan");
    // No relief yet and 30 days stored. The daily window fills nilaikontrak, which the permanent
    // rent leaves empty.
    EXPECT_EQ(rows(RentColumns), QStringList{QStringLiteral("500000|1.5|1|||1200000|30|24|4|15")});
    EXPECT_EQ(rows(QStringLiteral("SELECT \"nilaikontrak\" FROM \"sptaset\"")),
              QStringList{QStringLiteral("KONTRAK-9")});

    // The relief keeps the day factor of a daily rent: 10 % of 1,200,000.
    messages.clear();
    platform::ui::WorkWindow *r =
        open("TFormEntryKeringananSewaAset", "Sewa Aset Tetap", "FormEntryKeringananSewaAset");
    messages.answer({true});
    // On the existing row the relief window asks Change alone and keeps the index combos disabled.
    proses(r);
    EXPECT_EQ(messages.texts(), QStringList{Change}) << "no message before the question";
    EXPECT_FALSE(child<QWidget>(r, QStringLiteral("cxDBComboBox1"))->isEnabled());
    // A relief that is no number adds one error to the Change question, making two messages; the
    // save press after it is tried before a valid relief is typed.
    type(r, "cxDBTextKeringanan", QStringLiteral("1x"));
    press(r, "cxButton1");
    EXPECT_EQ(messages.texts().size(), 2) << "the relief is no number";
    press(r, "btsimpan");
    type(r, "cxDBTextKeringanan", QStringLiteral("10"));
    press(r, "cxButton1");
    // 1,200,000 less 10 %, which is 120,000.
    EXPECT_EQ(shown(r, "cxDBCurrencyEdit2"), QStringLiteral("1.080.000"));
    press(r, "btsimpan");
    EXPECT_EQ(rows(RentColumns), QStringList{QStringLiteral("500000|1.5|1|10|120000|1080000|30|24|4|15")});

    // A non-auction change sets the base price to 500,000 again, also on a row made at 100,000.
    exec(QStringLiteral("UPDATE \"sptaset\" SET HDASET = 100000"));
    messages.clear();
    messages.answer({true});
    proses(w);
    press(w, "btsimpan");
    EXPECT_EQ(rows(QStringLiteral("SELECT HDASET FROM \"sptaset\"")), QStringList{QStringLiteral("500000")});
}

TEST_F(AssetRentWindowsTest, TheReliefCreatesNothingAndAnIncidentalRentIsItsDaysRow)
{
    platform::ui::WorkWindow *r =
        open("TFormEntryKeringananSewaAset", "Sewa Aset Tetap", "FormEntryKeringananSewaAset");
    proses(r);
    // With no rent row, the relief window refuses with NoRentRow and inserts nothing.
    EXPECT_EQ(messages.texts(), QStringList{NoRentRow});
    EXPECT_EQ(count("sptaset"), 0);
    messages.clear();

    platform::ui::WorkWindow *w = openRent(1);
    // The 3 and 5 given to proses end up in the incidental row's BLP and HRP.
    proses(w, 3, 5);
    choose(w, "cxDBComboBox1", QStringLiteral("2"));
    choose(w, "cxDBComboBox2", QStringLiteral("1"));
    press(w, "btsimpan");
    // 100,000 x 4 x 1 x 2 x 3 x 1
    EXPECT_EQ(rows(QStringLiteral("SELECT BLP, HRP, KDRE, RPASET FROM \"sptaset\"")),
              QStringList{QStringLiteral("3|5|I|2400000")});
    // The permanent window finds no row of its own and queues no Entered message, so the
    // incidental row is a separate KDRE 'I' row.
    proses(openRent(), 3, 5);
    EXPECT_TRUE(messages.texts().isEmpty()) << "the permanent row has no rent yet";
}

// The second clerk's new rent row of the permanent billboard, held open before it commits.
[[maybe_unused]] const bool rentJob = secondworkstation::registerJob(
    QStringLiteral("rentcreation"), [](qint64 nopok, const QString &, const std::function<void()> &beforeCommit) {
        // beforeCommit runs while this transaction still holds the uncommitted row, so the other
        // clerk's save meets it mid-flight.
        platform::db::Transaction held(platform::db::Connection::record());
        bank::RentSave s;
        s.key = {nopok, 24, 0, 0, 1};
        s.rentDate = QDate(2024, 4, 15);
        // RPASET 7 is a value no window computes, so the surviving row shows whose save won.
        s.values = {{QStringLiteral("HDASET"), 100000}, {QStringLiteral("RPASET"), 7}};
        const QString refusal = bank::SaveRent(s);
        // A refusal returns its text without committing.
        if (!refusal.isEmpty())
            return refusal;
        beforeCommit();
        held.commit();
        return QString();
    });
[[maybe_unused]] const bool rentValidationJob = secondworkstation::registerJob(
    QStringLiteral("rentvalidation"), [](qint64 nopok, const QString &slip, const std::function<void()> &beforeCommit) {
        platform::db::Transaction held(platform::db::Connection::record());
        // The slip passed in becomes the order's NOSSP; the race test below passes SSPD-DUA.
        const QString refusal = bank::ValidateRent({{nopok, 24, 0, 0, 1}, slip, true});
        if (!refusal.isEmpty())
            return refusal;
        beforeCommit();
        held.commit();
        return QString();
    });

TEST_F(AssetRentWindowsTest, TwoClerksMakingOneRentRowOrValidatingOneRentLeaveOneOfEach)
{
    platform::ui::WorkWindow *w = openRent();
    proses(w);
    {
        // The peer saves its row and waits at beforeCommit, and this clerk's save is pressed while
        // that row is uncommitted.
        secondworkstation::Peer peer(appPath(), Owner, QStringLiteral("dua"), 1000, QStringLiteral("rentcreation"));
        ASSERT_TRUE(peer.waitUntilHolding());
        press(w, "btsimpan");
        // After the peer commits, this clerk is told Entered and RPASET is the peer's 7, so only
        // one row exists.
        EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    }
    EXPECT_EQ(messages.texts(), QStringList{Entered});
    EXPECT_EQ(rows(QStringLiteral("SELECT RPASET FROM \"sptaset\"")), QStringList{QStringLiteral("7")});
    messages.clear();

    platform::ui::WorkWindow *v = openValidation();
    proses(v);
    // The rent row is the peer's 7, which is nonzero, so validation is open.
    ASSERT_TRUE(child<QWidget>(v, QStringLiteral("btsimpan"))->isEnabled());
    {
        secondworkstation::Peer peer(appPath(), Owner, QStringLiteral("SSPD-DUA"), 1000,
                                     QStringLiteral("rentvalidation"));
        ASSERT_TRUE(peer.waitUntilHolding());
        press(v, "btsimpan");
        EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    }
    // Only the peer's order exists: this clerk gets Validated, and NOSSP is the peer's slip.
    EXPECT_EQ(messages.texts(), QStringList{Validated});
    EXPECT_EQ(rows(QStringLiteral("SELECT NOSSP FROM \"setbpd\"")), QStringList{QStringLiteral("SSPD-DUA")});
}

// A rent row keeps no audit row: with the audit table refusing every write,
// the row is made and later changed as the clerk sees it, and no audit row
// is attempted.
TEST_F(AssetRentWindowsTest, ARentRowIsMadeAndChangedWithoutAnAuditRow)
{
    failWritesTo(QStringLiteral("tblhistoriproses"));
    enterRent();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows(RentColumns), QStringList{QStringLiteral("100000|2|1.5|10|600000|5400000||24|4|15")});

    // A fortnight later the clerk opens it again: told it exists, asked, the
    // stored values and rent date shown; the relief emptied keeps the stored
    // relief amount and charges the full rent.
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    platform::ui::WorkWindow *w = openRent();
    ASSERT_NE(w, nullptr);
    messages.answer({true});
    proses(w);
    EXPECT_EQ(messages.texts(), (QStringList{Entered, Change}));
    EXPECT_EQ(shown(w, "dateentrystp"), QStringLiteral("15/04/2024"));
    EXPECT_EQ(shown(w, "cxDBComboBox1"), QStringLiteral("2"));
    EXPECT_EQ(shown(w, "cxDBComboBox2"), QStringLiteral("1,5"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit2"), QStringLiteral("5.400.000"));
    ASSERT_TRUE(child<QWidget>(w, QStringLiteral("btsimpan"))->isEnabled());
    choose(w, "cxDBComboBox1", QStringLiteral("2,5"));
    type(w, "cxDBTextKeringanan", QString());
    press(w, "cxButton1");
    // 100,000 x 2.5 x 1.5 x 2 x 2.5 x 4
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit2"), QStringLiteral("7.500.000"));
    press(w, "btsimpan");
    // Saving adds no message, so the list still holds only the two from proses.
    EXPECT_EQ(messages.texts(), (QStringList{Entered, Change}));
    EXPECT_EQ(rows(RentColumns), QStringList{QStringLiteral("100000|2.5|1.5||600000|7500000||24|4|15")});
    // Saving disables btsimpan again.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btsimpan"))->isEnabled());
    EXPECT_EQ(count("tblhistoriproses"), 0);
}

} // namespace
