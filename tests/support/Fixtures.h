#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "support/PreviewCapture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class Tformutama;
class Tdm;

namespace testsupport {

// What a message box showed.
struct ShownMessage {
    platform::ui::MessageKind kind;
    QString text;
};

// Answers the program's message boxes from a script and records them.
class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    // The answers to the next questions, in order. A question without a scripted answer fails the test.
    void answer(std::initializer_list<bool> answers);
    const QList<ShownMessage> &shown() const { return m_shown; }
    QStringList texts() const;
    QStringList questions() const;
    bool contains(const QString &text) const { return texts().contains(text); }
    void clear() { m_shown.clear(); }

private:
    QList<ShownMessage> m_shown;
    QList<bool> m_answers;
    platform::ui::Messages::Responder m_previous;
};

// A fresh database per test: an embedded SQLite file in a temporary program
// folder, or, when TAVELKA_TEST_PG names a server ("host:port"), a new
// PostgreSQL database on it, dropped afterwards. The program folder holds a
// conf.ini that names that database, so the program's own ConnectDatabase
// finds it.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool onPostgres() const { return !m_pgDatabase.isEmpty(); }
    QString appPath() const;
    QString confIni() const;
    // The settings that reach this test's database.
    struct Settings {
        QString host, database, user, password;
    };
    Settings settings() const { return m_settings; }
    // Connects both connections as a login does.
    void connectBoth();
    // Runs a statement on conn_record with values bound by position (:p0, :p1 ...).
    int exec(const QString &sql, const QVariantList &values = {});
    // The first column of the first row of a select on conn_record.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    // The rows of a select on conn_record, a line per row, its cells as a clerk
    // reads them (empty for NULL) with "|" between them.
    QStringList rowsAsText(const QString &sql, const QVariantList &values = {});
    // What a reading in progress holds, on either engine. On the server: the
    // sessions on this test's database, asked until there are `expected`
    // (a session that ended leaves the server's list a moment later) or five
    // seconds have passed. On the embedded file: whether the log's pages can
    // all be written back, which a reader's view of the database prevents
    // while it reads.
    int serverSessions(int expected);
    bool logWrittenBack();
    // Makes every later INSERT (or UPDATE, DELETE) on the table fail on the
    // server, so a test can break the second write of an operation and check
    // that nothing of the first stayed.
    void failWritesTo(const QString &table, const QString &operation = QStringLiteral("INSERT"));
    // Takes back the failure that failWritesTo(table, operation) injected.
    void stopFailingWritesTo(const QString &table, const QString &operation = QStringLiteral("INSERT"));

    MessageScript messages;
    // Every message shown so far, a line each (for a failing assertion's text).
    QString shownMessages() const { return messages.texts().join(QLatin1Char('\n')); }
    // Every preview of the test (none blocks on a dialog).
    PreviewCapture previews;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pgDatabase;
    Settings m_settings;
};

// A DbTest with the main window shown and the data module created.
class MainWindowTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    Tformutama *main = nullptr;
    Tdm *dataModule = nullptr;
};

// The named child of a widget tree; fails the test when absent.
template <class T> T *child(QObject *parent, const QString &name)
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    EXPECT_NE(found, nullptr) << "no child named " << name.toStdString();
    return found;
}

// Lets deferred deletions and queued events run.
void processEvents();

} // namespace testsupport

// Prints QStrings in assertion failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
