/*
 * Reads and writes the workstation's connection settings in conf.ini, section "koneksi", and turns
 * them into connection parameters. Host, database, user and password pass through ScrambleText
 * when read and when written; the data folder is stored as plain text. settingsConnectionParams
 * checks the file, loads it, resolves the data folder against the program folder, and marks only
 * the default folder to be created. InstallSettingsConnectionProvider makes that function the
 * connections' default source.
 */
#include "services/Settings.h"

#include "services/IniFile.h"
#include "services/ShellState.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
const QString Section = QStringLiteral("koneksi");

// Settings written by older workstations hold 8-bit text; ours hold UTF-8.
QString decode(const QByteArray &bytes)
{
    // The decoder is stateless, so hasError reflects this value alone. Invalid UTF-8 is read as
    // Latin-1, one character per byte: a lone byte 0xE9 becomes "é".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString readScrambled(const QString &file, const char *key)
{
    return decode(ScrambleText(ReadIniValue(file, Section, QString::fromLatin1(key))));
}
} // namespace

QString settingsFilePath() { return shellState().AppPath + QStringLiteral("conf.ini"); }

ConnectionSettings loadConnectionSettings(const QString &file)
{
    ConnectionSettings s;
    s.host = readScrambled(file, "hostname");
    s.database = readScrambled(file, "databasename");
    s.user = readScrambled(file, "username");
    s.password = readScrambled(file, "password");
    s.path = decode(ReadIniValue(file, Section, QStringLiteral("path")));
    return s;
}

QString saveConnectionSettings(const ConnectionSettings &settings, const QString &file)
{
    const struct {
        const char *key;
        QString label;
        QString value;
        bool scrambled;
    } values[] = {
        {"hostname", QStringLiteral("IP Server"), settings.host, true},
        {"databasename", QStringLiteral("Database"), settings.database, true},
        {"username", QStringLiteral("User"), settings.user, true},
        {"password", QStringLiteral("Password"), settings.password, true},
        {"path", QStringLiteral("Folder DataAplikasi"), settings.path, false},
    };
    // Every value is checked before any is written, so a refusal leaves the file untouched. A line
    // break or NUL would break the ini line.
    for (const auto &v : values) {
        const QByteArray bytes = v.scrambled ? ScrambleText(v.value.toUtf8()) : v.value.toUtf8();
        if (bytes.contains('\n') || bytes.contains('\r') || bytes.contains('\0'))
            return QStringLiteral("%1 berisi karakter yang tidak dapat disimpan di conf.ini. Silahkan diperbaiki.")
                .arg(v.label);
    }
    // Values are written one at a time; a failed write returns at once, after the earlier keys may
    // already be written.
    for (const auto &v : values) {
        const QByteArray bytes = v.scrambled ? ScrambleText(v.value.toUtf8()) : v.value.toUtf8();
        if (!WriteIniValue(file, Section, QString::fromLatin1(v.key), bytes))
            return QStringLiteral("Pengaturan tidak dapat disimpan ke %1.").arg(QDir::toNativeSeparators(file));
    }
    return {};
}

QString resolveDataPath(const QString &appPath, const QString &pathValue)
{
    QString path = pathValue.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        path = QStringLiteral("DataAplikasi");
    if (QDir::isRelativePath(path) && !(path.size() >= 2 && path[1] == QLatin1Char(':')))
        path = appPath + path;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString embeddedDatabaseFile(const QString &dataPath) { return dataPath + QStringLiteral("tavelka.db"); }

platform::db::ConnectionParams connectionParams(const ConnectionSettings &settings, const QString &dataPath)
{
    platform::db::ConnectionParams p;
    // The host is trimmed, so a host of spaces counts as none. The embedded file is always given.
    p.host = settings.host.trimmed();
    p.database = settings.database;
    p.user = settings.user;
    p.password = settings.password;
    p.sqliteFile = embeddedDatabaseFile(dataPath);
    return p;
}

QString settingsFileFault(const QString &file)
{
    // badLine stays 0 when the file cannot be read at all; otherwise it names the line that is
    // neither a section, a key nor a comment.
    int badLine = 0;
    if (CheckIniFile(file, &badLine))
        return {};
    const QString name = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    if (badLine == 0)
        return QStringLiteral("Berkas pengaturan %1 tidak dapat dibaca.").arg(name);
    return QStringLiteral("Berkas pengaturan %1 tidak dapat dibaca sebagai pengaturan: baris %2 bukan bagian, kunci "
                          "atau komentar.")
        .arg(name)
        .arg(badLine);
}

platform::db::ConnectionParams settingsConnectionParams()
{
    const QString file = settingsFilePath();
    if (const QString fault = settingsFileFault(file); !fault.isEmpty())
        throw platform::db::DbError(fault);
    const ConnectionSettings settings = loadConnectionSettings(file);
    const QString appPath = shellState().AppPath;
    const QString dataPath = resolveDataPath(appPath, settings.path);
    platform::db::ConnectionParams params = connectionParams(settings, dataPath);
    // Only the default folder is created, including when the stored path names it explicitly, such
    // as "DataAplikasi\".
    params.makeFolder = dataPath == resolveDataPath(appPath, QString());
    return params;
}

void InstallSettingsConnectionProvider()
{
    platform::db::Connection::setDefaultParamsProvider(settingsConnectionParams);
}
