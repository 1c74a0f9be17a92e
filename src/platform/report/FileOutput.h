#pragma once

#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <memory>

class QTemporaryFile;

namespace platform::report {

// A file the report layer writes for the clerk (a PDF, a workbook, a text
// for the dot-matrix printer). It is written under a temporary name in the
// chosen folder and takes the chosen name only when it is whole: a write that
// fails, is stopped or is killed leaves no part of a file, and an earlier
// file of that name stays as it was.
class FileOutput {
public:
    // Throws ReportError saying why the file cannot be made there.
    explicit FileOutput(const QString &path);
    // Without commit() nothing is left under the name, nor a temporary file.
    ~FileOutput();
    FileOutput(const FileOutput &) = delete;
    FileOutput &operator=(const FileOutput &) = delete;

    // The device to write to, unbuffered: a failing write fails at once.
    QIODevice &device() { return m_file; }
    // Throws ReportError when the bytes could not be written.
    void write(const QByteArray &bytes);
    // Throws ReportError saying why the device failed (after a write to
    // device() that returned less than it was given).
    [[noreturn]] void failed();
    // Puts the whole file under its name. Throws ReportError.
    void commit();

private:
    QString m_path;
    QSaveFile m_file;
};

// For a library that writes a file by its name: a temporary file in the
// chosen folder for it to write, put under the chosen name by commit(), in
// the same way as FileOutput. Without commit() the temporary file goes.
class StagedFile {
public:
    explicit StagedFile(const QString &path); // throws ReportError
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Where the library is to write.
    QString temporaryPath() const;
    // Throws ReportError.
    void commit();

private:
    QString m_path;
    std::unique_ptr<QTemporaryFile> m_temporary;
};

// Why `path` could not be written, as the clerk reads it: the disk full, no
// permission to write there, the folder missing, else the system's own words.
// `systemText` is the device's errorString().
QString writeFailure(const QString &path, QFileDevice::FileError error, const QString &systemText);

} // namespace platform::report
