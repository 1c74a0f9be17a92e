#pragma once

#include "assessments/rules/AssessmentRules.h"
#include "platform/db/BoundStatement.h"
#include "services/ReturnEntry.h"
#include "services/TickGrid.h"

#include <QDate>
#include <QVariantList>

class QLineEdit;
class QTableWidget;
namespace platform::ui {
class DateBox;
}

// The base of the assessment letter grids (the numbering grid, the reprint
// list, the maintenance grid, the mail-merge grid): the rows a search found,
// held by the window, behind the three columns "Sts Print", "NOMOR SKP" and
// "Tanggal SKPD"; the batch values the search wrote into hidden fields; the
// search's statement with its bound values; the numbering on post; and the
// prints through the report host, each letter with its own amount in words.
class AssessmentGrid : public TickGrid {
    Q_OBJECT
public:
    using ResultGrid::btcari;
    using ResultGrid::btcetak;
    using ResultGrid::cxButton1;
    using ResultGrid::cxButton2;
    using ResultGrid::cxButton3;
    using ResultGrid::lblpenanda;

    // How the rows start: ticked and numbered (from the start number, or by
    // the row's own NOUSKP), or, for "Check List manual", neither.
    enum class Numbering { FromStart, StoredNumber, None };
    // Puts the search's rows into the grid (the statement is kept, `order`
    // apart, for the grid's re-runs and whole-result prints).
    void fill(platform::db::Query &rows, Numbering numbering, const QDate &letterDate);
    void keepStatement(const platform::db::BoundStatement &statement, const QString &order);

    // The table of the rows: "sptre", "spthi" or "sptibt".
    QString table() const;
    assessments::Tick tickOf(int row) const;
    void setTick(int row, bool ticked);
    ReturnKey keyOfRow(int row) const;

    QLabel *lbltahun, *lbltglentry, *tglskpd, *lblkodejalan, *lblcara, *lbltglbatasskpd, *lbltemplate, *lbltgldate,
        *lblbulan;
    platform::ui::DateBox *datepenetapantglskp, *datepenetapantglbatasskp;
    QLineEdit *enomornota;
    QPushButton *ctkskpd;

protected:
    AssessmentGrid(const QString &name, const QString &caption);
    // Lays out the grid above the bar of `buttons` and "&Keluar".
    void layOutWith(const QList<QWidget *> &buttons);

    // A "Sts Print" cell changed by the clerk; the family numbers on post.
    virtual void tickChanged(int row);
    // Numbers the ticked rows consecutively from the start number.
    void numberOnPost();
    qint64 startNumber() const;

    // Each letter's amount in words is its row's PAJAK (+ BUSPT unless
    // m_taxAlone or an advertisement).
    std::optional<Money> letterAmount(const platform::db::Query &row) const override;
    // The letters of the ticked rows, in letter order; false after the
    // message when no row is ticked.
    bool tickedLetters(platform::db::BoundStatement *rows, bool withAccountName, bool issuedOnly);

    platform::db::BoundStatement m_statement;
    QString m_order;
    bool m_taxAlone = false;

private:
    void itemChanged(class QTableWidgetItem *item);
};

// Templates by table for the notes, lists and letters.
QString NoteTemplate(const QString &table);
QString ListTemplate(const QString &table);
QString LetterTemplate(const QString &table, const QString &code);
// "Tidak Ada Data Yang Ditampilkan...!!!"
extern const QString NothingShown;
// The header value of a date: "dd MMMM yyyy" in Indonesian, empty for none.
QString HeaderDate(const QDate &date);
