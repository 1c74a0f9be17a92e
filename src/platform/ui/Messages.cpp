#include "Messages.h"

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

// The Indonesian texts of Qt's own button captions.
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
    return box(kind, text, detail, QApplication::activeWindow())->exec() == QMessageBox::Yes;
}

void Messages::show(const QString &text) { dispatch(MessageKind::Plain, text); }
void Messages::information(const QString &text) { dispatch(MessageKind::Information, text); }
void Messages::warning(const QString &text) { dispatch(MessageKind::Warning, text); }
void Messages::error(const QString &text, const QString &detail) { dispatch(MessageKind::Error, text, detail); }
bool Messages::ask(const QString &text) { return dispatch(MessageKind::Question, text); }

} // namespace platform::ui
