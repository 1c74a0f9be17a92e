/*
 * Drives the login window end to end through the LoginFixture helpers. Each test logs in with
 * login() or openLogin(), then checks the shown messages, whether the window closed, the operator
 * held in shellState() and which rights-controlled menu entries are enabled. Grants are (group
 * code, item index) pairs stored per operator, and the tests expect them mapped to entries with
 * exact code matching and with unknown pairs ignored. A refusal must leave the window open with
 * the password cleared and nobody logged in. A logout must take back every enabled entry and clear
 * the operator.
 */
#include "support/LoginFixture.h"

#include "office/Passwords.h"
#include "services/Settings.h"
#include "services/ShellState.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace platform::ui;
using testsupport::child;
using testsupport::type;

namespace {

// An empty subclass, so these tests run as their own suite on the shared login fixture.
class LoginTest : public testsupport::LoginFixture {};

TEST_F(LoginTest, SeededAdministratorGetsEveryEntryAndLogoutTakesThemBack)
{
    // login() hands back the window as a QPointer, which turns null once the window is destroyed,
    // so a null pointer here means the login went through.
    QPointer<Tformlogin> w = login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    EXPECT_TRUE(w.isNull()) << "the login window closes";
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(loggedIn());
    // Every controlled entry the menu shows (a hidden action never reports itself enabled).
    QStringList shown;
    // The expected list is built from the menu itself, so the seeded administrator must get
    // exactly the visible controlled entries, and there is no fixed list to keep in step.
    for (const QString &name : MainMenu::rightsControlledEntries())
        if (main->menuEntry(name)->isVisible())
            shown << name;
    EXPECT_EQ(enabledRightsEntries(), available(shown));
    EXPECT_EQ(shellState().OperatorId, QStringLiteral("admin"));
    EXPECT_EQ(shellState().OperatorName, QStringLiteral("Administrator"));
    // Status panel 0 carries the connection message after a successful login.
    EXPECT_EQ(main->statusPanelText(0), QStringLiteral("Koneksi Berhasil"));

    // Logging out goes through the menu entry, as a user would. Afterwards login is available
    // again and password change is expected disabled while no operator is held.
    testsupport::chooseEntry(main->menuEntry(QStringLiteral("Mlogout")));
    EXPECT_TRUE(enabledRightsEntries().isEmpty());
    EXPECT_TRUE(main->menuEntry(QStringLiteral("Mlogin"))->isEnabled());
    EXPECT_FALSE(main->menuEntry(QStringLiteral("btnEditpassword"))->isEnabled());
    EXPECT_TRUE(shellState().OperatorId.isEmpty());
    EXPECT_TRUE(shellState().OperatorName.isEmpty());
}

TEST_F(LoginTest, AnOperatorSeesOnlyHisGrantedEntriesAfterAnotherOperatorLoggedOut)
{
    // The grants mix pairs that count with pairs the mapping must ignore. Worked through: ttp 1,
    // tgh 1, bpd 5 and admin 2 enable their own entries, and admin 4 enables ad5. ttp 0 and pdp 0
    // are group items alone, aplikasi 1 and ttp 7 name no lasting entry, ttp 42 is out of range,
    // TTP is another case and the lain pair adds nothing. tgh 1 counts without tgh 0, so item 0 is
    // not needed at login.
    addOperator(QStringLiteral("kasir"), QStringLiteral("Kasir Satu"), HashPassword(QStringLiteral("Kas1r")),
                {{QStringLiteral("ttp"), 0},
                 {QStringLiteral("ttp"), 1},
                 {QStringLiteral("tgh"), 1},
                 {QStringLiteral("admin"), 2},
                 {QStringLiteral("admin"), 4},
                 {QStringLiteral("bpd"), 5},
                 {QStringLiteral("pdp"), 0},      // the group alone grants no entry
                 {QStringLiteral("aplikasi"), 1}, // nothing that lasts
                 {QStringLiteral("ttp"), 7},      // an item without an entry
                 {QStringLiteral("ttp"), 42},     // beyond the group
                 {QStringLiteral("TTP"), 2},      // codes are compared exactly
                 {QStringLiteral("lain"), 1}});
    // Logging the administrator in and out first shows that a logout leaves no entry enabled for
    // the next operator.
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    main->logout();

    login(QStringLiteral("kasir"), QStringLiteral("Kas1r"));
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(enabledRightsEntries(), available({QStringLiteral("ad2"), QStringLiteral("ad5"), QStringLiteral("tgh1"),
                                                 QStringLiteral("ttp1"), QStringLiteral("bpd5")}));
    EXPECT_EQ(shellState().OperatorName, QStringLiteral("Kasir Satu"));
}

TEST_F(LoginTest, AWrongPasswordIsRefusedAndChangesNothing)
{
    addOperator(QStringLiteral("lama"), QStringLiteral("Petugas Lama"), QStringLiteral("Sandi"));
    for (const auto &[user, password] :
         {std::pair{"admin", "Tavelka"}, std::pair{"admin", ""}, std::pair{"lama", "sandi"}}) {
        messages.clear();
        QPointer<Tformlogin> w = login(QString::fromLatin1(user), QString::fromLatin1(password));
        // ASSERT ends the case if the window closed, because the lines after it dereference w.
        ASSERT_FALSE(w.isNull()) << user << " the window stays open for another try";
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Password yang dimasukkan salah")}) << user;
        // The password field is expected cleared for another try, while the login name is kept.
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editpass"))->text(), QString());
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("edituser"))->text(), QString::fromLatin1(user));
        EXPECT_FALSE(loggedIn());
        EXPECT_TRUE(enabledRightsEntries().isEmpty());
        EXPECT_TRUE(shellState().OperatorId.isEmpty());
        // The window is closed and events are processed, so each case starts without the previous
        // window.
        w->closeWindow();
        testsupport::processEvents();
    }
    // Only a successful login turns a plain-text password into a hash. The last test shows that
    // case.
    EXPECT_EQ(storedPassword(QStringLiteral("lama")), QStringLiteral("Sandi")) << "a refused login rehashes nothing";
}

TEST_F(LoginTest, LoginNamesAreFoundExactlyAndQuotesBreakNothing)
{
    addOperator(QStringLiteral("O'Brien"), QStringLiteral("Petugas Kutip"), QStringLiteral("kutip'1"),
                {{QStringLiteral("str"), 0}, {QStringLiteral("str"), 3}});
    struct Case {
        const char *user;
        const char *password;
        bool found;
    };
    // Names differing only in case, and names with quotes that would change a query if pasted into
    // its text, must all count as unknown names, which show no message, unlike a wrong password.
    // The one real quoted name comes last, so the earlier cases run while nobody is logged in.
    for (const Case &c :
         {Case{"Admin", "tavelka", false}, Case{"ADMIN", "tavelka", false}, Case{"' or '1'='1", "x' or '1'='1", false},
          Case{"admin'--", "tavelka", false}, Case{"O'Brien", "kutip'1", true}}) {
        messages.clear();
        QPointer<Tformlogin> w = login(QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        EXPECT_TRUE(messages.texts().isEmpty()) << c.user << ": an unknown name shows nothing";
        EXPECT_EQ(loggedIn(), c.found) << c.user;
        if (!c.found) {
            ASSERT_FALSE(w.isNull());
            EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editpass"))->text(), QString()) << c.user;
            w->closeWindow();
            testsupport::processEvents();
        }
    }
    EXPECT_EQ(shellState().OperatorId, QStringLiteral("O'Brien"));
    // str 0 alone enables nothing, so only str3 is expected.
    EXPECT_EQ(enabledRightsEntries(), QStringList{QStringLiteral("str3")});
    // Two rows, the seeded administrator and the quoted operator, show that the quoted input
    // neither added nor removed operators.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tblpengguna\"")).toInt(), 2);
}

TEST_F(LoginTest, EnterMovesToThePasswordAndThenLogsIn)
{
    Tformlogin *w = openLogin();
    QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("edituser")), QStringLiteral("admin"));
    // Return in the login name field is expected to move on to the password. A second Return there
    // submits.
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("edituser")), Qt::Key_Return);
    QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("editpass")), QStringLiteral("tavelka"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("editpass")), Qt::Key_Return);
    testsupport::processEvents();
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, EmptyLoginNameDoesNothing)
{
    // An empty login name is ignored quietly: no message, and the window stays open.
    QPointer<Tformlogin> w = login(QString(), QStringLiteral("tavelka"));
    EXPECT_FALSE(w.isNull());
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(loggedIn());
}

TEST_F(LoginTest, F1F12AndEscEnableTheSettingsEntry)
{
    struct Case {
        Qt::Key key;
        const char *field; // nullptr: the window itself, no control focused
        bool closes;
    };
    // F12 is tried twice. From a field it enables settings and closes the window. From the window
    // itself it enables settings but leaves the window open.
    for (const Case &c : {Case{Qt::Key_Escape, "edituser", true}, Case{Qt::Key_F1, "editpass", true},
                          Case{Qt::Key_F12, "edituser", true}, Case{Qt::Key_F12, nullptr, false}}) {
        // The entry is disabled before each case, so each case must enable it on its own.
        main->menuEntry(QStringLiteral("Mpengaturan"))->setEnabled(false);
        QPointer<Tformlogin> w = openLogin();
        QWidget *target = c.field ? static_cast<QWidget *>(child<QLineEdit>(w, QString::fromLatin1(c.field)))
                                  : static_cast<QWidget *>(w.data());
        QTest::keyClick(target, c.key);
        testsupport::processEvents();
        EXPECT_TRUE(main->menuEntry(QStringLiteral("Mpengaturan"))->isEnabled()) << c.key;
        EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Menu Aplikasi -> Pengaturan Diaktifkan"));
        EXPECT_EQ(w.isNull(), c.closes) << c.key;
        // Only the case without a focused field still has a window to close here.
        if (w)
            w->closeWindow();
        testsupport::processEvents();
    }
    // "Login" still works afterwards.
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, AnUnreachableServerIsReportedOnceNamingTheServer)
{
    // The connection points at a loopback address on a port the test expects to be unreachable,
    // and is saved through confIni() before the login.
    ConnectionSettings s{QStringLiteral("127.0.0.1:1"), QStringLiteral("db"), QStringLiteral("u"), QStringLiteral("p"),
                         QString()};
    ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    QPointer<Tformlogin> w = login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    // Exactly one error is expected, so the failure is not reported twice. Its text must name the
    // server address.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("127.0.0.1")))
        << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(w.isNull());
    EXPECT_FALSE(loggedIn());
}

TEST_F(LoginTest, ALegacyPlainTextPasswordLogsInOnceAndIsStoredHashed)
{
    // The operator is added with its password stored as plain text, not as a hash.
    addOperator(QStringLiteral("lama"), QStringLiteral("Petugas Lama"), QStringLiteral("sandi lama"),
                {{QStringLiteral("bk"), 0}, {QStringLiteral("bk"), 1}});
    login(QStringLiteral("lama"), QStringLiteral("sandi lama"));
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(enabledRightsEntries(), QStringList{QStringLiteral("bk1")});
    // A successful login is expected to replace the plain text with a hash that still verifies the
    // same password.
    const QString stored = storedPassword(QStringLiteral("lama"));
    EXPECT_TRUE(IsPasswordHash(stored)) << stored.toStdString();
    EXPECT_EQ(CheckPassword(QStringLiteral("sandi lama"), stored), PasswordMatch::Matches);
}

} // namespace
