/*
 * Checks that OpenReturnEntryForEdit reopens a stored return in the entry window of each of five
 * taxes. The window is chosen by its class, and the return is addressed by table, taxpayer number,
 * year, month and day. For each tax the test files three returns of taxpayer 3001, then edits and
 * saves the one-day return. It confirms that only that row changed and that an audit row was
 * written. It then shows that a paid return, a missing return, a table foreign to the window and
 * an unknown window class each come back as a message text.
 */
#include "ReturnFixture.h"

#include "services/ReturnEntry.h"

using platform::ui::Frame;
using testsupport::child;
using testsupport::type;

namespace {

using namespace testsupport::returntexts;

class ReturnEntryTest : public testsupport::ReturnTest {};

// The return search and the administrator's corrections reopen a return in
// the entry window of its tax by its table and key.
TEST_F(ReturnEntryTest, EveryEntryWindowLoadsAStoredReturnForEditing)
{
    // Each case pairs a window class and its object name with a table, plus the AYT and JEN values
    // whose account label the window must show.
    const struct {
        const char *windowClass, *window, *table;
        int ayt, jen;
        const char *account;
    } cases[] = {
        {"TFormPendataanHotel", "FormPendataanHotel", "sptht", 1, 1, "Hotel Berbintang"},
        {"TFormPendataanRumahmakan", "FormPendataanRumahmakan", "sptrm", 2, 1, "Restoran"},
        {"TFormPendataanhiburan", "FormPendataanhiburan", "spthi", 3, 4, "Diskotik, Karaoke dan Kelab Malam"},
        {"TFormPendataanparkir", "FormPendataanparkir", "sptpk", 7, 1, "Penyelenggaraan Tempat Parkir"},
        {"TFormPendataanBurungWalet", "FormPendataanBurungWalet", "sptbr", 9, 1, "Sarang Burung Walet"},
    };
    addTaxpayer({3001, "3", "HTL1"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        // A one-day return of the 5th beside the monthly one, and a paid one of May.
        const QVariantMap account{{QStringLiteral("AYT"), c.ayt}, {QStringLiteral("JEN"), c.jen}};
        // Three rows share year 24: the monthly March return with no HRP, a March return for day 5
        // carrying NOSPT HARI-5, and a May return with payment number NOSSP, which makes it
        // processed.
        addReturn(c.table, 3001, 24, 3, account);
        QVariantMap day = account;
        day.insert(QStringLiteral("HRP"), 5);
        day.insert(QStringLiteral("NOSPT"), QStringLiteral("HARI-5"));
        addReturn(c.table, 3001, 24, 3, day);
        QVariantMap paid = account;
        paid.insert(QStringLiteral("NOSSP"), QStringLiteral("778"));
        addReturn(c.table, 3001, 24, 5, paid);
        const QString windowClass = QString::fromLatin1(c.windowClass), table = QString::fromLatin1(c.table);

        // Cleared so that the emptiness check below sees only boxes raised by this open.
        messages.clear();
        // The address {table, 3001, 24, 3, 5, {}} selects March, day 5, and an empty result means
        // the window opened with no error text.
        EXPECT_EQ(OpenReturnEntryForEdit(windowClass, {table, 3001, 24, 3, 5, {}}), QString());
        auto *w = qobject_cast<returns::ReturnWindow *>(Frame::find(QString::fromLatin1(c.window)));
        ASSERT_NE(w, nullptr);
        EXPECT_NE(qobject_cast<ReturnEntry *>(w), nullptr);
        EXPECT_TRUE(messages.texts().isEmpty()) << "the window shows no box of its own";
        EXPECT_EQ(shown(w, "cxDBTextEdit1"), QStringLiteral("HARI-5")) << "the day's return, not the month's";
        EXPECT_EQ(shown(w, "enopok"), QStringLiteral("3001"));
        EXPECT_EQ(shown(w, "LblSptnama"), QStringLiteral("Usaha 3001"));
        EXPECT_EQ(shown(w, "lblrekening"), QString::fromUtf8(c.account));
        // The month edit holds the first of March 2024, and the day tick is set because the loaded
        // return is for a single day.
        EXPECT_EQ(child<QDateEdit>(w, QStringLiteral("datebulan"))->date(), QDate(2024, 3, 1));
        EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("cxhari"))->isChecked());
        // 200.000 is the PAJAK of 200000 stored by addReturn, shown with a dot between thousands.
        EXPECT_EQ(shown(w, "cxedtpajak"), QStringLiteral("200.000"));
        EXPECT_TRUE(visible(w, "cxGroupBox1"));
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
        type(w, "cxDBTextEdit1", QStringLiteral("UBAH"));
        save(w);
        // LAMA is the default NOSPT from addReturn; the day-5 row is then read by its own query
        // with HRP = 5.
        EXPECT_EQ(stored(c.table, 3001, "NOSPT", 3), QStringLiteral("LAMA")) << "the month's return is untouched";
        EXPECT_EQ(
            platform::db::displayText(scalar(
                QStringLiteral("select NOSPT from \"%1\" where NOPOK = 3001 and BLP = 3 and HRP = 5").arg(table))),
            QStringLiteral("UBAH"));
        // The process column of the last audit row must read Update Data.
        EXPECT_TRUE(audit().last().endsWith(QStringLiteral("|Update Data")));

        // A paid return is refused, and a missing one; the window keeps nothing loaded.
        EXPECT_EQ(OpenReturnEntryForEdit(windowClass, {table, 3001, 24, 5, 0, {}}), Locked);
        EXPECT_EQ(Frame::find(QString::fromLatin1(c.window)), w);
        EXPECT_FALSE(visible(w, "cxGroupBox1"));
        EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Baru"));
        // Both refusals come back as return values rather than boxes: the last recorded box is
        // still the save question from above.
        EXPECT_EQ(OpenReturnEntryForEdit(windowClass, {table, 3001, 24, 4, 0, {}}), NotFound);
        EXPECT_TRUE(messages.texts().endsWith(SaveIt));
    }
    // A restaurant table address sent to the hotel window is refused by text instead of being
    // loaded.
    EXPECT_EQ(
        OpenReturnEntryForEdit(QStringLiteral("TFormPendataanHotel"), {QStringLiteral("sptrm"), 3001, 24, 3, 0, {}}),
        QStringLiteral("SPT tabel sptrm tidak dapat dibuka pada form ini...!!!"));
    EXPECT_EQ(OpenReturnEntryForEdit(QStringLiteral("TFormTidakAda"), {QStringLiteral("sptht"), 3001, 24, 3, 0, {}}),
              QStringLiteral("Form entri TFormTidakAda tidak tersedia...!!!"));
}

} // namespace
