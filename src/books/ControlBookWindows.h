#pragma once

#include "books/ControlBooks.h"
#include "collection/ReportFilterPanel.h"

class QLabel;

// The control books, the yearly turnover list and the realisation reports:
// members of the report filter panel whose "&Cetak" hands the rows to the
// shared result grid (the realisation of assessments previews its own).

// The control book of paid returns: "Laporan Buku kendali vpenetapan.fr3"
// when the hidden lblpenanda reads "1" (written by the menu entry that opens
// it for groundwater and advertisement), else "Laporan Buku kendali.fr3".
class TFormcetakBukukendali : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakBukukendali(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;

private:
    QLabel *lblpenanda;
};

// The control book of the underpayment assessments paid through receipts.
class TFormcetakBukukendaliSKPDKB : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakBukukendaliSKPDKB(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

// The control book of the instalments, by the month they fall due.
class TFormcetakBukukendaliSKPDAngsur : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakBukukendaliSKPDAngsur(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

// The groundwater recap: "&Cetak" the assessed tax, "&Cetak Vol" (cxButton2)
// the water volume, both on the control-book template.
class TFormcetakKendaliAirTanah : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakKendaliAirTanah(QWidget *parent = nullptr);

    void cetakVolume();

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;

private:
    bool m_volume = false;
};

// The declared turnover of one tax year per taxpayer and month ("omset.fr3").
// "&Cetak" writes the assessment way of the kind into Edit16 (TurnoverCara).
class TFormcetakomsetahunan : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakomsetahunan(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

// The realisation of the paid returns ("Laporan Buku kendali.fr3").
class TFormcetakRealisasiTunggakan : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakRealisasiTunggakan(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

// The same with the account name ("Laporan_Realisasi_penerimaan.fr3").
class TFormcetakRealisasiPembukuan : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakRealisasiPembukuan(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

// The assessed return rows, one line each, previewed from the window's own
// ZQDotReport and ZQvDotreport on "Realisasi_sptpd.fr3"; no window closes.
class TFormcetakRealisasiSKPD : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakRealisasiSKPD(QWidget *parent = nullptr);

    void cetakRows();

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};
