/*
 * Checks the connection-settings file layer from byte scrambling up to the resolved data folder.
 * ScrambleText must be its own inverse, and saveConnectionSettings and loadConnectionSettings must
 * carry awkward values through the ini file unchanged. ReadIniValue must fall back to the caller's
 * default when a file or key is missing, and CheckIniFile and settingsFileFault must report the
 * first stray line. WriteIniValue must replace one key and keep the rest of the file. Each test
 * writes into its own QTemporaryDir.
 */
#include "services/IniFile.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ScrambleTextTest, ComplementsEveryByteAndUndoesItself)
{
    // Each byte is replaced by its complement, so 'a' (0x61) becomes 0x9E, and 'b' and 'c' follow
    // one below it.
    EXPECT_EQ(ScrambleText("abc"), QByteArray("\x9e\x9d\x9c"));
    EXPECT_EQ(ScrambleText(QByteArray()), QByteArray());
    // Complementing twice restores every byte, so multi-byte UTF-8, tabs, blanks and ini
    // punctuation all come back unchanged.
    for (const QByteArray &text : {QByteArray("abc"), QByteArray("pass_"),
                                   QByteArray("\xc3\xb1"
                                              "a b\t"),
                                   QByteArray("192.168.1.10:5432")})
        EXPECT_EQ(ScrambleText(ScrambleText(text)), text);
}

// Once scrambled, these values contain bytes the ini format would otherwise trim, quote or read as
// syntax, so only a file that keeps them exactly loads them back.
TEST(IniFileTest, ScrambledValuesSurviveARoundTrip)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/conf.ini");
    // Values whose scrambled bytes are blanks, quotes, a no-break space, invalid UTF-8 or ini punctuation.
    const QList<QString> values = {
        QStringLiteral("secret_"),  QStringLiteral("\u00df\u00dfx\u00df"), QStringLiteral("\"quoted\""),
        QStringLiteral("a=b;c[d]"), QStringLiteral("Ñusa Dua 2026"),       QStringLiteral(" lead and trail "),
        QStringLiteral("ÿ\u07ff"),
    };
    // All four text fields get the same value, and the one file is overwritten on each pass, so
    // each load sees only the latest save.
    for (const QString &v : values) {
        ConnectionSettings s{v, v, v, v, QStringLiteral("/srv/DataAplikasi")};
        // An empty message means the save succeeded; the streamed value names the failing case.
        ASSERT_EQ(saveConnectionSettings(s, file), QString()) << v.toStdString();
        const ConnectionSettings back = loadConnectionSettings(file);
        EXPECT_EQ(back.host, v);
        EXPECT_EQ(back.password, v);
        EXPECT_EQ(back.path, QStringLiteral("/srv/DataAplikasi"));
    }
}

TEST(IniFileTest, MissingOrDamagedFileGivesDefaults)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/conf.ini");
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("koneksi"), QStringLiteral("path"), "dflt"), QByteArray("dflt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content starts with a NUL byte, so the length is passed explicitly; sizeof minus one
    // drops only the literal's terminator.
    static const char damaged[] = "\x00\xff garbage [koneksi\n=novalue\npath\n[koneksi]\nhostname=\nother=1\n";
    f.write(damaged, sizeof damaged - 1);
    f.close();
    // The only path line has no '=', and the earlier header is unclosed, so the default comes
    // back.
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("koneksi"), QStringLiteral("path"), "dflt"), QByteArray("dflt"));
    // The upper-case section name yields the default; in this file the only hostname key has an
    // empty value.
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("KONEKSI"), QStringLiteral("hostname"), "h"), QByteArray("h"));
    // Damaged lines before a proper section do not stop a later key from being read.
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("koneksi"), QStringLiteral("other")), QByteArray("1"));
    const ConnectionSettings s = loadConnectionSettings(file);
    EXPECT_TRUE(s.host.isEmpty());
    EXPECT_TRUE(s.path.isEmpty());
}

TEST(IniFileTest, AFileThatIsNoIniFileIsToldByItsFirstStrayLine)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/conf.ini");
    int line = -1;
    // A missing file counts as readable: the defaults apply and there is no fault text.
    EXPECT_TRUE(CheckIniFile(file, &line)); // missing: the defaults hold
    EXPECT_EQ(settingsFileFault(file), QString());
    const struct {
        QByteArray content;
        int badLine; // 0: the file reads as settings
    } cases[] = {
        {"", 0},
        {"\xEF\xBB\xBF[koneksi]\r\n; komentar\r\n# juga\r\n\r\nhostname=\x9e\x9d\r\n  path = /srv/DataAplikasi \r\n",
         0},
        {"[koneksi]\npath=/srv\nsekadar teks\n", 3},
        {"\x89PNG\r\n\x1a\n", 1},
        {QByteArray("[koneksi]\nhostname=ab\0cd\n", 25), 2},
        {"=tanpa kunci\n", 1},
    };
    for (const auto &c : cases) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        // The result is true exactly when there is no bad line, and the reported line number is
        // 1-based, for example 3 for the bare text after two good lines.
        EXPECT_EQ(CheckIniFile(file, &line), c.badLine == 0) << c.content.toStdString();
        EXPECT_EQ(line, c.badLine) << c.content.toStdString();
        const QString fault = settingsFileFault(file);
        if (c.badLine == 0)
            EXPECT_EQ(fault, QString());
        else
            EXPECT_EQ(fault, QStringLiteral("Berkas pengaturan %1 tidak dapat dibaca sebagai pengaturan: baris %2 "
                                            "bukan bagian, kunci atau komentar.")
                                 .arg(QDir::toNativeSeparators(file))
                                 .arg(c.badLine));
    }
}

// The file has CRLF endings and two sections that both contain path, so replacing koneksi's path
// must leave lain's value alone.
TEST(IniFileTest, WritingKeepsOtherSectionsAndReplacesTheKey)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/conf.ini");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[lain]\r\npath=x\r\n[koneksi]\r\npath=old\r\n");
    f.close();
    ASSERT_TRUE(WriteIniValue(file, QStringLiteral("koneksi"), QStringLiteral("path"), "new"));
    ASSERT_TRUE(WriteIniValue(file, QStringLiteral("koneksi"), QStringLiteral("hostname"), "h"));
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("lain"), QStringLiteral("path")), QByteArray("x"));
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("koneksi"), QStringLiteral("path")), QByteArray("new"));
    EXPECT_EQ(ReadIniValue(file, QStringLiteral("koneksi"), QStringLiteral("hostname")), QByteArray("h"));
    // A value containing a newline would become two lines, so the write is refused.
    EXPECT_FALSE(WriteIniValue(file, QStringLiteral("koneksi"), QStringLiteral("path"), "two\nlines"));
}

TEST(IniFileTest, UnwritableFileIsReported)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/no/such/folder/conf.ini");
    ConnectionSettings s{QStringLiteral("h"), QStringLiteral("d"), QStringLiteral("u"), QStringLiteral("p"), QString()};
    // The parent folders do not exist, so the save reports a non-empty message.
    EXPECT_FALSE(saveConnectionSettings(s, file).isEmpty());
}

TEST(DataPathTest, OneDefaultAndRelativeToTheProgramFolder)
{
    const QString app = QStringLiteral("/opt/tavelka/");
    const struct {
        const char *stored;
        const char *expected;
    } cases[] = {
        {"", "/opt/tavelka/DataAplikasi/"},
        {"   ", "/opt/tavelka/DataAplikasi/"},
        {"DataAplikasi\\", "/opt/tavelka/DataAplikasi/"},
        {"data/DataAplikasi", "/opt/tavelka/data/DataAplikasi/"},
        {"/srv/kantor/DataAplikasi", "/srv/kantor/DataAplikasi/"},
        {"/srv/kantor/DataAplikasi/", "/srv/kantor/DataAplikasi/"},
    };
    // An empty or blank stored path becomes DataAplikasi under the program folder. Backslashes
    // become slashes, a relative path is appended to the program folder and an absolute one is
    // kept. In every case the result ends with one slash.
    for (const auto &c : cases)
        EXPECT_EQ(resolveDataPath(app, QString::fromLatin1(c.stored)), QString::fromLatin1(c.expected)) << c.stored;
}

} // namespace
