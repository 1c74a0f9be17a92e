#pragma once

#include "bank/UEntrySetoranBankBPDManual.h"

// The teller validates a penalty-only order of the counter (the interest and
// penalty of a document paid apart from its principal) as the teller window
// of today's orders does, with these differences: the account is typed with a
// two-digit sub-kind ("1-20- 1-20-26-0-0-4-1-1-" AYT "-" JEN), the order is
// stamped with the tellers' common stamp and its rows carry no stamp, an
// underpayment assessment's penalty is DDKB alone, and the bank receipt
// prints after every booking.
class TFormEntrySetoranKhususDendaBankBPDmanual : public TFormEntrySetoranBankBPDmanual {
    Q_OBJECT
public:
    explicit TFormEntrySetoranKhususDendaBankBPDmanual(QWidget *parent = nullptr);

protected:
    bank::BookingFormat bookingFormat() const override;
    bool printsAfter(const bank::BookedOrder &booked) const override { return !booked.lines.isEmpty(); }
    bool lookUpAccount(bank::OrderSearch &search) override { return readTypedAccount(cxMaskEdit2, search); }
};
