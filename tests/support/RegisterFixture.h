#pragma once

#include "support/Fixtures.h"

#include "platform/ui/LookupCombo.h"
#include "platform/ui/WorkWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace testsupport {

// Types into a line edit or a text box found by name, after emptying it.
// Text beyond ASCII, which the key simulation cannot type, is entered as an
// input method would (the edit's validator still applies).
inline void type(QWidget *window, const QString &name, const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (auto *memo = window->findChild<QPlainTextEdit *>(name)) {
        memo->clear();
        if (ascii)
            QTest::keyClicks(memo, text);
        else
            memo->insertPlainText(text);
        return;
    }
    auto *edit = child<QLineEdit>(window, name);
    if (!edit)
        return;
    edit->clear();
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

// Clicks a button found by name.
inline void press(QWidget *window, const QString &name)
{
    if (auto *b = child<QAbstractButton>(window, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Chooses the item with this text in a list found by name; fails the test when there is none.
inline void choose(QWidget *window, const QString &name, const QString &text)
{
    auto *combo = child<QComboBox>(window, name);
    if (!combo)
        return;
    if (auto *lookup = qobject_cast<platform::ui::LookupCombo *>(combo)) {
        EXPECT_TRUE(lookup->choose(text)) << name.toStdString() << " offers no " << text.toStdString();
        return;
    }
    const int index = combo->findText(text);
    EXPECT_GE(index, 0) << name.toStdString() << " offers no " << text.toStdString();
    combo->setCurrentIndex(index);
}

// The items a list offers, in order.
inline QStringList items(QWidget *window, const QString &name)
{
    QStringList texts;
    if (auto *combo = child<QComboBox>(window, name))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    return texts;
}

// The main window, data module and reference rows of the register: two
// districts that both have a village 1, and business types of three groups.
class RegisterTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const auto &[kec, name] : {std::pair{1, "Utara"}, std::pair{2, "Selatan"}})
            exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (:p0, :p1)"), {kec, QString::fromLatin1(name)});
        const struct {
            int kec, kel;
            const char *name;
        } villages[] = {{1, 0, "Kec. Utara"}, {1, 1, "Sukamaju"}, {1, 2, "Mekar"}, {2, 1, "Sukamaju"}};
        for (const auto &v : villages)
            exec(QStringLiteral("insert into \"tabkel\" (KEC, KEL, NMKEL) values (:p0, :p1, :p2)"),
                 {v.kec, v.kel, QString::fromLatin1(v.name)});
        const struct {
            const char *kdbu, *nmbu;
            int gol, ayat, jenis;
        } types[] = {{"AIR", "Air Tanah", 1, 8, 1},
                     {"H00", "Pajak Hotel", 2, 1, 0},
                     {"H01", "Hotel Bintang", 2, 1, 1},
                     {"R01", "Rumah Makan", 3, 2, 1}};
        for (const auto &t : types)
            exec(QStringLiteral("insert into \"tabbdu\" (KDBU, NMBU, GOL, AYAT, JENIS) values (:p0, :p1, :p2, :p3, :p4)"),
                 {QString::fromLatin1(t.kdbu), QString::fromLatin1(t.nmbu), t.gol, t.ayat, t.jenis});
    }

    struct Taxpayer {
        qint64 nopok;
        QString pr, gol, pnama, bnama;
        QVariant bkec, bkel, bbu, pbu, sta;
        QString pal = {}, bal = {};
        QVariant pkec = {}, pkel = {};
    };
    void addTaxpayer(const Taxpayer &t)
    {
        exec(QStringLiteral("insert into \"wpr\" (NOPOK, PR, GOL, PNAMA, BNAMA, BKEC, BKEL, BBU, PBU, STA, PAL, BAL, "
                            "PKEC, PKEL) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, "
                            ":p13)"),
             {t.nopok, t.pr, t.gol, t.pnama, t.bnama, t.bkec, t.bkel, t.bbu, t.pbu, t.sta, t.pal, t.bal, t.pkec, t.pkel});
    }
    int count(const QString &table)
    {
        return scalar(QStringLiteral("select count(*) from \"%1\"").arg(table)).toInt();
    }
};

} // namespace testsupport
