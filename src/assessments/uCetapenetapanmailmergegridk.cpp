/*
 * Wires the mail-merge grid's buttons to three prints: the list of the ticked letters, the notes
 * of every found row and the list of every found row. Each print passes the rows' statement and
 * five report variables: a date, the year, the month, the kind and an empty street code.
 */
#include "assessments/uCetapenetapanmailmergegridk.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/udatamodul.h"

#include <QLabel>
#include <QPushButton>

using platform::db::BoundStatement;

namespace {

const QString ListName = QStringLiteral("daftar mailmerge pjk ABT.fr3");

} // namespace

TfCetakpenetapangridMailmerge::TfCetakpenetapangridMailmerge()
    : AssessmentGrid(QStringLiteral("fCetakpenetapangridMailmerge"), QStringLiteral("Data Cetak Mail Merge Penetapan"))
{
    cxButton4 = platform::ui::namedButton(nullptr, "cxButton4", QStringLiteral("Cetak Nota semua"));
    cxButton6 = platform::ui::namedButton(nullptr, "cxButton6", QStringLiteral("&Cetak daftar semua"));
    layOutWith({btcari, cxButton3, cxButton4, cxButton6});
    btcari->show();
    btcari->setEnabled(true);
    cxButton3->setEnabled(false);
    // The ticked list is printed from btcari, which is left shown and enabled for that purpose.
    connect(btcari, &QPushButton::clicked, this, &TfCetakpenetapangridMailmerge::cetakDaftar);
    connect(cxButton4, &QPushButton::clicked, this, &TfCetakpenetapangridMailmerge::cetakNotaSemua);
    connect(cxButton6, &QPushButton::clicked, this, &TfCetakpenetapangridMailmerge::cetakDaftarSemua);
}

void TfCetakpenetapangridMailmerge::cetakDaftar()
{
    if (rowCount() == 0) {
        platform::ui::Messages::information(NothingShown);
        return;
    }
    BoundStatement rows;
    // tickedLetters fills rows with the ticked letters' statement, and a false return stops the
    // print.
    if (!tickedLetters(&rows, false, false))
        return;
    // The month comes from the last ticked row, and the kind code is turned into its header text
    // before it reaches the report.
    print(rows,
          {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {tglskpd->text(), lbltahun->text(), monthOfLastTicked(), assessments::AssessmentKindText(lblcara->text()),
           QString()},
          ListName);
}

void TfCetakpenetapangridMailmerge::cetakNotaSemua()
{
    platform::db::Query *found = Tdm::instance()->Qpenetapanview;
    // The notes take their month (BLP) from the view's current row, so a view that is not open or
    // is empty prints nothing.
    if (!found->isOpen() || found->isEmpty()) {
        platform::ui::Messages::information(NothingShown);
        return;
    }
    // Copies the grid's statement so that appending the order leaves m_statement unchanged for
    // later prints.
    BoundStatement rows = m_statement;
    rows.sql += m_order;
    const QString entry = lbltglentry->text();
    // Without an entry date, the fixed text "00 0000 00" goes to TGLSPT. The kind is passed as its
    // raw code, unlike in the two lists.
    print(rows,
          {QStringLiteral("TGLSPT"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {entry.isEmpty() ? QStringLiteral("00 0000 00") : entry, lbltahun->text(),
           QString::number(found->value(QStringLiteral("BLP")).toInt()), lblcara->text(), QString()},
          QStringLiteral("nota mailmerge pjk ABT.fr3"));
}

// Prints whatever the statement finds, without an empty check. The month is normalised through
// toInt, so "03" is passed as "3".
void TfCetakpenetapangridMailmerge::cetakDaftarSemua()
{
    BoundStatement rows = m_statement;
    rows.sql += m_order;
    print(rows,
          {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {tglskpd->text(), lbltahun->text(), QString::number(lblbulan->text().toInt()),
           assessments::AssessmentKindText(lblcara->text()), QString()},
          ListName);
}
