#pragma once

#include <QString>
#include <QStringList>

// The program folder that the generator and the benchmark work in: a folder
// with a conf.ini, as the program has beside itself. With no host in it the
// database is the embedded file DataAplikasi/tavelka.db of the folder.
namespace bench {

// What names a folder's database on the command line: the folder, and for a
// server database the server ("host:port"), the database and the user that
// its conf.ini is to name.
struct FolderOptions {
    QString folder;
    QString server, database, user;
};

// Reads --folder, --server, --database and --user from the arguments (the
// arguments it read are taken out of `arguments`); false with a message when
// one is missing its value or no folder is given.
bool TakeFolderOptions(QStringList &arguments, FolderOptions *options, QString *problem);

// Makes the folder, with its data folder and the shipped report templates,
// and, when a server is named, writes its conf.ini for that server database;
// the problem, empty when done.
QString PrepareFolder(const FolderOptions &options);

// Points the program's state (program and data folder) and both connections
// at the folder, as the program does at its start in that folder.
void UseFolder(const QString &folder);

// "SQLite" or "PostgreSQL": the engine of the database the folder names.
QString EngineName(const QString &folder);

// A count of rows as the progress lines and tables print it: 1,234,567.
QString Thousands(qint64 count);

} // namespace bench
