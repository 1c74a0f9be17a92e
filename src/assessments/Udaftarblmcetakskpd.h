#pragma once

#include "platform/ui/WorkWindow.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

// "Form SKPD belum Cetak": the groundwater returns of a year (and taxpayer)
// that wait for their letter, printed as a list.
class TFormdaftarblmcetak : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    TFormdaftarblmcetak();
    void cetak();

    QLineEdit *Edit13;
    QDateEdit *Datetahun;
    QPushButton *cxButton1, *btkeluar;
};
