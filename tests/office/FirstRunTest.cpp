/*
 * Checks what a new office gets. A new database holds the starter reference set: accounts in
 * "tblrek", business types in "tabbdu", and the months. An administrator can then log in, register
 * a taxpayer and set a yearly target through menus and forms alone, and the program's --init-db
 * and --load-reference commands install, replace or refuse reference data. startNewOffice chooses
 * the preparation by backend before any login, and the GUI tests go through the main window's menu
 * bar. ReferenceCommandTest copies the built program into the app folder and runs it as a child
 * process, reading its exit status and output.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "ReferenceRows.h"
#include "app/ReferenceCommand.h"
#include "app/UformUtama.h"
#include "office/ReferenceLoad.h"
#include "office/upilihrekeningtarget.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "rules/TaxKinds.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSpinBox>

using platform::ui::Frame;
using testsupport::child;
using testsupport::choose;
using testsupport::items;
using testsupport::press;
using testsupport::rowCount;
using testsupport::tableRows;
using testsupport::type;

namespace {

// A new office: a new database, the program started on it, nobody logged in yet.
class FirstRunTest : public testsupport::MainWindowTest {
protected:
    // What happens before the first login: the program's start prepares a
    // new embedded database; a server's receives the set from `tavelka --init-db`.
    void startNewOffice()
    {
        // The ASSERT aborts only this helper. A failed install returns early, and the calling test
        // then goes on to fail on missing rows.
        if (onPostgres())
            ASSERT_TRUE(InstallStarterReferenceIfNew());
        else
            PrepareEmbeddedDatabase();
    }
    void login()
    {
        // Logs in as the starter administrator through the login form. Events are processed so the
        // form can close, and a form still open means the login was refused; the shown messages
        // then explain why.
        main->menuEntry(QStringLiteral("Mlogin"))->trigger();
        QWidget *w = Frame::find(QStringLiteral("formlogin"));
        ASSERT_NE(w, nullptr);
        type(w, "edituser", QStringLiteral("admin"));
        type(w, "editpass", QStringLiteral("tavelka"));
        press(w, "cxButton2");
        testsupport::processEvents();
        ASSERT_EQ(Frame::find(QStringLiteral("formlogin")), nullptr)
            << messages.texts().join(QLatin1Char('\n')).toStdString();
    }
    // Chooses a menu entry by its captions from the menu bar down ("Admin>Operator").
    void chooseMenu(const QString &path)
    {
        // Walks the menus one caption at a time, and captions must match exactly, trailing spaces
        // included. Every step must be enabled. An entry without a submenu leaves an empty level,
        // so any deeper caption fails as missing.
        QList<QAction *> level = main->menuBar()->actions();
        QAction *found = nullptr;
        for (const QString &caption : path.split(QLatin1Char('>'))) {
            const auto it =
                std::find_if(level.cbegin(), level.cend(), [&](QAction *a) { return a->text() == caption; });
            ASSERT_NE(it, level.cend()) << "no entry " << caption.toStdString();
            found = *it;
            ASSERT_TRUE(found->isEnabled()) << caption.toStdString();
            level = found->menu() ? found->menu()->actions() : QList<QAction *>();
        }
        // Only the last entry found is triggered. Events are processed so the form it opens is
        // there before the caller looks it up.
        found->trigger();
        testsupport::processEvents();
    }
    QVariant value(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values); }
};

TEST_F(FirstRunTest, ANewDatabaseHoldsAnAccountAndABusinessTypeOfEveryTaxKind)
{
    startNewOffice();
    // Each kind is identified by its PJK and AYT codes; its account with JEN 0 carries the kind's
    // name.
    const struct {
        int pjk, ayt;
        const char *name;
        QList<int> groups; // the taxpayer groups that the kind's return windows accept
    } kinds[] = {
        {1, 1, "Pajak Hotel", {3}},
        {1, 2, "Pajak Restoran", {2, 3}},
        {1, 3, "Pajak Hiburan", {4}},
        {1, 4, "Pajak Reklame", {2}},
        {1, 5, "Pajak Penerangan Jalan", {1, 2, 3, 4}},
        {1, 7, "Pajak Parkir", {2}},
        {1, 8, "Pajak Air Tanah", {1}},
        {1, 9, "Pajak Sarang Burung Walet", {1}},
        {1, 10, "Pajak Bumi dan Bangunan", {1, 2, 3, 4}},
        {1, 11, "Bea Perolehan Hak atas Tanah dan Bangunan", {1}},
        {4, 23, "Sewa Aset Daerah", {2}},
    };
    QList<int> listed;
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        listed << k.ayt;
        EXPECT_EQ(
            value(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE PEND = 4 AND PAD = 1 AND PJK = :p0 AND AYT = :p1 "
                                 "AND JEN = 0"),
                  {k.pjk, k.ayt})
                .toString(),
            QString::fromLatin1(k.name));
        // Only the kinds with PJK 1 must have a name and a positive rate on every account under
        // their AYT.
        if (k.pjk == 1) {
            EXPECT_EQ(
                value(QStringLiteral("SELECT COUNT(*) FROM \"tblrek\" WHERE PJK = 1 AND AYT = :p0 AND (NMREK IS NULL "
                                     "OR PCT IS NULL OR PCT <= 0)"),
                      {k.ayt})
                    .toInt(),
                0)
                << "every account of a tax is named and has its rate";
        }
        // Charges are accounts under PJK 4 with AYT 6 or 7, numbered by the kind's AYT in JEN. For
        // the hotel kind (AYT 1), that means PJK 4 AYT 6 JEN 1 and PJK 4 AYT 7 JEN 1. The charge
        // is bound to :p0 and the kind to :p1.
        for (int charge : {6, 7}) // late interest and penalty of the kind
            EXPECT_FALSE(value(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE PEND = 4 AND PAD = 1 AND PJK = 4 AND "
                                              "AYT = :p0 AND JEN = :p1"),
                               {charge, k.ayt})
                             .toString()
                             .isEmpty())
                << "AYT " << charge;

        // The business types of the kind, each with its account in the set.
        platform::db::Query types;
        // The LEFT JOIN keeps business types that have no matching account. Their NMREK comes back
        // empty and fails the check below instead of silently dropping the type.
        types.setSql(
            QStringLiteral("SELECT b.KDBU, b.GOL, r.NMREK FROM \"tabbdu\" b LEFT JOIN \"tblrek\" r ON r.PEND = "
                           "b.PEND AND r.PAD = b.PAD AND r.PJK = b.PJK AND r.AYT = b.AYAT AND r.JEN = b.JENIS "
                           "WHERE b.PJK = :pjk AND b.AYAT = :ayt"));
        types.bind(QStringLiteral("pjk"), k.pjk);
        types.bind(QStringLiteral("ayt"), k.ayt);
        types.open();
        EXPECT_GT(types.recordCount(), 0);
        for (int r = 0; r < types.recordCount(); ++r) {
            const QString code = types.valueAt(r, 0).toString();
            EXPECT_TRUE(k.groups.contains(types.valueAt(r, 1).toInt())) << code.toStdString();
            EXPECT_FALSE(types.valueAt(r, 2).toString().isEmpty()) << code.toStdString() << " finds its account";
        }
    }
    // Every kind that has a return table is there.
    for (int ayt = 1; ayt <= 99; ++ayt) {
        if (!ReturnTableOfTaxKind(QString::number(ayt)).isEmpty()) {
            EXPECT_TRUE(listed.contains(ayt)) << "AYT " << ayt;
        }
    }

    // There are four taxpayer groups, and each offers at least one business type.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT GOL) FROM \"tabbdu\"")).toInt(), 4)
        << "each group offers types";
    EXPECT_EQ(value(QStringLiteral("SELECT AYAT FROM \"tabbdu\" WHERE KDBU = 'AIR' AND GOL = 1")).toInt(), 8)
        << "the code AIR marks a groundwater taxpayer";
    // The advertisement pickers each find accounts: permanent, incidental, other media.
    for (const char *condition :
         {"SATUAN = 'M2/TH'", "SATUAN <> 'M2/TH' AND JEN NOT BETWEEN 83 AND 90", "JEN BETWEEN 83 AND 90"})
        EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM \"tblrek\" WHERE PJK = 1 AND AYT = 4 AND NOPD = 11 AND ") +
                        QString::fromLatin1(condition))
                      .toInt(),
                  0)
            << condition;
    EXPECT_EQ(rowCount("BULAN"), 12);
}

TEST_F(FirstRunTest, TheAdministratorRegistersATaxpayerAndSetsATargetWithoutTouchingSql)
{
    // The server clock is pinned so the target year is fixed and the THPD asserted at the end is
    // stable.
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    startNewOffice();
    login();

    // A business taxpayer: the groups, their business types and the calculation methods are offered.
    chooseMenu(QStringLiteral("Pendaftaran dan Pendataan>Pendaftaran>Entry Pendaftaran WP Badan"));
    QWidget *registration = Frame::find(QStringLiteral("fpendaftaran"));
    ASSERT_NE(registration, nullptr);
    // A business registration offers groups 2 to 4 and the two calculation methods "O" and "S".
    EXPECT_EQ(items(registration, QStringLiteral("cxDBComboBox5")),
              (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(items(registration, QStringLiteral("cxDBComboBox1")),
              (QStringList{QStringLiteral("O"), QStringLiteral("S")}));
    // Choosing group 3 fills the business-type lookup with that group's types; for example, hotels
    // are only in group 3 and restaurants are in groups 2 and 3.
    choose(registration, "cxDBComboBox5", QStringLiteral("3"));
    const QStringList hotelsAndRestaurants = items(registration, QStringLiteral("cxDBLookupComboBox2"));
    EXPECT_TRUE(hotelsAndRestaurants.contains(QStringLiteral("HTL1 - Hotel Berbintang")))
        << hotelsAndRestaurants.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(hotelsAndRestaurants.contains(QStringLiteral("RM2 - Rumah Makan")));
    type(registration, "eform", QStringLiteral("101"));
    type(registration, "enamabu", QStringLiteral("Hotel Mawar"));
    choose(registration, "cxDBLookupComboBox2", QStringLiteral("HTL1 - Hotel Berbintang"));
    choose(registration, "cxDBComboBox1", QStringLiteral("S"));
    press(registration, "btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT BBU FROM \"wpr\" WHERE NOPOK = 101")).toString(), QStringLiteral("HTL1"));
    // The hotel return finds the taxpayer's account and rate through the business type.
    EXPECT_EQ(
        value(QStringLiteral("SELECT r.NMREK FROM \"wpr\" w JOIN \"tabbdu\" b ON b.KDBU = w.BBU JOIN \"tblrek\" r "
                             "ON r.PEND = b.PEND AND r.PAD = b.PAD AND r.PJK = b.PJK AND r.AYT = b.AYAT AND r.JEN = "
                             "b.JENIS WHERE w.NOPOK = 101 AND r.PCT = 10 AND r.AYT = 1"))
            .toString(),
        QStringLiteral("Hotel Berbintang"));

    // A personal taxpayer is offered the personal types.
    chooseMenu(QStringLiteral("Pendaftaran dan Pendataan>Pendaftaran>Entry Pendaftaran WP Pribadi"));
    registration = Frame::find(QStringLiteral("fpendaftaran"));
    ASSERT_NE(registration, nullptr);
    // The personal form offers the group 1 type "AIR", whose account is groundwater (AYT 8), as
    // checked in the previous test.
    EXPECT_TRUE(items(registration, QStringLiteral("cxDBLookupComboBox3")).contains(QStringLiteral("AIR - Air Tanah")));

    // A yearly target for an account chosen in the target picker.
    chooseMenu(QStringLiteral("Admin>Tabel Referensi>Target Rekening Tahunan "));
    QWidget *targets = Frame::find(QStringLiteral("formtargetrekening"));
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(items(targets, QStringLiteral("DBLookupComboBox1")).contains(QStringLiteral("Pajak Hotel")));
    // The picker is opened by triggering the first action attached to the account edit.
    press(targets, "cxButton2");
    child<QLineEdit>(targets, QStringLiteral("cxButtonEdit1"))->actions().first()->trigger();
    auto *picker = qobject_cast<Tformpilihrekeningtarget *>(Frame::find(QStringLiteral("formpilihrekeningtarget")));
    ASSERT_NE(picker, nullptr);
    auto *list = child<platform::ui::DataGrid>(picker, QStringLiteral("grid"));
    QStringList offered;
    // Column 5 of the picker grid holds the account names.
    for (int r = 0; r < list->rowCountShown(); ++r)
        offered << list->cellText(r, 5);
    EXPECT_TRUE(offered.contains(QStringLiteral("Hotel Berbintang")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Pajak Reklame")));
    // The penalty account of the hotel tax must not be offered as a target.
    EXPECT_FALSE(offered.contains(QStringLiteral("Denda Pajak Hotel"))) << "only the region's own taxes";
    // locate moves the picker's current record to the account, so pressing btpilih takes that one.
    ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("NMREK"), QStringLiteral("Hotel Berbintang")));
    press(picker, "btpilih");
    testsupport::processEvents();
    type(targets, "cxDBTextEdit1", QStringLiteral("Hotel Berbintang"));
    type(targets, "cxDBCurrencyEdit1", QStringLiteral("250000000"));
    press(targets, "cxButton3");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The stored target must carry the chosen account's JEN of 1 and the typed amount.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM \"tblrektarget\" WHERE PJK = 1 AND AYT = 1 AND JEN = 1 AND "
                                   "THPD = 24 AND TARGETANGGARAN = 250000000"))
                  .toInt(),
              1);
}

TEST_F(FirstRunTest, TheProgramsStartPreparesANewEmbeddedDatabaseOnly)
{
    // Calls the start's preparation directly, without startNewOffice, so the same step can be
    // checked on both backends.
    PrepareEmbeddedDatabase();
    // Leaving a connection open would be visible through the shared connection record that the
    // program uses.
    EXPECT_FALSE(platform::db::Connection::record().isConnected()) << "the start leaves no connection open";
    if (onPostgres())
        EXPECT_EQ(rowCount("tblrek"), 0) << "a server receives the set from tavelka --init-db, not at a start";
    else
        EXPECT_GT(rowCount("tblrek"), 50);
}

// The program itself on the command line, in a program folder of its own whose
// conf.ini reaches this test's database.
class ReferenceCommandTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The program gets its own copy in the app folder, so it reads the conf.ini that reaches
        // this test's database.
        m_program = appPath() + QStringLiteral("tavelka");
        // QFile::copy does not overwrite, so a copy left in the app folder makes this assertion
        // fail.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVELKA_PROGRAM), m_program));
    }
    struct Run {
        int status;
        QString out, err;
    };
    // Runs the program; `headless` leaves it no display to open.
    Run run(const QStringList &arguments, bool headless = true)
    {
        QProcess p;
        p.setWorkingDirectory(appPath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (headless) {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        p.setProcessEnvironment(env);
        p.start(m_program, arguments);
        // Each run may take up to 60 seconds; a timeout fails the test, but the output read so far
        // is still returned.
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString m_program;
};

TEST_F(ReferenceCommandTest, InitDbInstallsTheStarterSetAndLoadReferenceReplacesItOrRefusesAFile)
{
    // A new database: the tables and the starter set; a second run changes nothing.
    Run init = run({QStringLiteral("--init-db")}, false);
    ASSERT_EQ(init.status, 0) << init.err.toStdString();
    EXPECT_TRUE(init.out.contains(QStringLiteral("Tabel referensi awal terpasang."))) << init.out.toStdString();
    const QStringList starterAccounts = tableRows("tblrek"), starterTypes = tableRows("tabbdu");
    EXPECT_GT(starterAccounts.size(), 50);
    init = run({QStringLiteral("--init-db")}, false);
    EXPECT_EQ(init.status, 0);
    EXPECT_FALSE(init.out.contains(QStringLiteral("referensi"))) << init.out.toStdString();

    // One section per table: a line in brackets naming the table, a header of column names, then
    // semicolon-separated rows.
    const QByteArray head = "[tblrek]\nURS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;PCT;NOPD;SATUAN\n"
                            "1;20;1;20;26;0;0;4;1;1;1;0;0;Pajak Hotel;10;;\n";
    const QByteArray tail = "[tabbdu]\nKDBU;NMBU;GOL;PEND;PAD;PJK;AYAT;JENIS\nH0;Pajak Hotel;3;4;1;1;1;0\n";
    // In salah.txt the fourth line repeats the account code of the third, so the file is refused
    // with that file and line in the message, for example "salah.txt:4".
    testsupport::writeFile(appPath() + QStringLiteral("salah.txt"),
                           head + "1;20;1;20;26;0;0;4;1;1;1;0;0;Hotel;10;;\n" + tail);
    testsupport::writeFile(appPath() + QStringLiteral("kantor.txt"), head + tail);

    const Run refused = run({QStringLiteral("--load-reference"), QStringLiteral("salah.txt")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              QStringLiteral("salah.txt:4: kode rekening 1.20.1.20.26.0.0.4.1.1.1.0.0 sudah ada di baris 3\n"
                             "Berkas referensi ditolak; tidak ada yang dimuat.\n"));
    // The refusal is all or nothing: neither table changed, not even "tabbdu", whose section was
    // valid.
    EXPECT_EQ(tableRows("tblrek"), starterAccounts);
    EXPECT_EQ(tableRows("tabbdu"), starterTypes);

    const Run loaded = run({QStringLiteral("--load-reference"), QStringLiteral("kantor.txt")});
    EXPECT_EQ(loaded.status, 0) << loaded.err.toStdString();
    // A valid file replaces both tables entirely, leaving one row in each, and the output names
    // the file and the row counts.
    EXPECT_EQ(loaded.out, QStringLiteral("Tabel referensi diganti dari kantor.txt: tblrek 1 baris, tabbdu 1 baris.\n"));
    EXPECT_EQ(tableRows("tabbdu"), QStringList{QStringLiteral("H0|Pajak Hotel|3|4|1|1|1|0")});
    EXPECT_EQ(rowCount("tblrek"), 1);

    // Without a file name the command exits with status 2, prints its usage line, and leaves the
    // data untouched.
    const Run usage = run({QStringLiteral("--load-reference")});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, QStringLiteral("Pemakaian: tavelka --load-reference <berkas>\n"));
    EXPECT_EQ(rowCount("tblrek"), 1);
}

} // namespace
