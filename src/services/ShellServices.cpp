/*
 * Routines shared by every window, over the record connection, the main window and the window
 * frame. SaveHistory stamps its audit row with the server's time. ConnectDatabase closes both
 * connections, gives them the settings file's values, and connects login first, then record,
 * before it writes status panels 0 and 3.
 */
#include "services/ShellServices.h"

#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "services/Settings.h"
#include "services/ShellHost.h"
#include "services/ShellState.h"

#include <QLocale>

using platform::db::Connection;

QDateTime ServerNow() { return platform::db::ServerClock::now(Connection::record()); }

void SaveHistory(const QString &description, const QString &user, const QString &kind)
{
    // The time is read on the record connection before the insert runs on that same connection.
    const QDateTime now = ServerNow();
    platform::db::Query q(QString::fromLatin1(Connection::Record));
    q.setSql(QStringLiteral(
        "INSERT INTO \"tblhistoriproses\" (\"tblhistoriproses_keterangan\", \"tblhistoriproses_tglentry\", "
        "\"tblhistoriproses_pengguna\", \"tblhistoriproses_jenisproses\") VALUES (:ket, :tgl, :pengguna, :jenis)"));
    q.bind(QStringLiteral("ket"), description);
    q.bind(QStringLiteral("tgl"), now);
    q.bind(QStringLiteral("pengguna"), user);
    q.bind(QStringLiteral("jenis"), kind);
    q.execSql();
}

// The flag is ignored. Without a main window nothing is shown.
void ShowStatus(const QString &text, bool)
{
    if (ShellHost *main = ShellHost::instance())
        main->setStatusPanel(1, text, Qt::black);
}

void ShowWarning(const QString &text) { platform::ui::Messages::warning(text); }

bool IsFormOpen(const QString &name) { return platform::ui::Frame::isOpen(name); }

void CloseOtherForms(const QString &keep) { platform::ui::Frame::closeOthers(keep); }

void ConnectDatabase()
{
    Connection &login = Connection::login();
    Connection &record = Connection::record();
    // Both connections are closed first so the new parameters take effect on connecting.
    record.disconnect();
    login.disconnect();

    ShellState &state = shellState();
    const platform::db::ConnectionParams params = settingsConnectionParams(); // a garbled file changes nothing
    // The data folder is resolved from a second read of the settings file.
    state.DataPath = resolveDataPath(state.AppPath, loadConnectionSettings().path);
    login.setParams(params);
    record.setParams(params);
    try {
        login.connect();
        record.connect();
    } catch (...) {
        // Nothing half-done: a failure leaves both connections closed.
        record.disconnect();
        login.disconnect();
        throw;
    }

    // The status texts are written only after both connections succeed.
    if (ShellHost *main = ShellHost::instance()) {
        main->setStatusPanel(0, QStringLiteral("Koneksi Berhasil"));
        main->setStatusPanel(3, QStringLiteral("Tanggal Server :") +
                                    QLocale().toString(ServerNow().date(), QStringLiteral("dddd, dd MMMM yyyy")));
    }
}
