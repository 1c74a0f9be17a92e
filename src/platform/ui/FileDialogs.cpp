/*
 * Both public functions go through one helper that builds Qt's own file dialog, sets its mode and
 * its Indonesian labels by purpose, runs it modally and returns the first selected path, or an
 * empty string.
 */
#include "FileDialogs.h"

#include <QFileDialog>

namespace platform::ui {

namespace {

enum class Purpose { Save, Folder };

QString ask(QWidget *parent, Purpose purpose, const QString &title, const QString &start, const QString &filter)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setObjectName(QStringLiteral("filedialog"));
    // Qt's own dialog is needed because the labels set below apply only to it, not to a native
    // one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    switch (purpose) {
    case Purpose::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the clerk type the name of a file that does not exist yet.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Simpan"));
        break;
    case Purpose::Folder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        // ShowDirsOnly hides files from the list, so that only folders can be chosen.
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Pilih"));
        break;
    }
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Lihat di:"));
    dialog.setLabelText(QFileDialog::FileName,
                        purpose == Purpose::Folder ? QStringLiteral("Nama folder:") : QStringLiteral("Nama file:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Jenis file:"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Batal"));
    // A cancelled dialog and an accepted one with nothing selected both give the empty string
    // callers take as "cancelled".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString askSaveFile(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    return ask(parent, Purpose::Save, title, suggested, filter);
}

QString askFolder(QWidget *parent, const QString &title, const QString &folder)
{
    // A folder dialog has no file types, so no filter.
    return ask(parent, Purpose::Folder, title, folder, QString());
}

} // namespace platform::ui
