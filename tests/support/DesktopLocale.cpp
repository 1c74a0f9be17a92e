/*
 * Lets tests check that the Indonesian locale exists, give a child process an environment that
 * resolves to it, and switch this process's message language to it for one scope.
 */
#include "support/DesktopLocale.h"

#include <clocale>
#include <locale.h>

namespace testsupport {

bool indonesianLocaleInstalled()
{
    // A throwaway locale object tests availability without changing the process's current locale.
    const locale_t probe = newlocale(LC_ALL_MASK, IndonesianDesktop, locale_t(nullptr));
    if (!probe)
        return false;
    freelocale(probe);
    return true;
}

QProcessEnvironment onIndonesianDesktop(QProcessEnvironment env)
{
    for (const QString &name : env.keys())
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
            env.remove(name);
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(IndonesianDesktop));
    return env;
}

IndonesianSystemMessages::IndonesianSystemMessages() : m_before(std::setlocale(LC_MESSAGES, nullptr))
{
    m_holds = std::setlocale(LC_MESSAGES, IndonesianDesktop) != nullptr;
}

IndonesianSystemMessages::~IndonesianSystemMessages() { std::setlocale(LC_MESSAGES, m_before.constData()); }

} // namespace testsupport
