/*
 * Builds the hotel return window from ReturnWindow with the hotel return kind and an otherwise
 * default style.
 */
#include "returns/Upendataanhotel.h"

TFormPendataanHotel::TFormPendataanHotel(QWidget *parent)
    : ReturnWindow(returns::HotelReturns(),
                   {"FormPendataanHotel", QStringLiteral("Pendataan Hotel"), QStringLiteral("  &Prosses  >>")}, parent)
{}
