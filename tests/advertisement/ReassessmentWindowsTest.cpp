/*
 * Tests the relief and supplementary-assessment windows for permanent and incidental billboards,
 * which reassess a row stored in sptre. Each test stores rows with the billboard helper, opens a
 * window by its menu entry, loads the row with load (answering Yes to the change question),
 * computes with cxButton5 and saves. Results are checked against sptre, against the history tables
 * refhistkeringanan and refhistskpdkhusus, and against the printed preview. Further cases cover
 * refusal of paid rows, bad input, a save raced by another workstation, and other media under the
 * 2016 rules.
 */
#include "AdvertisementFixture.h"

#include "advertisement/SaveReassessment.h"
#include "rules/AmountInWords.h"

namespace {

using namespace testsupport;

// Menu entries that open the four reassessment windows: relief and supplementary, each for
// permanent and incidental billboards.
const char *const ReliefPermanent = "ttp1_KeringananPajak_KeringananPajakReklame_ReklameTetap";
const char *const ReliefIncidental = "ttp1_KeringananPajak_KeringananPajakReklame_ReklameInsidental";
const char *const SupplementaryPermanent = "ttp1_PenetapanSKPDSusulan_PajakReklameTetap";
const char *const SupplementaryIncidental = "ttp1_PenetapanSKPDSusulan_PajakReklameInsidentil";

class ReassessmentWindowsTest : public AdvertisementTest {
protected:
    // A recorded billboard of taxpayer 5001 in 2024: 4 x 3 m (permanent, JEN 63)
    // or 2 x 1 m for ten days (incidental, JEN 77), on a main road, one side,
    // low; its tax as recorded, assessed under the given number.
    void billboard(const char *kdre, int blp, int hrp, int ke, const char *pajak, const QVariant &nouskp = {},
                   const QVariant &nossp = {})
    {
        // The kind letter T selects JEN 63 and a 4 x 3 size. Any other letter selects JEN 77 and 2
        // x 1.
        const bool permanent = QLatin1String(kdre) == QLatin1String("T");
        // The pajak text is bound twice, to PAJAK and RPSKP, and nouskp to both NOSKP and NOUSKP.
        // nossp fills NOSSP, and nouskp and nossp stay default QVariant values when not given.
        exec(QStringLiteral(
                 "insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, PR, GOL, KEC, KEL, URS, PEM, ORG, PRG, KGT, "
                 "DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, TARIFPC, KAW, IDX, SP, PANJANG, LEBAR, JUMREK, KDJLN, "
                 "PAJAK, PCRINGAN, RPRINGAN, NOSKP, NOUSKP, RPSKP, THSKP, BLSKP, HRSKP, THBSKP, BLBSKP, HRBSKP, "
                 "NOSSP, THMRE, BLMRE, HRMRE, THARE, BLARE, HRARE, NOPER, CARA) values (5001, 24, :p0, :p1, :p2, "
                 ":p3, 'P', 2, 3, 4, 1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 4, :p4, 0, 25, 8, 10, 5, :p5, :p6, 1, 1, :p7, "
                 "NULL, 0, :p8, :p8, :p7, 24, 2, 1, 24, 3, 2, :p9, 24, 3, 5, 24, 3, 14, 'AUD-1', 'O')"),
             {blp, hrp, ke, QString::fromLatin1(kdre), permanent ? 63 : 77, permanent ? 4 : 2, permanent ? 3 : 1,
              QString::fromLatin1(pajak), nouskp, nossp});
    }

    // Sorting by the same column list makes the comparison independent of insertion order.
    QStringList history(const char *table, const char *columns)
    {
        return rowsAsText(QStringLiteral("select %1 from \"%2\" order by %1")
                              .arg(QString::fromLatin1(columns), QString::fromLatin1(table)));
    }
    // Every column of the relief history, ending with the relief date split into year, month and
    // day.
    QStringList reliefs()
    {
        return history("refhistkeringanan",
                       "REFHISTKERINGANAN_NOPOK, REFHISTKERINGANAN_THP, REFHISTKERINGANAN_BLP, REFHISTKERINGANAN_HRP, "
                       "REFHISTKERINGANAN_KE, REFHISTKERINGANAN_AYT, REFHISTKERINGANAN_JEN, REFHISTKERINGANAN_GOL, "
                       "REFHISTKERINGANAN_NOPER, REFHISTKERINGANAN_RPLAMA, REFHISTKERINGANAN_RPRING, "
                       "REFHISTKERINGANAN_RPBARU, REFHISTKERINGANAN_NORING, REFHISTKERINGANAN_NOSURAT, "
                       "REFHISTKERINGANAN_THRING, REFHISTKERINGANAN_BLRING, REFHISTKERINGANAN_HRRING");
    }
    // Loads the stored billboard, answering Yes to the change.
    void load(QWidget *w, int ke, const QDate &day)
    {
        messages.answer({true});
        search(w, 5001, ke, day);
    }
};

TEST_F(ReassessmentWindowsTest, PermanentReliefOfAnAssessedRowThenASecondRelief)
{
    // An assessed but unpaid permanent row with tax 2325000 and assessment number 7.
    billboard("T", 0, 0, 1, "2325000", QStringLiteral("7"));
    QWidget *w = open(ReliefPermanent, "Formpendataankeringananreklame");
    ASSERT_NE(w, nullptr);
    load(w, 1, QDate(2024, 1, 1));
    EXPECT_EQ(messages.texts(), (QStringList{adtexts::Exists, adtexts::Change}));
    EXPECT_EQ(shown(w, "lblrekening"), QStringLiteral("Reklame Papan Tetap"));
    EXPECT_EQ(shown(w, "cxDBLookupComboBox6"), QStringLiteral("Satu arah")) << "the lists follow the stored scores";
    EXPECT_EQ(shown(w, "REFHISTKERINGANAN_RPLAMA"), QStringLiteral("2.325.000"));
    // The size, lookup and text fields listed first are locked on load, while the relief inputs,
    // compute, date and print buttons stay enabled.
    for (const char *locked : {"cxDBMaskEdit6", "cxDBMaskEdit8", "cxDBLookupComboBox5", "cxDBTextEdit13"})
        EXPECT_FALSE(enabled(w, locked)) << locked;
    for (const char *open :
         {"cxDBTextEdit6", "btrekening", "cxButton5", "dateHistkeringanan", "cxButton2", "cxButton6", "cxButton7"})
        EXPECT_TRUE(enabled(w, open)) << open;
    type(w, "cxDBTextEdit6", QStringLiteral("10"));
    type(w, "dateHistkeringanan", QStringLiteral("05/03/2024"));
    type(w, "cxDBMaskEdit2", QStringLiteral("12"));
    type(w, "cxDBMaskEdit3", QStringLiteral("KR/1/2024"));
    press(w, "cxButton5");
    // A 10 percent relief of 2325000 is 232500, leaving 2092500.
    EXPECT_EQ(shown(w, "PAJAK"), QStringLiteral("2.092.500"));
    EXPECT_EQ(shown(w, "RPRINGAN"), QStringLiteral("232.500"));
    messages.clear();
    save(w);
    EXPECT_EQ(messages.texts(), QStringList{adtexts::SaveIt});
    // The assessment columns (NOSKP, NOUSKP, RPSKP, THSKP) keep their loaded values while PAJAK
    // and the relief columns change.
    EXPECT_EQ(stored("PAJAK, PCRINGAN, RPRINGAN, NOSKP, NOUSKP, RPSKP, THSKP"),
              QStringList{QStringLiteral("2092500|10|232500|7|7|2325000|24")})
        << "the assessment stays as it was";
    // RPLAMA keeps the tax before relief. The last three fields hold the typed date 05/03/2024 as
    // 24, 3, 5.
    EXPECT_EQ(reliefs(),
              QStringList{QStringLiteral("5001|24|0|0|1|4|63|2|AUD-1|2325000|232500|2092500|12|KR/1/2024|24|3|5")});
    EXPECT_EQ(audit(), QStringList()) << "no audit row";

    // A second relief: the tax before the first relief stays in the history.
    load(w, 1, QDate(2024, 1, 1));
    // RPLAMA still shows the first tax, so a second relief is counted from 2325000, not from
    // 2092500.
    EXPECT_EQ(shown(w, "REFHISTKERINGANAN_RPLAMA"), QStringLiteral("2.325.000"));
    EXPECT_EQ(shown(w, "cxDBMaskEdit2"), QStringLiteral("12"));
    type(w, "cxDBTextEdit6", QStringLiteral("20"));
    type(w, "cxDBMaskEdit3", QStringLiteral("KR/2/2024"));
    press(w, "cxButton5");
    save(w);
    // 20 percent of 2325000 is 465000, leaving 1860000. The single history row is rewritten
    // instead of a second row being added.
    EXPECT_EQ(stored("PAJAK, PCRINGAN, RPRINGAN"), QStringList{QStringLiteral("1860000|20|465000")});
    EXPECT_EQ(reliefs(),
              QStringList{QStringLiteral("5001|24|0|0|1|4|63|2|AUD-1|2325000|465000|1860000|12|KR/2/2024|24|3|5")});
}

TEST_F(ReassessmentWindowsTest, IncidentalReliefLeavesTheOtherMediaRowOfTheSameDayAlone)
{
    billboard("I", 3, 5, 2, "387500");
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, JEN, PAJAK) values "
                        "(5001, 24, 3, 5, 2, 'M', 84, 5000)"));
    // Another day at the same location keeps its own history.
    billboard("I", 3, 6, 2, "387500");
    QWidget *w = open(ReliefIncidental, "FormpendataankeringananreklameInsidentil");
    ASSERT_NE(w, nullptr);
    load(w, 2, QDate(2024, 3, 5));
    EXPECT_FALSE(enabled(w, "cxButton2")) << "the incidental window prints after a save only";
    EXPECT_EQ(shown(w, "JUHR"), QStringLiteral("10"));
    type(w, "cxDBTextEdit6", QStringLiteral("12,5"));
    press(w, "cxButton5");
    // 12.5 percent of 387500 is 48437.5. The relief is stored as 48438, and the tax is what is
    // left, 339062.
    EXPECT_EQ(shown(w, "PAJAK"), QStringLiteral("339.062"));
    save(w);
    EXPECT_TRUE(enabled(w, "cxButton2"));
    load(w, 2, QDate(2024, 3, 6));
    // A 100 percent relief leaves PAJAK 0, and the relief equals the whole 387500.
    type(w, "cxDBTextEdit6", QStringLiteral("100"));
    press(w, "cxButton5");
    save(w);
    // The M row keeps 5000 with empty relief fields, and each incidental day has its own history
    // row.
    EXPECT_EQ(stored("BLP, HRP, KE, KDRE, PAJAK, PCRINGAN, RPRINGAN"),
              (QStringList{QStringLiteral("3|5|2|I|339062|12.5|48438"), QStringLiteral("3|5|2|M|5000||"),
                           QStringLiteral("3|6|2|I|0|100|387500")}));
    EXPECT_EQ(reliefs(), (QStringList{QStringLiteral("5001|24|3|5|2|4|77|2|AUD-1|387500|48438|339062|||||"),
                                      QStringLiteral("5001|24|3|6|2|4|77|2|AUD-1|387500|387500|0|||||")}));
}

TEST_F(ReassessmentWindowsTest, APaidRowIsRefusedAndNothingStored)
{
    // One case per reassessment window, with the row's month and day and whether its print button
    // is enabled for a paid row.
    const struct {
        const char *entry, *window, *kdre;
        int blp, hrp;
        bool prints;
    } cases[] = {
        {ReliefPermanent, "Formpendataankeringananreklame", "T", 0, 0, true},
        {ReliefIncidental, "FormpendataankeringananreklameInsidentil", "I", 3, 5, false},
        {SupplementaryPermanent, "Formpenetapankhususreklame", "T", 0, 0, true},
        {SupplementaryIncidental, "FormpenetapankhususreklameInsidentil", "I", 3, 5, false},
    };
    // Both rows carry an NOSSP value. Every window must refuse them.
    billboard("T", 0, 0, 1, "2325000", QStringLiteral("7"), QStringLiteral("SSP-1"));
    billboard("I", 3, 5, 1, "387500", QStringLiteral("8"), QStringLiteral("SSP-2"));
    const QStringList before = stored("*");
    for (const auto &c : cases) {
        QWidget *w = open(c.entry, c.window);
        ASSERT_NE(w, nullptr) << c.window;
        messages.clear();
        // A zero month or day falls back to 1, so permanent rows load on 1 January 2024.
        load(w, 1, QDate(2024, c.blp ? c.blp : 1, c.hrp ? c.hrp : 1));
        EXPECT_EQ(messages.texts().last(), adtexts::Locked) << c.window;
        EXPECT_EQ(enabled(w, "cxButton2"), c.prints) << c.window;
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru")) << c.window;
        EXPECT_FALSE(enabled(w, "cxButton5")) << c.window;
        messages.clear();
        // On a refused row btsimpan reads &Baru. Pressing it asks nothing and leaves sptre as it
        // was.
        press(w, "btsimpan");
        EXPECT_EQ(messages.questions(), QStringList()) << c.window;
        EXPECT_EQ(stored("*"), before) << c.window;
    }
    EXPECT_EQ(reliefs(), QStringList());
    EXPECT_EQ(history("refhistskpdkhusus", "REFHISTSKPDKHUSUS_NOPOK"), QStringList());
}

TEST_F(ReassessmentWindowsTest, SupplementaryAssessmentDeductsWhatWasPaidAndPrintsItsLetter)
{
    billboard("T", 0, 0, 1, "2325000", QStringLiteral("7"));
    QWidget *w = open(SupplementaryPermanent, "Formpenetapankhususreklame");
    ASSERT_NE(w, nullptr);
    load(w, 1, QDate(2024, 1, 1));
    // Both letter numbers default to the earlier assessment's number, 7.
    EXPECT_EQ(shown(w, "cxDBMaskEdit2") + QLatin1Char('|') + shown(w, "cxDBMaskEdit3"), QStringLiteral("7|7"))
        << "the earlier assessment's number is the default";
    EXPECT_EQ(shown(w, "dateHistkeringanan") + QLatin1Char('|') + shown(w, "datehistorybatasskpd"),
              QStringLiteral("01/02/2024|02/03/2024"));
    EXPECT_FALSE(enabled(w, "cxButton2")) << "the letter waits for the save";
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cxButton7"))->isVisibleTo(w));
    // A paid amount of 2500000 against a tax of 2325000 leaves -175000 as the new tax.
    type(w, "SUDAHBAYAR", QStringLiteral("2.500.000"));
    press(w, "cxButton5");
    EXPECT_EQ(shown(w, "Hasil"), QStringLiteral("2.325.000"));
    EXPECT_EQ(shown(w, "PAJAK"), QStringLiteral("-175.000"));

    // The four required fields, in order; nothing is stored before they are given.
    const struct {
        const char *field, *message;
    } required[] = {
        {"dateHistkeringanan", "Tanggal Ketetapan Belum diisi...!!!"},
        {"datehistorybatasskpd", "Tanggal Batas Ketetapan Belum diisi...!!!"},
        {"cxDBMaskEdit3", "No Surat SKPD Belum diisi...!!!"},
        {"cxDBMaskEdit2", "No Urut Surat SKPD Belum diisi...!!!"},
    };
    // Each required field is blanked in turn while the others stay filled. The save must name that
    // field, and the field is restored before the next one.
    for (const auto &r : required) {
        const QString kept = shown(w, r.field);
        type(w, r.field, QString());
        messages.clear();
        press(w, "btsimpan");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(r.message)});
        type(w, r.field, kept);
    }
    // After the refused saves, PAJAK keeps 2325000 and SUDAHBAYAR stays empty.
    EXPECT_EQ(stored("PAJAK, SUDAHBAYAR"), QStringList{QStringLiteral("2325000|")});
    type(w, "cxDBMaskEdit2", QStringLiteral("15"));
    type(w, "cxDBMaskEdit3", QStringLiteral("SKPD-S/15"));
    type(w, "dateHistkeringanan", QStringLiteral("10/03/2024"));
    type(w, "datehistorybatasskpd", QStringLiteral("09/04/2024"));
    save(w);
    // The negative result goes to both PAJAK and RPSKP. The two typed dates are split into
    // THSKP/BLSKP/HRSKP (24, 3, 10) and THBSKP/BLBSKP/HRBSKP (24, 4, 9).
    EXPECT_EQ(stored("PAJAK, RPSKP, NOSKP, NOUSKP, SUDAHBAYAR, THSKP, BLSKP, HRSKP, THBSKP, BLBSKP, HRBSKP"),
              QStringList{QStringLiteral("-175000|-175000|15|15|2500000|24|3|10|24|4|9")});
    EXPECT_EQ(history("refhistskpdkhusus",
                      "REFHISTSKPDKHUSUS_NOPOK, REFHISTSKPDKHUSUS_THP, REFHISTSKPDKHUSUS_BLP, REFHISTSKPDKHUSUS_HRP, "
                      "REFHISTSKPDKHUSUS_KE, REFHISTSKPDKHUSUS_JEN, REFHISTSKPDKHUSUS_NOPER, "
                      "REFHISTSKPDKHUSUS_RPLAMA, REFHISTSKPDKHUSUS_RPSDHBAYAR, REFHISTSKPDKHUSUS_RPBARU, "
                      "REFHISTSKPDKHUSUS_NOSKP, REFHISTSKPDKHUSUS_NOSURAT, REFHISTSKPDKHUSUS_THSKP, "
                      "REFHISTSKPDKHUSUS_BLSKP, REFHISTSKPDKHUSUS_HRSKP"),
              QStringList{QStringLiteral("5001|24|0|0|1|63|AUD-1|2325000|2500000|-175000|15|SKPD-S/15|24|3|10")})
        << "what was paid is recorded although no relief was given";

    PreviewCapture previews;
    ASSERT_TRUE(enabled(w, "cxButton2"));
    press(w, "cxButton2");
    ASSERT_EQ(previews.count(), 1);
    const QString page = previews.last().page(0).join(QLatin1Char('\n'));
    // The letter spells the amount as 175000, the positive value of -175000.
    EXPECT_TRUE(page.contains(AmountInWords(QStringLiteral("175000")))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("SKPD-S/15")) || page.contains(QStringLiteral("15")));
    EXPECT_TRUE(page.contains(QStringLiteral("Satu sisi")));
}

TEST_F(ReassessmentWindowsTest, EachIncidentalLetterCarriesItsOwnAmountInWords)
{
    // Two assessed incidental rows at location 2, on 5 March and 9 April.
    billboard("I", 3, 5, 2, "387500", QStringLiteral("21"));
    billboard("I", 4, 9, 2, "150000", QStringLiteral("22"));
    QWidget *w = open(SupplementaryIncidental, "FormpenetapankhususreklameInsidentil");
    ASSERT_NE(w, nullptr);
    load(w, 2, QDate(2024, 3, 5));
    type(w, "SUDAHBAYAR", QStringLiteral("100.000"));
    // No relief, so the loaded row's tax is 387500 less the 100000 paid, giving 287500.
    type(w, "cxDBTextEdit6", QStringLiteral("0"));
    press(w, "cxButton5");
    save(w);
    // The 4/9 row keeps its 150000, since only the loaded row was reassessed.
    EXPECT_EQ(stored("BLP, HRP, PAJAK, RPSKP, RPRINGAN, NOUSKP"),
              (QStringList{QStringLiteral("3|5|287500|287500|0|21"), QStringLiteral("4|9|150000|150000|0|22")}));
    PreviewCapture previews;
    press(w, "cxButton2");
    ASSERT_EQ(previews.count(), 1);
    // The preview holds one page per row, each with its own amount in words.
    ASSERT_GE(previews.last().pageCount(), 2);
    const QString first = previews.last().page(0).join(QLatin1Char('\n'));
    const QString second = previews.last().page(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(first.contains(AmountInWords(QStringLiteral("287500")))) << first.toStdString();
    EXPECT_TRUE(second.contains(AmountInWords(QStringLiteral("150000")))) << second.toStdString();
}

TEST_F(ReassessmentWindowsTest, TwoWorkstationsRelievingOneBillboardLeaveOneHistoryRow)
{
    billboard("T", 0, 0, 1, "2325000", QStringLiteral("7"));
    QWidget *w = open(ReliefPermanent, "Formpendataankeringananreklame");
    ASSERT_NE(w, nullptr);
    load(w, 1, QDate(2024, 1, 1));
    type(w, "cxDBTextEdit6", QStringLiteral("10"));
    press(w, "cxButton5");
    // Meanwhile the other workstation relieved the same billboard.
    exec(QStringLiteral("update \"sptre\" set PAJAK = 1860000, PCRINGAN = 20"));
    exec(QStringLiteral("insert into \"refhistkeringanan\" (REFHISTKERINGANAN_NOPOK, REFHISTKERINGANAN_THP, "
                        "REFHISTKERINGANAN_BLP, REFHISTKERINGANAN_HRP, REFHISTKERINGANAN_KE, REFHISTKERINGANAN_AYT, "
                        "REFHISTKERINGANAN_RPLAMA, REFHISTKERINGANAN_RPBARU) values (5001, 24, 0, 0, 1, 4, 2325000, "
                        "1860000)"));
    messages.clear();
    save(w);
    // The save is refused with SavedElsewhere, and the other workstation's PAJAK, PCRINGAN and
    // single history row stay.
    EXPECT_EQ(messages.texts().last(), advertisement::SavedElsewhere);
    EXPECT_EQ(stored("PAJAK, PCRINGAN"), QStringList{QStringLiteral("1860000|20")});
    EXPECT_EQ(history("refhistkeringanan", "REFHISTKERINGANAN_RPBARU"), QStringList{QStringLiteral("1860000")});
    // The key stays one history row even when written directly.
    EXPECT_ANY_THROW(
        exec(QStringLiteral("insert into \"refhistkeringanan\" (REFHISTKERINGANAN_NOPOK, "
                            "REFHISTKERINGANAN_THP, REFHISTKERINGANAN_BLP, REFHISTKERINGANAN_HRP, "
                            "REFHISTKERINGANAN_KE, REFHISTKERINGANAN_AYT) values (5001, 24, 0, 0, 1, 4)")));
}

TEST_F(ReassessmentWindowsTest, BadInputIsRefusedWithNothingStored)
{
    billboard("T", 0, 0, 1, "2325000", QStringLiteral("7"));
    const QStringList before = stored("*");
    QWidget *w = open(ReliefPermanent, "Formpendataankeringananreklame");
    ASSERT_NE(w, nullptr);
    // Refused search inputs: an empty taxpayer number, an empty location, and taxpayers 9999, 5002
    // and 5003, each with its expected message.
    const struct {
        const char *nopok, *lokasi, *message;
    } refused[] = {
        {"", "1", " Nopok Tidak Boleh Kosong...!!!"},     {"5001", "", " Lokasi Tidak Boleh Kosong...!!!"},
        {"9999", "1", "WP Bukan Golongan Reklame...!!!"}, {"5002", "1", "WP Bukan Golongan Reklame...!!!"},
        {"5003", "1", "WP sudah non Aktif...!!!"},
    };
    for (const auto &r : refused) {
        messages.clear();
        type(w, "enopok", QString::fromLatin1(r.nopok));
        type(w, "elokasi", QString::fromLatin1(r.lokasi));
        // cxButton4 runs the search from enopok and elokasi, and every refusal leaves btsimpan at
        // &Baru.
        press(w, "cxButton4");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(r.message)}) << r.nopok;
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru")) << "nothing loaded, nothing to save";
    }
    // A relief percent that is no number changes nothing.
    load(w, 1, QDate(2024, 1, 1));
    type(w, "cxDBTextEdit6", QStringLiteral("sepuluh"));
    messages.clear();
    press(w, "cxButton5");
    // A percent that is not a number gives exactly one message, and PAJAK keeps the loaded
    // 2.325.000.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(shown(w, "PAJAK"), QStringLiteral("2.325.000"));
    // Inputs changed after the load: the row stays under its own key.
    type(w, "cxDBTextEdit6", QStringLiteral("10"));
    type(w, "elokasi", QStringLiteral("2"));
    messages.clear();
    // With elokasi changed after the load, btsimpan asks nothing and stores nothing, in sptre or
    // in the relief history.
    press(w, "btsimpan");
    EXPECT_EQ(messages.questions(), QStringList());
    EXPECT_EQ(stored("*"), before);
    EXPECT_EQ(reliefs(), QStringList());
}

TEST_F(ReassessmentWindowsTest, OtherMediaUnderThe2016RulesAreFoundAgainByTheirKind)
{
    // Doubling the tariff of JEN 86 makes the U row differ from the R and S rows, which share JEN
    // 83.
    exec(QStringLiteral("update \"tblrnd_baru\" set TARIF = 20000 where JEN = 86"));
    QWidget *w = openFromMenu(QStringLiteral("pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklamePerdaTahun2016_"
                                             "PajakReklameKendaraanSelebarandll"),
                              QStringLiteral("FormpendataanreklameLainlain2016"));
    ASSERT_NE(w, nullptr);
    for (const char *kind : {"U", "S", "R"}) {
        search(w, 5001, 1, QDate(2024, 3, 5), kind);
        press(w, "cxButton5");
        press(w, "btsimpan"); // stored without a question
    }
    // All three kinds are stored with TAHUN_PERDA 2016. R and S both give 37643 at tariff 10000,
    // and U gives 697500 at 20000.
    EXPECT_EQ(stored("KDRE, JEN, TARIFRP, PAJAK, TAHUN_PERDA"),
              (QStringList{QStringLiteral("R|83|10000|37643|2016"), QStringLiteral("S|83|10000|37643|2016"),
                           QStringLiteral("U|86|20000|697500|2016")}));
    // Found again by the same key and changed; the others stay.
    messages.clear();
    messages.answer({true});
    search(w, 5001, 1, QDate(2024, 3, 5), "U");
    // Two items instead of one double the U tax from 697500 to 1395000, and the R and S rows stay
    // as they were.
    type(w, "cxDBMaskEdit5", QStringLiteral("2"));
    press(w, "cxButton5");
    press(w, "btsimpan");
    EXPECT_EQ(stored("KDRE, JUMREK, PAJAK"),
              (QStringList{QStringLiteral("R|1|37643"), QStringLiteral("S|1|37643"), QStringLiteral("U|2|1395000")}));
    PreviewCapture previews;
    press(w, "cxButton2");
    ASSERT_EQ(previews.count(), 1);
    // The printed page carries the taxpayer's name from the fixture, Toko 5001.
    EXPECT_TRUE(previews.last().page(0).join(QLatin1Char('\n')).contains(QStringLiteral("Toko 5001")));
}

} // namespace
