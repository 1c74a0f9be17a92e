/*
 * Builds the widgets and layouts that the return entry windows share. These are named period
 * pickers, two-decimal amount fields, a parser for a whole number, and the group of return dates
 * with its assessment list. For the page layout, ScrollingPage puts a scrolling column inside a
 * vertical window layout, and FixedButtonRow then adds buttons below that scroll area. This means
 * FixedButtonRow must come after ScrollingPage on the same window.
 */
#include "returns/ReturnControls.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "rules/Dates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using platform::ui::named;

namespace returns {

const QString NotStarted = QStringLiteral("Data SPT belum diproses, tekan tombol Proses terlebih dahulu...!!!");
const QString KeyChanged =
    QStringLiteral("No. Pokok atau Masa Pajak telah diubah, tekan tombol Proses sekali lagi...!!!");

QDateEdit *PeriodPicker(const char *name, const char *format)
{
    auto *edit = named<QDateEdit>(nullptr, name);
    edit->setDisplayFormat(QString::fromLatin1(format));
    edit->setDateRange(QDate(FirstTypedYear, 1, 1), QDate(LastTypedYear, 12, 31)); // the years two digits keep
    return edit;
}

platform::ui::AmountEdit *AmountField(const char *name, const QString &caption, bool display)
{
    auto *edit = named<platform::ui::AmountEdit>(nullptr, name);
    // The 2 is the count of decimals the field keeps.
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(display);
    return edit;
}

std::optional<int> WholeNumber(const QLineEdit *edit)
{
    bool ok = false;
    // Surrounding spaces are ignored; empty text, non-digit text or a number out of int range
    // gives nullopt.
    const int n = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

ReturnDates ReturnDatesForm(QGroupBox *group, const char *caraName)
{
    using platform::ui::DateBox;
    using platform::ui::named;
    ReturnDates d;
    d.received = named<DateBox>(nullptr, "cxDateterimaspt");
    d.deadline = named<DateBox>(nullptr, "cxDatebatasspt");
    d.entry = named<DateBox>(nullptr, "cxDateentryspt");
    // The assessment list offers only "O" and "S".
    d.cara = platform::ui::namedList(nullptr, caraName, {QStringLiteral("O"), QStringLiteral("S")});
    // The form layout is installed on the group, so the four fields become the group's children.
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Tgl. Terima SPT"), d.received);
    form->addRow(QStringLiteral("Tgl. Batas SPT"), d.deadline);
    form->addRow(QStringLiteral("Tgl. Entry SPT"), d.entry);
    form->addRow(QStringLiteral("Cara Penghitungan"), d.cara);
    return d;
}

QVBoxLayout *ScrollingPage(QWidget *window, QScrollArea **scroll)
{
    auto *area = named<QScrollArea>(window, "ScrollBox1");
    area->setWidgetResizable(true);
    area->verticalScrollBar()->setSingleStep(10);
    // The content widget has no parent until setWidget hands it to the scroll area.
    auto *content = named<QWidget>(nullptr, "scrollcontent");
    auto *column = new QVBoxLayout(content);
    area->setWidget(content);
    // A zero margin lets the scroll area fill the window edge to edge.
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    if (scroll)
        *scroll = area;
    return column;
}

void FixedButtonRow(QWidget *window, std::initializer_list<QWidget *> buttons)
{
    // This relies on ScrollingPage having set a QVBoxLayout on the window; with any other layout,
    // qobject_cast gives null.
    auto *outer = qobject_cast<QVBoxLayout *>(window->layout());
    outer->addLayout(platform::ui::buttonRow(buttons));
}

} // namespace returns
