#pragma once

#include "payments/AdvertisementPaymentWindow.h"

// The advertisement payment at the treasurer's counter: the payment columns of
// the advertisement row and one payment order ("setbpd") for the bank to
// validate, and the slip (sspdreklame.fr3). An assessment's penalty is counted
// to the server's today, or to the penalty date the clerk picks.
class TFormEntrySetoranPajakReklamev2 : public payments::AdvertisementPaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranPajakReklamev2(QWidget *parent = nullptr);
};
