/*
 * Drives the billboard entry windows end to end through the fixture. Each test opens a window from
 * its menu entry, searches a taxpayer, picks an account, describes the billboard, presses
 * calculate and saves. It then reads back the shown fields, the messages raised, the stored sptre
 * columns, the audit trail and the print previews. The tests cover the permanent, social,
 * 2016-rules and incidental windows, the checks that stop a calculation or a save, an assessed row
 * that may only be printed, and a row stored by another workstation between calculation and save.
 */
#include "AdvertisementFixture.h"

#include "returns/OpenReturnForEdit.h"

#include <QGroupBox>

namespace {

using namespace testsupport;

// Common prefix of every menu entry these tests open; entry() appends the item's own part.
const char *const Menu = "pdp2_MenuSuratPemberitahuan_PajakReklame_";

QString entry(const char *rest) { return QString::fromLatin1(Menu) + QString::fromLatin1(rest); }

// Fixture for the billboard windows, with helpers for the steps the permanent tests repeat.
class BillboardWindowsTest : public AdvertisementTest {
protected:
    // Opens the permanent-billboard entry by default. Passing another rest opens a different menu
    // item that shows the same form class, as the social test does.
    QWidget *openPermanent(const char *rest = "PajakReklameTetap")
    {
        return openFromMenu(entry(rest), QStringLiteral("Formpendataanreklame"));
    }
    // The billboard of the examples: 4 x 3 m on a main road, one side, low.
    void describePermanent(QWidget *w, const char *relief)
    {
        choose(w, "cxDBLookupComboBox5", QStringLiteral("Jalan Protokol"));
        choose(w, "cxDBLookupComboBox6", QStringLiteral("Satu arah"));
        choose(w, "cxDBLookupComboBox7", QStringLiteral("Rendah"));
        choose(w, "cxDBLookupComboBox1", QStringLiteral("Jl. Sudirman"));
        type(w, "cxDBMaskEdit6", QStringLiteral("4"));
        type(w, "cxDBMaskEdit8", QStringLiteral("3"));
        // Emitting editingFinished does what leaving the width field would do; the size text
        // checked after this helper depends on it.
        child<QLineEdit>(w, QStringLiteral("cxDBMaskEdit8"))->editingFinished();
        type(w, "cxDBTextEdit6", QString::fromLatin1(relief));
    }
};

// The figures match the arithmetic test: 9,300,000 × 25 % = 2,325,000, less 10 % relief, gives
// 2,092,500. The stored row holds the scores 8, 10 and 5, the weights 50 and 25, and NITI 7.75.
TEST_F(BillboardWindowsTest, PermanentReturnRecordedThenChangedToTheContractFloor)
{
    QWidget *w = openPermanent();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, "lblnamaform"), QStringLiteral("Entry Pendataan Pajak Reklame Tetap"));
    search(w, 5001, 1, QDate(2024, 1, 1));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
    EXPECT_EQ(shown(w, "cxDatebatasspt"), QStringLiteral("10/04/2024")) << "the 10th after the server's month";
    EXPECT_EQ(shown(w, "cxDBTextEdit6"), QStringLiteral("0"));
    EXPECT_FALSE(enabled(w, "cxButton2")) << "nothing to print yet";
    pickAccount(w, 63);
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Reklame Papan Tetap"));
    EXPECT_EQ(shown(w, "cxButtonEdit1"), QStringLiteral("1.20.5.1.0.0.0.4.1.1.4.63.0"));
    describePermanent(w, "10");
    // The side digit 1 after SDP comes from the angle score 10 of the chosen angle.
    EXPECT_EQ(shown(w, "cxDBTextEdit10"), QStringLiteral("JML 1 BH, 4M X 3M , SDP :1 "));
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(shown(w, "lblbobot1") + QLatin1Char('|') + shown(w, "lblbobot2") + QLatin1Char('|') +
                  shown(w, "lblbobot3"),
              QStringLiteral("4|2.5|1.25"));
    EXPECT_EQ(shown(w, "rppajakindex"), QStringLiteral("2.325.000"));
    EXPECT_EQ(shown(w, "PAJAK"), QStringLiteral("2.092.500"));
    save(w);
    EXPECT_EQ(messages.questions(), QStringList{adtexts::SaveIt});
    EXPECT_EQ(stored("NOPOK, THP, BLP, HRP, KE, KDRE, JUMREK, KAW, IDX, SP, KAWPC, SPPC, NITI, TARIFRP, LUAS, "
                     "NISEWA, PAJAK, PCRINGAN, RPRINGAN, CARA, LOKASI, KDJLN, ISIRE, THBSPT, BLBSPT, HRBSPT, GOL, "
                     "KEC, TARIFPC"),
              QStringList{QStringLiteral("5001|24|0|0|1|T|1|8|10|5|50|25|7.75|100000|12|9300000|2092500|10|232500|O|"
                                         "Jl. Sudirman|1|JML 1 BH, 4M X 3M , SDP :1 |24|4|10|2|3|25")});
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Entri data Pendataan Reklame Papan Tetap TH:24 BL:0 Berhasil, "
                                                  "Nopok :2.5001.3.4|Input Data")});
    EXPECT_TRUE(enabled(w, "cxButton2"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));

    // Found again and not to be changed: the stored row stays on screen, for reading only.
    press(w, "btsimpan"); // "&Baru"
    messages.clear();
    // Declining the change question leaves the found row shown for reading only, with no second
    // audit line.
    messages.answer({false});
    search(w, 5001, 1, QDate(2024, 1, 1));
    EXPECT_EQ(messages.texts(), (QStringList{adtexts::Exists, adtexts::Change}));
    EXPECT_EQ(shown(w, "cxDBMaskEdit6"), QStringLiteral("4"));
    EXPECT_EQ(shown(w, "PAJAK"), QStringLiteral("2.092.500"));
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Reklame Papan Tetap"));
    EXPECT_FALSE(enabled(w, "cxDBMaskEdit6"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru")) << "nothing to save";
    EXPECT_EQ(audit().size(), 1);

    // Found again: changed so that a quarter of the contract is the tax.
    messages.clear();
    messages.answer({true});
    search(w, 5001, 1, QDate(2024, 1, 1));
    EXPECT_EQ(messages.texts().first(), adtexts::Exists);
    EXPECT_EQ(shown(w, "cxDBMaskEdit6"), QStringLiteral("4"));
    EXPECT_EQ(shown(w, "cxDBLookupComboBox6"), QStringLiteral("Satu arah")) << "the lists follow the stored scores";
    // A contract of 12,000,000 gives a quarter of 3,000,000, above 2,325,000. The save therefore
    // stores 3,000,000 less 10 %, that is 2,700,000 with a relief of 300,000, and writes a second
    // audit line marked as an update.
    type(w, "cxrpnilaikontrak", QStringLiteral("12.000.000"));
    press(w, "cxButton5");
    EXPECT_EQ(shown(w, "rppajakkontrak"), QStringLiteral("3.000.000"));
    save(w);
    EXPECT_EQ(stored("PAJAK, RPRINGAN, \"nilaikontrak\", KAW, LOKASI"),
              QStringList{QStringLiteral("2700000|300000|12000000|8|Jl. Sudirman")});
    EXPECT_EQ(audit().size(), 2);
    EXPECT_TRUE(audit().last().endsWith(QStringLiteral("|Update Data")));
}

TEST_F(BillboardWindowsTest, SocialEntryStoresNoTaxButTheValues)
{
    QWidget *w = openPermanent("ReklameSosial_PajakReklameTetapSosial");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(child<QLabel>(w, QStringLiteral("lblsosial"))->isVisibleTo(w));
    search(w, 5001, 1, QDate(2024, 1, 1));
    pickAccount(w, 63);
    describePermanent(w, "10");
    type(w, "cxrpnilaikontrak", QStringLiteral("12.000.000"));
    press(w, "cxButton5");
    save(w);
    // Social mode stores zero tax and relief, while NITI, NISEWA and the contract value stay as
    // calculated.
    EXPECT_EQ(stored("PAJAK, RPRINGAN, NITI, NISEWA, \"nilaikontrak\""),
              QStringList{QStringLiteral("0|0|7.75|9300000|12000000")});

    // The normal entry takes the same window back out of the social mode.
    QWidget *again = openPermanent();
    // Both menu entries return the same window object, so opening it again must also switch off
    // the social label.
    ASSERT_EQ(again, w);
    EXPECT_FALSE(child<QLabel>(w, QStringLiteral("lblsosial"))->isVisibleTo(w));
}

// Under the 2016 rules the base price comes from the column named by the tariff kind. Here 150,000
// × 7.75 × 12 m² × 25 % = 3,487,500, with relief 0.
TEST_F(BillboardWindowsTest, TheRules2016TakeTheBasePriceOfTheTariffKind)
{
    QWidget *w = openFromMenu(entry("PajakReklamePerdaTahun2016_PajakReklameTetapPerdaTahun2016"),
                              QStringLiteral("Formpendataanreklame2016"));
    ASSERT_NE(w, nullptr);
    search(w, 5001, 1, QDate(2024, 1, 1));
    pickAccount(w, 63);
    describePermanent(w, "0");
    // A tariff kind naming a column the base prices lack: no calculation.
    choose(w, "cxDBLookupComboBox2", QStringLiteral("Tarif Lama"));
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Kolom Tarif TARIF_LAMA Tidak Ada pada Harga Dasar Reklame...!!!")});
    // After the failed column lookup nothing is calculated, so the tax field stays empty rather
    // than showing 0.
    EXPECT_EQ(shown(w, "PAJAK"), QString());

    choose(w, "cxDBLookupComboBox2", QStringLiteral("Tarif Utama"));
    choose(w, "cxDBLookupComboBox3", QStringLiteral("Di Tanah"));
    press(w, "cxButton5");
    save(w);
    EXPECT_EQ(stored("TARIFRP, PAJAK, RPRINGAN, TAHUN_PERDA, REFJENISREKLAMETARIF_ID, REFJENISPOSISI_ID"),
              QStringList{QStringLiteral("150000|3487500|0|2016|1|2")});

    // The permit names the row's kinds and the sides of the angle.
    PreviewCapture previews;
    press(w, "cxButton2");
    ASSERT_EQ(previews.count(), 1);
    const QString page = previews.last().page(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("Tarif Utama Di Tanah"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Satu sisi"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Reklame Papan Tetap"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Toko 5001"))) << page.toStdString();
}

// Each step below adds one message, in order: empty key, empty location, wrong kind, inactive,
// unregistered, and calculate before any search. The unregistered number gets the same message as
// a taxpayer of the wrong kind.
TEST_F(BillboardWindowsTest, RegisterAndInputsAreCheckedBeforeAnythingIsStored)
{
    QWidget *w = openPermanent();
    ASSERT_NE(w, nullptr);
    type(w, "elokasi", QStringLiteral("1"));
    press(w, "cxButton4");
    type(w, "enopok", QStringLiteral("5001"));
    type(w, "elokasi", QString());
    press(w, "cxButton4");
    search(w, 5002, 1, QDate(2024, 1, 1)); // not an advertisement taxpayer
    search(w, 5003, 1, QDate(2024, 1, 1)); // inactive
    search(w, 9999, 1, QDate(2024, 1, 1)); // not registered
    press(w, "cxButton5");                 // no row started
    EXPECT_EQ(messages.texts(),
              (QStringList{
                  QStringLiteral(" Nopok Tidak Boleh Kosong...!!!"), QStringLiteral(" Lokasi Tidak Boleh Kosong...!!!"),
                  QStringLiteral("WP Bukan Golongan Reklame...!!!"), QStringLiteral("WP sudah non Aktif...!!!"),
                  QStringLiteral("WP Bukan Golongan Reklame...!!!"),
                  QStringLiteral("Data SPT belum dicari, tekan tombol Proses terlebih dahulu...!!!")}));
    // Cleared so that the indices checked below count only the later messages.
    messages.clear();

    search(w, 5001, 1, QDate(2024, 1, 1));
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Rekening Belum ditentukan....!!!")});
    pickAccount(w, 63);
    // Relief 150 exceeds 100 %, and then a negative length and a contract written in words each
    // stop the calculation with their own message.
    describePermanent(w, "150");
    press(w, "cxButton5");
    type(w, "cxDBTextEdit6", QStringLiteral("10"));
    type(w, "cxDBMaskEdit6", QStringLiteral("-4"));
    press(w, "cxButton5");
    type(w, "cxDBMaskEdit6", QStringLiteral("4"));
    type(w, "cxrpnilaikontrak", QStringLiteral("dua juta"));
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts().size(), 4);
    EXPECT_EQ(messages.texts().at(1), QStringLiteral("Keringanan tidak boleh lebih dari 100 %...!!!"));
    EXPECT_TRUE(messages.texts().at(2).startsWith(QStringLiteral("Panjang tidak valid")))
        << messages.texts().at(2).toStdString();
    EXPECT_TRUE(messages.texts().at(3).startsWith(QStringLiteral("Nilai Kontrak")))
        << messages.texts().at(3).toStdString();
    // The key changed after the search: the row would move.
    type(w, "elokasi", QStringLiteral("2"));
    // The save is refused with a message naming the key fields, and no row is stored.
    press(w, "btsimpan");
    EXPECT_TRUE(messages.texts().last().startsWith(QStringLiteral("No. Pokok, Masa Pajak, Lokasi")));
    EXPECT_EQ(stored("NOPOK"), QStringList());
}

// Removing the weights first, then the base prices of account 63, each stops the calculation with
// its own message. The second part searches again and re-enters the billboard before pressing
// calculate.
TEST_F(BillboardWindowsTest, AMissingBasePriceOrWeightStopsTheCalculation)
{
    exec(QStringLiteral("delete from \"refbobotreklame\""));
    QWidget *w = openPermanent();
    ASSERT_NE(w, nullptr);
    search(w, 5001, 1, QDate(2024, 1, 1));
    pickAccount(w, 63);
    describePermanent(w, "0");
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bobot Reklame Belum Ada di Referensi...!!!")});
    messages.clear();
    exec(QStringLiteral("delete from \"tblrnd\" where JEN = 63"));
    search(w, 5001, 1, QDate(2024, 1, 1));
    pickAccount(w, 63);
    describePermanent(w, "0");
    press(w, "cxButton5");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Harga Dasar Rekening 1.20.5.1.0.0.0.4.1.1.4.63.0 Belum Ada di Referensi...!!!")});
    EXPECT_EQ(shown(w, "PAJAK"), QString());
    save(w);
    EXPECT_EQ(stored("PAJAK, TARIFRP"), QStringList{QStringLiteral("|")}) << "saved without a tax, never a tax of 0";
}

// The inserted row carries SKP number 17. After the change question is answered yes, a third
// message reports it locked, and calculate, editing and saving are off while printing stays on.
// Its IDX 20 gives two sides on the permit.
TEST_F(BillboardWindowsTest, AnAssessedRowIsShownReadOnlyWithItsPrints)
{
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, JEN, PAJAK, NOSKP, JUMREK, IDX, "
                        "KAW, PANJANG, LEBAR) values (5001, 24, 0, 0, 1, 'T', 63, 500000, 17, 1, 20, 8, 4, 3)"));
    QWidget *w = openPermanent();
    ASSERT_NE(w, nullptr);
    messages.answer({true});
    search(w, 5001, 1, QDate(2024, 1, 1));
    EXPECT_EQ(messages.texts(), (QStringList{adtexts::Exists, adtexts::Change, adtexts::Locked}));
    EXPECT_EQ(shown(w, "cxDBMaskEdit6"), QStringLiteral("4"));
    EXPECT_FALSE(enabled(w, "cxButton5")) << "no calculation";
    EXPECT_FALSE(enabled(w, "cxDBMaskEdit6"));
    EXPECT_FALSE(enabled(w, "cxrpnilaikontrak"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru")) << "no save";
    EXPECT_TRUE(enabled(w, "cxButton2"));
    PreviewCapture previews;
    press(w, "cxButton2");
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(previews.last().page(0).join(QLatin1Char(' ')).contains(QStringLiteral("Dua sisi")));
    EXPECT_EQ(stored("PAJAK, NOSKP"), QStringList{QStringLiteral("500000|17")});
}

// The row is inserted after calculating but before saving. The save finds the key taken, reports
// it, keeps the other row's PAJAK of 1 and writes no audit line.
TEST_F(BillboardWindowsTest, AnotherWorkstationSavingTheSameKeyFirstLeavesOneRow)
{
    QWidget *w = openPermanent();
    ASSERT_NE(w, nullptr);
    search(w, 5001, 1, QDate(2024, 1, 1));
    pickAccount(w, 63);
    describePermanent(w, "0");
    press(w, "cxButton5");
    // Meanwhile the other workstation stores the row of the same key.
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, PAJAK) values "
                        "(5001, 24, 0, 0, 1, 'T', 1)"));
    save(w);
    EXPECT_EQ(messages.texts().last(), adtexts::Exists);
    EXPECT_EQ(stored("PAJAK"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(audit(), QStringList());
}

// The inserted row shares taxpayer, month 3, day 5 and KE 2 with the search below but has kind S,
// so the incidental row is stored beside it.
TEST_F(BillboardWindowsTest, IncidentalBillboardOverSeveralDaysWithRelief)
{
    // Another medium of the same taxpayer, day and location.
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, PAJAK, PCRINGAN, RPRINGAN) values "
                        "(5001, 24, 3, 5, 2, 'S', 7000, 0, 0)"));
    QWidget *w = openFromMenu(entry("PajakReklameInsidentil"), QStringLiteral("FormpendataanreklameInsidentil"));
    ASSERT_NE(w, nullptr);
    search(w, 5001, 2, QDate(2024, 3, 5));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(shown(w, "cxDatebatasspt"), QStringLiteral("10/04/2024"));
    pickAccount(w, 77);
    choose(w, "cxDBLookupComboBox5", QStringLiteral("Kawasan Khusus"));
    EXPECT_EQ(items(w, QStringLiteral("cxDBLookupComboBox6")), QStringList{QStringLiteral("Bebas")})
        << "the angles of the road class's kind";
    choose(w, "cxDBLookupComboBox6", QStringLiteral("Bebas"));
    choose(w, "cxDBLookupComboBox7", QStringLiteral("Sedang"));
    choose(w, "cxDBLookupComboBox1", QStringLiteral("Panggung Alun-alun"));
    type(w, "cxDBMaskEdit5", QStringLiteral("2"));
    type(w, "cxDBMaskEdit6", QStringLiteral("2"));
    type(w, "cxDBMaskEdit8", QStringLiteral("1,5"));
    type(w, "cxDBTextEdit6", QStringLiteral("10"));
    type(w, "datepasangawal", QStringLiteral("01/03/2024"));
    type(w, "datepasangakhir", QStringLiteral("03/03/2024"));
    EXPECT_EQ(shown(w, "JUHR"), QStringLiteral("3")) << "typed dates count at once";
    press(w, "cxButton5");
    // 236,250 less 10 % relief is stored as 212,625 with a relief of 23,625, and NITI 5.25 is the
    // strategic value of the chosen scores.
    EXPECT_EQ(shown(w, "rppajakindex"), QStringLiteral("236.250"));
    save(w);
    EXPECT_EQ(messages.texts(), QStringList{adtexts::SaveIt});
    // The other medium of the same day and location keeps its own tax and relief.
    EXPECT_EQ(stored("BLP, HRP, KE, KDRE, JUHR, NITI, PAJAK, RPRINGAN, LOKASI, REFPANGGUNG_ID, HRMRE, HRARE"),
              (QStringList{QStringLiteral("3|5|2|I|3|5.25|212625|23625|Panggung Alun-alun|1|1|3"),
                           QStringLiteral("3|5|2|S|||7000|0||||")}));
    // Only the new row is audited.
    EXPECT_EQ(audit().size(), 1);
}

} // namespace
