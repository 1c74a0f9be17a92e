/*
 * Sets up the general correction search. Every account with PJK 1, PAD 1 and JEN 0 is a tax kind,
 * and all rows found go into the general correction grid.
 */
#include "corrections/uadminpenghapusancari.h"

#include "corrections/Uadminpenghapusangrid.h"

Tfadminpenghapusancari::Tfadminpenghapusancari(QWidget *parent)
    : CorrectionSearch(
          QStringLiteral("fadminpenghapusancari"),
          QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 order by PEND, "
                         "PAD, PJK, AYT, JEN"),
          false, QStringLiteral("fadminpenghapusangrid"), [] { return new Tfadminpenghapusangrid; }, parent)
{}
