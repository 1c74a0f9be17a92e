#pragma once

#include "ReturnFixture.h"

#include "platform/ui/DataGrid.h"
#include "returns/pendataancari.h"
#include "returns/pendataangrid.h"
#include "services/udatamodul.h"

#include <QPair>

#include <functional>
#include <tuple>

namespace testsupport {

// The return tests with a register of districts, villages and named taxpayers.
// Districts 1 Utara and 2 Selatan both have a village 1, Sukamaju; district 1
// also has village 2, Mekar. Taxpayers (group, kind, owner, business, owner's
// and business's district and village):
//   12  3 P  Budi Santoso  Hotel Mawar   1/1  1/1
//   15  3 P  ANI           Hotel Melati  2/1  2/1
//   20  2 R  budi          Losmen Indah  1/2  1/2
//    0  the register's placeholder number, never listed
class SearchTest : public ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        for (const auto &[kec, name] : {std::pair{1, "Utara"}, std::pair{2, "Selatan"}})
            exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (:p0, :p1)"),
                 {kec, QString::fromLatin1(name)});
        for (const auto &[kec, kel, name] :
             {std::tuple{1, 1, "Sukamaju"}, std::tuple{2, 1, "Sukamaju"}, std::tuple{1, 2, "Mekar"}})
            exec(QStringLiteral("insert into \"tabkel\" (KEC, KEL, NMKEL) values (:p0, :p1, :p2)"),
                 {kec, kel, QString::fromLatin1(name)});
        register_({12, "P", "3", "Budi Santoso", "Hotel Mawar", 1, 1});
        register_({15, "P", "3", "ANI", "Hotel Melati", 2, 1});
        register_({20, "R", "2", "budi", "Losmen Indah", 1, 2});
        register_({0, "P", "3", "NOL", "NOL", 1, 1});
    }

    struct Registered {
        qint64 nopok;
        const char *pr, *gol, *owner, *business;
        int kec, kel;
    };
    void register_(const Registered &t)
    {
        exec(QStringLiteral("insert into \"wpr\" (NOPOK, PR, GOL, PNAMA, PAL, PKEC, PKEL, BNAMA, BAL, BKEC, BKEL, BBU) "
                            "values (:p0, :p1, :p2, :p3, 'Jl. Pemilik', :p4, :p5, :p6, 'Jl. Usaha', :p4, :p5, 'HTL1')"),
             {t.nopok, QString::fromLatin1(t.pr), QString::fromLatin1(t.gol), QString::fromUtf8(t.owner), t.kec, t.kel,
              QString::fromUtf8(t.business)});
    }

    Tfpendataancari *openSearch()
    {
        return openFromMenu<Tfpendataancari>("pdp2_MenuSuratPemberitahuan_EditDataSPT", "fpendataancari");
    }
    static Tfpendataangrid *grid()
    {
        return qobject_cast<Tfpendataangrid *>(platform::ui::Frame::find(QStringLiteral("fpendataangrid")));
    }
    // Searches the returns of a tax kind with the filters the function fills; the grid.
    Tfpendataangrid *search(const QString &kind, const std::function<void(Tfpendataancari *)> &fill = {})
    {
        Tfpendataancari *w = openSearch();
        if (!w)
            return nullptr;
        choose(w, "DBLookupComboBox1", kind);
        if (fill)
            fill(w);
        press(w, "btcari");
        processEvents();
        return grid();
    }
    // The lines of the grid: taxpayer number and month (and day, when one).
    static QStringList found()
    {
        QStringList lines;
        const platform::db::Query *v = dm()->ZQpendataanview;
        for (int r = 0; v->isOpen() && r < v->recordCount(); ++r) {
            QString line = QStringLiteral("%1/%2")
                               .arg(v->valueAt(r, QStringLiteral("NOPOK")).toLongLong())
                               .arg(v->valueAt(r, QStringLiteral("BLP")).toInt());
            if (const int day = v->valueAt(r, QStringLiteral("HRP")).toInt(); day > 0)
                line += QStringLiteral("/%1").arg(day);
            lines << line;
        }
        return lines;
    }
    // Makes the line of the return current, as a click on it does.
    static void selectLine(Tfpendataangrid *g, qint64 nopok, int blp, int hrp = 0)
    {
        auto *view = child<platform::ui::DataGrid>(g, QStringLiteral("gridpendaftaran"));
        const platform::db::Query *v = dm()->ZQpendataanview;
        for (int r = 0; r < view->rowCountShown(); ++r) {
            view->selectRow(r);
            if (v->asInteger(QStringLiteral("NOPOK")) == nopok && v->asInteger(QStringLiteral("BLP")) == blp &&
                v->asInteger(QStringLiteral("HRP")) == hrp)
                return;
        }
        ADD_FAILURE() << "no line " << nopok << "/" << blp << "/" << hrp;
    }
};

} // namespace testsupport
