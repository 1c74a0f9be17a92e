#include "DateBox.h"

#include "rules/Dates.h"

namespace platform::ui {

DateBox::DateBox(QWidget *parent) : QLineEdit(parent) { setPlaceholderText(QStringLiteral("dd/mm/yyyy")); }

bool DateBox::readDate(QDate *date) const { return ParseTypedDate(text(), date); }

void DateBox::setDate(const QDate &date) { setText(FormatDate(date)); }

} // namespace platform::ui
