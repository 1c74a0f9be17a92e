#pragma once

#include "platform/db/BoundStatement.h"
#include "platform/ui/WorkWindow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ClearableLookup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DateBox;
}
namespace returns {
struct ReturnTable;
}

namespace collection {

// A column of the tick grid: its component name, caption and the text of a
// row of the search; hidden, or an amount written the office's way.
struct LetterColumn {
    QString name;
    QString caption;
    std::function<QString(const platform::db::Query &rows, int row)> text;
    bool hidden = false;
    bool money = false;
};
// A field as stored; an amount; a stored date "day/month/20year"; an empty cell.
LetterColumn FieldColumn(const char *name, const char *caption, const char *field, bool hidden = false);
LetterColumn MoneyColumn(const char *name, const char *caption, const char *field, bool hidden = false);
LetterColumn DateColumn(const char *name, const char *caption, const char *year, const char *month, const char *day);
LetterColumn EmptyColumn(const char *name, const char *caption);

// What tells the members of the family apart when they are built.
struct LetterShape {
    QString name, title;
    QString documentKind; // what the disabled cxComboBox1 shows
    bool taxKind = false; // the tax-kind list (lookpajak unless kindListName says otherwise)
    const char *kindListName = "lookpajak";
    bool tickAll = false; // "Centang Semua" (cek1)
};

// The invitation of a letter: its number, the two days and the place.
struct Invitation {
    QString number;
    QString days;  // "05 Maret 2024 s/d 07 Maret 2024"; empty when a day is missing
    QString place; // with its line breaks
};

// The reminder-letter windows: a maximised window whose page "  Pilih Data
// Sumber  " holds the taxpayer numbers (enomor), the tax kind where the
// member has one, the year (date1, from the server's date), the disabled
// document kind (cxComboBox1) and "Cari" (cxButton2); below it the tick grid
// (grid: the ticks "..", the member's columns, no sorting or deleting) with
// "Centang Semua" (cek1) where the member has it, the member's print buttons
// and "&Keluar" (cxButton4). "Cari" runs the member's search() on the
// window's own dataset and keeps it as the window's last search: the prints
// read that search, never another window's. A search that is refused leaves
// the grid as it was.
class LetterWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    void cari();

    // The file the grid's export writes to, asked of the clerk; empty when
    // cancelled. Tests replace it.
    using SaveFileQuestion = std::function<QString(QWidget *parent, const QString &title, const QString &filter)>;
    static SaveFileQuestion &saveFileQuestion();

protected:
    LetterWindow(const LetterShape &shape, QWidget *parent = nullptr);

    // The member's statement for "Cari", from the window's inputs; nothing
    // (after its message) when refused. The grid is not yet touched.
    virtual std::optional<platform::db::BoundStatement> search() = 0;
    // After the grid was filled from the window's dataset.
    virtual void searched() {}

    void showEvent(QShowEvent *event) override;

    void setColumns(const QList<LetterColumn> &columns);
    // A row of the member's own on the page, and a button before "&Keluar".
    void addRow(const QString &label, QWidget *field);
    void addButton(QPushButton *button);
    // The invitation's fields: "Nomor Surat" (cxTextEdit1), "Tanggal Undangan"
    // (cxDateEdit1, "s/d", cxDateEdit2) and "Tempat Undangan" (cxMemo1, with
    // the collection section's place).
    void addInvitation();
    // "Nomor Surat" of digits (cxMaskEdit1), which may be empty.
    void addLetterNumber();
    // The header of the letters that name the picker's month: tahun, bulan
    // (the month's name) and nomorteguran (cxMaskEdit1).
    void printLastSearchOfMonth(const QString &templateName);
    QStringList monthHeaderFields() const;
    QVariantList monthHeaderValues() const;
    // The invitation as typed. `required`: the number and both days must be
    // there ("Nomor Surat Masih Kosong...!!!", "Tanggal Surat Masih Kosong...!!!").
    // A text that is no date is refused naming the field in any case.
    std::optional<Invitation> readInvitation(bool required);

    // The return table of the chosen tax kind, or nothing after "Pajak harus
    // ditentukan...!!!" (no kind) or "Data Tidak Ditemukan...!!!" (a kind without one).
    const returns::ReturnTable *chosenTable();
    // The taxpayer numbers typed; false after the refusal.
    bool readNumbers(QList<qint64> *numbers);
    // The picker's year as the tables keep it (the year minus 2000).
    int pickedYear() const;

    // The grid as it stands.
    int rowCount() const;
    bool isTicked(int row) const;
    QList<int> tickedRows() const;
    QString cellText(int row, const QString &column) const;
    // "Tidak Ada Data Yang Ditampilkan...!!!" when the grid is empty (true then).
    bool refuseEmptyGrid() const;

    // Prints `rows` with the one-row header on the template through the
    // main window's report datasets.
    void print(const platform::db::BoundStatement &rows, const QStringList &headerFields,
               const QVariantList &headerValues, const QString &templateName);
    // The last search's rows, every one of them, then " Surat teguran diproses ".
    void printLastSearch(const QStringList &headerFields, const QVariantList &headerValues,
                         const QString &templateName);
    // The grid into an .xlsx file the clerk chooses; "Export Success... !!!".
    void exportGrid();

    platform::db::Query *ZQjenispajak = nullptr, *m_found;
    ClearableLookup *lookpajak = nullptr;
    QLineEdit *enomor;
    QDateEdit *date1;
    QComboBox *cxComboBox1;
    QCheckBox *cek1 = nullptr;
    QPushButton *cxButton2, *cxButton4;
    QTableView *grid;
    QStandardItemModel *m_list;
    QLineEdit *cxMaskEdit1 = nullptr, *cxTextEdit1 = nullptr;
    platform::ui::DateBox *cxDateEdit1 = nullptr, *cxDateEdit2 = nullptr;
    QPlainTextEdit *cxMemo1 = nullptr;

    // The last search and the table it read (nothing before the first search).
    std::optional<platform::db::BoundStatement> m_lastSearch;
    const returns::ReturnTable *m_searchTable = nullptr;

private:
    QList<LetterColumn> m_columns;
    QFormLayout *m_form;
    QHBoxLayout *m_buttons;
    bool m_started = false;
};

} // namespace collection
