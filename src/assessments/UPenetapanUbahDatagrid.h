#pragma once

#include "assessments/AssessmentGrid.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;

// The maintenance grid "Data Penetapan ": issued letters, corrected (number,
// letter date, due date and an advertisement's display period) or cancelled
// while unpaid, with the return deleted on request. A panel acts on the row it
// was opened for; the grid stays still while it is shown.
class TFPenetapanUbahDatagrid : public AssessmentGrid {
    Q_OBJECT
public:
    TFPenetapanUbahDatagrid();

    void openEditPanel();
    void storeEdit();
    void openCancelPanel();
    void cancelLetter();
    void hidePanels();

    QPushButton *editskpd, *pembatalanskpd;
    QGroupBox *Panel2, *Panel4, *cxGroupBox1;
    platform::ui::DateBox *DateTimePicker1, *DateTimePicker2, *Dateawal, *Dateakhir, *DateTimePicker4;
    QLineEdit *noskpd, *noskpd2, *Edit1, *Edit2, *cxCurrencyEdit1;
    QCheckBox *cxCheckBox1;
    QDateEdit *masaskpdtahun, *Masaskpdbulan, *Masaskpdtanggal;
    QPlainTextEdit *Memo2;
    QPushButton *prosesubahdata, *tutupform1, *prosesbatal, *tutupform2;

private:
    // The focused row, or -1 after the message when there is none.
    int focusedRow();
    QDate dateOfCells(int row, const char *prefix) const;
    void showPanel(QGroupBox *panel, int row);

    int m_panelRow = -1;
};
