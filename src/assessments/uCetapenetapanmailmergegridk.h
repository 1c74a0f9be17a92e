#pragma once

#include "assessments/AssessmentGrid.h"

// The mail-merge grid "Data Cetak Mail Merge Penetapan": a month of issued
// groundwater letters, printed as a batch (the list of the ticked rows, the
// notes and the list of every found row). It writes nothing.
class TfCetakpenetapangridMailmerge : public AssessmentGrid {
    Q_OBJECT
public:
    TfCetakpenetapangridMailmerge();

    void cetakDaftar();
    void cetakNotaSemua();
    void cetakDaftarSemua();

    QPushButton *cxButton4, *cxButton6;
};
