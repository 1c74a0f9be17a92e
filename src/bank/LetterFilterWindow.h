#pragma once

#include "bank/LetterLists.h"
#include "platform/ui/WorkWindow.h"

#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}

namespace bank {

// A row of date pickers, each with its tick box before it.
struct PickerRow {
    QCheckBox *yearBox = nullptr, *monthBox = nullptr, *dayBox = nullptr;
    QDateEdit *year = nullptr, *month = nullptr, *day = nullptr;
    TickedDate picked() const;
};

// What tells the members of the family apart.
struct LetterPanelShape {
    const char *name, *caption, *group;
    QString periodCaption;    // the tax-period row
    bool yearTicked = false;  // the period's year box ticked at start
    bool location = false;    // "Lokasi"
    bool kind = false;        // "Jenis Reklame"
    QString dateCaption;      // the second row that filters (guarantee or rent date); empty: none
    QString inertDateCaption; // a row of pickers shown but not applied; empty: none
    bool codeAndWay = false;  // "Kode" and "Cara", shown but not applied
};

// The filter windows of the guarantee and asset-rent lists and letters: a
// report window with the group of filters (the tax period, "Nomor Pokok"
// edtnopok, and as the member says "Lokasi", the guarantee or rent date and
// "Jenis Reklame"), the buttons of the member below it. Each row of pickers
// applies its finest ticked box with the values of the coarser pickers of
// its row. The month and year pickers start on the server's date.
class LetterFilterWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    PickerRow period, date;
    QLineEdit *edtnopok, *edtlokasi = nullptr, *edtkode = nullptr, *edtcara = nullptr;
    QComboBox *cbjenis = nullptr;

protected:
    explicit LetterFilterWindow(const LetterPanelShape &shape);
    void addButtons(std::initializer_list<QWidget *> buttons);
    void showEvent(QShowEvent *event) override;

    // The filters as typed; nothing after the refusal naming the field.
    std::optional<LetterListFilter> readFilter();
    // A list: the rows, and the header of the second row's dates, to the
    // main window's report (`small` false) or through PrintDotMatrix on the
    // window's own queries; "Hasil Pencarian Tidak Ditemukan" when empty.
    void printList(const BoundStatement &rows, bool small, const QString &templateName);
    // The letters: the list into the data module's Qpenetapanview, the
    // letter grid on it for `table`, then this window closes.
    void openLetters(const BoundStatement &list, const QString &table);

    platform::db::Query *ZQDotReport, *ZQvDotreport;

private:
    PickerRow pickerRow(QFormLayout *form, const QString &caption, const char *suffix, bool enabled);
    LetterPanelShape m_shape;
    QFormLayout *m_buttons;
    bool m_shown = false;
};

} // namespace bank
