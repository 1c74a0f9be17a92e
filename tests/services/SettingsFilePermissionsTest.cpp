#include "services/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// conf.ini holds the server password, merely scrambled: only its owner may read it.
TEST(SettingsFilePermissionsTest, TheSettingsFileIsWrittenForItsOwnerAlone)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/conf.ini");
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const ConnectionSettings s{
        QStringLiteral("10.0.0.5"), QStringLiteral("pajakdb"), QStringLiteral("kasir"), QStringLiteral("rahasia"), {}};

    ASSERT_EQ(saveConnectionSettings(s, file), QString());
    EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);

    // A file that others could read before is closed to them when written again.
    ASSERT_TRUE(QFile::setPermissions(file, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(saveConnectionSettings(s, file), QString());
    EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

} // namespace
