#pragma once

#include "returns/ReturnWindow.h"

#include <optional>

class QCheckBox;
namespace platform::ui {
class QuantityEdit;
}

// The land and building acquisition duty return: one acquisition of a
// taxpayer of group 1 (the tax-object number, the areas and their official
// values per m², the market value, the kind of acquisition and the
// certificate), its duty at the rate of the account's duty tariff, and the
// receipt "DRAFT BPS BARU.fr3".
class TFormpendataanbphtb : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormpendataanbphtb(QWidget *parent = nullptr);

    // "&Cetak Bukti Terima": the receipt of the taxpayer's acquisitions of the period.
    void cetak();
    // "&WP Baru": the registration window for a new personal taxpayer.
    void wpBaru();

protected:
    void startedNew() override;
    void startedEdit() override;
    void entryEnded() override;
    void cleared() override;
    void accountChanged() override;
    void recompute() override;
    bool completeSave(returns::ReturnSave &save) override;
    QString store(const returns::ReturnSave &save) override;

private:
    // The duty tariff of the return's account into the rate; false (told) when it has none.
    bool readTariff(bool tell);
    void showDuty();

    std::optional<Money> m_deduction; // NPOPTKP of the account's tariff
    ReturnKey m_printKey;             // the return the receipt is of: the last saved or opened
    QLineEdit *cxMaskEdit2, *JENTB, *NOSERTF;
    platform::ui::QuantityEdit *eluas_tanah, *eluas_bangunan, *TARIFPC;
    platform::ui::AmountEdit *NJOPT, *NJOPB, *NJPBB, *NIPASAR, *eNPOP, *eNPOP2;
    QCheckBox *cxCheckBox1;
    QPushButton *btcetak, *cxButton2;
};
