#pragma once

#include "returns/SearchFixture.h"

#include "corrections/UadminpenghapusanSKPDKBgrid.h"
#include "corrections/Uadminpenghapusangrid.h"
#include "corrections/uadminpenghapusanSKPDKBcari.h"
#include "corrections/uadminpenghapusancari.h"
#include "services/ShellServices.h"

#include <QPushButton>

namespace testsupport {

// The correction tests: the register of the return searches, the
// administrator logged in, and helpers for the payment rows of a period.
class CorrectionTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        shellState().OperatorName = QStringLiteral("kolbandir");
    }

    static CorrectionGrid *correctionGrid(bool underpayment = false)
    {
        return qobject_cast<CorrectionGrid *>(platform::ui::Frame::find(
            underpayment ? QStringLiteral("fadminpenghapusanSKPDKBgrid") : QStringLiteral("fadminpenghapusangrid")));
    }
    // Runs the correction search of a tax kind; the grid it opened.
    CorrectionGrid *searchFor(const QString &kind, bool underpayment = false,
                              const std::function<void(QWidget *)> &fill = {})
    {
        QWidget *w = underpayment
                         ? openFromMenu("Madmin_SuperAdmin_PembatalanPembayaranSKPDKB", "fadminpenghapusanSKPDKBcari")
                         : openFromMenu("Madmin_SuperAdmin_MenuEditSuperAdmin", "fadminpenghapusancari");
        if (!w)
            return nullptr;
        choose(w, "DBLookupComboBox1", kind);
        if (fill)
            fill(w);
        press(w, "btcari");
        processEvents();
        return correctionGrid(underpayment);
    }
    // Focuses the grid's line of the return, as a click does.
    static void focusLine(CorrectionGrid *g, qint64 nopok, int blp, int hrp = 0)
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
    // Which of the three corrections cxButton4..6 the grid offers, as "456" with "-" for an off one.
    static QString offered(CorrectionGrid *g)
    {
        QString s;
        for (const char *b : {"cxButton4", "cxButton5", "cxButton6"})
            s +=
                child<QPushButton>(g, QString::fromLatin1(b))->isEnabled() ? QChar::fromLatin1(b[8]) : QLatin1Char('-');
        return s;
    }
    // Presses a correction and answers its questions.
    void correctWith(CorrectionGrid *g, const char *button, std::initializer_list<bool> answers = {true})
    {
        messages.clear();
        messages.answer(answers);
        press(g, button);
        processEvents();
    }

    // A payment row of taxpayer 12's hotel March 2024 (or what `columns` says):
    // the hotel's principal account, no payment kind, slip SSP-1.
    void addPayment(const char *table, const QVariantMap &columns = {})
    {
        QVariantMap values{{QStringLiteral("NOPOK"), 12},
                           {QStringLiteral("THP"), 24},
                           {QStringLiteral("BLP"), 3},
                           {QStringLiteral("PEND"), 4},
                           {QStringLiteral("PAD"), 1},
                           {QStringLiteral("PJK"), 1},
                           {QStringLiteral("AYT"), 1},
                           {QStringLiteral("JEN"), 1},
                           {QStringLiteral("NMSU"), QStringLiteral("SPTPD")},
                           {QStringLiteral("NOSSP"), QStringLiteral("SSP-1")},
                           {QStringLiteral("THSET"), 24},
                           {QStringLiteral("BLSET"), 4},
                           {QStringLiteral("HRSET"), 10},
                           {QStringLiteral("PAJAK"), 200000},
                           {QStringLiteral("RPSET"), 200000},
                           {QStringLiteral("RPSKP"), 200000}};
        values.insert(columns);
        QStringList params;
        QVariantList bound;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            params << QStringLiteral(":p%1").arg(bound.size());
            bound << it.value();
        }
        exec(QStringLiteral("insert into \"%1\" (%2) values (%3)")
                 .arg(QString::fromLatin1(table), values.keys().join(QStringLiteral(", ")),
                      params.join(QStringLiteral(", "))),
             bound);
    }
    // The rows of "setbpd" or "seto": "NOPOK/BLP/HRP PJK.AYT.JEN kind slip", sorted.
    QStringList paymentRows(const char *table)
    {
        platform::db::Query q;
        q.setSql(QStringLiteral("select NOPOK, BLP, HRP, PJK, AYT, JEN, AYSU, NOSSP from \"%1\"")
                     .arg(QString::fromLatin1(table)));
        q.open();
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r) {
            auto t = [&](int c) { return platform::db::displayText(q.valueAt(r, c)); };
            rows << QStringLiteral("%1/%2/%3 %4.%5.%6 %7 %8").arg(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7));
        }
        rows.sort();
        return rows;
    }
};

} // namespace testsupport
