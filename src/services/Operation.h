#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QString>

// The shape of an operation that writes (a save, a payment, a cancellation):
//
//     struct NewTarget { ... the values the clerk gave ... };
//     // Stores the target; the refusal shown to the clerk, empty when stored.
//     // Throws DbError on a database fault.
//     QString AddTarget(const NewTarget &target);
//
// A plain record in, a refusal text out, the database fault as the exception;
// the transaction and the audit row are inside. The window collects the record,
// shows the refusal or the fault, and never writes itself. RunOperation gives
// the body one transaction on conn_record: a refusal or an exception rolls
// back everything the body wrote, audit row included.
template <class Body> QString RunOperation(Body &&body)
{
    platform::db::Transaction tx(platform::db::Connection::record());
    const QString refusal = body();
    if (!refusal.isEmpty())
        return refusal;
    tx.commit();
    return QString();
}
