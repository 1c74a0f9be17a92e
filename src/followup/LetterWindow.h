#pragma once

#include "followup/LetterOperations.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/WorkWindow.h"
#include "rules/Money.h"

#include <QDate>
#include <QStringList>

#include <optional>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace platform::db {
class Query;
}
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

namespace followup {

// What sets one letter window apart in the family.
struct LetterWindowSetup {
    LetterWindowSetup(const char *name, const QString &caption, const QStringList &tables)
        : name(name), caption(caption), tables(tables)
    {}
    const char *name;   // the window's Name
    QString caption;    // its title bar
    QStringList tables; // the return tables the menu opens it for
    const char *tableLabel = "lblnmtabel";
    const char *enterButton = "cxButton1";
    QString enterCaption = QStringLiteral("&Enter >>");
    QString notFound = RowNotFound; // no return row for the search
    bool dayBox = false;            // the day box cxhari selects the day of a one-day return
    bool dayPicker = false;         // a day picker that selects nothing
    bool location = false;          // the location number cxke
    bool monthlyOnly = false;       // rows without a day only
    bool assessedOnly = false;      // rows carrying an underpayment assessment only
    bool notFoundInStatus = false;  // `notFound` goes to the status bar, not into a box
};

// The windows that write a follow-up letter on a return (underpayment,
// overpayment and nil assessments, tax bills) are one family. The menu writes
// the return table into the hidden table label and the title into
// `lblnamaform`. "&Enter >>" finds the return row of the taxpayer and period
// in that table (the first of the period when several match), shows the
// taxpayer and the account, and hands the row to the member (loaded), which
// shows its letter and opens it for the clerk or not. "&Simpan" is enabled
// exactly while a letter is open; the member's save hands the clerk's values
// to its operation. A member adds its own controls to the letter group and
// the bottom bar.
class LetterWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    ~LetterWindow() override;

    // "&Enter >>".
    void enter();
    // "&Simpan".
    void simpan();

protected:
    LetterWindow(const LetterWindowSetup &setup, QWidget *parent = nullptr);

    // The row is found and shown with its taxpayer: show the letter; true
    // when it is open for the clerk.
    virtual bool loaded() = 0;
    // Stores the letter that is open; true when stored.
    virtual bool save() = 0;
    // The month the search selects; nothing for none.
    virtual std::optional<int> searchMonth() const;
    // Shows the account of the row's tax (the account of the row's columns).
    virtual void showAccount();

    // The return table the menu chose.
    QString table() const;
    // The return row found (its current row).
    platform::db::Query *row() const { return m_row; }
    const LetterKey &key() const { return m_key; }
    // The taxpayer's register row (empty when the taxpayer is not registered).
    platform::db::Query *taxpayer() const { return m_taxpayer; }
    // The server's date of the last search.
    QDate today() const { return m_today; }
    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    void setAccount(const QString &name, const QString &code);

    // The letter's number edit: the stored number, or the next free number
    // proposed; and at the save the number the clerk left there.
    void showNumber(QLineEdit *edit, const QVariant &stored, const assessments::DocumentNumbering &numbering);
    LetterNumber numberAtSave(QLineEdit *edit, const assessments::DocumentNumbering &numbering, const QString &column,
                              const QString &noun) const;

    // Controls the members build alike.
    static platform::ui::AmountEdit *amountEdit(const char *name, const QString &caption, bool display = false);
    static platform::ui::DateBox *dateBox(const char *name);
    static QDateEdit *monthPicker(const char *name);
    // An amount column shown (empty for NULL).
    static void showAmount(platform::ui::AmountEdit *edit, const QVariant &stored);
    // What an amount edit holds, without a message: 0 when empty, nothing when it is no amount.
    static std::optional<Money> amountTyped(const platform::ui::AmountEdit *edit);
    // Reads amount edits (false after the edit's message).
    static bool readAmounts(std::initializer_list<std::pair<platform::ui::AmountEdit *, std::optional<Money> *>> edits);
    // Reads an amount that may be negative (a minus in front).
    static bool readSignedAmount(platform::ui::AmountEdit *edit, std::optional<Money> &amount);
    // Reads the letter's required due date: false after "Tanggal batas harus Diisi...!" when empty.
    static bool readDueDate(platform::ui::DateBox *box, QDate *date);
    // An amount as stored (NULL for none).
    static QVariant storedAmount(const std::optional<Money> &amount);
    // A date of three columns shown when complete; `fallback` otherwise.
    static void showDate(platform::ui::DateBox *box, const QVariant &th, const QVariant &bl, const QVariant &hr,
                         const QDate &fallback = {});
    // Reads a date box: false after a message when it holds no date.
    static bool readDate(platform::ui::DateBox *box, const QString &caption, QDate *date);
    // The date into three columns TH..., BL..., HR... (NULL for no date).
    static void putDate(QVariantMap &values, const QString &th, const QString &bl, const QString &hr,
                        const QDate &date);
    // The first day of a month in the server's current year, for a month picker.
    QDate monthOfThisYear(const QVariant &storedMonth, int fallback) const;

    platform::ui::FormBinder &binder() { return m_binder; }
    // The window's page and its groups.
    QVBoxLayout *page;
    QFormLayout *searchForm;
    QGroupBox *letterGroup;
    QFormLayout *letterForm;
    QHBoxLayout *bottomBar;

    QLabel *lblnamaform, *tableLabel, *lblnama, *lblalamat, *lblrekening;
    QDateEdit *datetahun, *datebulan, *datehari = nullptr;
    QCheckBox *cxhari = nullptr;
    QLineEdit *enopok, *cxke = nullptr, *cxButtonEdit1;
    QPushButton *enterButton, *btsimpan, *btkeluar;

private:
    void clearShown();

    const LetterWindowSetup m_setup;
    platform::ui::FormBinder m_binder;
    platform::db::Query *m_row, *m_taxpayer, *m_account;
    LetterKey m_key;
    QDate m_today;
    bool m_open = false;
    std::optional<qint64> m_storedNumber, m_proposedNumber;
};

} // namespace followup
