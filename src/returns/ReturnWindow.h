#pragma once

#include "platform/ui/FormBinder.h"
#include "platform/ui/WorkWindow.h"
#include "returns/rules/ReturnKinds.h"
#include "rules/Money.h"
#include "services/ReturnEntry.h"

#include <QDate>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

// The tax account of a taxpayer's business type: the account row (NMREK,
// "rekening", the thirteen parts, PCT) of the register row's BBU, opened in
// `account`; empty when the business type has none. With `ownerTypeToo` the
// owner's type (PBU) serves when the business's own type has no account.
void FindTaxAccount(platform::db::Query &account, const platform::db::Query &taxpayer, bool ownerTypeToo = false);

namespace returns {

struct ReturnSave;

// Where a member of the family departs from the others.
struct ReturnWindowStyle {
    const char *name;      // the window's Name
    QString caption;       // its title bar
    QString prosesCaption; // the caption of its "Proses" button
    // What "Proses" does when it finds the period's missing-return placeholder:
    // asks whether to replace it ("APAKAH DATA AKAN DIHAPUS?", on No the
    // placeholder is offered for change), or replaces it without a question
    // (and tells the clerk after the save that the reminder is gone).
    // Or treats it as any stored return (Keep).
    enum class Placeholder { Ask, Replace, ReplaceAndTell, Keep } placeholder = Placeholder::Ask;
    QString placeholderQuestion = QStringLiteral("APAKAH DATA AKAN DIHAPUS?");
    bool reliefEditable = false;    // the clerk types the relief percentage
    bool lockedRowShown = false;    // a processed return is shown, read only, instead of hidden
    bool accountOfOwnerToo = false; // the owner's business type serves when the business's has no account
    const char *focusAfterNew = "edbomsetbulanan";
    const char *focusAfterReopen = "cxDateSPT";
    // The reminder records depart further: the period pickers start at the
    // current month (else the month before), no turnover is typed, only a
    // missing-return placeholder is offered for change (a real return is
    // refused with "SPT Sudah pernah Diinputkan...."), and a new record is
    // entered on the 1st of the month after the period (else today).
    bool periodOfThisMonth = false;
    bool turnoverTyped = true;
    bool placeholdersOnly = false;
    bool enteredOnFirstOfNextMonth = false;
    // A window that never starts a return refuses a period without one with this text.
    QString noReturn = QString();
    // The calculation mode of a new return.
    const char *newCara = "S";
    // The names of the controls where a member's documents name them otherwise.
    const char *prosesName = "cxButton1";
    const char *returnNumberName = "cxDBTextEdit1";
    const char *reliefName = "edbkeringanan";
    const char *interestName = "edbbungaspt";
    // The turnover rows of the calculation group (a tax computed otherwise hides them).
    bool turnoverShown = true;
    // "&Simpan" asks "APAKAH DATA AKAN Di SAVE?" first.
    bool askBeforeSave = true;
    // After a save the window shows the stored return for reading (only
    // "&Baru" empties it), else it is emptied at once.
    bool keepShownAfterSave = false;
    // The status text a save leaves on the status bar; "&Baru" clears it
    // unless `statusKeptByNew`.
    QString savedStatus = QString();
    bool statusKeptByNew = false;
};

// The monthly return entry windows (hotel, restaurant, parking,
// entertainment, swiftlet nests) are one family: this base holds the
// taxpayer look-up, the period, the lock on processed returns, the
// missing-return placeholder, the computation of tax and late interest, the
// save with its audit row and the loading for edit. A member gives its tax
// (ReturnKind), its departures (ReturnWindowStyle) and its own fields.
//
// The return being entered is the data module's shared return row
// (dm()->ZQpendataan): "Proses" appends a new one or reopens the stored one,
// the account picker writes the chosen account and rate into it. The window
// never posts it: "&Simpan" hands the clerk's values to SaveReturn.
class ReturnWindow : public platform::ui::WorkWindow, public ReturnEntry {
    Q_OBJECT
    Q_INTERFACES(ReturnEntry)
public:
    ReturnWindow(const ReturnKind &kind, const ReturnWindowStyle &style, QWidget *parent = nullptr);
    ~ReturnWindow() override;

    QString loadReturnForEdit(const ReturnKey &key) override;

    // "Proses": finds the taxpayer and starts the return of the period, or
    // reopens the stored one.
    void proses();
    // "&Baru" / "&Simpan".
    void baruSimpan();
    // The ellipsis of the account field: the account picker of the tax.
    void pilihRekening();

protected:
    // A field of the member's own, beside the return number; bind it with binder().
    void addOwnField(const QString &label, QWidget *field);
    // A field of the member's own laid out elsewhere: open only while a return is entered.
    void addOwnInput(QWidget *field);
    platform::ui::FormBinder &binder() { return m_binder; }
    // The tax of the window; a window that serves several taxes sets it before a look-up.
    void setKind(const ReturnKind &kind) { m_kind = &kind; }
    // Before "Proses" looks the return up; false stops it (the member has told the clerk why).
    virtual bool beforeLookUp() { return true; }
    // The last word on what "&Simpan" stores, after the family's own values;
    // false stops the save (the member has told the clerk why).
    virtual bool completeSave(ReturnSave &save)
    {
        Q_UNUSED(save)
        return true;
    }
    // Stores what "&Simpan" collected: the refusal to show, empty when stored.
    virtual QString store(const ReturnSave &save);
    // A new return was started (its defaults are shown), or a stored one opened for change.
    virtual void startedNew() {}
    virtual void startedEdit() {}
    // The return being entered was ended (saved, abandoned or replaced).
    virtual void entryEnded() {}
    // The account of the return changed (found at "Proses" or picked).
    virtual void accountChanged() {}
    // The window was emptied ("&Baru", or a save that empties it): the member empties its own fields.
    virtual void cleared() {}
    // True when "&Simpan" stores (its caption reads so), else it starts afresh.
    virtual bool readyToSave() const;
    // The amounts shown follow the inputs.
    virtual void recompute();
    void updateState();

    // Forgets the return being entered (nothing is stored).
    void abandon();
    // What the members read of the return being entered.
    platform::db::Query *row() const;
    const platform::db::Query &taxpayerRow() const { return *zqdataview; }
    QDate period() const; // the first day of the period picked
    bool entryStarted() const { return m_entry != Entry::None; }
    bool entryIsNew() const { return m_entry == Entry::New; }
    const ReturnKey &entryKey() const { return m_key; }
    const ReturnKind &kind() const { return *m_kind; }
    // The calculation group's form, for a member's own rows.
    QFormLayout *calculationForm() const { return m_calculationForm; }
    void showEvent(QShowEvent *event) override;
    void aboutToClose() override;

private:
    enum class Entry { None, New, Edit };

    std::optional<ReturnKey> pickedKey();
    // Starts a new return; `replacing` the period's placeholder on save.
    void startNew(const ReturnKey &key, bool replacing);
    // Offers the stored row (the current row of row()) for change.
    void offerStored();
    // Shows the stored row for change; the row is current in row(). A row
    // without an account takes the one "Proses" found for the taxpayer.
    void startEdit(bool takeAccount = false);
    void showLocked();
    // Shows the stored row in the controls.
    void showStored();
    void showAccount(const QString &name, const QString &code);
    // The account that "Proses" found for the taxpayer, into the return row.
    void takeFoundAccount();
    void clearWindow();
    void setInputsEnabled(bool enabled);
    void focus(const char *name);
    void openRegisterRow(qint64 nopok);

    // The computation: the amounts shown follow the inputs; the save computes
    // them again from what it stores.
    struct Inputs {
        std::optional<Money> monthly, daily, turnover; // turnover: monthly, or daily times days
        std::optional<int> days, relief;
        QDate received;
    };
    // Reads the inputs; with `tell` a value that does not fit is refused with
    // a message (false), else it is left out.
    bool readInputs(Inputs &in, bool tell);
    void turnoverLeft(platform::ui::AmountEdit *edit);
    void lastDayLeft();
    // False (told) when the turnover period ends before it starts or lasts
    // longer than the day count keeps; else with `countDays` its day count
    // goes into "Jumlah hari" (the clerk may type another count afterwards).
    bool checkPeriod(bool countDays);
    void simpan();
    bool collect(ReturnSave &save);

    const ReturnKind *m_kind;
    const ReturnWindowStyle m_style;
    Entry m_entry = Entry::None;
    bool m_replacesPlaceholder = false;
    ReturnKey m_key;
    std::optional<Money> m_shownMonthly, m_shownDaily;
    bool m_inputsEnabled = false;
    bool m_computing = false;
    bool m_periodSet = false;

    platform::db::Query *zqdataview, *Zqtabbdu;
    QScrollArea *m_scroll;
    QLabel *lblnamaform, *lblrekening, *LblSptnama, *LblSptalamat;
    QLineEdit *enopok, *cxButtonEdit1, *cxDBTextEdit1, *ejumlahhari, *edbkeringanan;
    QDateEdit *datetahun, *datebulan, *datehari;
    QCheckBox *cxhari;
    QPushButton *cxButton1, *btsimpan, *btkeluar;
    QToolButton *btrekening;
    platform::ui::DateBox *cxDateSPT, *cxDatetglomzawal, *cxDatetglomzberakhir, *cxDateterimaspt, *cxDatebatasspt,
        *cxDateentryspt;
    platform::ui::AmountEdit *edbomsetharian, *edbomsetbulanan, *cxDBCurrencyEdit1, *edbbungaspt, *cxedtpajak;
    QComboBox *cxDBComboBox3, *cxDBComboBox4, *cxDBComboBox5, *cxDBComboBox6;
    QGroupBox *cxGroupBox1, *cxGroupBox4;
    QFormLayout *m_taxpayerForm, *m_calculationForm;
    QList<QWidget *> m_ownFields;
    platform::ui::FormBinder m_binder;
};

} // namespace returns
