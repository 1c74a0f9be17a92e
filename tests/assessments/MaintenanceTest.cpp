/*
 * Exercises the window that edits and cancels issued assessment letters. The search window
 * (IssuedSearch) finds letters of one tax kind and year and opens a grid
 * (TFPenetapanUbahDatagrid). On the grid, "pembatalanskpd" opens the cancel panel and
 * "prosesbatal" cancels, with an optional deletion of the return. "editskpd" and "prosesubahdata"
 * renumber a letter. Rows are added directly, questions answered in advance, and results read from
 * the tables and from the audit rows.
 */
#include "AssessmentFixture.h"

#include "assessments/IssuedSearch.h"
#include "assessments/UPenetapanUbahDatagrid.h"

#include <QPlainTextEdit>

using namespace testsupport;

namespace {

class MaintenanceTest : public AssessmentTest {
protected:
    // Returns null when the search window does not open, so callers assert on the grid first.
    TFPenetapanUbahDatagrid *search(int kind, int year = 2024)
    {
        auto *w = openFromMenu<IssuedSearch>("ttp1_EditKetetapandanPembatalanSKPD", "FPenetapanUbahDataCari");
        if (!w)
            return nullptr;
        w->cxComboBox1->setCurrentIndex(kind); // 1 groundwater, 2 advertisement, 3 entertainment
        w->datetahun->setDate(QDate(year, 1, 1));
        press(w, "btcari");
        processEvents();
        return qobject_cast<TFPenetapanUbahDatagrid *>(gridNamed("FPenetapanUbahDatagrid"));
    }
    // Rows are sorted by their text, so a test compares a whole list whatever order they were
    // written in; each row is the text and the process kind joined by "|".
    QStringList audit()
    {
        platform::db::Query q;
        q.setSql(QStringLiteral("select \"tblhistoriproses_keterangan\", \"tblhistoriproses_jenisproses\" from "
                                "\"tblhistoriproses\" order by \"tblhistoriproses_keterangan\""));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << q.asString(QStringLiteral("tblhistoriproses_keterangan")) + QLatin1Char('|') +
                        q.asString(QStringLiteral("tblhistoriproses_jenisproses"));
        return rows;
    }
};

TEST_F(MaintenanceTest, UnpaidAdvertisementLetterIsCancelledAloneAndFoundAgainAsUnassessed)
{
    // The fields read back below show the fifth and sixth as HRP and KE and the last as the letter
    // number NOUSKP.
    addRow({"sptre", 12, 24, 6, 3, 3, "I", 50000, 0, 7});
    addRow({"sptre", 12, 24, 6, 3, 3, "M", 70000, 0, 8}); // same key but the kind
    addRow({"sptre", 12, 24, 6, 3, 4, "I", 10000, 0, 9});
    auto *w = openFromMenu<IssuedSearch>("ttp1_EditKetetapandanPembatalanSKPD", "FPenetapanUbahDataCari");
    ASSERT_NE(w, nullptr);
    press(w, "btcari");
    // Searching without a tax kind is refused.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Jenis Pajak Harus di Tentukan   !!!")});
    w->cxComboBox1->setCurrentIndex(2);
    // 1 May 2025 + 30 days is a Saturday: the due date is the Monday after.
    setDate(w, "cxDateentryskpt", QDate(2025, 5, 1));
    // Typing an entry date fills the due date at once: 1 May 2025 + 30 days is Saturday 31 May, so
    // it shows Monday 2 June.
    EXPECT_EQ(w->cxDateBatasSKPD->text(), QStringLiteral("02/06/2025"));
    // The entry date is cleared again so the search is not narrowed by it.
    w->cxDateentryskpt->clear();
    press(w, "btcari");
    processEvents();
    auto *grid = qobject_cast<TFPenetapanUbahDatagrid *>(gridNamed("FPenetapanUbahDatagrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column(grid, QStringLiteral("NOMOR SKP")),
              (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}));

    messages.clear();
    // Row 1 is letter 8, the "M" row that shares its taxpayer, period and KE with letter 7.
    grid->cxGrid1TableView1->setCurrentCell(1, 3);
    // The last answer, false, declines deleting the return after the cancellation.
    messages.answer({true, true, false});
    press(grid, "pembatalanskpd");
    EXPECT_TRUE(grid->Panel4->isVisibleTo(grid));
    EXPECT_EQ(grid->noskpd2->text(), QStringLiteral("8"));
    EXPECT_FALSE(grid->cxGrid1TableView1->isEnabled()); // the grid stays still while the panel is open
    press(grid, "prosesbatal");
    EXPECT_EQ(messages.questions().last(),
              QStringLiteral("Pembatalan SKPD Berhasil !!!, APAKAH PENDATAAN AKAN DIHAPUS JUGA?"));
    // Only the other-media letter is cancelled; its row stays, out of the grid.
    EXPECT_TRUE(scalar(QStringLiteral("select NOUSKP from \"sptre\" where KDRE = 'M'")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select RPSKP from \"sptre\" where KDRE = 'M'")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select PAJAK from \"sptre\" where KDRE = 'M'")).toLongLong(), 70000);
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"sptre\" where KDRE = 'I' and KE = 3")).toInt(), 7);
    EXPECT_EQ(column(grid, QStringLiteral("NOMOR SKP")), (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Hapus Ketetapan sptre TH:24 BL:6 HRP:3 KE:3 Berhasil, Nopok "
                                                  ":12|Hapus Ketetapan")});
    EXPECT_TRUE(grid->cxGrid1TableView1->isEnabled());

    // The advertisement search of unassessed returns finds it again.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptre\" inner join \"wpr\" on \"sptre\".NOPOK = "
                                    "\"wpr\".NOPOK where COALESCE(NOUSKP, 0) = 0"))
                  .toInt(),
              1);
}

TEST_F(MaintenanceTest, PaidLetterIsRefusedAndACancellationMayDeleteTheGroundwaterReturn)
{
    addRow({"sptibt", 12, 24, 3, 0, 0, nullptr, 150000, 0, 4});
    addRow({"sptibt", 15, 24, 3, 0, 0, nullptr, 90000, 0, 5});
    // NOSSP set and RPSSP equal to the tax make taxpayer 15's letter paid.
    exec(QStringLiteral("update \"sptibt\" set NOSSP = '777', RPSSP = PAJAK where NOPOK = 15"));
    TFPenetapanUbahDatagrid *grid = search(1);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);

    grid->cxGrid1TableView1->setCurrentCell(1, 3);
    messages.answer({true, true});
    press(grid, "pembatalanskpd");
    // The cancel panel of a groundwater letter lists the volume in Memo2.
    EXPECT_EQ(grid->Memo2->toPlainText().left(9), QStringLiteral("volume : "));
    press(grid, "prosesbatal");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Data Tidak Dapat Diubah, Karena sudah Pernah dilakukan Pembayaran...!!!"));
    // The paid letter keeps its number, and no audit row is written.
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"sptibt\" where NOPOK = 15")).toInt(), 5);
    EXPECT_TRUE(audit().isEmpty());
    EXPECT_TRUE(grid->Panel4->isVisibleTo(grid)); // the panel stays
    press(grid, "tutupform2");

    grid->cxGrid1TableView1->setCurrentCell(0, 3);
    // The third yes agrees to delete the return after its letter is cancelled.
    messages.answer({true, true, true});
    press(grid, "pembatalanskpd");
    press(grid, "prosesbatal");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptibt\" where NOPOK = 12")).toInt(), 0);
    // The cancellation and the deletion write one audit row each, both of the "Hapus Ketetapan"
    // kind.
    EXPECT_EQ(audit(), (QStringList{QStringLiteral("Hapus Ketetapan sptibt TH:24 BL:3 HRP:0 KE:0 Berhasil, Nopok "
                                                   ":12|Hapus Ketetapan"),
                                    QStringLiteral("Hapus Pendataan sptibt TH:24 BL:3 HRP:0 KE:0 Berhasil, Nopok "
                                                   ":12|Hapus Ketetapan")}));
    // The cancelled letter leaves the grid.
    EXPECT_EQ(grid->rowCount(), 1);
}

TEST_F(MaintenanceTest, EditRefusesEmptyAndUsedNumbersAndIsAudited)
{
    addRow({"spthi", 12, 24, 5, 0, 0, nullptr, 30000, 0, 1});
    addRow({"spthi", 15, 24, 5, 0, 0, nullptr, 40000, 0, 2});
    TFPenetapanUbahDatagrid *grid = search(3);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);

    // No row focused: refused.
    grid->cxGrid1TableView1->setCurrentCell(-1, -1);
    press(grid, "editskpd");
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Tidak ada data yang dipilih...!!!"));

    grid->cxGrid1TableView1->setCurrentCell(0, 3);
    messages.answer({true});
    press(grid, "editskpd");
    EXPECT_EQ(grid->noskpd->text(), QStringLiteral("1"));
    // The edit panel opens on the letter's number and date.
    EXPECT_EQ(grid->DateTimePicker1->text(), QStringLiteral("02/05/2024"));
    EXPECT_FALSE(grid->cxGroupBox1->isVisibleTo(grid));

    // Only an empty box is "harus diisi"; a number 0 is filled, and no letter number.
    for (const auto &[number, refusal] :
         {std::pair{"", "NO SKPD harus diisi...!!!"}, std::pair{"0", "NO SKPD harus angka 1 atau lebih...!!!"},
          std::pair{"000", "NO SKPD harus angka 1 atau lebih...!!!"},
          std::pair{"2", "NO SKPD 2 sudah dipakai SKPD lain tahun ini...!!!"}}) {
        grid->noskpd->setText(QString::fromLatin1(number));
        messages.answer({true});
        press(grid, "prosesubahdata");
        EXPECT_EQ(messages.texts().last(), QString::fromLatin1(refusal));
        // Every refusal leaves letter 1 as it was.
        EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"spthi\" where NOPOK = 12")).toInt(), 1);
    }
    EXPECT_TRUE(audit().isEmpty());

    grid->noskpd->setText(QStringLiteral("11"));
    grid->DateTimePicker1->setDate(QDate(2024, 6, 3));
    messages.answer({true});
    press(grid, "prosesubahdata");
    // The new number goes into both NOSKP and NOUSKP, and the month of the new date 3 June into
    // BLSKP.
    EXPECT_EQ(scalar(QStringLiteral("select NOSKP from \"spthi\" where NOPOK = 12")).toInt(), 11);
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"spthi\" where NOPOK = 12")).toInt(), 11);
    EXPECT_EQ(scalar(QStringLiteral("select BLSKP from \"spthi\" where NOPOK = 12")).toInt(), 6);
    // The grid row shows the new number without a new search.
    EXPECT_EQ(grid->cell(0, QStringLiteral("NOUSKP")), QStringLiteral("11"));
    EXPECT_EQ(grid->cell(0, QStringLiteral("NOPOK")), QStringLiteral("12"));
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Ubah Ketetapan spthi NO:11 TH:24 BL:5 HRP:0 KE:0 Berhasil, "
                                                  "Nopok :12|Ubah Ketetapan")});
    EXPECT_FALSE(grid->Panel2->isVisibleTo(grid));
}

// A cancellation or an edit whose audit row cannot be written changes
// nothing; a deletion that fails leaves the return and its tier rows, and
// one that succeeds takes the month's tier rows of its taxpayer with it.
TEST_F(MaintenanceTest, AFailedWriteUndoesTheCorrectionAndTheDeletionTakesTheTierRows)
{
    addRow({"sptibt", 12, 24, 3, 0, 0, nullptr, 150000, 0, 4});
    addRow({"sptibt", 15, 24, 3, 0, 0, nullptr, 90000, 0, 5});
    // Each taxpayer gets two tier rows of March, the month of its return.
    for (qint64 nopok : {12, 15})
        for (int urut : {1, 2})
            exec(QStringLiteral("insert into \"tblairtanahdetil\" (NOPOK, THP, BLP, \"tblairtanahdetil_urut\") "
                                "values (:p0, 24, 3, :p1)"),
                 {nopok, urut});
    auto tiers = [this](qint64 nopok) {
        return scalar(QStringLiteral("select count(*) from \"tblairtanahdetil\" where NOPOK = :p0"), {nopok}).toInt();
    };
    TFPenetapanUbahDatagrid *grid = search(1);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);

    // With the audit write failing, the cancellation must be undone with it.
    failWritesTo(QStringLiteral("tblhistoriproses"));
    grid->cxGrid1TableView1->setCurrentCell(0, 3);
    messages.answer({true, true});
    press(grid, "pembatalanskpd");
    press(grid, "prosesbatal");
    // Letter 4 and its RPSKP stay, and the error text is shown.
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"sptibt\" where NOPOK = 12")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("select RPSKP from \"sptibt\" where NOPOK = 12")).isNull(), false);
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("injected failure"))) << shownMessages().toStdString();
    press(grid, "tutupform2");

    grid->cxGrid1TableView1->setCurrentCell(0, 3);
    messages.answer({true});
    press(grid, "editskpd");
    grid->noskpd->setText(QStringLiteral("11"));
    messages.answer({true});
    // The renumbering is undone the same way: NOUSKP stays 4.
    press(grid, "prosesubahdata");
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"sptibt\" where NOPOK = 12")).toInt(), 4);
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("injected failure"))) << shownMessages().toStdString();
    stopFailingWritesTo(QStringLiteral("tblhistoriproses"));
    EXPECT_TRUE(audit().isEmpty());

    // The cancellation stands; the deletion after it fails on the tier rows.
    grid = search(1);
    ASSERT_NE(grid, nullptr);
    // Only deletions of tier rows fail now, so the cancellation and its audit row can go through
    // first.
    failWritesTo(QStringLiteral("tblairtanahdetil"), QStringLiteral("DELETE"));
    grid->cxGrid1TableView1->setCurrentCell(0, 3);
    messages.answer({true, true, true});
    press(grid, "pembatalanskpd");
    press(grid, "prosesbatal");
    stopFailingWritesTo(QStringLiteral("tblairtanahdetil"), QStringLiteral("DELETE"));
    // The cancellation stands, while the return and both its tier rows stay after the failed
    // deletion.
    EXPECT_TRUE(scalar(QStringLiteral("select NOUSKP from \"sptibt\" where NOPOK = 12")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptibt\" where NOPOK = 12")).toInt(), 1);
    EXPECT_EQ(tiers(12), 2);
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("injected failure"))) << shownMessages().toStdString();
    // Only the cancellation's audit row remains.
    EXPECT_EQ(audit().size(), 1) << audit().join(QLatin1Char('\n')).toStdString();

    // The other taxpayer's letter cancelled and its return deleted with its tiers.
    grid = search(1);
    ASSERT_NE(grid, nullptr);
    // Taxpayer 12's letter is cancelled, so only taxpayer 15's row is found.
    ASSERT_EQ(grid->rowCount(), 1);
    grid->cxGrid1TableView1->setCurrentCell(0, 3);
    messages.answer({true, true, true});
    press(grid, "pembatalanskpd");
    press(grid, "prosesbatal");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptibt\" where NOPOK = 15")).toInt(), 0);
    EXPECT_EQ(tiers(15), 0);
    // Deleting taxpayer 15's return takes only its own tier rows; taxpayer 12 keeps its two.
    EXPECT_EQ(tiers(12), 2);
}

} // namespace
