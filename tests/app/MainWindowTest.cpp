/*
 * Checks the main window through the shared MainWindowTest fixture: its name, title and status
 * panels before anyone logs in, which menu entries are usable in that state, the logout path that
 * closes work windows and clears the operator, opening a registered window by class through the
 * ShellHost singleton, and the application icon reaching every window. Each test reads state
 * through menuEntry, navigationItem and statusPanelText on the main window and through the static
 * Frame window list, after the fixture has built the window.
 */
#include "support/Fixtures.h"

#include "app/MainMenu.h"
#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WorkWindow.h"
#include "services/ShellHost.h"
#include "services/ShellState.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QListWidgetItem>

using namespace platform::ui;
using platform::db::Connection;
using testsupport::MainWindowTest;

namespace {

TEST_F(MainWindowTest, StartsInTheLoginState)
{
    EXPECT_EQ(main->objectName(), QStringLiteral("formutama"));
    EXPECT_EQ(
        main->windowTitle(),
        QStringLiteral("SIM TAVELKA KOTA BENTARAN  16:07 11.56 Penerapan Perda Baru dan Surat Teguran Air Tanah"));
    EXPECT_EQ(main->statusPanelText(0), QStringLiteral("Belum Login"));
    EXPECT_EQ(main->statusPanelText(3), QStringLiteral("Waktu Server : Belum terhubung"));

    // The rights list is pinned at 37 names, and each must exist and be disabled before login, so
    // adding or removing a rights-controlled entry means updating this count.
    const QStringList rights = MainMenu::rightsControlledEntries();
    ASSERT_EQ(rights.size(), 37);
    for (const QString &name : rights) {
        QAction *a = main->menuEntry(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        EXPECT_FALSE(a->isEnabled()) << name.toStdString();
    }
    // These entries are outside the rights list yet still need a logged-in operator, so they start
    // disabled as well.
    for (const char *name : {"Mpengaturan", "Mlogout", "btnEditpassword"})
        EXPECT_FALSE(main->menuEntry(QString::fromLatin1(name))->isEnabled()) << name;
    // Help and exit are the only fixed entries expected to work without a login.
    for (const char *name : {"Mbukupanduan", "Mkeluar"})
        EXPECT_TRUE(main->menuEntry(QString::fromLatin1(name))->isEnabled()) << name;
    // Login and the report designer work as soon as their window and function exist.
    EXPECT_EQ(main->menuEntry(QStringLiteral("Mlogin"))->isEnabled(),
              bool(WindowRegistry::window(QStringLiteral("Tformlogin"))));
    EXPECT_EQ(main->menuEntry(QStringLiteral("MSettingReport"))->isEnabled(),
              bool(WindowRegistry::command(QStringLiteral("SettingReport"))));
    // The navigation list mirrors the menu: Login is offered and Logout is hidden until someone
    // logs in.
    EXPECT_FALSE(main->navigationItem(QStringLiteral("Login"))->isHidden());
    EXPECT_TRUE(main->navigationItem(QStringLiteral("Logout"))->isHidden());
    // No connection is made at start.
    EXPECT_FALSE(Connection::record().isConnected());
    EXPECT_FALSE(Connection::login().isConnected());
    // The Outfile folder below appPath() is expected to exist once the fixture has built the main
    // window, even with no connection open.
    EXPECT_TRUE(QDir(appPath() + QStringLiteral("Outfile")).exists());
}

TEST_F(MainWindowTest, LogoutClosesEveryWindowAndReturnsToTheLoginState)
{
    shellState().OperatorId = QStringLiteral("kolbandir");
    shellState().OperatorName = QStringLiteral("kolbandir");
    // enterLoggedInState switches menus and navigation to the logged-in layout; no rights are
    // granted here, so two rights entries are enabled by hand to see logout turn them off.
    main->enterLoggedInState();
    main->menuEntry(QStringLiteral("bpd1"))->setEnabled(true);
    main->menuEntry(QStringLiteral("ad1"))->setEnabled(true);
    // Two working windows are opened so logout has something to close.
    Frame::show(new WorkWindow(QStringLiteral("one"), WindowKind::Working));
    Frame::show(new WorkWindow(QStringLiteral("two"), WindowKind::Working));
    EXPECT_TRUE(main->navigationItem(QStringLiteral("Login"))->isHidden());

    // Logout is reached through the navigation item, not the menu; afterwards every window is
    // gone, rights entries are off, login is offered again and both operator fields are empty.
    main->activateNavigationItem(QStringLiteral("Logout"));
    EXPECT_TRUE(Frame::openWindows().isEmpty());
    EXPECT_FALSE(main->menuEntry(QStringLiteral("bpd1"))->isEnabled());
    EXPECT_FALSE(main->menuEntry(QStringLiteral("ad1"))->isEnabled());
    EXPECT_EQ(main->menuEntry(QStringLiteral("Mlogin"))->isEnabled(),
              bool(WindowRegistry::window(QStringLiteral("Tformlogin"))));
    EXPECT_FALSE(main->menuEntry(QStringLiteral("Mlogout"))->isEnabled());
    EXPECT_FALSE(main->menuEntry(QStringLiteral("btnEditpassword"))->isEnabled());
    EXPECT_FALSE(main->navigationItem(QStringLiteral("Login"))->isHidden());
    EXPECT_TRUE(main->navigationItem(QStringLiteral("Logout"))->isHidden());
    EXPECT_TRUE(shellState().OperatorId.isEmpty());
    EXPECT_TRUE(shellState().OperatorName.isEmpty());
}

TEST_F(MainWindowTest, OpensARegisteredWindowByItsClassForAnotherRoom)
{
    // ShellHost::instance() must be the main window itself, since services that only know
    // ShellHost open windows through it.
    ShellHost *host = ShellHost::instance();
    ASSERT_EQ(host, main);
    // The class name carries a leading T that the window's object name drops.
    WorkWindow *w = host->openWindow(QStringLiteral("Tformkecamatankelurahan"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("formkecamatankelurahan"));
    EXPECT_EQ(Frame::find(QStringLiteral("formkecamatankelurahan")), w);
    // A second request for the same class returns the window already open instead of building
    // another.
    EXPECT_EQ(host->openWindow(QStringLiteral("Tformkecamatankelurahan")), w) << "an open window is reused";
    // A class with no registration yields nullptr rather than an error.
    EXPECT_EQ(host->openWindow(QStringLiteral("TFormBelumAda")), nullptr);
}

TEST_F(MainWindowTest, TheProgramAndItsWindowsCarryItsOwnIcon)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_GE(icon.availableSizes().size(), 4) << "drawn for the sizes a desktop asks";
    // Comparing cacheKey checks that the very same icon data is set, not merely an icon that looks
    // alike.
    EXPECT_EQ(main->windowIcon().cacheKey(), icon.cacheKey());
    WorkWindow *w = main->openWindow(QStringLiteral("Tformkecamatankelurahan"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowIcon().cacheKey(), icon.cacheKey());
}

} // namespace
