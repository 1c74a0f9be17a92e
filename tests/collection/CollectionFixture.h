#pragma once

#include "bank/InsertRow.h"
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "office/ReferenceLoad.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "services/ShellHost.h"
#include "services/ShellState.h"
#include "services/reportprintgrid.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

namespace testsupport {

// The main window with the starter accounts, two districts and a street,
// the server's today pinned to 6 March 2024, an operator with every right,
// and the home folder (where the small format writes "nota.prn") in the
// test's program folder. Return rows are written as another window or an
// office's earlier program left them.
class CollectionTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(appPath()));
        InstallStarterReferenceIfNew();
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
        shellState().OperatorName = QStringLiteral("Penagih");
        exec(QStringLiteral("INSERT INTO \"tabkec\" (KEC, NMKEC) VALUES (1, 'Kota Lama'), (2, 'Pesisir')"));
        // The lists name the street of this office's own list, not the starter set's.
        exec(QStringLiteral("DELETE FROM \"tabjalan\""));
        exec(QStringLiteral("INSERT INTO \"tabjalan\" (KODE, NMJLN) VALUES (7, 'Jl. Merdeka')"));
        grantEveryRight();
    }
    void TearDown() override
    {
        qputenv("HOME", m_home);
        MainWindowTest::TearDown();
    }

    // A taxpayer of the register; an empty name leaves BNAMA NULL.
    void addTaxpayer(qint64 nopok, const char *name, int kec, int kel, const char *owner = "Pemilik")
    {
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, PNAMA, BAL, BKEC, BKEL) VALUES "
                            "(:p0, 'P', '3', :p1, :p2, 'Jl. Pasar', :p3, :p4)"),
             {nopok, *name ? QVariant(QString::fromUtf8(name)) : QVariant(), QString::fromUtf8(owner), kec, kel});
    }

    // A return row of the tax kind `ayt` and account `jen`, in district 1
    // village 1; `columns` adds or replaces columns.
    void addReturn(const QString &table, int ayt, int jen, const QVariantMap &columns)
    {
        QVariantMap row{{QStringLiteral("PEND"), 4},
                        {QStringLiteral("PAD"), 1},
                        {QStringLiteral("PJK"), 1},
                        {QStringLiteral("AYT"), ayt},
                        {QStringLiteral("JEN"), jen},
                        {QStringLiteral("SUB"), 0},
                        {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 3},
                        {QStringLiteral("KEC"), 1},
                        {QStringLiteral("KEL"), 1}};
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        insertRow(table, row);
    }

    static QLineEdit *edit(QWidget *w, const char *name) { return child<QLineEdit>(w, QString::fromLatin1(name)); }

    // The billboard due list on billboards whose display ends from 10 to 20 March 2024.
    static QWidget *openDueList()
    {
        QWidget *w = openFromMenu("pdp2_CetakReklameJatuhTempo", "FormcetakJatuhtempo");
        if (w) {
            choose(w, "DBLookupComboBox1", QStringLiteral("Pajak Reklame"));
            child<QDateEdit>(w, QStringLiteral("DateTimePicker4"))->setDate(QDate(2024, 3, 10));
            child<QDateEdit>(w, QStringLiteral("DateTimePicker5"))->setDate(QDate(2024, 3, 20));
        }
        return w;
    }

    // A field of ZQreport's row as the clerk reads it.
    QString cell(int row, const char *field) const
    {
        return platform::db::displayText(main->ZQreport->valueAt(row, QString::fromLatin1(field)));
    }
    QString header(const char *field) const
    {
        return platform::db::displayText(main->ZQvreport->value(QString::fromLatin1(field)));
    }
    // The fields of a dataset in upper case (the server folds unquoted names).
    static QStringList fields(const platform::db::Query *q)
    {
        QStringList out;
        for (const QString &f : q->fieldNames())
            out << f.toUpper();
        return out;
    }
    static Tfreportprintgrid *grid()
    {
        return qobject_cast<Tfreportprintgrid *>(platform::ui::Frame::find(QStringLiteral("freportprintgrid")));
    }
    // The texts of every page of the last preview.
    QStringList printedTexts()
    {
        QStringList all;
        if (previews.count() == 0)
            return all;
        const CapturedPreview &p = previews.last();
        for (int i = 0; i < p.pageCount(); ++i)
            all << p.page(i);
        return all;
    }
    QString smallFormatText() const
    {
        QFile f(appPath() + QStringLiteral("/nota.prn"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QByteArray m_home;
};

} // namespace testsupport
