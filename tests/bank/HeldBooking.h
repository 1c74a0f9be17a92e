#pragma once

#include "bank/BankBooking.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <functional>
#include <optional>

namespace testsupport {

// What a second workstation's teller runs: the booking of taxpayer `nopok`'s
// hotel order of March 2024 (paid on `paidOn`, or today), its transaction
// held open (`held` runs) before it commits. Empty when booked, else the
// refusal.
inline QString BookMarchHotelOrderHeld(qint64 nopok, const QString &teller, const std::function<void()> &held,
                                       std::optional<QDate> paidOn = std::nullopt)
{
    platform::db::Transaction tx(platform::db::Connection::record());
    bank::OrderSearch s;
    s.nopok = nopok;
    s.year = 24;
    s.month = 3;
    s.pend = 4;
    s.pad = 1;
    s.pjk = 1;
    s.ayt = 1;
    s.jen = 1;
    s.paidOn = paidOn;
    const QString refusal = bank::BookOrder(s, {teller});
    if (!refusal.isEmpty())
        return refusal;
    held();
    tx.commit();
    return QString();
}

} // namespace testsupport
