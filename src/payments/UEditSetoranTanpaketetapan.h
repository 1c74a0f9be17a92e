#pragma once

#include "payments/NoAssessmentWindow.h"

// The administrator's correction of a payment without assessment: the search
// finds the order of the taxpayer, day, location and account; the clerk
// gives it a new date `Datetahun_edit`, taxpayer `enopok_edit`, account
// `cxMaskEdit1`, location `elokasi_edit`, amount, payment form number or
// note, and "&Simpan" rewrites it with its audit row
// (CorrectNoAssessmentPayment). An order the bank has validated is shown, not
// changed. Only the operator "kolbandir" reaches the window from the menu.
class TFormEditSetoranTanpaKetetapan : public payments::NoAssessmentWindow {
    Q_OBJECT
public:
    explicit TFormEditSetoranTanpaKetetapan(QWidget *parent = nullptr);
    void cari() override;
    void simpan() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Opens the order found for correction (or closes it).
    void openOrder(bool open);

    platform::ui::DateBox *Datetahun_edit;
    QLineEdit *enopok_edit, *cxMaskEdit1, *elokasi_edit;
    // The order found, as it was.
    QVariantMap m_identity;
};
