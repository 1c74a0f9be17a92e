#include "CollectionFixture.h"

#include "services/ShellServices.h"

#include <QApplication>

using testsupport::press;

// The small edits of the report filter panel as the clerk types into them:
// each refusal names its edit by the caption the clerk sees beside it, and a
// year is read as the two digits it holds.
namespace {

const QString YearOfFour = QStringLiteral("Tahun MASA PAJAK diisi dua angka saja, misalnya 25 untuk tahun 2025...!!!");

class ReportFilterPanelTest : public testsupport::CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addTaxpayer(4001, "Baliho Jaya", 1, 1);
        // A billboard of March 2025 whose display ends on 15 March 2024.
        addReturn(QStringLiteral("sptre"), 4, 63,
                  {{QStringLiteral("NOPOK"), 4001},
                   {QStringLiteral("KE"), 1},
                   {QStringLiteral("THP"), 25},
                   {QStringLiteral("BLP"), 3},
                   {QStringLiteral("KDRE"), QStringLiteral("T")},
                   {QStringLiteral("CARA"), QStringLiteral("O")},
                   {QStringLiteral("PAJAK"), 100000},
                   {QStringLiteral("THARE"), 24},
                   {QStringLiteral("BLARE"), 3},
                   {QStringLiteral("HRARE"), 15}});
    }
    // The billboard due list, where the period's year, month and day and the
    // entry date are all shown, with the keyboard.
    static QWidget *openActiveDueList()
    {
        QWidget *w = openDueList();
        if (w)
            QApplication::setActiveWindow(w);
        return w;
    }
    // Keys as the clerk presses them from `first` on: each goes to the field
    // that has the keyboard at that moment ('\n' is Enter).
    static void typeKeys(QWidget *w, const char *first, const char *keys)
    {
        edit(w, first)->setFocus();
        for (const char *k = keys; *k; ++k) {
            QWidget *focused = QApplication::focusWidget();
            if (*k == '\n')
                QTest::keyClick(focused, Qt::Key_Return);
            else
                QTest::keyClick(focused, *k);
        }
    }
};

TEST_F(ReportFilterPanelTest, TypedPeriodIsReadAsItsTwoDigitYearOrRefusedNamingItsEdit)
{
    const struct {
        const char *first, *keys;
        const char *year, *month, *day; // what the three edits hold afterwards
        QStringList typing;             // the messages while typing
        const char *printed; // after "&Cetak": the refusal, or "tahun|bulan|rows" of the header and the rows found
    } cases[] = {
        // Two digits move on to the month: March 2025, found.
        {"Edit13", "2503", "25", "03", "", {}, "2025|Maret|1"},
        {"Edit13", "25\n3", "25", "3", "", {}, "2025|03|1"},
        // "2025" is no year 20 and month 25 (nor year 2012 for "2012"): asked at once.
        {"Edit13", "2025", "20", "", "", {YearOfFour, YearOfFour}, nullptr},
        {"Edit13", "2012", "20", "", "", {YearOfFour, YearOfFour}, nullptr},
        // The year 2020 goes on to its month with Enter.
        {"Edit13", "20\n12", "20", "12", "", {}, "2020|Desember|0"},
        {"Edit13", "2a", "2", "", "", {QStringLiteral("Tahun MASA PAJAK hanya boleh berisi angka...!!!")}, nullptr},
        {"Edit13", "25x", "25", "", "", {QStringLiteral("Bulan MASA PAJAK hanya boleh berisi angka...!!!")}, nullptr},
        {"Edit13", "2513", "25", "13", "", {}, "Bulan MASA PAJAK harus angka 1 sampai 12   !!!"},
        {"Edit13", "250332", "25", "03", "32", {}, "Tanggal MASA PAJAK harus angka 1 sampai 31   !!!"},
        {"Edit13",
         "2503150",
         "25",
         "03",
         "15",
         {QStringLiteral("Tanggal MASA PAJAK paling banyak 2 angka...!!!")},
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.keys);
        QWidget *w = openActiveDueList();
        ASSERT_NE(w, nullptr);
        messages.clear();
        typeKeys(w, c.first, c.keys);
        EXPECT_EQ(messages.texts(), c.typing);
        EXPECT_EQ(edit(w, "Edit13")->text(), QString::fromLatin1(c.year));
        EXPECT_EQ(edit(w, "Edit14")->text(), QString::fromLatin1(c.month));
        EXPECT_EQ(edit(w, "Edit15")->text(), QString::fromLatin1(c.day));
        if (!c.printed) {
            w->close();
            testsupport::processEvents();
            continue;
        }
        messages.clear();
        main->ZQvreport->close();
        press(w, "cxButton1");
        const QString printed = QString::fromLatin1(c.printed);
        if (printed.contains(QLatin1Char('|'))) {
            const bool found = printed.endsWith(QLatin1String("|1"));
            EXPECT_EQ(messages.texts(),
                      found ? QStringList() : QStringList{QStringLiteral("Hasil Pencarian Tidak Ditemukan")});
            EXPECT_EQ(QStringList({header("tahun"), header("bulan"), QString::number(main->ZQreport->recordCount())})
                          .join(QLatin1Char('|')),
                      printed);
        } else {
            EXPECT_EQ(messages.texts(), QStringList{printed});
        }
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

TEST_F(ReportFilterPanelTest, TheEntryDateAndTheOtherEditsAreNamedByTheirCaptions)
{
    QWidget *w = openActiveDueList();
    ASSERT_NE(w, nullptr);
    typeKeys(w, "thetahun", "2024");
    EXPECT_EQ(
        messages.texts(),
        QStringList(2, QStringLiteral("Tahun Tgl.Entry SPT diisi dua angka saja, misalnya 25 untuk tahun 2025...!!!")));
    EXPECT_EQ(edit(w, "thetahun")->text(), QStringLiteral("20"));
    messages.clear();
    typeKeys(w, "thetahun", "\n13");
    press(w, "cxButton1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bulan Tgl.Entry SPT harus angka 1 sampai 12   !!!")});

    // A text edit beside its label: a control character pasted is refused by that label.
    messages.clear();
    edit(w, "Edit16")->insert(QStringLiteral("O\u0007"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Cara Penetapan tidak boleh berisi karakter kendali atau tanda arah tulisan (U+0007)...!!!")});
    EXPECT_TRUE(edit(w, "Edit16")->text().isEmpty());

    // Where the month is not shown, the year edit refuses a third digit alike.
    w = testsupport::openFromMenu("tgh5", "FormcetakTunggakanSKPD");
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    messages.clear();
    typeKeys(w, "Edit13", "2025");
    EXPECT_EQ(messages.texts(), QStringList(2, YearOfFour));
    EXPECT_EQ(edit(w, "Edit13")->text(), QStringLiteral("20"));
}

} // namespace
