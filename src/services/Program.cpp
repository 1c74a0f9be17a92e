#include "services/Program.h"

#include <QLocale>

Program::Program(int &argc, char **argv) : platform::ui::Application(argc, argv)
{
    setApplicationName(QStringLiteral("Sim Tavelka Bentaran"));
    setApplicationDisplayName(QStringLiteral("Sim Tavelka Bentaran"));
    setOrganizationName(QStringLiteral("Kota Bentaran"));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
}
