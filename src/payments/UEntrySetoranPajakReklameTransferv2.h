#pragma once

#include "payments/AdvertisementPaymentWindow.h"

// The advertisement payment received by bank transfer: receipt rows booked at
// once ("seto": interest, penalty, principal) under the receipt date the
// clerk sets, the advertisement row marked paid, and the transfer slip
// (sspd_transfer_reklame.fr3). An assessment's penalty is counted to the
// server's today.
class TFormEntrySetoranPajakReklameTransferv2 : public payments::AdvertisementPaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranPajakReklameTransferv2(QWidget *parent = nullptr);
};
