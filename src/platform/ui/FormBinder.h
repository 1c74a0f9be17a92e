#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform::db {
class Query;
}

namespace platform::ui {

class DateBox;
class LookupCombo;
class QuantityEdit;

// The controls of an entry window bound to the columns of one row: each with
// its column, its caption (the name the clerk knows it by) and its conversion.
//
//     FormBinder binder(this);                          // the window
//     binder.number(eform, "NOPOK", "No. Pokok");
//     binder.text(enama, "PNAMA", "Nama", 100);          // at most 100 characters
//     binder.dateParts(tglkukuh, "KU", "Tgl. Pengukuhan"); // THKU, BLKU, HRKU
//     binder.code(lookkec, "PKEC", "Kecamatan");
//     ...
//     binder.load(row);                                  // shows the dataset's current row
//     QVariantMap changed;
//     if (binder.save(&changed)) ... hand `changed` to the operation that stores it
//
// Saving reads the controls shown in the window; a control hidden there (the
// data group of the other kind of taxpayer) is neither checked nor saved. A
// value that does not fit its column is refused with one message naming the
// field by its caption, its control takes the focus and nothing is saved.
// Otherwise the record receives the columns whose control differs from what
// the load showed: a clerk's change, and nothing else, reaches the row.
//
// A bound control carries its caption, so the messages of its own checks
// (a refused keystroke) name it alike (fieldCaption, Fields.h). A control
// without an objectName takes its column's name (PKOTA), so tests
// and other windows find every bound control by name. Controls are loaded in
// the order they were bound: bind a list's master (a district, a group)
// before the list that follows it.
class FormBinder {
public:
    enum class Letters { AsTyped, Upper };

    explicit FormBinder(QWidget *form);

    // Text of at most maxLength characters (0: no limit); empty text is NULL.
    // A control character or a mark of writing direction is refused (a memo
    // keeps its line breaks).
    void text(QLineEdit *edit, QAnyStringView column, QAnyStringView caption, int maxLength,
              Letters letters = Letters::AsTyped);
    void text(QPlainTextEdit *edit, QAnyStringView column, QAnyStringView caption, int maxLength);
    // A whole number of digits alone (a sign is refused); empty is NULL.
    void number(QLineEdit *edit, QAnyStringView column, QAnyStringView caption);
    // A date column; an empty box is NULL. A text that is no date, or a
    // year outside 2000 to 2099, is refused.
    void date(DateBox *box, QAnyStringView column, QAnyStringView caption);
    // A date kept in the three columns TH<suffix>, BL<suffix>, HR<suffix>
    // (two-digit year, month, day). An incomplete stored date shows an empty
    // box; an empty box writes nothing, so such a date stays as stored until
    // the clerk types a new one.
    void dateParts(DateBox *box, QAnyStringView suffix, QAnyStringView caption);
    // The code of the row chosen in a look-up list (its code field); no choice is NULL.
    void code(LookupCombo *list, QAnyStringView column, QAnyStringView caption);
    // A fixed list whose item texts are the stored values ("P", "R"); no item is NULL.
    void choice(QComboBox *list, QAnyStringView column, QAnyStringView caption);
    // A tick box that stores `on` or `off`. A stored value that is neither
    // (NULL included) shows ticked when otherTicked is true.
    void tick(QCheckBox *box, QAnyStringView column, QAnyStringView caption, QAnyStringView on, QAnyStringView off,
              bool otherTicked = false);
    // An exact quantity of at most `decimals` decimals (QuantityEdit); empty is NULL.
    void quantity(QuantityEdit *edit, QAnyStringView column, QAnyStringView caption, int decimals);

    // Shows the dataset's current row; no current row (a closed or empty
    // dataset) shows an empty one. What is shown is what saving compares with.
    void load(const platform::db::Query &row);
    // Puts the changed columns into the record (other entries stay); false,
    // with the message shown and the record untouched, when a value is refused.
    bool save(QVariantMap *record) const;

private:
    enum class Kind { Text, Memo, Number, Date, DateParts, Code, Choice, Tick, Quantity };
    struct Binding {
        Kind kind = Kind::Text;
        QWidget *control = nullptr;
        QStringList columns; // three for DateParts
        int maxLength = 0;
        Letters letters = Letters::AsTyped;
        QString on, off;
        bool otherTicked = false;
        QVariant loaded;
    };
    // A new binding; a control without a name takes the first column's.
    Binding &add(Kind kind, QWidget *control, const QStringList &columns, QAnyStringView caption);
    void show(const Binding &b, const platform::db::Query &row, bool hasRow) const;
    // The control's value; an empty text with the refusal when it does not fit.
    QVariant read(const Binding &b, QString *refusal) const;

    QWidget *m_form;
    QVector<Binding> m_bindings;
};

} // namespace platform::ui
