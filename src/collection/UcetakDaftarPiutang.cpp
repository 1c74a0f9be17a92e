#include "collection/UcetakDaftarPiutang.h"

#include "collection/ArrearsList.h"

// Builds the receivables list panel from the arrears shape for tax kinds 3, 4 and 8. Its plan
// takes every unpaid row, assessed or not, and signs with the receivables group's officer.
TFormcetakDaftarPiutang::TFormcetakDaftarPiutang(QWidget *parent)
    : ReportFilterPanel(
          collection::ArrearsShape("FormcetakDaftarPiutang", "Cetak Daftar Piutang",
                                   QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  "
                                                  "AYT IN (3, 4, 8)  order by PEND,PAD,PJK,AYT,JEN")),
          parent)
{}

collection::PanelPlan TFormcetakDaftarPiutang::plan(collection::PrintTarget)
{
    // AnyRow rather than Assessed is the only difference from the arrears list's selection.
    return collection::ArrearsPlan(inputs(), collection::Unpaid::AnyRow, collection::SignatoryGroup::Receivables);
}
