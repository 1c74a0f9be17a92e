#pragma once

#include "platform/ui/WorkWindow.h"

#include <QVariantMap>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
}

// The thirteen parts of a budget account code, in code order.
const QStringList &AccountParts();
// SQL of the dotted account text of a row of `table`: the thirteen parts
// ("rekening", 4.1.1.1.0 ...) or PEND.PAD.PJK.AYT.JEN ("ayat"). Built with ||
// and CAST, so it means the same on every engine.
QString AccountCodeSql(const QString &table);
QString AccountAyatSql(const QString &table);

// The list of accounts that a pick window offers: the named accounts of
// "tblrek" with their dotted texts "rekening" and "ayat", narrowed by the
// caller's condition (which may use both texts, e.g. "ayat like :ayat").
struct AccountChoice {
    QString condition;
    QVariantMap values;
    QString orderBy = QStringLiteral("URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB");
};

// What both account pick windows share: the account list, the name filter,
// "Pilih" (a click twice on a line, Enter) and "Keluar". "Pilih" hands the current
// account to the window that opened the picker, through the function it gave
// with the choice; "Pilih" on an empty list does nothing.
//
// While the picker is shown the main window takes no input, so the opener
// cannot put the keyboard anywhere; it does so on `closed`, which comes after
// a pick and after "Keluar" alike, once the main window takes input again.
class AccountPicker : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    using Picked = std::function<void(const platform::db::Query &account)>;

    AccountPicker(const QString &name, QWidget *parent = nullptr);

    // Fills the list with the accounts of the choice; `picked` receives the chosen one.
    void setChoice(const AccountChoice &choice, Picked picked = {});
    platform::db::Query *refrekening() const { return m_accounts; }
    // "Pilih": takes the current account, hands it on and closes.
    void choose();

signals:
    void closed();

protected:
    // What the picker itself does with the account before handing it on;
    // false keeps the window open and hands nothing on.
    virtual bool take(const platform::db::Query &account);
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();

    platform::db::Query *m_accounts;
    AccountChoice m_choice;
    Picked m_picked;
    platform::ui::DataGrid *grid;
    QPlainTextEdit *memo;
    QLineEdit *edcari;
    QPushButton *btpilih, *cxButton1;
};

// The account picker of the return and assessment windows: the picked account
// goes into the return row being entered (the data module's ZQpendataan) with
// its rate; the calling window shows it (caption, account field) and adds its
// own columns in the function it passes.
class Tformpilihrekening : public AccountPicker {
    Q_OBJECT
public:
    explicit Tformpilihrekening(QWidget *parent = nullptr);

protected:
    bool take(const platform::db::Query &account) override;
};

// Opens the account picker on the accounts that match the caller's condition.
// The caller's return row must be loaded in ZQpendataan; without one the
// clerk is told so and nothing opens (nullptr).
Tformpilihrekening *OpenAccountPicker(const AccountChoice &choice, AccountPicker::Picked picked = {});
// The usual choice: the accounts whose "ayat" is like the pattern ("4.1.1.1.%").
AccountChoice AccountsLike(const QString &ayatPattern);
