#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

namespace testsupport {

// The locale of an office desktop installed in Indonesian. The C library
// answers in it ("Koneksi ditolak") and, unless the program says otherwise,
// writes numbers with a decimal comma.
inline constexpr char IndonesianDesktop[] = "id_ID.UTF-8";

// Whether this system has that locale (scripts/setup.sh makes it).
bool indonesianLocaleInstalled();

// `env` as a process started from that desktop sees it: LANG names the
// locale, and no LC_ variable or LANGUAGE of the test's own run overrides it.
QProcessEnvironment onIndonesianDesktop(QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

// While it lives, the C library of this process writes its messages (a
// system error's text) in Indonesian, as under that desktop, whatever
// locale the test run has; the earlier one is restored afterwards.
class IndonesianSystemMessages {
public:
    IndonesianSystemMessages();
    ~IndonesianSystemMessages();
    IndonesianSystemMessages(const IndonesianSystemMessages &) = delete;
    IndonesianSystemMessages &operator=(const IndonesianSystemMessages &) = delete;
    bool holds() const { return m_holds; }

private:
    QByteArray m_before;
    bool m_holds = false;
};

} // namespace testsupport
