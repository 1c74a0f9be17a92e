/*
 * A line edit for dates typed as dd/mm/yyyy, with a calendar popup. typed and readDate parse the
 * text; read turns a refusal into a warning and puts the focus on the field. The popup is built
 * once, on first use, and opens from the trailing button, Alt+Down or F4. A picked date is written
 * back as text and reported as a finished edit.
 */
#include "DateBox.h"

#include "Controls.h"
#include "Fields.h"
#include "Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace platform::ui {

namespace {
// Today by the server's clock, for a calendar opened on an empty box.
QDate today()
{
    try {
        return platform::db::ServerClock::now(platform::db::Connection::record()).date();
    } catch (...) {
        return QDate::currentDate(); // no database yet: the workstation's clock only shows a month
    }
}
} // namespace

DateBox::DateBox(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    m_button = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("calendarButton"));
    m_button->setToolTip(QStringLiteral("Pilih tanggal dari kalender (Alt+Panah Bawah)"));
    connect(m_button, &QAction::triggered, this, &DateBox::showCalendar);
}

void DateBox::setCaption(const QString &caption) { setFieldCaption(this, caption); }

TypedDate DateBox::typed(QDate *date) const { return ReadTypedDate(text(), date); }

bool DateBox::readDate(QDate *date) const { return ParseTypedDate(text(), date); }

bool DateBox::read(QDate *date)
{
    // typedDateRefusal gives empty text when the typed date is accepted, and the message to show
    // otherwise.
    const QString refusal = typedDateRefusal(fieldCaption(this), typed(date));
    if (refusal.isEmpty())
        return true;
    Messages::warning(refusal);
    focusField(this);
    return false;
}

void DateBox::setDate(const QDate &date) { setText(FormatDate(date)); }

void DateBox::showCalendar()
{
    // A read-only or disabled box never opens the calendar.
    if (isReadOnly() || !isEnabled())
        return;
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("calendar"));
        m_calendar->setWindowFlags(Qt::Popup);
        // Limited to the same year range that typed dates use.
        m_calendar->setDateRange(QDate(FirstTypedYear, 1, 1), QDate(LastTypedYear, 12, 31));
        m_calendar->setGridVisible(true);
        m_calendar->setLocale(locale());
        // A click on a day, or Enter on it.
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::picked);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::picked);
    }
    QDate shown;
    // Opens on the typed date, or on today when the text does not parse or gives an invalid date.
    if (!readDate(&shown) || !shown.isValid())
        shown = today();
    m_calendar->setSelectedDate(shown);
    m_calendar->adjustSize();
    // Below the box, or above it where the screen ends.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *s = screen()) {
        const QRect free = s->availableGeometry();
        // With the box's bottom 100 px above the usable screen's end and a 200 px calendar, the
        // calendar opens above the box. X is then clamped so the calendar stays between the
        // screen's left and right edges where it fits.
        if (at.y() + m_calendar->height() > free.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_calendar->height());
        at.setX(qBound(free.left(), at.x(), qMax(free.left(), free.right() - m_calendar->width())));
    }
    m_calendar->move(at);
    m_calendar->show();
    m_calendar->setFocus();
}

void DateBox::picked(const QDate &date)
{
    if (!m_calendar || !m_calendar->isVisible())
        return; // the second signal of one pick (a click twice)
    m_calendar->hide();
    setFocus(Qt::PopupFocusReason);
    setDate(date);
    // Marked modified and followed by editingFinished, so handlers treat a picked date like a
    // typed one.
    setModified(true);
    emit editingFinished();
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    // Alt+Down or F4 opens the calendar and does not reach the line edit.
    if ((event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) || event->key() == Qt::Key_F4) {
        showCalendar();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace platform::ui
