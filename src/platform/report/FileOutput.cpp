/*
 * Turns write errors into messages a clerk can read, and puts a file under its chosen name only
 * once it is whole. FileOutput uses QSaveFile, which writes to a temporary file and renames it on
 * commit. StagedFile gives a library a temporary file in the target folder, and on commit copies
 * it through a FileOutput. Every failure throws ReportError with writeFailure's text. A FileOutput
 * or StagedFile destroyed without commit() leaves the earlier file untouched.
 */
#include "FileOutput.h"

#include "Template.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <initializer_list>

namespace platform::report {

namespace {
// Whether the device's text is the system's text of one of these error numbers.
bool oneOf(const QString &systemText, std::initializer_list<int> codes)
{
    // A file device reports only text, not an error number, so each code's system text is compared
    // exactly.
    for (int code : codes)
        if (systemText == qt_error_string(code))
            return true;
    return false;
}
} // namespace

QString writeFailure(const QString &path, QFileDevice::FileError error, const QString &systemText)
{
    const QFileInfo file(path);
    const QString name = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // The order matters: disk full first, then permissions, then a missing folder. Anything else
    // falls back to the system's own text.
    if (oneOf(systemText, {ENOSPC,
#ifdef EDQUOT
                           EDQUOT
#endif
                          }))
        return QStringLiteral("Disk penuh: %1 tidak dapat disimpan. Kosongkan tempat di disk atau simpan di tempat "
                              "lain; file yang sudah ada dengan nama itu tidak berubah.")
            .arg(name);
    if (oneOf(systemText, {EACCES, EPERM, EROFS}) || error == QFileDevice::PermissionsError ||
        (file.exists() && !file.isWritable()))
        return QStringLiteral("Tidak ada izin menulis di folder %1: %2 tidak dapat disimpan. Pilih folder lain.")
            .arg(folder, name);
    if (oneOf(systemText, {ENOENT, ENOTDIR}) || !QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("Folder %1 tidak ada: %2 tidak dapat disimpan.").arg(folder, name);
    // The text a device gives when it was told no reason says nothing to the clerk.
    const bool reasonless =
        systemText.isEmpty() || systemText == QFile().errorString() || systemText == QLatin1String("Unknown error");
    return QStringLiteral("%1 tidak dapat disimpan: %2")
        .arg(name, reasonless ? QStringLiteral("penulisan ke disk gagal") : systemText);
}

FileOutput::FileOutput(const QString &path) : m_path(path), m_file(path)
{
    // Unbuffered, so a failing write returns short at once instead of at commit.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw ReportError(writeFailure(m_path, m_file.error(), m_file.errorString()));
}

FileOutput::~FileOutput()
{
    if (m_file.isOpen())
        m_file.cancelWriting(); // QSaveFile then removes what it wrote
}

void FileOutput::write(const QByteArray &bytes)
{
    if (m_file.write(bytes) != bytes.size())
        failed();
}

void FileOutput::failed()
{
    // The error is read before cancelWriting(), so the message describes the write that failed.
    const QFileDevice::FileError error = m_file.error();
    const QString text = m_file.errorString();
    m_file.cancelWriting();
    throw ReportError(writeFailure(m_path, error, text));
}

void FileOutput::commit()
{
    if (!m_file.commit())
        throw ReportError(writeFailure(m_path, m_file.error(), m_file.errorString()));
}

StagedFile::StagedFile(const QString &path) : m_path(path)
{
    const QFileInfo target(path);
    // The file sits in the target folder under a dot-prefixed name; QTemporaryFile replaces XXXXXX
    // to make it unique.
    m_temporary = std::make_unique<QTemporaryFile>(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    if (!m_temporary->open())
        throw ReportError(writeFailure(m_path, m_temporary->error(), m_temporary->errorString()));
    // Closing keeps the name reserved, and the object still removes the file when destroyed.
    m_temporary->close(); // the library opens it by its name
}

StagedFile::~StagedFile() = default; // the temporary file removes itself

QString StagedFile::temporaryPath() const { return m_temporary->fileName(); }

void StagedFile::commit()
{
    QFile written(temporaryPath());
    if (!written.open(QIODevice::ReadOnly))
        throw ReportError(writeFailure(m_path, written.error(), written.errorString()));
    FileOutput out(m_path);
    for (;;) {
        // The copy runs in 1 MiB (1,048,576-byte) chunks, so memory stays bounded for any file
        // size.
        const QByteArray chunk = written.read(1 << 20);
        if (chunk.isEmpty())
            break;
        out.write(chunk);
    }
    // read() also returns empty on failure, so the error is checked after the loop to tell a
    // failure from the end of the file.
    if (written.error() != QFileDevice::NoError)
        throw ReportError(writeFailure(m_path, written.error(), written.errorString()));
    // If anything above throws, `out` is destroyed uncommitted and the earlier file stays.
    out.commit();
}

} // namespace platform::report
