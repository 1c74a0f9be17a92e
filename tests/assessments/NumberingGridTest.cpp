#include "AssessmentFixture.h"

#include "assessments/AssessmentOperations.h"
#include "assessments/UnassessedSearch.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Frame.h"
#include "support/SecondWorkstation.h"

using namespace testsupport;

namespace {

class NumberingGridTest : public AssessmentTest {
protected:
    UnassessedSearch *openSearch(const char *entry, const char *name)
    {
        return openFromMenu<UnassessedSearch>(entry, name);
    }
    static AssessmentGrid *grid() { return gridNamed("fpenetapangrid"); }
    QStringList letters(const QString &table)
    {
        platform::db::Query q;
        q.setSql(QStringLiteral(
                     "select NOPOK, NOSKP, NOUSKP, RPSKP, THSKP, BLSKP, HRSKP, THBSKP, BLBSKP, HRBSKP from \"%1\" "
                     "where NOUSKP > 0 order by NOUSKP")
                     .arg(table));
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList parts;
            for (const QString &f : q.fieldNames())
                parts << platform::db::displayText(q.value(f));
            out << parts.join(QLatin1Char(' '));
        }
        return out;
    }
};

TEST_F(NumberingGridTest, GroundwaterBatchIsNumberedFromTheProposalIssuedAndNotFoundAgain)
{
    addRow({"sptibt", 15, 24, 3, 0, 0, nullptr, 200000, 4000});
    addRow({"sptibt", 12, 24, 3, 0, 0, nullptr, 150000, 0});
    addRow({"sptibt", 0, 24, 3, 0, 0, nullptr, 1000, 0});      // never listed
    addRow({"sptibt", 15, 24, 2, 0, 0, nullptr, 9000, 0, 5});  // letter 5 of 2024
    addRow({"sptibt", 12, 23, 3, 0, 0, nullptr, 9000, 0, 40}); // another year's letter

    UnassessedSearch *w = openSearch("ttp1_NotaPerhitungan_PajakAirTanah", "fpenetapanABTcari");
    ASSERT_NE(w, nullptr);
    // The letter date starts at today and gives the due date of the groundwater rule.
    EXPECT_EQ(w->cxDateentryskpt->text(), QStringLiteral("20/06/2024"));
    EXPECT_EQ(w->cxDateBatasSKPD->text(), QStringLiteral("20/07/2024"));
    w->datebulan->setDate(QDate(2024, 3, 1));
    emit w->datebulan->editingFinished();
    EXPECT_EQ(w->enomornota->text(), QStringLiteral("6"));

    // Required fields.
    w->enomornota->clear();
    press(w, "btcari");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nomor Nota harus Terisi...!!!")});
    type(w, "enomornota", QStringLiteral("6"));
    w->cxDateBatasSKPD->clear();
    press(w, "btcari");
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Tanggal Batas SKPd harus Terisi...!!!"));
    setDate(w, "cxDateentryskpt", QDate(2024, 3, 5));
    EXPECT_EQ(w->cxDateBatasSKPD->text(), QStringLiteral("10/04/2024"));
    messages.clear();
    press(w, "btcari");
    processEvents();
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(column(grid(), QStringLiteral("NOPOK")), (QStringList{QStringLiteral("12"), QStringLiteral("15")}));
    EXPECT_EQ(column(grid(), QStringLiteral("NOMOR SKP")), (QStringList{QStringLiteral("6"), QStringLiteral("7")}));

    press(grid(), "btcetak");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        letters(QStringLiteral("sptibt")),
        (QStringList{QStringLiteral("15 5 5 9000 24 5 2 24 5 3"), QStringLiteral("12 6 6 150000 24 3 5 24 4 10"),
                     QStringLiteral("15 7 7 200000 24 3 5 24 4 10"), QStringLiteral("12 40 40 9000 23 5 2 23 5 3")}));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Proses Selesai.....!!!"));
    EXPECT_EQ(column(grid(), QStringLiteral("NOMOR SKP")), (QStringList{QStringLiteral("6"), QStringLiteral("7")}));
    EXPECT_FALSE(grid()->btcetak->isEnabled());

    // The letters, each with its own amount in words (tax + interest).
    press(grid(), "ctkskpd");
    ASSERT_EQ(previews.count(), 1);
    ASSERT_EQ(previews.last().pageCount(), 2);
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Seratus Lima puluh Ribu"), Qt::CaseInsensitive))
        << page(previews.last(), 0).toStdString();
    EXPECT_TRUE(page(previews.last(), 1).contains(QStringLiteral("Dua Ratus Empat Ribu"), Qt::CaseInsensitive))
        << page(previews.last(), 1).toStdString();
    EXPECT_TRUE(page(previews.last(), 1).contains(QStringLiteral("Pabrik Es")));

    // Searched again: nothing of March is left.
    w = openSearch("ttp1_NotaPerhitungan_PajakAirTanah", "fpenetapanABTcari");
    w->datebulan->setDate(QDate(2024, 3, 1));
    emit w->datebulan->editingFinished();
    EXPECT_EQ(w->enomornota->text(), QStringLiteral("8"));
    press(w, "btcari");
    processEvents();
    EXPECT_EQ(grid()->rowCount(), 0);
}

TEST_F(NumberingGridTest, AdvertisementIncidentalListsEveryKindButPermanentAndTellsKindsApart)
{
    addRow({"sptre", 12, 24, 6, 3, 1, "I", 50000});
    addRow({"sptre", 12, 24, 6, 3, 1, "M", 70000}); // same key but the kind
    addRow({"sptre", 15, 24, 6, 0, 0, "U", 10000}); // no location
    addRow({"sptre", 20, 24, 0, 0, 2, "T", 90000});
    addRow({"sptre", 150000, 24, 6, 3, 1, "I", 1});
    addRow({"sptre", 20, 23, 0, 0, 2, "T", 90000, 0, 31}); // the proposal counts this year's letters only

    UnassessedSearch *w = openSearch("ttp1_NotaPerhitungan_PajakReklame", "fpenetapanreklamecari");
    ASSERT_NE(w, nullptr);
    w->KODE->setCurrentText(QStringLiteral("I"));
    EXPECT_EQ(w->enomornota->text(), QStringLiteral("1"));
    EXPECT_EQ(w->cxDateBatasSKPD->text(), QStringLiteral("21/06/2024"));
    w->KODE->setCurrentText(QStringLiteral("T"));
    EXPECT_EQ(w->cxDateBatasSKPD->text(), QStringLiteral("22/07/2024")); // 20 July is a Saturday
    w->KODE->setCurrentText(QStringLiteral("I"));
    press(w, "btcari");
    processEvents();
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(column(grid(), QStringLiteral("KDRE")),
              (QStringList{QStringLiteral("U"), QStringLiteral("I"), QStringLiteral("M")}));

    // Unticking the location-less row removes it alone and renumbers the rest.
    grid()->setTick(0, false);
    processEvents();
    EXPECT_EQ(column(grid(), QStringLiteral("KDRE")), (QStringList{QStringLiteral("I"), QStringLiteral("M")}));
    EXPECT_EQ(column(grid(), QStringLiteral("NOMOR SKP")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    press(grid(), "btcetak");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"sptre\" where KDRE = 'I' and NOPOK = 12")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"sptre\" where KDRE = 'M' and NOPOK = 12")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select RPSKP from \"sptre\" where KDRE = 'M'")).toLongLong(), 70000);

    // The letters of a code other than T go through the incidental template, tax alone in words.
    press(grid(), "ctkskpd");
    ASSERT_EQ(previews.count(), 1);
    ASSERT_EQ(previews.last().pageCount(), 2);
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("PAJAK REKLAME INSIDENTIL")));
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Lima puluh Ribu"), Qt::CaseInsensitive));
    EXPECT_TRUE(page(previews.last(), 1).contains(QStringLiteral("Tujuh puluh Ribu"), Qt::CaseInsensitive));
}

TEST_F(NumberingGridTest, EntertainmentBatchRefusesNoTickAndClashesAreNamedNotReportedAsDone)
{
    addRow({"spthi", 12, 24, 5, 0, 0, nullptr, 30000});
    addRow({"spthi", 15, 24, 5, 0, 0, nullptr, 40000});
    addRow({"spthi", 20, 24, 5, 0, 0, nullptr, 50000});
    addRow({"spthi", 20, 24, 4, 0, 0, nullptr, 1000, 0, 3}); // letter 3 of 2024

    UnassessedSearch *w = openSearch("ttp1_NotaPerhitungan_PajakHiburan", "fpenetapanHiburancari");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->enomornota->text(), QString()); // typed by the clerk
    w->datebulan->setDate(QDate(2024, 5, 1));
    type(w, "enomornota", QStringLiteral("2"));
    w->cxCheckmanual->setChecked(true);
    press(w, "btcari");
    processEvents();
    ASSERT_NE(grid(), nullptr) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(grid(), QStringLiteral("NOMOR SKP")), (QStringList{QString(), QString(), QString()}));
    press(grid(), "btcetak");
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Belum ada data yang dicentang...!!!"));

    // Ticking a row of a hand-ticked batch takes that row out and numbers the rest.
    grid()->setTick(0, true);
    EXPECT_EQ(column(grid(), QStringLiteral("NOPOK")), (QStringList{QStringLiteral("15"), QStringLiteral("20")}));
    EXPECT_EQ(column(grid(), QStringLiteral("NOMOR SKP")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // An edited number is numbered again on post: no two rows share one.
    grid()->cxGrid1TableView1->item(0, 1)->setText(QStringLiteral("3"));
    EXPECT_EQ(column(grid(), QStringLiteral("NOMOR SKP")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));

    // Number 3 is taken: nothing is issued and the clerk is told which row.
    messages.clear();
    press(grid(), "btcetak");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("Nopok 20")))
        << messages.texts().first().toStdString();
    EXPECT_FALSE(messages.texts().first().contains(QStringLiteral("Nopok 15")));
    EXPECT_NE(main->statusPanelText(1), QStringLiteral("Proses Selesai.....!!!"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"spthi\" where NOUSKP > 0")).toInt(), 1);
    EXPECT_TRUE(grid()->btcetak->isEnabled());
}

// The other workstation's batch from the same proposal: the entertainment
// returns of May 2024 of taxpayers 15 and 20 as letters 1 and 2, its
// transaction held open before it commits.
[[maybe_unused]] const bool peerBatch = secondworkstation::registerJob(
    QStringLiteral("assessmentbatch"), [](qint64, const QString &, const std::function<void()> &beforeCommit) {
        platform::db::Transaction held(platform::db::Connection::record());
        auto key = [](qint64 nopok) { return ReturnKey{QStringLiteral("spthi"), nopok, 24, 5, 0, 0, {}}; };
        const assessments::IssueResult r =
            assessments::IssueAssessments({QDate(2024, 6, 20), QDate(2024, 6, 21), {{key(15), 1}, {key(20), 2}}});
        if (!r.refusal.isEmpty())
            return r.refusal;
        beforeCommit();
        held.commit();
        return QString();
    });

TEST_F(NumberingGridTest, TwoWorkstationsIssuingFromTheSameProposalNeverShareANumber)
{
    addRow({"spthi", 12, 24, 5, 0, 0, nullptr, 30000});
    addRow({"spthi", 15, 24, 5, 0, 0, nullptr, 40000});
    addRow({"spthi", 20, 24, 5, 0, 0, nullptr, 50000});
    UnassessedSearch *w = openSearch("ttp1_NotaPerhitungan_PajakHiburan", "fpenetapanHiburancari");
    ASSERT_NE(w, nullptr);
    w->datebulan->setDate(QDate(2024, 5, 1));
    type(w, "enomornota", QStringLiteral("1"));
    press(w, "btcari");
    processEvents();
    ASSERT_NE(grid(), nullptr);
    ASSERT_EQ(column(grid(), QStringLiteral("NOMOR SKP")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    // The other workstation has issued its batch and not yet committed; this one waits for it.
    secondworkstation::Peer peer(appPath(), 0, QStringLiteral("peer"), 1000, QStringLiteral("assessmentbatch"));
    ASSERT_TRUE(peer.waitUntilHolding());
    press(grid(), "btcetak");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    ASSERT_EQ(messages.texts().size(), 1);
    const QString told = messages.texts().first();
    for (const char *nopok : {"Nopok 12 ", "Nopok 15 ", "Nopok 20 "})
        EXPECT_TRUE(told.contains(QString::fromLatin1(nopok))) << told.toStdString();
    EXPECT_NE(main->statusPanelText(1), QStringLiteral("Proses Selesai.....!!!"));
    // The other workstation's letters stand; nothing of this batch was stored.
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"spthi\" where NOPOK = 15")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select NOUSKP from \"spthi\" where NOPOK = 20")).toInt(), 2);
    EXPECT_TRUE(scalar(QStringLiteral("select NOUSKP from \"spthi\" where NOPOK = 12")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select RPSKP from \"spthi\" where NOPOK = 15")).toLongLong(), 40000);
    // The index refuses a number stored twice even without the check.
    EXPECT_ANY_THROW(exec(QStringLiteral("update \"spthi\" set NOUSKP = 1 where NOPOK = 12")));
}

// The searches narrow by what is given: one taxpayer (the second groundwater
// search), the business district and the entry date (entertainment), the
// street (advertisement). The grid prints the issued batch's notes and list,
// and its "Cari" goes back to the first groundwater search.
TEST_F(NumberingGridTest, SearchesNarrowByTheirFiltersAndTheGridPrintsAndSearchesAgain)
{
    addRow({"sptibt", 12, 24, 3, 0, 0, nullptr, 150000});
    addRow({"sptibt", 15, 24, 3, 0, 0, nullptr, 200000});
    addRow({"sptibt", 15, 24, 4, 0, 0, nullptr, 100000});

    auto *w = openSearch("ttp1_PenetapanAirTanahBerdasarkanNPWP", "fpenetapanABTcariv2");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->enopok, nullptr);
    EXPECT_TRUE(w->cxDateentryspt->isHidden());
    w->datetahun->setDate(QDate(2024, 1, 1));
    type(w, "enomornota", QStringLiteral("1"));
    type(w, "enopok", QStringLiteral("20"));
    press(w, "btcari");
    processEvents();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Data Tidak Ditemukan.. !!!"));
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->rowCount(), 0);

    w = openSearch("ttp1_PenetapanAirTanahBerdasarkanNPWP", "fpenetapanABTcariv2");
    ASSERT_NE(w, nullptr);
    w->datetahun->setDate(QDate(2024, 1, 1));
    type(w, "enomornota", QStringLiteral("1"));
    type(w, "enopok", QStringLiteral("15"));
    messages.clear();
    press(w, "btcari");
    processEvents();
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(column(grid(), QStringLiteral("NOPOK")), (QStringList{QStringLiteral("15"), QStringLiteral("15")}));
    EXPECT_EQ(column(grid(), QStringLiteral("BLP")), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));

    // Nothing issued yet: the prints wait for the batch.
    EXPECT_FALSE(grid()->cxButton1->isEnabled());
    press(grid(), "btcetak");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptibt\" where NOUSKP > 0 and NOPOK = 15")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"sptibt\" where NOUSKP > 0")).toInt(), 2);
    press(grid(), "cxButton1"); // "Cetak Nota"
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(previews.last().pageCount(), 2);
    EXPECT_TRUE(page(previews.last(), 0).contains(QStringLiteral("Pabrik Es")))
        << page(previews.last(), 0).toStdString();
    press(grid(), "btcari"); // "&Cetak Daftar"
    ASSERT_EQ(previews.count(), 2);
    const QString list = page(previews.last(), 0);
    EXPECT_TRUE(list.contains(QStringLiteral("Pabrik Es"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Hotel Mawar")));

    // "Cari" opens the first groundwater search whichever search filled the grid.
    press(grid(), "cxButton3");
    processEvents();
    QWidget *first = platform::ui::Frame::find(QStringLiteral("fpenetapanABTcari"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(grid(), nullptr);
    press(first, "btkeluar");
    processEvents();

    // Entertainment: the business district and the entry date narrow the list.
    exec(QStringLiteral("delete from \"tabkec\""));
    exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (1, 'Utara'), (2, 'Selatan')"));
    exec(QStringLiteral("update \"wpr\" set BKEC = 2 where NOPOK = 20"));
    addRow({"spthi", 12, 24, 5, 0, 0, nullptr, 30000});
    addRow({"spthi", 20, 24, 5, 0, 0, nullptr, 50000});
    exec(QStringLiteral("update \"spthi\" set HRESPT = 5 where NOPOK = 12"));
    const struct {
        const char *district;
        QDate entry;
        QStringList taxpayers;
    } entertainment[] = {
        {nullptr, {}, {QStringLiteral("12"), QStringLiteral("20")}},
        {"Selatan", {}, {QStringLiteral("20")}},
        {nullptr, QDate(2024, 6, 5), {QStringLiteral("12")}},
        {"Selatan", QDate(2024, 6, 5), {}},
    };
    for (const auto &c : entertainment) {
        UnassessedSearch *e = openSearch("ttp1_NotaPerhitungan_PajakHiburan", "fpenetapanHiburancari");
        ASSERT_NE(e, nullptr);
        e->datebulan->setDate(QDate(2024, 5, 1));
        type(e, "enomornota", QStringLiteral("1"));
        if (c.district) {
            ASSERT_TRUE(e->cxLookupComboBox1->choose(QString::fromLatin1(c.district)));
        }
        if (c.entry.isValid())
            setDate(e, "cxDateentryspt", c.entry);
        press(e, "btcari");
        processEvents();
        ASSERT_NE(grid(), nullptr);
        EXPECT_EQ(column(grid(), QStringLiteral("NOPOK")), c.taxpayers) << (c.district ? c.district : "");
    }

    // Advertisement: the street.
    exec(QStringLiteral("delete from \"tabjalan\""));
    exec(QStringLiteral("insert into \"tabjalan\" (KODE, NMJLN) values (7, 'Jl. Merdeka'), (8, 'Jl. Pahlawan')"));
    addRow({"sptre", 12, 24, 0, 0, 1, "T", 70000});
    addRow({"sptre", 15, 24, 0, 0, 2, "T", 80000});
    exec(QStringLiteral("update \"sptre\" set KDJLN = 8 where NOPOK = 15"));
    UnassessedSearch *a = openSearch("ttp1_NotaPerhitungan_PajakReklame", "fpenetapanreklamecari");
    ASSERT_NE(a, nullptr);
    a->datetahun->setDate(QDate(2024, 1, 1));
    type(a, "enomornota", QStringLiteral("1"));
    ASSERT_TRUE(a->cxLookupComboBox1->choose(QStringLiteral("Jl. Pahlawan")));
    press(a, "btcari");
    processEvents();
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(column(grid(), QStringLiteral("NOPOK")), QStringList{QStringLiteral("15")});
    EXPECT_EQ(grid()->lblkodejalan->text(), QStringLiteral("Jl. Pahlawan"));
}

} // namespace
