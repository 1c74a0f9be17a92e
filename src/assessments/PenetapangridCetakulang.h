#pragma once

#include "assessments/AssessmentGrid.h"

// The reprint list "Data Cetak Ulang Penetapan WP/WR": the issued letters a
// reprint search found, printed again for the ticked rows or for the whole
// result as notes, letters and lists. It writes nothing.
class TfpenetapangridCetakulang : public AssessmentGrid {
    Q_OBJECT
public:
    TfpenetapangridCetakulang();

    void cetakNota(bool whole);
    void cetakDaftar(bool whole);
    void cetakSkpd(bool whole);

    QPushButton *cxButton4, *cxButton5, *cxButton6;

private:
    bool byDate() const;
    // The rows of a print; false after the message when there are none.
    bool rowsOf(bool whole, bool withAccountName, platform::db::BoundStatement *rows, QString *month);
};
