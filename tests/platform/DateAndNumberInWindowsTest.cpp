#include "payments/PaymentFixture.h"
#include "support/RegisterFixture.h"

#include "office/pendaftaran.h"
#include "platform/ui/DateBox.h"
#include "services/OpenChildWindow.h"

#include <QCalendarWidget>
#include <QTableView>

using platform::ui::DateBox;
using testsupport::child;
using testsupport::press;
using testsupport::type;

// The shared date, number and text fields as the clerk meets them in the
// windows: a date picked in the calendar of a payment window recomputes the
// charges as a typed one does; typed dates and signed numbers are refused
// with the field's name, and nothing is stored.
namespace {

// Picks the day in the box's calendar as the clerk does: opens it with its
// button, moves to the day and presses Enter on it.
void pickInCalendar(QWidget *w, const char *box, const QDate &day)
{
    auto *date = child<DateBox>(w, QString::fromLatin1(box));
    ASSERT_NE(date, nullptr);
    date->findChild<QAction *>(QStringLiteral("calendarButton"))->trigger();
    QCalendarWidget *calendar = date->calendar();
    ASSERT_TRUE(calendar && calendar->isVisible());
    calendar->setSelectedDate(day);
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
}

class PaymentDatePickTest : public testsupport::PaymentTest {};

TEST_F(PaymentDatePickTest, PenaltyDatePickedInTheCalendarRecomputesTheCharges)
{
    addReturn();
    for (const bool transfer : {false, true}) {
        payments::PaymentWindow *w = transfer ? openTransfer() : openCounter();
        ASSERT_NE(w, nullptr);
        messages.clear();
        if (transfer)
            type(w, "cxDateEdit2", QStringLiteral("15/04/2024"));
        search(w, QStringLiteral("24"), QStringLiteral("03"));
        // Due on 10 April, counted to the 15th: one started month, 2 %.
        EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000")) << transfer;
        pickInCalendar(w, "cxDateEdit1", QDate(2024, 6, 11));
        EXPECT_EQ(text(w, "cxDateEdit1"), QStringLiteral("11/06/2024")) << transfer;
        // To 11 June: three started months, 6 %.
        EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("90.000")) << transfer;
        EXPECT_EQ(text(w, "cxrptotalsetoran"), QStringLiteral("1.590.000")) << transfer;
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();

        // Typing keeps working: a typed date and Enter recompute alike; a
        // date that is none is refused by the field's name and the charges stay.
        const QString caption =
            transfer ? QStringLiteral("Tanggal Pengenaan Denda") : QStringLiteral("Tanggal Hitungan Denda");
        type(w, "cxDateEdit1", QStringLiteral("15/04/2024"));
        QTest::keyClick(child<QLineEdit>(w, QStringLiteral("cxDateEdit1")), Qt::Key_Return);
        EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000")) << transfer;
        for (const char *typed : {"31/02/2024", "01/01/1900", "abc"}) {
            messages.clear();
            type(w, "cxDateEdit1", QString::fromLatin1(typed));
            QTest::keyClick(child<QLineEdit>(w, QStringLiteral("cxDateEdit1")), Qt::Key_Return);
            EXPECT_EQ(messages.texts(), QStringList{caption + QStringLiteral(" tidak valid...!!!")}) << typed;
            EXPECT_EQ(text(w, "cxrpdenda"), QStringLiteral("30.000")) << typed;
        }
        w->closeWindow();
        testsupport::processEvents();
    }
    EXPECT_EQ(count(QStringLiteral("setbpd")), 0);
}

class RegistrationInputTest : public testsupport::RegisterTest {
protected:
    Tfpendaftaran *openNew()
    {
        return qobject_cast<Tfpendaftaran *>(OpenChildWindow(
            QStringLiteral("fpendaftaran"), [] { return new Tfpendaftaran; },
            [](platform::ui::WorkWindow *w) { PrepareNewRegistration(static_cast<Tfpendaftaran *>(w), false); }));
    }
};

TEST_F(RegistrationInputTest, DatesOutsideTheYearsKeptAndSignedOrOddTextAreRefusedAndNothingIsStored)
{
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    const struct {
        const char *field;
        QString typed;
        QString message;
    } cases[] = {
        {"cxDateEdittglkukuh", QStringLiteral("01/01/1900"),
         QStringLiteral("Tgl. Pengukuhan tidak valid, tahunnya harus 2000 sampai 2099...!!!")},
        {"cxDateEdittglkukuh", QStringLiteral("31/12/2100"),
         QStringLiteral("Tgl. Pengukuhan tidak valid, tahunnya harus 2000 sampai 2099...!!!")},
        {"cxDateEdittglkukuh", QStringLiteral("abc"),
         QStringLiteral("Tgl. Pengukuhan tidak valid, isikan seperti 17/08/2024...!!!")},
    };
    for (const auto &c : cases) {
        Tfpendaftaran *w = openNew();
        ASSERT_NE(w, nullptr);
        type(w, QStringLiteral("eform"), QStringLiteral("5"));
        messages.clear();
        type(w, QString::fromLatin1(c.field), c.typed);
        press(w, QStringLiteral("btsimpan"));
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.field << " " << c.typed.toStdString();
        EXPECT_EQ(count(QStringLiteral("wpr")), 0) << c.typed.toStdString();
    }

    // A control character or a direction mark pasted into the name is refused at once, by name.
    for (const auto &[paste, code] : {std::pair{u"Budi\u0007", "U+0007"}, std::pair{u"\u202EBudi", "U+202E"}}) {
        Tfpendaftaran *w = openNew();
        messages.clear();
        auto *name = child<QLineEdit>(w, QStringLiteral("enama"));
        name->clear();
        name->insert(QString::fromUtf16(paste));
        EXPECT_EQ(
            messages.texts(),
            QStringList{QStringLiteral("Nama tidak boleh berisi karakter kendali atau tanda arah tulisan (%1)...!!!")
                            .arg(QString::fromLatin1(code))});
        EXPECT_EQ(name->text(), QString());
    }

    // "-5" as No. Pokok: the sign is refused by name at once and never taken as 5.
    Tfpendaftaran *w = openNew();
    messages.clear();
    child<QLineEdit>(w, QStringLiteral("eform"))->insert(QStringLiteral("-5"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pokok hanya boleh berisi angka...!!!")});
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("eform"))->text(), QString());
    press(w, QStringLiteral("btsimpan"));
    EXPECT_EQ(count(QStringLiteral("wpr")), 0);
}

} // namespace
