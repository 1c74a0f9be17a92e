/*
 * Runs the letter grid of the guarantee and rent letters. ShowLetterGrid opens or reuses the
 * single grid window and stores the table in lblpenanda and the opener's statement in m_list. It
 * then fills the rows from the data module's Qpenetapanview. Both print buttons end in
 * printLetters: the optional print builds a keyed statement over the ticked rows, and the full
 * print reuses m_list. The table chooses both the template and the amount column that letterAmount
 * reads.
 */
#include "bank/LetterGrid.h"

#include "bank/LetterLists.h"
#include "platform/db/Query.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/udatamodul.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using platform::db::BoundStatement;
using platform::db::Query;

namespace {

const QString NothingShown = QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!");

} // namespace

TFormPencetakanSewaasetjabong::TFormPencetakanSewaasetjabong()
    : TickGrid(QStringLiteral("FormPencetakanSewaasetjabong"), QStringLiteral("Data Cetak Sewa Aset"),
               QStringLiteral("&Cetak Semua"))
{
    // btcetak now serves the ticked-rows print, and cxButton1 keeps the "&Cetak Semua" text given
    // to TickGrid.
    btcetak->setText(QStringLiteral("&Cetak Optional"));
    // The grid's own buttons are the two prints and "&Keluar".
    for (QPushButton *b : {btcari, cxButton3, btnedit})
        b->hide();
    layOut(cxGrid1TableView1);
    connect(btcetak, &QPushButton::clicked, this, &TFormPencetakanSewaasetjabong::cetakOptional);
    connect(cxButton1, &QPushButton::clicked, this, &TFormPencetakanSewaasetjabong::cetakSemua);
}

std::optional<Money> TFormPencetakanSewaasetjabong::letterAmount(const Query &row) const
{
    // A rent letter's amount is RPASET. Any other table is treated as a guarantee, RPANG1 +
    // RPANG2, so 100000 + 25000 gives 125000.
    if (lblpenanda->text() == QLatin1String("sptaset"))
        return row.asMoney(QStringLiteral("RPASET"));
    return row.asMoney(QStringLiteral("RPANG1")) + row.asMoney(QStringLiteral("RPANG2"));
}

void TFormPencetakanSewaasetjabong::cetakOptional()
{
    QList<ReturnKey> keys;
    for (int r : tickedRows()) {
        ReturnKey key;
        key.table = lblpenanda->text();
        // The keys are read from the grid's text cells, and a cell that is not a number converts
        // to 0.
        key.nopok = cell(r, QStringLiteral("NOPOK")).toLongLong();
        key.thp = cell(r, QStringLiteral("THP")).toInt();
        // An empty month, day or location is 0, as the stored row's is read.
        key.blp = cell(r, QStringLiteral("BLP")).toInt();
        key.hrp = cell(r, QStringLiteral("HRP")).toInt();
        key.ke = cell(r, QStringLiteral("KE")).toInt();
        key.kdre = cell(r, QStringLiteral("KDRE")).trimmed();
        keys << key;
    }
    // LetterRowsOfKeys needs at least one key, so an empty tick set stops here.
    if (keys.isEmpty()) {
        platform::ui::Messages::information(NothingShown);
        return;
    }
    printLetters(bank::LetterRowsOfKeys(lblpenanda->text(), keys), monthOfLastTicked());
}

void TFormPencetakanSewaasetjabong::cetakSemua()
{
    if (rowCount() == 0) {
        platform::ui::Messages::information(NothingShown);
        return;
    }
    // The header month is the BLP of the grid's last row, e.g. "7". An empty BLP gives "0".
    printLetters(m_list, QString::number(cell(rowCount() - 1, QStringLiteral("BLP")).toInt()));
}

void TFormPencetakanSewaasetjabong::printLetters(const BoundStatement &rows, const QString &month)
{
    const bool rents = lblpenanda->text() == QLatin1String("sptaset");
    print(rows,
          {QStringLiteral("TGLSKP"), QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("CARA"),
           QStringLiteral("kdjalan"), QStringLiteral("namabulan")},
          {QString(), QString(), month, QString(), QString(), MonthName(month.toInt())},
          rents ? QStringLiteral("cetaksewaaset.fr3") : QStringLiteral("cetakjabong.fr3"));
}

void ShowLetterGrid(const BoundStatement &list, const QString &table)
{
    auto *grid = qobject_cast<TFormPencetakanSewaasetjabong *>(
        platform::ui::Frame::find(QStringLiteral("FormPencetakanSewaasetjabong")));
    // The single grid is found by its object name, so a second opener reuses it and its rows are
    // refilled rather than stacked.
    if (!grid) {
        grid = new TFormPencetakanSewaasetjabong;
        platform::ui::Frame::show(grid);
    }
    grid->lblpenanda->setText(table);
    grid->btcetak->setEnabled(true);
    // Only for rents is the edit button hidden and cxButton3 disabled. For "sptre" both are left
    // as they are.
    if (table == QLatin1String("sptaset")) {
        grid->btnedit->hide();
        grid->cxButton3->setEnabled(false);
    }
    // m_list keeps the opener's statement for cetakSemua.
    grid->m_list = list;
    grid->fillRows(*Tdm::instance()->Qpenetapanview, {QStringLiteral("Sts Print")});
    platform::ui::Frame::bringToFront(grid);
}
