#include "FieldCaptions.h"

#include "Query.h"
#include "Schema.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace platform::db {

namespace {

// The identifiers of an SQL text: the names it quotes, and the spelling of
// each alias written without quotes (the shallowest, then the first: the
// outer select list before a sub-select's).
struct Spellings {
    QSet<QString> quoted;
    QHash<QString, QPair<int, QString>> aliases; // lower case -> (depth, spelling)
};

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

Spellings spellingsOf(const QString &sql)
{
    Spellings s;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    int depth = 0;
    bool afterAs = false;
    auto at = [&](qsizetype k) { return k < n ? sql[k] : QChar(); };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A text or a quoted name; a doubled quote stands for itself.
            QString name;
            for (++i; i < n; ++i) {
                if (sql[i] == c) {
                    if (at(i + 1) != c)
                        break;
                    ++i;
                }
                name += sql[i];
            }
            ++i;
            if (c == QLatin1Char('"'))
                s.quoted.insert(name);
            afterAs = false;
        } else if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype from = i;
            while (i < n && isWordCharacter(sql[i]))
                ++i;
            const QString word = sql.mid(from, i - from);
            if (afterAs) {
                const QString key = word.toLower();
                const auto found = s.aliases.constFind(key);
                if (found == s.aliases.constEnd() || found->first > depth)
                    s.aliases.insert(key, {depth, word});
            }
            afterAs = word.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0;
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            if (!c.isSpace())
                afterAs = false;
            ++i;
        }
    }
    return s;
}

// The names the schema writes in double quotes: the tables and the lower-case
// columns of the newer tables, which keep their case on both engines.
const QSet<QString> &quotedInSchema()
{
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (const QString &file : Schema::files()) {
            QFile f(QStringLiteral(":/schema/") + file);
            if (f.open(QIODevice::ReadOnly))
                all.unite(spellingsOf(QString::fromUtf8(f.readAll())).quoted);
        }
        return all;
    }();
    return names;
}

} // namespace

QStringList fieldCaptions(const Query &dataset)
{
    QStringList names = dataset.fieldNames();
    if (dataset.connection().engine() != Engine::Postgres)
        return names;
    const Spellings spellings = spellingsOf(dataset.sql());
    for (QString &name : names) {
        if (name != name.toLower())
            continue; // written in quotes: the server kept it
        if (const auto alias = spellings.aliases.constFind(name); alias != spellings.aliases.constEnd())
            name = alias->second;
        else if (!spellings.quoted.contains(name) && !quotedInSchema().contains(name))
            name = name.toUpper();
    }
    return names;
}

} // namespace platform::db
