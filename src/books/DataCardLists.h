#pragma once

#include "collection/ReportFilterPanel.h"

// The data-card lists of a tax kind ("Cetak Kartu Data"): one line per return
// row with the taxpayer, the period and the figures of the kind's data card
// (DataCardColumns), in the shared result grid beside the window, which stays
// open ("&Cetak"), or in small format ("&Print Kecil"), both of the same
// selection. The kind writes its assessment way into Edit16 before the
// filters are read; taxpayer 150000 is never listed.
class TFormcetakkartudata : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakkartudata(QWidget *parent = nullptr);

protected:
    TFormcetakkartudata(const collection::PanelShape &shape, QWidget *parent);
    collection::PanelPlan plan(collection::PrintTarget target) override;
    bool closesOthersForGrid() const override { return false; }
    // Which cards, and the date columns that the date edits select.
    virtual collection::DataCardList cards() const { return collection::DataCardList::Panel; }
    virtual QStringList dateColumns() const;
};

// The assessment data cards of billboards and groundwater ("Cetak Kartu Data
// Penetapan"): the date edits select the assessment date, and each of the
// two kinds has its own cards. Choosing the kind switches the window: for
// billboards the billboard inputs and the street are offered, the sub-kinds
// are the billboard accounts and the small format is enabled; for any other
// kind not.
class TFormcetakkartupenetapan : public TFormcetakkartudata {
    Q_OBJECT
public:
    explicit TFormcetakkartupenetapan(QWidget *parent = nullptr);

protected:
    collection::DataCardList cards() const override { return collection::DataCardList::Assessment; }
    QStringList dateColumns() const override;

private:
    void kindChosen();
};

// "Jatuh Tempo Perjenis": the billboard data cards of a tax period (year,
// month and day of Edit13 to Edit15), with the assessment way, the
// billboard kind and the size class, by district, village, location and
// tax, in the shared result grid.
class TFormcetakkartudataJatuhtempo : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakkartudataJatuhtempo(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};
