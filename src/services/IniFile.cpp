/*
 * Reads, writes and checks an INI-style file as raw bytes, matching section and key names with
 * ASCII case ignored and spaces and tabs trimmed. A write rereads every line, replaces the first
 * matching key line of the section or inserts one, and saves everything through QSaveFile with
 * CRLF endings. A missing file reads as empty and passes the check; an existing file that cannot
 * be opened stops a write or a check.
 */
#include "services/IniFile.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimBlanks(const QByteArray &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QList<QByteArray> readLines(const QString &path, bool *ok = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // A missing file counts as readable with no lines; only an existing file that cannot be
        // opened sets false.
        if (ok)
            *ok = !f.exists();
        return {};
    }
    if (ok)
        *ok = true;
    QList<QByteArray> lines = f.readAll().split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // Splitting after a final line break leaves one empty item; dropping it keeps each write from
    // adding a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "[name]" of a section line, or a null array.
QByteArray sectionOf(const QByteArray &line)
{
    const QByteArray t = trimBlanks(line);
    if (t.startsWith('[') && t.endsWith(']'))
        return trimBlanks(t.mid(1, t.size() - 2)).toLower();
    return {};
}

bool keyMatches(const QByteArray &line, const QByteArray &key, QByteArray *value)
{
    const qsizetype eq = line.indexOf('=');
    // A line without '=' or starting with '=' has no key.
    if (eq <= 0)
        return false;
    if (trimBlanks(line.left(eq)).toLower() != key)
        return false;
    if (value) {
        // A value written with surrounding quotes keeps its blanks and quotes.
        QByteArray v = trimBlanks(line.mid(eq + 1));
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

QByteArray encodeValue(const QByteArray &value)
{
    // A value with a blank or a quote at either end is wrapped in quotes, which keyMatches strips
    // again, so a leading space survives the round trip.
    if (!value.isEmpty() &&
        (isBlank(value.front()) || isBlank(value.back()) || value.front() == '"' || value.back() == '"'))
        return '"' + value + '"';
    return value;
}

} // namespace

QByteArray ReadIniValue(const QString &path, const QString &section, const QString &key, const QByteArray &defaultValue)
{
    const QByteArray wantedSection = section.toUtf8().toLower();
    const QByteArray wantedKey = key.toUtf8().toLower();
    bool inSection = false;
    for (const QByteArray &line : readLines(path)) {
        const QByteArray s = sectionOf(line);
        if (!s.isNull()) {
            inSection = s == wantedSection;
            continue;
        }
        QByteArray value;
        // A key present with an empty value also yields the default.
        if (inSection && keyMatches(line, wantedKey, &value))
            return value.isEmpty() ? defaultValue : value;
    }
    return defaultValue;
}

bool WriteIniValue(const QString &path, const QString &section, const QString &key, const QByteArray &value)
{
    // A line break or NUL would split the value across lines, so such a value is refused and the
    // file is left unchanged.
    if (value.contains('\n') || value.contains('\r') || value.contains('\0'))
        return false;
    bool readable = true;
    QList<QByteArray> lines = readLines(path, &readable);
    if (!readable)
        return false;
    const QByteArray wantedSection = section.toUtf8().toLower();
    const QByteArray wantedKey = key.toUtf8().toLower();
    const QByteArray newLine = key.toUtf8() + '=' + encodeValue(value);

    bool inSection = false, written = false;
    qsizetype sectionEnd = -1;
    // sectionEnd starts after the header and moves past each non-blank line of the section, so a
    // new key lands after the last entry, before blank lines that separate sections.
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        const QByteArray s = sectionOf(lines[i]);
        if (!s.isNull()) {
            inSection = s == wantedSection;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (inSection) {
            if (keyMatches(lines[i], wantedKey, nullptr)) {
                lines[i] = newLine;
                written = true;
            } else if (!trimBlanks(lines[i]).isEmpty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!written) {
        if (sectionEnd < 0) {
            if (!lines.isEmpty() && !trimBlanks(lines.last()).isEmpty())
                lines.append(QByteArray());
            lines.append('[' + section.toUtf8() + ']');
            lines.append(newLine);
        } else {
            lines.insert(sectionEnd, newLine);
        }
    }

    // QSaveFile replaces the target only on commit, so a failed write leaves the old file whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The file holds the server password, merely scrambled: for its owner's
    // eyes only (where the file system keeps permissions at all).
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QByteArray &line : lines) {
        f.write(line);
        f.write("\r\n");
    }
    return f.commit();
}

bool CheckIniFile(const QString &path, int *badLine)
{
    *badLine = 0;
    if (!QFile::exists(path))
        return true;
    bool readable = false;
    QList<QByteArray> lines = readLines(path, &readable);
    if (!readable)
        return false;
    // With the mark left in place, the first line would be neither a section nor a key.
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3); // a byte-order mark written by an editor
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = trimBlanks(lines[i]);
        // A line fits when it is blank, a comment starting with ';' or '#', a section header, or a
        // key before '='; badLine is the 1-based number of the first line that doesn't.
        const bool fits = !line.contains('\0') && (line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                                                   !sectionOf(line).isNull() || line.indexOf('=') > 0);
        if (!fits) {
            *badLine = int(i + 1);
            return false;
        }
    }
    return true;
}

QByteArray ScrambleText(const QByteArray &text)
{
    QByteArray result(text.size(), Qt::Uninitialized);
    // Each byte becomes 255 minus itself, so scrambling the result again gives back the text.
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = char(255 - static_cast<unsigned char>(text[i]));
    return result;
}
