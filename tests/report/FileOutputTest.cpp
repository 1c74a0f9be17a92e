/*
 * Tests how the report layer's writers (PDF, workbook and fixed-width text) behave when a write
 * fails partway, is refused, is cancelled or overflows a sheet. `receiptsList` renders one shared
 * template over generated rows into a `Document`, which the tests pass to each entry of `Writers`.
 * `FileSizeLimit` and `OrdinaryUser` are scoped guards that change the whole process's file-size
 * limit and effective user while they live, so each test closes their scope before it asserts or
 * writes again. `ClerkWhoStops` watches every Show event in the application to count the progress
 * window and press its "Batal" button. Tests that set the progress window's show delay to 0 pass
 * the returned earlier value back at their end, and `AShortWriteShowsNoProgressWindow` relies on
 * that value being 1000 ms.
 */
#include "support/Fixtures.h"
#include "support/XlsxCells.h"

#include "platform/report/Engine.h"
#include "platform/report/Export.h"
#include "platform/report/FileOutput.h"
#include "platform/report/Paint.h"
#include "platform/report/Progress.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform::report;

namespace {

// A list of `rows` receipts, four texts and a rule a row, about 45 rows a page.
Document receiptsList(int rows)
{
    // Static, so the template is parsed on the first call and every later call reuses it; no
    // folder is given because the template names no picture files.
    static const auto layout = parseTemplate(R"(<Report>
      <Page paper="A4" left="10" top="10" right="10" bottom="10"/>
      <PageHeader height="10"><Text x="0" y="0" w="190" h="6">DAFTAR PENERIMAAN</Text></PageHeader>
      <MasterData height="6">
        <Text x="0" y="0" w="15" h="5">[Line]</Text><Text x="15" y="0" w="25" h="5">[frxDBDataset1."NOPOK"|0000000]</Text>
        <Text x="40" y="0" w="90" h="5">[frxDBDataset1."BNAMA"]</Text>
        <Text x="130" y="0" w="60" h="5" align="right">[frxDBDataset1."RPSET"|#,##0]</Text>
        <Line x="0" y="5.5" w="190" h="0"/>
      </MasterData>
      <PageFooter height="6"><Text x="0" y="0" w="190" h="5" align="right">Halaman [Page] dari [TotalPages]</Text></PageFooter>
    </Report>)",
                                             QStringLiteral("daftar.fr3"), QString());
    TableDataset data({QStringLiteral("NOPOK"), QStringLiteral("BNAMA"), QStringLiteral("RPSET")});
    // Row i holds the number i, a numbered name and i * 1250 as the amount; row 3, for example, is
    // 3, "RUMAH MAKAN SEDERHANA 3", 3750.
    for (int i = 1; i <= rows; ++i)
        data.appendRow({i, QStringLiteral("RUMAH MAKAN SEDERHANA %1").arg(i), i * 1250});
    DataContext context;
    context.add(QStringLiteral("frxDBDataset1"), &data);
    return render(layout, context);
}

// The files the report layer writes for the clerk, each by its own writer.
struct Writer {
    // The file extension, used to build each test's path and to label its failure messages.
    const char *what;
    // All three writers share one signature so a test can loop over the formats; a write returns
    // false when it is stopped and throws ReportError when it fails.
    std::function<bool(const Document &, const QString &, const Progress &)> write;
};
// The order matters: the half-way failure test picks Writers[0] and Writers[2] by index to mean
// the PDF and the text writers.
const Writer Writers[] = {
    {"pdf", [](const Document &d, const QString &p, const Progress &g) { return writePdf(d, p, g); }},
    {"xlsx", [](const Document &d, const QString &p, const Progress &g) { return writeXlsx(d, p, g); }},
    {"prn", [](const Document &d, const QString &p, const Progress &g) { return writeFixedWidthText(d, p, g); }},
};

// A file that cannot be opened reads as empty bytes, so a missing file never equals the earlier
// contents.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT in a void helper returns only from put, not from the calling test.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList filesIn(const QString &folder)
{
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // still breaks the one-file expectations.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// No file of this process grows beyond `bytes` while it lives: a write past
// it fails as a full device does, half-way through the file.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard limit is kept. With SIGXFSZ ignored, a write
    // past the limit fails with EFBIG instead of the signal ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the signal handler, so no write between the two steps can meet
    // the low limit while SIGXFSZ would end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// The process acts as an ordinary user while it lives, where it runs as the
// administrator (whom no folder's permissions stop).
class OrdinaryUser {
public:
    // The effective user is switched only when it is 0. Any other user is already held back by
    // folder permissions.
    OrdinaryUser()
    {
        if (geteuid() == 0)
            m_switched = seteuid(65534) == 0;
    }
    ~OrdinaryUser()
    {
        if (m_switched)
            (void)seteuid(0);
    }

private:
    // Records whether the switch happened, so the destructor restores only what the constructor
    // changed.
    bool m_switched = false;
};

TEST(ReportFiles, AWriteThatFailsHalfWayLeavesTheEarlierFileAsItWasAndNoPartOfTheNewOne)
{
    // A few hundred kilobytes is far above the 64 KiB limit, so the limited write is cut off
    // partway through the file.
    const Document doc = receiptsList(4000); // a few hundred kilobytes in every format
    // The workbook's library does not see its own temporary files fail, so it
    // cannot be held to this: the PDF and the text are written here.
    for (const Writer &w : {Writers[0], Writers[2]}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("laporan.") + QLatin1String(w.what));
        put(path, "the earlier file");
        QString message;
        {
            // The braces end the limit before the assertions and before the unlimited rewrite
            // below.
            const FileSizeLimit limit(64 * 1024);
            try {
                // The return value is ignored; only the message of a thrown ReportError is
                // checked, and an empty message fails the check below.
                w.write(doc, path, {});
            } catch (const ReportError &e) {
                message = e.message();
            }
        }
        EXPECT_TRUE(message.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(" tidak dapat disimpan: ")))

            << w.what << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Unknown error"))) << w.what;
        EXPECT_EQ(contents(path), QByteArray("the earlier file")) << w.what;
        // Only the target file remains, so the failed write left no temporary file behind.
        EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(path).fileName()}) << w.what;

        // Without the limit the same write replaces it whole.
        EXPECT_TRUE(w.write(doc, path, {})) << w.what;
        // More than 64 KiB shows that this write went past the size at which the limited one
        // failed.
        EXPECT_GT(contents(path).size(), 64 * 1024) << w.what;
        EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(path).fileName()}) << w.what;
    }
}

TEST(ReportFiles, TheClerkIsToldWhyAFileCannotBeWrittenThere)
{
    const Document doc = receiptsList(10);
    // In the system's temporary folder, which everyone may reach.
    QTemporaryDir dir(QStringLiteral("/tmp/tavelka-XXXXXX"));
    // Other users get read and execute on the folder so the switched user can reach "arsip" inside
    // it.
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString locked = dir.filePath(QStringLiteral("arsip"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("arsip")));
    put(locked + QStringLiteral("/laporan.pdf"), "the earlier file");
    // Write permission is removed from "arsip", so only a user whom folder permissions stop is
    // refused there.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // The parent folder "tidakada" is never created, so this path is refused for any user.
    const QString missing = dir.filePath(QStringLiteral("tidakada/laporan.pdf"));
    for (const Writer &w : Writers) {
        const auto refusal = [&](const QString &path) {
            // The optional lives until the lambda returns, so the user is switched back only after
            // the write has finished or thrown; the missing-folder case runs unswitched.
            const std::optional<OrdinaryUser> user =
                path.startsWith(locked) ? std::make_optional<OrdinaryUser>() : std::nullopt;
            try {
                w.write(doc, path, {});
            } catch (const ReportError &e) {
                return e.message();
            }
            return QString();
        };
        EXPECT_EQ(refusal(locked + QStringLiteral("/laporan.pdf")),
                  QStringLiteral("Tidak ada izin menulis di folder %1: %2 tidak dapat disimpan. Pilih folder lain.")
                      .arg(QDir::toNativeSeparators(locked),
                           QDir::toNativeSeparators(locked + QStringLiteral("/laporan.pdf"))))
            << w.what;
        EXPECT_EQ(contents(locked + QStringLiteral("/laporan.pdf")), QByteArray("the earlier file"));
        EXPECT_EQ(refusal(missing), QStringLiteral("Folder %1 tidak ada: %2 tidak dapat disimpan.")
                                        .arg(QDir::toNativeSeparators(QFileInfo(missing).absolutePath()),
                                             QDir::toNativeSeparators(missing)))
            << w.what;
    }
    // Write permission is given back so QTemporaryDir can remove "arsip" and its file.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A device that reports itself full says so, whatever the step that met it.
    for (const QFileDevice::FileError error : {QFileDevice::WriteError, QFileDevice::OpenError})
        EXPECT_TRUE(writeFailure(QStringLiteral("/data/laporan.pdf"), error, qt_error_string(ENOSPC))
                        .startsWith(QStringLiteral("Disk penuh: ")));
    // A device that gives no reason is not reported as an unknown error.
    EXPECT_EQ(writeFailure(dir.filePath(QStringLiteral("laporan.pdf")), QFileDevice::WriteError,
                           QStringLiteral("Unknown error")),
              QDir::toNativeSeparators(dir.filePath(QStringLiteral("laporan.pdf"))) +
                  QStringLiteral(" tidak dapat disimpan: penulisan ke disk gagal"));
}

// Presses "Batal" of the progress window as soon as it shows; counts the windows shown.
class ClerkWhoStops : public QObject {
public:
    // Installed on the application, so Show events of every object pass through eventFilter until
    // the destructor removes the filter.
    explicit ClerkWhoStops(bool stop) : m_stop(stop) { qApp->installEventFilter(this); }
    ~ClerkWhoStops() override { qApp->removeEventFilter(this); }
    int windowsShown() const { return m_shown; }

protected:
    // Presses "Batal" as soon as the window is there: at the job's next look at its input.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events of the object named "reportprogress" are counted.
        if (event->type() != QEvent::Show || watched->objectName() != QStringLiteral("reportprogress"))
            return false;
        ++m_shown;
        if (auto *dialog = qobject_cast<QProgressDialog *>(watched); dialog && m_stop)
            QTimer::singleShot(0, dialog, [dialog] {
                for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                    if (b->text() == QStringLiteral("Batal"))
                        b->click();
            });
        // Always false, so the Show event still reaches the window.
        return false;
    }

private:
    bool m_stop;
    int m_shown = 0;
};

TEST(ReportFiles, BatalOfALongWriteLeavesNoFileAndTheEarlierOneAsItWas)
{
    // A delay of 0 shows the window at once; the earlier delay is kept to be restored at the end.
    const int showAfter = ProgressWindow::setShowAfterMs(0);
    // 30000 rows make the write long enough to reach a progress check after the click.
    const Document doc = receiptsList(30000);
    for (const Writer &w : Writers) {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("baru.") + QLatin1String(w.what));
        const QString earlier = dir.filePath(QStringLiteral("lama.") + QLatin1String(w.what));
        put(earlier, "the earlier file");
        // Both the new path and the existing file are tried, so a cancelled write is checked
        // against each starting state.
        for (const QString &path : {fresh, earlier}) {
            const ClerkWhoStops clerk(true);
            ProgressWindow progress(QStringLiteral("Menyimpan..."));
            EXPECT_FALSE(w.write(doc, path, progress.progress())) << w.what;
            EXPECT_TRUE(progress.stopped()) << w.what;
            // Exactly one window for each write, opened and then cancelled.
            EXPECT_EQ(clerk.windowsShown(), 1) << w.what;
        }
        // Only the earlier file remains: the new path was never created and no temporary file was
        // left.
        EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(earlier).fileName()}) << w.what;
        EXPECT_EQ(contents(earlier), QByteArray("the earlier file")) << w.what;
    }
    ProgressWindow::setShowAfterMs(showAfter);
}

TEST(ReportFiles, AShortWriteShowsNoProgressWindow)
{
    // With the 1000 ms default, a 100-row write ends before the window would show; this fails if
    // an earlier test did not restore the delay.
    ASSERT_EQ(ProgressWindow::showAfterMs(), 1000);
    const Document doc = receiptsList(100);
    QTemporaryDir dir;
    for (const Writer &w : Writers) {
        const ClerkWhoStops clerk(false);
        ProgressWindow progress(QStringLiteral("Menyimpan..."));
        EXPECT_TRUE(
            w.write(doc, dir.filePath(QStringLiteral("laporan.") + QLatin1String(w.what)), progress.progress()));
        EXPECT_EQ(clerk.windowsShown(), 0) << w.what;
    }
}

TEST(ReportFiles, BatalOfALongPreparationGivesNoDocument)
{
    const int showAfter = ProgressWindow::setShowAfterMs(0);
    const auto layout = parseTemplate(R"(<Report><MasterData height="5">
        <Text x="0" y="0" w="50" h="5">[frxDBDataset1."BNAMA"]</Text></MasterData></Report>)",
                                      QStringLiteral("daftar.fr3"), QString());
    TableDataset data({QStringLiteral("BNAMA")});
    // 400000 rows keep the preparation running long enough for the deferred click to stop it.
    for (int i = 0; i < 400000; ++i)
        data.appendRow({QStringLiteral("WP %1").arg(i)});
    DataContext context;
    context.add(QStringLiteral("frxDBDataset1"), &data);
    const ClerkWhoStops clerk(true);
    ProgressWindow progress(QStringLiteral("Menyiapkan laporan..."));
    // A stopped render returns an empty result instead of a partial document.
    EXPECT_FALSE(render(layout, context, progress.progress()).has_value());
    EXPECT_EQ(clerk.windowsShown(), 1);
    ProgressWindow::setShowAfterMs(showAfter);
}

// A list of numbers 1, 2, 3, ... under one caption.
class Numbers : public QAbstractTableModel {
public:
    explicit Numbers(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex & = {}) const override { return m_rows; }
    int columnCount(const QModelIndex & = {}) const override { return 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Both roles return row + 1, so the list reads the same whichever role the writer asks
        // for; row 0 gives 1.
        return role == Qt::UserRole || role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
    }
    QVariant headerData(int, Qt::Orientation, int role) const override
    {
        // Every section in either orientation has the caption "NOPOK".
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("NOPOK")) : QVariant();
    }

private:
    int m_rows;
};

// A workbook holds every row of a list longer than a sheet (1,048,576 rows):
// the rest on a further sheet under the same captions.
TEST(ReportFiles, AListLongerThanASheetGoesOnToTheNextSheet)
{
    // 1048577 rows: the first sheet takes the caption plus 1048575 rows to fill all 1048576 sheet
    // rows, and the second sheet takes the caption plus the last 2 rows.
    const Numbers model(1048575 + 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daftar.xlsx"));
    ASSERT_TRUE(writeXlsx(model, path));
    const auto first = readXlsxCells(path, 1), second = readXlsxCells(path, 2);
    EXPECT_EQ(first.value(QStringLiteral("A1")), QStringLiteral("NOPOK"));
    EXPECT_EQ(first.value(QStringLiteral("A1048576")), QStringLiteral("1048575"));
    EXPECT_EQ(second.value(QStringLiteral("A1")), QStringLiteral("NOPOK"));
    EXPECT_EQ(second.value(QStringLiteral("A2")), QStringLiteral("1048576"));
    EXPECT_EQ(second.value(QStringLiteral("A3")), QStringLiteral("1048577"));
    // Three cells mean the second sheet holds only its caption and the two overflow rows.
    EXPECT_EQ(second.size(), 3);
}

} // namespace
