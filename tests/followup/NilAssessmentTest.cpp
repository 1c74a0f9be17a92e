/*
 * Checks the hotel nil assessment window: a month search fills the window from the stored return,
 * and a save writes the letter onto that month's row and prints it. It also covers the number kept
 * on reopening and a refused one-day return. Rows are seeded and read back through the fixture
 * helpers, and the window is driven through its named children.
 */
#include "FollowupFixture.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class NilAssessmentTest : public testsupport::FollowupTest {};

TEST_F(NilAssessmentTest, TheMonthOfSampaiBulanIsAssessedAndAStoredNumberIsKept)
{
    // January has a stored audit date; April only a one-day return; another
    // letter of the table and year holds number 7.
    addReturn(QStringLiteral("sptht"), 1, 0,
              dated(QStringLiteral("PER"), QDate(2024, 2, 10),
                    {{QStringLiteral("PAJAKP"), 300000}, {QStringLiteral("RPSPER"), 90000}}));
    // Day 9 makes April a one-day return, which the month search at the end must not find.
    addReturn(QStringLiteral("sptht"), 4, 9);
    addReturn(QStringLiteral("sptht"), 2, 0, {{QStringLiteral("NONI"), 7}}, Other);
    QWidget *w = testsupport::openFromMenu("ttp2_PenerbitanPajak_SKPDNihil_PajakHotel", "FormEntrySKPDN");
    ASSERT_NE(w, nullptr);
    // The picked month is the end of the assessed span, so the letter reads from January to March.
    pick(w, "datetanggal", QDate(2024, 3, 1));
    search(w, 1);
    ASSERT_TRUE(saveEnabled(w));
    EXPECT_EQ(text(w, "dateentryperiksa"), QStringLiteral("10/02/2024"));
    // With an audit already stored on January, the audited tax field is locked and the stored
    // 300,000 is saved unchanged.
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("PAJAKP"))->isEnabled());
    EXPECT_EQ(text(w, "RPSPER"), QStringLiteral("90.000"));
    // 8 follows the 7 held by the other taxpayer's letter in the same table and year.
    EXPECT_EQ(text(w, "NONI"), QStringLiteral("8"));
    EXPECT_EQ(text(w, "dateentryskpdn"), QStringLiteral("20/05/2024"));
    type(w, "NOPER", QStringLiteral("PER-N"));
    press(w, "btsimpan");
    const QString january = QStringLiteral("NOPOK = %1 AND BLP = 1").arg(Nopok);
    EXPECT_EQ(column(QStringLiteral("sptht"), "NONI", january).toInt(), 8);
    EXPECT_EQ(column(QStringLiteral("sptht"), "HRNI", january).toInt(), 20);
    EXPECT_EQ(column(QStringLiteral("sptht"), "PAJAKP", january).toInt(), 300000);
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOPER", january).toString(), QStringLiteral("PER-N"));
    EXPECT_FALSE(saveEnabled(w));
    ASSERT_EQ(previews.count(), 1);
    const QString letter = previewText();
    EXPECT_TRUE(letter.contains(QStringLiteral("Januari s.d. Maret"))) << letter.toStdString();

    // Reopened while 8 is the table's highest after another letter took 9: it keeps 8.
    exec(QStringLiteral("UPDATE \"sptht\" SET NONI = 9 WHERE NOPOK = :p0"), {Other});
    messages.clear();
    // Answers Yes to the "already made" notice, so the stored letter loads for editing.
    messages.answer({true});
    search(w, 1);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Ketetapan Sudah Pernah Dibuat...!!!"));
    EXPECT_EQ(text(w, "NONI"), QStringLiteral("8"));
    press(w, "btsimpan");
    EXPECT_EQ(column(QStringLiteral("sptht"), "NONI", january).toInt(), 8);

    // A one-day return is never found.
    messages.clear();
    search(w, 4);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Referensi belum terdaftar...!!!")});
    EXPECT_FALSE(saveEnabled(w));
}

} // namespace
