#pragma once

#include "assessments/AssessmentGrid.h"

// The numbering grid "Data Penetapan WP/WR": the unassessed returns a search
// found, numbered from the batch's first number; "&Proses SKPD" issues the
// ticked rows' letters, then the notes, the list and the letters print.
class Tfpenetapangrid : public AssessmentGrid {
    Q_OBJECT
public:
    Tfpenetapangrid();

    void prosesSkpd();
    void cetakNota();
    void cetakDaftar();
    void cetakSkpd();

protected:
    // Removal on tick: the row's taxpayer (and, for advertisements, its
    // location) leaves the batch, the rest is numbered again.
    void tickChanged(int row) override;

private:
    void cari();
    QStringList m_removed;
    QList<ReturnKey> m_removedKeys;
};
