#pragma once

#include "platform/report/Document.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTimer;

// The template editor of "Setting Report": the template's XML text on the
// left, its first pages filled from the current report datasets on the right,
// refreshed a moment after each change; "Simpan" writes the text back to the file.
class TReportSetting : public QDialog {
    Q_OBJECT
public:
    // `path`: the template file, empty for a new report.
    explicit TReportSetting(const QString &path, QWidget *parent = nullptr);

    const QString &path() const { return m_path; }
    // Prepares the preview from the text now (otherwise done shortly after typing stops).
    void refreshPreview();
    // The last prepared document, when the text could be filled.
    const std::optional<platform::report::Document> &document() const { return m_doc; }
    // Writes the text to the file; false after an error box.
    bool save();

private:
    void showPage(int page);

    QString m_path;
    QPlainTextEdit *m_text;
    QLabel *m_status;
    QLabel *m_image;
    QLabel *m_pageLabel;
    QTimer *m_timer;
    std::optional<platform::report::Document> m_doc;
    int m_page = 0;
};

// "Setting Report": the editor of the template last loaded (an empty report
// when none was loaded since the start), with a preview from the current datasets.
void OpenReportSetting();
