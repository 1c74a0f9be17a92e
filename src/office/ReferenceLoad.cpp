#include "office/ReferenceLoad.h"

#include "office/rules/ReferenceFile.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QFile>

using platform::db::BoundStatement;

namespace {

// The rows of the checked file in place of the tables' rows, and the audit
// row; inside the caller's transaction.
void replaceTables(const referencefile::Contents &contents, const QString &fileName)
{
    QStringList counts;
    for (const referencefile::Section &section : contents.sections) {
        const referencefile::Table &table = *section.table;
        BoundStatement(QStringLiteral("DELETE FROM \"%1\"").arg(table.name)).exec();
        QStringList columns, values;
        for (int i = 0; i < table.columns.size(); ++i) {
            columns << table.columns[i].name;
            values << QStringLiteral(":p%1").arg(i);
        }
        const QString insert =
            QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(table.name, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        for (const referencefile::Row &row : section.rows)
            BoundStatement(insert, row.values).exec();
        counts << QStringLiteral("%1 %2 baris").arg(table.name).arg(section.rows.size());
    }
    SaveHistory(
        QStringLiteral("Tabel referensi diganti dari berkas %1: %2").arg(fileName, counts.join(QStringLiteral(", "))),
        shellState().OperatorName, QStringLiteral("Referensi"));
}

// The checked contents of a file, or the refusal.
referencefile::Contents readFile(const QString &path, const QString &fileName, QString *refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *refusal = QStringLiteral("%1: berkas tidak dapat dibaca (%2)").arg(fileName, file.errorString());
        return {};
    }
    referencefile::Contents contents = referencefile::Parse(file.readAll());
    *refusal = referencefile::Describe(fileName, contents.problems);
    return contents;
}

} // namespace

QString StarterReferenceFile() { return QStringLiteral(":/reference/starter.txt"); }

QString LoadReferenceFile(const QString &path, const QString &shownName)
{
    const QString fileName = shownName.isEmpty() ? path : shownName;
    QString refusal;
    const referencefile::Contents contents = readFile(path, fileName, &refusal);
    if (!refusal.isEmpty())
        return refusal;
    return RunOperation([&] {
        replaceTables(contents, fileName);
        return QString();
    });
}

bool InstallStarterReferenceIfNew()
{
    QString refusal;
    const referencefile::Contents contents = readFile(StarterReferenceFile(), QStringLiteral("starter.txt"), &refusal);
    if (!refusal.isEmpty())
        throw platform::db::DbError(refusal);
    bool installed = false;
    RunOperation([&] {
        for (const referencefile::Table &table : referencefile::Tables())
            if (BoundStatement(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table.name)).scalar().toLongLong() > 0)
                return QString();
        replaceTables(contents, QStringLiteral("referensi awal program"));
        installed = true;
        return QString();
    });
    return installed;
}
