#pragma once

#include <QString>
#include <QVariant>

// Operations on the operator table "tblpengguna" and its rights rows in
// "tblmenu", all on ZConnection1. Every value is bound; operations that write
// several rows run in one transaction. They throw DbError on database errors.

// The typed password of the operator (login name and full name) matches his
// stored one; `stored` receives the stored value for ReplacePassword.
bool OperatorPasswordMatches(const QString &id, const QString &name, const QString &typed, QString *stored = nullptr);
// Stores the hash of a new password, provided the row still holds `storedBefore`;
// false when no row was changed (the row or its password changed meanwhile).
bool ReplacePassword(const QString &id, const QString &name, const QString &storedBefore, const QString &newPassword);

// Replaces a plain-text stored password, just matched at login, by its hash.
void RehashPlainPassword(const QString &id, const QString &plain);

// What the operator editor saves.
struct OperatorInput {
    QString id;       // login name
    QString name;     // full name
    QString password; // a new password; empty keeps the stored one
    QVariant block;   // "tblkendalibloksistem_id", null for none
};

// Adds an operator (originalId empty) or changes one; a changed login name
// takes the operator's rights rows with it. Returns a message for the clerk
// when the input is refused, or an empty text when it was stored. The login
// name of the last operator who can open the operator editor stays as it is.
QString SaveOperator(const OperatorInput &input, const QString &originalId);
// Deletes the operator and his rights rows. Refuses (the message for the
// clerk) the operator who is logged in (`loggedInId`) and the last one who can
// open the operator editor, so the office never locks itself out; empty when deleted.
QString DeleteOperator(const QString &id, const QString &loggedInId);
