#pragma once

#include <QMap>
#include <QString>

// The cells of the first sheet of an .xlsx file by reference ("A1" -> text),
// numbers as they are stored. Empty when the file cannot be read.
QMap<QString, QString> readXlsxCells(const QString &path);
