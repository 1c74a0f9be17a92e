#pragma once

#include "platform/ui/WorkWindow.h"

class ClearableLookup;
class QComboBox;
class QDateEdit;
class QPushButton;
namespace platform::db {
class Query;
}

// The filters of an arrears report by account, year, month and district
// ("TUNGGAKAN PAJAK DAERAH"); "&Cari" produces nothing yet.
class TFormPelaporanTunggakanPajak : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormPelaporanTunggakanPajak(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    platform::db::Query *ZQkecamatan;
    QComboBox *cbrekening;
    QDateEdit *dttahun, *dtbulan;
    ClearableLookup *cbkecamatan;
    QPushButton *btcari;
    bool m_started = false;
};
