/*
 * Fills a MonthPivot with the arrears columns, filters and order, then turns it into the plan's
 * statement once the plan's checks pass.
 */
#include "collection/ArrearsList.h"

#include "collection/MonthPivot.h"

namespace collection {

PanelPlan ArrearsPlan(const PanelInputs &inputs, Unpaid unpaid, const QString &signatoryGroup)
{
    PanelPlan p(inputs);
    // The checks run in order, and the first failing one ends the plan there, with no statement.
    if (!p.requireKind() || !p.readPeriod() || !p.requireTable())
        return p;
    MonthPivot m;
    m.table = p.table();
    m.monthPrefix = QStringLiteral("tungakan_");
    m.totalName = QStringLiteral("jumlah_tunggakan");
    m.countName = QStringLiteral("jumlah_skpd");
    // A NULL payment counts as nothing paid; Assessed also needs an assessment number above 0.
    m.counted = QStringLiteral("COALESCE(%1, 0) = 0").arg(p.t(QStringLiteral("RPSSP")));
    if (unpaid == Unpaid::Assessed)
        m.counted += QStringLiteral(" AND COALESCE(%1, 0) > 0").arg(p.t(QStringLiteral("NOSKP")));
    m.amount = QStringLiteral("COALESCE(%1, 0)").arg(p.t(QStringLiteral("RPSKP")));
    m.keys = QStringList{QStringLiteral("NOPOK"), QStringLiteral("THP")};
    m.columns = QStringList{QStringLiteral("g.NOPOK"), QStringLiteral("g.THP")};
    for (const char *c : {"BNAMA", "PNAMA", "PR", "GOL", "BKEL", "BKEC", "BAL"})
        m.columns << QStringLiteral("\"wpr\".") + QString::fromLatin1(c);
    m.where = p.t(QStringLiteral("NOPOK")) + QStringLiteral(" IS NOT NULL") + p.kindRestriction() + p.sizeFragment() +
              p.periodFragment() + p.filterText() + p.datesFragment();
    m.registerWhere = QStringLiteral("\"wpr\".BNAMA IS NOT NULL");
    // Drops taxpayer years whose summed arrears are 0 or less.
    m.keep = QStringLiteral("jumlah_tunggakan > 0");
    m.orderBy = QStringLiteral("COALESCE(BKEC, 0), COALESCE(BKEL, 0), NOPOK, THP");
    p.rows.sql = MonthPivotSql(m);
    p.sign(signatoryGroup);
    p.templateName = QStringLiteral("LaporanTunggakan.fr3");
    return p;
}

PanelShape ArrearsShape(const char *name, const char *title, const QString &kinds)
{
    PanelShape shape;
    shape.name = QString::fromLatin1(name);
    shape.title = QString::fromLatin1(title);
    shape.kinds = kinds;
    // The arrears windows read only the tax year, so month, day and entry date are switched off.
    shape.monthAndDay = false;
    shape.entryDate = false;
    return shape;
}

} // namespace collection
