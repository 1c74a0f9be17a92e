#pragma once

#include "assessments/GroundwaterWindow.h"

class QGroupBox;

// The groundwater relief: a stored groundwater return that is neither
// assessed nor paid is computed again with a relief percentage; the save
// stores the return and its relief history row. It creates no return and
// writes no audit row.
class TformperhitunganairtanahKeringanan : public assessments::GroundwaterWindow {
    Q_OBJECT
public:
    explicit TformperhitunganairtanahKeringanan(QWidget *parent = nullptr);

protected:
    void startedEdit() override;
    void entryEnded() override;
    void calculated() override;
    bool completeSave(returns::ReturnSave &save) override;
    QString store(const returns::ReturnSave &save) override;

private:
    platform::ui::DateBox *dateHistkeringanan;
    QLineEdit *cxDBMaskEdit1, *cxDBMaskEdit2;
    platform::ui::AmountEdit *rplama, *rpring, *bubaru, *rpbaru;
    QGroupBox *reliefGroup;
};
