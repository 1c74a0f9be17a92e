#include "office/rules/ReferenceFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace referencefile {

namespace {

Column integer(const char *name, bool required = true)
{
    return {QString::fromLatin1(name), Kind::Integer, required, 0};
}
Column text(const char *name, int width, bool required)
{
    return {QString::fromLatin1(name), Kind::Text, required, width};
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *n : list)
        result << QString::fromLatin1(n);
    return result;
}

// Widths follow the tables' columns: NUMERIC(9,4) leaves five digits before the point.
QList<Table> makeTables()
{
    Table accounts;
    accounts.name = QStringLiteral("tblrek");
    accounts.keyWhat = QStringLiteral("kode rekening");
    accounts.key = names({"URS", "PEM", "ORG", "PRG", "KGT", "DIN", "BID", "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"});
    for (const QString &part : accounts.key)
        accounts.columns << Column{part, Kind::Integer, true, 0};
    accounts.columns << text("NMREK", 200, false) << Column{QStringLiteral("PCT"), Kind::Decimal, false, 5, 4}
                     << integer("NOPD", false) << text("SATUAN", 20, false);

    Table types;
    types.name = QStringLiteral("tabbdu");
    types.keyWhat = QStringLiteral("kode jenis usaha");
    types.key = names({"KDBU"});
    types.columns << text("KDBU", 10, true) << text("NMBU", 100, true) << integer("GOL") << integer("PEND")
                  << integer("PAD") << integer("PJK") << integer("AYAT") << integer("JENIS");
    // The account of the tax that a taxpayer of the type pays.
    types.links << Link{QStringLiteral("tblrek"), names({"PEND", "PAD", "PJK", "AYAT", "JENIS"}),
                        names({"PEND", "PAD", "PJK", "AYT", "JEN"}), QStringLiteral("rekening")};
    return {accounts, types};
}

QString sectionList()
{
    QStringList shown;
    for (const Table &t : Tables())
        shown << QLatin1Char('[') + t.name + QLatin1Char(']');
    return shown.join(QStringLiteral(" atau "));
}

// Splits a line at ";" outside quotation marks. False with the reason when a
// quote is left open or text follows a closing quote.
bool splitFields(const QString &line, QStringList *fields, QString *reason)
{
    fields->clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        QString value;
        if (i < n && line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += line[i++];
            }
            if (!closed) {
                *reason = QStringLiteral("tanda kutip tidak ditutup");
                return false;
            }
            while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
                ++i;
            if (i < n && line[i] != QLatin1Char(';')) {
                *reason = QStringLiteral("ada teks sesudah tanda kutip penutup");
                return false;
            }
        } else {
            const qsizetype end = line.indexOf(QLatin1Char(';'), i);
            value = line.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end < 0 ? n : end;
        }
        *fields << value;
        if (i >= n)
            return true;
        ++i; // the ";"
    }
}

QString stripLeadingZeros(const QString &digits)
{
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits[i] == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

// The value of one field, or the reason it is refused.
QString convert(const Column &column, const QString &field, QVariant *value)
{
    *value = QVariant();
    if (field.isEmpty())
        return column.required ? QStringLiteral("kolom %1 kosong, harus diisi").arg(column.name) : QString();
    switch (column.kind) {
    case Kind::Text:
        if (field.size() > column.width)
            return QStringLiteral("kolom %1 lebih dari %2 karakter").arg(column.name).arg(column.width);
        *value = field;
        return {};
    case Kind::Integer: {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(field).hasMatch())
            return QStringLiteral("kolom %1 berisi \"%2\", bukan bilangan bulat").arg(column.name, field);
        const QString plain = stripLeadingZeros(field);
        if (plain.size() > 9)
            return QStringLiteral("kolom %1 berisi \"%2\", terlalu besar").arg(column.name, field);
        *value = plain.toLongLong();
        return {};
    }
    case Kind::Decimal: {
        static const QRegularExpression number(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
        const QRegularExpressionMatch m = number.match(field);
        if (!m.hasMatch())
            return QStringLiteral("kolom %1 berisi \"%2\", bukan angka (pecahan ditulis dengan titik, misalnya 2.5)")
                .arg(column.name, field);
        const QString whole = stripLeadingZeros(m.captured(1));
        QString fraction = m.captured(2);
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (whole.size() > column.width)
            return QStringLiteral("kolom %1 berisi \"%2\", terlalu besar (paling banyak %3 angka sebelum titik)")
                .arg(column.name, field, QString::number(column.width));
        if (fraction.size() > column.scale)
            return QStringLiteral("kolom %1 berisi \"%2\", paling banyak %3 angka di belakang titik")
                .arg(column.name, field, QString::number(column.scale));
        *value = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
        return {};
    }
    }
    return {};
}

// The values of some columns of a row joined with "." (an account code, a business-type code).
QString joined(const Table &table, const Row &row, const QStringList &columns)
{
    QStringList parts;
    for (const QString &c : columns)
        parts << row.values.at(table.columnIndex(c)).toString();
    return parts.join(QLatin1Char('.'));
}

// A section while the file is read.
struct Reading {
    const Table *table = nullptr;
    int line = 0;
    bool hasHeader = false;
    bool usable = true;       // false when the header is broken: its rows cannot be read
    bool refusedRows = false; // a row was refused: other sections are not checked against it
    QList<int> order;         // table column of each field
    QHash<QString, int> keys; // key text -> line
    QList<Row> rows;
};

void readHeader(Reading &section, const QStringList &fields, int line, QList<Problem> &problems)
{
    const Table &table = *section.table;
    const QString where = QStringLiteral("bagian [%1]").arg(table.name);
    section.hasHeader = true;
    QSet<int> seen;
    for (const QString &field : fields) {
        const int index = table.columnIndex(field);
        if (field.isEmpty()) {
            problems << Problem{line, QStringLiteral("baris judul %1 berisi kolom tanpa nama").arg(where)};
            section.usable = false;
        } else if (index < 0) {
            problems << Problem{line, QStringLiteral("kolom %1 tidak dikenal di %2").arg(field, where)};
            section.usable = false;
        } else if (seen.contains(index)) {
            problems << Problem{line, QStringLiteral("kolom %1 tertulis dua kali").arg(table.columns[index].name)};
            section.usable = false;
        }
        seen.insert(index);
        section.order << index;
    }
    QStringList missing;
    for (int i = 0; i < table.columns.size(); ++i)
        if (!seen.contains(i))
            missing << table.columns[i].name;
    if (!missing.isEmpty()) {
        problems << Problem{
            line,
            QStringLiteral("kolom %1 tidak ada di baris judul %2").arg(missing.join(QStringLiteral(", ")), where)};
        section.usable = false;
    }
}

void readRow(Reading &section, const QStringList &fields, int line, QList<Problem> &problems)
{
    const Table &table = *section.table;
    if (fields.size() != section.order.size()) {
        problems << Problem{line, QStringLiteral("ada %1 nilai, baris judul bagian [%2] punya %3 kolom")
                                      .arg(fields.size())
                                      .arg(table.name)
                                      .arg(section.order.size())};
        section.refusedRows = true;
        return;
    }
    Row row{line, QVariantList(table.columns.size())};
    bool ok = true;
    for (int i = 0; i < fields.size(); ++i) {
        const int index = section.order[i];
        const QString reason = convert(table.columns[index], fields[i], &row.values[index]);
        if (!reason.isEmpty()) {
            problems << Problem{line, reason};
            ok = false;
        }
    }
    if (!ok) {
        section.refusedRows = true;
        return;
    }
    const QString key = joined(table, row, table.key);
    if (const auto earlier = section.keys.constFind(key); earlier != section.keys.cend()) {
        problems << Problem{
            line, QStringLiteral("%1 %2 sudah ada di baris %3").arg(table.keyWhat, key, QString::number(*earlier))};
        return;
    }
    section.keys.insert(key, line);
    section.rows << row;
}

void checkLinks(const QList<Reading> &sections, QList<Problem> &problems)
{
    for (const Reading &from : sections) {
        if (!from.usable)
            continue;
        for (const Link &link : from.table->links) {
            const auto to = std::find_if(sections.cbegin(), sections.cend(),
                                         [&](const Reading &r) { return r.table->name == link.target; });
            if (to == sections.cend() || !to->usable || to->refusedRows)
                continue;
            QSet<QString> present;
            for (const Row &r : to->rows)
                present.insert(joined(*to->table, r, link.targetColumns));
            for (const Row &r : from.rows) {
                const QString wanted = joined(*from.table, r, link.columns);
                if (!present.contains(wanted))
                    problems << Problem{
                        r.line, QStringLiteral("%1 %2 tidak ada di bagian [%3]").arg(link.what, wanted, link.target)};
            }
        }
    }
}

} // namespace

int Table::columnIndex(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QList<Table> &Tables()
{
    static const QList<Table> tables = makeTables();
    return tables;
}

Contents Parse(const QByteArray &bytes)
{
    Contents contents;
    QList<Problem> &problems = contents.problems;
    QList<Reading> sections;
    Reading *current = nullptr;
    bool skipping = false; // inside a section that is refused as a whole

    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(raw);
        // A line that cannot be read: a header that is not there, or a row that is refused.
        auto refuseLine = [&](const QString &reason) {
            problems << Problem{line, reason};
            if (!current)
                return;
            if (!current->hasHeader) {
                current->hasHeader = true;
                current->usable = false;
            }
            current->refusedRows = true;
        };
        if (utf8.hasError() && !raw.trimmed().startsWith('#')) {
            refuseLine(QStringLiteral("baris ini bukan teks UTF-8; simpan berkas sebagai UTF-8"));
            continue;
        }
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;

        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            const auto table = std::find_if(Tables().cbegin(), Tables().cend(), [&](const Table &t) {
                return t.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            const auto earlier = std::find_if(sections.cbegin(), sections.cend(), [&](const Reading &r) {
                return table != Tables().cend() && r.table == &*table;
            });
            current = nullptr;
            skipping = true;
            if (table == Tables().cend())
                problems << Problem{
                    line, QStringLiteral("bagian [%1] tidak dikenal; yang dikenal %2").arg(name, sectionList())};
            else if (earlier != sections.cend())
                problems << Problem{
                    line, QStringLiteral("bagian [%1] sudah ada di baris %2").arg(table->name).arg(earlier->line)};
            else {
                sections.append(Reading());
                current = &sections.last();
                current->table = &*table;
                current->line = line;
                skipping = false;
            }
            continue;
        }
        if (!current) {
            if (!skipping)
                problems << Problem{
                    line, QStringLiteral("baris di luar bagian; sebuah bagian dimulai dengan %1").arg(sectionList())};
            skipping = true;
            continue;
        }
        QStringList fields;
        QString reason;
        if (!splitFields(text, &fields, &reason)) {
            refuseLine(reason);
            continue;
        }
        if (!current->hasHeader)
            readHeader(*current, fields, line, problems);
        else if (current->usable)
            readRow(*current, fields, line, problems);
    }

    for (const Table &table : Tables()) {
        const auto found =
            std::find_if(sections.cbegin(), sections.cend(), [&](const Reading &r) { return r.table == &table; });
        if (found == sections.cend())
            problems << Problem{0, QStringLiteral("bagian [%1] tidak ada").arg(table.name)};
        else if (!found->hasHeader)
            problems << Problem{found->line, QStringLiteral("bagian [%1] tidak punya baris judul").arg(table.name)};
        else if (found->usable && !found->refusedRows && found->rows.isEmpty())
            problems << Problem{found->line, QStringLiteral("bagian [%1] tidak berisi satu baris pun").arg(table.name)};
        else if (found->usable)
            contents.sections << Section{found->table, found->line, found->rows};
    }
    checkLinks(sections, problems);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem &a, const Problem &b) { return a.line < b.line; });
    if (!problems.isEmpty())
        contents.sections.clear();
    return contents;
}

QString Describe(const QString &fileName, const QList<Problem> &problems)
{
    QStringList lines;
    for (const Problem &p : problems)
        lines << (p.line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName, QString::number(p.line), p.reason)
                             : QStringLiteral("%1: %2").arg(fileName, p.reason));
    return lines.join(QLatin1Char('\n'));
}

} // namespace referencefile
