#include "office/ReferenceLoad.h"

#include "office/rules/ReferenceFile.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "rules/TaxKinds.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <functional>

using platform::db::BoundStatement;
using referencefile::Problem;

namespace {

// A column name as the statements spell it: the lower-case columns of the
// newer tables quoted, the upper-case ones bare.
QString columnName(const QString &name)
{
    return name == name.toLower() ? QLatin1Char('"') + name + QLatin1Char('"') : name;
}

QString columnList(const QStringList &columns)
{
    QStringList spelled;
    for (const QString &c : columns)
        spelled << columnName(c);
    return spelled.join(QStringLiteral(", "));
}

const referencefile::Section *sectionOf(const referencefile::Contents &contents, const QString &table)
{
    for (const referencefile::Section &s : contents.sections)
        if (s.table->name == table)
            return &s;
    return nullptr;
}

// A row of a table in the database: the values of some sets of its columns,
// and each set's values joined with "." as the file's rows are.
struct StoredRow {
    QList<QVariantList> values;
    QStringList joined;
};

// The rows of a table in the database, in the order of the first set of
// columns; rows with an empty value among the columns are left out.
QList<StoredRow> storedRows(const QString &table, const QList<QStringList> &columnSets)
{
    QStringList all;
    for (const QStringList &set : columnSets)
        all << set;
    platform::db::Query q;
    q.setSql(
        QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY %3").arg(columnList(all), table, columnList(columnSets[0])));
    q.open();
    QList<StoredRow> rows;
    for (int r = 0; r < q.recordCount(); ++r) {
        StoredRow row;
        int column = 0;
        bool complete = true;
        for (const QStringList &set : columnSets) {
            QVariantList values;
            QStringList texts;
            for (int i = 0; i < set.size(); ++i, ++column) {
                values << q.valueAt(r, column);
                complete = complete && !values.last().isNull();
                texts << platform::db::displayText(values.last());
            }
            row.values << values;
            row.joined << texts.join(QLatin1Char('.'));
        }
        if (complete)
            rows << row;
    }
    return rows;
}

QSet<QString> keysOf(const referencefile::Section &section, const QStringList &columns)
{
    QSet<QString> keys;
    for (const referencefile::Row &row : section.rows)
        keys.insert(section.table->joined(row, columns));
    return keys;
}

// The links between a section of the file and a table that the file leaves
// as it is: the section's rows must find their rows in the database, and the
// rows the database keeps must find theirs in the section.
void checkLinksWithDatabase(const referencefile::Contents &contents, QList<Problem> &problems)
{
    for (const referencefile::Table &from : referencefile::Tables()) {
        const referencefile::Section *fromSection = sectionOf(contents, from.name);
        for (const referencefile::Link &link : from.links) {
            const referencefile::Section *toSection = sectionOf(contents, link.target);
            if (fromSection && !toSection) {
                QSet<QString> present;
                for (const StoredRow &row : storedRows(link.target, {link.targetColumns}))
                    present.insert(row.joined[0]);
                for (const referencefile::Row &row : fromSection->rows) {
                    const QString wanted = from.joined(row, link.columns);
                    if (!present.contains(wanted))
                        problems << Problem{row.line, QStringLiteral("%1 %2 tidak ada di tabel %3 (berkas ini tidak "
                                                                     "memuat bagian [%3])")
                                                          .arg(link.what, wanted, link.target)};
                }
            } else if (!fromSection && toSection) {
                const QSet<QString> present = keysOf(*toSection, link.targetColumns);
                for (const StoredRow &row : storedRows(from.name, {from.key, link.columns}))
                    if (!present.contains(row.joined[1]))
                        problems << Problem{
                            0, QStringLiteral("%1 %2 di tabel %3 memakai %4 %5, yang tidak ada di "
                                              "bagian [%6]")
                                   .arg(from.keyWhat, row.joined[0], from.name, link.what, row.joined[1], link.target)};
            }
        }
    }
}

// Rows that still use a code: their table, the columns that hold the code
// (in the order of the code's parts) and what the clerk calls them.
struct Use {
    QString table;
    QStringList columns;
    QString what;
};

// The codes of a section's table that the database keeps, the file drops and
// something still uses: each named with what uses it.
void checkCodesInUse(const referencefile::Section &section,
                     const std::function<QList<Use>(const QVariantList &)> &users, QList<Problem> &problems)
{
    const referencefile::Table &table = *section.table;
    const QSet<QString> kept = keysOf(section, table.key);
    for (const StoredRow &row : storedRows(table.name, {table.key})) {
        if (kept.contains(row.joined[0]))
            continue;
        const QVariantList &parts = row.values[0];
        QStringList usedBy;
        for (const Use &use : users(parts)) {
            if (usedBy.contains(use.what))
                continue;
            BoundStatement st;
            QStringList conditions;
            for (int i = 0; i < use.columns.size(); ++i)
                conditions << use.columns[i] + QStringLiteral(" = ") + st.add(parts[i]);
            st.sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE %2")
                         .arg(use.table, conditions.join(QStringLiteral(" AND ")));
            if (st.exists())
                usedBy << use.what;
        }
        if (!usedBy.isEmpty())
            problems << Problem{0,
                                QStringLiteral("%1 %2 masih dipakai oleh %3, tetapi tidak ada di bagian [%4]")
                                    .arg(table.keyWhat, row.joined[0], usedBy.join(QStringLiteral(", ")), table.name)};
    }
}

// An account is used by the returns of its tax kind, the payment orders
// ("setbpd") and the booked receipts ("seto"); a business type by the
// taxpayers of the register, as the owner's or the business's type.
void checkCodesInUse(const referencefile::Contents &contents, QList<Problem> &problems)
{
    if (const referencefile::Section *accounts = sectionOf(contents, QStringLiteral("tblrek"))) {
        const QStringList existing = platform::db::Connection::record().database().tables();
        const QStringList parts = accounts->table->key;
        const qsizetype ayt = parts.indexOf(QStringLiteral("AYT"));
        checkCodesInUse(
            *accounts,
            [&](const QVariantList &code) {
                QList<Use> uses;
                const QString returns = ReturnTableOfTaxKind(platform::db::displayText(code.value(ayt)));
                if (!returns.isEmpty() && existing.contains(returns))
                    uses << Use{returns, parts, QStringLiteral("SPT (%1)").arg(returns)};
                uses << Use{QStringLiteral("setbpd"), parts, QStringLiteral("surat setoran (setbpd)")}
                     << Use{QStringLiteral("seto"), parts, QStringLiteral("penerimaan (seto)")};
                return uses;
            },
            problems);
    }
    if (const referencefile::Section *types = sectionOf(contents, QStringLiteral("tabbdu"))) {
        const QString taxpayers = QStringLiteral("wajib pajak (wpr)");
        checkCodesInUse(
            *types,
            [&](const QVariantList &) {
                return QList<Use>{{QStringLiteral("wpr"), {QStringLiteral("PBU")}, taxpayers},
                                  {QStringLiteral("wpr"), {QStringLiteral("BBU")}, taxpayers}};
            },
            problems);
    }
}

// The rows of the checked file in place of the tables' rows, and the audit
// row; inside the caller's transaction. What was loaded.
QString replaceTables(const referencefile::Contents &contents, const QString &fileName)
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
        const QString insert = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                   .arg(table.name, columnList(columns), values.join(QStringLiteral(", ")));
        for (const referencefile::Row &row : section.rows)
            BoundStatement(insert, row.values).exec();
        counts << QStringLiteral("%1 %2 baris").arg(table.name).arg(section.rows.size());
    }
    const QString loaded = counts.join(QStringLiteral(", "));
    SaveHistory(QStringLiteral("Tabel referensi diganti dari berkas %1: %2").arg(fileName, loaded),
                shellState().OperatorName, QStringLiteral("Referensi"));
    return loaded;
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

// Checks the file against the database and replaces its tables; inside the
// caller's transaction. The refusal, or empty when loaded.
QString load(const referencefile::Contents &contents, const QString &fileName, QString *loaded)
{
    QList<Problem> problems;
    checkLinksWithDatabase(contents, problems);
    checkCodesInUse(contents, problems);
    if (!problems.isEmpty()) {
        std::stable_sort(problems.begin(), problems.end(),
                         [](const Problem &a, const Problem &b) { return a.line < b.line; });
        return referencefile::Describe(fileName, problems);
    }
    const QString counts = replaceTables(contents, fileName);
    if (loaded)
        *loaded = counts;
    return QString();
}

} // namespace

QString StarterReferenceFile() { return QStringLiteral(":/reference/starter.txt"); }

QString LoadReferenceFile(const QString &path, const QString &shownName, QString *loaded)
{
    const QString fileName = shownName.isEmpty() ? path : shownName;
    QString refusal;
    const referencefile::Contents contents = readFile(path, fileName, &refusal);
    if (!refusal.isEmpty())
        return refusal;
    return RunOperation([&] { return load(contents, fileName, loaded); });
}

bool InstallStarterReferenceIfNew()
{
    QString refusal;
    const referencefile::Contents contents = readFile(StarterReferenceFile(), QStringLiteral("starter.txt"), &refusal);
    if (!refusal.isEmpty())
        throw platform::db::DbError(refusal);
    bool installed = false;
    refusal = RunOperation([&] {
        for (const referencefile::Table &table : referencefile::Tables())
            if (BoundStatement(QStringLiteral("SELECT 1 FROM \"%1\"").arg(table.name)).exists())
                return QString();
        const QString refused = load(contents, QStringLiteral("referensi awal program"), nullptr);
        installed = refused.isEmpty();
        return refused;
    });
    if (!refusal.isEmpty())
        throw platform::db::DbError(refusal);
    return installed;
}
