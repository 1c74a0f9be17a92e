#pragma once

#include "payments/PaymentWindow.h"

// The payment simulation: the counter payment used as a calculator. It finds
// the row and computes the charges exactly as the counter payment does (the
// same penalty, cap and rounding), so the amount it quotes is the amount the
// counter charges; it previews the slip and stores nothing ("&Simpan" stays
// disabled).
class TFormSimulasiSetoranPajakv2 : public payments::PaymentWindow {
    Q_OBJECT
public:
    explicit TFormSimulasiSetoranPajakv2(QWidget *parent = nullptr);
};
