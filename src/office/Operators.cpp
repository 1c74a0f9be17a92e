/*
 * Reads and writes the operator table "tblpengguna" and its rights rows in "tblmenu", every
 * statement on the login connection with bound values. At login, OperatorPasswordMatches accepts a
 * stored hash or an old plain-text value, and RehashPlainPassword then swaps a plain value for its
 * hash. ReplacePassword writes a new hash only if the row still holds the value read earlier.
 * SaveOperator and DeleteOperator open their transaction before any check, so the checks and the
 * writes run in the same transaction, and every refusal returns before commit.
 */
#include "office/Operators.h"

#include "office/MenuRights.h"
#include "office/Passwords.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

using platform::db::Connection;
using platform::db::Query;

namespace {

Query loginQuery() { return Query(QString::fromLatin1(Connection::Login)); }

// True when some row already uses this login name; SaveOperator uses it to refuse a duplicate
// before writing.
bool operatorExists(const QString &id)
{
    Query q = loginQuery();
    q.setSql(QStringLiteral("select \"tblpengguna_id\" from \"tblpengguna\" where \"tblpengguna_id\" = :id"));
    q.bind(QStringLiteral("id"), id);
    q.open();
    return !q.isEmpty();
}

} // namespace

bool OperatorPasswordMatches(const QString &id, const QString &name, const QString &typed, QString *stored)
{
    Query q = loginQuery();
    q.setSql(QStringLiteral("select \"tblpengguna_password\" from \"tblpengguna\" "
                            "where \"tblpengguna_id\" = :id and \"tblpengguna_nama\" = :nama"));
    q.bind(QStringLiteral("id"), id);
    q.bind(QStringLiteral("nama"), name);
    q.open();
    // Several rows may share the id and name. The first whose stored value checks out wins, so a
    // row with a wrong or empty password does not stop a later row from matching.
    for (; !q.eof(); q.next()) {
        const QString value = q.asString(QStringLiteral("tblpengguna_password"));
        // A hash match and a plain-text match both count here. Only the stored value goes back to
        // the caller, not which kind of match it was.
        if (CheckPassword(typed, value) != PasswordMatch::Wrong) {
            if (stored)
                *stored = value;
            return true;
        }
    }
    return false;
}

bool ReplacePassword(const QString &id, const QString &name, const QString &storedBefore, const QString &newPassword)
{
    Query q = loginQuery();
    // The condition on the old stored value makes this a compare-and-set. If another session
    // changed the password after it was checked, no row changes and the result is false.
    q.setSql(QStringLiteral("update \"tblpengguna\" set \"tblpengguna_password\" = :hash "
                            "where \"tblpengguna_id\" = :id and \"tblpengguna_nama\" = :nama "
                            "and \"tblpengguna_password\" = :old"));
    q.bind(QStringLiteral("hash"), HashPassword(newPassword));
    q.bind(QStringLiteral("id"), id);
    q.bind(QStringLiteral("nama"), name);
    q.bind(QStringLiteral("old"), storedBefore);
    return q.execSql() == 1;
}

void RehashPlainPassword(const QString &id, const QString &plain)
{
    Query q = loginQuery();
    // Matching on the plain value makes this do nothing when the password changed in between, so a
    // newer password is never overwritten by the old one's hash.
    q.setSql(QStringLiteral("update \"tblpengguna\" set \"tblpengguna_password\" = :hash "
                            "where \"tblpengguna_id\" = :id and \"tblpengguna_password\" = :old"));
    q.bind(QStringLiteral("hash"), HashPassword(plain));
    q.bind(QStringLiteral("id"), id);
    q.bind(QStringLiteral("old"), plain);
    q.execSql();
}

QString SaveOperator(const OperatorInput &input, const QString &originalId)
{
    // An empty originalId means adding. A new operator must have a password, while a change with
    // an empty password keeps the stored one.
    const bool adding = originalId.isEmpty();
    if (adding && input.password.isEmpty())
        return QStringLiteral("Password operator baru belum diisi.");

    // The duplicate test and the last-editor test run inside this transaction, together with the
    // writes. Each refusal returns before commit.
    platform::db::Transaction tx(Connection::login());
    // Only a new or changed login name is tested, so saving an operator under his own name is not
    // taken as a duplicate.
    if (input.id != originalId && operatorExists(input.id))
        return QStringLiteral("User \"%1\" sudah dipakai operator lain.").arg(input.id);
    // Renaming the last operator who can open the operator editor is refused. Other changes to
    // him, and renames of any other operator, go through.
    if (!adding && input.id != originalId && IsLastOperatorEditor(originalId))
        return QStringLiteral(
            "User operator ini tidak dapat diubah: hanya dia yang berhak membuka menu Operator...!!!");

    Query q = loginQuery();
    if (adding) {
        q.setSql(
            QStringLiteral("insert into \"tblpengguna\" (\"tblpengguna_id\", \"tblpengguna_nama\", "
                           "\"tblpengguna_password\", \"tblkendalibloksistem_id\") values (:id, :nama, :pw, :blok)"));
        q.bind(QStringLiteral("pw"), HashPassword(input.password));
    } else {
        QString sql =
            QStringLiteral("update \"tblpengguna\" set \"tblpengguna_id\" = :id, \"tblpengguna_nama\" = :nama, "
                           "\"tblkendalibloksistem_id\" = :blok");
        // The password column is set and bound only when a new password was typed; otherwise the
        // stored hash is left untouched.
        if (!input.password.isEmpty())
            sql += QStringLiteral(", \"tblpengguna_password\" = :pw");
        // The row is found by its old login name, because :id may already hold the new one.
        q.setSql(sql + QStringLiteral(" where \"tblpengguna_id\" = :old"));
        if (!input.password.isEmpty())
            q.bind(QStringLiteral("pw"), HashPassword(input.password));
        q.bind(QStringLiteral("old"), originalId);
    }
    q.bind(QStringLiteral("id"), input.id);
    q.bind(QStringLiteral("nama"), input.name);
    q.bind(QStringLiteral("blok"), input.block);
    const int changed = q.execSql();
    // Zero changed rows means the operator was deleted or renamed meanwhile. The clerk is told so
    // and the transaction is not committed.
    if (!adding && changed != 1)
        return QStringLiteral("Operator \"%1\" tidak ditemukan lagi.").arg(originalId);

    if (adding) {
        // Rows left behind by an earlier operator of that name grant nothing to the new one.
        Query stale = loginQuery();
        stale.setSql(QStringLiteral("delete from \"tblmenu\" where \"tblpengguna_id\" = :id"));
        stale.bind(QStringLiteral("id"), input.id);
        stale.execSql();
    } else if (input.id != originalId) {
        // The rights belong to the operator, not to the old name.
        Query rights = loginQuery();
        rights.setSql(
            QStringLiteral("update \"tblmenu\" set \"tblpengguna_id\" = :id where \"tblpengguna_id\" = :old"));
        rights.bind(QStringLiteral("id"), input.id);
        rights.bind(QStringLiteral("old"), originalId);
        rights.execSql();
    }
    tx.commit();
    return {};
}

QString DeleteOperator(const QString &id, const QString &loggedInId)
{
    // The logged-in operator is refused before any database work. The last-editor check then runs
    // inside the transaction.
    if (id == loggedInId)
        return QStringLiteral("Operator yang sedang login tidak dapat dihapus...!!!");
    platform::db::Transaction tx(Connection::login());
    if (IsLastOperatorEditor(id))
        return QStringLiteral("Operator ini tidak dapat dihapus: hanya dia yang berhak membuka menu Operator...!!!");
    Query q = loginQuery();
    // The rights rows go first, then the operator row, both in the same transaction.
    q.setSql(QStringLiteral("delete from \"tblmenu\" where \"tblpengguna_id\" = :id"));
    q.bind(QStringLiteral("id"), id);
    q.execSql();
    q.setSql(QStringLiteral("delete from \"tblpengguna\" where \"tblpengguna_id\" = :id"));
    q.bind(QStringLiteral("id"), id);
    q.execSql();
    tx.commit();
    return QString();
}
