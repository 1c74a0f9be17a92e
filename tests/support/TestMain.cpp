/*
 * Entry point of the test program. It defaults Qt to the offscreen platform, sets up gtest before
 * the application object, fixes the application name and the Indonesian locale, and then runs
 * every test.
 */
#include "platform/ui/Application.h"

#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    platform::ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sim Tavelka Bentaran"));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    return RUN_ALL_TESTS();
}
