#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace platform::db {

struct ConnectionParams;

// The schema of the program: the files of schema/ (compiled in as resources),
// named "NNN_<room>_<what>.sql" with one sequence NNN over every room, so they
// install in the order they were written: an upgrade file of one room runs
// after every earlier file of all rooms. Each file is installed once, in one
// transaction, and recorded in "tavelka_schema"; a later release adds files
// that an existing database receives at its next connect.
class Schema {
public:
    // Installs every file that the database does not have yet. Throws DbError
    // (describeFailure with the connection's values).
    static void ensureInstalled(QSqlDatabase db, const ConnectionParams &params);
    // The statements of one schema file, comments removed, split at ";" that ends a line.
    static QStringList statements(const QString &text);
    static QStringList files();
};

} // namespace platform::db
