#include "AdvertisementFixture.h"

#include "services/udatamodul.h"

namespace {

using namespace testsupport;

// The kinds of window of the family.
enum class Kind { Permanent, Incidental, Other };

// What a window keeps beside the return row: an audit row (the return
// windows of the billboards), nothing (the other media), or the history of the
// billboard taxed again (relief, or a supplementary assessment that asks for
// its letter's number and dates before a save).
enum class Keeps { Audit, Nothing, Relief, Supplementary };

// Every advertisement return window, as the menu opens it.
struct Window {
    const char *entry, *name;
    Kind kind;
    Keeps keeps;
};

const Window Windows[] = {
    {"pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklameTetap", "Formpendataanreklame", Kind::Permanent,
     Keeps::Audit},
    {"pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklamePerdaTahun2016_PajakReklameTetapPerdaTahun2016",
     "Formpendataanreklame2016", Kind::Permanent, Keeps::Audit},
    {"pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklameInsidentil", "FormpendataanreklameInsidentil",
     Kind::Incidental, Keeps::Audit},
    {"pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklamePerdaTahun2016_PajakReklameinsidentilPerdaTahun2016",
     "FormpendataanreklameInsidentil2016", Kind::Incidental, Keeps::Audit},
    {"pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklameKendaraanSelebarandll", "FormpendataanreklameLainlain",
     Kind::Other, Keeps::Nothing},
    {"pdp2_MenuSuratPemberitahuan_PajakReklame_PajakReklamePerdaTahun2016_PajakReklameKendaraanSelebarandll",
     "FormpendataanreklameLainlain2016", Kind::Other, Keeps::Nothing},
    {"ttp1_KeringananPajak_KeringananPajakReklame_ReklameTetap", "Formpendataankeringananreklame", Kind::Permanent,
     Keeps::Relief},
    {"ttp1_KeringananPajak_KeringananPajakReklame_ReklameInsidental", "FormpendataankeringananreklameInsidentil",
     Kind::Incidental, Keeps::Relief},
    {"ttp1_PenetapanSKPDSusulan_PajakReklameTetap", "Formpenetapankhususreklame", Kind::Permanent,
     Keeps::Supplementary},
    {"ttp1_PenetapanSKPDSusulan_PajakReklameInsidentil", "FormpenetapankhususreklameInsidentil", Kind::Incidental,
     Keeps::Supplementary},
};

const QString NoAccount = QStringLiteral("Rekening Belum ditentukan....!!!");

class AdvertisementWindowTest : public AdvertisementTest {
protected:
    void SetUp() override
    {
        AdvertisementTest::SetUp();
        // A second account of the letters without their own account code.
        account(87, "Reklame Suara", "HR", 10000);
    }

    // Opens the window and starts the return of taxpayer 5001 at location 1
    // on 5 March 2024 (the sound advertisement's on the other media's windows).
    QWidget *start(const Window &c, const char *kind = "R")
    {
        QWidget *w = openFromMenu(QString::fromLatin1(c.entry), QString::fromLatin1(c.name));
        if (w)
            search(w, 5001, 1, QDate(2024, 3, 5), c.kind == Kind::Other ? kind : nullptr);
        return w;
    }

    // The supplementary letter's number and dates.
    static void giveLetter(QWidget *w, const Window &c)
    {
        if (c.keeps != Keeps::Supplementary)
            return;
        type(w, "dateHistkeringanan", QStringLiteral("10/03/2024"));
        type(w, "datehistorybatasskpd", QStringLiteral("09/04/2024"));
        type(w, "cxDBMaskEdit2", QStringLiteral("15"));
        type(w, "cxDBMaskEdit3", QStringLiteral("SKPD-S/15"));
    }

    // Gives the started return what a save takes (the account of a billboard,
    // a display period of 10 to 12 March, a relief of 10 %, the letter) and calculates.
    void complete(QWidget *w, const Window &c)
    {
        if (c.kind != Kind::Other)
            pickAccount(w, c.kind == Kind::Permanent ? 63 : 77);
        type(w, "datepasangawal", QStringLiteral("10/03/2024"));
        type(w, "datepasangakhir", QStringLiteral("12/03/2024"));
        type(w, "cxDBTextEdit6", QStringLiteral("10"));
        giveLetter(w, c);
        press(w, "cxButton5");
    }

    void forgetStored()
    {
        for (const char *table : {"sptre", "tblhistoriproses", "refhistkeringanan", "refhistskpdkhusus"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
    }

    // The picker that Enter in the account code opened; nullptr when none is open.
    static Tformpilihrekening *enterInAccountCode(QWidget *w)
    {
        auto *code = child<QLineEdit>(w, QStringLiteral("cxButtonEdit1"));
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Return);
        return qobject_cast<Tformpilihrekening *>(platform::ui::Frame::find(QStringLiteral("formpilihrekening")));
    }

    static QWidget *focused(QWidget *w) { return w->focusWidget(); }
    static QWidget *field(QWidget *w, const char *name) { return child<QWidget>(w, QString::fromLatin1(name)); }

    // Everything the windows store, the audit and both histories.
    QStringList everything()
    {
        return stored("*") + audit() + rowsAsText(QStringLiteral("select * from \"refhistkeringanan\"")) +
               rowsAsText(QStringLiteral("select * from \"refhistskpdkhusus\""));
    }
};

TEST_F(AdvertisementWindowTest, EnterInTheAccountCodePicksTheAccountAsTheEllipsisDoes)
{
    for (const Window &c : Windows) {
        SCOPED_TRACE(c.name);
        QWidget *w = start(c);
        ASSERT_NE(w, nullptr);
        // The other media start on the first account of their kind.
        const bool other = c.kind == Kind::Other;
        const int jen = other ? 87 : c.kind == Kind::Permanent ? 63 : 77;
        EXPECT_EQ(shown(w, "lblrekening"), other ? QStringLiteral("Reklame Selebaran") : QString());
        type(w, "datepasangawal", QStringLiteral("10/03/2024"));
        type(w, "datepasangakhir", QStringLiteral("12/03/2024"));

        Tformpilihrekening *picker = enterInAccountCode(w);
        ASSERT_NE(picker, nullptr) << "Enter opened no picker";
        ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("JEN"), jen));
        picker->choose();
        processEvents();
        EXPECT_EQ(shown(w, "cxButtonEdit1"), QStringLiteral("1.20.5.1.0.0.0.4.1.1.4.%1.0").arg(jen));
        EXPECT_EQ(shown(w, "lblrekening"), other       ? QStringLiteral("Reklame Suara")
                                           : jen == 63 ? QStringLiteral("Reklame Papan Tetap")
                                                       : QStringLiteral("Reklame Kain"));
        EXPECT_EQ(dm()->ZQpendataan->asInteger(QStringLiteral("JEN")), jen);
        if (other) {
            // The account's own strategic value and display period (the tax month).
            EXPECT_EQ(shown(w, "NITI"), QStringLiteral("2,5"));
            EXPECT_EQ(shown(w, "datepasangawal") + QLatin1Char('-') + shown(w, "datepasangakhir"),
                      QStringLiteral("01/03/2024-31/03/2024"));
        }
        EXPECT_EQ(focused(w), field(w, "cxDBTextEdit13")) << "the keyboard is on \"Penempatan\"";
        EXPECT_EQ(messages.texts(), QStringList());
    }
}

TEST_F(AdvertisementWindowTest, EnterWithoutAPickLeavesTheKeyboardWhereTheWindowMovesIt)
{
    const Window &permanent = Windows[0], &other = Windows[4], &relief = Windows[6];
    // No return started: nothing to pick an account for.
    QWidget *w = openFromMenu(QString::fromLatin1(permanent.entry), QString::fromLatin1(permanent.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(enterInAccountCode(w), nullptr);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Data SPT belum diproses, tekan tombol Proses terlebih dahulu...!!!")});

    // The billboard's window: back on the account code after "Keluar".
    w = start(permanent);
    Tformpilihrekening *picker = enterInAccountCode(w);
    ASSERT_NE(picker, nullptr);
    press(picker, "cxButton1");
    processEvents();
    EXPECT_EQ(focused(w), field(w, "cxButtonEdit1"));
    EXPECT_EQ(shown(w, "cxButtonEdit1"), QString());

    // The other media's: on to the billboard's fields.
    w = start(other);
    picker = enterInAccountCode(w);
    ASSERT_NE(picker, nullptr);
    press(picker, "cxButton1");
    processEvents();
    EXPECT_EQ(focused(w), field(w, "cxDBTextEdit13"));

    // A stored billboard taxed again keeps its description: after a pick the
    // keyboard stays on the account code.
    exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, HRP, KE, KDRE, URS, PEM, ORG, PRG, KGT, DIN, BID, "
                        "PEND, PAD, PJK, AYT, JEN, SUB, PAJAK) values (5001, 24, 0, 0, 1, 'T', 1, 20, 5, 1, 0, 0, 0, "
                        "4, 1, 1, 4, 63, 0, 1000)"));
    w = openFromMenu(QString::fromLatin1(relief.entry), QString::fromLatin1(relief.name));
    ASSERT_NE(w, nullptr);
    messages.answer({true});
    search(w, 5001, 1, QDate(2024, 1, 1));
    EXPECT_FALSE(field(w, "cxDBTextEdit13")->isEnabled());
    picker = enterInAccountCode(w);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("JEN"), 63));
    picker->choose();
    processEvents();
    EXPECT_EQ(focused(w), field(w, "cxButtonEdit1"));
}

// What the clerk gives wrongly, at "&Simpan", after a calculation of good
// inputs: refused with one message naming the field, the keyboard on that
// field, nothing stored; with the inputs put right the return is stored.
TEST_F(AdvertisementWindowTest, BadInputAtTheSaveIsRefusedAndNothingIsStored)
{
    const struct {
        const char *field, *text, *message;
        bool countedOnly = false; // where the display days are counted
    } bad[] = {
        {"cxDBTextEdit6", "sepuluh", "Keringanan tidak valid"},
        {"cxDBTextEdit6", "-5", "Keringanan tidak valid"},
        {"cxDBTextEdit6", "12,345", "Keringanan tidak valid"},
        {"cxDBTextEdit6", "100,5", "Keringanan tidak boleh lebih dari 100 %...!!!"},
        {"datepasangawal", "31/02/2024", "Tanggal Awal tidak valid, isikan seperti 17/08/2024...!!!"},
        {"datepasangakhir", "01/04/1999", "Tanggal Berakhir tidak valid, tahunnya harus 2000 sampai 2099...!!!"},
        {"datepasangakhir", "09/03/2024", "Tanggal Berakhir Tidak Boleh Sebelum Tanggal Awal...!!!"},
        {"datepasangakhir", "", "Tanggal Awal dan Tanggal Berakhir Pemasangan Harus Diisi...!!!", true},
        {"datepasangawal", "", "Tanggal Awal dan Tanggal Berakhir Pemasangan Harus Diisi...!!!", true},
    };
    for (const Window &c : Windows) {
        SCOPED_TRACE(c.name);
        const bool other = c.kind == Kind::Other;
        // Without an account: the other media's kind "A" has none in this office.
        QWidget *w = start(c, "A");
        ASSERT_NE(w, nullptr);
        giveLetter(w, c);
        messages.clear();
        press(w, "btsimpan");
        EXPECT_EQ(messages.texts(), QStringList{NoAccount});
        EXPECT_EQ(focused(w), field(w, "cxButtonEdit1"));
        if (other)
            search(w, 5001, 1, QDate(2024, 3, 5), "R");
        complete(w, c);
        messages.clear();
        for (const auto &b : bad) {
            if (b.countedOnly && c.kind == Kind::Permanent)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 \"%2\"")
                             .arg(QString::fromLatin1(b.field), QString::fromLatin1(b.text))
                             .toStdString());
            const QString kept = shown(w, b.field);
            type(w, b.field, QString::fromLatin1(b.text));
            messages.clear();
            press(w, "btsimpan");
            ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(messages.texts().first().startsWith(QString::fromLatin1(b.message)))
                << messages.texts().first().toStdString();
            EXPECT_EQ(focused(w), field(w, b.field));
            type(w, b.field, kept);
        }
        if (c.keeps == Keeps::Supplementary) {
            // The letter falls due after its date.
            type(w, "datehistorybatasskpd", QStringLiteral("09/03/2024"));
            messages.clear();
            press(w, "btsimpan");
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                            "Tanggal Batas Jatuh Tempo Tidak Boleh Sebelum Tanggal Ketetapan...!!!")});
            EXPECT_EQ(focused(w), field(w, "datehistorybatasskpd"));
            type(w, "datehistorybatasskpd", QStringLiteral("10/03/2024"));
        }
        EXPECT_EQ(everything(), QStringList());

        // Put right, the return is stored with the period given.
        if (!other)
            messages.answer({true});
        press(w, "btsimpan");
        EXPECT_EQ(stored("HRMRE, HRARE, PCRINGAN"), QStringList{QStringLiteral("10|12|10")});
        forgetStored();
    }
}

TEST_F(AdvertisementWindowTest, TheOtherMediaAreStoredWithoutAQuestionAndWithoutAnAuditRow)
{
    for (const Window &c : Windows) {
        SCOPED_TRACE(c.name);
        QWidget *w = start(c);
        ASSERT_NE(w, nullptr);
        complete(w, c);
        messages.clear();
        const bool asks = c.kind != Kind::Other;
        if (asks)
            messages.answer({true});
        press(w, "btsimpan");
        EXPECT_EQ(messages.texts(), asks ? QStringList{adtexts::SaveIt} : QStringList());
        EXPECT_EQ(stored("NOPOK, KE, HRMRE, HRARE"), QStringList{QStringLiteral("5001|1|10|12")});
        EXPECT_EQ(audit().size(), c.keeps == Keeps::Audit ? 1 : 0);
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
        forgetStored();
    }
    // "No" to the question stores nothing.
    QWidget *w = start(Windows[0]);
    ASSERT_NE(w, nullptr);
    complete(w, Windows[0]);
    messages.answer({false});
    press(w, "btsimpan");
    EXPECT_EQ(everything(), QStringList());
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
}

TEST_F(AdvertisementWindowTest, ADayThatTheMonthLacksIsRefusedNamingThePeriod)
{
    for (const Window &c : Windows) {
        if (c.kind == Kind::Permanent)
            continue;
        SCOPED_TRACE(c.name);
        QWidget *w = openFromMenu(QString::fromLatin1(c.entry), QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        type(w, "enopok", QStringLiteral("5001"));
        type(w, "elokasi", QStringLiteral("1"));
        if (c.kind == Kind::Other)
            child<QComboBox>(w, QStringLiteral("cxComboBox1"))->setCurrentText(QStringLiteral("R"));
        child<QDateEdit>(w, QStringLiteral("datebulan"))->setDate(QDate(2024, 4, 1));
        child<QDateEdit>(w, QStringLiteral("datehari"))->setDate(QDate(2024, 3, 31));
        messages.clear();
        press(w, "cxButton4");
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("%1 tidak valid, tanggal 31 tidak ada pada bulan "
                                                               "April...!!!")
                                                    .arg(c.kind == Kind::Other ? QStringLiteral("Tanggal Pajak")
                                                                               : QStringLiteral("Masa Pajak"))});
        EXPECT_EQ(focused(w), field(w, "datehari"));
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru")) << "no return started";
    }
}

} // namespace
