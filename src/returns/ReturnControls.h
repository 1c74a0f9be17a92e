#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class QWidget;
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

// What the windows of the returns room build and say alike.
namespace returns {

// "&Simpan" before a return was looked up, and after its key was changed.
extern const QString NotStarted;
extern const QString KeyChanged;

// A date picker with up/down arrows showing the format ("yyyy", "MMMM", "dd").
QDateEdit *PeriodPicker(const char *name, const char *format);
// An amount field of two decimals, right-aligned; `display` for one the clerk does not type.
platform::ui::AmountEdit *AmountField(const char *name, const QString &caption, bool display = false);
// The whole number in an edit; nothing when it holds none.
std::optional<int> WholeNumber(const QLineEdit *edit);
// The return's received, deadline and entry dates ("cxDateterimaspt",
// "cxDatebatasspt", "cxDateentryspt") and its way of assessment ("O", "S", in
// the list named `caraName`), laid out in the group.
struct ReturnDates {
    platform::ui::DateBox *received, *deadline, *entry;
    QComboBox *cara;
};
ReturnDates ReturnDatesForm(QGroupBox *group, const char *caraName);
// The row of the window's buttons below its scrolling page (ScrollingPage):
// it does not scroll, so the buttons stay in view however long the form.
void FixedButtonRow(QWidget *window, std::initializer_list<QWidget *> buttons);
// The window's page, "ScrollBox1", filling the window and scrolled 10 a notch:
// the column its groups and buttons go into.
QVBoxLayout *ScrollingPage(QWidget *window, QScrollArea **scroll = nullptr);

} // namespace returns
