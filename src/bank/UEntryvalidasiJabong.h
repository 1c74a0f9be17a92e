#pragma once

#include "bank/BillboardValidationWindow.h"

// The validation of a billboard's guarantee ("Form Entry Validasi Jabong"):
// one order in "jabpd" per billboard row, the sheet "validasijabong.fr3".
class TFormEntryvalidasiJabong : public bank::BillboardValidationWindow {
    Q_OBJECT
public:
    TFormEntryvalidasiJabong();

protected:
    bool openRow(platform::db::Query &row, const bank::BillboardKey &key) override;
    void openOrder(platform::db::Query &order, const bank::BillboardKey &key) override;
    bool hasAmount(const platform::db::Query &row) const override { return bank::HasGuarantee(row); }
    QString validate(const bank::OrderValidation &v) override { return bank::ValidateGuarantee(v); }
    QString validatedText() const override { return bank::refusal::GuaranteeValidated; }
    QString noAmountText() const override { return bank::refusal::NoGuarantee; }
    QString rowTable() const override { return QStringLiteral("sptre"); }
    QString sheetTemplate() const override { return QStringLiteral("validasijabong.fr3"); }
};
