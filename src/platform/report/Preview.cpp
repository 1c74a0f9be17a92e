/*
 * Shows a prepared document in one of two ways: a test interceptor receives it, or a modal preview
 * dialog paints it one page at a time. The dialog's buttons print through Qt's print dialog, save
 * a PDF or export Excel. The last two share saveAs, which asks for a path and runs a writer under
 * a ProgressWindow, turning a ReportError into a message. Page buttons and the zoom box all go
 * through showPage and refresh, which clamp the page and repaint both the label and the page
 * image.
 */
#include "Preview.h"

#include <utility>

#include "Export.h"
#include "Paint.h"
#include "PreviewDialog.h"
#include "Progress.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace platform::report {

namespace {
// A function-local static, so the interceptor is created on first use and one instance is shared
// by show and setInterceptor.
Preview::Interceptor &interceptor()
{
    static Preview::Interceptor i;
    return i;
}
} // namespace

// std::exchange stores the new interceptor and returns the old one, so a test can put the earlier
// one back when it is done.
Preview::Interceptor Preview::setInterceptor(Interceptor i) { return std::exchange(interceptor(), std::move(i)); }

void Preview::show(const Document &doc)
{
    // When an interceptor is set, it gets the document and no dialog is built or shown.
    if (interceptor()) {
        interceptor()(doc);
        return;
    }
    PreviewDialog dialog(doc, QApplication::activeWindow());
    platform::ui::Frame::centreOnMainWindow(&dialog);
    dialog.exec();
}

PreviewDialog::PreviewDialog(const Document &doc, QWidget *parent) : QDialog(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("reportpreview"));
    setWindowTitle(QStringLiteral("Pratinjau - %1").arg(doc.title));
    auto *bar = new QHBoxLayout;
    // Each button gets an object name and does not become the default button for Enter. It is
    // added to the bar in call order, so the order of the calls below is the order on screen.
    auto button = [&](const char *name, const QString &caption, auto slot) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("btprint", QStringLiteral("&Cetak"), &PreviewDialog::print);
    button("btpdf", QStringLiteral("Simpan &PDF"), &PreviewDialog::savePdf);
    button("btexcel", QStringLiteral("Export &Excel"), &PreviewDialog::exportExcel);
    bar->addSpacing(16);
    button("btfirst", QStringLiteral("|<"), [this] { showPage(0); });
    // No bounds check here: showPage clamps, so pressing < on the first page stays on page 0.
    button("btprior", QStringLiteral("<"), [this] { showPage(m_page - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblhalaman"));
    bar->addWidget(m_pageLabel);
    button("btnext", QStringLiteral(">"), [this] { showPage(m_page + 1); });
    button("btlast", QStringLiteral(">|"), [this] { showPage(m_doc.pageCount() - 1); });
    m_zoomBox = new QComboBox(this);
    // The item data is the scale factor: the entry 75% carries 0.75.
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    // Index 2 is the 100% entry, matching m_zoom's starting 1.0. It is set before the connect
    // below, so this change does not call refresh.
    m_zoomBox->setCurrentIndex(2);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, [this] {
        m_zoom = m_zoomBox->currentData().toDouble();
        refresh();
    });
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    button("btclose", QStringLiteral("&Tutup"), &QDialog::accept);

    m_image = new QLabel(this);
    m_image->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_image);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    // An A4 page at full width where the screen has room, within the main window otherwise.
    resize(QSize(900, 1000).boundedTo(platform::ui::Frame::dialogRoom()));
    // Runs last because refresh writes to m_pageLabel and m_image, which must exist by now.
    showPage(0);
}

void PreviewDialog::showPage(int page)
{
    // Clamped to 0 .. pageCount-1, with qMax keeping the upper bound at 0 for an empty document.
    // So page 5 of a 3-page document becomes 2, and any page of an empty one becomes 0.
    m_page = qBound(0, page, qMax(0, m_doc.pageCount() - 1));
    refresh();
}

void PreviewDialog::refresh()
{
    // With no pages, the label reads page 0 of 0 rather than page 1 of 0.
    m_pageLabel->setText(
        QStringLiteral("Halaman %1 dari %2").arg(m_doc.pageCount() ? m_page + 1 : 0).arg(m_doc.pageCount()));
    if (m_doc.pageCount() == 0) {
        // An empty document still gets an image at the current zoom, asking pageImage for page -1.
        QImage blank = pageImage(m_doc, -1, 96 * m_zoom);
        m_image->setPixmap(QPixmap::fromImage(blank));
        return;
    }
    // The resolution is 96 dpi times the zoom: at 150% the page is painted at 144 dpi.
    m_image->setPixmap(QPixmap::fromImage(pageImage(m_doc, m_page, 96 * m_zoom)));
}

void PreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The range offered starts as the whole document, and is at least page 1 even for an empty
    // one.
    printer.setFromTo(1, qMax(1, m_doc.pageCount()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Qt's printing cannot take back the pages it has painted (ending the
    // painter sends them to the printer), so a print is not stopped half-way:
    // its window shows how far it is, without "Batal".
    ProgressWindow progress(QStringLiteral("Mencetak laporan..."), ProgressWindow::Stop::NotOffered);
    // Paints the page range the printer holds after the dialog, feeding the progress window's
    // callback.
    paintDocument(printer, m_doc, printer.fromPage(), printer.toPage(), progress.progress());
}

void PreviewDialog::savePdf()
{
    saveAs(QStringLiteral("Simpan PDF"), QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"),
           QStringLiteral("Menyimpan PDF..."), [](const Document &doc, const QString &path, const Progress &progress) {
               return writePdf(doc, path, progress);
           });
}

void PreviewDialog::exportExcel()
{
    saveAs(QStringLiteral("Export Excel"), QStringLiteral(".xlsx"), QStringLiteral("Excel (*.xlsx)"),
           QStringLiteral("Menulis file Excel..."),
           [](const Document &doc, const QString &path, const Progress &progress) {
               return writeXlsx(doc, path, progress);
           });
}

void PreviewDialog::saveAs(const QString &title, const QString &extension, const QString &filter,
                           const QString &working, const Writer &write)
{
    // The suggestion is the title's base name plus the extension, in the home folder. For example,
    // the title "Kas.harian" gives Kas.pdf, since completeBaseName drops the last suffix.
    const QString suggested = QDir::home().filePath(QFileInfo(m_doc.title).completeBaseName() + extension);
    const QString path = platform::ui::askSaveFile(this, title, suggested, filter);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    try {
        // The window lives inside the try, so it is destroyed, with its dialog, before any error
        // message is shown.
        ProgressWindow progress(working);
        write(m_doc, path, progress.progress()); // stopped: nothing written, nothing to say
    } catch (const ReportError &e) {
        // Only ReportError is turned into a message; any other exception leaves this method.
        platform::ui::Messages::error(e.message());
    }
}

} // namespace platform::report
