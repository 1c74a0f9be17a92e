#include "payments/CounterFixture.h"

#include "platform/ui/WorkWindow.h"

#include <QTest>

using testsupport::child;
using testsupport::openFromMenu;
using testsupport::press;
using testsupport::type;

namespace {

// The late charges of a groundwater row ordered alone at the counter, then
// booked by the bank's teller: the receipt rows are the charges, once, and
// the document's principal stays to be paid.
class LateChargesBookingTest : public testsupport::CounterTest {
protected:
    // March 2024 with every document: the assessment (interest 30,000, due
    // 10 April: one month of 2 % of 1,500,000 by 15 April), a tax bill
    // (interest 25,000) and an underpayment assessment due 10 January (RPKB
    // and principal 1,000,000, interest 20,000: 4 months of 2 % by 15 April).
    void addDocuments()
    {
        QVariantMap row{
            {QStringLiteral("BUSPT"), 30000},   {QStringLiteral("BUSTP"), 25000},    {QStringLiteral("NOSTP"), 8},
            {QStringLiteral("RPSTP"), 1525000}, {QStringLiteral("NOKB"), 5},         {QStringLiteral("RPKB"), 1000000},
            {QStringLiteral("BUKB"), 20000},    {QStringLiteral("PAJAKP"), 1000000}, {QStringLiteral("BUNGARP"), 0},
            {QStringLiteral("NAKB"), 0},        {QStringLiteral("RPSSP"), 1500000}};
        setDate(row, QStringLiteral("STP"), QDate(2024, 3, 1));
        setDate(row, QStringLiteral("KB"), QDate(2024, 1, 2));
        setDate(row, QStringLiteral("BKB"), QDate(2024, 1, 10));
        addReturn(row);
    }
    // The teller's search of today's groundwater orders of March 2024.
    void searchAtTheBank(QWidget *w, const QString &letter, const QString &account)
    {
        type(w, "datetahun", QStringLiteral("24"));
        type(w, "datebulan", QStringLiteral("03"));
        type(w, "datehari", QString());
        type(w, "edtnmsu", letter);
        type(w, "edtlokasi", QString());
        type(w, "enosspd", QString::number(Nopok));
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(account);
        press(w, "cxButton1");
    }
    QString shown(QWidget *w, const char *name)
    {
        return child<QObject>(w, QString::fromLatin1(name))->property("text").toString();
    }
    // The booked rows as "NMSU|RPSET|BUSKP|DDSKP|DDKB|PJK|AYT|JEN|JENSET", interest first.
    QStringList bookedRows()
    {
        return rowsAsText(QStringLiteral("SELECT NMSU, RPSET, BUSKP, DDSKP, DDKB, PJK, AYT, JEN, JENSET FROM \"seto\" "
                                         "ORDER BY PJK DESC, AYT"));
    }
};

TEST_F(LateChargesBookingTest, TheBankBooksTheChargesOrderedAloneAsInterestAndPenaltyOnly)
{
    addDocuments();
    const struct {
        const char *basis, *letter;
        bool penaltyWindow;
        const char *interest, *penalty, *total;
        QStringList booked;
    } cases[] = {
        {"SKPDKB",
         "K",
         true,
         "20.000",
         "80.000",
         "100.000",
         {QStringLiteral("BNG SKB|20000|20000|||4|6|8|B"), QStringLiteral("DND SKB|80000||80000|80000|4|7|8|B")}},
        {"SKPDKB",
         "k",
         false,
         "20.000",
         "80.000",
         "100.000",
         {QStringLiteral("BNG SKB|20000|20000|||4|6|8|B"), QStringLiteral("DND SKB|80000||80000|80000|4|7|8|B")}},
        {"STPD", "T", true, "25.000", "0", "25.000", {QStringLiteral("BNG STP|25000|25000|||4|6|8|B")}},
        {"SKPD",
         "",
         false,
         "30.000",
         "30.000",
         "60.000",
         {QStringLiteral("BNG SKP|30000|30000|||4|6|8|B"), QStringLiteral("DND SKP|30000||30000||4|7|8|B")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.basis) + (c.penaltyWindow ? " in the penalty window" : " in the main window"));
        for (const char *t : {"setbpd", "seto"})
            exec(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("UPDATE \"sptibt\" SET RPSKB = NULL, NOSKB = NULL"));
        messages.clear();
        previews.clear();

        // At the counter: the charges alone.
        payments::PaymentWindow *counter = openFromMenu<payments::PaymentWindow>(
            "str1_SetoranKhususDenda_PajakAirTanahKhususDenda", "FormEntrySetoranDendaPajakv2");
        search(counter, QStringLiteral("24"), QStringLiteral("03"), QString::fromLatin1(c.basis));
        pay(counter, QStringLiteral("DND-1"), QString::fromLatin1(c.total));
        ASSERT_EQ(messages.texts(), QStringList());
        previews.clear();

        // At the bank: shown and booked as the charges, without a principal.
        platform::ui::WorkWindow *bank =
            c.penaltyWindow ? openFromMenu<platform::ui::WorkWindow>("Mbpd_EntriSetoranKhususDenda",
                                                                     "FormEntrySetoranKhususDendaBankBPDmanual")
                            : openFromMenu<platform::ui::WorkWindow>("bpd2", "FormEntrySetoranBankBPDmanual");
        ASSERT_NE(bank, nullptr);
        searchAtTheBank(bank, QString::fromLatin1(c.letter),
                        c.penaltyWindow ? QStringLiteral("1-20- 1-20-26-0-0-4-1-1-08-01")
                                        : QStringLiteral("1-20- 1-20-26-0-0-4-1-1-08-001"));
        ASSERT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(shown(bank, "edtbunga"), QString::fromLatin1(c.interest));
        EXPECT_EQ(shown(bank, "edtdenda"), QString::fromLatin1(c.penalty));
        EXPECT_EQ(shown(bank, "edtpajak"), QStringLiteral("0"));
        EXPECT_EQ(shown(bank, "edtJumlahsetor"), QString::fromLatin1(c.total));
        press(bank, "btsimpan");
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(bookedRows(), c.booked);
        EXPECT_EQ(scalar(QStringLiteral("SELECT BPD FROM \"setbpd\"")).toString(), QStringLiteral("Y"));
        // The penalty window prints the receipt of the charges, their total as paid.
        if (c.penaltyWindow) {
            ASSERT_EQ(previews.count(), 1);
            const QStringList page = previews.last().page(0);
            const qsizetype paid = page.indexOf(QStringLiteral(": Rp")) + 1;
            ASSERT_GT(paid, 0) << page.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(page.value(paid), QString::fromLatin1(c.total)) << "Jumlah Setor";
        } else {
            EXPECT_EQ(previews.count(), 0) << "no principal, no bank receipt";
        }
        if (QString::fromLatin1(c.basis) != QLatin1String("SKPDKB"))
            continue;

        // The underpayment assessment is not paid by its charges: its principal is taken once at the counter.
        payments::PaymentWindow *w = openCounter();
        search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
        EXPECT_EQ(messages.texts(), QStringList());
        pay(w, QStringLiteral("KB-1"), QStringLiteral("1.100.000"), "cxDBMaskEdit3");
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(money(column("RPSKB")), rp(1000000));
        messages.clear();
        search(w, QStringLiteral("24"), QStringLiteral("03"), QStringLiteral("SKPDKB"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!")});
        EXPECT_EQ(count(QStringLiteral("setbpd")), 2);
    }
}

} // namespace
