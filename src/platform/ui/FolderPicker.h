#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform::ui {

// A folder picker: the folder's full path in an edit and a button that opens
// the system's folder dialog. Its two readings are the full path and the
// folder's own name.
class FolderPicker : public QWidget {
    Q_OBJECT
public:
    explicit FolderPicker(QWidget *parent = nullptr);
    QString path() const;
    QString folderName() const;
    void setPath(const QString &path);
    QLineEdit *edit() const { return m_edit; }

signals:
    void changed();
    // The operator left the picker (finished typing or chose a folder).
    void left();

private:
    QLineEdit *m_edit;
    QToolButton *m_browse;
};

} // namespace platform::ui
