#include "Messages.h"

#include "Frame.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>
#include <utility>

namespace platform::ui {

namespace {
Messages::Responder &responder()
{
    static Messages::Responder r;
    return r;
}

// The Indonesian texts of Qt's own button captions and file dialogs.
class ButtonTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const struct {
            const char *context, *source, *text;
        } texts[] = {
            {"QPlatformTheme", "OK", "OK"},
            {"QPlatformTheme", "&Yes", "&Ya"},
            {"QPlatformTheme", "&No", "&Tidak"},
            {"QPlatformTheme", "Cancel", "Batal"},
            {"QMessageBox", "Show Details...", "Tampilkan Rincian..."},
            {"QMessageBox", "Hide Details...", "Sembunyikan Rincian..."},
            // The file dialogs: what their own label texts (FileDialogs.cpp) do not reach.
            {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 sudah ada.\nGanti file itu?"},
            {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
             "%1\nFolder tidak ditemukan.\nPeriksa kembali nama folder yang diberikan."},
            {"QFileDialog", "Are you sure you want to delete '%1'?", "Yakin akan menghapus '%1'?"},
            {"QFileDialog", "&Rename", "&Ganti Nama"},
            {"QFileDialog", "&Delete", "&Hapus"},
            {"QFileDialog", "Show &hidden files", "Tampilkan file &tersembunyi"},
            {"QFileDialog", "&New Folder", "Folder &Baru"},
            {"QFileDialog", "New Folder", "Folder Baru"},
            {"QFileDialog", "Back", "Kembali"},
            {"QFileDialog", "Forward", "Maju"},
            {"QFileDialog", "Parent Directory", "Folder Induk"},
            {"QFileDialog", "Create New Folder", "Buat Folder Baru"},
            {"QFileDialog", "List View", "Daftar"},
            {"QFileDialog", "Detail View", "Rincian"},
            {"QFileDialog", "All Files (*)", "Semua File (*)"},
            {"QFileDialog", "Directory:", "Folder:"},
            {"QFileDialog", "My Computer", "Komputer"},
            {"QFileDialog", "Recent Places", "Tempat Terakhir"},
            {"QFileSystemModel", "Name", "Nama"},
            {"QFileSystemModel", "Size", "Ukuran"},
            {"QFileSystemModel", "Type", "Jenis"},
            {"QFileSystemModel", "Date Modified", "Tanggal Diubah"},
            {"QFileSystemModel", "Kind", "Jenis"},
        };
        for (const auto &t : texts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.text);
        return {};
    }
};
} // namespace

void Messages::installButtonTexts()
{
    static ButtonTexts texts;
    static const bool installed = QCoreApplication::installTranslator(&texts);
    Q_UNUSED(installed);
}

Messages::Responder Messages::setResponder(Responder r) { return std::exchange(responder(), std::move(r)); }

std::unique_ptr<QMessageBox> Messages::box(MessageKind kind, const QString &text, const QString &detail,
                                           QWidget *parent)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (kind) {
    case MessageKind::Plain:
        break;
    case MessageKind::Information:
        icon = QMessageBox::Information;
        break;
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageKind::Error:
        icon = QMessageBox::Critical;
        break;
    case MessageKind::Question:
        icon = QMessageBox::Question;
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    }
    auto b = std::make_unique<QMessageBox>(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    b->setDefaultButton(kind == MessageKind::Question ? QMessageBox::No : QMessageBox::Ok);
    if (!detail.isEmpty())
        b->setDetailedText(detail);
    return b;
}

bool Messages::dispatch(MessageKind kind, const QString &text, const QString &detail)
{
    if (responder())
        return responder()(kind, text);
    const auto shown = box(kind, text, detail, QApplication::activeWindow());
    Frame::centreOnMainWindow(shown.get());
    return shown->exec() == QMessageBox::Yes;
}

void Messages::show(const QString &text) { dispatch(MessageKind::Plain, text); }
void Messages::information(const QString &text) { dispatch(MessageKind::Information, text); }
void Messages::warning(const QString &text) { dispatch(MessageKind::Warning, text); }
void Messages::error(const QString &text, const QString &detail) { dispatch(MessageKind::Error, text, detail); }
bool Messages::ask(const QString &text) { return dispatch(MessageKind::Question, text); }

} // namespace platform::ui
