/*
 * Drives the giro deposit note form through the payment test fixture. Each test opens the form
 * from its menu entry and fills the account code, taxpayer, bank, giro number and amount with
 * typeGiro. It then either presses print or moves the focus in and out of the note box. The checks
 * read the fixture's messages and previews recorders, which the tests clear or read between steps,
 * and confirm that neither payment table gets a row.
 */
#include "PaymentFixture.h"

#include <QPlainTextEdit>

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// The giro note, typed and printed; nothing stored.
class GiroNoteTest : public testsupport::PaymentTest {
protected:
    // Returns the form found behind the menu entry, or null when it does not open, which the first
    // test asserts against.
    QWidget *openGiroNote() { return testsupport::openFromMenu("str7", "FormEntrySetoranBG"); }
    void typeGiro(QWidget *w, const QString &amount)
    {
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(QStringLiteral("4-1-1-01"));
        type(w, "NamaWp", QStringLiteral("Hotel Mawar"));
        type(w, "NmBank", QStringLiteral("Bank Sentosa"));
        type(w, "NoBG", QStringLiteral("BG-0042"));
        type(w, "Jmlsetoran", amount);
    }
};

TEST_F(GiroNoteTest, TheNotePrintsTheAmountInFiguresAndInWords)
{
    auto *w = openGiroNote();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "TGLBG"), QStringLiteral("15/04/2024")) << "the giro date starts at the server's today";
    typeGiro(w, QStringLiteral("1.500.000"));
    press(w, "btcetak");
    // An empty message list means the print passed every check; when it fails, the joined messages
    // are printed to show why.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previews.count(), 1);
    const QStringList page = previews.last().page(0);
    // Each expected line must appear whole on the first preview page, including the label's colon
    // prefix and the two spaces the amount in words carries between its parts.
    for (const QString &shown :
         {QStringLiteral("SURAT PENGANTAR SETORAN BILYET GIRO"), QStringLiteral(": Hotel Mawar"),
          QStringLiteral(": 4-1-1-01"), QStringLiteral(": Bank Sentosa"), QStringLiteral(": BG-0042"),
          QStringLiteral(": 15/04/2024"), QStringLiteral(": Rp 1.500.000"),
          QStringLiteral("Terbilang:  Satu Juta Lima ratus  Ribu  Rupiah")})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.join(QLatin1Char('\n')).toStdString();
    // Printing writes nothing to either payment table: the note exists only on paper.
    EXPECT_EQ(count(QStringLiteral("setbpd")) + count(QStringLiteral("seto")), 0);
}

TEST_F(GiroNoteTest, AGiroIsWholeRupiah)
{
    auto *w = openGiroNote();
    // Two forms of a fraction, one with thousands dots and one plain, are each refused. The
    // messages are cleared every round so the size check counts only the message for this input.
    // Previews stay at zero because no round prints.
    for (const char *fraction : {"1.500.000,50", "1500000,5"}) {
        messages.clear();
        typeGiro(w, QString::fromLatin1(fraction));
        press(w, "btcetak");
        ASSERT_EQ(messages.texts().size(), 1) << fraction;
        EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Jumlah Setor tidak valid"))) << fraction;
        EXPECT_EQ(previews.count(), 0) << fraction;
    }
}

TEST_F(GiroNoteTest, TheNoteBoxReceivesTheGiroTextEachTimeItIsEntered)
{
    auto *w = openGiroNote();
    typeGiro(w, QStringLiteral("1.500.000"));
    auto *note = child<QPlainTextEdit>(w, QStringLiteral("Keterangan"));
    const QString giro = QStringLiteral("Setoran Pajak Hotel Mawar \nBG No. BG-0042 Tgl.15/04/2024\nBank Sentosa. "
                                        "Kliring Melalui \nBank BPD Cabang Utama");
    for (int entered = 1; entered <= 2; ++entered) {
        // The focus leaves to NamaWp and comes back so the box gets a fresh focus-in each round,
        // and processEvents delivers those focus events before the text is read.
        child<QLineEdit>(w, QStringLiteral("NamaWp"))->setFocus();
        QApplication::processEvents();
        note->setFocus();
        QApplication::processEvents();
        // After round 1 the box holds the giro text once; after round 2 it holds it twice, joined
        // by a newline, as QStringList(entered, giro) builds.
        EXPECT_EQ(note->toPlainText(), QStringList(entered, giro).join(QLatin1Char('\n'))) << entered;
    }
}

} // namespace
