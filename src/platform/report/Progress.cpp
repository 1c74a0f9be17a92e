#include "Progress.h"

#include <QApplication>
#include <QProgressDialog>

namespace platform::report {

namespace {
int &showAfter()
{
    static int ms = 1000;
    return ms;
}
// The program's windows are drawn again about this often while a job runs.
constexpr int EventsEveryMs = 40;
} // namespace

int ProgressWindow::showAfterMs() { return showAfter(); }
int ProgressWindow::setShowAfterMs(int ms) { return std::exchange(showAfter(), ms); }

ProgressWindow::ProgressWindow(const QString &label, Stop stop) : m_label(label), m_stop(stop)
{
    m_started.start();
    m_lastEvents.start();
}

ProgressWindow::~ProgressWindow() { delete m_dialog; }

void ProgressWindow::showWindow(int total)
{
    // Made only once it is needed: a short job makes no window at all.
    auto *dialog = new QProgressDialog(m_label, m_stop == Stop::Offered ? QStringLiteral("Batal") : QString(), 0,
                                       qMax(0, total), QApplication::activeWindow());
    dialog->setObjectName(QStringLiteral("reportprogress"));
    dialog->setWindowTitle(QStringLiteral("Mohon tunggu"));
    // Nothing else is clicked while the job runs; the window itself is the only way to stop it.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    if (m_stop == Stop::NotOffered)
        dialog->setCancelButton(nullptr);
    dialog->show();
    m_dialog = dialog;
}

bool ProgressWindow::step(int done, int total)
{
    if (m_stopped)
        return false;
    // The window shows as soon as the job has lasted long enough; then the
    // program's windows are drawn again every few dozen milliseconds.
    const bool due = !m_dialog && m_started.elapsed() >= showAfter();
    if (!due && m_lastEvents.elapsed() < EventsEveryMs)
        return true;
    m_lastEvents.restart();
    if (due)
        showWindow(total);
    if (m_dialog) {
        if (m_dialog->maximum() != qMax(0, total))
            m_dialog->setMaximum(qMax(0, total));
        m_dialog->setValue(qBound(0, done, qMax(0, total)));
        // The window is modal: the clerk's input reaches it alone.
        QCoreApplication::processEvents();
        if (m_stop == Stop::Offered && m_dialog->wasCanceled())
            m_stopped = true;
    } else {
        // Before the window shows, the program's windows are drawn but take no input.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return !m_stopped;
}

} // namespace platform::report
