#pragma once

#include <QList>
#include <QString>

// Rules of the taxpayer register that need neither a window nor the database.
namespace registerrules {

// The registration identifier PR.GOL.NOPOK.BKEC.BKEL, the number left-filled
// with zeros to seven digits: P.2.0001234.5.3.
QString RegistrationIdentifier(const QString &pr, const QString &gol, const QString &nopok, const QString &bkec,
                               const QString &bkel);
// The short form of the audit texts: GOL.NOPOK.BKEC.BKEL, the number as stored.
QString AuditIdentifier(const QString &gol, const QString &nopok, const QString &bkec, const QString &bkel);

// The largest taxpayer number the register holds.
constexpr qint64 MaxTaxpayerNumber = 2147483647;

// A list of taxpayer numbers as the search box takes it: one number, or
// numbers separated by commas, blanks around them allowed. False (and the
// numbers untouched) when an item is empty or not a plain number in range.
bool ParseNumberList(const QString &text, QList<qint64> *numbers);
// What a search says of a number list that ParseNumberList refuses, naming
// the field by its label.
QString NumberListRefusal(const QString &label = QStringLiteral("No NPWPRD"));

} // namespace registerrules
