/*
 * Each bind call appends a Binding, holding kind, control, columns and options, through add. load
 * walks the bindings in order: show puts the row's value into the control, then read takes it back
 * as the baseline. save walks them again over the visible controls. It stops at the first refusal,
 * skips values equal to their baseline and merges the rest into the record only when every control
 * passed.
 */
#include "FormBinder.h"

#include "Controls.h"
#include "DateBox.h"
#include "Fields.h"
#include "LookupCombo.h"
#include "Messages.h"
#include "QuantityEdit.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "rules/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using platform::db::displayText;

namespace platform::ui {

namespace {
// An empty text becomes a null value, so an emptied field stores NULL.
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Comparing displayed text keeps a difference of type alone from counting as a change, and the
// null check keeps a null apart from a value whose text is empty.
bool same(const QVariant &a, const QVariant &b) { return a.isNull() == b.isNull() && displayText(a) == displayText(b); }
} // namespace

FormBinder::FormBinder(QWidget *form) : m_form(form) {}

FormBinder::Binding &FormBinder::add(Kind kind, QWidget *control, const QStringList &columns, QAnyStringView caption)
{
    // A DateParts binding is named after its first column, e.g. THKU.
    if (control->objectName().isEmpty())
        control->setObjectName(columns.first());
    Binding b;
    b.kind = kind;
    b.control = control;
    b.columns = columns;
    setFieldCaption(control, caption.toString());
    m_bindings.append(b);
    // The reference is for setting options at once; the next add may move the vector's elements.
    return m_bindings.last();
}

void FormBinder::text(QLineEdit *edit, QAnyStringView column, QAnyStringView caption, int maxLength, Letters letters)
{
    Binding &b = add(Kind::Text, edit, {column.toString()}, caption);
    b.maxLength = maxLength;
    b.letters = letters;
}

void FormBinder::text(QPlainTextEdit *edit, QAnyStringView column, QAnyStringView caption, int maxLength)
{
    add(Kind::Memo, edit, {column.toString()}, caption).maxLength = maxLength;
}

void FormBinder::number(QLineEdit *edit, QAnyStringView column, QAnyStringView caption)
{
    add(Kind::Number, edit, {column.toString()}, caption);
}

void FormBinder::date(DateBox *box, QAnyStringView column, QAnyStringView caption)
{
    add(Kind::Date, box, {column.toString()}, caption);
}

void FormBinder::dateParts(DateBox *box, QAnyStringView suffix, QAnyStringView caption)
{
    const QString s = suffix.toString();
    // show and save take these by index as year, month, day, so the order matters.
    add(Kind::DateParts, box, {QStringLiteral("TH") + s, QStringLiteral("BL") + s, QStringLiteral("HR") + s}, caption);
}

void FormBinder::code(LookupCombo *list, QAnyStringView column, QAnyStringView caption)
{
    add(Kind::Code, list, {column.toString()}, caption);
}

void FormBinder::choice(QComboBox *list, QAnyStringView column, QAnyStringView caption)
{
    add(Kind::Choice, list, {column.toString()}, caption);
}

void FormBinder::tick(QCheckBox *box, QAnyStringView column, QAnyStringView caption, QAnyStringView on,
                      QAnyStringView off, bool otherTicked)
{
    Binding &b = add(Kind::Tick, box, {column.toString()}, caption);
    b.on = on.toString();
    b.off = off.toString();
    b.otherTicked = otherTicked;
}

void FormBinder::quantity(QuantityEdit *edit, QAnyStringView column, QAnyStringView caption, int decimals)
{
    // The edit gets the caption and its decimals before add stores the caption on it again.
    edit->setField(caption.toString(), decimals);
    add(Kind::Quantity, edit, {column.toString()}, caption);
}

void FormBinder::show(const Binding &b, const platform::db::Query &row, bool hasRow) const
{
    // Without a row every column reads as null, so each control is emptied.
    auto value = [&](int i) { return hasRow ? row.value(b.columns[i]) : QVariant(); };
    const QVariant v = value(0);
    switch (b.kind) {
    case Kind::Text:
    case Kind::Number:
        static_cast<QLineEdit *>(b.control)->setText(displayText(v));
        break;
    case Kind::Memo:
        static_cast<QPlainTextEdit *>(b.control)->setPlainText(displayText(v));
        break;
    case Kind::Date:
        // A null column gives an invalid date, which setDate shows as an empty box.
        static_cast<DateBox *>(b.control)->setDate(platform::db::Query::toDateTime(v).date());
        break;
    case Kind::DateParts:
        static_cast<DateBox *>(b.control)->setDate(DateFromParts(v, value(1), value(2)));
        break;
    case Kind::Code:
        static_cast<LookupCombo *>(b.control)->chooseCode(v);
        break;
    case Kind::Choice: {
        auto *list = static_cast<QComboBox *>(b.control);
        // A value that is not among the item texts gives -1, leaving no item chosen.
        list->setCurrentIndex(list->findText(displayText(v)));
        break;
    }
    case Kind::Tick: {
        const QString t = displayText(v);
        // With on "Y", off "T" and otherTicked true, "Y" and "X" show ticked and "T" unticked.
        static_cast<QCheckBox *>(b.control)->setChecked(t == b.on || (t != b.off && b.otherTicked));
        break;
    }
    case Kind::Quantity:
        static_cast<QuantityEdit *>(b.control)->setQuantity(Quantity::fromVariant(v));
        break;
    }
}

QVariant FormBinder::read(const Binding &b, QString *refusal) const
{
    switch (b.kind) {
    case Kind::Text:
    case Kind::Memo: {
        // Upper-casing comes before the length check, so the check and the stored value both use
        // the upper-cased text.
        QString t = b.kind == Kind::Text ? static_cast<QLineEdit *>(b.control)->text()
                                         : static_cast<QPlainTextEdit *>(b.control)->toPlainText();
        if (b.letters == Letters::Upper)
            t = t.toUpper();
        // The value is still returned with the refusal; callers look at the refusal first.
        if (b.maxLength > 0 && t.size() > b.maxLength)
            *refusal = QStringLiteral("%1 terlalu panjang, paling banyak %2 karakter...!!!")
                           .arg(fieldCaption(b.control))
                           .arg(b.maxLength);
        return textOrNull(t);
    }
    case Kind::Number: {
        const QString t = static_cast<QLineEdit *>(b.control)->text().trimmed();
        if (t.isEmpty())
            return {};
        // Digits alone: a sign is refused, never dropped ("-5" is not 5).
        bool ok = false;
        // "12a" fails OnlyDigits and leaves ok false; a digit string too long for qint64 also
        // leaves ok false, and both are refused as not digits.
        const qint64 n = OnlyDigits(t) ? t.toLongLong(&ok, 10) : 0; // not empty here
        if (!ok)
            *refusal = notDigitsRefusal(fieldCaption(b.control));
        return ok ? QVariant(n) : QVariant();
    }
    case Kind::Date:
    case Kind::DateParts: {
        QDate d;
        *refusal = typedDateRefusal(fieldCaption(b.control), static_cast<DateBox *>(b.control)->typed(&d));
        // An empty box has no refusal but an invalid date, so it reads as null.
        return refusal->isEmpty() && d.isValid() ? QVariant(d) : QVariant();
    }
    case Kind::Code:
        return static_cast<LookupCombo *>(b.control)->chosenCode();
    case Kind::Choice:
        return textOrNull(static_cast<QComboBox *>(b.control)->currentText());
    case Kind::Tick:
        return static_cast<QCheckBox *>(b.control)->isChecked() ? b.on : b.off;
    case Kind::Quantity: {
        std::optional<Quantity> q;
        static_cast<QuantityEdit *>(b.control)->typed(q, refusal);
        return q ? q->toVariant() : QVariant();
    }
    }
    return {};
}

void FormBinder::load(const platform::db::Query &row)
{
    // A dataset that is open but has no current record counts as no row.
    const bool hasRow = row.isOpen() && row.recNo() >= 0;
    for (Binding &b : m_bindings) {
        show(b, row, hasRow);
        QString ignored;
        // The baseline is read back from the control rather than taken from the column, so that
        // save compares like with like: a stored "abc" in an upper-case binding loads as "ABC"
        // and, untouched, is not saved. A refusal here is dropped so that loading never stops.
        b.loaded = read(b, &ignored);
    }
}

bool FormBinder::save(QVariantMap *record) const
{
    QVariantMap changed;
    for (const Binding &b : m_bindings) {
        // Visibility is judged against the form, so this holds even before the window itself is
        // shown.
        if (!b.control->isVisibleTo(m_form))
            continue;
        QString refusal;
        const QVariant v = read(b, &refusal);
        // Refusal comes before the comparison, so an unchanged stored value that does not fit (a
        // text longer than maxLength) blocks saving until it is changed.
        if (!refusal.isEmpty()) {
            Messages::warning(refusal);
            focusField(b.control);
            return false;
        }
        if (same(v, b.loaded))
            continue;
        // A character that no text takes, in what the clerk changed (a stored
        // text that holds one stays as it is until it is edited).
        if (b.kind == Kind::Text || b.kind == Kind::Memo)
            if (const auto c = ForbiddenCharacter(v.toString(), b.kind == Kind::Memo)) {
                Messages::warning(forbiddenCharacterRefusal(fieldCaption(b.control), *c));
                focusField(b.control);
                return false;
            }
        if (b.kind != Kind::DateParts) {
            changed.insert(b.columns.first(), v);
        } else if (!v.isNull()) {
            const DateParts p = PartsOfDate(v.toDate());
            changed.insert(b.columns[0], p.year);
            changed.insert(b.columns[1], p.month);
            changed.insert(b.columns[2], p.day);
        }
    }
    // The merge replaces the record's entries for these columns and keeps its others.
    record->insert(changed);
    return true;
}

} // namespace platform::ui
