#pragma once

#include "collection/PanelPlan.h"
#include "collection/ReportFilterPanel.h"
#include "collection/ReportSignatory.h"

namespace collection {

// Which rows an arrears list sums: the unpaid assessed rows (no payment
// amount, an assessment number) or every unpaid row (the receivables).
enum class Unpaid { Assessed, AnyRow };

// The arrears and receivables lists of a tax kind: one row per taxpayer and
// tax year with the unpaid assessed amount (RPSKP) of each month of the tax
// period ("tungakan_januari" to "tungakan_desember"), the total
// ("jumlah_tunggakan") and the number of rows counted ("jumlah_skpd"); only
// years with something to pay, by business district, village, taxpayer and
// year. The year of Edit13, the assessment way, district and street filter.
PanelPlan ArrearsPlan(const PanelInputs &inputs, Unpaid unpaid, const QString &signatoryGroup);

// The panel of the arrears windows: the tax year, the kind, the assessment
// way, the district and the street.
PanelShape ArrearsShape(const char *name, const char *title, const QString &kinds);

} // namespace collection
