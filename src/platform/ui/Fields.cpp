#include "Fields.h"

#include "Messages.h"
#include "rules/Text.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextDocument>

namespace platform::ui {

namespace {
const char *const CaptionProperty = "fieldCaption";
const char *const GuardedProperty = "fieldGuarded";
const char *const AcceptedProperty = "fieldAccepted";

QString labelText(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return {};
    QString t = label->text();
    t.remove(QLatin1Char('&'));
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.simplified();
}

// The label of the row that holds the item (a control or a layout of
// controls) in its layout: the form's label of the row, the label just before
// it in a grid's row or a box's row.
QString labelOfItem(QLayout *layout, int index)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        if (row >= 0 && role == QFormLayout::FieldRole)
            if (QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole))
                return labelText(label->widget());
        return {};
    }
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem *before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
        return before ? labelText(before->widget()) : QString();
    }
    if (qobject_cast<QBoxLayout *>(layout) && index > 0)
        return labelText(layout->itemAt(index - 1)->widget());
    return {};
}

// The layout that holds the item directly, and its index there.
QLayout *holder(QLayout *layout, QLayoutItem *item, const QWidget *field, int *index)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *it = layout->itemAt(i);
        if ((field && it->widget() == field) || (!field && it == item)) {
            *index = i;
            return layout;
        }
        if (QLayout *inner = it->layout())
            if (QLayout *found = holder(inner, item, field, index))
                return found;
    }
    return nullptr;
}

// A widget that only holds a row of controls (a field with its button, three
// small boxes side by side): no window, no group with a title of its own, no
// frame or scroll area.
bool plainHolder(const QWidget *widget)
{
    return widget && !widget->isWindow() && !qobject_cast<const QGroupBox *>(widget) &&
           !qobject_cast<const QFrame *>(widget) && !qobject_cast<const QTabWidget *>(widget);
}

QString labelInLayouts(const QWidget *field)
{
    // Out through the rows of controls around the field to the first that has
    // a label; a row held by a widget of its own goes on in the layout around it.
    for (const QWidget *w = field; w; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent || !parent->layout())
            return {};
        int index = -1;
        QLayout *layout = holder(parent->layout(), nullptr, w, &index);
        while (layout) {
            if (const QString label = labelOfItem(layout, index); !label.isEmpty())
                return label;
            auto *outer = qobject_cast<QLayout *>(layout->parent());
            if (!outer)
                break;
            QLayoutItem *item = layout;
            layout = holder(outer, item, nullptr, &index);
        }
        if (!plainHolder(parent))
            return {};
    }
    return {};
}

// Marks the field guarded; false when it already was.
bool markGuarded(QWidget *field)
{
    if (field->property(GuardedProperty).toBool())
        return false;
    field->setProperty(GuardedProperty, true);
    return true;
}

class TextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override { return ForbiddenCharacter(input) ? Invalid : Acceptable; }
};
} // namespace

QString fieldCaption(const QWidget *field)
{
    if (const QString caption = field->property(CaptionProperty).toString(); !caption.isEmpty())
        return caption;
    if (const QString label = labelInLayouts(field); !label.isEmpty())
        return label;
    if (const QWidget *parent = field->parentWidget())
        for (const QLabel *label : parent->findChildren<QLabel *>())
            if (label->buddy() == field && !labelText(label).isEmpty())
                return labelText(label);
    if (!field->accessibleName().isEmpty())
        return field->accessibleName();
    // Never the component's name: a clerk does not know "Edit14".
    return UnnamedFieldCaption;
}

void setFieldCaption(QWidget *field, const QString &caption) { field->setProperty(CaptionProperty, caption); }

QString notDigitsRefusal(const QString &caption)
{
    return QStringLiteral("%1 hanya boleh berisi angka...!!!").arg(caption);
}

QString tooManyDigitsRefusal(const QString &caption, int digits)
{
    return QStringLiteral("%1 paling banyak %2 angka...!!!").arg(caption).arg(digits);
}

QString forbiddenCharacterRefusal(const QString &caption, char16_t character)
{
    return QStringLiteral("%1 tidak boleh berisi karakter kendali atau tanda arah tulisan (%2)...!!!")
        .arg(caption, CharacterCode(character));
}

QString typedDateRefusal(const QString &caption, TypedDate typed)
{
    switch (typed) {
    case TypedDate::Empty:
    case TypedDate::Date:
        break;
    case TypedDate::NotADate:
        return QStringLiteral("%1 tidak valid, isikan seperti 17/08/2024...!!!").arg(caption);
    case TypedDate::YearOutside:
        return QStringLiteral("%1 tidak valid, tahunnya harus %2 sampai %3...!!!")
            .arg(caption)
            .arg(FirstTypedYear)
            .arg(LastTypedYear);
    }
    return {};
}

void guardDigits(QLineEdit *edit, int maxDigits)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
    if (maxDigits > 0)
        edit->setMaxLength(maxDigits);
    if (!markGuarded(edit))
        return;
    edit->setProperty(AcceptedProperty, edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit](const QString &text) { edit->setProperty(AcceptedProperty, text); });
    // Called while the refused change is still in the text: a character that
    // is no digit, or a longer number that the field cut to its length.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] {
        if (!edit->isModified())
            return; // a text the program shows (setText), not the clerk's
        const QString candidate = edit->text();
        const QString before = edit->property(AcceptedProperty).toString();
        const bool cut = OnlyDigits(candidate) && candidate != before;
        Messages::warning(OnlyDigits(candidate) ? tooManyDigitsRefusal(fieldCaption(edit), edit->maxLength())
                                                : notDigitsRefusal(fieldCaption(edit)));
        // A pasted number cut to the field's length is another number: the
        // field returns to what it held once the paste is over.
        if (cut)
            QMetaObject::invokeMethod(
                edit, [edit, before] { edit->setText(before); }, Qt::QueuedConnection);
    });
}

void guardText(QLineEdit *edit)
{
    if (edit->validator() || !markGuarded(edit))
        return;
    edit->setValidator(new TextValidator(edit));
    // Called while the refused text is still in the field.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] {
        if (!edit->isModified())
            return; // a text the program shows (setText), not the clerk's
        if (const auto c = ForbiddenCharacter(edit->text()))
            Messages::warning(forbiddenCharacterRefusal(fieldCaption(edit), *c));
    });
}

void guardText(QPlainTextEdit *memo)
{
    if (!markGuarded(memo))
        return;
    memo->setTabChangesFocus(true);
    memo->setProperty(AcceptedProperty, memo->toPlainText());
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        const auto c = ForbiddenCharacter(text, true);
        // Shown by the program (a stored row): no edit to undo, kept as it is.
        if (!c || !memo->document()->isUndoAvailable()) {
            memo->setProperty(AcceptedProperty, text);
            return;
        }
        const QString before = memo->property(AcceptedProperty).toString();
        memo->setPlainText(before);
        memo->moveCursor(QTextCursor::End);
        Messages::warning(forbiddenCharacterRefusal(fieldCaption(memo), *c));
    });
}

void guardTextFields(QWidget *window)
{
    const auto insideOther = [](const QWidget *w) {
        const QWidget *p = w->parentWidget();
        return qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p);
    };
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!insideOther(edit))
            guardText(edit);
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        guardText(memo);
}

} // namespace platform::ui
