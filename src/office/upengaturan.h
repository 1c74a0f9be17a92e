#pragma once

#include "platform/ui/WorkWindow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
namespace platform::ui {
class FolderPicker;
}

// The settings window: the workstation's connection values and data folder,
// a connection test, and saving to conf.ini when closed after a change.
class Tformpengaturan : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformpengaturan(QWidget *parent = nullptr);

    QString DbHost, DbName, DbUser, DbPassword;

    // "Test": tries the typed values on a throwaway connection.
    void testConnection();
    bool isChanged() const { return m_changed; }

protected:
    void aboutToClose() override;

private:
    void load();
    void save();
    void folderLeft();

    QLineEdit *editserver, *editdb, *edituser, *editpass;
    platform::ui::FolderPicker *dir;
    bool m_changed = false;
};
