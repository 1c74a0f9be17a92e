/*
 * A modal dialog for editing a report template as text, with a rendered preview of its pages
 * beside it. The constructor loads the file at the given path, or a minimal empty report when the
 * path is empty or unreadable. Each text change restarts a 600 ms single-shot timer; when it
 * fires, refreshPreview parses and renders the template and shows the current page. save writes
 * the text back, first asking for a file name when the dialog started without one.
 * OpenReportSetting opens the dialog on the currently loaded template.
 */
#include "office/ReportSetting.h"

#include "platform/report/Paint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "services/ReportHost.h"
#include "services/ShellState.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

using namespace platform::report;
using platform::ui::named;
using platform::ui::namedButton;

namespace {
// The starting text for a new template: one A4 portrait page with margins of 10 on each side and
// no content.
const char *const EmptyReport =
    "<Report font=\"Arial\" size=\"10\">\n"
    "  <Page paper=\"A4\" orientation=\"portrait\" left=\"10\" top=\"10\" right=\"10\" bottom=\"10\"/>\n"
    "</Report>\n";
}

TReportSetting::TReportSetting(const QString &path, QWidget *parent) : QDialog(parent), m_path(path)
{
    setObjectName(QStringLiteral("frxDesigner1"));
    setWindowTitle(QStringLiteral("Setting Report - %1")
                       .arg(path.isEmpty() ? QStringLiteral("(baru)") : QFileInfo(path).fileName()));

    m_text = named<QPlainTextEdit>(this, "edtemplate");
    m_text->setFont(QFont(QStringLiteral("Monospace")));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFile f(path);
    // A file that cannot be opened falls back to the empty report, and no message is shown.
    m_text->setPlainText(!path.isEmpty() && f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll())
                                                                        : QString::fromLatin1(EmptyReport));

    m_image = named<QLabel>(this, "imgpreview");
    m_image->setAlignment(Qt::AlignCenter);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_image);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    m_status = named<QLabel>(this, "lblstatus");
    m_status->setWordWrap(true);
    m_pageLabel = new QLabel(this);
    auto *prior = new QPushButton(QStringLiteral("<"), this);
    auto *next = new QPushButton(QStringLiteral(">"), this);
    // The buttons only step by one page. showPage clamps the index, so pressing past either end
    // stays on the first or last page.
    connect(prior, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });

    auto *right = new QWidget(this);
    auto *nav = new QHBoxLayout;
    nav->addWidget(prior);
    nav->addWidget(m_pageLabel);
    nav->addWidget(next);
    nav->addStretch();
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addLayout(nav);
    rightLayout->addWidget(scroll);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_text);
    splitter->addWidget(right);

    auto *saveButton = namedButton(this, "btsimpan", QStringLiteral("&Simpan"));
    auto *closeButton = namedButton(this, "btkeluar", QStringLiteral("&Keluar"));
    connect(saveButton, &QPushButton::clicked, this, &TReportSetting::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    // Wide for the text and the page side by side, within the main window on a small screen.
    resize(QSize(1200, 800).boundedTo(platform::ui::Frame::dialogRoom()));
    platform::ui::Frame::centreOnMainWindow(this);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(600);
    connect(m_timer, &QTimer::timeout, this, &TReportSetting::refreshPreview);
    // Each edit restarts the timer, so the preview is rebuilt only after typing pauses for 600 ms,
    // not after every keystroke.
    connect(m_text, &QPlainTextEdit::textChanged, m_timer, qOverload<>(&QTimer::start));
    // The first preview is built at once, without waiting for the timer.
    refreshPreview();
}

void TReportSetting::refreshPreview()
{
    // Stopping the timer stops a pending timeout from rendering the same text again when
    // refreshPreview was called directly.
    m_timer->stop();
    const QString name = m_path.isEmpty() ? QStringLiteral("(baru)") : QFileInfo(m_path).fileName();
    // parseTemplate is given the template's own folder, or the "template" folder under the data
    // path for an unsaved template.
    const QString folder =
        m_path.isEmpty() ? shellState().DataPath + QStringLiteral("template") : QFileInfo(m_path).absolutePath();
    try {
        m_doc = RenderFromReportDatasets(parseTemplate(m_text->toPlainText().toUtf8(), name, folder));
        m_status->setText(QStringLiteral("%1 halaman").arg(m_doc->pageCount()));
    } catch (const ReportError &e) {
        m_doc.reset();
        m_status->setText(e.message());
    }
    // m_page carries over between refreshes, so the preview stays on the page being viewed,
    // clamped if the new document is shorter.
    showPage(m_page);
}

void TReportSetting::showPage(int page)
{
    if (!m_doc) {
        m_pageLabel->clear();
        return;
    }
    // With no pages the upper bound is qMax(0, -1) = 0, so m_page becomes 0 and the label reads
    // "Halaman 0 dari 2" with 0 for both numbers. With 3 pages, a request for page 5 is clamped to
    // index 2 and shown as page 3.
    m_page = qBound(0, page, qMax(0, m_doc->pageCount() - 1));
    m_pageLabel->setText(
        QStringLiteral("Halaman %1 dari %2").arg(m_doc->pageCount() ? m_page + 1 : 0).arg(m_doc->pageCount()));
    m_image->setPixmap(QPixmap::fromImage(pageImage(*m_doc, m_page, 72)));
}

bool TReportSetting::save()
{
    // The path is chosen only once. After a file is picked, m_path stays set, even if the write
    // then fails, so later saves go to the same file without asking.
    if (m_path.isEmpty()) {
        m_path = platform::ui::askSaveFile(this, QStringLiteral("Simpan template"),
                                           shellState().DataPath + QStringLiteral("template"));
        if (m_path.isEmpty())
            return false;
    }
    QSaveFile f(m_path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the existing template intact.
    if (!f.open(QIODevice::WriteOnly) || f.write(m_text->toPlainText().toUtf8()) < 0 || !f.commit()) {
        platform::ui::Messages::error(QStringLiteral("%1 tidak dapat ditulis: %2").arg(m_path, f.errorString()));
        return false;
    }
    return true;
}

void OpenReportSetting()
{
    // exec blocks until the dialog closes. The result of any save is not used here.
    TReportSetting editor(LoadedTemplatePath(), QApplication::activeWindow());
    editor.exec();
}
