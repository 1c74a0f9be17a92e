/*
 * Reads .xlsx contents for tests with minizip. entry() extracts one zip member. readXlsxCells
 * reads the shared-string table first and then maps each cell reference of one sheet to its text,
 * while readXlsxPart returns a single part unchanged. A file or member that cannot be read gives
 * an empty result.
 */
#include "support/XlsxCells.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <unzip.h>

namespace {
QByteArray entry(unzFile zip, const char *name)
{
    QByteArray data;
    // A member that is missing or cannot be opened gives an empty array.
    if (unzLocateFile(zip, name, 0) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return data;
    char buffer[8192];
    int n = 0;
    // The member is read in 8 KiB chunks until the read returns 0 at the end or a negative value
    // on error, keeping whatever was read.
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        data.append(buffer, n);
    unzCloseCurrentFile(zip);
    return data;
}
} // namespace

QMap<QString, QString> readXlsxCells(const QString &path, int sheetNumber)
{
    QMap<QString, QString> cells;
    unzFile zip = unzOpen(QFile::encodeName(path).constData());
    if (!zip)
        return cells;
    QStringList shared;
    // Shared strings are read first because a cell of type "s" holds only an index into them;
    // IncludeChildElements joins rich-text runs into one text.
    QXmlStreamReader strings(entry(zip, "xl/sharedStrings.xml"));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("si"))
            shared << strings.readElementText(QXmlStreamReader::IncludeChildElements);

    QXmlStreamReader sheet(entry(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheetNumber).toLatin1().constData()));
    QString ref, type;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The ref and type of each <c> element are remembered and used by the <v> or <is> element
        // inside it.
        if (sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            type = sheet.attributes().value(QLatin1String("t")).toString();
        } else if (sheet.name() == QLatin1String("v")) {
            const QString v = sheet.readElementText();
            // Example: t="s" with the value "3" gives the fourth shared string, and an index out
            // of range gives an empty string; any other type keeps the stored text.
            cells[ref] = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
        } else if (sheet.name() == QLatin1String("is")) {
            // An inline string keeps its text inside <is> rather than <v>.
            cells[ref] = sheet.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    unzClose(zip);
    return cells;
}

QByteArray readXlsxPart(const QString &path, const char *name)
{
    unzFile zip = unzOpen(QFile::encodeName(path).constData());
    if (!zip)
        return {};
    const QByteArray data = entry(zip, name);
    unzClose(zip);
    return data;
}
