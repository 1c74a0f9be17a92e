#pragma once

#include "payments/LateChargesWindow.h"

// The late charges of a return row paid alone at the treasurer's counter: one
// payment order ("setbpd") for the bank to validate, the row itself left as it
// is, and the slip sspd_denda.fr3 (sspd_dendabphtb.fr3 for the land and
// building acquisition duty). A return's charges are counted to the slip entry
// date, an assessment's to the server's today; a penalty date the clerk picks
// counts them again, and for a return shows the months counted.
class TFormEntrySetoranDendaPajakv2 : public payments::LateChargesWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranDendaPajakv2(QWidget *parent = nullptr);

protected:
    void penaltyRecounted() override;
};
