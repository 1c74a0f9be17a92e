/*
 * A line edit and a "..." button sit in a margin-less row, and focus is handed to the edit. A
 * clerk's keystrokes emit changed, and the end of editing emits left. A folder picked through the
 * button emits both, so a listener handles a pick as it does a typed path. path() reads with
 * forward slashes, while setPath shows native separators.
 */
#include "FolderPicker.h"

#include "FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace platform::ui {

FolderPicker::FolderPicker(QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("path"));
    m_browse = new QToolButton(this);
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setText(QStringLiteral("..."));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_browse);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textEdited, this, &FolderPicker::changed);
    connect(m_edit, &QLineEdit::editingFinished, this, &FolderPicker::left);
    // Cancelling the dialog leaves the path as it was and emits nothing.
    connect(m_browse, &QToolButton::clicked, this, [this] {
        const QString chosen = askFolder(this, QStringLiteral("Pilih Folder"), path());
        if (chosen.isEmpty())
            return;
        // setPath does not raise textEdited, so both signals are emitted here by hand.
        setPath(chosen);
        emit changed();
        emit left();
    });
}

QString FolderPicker::path() const
{
    QString p = QDir::fromNativeSeparators(m_edit->text().trimmed());
    // Trailing slashes are dropped so that folderName finds the last part, e.g. "D:\Arsip\" reads
    // as "D:/Arsip"; the size check keeps a lone "/".
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// For example "D:/Arsip/Pajak" gives "Pajak".
QString FolderPicker::folderName() const { return QFileInfo(path()).fileName(); }

void FolderPicker::setPath(const QString &path) { m_edit->setText(QDir::toNativeSeparators(path)); }

} // namespace platform::ui
