/*
 * Sets up the underpayment correction search. Its tax kinds are the accounts with PJK 1, PAD 1,
 * JEN 0 and AYT 1, 2, 3, 7 or 9; it lists only rows with NOKB set and opens the underpayment grid.
 */
#include "corrections/uadminpenghapusanSKPDKBcari.h"

#include "corrections/UadminpenghapusanSKPDKBgrid.h"

TfadminpenghapusanSKPDKBcari::TfadminpenghapusanSKPDKBcari(QWidget *parent)
    : CorrectionSearch(
          QStringLiteral("fadminpenghapusanSKPDKBcari"),
          QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 and AYT in "
                         "(1, 2, 3, 7, 9) order by PEND, PAD, PJK, AYT, JEN"),
          true, QStringLiteral("fadminpenghapusanSKPDKBgrid"), [] { return new TfadminpenghapusanSKPDKBgrid; }, parent)
{}
