#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The cells of a sheet (the first unless told) of an .xlsx file by reference
// ("A1" -> text), numbers as they are stored. Empty when the file cannot be read.
QMap<QString, QString> readXlsxCells(const QString &path, int sheetNumber = 1);

// One part of an .xlsx file as stored ("xl/worksheets/sheet1.xml"); empty
// when the file or the part cannot be read.
QByteArray readXlsxPart(const QString &path, const char *name);
