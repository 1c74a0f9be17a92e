#pragma once

#include "platform/db/BoundStatement.h"
#include "services/TickGrid.h"

// The letter grid of the guarantee and asset-rent letters ("Data Cetak Sewa
// Aset"): the tick "Sts Print" and one column per field of the opener's list,
// the first five the row's NOPOK, THP, BLP, HRP and KE. "&Cetak Optional"
// (btcetak) prints the ticked rows in one statement over their keys, ordered
// by NOUSKP1; "&Cetak Semua" (cxButton1) prints the opener's list as it is;
// "&Keluar" (cxButton2) closes. lblpenanda holds the table: "sptre" prints
// "cetakjabong.fr3", "sptaset" "cetaksewaaset.fr3". Every letter spells out
// its own amount: a guarantee RPANG1 + RPANG2, a rent RPASET.
class TFormPencetakanSewaasetjabong : public TickGrid {
    Q_OBJECT
public:
    using ResultGrid::btcetak;
    using ResultGrid::btnedit;
    using ResultGrid::cxButton1;
    using ResultGrid::cxButton3;
    using ResultGrid::lblpenanda;

    TFormPencetakanSewaasetjabong();

    void cetakOptional();
    void cetakSemua();

protected:
    std::optional<Money> letterAmount(const platform::db::Query &row) const override;

private:
    friend void ShowLetterGrid(const platform::db::BoundStatement &, const QString &);
    // The header row and the letters' template; `month` is the header's bulan.
    void printLetters(const platform::db::BoundStatement &rows, const QString &month);

    platform::db::BoundStatement m_list;
};

// Opens the grid (or takes the open one) on the rows of the data module's
// Qpenetapanview, which the opener filled with `list`, for the table
// ("sptre" or "sptaset"), and brings it to the front. The opener then closes.
void ShowLetterGrid(const platform::db::BoundStatement &list, const QString &table);
