#include "collection/UcetakTeguranSKPD.h"

#include "collection/ArrearsList.h"

// Builds the arrears list panel for tax kinds 3, 4 and 8; its plan takes only unpaid assessed rows
// and signs with the arrears group's officer. The protected constructor lets a derived list supply
// its own shape while keeping this plan.
TFormcetakTunggakanSKPD::TFormcetakTunggakanSKPD(QWidget *parent)
    : TFormcetakTunggakanSKPD(
          collection::ArrearsShape("FormcetakTunggakanSKPD", "Cetak Laporan Tunggakan SKPD",
                                   QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  "
                                                  "AYT IN (3, 4, 8)  order by PEND,PAD,PJK,AYT,JEN")),
          parent)
{}

// Used by the derived lists so they pass their own name, title and kind query.
TFormcetakTunggakanSKPD::TFormcetakTunggakanSKPD(const collection::PanelShape &shape, QWidget *parent)
    : ReportFilterPanel(shape, parent)
{}

collection::PanelPlan TFormcetakTunggakanSKPD::plan(collection::PrintTarget)
{
    return collection::ArrearsPlan(inputs(), collection::Unpaid::Assessed, collection::SignatoryGroup::Arrears);
}
