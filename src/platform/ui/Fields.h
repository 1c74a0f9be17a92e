#pragma once

#include "rules/Dates.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What every field of a form does alike when a clerk types into it: the name
// a message calls it by, the refusals in the office's words, and the guards
// that refuse a character no field takes as it is typed or pasted.
namespace platform::ui {

// The name a message gives a field, the one every refusal of every window
// reads: the caption that its form binding (or AmountEdit::setField,
// QuantityEdit::setField, DateBox::setCaption, setFieldCaption) gave it; else
// the label of its row in a form, or the label just before it in a grid or a
// row of controls, also when the field sits in a widget of its own that holds
// that row (a field with its button, small boxes side by side); else
// UnnamedFieldCaption, never its objectName.
QString fieldCaption(const QWidget *field);
void setFieldCaption(QWidget *field, const QString &caption);
inline const QString UnnamedFieldCaption = QStringLiteral("Isian ini");

// The refusals, each naming the field by its caption.
QString notDigitsRefusal(const QString &caption);                 // a sign, a letter, a point ...
QString tooManyDigitsRefusal(const QString &caption, int digits); // longer than the field keeps
QString forbiddenCharacterRefusal(const QString &caption, char16_t character);
// Empty for TypedDate::Empty and TypedDate::Date.
QString typedDateRefusal(const QString &caption, TypedDate typed);

// A number field: digits only, at most maxDigits of them (0: no limit). A
// sign, a letter or any other character typed or pasted is refused with one
// message naming the field, and the text stays as it was: "-5" is never taken
// as 5.
void guardDigits(QLineEdit *edit, int maxDigits = 0);
// A text field: a control character or a mark of writing direction
// (ForbiddenCharacter, rules/Text.h) typed or pasted is refused with one
// message naming the field, and the text stays as it was. A memo keeps its
// line breaks, and Tab moves on to the next field instead of typing a tab. A
// text the program puts into the field (a stored row) is shown as it is.
void guardText(QLineEdit *edit);
void guardText(QPlainTextEdit *memo);
// guardText for every line edit and memo inside the window that has no
// validator of its own (a number field, a list) and is not part of a spin box,
// a date picker or a list.
void guardTextFields(QWidget *window);

} // namespace platform::ui
