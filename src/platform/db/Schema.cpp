/*
 * Installs the schema files compiled in as resources. ensureInstalled creates the version table
 * when it is missing and reads the file names it holds. It then moves entries recorded under a
 * former name to their current name, and runs every file not yet recorded, in name order. A file's
 * statements, as split by statements(), and its row in the version table go in one transaction. A
 * file that fails therefore leaves nothing behind and is tried again at the next connect. Failures
 * are worded by describeFailure through fail().
 */
#include "Schema.h"

#include "Connection.h"
#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>

namespace platform::db {

namespace {
constexpr auto VersionTable = "tavelka_schema";

// A failed statement of the installation: a fault of the file or the server
// as describeFailure words it; any other names the schema file it came from.
[[noreturn]] void fail(const ConnectionParams &params, const QSqlError &error, const QString &sql = {},
                       const QString &file = {})
{
    const DbError described = describeFailure(params, error, sql);
    // A failure that describeFailure gives a detail for, or one not tied to a file, is thrown as
    // it was described; any other gets the file's name put before its message.
    if (!described.detail().isEmpty() || file.isEmpty())
        throw described;
    throw DbError(QStringLiteral("Skema %1: %2").arg(file, described.message()), sql);
}

void exec(QSqlDatabase &db, const ConnectionParams &params, const QString &sql, const QString &file)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(params, q.lastError(), sql, file);
}
// Files that an earlier release installed under another name: a database
// that recorded the old name has the file.
const QPair<const char *, const char *> FormerNames[] = {
    {"01_shell.sql", "001_office.sql"},
    {"01_shell_register.sql", "002_office_register.sql"},
};

// Records the current names of files installed under a former name.
void renameFormerFiles(QSqlDatabase &db, const ConnectionParams &params, QStringList *installed)
{
    // Skipped when the old name is not recorded, or when the new name is recorded too, so the
    // update never makes a second row with the new name as its key.
    for (const auto &[former, current] : FormerNames) {
        const QString oldName = QString::fromLatin1(former), newName = QString::fromLatin1(current);
        if (!installed->contains(oldName) || installed->contains(newName))
            continue;
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "UPDATE \"tavelka_schema\" SET \"tavelka_schema_file\" = :n WHERE \"tavelka_schema_file\" = :o"));
        q.bindValue(QStringLiteral(":n"), newName);
        q.bindValue(QStringLiteral(":o"), oldName);
        if (!q.exec())
            fail(params, q.lastError());
        // The list changes as well, so the loop over files() in ensureInstalled counts the file as
        // installed and does not run it again.
        installed->removeAll(oldName);
        installed->append(newName);
    }
}

} // namespace

QStringList Schema::files()
{
    // Sorted by name, so the numbered prefix sets the order: "002_a.sql" installs after
    // "001_z.sql".
    QStringList names = QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    return names;
}

QStringList Schema::statements(const QString &text)
{
    QStringList result;
    QString current;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const qsizetype comment = line.indexOf(QStringLiteral("--"));
        // A "--" starts a comment only when an even number of quotes come before it, that is,
        // outside a string. In "SELECT 'a--b'" the text before "--" holds one quote, so the line
        // is kept whole. Only the first "--" of a line is checked.
        if (comment >= 0 && line.left(comment).count(QLatin1Char('\'')) % 2 == 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        current += line;
        // A statement ends only where a line ends in ";". A ";" inside a line does not split it,
        // and the final ";" is chopped off.
        if (line.endsWith(QLatin1Char(';'))) {
            current.chop(1);
            if (!current.trimmed().isEmpty())
                result << current;
            current.clear();
        }
    }
    // A last statement that has no closing ";" is still returned.
    if (!current.trimmed().isEmpty())
        result << current;
    return result;
}

void Schema::ensureInstalled(QSqlDatabase db, const ConnectionParams &params)
{
    const QString versionTable = QString::fromLatin1(VersionTable);
    QStringList installed;
    {
        QSqlQuery q(db);
        if (!db.tables().contains(versionTable)) {
            exec(db, params,
                 QStringLiteral("CREATE TABLE \"tavelka_schema\" (\"tavelka_schema_file\" VARCHAR(100) PRIMARY KEY, "
                                "\"tavelka_schema_installed\" TIMESTAMP)"),
                 versionTable);
        }
        if (!q.exec(QStringLiteral("SELECT \"tavelka_schema_file\" FROM \"tavelka_schema\"")))
            fail(params, q.lastError());
        while (q.next())
            installed << q.value(0).toString();
    }
    renameFormerFiles(db, params, &installed);
    for (const QString &file : files()) {
        if (installed.contains(file))
            continue;
        QFile f(QStringLiteral(":/schema/") + file);
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("Skema %1 tidak dapat dibaca.").arg(file));
        const QString text = QString::fromUtf8(f.readAll());
        // One transaction per file: an earlier file stays installed when a later one fails.
        if (!db.transaction())
            fail(params, db.lastError());
        try {
            for (const QString &statement : statements(text))
                exec(db, params, statement, file);
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO \"tavelka_schema\" (\"tavelka_schema_file\", \"tavelka_schema_installed\") "
                               "VALUES (:f, CURRENT_TIMESTAMP)"));
            q.bindValue(QStringLiteral(":f"), file);
            if (!q.exec())
                fail(params, q.lastError());
            if (!db.commit())
                fail(params, db.lastError());
        } catch (...) {
            // Rolled back on any exception, including one from commit, before it is passed on.
            db.rollback();
            throw;
        }
    }
}

} // namespace platform::db
