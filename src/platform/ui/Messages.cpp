#include "Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace platform::ui {

namespace {
Messages::Responder &responder()
{
    static Messages::Responder r;
    return r;
}
} // namespace

Messages::Responder Messages::setResponder(Responder r) { return std::exchange(responder(), std::move(r)); }

bool Messages::dispatch(MessageKind kind, const QString &text)
{
    if (responder())
        return responder()(kind, text);
    QWidget *parent = QApplication::activeWindow();
    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case MessageKind::Plain: {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.exec();
        return true;
    }
    case MessageKind::Information:
        QMessageBox::information(parent, title, text);
        return true;
    case MessageKind::Warning:
        QMessageBox::warning(parent, title, text);
        return true;
    case MessageKind::Error:
        QMessageBox::critical(parent, title, text);
        return true;
    case MessageKind::Question:
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    }
    return false;
}

void Messages::show(const QString &text) { dispatch(MessageKind::Plain, text); }
void Messages::information(const QString &text) { dispatch(MessageKind::Information, text); }
void Messages::warning(const QString &text) { dispatch(MessageKind::Warning, text); }
void Messages::error(const QString &text) { dispatch(MessageKind::Error, text); }
bool Messages::ask(const QString &text) { return dispatch(MessageKind::Question, text); }

} // namespace platform::ui
