/*
 * Covers the status-change window (Ubah Status WP). SetUp pins the server clock, sets the operator
 * name and inserts two districts, two villages sharing KEL 3 and two taxpayers: 1234 with no STA
 * and 77 with STA 'N'. It then grants every right and opens the window from its menu. load() types
 * a number into enopok and presses cxButton1; btsimpan writes STA and an upper-cased ALSNON and
 * adds one tblhistoriproses row for each real change. The last test calls SaveTaxpayerStatus
 * directly to show that the status and its audit row are stored together.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "office/uubahstatuswp.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace platform::ui;
using testsupport::child;

namespace {

// Label5 texts for an active and an inactive taxpayer, spaces included.
const QString Active = QStringLiteral("<<  Status User saat ini : Masih Aktif  >>");
const QString Inactive = QStringLiteral("<<  Status User saat ini : Tidak Aktif  >>");

class StatusChangeTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Pinned so the audit row's tglentry can be compared with an exact moment.
        platform::db::ServerClock::pin(QDateTime(QDate(2016, 3, 10), QTime(9, 30, 0)));
        shellState().OperatorName = QStringLiteral("kolbandir");
        exec(QStringLiteral("INSERT INTO \"tabkec\" (KEC, NMKEC) VALUES (5, 'Barat'), (4, 'Timur')"));
        // Both villages are KEL 3, so the village name shown is correct only if it is looked up by
        // KEC and KEL together.
        exec(
            QStringLiteral("INSERT INTO \"tabkel\" (KEC, KEL, NMKEL) VALUES (5, 3, 'Sukamaju'), (4, 3, 'Sukamundur')"));
        // Taxpayer 1234 has no STA, which the window shows as active.
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, PNAMA, BNAMA, BAL, BKEC, BKEL, BATEL, BTEL) "
                            "VALUES (1234, 'P', '2', 'Ani', 'Hotel Melati', 'Jl. Mawar 1', 5, 3, '0561', '123456')"));
        // Taxpayer 77 is inactive with the reason TUTUP and lives in district 4.
        exec(QStringLiteral(
            "INSERT INTO \"wpr\" (NOPOK, PR, GOL, STA, ALSNON, BKEC, BKEL) VALUES (77, 'R', '1', 'N', 'TUTUP', 4, 3)"));
        // Pendaftaran dan Pendataan > Pendaftaran > Ubah Status WP.
        testsupport::grantEveryRight();
        // openFromMenu comes after grantEveryRight, so the menu entry can be used.
        window = testsupport::openFromMenu<Tformubahstatuswp>("pdp1_UbahStatusWP", "formubahstatuswp");
        ASSERT_NE(window, nullptr);
    }
    void load(const QString &number)
    {
        testsupport::type(window, "enopok", number);
        press("cxButton1");
    }
    void press(const char *name) { testsupport::press(window, name); }
    QString text(const char *name) { return child<QLineEdit>(window, QString::fromLatin1(name))->text(); }
    QString label() { return child<QLabel>(window, QStringLiteral("Label5"))->text(); }
    QCheckBox *activeBox() { return child<QCheckBox>(window, QStringLiteral("cxDBCheckBox1")); }
    QPlainTextEdit *reason() { return child<QPlainTextEdit>(window, QStringLiteral("cxDBMemo1")); }
    // Number of audit rows, which should grow by exactly one per stored change.
    int auditRows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblhistoriproses\"")).toInt(); }

    Tformubahstatuswp *window = nullptr;
};

TEST_F(StatusChangeTest, DeactivatingAndReactivatingAreStoredWithOneAuditRowEach)
{
    EXPECT_EQ(label(), QString());
    load(QStringLiteral("1234"));
    EXPECT_EQ(label(), Active) << "an empty status counts as active";
    EXPECT_TRUE(activeBox()->isChecked());
    // NPWPD is PR.GOL.NOPOK.BKEC.BKEL with NOPOK padded to seven digits: P, 2, 1234 → 0001234, 5,
    // 3.
    EXPECT_EQ(text("edtNPWPD"), QStringLiteral("P.2.0001234.5.3"));
    EXPECT_EQ(text("BNAMA"), QStringLiteral("Hotel Melati"));
    EXPECT_EQ(text("NMKEC"), QStringLiteral("Barat"));
    EXPECT_EQ(text("NMKEL"), QStringLiteral("Sukamaju")) << "the village of the taxpayer's own district";
    EXPECT_EQ(child<QPushButton>(window, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan"));

    // Space unticks the box that loading ticked, so saving deactivates the taxpayer.
    QTest::keyClick(activeBox(), Qt::Key_Space);
    QTest::keyClicks(reason(), QStringLiteral("tutup usaha"));
    press("btsimpan");

    // Only STA and ALSNON change; the reason is stored upper-cased, and the memo then shows it
    // that way too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STA FROM \"wpr\" WHERE NOPOK = 1234")).toString(), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ALSNON FROM \"wpr\" WHERE NOPOK = 1234")).toString(),
              QStringLiteral("TUTUP USAHA"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT BNAMA FROM \"wpr\" WHERE NOPOK = 1234")).toString(),
              QStringLiteral("Hotel Melati"));
    EXPECT_EQ(reason()->toPlainText(), QStringLiteral("TUTUP USAHA"));
    ASSERT_EQ(auditRows(), 1);
    platform::db::Query audit;
    audit.setSql(QStringLiteral("SELECT * FROM \"tblhistoriproses\""));
    audit.open();
    // In the audit text the number is GOL.NOPOK.BKEC.BKEL with no padding: 2.1234.5.3.
    EXPECT_EQ(audit.asString(QStringLiteral("tblhistoriproses_keterangan")),
              QStringLiteral("Update Status data Pendaftaran Berhasil, Nopok :2.1234.5.3"));
    EXPECT_EQ(audit.asString(QStringLiteral("tblhistoriproses_pengguna")), QStringLiteral("kolbandir"));
    EXPECT_EQ(audit.asString(QStringLiteral("tblhistoriproses_jenisproses")), QStringLiteral("Input Data"));
    EXPECT_EQ(audit.asDateTime(QStringLiteral("tblhistoriproses_tglentry")),
              QDateTime(QDate(2016, 3, 10), QTime(9, 30, 0)));

    // A second press without a change stores nothing more.
    press("btsimpan");
    EXPECT_EQ(auditRows(), 1);

    // Ticking the box again makes the taxpayer active again.
    QTest::keyClick(activeBox(), Qt::Key_Space);
    press("btsimpan");
    // Reactivation stores 'Y' rather than an empty STA, and it counts as a change with its own
    // audit row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STA FROM \"wpr\" WHERE NOPOK = 1234")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(auditRows(), 2);
    // Neither the saves nor the save that stored nothing showed any message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StatusChangeTest, AnInactiveTaxpayerIsShownAsSuchAndKeluarAsksFirst)
{
    load(QStringLiteral("77"));
    EXPECT_EQ(label(), Inactive);
    EXPECT_FALSE(activeBox()->isChecked());
    EXPECT_EQ(reason()->toPlainText(), QStringLiteral("TUTUP"));
    // R, 1, 77 padded to 0000077, then district 4 and village 3.
    EXPECT_EQ(text("edtNPWPD"), QStringLiteral("R.1.0000077.4.3"));
    EXPECT_EQ(text("NMKEL"), QStringLiteral("Sukamundur"));

    // Two answers for the two presses of btkeluar: No first, then Yes.
    messages.answer({false, true});
    press("btkeluar");
    EXPECT_EQ(Frame::find(QStringLiteral("formubahstatuswp")), window) << "No keeps the window";
    press("btkeluar");
    // The window is closed only once pending events run, so processEvents comes before the check.
    testsupport::processEvents();
    EXPECT_EQ(Frame::find(QStringLiteral("formubahstatuswp")), nullptr);
    EXPECT_EQ(messages.questions(), QStringList(2, QStringLiteral("Tutup form entry pendaftaran ?")));
    EXPECT_EQ(auditRows(), 0);
}

TEST_F(StatusChangeTest, NothingLoadedOrAnUnknownNumberSavesNothing)
{
    // With nothing loaded, btsimpan does nothing at all.
    press("btsimpan");
    EXPECT_TRUE(messages.texts().isEmpty()) << "nothing loaded: nothing happens";

    load(QStringLiteral("1234"));
    // An unknown number after a loaded one clears the fields and the label and switches the save
    // button to &Baru.
    load(QStringLiteral("999"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pokok 999 Tidak Terdaftar...!!!")});
    EXPECT_EQ(text("BNAMA"), QString()) << "the taxpayer loaded before is no longer shown";
    EXPECT_EQ(label(), QString());
    EXPECT_EQ(child<QPushButton>(window, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Baru"));

    QTest::keyClick(activeBox(), Qt::Key_Space);
    // Saving in that state inserts no empty row and leaves 1234's STA NULL.
    press("btsimpan");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"wpr\"")).toInt(), 2) << "no empty register row";
    EXPECT_TRUE(scalar(QStringLiteral("SELECT STA FROM \"wpr\" WHERE NOPOK = 1234")).isNull());
    EXPECT_EQ(auditRows(), 0);
}

TEST_F(StatusChangeTest, StatusAndAuditRowAreStoredTogetherOrNotAtAll)
{
    // Without the audit table, writing the audit row fails.
    exec(QStringLiteral("DROP TABLE \"tblhistoriproses\""));
    // The exception is a DbError, and STA stays NULL, so the status update does not survive the
    // failed audit insert.
    EXPECT_THROW(SaveTaxpayerStatus(1234, false, QStringLiteral("tutup")), platform::db::DbError);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT STA FROM \"wpr\" WHERE NOPOK = 1234")).isNull());
    // For a number with no register row, SaveTaxpayerStatus returns false.
    EXPECT_FALSE(SaveTaxpayerStatus(555, false, QString())) << "an unknown number changes nothing";
}

} // namespace
