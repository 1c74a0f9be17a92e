#pragma once

#include <QMap>
#include <QString>

// The cells of a sheet (the first unless told) of an .xlsx file by reference
// ("A1" -> text), numbers as they are stored. Empty when the file cannot be read.
QMap<QString, QString> readXlsxCells(const QString &path, int sheetNumber = 1);
