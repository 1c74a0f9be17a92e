#pragma once

#include "Document.h"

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
    // Asks for a file name (in the home folder by default) and writes the document there.
    void saveAs(const QString &title, const QString &extension, const QString &filter,
                void (*write)(const Document &, const QString &));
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
