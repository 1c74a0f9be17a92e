#include "Application.h"

#include "Messages.h"
#include "platform/db/DbError.h"

namespace platform::ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

void Application::showUncaught(const QString &message, const QString &detail) { Messages::error(message, detail); }

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::db::DbError &e) {
        showUncaught(e.message(), e.detail());
    } catch (const std::exception &e) {
        showUncaught(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace platform::ui
