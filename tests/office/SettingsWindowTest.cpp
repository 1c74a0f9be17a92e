/*
 * Drives the settings window (Aplikasi > Pengaturan) on top of the main window fixture: each test
 * opens it from its menu entry, types into the server, database, user and password fields or sets
 * the folder picker, presses a button, and then checks the scripted message boxes, the live
 * connection and what loadConnectionSettings reads back from confIni(). The test button cxButton2
 * checks the typed values without changing Connection::record(). Closing without a change asks
 * nothing, and closing after one asks whether to save; a Yes writes the ini file and resets
 * shellState().DataPath. Each answer is queued with messages.answer before the action that asks.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "office/upengaturan.h"
#include "platform/db/Connection.h"
#include "platform/ui/FolderPicker.h"
#include "platform/ui/Frame.h"
#include "services/IniFile.h"
#include "services/Settings.h"
#include "services/ShellState.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using platform::db::Connection;
using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class SettingsWindowTest : public testsupport::MainWindowTest {
protected:
    // Aplikasi > Pengaturan, once the login window's F12 (or a login) has enabled it.
    Tformpengaturan *open()
    {
        // The entry is enabled by hand so no login is needed; openFromMenu then triggers it and
        // returns the window registered as formpengaturan.
        main->menuEntry(QStringLiteral("Mpengaturan"))->setEnabled(true);
        return testsupport::openFromMenu<Tformpengaturan>("Mpengaturan", "formpengaturan");
    }
};

// The stored path is empty here, yet the picker shows appPath() plus DataAplikasi, so an empty
// path stands for the default folder.
TEST_F(SettingsWindowTest, ShowsTheStoredValues)
{
    ConnectionSettings s{QStringLiteral("db.kantor:5433"), QStringLiteral("pajak"), QStringLiteral("kasir"),
                         QStringLiteral("rahasia_"), QString()};
    // saveConnectionSettings returns an empty string when it succeeds.
    ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    Tformpengaturan *w = open();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editserver"))->text(), QStringLiteral("db.kantor:5433"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editdb"))->text(), QStringLiteral("pajak"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("edituser"))->text(), QStringLiteral("kasir"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editpass"))->text(), QStringLiteral("rahasia_"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("editpass"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<FolderPicker>(w, QStringLiteral("dir"))->path(), appPath() + QStringLiteral("DataAplikasi"));
    w->closeWindow();
    EXPECT_TRUE(messages.questions().isEmpty()) << "closing without a change asks nothing";
}

// settings() holds the test database's own values, so the test must succeed; the live record must
// still be disconnected afterwards.
TEST_F(SettingsWindowTest, TestWithRightValuesSucceedsAndLeavesTheLiveConnectionAlone)
{
    Tformpengaturan *w = open();
    const auto typed = settings();
    type(w, "editserver", typed.host);
    type(w, "editdb", typed.database);
    type(w, "edituser", typed.user);
    type(w, "editpass", typed.password);
    press(w, "cxButton2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(":: Koneksi sukses ::")});
    EXPECT_FALSE(Connection::record().isConnected());
    // The typed values count as a change, so closing asks to save; No keeps the ini file as it
    // was.
    messages.answer({false});
    w->closeWindow();
}

TEST_F(SettingsWindowTest, TestWithWrongValuesShowsTheDriversErrorEvenWhenLoggedIn)
{
    // With a live connection open, a failed test must not touch it: both isConnected and params()
    // are checked afterwards.
    connectBoth();
    const auto liveParams = Connection::record().params();
    Tformpengaturan *w = open();
    type(w, "editserver", QStringLiteral("127.0.0.1:1"));
    type(w, "editdb", QStringLiteral("salah"));
    press(w, "cxButton2");
    // Exactly one message is shown: an error with the driver's text, never the success text, and
    // status panel 1 reports the failure.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_NE(messages.shown()[0].text, QStringLiteral(":: Koneksi sukses ::"));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Test koneksi gagal.."));
    EXPECT_TRUE(Connection::record().isConnected());
    EXPECT_EQ(Connection::record().params(), liveParams);
    messages.answer({false});
    w->closeWindow();
}

// The chosen folder ends in DataAplikasi, so it is accepted as it stands.
TEST_F(SettingsWindowTest, ClosingAfterAChangeAsksAndSavesOnYes)
{
    const QString folder = appPath() + QStringLiteral("kantor/DataAplikasi");
    QDir().mkpath(folder);
    Tformpengaturan *w = open();
    type(w, "editserver", QStringLiteral("10.0.0.5"));
    type(w, "editdb", QStringLiteral("pajakdb"));
    type(w, "edituser", QStringLiteral("kasir"));
    type(w, "editpass", QStringLiteral("pa ss_"));
    child<FolderPicker>(w, QStringLiteral("dir"))->setPath(folder);
    messages.answer({true});
    press(w, "cxButton3");
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral(":: Simpan pengaturan? ::")});
    EXPECT_FALSE(Frame::isOpen(QStringLiteral("formpengaturan")));

    const ConnectionSettings back = loadConnectionSettings(confIni());
    EXPECT_EQ(back.host, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(back.database, QStringLiteral("pajakdb"));
    EXPECT_EQ(back.user, QStringLiteral("kasir"));
    EXPECT_EQ(back.password, QStringLiteral("pa ss_"));
    EXPECT_EQ(back.path, folder);
    // In the raw ini the hostname is stored as ScrambleText of the host, while
    // loadConnectionSettings returns it as plain text.
    EXPECT_EQ(ReadIniValue(confIni(), QStringLiteral("koneksi"), QStringLiteral("hostname")), ScrambleText("10.0.0.5"));
    // DataPath is the saved folder with a trailing slash added.
    EXPECT_EQ(shellState().DataPath, folder + QLatin1Char('/'));
}

// A folder with any other name is warned about when the picker is left, and on saving it is
// replaced by the relative default.
TEST_F(SettingsWindowTest, AnotherFolderNameWarnsAndStoresTheDefault)
{
    const QString folder = appPath() + QStringLiteral("lain");
    QDir().mkpath(folder);
    Tformpengaturan *w = open();
    auto *dir = child<FolderPicker>(w, QStringLiteral("dir"));
    dir->setPath(folder);
    emit dir->left();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Direktori yang benar = \"..\\DataAplikasi\\..\nSilahkan dicari kembali...")});
    messages.answer({true});
    w->closeWindow();
    // The default is stored as "DataAplikasi\\", and DataPath resolves it against appPath().
    EXPECT_EQ(loadConnectionSettings(confIni()).path, QStringLiteral("DataAplikasi\\"));
    EXPECT_EQ(shellState().DataPath, appPath() + QStringLiteral("DataAplikasi/"));
}

TEST_F(SettingsWindowTest, ClosingAfterAChangeWithNoSavesNothing)
{
    Tformpengaturan *w = open();
    type(w, "editserver", QStringLiteral("10.0.0.9"));
    messages.answer({false});
    w->closeWindow();
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral(":: Simpan pengaturan? ::")});
    EXPECT_NE(loadConnectionSettings(confIni()).host, QStringLiteral("10.0.0.9"));
}

// A directory sitting at the ini file's path makes writing the file fail.
TEST_F(SettingsWindowTest, AnUnwritableSettingsFileIsReported)
{
    Tformpengaturan *w = open();
    type(w, "editserver", QStringLiteral("10.0.0.9"));
    QDir(appPath()).rmdir(QStringLiteral("Outfile"));
    QFile::remove(confIni());
    QDir().mkpath(confIni()); // a folder where the file should be
    messages.answer({true});
    w->closeWindow();
    // The first shown message is the save question; the second is the warning about the failed
    // write.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown()[1].text.startsWith(QStringLiteral("Pengaturan tidak dapat disimpan")));
}

} // namespace
