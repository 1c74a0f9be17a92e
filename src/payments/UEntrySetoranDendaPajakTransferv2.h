#pragma once

#include "payments/LateChargesWindow.h"

// The late charges of a return row whose tax is paid (an underpayment
// assessment's without that condition), paid alone by bank transfer: the
// interest and penalty receipt rows ("seto") booked at once under the
// receipt date cxDateEdit3, the tax payment of the row left as recorded, and
// the slip sspd_dendatransfer.fr3 (sspdbphtb_dendatransfer.fr3 for the land
// and building acquisition duty). At the search a return and an assessment
// are charged from the return deadline to the slip entry date; a penalty date
// the clerk picks counts an assessment's penalty from its due date.
class TFormEntrySetoranDendaPajakTransferv2 : public payments::LateChargesWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranDendaPajakTransferv2(QWidget *parent = nullptr);
};
