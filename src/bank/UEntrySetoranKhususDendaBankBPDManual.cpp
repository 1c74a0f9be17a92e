/*
 * Derives the penalty-only teller window from the window of today's orders, passing its own Name,
 * caption and account mask.
 */
#include "bank/UEntrySetoranKhususDendaBankBPDManual.h"

TFormEntrySetoranKhususDendaBankBPDmanual::TFormEntrySetoranKhususDendaBankBPDmanual(QWidget *)
    : TFormEntrySetoranBankBPDmanual(QStringLiteral("FormEntrySetoranKhususDendaBankBPDmanual"),
                                     QStringLiteral("Form Setoran Khusus Denda BPD"),
                                     QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-1-1-99-99;_"))
{}

bank::BookingFormat TFormEntrySetoranKhususDendaBankBPDmanual::bookingFormat() const
{
    bank::BookingFormat f;
    // The operator name keeps its default here.
    f.stampRows = false;
    f.reading = bank::AmountReading::PenaltyOnly;
    return f;
}
