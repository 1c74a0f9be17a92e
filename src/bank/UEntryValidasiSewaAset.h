#pragma once

#include "bank/BillboardValidationWindow.h"

// The validation of an asset rent ("Form Entry Validasi Sewa Aset"): one
// order in "setbpd" per rent row (an "SKPD" of payment kind "J", the rent as
// principal), the letter "validasisewaaset.fr3".
class TFormEntryvalidasiSewaaset : public bank::BillboardValidationWindow {
    Q_OBJECT
public:
    TFormEntryvalidasiSewaaset();

protected:
    bool openRow(platform::db::Query &row, const bank::BillboardKey &key) override;
    void openOrder(platform::db::Query &order, const bank::BillboardKey &key) override;
    bool hasAmount(const platform::db::Query &row) const override { return bank::HasRent(row); }
    QString validate(const bank::OrderValidation &v) override { return bank::ValidateRent(v); }
    QString validatedText() const override { return bank::refusal::RentValidated; }
    QString noAmountText() const override { return bank::refusal::NoRent; }
    QString rowTable() const override { return QStringLiteral("sptaset"); }
    QString sheetTemplate() const override { return QStringLiteral("validasisewaaset.fr3"); }
};
