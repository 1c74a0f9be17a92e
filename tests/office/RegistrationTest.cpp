/*
 * Drives the registration window (Tfpendaftaran) the way a user would: it opens the window through
 * OpenChildWindow as the menu does, types into named child widgets and presses buttons. It then
 * reads back the "wpr" rows, the "tblhistoriproses" audit rows, the captured messages and the
 * report preview to check what each save stored or refused. The fixture pins the server clock and
 * the operator name before every test, so entry dates and audit rows are fixed values. Some cases
 * call SaveRegistration directly, and one races a second process that runs the "registration" job
 * below with its transaction held open.
 */
#include "support/RegisterFixture.h"
#include "support/SecondWorkstation.h"

#include "app/UformUtama.h"
#include "office/pendaftaran.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Frame.h"
#include "rules/RegisterRules.h"
#include "services/OpenChildWindow.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace registerrules;
using platform::ui::Frame;
using testsupport::child;
using testsupport::choose;
using testsupport::items;
using testsupport::press;
using testsupport::type;

namespace {

// Fixture on top of RegisterTest. Its helpers find widgets by object name and read single columns
// or audit rows straight from the database, so assertions do not depend on what the window itself
// displays.
class RegistrationTest : public testsupport::RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // With the clock pinned to 5 March 2024, the entry date box reads 05/03/2024, and a new
        // row stores THENT 24, BLENT 3 and HRENT 5, with the year kept as two digits.
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        // This name is the second field of every audit row that audit() returns.
        shellState().OperatorName = QStringLiteral("Petugas Satu");
    }
    // Opens the window as the menu's registration entries do.
    Tfpendaftaran *openNew(bool business)
    {
        // EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros can only be used in
        // functions returning void. The preparation callback runs on the window that
        // OpenChildWindow supplies.
        auto *w = qobject_cast<Tfpendaftaran *>(OpenChildWindow(
            QStringLiteral("fpendaftaran"), [] { return new Tfpendaftaran; },
            [business](platform::ui::WorkWindow *w) {
                // false prepares a personal entry ("WP Pribadi") and true a business entry ("WP
                // Badan"), as the label checks in the tests show.
                PrepareNewRegistration(static_cast<Tfpendaftaran *>(w), business);
            }));
        EXPECT_NE(w, nullptr);
        return w;
    }
    Tfpendaftaran *openEdit(qint64 nopok)
    {
        // Same opening path as openNew, but the preparation loads the stored taxpayer with this
        // number for change.
        auto *w = qobject_cast<Tfpendaftaran *>(OpenChildWindow(
            QStringLiteral("fpendaftaran"), [] { return new Tfpendaftaran; },
            [nopok](platform::ui::WorkWindow *w) { static_cast<Tfpendaftaran *>(w)->prepareEdit(nopok); }));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString text(QWidget *w, const char *name) { return child<QLineEdit>(w, QString::fromLatin1(name))->text(); }
    // isVisibleTo(w) judges visibility relative to the window, so the answer does not depend on
    // the window being on screen. A child that is not found counts as not shown.
    bool shown(QWidget *w, const char *name)
    {
        auto *c = child<QWidget>(w, QString::fromLatin1(name));
        return c && c->isVisibleTo(w);
    }
    // The column name is spliced into the SQL text, while the number is bound as :p0.
    QVariant column(qint64 nopok, const char *field)
    {
        return scalar(QStringLiteral("select %1 from \"wpr\" where NOPOK = :p0").arg(QString::fromLatin1(field)),
                      {nopok});
    }
    // Returns each audit row as "keterangan|pengguna|jenisproses" in query order. Unlike
    // tableRows, the list is not sorted, so tests that compare whole lists expect at most one row.
    QStringList audit()
    {
        platform::db::Query q;
        q.setSql(QStringLiteral("select \"tblhistoriproses_keterangan\", \"tblhistoriproses_pengguna\", "
                                "\"tblhistoriproses_jenisproses\" from \"tblhistoriproses\""));
        q.open();
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r)
            rows << q.valueAt(r, 0).toString() + QLatin1Char('|') + q.valueAt(r, 1).toString() + QLatin1Char('|') +
                        q.valueAt(r, 2).toString();
        return rows;
    }
    void leave(QWidget *w, const char *name)
    {
        // A synthetic focus-out with a tab reason runs the field's on-leave check, such as the
        // taken-number test, without moving real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(child<QLineEdit>(w, QString::fromLatin1(name)), &out);
    }
};

// Covers a full personal registration: the initial state, input filtering, the stored columns, the
// audit row, the printed card, and the "&Baru" reset.
TEST_F(RegistrationTest, PersonalTaxpayerIsRegisteredWithAuditAndPrintsItsCard)
{
    Tfpendaftaran *w = openNew(false);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(), QStringLiteral("Entry Pendaftaran WP Pribadi"));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Isikan Data Wajib Pajak atau Retribusi.."));
    EXPECT_TRUE(shown(w, "cxGroupBox4"));
    for (const char *hidden : {"cxGroupBox6", "cxGroupBox5", "Lblnopemilik", "cxDBTextEditnopokl", "DBCheckBox1"})
        EXPECT_FALSE(shown(w, hidden)) << hidden;
    // A personal entry offers only group 1.
    EXPECT_EQ(items(w, QStringLiteral("cxDBComboBox5")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(items(w, QStringLiteral("cxDBLookupComboBox3")), QStringList{QStringLiteral("AIR - Air Tanah")});
    EXPECT_EQ(child<QPushButton>(w, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan"));
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("btcetak"))->isEnabled());
    EXPECT_EQ(text(w, "PKOTA"), QStringLiteral("KOTA Bentaran"));
    EXPECT_EQ(text(w, "cxDateEditentry"), QStringLiteral("05/03/2024"));

    // The letter in "12a34" is rejected as it is typed, leaving 1234 and one message.
    type(w, QStringLiteral("eform"), QStringLiteral("12a34"));
    EXPECT_EQ(text(w, "eform"), QStringLiteral("1234")) << "the number takes digits only";
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pokok hanya boleh berisi angka...!!!")});
    messages.clear();
    type(w, QStringLiteral("enama"), QStringLiteral("Ani Wijaya"));
    type(w, QStringLiteral("ealamat"), QStringLiteral("Jl. Mawar 5"));
    // Choosing district 2 refills the village list with that district's villages only.
    choose(w, QStringLiteral("lookkec"), QStringLiteral("Selatan - 2"));
    EXPECT_EQ(items(w, QStringLiteral("lookkel")), QStringList{QStringLiteral("Sukamaju - 1")})
        << "the villages of the chosen district, without village 0";
    choose(w, QStringLiteral("lookkel"), QStringLiteral("Sukamaju - 1"));
    choose(w, QStringLiteral("cxDBLookupComboBox3"), QStringLiteral("AIR - Air Tanah"));
    // The flat tick box appears only after the groundwater type AIR is chosen.
    ASSERT_TRUE(shown(w, "DBCheckBox1")) << "groundwater taxpayers may be assessed at a flat amount";
    child<QCheckBox>(w, QStringLiteral("DBCheckBox1"))->setChecked(true);
    type(w, QStringLiteral("cxDateEdittglkukuh"), QStringLiteral("17/08/2023"));
    // Clearing the receipt date is why THTRI is expected to be null below.
    type(w, QStringLiteral("cxDateEdittglterima"), QString());
    press(w, QStringLiteral("btsimpan"));

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(count(QStringLiteral("wpr")), 1);
    // The date 17/08/2023 is stored as THKU 23, BLKU 8 and HRKU 17. BBU equals PBU because a new
    // row copies the type, and STA stays null on a new row.
    const struct {
        const char *field;
        QVariant value;
    } expected[] = {{"PR", QStringLiteral("P")},
                    {"GOL", QStringLiteral("1")},
                    {"PNAMA", QStringLiteral("Ani Wijaya")},
                    {"PAL", QStringLiteral("Jl. Mawar 5")},
                    {"PKEC", 2},
                    {"PKEL", 1},
                    {"PBU", QStringLiteral("AIR")},
                    {"BBU", QStringLiteral("AIR")},
                    {"FLAT", QStringLiteral("T")},
                    {"PKOTA", QStringLiteral("KOTA Bentaran")},
                    {"BKOTA", QStringLiteral("KOTA Bentaran")},
                    {"THKU", 23},
                    {"BLKU", 8},
                    {"HRKU", 17},
                    {"THTRI", QVariant()},
                    {"THENT", 24},
                    {"BLENT", 3},
                    {"HRENT", 5},
                    {"STA", QVariant()}};
    for (const auto &e : expected) {
        const QVariant stored = column(1234, e.field);
        // Null is checked on its own because a null QVariant and an empty string both give "" from
        // toString().
        EXPECT_EQ(stored.isNull(), e.value.isNull()) << e.field;
        if (!e.value.isNull()) {
            EXPECT_EQ(stored.toString(), e.value.toString()) << e.field;
        }
    }
    EXPECT_EQ(audit(),
              QStringList{QStringLiteral("Entri data Pendaftaran Berhasil, Nopok :1.1234..|Petugas Satu|Input Data")});

    // Stored: back to browsing, the number is read-only and the card can be printed.
    EXPECT_EQ(child<QPushButton>(w, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Baru"));
    // After a save, the number can no longer be edited, and "&Baru" replaces "&Simpan".
    EXPECT_TRUE(child<QLineEdit>(w, QStringLiteral("eform"))->isReadOnly());
    // Printing opens main's report query on the stored row and produces one preview page.
    press(w, QStringLiteral("btcetak"));
    ASSERT_TRUE(main->ZQreport->isOpen());
    ASSERT_EQ(main->ZQreport->recordCount(), 1);
    EXPECT_EQ(main->ZQreport->asInteger(QStringLiteral("NOPOK")), 1234);
    ASSERT_EQ(previews.count(), 1);
    const QStringList card = previews.last().page(0);
    EXPECT_EQ(previews.last().pageCount(), 1);
    // The number 1234 is shown zero-padded to seven digits (0001234) inside the identifier.
    EXPECT_TRUE(card.contains(QStringLiteral(": P.1.0001234.0.0"))) << "the registration identifier";
    EXPECT_TRUE(card.contains(QStringLiteral(": Ani Wijaya")));

    // "&Baru" starts the next taxpayer.
    press(w, QStringLiteral("btsimpan"));
    // "&Baru" empties the number, makes it editable again and resets cxDBComboBox3 to "P".
    EXPECT_EQ(text(w, "eform"), QString());
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("eform"))->isReadOnly());
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cxDBComboBox3"))->currentText(), QStringLiteral("P"));
}

// Covers a business registration: group-filtered type lists, a name with quotes and mixed scripts,
// and the copying of the business type to the owner.
TEST_F(RegistrationTest, BusinessTaxpayerKeepsQuotesAndNonLatinLettersAndCopiesItsType)
{
    Tfpendaftaran *w = openNew(true);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblnamaform"))->text(), QStringLiteral("Entry Pendaftaran WP Badan"));
    EXPECT_TRUE(shown(w, "cxGroupBox6"));
    EXPECT_TRUE(shown(w, "cxDBTextEditnopokl"));
    EXPECT_FALSE(shown(w, "cxGroupBox4"));
    // A business entry offers groups 2 to 4, and the type list follows the chosen group.
    EXPECT_EQ(items(w, QStringLiteral("cxDBComboBox5")),
              (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(items(w, QStringLiteral("cxDBLookupComboBox2")),
              (QStringList{QStringLiteral("H00 - Pajak Hotel"), QStringLiteral("H01 - Hotel Bintang")}));
    choose(w, QStringLiteral("cxDBComboBox5"), QStringLiteral("3"));
    EXPECT_EQ(items(w, QStringLiteral("cxDBLookupComboBox2")), QStringList{QStringLiteral("R01 - Rumah Makan")})
        << "group 3 offers only its own business types";

    // The name mixes double and single quotes, an em dash, and Vietnamese, Japanese and Spanish
    // letters. Comparing it after the save shows that neither SQL quoting nor text conversion
    // changed it.
    const QString name = QStringLiteral("RM \"Sederhana\" O'Neil — Đặng 日本 Ñoño");
    type(w, QStringLiteral("eform"), QStringLiteral("77"));
    type(w, QStringLiteral("cxDBTextEditnopokl"), QStringLiteral("1234"));
    type(w, QStringLiteral("enamabu"), name);
    choose(w, QStringLiteral("lookkecbu"), QStringLiteral("Utara - 1"));
    choose(w, QStringLiteral("lookkelbu"), QStringLiteral("Mekar - 2"));
    choose(w, QStringLiteral("cxDBLookupComboBox2"), QStringLiteral("R01 - Rumah Makan"));
    choose(w, QStringLiteral("cxDBComboBox1"), QStringLiteral("S"));
    press(w, QStringLiteral("btsimpan"));

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(column(77, "BNAMA").toString(), name);
    EXPECT_EQ(column(77, "GOL").toString(), QStringLiteral("3"));
    EXPECT_EQ(column(77, "NOPOKL").toString(), QStringLiteral("1234"));
    EXPECT_EQ(column(77, "BBU").toString(), QStringLiteral("R01"));
    EXPECT_EQ(column(77, "PBU").toString(), QStringLiteral("R01")) << "a new row copies the business type to the owner";
    EXPECT_EQ(column(77, "CARA").toString(), QStringLiteral("S"));
    // The establishment date was not typed here, yet 24 is expected, matching the year of the
    // pinned 2024 clock.
    EXPECT_EQ(column(77, "THKU").toInt(), 24);
    EXPECT_EQ(audit(),
              QStringList{QStringLiteral("Entri data Pendaftaran Berhasil, Nopok :3.77.1.2|Petugas Satu|Input Data")});
}

// A taken number is refused both on leaving the field and at save time. The refused entry keeps
// what was typed.
TEST_F(RegistrationTest, TakenNumberIsRefusedAndTheTypedRowIsKept)
{
    // The existing row uses number 1234. The empty braces leave the other positional fields unset.
    addTaxpayer(
        {1234, QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("Pemilik Lama"), {}, {}, {}, {}, {}, {}});
    Tfpendaftaran *w = openNew(false);
    type(w, QStringLiteral("eform"), QStringLiteral("1234"));
    leave(w, "eform");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nomor sudah pernah Digunakan...!!!")});
    type(w, QStringLiteral("enama"), QStringLiteral("Pemilik Baru"));
    messages.clear();
    press(w, QStringLiteral("btsimpan"));
    // The save-time refusal uses a different text from the on-leave check at 266.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nopok sudah pernah digunakan...!!")});
    EXPECT_EQ(count(QStringLiteral("wpr")), 1);
    EXPECT_EQ(column(1234, "PNAMA").toString(), QStringLiteral("Pemilik Lama"));
    EXPECT_TRUE(audit().isEmpty());
    EXPECT_EQ(child<QPushButton>(w, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan"));
    // The window stays in entry mode with the typed name, so the user can correct only the number.
    EXPECT_EQ(text(w, "enama"), QStringLiteral("Pemilik Baru"));

    // Another workstation takes the next number after this one checked it on leaving the field.
    type(w, QStringLiteral("eform"), QStringLiteral("1235"));
    messages.clear();
    leave(w, "eform");
    EXPECT_TRUE(messages.texts().isEmpty());
    addTaxpayer({1235, QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("Loket Dua"), {}, {}, {}, {}, {}, {}});
    press(w, QStringLiteral("btsimpan"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nopok sudah pernah digunakan...!!")});
    EXPECT_EQ(column(1235, "PNAMA").toString(), QStringLiteral("Loket Dua"));
    EXPECT_TRUE(audit().isEmpty());

    // The row as typed is stored under a free number.
    type(w, QStringLiteral("eform"), QStringLiteral("1236"));
    messages.clear();
    press(w, QStringLiteral("btsimpan"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(column(1236, "PNAMA").toString(), QStringLiteral("Pemilik Baru"));
    EXPECT_EQ(audit().size(), 1);
}

// The table's own key refuses a second row with the same NOPOK by throwing DbError, independent of
// any check in the window.
TEST_F(RegistrationTest, RegisterKeyRefusesASecondRowOfOneNumber)
{
    addTaxpayer({50, QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("A"), {}, {}, {}, {}, {}, {}});
    EXPECT_THROW(
        addTaxpayer({50, QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("B"), {}, {}, {}, {}, {}, {}}),
        platform::db::DbError);
    EXPECT_EQ(count(QStringLiteral("wpr")), 1);
}

// The second workstation's save of a new taxpayer: the registration's own
// operation, its transaction held open before it commits.
[[maybe_unused]] const bool registrationJob = secondworkstation::registerJob(
    QStringLiteral("registration"), [](qint64 nopok, const QString &name, const std::function<void()> &beforeCommit) {
        // The transaction is held on the record connection so that this job's insert stays
        // uncommitted until beforeCommit returns.
        platform::db::Transaction held(platform::db::Connection::record());
        Registration r;
        r.nopok = nopok;
        r.values = {{QStringLiteral("PR"), QStringLiteral("P")},
                    {QStringLiteral("GOL"), QStringLiteral("1")},
                    {QStringLiteral("PNAMA"), name}};
        // SaveRegistration returns a refusal text, or an empty string when the row was written. On
        // refusal the job returns before commit is reached.
        const QString refusal = SaveRegistration(r);
        if (!refusal.isEmpty())
            return refusal;
        // beforeCommit runs while the row is still uncommitted. This is the point where the peer
        // is holding its row, which lets the other side wait for it.
        beforeCommit();
        held.commit();
        return QString();
    });

// Two savers race for number 4711. Only the peer's row, named "Lain", may be stored, and this
// process's save must come back as a refusal rather than a second row or an exception.
TEST_F(RegistrationTest, TwoWorkstationsRegisteringOneNumberStoreOneRow)
{
    // Another program has checked the number and inserted its row, not yet committed.
    secondworkstation::Peer peer(appPath(), 4711, QStringLiteral("Lain"), 1000, QStringLiteral("registration"));
    // The test does not save until the peer has inserted its row and is holding it uncommitted.
    ASSERT_TRUE(peer.waitUntilHolding());
    Registration r;
    r.nopok = 4711;
    r.values = {{QStringLiteral("PR"), QStringLiteral("P")},
                {QStringLiteral("GOL"), QStringLiteral("1")},
                {QStringLiteral("PNAMA"), QStringLiteral("Kami")}};
    // The refusal text is the same one a user sees at save time for a taken number.
    EXPECT_EQ(SaveRegistration(r), QStringLiteral("Nopok sudah pernah digunakan...!!"));
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(count(QStringLiteral("wpr")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PNAMA FROM \"wpr\" WHERE NOPOK = 4711")).toString(),
              QStringLiteral("Lain"));
}

// For each bad input, a fresh window shows exactly one message, stores no row, and stays in
// "&Simpan" mode.
TEST_F(RegistrationTest, BadInputIsRefusedWithAMessageAndNothingIsStored)
{
    // At 101 characters, the name is one over the 100-character limit that the message states.
    const QString longName = QString(101, QLatin1Char('A'));
    const struct {
        const char *what;
        std::function<void(Tfpendaftaran *)> input;
        QString message;
    } cases[] = {
        {"no number", [](Tfpendaftaran *) {}, QStringLiteral("No. Pokok Masih Kosong...!!!")},
        {"number 0", [](Tfpendaftaran *w) { type(w, QStringLiteral("eform"), QStringLiteral("0")); },
         QStringLiteral("No. Pokok 0 tidak dapat digunakan...!!!")},
        {"pasted letters",
         [](Tfpendaftaran *w) { child<QLineEdit>(w, QStringLiteral("eform"))->setText(QStringLiteral("12x")); },
         QStringLiteral("No. Pokok hanya boleh berisi angka, paling besar 2147483647...!!!")},
        {"number too large", [](Tfpendaftaran *w) { type(w, QStringLiteral("eform"), QStringLiteral("99999999999")); },
         QStringLiteral("No. Pokok hanya boleh berisi angka, paling besar 2147483647...!!!")},
        {"no group",
         [](Tfpendaftaran *w) {
             type(w, QStringLiteral("eform"), QStringLiteral("5"));
             // Index -1 leaves the group combo with no selection.
             child<QComboBox>(w, QStringLiteral("cxDBComboBox5"))->setCurrentIndex(-1);
         },
         QStringLiteral("Golongan Masih Kosong...!!!")},
        {"name too long",
         [longName](Tfpendaftaran *w) {
             type(w, QStringLiteral("eform"), QStringLiteral("5"));
             type(w, QStringLiteral("enama"), longName);
         },
         QStringLiteral("Nama terlalu panjang, paling banyak 100 karakter...!!!")},
        {"address too long",
         [](Tfpendaftaran *w) {
             type(w, QStringLiteral("eform"), QStringLiteral("5"));
             // At 201 characters, the address is one over the 200-character limit that the message
             // states.
             child<QPlainTextEdit>(w, QStringLiteral("ealamatbu"))->setPlainText(QString(201, QLatin1Char('x')));
         },
         QStringLiteral("Alamat Badan Usaha terlalu panjang, paling banyak 200 karakter...!!!")},
        {"impossible date",
         [](Tfpendaftaran *w) {
             type(w, QStringLiteral("eform"), QStringLiteral("5"));
             // 31/02/2024 has the right format but is not a real date.
             type(w, QStringLiteral("cxDateEdittglkukuh"), QStringLiteral("31/02/2024"));
         },
         QStringLiteral("Tgl. Pengukuhan tidak valid, isikan seperti 17/08/2024...!!!")},
    };
    for (const auto &c : cases) {
        Tfpendaftaran *w = openNew(false);
        // Messages are cleared after opening, so only messages from the save are compared.
        messages.clear();
        c.input(w);
        press(w, QStringLiteral("btsimpan"));
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(count(QStringLiteral("wpr")), 0) << c.what;
        EXPECT_EQ(child<QPushButton>(w, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan")) << c.what;
    }
    // The owner number of a business takes digits only.
    Tfpendaftaran *w = openNew(true);
    messages.clear();
    type(w, QStringLiteral("eform"), QStringLiteral("5"));
    // "12-3" is set directly, so only the save's check on the owner number can refuse it.
    child<QLineEdit>(w, QStringLiteral("cxDBTextEditnopokl"))->setText(QStringLiteral("12-3"));
    press(w, QStringLiteral("btsimpan"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pemilik hanya boleh berisi angka...!!!")});
    EXPECT_EQ(count(QStringLiteral("wpr")), 0);
    EXPECT_TRUE(audit().isEmpty());
}

// On a 1366x768 main window, a refused field that has been scrolled out of view must be brought
// back into view and given focus.
TEST_F(RegistrationTest, OnAnOfficeScreenTheRefusedFieldIsScrolledIntoViewAndFocused)
{
    main->showNormal();
    main->setGeometry(0, 0, 1366, 768);
    Tfpendaftaran *w = openNew(false);
    testsupport::processEvents();
    auto *scroll = child<QScrollArea>(w, QStringLiteral("ScrollBox1"));
    type(w, QStringLiteral("eform"), QStringLiteral("5"));
    type(w, QStringLiteral("cxDateEdittglkukuh"), QStringLiteral("31/02/2024"));
    // Scrolling to the top first means the date field would be out of view if the refusal did not
    // scroll it.
    scroll->verticalScrollBar()->setValue(0);
    messages.clear();
    press(w, QStringLiteral("btsimpan"));
    ASSERT_EQ(messages.texts().size(), 1);
    QWidget *field = child<QWidget>(w, QStringLiteral("cxDateEdittglkukuh"));
    EXPECT_EQ(w->focusWidget(), field);
    // The field's rectangle is mapped into viewport coordinates, so the check requires the whole
    // field to be visible, not just its corner.
    const QRect shown(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << "the field the message names is in view";
}

// A change must keep stored values the form cannot show, such as incomplete dates, columns that
// are not on the form, and a type outside the group's list.
TEST_F(RegistrationTest, ChangeKeepsIncompleteDatesCarriedColumnsAndUnlistedTypes)
{
    addTaxpayer({345,
                 QStringLiteral("P"),
                 QStringLiteral("2"),
                 QStringLiteral("Citra"),
                 QStringLiteral("Hotel Lama"),
                 1,
                 2,
                 {},
                 QStringLiteral("R01"),
                 {}});
    // BLKU = 0 makes the establishment date incomplete. THTRI 23, BLTRI 12 and HRTRI 1 form the
    // full date 01/12/2023. PNOTBD and KAS are columns the form is expected to leave alone.
    exec(QStringLiteral("update \"wpr\" set THKU = 24, BLKU = 0, HRKU = 5, THTRI = 23, BLTRI = 12, HRTRI = 1, "
                        "PNOTBD = 'X-1', KAS = 'K' where NOPOK = 345"));
    Tfpendaftaran *w = openEdit(345);
    EXPECT_EQ(text(w, "eform"), QStringLiteral("345"));
    EXPECT_TRUE(child<QLineEdit>(w, QStringLiteral("eform"))->isReadOnly());
    EXPECT_TRUE(shown(w, "cxGroupBox6"));
    EXPECT_TRUE(shown(w, "cxGroupBox5"));
    EXPECT_FALSE(shown(w, "cxGroupBox4"));
    EXPECT_EQ(text(w, "cxDateEdittglkukuhbu"), QString()) << "an incomplete stored date shows an empty box";
    EXPECT_EQ(text(w, "cxDateEdittglterimabu"), QStringLiteral("01/12/2023"));
    EXPECT_EQ(text(w, "cxDateEdittglentrybu"), QString());
    // STA was passed as empty, yet the box is ticked. Unticking it at 448 stores "N".
    EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("STA"))->isChecked()) << "an empty status is active";
    // Printing is disabled until a save has happened, and 466 checks that it is enabled
    // afterwards.
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("btcetak"))->isEnabled());

    type(w, QStringLiteral("enamabu"), QStringLiteral("Hotel Baru"));
    child<QCheckBox>(w, QStringLiteral("STA"))->setChecked(false);
    type(w, QStringLiteral("ALSNON"), QStringLiteral("tutup"));
    press(w, QStringLiteral("btsimpan"));

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(column(345, "BNAMA").toString(), QStringLiteral("Hotel Baru"));
    EXPECT_EQ(column(345, "STA").toString(), QStringLiteral("N"));
    // "tutup" is stored upper-cased as "TUTUP".
    EXPECT_EQ(column(345, "ALSNON").toString(), QStringLiteral("TUTUP"));
    EXPECT_EQ(column(345, "PBU").toString(), QStringLiteral("R01")) << "a type outside the group's list stays";
    EXPECT_EQ(column(345, "BBU").toString(), QStringLiteral("R01")) << "an empty BBU takes PBU";
    EXPECT_EQ(column(345, "GOL").toString(), QStringLiteral("2"));
    // The empty box left by the incomplete date does not overwrite it, so BLKU stays 0 and HRKU
    // stays 5.
    EXPECT_EQ(column(345, "BLKU").toInt(), 0) << "an empty date box leaves the stored date";
    EXPECT_EQ(column(345, "HRKU").toInt(), 5);
    EXPECT_EQ(column(345, "THTRI").toInt(), 23);
    EXPECT_EQ(column(345, "PNOTBD").toString(), QStringLiteral("X-1"));
    EXPECT_EQ(column(345, "KAS").toString(), QStringLiteral("K"));
    EXPECT_EQ(audit(), QStringList{QStringLiteral(
                           "Update data Pendaftaran Berhasil, Nopok :2.345.1.2|Petugas Satu|Update Data")});
    EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("btcetak"))->isEnabled());
}

// The row has BBU "AIR", an empty PBU, and STA "Y". Saving a change without edits must leave PBU
// null and keep STA.
TEST_F(RegistrationTest, ChangeOfAPersonalTaxpayerNeverCopiesBbuIntoPbu)
{
    addTaxpayer({9,
                 QStringLiteral("P"),
                 QStringLiteral("1"),
                 QStringLiteral("Dewi"),
                 {},
                 {},
                 {},
                 QStringLiteral("AIR"),
                 {},
                 QStringLiteral("Y")});
    Tfpendaftaran *w = openEdit(9);
    EXPECT_TRUE(shown(w, "cxGroupBox4"));
    // The flat tick box stays hidden because the owner's type PBU is empty, even though BBU is
    // AIR.
    EXPECT_FALSE(shown(w, "DBCheckBox1")) << "the flat tick box follows the owner's type";
    press(w, QStringLiteral("btsimpan"));
    EXPECT_TRUE(column(9, "PBU").isNull());
    EXPECT_EQ(column(9, "STA").toString(), QStringLiteral("Y"));
    EXPECT_EQ(audit().size(), 1);
}

// A failing audit insert must leave "wpr" unchanged, in both new and change modes. This shows that
// the row and its audit entry are stored together or not at all.
TEST_F(RegistrationTest, FailedAuditRowStoresNothingAndKeepsWhatWasTyped)
{
    addTaxpayer({345,
                 QStringLiteral("P"),
                 QStringLiteral("2"),
                 QStringLiteral("Citra"),
                 QStringLiteral("Hotel Lama"),
                 1,
                 2,
                 {},
                 QStringLiteral("R01"),
                 {}});
    // From here on, writes to the audit table fail with a message containing "injected failure".
    failWritesTo(QStringLiteral("tblhistoriproses"));
    const struct {
        const char *what;
        std::function<Tfpendaftaran *()> open;
        const char *name;
    } cases[] = {
        {"new taxpayer",
         [this] {
             Tfpendaftaran *w = openNew(false);
             type(w, QStringLiteral("eform"), QStringLiteral("77"));
             return w;
         },
         "enama"},
        {"change", [this] { return openEdit(345); }, "enamabu"},
    };
    for (const auto &c : cases) {
        Tfpendaftaran *w = c.open();
        type(w, c.name, QStringLiteral("Nama Baru"));
        messages.clear();
        press(w, QStringLiteral("btsimpan"));
        ASSERT_EQ(messages.shown().size(), 1) << c.what;
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error) << c.what;
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("injected failure"))) << c.what;
        // Still one row, the original 345: the new taxpayer 77 was not stored, and the change did
        // not replace "Hotel Lama".
        EXPECT_EQ(count(QStringLiteral("wpr")), 1) << c.what;
        EXPECT_EQ(column(345, "BNAMA").toString(), QStringLiteral("Hotel Lama")) << c.what;
        EXPECT_TRUE(audit().isEmpty()) << c.what;
        // The window keeps the typed name and stays in "&Simpan" mode, so the user can try again.
        EXPECT_EQ(text(w, c.name), QStringLiteral("Nama Baru")) << c.what;
        EXPECT_EQ(child<QPushButton>(w, QStringLiteral("btsimpan"))->text(), QStringLiteral("&Simpan")) << c.what;
    }
}

// Answering no to the close question keeps the window. Answering yes closes it, clears the status
// panel and stores nothing typed.
TEST_F(RegistrationTest, KeluarAsksAndDropsTheTypedRow)
{
    Tfpendaftaran *w = openNew(false);
    // The QPointer becomes null once the window object is deleted. This is how the test sees that
    // the window was closed.
    QPointer<Tfpendaftaran> alive(w);
    type(w, QStringLiteral("eform"), QStringLiteral("88"));
    // The queued answer is returned to the next question the window asks.
    messages.answer({false});
    press(w, QStringLiteral("btkeluar"));
    EXPECT_EQ(messages.questions(), QStringList{QStringLiteral("Tutup form entry pendaftaran ?")});
    EXPECT_NE(Frame::find(QStringLiteral("fpendaftaran")), nullptr);
    messages.answer({true});
    press(w, QStringLiteral("btkeluar"));
    // Queued events are processed first, so any deferred deletion has run before the pointer is
    // checked.
    testsupport::processEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(main->statusPanelText(1), QString());
    EXPECT_EQ(count(QStringLiteral("wpr")), 0);
}

} // namespace
