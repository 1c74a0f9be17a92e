#pragma once

#include "payments/NoAssessmentWindow.h"

// The entry of a payment without assessment: the clerk gives the payment
// date, the taxpayer, the location and the account and searches; with no
// order of the taxpayer on that day and location the payment group opens for
// the amount, the payment form number and a note, and "&Simpan" enters the
// order (EnterNoAssessmentPayment). An order already there is shown, not
// changed: only the administrator corrects one.
class TFormEntrySetoranTanpaKetetapan : public payments::NoAssessmentWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranTanpaKetetapan(QWidget *parent = nullptr);
    void cari() override;
    void simpan() override;

private:
    std::optional<Search> m_search;
};
