#pragma once

#include <QByteArray>
#include <QString>

// The settings file is a Windows-style ini file read and written byte for
// byte: scrambled values are bytes, not text, and must survive unchanged.

// The stored bytes of the key, or the default when the key is missing or empty.
// A missing or unreadable file reads as empty.
QByteArray ReadIniValue(const QString &path, const QString &section, const QString &key,
                        const QByteArray &defaultValue = {});
// Writes the value (replacing the file as a whole, so a failure leaves the old
// file intact); the file written is readable and writable by its owner alone. False when the file could not be written,
// or when the value holds a line break, which no ini line can carry.
bool WriteIniValue(const QString &path, const QString &section, const QString &key, const QByteArray &value);
// Whether the file reads as an ini file: every line blank, a comment (";" or
// "#"), a "[section]" or a "key=value". A missing file does. When it does not,
// `*badLine` is the first line that is none of these (from 1), or 0 when the
// file cannot be read at all.
bool CheckIniFile(const QString &path, int *badLine);
// Every byte c becomes 255 - c; applying it twice gives the bytes back.
QByteArray ScrambleText(const QByteArray &text);
