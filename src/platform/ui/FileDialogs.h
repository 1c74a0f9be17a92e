#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

// The program's file dialogs: Qt's own dialog rather than the system's, so
// that its labels, buttons and questions read in Indonesian on every system
// (Qt ships no Indonesian texts of its own). Each returns the chosen path, or
// empty when the clerk cancelled.

// Where to save: `suggested` is the file offered, `filter` e.g. "PDF (*.pdf)".
// Replacing an existing file is asked first.
QString askSaveFile(QWidget *parent, const QString &title, const QString &suggested, const QString &filter = {});
// Which folder, starting in `folder`.
QString askFolder(QWidget *parent, const QString &title, const QString &folder);

} // namespace platform::ui
