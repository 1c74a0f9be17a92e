#pragma once

#include "rules/Dates.h"

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

namespace platform::ui {

// A date typed day first (17/08/2024; 17-8-24 reads as well) or picked from
// the calendar that drops down from the button at its right end (or Alt+Down,
// F4). An empty box is no date; a year outside 2000 to 2099 is no date either.
//
// A date picked in the calendar ends the editing as Enter does: the box shows
// it and emits editingFinished, the one signal a window connects to for "the
// clerk has given this date" whether it was typed or picked.
//
//     auto *tgl = named<DateBox>(panel, "cxDateEdit1");
//     tgl->setCaption(QStringLiteral("Tanggal Hitungan Denda"));
//     connect(tgl, &QLineEdit::editingFinished, this, &TForm::recompute);
//     QDate d;
//     if (!tgl->read(&d)) return;   // "Tanggal Hitungan Denda tidak valid, ..." was shown
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);
    // The name the box's messages give it (also what a form binding gives it).
    void setCaption(const QString &caption);

    // The typed date, a null QDate for an empty box; false when the text is
    // not a date of 2000 to 2099 (the date untouched).
    bool readDate(QDate *date) const;
    // What the text holds (TypedDate::Date with the date, Empty, or why it is none).
    TypedDate typed(QDate *date) const;
    // As readDate; a text that is no date is refused with one message naming
    // the box, which takes the focus.
    bool read(QDate *date);
    // Shows the date; an invalid one empties the box.
    void setDate(const QDate &date);

    // Opens the calendar on the box's date (or today), as its button does.
    void showCalendar();
    // The drop-down calendar (objectName "calendar"); it exists once opened.
    QCalendarWidget *calendar() const { return m_calendar; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void picked(const QDate &date);

    QAction *m_button = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};

} // namespace platform::ui
