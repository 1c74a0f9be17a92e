/*
 * Shared fixture for the return entry tests. SetUp builds on the main-window fixture, installs the
 * starter reference data, empties the audit table, pins the server clock and gives the operator
 * every right. Helpers seed taxpayers in wpr and returns or placeholders in a tax table through
 * bound SQL. Others drive an entry window by widget object name and read back stored columns, row
 * counts and audit rows for assertions. The returntexts strings are compared verbatim, so any
 * change in a window's wording must be mirrored there.
 */
#pragma once

#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "office/ReferenceLoad.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "returns/ReturnWindow.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace testsupport {

// What the return entry windows say.
namespace returntexts {
inline const QString Exists = QStringLiteral("SPT Sudah pernah Diinputkan....");
inline const QString Change = QStringLiteral("APAKAH DATA AKAN DIUBAH?");
inline const QString Replace = QStringLiteral("APAKAH DATA AKAN DIHAPUS?");
inline const QString SaveIt = QStringLiteral("APAKAH DATA AKAN Di SAVE?");
inline const QString Locked = QStringLiteral("Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!");
inline const QString NotStarted = QStringLiteral("Data SPT belum diproses, tekan tombol Proses terlebih dahulu...!!!");
inline const QString NotFound = QStringLiteral("Data SPT tidak ditemukan lagi, mungkin telah dihapus...!!!");
} // namespace returntexts

// The main window with the starter accounts and business types, the server's
// today pinned to 20 June 2024 and a clerk logged in with every right.
// Business types of the starter set used here: HTL1 hotel 10 %, RM1
// restaurant 10 %, PKR1 parking 20 %, HIB4 entertainment 35 %, HIB5 15 %,
// WLT swiftlet nests 10 %.
class ReturnTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallStarterReferenceIfNew();
        // Run after the starter install, so that audit().last() in a test is always a row written
        // by that test's own actions.
        exec(QStringLiteral("delete from \"tblhistoriproses\"")); // the starter set's own audit row
        // A fixed clock keeps every date derived from today the same on each run.
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        shellState().OperatorName = QStringLiteral("Petugas Satu");
        grantEveryRight();
    }

    // pbu and sta default to null and are stored as SQL NULL.
    struct Taxpayer {
        qint64 nopok;
        const char *gol;
        const char *bbu;
        const char *pbu = nullptr;
        const char *sta = nullptr;
    };
    void addTaxpayer(const Taxpayer &t)
    {
        // A null C string becomes an invalid QVariant, so the column binds as NULL instead of an
        // empty string.
        auto text = [](const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
        // BNAMA is always "Usaha <number>", which ReturnEntryTest reads back as "Usaha 3001"; the
        // address, district 1 and village 2 are fixed.
        exec(QStringLiteral("insert into \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL, BBU, PBU, STA) values "
                            "(:p0, 'P', :p1, :p2, 'Jl. Merdeka 1', 1, 2, :p3, :p4, :p5)"),
             {t.nopok, text(t.gol), QStringLiteral("Usaha %1").arg(t.nopok), text(t.bbu), text(t.pbu), text(t.sta)});
    }

    // Opens an entry window through its entry in "Menu Surat Pemberitahuan".
    template <class W> W *open(const char *entry, const char *window)
    {
        // Menu object names are the prefix pdp2_MenuSuratPemberitahuan_ plus the entry name; the
        // opened window is then found by its own object name.
        return openFromMenu<W>(QStringLiteral("pdp2_MenuSuratPemberitahuan_") + QString::fromLatin1(entry),
                               QString::fromLatin1(window));
    }

    static void setPeriod(QWidget *w, int year, int month, int day = 0)
    {
        // The year edit takes 1 January of the year, and the month edit takes the first of the
        // month.
        child<QDateEdit>(w, QStringLiteral("datetahun"))->setDate(QDate(year, 1, 1));
        child<QDateEdit>(w, QStringLiteral("datebulan"))->setDate(QDate(year, month, 1));
        // Day 0 means a monthly period: the day tick is cleared and datehari is left untouched.
        child<QCheckBox>(w, QStringLiteral("cxhari"))->setChecked(day > 0);
        if (day > 0)
            child<QDateEdit>(w, QStringLiteral("datehari"))->setDate(QDate(year, month, day));
    }
    // Types the number, picks the period and presses "Proses".
    static void proses(QWidget *w, qint64 nopok, int year, int month, int day = 0)
    {
        type(w, "enopok", QString::number(nopok));
        setPeriod(w, year, month, day);
        press(w, "cxButton1");
    }
    // Types into a field and leaves it with Enter, as a clerk does.
    static void enter(QWidget *w, const char *name, const QString &text)
    {
        type(w, name, text);
        // The Return key press lets any handler tied to leaving the field by Enter run, as it
        // would for a clerk.
        QTest::keyClick(child<QLineEdit>(w, QString::fromLatin1(name)), Qt::Key_Return);
    }
    static QString shown(QWidget *w, const char *name)
    {
        QObject *o = child<QObject>(w, QString::fromLatin1(name));
        // A combo box reports its current text, any other widget its text property, and a missing
        // child gives an empty string.
        if (auto *list = qobject_cast<QComboBox *>(o))
            return list->currentText();
        return o ? o->property("text").toString() : QString();
    }
    static bool visible(QWidget *w, const char *name)
    {
        auto *c = child<QWidget>(w, QString::fromLatin1(name));
        // isVisibleTo(w) judges visibility relative to the window, so it works even when the
        // window is not on screen; a missing child counts as hidden.
        return c && c->isVisibleTo(w);
    }
    // "&Simpan", answering Yes to "APAKAH DATA AKAN Di SAVE?".
    void save(QWidget *w)
    {
        // The Yes is queued before the press, so the confirmation raised during the click finds
        // its answer.
        messages.answer({true});
        press(w, "btsimpan");
    }
    // The save and exit buttons stand below the scrolling form, in view
    // however far the form is scrolled.
    static void expectButtonsInView(QWidget *w)
    {
        // Lets pending layout events run, so that geometry and the scroll bar's maximum are
        // current.
        QCoreApplication::processEvents();
        auto *scroll = child<QScrollArea>(w, QStringLiteral("ScrollBox1"));
        ASSERT_NE(scroll, nullptr);
        // Scrolling to the bottom is the hard case, because a button inside the scroll area would
        // move with it.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        for (const char *name : {"btsimpan", "btkeluar"}) {
            auto *button = child<QWidget>(w, QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_FALSE(scroll->isAncestorOf(button)) << name << " scrolls with the form";
            EXPECT_TRUE(button->isVisibleTo(w)) << name;
            // The button's rectangle, mapped into window coordinates, must lie wholly inside the
            // window.
            EXPECT_TRUE(w->rect().contains(QRect(button->mapTo(w, QPoint(0, 0)), button->size()))) << name;
        }
    }

    // A stored column of the return (text as a clerk reads it; empty for NULL).
    QString stored(const char *table, qint64 nopok, const char *column, int blp = 0)
    {
        // Column and table names are spliced into the SQL text and only the key values are bound;
        // a blp of 0 leaves the month unfiltered.
        QString sql = QStringLiteral("select %1 from \"%2\" where NOPOK = :p0")
                          .arg(QString::fromLatin1(column), QString::fromLatin1(table));
        QVariantList values{nopok};
        if (blp > 0) {
            sql += QStringLiteral(" and BLP = :p1");
            values << blp;
        }
        return platform::db::displayText(scalar(sql, values));
    }
    // Several columns at once ("PAJAK,BUSPT"), "|" between their texts.
    QString storedColumns(const char *table, qint64 nopok, const char *columns, int blp = 0)
    {
        QStringList texts;
        // Each name is trimmed, so "PAJAK, BUSPT" and "PAJAK,BUSPT" read the same; every column is
        // fetched by a separate query with the same key.
        for (const QString &c : QString::fromLatin1(columns).split(QLatin1Char(',')))
            texts << stored(table, nopok, c.trimmed().toLatin1().constData(), blp);
        return texts.join(QLatin1Char('|'));
    }
    int count(const char *table)
    {
        return scalar(QStringLiteral("select count(*) from \"%1\"").arg(QString::fromLatin1(table))).toInt();
    }
    QStringList audit()
    {
        // Each row becomes one text of three columns: description, user and process kind. Tests
        // check how the last one ends.
        return rowsAsText(QStringLiteral("select \"tblhistoriproses_keterangan\", \"tblhistoriproses_pengguna\", "
                                         "\"tblhistoriproses_jenisproses\" from \"tblhistoriproses\""));
    }

    // A missing-return placeholder as the copy into a later month leaves it.
    void addPlaceholder(const char *table, qint64 nopok, int thp, int blp)
    {
        // :p1 and :p2 are bound once but each used three times, for the period and both dates.
        // HRSPT is 1, HRESPT is 0, and every amount is 0.
        exec(QStringLiteral("insert into \"%1\" (NOPOK, THP, BLP, PR, GOL, KEC, KEL, THSPT, BLSPT, HRSPT, THESPT, "
                            "BLESPT, HRESPT, RPOMZ, PAJAK, RPSKP, RPSSKP, CARA) values (:p0, :p1, :p2, 'P', 3, 1, 2, "
                            ":p1, :p2, 1, :p1, :p2, 0, 0, 0, 0, 0, 'S')")
                 .arg(QString::fromLatin1(table)),
             {nopok, thp, blp});
    }
    // A filed return of the hotel account at 10 %, with the columns given.
    void addReturn(const char *table, qint64 nopok, int thp, int blp, const QVariantMap &columns = {})
    {
        // The dates default to the 5th of the month after the period, so blp 3 gives April dates.
        // RPOMZ 2,000,000 at TARIFPC 10 gives the PAJAK of 200,000.
        QVariantMap values{{QStringLiteral("NOPOK"), nopok},
                           {QStringLiteral("THP"), thp},
                           {QStringLiteral("BLP"), blp},
                           {QStringLiteral("PR"), QStringLiteral("P")},
                           {QStringLiteral("GOL"), 3},
                           {QStringLiteral("KEC"), 1},
                           {QStringLiteral("KEL"), 2},
                           {QStringLiteral("THSPT"), thp},
                           {QStringLiteral("BLSPT"), blp + 1},
                           {QStringLiteral("HRSPT"), 5},
                           {QStringLiteral("THTSPT"), thp},
                           {QStringLiteral("BLTSPT"), blp + 1},
                           {QStringLiteral("HRTSPT"), 5},
                           {QStringLiteral("THESPT"), thp},
                           {QStringLiteral("BLESPT"), blp + 1},
                           {QStringLiteral("HRESPT"), 5},
                           {QStringLiteral("RPOMZ"), 2000000},
                           {QStringLiteral("PAJAK"), 200000},
                           {QStringLiteral("BUSPT"), 0},
                           {QStringLiteral("RPSKP"), 200000},
                           {QStringLiteral("RPSSKP"), 200000},
                           {QStringLiteral("TARIFPC"), 10},
                           {QStringLiteral("CARA"), QStringLiteral("S")},
                           {QStringLiteral("NOSPT"), QStringLiteral("LAMA")}};
        // The thirteen codes pair by index with the names below, and the loop bound of 13 must
        // match both arrays.
        const int parts[] = {1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 1, 1, 0};
        const char *names[] = {"URS",  "PEM", "ORG", "PRG", "KGT", "DIN", "BID",
                               "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"};
        for (int i = 0; i < 13; ++i)
            values.insert(QString::fromLatin1(names[i]), parts[i]);
        // QVariantMap::insert(map) overwrites the defaults with the caller's columns, so a case
        // can replace AYT or NOSPT, or add HRP or NOSSP.
        values.insert(columns);
        QStringList params;
        QVariantList bound;
        // QVariantMap iterates in key order, and keys() returns the same order, so the column list
        // and the :pN placeholders line up one to one.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            params << QStringLiteral(":p%1").arg(bound.size());
            bound << it.value();
        }
        exec(QStringLiteral("insert into \"%1\" (%2) values (%3)")
                 .arg(QString::fromLatin1(table), values.keys().join(QStringLiteral(", ")),
                      params.join(QStringLiteral(", "))),
             bound);
    }
};

} // namespace testsupport
