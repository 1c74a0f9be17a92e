/*
 * Reprints issued letters from the grid a reprint search filled. Each of the three prints (note,
 * list and SKPD letter) runs either for the ticked rows or, with whole set, for the search's full
 * result. rowsOf supplies the statement and the month in both cases. byDate tells whether the
 * search was by assessment date, which switches the advertisement templates and adds the
 * date-range parameter. The other parameters come from the header labels that IssuedSearch set.
 */
#include "assessments/PenetapangridCetakulang.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/udatamodul.h"

#include <QLabel>
#include <QPushButton>

using platform::db::BoundStatement;

TfpenetapangridCetakulang::TfpenetapangridCetakulang()
    : AssessmentGrid(QStringLiteral("fpenetapangridCetakulang"), QStringLiteral("Data Cetak Ulang Penetapan WP/WR"))
{
    cxButton4 = platform::ui::namedButton(nullptr, "cxButton4", QStringLiteral("Cetak Nota semua"));
    cxButton5 = platform::ui::namedButton(nullptr, "cxButton5", QStringLiteral("&Cetak SKPD semua"));
    cxButton6 = platform::ui::namedButton(nullptr, "cxButton6", QStringLiteral("&Cetak daftar semua"));
    layOutWith({btcari, cxButton3, cxButton1, ctkskpd, cxButton4, cxButton5, cxButton6});
    btcari->show();
    for (QPushButton *b : {btcari, cxButton1, ctkskpd})
        b->setEnabled(true);
    cxButton3->setEnabled(false); // a new search starts from the menu
    connect(cxButton1, &QPushButton::clicked, this, [this] { cetakNota(false); });
    // In this grid btcari prints the list of the ticked rows instead of searching.
    connect(btcari, &QPushButton::clicked, this, [this] { cetakDaftar(false); });
    connect(ctkskpd, &QPushButton::clicked, this, [this] { cetakSkpd(false); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { cetakNota(true); });
    connect(cxButton6, &QPushButton::clicked, this, [this] { cetakDaftar(true); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { cetakSkpd(true); });
}

// Returns true only after a by-date search, because only that search's cari sets this template
// label.
bool TfpenetapangridCetakulang::byDate() const { return lbltemplate->text() == QLatin1String("Template_by_date"); }

bool TfpenetapangridCetakulang::rowsOf(bool whole, bool withAccountName, BoundStatement *rows, QString *month)
{
    platform::db::Query *found = Tdm::instance()->Qpenetapanview;
    // A whole print needs the shared search query open and holding rows. It reruns the stored
    // filter with its ordering and takes the month from the BLP of the query's current row.
    if (whole) {
        if (!found->isOpen() || found->isEmpty()) {
            platform::ui::Messages::information(NothingShown);
            return false;
        }
        *rows = m_statement;
        rows->sql += m_order;
        *month = QString::number(found->value(QStringLiteral("BLP")).toInt());
        return true;
    }
    // A ticked print needs rows in the grid. tickedLetters builds the statement and may refuse,
    // and the month comes from the last ticked row.
    if (rowCount() == 0) {
        platform::ui::Messages::information(NothingShown);
        return false;
    }
    if (!tickedLetters(rows, withAccountName, false))
        return false;
    *month = monthOfLastTicked();
    return true;
}

void TfpenetapangridCetakulang::cetakNota(bool whole)
{
    BoundStatement rows;
    QString month;
    if (!rowsOf(whole, false, &rows, &month))
        return;
    const QString entry = lbltglentry->text();
    QString name = NoteTemplate(table());
    // Only a whole by-date advertisement print uses the by-date note template.
    if (whole && byDate() && table() == QLatin1String("sptre"))
        name = QStringLiteral("nota perhitungan pjk reklame tetap bydate.fr3");
    // Whole prints add the date range as dateskpd and show - for an empty SPT entry date, while
    // ticked prints show 00 0000 00 instead.
    if (whole)
        print(rows,
              {QStringLiteral("TGLSPT"), QStringLiteral("dateskpd"), QStringLiteral("tahun"), QStringLiteral("bulan"),
               QStringLiteral("CARA"), QStringLiteral("kdjalan")},
              {entry.isEmpty() ? QStringLiteral("-") : entry, lbltgldate->text(), lbltahun->text(), month,
               lblcara->text(), lblkodejalan->text()},
              name);
    else
        print(rows,
              {QStringLiteral("TGLSPT"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
               QStringLiteral("kdjalan")},
              {entry.isEmpty() ? QStringLiteral("00 0000 00") : entry, lbltahun->text(), month, lblcara->text(),
               lblkodejalan->text()},
              name);
}

void TfpenetapangridCetakulang::cetakDaftar(bool whole)
{
    BoundStatement rows;
    QString month;
    if (!rowsOf(whole, false, &rows, &month))
        return;
    // After a by-date search without a letter date the reprints show "-" for it.
    const QString letterDate = tglskpd->text().isEmpty() ? QStringLiteral("-") : tglskpd->text();
    // The list prints the kind's text for the code, while the note and SKPD prints pass the code
    // itself.
    const QString kind = assessments::AssessmentKindText(lblcara->text());
    QString name = ListTemplate(table());
    if (whole && byDate() && table() == QLatin1String("sptre"))
        name = QStringLiteral("daftar skpd pjk Reklame bydate.fr3");
    if (whole)
        print(rows,
              {QStringLiteral("dateskpd"), QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"),
               QStringLiteral("CARA"), QStringLiteral("kdjalan")},
              {lbltgldate->text(), letterDate, lbltahun->text(), month, kind, lblkodejalan->text()}, name);
    else
        print(rows,
              {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
               QStringLiteral("kdjalan")},
              {letterDate, lbltahun->text(), month, kind, lblkodejalan->text()}, name);
}

void TfpenetapangridCetakulang::cetakSkpd(bool whole)
{
    BoundStatement rows;
    QString month;
    // SKPD letters always request the account name and take their template from both the table and
    // the code; whole and ticked prints pass the same parameters.
    if (!rowsOf(whole, true, &rows, &month))
        return;
    const QString letterDate = tglskpd->text().isEmpty() ? QStringLiteral("-") : tglskpd->text();
    print(rows,
          {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {letterDate, lbltahun->text(), month, lblcara->text(), lblkodejalan->text()},
          LetterTemplate(table(), lblcara->text()));
}
