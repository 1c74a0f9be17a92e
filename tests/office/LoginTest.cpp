#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/ui/Frame.h"
#include "app/MainMenu.h"
#include "app/MenuTable.h"
#include "app/WindowRegistry.h"
#include "office/MenuRights.h"
#include "office/Operators.h"
#include "office/Passwords.h"
#include "services/Settings.h"
#include "services/ShellState.h"
#include "office/UUbahPasswordUser.h"
#include "app/UformUtama.h"
#include "office/ulogin.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using testsupport::child;
using testsupport::type;

namespace {

class LoginTest : public testsupport::MainWindowTest {
protected:
    Tformlogin *openLogin()
    {
        main->menuEntry(QStringLiteral("Mlogin"))->trigger();
        auto *w = qobject_cast<Tformlogin *>(Frame::find(QStringLiteral("formlogin")));
        EXPECT_NE(w, nullptr);
        return w;
    }
    void press(QWidget *w, const char *name)
    {
        testsupport::press(w, name);
        testsupport::processEvents();
    }
    // Types both fields and presses "Login"; the window it used (gone after a success).
    QPointer<Tformlogin> login(const QString &user, const QString &password)
    {
        QPointer<Tformlogin> w = openLogin();
        type(w, "edituser", user);
        type(w, "editpass", password);
        press(w, "cxButton2");
        return w;
    }
    QStringList enabledRightsEntries() const
    {
        QStringList enabled;
        for (const QString &name : MainMenu::rightsControlledEntries())
            if (main->menuEntry(name)->isEnabled())
                enabled << name;
        return enabled;
    }
    // The entries among `names` that this program can open (an entry whose window
    // is not built stays disabled whatever the rights say).
    static QStringList available(const QStringList &names)
    {
        QStringList result;
        for (const QString &name : names) {
            const MenuTable::Row *row = MenuTable::find(name);
            if (!row || !row->acts() || (!row->windowClass.isEmpty() && WindowRegistry::window(row->windowClass)) ||
                (!row->command.isEmpty() && WindowRegistry::command(row->command)))
                result << name;
        }
        return result;
    }
    bool loggedIn() const
    {
        return !main->menuEntry(QStringLiteral("Mlogin"))->isEnabled() &&
               main->menuEntry(QStringLiteral("Mlogout"))->isEnabled() &&
               main->menuEntry(QStringLiteral("btnEditpassword"))->isEnabled() &&
               main->navigationItem(QStringLiteral("Login"))->isHidden() &&
               !main->navigationItem(QStringLiteral("Logout"))->isHidden();
    }
    void addOperator(const QString &id, const QString &name, const QString &stored, const QList<Grant> &grants = {})
    {
        connectBoth();
        exec(QStringLiteral("insert into \"tblpengguna\" (\"tblpengguna_id\", \"tblpengguna_nama\", \"tblpengguna_password\") "
                            "values (:p0, :p1, :p2)"),
             {id, name, stored});
        for (const Grant &g : grants)
            exec(QStringLiteral("insert into \"tblmenu\" (\"tblpengguna_id\", \"tblmenu_group\", \"tblmenu_indeks\") "
                                "values (:p0, :p1, :p2)"),
                 {id, g.first, g.second});
    }
    QString storedPassword(const QString &id)
    {
        return scalar(QStringLiteral("select \"tblpengguna_password\" from \"tblpengguna\" where \"tblpengguna_id\" = :p0"),
                      {id})
            .toString();
    }
};

TEST_F(LoginTest, SeededAdministratorGetsEveryEntryAndLogoutTakesThemBack)
{
    QPointer<Tformlogin> w = login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    EXPECT_TRUE(w.isNull()) << "the login window closes";
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(loggedIn());
    // Every controlled entry the menu shows (a hidden action never reports itself enabled).
    QStringList shown;
    for (const QString &name : MainMenu::rightsControlledEntries())
        if (main->menuEntry(name)->isVisible())
            shown << name;
    EXPECT_EQ(enabledRightsEntries(), available(shown));
    EXPECT_EQ(shellState().OperatorId, QStringLiteral("admin"));
    EXPECT_EQ(shellState().OperatorName, QStringLiteral("Administrator"));
    EXPECT_EQ(main->statusPanelText(0), QStringLiteral("Koneksi Berhasil"));

    main->menuEntry(QStringLiteral("Mlogout"))->trigger();
    EXPECT_TRUE(enabledRightsEntries().isEmpty());
    EXPECT_TRUE(main->menuEntry(QStringLiteral("Mlogin"))->isEnabled());
    EXPECT_FALSE(main->menuEntry(QStringLiteral("btnEditpassword"))->isEnabled());
    EXPECT_TRUE(shellState().OperatorId.isEmpty());
    EXPECT_TRUE(shellState().OperatorName.isEmpty());
}

TEST_F(LoginTest, AnOperatorSeesOnlyHisGrantedEntriesAfterAnotherOperatorLoggedOut)
{
    addOperator(QStringLiteral("kasir"), QStringLiteral("Kasir Satu"), HashPassword(QStringLiteral("Kas1r")),
                {{QStringLiteral("ttp"), 0}, {QStringLiteral("ttp"), 1}, {QStringLiteral("tgh"), 1},
                 {QStringLiteral("admin"), 2}, {QStringLiteral("admin"), 4}, {QStringLiteral("bpd"), 5},
                 {QStringLiteral("pdp"), 0},          // the group alone grants no entry
                 {QStringLiteral("aplikasi"), 1},     // nothing that lasts
                 {QStringLiteral("ttp"), 7},          // an item without an entry
                 {QStringLiteral("ttp"), 42},         // beyond the group
                 {QStringLiteral("TTP"), 2},          // codes are compared exactly
                 {QStringLiteral("lain"), 1}});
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
    for (const auto &[user, password] : {std::pair{"admin", "Tavelka"}, std::pair{"admin", ""}, std::pair{"lama", "sandi"}}) {
        messages.clear();
        QPointer<Tformlogin> w = login(QString::fromLatin1(user), QString::fromLatin1(password));
        ASSERT_FALSE(w.isNull()) << user << " the window stays open for another try";
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Password yang dimasukkan salah")}) << user;
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editpass"))->text(), QString());
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("edituser"))->text(), QString::fromLatin1(user));
        EXPECT_FALSE(loggedIn());
        EXPECT_TRUE(enabledRightsEntries().isEmpty());
        EXPECT_TRUE(shellState().OperatorId.isEmpty());
        w->closeWindow();
        testsupport::processEvents();
    }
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
    for (const Case &c : {Case{"Admin", "tavelka", false}, Case{"ADMIN", "tavelka", false},
                          Case{"' or '1'='1", "x' or '1'='1", false}, Case{"admin'--", "tavelka", false},
                          Case{"O'Brien", "kutip'1", true}}) {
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
    EXPECT_EQ(enabledRightsEntries(), QStringList{QStringLiteral("str3")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tblpengguna\"")).toInt(), 2);
}

TEST_F(LoginTest, EnterMovesToThePasswordAndThenLogsIn)
{
    Tformlogin *w = openLogin();
    QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("edituser")), QStringLiteral("admin"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("edituser")), Qt::Key_Return);
    QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("editpass")), QStringLiteral("tavelka"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("editpass")), Qt::Key_Return);
    testsupport::processEvents();
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, EmptyLoginNameDoesNothing)
{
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
    for (const Case &c : {Case{Qt::Key_Escape, "edituser", true}, Case{Qt::Key_F1, "editpass", true},
                          Case{Qt::Key_F12, "edituser", true}, Case{Qt::Key_F12, nullptr, false}}) {
        main->menuEntry(QStringLiteral("Mpengaturan"))->setEnabled(false);
        QPointer<Tformlogin> w = openLogin();
        QWidget *target = c.field ? static_cast<QWidget *>(child<QLineEdit>(w, QString::fromLatin1(c.field)))
                                  : static_cast<QWidget *>(w.data());
        QTest::keyClick(target, c.key);
        testsupport::processEvents();
        EXPECT_TRUE(main->menuEntry(QStringLiteral("Mpengaturan"))->isEnabled()) << c.key;
        EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Menu Aplikasi -> Pengaturan Diaktifkan"));
        EXPECT_EQ(w.isNull(), c.closes) << c.key;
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
    ConnectionSettings s{QStringLiteral("127.0.0.1:1"), QStringLiteral("db"), QStringLiteral("u"), QStringLiteral("p"),
                         QString()};
    ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    QPointer<Tformlogin> w = login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("127.0.0.1"))) << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(w.isNull());
    EXPECT_FALSE(loggedIn());
}

TEST_F(LoginTest, ALegacyPlainTextPasswordLogsInOnceAndIsStoredHashed)
{
    addOperator(QStringLiteral("lama"), QStringLiteral("Petugas Lama"), QStringLiteral("sandi lama"),
                {{QStringLiteral("bk"), 0}, {QStringLiteral("bk"), 1}});
    login(QStringLiteral("lama"), QStringLiteral("sandi lama"));
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(enabledRightsEntries(), QStringList{QStringLiteral("bk1")});
    const QString stored = storedPassword(QStringLiteral("lama"));
    EXPECT_TRUE(IsPasswordHash(stored)) << stored.toStdString();
    EXPECT_EQ(CheckPassword(QStringLiteral("sandi lama"), stored), PasswordMatch::Matches);
}

class PasswordChangeTest : public LoginTest {
protected:
    TFormUbahPasswordUser *openChange()
    {
        main->menuEntry(QStringLiteral("btnEditpassword"))->trigger();
        auto *w = qobject_cast<TFormUbahPasswordUser *>(Frame::find(QStringLiteral("FormUbahPasswordUser")));
        EXPECT_NE(w, nullptr);
        return w;
    }
};

TEST_F(PasswordChangeTest, ChangeThenLogOutAndLogInWithTheNewPassword)
{
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    TFormUbahPasswordUser *w = openChange();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit2"))->text(), QStringLiteral("Administrator"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit3"))->text(), QStringLiteral("admin"));
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit2"))->isEnabled());
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Edtpassword2"))->echoMode(), QLineEdit::Password);

    type(w, "Edtpassword1", QStringLiteral("tavelka"));
    type(w, "Edtpassword2", QStringLiteral("Baru#2026"));
    messages.answer({true, true});
    press(w, "btsimpan");
    EXPECT_EQ(messages.questions(), (QStringList{QStringLiteral("Apakah Anda yakin Password akan diubah ?"),
                                                 QStringLiteral("Apakah akan Log Out Sekarang ?")}));
    EXPECT_FALSE(Frame::isOpen(QStringLiteral("FormUbahPasswordUser")));
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(enabledRightsEntries().isEmpty());
    const QString stored = storedPassword(QStringLiteral("admin"));
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Baru#2026")));

    messages.clear();
    QPointer<Tformlogin> refused = login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Password yang dimasukkan salah")});
    refused->closeWindow();
    testsupport::processEvents();
    login(QStringLiteral("admin"), QStringLiteral("Baru#2026"));
    EXPECT_TRUE(loggedIn());
}

TEST_F(PasswordChangeTest, RefusalsChangeNothingAndAskNothing)
{
    addOperator(QStringLiteral("kasir"), QStringLiteral("Kasir Satu"), QStringLiteral("kasir1"));
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    const QString before = storedPassword(QStringLiteral("admin"));
    TFormUbahPasswordUser *w = openChange();
    struct Case {
        const char *current, *fresh, *message;
    };
    for (const Case &c : {Case{"Tavelka", "baru", "Password yang dimasukkan salah"},
                          Case{"kasir1", "baru", "Password yang dimasukkan salah"}, // another operator's password
                          Case{"tavelka", "", "Password baru belum diisi."}}) {
        messages.clear();
        type(w, "Edtpassword1", QString::fromLatin1(c.current));
        type(w, "Edtpassword2", QString::fromLatin1(c.fresh));
        press(w, "btsimpan");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)}) << c.current << "/" << c.fresh;
    }
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), before);
    EXPECT_EQ(storedPassword(QStringLiteral("kasir")), QStringLiteral("kasir1"));
}

TEST_F(PasswordChangeTest, NoToTheChangeStillAsksAboutLoggingOut)
{
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    const QString before = storedPassword(QStringLiteral("admin"));
    TFormUbahPasswordUser *w = openChange();
    type(w, "Edtpassword1", QStringLiteral("tavelka"));
    type(w, "Edtpassword2", QStringLiteral("lain"));
    messages.answer({false, false});
    press(w, "btsimpan");
    EXPECT_EQ(messages.questions().size(), 2);
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), before);
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(Frame::isOpen(QStringLiteral("FormUbahPasswordUser")));
}

TEST_F(PasswordChangeTest, AnUpdateThatFindsTheOldPasswordGoneChangesNothing)
{
    // Another workstation changed the password between the check and the update.
    connectBoth();
    QString stored;
    ASSERT_TRUE(OperatorPasswordMatches(QStringLiteral("admin"), QStringLiteral("Administrator"),
                                        QStringLiteral("tavelka"), &stored));
    exec(QStringLiteral("update \"tblpengguna\" set \"tblpengguna_password\" = :p0"), {QStringLiteral("lain")});
    EXPECT_FALSE(ReplacePassword(QStringLiteral("admin"), QStringLiteral("Administrator"), stored, QStringLiteral("x")));
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), QStringLiteral("lain"));
    EXPECT_FALSE(OperatorPasswordMatches(QStringLiteral("admin"), QStringLiteral("Orang Lain"), QStringLiteral("lain")))
        << "the full name is the second condition";
}

} // namespace
