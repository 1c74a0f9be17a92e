#pragma once

#include "platform/ui/WorkWindow.h"

#include <QDate>
#include <QVariantMap>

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
// "Pilih" (double click, Enter) and "Keluar". A window says in pick() where
// the chosen account goes; "Pilih" on an empty list does nothing.
class AccountPicker : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    AccountPicker(const QString &name, QWidget *parent = nullptr);

    // Fills the list with the accounts of the choice.
    void setChoice(const AccountChoice &choice);
    platform::db::Query *refrekening() const { return m_accounts; }
    // "Pilih": hands the current account to pick() and closes when it was taken.
    void choose();

protected:
    // Writes the current account of refrekening() to its destination; false keeps the window open.
    virtual bool pick() = 0;
    void showEvent(QShowEvent *event) override;

private:
    void load();

    platform::db::Query *m_accounts;
    AccountChoice m_choice;
    platform::ui::DataGrid *grid;
    QPlainTextEdit *memo;
    QLineEdit *edcari;
    QPushButton *btpilih, *cxButton1;
};

// The account picker of the return and assessment windows: the picked account
// goes into the return row being entered (the data module's ZQpendataan) with
// its rate, and into the account caption and field of the calling window.
class Tformpilihrekening : public AccountPicker {
    Q_OBJECT
public:
    explicit Tformpilihrekening(QWidget *parent = nullptr);

protected:
    bool pick() override;
};

// Opens the account picker on the accounts that match the caller's condition.
// The caller's return row must be loaded in ZQpendataan; without one the
// clerk is told so and nothing opens (nullptr).
Tformpilihrekening *OpenAccountPicker(const AccountChoice &choice);
// The usual choice: the accounts whose "ayat" is like the pattern ("4.1.1.1.%").
AccountChoice AccountsLike(const QString &ayatPattern);

// Columns that picking an incidental billboard account under the 2016 rules
// sets, by the account's JEN; an empty value leaves the column as it was.
struct IncidentalTariff {
    QString tariffType; // REFJENISREKLAMETARIF_ID
    QString placement;  // REFJENISPOSISI_ID
};
IncidentalTariff IncidentalTariffOfJen(int jen);

// Picking an other-media advertisement account: the display period (the whole
// year for JEN 85, else the chosen month) and the media code KDRE (empty: unchanged).
struct OtherMediaTerms {
    QDate from, to;
    QString kdre;
};
OtherMediaTerms OtherMediaTermsOfJen(int jen, int year, int month);
