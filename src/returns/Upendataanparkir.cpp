/*
 * Gives the shared return window the parking kind and this window's name, caption and process
 * button text.
 */
#include "returns/Upendataanparkir.h"

TFormPendataanparkir::TFormPendataanparkir(QWidget *parent)
    : ReturnWindow(returns::ParkingReturns(),
                   {"FormPendataanparkir", QStringLiteral("Pendataan Parkir"), QStringLiteral("  &Proses  >>")}, parent)
{}
