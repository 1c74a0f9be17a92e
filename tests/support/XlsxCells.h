#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The cells of the first sheet of an .xlsx file by reference ("A1" -> text),
// numbers as they are stored. Empty when the file cannot be read.
QMap<QString, QString> readXlsxCells(const QString &path);

// One part of an .xlsx file as stored ("xl/worksheets/sheet1.xml"); empty
// when the file or the part cannot be read.
QByteArray readXlsxPart(const QString &path, const char *name);
