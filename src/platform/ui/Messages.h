#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform::ui {

enum class MessageKind { Plain, Information, Warning, Error, Question };

// Every message box and question of the program goes through here. In the
// program a real box is shown and waited for; a test installs a responder that
// records what was shown and answers the questions from a script.
class Messages {
public:
    // A plain box with one OK button.
    static void show(const QString &text);
    static void information(const QString &text);
    static void warning(const QString &text);
    // An error box; a detail (the driver's own text under the office's words)
    // is there to unfold under the message.
    static void error(const QString &text, const QString &detail = {});
    // A Yes/No question; true for Yes.
    static bool ask(const QString &text);

    // The responder receives the kind and the text; its result answers a
    // question (ignored for the other kinds). An empty responder restores the real boxes.
    using Responder = std::function<bool(MessageKind, const QString &)>;
    // Returns the responder it replaces.
    static Responder setResponder(Responder responder);

    // The real box of a kind, as shown when no responder is installed.
    static std::unique_ptr<QMessageBox> box(MessageKind kind, const QString &text, const QString &detail = {},
                                            QWidget *parent = nullptr);

private:
    static bool dispatch(MessageKind kind, const QString &text, const QString &detail = {});
};

} // namespace platform::ui
