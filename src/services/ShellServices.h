#pragma once

#include <QDateTime>
#include <QString>

// The small routines that every window uses.

// The database server's date and time (on conn_record). Throws DbError.
QDateTime ServerNow();
// Appends one row to the audit table with the server's time. Runs on
// conn_record, so it belongs to the caller's transaction when one is open.
void SaveHistory(const QString &description, const QString &user, const QString &kind);
// Writes the text into the status text panel of the main window.
void ShowStatus(const QString &text, bool flag = false);
// A warning box with one OK button.
void ShowWarning(const QString &text);
// True when the main window or an open window has exactly this Name.
bool IsFormOpen(const QString &name);
// Closes every open window but the main window and the one named.
void CloseOtherForms(const QString &keep);
// Connects both connections with the settings file's values and writes the
// connection and server-date texts into the status bar. Throws DbError naming
// the database file or the server and what is wrong with it (the driver's text
// as its detail); on failure neither connection stays half-connected.
void ConnectDatabase();
