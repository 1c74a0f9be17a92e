/*
 * Checks the tax bill window on the daily hotel table and on the permanent billboard table. The
 * search fills the bill base from the chosen return, the month count drives the interest, and a
 * save writes only the row the window shows. The day helper builds the WHERE clause for one March
 * day of taxpayer Nopok in year 24.
 */
#include "FollowupFixture.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

class TaxBillTest : public testsupport::FollowupTest {
protected:
    QString day(int d) { return QStringLiteral("NOPOK = %1 AND THP = 24 AND BLP = 3 AND HRP = %2").arg(Nopok).arg(d); }
};

TEST_F(TaxBillTest, ABillOnADailyTableChangesOnlyTheRowShown)
{
    // Two one-day returns of March. The search lands on day 5, whose stale 777 interest must be
    // replaced, while day 12 must stay unbilled.
    addReturn(QStringLiteral("sptht"), 3, 5, {{QStringLiteral("BUSTP"), 777}});
    addReturn(QStringLiteral("sptht"), 3, 12, {{QStringLiteral("PAJAK"), 500000}});
    QWidget *w = testsupport::openFromMenu("tgh2_PajakHotel", "FormEntrySTPDPajak");
    ASSERT_NE(w, nullptr);
    search(w, 3, Nopok, "cxButton2");
    ASSERT_TRUE(saveEnabled(w)) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(text(w, "RPSTP"), QStringLiteral("1.000.000"));
    EXPECT_EQ(text(w, "dateentrystp"), QStringLiteral("20/05/2024"));
    // The account of the taxpayer's business type.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("lblrekening"))->text(), QStringLiteral("Hotel Bintang"));

    // Negative months are refused.
    type(w, "cxSpinEdit1", QStringLiteral("-1"));
    // Minus one month is refused, and the row keeps no bill number.
    press(w, "btsimpan");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Jumlah Bulan harus berupa angka 0 atau lebih...!!!")});
    EXPECT_TRUE(column(QStringLiteral("sptht"), "NOSTP", day(5)).isNull());

    type(w, "NOSTP", QStringLiteral("44"));
    type(w, "cxSpinEdit1", QStringLiteral("3"));
    // 3 months × 2% × 1,000,000 = 60,000, the same rule as TaxBillInterest.
    EXPECT_EQ(text(w, "BUSTP"), QStringLiteral("60.000"));
    // The search box changed after the search does not move the bill elsewhere.
    search(w, 3, Other, "cxButton2");
    EXPECT_FALSE(saveEnabled(w));
    search(w, 3, Nopok, "cxButton2");
    type(w, "NOSTP", QStringLiteral("44"));
    type(w, "cxSpinEdit1", QStringLiteral("3"));
    // Changing the month after the search must not move the bill to April; day 5 of March is still
    // written.
    pick(w, "datebulan", QDate(2024, 4, 1));
    press(w, "btsimpan");
    EXPECT_EQ(column(QStringLiteral("sptht"), "NOSTP", day(5)).toInt(), 44);
    EXPECT_EQ(column(QStringLiteral("sptht"), "BUSTP", day(5)).toInt(), 60000);
    EXPECT_EQ(column(QStringLiteral("sptht"), "RPSTP", day(5)).toInt(), 1000000);
    EXPECT_EQ(column(QStringLiteral("sptht"), "HRSTP", day(5)).toInt(), 20);
    // No due date typed: none stored.
    EXPECT_TRUE(column(QStringLiteral("sptht"), "THBSTP", day(5)).isNull());
    // The other day of the month is not billed.
    EXPECT_TRUE(column(QStringLiteral("sptht"), "NOSTP", day(12)).isNull());
    EXPECT_TRUE(column(QStringLiteral("sptht"), "RPSTP", day(12)).isNull());
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(previews.count(), 0);
    // The bill save writes no process history row, unlike a cancellation.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblhistoriproses\"")).toInt(), 0);
}

TEST_F(TaxBillTest, APermanentBillboardIsFoundByYearAndLocation)
{
    // Two permanent billboards of year 24 at locations 1 and 2, with taxes of 100,000 and 200,000.
    for (int ke : {1, 2})
        insert(QStringLiteral("sptre"), {{QStringLiteral("NOPOK"), Nopok},
                                         {QStringLiteral("THP"), 24},
                                         {QStringLiteral("BLP"), 0},
                                         {QStringLiteral("KE"), ke},
                                         {QStringLiteral("KDRE"), QStringLiteral("T")},
                                         {QStringLiteral("PAJAK"), 100000 * ke}});
    QWidget *w = testsupport::openFromMenu("tgh2_PajakReklame_PajakReklameTetap", "FormEntrySTPDPajak");
    ASSERT_NE(w, nullptr);
    // The permanent billboard window hides the month picker. The search goes by year and by the
    // location number typed in cxke.
    EXPECT_TRUE(child<QDateEdit>(w, QStringLiteral("datebulan"))->isHidden());
    type(w, "cxke", QStringLiteral("2"));
    search(w, 1, Nopok, "cxButton2");
    EXPECT_EQ(text(w, "RPSTP"), QStringLiteral("200.000"));
    type(w, "cxSpinEdit1", QStringLiteral("1"));
    type(w, "datebatasstp", QStringLiteral("20/06/2024"));
    press(w, "btsimpan");
    const QString at = QStringLiteral("NOPOK = %1 AND KE = %2").arg(Nopok);
    // 1 month × 2% × 200,000 = 4,000, stored only on location 2.
    EXPECT_EQ(column(QStringLiteral("sptre"), "BUSTP", at.arg(2)).toInt(), 4000);
    EXPECT_EQ(column(QStringLiteral("sptre"), "HRBSTP", at.arg(2)).toInt(), 20);
    EXPECT_TRUE(column(QStringLiteral("sptre"), "BUSTP", at.arg(1)).isNull());

    messages.clear();
    type(w, "cxke", QStringLiteral("3"));
    // Location 3 has no return, so it is reported as not registered.
    search(w, 1, Nopok, "cxButton2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Referensi belum terdaftar...!!!")});
}

} // namespace
