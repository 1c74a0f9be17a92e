#pragma once

#include "platform/db/BoundStatement.h"
#include "returns/ReturnFilterSearch.h"
#include "returns/ReturnSearch.h"

#include <functional>

class CorrectionGrid;

// The rows of a return table that a correction search lists, with the
// account's name NMREK, the columns the correction grids show and the key,
// account, payment and assessment columns their corrections read; taxpayer 0
// never, a return without its taxpayer never, ordered by the return date and
// the period. The names are matched with their case, a typed % or _ taken as
// itself. `underpaymentOnly` lists only rows with an underpayment assessment
// (NOKB set).
platform::db::BoundStatement BuildCorrectionSearch(const returns::ReturnTable &table, const ReturnFilter &filter,
                                                   bool underpaymentOnly);

// The administrator's search for return rows to correct: the tax kind and the
// taxpayer, period and entry-date filters. "&Cari" selects the rows into the
// data module's ZQpendataanview, opens the member's correction grid (or the
// one open) on them, says " N data ditampilkan" and closes the search.
class CorrectionSearch : public ReturnFilterSearch {
    Q_OBJECT
public:
    bool cari() override;

protected:
    // `kinds` the statement of the tax-kind list; `gridName` the grid's Name
    // and `makeGrid` its creation.
    CorrectionSearch(const QString &name, const QString &kinds, bool underpaymentOnly, const QString &gridName,
                     std::function<CorrectionGrid *()> makeGrid, QWidget *parent);

private:
    bool m_underpaymentOnly;
    QString m_gridName;
    std::function<CorrectionGrid *()> m_makeGrid;
};
