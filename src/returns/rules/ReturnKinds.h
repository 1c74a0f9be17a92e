#pragma once

#include <QString>
#include <QStringList>

// The monthly self-assessed taxes and what sets each apart: its return table,
// the account kind of its taxpayers, the register groups it accepts and its
// deadline day.
namespace returns {

struct ReturnKind {
    QString table;              // return table ("sptht")
    QString ayt;                // AYT of its accounts (PAD 1, PJK 1)
    QStringList groups;         // register groups (GOL) of its taxpayers
    QString notOfKind;          // the refusal of any other taxpayer
    int deadlineDay = 10;       // deadline day of the month after the period
    QString accountPattern;     // the accounts the account picker offers (its "ayat")
    bool dueDateIsDeadline;     // THBSKP.. is written with the deadline
    bool writesAssessmentMonth; // THSKP 0, BLSKP the entry month, HRSKP 0 are written with the entry date

    // True when the tax account (PAD, PJK, AYT as stored) and the register
    // group are of this tax.
    bool accepts(const QString &pad, const QString &pjk, const QString &ayt, const QString &gol) const;
};

const ReturnKind &HotelReturns();
const ReturnKind &RestaurantReturns();
const ReturnKind &EntertainmentReturns();
const ReturnKind &ParkingReturns();
const ReturnKind &SwiftletNestReturns();

// The kind whose return table this is; nullptr for any other table.
const ReturnKind *ReturnKindOfTable(const QString &table);

} // namespace returns
