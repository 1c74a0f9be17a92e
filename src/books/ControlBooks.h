#pragma once

#include "collection/PanelPlan.h"

// The control books, the yearly turnover list and the realisation reports:
// the plans of their panel windows, each one grouped statement over the
// register and a return table with a column per month. A plan refuses what
// the panel refuses (no tax kind, a kind without a return table, a year that
// is no number) before any statement runs.
namespace books {

// The signing officers of these lists (rows of "tblpenandatangan").
namespace SignatoryGroup {
inline const QString ControlBooks = QStringLiteral("bukukendali"); // the four control books
inline const QString Turnover = QStringLiteral("omset");           // the yearly turnover list
inline const QString Realisation = QStringLiteral("realisasi");    // the three realisation reports
} // namespace SignatoryGroup

// What a control book adds up per taxpayer, tax year and month of the tax period.
enum class BookValue {
    PaidTax,     // the assessed tax (RPSKP) of the rows paid (RPSSP above 0)
    AssessedTax, // the assessed tax of the rows that carry one
    Volume,      // the water volume (VOL) of the rows that carry one
};

// One row per taxpayer (with a business name) and tax year with a return row
// of the kind passing the filters, counted or not: "januari" to "desember",
// "jumlah_pembayaran" (the year) and "jumlah_skpd" (the rows counted); every
// account of the kind. By business district, village, taxpayer and year.
collection::PanelPlan ControlBookPlan(const collection::PanelInputs &inputs, BookValue value,
                                      const QString &templateName,
                                      const QString &signatoryGroup = SignatoryGroup::ControlBooks);

// The realisation of the paid returns (ControlBookPlan of PaidTax) with the
// account name "NMREKening" last: the name of the lowest account (JEN) among
// the taxpayer's rows of the year.
collection::PanelPlan RealisationWithAccountPlan(const collection::PanelInputs &inputs);

// The underpayment assessments (RPKB above 0) of the kind with a principal
// receipt of kind "K" (either case) booked on their own return row (taxpayer,
// period, day, location and tax): each counts once with its RPKB when such a
// receipt carries an amount, and is listed with zeros when none does.
collection::PanelPlan UnderpaymentBookPlan(const collection::PanelInputs &inputs);

// The instalments of the kind's assessed returns (the instalment's account,
// taxpayer, period and day are a return row's that passes the filters), each
// once, in the month it falls due: the amount paid, or minus the instalment
// while unpaid; the total and count of the paid ones. The year selects the
// instalments falling due in it; a row's THP stays the assessed tax year.
collection::PanelPlan InstalmentBookPlan(const collection::PanelInputs &inputs);

// The declared turnover (RPOMZ) of one tax year per taxpayer and month
// ("januari", "febuari", ... "desember"; no total), with the assessment way
// of the kind (TurnoverCara) in `cara`; an empty year is refused.
collection::PanelPlan TurnoverPlan(const collection::PanelInputs &inputs, const QString &cara);

// Every return row of the kind passing the filters that carries an assessed
// tax (RPSKP above 0), paid or not, one line each, in the panel's order.
collection::PanelPlan AssessedRowsPlan(const collection::PanelInputs &inputs);

} // namespace books
