/*
 * Drives the acquisition-duty window end to end against the test database. Each test opens the
 * window, loads a taxpayer and period with prosesDay, fills values with typeAcquisition and saves
 * with saveDuty. It then checks both the computed displays and the stored spttb row, read back
 * through spttb. SetUp leaves a single tariff row, so duties here are computed at 5 % with a
 * 600,000 deduction. SetUp also points a second named connection at the same database, so
 * elsewhere can change rows between the window's load and its save. Captured messages are cleared
 * before each step whose messages are compared.
 */
#include "returns/ReturnFixture.h"

#include "assessments/UpendataanBPHTB.h"
#include "office/pendaftaran.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"
#include "returns/OpenReturnForEdit.h"

#include <QComboBox>

using platform::ui::Frame;
using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

// Taxpayer 9001 of group 1 whose business type BPHTB1 has the duty account
// 4.1.1.11.1; its duty tariff: 5 %, NPOPTKP 600,000.
class AcquisitionDutyWindowTest : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        // Emptying the tariff table first means the window can find only the row inserted next;
        // the second test deletes it again to reach the no-tariff message.
        exec(QStringLiteral("delete from \"refbphtbtarif\""));
        exec(QStringLiteral("insert into \"refbphtbtarif\" values (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 11, 1, 0, 5, "
                            "600000)"));
        addTaxpayer({9001, "1", "BPHTB1"});
        exec(QStringLiteral("update \"wpr\" set PNAMA = 'Budi Santoso', PAL = 'Jl. Kenanga 3' where NOPOK = 9001"));
        // Copies the main connection's parameters to workstation2, so statements sent through
        // elsewhere reach the same database on a connection of their own.
        platform::db::Connection::byName(QStringLiteral("workstation2"))
            .setParams(platform::db::Connection::record().params());
    }
    // What another workstation runs, committed at once.
    static void elsewhere(const QString &sql)
    {
        // The empty value list means callers pass complete SQL text with no placeholders.
        platform::db::BoundStatement(sql, {}).exec(QStringLiteral("workstation2"));
    }
    TFormpendataanbphtb *openDuty() { return open<TFormpendataanbphtb>("PajakBPHTB", "Formpendataanbphtb"); }
    // "&Simpan": the duty's save asks nothing (a question would fail the test).
    static void saveDuty(QWidget *w) { press(w, "btsimpan"); }
    // Day 0 loads the month's return without a day, which is stored with HRP null; a day such as
    // 10 is stored in HRP, as the second save of the first test shows.
    static void prosesDay(QWidget *w, qint64 nopok, int day = 0)
    {
        proses(w, nopok, 2024, 6, day);
        QCoreApplication::processEvents(); // the groups shown are laid out
    }
    // An acquisition typed as a clerk does: areas and official values first, then the market value.
    static void typeAcquisition(QWidget *w, const char *market)
    {
        // The mask already shows the 38.09 prefix, so the 13 typed digits fill the remaining 3, 3,
        // 3 and 4 places, giving 38.09.123.456.789.0001.
        type(w, "cxMaskEdit2", QStringLiteral("1234567890001")); // the region code stands
        // Land is 100 x 5,000 = 500,000 and building 50 x 10,000 = 500,000, so NJPBB reaches
        // 1,000,000 before the market value is entered.
        enter(w, "eluas_tanah", QStringLiteral("100"));
        enter(w, "NJOPT", QStringLiteral("5.000"));
        enter(w, "eluas_bangunan", QStringLiteral("50"));
        enter(w, "NJOPB", QStringLiteral("10.000"));
        enter(w, "NIPASAR", QString::fromLatin1(market));
    }
    // Runs one scalar query per column on the row picked by where and joins the display texts with
    // '|'. The default picks the row saved without a day. Each piece of the list is used as
    // written, so no spaces may follow the commas.
    QString spttb(const char *columns, const char *where = "HRP is null")
    {
        QStringList texts;
        for (const QString &c : QString::fromLatin1(columns).split(QLatin1Char(',')))
            texts << platform::db::displayText(
                scalar(QStringLiteral("select %1 from \"spttb\" where %2").arg(c, QString::fromLatin1(where))));
        return texts.join(QLatin1Char('|'));
    }
};

TEST_F(AcquisitionDutyWindowTest, ADutyReturnWithAndWithoutCertificateDayAndRelief)
{
    TFormpendataanbphtb *w = openDuty();
    // An empty message list means the taxpayer, its account and the single tariff were all found.
    prosesDay(w, 9001);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Budi Santoso")) << "the owner";
    EXPECT_EQ(shown(w, "TARIFPC"), QStringLiteral("5")) << "the tariff's rate";
    // Before anything is typed, only the fixed prefix of the tax object number is shown.
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->displayText(),
              QStringLiteral("38.09.   .   .   .    "));
    EXPECT_EQ(shown(w, "cxDatebatasspt"), QStringLiteral("20/06/2024"));
    EXPECT_EQ(shown(w, "JENTB"), QStringLiteral("1"));
    enter(w, "edbkeringanan", QStringLiteral("10"));
    typeAcquisition(w, "900.000");
    EXPECT_EQ(shown(w, "NJPBB"), QStringLiteral("1.000.000"));
    // Market 900,000 is below the official 1,000,000 and there is no certificate, so the base
    // stays 1,000,000 and 1,000,000 - 600,000 = 400,000.
    EXPECT_EQ(shown(w, "eNPOP"), QStringLiteral("400.000"));
    // (1,000,000 - 600,000) x 5 % less 10 %.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("18.000"));

    messages.clear();
    saveDuty(w);
    // The first save is refused only for the missing certificate number, and the count proves
    // nothing was written.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No Sertifikat harus Diisi...!!!")});
    EXPECT_EQ(count("spttb"), 0);
    type(w, "NOSERTF", QStringLiteral("SHM-77"));
    saveDuty(w);
    EXPECT_EQ(spttb("NOP1,NOP2,NOP3,NOP4,NOP5,NOP6,NOSERTF,JENTB"), QStringLiteral("38|09|123|456|789|0001|SHM-77|1"));
    EXPECT_EQ(spttb("LUAST,NJOPT,LUASB,NJOPB,HARGAT,HARGAB,NJPBB,NIPASAR,RPOMZ"),
              QStringLiteral("100|5000|50|10000|500000|500000|1000000|900000|1000000"));
    // The rate, the 10 % relief and the 18,000 duty are also copied into RPSKP and RPSSKP. The
    // date parts 24, 6 and 20 match the 20/06/2024 shown earlier in cxDatebatasspt.
    EXPECT_EQ(spttb("TARIFPC,PCRING,PAJAK,RPSKP,RPSSKP,CARA,THBSPT,BLBSPT,HRBSPT"),
              QStringLiteral("5|10|18000|18000|18000|S|24|6|20"));
    // One audit line per saved return, carrying the two-digit year and the month.
    ASSERT_EQ(audit().size(), 1);
    EXPECT_TRUE(audit().first().startsWith(QStringLiteral("Entri data Pendataan BPHTB Jual Beli TH:24 BL:6")));
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("btcetak"))->isEnabled());

    // The receipt: due 7 days after the entry date.
    press(w, "btcetak");
    ASSERT_EQ(previews.count(), 1);
    const QString page = previews.last().page(0).join(QLatin1Char('\n'));
    EXPECT_EQ(previews.last().pageCount(), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("BUKTI PENERIMAAN SPTPD BPHTB"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Budi Santoso")));
    EXPECT_TRUE(page.contains(QStringLiteral("18.000")));
    // The stored day 20 plus 7 days gives 27 June.
    EXPECT_TRUE(page.contains(QStringLiteral("27 Juni 2024"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("38.09.123.456.789.0001")));

    // An acquisition of the 10th with a certificate: the market value is the
    // base even when lower, and a one-day acquisition deducts nothing.
    prosesDay(w, 9001, 10);
    type(w, "NOSERTF", QStringLiteral("SHM-78"));
    typeAcquisition(w, "800.000");
    // Before the box is ticked, the base is still the official 1,000,000, and 5 % with nothing
    // deducted is 50,000.
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("50.000")) << "the official value without NPOPTKP";
    // Ticking cxCheckBox1 makes the 800,000 market value the base: 800,000 x 5 % = 40,000.
    child<QCheckBox>(w, QStringLiteral("cxCheckBox1"))->click();
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("40.000"));
    // Changing an official value afterwards keeps to the same rule.
    enter(w, "NJOPT", QStringLiteral("6.000"));
    // Land becomes 100 x 6,000 = 600,000, so NJPBB is 1,100,000, yet the duty keeps the 800,000
    // market base.
    EXPECT_EQ(shown(w, "NJPBB"), QStringLiteral("1.100.000"));
    EXPECT_EQ(shown(w, "cxDBCurrencyEdit1"), QStringLiteral("40.000"));
    saveDuty(w);
    EXPECT_EQ(spttb("HRP,RPOMZ,PAJAK,NJPBB", "HRP = 10"), QStringLiteral("10|800000|40000|1100000"));
    EXPECT_EQ(count("spttb"), 2);
}

TEST_F(AcquisitionDutyWindowTest, TheReturnSearchReopensADutyReturnAndBadInputIsRefused)
{
    TFormpendataanbphtb *w = openDuty();
    prosesDay(w, 9001);
    type(w, "NOSERTF", QStringLiteral("SHM-1"));
    typeAcquisition(w, "900.000");
    saveDuty(w);
    w->closeWindow();

    // An empty returned text means the search found the day-0 June 2024 row and opened it in the
    // duty window.
    EXPECT_EQ(OpenReturnForEdit({QStringLiteral("spttb"), 9001, 24, 6, 0, {}, {}}), QString());
    w = qobject_cast<TFormpendataanbphtb *>(Frame::find(QStringLiteral("Formpendataanbphtb")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, "cxMaskEdit2"), QStringLiteral("38.09.123.456.789.0001"));
    EXPECT_EQ(shown(w, "NOSERTF"), QStringLiteral("SHM-1"));
    EXPECT_EQ(shown(w, "eNPOP"), QStringLiteral("400.000"));
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
    QCoreApplication::processEvents();
    // A market value above the official 1,000,000 becomes the base: (2,000,000 - 600,000) x 5 % =
    // 70,000, with no relief.
    enter(w, "NIPASAR", QStringLiteral("2.000.000"));
    saveDuty(w);
    EXPECT_EQ(spttb("NIPASAR,RPOMZ,PAJAK"), QStringLiteral("2000000|2000000|70000"));
    // A save over an existing row is logged as an update, not as a new entry.
    EXPECT_TRUE(audit().last().endsWith(QStringLiteral("|Update Data")));

    // An assessed row is not reopened.
    exec(QStringLiteral("update \"spttb\" set NOSKP = 5, NOUSKP = 5"));
    messages.clear();
    messages.answer({true});
    prosesDay(w, 9001);
    EXPECT_EQ(messages.texts().last(), Locked);

    // Not a duty taxpayer; an account without a tariff.
    addTaxpayer({9002, "1", "HTL1"});
    messages.clear();
    prosesDay(w, 9002);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bukan WP Pajak BPHTB...!!!")});
    exec(QStringLiteral("delete from \"refbphtbtarif\""));
    messages.clear();
    // With no tariff row, the load is refused and the button falls back to &Baru.
    prosesDay(w, 9001, 3);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tarif BPHTB untuk rekening ini belum ada...!!!")});
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));

    // "&WP Baru": the registration of a personal taxpayer of group 1.
    press(w, "cxButton2");
    auto *registration = qobject_cast<Tfpendaftaran *>(Frame::find(QStringLiteral("fpendaftaran")));
    ASSERT_NE(registration, nullptr);
    auto *group = child<QComboBox>(registration, QStringLiteral("cxDBComboBox5"));
    ASSERT_NE(group, nullptr);
    // The registration opened from here offers only group 1, the group of taxpayer 9001.
    EXPECT_EQ(group->count(), 1);
    EXPECT_EQ(group->currentText(), QStringLiteral("1"));
}

// The window opens on this month, saves without a question and then shows the
// stored acquisition, displays and all, until "&Baru".
TEST_F(AcquisitionDutyWindowTest, OpensOnThisMonthAndKeepsTheSavedAcquisitionOnScreen)
{
    TFormpendataanbphtb *w = openDuty();
    // Both date boxes open on 1 June 2024 with the day box unticked, so the load below covers the
    // whole month.
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datetahun"))->date(), QDate(2024, 6, 1));
    EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datebulan"))->date(), QDate(2024, 6, 1));
    EXPECT_FALSE(child<QCheckBox>(w, QStringLiteral("cxhari"))->isChecked());
    // Loads taxpayer 9001 through the window's own controls instead of the proses helper.
    type(w, "enopok", QStringLiteral("9001"));
    press(w, "cxButton1");
    QCoreApplication::processEvents();
    expectButtonsInView(w);
    type(w, "NOSERTF", QStringLiteral("SHM-5"));
    typeAcquisition(w, "900.000");
    messages.clear();
    saveDuty(w);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // Stored for year 24, month 6, with a duty of 400,000 x 5 % = 20,000 and no relief.
    EXPECT_EQ(spttb("THP,BLP,NOSERTF,PAJAK"), QStringLiteral("24|6|SHM-5|20000"));
    const struct {
        const char *name, *text;
    } kept[] = {{"eNPOP", "400.000"},   {"eNPOP2", "400.000"},
                {"NJPBB", "1.000.000"}, {"cxDBCurrencyEdit1", "20.000"},
                {"NOSERTF", "SHM-5"},   {"cxMaskEdit2", "38.09.123.456.789.0001"},
                {"enopok", "9001"},     {"btsimpan", "&Baru"}};
    for (const auto &k : kept)
        EXPECT_EQ(shown(w, k.name), QString::fromLatin1(k.text)) << k.name;
    EXPECT_TRUE(visible(w, "cxGroupBox1"));
    // After the save, the market value is disabled, so the row is only shown until &Baru is
    // pressed.
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("NIPASAR"))->isEnabled()) << "shown for reading";
    EXPECT_TRUE(child<QWidget>(w, QStringLiteral("btcetak"))->isEnabled());

    // The same button now clears the form instead of saving; the row count below proves nothing
    // more was written.
    press(w, "btsimpan"); // "&Baru"
    for (const char *name : {"eNPOP", "eNPOP2", "enopok"})
        EXPECT_EQ(shown(w, name), QString()) << name;
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->displayText(),
              QStringLiteral("38.09.   .   .   .    "));
    EXPECT_FALSE(visible(w, "cxGroupBox1"));
    EXPECT_EQ(count("spttb"), 1);
}

// Two workstations on one acquisition: the second save never overwrites the
// first, and a row paid meanwhile is not changed.
TEST_F(AcquisitionDutyWindowTest, TwoWorkstationsOnOneAcquisitionKeepTheFirstSaveAndThePayment)
{
    TFormpendataanbphtb *w = openDuty();
    prosesDay(w, 9001);
    type(w, "NOSERTF", QStringLiteral("SHM-1"));
    typeAcquisition(w, "900.000");
    // Another connection stores a row for the same taxpayer and period after this window loaded
    // but before it saves.
    elsewhere(
        QStringLiteral("insert into \"spttb\" (NOPOK, THP, BLP, PAJAK, NOSERTF) values (9001, 24, 6, 7, 'SHM-9')"));
    messages.clear();
    saveDuty(w);
    // The save finds the other row, reports Exists, and leaves that row's certificate and duty
    // untouched, with no audit line.
    EXPECT_EQ(messages.texts(), QStringList{Exists});
    EXPECT_EQ(count("spttb"), 1);
    EXPECT_EQ(spttb("NOSERTF,PAJAK"), QStringLiteral("SHM-9|7"));
    EXPECT_TRUE(audit().isEmpty());

    // Reopened for a change while the other workstation takes its payment.
    messages.clear();
    messages.answer({true});
    prosesDay(w, 9001);
    EXPECT_EQ(shown(w, "NOSERTF"), QStringLiteral("SHM-9"));
    enter(w, "NIPASAR", QStringLiteral("2.000.000"));
    // The payment is written while the window still holds its unsaved market value.
    elsewhere(QStringLiteral("update \"spttb\" set NOSSP = 'B-1', RPSSP = 7 where NOPOK = 9001"));
    messages.clear();
    saveDuty(w);
    EXPECT_EQ(messages.texts(), QStringList{Locked});
    // The empty NIPASAR shows the typed 2,000,000 never reached the row.
    EXPECT_EQ(spttb("NOSERTF,PAJAK,NOSSP,NIPASAR"), QStringLiteral("SHM-9|7|B-1|"));
    EXPECT_TRUE(audit().isEmpty());
}

} // namespace
