#pragma once

#include "assessments/GroundwaterWindow.h"

// The groundwater reminder: records that a taxpayer has not filed the return
// of a month, as a missing-return placeholder (the return dated the 1st,
// entered on day 0 of the period's month, no volume and no tax). It stores
// neither settings nor tier rows, and changes placeholders only.
class Tformpendataanteguranairtanah : public assessments::GroundwaterWindow {
    Q_OBJECT
public:
    explicit Tformpendataanteguranairtanah(QWidget *parent = nullptr);

protected:
    void startedNew() override;
    void startedEdit() override;
    bool readyToSave() const override;
    bool completeSave(returns::ReturnSave &save) override;
    QString store(const returns::ReturnSave &save) override;

private:
    void closeInputs();
};
