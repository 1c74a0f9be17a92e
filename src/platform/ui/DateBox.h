#pragma once

#include <QDate>
#include <QLineEdit>

namespace platform::ui {

// A date typed day first (17/08/2024; 17-8-24 reads as well); an empty box is no date.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);
    // The typed date, a null QDate for an empty box; false when the text is not a date.
    bool readDate(QDate *date) const;
    // Shows the date; an invalid one empties the box.
    void setDate(const QDate &date);
};

} // namespace platform::ui
