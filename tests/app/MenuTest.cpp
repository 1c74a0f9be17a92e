#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/MainMenu.h"
#include "app/MenuTable.h"
#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "platform/db/Query.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WorkWindow.h"
#include "services/OpenChildWindow.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

#include <map>

using namespace platform::ui;
using platform::db::Query;
using testsupport::child;
using testsupport::grantEveryRight;
using testsupport::reachable;

namespace {

// A small window standing in for a real one: its named controls (a combo box
// for the basis document, queries for "ZQ..." names, labels for the rest) and
// an edit "typed" that holds what the operator typed.
class StandIn : public WorkWindow {
public:
    // Controls are built by name prefix: ZQ names become Query objects, combo-box names become
    // combos holding four document kinds, and every other name becomes a label reading "layout
    // text", so a test can tell a control an entry left alone from one it wrote.
    StandIn(const QString &name, WindowKind kind, const QStringList &controls) : WorkWindow(name, kind)
    {
        auto *layout = new QVBoxLayout(this);
        // The edit goes in first and is how tests tell a reused window, whose typed text survives,
        // from a rebuilt one, whose edit is empty.
        auto *typed = new QLineEdit(this);
        typed->setObjectName(QStringLiteral("typed"));
        layout->addWidget(typed);
        for (const QString &name : controls) {
            if (name.startsWith(QLatin1String("ZQ"))) {
                (new Query(this))->setObjectName(name);
                continue;
            }
            QWidget *w;
            if (name.startsWith(QLatin1String("cxComboBox")) || name.startsWith(QLatin1String("cxDBComboBox"))) {
                auto *combo = new QComboBox(this);
                // The first item, SPTPD, is current by default, so an entry that selects another
                // kind such as SKPD shows as a change.
                combo->addItems({QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("STPD"),
                                 QStringLiteral("SKPDKB")});
                w = combo;
            } else {
                w = new QLabel(QStringLiteral("layout text"), this);
            }
            w->setObjectName(name);
            layout->addWidget(w);
        }
    }
};

struct StandInWindow {
    const char *windowClass;
    WindowKind kind;
    const char *controls;
};

// The windows that the tests register in place of the real ones.
const StandInWindow standIns[] = {
    {"TFormEntrySetoranPajakv2", WindowKind::Working, "lblnmtabel,cxComboBox1,lblnamaform,cxhari,datehari,Label15"},
    {"TFormSimulasiSetoranPajakv2", WindowKind::Working, "lblnmtabel,cxComboBox1,lblnamaform,cxhari,datehari,Label15"},
    {"TFormEntrySetoranPajakTransferAdmin", WindowKind::Working,
     "lblnmtabel,cxComboBox1,lblnamaform,cxDBCurrencyEdit10"},
    {"TFormPendataanHotel", WindowKind::Working, "lblnamaform"},
    {"TFormPendataanRumahmakan", WindowKind::Working, "lblnamaform"},
    {"TFormEntrySetoranLain", WindowKind::Working, "lblnamaform,cxMaskEdit2,ENOPOK"},
    {"TFormSalinSPT", WindowKind::Working, "cxButton1,btteguransemua"},
    {"TFormEntrySetoranBankBPDsewaaset", WindowKind::Working, ""},
    {"Tformoperator", WindowKind::Working, ""},
    {"Tfpendaftarancari", WindowKind::ModalDialog, "lblpenanda"},
    {"Tfadminpenghapusancari", WindowKind::ModalDialog, ""},
    {"TFormcetakrealisasiBPD", WindowKind::Report, "DBLookupPetugas,Lblpetugas"},
    {"TFormCetakSTSHarian", WindowKind::Report, ""},
    {"TFormcetakkartudata", WindowKind::Report,
     "ZQjenispajak,ZQsubjenispajak,btreset,Label21,Label22,Edit17,ComboBox1,Label5,DBLookupComboBox4"},
};

// The menu with stand-ins registered before the main window is shown, as the
// real windows are registered before the program starts.
class MenuTest : public testsupport::MainWindowTest {
protected:
    // Registration has to come before the base SetUp, since the main window consults the registry
    // as it is built, and an entry whose window is missing from the registry stays unavailable.
    void SetUp() override
    {
        for (const StandInWindow &standIn : standIns) {
            const QString cls = QString::fromLatin1(standIn.windowClass);
            const WindowKind kind = standIn.kind;
            const QStringList controls =
                QString::fromLatin1(standIn.controls).split(QLatin1Char(','), Qt::SkipEmptyParts);
            // setWindow hands back the factory it replaced, kept per class for TearDown. The
            // lambda captures class, kind and controls by value, so every call builds a fresh
            // StandIn named after the class minus its leading T, for example TFormPendataanHotel
            // becomes FormPendataanHotel.
            m_previous[cls] = WindowRegistry::setWindow(
                cls, [cls, kind, controls] { return new StandIn(cls.mid(1), kind, controls); });
        }
        // The report designer command is swapped for a counter so Setting Report can be checked
        // without running any designer.
        m_previousDesigner = WindowRegistry::setCommand(QStringLiteral("SettingReport"), [this] { ++designerRuns; });
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The base teardown runs before the registrations are put back, the reverse of SetUp.
        MainWindowTest::TearDown();
        for (auto &[cls, factory] : m_previous)
            WindowRegistry::setWindow(cls, factory);
        WindowRegistry::setCommand(QStringLiteral("SettingReport"), m_previousDesigner);
    }

    // An entry by its captions from the menu bar down, joined by ">".
    QAction *at(const QString &path)
    {
        // Each caption must match an entry's text exactly, spaces included, as the Aplikasi
        // caption carries padding. The walk goes into the found entry's submenu; an entry without
        // one leaves an empty level, so any further caption fails, and a caption not found stops
        // the loop with found null. When two entries on one level share a caption, the last one
        // wins.
        QList<QAction *> level = main->menuBar()->actions();
        QAction *found = nullptr;
        for (const QString &caption : path.split(QLatin1Char('>'))) {
            found = nullptr;
            for (QAction *a : level)
                if (a->text() == caption)
                    found = a;
            if (!found)
                break;
            level = found->menu() ? found->menu()->actions() : QList<QAction *>();
        }
        // A missing path is recorded as a non-fatal failure and null is still returned to the
        // caller.
        EXPECT_NE(found, nullptr) << "no entry " << path.toStdString();
        return found;
    }
    // Chooses an entry by its captions as the operator does; fails when it cannot be reached.
    void choose(const QString &path) { testsupport::chooseEntry(at(path)); }
    void closeAll()
    {
        // Passing the main window's own name closes every window but the main one; the event pass
        // lets closed windows finish going before the next lookup.
        CloseOtherForms(main->objectName());
        testsupport::processEvents();
    }
    static QString typed(WorkWindow *w) { return child<QLineEdit>(w, QStringLiteral("typed"))->text(); }
    // A combo box reports its current item; anything else is read through its text property, and a
    // control that is missing or has no such property yields an empty string.
    static QString text(WorkWindow *w, const char *name)
    {
        QObject *o = child<QObject>(w, QString::fromLatin1(name));
        if (auto *combo = qobject_cast<QComboBox *>(o))
            return combo->currentText();
        return o ? o->property("text").toString() : QString();
    }
    // isHidden reports an explicit hide, which unlike isVisible does not depend on the window
    // being on screen.
    static bool hidden(WorkWindow *w, const char *name)
    {
        return child<QWidget>(w, QString::fromLatin1(name))->isHidden();
    }

    int designerRuns = 0;

private:
    // The factories SetUp replaced, keyed by class name, restored in TearDown.
    std::map<QString, WindowRegistry::Factory> m_previous;
    WindowRegistry::Command m_previousDesigner;
};

// Every entry of the menu bar, one line per entry that holds no submenu: its
// captions from the top, a rights-controlled entry marked "=name" and an
// entry that is held but never shown marked "!hidden".
const char *const expectedMenu[] = {
    " Aplikasi      >Pengaturan",
    " Aplikasi      >Login",
    " Aplikasi      >Logout",
    " Aplikasi      >Ubah Password User",
    " Aplikasi      >Buku Panduan",
    " Aplikasi      >Keluar",
    "Admin>Operator=ad1",
    "Admin>Tabel Referensi=ad2>Kecamatan dan Kelurahan",
    "Admin>Tabel Referensi=ad2>Target Rekening Tahunan ",
    "Admin>Backup Database=ad3",
    "Admin>Query Data=ad5",
    "Admin>Setting Report",
    "Admin>Super Admin>Menu Edit Super Admin",
    "Admin>Super Admin>Edit Setoran Tanpa Ketetapan",
    "Admin>Super Admin>Pembatalan Pembayaran SKPDKB",
    "Admin>Super Admin>Edit Nilai Penyetoran>Pajak Hotel Transfer",
    "Admin>Super Admin>Edit Nilai Penyetoran>Pajak Restoran Transfer",
    "Admin>Super Admin>Edit Nilai Penyetoran>Pajak Hiburan Transfer",
    "Admin>Super Admin>Edit Nilai Penyetoran>Pajak Parkir Transfer",
    "Admin>Super Admin>Edit Nilai Penyetoran>Pajak BPHTB",
    "Pendaftaran dan Pendataan>Pendaftaran=pdp1>Entry Pendaftaran WP Pribadi",
    "Pendaftaran dan Pendataan>Pendaftaran=pdp1>Entry Pendaftaran WP Badan",
    "Pendaftaran dan Pendataan>Pendaftaran=pdp1>Ubah Data Pendaftaran",
    "Pendaftaran dan Pendataan>Pendaftaran=pdp1>Cetak Kartu NPWP dan Pengukuhan",
    "Pendaftaran dan Pendataan>Pendaftaran=pdp1>Menu Daftar WP/WR>Daftar Induk WP/WR",
    "Pendaftaran dan Pendataan>Pendaftaran=pdp1>Ubah Status WP",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Hotel",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Restoran",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Hiburan",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Parkir",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak BPHTB",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Air Tanah",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Burung Walet",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Pajak Reklame Tetap",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Pajak Reklame Insidentil",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Pajak Reklame (Perda Tahun "
    "2016)>Pajak Reklame Tetap (Perda Tahun 2016)",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Pajak Reklame (Perda Tahun "
    "2016)>Pajak Reklame insidentil (Perda Tahun 2016)",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Pajak Reklame (Perda Tahun "
    "2016)>Pajak Reklame Kendaraan, Selebaran,dll",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Entry Sewa Aset>Sewa Aset Tetap",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Entry Sewa Aset>Sewa Aset "
    "Insidentil",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Entry Sewa Aset>Sewa Aset Non "
    "Lelang (Harian)",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Entry Jaminan Bongkar>Entry "
    "Jabong Tetap",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Entry Jaminan Bongkar>Entry "
    "Jabong Insidentil",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Entry Jaminan Bongkar>Entry "
    "Jabong Semi Permanen",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Jatuh Tempo Perjenis",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Pajak Reklame Kendaraan, "
    "Selebaran,dll",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Reklame Sosial>Pajak Reklame "
    "Tetap Sosial",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Reklame Sosial>Pajak Reklame "
    "Insidentil Sosial",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Pajak Reklame>Reklame Sosial>Pajak Reklame "
    "Kendaraan, Selebaran ,dll Sosial",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Surat Pemberitahuan>Edit  Data SPT",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Kartu Data>Pajak Non Reklame",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Kartu Data>Pajak Reklame",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Menu Daftar WP/WR>Cetak Rekap WP",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Salin Dari Bulan Sebelumnya",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Cetak Surat Teguran",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Entry Teguran SPTPD >Pajak Hotel",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Entry Teguran SPTPD >Pajak Rumah Makan",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Entry Teguran SPTPD >Pajak Hiburan",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Entry Teguran SPTPD >Pajak Parkir",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Salin dan Cetak Peringatan Pajak>Entry Teguran SPTPD >Pajak Air Tanah",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Cetak Reklame Jatuh Tempo",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Check Data Per-WP  Per-Tahun",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Cetak Daftar Jabong Reklame",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Cetak Daftar Pemberitahuan Izin Reklame",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Cetak Daftar Sewa Aset",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Cetak Daftar Omset Tahunan",
    "Pendaftaran dan Pendataan>Pendataan=pdp2>Ubah Status WP aktif/non-aktif",
    "Pendaftaran dan Pendataan>Keringanan=pdp3!hidden",
    "Pendaftaran dan Pendataan>Jaminan Bongkar=pdp4!hidden",
    "Penetapan>Penghitungan=ttp1>Nota Perhitungan>Pajak Hiburan",
    "Penetapan>Penghitungan=ttp1>Nota Perhitungan>Pajak Reklame",
    "Penetapan>Penghitungan=ttp1>Nota Perhitungan>Pajak Air Tanah",
    "Penetapan>Penghitungan=ttp1>Cetak Ulang Ketetapan",
    "Penetapan>Penghitungan=ttp1>Edit Ketetapan dan Pembatalan SKPD",
    "Penetapan>Penghitungan=ttp1>Keringanan Pajak>Keringanan Pajak Reklame>Reklame Tetap",
    "Penetapan>Penghitungan=ttp1>Keringanan Pajak>Keringanan Pajak Reklame>Reklame Insidental",
    "Penetapan>Penghitungan=ttp1>Keringanan Pajak>Keringanan Pajak Air Tanah",
    "Penetapan>Penghitungan=ttp1>Keringanan Pajak>Keringanan Pajak Hiburan",
    "Penetapan>Penghitungan=ttp1>Keringanan Pajak>Keringanan Sewa Aset>Sewa Aset Tetap",
    "Penetapan>Penghitungan=ttp1>Keringanan Pajak>Keringanan Sewa Aset>Sewa Aset Insidentil",
    "Penetapan>Penghitungan=ttp1>Cetak Sewa Aset",
    "Penetapan>Penghitungan=ttp1>Cetak Jabong",
    "Penetapan>Penghitungan=ttp1>Cetak Daftar Jabong",
    "Penetapan>Penghitungan=ttp1>Cetak Daftar Sewa Aset",
    "Penetapan>Penghitungan=ttp1>Penetapan SKPD Susulan>Pajak Reklame Tetap",
    "Penetapan>Penghitungan=ttp1>Penetapan SKPD Susulan>Pajak Reklame Insidentil",
    "Penetapan>Penghitungan=ttp1>Daftar Kartu Data>Pajak Non Reklame",
    "Penetapan>Penghitungan=ttp1>Daftar Kartu Data>Pajak Reklame",
    "Penetapan>Penghitungan=ttp1>Daftar WP / WR",
    "Penetapan>Penghitungan=ttp1>Daftar SKPD ABT  belum di cetak",
    "Penetapan>Penghitungan=ttp1>Daftar SKPD Untuk Mail Merge",
    "Penetapan>Penghitungan=ttp1>Penetapan Air Tanah Berdasarkan NPWP",
    "Penetapan>Penghitungan=ttp1>Rekap Kendali Air Tanah",
    "Penetapan>Penghitungan=ttp1>Rekap Realisasi SKPD ",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDKB>Pajak Hotel",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDKB>Pajak Restoran",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDKB>Pajak Hiburan",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDKB>Pajak Parkir",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDKB>Pajak Air Tanah",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDKB>Daftar SKPDKB",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>Angsuran=ttp5>Pajak Hotel",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>Angsuran=ttp5>Pajak Restoran",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>Angsuran=ttp5>Pajak Hiburan",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>Angsuran=ttp5>Pajak Parkir",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>Angsuran=ttp5>Daftar Angsuran",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>Pajak Hotel",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>Pajak Restoran",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>Pajak Hiburan",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>Pajak Parkir",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>Pajak Walet",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>Pajak ABT",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPD Nihil>daftar SKPD Nihil",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>Pajak Hotel",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>Pajak Restoran",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>Pajak Hiburan",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>Pajak Pakrir",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>Pajak Air Tanah",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>BPHTB",
    "Penetapan>Penerbitan=ttp2>Penerbitan Pajak>SKPDLB>Daftar SKPDLB",
    "Penetapan>Penerbitan=ttp2>Daftar WP/WR",
    "Penetapan>Menu SPT=ttp3>Pajak Hotel",
    "Penetapan>Menu SPT=ttp3>Pajak Restoran",
    "Penetapan>Menu SPT=ttp3>Pajak Hiburan",
    "Penetapan>Menu SPT=ttp3>Pajak Parkir",
    "Penetapan>Menu SPT=ttp3>Pajak Reklame>Reklame Tetap",
    "Penetapan>Menu SPT=ttp3>Pajak Reklame>Reklame Insidentil",
    "Penetapan>Check Data WP/WR pertahun>Check Data Per-WP  Per-Tahun",
    "Penetapan>Check Data WP/WR pertahun>Check Data WP/WR Pertahunv2",
    "Penetapan>Buku Kendali SKPD",
    "Penetapan>Kartu Data Penetapan",
    "Penetapan>Cetak Ketetapan By Tanggal",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Hotel",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Restoran",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Hiburan",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Reklame Tetap",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Reklame Insidentil",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Parkir",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak BPHTB",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Air Tanah",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Setoran Pajak Burung Walet",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entri Angsuran Pajak",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak Hotel Khusus Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak Rumah Makan Khusus Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak BPHTB Setoran Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak Hiburan Khusus Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak Parkir Khusus Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak Air Tanah Khusus Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Khusus Denda>Pajak Burung Walet Khusus Denda",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Cetak Daftar Setoran WP/WR",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entry Setoran BKP ke BPD",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entry Setoran Lain-lain",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Entry Setoran Tanpa Ketetapan",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Cetak Setoran ke Bank s/d hari ini",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran PBB",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran PPJ",
    "Penyetoran (BKP)>Setoran Pajak Langsung=str1>Setoran Sewa Aset MOU",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Hotel",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Restoran",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Hiburan",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Reklame Tetap",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Reklame Insidentil",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Parkir",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak BPHTB",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Air Tanah",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pajak Angsuran Transfer",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda Hotel",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda Rumah Makan",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda BPHTB",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda Hiburan",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda Parkir",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda Air Tanah",
    "Penyetoran (BKP)>Setoran Pajak Transfer=str2>Pembayaran Pajak Khusus Denda>Penyetoran Khusus Denda Burung Walet",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Laporan Harian BKP (s/d Hari ini)",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Buku Kas Umum (BKU) Harian",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Buku Kas Umum (BKU) Bulanan",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Laporan Per Ayat Per bulan",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Laporan Obyek Rinci Jabong",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Laporan Realisasi Penerimaan BKP",
    "Penyetoran (BKP)>Buku/Daftar Setoran=str3>Cetak Rekap Penerimaan Per-Ayat Pajak",
    "Penyetoran (BKP)>Entry Kekurangan Setoran BKP=str4",
    "Penyetoran (BKP)>Validasi Jabong=str5>Validasi Jabong Tetap",
    "Penyetoran (BKP)>Validasi Jabong=str5>Validasi Jabong Insidental",
    "Penyetoran (BKP)>Validasi Sewa Aset=str6>Reklame Tetap",
    "Penyetoran (BKP)>Validasi Sewa Aset=str6>Reklame Insidentil",
    "Penyetoran (BKP)>Ketikan BG=str7",
    "Penyetoran (BKP)>Check Data Per-WP  Per-Tahun",
    "Penyetoran (BKP)>Menu Daftar WP/WR",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Cetak Buku Jenis",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Cetak Rekap Penerimaan Per-Jenis",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Cetak Daftar Setoran WP/WR",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Realisasi Penerimaan Pajak Daerah",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Realisasi Penerimaan Pajak Detail",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Check Data WP Per-Tahun V2",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Laporan Harian Bendahara Penerima",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Laporan Bulanan Bendahara Penerima",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Persentase Realisasi Penerimaan",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Realisasi Penerimaan Pajak",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Realisasi Tunggakan Pajak",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Cetak Kartu Kendali",
    "Pembukuan dan  Pelaporan>Pembukuan=bk1>Cetak Laporan realisasi penerimaan Pendapatan",
    "Pembukuan dan  Pelaporan>Pelaporan=bk2!hidden",
    "Penagihan>Surat Teguran=tgh1>Teguran SKPD Reklame",
    "Penagihan>Surat Teguran=tgh1>Teguran Pajak Air Tanah",
    "Penagihan>Surat Teguran=tgh1>Teguran SKPDKB",
    "Penagihan>Surat Teguran=tgh1>Teguran Tunggakan SKPD sebelum 2013",
    "Penagihan>Surat Teguran=tgh1>Laporan Tunggakan Pajak Reklame",
    "Penagihan>Surat Tagihan=tgh2>Pajak Hotel",
    "Penagihan>Surat Tagihan=tgh2>Pajak Restoran",
    "Penagihan>Surat Tagihan=tgh2>Pajak Hiburan",
    "Penagihan>Surat Tagihan=tgh2>Pajak Reklame>Pajak Reklame Tetap",
    "Penagihan>Surat Tagihan=tgh2>Pajak Reklame>Pajak Reklame Insidentil",
    "Penagihan>Surat Tagihan=tgh2>Pajak Parkir",
    "Penagihan>Surat Tagihan=tgh2>Pajak Air Tanah",
    "Penagihan>Surat Tagihan=tgh2>Pajak BPHTB",
    "Penagihan>Surat Tagihan=tgh2>Cetak Surat Teguran",
    "Penagihan>Daftar Ketetapan=tgh3!hidden",
    "Penagihan>Daftar Setoran=tgh4!hidden",
    "Penagihan>Daftar Tunggakan=tgh5",
    "Penagihan>Daftar Tunggakan Sebelum 2012",
    "Penagihan>Daftar WP/WR=tgh6!hidden",
    "Penagihan>Daftar Buku Kendali=tgh7",
    "Penagihan>Daftar Buku Kendali SKPD-A",
    "Penagihan>Daftar Buku Kendali SKPDKB",
    "Penagihan>Daftar Piutang",
    "Penagihan>Setoran Harian=tgh8",
    "Penagihan>Lihat Setoran Reklame=tgh9!hidden",
    "Penagihan>Check Data Per-WP  Per-Tahun",
    "Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Hotel",
    "Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Restoran",
    "Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Parkir",
    "Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Hiburan",
    "Penagihan>Simulasi Perhitungan Angsuran",
    "Setoran Pajak (BPD)>Entry Setoran Pajak=bpd1",
    "Setoran Pajak (BPD)>Entry Setoran Pajak v2=bpd2",
    "Setoran Pajak (BPD)>Entri Setoran Khusus Denda",
    "Setoran Pajak (BPD)>Validasi Penerimaan Jabong=bpd3",
    "Setoran Pajak (BPD)>Validasi Sewa Aset=bpd4",
    "Setoran Pajak (BPD)>Cetak Laporan Realisasi Penerimaan=bpd5",
    "Setoran Pajak (BPD)>Cetak Laporan Harian Per User",
    "Setoran Pajak (BPD)>Cetak STS harian",
};

// Builds one line per leaf: the parent path, ">" and the caption, with "=name" added at the level
// of a rights entry, so a rights submenu marks every line below it, as in "Admin>Tabel
// Referensi=ad2>Kecamatan dan Kelurahan". Submenus recurse; a leaf whose action is not visible
// gets "!hidden", while submenus themselves are not checked for visibility here.
void walk(QMenu *menu, const QString &path, QStringList &lines)
{
    const QSet<QString> rights(MainMenu::rightsControlledEntries().begin(), MainMenu::rightsControlledEntries().end());
    for (QAction *a : menu->actions()) {
        QString line = path + QLatin1Char('>') + a->text();
        if (rights.contains(a->objectName()))
            line += QLatin1Char('=') + a->objectName();
        if (a->menu())
            walk(a->menu(), line, lines);
        else
            lines << line + (a->isVisible() ? QString() : QStringLiteral("!hidden"));
    }
}

TEST_F(MenuTest, TheMenuHoldsEveryEntryInItsPlace)
{
    QStringList lines;
    for (QAction *top : main->menuBar()->actions()) {
        EXPECT_TRUE(top->isVisible());
        // Each path starts at the top-level caption, and only its leaves produce lines.
        walk(top->menu(), top->text(), lines);
    }
    QStringList expected;
    for (const char *line : expectedMenu)
        expected << QString::fromUtf8(line);
    // Comparing the two lists as one joined text makes a mismatch show as a diff of the whole
    // menu; order counts, so moving an entry fails as surely as renaming it.
    EXPECT_EQ(lines.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    QStringList tops;
    for (QAction *top : main->menuBar()->actions())
        tops << top->objectName();
    // The top-level object names are pinned in menu-bar order as well.
    EXPECT_EQ(tops.join(QLatin1Char(' ')),
              QStringLiteral("Maplikasi Madmin Mpdp MPenetapan MPenyetoran Mbukulapor Mpenagihan Mbpd"));

    // Held by the main window but in no menu.
    for (const char *name : {"ttp4", "ttp6"}) {
        QAction *a = main->menuEntry(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        // No associated objects means no menu or toolbar holds the action, though the main window
        // can still find it by name.
        EXPECT_TRUE(a->associatedObjects().isEmpty()) << name;
    }
    EXPECT_EQ(main->menuEntry(QStringLiteral("ttp4"))->text(), QStringLiteral("Daftar WP/WR"));
    EXPECT_EQ(main->menuEntry(QStringLiteral("ttp6"))->text(), QStringLiteral("Cetak Daftar SPT"));

    // Every entry has a name of its own, so the rights and the tests find it.
    QSet<QString> names;
    // Every MenuTable row name must be unique and must match exactly one QAction under the main
    // window, so a row without its action, or one name given twice, fails here.
    for (const MenuTable::Row &row : MenuTable::rows()) {
        EXPECT_FALSE(names.contains(row.name)) << row.name.toStdString();
        names.insert(row.name);
        EXPECT_EQ(main->findChildren<QAction *>(row.name).size(), 1) << row.name.toStdString();
    }
}

TEST_F(MenuTest, BeforeLoginOnlyTheEntriesOutsideTheRightsGroupsWork)
{
    // No rights have been granted, yet this works: the simulation entries are outside the rights
    // groups.
    choose(QStringLiteral("Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Hotel"));
    WorkWindow *simulation = Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2"));
    ASSERT_NE(simulation, nullptr);
    EXPECT_EQ(text(simulation, "lblnamaform"), QStringLiteral("Form Simulasi Setoran Pajak Hotel"));

    // Choosing this report closes the simulation window that was open before.
    choose(QStringLiteral("Setoran Pajak (BPD)>Cetak STS harian"));
    EXPECT_NE(Frame::find(QStringLiteral("FormCetakSTSHarian")), nullptr);
    EXPECT_EQ(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);

    // Entries under rights groups cannot be reached before rights are granted, whichever menu bar
    // group they sit in.
    EXPECT_FALSE(reachable(at(QStringLiteral("Penyetoran (BKP)>Setoran Pajak Langsung>Entri Setoran Pajak Hotel"))));
    EXPECT_FALSE(reachable(at(QStringLiteral("Setoran Pajak (BPD)>Entry Setoran Pajak"))));
    // Outside the rights groups as well.
    EXPECT_TRUE(reachable(at(QStringLiteral("Penagihan>Simulasi Perhitungan Angsuran"))));
    // No action: usable, does nothing.
    choose(QStringLiteral(" Aplikasi      >Buku Panduan"));
    EXPECT_NE(Frame::find(QStringLiteral("FormCetakSTSHarian")), nullptr);
}

TEST_F(MenuTest, RightsAndMissingWindowsCombineWhateverTheOrder)
{
    // A program without the control books: their entries are not offered.
    const WindowRegistry::Factory controlBook = WindowRegistry::setWindow(QStringLiteral("TFormcetakBukukendali"), {});
    // Rights are granted before availability is applied; each of the two steps only narrows what
    // the other allows.
    grantEveryRight();
    MainMenu::applyAvailability(main);
    WindowRegistry::setWindow(QStringLiteral("TFormcetakBukukendali"), controlBook);
    EXPECT_TRUE(reachable(at(QStringLiteral("Admin>Operator"))));
    EXPECT_TRUE(reachable(at(QStringLiteral("Penyetoran (BKP)>Setoran Pajak Langsung>Entri Setoran Pajak Hotel"))));
    EXPECT_TRUE(reachable(at(QStringLiteral("Penyetoran (BKP)>Setoran Pajak Langsung>Entri Angsuran Pajak"))));
    EXPECT_TRUE(main->menuEntry(QStringLiteral("bpd1"))->isEnabled()) << "its window is built and granted";
    EXPECT_FALSE(main->menuEntry(QStringLiteral("tgh7"))->isEnabled()) << "its window is not built";
    EXPECT_TRUE(main->menuEntry(QStringLiteral("str1"))->isEnabled()) << "a submenu needs no window";
    EXPECT_TRUE(main->menuEntry(QStringLiteral("ad3"))->isEnabled()) << "an entry without action is granted as it is";
    EXPECT_FALSE(main->menuEntry(QStringLiteral("Mpengaturan"))->isEnabled()) << "availability enables nothing";

    // Logging out takes the granted rights back, so the operator entry is neither enabled nor
    // reachable.
    main->logout();
    EXPECT_FALSE(main->menuEntry(QStringLiteral("ad1"))->isEnabled());
    EXPECT_FALSE(reachable(at(QStringLiteral("Admin>Operator"))));
}

TEST_F(MenuTest, AnEntryChosenTwiceKeepsOrStartsItsWindowAnew)
{
    grantEveryRight();
    const QString payment = QStringLiteral("Penyetoran (BKP)>Setoran Pajak Langsung>Entri Setoran Pajak Hotel");
    choose(payment);
    // A QPointer lets the test see the window deleted once the entry is chosen again.
    QPointer<WorkWindow> first = Frame::find(QStringLiteral("FormEntrySetoranPajakv2"));
    ASSERT_FALSE(first.isNull());
    // A working window is placed inside an MDI sub-window instead of standing on its own.
    EXPECT_NE(qobject_cast<QMdiSubWindow *>(first->parentWidget()), nullptr) << "a working window opens inside";
    EXPECT_EQ(text(first, "lblnmtabel"), QStringLiteral("sptht"));
    EXPECT_EQ(text(first, "cxComboBox1"), QStringLiteral("SPTPD"));
    EXPECT_EQ(text(first, "lblnamaform"), QStringLiteral("Form Entry Setoran Pajak Hotel"));
    EXPECT_FALSE(hidden(first, "cxhari"));
    // Operator input, used below to tell a reused window from a rebuilt one.
    child<QLineEdit>(first, QStringLiteral("typed"))->setText(QStringLiteral("123"));

    // The payment entries pass a Name the window does not have: a fresh window every time.
    choose(payment);
    // Events are processed so the replaced window is actually deleted before the QPointer is
    // checked.
    testsupport::processEvents();
    EXPECT_TRUE(first.isNull());
    WorkWindow *second = Frame::find(QStringLiteral("FormEntrySetoranPajakv2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(typed(second), QString());

    // The hotel return window is found again with its input; the return being entered is dropped.
    const QString hotel = QStringLiteral("Pendaftaran dan Pendataan>Pendataan>Menu Surat Pemberitahuan>Pajak Hotel");
    // Choosing a different entry closes the payment window and opens the hotel return window.
    choose(hotel);
    testsupport::processEvents();
    EXPECT_EQ(Frame::find(QStringLiteral("FormEntrySetoranPajakv2")), nullptr) << "another entry closes it";
    QPointer<WorkWindow> hotelWindow = Frame::find(QStringLiteral("FormPendataanHotel"));
    ASSERT_FALSE(hotelWindow.isNull());
    EXPECT_EQ(text(hotelWindow, "lblnamaform"), QStringLiteral("Entry Pendataan Pajak Hotel"));
    child<QLineEdit>(hotelWindow, QStringLiteral("typed"))->setText(QStringLiteral("omzet"));
    child<QLabel>(hotelWindow, QStringLiteral("lblnamaform"))->setText(QStringLiteral("layout text"));
    dm()->ZQpendataan->setSql(QStringLiteral("select * from \"dual\""));
    dm()->ZQpendataan->open();
    // This entry sits in another menu group but reaches the same hotel return window.
    choose(QStringLiteral("Penetapan>Menu SPT>Pajak Hotel"));
    testsupport::processEvents();
    ASSERT_FALSE(hotelWindow.isNull());
    EXPECT_EQ(Frame::find(QStringLiteral("FormPendataanHotel")), hotelWindow.data());
    EXPECT_EQ(typed(hotelWindow), QStringLiteral("omzet"));
    EXPECT_EQ(text(hotelWindow, "lblnamaform"), QStringLiteral("layout text")) << "this entry leaves the title";
    EXPECT_FALSE(dm()->ZQpendataan->isOpen());

    // The restaurant entry passes a Name in another case: it closes its own window too.
    const QString restaurant =
        QStringLiteral("Pendaftaran dan Pendataan>Pendataan>Menu Surat Pemberitahuan>Pajak Restoran");
    // The restaurant entry closes the hotel window like any other entry and opens its own.
    choose(restaurant);
    testsupport::processEvents();
    EXPECT_TRUE(hotelWindow.isNull());
    QPointer<WorkWindow> restaurantWindow = Frame::find(QStringLiteral("FormPendataanRumahmakan"));
    ASSERT_FALSE(restaurantWindow.isNull());
    // Choosing the restaurant entry again deletes its window and builds a fresh one under the same
    // Name.
    choose(restaurant);
    testsupport::processEvents();
    EXPECT_TRUE(restaurantWindow.isNull());
    EXPECT_NE(Frame::find(QStringLiteral("FormPendataanRumahmakan")), nullptr);
}

TEST_F(MenuTest, EntriesWriteTheirArguments)
{
    grantEveryRight();
    struct Case {
        const char *entry;
        const char *window;
        std::vector<std::pair<const char *, const char *>> texts; // control, text ("caption": the title bar)
        std::vector<const char *> hiddenControls;
    };
    const Case cases[] = {
        {"Penyetoran (BKP)>Setoran Pajak Langsung>Entri Setoran Pajak Burung Walet",
         "FormEntrySetoranPajakv2",
         {{"lblnmtabel", "sptbr"}, {"cxComboBox1", "SPTPD"}, {"lblnamaform", "Form Entry Setoran Pajak Burung Walet"}},
         {"cxhari", "datehari", "Label15"}},
        {"Penyetoran (BKP)>Setoran Pajak Langsung>Entri Setoran Pajak Air Tanah",
         "FormEntrySetoranPajakv2",
         {{"lblnmtabel", "sptibt"}, {"cxComboBox1", "SKPD"}},
         {}},
        {"Penyetoran (BKP)>Setoran Pajak Langsung>Setoran PBB",
         "FormEntrySetoranLain",
         {{"cxMaskEdit2", "1-20- 1-20-26-0-0-4-1-1-10-00"}, {"ENOPOK", "2200000"}, {"lblnamaform", "layout text"}},
         {}},
        {"Penyetoran (BKP)>Setoran Pajak Langsung>Entry Setoran Lain-lain",
         "FormEntrySetoranLain",
         {{"lblnamaform", "Form Setoran Lain-lain"}, {"cxMaskEdit2", "layout text"}},
         {}},
        {"Pendaftaran dan Pendataan>Pendataan>Salin dan Cetak Peringatan Pajak>Salin Dari Bulan Sebelumnya",
         "FormSalinSPT",
         {{"caption", "Form Salin SPTPD"}, {"cxButton1", "Proses Salin >>"}},
         {"btteguransemua"}},
        {"Setoran Pajak (BPD)>Validasi Sewa Aset",
         "FormEntrySetoranBankBPDsewaaset",
         {{"caption", "Form Entry Setoran Sewa Aset"}},
         {}},
        {"Penyetoran (BKP)>Menu Daftar WP/WR", "fpendaftarancari", {{"lblpenanda", "4"}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // Every case starts with only the main window open, so Frame::find cannot pick up a window
        // left over from the case before.
        closeAll();
        choose(QString::fromUtf8(c.entry));
        WorkWindow *w = Frame::find(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        for (const auto &[control, value] : c.texts) {
            // The "caption" pseudo-control stands for the window title instead of a child control.
            const QString shown =
                QLatin1String(control) == QLatin1String("caption") ? w->windowTitle() : text(w, control);
            EXPECT_EQ(shown, QString::fromUtf8(value)) << control;
        }
        for (const char *control : c.hiddenControls)
            EXPECT_TRUE(hidden(w, control)) << control;
    }
}

TEST_F(MenuTest, ReportEntriesShowTheirFiltersAndReopenTheirAccountQueries)
{
    connectBoth();
    // Inserts one tblrek account whose leading code parts are fixed and whose AYT and JEN vary,
    // named by NMREK.
    auto account = [this](int ayt, int jen, const char *name) {
        exec(QStringLiteral("insert into \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
                            "NMREK) values (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, :p0, :p1, 0, :p2)"),
             {ayt, jen, QString::fromUtf8(name)});
    };
    account(4, 0, "Pajak Reklame");
    account(4, 62, "Reklame Papan");
    account(4, 70, "Reklame Kain");
    account(4, 5, "Reklame Lama");
    account(1, 0, "Pajak Hotel");
    account(1, 1, "Hotel Bintang");
    grantEveryRight();

    // With the Reklame entry the kinds query holds only the AYT 4, JEN 0 row and the sub-kinds
    // query only the JEN 62 and 70 rows, so the JEN 5 row is left out; sub-kind names come back as
    // "JEN|NMREK".
    choose(QStringLiteral("Pendaftaran dan Pendataan>Pendataan>Menu Kartu Data>Pajak Reklame"));
    QPointer<WorkWindow> report = Frame::find(QStringLiteral("Formcetakkartudata"));
    ASSERT_FALSE(report.isNull());
    // A report window stands as a top-level window, unlike the working windows in the MDI area.
    EXPECT_TRUE(report->isWindow()) << "a report window is a window of its own";
    auto *kinds = child<Query>(report, QStringLiteral("ZQjenispajak"));
    auto *subKinds = child<Query>(report, QStringLiteral("ZQsubjenispajak"));
    ASSERT_EQ(kinds->recordCount(), 1);
    EXPECT_EQ(kinds->asString(QStringLiteral("NMREK")), QStringLiteral("Pajak Reklame"));
    ASSERT_EQ(subKinds->recordCount(), 2);
    QStringList names;
    for (int row = 0; row < subKinds->recordCount(); ++row)
        names << subKinds->valueAt(row, QStringLiteral("NMREK")).toString();
    // Sorted first, since the order of the query rows is not fixed.
    names.sort();
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("62|Reklame Papan,70|Reklame Kain"));
    EXPECT_TRUE(child<QWidget>(report, QStringLiteral("btreset"))->isEnabled());
    EXPECT_FALSE(hidden(report, "DBLookupComboBox4"));

    // The same window, kept open, takes the other entry's texts and filters.
    choose(QStringLiteral("Pendaftaran dan Pendataan>Pendataan>Menu Kartu Data>Pajak Non Reklame"));
    ASSERT_EQ(Frame::find(QStringLiteral("Formcetakkartudata")), report.data());
    ASSERT_EQ(kinds->recordCount(), 1);
    EXPECT_EQ(kinds->asString(QStringLiteral("NMREK")), QStringLiteral("Pajak Hotel"));
    EXPECT_EQ(subKinds->recordCount(), 2) << "every sub-kind of the hotel tax";
    EXPECT_FALSE(child<QWidget>(report, QStringLiteral("btreset"))->isEnabled());
    for (const char *control : {"Label21", "Label22", "Edit17", "ComboBox1", "Label5", "DBLookupComboBox4"})
        EXPECT_TRUE(hidden(report, control)) << control;
}

TEST_F(MenuTest, ASearchDialogDisablesTheMainWindowUntilItCloses)
{
    // The simulation window is opened first so the test can see the search dialog close it.
    choose(QStringLiteral("Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Parkir"));
    grantEveryRight();
    // This entry opens the search dialog with marker 2, where Menu Daftar WP/WR writes 4.
    choose(QStringLiteral("Pendaftaran dan Pendataan>Pendaftaran>Ubah Data Pendaftaran"));
    WorkWindow *search = Frame::find(QStringLiteral("fpendaftarancari"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(text(search, "lblpenanda"), QStringLiteral("2"));
    // The main window stays disabled while the modal search dialog is open.
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);
    // Closing the dialog enables the main window again.
    search->closeWindow();
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(MenuTest, TheBankRealisationReportsLeaveTheOtherWindowsOpen)
{
    choose(QStringLiteral("Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Hotel"));
    // Both realisation entries share one report window and close no other window; the per-user
    // entry shows the officer lookup and its label.
    choose(QStringLiteral("Setoran Pajak (BPD)>Cetak Laporan Harian Per User"));
    WorkWindow *report = Frame::find(QStringLiteral("FormcetakrealisasiBPD"));
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(hidden(report, "DBLookupPetugas"));
    EXPECT_FALSE(hidden(report, "Lblpetugas"));
    EXPECT_NE(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);

    grantEveryRight();
    // The same report window is reused, with the officer lookup and label now hidden, and the
    // simulation window is still open.
    choose(QStringLiteral("Setoran Pajak (BPD)>Cetak Laporan Realisasi Penerimaan"));
    EXPECT_EQ(Frame::find(QStringLiteral("FormcetakrealisasiBPD")), report);
    EXPECT_TRUE(hidden(report, "DBLookupPetugas"));
    EXPECT_TRUE(hidden(report, "Lblpetugas"));
    EXPECT_NE(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);
}

TEST_F(MenuTest, SuperAdminEntriesServeOnlyTheirOperatorAndRefuseSilently)
{
    const QString deletion = QStringLiteral("Admin>Super Admin>Menu Edit Super Admin");
    const QString paidAmount = QStringLiteral("Admin>Super Admin>Edit Nilai Penyetoran>Pajak Hotel Transfer");
    struct Case {
        const char *operatorName;
        QString entry;
        const char *opens; // the window's Name, or nullptr when refused
    };
    // The operator name must match exactly: a different case, a trailing space or an empty name
    // all refuse, and the two entries each accept a different operator.
    const Case cases[] = {
        {"kolbandir", deletion, "fadminpenghapusancari"},
        {"Kolbandir", deletion, nullptr},
        {"kolbandir ", deletion, nullptr},
        {"", deletion, nullptr},
        {"tepru", deletion, nullptr},
        {"tepru", paidAmount, "FormEntrySetoranPajakTransferAdmin"},
        {"TEPRU", paidAmount, nullptr},
        {"kolbandir", paidAmount, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.operatorName) + " " + c.entry.toStdString());
        closeAll();
        // A simulation window is opened each round, so a refusal can be seen leaving it open and
        // acceptance seen closing it.
        choose(QStringLiteral("Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Hotel"));
        shellState().OperatorName = QString::fromUtf8(c.operatorName);
        choose(c.entry);
        if (c.opens) {
            WorkWindow *w = Frame::find(QString::fromLatin1(c.opens));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);
        } else {
            EXPECT_EQ(Frame::openWindows().size(), 1) << "a refusal changes nothing";
            EXPECT_NE(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);
        }
        // The fixture records every message shown; a refusal is silent, so the record stays empty
        // in every case.
        EXPECT_TRUE(messages.shown().isEmpty());
        if (c.opens)
            closeAll();
    }
    // Once accepted, the transfer edit window has its amount field enabled and the hotel texts
    // written.
    shellState().OperatorName = QStringLiteral("tepru");
    choose(paidAmount);
    WorkWindow *transfer = Frame::find(QStringLiteral("FormEntrySetoranPajakTransferAdmin"));
    ASSERT_NE(transfer, nullptr);
    EXPECT_TRUE(child<QWidget>(transfer, QStringLiteral("cxDBCurrencyEdit10"))->isEnabled());
    EXPECT_EQ(text(transfer, "lblnamaform"), QStringLiteral("Form Entry Setoran Transfer Hotel"));
    EXPECT_EQ(text(transfer, "lblnmtabel"), QStringLiteral("sptht"));
}

TEST_F(MenuTest, SettingReportRunsTheDesignerAndClosesNoWindow)
{
    choose(QStringLiteral("Penagihan>Simulasi Perhitungan Denda>Simulasi Pajak Hotel"));
    // The designer command runs once and no open window is closed.
    choose(QStringLiteral("Admin>Setting Report"));
    EXPECT_EQ(designerRuns, 1);
    EXPECT_NE(Frame::find(QStringLiteral("FormSimulasiSetoranPajakv2")), nullptr);
}

TEST_F(MenuTest, RegistrationEntriesPrepareANewTaxpayer)
{
    connectBoth();
    grantEveryRight();
    choose(QStringLiteral("Pendaftaran dan Pendataan>Pendaftaran>Entry Pendaftaran WP Pribadi"));
    WorkWindow *w = Frame::find(QStringLiteral("fpendaftaran"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "lblnamaform"), QStringLiteral("Entry Pendaftaran WP Pribadi"));
    EXPECT_FALSE(hidden(w, "cxGroupBox4"));
    for (const char *control : {"cxGroupBox6", "Lblnopemilik", "DBCheckBox1", "cxDBTextEditnopokl"})
        EXPECT_TRUE(hidden(w, control)) << control;
    auto *groups = child<QComboBox>(w, QStringLiteral("cxDBComboBox5"));
    // A personal taxpayer gets one group choice, "1"; a business gets three, with "2" selected.
    EXPECT_EQ(groups->count(), 1);
    EXPECT_EQ(groups->currentText(), QStringLiteral("1"));
    auto *reg = child<Query>(w, QStringLiteral("ZQpendaftaran"));
    // The registration query is left in Insert state, ready for a new taxpayer.
    EXPECT_EQ(reg->state(), Query::State::Insert);
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("PKOTA"))->text(), QStringLiteral("KOTA Bentaran"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("BKOTA"))->text(), QStringLiteral("KOTA Bentaran"));
    EXPECT_TRUE(child<Query>(w, QStringLiteral("ZQtabbdu"))->isOpen());
    // Status panel 1 shows the prompt for entering the taxpayer's data.
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Isikan Data Wajib Pajak atau Retribusi.."));

    // The same window, turned to a business: the pending new row gives way to another.
    choose(QStringLiteral("Pendaftaran dan Pendataan>Pendaftaran>Entry Pendaftaran WP Badan"));
    ASSERT_EQ(Frame::find(QStringLiteral("fpendaftaran")), w);
    EXPECT_EQ(text(w, "lblnamaform"), QStringLiteral("Entry Pendaftaran WP Badan"));
    EXPECT_TRUE(hidden(w, "cxGroupBox4"));
    EXPECT_FALSE(hidden(w, "cxGroupBox6"));
    EXPECT_FALSE(hidden(w, "Lblnopemilik"));
    EXPECT_TRUE(hidden(w, "DBCheckBox1")) << "the flat tick box stays as it was";
    EXPECT_EQ(groups->count(), 3);
    EXPECT_EQ(groups->currentText(), QStringLiteral("2"));
    EXPECT_EQ(reg->state(), Query::State::Insert);
    EXPECT_EQ(reg->recordCount(), 1) << "the pending new row gives way to one new row, not two";
}

TEST_F(MenuTest, AnArgumentControlTheWindowLacksIsAnError)
{
    StandIn w(QStringLiteral("FormContoh"), WindowKind::Report, {QStringLiteral("lblnamaform")});
    // Writing text into a control the window lacks throws std::logic_error.
    EXPECT_THROW(WriteArguments(&w, {{ArgumentWrite::Text, QStringLiteral("lblnmtabel"), QStringLiteral("sptht")}}),
                 std::logic_error);
    // Hiding a comma-separated list also throws when any one of the names is missing, here
    // datehari.
    EXPECT_THROW(WriteArguments(&w, {{ArgumentWrite::Hide, QStringLiteral("lblnamaform,datehari"), QString()}}),
                 std::logic_error);
}

} // namespace
