/*
 * Drives the groundwater return, reminder and relief windows through their widgets and checks what
 * each leaves in the database. A test opens a window and calls prosesGroundwater to load a
 * taxpayer and period. It then types a volume, calculates through hitung and saves. Answers to the
 * window's questions are queued beforehand with messages.answer, and the texts shown are read back
 * from messages. Results are checked in sptibt columns, the tbair settings row, the tier rows and
 * the audit rows, with the test's today taken as 20 June 2024.
 */
#include "GroundwaterFixture.h"

#include "assessments/upendataanteguranairtanah.h"
#include "assessments/uperhitunganairtanah.h"
#include "assessments/uperhitungankeringananairtanah.h"
#include "returns/OpenReturnForEdit.h"

#include <QComboBox>
#include <QTableWidget>

using platform::ui::Frame;
using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

const QString DeletePlaceholder = QStringLiteral("APAKAH DATA SPTPD TEGURAN AKAN DIHAPUS?");
const QString NoVolume = QStringLiteral("Volume diisi dahulu");
const QString SavedStatus = QStringLiteral("Data berhasil disimpan");

class GroundwaterWindowsTest : public testsupport::GroundwaterTest {
protected:
    Tformperhitunganairtanah *openReturn()
    {
        return open<Tformperhitunganairtanah>("PajakAirTanah", "formperhitunganairtanah");
    }
    Tformpendataanteguranairtanah *openReminder()
    {
        return testsupport::openFromMenu<Tformpendataanteguranairtanah>(
            "pdp2_SalindanCetakPeringatanPajak_EntryTeguranSPTPD_PajakAirTanah", "formpendataanteguranairtanah");
    }
    TformperhitunganairtanahKeringanan *openRelief()
    {
        return testsupport::openFromMenu<TformperhitunganairtanahKeringanan>(
            "ttp1_KeringananPajak_KeringananPajakAirTanah", "formperhitunganairtanahKeringanan");
    }
    // "&Hitung" on the volume typed.
    static void hitung(QWidget *w, const QString &volume)
    {
        type(w, "evolume", volume);
        press(w, "cxButton1");
    }
    static void prosesGroundwater(QWidget *w, qint64 nopok, int year, int month, int day = 0)
    {
        type(w, "enopok", QString::number(nopok));
        setPeriod(w, year, month, day);
        press(w, "cxButton3");
        QCoreApplication::processEvents(); // the groups shown are laid out
    }
    // Defaults to March and taxpayer 8001, the period most tests save; columns come back joined by
    // "|", a null one as nothing, as HRP at the end of several expectations.
    QString sptibt(const char *columns, int blp = 3, qint64 nopok = 8001)
    {
        return storedColumns("sptibt", nopok, columns, blp);
    }
};

TEST_F(GroundwaterWindowsTest, ANewTaxpayersFirstReturnStoresSettingsTiersReturnAndAudit)
{
    Tformperhitunganairtanah *w = openReturn();
    // The return window opens on the month before today, 20 June; the relief window opens on this
    // month instead.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datebulan"))->date(), QDate(2024, 5, 1)) << "the month before";
    prosesGroundwater(w, 8001, 2024, 3);
    // A first return of a registered taxpayer loads without a single message.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The due date of a March return is the 15th of the month after.
    EXPECT_EQ(shown(w, "cxDatebatasspt"), QStringLiteral("15/04/2024"));
    // With no tbair row the price field is open for typing and holds the default 2000.
    EXPECT_EQ(shown(w, "ehab"), QStringLiteral("2.000")) << "a new settings row: the default price";
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("ehab"))->isEnabled());
    EXPECT_EQ(shown(w, "looksda"), QStringLiteral("Sumur Dangkal")) << "the first class";
    EXPECT_EQ(shown(w, "cxDBTextEdit6"), QStringLiteral("20"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru")) << "nothing to save before the calculation";

    press(w, "cxButton1");
    // Calculating while the volume is still empty shows only this refusal.
    EXPECT_EQ(messages.texts(), QStringList{NoVolume});
    hitung(w, QStringLiteral("120"));
    // Weights 1 (water source 2 x 0.5), 0.5 (recovery 2 x 0.25) and user 0.25, 0.5, 1 give 1.75, 2
    // and 2.5 per tier: 50 x 1.75 + 50 x 2 + 20 x 2.5 = 237.5 x 2000 = 475000 x 20 % = 95000.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("95.000"));
    // Received today, 20 June: three months after 15 April.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit3"), QStringLiteral("5.700"));
    // The total is tax plus interest, 95.000 + 5.700.
    EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("100.700"));
    // 120 runs into the open tier, so all three tiers get a row.
    EXPECT_EQ(child<QTableWidget>(w, QStringLiteral("grid"))->rowCount(), 3);
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
    // The received date decides the interest at once.
    type(w, "cxDateterimaspt", QStringLiteral("16/04/2024"));
    // 1.900 is a third of 5.700: one month late instead of three.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit3"), QStringLiteral("1.900"));

    save(w);
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
    EXPECT_EQ(main->statusPanelText(1), SavedStatus);
    press(w, "btsimpan"); // "&Baru" leaves the status text
    EXPECT_EQ(main->statusPanelText(1), SavedStatus);
    // TARIFRP takes the price 2000; BUSPT keeps the interest of the last received date typed, 16
    // April, not the first.
    EXPECT_EQ(sptibt("VOLUM,VOL,HRGA,TARIFRP,TARIFPC,PAJAK,BUSPT,CARA,JUMHR,HRP"),
              QStringLiteral("120|120|2000|2000|20|95000|1900|O|30|"));
    // Each tier amount is volume x tier weight x price: 50 x 1.75 x 2000 = 175000, 50 x 2 x 2000 =
    // 200000, 20 x 2.5 x 2000 = 100000; NFAK3 2.5 is the third tier's weight, NBER6 1 and NLIH6
    // 0.5 its water-source and recovery parts.
    EXPECT_EQ(sptibt("NVOL1,NVOL2,NVOL3,NPNA1,NPNA2,NPNA3,NFAK3,NTUK3,NBER6,NLIH6,NTUK4"),
              QStringLiteral("50|50|20|175000|200000|100000|2.5|1|1|0.5|"));
    // Year, month and day of the due date 15 April and the received date 16 April, the year stored
    // in two digits; RPSKP stays empty.
    EXPECT_EQ(sptibt("THBSPT,BLBSPT,HRBSPT,THTSPT,BLTSPT,HRTSPT,RPSKP"), QStringLiteral("24|4|15|24|4|16|"));
    // The first save writes the settings row too, with the third-tier user weight 4, the price and
    // the 20 % tariff.
    EXPECT_EQ(storedColumns("tbair", 8001, "HRGA1,NSUMBER1,NUNTUK1,NPULIH1,NUNTUK3,HRGA3,PCT1,NUNTUK4"),
              QStringLiteral("2000|2|1|2|4|2000|20|"));
    EXPECT_EQ(tierRowCount(8001, 3), 3);
    // The third tier's amount is the 20 x 2.5 x 2000 traced above.
    EXPECT_EQ(platform::db::displayText(
                  scalar(QStringLiteral("select \"tblairtanahdetil_rupiah\" from \"tblairtanahdetil\" where "
                                        "\"tblairtanahdetil_urut\" = 3"))),
              QStringLiteral("100000"));
    // A new return writes exactly one audit row, of the "Input Data" kind.
    ASSERT_EQ(audit().size(), 1);
    EXPECT_TRUE(audit().first().startsWith(QStringLiteral("Entri data Pendataan Pemanfaatan Air Tanah TH:24 BL:3")));
    EXPECT_TRUE(audit().first().endsWith(QStringLiteral("|Petugas Satu|Input Data")));
}

TEST_F(GroundwaterWindowsTest, AnExistingReturnIsChangedAndRecalculated)
{
    addSettings(8001);
    addGroundwater(8001, 3);
    // The settings now carry water-source weight 3 and user weight 2, which only "Sumur Dalam" and
    // "Industri" have.
    exec(QStringLiteral("update \"tbair\" set NSUMBER1 = 3, NUNTUK1 = 2 where NOPOK = 8001"));
    Tformperhitunganairtanah *w = openReturn();
    messages.answer({true});
    prosesGroundwater(w, 8001, 2024, 3);
    EXPECT_EQ(messages.texts(), (QStringList{Exists, Change}));
    // The classes found again by their weights, the stored volume recalculated.
    EXPECT_EQ(shown(w, "looksda"), QStringLiteral("Sumur Dalam"));
    EXPECT_EQ(shown(w, "lookkompensasi"), QStringLiteral("Industri"));
    // A stored return locks the classes and the price until cxButton4 is pressed.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("looksda"))->isEnabled());
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("ehab"))->isEnabled());
    EXPECT_EQ(shown(w, "evolume"), QStringLiteral("120"));
    // SDA 1.5, recovery 0.5, compensation 0.5, 0.75, 1.25: 50 x 2.5 + 50 x 2.75 + 20 x 3.25 = 327.5 x 2000.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("131.000"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));

    // Another class after "&Edit Referensi Perhitungan Air Tanah", and another volume.
    press(w, "cxButton4");
    ASSERT_TRUE(child<QWidget>(w, QStringLiteral("looksda"))->isEnabled());
    child<QComboBox>(w, QStringLiteral("looksda"))->setCurrentIndex(0);
    hitung(w, QStringLiteral("100"));
    // SDA 1: 50 x 2 + 50 x 2.25 + 0 = 212.5 x 2000 = 425000 x 20 %.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("85.000"));
    save(w);
    // A volume of 100 ends on the second tier's bound, so the third tier's volume and amount are
    // stored as 0, not left empty.
    EXPECT_EQ(sptibt("VOLUM,PAJAK,NVOL3,NPNA3"), QStringLiteral("100|85000|0|0"));
    // The save rewrites the settings with the class chosen: NSUMBER1 goes back to 2 while NUNTUK1
    // stays at Industri's 2.
    EXPECT_EQ(storedColumns("tbair", 8001, "HRGA1,NSUMBER1,NUNTUK1"), QStringLiteral("2000|2|2"));
    EXPECT_EQ(tierRowCount(8001, 3), 3) << "the tier reached on its bound has its row of volume 0";
    EXPECT_TRUE(audit().last().endsWith(QStringLiteral("|Update Data")));

    // A stored return of a taxpayer without settings keeps its tax: it is
    // priced at the default price and the settings are stored with it.
    addTaxpayer({8002, "1", "AIR"});
    addGroundwater(8002, 3);
    messages.answer({true});
    // 8002 has a return but no tbair row. The default price 2000 reproduces its stored 95000, so
    // saving leaves the tax unchanged and adds the settings row.
    prosesGroundwater(w, 8002, 2024, 3);
    EXPECT_EQ(shown(w, "ehab"), QStringLiteral("2.000"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("95.000"));
    save(w);
    EXPECT_EQ(sptibt("PAJAK", 3, 8002), QStringLiteral("95000"));
    EXPECT_EQ(storedColumns("tbair", 8002, "HRGA1"), QStringLiteral("2000"));
}

TEST_F(GroundwaterWindowsTest, APlaceholderIsRecordedAndThenReplacedByTheReturn)
{
    Tformpendataanteguranairtanah *r = openReminder();
    // The reminder window loads April, a month with no return yet.
    prosesGroundwater(r, 8001, 2024, 4);
    EXPECT_EQ(shown(r, "btsimpan"), QStringLiteral("&Simpan")) << "no calculation before saving";
    // A reminder stores no volume, so the volume field stays closed and "&Simpan" is offered
    // without "&Hitung".
    EXPECT_FALSE(child<QWidget>(r, QStringLiteral("evolume"))->isEnabled());
    save(r);
    EXPECT_EQ(main->statusPanelText(1), SavedStatus);
    // The placeholder has HRSPT 1, HRESPT 0 and BLESPT 4. Its tax and interest are 0 and its
    // volume empty. Its due date is 15 May, the 15th after April.
    EXPECT_EQ(sptibt("HRSPT,HRESPT,BLESPT,RPOMZ,PAJAK,BUSTP,CARA,VOLUM,THBSPT,BLBSPT,HRBSPT", 4),
              QStringLiteral("1|0|4|0|0|0|O||24|5|15"));
    EXPECT_EQ(count("tbair"), 0) << "the reminder stores no settings";
    EXPECT_EQ(tierRowCount(8001, 4), 0);
    ASSERT_EQ(audit().size(), 1);
    EXPECT_TRUE(audit().first().startsWith(QStringLiteral("Entri Teguran SPTPD data Pendataan ")));

    // The return window offers to replace it; a refused or abandoned entry keeps it.
    r->closeWindow();
    Tformperhitunganairtanah *w = openReturn();
    messages.clear();
    // The queued yes answers the question whether to delete the placeholder.
    messages.answer({true});
    prosesGroundwater(w, 8001, 2024, 4);
    EXPECT_EQ(messages.texts(), QStringList{DeletePlaceholder});
    EXPECT_EQ(count("sptibt"), 1) << "not deleted before the save";
    // Abandoning with "&Baru" after agreeing leaves the placeholder as it was, since the deletion
    // waits for the save.
    press(w, "btsimpan"); // "&Baru": the entry is abandoned
    EXPECT_EQ(sptibt("HRESPT", 4), QStringLiteral("0"));

    messages.answer({true});
    prosesGroundwater(w, 8001, 2024, 4);
    // 10 stays in the first tier: 10 x 1.75 x 2000 = 35000 x 20 % = 7000.
    hitung(w, QStringLiteral("10"));
    save(w);
    // The save replaces the placeholder rather than adding a second row; HRESPT 20 is today's day
    // of entry.
    EXPECT_EQ(count("sptibt"), 1);
    EXPECT_EQ(sptibt("VOLUM,PAJAK,HRESPT", 4), QStringLiteral("10|7000|20"));

    // A real return is not opened in the reminder window, even one dated and entered on the 1st.
    exec(QStringLiteral("update \"sptibt\" set HRSPT = 1, HRESPT = 0, BLESPT = 4"));
    r = openReminder();
    messages.clear();
    prosesGroundwater(r, 8001, 2024, 4);
    EXPECT_EQ(messages.texts(), QStringList{Exists});
    EXPECT_EQ(shown(r, "btsimpan"), QStringLiteral("&Baru"));
    EXPECT_EQ(sptibt("VOLUM,PAJAK", 4), QStringLiteral("10|7000"));
}

TEST_F(GroundwaterWindowsTest, AReliefGrantedTwiceKeepsTheAmountsBeforeTheFirst)
{
    addSettings(8001);
    // The stored interest 5700 is the BULAMA the relief history must keep.
    addGroundwater(8001, 3, {{QStringLiteral("BUSPT"), 5700}});
    // The one-day return of the 5th is another return.
    addGroundwater(8001, 3, {{QStringLiteral("HRP"), 5}, {QStringLiteral("PAJAK"), 1}});
    TformperhitunganairtanahKeringanan *w = openRelief();
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datebulan"))->date(), QDate(2024, 6, 1)) << "this month";
    messages.answer({true});
    prosesGroundwater(w, 8001, 2024, 3);
    EXPECT_EQ(messages.texts(), (QStringList{Exists, Change}));
    EXPECT_EQ(shown(w, "REFHISTKERINGANAN_RPLAMA"), QStringLiteral("95.000")) << "the monthly return";
    type(w, "cxDBTextEdit1", QStringLiteral("10"));
    press(w, "cxButton1");
    // 10 % of 95.000 is 9.500, leaving 85.500.
    EXPECT_EQ(shown(w, "REFHISTKERINGANAN_RPRING"), QStringLiteral("9.500"));
    EXPECT_EQ(shown(w, "REFHISTKERINGANAN_RPBARU"), QStringLiteral("85.500"));
    // Received on 5 April as stored (the fixture's received date): not late.
    type(w, "dateHistkeringanan", QStringLiteral("10/06/2024"));
    type(w, "cxDBMaskEdit1", QStringLiteral("77"));
    save(w);
    EXPECT_EQ(main->statusPanelText(1), SavedStatus);
    // Received before the 15 April due date, the relieved return carries no interest; HRP stays
    // null, so the monthly row was the one changed.
    EXPECT_EQ(sptibt("PAJAK,RPRING,PCRING,BUSPT,HRP"), QStringLiteral("85500|9500|10|0|"));
    auto history = [this](const char *columns) {
        QStringList texts;
        for (const QString &c : QString::fromLatin1(columns).split(QLatin1Char(',')))
            texts << platform::db::displayText(
                scalar(QStringLiteral("select REFHISTKERINGANAN_%1 from \"refhistkeringanan\"").arg(c)));
        return texts.join(QLatin1Char('|'));
    };
    // The history row keeps tax 95000 and interest 5700 from before the relief. It stores the
    // relief 9500, the new tax 85500 with interest 0, the 10 % and the number 77 typed. THRING,
    // BLRING and HRRING hold the relief date 10 June, and AYT 8 is copied from the return.
    EXPECT_EQ(history("RPLAMA,BULAMA,RPRING,RPBARU,BUBARU,PCRING,NORING,THRING,BLRING,HRRING,AYT,HRP"),
              QStringLiteral("95000|5700|9500|85500|0|10|77|24|6|10|8|"));

    // Received late: the relieved return keeps its late-month count.
    exec(QStringLiteral("update \"sptibt\" set BLTSPT = 6, HRTSPT = 20 where HRP is null"));
    messages.answer({true});
    prosesGroundwater(w, 8001, 2024, 3);
    type(w, "cxDBTextEdit1", QStringLiteral("20"));
    press(w, "cxButton1");
    save(w);
    // 20 % of 95000 is 19000, leaving 76000; its interest 4560 is 5700 scaled by 76000 / 95000.
    EXPECT_EQ(sptibt("PAJAK,RPRING,BUSPT"), QStringLiteral("76000|19000|4560"));
    // The second relief rewrites the one history row, and RPLAMA and BULAMA still show the amounts
    // before the first relief.
    EXPECT_EQ(count("refhistkeringanan"), 1);
    EXPECT_EQ(history("RPLAMA,BULAMA,RPBARU,BUBARU"), QStringLiteral("95000|5700|76000|4560"));
    EXPECT_EQ(audit().size(), 0) << "a relief writes no audit row";

    // No return, and no settings: refused, nothing changed.
    messages.clear();
    // February has no return for 8001, so the load is refused.
    prosesGroundwater(w, 8001, 2024, 2);
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Pendataan Belum Pernah Dilakukan, Silahkan Menghubungi Bagian Pendaftaran...!!!"));
    addTaxpayer({8002, "1", "AIR"});
    addGroundwater(8002, 3);
    messages.answer({true});
    // 8002 has a return but no tbair row, so the relief is refused and its stored tax is
    // untouched.
    prosesGroundwater(w, 8002, 2024, 3);
    EXPECT_TRUE(messages.texts().last().startsWith(QStringLiteral("Data Perhitungan Air Tanah WP belum ada")));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
    EXPECT_EQ(sptibt("PAJAK", 3, 8002), QStringLiteral("95000"));
}

TEST_F(GroundwaterWindowsTest, AnAssessedReturnIsRefusedInEveryGroundwaterWindow)
{
    addSettings(8001);
    // NOSKP and NOUSKP mark the return as assessed.
    addGroundwater(8001, 3, {{QStringLiteral("NOSKP"), 12}, {QStringLiteral("NOUSKP"), 12}});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // All three windows are reached through returns::ReturnWindow, so one loop can load, check
        // and close each.
        returns::ReturnWindow *w = i == 0   ? static_cast<returns::ReturnWindow *>(openReturn())
                                   : i == 1 ? static_cast<returns::ReturnWindow *>(openRelief())
                                            : static_cast<returns::ReturnWindow *>(openReminder());
        messages.clear();
        messages.answer({true});
        prosesGroundwater(w, 8001, 2024, 3);
        if (i == 2) {
            // The reminder window reports an existing return, since the assessed row is no
            // placeholder.
            EXPECT_EQ(messages.texts(), QStringList{Exists}) << "not a placeholder";
        } else {
            EXPECT_EQ(messages.texts().last(), Locked);
        }
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
        w->closeWindow();
    }
    // None of the three windows changed the assessed return.
    EXPECT_EQ(sptibt("PAJAK,VOLUM"), QStringLiteral("95000|120"));
}

TEST_F(GroundwaterWindowsTest, TheReturnSearchReopensAGroundwaterReturn)
{
    addSettings(8001);
    addGroundwater(8001, 3);
    // OpenReturnForEdit returns an empty text on success and leaves the return window open on that
    // return.
    EXPECT_EQ(OpenReturnForEdit({QStringLiteral("sptibt"), 8001, 24, 3, 0, {}, {}}), QString());
    auto *w = qobject_cast<Tformperhitunganairtanah *>(Frame::find(QStringLiteral("formperhitunganairtanah")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    // Reopening from the search both loads the return and calculates it, so "&Simpan" is offered
    // at once.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("95.000")) << "\"&Hitung\" ran";
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
    QCoreApplication::processEvents();
    hitung(w, QStringLiteral("50"));
    save(w);
    // 50 fills only the first tier: 50 x 1.75 x 2000 = 175000 x 20 % = 35000.
    EXPECT_EQ(sptibt("VOLUM,PAJAK"), QStringLiteral("50|35000"));
}

TEST_F(GroundwaterWindowsTest, AFailedLastWriteStoresNothing)
{
    Tformperhitunganairtanah *w = openReturn();
    prosesGroundwater(w, 8001, 2024, 3);
    hitung(w, QStringLiteral("120"));
    // The tier rows are the last write of the save. Failing them shows whether the return,
    // settings and audit rows written earlier are undone too.
    failWritesTo(QStringLiteral("tblairtanahdetil"));
    messages.clear();
    save(w);
    // The first message is the save question, the second the error.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(count("sptibt"), 0);
    EXPECT_EQ(count("tbair"), 0);
    EXPECT_EQ(count("tblairtanahdetil"), 0);
    EXPECT_TRUE(audit().isEmpty());
    // After the failure the window still offers "&Simpan", so the entry can be saved again.
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan")) << "what was typed stays";
}

TEST_F(GroundwaterWindowsTest, TwoWorkstationsSavingOnePeriodLeaveOneReturnAndOneSettingsRow)
{
    Tformperhitunganairtanah *w = openReturn();
    prosesGroundwater(w, 8001, 2024, 3);
    hitung(w, QStringLiteral("120"));
    // The other workstation stores the taxpayer's first return of March meanwhile.
    elsewhere(QStringLiteral("insert into \"tbair\" (NOPOK, HRGA1) values (8001, 3000)"));
    elsewhere(QStringLiteral("insert into \"sptibt\" (NOPOK, THP, BLP, PAJAK, VOLUM) values (8001, 24, 3, 1, 1)"));
    messages.clear();
    save(w);
    // The save finds the March return stored meanwhile and stops with Exists, writing no tier
    // rows.
    EXPECT_EQ(messages.texts(), (QStringList{SaveIt, Exists}));
    EXPECT_EQ(count("sptibt"), 1);
    // The settings row the other workstation stored, at price 3000, is kept instead of being
    // replaced by 2000.
    EXPECT_EQ(storedColumns("tbair", 8001, "HRGA1"), QStringLiteral("3000"));
    EXPECT_EQ(count("tblairtanahdetil"), 0);

    // April: the settings row the other workstation stored stands.
    setPeriod(w, 2024, 4);
    prosesGroundwater(w, 8001, 2024, 4);
    // Deleting the settings before the reload lets the window load April as a taxpayer without
    // settings.
    exec(QStringLiteral("delete from \"tbair\""));
    prosesGroundwater(w, 8001, 2024, 4);
    hitung(w, QStringLiteral("10"));
    // The other workstation stores settings between the load and the save.
    elsewhere(QStringLiteral("insert into \"tbair\" (NOPOK, HRGA1) values (8001, 3000)"));
    save(w);
    // The tax stays at the 7000 calculated from the 2000 shown, and the other workstation's row
    // remains the only settings row.
    EXPECT_EQ(sptibt("PAJAK", 4), QStringLiteral("7000"));
    EXPECT_EQ(count("tbair"), 1);
    EXPECT_EQ(storedColumns("tbair", 8001, "HRGA1"), QStringLiteral("3000"));
}

TEST_F(GroundwaterWindowsTest, BadInputIsRefusedAndNothingStored)
{
    // Each of these taxpayers differs from 8001 in one field passed to addTaxpayer: group 3,
    // business type "HTL1", or "N" in the fifth field.
    addTaxpayer({8101, "3", "AIR"});
    addTaxpayer({8102, "1", "HTL1"});
    addTaxpayer({8103, "1", "AIR", nullptr, "N"});
    Tformperhitunganairtanah *w = openReturn();
    const struct {
        qint64 nopok;
        const char *message;
    } refused[] = {
        {9999, "WP Belum terdaftar... Mohon Check Nopok sekali lagi..!!!"},
        {8101, "Bukan WP Pajak Air Tanah...!!!"},
        {8102, "Bukan WP Pajak Air Tanah...!!!"},
        {8103, "WP sudah non Aktif...!!!"},
    };
    for (const auto &c : refused) {
        messages.clear();
        prosesGroundwater(w, c.nopok, 2024, 3);
        // 9999 has no taxpayer row at all.
        EXPECT_EQ(messages.texts().last(), QString::fromLatin1(c.message)) << c.nopok;
    }
    prosesGroundwater(w, 8001, 2024, 3);
    // A negative, non-numeric or twice-dotted volume gives one refusal each.
    for (const char *volume : {"-5", "abc", "1.2.3"}) {
        messages.clear();
        hitung(w, QString::fromLatin1(volume));
        ASSERT_EQ(messages.texts().size(), 1) << volume;
        EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Volume tidak valid"))) << volume;
    }
    type(w, "evolume", QStringLiteral("120"));
    // cxDBTextEdit1 takes the relief percentage, and 101 is refused.
    type(w, "cxDBTextEdit1", QStringLiteral("101"));
    messages.clear();
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Keringanan paling besar 100 %...!!!")});
    type(w, "cxDBTextEdit1", QString());
    // A negative tariff is refused, and "&Baru" shows nothing was calculated.
    type(w, "cxDBTextEdit6", QStringLiteral("-1"));
    messages.clear();
    press(w, "cxButton1");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Pajak Air Tanah tidak valid")));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));

    // A period that ends before it starts is refused again at the save.
    type(w, "cxDBTextEdit6", QStringLiteral("20"));
    hitung(w, QStringLiteral("120"));
    expectButtonsInView(w);
    // A start date after the period's end is checked again at the save, before the save question
    // is asked.
    type(w, "cxDatetglomzawal", QStringLiteral("10/04/2024"));
    messages.clear();
    press(w, "btsimpan"); // refused before the question
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Periode omzet tidak valid")));
    EXPECT_NE(main->statusPanelText(1), SavedStatus);
    EXPECT_EQ(count("sptibt"), 0);
    EXPECT_EQ(count("tbair"), 0);
    EXPECT_EQ(tierRowCount(8001, 3), 0);
}

} // namespace
