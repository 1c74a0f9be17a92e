#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The connection values and data folder of the workstation, as kept in
// conf.ini, section "koneksi" (the four connection values scrambled).
struct ConnectionSettings {
    QString host;
    QString database;
    QString user;
    QString password;
    QString path; // the data folder as stored: a full path, "DataAplikasi\" or empty
};

// The settings file beside the program.
QString settingsFilePath();
ConnectionSettings loadConnectionSettings(const QString &file = settingsFilePath());
// Writes all five values. Returns an empty text on success, else the message
// to show (the file could not be written, or a value cannot be stored).
QString saveConnectionSettings(const ConnectionSettings &settings, const QString &file = settingsFilePath());

// The data folder for a stored "path" value: an empty value means the program
// folder's "DataAplikasi"; a relative one lies under the program folder. The
// result ends in "/".
QString resolveDataPath(const QString &appPath, const QString &pathValue);
// The connection values of these settings: the embedded database in the data
// folder when no host is set.
platform::db::ConnectionParams connectionParams(const ConnectionSettings &settings, const QString &dataPath);
// The embedded database file of a data folder.
QString embeddedDatabaseFile(const QString &dataPath);

// Why the settings file cannot be read as settings (it cannot be read, or it
// is no ini file), naming the file; empty when it can or when it is missing.
QString settingsFileFault(const QString &file = settingsFilePath());
// The connection values that the settings file beside the program names.
// Throws DbError naming the file when it cannot be read as settings. Of the
// embedded database only the default folder beside the program is made when
// missing; a folder the settings name must be there.
platform::db::ConnectionParams settingsConnectionParams();

// Before login the connections use the settings file's values (or the
// embedded database when it names no host): no credentials ship with the program.
void InstallSettingsConnectionProvider();
