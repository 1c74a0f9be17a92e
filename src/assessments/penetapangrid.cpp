/*
 * A numbering grid over the returns a search found, with five buttons that search, issue and
 * print. Taking a row out re-runs the grid's stored statement with every removed key excluded,
 * then numbers the remaining rows again from the start. Issuing reads the ticked rows' typed
 * numbers and the two letter dates, checks them and hands the batch to IssueAssessments. It then
 * reloads the issued rows with their stored numbers and turns the three print buttons on. Each
 * print button passes the ticked letters, five named values and a template chosen by the grid's
 * table.
 */
#include "assessments/penetapangrid.h"

#include "assessments/AssessmentOperations.h"
#include "assessments/AssessmentStatements.h"
#include "platform/db/Query.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::Messages;

Tfpenetapangrid::Tfpenetapangrid()
    : AssessmentGrid(QStringLiteral("fpenetapangrid"), QStringLiteral("Data Penetapan WP/WR"))
{
    layOutWith({btcetak, btcari, cxButton3, cxButton1, ctkskpd});
    connect(btcetak, &QPushButton::clicked, this, &Tfpenetapangrid::prosesSkpd);
    connect(cxButton1, &QPushButton::clicked, this, &Tfpenetapangrid::cetakNota);
    connect(btcari, &QPushButton::clicked, this, &Tfpenetapangrid::cetakDaftar);
    connect(ctkskpd, &QPushButton::clicked, this, &Tfpenetapangrid::cetakSkpd);
    connect(cxButton3, &QPushButton::clicked, this, &Tfpenetapangrid::cari);
}

// The search window follows the grid's table: "spthi" opens the entertainment search, "sptibt" the
// groundwater search, and any other table the advertisement search.
void Tfpenetapangrid::cari()
{
    const QString t = table();
    const QString search = t == QLatin1String("spthi")    ? QStringLiteral("TfpenetapanHiburancari")
                           : t == QLatin1String("sptibt") ? QStringLiteral("TfpenetapanABTcari")
                                                          : QStringLiteral("Tfpenetapanreklamecari");
    // Nothing opens when there is no shell host instance.
    if (ShellHost *main = ShellHost::instance())
        main->openWindow(search);
}

void Tfpenetapangrid::tickChanged(int row)
{
    // Row indexes outside the grid are ignored.
    if (row < 0 || row >= rowCount())
        return;
    const ReturnKey key = keyOfRow(row);
    // Keys accumulate, so a row taken out once stays out of every later re-query of this window.
    m_removedKeys << key;
    // The statement of the search without the removed rows, each value bound.
    BoundStatement st = m_statement;
    for (const ReturnKey &k : std::as_const(m_removedKeys)) {
        // For "sptre" only the taxpayer's row with the same KE is excluded, with a null KE
        // compared as 0, so the taxpayer's other locations stay in. For any other table, every row
        // of that NOPOK is dropped.
        if (k.table == QLatin1String("sptre"))
            st.sql += QStringLiteral(" AND NOT (\"wpr\".NOPOK = %1 AND COALESCE(\"sptre\".KE, 0) = %2)")
                          .arg(st.add(k.nopok), st.add(k.ke.value_or(0)));
        else
            st.sql += QStringLiteral(" AND \"wpr\".NOPOK <> ") + st.add(k.nopok);
    }
    // The order clause is added after all the exclusions so it stays at the end of the statement.
    st.sql += m_order;
    // The shared query is closed before it is bound again and reopened, and then it feeds the
    // grid.
    Query *found = Tdm::instance()->Qpenetapanview;
    found->close();
    st.applyTo(*found);
    found->open();
    QDate letter;
    // The result of the date read is not checked here, so the renumbering always goes ahead.
    datepenetapantglskp->readDate(&letter);
    fill(*found, Numbering::FromStart, letter);
}

void Tfpenetapangrid::prosesSkpd()
{
    // Issuing works only on ticked rows. With no ticks it stops with a message.
    const QList<int> rows = tickedRows();
    if (rows.isEmpty()) {
        Messages::information(QStringLiteral("Belum ada data yang dicentang...!!!"));
        return;
    }
    assessments::LetterBatch batch;
    // Both dates must be readable and valid dates, or nothing is issued.
    if (!datepenetapantglskp->readDate(&batch.letterDate) || !datepenetapantglbatasskp->readDate(&batch.dueDate) ||
        !batch.letterDate.isValid() || !batch.dueDate.isValid()) {
        Messages::information(QStringLiteral("Tanggal SKPd harus Terisi...!!!"));
        return;
    }
    QList<qint64> numbers;
    for (int r : rows) {
        bool ok = false;
        // Each ticked row's number comes from column 1, trimmed. " 0012 " gives 12, but "12a" or
        // "0" stops the whole batch before anything is issued.
        const qint64 number = cxGrid1TableView1->item(r, 1)->text().trimmed().toLongLong(&ok);
        if (!ok || number <= 0) {
            Messages::warning(QStringLiteral("NOMOR SKP harus berisi angka...!!!"));
            return;
        }
        numbers << number;
        batch.letters << assessments::LetterToIssue{keyOfRow(r), number};
    }
    // Numbers typed more than once are refused together. For example, 5, 7, 5, 5 is reported as
    // "5".
    if (const QList<qint64> repeated = assessments::RepeatedNumbers(numbers); !repeated.isEmpty()) {
        QStringList texts;
        for (qint64 n : repeated)
            texts << QString::number(n);
        Messages::warning(
            QStringLiteral("NOMOR SKP dipakai lebih dari satu baris: %1...!!!").arg(texts.join(QStringLiteral(", "))));
        return;
    }
    const assessments::IssueResult result = assessments::IssueAssessments(batch);
    // A non-empty refusal is shown as a warning and the grid is left as it was.
    if (!result.refusal.isEmpty()) {
        Messages::warning(result.refusal);
        return;
    }
    // The issued rows with the search's columns and their numbers, in letter order.
    QList<ReturnKey> keys;
    for (const auto &l : std::as_const(batch.letters))
        keys << l.key;
    // The issued rows are fetched again by their keys so the grid shows the numbers as stored,
    // with the letter date.
    Query issued;
    assessments::IssuedBatchRows(table(), keys).applyTo(issued);
    issued.open();
    fill(issued, Numbering::StoredNumber, batch.letterDate);
    ShowStatus(QStringLiteral("Proses Selesai.....!!!"));
    // Once issued, the batch cannot be processed again from this window. Only the print buttons
    // are enabled.
    btcetak->setEnabled(false);
    cxButton1->setEnabled(true);
    btcari->setEnabled(true);
    ctkskpd->setEnabled(true);
}

void Tfpenetapangrid::cetakNota()
{
    BoundStatement rows;
    // When tickedLetters returns false, nothing is printed.
    if (!tickedLetters(&rows, false, true))
        return;
    // An empty entry-date label prints as "00 0000 00".
    const QString entry = lbltglentry->text();
    print(rows,
          {QStringLiteral("TGLSPT"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {entry.isEmpty() ? QStringLiteral("00 0000 00") : entry, lbltahun->text(), monthOfLastTicked(),
           lblcara->text(), lblkodejalan->text()},
          NoteTemplate(table()));
}

void Tfpenetapangrid::cetakDaftar()
{
    BoundStatement rows;
    if (!tickedLetters(&rows, false, true))
        return;
    // The list prints the assessment way as text. An unknown code gives empty text.
    print(rows,
          {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {tglskpd->text(), lbltahun->text(), monthOfLastTicked(), assessments::AssessmentKindText(lblcara->text()),
           lblkodejalan->text()},
          ListTemplate(table()));
}

void Tfpenetapangrid::cetakSkpd()
{
    BoundStatement rows;
    // Unlike the note and the list, the letters call tickedLetters with true as its first flag.
    // Their template also depends on the assessment-way code.
    if (!tickedLetters(&rows, true, true))
        return;
    print(rows,
          {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan")},
          {tglskpd->text(), lbltahun->text(), monthOfLastTicked(), assessments::AssessmentKindText(lblcara->text()),
           lblkodejalan->text()},
          LetterTemplate(table(), lblcara->text()));
}
