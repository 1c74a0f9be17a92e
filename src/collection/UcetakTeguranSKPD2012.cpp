#include "collection/UcetakTeguranSKPD2012.h"

#include "collection/ArrearsList.h"

// Builds the arrears list over every tax kind, since the kind query has no AYT restriction. Its
// plan checks the tax year first and then hands over to the base arrears plan. An empty year is
// refused, and so is a period whose first condition value is above 12.
TFormcetakTunggakanSKPD2012::TFormcetakTunggakanSKPD2012(QWidget *parent)
    : TFormcetakTunggakanSKPD(
          collection::ArrearsShape("FormcetakTunggakanSKPD2012", "Cetak Laporan Tunggakan SKPD",
                                   QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0  "
                                                  "order by PEND,PAD,PJK,AYT,JEN")),
          parent)
{}

collection::PanelPlan TFormcetakTunggakanSKPD2012::plan(collection::PrintTarget target)
{
    const collection::PanelInputs in = inputs();
    collection::PanelPlan refused(in);
    // The year is required here, while the base plan alone does not demand it.
    if (in.period.year.isEmpty()) {
        refused.refuse(QStringLiteral("Tahun Pajak Harus di Isi   !!!"));
        return refused;
    }
    const collection::PeriodSelection year =
        collection::ReadPeriod(in.period, collection::MonthNaming::ShortAsTyped, in.periodCaptions);
    if (!year.refusal.isEmpty()) {
        refused.refuse(year.refusal);
        return refused;
    }
    // The first condition holds the year's value; anything above 12 is refused with the
    // before-2012 message.
    if (year.conditions.at(0).second > 12) {
        refused.refuse(QStringLiteral("Tahun pajak Hanya khusus sebelum 2012   !!!"));
        return refused;
    }
    // The base plan reads the inputs again itself; this method only adds the checks before it.
    return TFormcetakTunggakanSKPD::plan(target);
}
