#include "Application.h"

#include "Messages.h"
#include "platform/db/DbError.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWheelEvent>

namespace platform::ui {

namespace {

// A box whose value the wheel steps: a drop-down, or a spin box (the date
// edits among them).
bool isWheelStepped(QObject *object)
{
    return qobject_cast<QComboBox *>(object) || qobject_cast<QAbstractSpinBox *>(object);
}

// Whether the keyboard is in the box (or in the line edit inside it).
bool hasKeyboard(const QWidget *box)
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == box || box->isAncestorOf(focused));
}

// Keeps the wheel from stepping a box the clerk is not in; the wheel scrolls
// the form around it instead.
class WheelOverBoxes : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && isWheelStepped(watched)) {
            // Qt gives the keyboard to a box that takes its focus by the
            // wheel before anything else sees the wheel: such a box takes it
            // by click and tab alone.
            auto *box = static_cast<QWidget *>(watched);
            if (box->focusPolicy() == Qt::WheelFocus)
                box->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || !isWheelStepped(watched))
            return false;
        auto *box = static_cast<QWidget *>(watched);
        if (hasKeyboard(box))
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        for (QWidget *w = box->parentWidget(); w; w = w->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(w);
            if (!area || !area->viewport()->isAncestorOf(box))
                continue;
            QWidget *viewport = area->viewport();
            QWheelEvent passed(box->mapTo(viewport, wheel->position()), wheel->globalPosition(), wheel->pixelDelta(),
                               wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                               wheel->inverted(), wheel->source(), wheel->pointingDevice());
            QCoreApplication::sendEvent(viewport, &passed);
            break;
        }
        // Taken: neither the box nor, by way of its parents, the form once more.
        wheel->accept();
        return true;
    }
};

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installEventFilter(new WheelOverBoxes(this));
}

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
