/*
 * Drives the guarantee entry and validation windows through the billboard fixture, checking the
 * rows they write, the messages they raise and the pages they print. Each test opens a window by
 * class, title and form name, then runs Proses to load a row, Hitung (cxButton1) to show the
 * amounts and btsimpan to store them. Replies to yes/no questions are queued with messages.answer
 * in the order the questions come. Direct calls to SaveGuarantee and ValidateGuarantee check that
 * the same refusals hold without a window. A registered second-workstation job lets one test race
 * two validations of a single guarantee.
 */
#include "BillboardFixture.h"

#include "bank/BillboardOrders.h"
#include "bank/Guarantees.h"
#include "office/ReferenceLoad.h"
#include "office/rules/ReferenceFile.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

using testsupport::child;
using testsupport::choose;
using testsupport::press;
using testsupport::type;

namespace {

// These are the texts the windows show, compared exactly in the message log.
const QString NoBillboard = QStringLiteral("Referensi SPT belum terdaftar...!!!");
const QString Entered = QStringLiteral("Data Jabong sudah pernah di inputkan...!!!");
const QString Locked = QStringLiteral("Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!");
const QString NotCleared = QStringLiteral("Data Tidak Dapat Dihapus, Karena Sudah dalam Proses Selanjutnya...!!!");
const QString NotEditing = QStringLiteral("Data Sedang Tidak Dalam Posisi Edit/Insert...");
// A guarantee row whose ten listed columns are all empty, as before any entry.
const QString Untouched = QStringLiteral("|||||||||");

class GuaranteeWindowsTest : public testsupport::BillboardTest {
protected:
    platform::ui::WorkWindow *openPermanent()
    {
        return open("TFormEntryJabongTetap", "Entry Jabong Tetap", "FormEntryJabongTetap");
    }
    // The permanent billboard's guarantee as the clerk enters it: class
    // "Sedang" (10,000 a m², index 1.5), the electricity cut, number JB-01.
    void enterPermanent()
    {
        // Hitung is not pressed here, so the stored amounts come from the save's own computation.
        platform::ui::WorkWindow *w = openPermanent();
        proses(w);
        choose(w, "cxLookupComboBox1", QStringLiteral("1,5 | Sedang"));
        child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->setChecked(true);
        type(w, "NOANG", QStringLiteral("JB-01"));
        press(w, "btsimpan");
    }
    // This key is used for the direct rule calls on the permanent billboard's guarantee.
    bank::BillboardKey permanentKey() const { return {Owner, 24, 0, 0, 1}; }
};

TEST_F(GuaranteeWindowsTest, APermanentGuaranteeIsWrittenOnItsYearlyRowAloneAndPrinted)
{
    // The program writes numbers with the office's decimal comma; TLPC is stored as the number 1.5.
    platform::ui::WorkWindow *w = openPermanent();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form Entry Jabong Tetap"));
    // Pressing Hitung before Proses only raises NotEditing.
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{NotEditing}) << "Hitung before a row is open";
    messages.clear();

    proses(w);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown(w, "cxDBLabel1"), QStringLiteral("Reklame Jaya"));
    EXPECT_EQ(shown(w, "luas"), QStringLiteral("10"));
    // When no index is stored, the lookup falls to the first class.
    EXPECT_EQ(shown(w, "cxLookupComboBox1"), QStringLiteral("1 | Mudah")) << "no stored index: the first class";
    choose(w, "cxLookupComboBox1", QStringLiteral("1,5 | Sedang"));
    child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->setChecked(true);
    type(w, "NOANG", QStringLiteral("JB-01"));
    press(w, "cxButton1");
    // The shown amounts use the office's thousands dot: 300.000 is 10 m² x 10,000 x 1.5 x 2, and
    // 100.000 is the cut for a count of 2.
    EXPECT_EQ(shown(w, "RPANG1"), QStringLiteral("300.000"));
    EXPECT_EQ(shown(w, "RPANG2"), QStringLiteral("100.000"));
    EXPECT_EQ(shown(w, "RPANG4"), QStringLiteral("400.000"));
    // The box changed after Hitung: the save stores what the inputs give.
    child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->setChecked(false);
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The cut is 0 here although Hitung showed 100.000, because the save recomputes from the
    // cleared box.
    EXPECT_EQ(guarantee(0), QStringList{QStringLiteral("JB-01|300000|0|300000|10000|1.5|J|24|4|15")});
    EXPECT_EQ(guarantee(3), QStringList{Untouched}) << "the incidental row at the same location";
    // Saving disables the save button until the next Proses.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btsimpan"))->isEnabled());

    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 1);
    const QString page = pageText();
    // The printed receipt must carry the owner, the number, the amount and the billboard text.
    for (const char *text : {"TANDA TERIMA JAMINAN BONGKAR REKLAME", "Reklame Jaya", "JB-01", "300.000", "Toko Maju"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
}

TEST_F(GuaranteeWindowsTest, AnIncidentalGuaranteeTakesItsPriceBySubKindAndTheDateOfItsPickers)
{
    platform::ui::WorkWindow *w =
        open("TFormEntryJabongInsidentil", "Entry Jabong Insidentil", "FormEntryJabongInsidentil");
    ASSERT_NE(w, nullptr);
    // Proses on a date with no billboard row refuses with NoBillboard and opens nothing.
    proses(w, 3, 6); // no row on the 6th
    EXPECT_EQ(messages.texts(), QStringList{NoBillboard});
    messages.clear();
    proses(w, 3, 5);
    // The unit price shown for this row is 100.000, and Hitung multiplies it out to 1.200.000.
    EXPECT_EQ(shown(w, "RPANG5"), QStringLiteral("100.000"));
    type(w, "NOANG", QStringLiteral("JI-7"));
    press(w, "cxButton1");
    EXPECT_EQ(shown(w, "RPANG4"), QStringLiteral("1.200.000"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The incidental row leaves the cut and the index empty rather than 0.
    EXPECT_EQ(guarantee(3), QStringList{QStringLiteral("JI-7|1200000||1200000|100000||J|24|3|5")});
    EXPECT_EQ(guarantee(0), QStringList{Untouched});

    // A second Proses keeps the unit price it was entered with.
    exec(QStringLiteral("UPDATE \"sptre\" SET RPANG5 = 15000 WHERE BLP = 3"));
    // The queued yes answers the question of whether to change data that was already entered.
    messages.answer({true});
    proses(w, 3, 5);
    EXPECT_EQ(messages.texts(), (QStringList{Entered, QStringLiteral("APAKAH DATA AKAN DIUBAH?")}));
    press(w, "btsimpan");
    // The stored 15,000 is used in place of the sub-kind's price, so the total is 15,000 x 12 =
    // 180,000.
    EXPECT_EQ(guarantee(3).constFirst().section(QLatin1Char('|'), 1, 4), QStringLiteral("180000||180000|15000"));
    press(w, "btcetak");
    EXPECT_TRUE(pageText().contains(QStringLiteral("180.000"))) << pageText().toStdString();
    EXPECT_TRUE(pageText().contains(QStringLiteral("INSIDENTIL"))) << pageText().toStdString();
}

TEST_F(GuaranteeWindowsTest, TheValidationWritesOneOrderAfterWhichTheGuaranteeNeitherChangesNorClears)
{
    enterPermanent();
    // This writes the cut and total straight into sptre, so the validation reads known amounts.
    exec(QStringLiteral("UPDATE \"sptre\" SET RPANG2 = 100000, RPANG4 = 400000 WHERE KDRE = 'T'"));
    platform::ui::WorkWindow *v = open("TFormEntryvalidasiJabong", "Validasi Jabong Tetap", "FormEntryvalidasiJabong");
    ASSERT_NE(v, nullptr);
    // The print button stays hidden for this user, who is not the administrator.
    EXPECT_FALSE(child<QWidget>(v, QStringLiteral("btcetak"))->isVisibleTo(v)) << "for the administrator only";
    EXPECT_EQ(shown(v, "Label12"), QStringLiteral("Tahun Pajak"));
    proses(v);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown(v, "PAJAK"), QStringLiteral("300.000"));
    EXPECT_EQ(shown(v, "RPSET"), QStringLiteral("400.000"));
    // The deposit date comes from the guarantee row's stored date parts (24|4|15).
    EXPECT_EQ(shown(v, "datesetor"), QStringLiteral("15/04/2024"));
    type(v, "NOSSP", QStringLiteral("JB-01"));
    choose(v, "cxDBComboBox1", QStringLiteral("Y"));
    press(v, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Exactly one order row is written, carrying the slip JB-01, the tax of 300,000 and the
    // deposit of 400,000, with BPD set to Y.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT THP, COALESCE(BLP, 0), COALESCE(HRP, 0), KEP, PR, NOPOK, GOL, KEC, KEL, PEND, PAD, PJK, AYT, "
                  "JEN, AYSU, KDTAG, NMSU, THSU, BLSU, HRSU, THBSU, BLBSU, HRBSU, NOSU, TPSET, KDMED, KDSET, KDBANK, "
                  "KDKB, THSET, BLSET, HRSET, NOSSP, PAJAK, RPSKP, RPSSKP, BUSKP, RPSET, RPSTP, DDSKP, UK1, NMUK, BPD, "
                  "KETBPD FROM \"jabpd\"")),
              QStringList{QStringLiteral("24|0|0|1|P|2002|2|4|9|4|1|1|4|63|J|J|SKPD|24|2|1|24|3|1|15|B|0|1|10|T|24|"
                                         "4|15|JB-01|300000|300000|300000|100000|400000|0|0|0||Y|")});
    // Saving the validation prints a single page.
    ASSERT_EQ(previews.count(), 1);
    for (const char *text : {"VALIDASI JAMINAN BONGKAR REKLAME", "400.000", "JB-01"})
        EXPECT_TRUE(pageText().contains(QString::fromLatin1(text))) << text;

    // A second validation finds the order and cannot save.
    proses(v);
    EXPECT_EQ(messages.texts(), QStringList{Entered});
    EXPECT_FALSE(child<QWidget>(v, QStringLiteral("btsimpan"))->isEnabled());
    EXPECT_EQ(count("jabpd"), 1);
    messages.clear();

    // The entry window: neither cleared nor changed once the order exists.
    platform::ui::WorkWindow *w = openPermanent();
    // The first reply declines the change and the second accepts the clear, which is then refused
    // with NotCleared.
    messages.answer({false, true});
    proses(w);
    EXPECT_EQ(messages.texts(), (QStringList{Entered, QStringLiteral("APAKAH DATA AKAN DIUBAH?"),
                                             QStringLiteral("APAKAH DATA AKAN DIHAPUS?"), NotCleared}));
    messages.clear();
    messages.answer({true});
    // Accepting the change ends in Locked with the save disabled, so the existing order blocks
    // both paths.
    proses(w);
    EXPECT_EQ(messages.texts().constLast(), Locked);
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("btsimpan"))->isEnabled());
    bank::GuaranteeSave change{permanentKey(), {{QStringLiteral("RPANG1"), 1}}};
    // The rule function gives the same refusal as the window and leaves the row as it was.
    EXPECT_EQ(bank::SaveGuarantee(change), Locked);
    EXPECT_EQ(guarantee(0).constFirst().section(QLatin1Char('|'), 0, 3), QStringLiteral("JB-01|300000|100000|400000"));
}

TEST_F(GuaranteeWindowsTest, AGuaranteeIsClearedBeforeItsOrderAndAValidationWantsAGuarantee)
{
    platform::ui::WorkWindow *v = open("TFormEntryvalidasiJabong", "Validasi Jabong Tetap", "FormEntryvalidasiJabong");
    proses(v);
    // With no guarantee stored, the window and ValidateGuarantee both refuse with NoGuarantee and
    // write no order.
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NoGuarantee});
    EXPECT_FALSE(child<QWidget>(v, QStringLiteral("btsimpan"))->isEnabled());
    EXPECT_EQ(bank::ValidateGuarantee({permanentKey(), QStringLiteral("X"), true}), bank::refusal::NoGuarantee);
    EXPECT_EQ(count("jabpd"), 0);
    messages.clear();

    enterPermanent();
    // Declining the change and accepting the clear empties the amounts to zeros but keeps the
    // row's date.
    messages.answer({false, true});
    proses(openPermanent());
    EXPECT_EQ(messages.texts().size(), 3) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(guarantee(0), QStringList{QStringLiteral("0|0|0|0|0|0|0|24|4|15")}) << "the date stays";
    EXPECT_EQ(guarantee(3), QStringList{Untouched});

    // A paid row's guarantee is no longer changed.
    exec(QStringLiteral("UPDATE \"sptre\" SET RPANG1 = 5, KDTAGIH = 'J', NOSSP = 'S-1' WHERE KDRE = 'T'"));
    messages.clear();
    messages.answer({true});
    proses(openPermanent());
    EXPECT_EQ(messages.texts().constLast(), Locked);
}

// A new office computes its first permanent guarantee with the starter set's classes.
TEST_F(GuaranteeWindowsTest, ANewOfficeEntersAPermanentGuaranteeWithTheStarterClasses)
{
    // Every reference table is emptied, so InstallStarterReferenceIfNew finds a new office and
    // installs its starter set.
    for (const referencefile::Table &table : referencefile::Tables())
        exec(QStringLiteral("DELETE FROM \"%1\"").arg(table.name));
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    platform::ui::WorkWindow *w = openPermanent();
    proses(w);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(child<QComboBox>(w, QStringLiteral("cxLookupComboBox1"))->count(), 3);
    // The starter class with index 1.5 prices at 10,000, the same as the fixture's class, so the
    // amounts match the first test.
    choose(w, "cxLookupComboBox1", QStringLiteral("1,5 | Kelas 2: papan 4 sampai 12 m2, tiang besi"));
    type(w, "NOANG", QStringLiteral("JB-01"));
    press(w, "cxButton1");
    EXPECT_EQ(shown(w, "RPANG1"), QStringLiteral("300.000"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(guarantee(0), QStringList{QStringLiteral("JB-01|300000|0|300000|10000|1.5|J|24|4|15")});
}

// No guarantee is computed or stored without a chosen class: not while the
// office's class list is empty, nor when the billboard's recorded index is
// one that no class has.
TEST_F(GuaranteeWindowsTest, APermanentGuaranteeWantsAChosenDismantlingClass)
{
    // The class table is emptied and the billboard's recorded index is set to 3, which matches no
    // class loaded later.
    exec(QStringLiteral("DELETE FROM \"refjabongreklame\""));
    exec(QStringLiteral("UPDATE \"sptre\" SET TLPC = 3 WHERE KDRE = 'T'"));
    const QString recorded = QStringLiteral("|||||3||||");
    platform::ui::WorkWindow *w = openPermanent();
    proses(w);
    type(w, "NOANG", QStringLiteral("JB-02"));
    press(w, "cxButton1");
    press(w, "btsimpan");
    // Both Hitung and the save refuse with NoDismantlingClasses, and the row keeps only its
    // recorded index.
    EXPECT_EQ(messages.texts(),
              (QStringList{bank::refusal::NoDismantlingClasses, bank::refusal::NoDismantlingClasses}));
    EXPECT_TRUE(messages.texts().constFirst().startsWith(QStringLiteral("Kelas Pembongkaran ")));
    EXPECT_EQ(guarantee(0), QStringList{recorded});
    messages.clear();

    // The administrator loads the office's classes; the clerk's next Proses lists them.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("kelas.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The reference file has a section header naming the table, a header line of column names,
        // then one line per class with fields split by semicolons.
        f.write("[refjabongreklame]\n"
                "refjabongreklame_uraian;refjabongreklame_idxkesulitan;refjabongreklame_harga\n"
                "Ringan;1;5000\n"
                "Berat;2;20000\n");
    }
    // An empty return means the file loaded without error.
    ASSERT_EQ(LoadReferenceFile(path), QString());
    proses(w);
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxLookupComboBox1"))->count(), 2);
    // The combo shows nothing because no loaded class has the index 3, and saving without a choice
    // refuses with NoDismantlingClass.
    EXPECT_EQ(shown(w, "cxLookupComboBox1"), QString()) << "no class has the recorded index 3";
    type(w, "NOANG", QStringLiteral("JB-02"));
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{bank::refusal::NoDismantlingClass});
    EXPECT_EQ(guarantee(0), QStringList{recorded});
    messages.clear();
    choose(w, "cxLookupComboBox1", QStringLiteral("2 | Berat"));
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // 2.5 x 4 x 20,000 x 2 x 2
    EXPECT_EQ(guarantee(0), QStringList{QStringLiteral("JB-02|800000|0|800000|20000|2|J|24|4|15")});
}

// The second clerk's validation of the permanent guarantee, held open before it commits.
[[maybe_unused]] const bool guaranteeJob = secondworkstation::registerJob(
    QStringLiteral("guaranteevalidation"),
    [](qint64 nopok, const QString &slip, const std::function<void()> &beforeCommit) {
        // The transaction stays uncommitted while beforeCommit runs, so the peer's order exists
        // only inside its own transaction until it commits.
        platform::db::Transaction held(platform::db::Connection::record());
        const QString refusal = bank::ValidateGuarantee({{nopok, 24, 0, 0, 1}, slip, true});
        // On a refusal the transaction is not committed and the refusal text is returned.
        if (!refusal.isEmpty())
            return refusal;
        beforeCommit();
        held.commit();
        return QString();
    });

TEST_F(GuaranteeWindowsTest, TwoClerksValidatingOneGuaranteeLeaveOneOrder)
{
    // The permanent row is given amounts and marked, so the validation window can load it and
    // enable its save.
    exec(QStringLiteral("UPDATE \"sptre\" SET RPANG1 = 300000, RPANG4 = 300000, KDTAGIH = 'J' WHERE KDRE = 'T'"));
    platform::ui::WorkWindow *v = open("TFormEntryvalidasiJabong", "Validasi Jabong Tetap", "FormEntryvalidasiJabong");
    proses(v);
    ASSERT_TRUE(child<QWidget>(v, QStringLiteral("btsimpan"))->isEnabled());
    secondworkstation::Peer peer(appPath(), Owner, QStringLiteral("JB-DUA"), 1000,
                                 QStringLiteral("guaranteevalidation"));
    // The peer is now holding its validation open, with its order not yet committed.
    ASSERT_TRUE(peer.waitUntilHolding());
    // This save happens while the peer holds its uncommitted order.
    press(v, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(), QStringList{Entered});
    // The peer's order is stored, this window gets Entered, and only the peer's slip JB-DUA
    // remains in jabpd.
    EXPECT_EQ(rows(QStringLiteral("SELECT NOSSP FROM \"jabpd\"")), QStringList{QStringLiteral("JB-DUA")});
}

} // namespace
