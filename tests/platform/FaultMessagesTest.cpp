/*
 * Drives the main window's login through each way a database can be unreachable or unusable, and
 * checks that the clerk sees exactly one error box naming the file, folder or server. Each case
 * first writes conf.ini through settle, then login opens the login form, types a user and
 * password, presses the button and collects the boxes shown. Unwritable and LocalPort set up
 * faults on disk and on the network, and both undo them when they go out of scope. Further tests
 * cover a full database file, the database label on the login form, a server session ended by the
 * server, and the Indonesian button texts of message boxes.
 */
#include "support/DesktopLocale.h"
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "office/ulogin.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "services/Settings.h"
#include "services/ShellServices.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <netinet/in.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace platform::db;
using platform::ui::MessageKind;
using platform::ui::Messages;

namespace {

// A file or folder that nobody may write, root included: no write permission,
// and the immutable flag where the file system has it. Writable again when it
// goes out of scope.
class Unwritable {
public:
    // Keeps the old permissions, so the destructor can put back exactly what was there.
    explicit Unwritable(const QString &path) : m_path(path), m_permissions(QFile::permissions(path))
    {
        // Only read and search rights for owner and group, none for others; that stops everyone
        // but root, so the immutable flag is added for root.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        setImmutable(true);
    }
    // Lifts the immutable flag before restoring permissions, because the kernel refuses to change
    // the permissions of an immutable file or folder.
    ~Unwritable()
    {
        setImmutable(false);
        QFile::setPermissions(m_path, m_permissions);
    }
    // False where neither took effect (root without the right to the flag).
    bool holds() const
    {
        // A folder counts as unwritable when a file cannot be created in it; a probe that was
        // created is removed again so the folder stays as it was.
        if (QFileInfo(m_path).isDir()) {
            QFile probe(m_path + QStringLiteral("/probe"));
            const bool created = probe.open(QIODevice::WriteOnly);
            probe.remove();
            return !created;
        }
        QFile f(m_path);
        return !f.open(QIODevice::ReadWrite);
    }

private:
    // Reads the file's attribute flags and sets or clears only the immutable bit. If the path
    // cannot be opened or the file system has no such flags, nothing happens. Setting the bit
    // needs the right to change it, and a refused set is ignored; holds() then shows whether the
    // file is still protected.
    void setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    QString m_path;
    QFile::Permissions m_permissions;
};

// A socket on 127.0.0.1 with a port of its own. Listening, the system takes
// connections into its queue and nobody ever answers them; not listening, the
// port refuses.
class LocalPort {
public:
    explicit LocalPort(bool listening)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // A zeroed address has port 0, so bind lets the system choose a free port, and getsockname
        // reads back which one it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // m_port stays 0 if binding or reading back fails, and the tests assert that it is not 0.
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), size) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
        // A listening socket that never calls accept: the system finishes the handshake into its
        // queue of up to 8 connections, so a client is connected but never gets an answer. A
        // socket that is bound but not listening keeps the port taken and refuses connections.
        if (listening)
            ::listen(m_fd, 8);
    }
    ~LocalPort() { ::close(m_fd); }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Turns forward slashes into the platform's separator, because the messages name paths the way the
// desktop shows them.
QString native(const QString &path) { return QDir::toNativeSeparators(path); }

class FaultMessagesTest : public testsupport::MainWindowTest {
protected:
    // Points conf.ini at an embedded file in `folder`, or at a server.
    void settle(const QString &host, const QString &folder = {})
    {
        // The database name, user and password are fixed, and the cases only vary the host and the
        // data folder. A fault case that needs a database and user the server lacks relies on
        // these names.
        ConnectionSettings s{host, QStringLiteral("pajak"), QStringLiteral("kasir"), QStringLiteral("rahasia"), folder};
        // saveConnectionSettings returns an empty string on success and otherwise an error text,
        // which then appears in the failed assertion.
        ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    }
    // Logs in as a clerk would; the boxes shown.
    QList<testsupport::ShownMessage> login()
    {
        // Clears earlier boxes, so the list returned holds only what this login attempt showed.
        messages.clear();
        main->menuEntry(QStringLiteral("Mlogin"))->trigger();
        auto *w = qobject_cast<Tformlogin *>(platform::ui::Frame::find(QStringLiteral("formlogin")));
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        testsupport::type(w, "edituser", QStringLiteral("admin"));
        testsupport::type(w, "editpass", QStringLiteral("tavelka"));
        testsupport::press(w, "cxButton2");
        testsupport::processEvents();
        // A failed login leaves the form open, so a closed form here means the login went through
        // when it should not have.
        EXPECT_TRUE(platform::ui::Frame::isOpen(QStringLiteral("formlogin")));
        return messages.shown();
    }
    // Logs in and finds one error box holding every part, and nothing connected.
    void loginFailsWithOneBoxSaying(const QStringList &parts)
    {
        const auto shown = login();
        // On a wrong count, every text shown is printed joined by " | ", so the failure shows
        // which boxes appeared.
        ASSERT_EQ(shown.size(), 1) << QStringList(messages.texts()).join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(shown[0].kind, MessageKind::Error);
        for (const QString &part : parts)
            EXPECT_TRUE(shown[0].text.contains(part))
                << shown[0].text.toStdString() << "\n  lacks: " << part.toStdString();
        // Neither the login connection nor the record connection may be left half open after a
        // failed login.
        EXPECT_FALSE(Connection::login().isConnected());
        EXPECT_FALSE(Connection::record().isConnected());
    }
};

TEST_F(FaultMessagesTest, EachConnectionFaultIsOneBoxNamingTheFileOrTheServer)
{
    // A port nobody listens on, and a "server" that takes the connection and never answers.
    const LocalPort closed(false), silent(true);
    ASSERT_NE(closed.port(), 0);
    ASSERT_NE(silent.port(), 0);

    // A data folder that cannot be made: its parent is a file.
    QFile notAFolder(appPath() + QStringLiteral("berkas"));
    // An empty file named berkas makes the later folder berkas/DataAplikasi impossible to create,
    // because its parent is a file rather than a folder.
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString readOnlyFolder = appPath() + QStringLiteral("arsip");
    const QString readOnlyFile = appPath() + QStringLiteral("bacasaja/tavelka.db");
    QDir().mkpath(readOnlyFolder);
    QDir().mkpath(appPath() + QStringLiteral("bacasaja"));
    {
        // A real database, written once and then turned read-only.
        ConnectionParams p;
        p.sqliteFile = readOnlyFile;
        // Opening a connection on the file creates the database; it is closed again before the
        // case makes it read-only.
        openDatabase(QStringLiteral("arrange"), p);
        closeDatabase(QStringLiteral("arrange"));
    }

    struct Case {
        const char *what;
        QString host, folder, unwritable;
        QStringList says;
    };
    // Each case gives a host or a data folder for conf.ini, an optional path to make unwritable,
    // and the parts the single error box must contain.
    std::vector<Case> cases = {
        {"missing folder",
         {},
         appPath() + QStringLiteral("berkas/DataAplikasi"),
         {},
         {native(appPath() + QStringLiteral("berkas/DataAplikasi/tavelka.db")), QStringLiteral("tidak ditemukan"),
          QStringLiteral("folder %1 tidak ada").arg(native(appPath() + QStringLiteral("berkas/DataAplikasi")))}},
        {"unwritable folder",
         {},
         readOnlyFolder,
         readOnlyFolder,
         {native(readOnlyFolder + QStringLiteral("/tavelka.db")),
          QStringLiteral("folder %1 tidak dapat ditulis").arg(native(readOnlyFolder))}},
        {"unwritable file",
         {},
         appPath() + QStringLiteral("bacasaja"),
         readOnlyFile,
         {native(readOnlyFile), QStringLiteral("tidak dapat ditulis: berkas hanya-baca")}},
        {"refused port",
         QStringLiteral("127.0.0.1:%1").arg(closed.port()),
         {},
         {},
         {QStringLiteral("Server database 127.0.0.1 menolak koneksi pada port %1").arg(closed.port())}},
        {"server that does not answer",
         QStringLiteral("127.0.0.1:%1").arg(silent.port()),
         {},
         {},
         {QStringLiteral("Server database 127.0.0.1 (port %1) tidak dapat dihubungi").arg(silent.port())}},
    };
    // This case is only added when the test server is PostgreSQL, because only a server can refuse
    // a login.
    if (onPostgres()) {
        // The test's server, asked for a database and user it does not have.
        const QString server = settings().host;
        cases.push_back(
            {"refused login",
             server,
             {},
             {},
             {QStringLiteral("Server database %1 menolak koneksi ke database \"pajak\" sebagai user \"kasir\"")
                  .arg(server.left(server.lastIndexOf(QLatin1Char(':'))))}});
    }
    // As under an Indonesian desktop, whose system messages ("Koneksi ditolak") the client library passes on.
    const testsupport::IndonesianSystemMessages indonesian;
    // Without the locale the test still runs, but system messages stay in the untranslated
    // language, so the expected texts still have to match.
    if (!indonesian.holds())
        std::printf("the locale %s is not installed: system messages stay as they are\n",
                    testsupport::IndonesianDesktop);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settle(c.host, c.folder);
        // Each case's Unwritable is destroyed at the end of its iteration, on continue as well, so
        // a later case finds the path writable again.
        std::optional<Unwritable> readOnly;
        if (!c.unwritable.isEmpty()) {
            readOnly.emplace(c.unwritable);
            // Running as root without the right to set the immutable flag leaves the path
            // writable, and the case could not fail the way it expects, so it is skipped.
            if (!readOnly->holds()) {
                std::printf("skipped \"%s\": this system lets the test write everywhere\n", c.what);
                continue;
            }
        }
        loginFailsWithOneBoxSaying(c.says);
    }
}

TEST_F(FaultMessagesTest, AnUnusableDatabaseOrSettingsFileIsOneBoxNamingItAndNothingIsMade)
{
    // Text where the database should be; a database whose first page is damaged.
    const QString textFile = appPath() + QStringLiteral("teks/tavelka.db");
    // Two files that exist but are not usable databases: one holds plain text, and the other has
    // page 1 overwritten after a table was created.
    const QString damagedFile = appPath() + QStringLiteral("rusak/tavelka.db");
    QDir().mkpath(appPath() + QStringLiteral("teks"));
    QDir().mkpath(appPath() + QStringLiteral("rusak"));
    {
        QFile text(textFile);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Daftar wajib pajak bulan Maret\n");
    }
    {
        ConnectionParams p;
        p.sqliteFile = damagedFile;
        // The query lives only inside this block, so it is gone before the arrange connection is
        // closed.
        QSqlQuery q(openDatabase(QStringLiteral("arrange"), p));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"wpr\" (NOPOK INTEGER)")));
    }
    closeDatabase(QStringLiteral("arrange"));
    {
        QFile damaged(damagedFile);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        damaged.seek(100); // past the header, into the table of tables
        // 200 bytes of filler overwrite the schema that follows the 100-byte header, so opening
        // succeeds but reading the schema finds it malformed.
        damaged.write(QByteArray(200, '\xab'));
    }
    const QString missingShare = appPath() + QStringLiteral("share/DataAplikasi");

    const QString notUsable = QStringLiteral("bukan database yang dapat dipakai");
    const struct {
        const char *what;
        QString folder;
        QByteArray settingsFile; // written as conf.ini instead of the settings
        QStringList says;
        const char *detail; // in the driver's text
    } cases[] = {
        {"text file", appPath() + QStringLiteral("teks"), {}, {native(textFile), notUsable}, "file is not a database"},
        {"damaged file", appPath() + QStringLiteral("rusak"), {}, {native(damagedFile), notUsable}, "malformed"},
        {"folder of a share not mounted",
         missingShare,
         {},
         {native(missingShare + QStringLiteral("/tavelka.db")),
          QStringLiteral("folder %1 tidak ada").arg(native(missingShare))},
         nullptr},
        {"garbled settings",
         {},
         QByteArray("[koneksi]\r\npath=") + QByteArray(40, '\0') + "\r\n\x89PNG\r\n",
         {QStringLiteral("Berkas pengaturan %1").arg(native(confIni())), QStringLiteral("baris 2")},
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.settingsFile.isEmpty()) {
            settle({}, c.folder);
        } else {
            QFile ini(confIni());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ini.write(c.settingsFile);
        }
        loginFailsWithOneBoxSaying(c.says);
        // Only the file cases check the driver's own text. They call ConnectDatabase directly,
        // because the box shows only the translated message.
        if (c.detail) {
            try {
                ConnectDatabase();
                ADD_FAILURE() << "connected";
            } catch (const DbError &e) {
                EXPECT_TRUE(e.detail().contains(QLatin1String(c.detail))) << e.detail().toStdString();
            }
        }
        // Nothing made in place of what is missing or unusable.
        EXPECT_FALSE(QFileInfo::exists(appPath() + QStringLiteral("share")));
        EXPECT_FALSE(QFileInfo::exists(appPath() + QStringLiteral("DataAplikasi/tavelka.db")));
        EXPECT_FALSE(QFileInfo::exists(textFile + QStringLiteral("-wal")));
        QFile text(textFile);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        EXPECT_EQ(text.readAll(), QByteArray("Daftar wajib pajak bulan Maret\n"));
    }
}

TEST_F(FaultMessagesTest, AFullDiskIsReportedNamingTheFile)
{
    if (onPostgres())
        GTEST_SKIP() << "the server's disk is the server's";
    connectBoth();
    exec(QStringLiteral("CREATE TABLE \"tmppenuh\" (\"isi\" VARCHAR(4000))"));
    // The file may grow no further: as on a disk without free space.
    QSqlQuery limit(Connection::record().database());
    // max_page_count caps the number of pages in the file. A value below the current size holds it
    // at its current size, so the file cannot grow, as if the disk were full.
    ASSERT_TRUE(limit.exec(QStringLiteral("PRAGMA max_page_count = 1")));
    try {
        // Up to 100 rows of 4000 characters each are inserted; the first insert that needs a new
        // page throws, so the loop never finishes without a failure.
        for (int i = 0; i < 100; ++i)
            exec(QStringLiteral("INSERT INTO \"tmppenuh\" (\"isi\") VALUES (:p0)"), {QString(4000, QLatin1Char('x'))});
        ADD_FAILURE() << "the file grew";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Berkas database %1 tidak dapat ditulis: disk penuh. Kosongkan ruang pada disk, lalu "
                                 "coba lagi.")
                      .arg(native(Connection::record().params().sqliteFile)));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("database or disk is full"))) << e.detail().toStdString();
    }
}

TEST_F(FaultMessagesTest, TheLoginWindowNamesTheDatabaseItConnectsTo)
{
    const QString shared = appPath() + QStringLiteral("kantor");
    const struct {
        QString host, folder, shows;
    } cases[] = {
        {{}, {}, native(appPath() + QStringLiteral("DataAplikasi/tavelka.db"))},
        {{}, shared, native(shared + QStringLiteral("/tavelka.db"))},
        {QStringLiteral("10.1.2.3"), {}, QStringLiteral("pajak di server 10.1.2.3:5432")},
    };
    for (const auto &c : cases) {
        settle(c.host, c.folder);
        main->menuEntry(QStringLiteral("Mlogin"))->trigger();
        QWidget *w = platform::ui::Frame::find(QStringLiteral("formlogin"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(testsupport::child<QLabel>(w, QStringLiteral("lbldatabase"))->text(),
                  QStringLiteral("Database: ") + c.shows);
        // The form is closed and events are processed before the next case, so Frame::find then
        // returns a form that reads the new settings.
        w->close();
        testsupport::processEvents();
    }
}

TEST_F(FaultMessagesTest, AServerSessionEndedByTheServerReconnectsOnceOutsideATransaction)
{
    if (!onPostgres())
        GTEST_SKIP() << "an embedded file has no session to lose";
    connectBoth();
    exec(QStringLiteral("CREATE TABLE \"tmpsesi\" (\"n\" INTEGER)"));
    // pg_backend_pid identifies the server session, so a different number after a query shows that
    // the connection was made anew.
    const auto session = [] { return BoundStatement(QStringLiteral("SELECT pg_backend_pid()")).scalar().toLongLong(); };
    // The server ends conn_record's session (as a restart does); ZConnection1 asks it to.
    const auto endSession = [](qint64 pid) {
        // The statement runs on the login connection, because the record connection cannot end its
        // own session and still report back.
        BoundStatement(QStringLiteral("SELECT pg_terminate_backend(:p0)"), {pid})
            .scalar(QString::fromLatin1(Connection::Login));
    };

    const qint64 first = session();
    endSession(first);
    const qint64 second = session();
    // The first statement after the session ended reconnected once and succeeded, outside any
    // transaction.
    EXPECT_NE(second, first);
    EXPECT_EQ(exec(QStringLiteral("INSERT INTO \"tmpsesi\" (\"n\") VALUES (:p0)"), {1}), 1);

    // Inside a transaction nothing is retried: its first write went with the
    // session, and a new session would store the rest without it.
    {
        Transaction tx(Connection::record());
        exec(QStringLiteral("INSERT INTO \"tmpsesi\" (\"n\") VALUES (:p0)"), {2});
        endSession(session());
        for (int n : {3, 4}) {
            // Inside the transaction both later writes must fail with the lost-connection message
            // instead of reconnecting. Otherwise row 3 or 4 would be stored without row 2.
            try {
                exec(QStringLiteral("INSERT INTO \"tmpsesi\" (\"n\") VALUES (:p0)"), {n});
                ADD_FAILURE() << "write " << n << " after the session ended should have failed";
            } catch (const DbError &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Koneksi ke server database 127.0.0.1 terputus")))
                    << e.message().toStdString();
            }
        }
        EXPECT_THROW(tx.commit(), DbError);
    }
    // The next statement outside it connects again; only the row written before stays.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tmpsesi\"")).toInt(), 1);
    EXPECT_NE(session(), second);
}

TEST(MessageBoxTest, ButtonsReadInIndonesianAndTheDriversTextUnfoldsBelow)
{
    // Lists the standard button texts without the & mnemonic markers. It leaves out action-role
    // buttons, because the details button has that role and is checked separately.
    const auto texts = [](QMessageBox &box) {
        QStringList t;
        for (QAbstractButton *b : box.buttons())
            if (box.buttonRole(b) != QMessageBox::ActionRole)
                t << b->text().remove(QLatin1Char('&'));
        return t;
    };
    const struct {
        MessageKind kind;
        QStringList buttons;
    } kinds[] = {
        {MessageKind::Plain, {QStringLiteral("OK")}},
        {MessageKind::Information, {QStringLiteral("OK")}},
        {MessageKind::Warning, {QStringLiteral("OK")}},
        {MessageKind::Error, {QStringLiteral("OK")}},
        {MessageKind::Question, {QStringLiteral("Ya"), QStringLiteral("Tidak")}},
    };
    for (const auto &k : kinds) {
        const auto box = Messages::box(k.kind, QStringLiteral("Pesan"));
        EXPECT_EQ(texts(*box), k.buttons) << int(k.kind);
        EXPECT_EQ(box->text(), QStringLiteral("Pesan"));
        EXPECT_TRUE(box->detailedText().isEmpty());
    }
    // Any other box of Qt's reads so too.
    QMessageBox cancel(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(texts(cancel), (QStringList{QStringLiteral("OK"), QStringLiteral("Batal")}));

    // A box with detail text keeps the driver's text as its detailed text and gains one
    // action-role button that unfolds it.
    const auto error = Messages::box(MessageKind::Error, QStringLiteral("Berkas database x sedang dikunci"),
                                     QStringLiteral("database is locked"));
    EXPECT_EQ(error->detailedText(), QStringLiteral("database is locked"));
    QStringList actions;
    for (QAbstractButton *b : error->buttons())
        if (error->buttonRole(b) == QMessageBox::ActionRole)
            actions << b->text();
    EXPECT_EQ(actions, QStringList{QStringLiteral("Tampilkan Rincian...")});
}

} // namespace
