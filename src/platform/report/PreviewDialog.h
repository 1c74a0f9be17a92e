#pragma once

#include "Document.h"
#include "Progress.h"

#include <QDialog>

class QLabel;
class QComboBox;
class QScrollArea;

namespace platform::report {

// The preview window: one page at a time, painted when it is shown, so a
// long report opens at once.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(const Document &doc, QWidget *parent = nullptr);
    int currentPage() const { return m_page; }
    void showPage(int page);

private:
    void print();
    void savePdf();
    void exportExcel();
    using Writer = std::function<bool(const Document &, const QString &, const Progress &)>;
    // Asks for a file name (in the home folder by default) and writes the
    // document there, with `working` in the progress window of a long write.
    void saveAs(const QString &title, const QString &extension, const QString &filter, const QString &working,
                const Writer &write);
    void refresh();

    const Document &m_doc;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel *m_pageLabel;
    QLabel *m_image;
    QComboBox *m_zoomBox;
    QScrollArea *m_scroll;
};

} // namespace platform::report
