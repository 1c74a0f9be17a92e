/*
 * Test base for the assessment windows. SetUp extends the main-window fixture with the starter
 * reference data, an empty process-history table, a pinned server clock, a named operator with
 * every right, and five taxpayers. addRow writes return rows straight into a chosen table. The
 * static helpers find grids, read grid columns, set dates as an operator would and flatten preview
 * pages for text checks.
 */
#pragma once

#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "assessments/AssessmentGrid.h"
#include "office/ReferenceLoad.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace testsupport {

// The main window with the starter set, the server's today pinned to
// Thursday 20 June 2024 and a clerk with every right. Taxpayers 12 "Hotel
// Mawar", 15 "Pabrik Es", 20 "Toko Baru" and the placeholders 0 and 150000.
class AssessmentTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallStarterReferenceIfNew();
        exec(QStringLiteral("delete from \"tblhistoriproses\""));
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        shellState().OperatorName = QStringLiteral("Petugas Satu");
        grantEveryRight();
        // Every taxpayer gets the same addresses and group 3; the name fills both name columns
        // through the repeated :p1.
        for (const auto &[nopok, name] :
             {std::pair{12, "Hotel Mawar"}, std::pair{15, "Pabrik Es"}, std::pair{20, "Toko Baru"}, std::pair{0, "NOL"},
              std::pair{150000, "SENTINEL"}})
            exec(QStringLiteral("insert into \"wpr\" (NOPOK, PR, GOL, PNAMA, PAL, PKEC, PKEL, BNAMA, BAL, BKEC, BKEL, "
                                "CARA) values (:p0, 'P', '3', :p1, 'Jl. Pemilik', 1, 1, :p1, 'Jl. Usaha', 1, 1, 'O')"),
                 {nopok, QString::fromLatin1(name)});
    }

    // A return row awaiting its letter (or, with a number, assessed).
    struct Row {
        const char *table;
        qint64 nopok;
        // A zero hrp or ke is written as null.
        int thp, blp, hrp = 0;
        int ke = 0;
        const char *kdre = nullptr;
        qint64 pajak = 0, buspt = 0;
        // A non-zero nouskp also writes the assessment columns, so the row is stored as assessed.
        qint64 nouskp = 0;
    };
    void addRow(const Row &r)
    {
        const QString t = QString::fromLatin1(r.table);
        QString columns =
            QStringLiteral("NOPOK, THP, BLP, PAJAK, BUSPT, CARA, THESPT, BLESPT, HRESPT, PEND, PAD, PJK, AYT, JEN");
        QString values = QStringLiteral(":p0, :p1, :p2, :p3, :p4, 'O', :p1, 6, 3, 4, 1, 1, 8, 1");
        QVariantList v{r.nopok, r.thp, r.blp, r.pajak, r.buspt};
        // sptibt rows have no HRP column; every other table gets one.
        if (t != QLatin1String("sptibt")) {
            columns += QStringLiteral(", HRP");
            values += QStringLiteral(", :p5");
            v << (r.hrp ? QVariant(r.hrp) : QVariant());
        }
        if (t == QLatin1String("sptre")) {
            columns += QStringLiteral(", KE, KDRE, ISIRE");
            values += QStringLiteral(", :p6, :p7, 'Papan nama'");
            // The sptre values bind to :p6 and :p7, which holds only because HRP took :p5 just
            // before.
            v << (r.ke ? QVariant(r.ke) : QVariant()) << QString::fromLatin1(r.kdre);
        }
        if (r.nouskp) {
            columns += QStringLiteral(", NOSKP, NOUSKP, THSKP, BLSKP, HRSKP, THBSKP, BLBSKP, HRBSKP, RPSKP");
            // The numbers are inserted as text rather than bound, and RPSKP reuses :p3, so the
            // assessed amount equals PAJAK.
            values += QStringLiteral(", %1, %1, %2, 5, 2, %2, 5, 3, :p3").arg(r.nouskp).arg(r.thp);
        }
        exec(QStringLiteral("insert into \"%1\" (%2) values (%3)").arg(t, columns, values), v);
    }

    static AssessmentGrid *gridNamed(const char *name)
    {
        return qobject_cast<AssessmentGrid *>(platform::ui::Frame::find(QString::fromLatin1(name)));
    }
    // Column `field` of every row of the grid.
    static QStringList column(AssessmentGrid *grid, const QString &field)
    {
        QStringList cells;
        // A null grid yields an empty list.
        for (int r = 0; grid && r < grid->rowCount(); ++r)
            cells << (field == QLatin1String("NOMOR SKP") ? grid->cxGrid1TableView1->item(r, 1)->text()
                                                          : grid->cell(r, field));
        return cells;
    }
    static void setDate(QWidget *w, const char *name, const QDate &date)
    {
        auto *box = child<platform::ui::DateBox>(w, QString::fromLatin1(name));
        box->setDate(date);
        // Emitting editingFinished runs the window's handlers connected to it, as after a date
        // typed by hand.
        emit box->editingFinished();
    }
    // The texts of a page, blanks made single.
    static QString page(const CapturedPreview &p, int index)
    {
        return p.page(index).join(QLatin1Char('\n')).simplified();
    }
};

} // namespace testsupport
