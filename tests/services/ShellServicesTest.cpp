/*
 * Runs the shell's services against the main window and data module set up by MainWindowTest.
 * ConnectDatabase reads the settings file and opens both the record and login connections, or
 * throws DbError. SaveHistory adds an audit row, and IsFormOpen and CloseOtherForms act on windows
 * shown through Frame. ShowStatus writes a status panel. ServerClock::pin fixes the server time,
 * so stored and displayed dates can be compared exactly.
 */
#include "support/Fixtures.h"

#include "app/UformUtama.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WorkWindow.h"
#include "services/Settings.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QMdiArea>
#include <QPointer>

using namespace platform::ui;
using platform::db::Connection;

namespace {

// The shell's services, with the main window and the data module they serve.
class ShellServicesTest : public testsupport::MainWindowTest {};

TEST_F(ShellServicesTest, ConnectDatabaseConnectsBothAndShowsTheServerDate)
{
    // Panel 3 shows the pinned server date as weekday, day, month name and year, so it must be
    // pinned before connecting.
    platform::db::ServerClock::pin(QDateTime(QDate(2026, 12, 12), QTime(10, 30)));
    ConnectDatabase();
    EXPECT_TRUE(Connection::record().isConnected());
    EXPECT_TRUE(Connection::login().isConnected());
    // Both connections are opened with the same parameters.
    EXPECT_EQ(Connection::record().params(), Connection::login().params());
    EXPECT_EQ(main->statusPanelText(0), QStringLiteral("Koneksi Berhasil"));
    EXPECT_EQ(main->statusPanelText(3), QStringLiteral("Tanggal Server :Sabtu, 12 Desember 2026"));
    EXPECT_EQ(shellState().DataPath, appPath() + QStringLiteral("DataAplikasi/"));
}

TEST_F(ShellServicesTest, UnreachableServerLeavesNothingConnectedAndTheStatusUnchanged)
{
    // Nothing listens on port 1 of the loopback address, so connecting fails. Neither connection
    // may stay open, and panel 0 keeps its not-logged-in text.
    ConnectionSettings s{QStringLiteral("127.0.0.1:1"), QStringLiteral("db"), QStringLiteral("u"), QStringLiteral("p"),
                         QString()};
    ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    EXPECT_THROW(ConnectDatabase(), platform::db::DbError);
    EXPECT_FALSE(Connection::record().isConnected());
    EXPECT_FALSE(Connection::login().isConnected());
    EXPECT_EQ(main->statusPanelText(0), QStringLiteral("Belum Login"));
}

TEST_F(ShellServicesTest, SaveHistoryStoresServerTimeAndTextsIntact)
{
    // The moment includes seconds, so the later equality shows the entry time is stored without
    // truncation.
    const QDateTime moment(QDate(2026, 3, 10), QTime(8, 15, 42));
    platform::db::ServerClock::pin(moment);
    // Apostrophes and a doubled space must be stored verbatim, neither trimmed nor broken by SQL
    // quoting.
    SaveHistory(QStringLiteral("SPTPD 03/2026 NOPOK 0000123 O'Neil"), QStringLiteral("d'Artagnan"),
                QStringLiteral("Input Penyetoran  Transfer"));
    platform::db::Query q;
    q.setSql(QStringLiteral("select * from \"tblhistoriproses\""));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asString(QStringLiteral("tblhistoriproses_keterangan")),
              QStringLiteral("SPTPD 03/2026 NOPOK 0000123 O'Neil"));
    EXPECT_EQ(q.asString(QStringLiteral("tblhistoriproses_pengguna")), QStringLiteral("d'Artagnan"));
    EXPECT_EQ(q.asString(QStringLiteral("tblhistoriproses_jenisproses")), QStringLiteral("Input Penyetoran  Transfer"));
    EXPECT_EQ(q.asDateTime(QStringLiteral("tblhistoriproses_tglentry")), moment);
}

TEST_F(ShellServicesTest, SaveHistoryJoinsTheCallersTransaction)
{
    {
        // The transaction is destroyed without commit, and the history row is rolled back with it;
        // SaveHistory does not commit on its own.
        platform::db::Transaction tx(Connection::record());
        SaveHistory(QStringLiteral("batal"), QStringLiteral("op"), QStringLiteral("Input Data"));
    } // the caller's work failed: the audit row goes with it
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tblhistoriproses\"")).toInt(), 0);
    {
        platform::db::Transaction tx(Connection::record());
        SaveHistory(QStringLiteral("jadi"), QStringLiteral("op"), QStringLiteral("Input Data"));
        tx.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tblhistoriproses\"")).toInt(), 1);
}

TEST_F(ShellServicesTest, IsFormOpenAndCloseOtherFormsOnRealWindows)
{
    // The three window kinds behave differently: only one becomes an MDI subwindow, and the modal
    // dialog disables the main window.
    auto *a = new WorkWindow(QStringLiteral("fpendaftaran"), WindowKind::Working);
    auto *b = new WorkWindow(QStringLiteral("fpendataancari"), WindowKind::ModalDialog);
    auto *c = new WorkWindow(QStringLiteral("FormCetakBKU"), WindowKind::Report);
    for (WorkWindow *w : {static_cast<WorkWindow *>(a), static_cast<WorkWindow *>(b), static_cast<WorkWindow *>(c)})
        Frame::show(w);
    EXPECT_FALSE(main->isEnabled()) << "a search dialog disables the main window";
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);

    EXPECT_TRUE(IsFormOpen(QStringLiteral("formutama")));
    EXPECT_TRUE(IsFormOpen(QStringLiteral("fpendaftaran")));
    // Window names are matched case-sensitively.
    EXPECT_FALSE(IsFormOpen(QStringLiteral("Fpendaftaran")));

    QPointer<WorkWindow> pa = a, pb = b, pc = c;
    // The other windows stop counting as open at once, but are deleted only after events are
    // processed; the kept window survives.
    CloseOtherForms(QStringLiteral("FormCetakBKU"));
    EXPECT_FALSE(IsFormOpen(QStringLiteral("fpendaftaran")));
    EXPECT_FALSE(IsFormOpen(QStringLiteral("fpendataancari")));
    EXPECT_TRUE(IsFormOpen(QStringLiteral("FormCetakBKU")));
    EXPECT_TRUE(main->isEnabled());
    testsupport::processEvents();
    EXPECT_TRUE(pa.isNull());
    EXPECT_TRUE(pb.isNull());
    EXPECT_FALSE(pc.isNull());
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    // A name that matches no window closes every work window, but the main window stays open.
    CloseOtherForms(QStringLiteral("no such window"));
    EXPECT_FALSE(IsFormOpen(QStringLiteral("FormCetakBKU")));
    EXPECT_TRUE(IsFormOpen(QStringLiteral("formutama")));
}

TEST_F(ShellServicesTest, ShowStatusWritesTheStatusPanel)
{
    ShowStatus(QStringLiteral("Data tersimpan"));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Data tersimpan"));
    // An empty text clears the panel.
    ShowStatus(QString());
    EXPECT_EQ(main->statusPanelText(1), QString());
}

} // namespace
