#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

namespace platform::report {

// How far a long job is (pages or rows done of all); false asks the job to
// stop, leaving nothing half-done.
using Progress = std::function<bool(int done, int total)>;

// The progress window of a long job of the report layer: preparing a preview,
// printing, writing a PDF, a workbook or a text file. It shows only when the
// job lasts more than about a second, keeps the program's windows drawn
// meanwhile, and offers "Batal" where the job can stop cleanly.
class ProgressWindow {
public:
    enum class Stop { Offered, NotOffered };
    explicit ProgressWindow(const QString &label, Stop stop = Stop::Offered);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // Moves the bar; false once the clerk pressed "Batal".
    bool step(int done, int total);
    Progress progress()
    {
        return [this](int done, int total) { return step(done, total); };
    }
    bool stopped() const { return m_stopped; }

    // How long a job runs before its window shows (1000 ms).
    static int showAfterMs();
    // Tests shorten it; returns the one replaced.
    static int setShowAfterMs(int ms);

private:
    void showWindow(int total);

    QString m_label;
    Stop m_stop;
    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_started, m_lastEvents;
    bool m_stopped = false;
};

} // namespace platform::report
