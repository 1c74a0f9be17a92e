/*
 * Sends every message through dispatch: an installed responder gets the kind and text and gives
 * the answer; otherwise box builds a QMessageBox for the kind, which is kept centred on the main
 * window and run modally. Only a question gets Yes and No buttons, so only a question can make
 * dispatch return true; the other kinds ignore the result.
 */
#include "Messages.h"

#include "Frame.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace platform::ui {

namespace {
Messages::Responder &responder()
{
    // Empty until setResponder installs one, so the real boxes are shown by default.
    static Messages::Responder r;
    return r;
}
} // namespace

// The previous responder is handed back so a test can put it back when it ends.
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
    // A question defaults to No, so pressing Enter answers No.
    b->setDefaultButton(kind == MessageKind::Question ? QMessageBox::No : QMessageBox::Ok);
    // An empty detail leaves the box without a details section.
    if (!detail.isEmpty())
        b->setDetailedText(detail);
    return b;
}

bool Messages::dispatch(MessageKind kind, const QString &text, const QString &detail)
{
    // The responder never sees the detail text.
    if (responder())
        return responder()(kind, text);
    // The unique_ptr deletes the box once exec returns.
    const auto shown = box(kind, text, detail, QApplication::activeWindow());
    // Kept centred rather than centred once, since unfolding the details changes the box's size.
    Frame::keepCentredOnMainWindow(shown.get());
    // An OK button gives false, so only a Yes to a question returns true.
    return shown->exec() == QMessageBox::Yes;
}

void Messages::show(const QString &text) { dispatch(MessageKind::Plain, text); }
void Messages::information(const QString &text) { dispatch(MessageKind::Information, text); }
void Messages::warning(const QString &text) { dispatch(MessageKind::Warning, text); }
void Messages::error(const QString &text, const QString &detail) { dispatch(MessageKind::Error, text, detail); }
bool Messages::ask(const QString &text) { return dispatch(MessageKind::Question, text); }

} // namespace platform::ui
