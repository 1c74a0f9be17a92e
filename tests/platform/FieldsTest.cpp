/*
 * Builds a work window with fields laid out the ways real windows lay them out, and checks how
 * each field finds the caption it uses in messages. It also checks how digit-only fields, amount
 * fields, text fields and the date box refuse bad input. Each test gets a fresh, shown and active
 * FieldsWindow, and MessageScript collects the message texts that the refusals show. The refusals
 * are triggered through typed keys, pastes via insert, and read calls. Each test checks both the
 * message text and what the field holds afterwards.
 */
#include "support/Fixtures.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Fields.h"
#include "platform/ui/WorkWindow.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace platform::ui;
using testsupport::MessageScript;

namespace {

// A window of every kind of field, labelled as windows label them: a form's
// rows, a row of controls inside a form row, a grid.
class FieldsWindow : public WorkWindow {
public:
    // Every field is created without a parent, and the layout that takes it places it in the
    // window.
    FieldsWindow() : WorkWindow(QStringLiteral("formfields"), WindowKind::Working)
    {
        auto *form = new QFormLayout;
        nopok = named<QLineEdit>(nullptr, "enopok");
        // Restricts the number field to digits only and at most 9 of them. tahun gets a limit of 2
        // digits below.
        digitsOnly(nopok, 9);
        auto *row = new QHBoxLayout;
        row->addWidget(nopok);
        row->addWidget(namedButton(nullptr, "btcari", QStringLiteral("Cari")));
        // The form label ends in " :", and the caption read from it is "No. Pokok"; the "&Nama"
        // label likewise gives "Nama".
        form->addRow(QStringLiteral("No. Pokok :"), row);
        nama = named<QLineEdit>(nullptr, "enama");
        form->addRow(QStringLiteral("&Nama"), nama);
        alamat = named<QPlainTextEdit>(nullptr, "malamat");
        form->addRow(QStringLiteral("Alamat"), alamat);
        setor = named<DateBox>(nullptr, "dsetor");
        form->addRow(QStringLiteral("Tanggal Setor"), setor);
        period = named<QDateEdit>(nullptr, "dperiod");
        form->addRow(QStringLiteral("Masa"), period);
        auto *grid = new QGridLayout;
        jumlah = named<AmountEdit>(nullptr, "ejumlah");
        grid->addWidget(new QLabel(QStringLiteral("Jumlah Setor")), 0, 0);
        grid->addWidget(jumlah, 0, 1);
        // Small boxes side by side in a widget of their own, as a filter panel holds them.
        auto *boxes = new QWidget;
        auto *boxRow = new QHBoxLayout(boxes);
        tahun = named<QLineEdit>(nullptr, "Edit13");
        digitsOnly(tahun, 2);
        bulan = named<QLineEdit>(nullptr, "Edit14");
        boxRow->addWidget(tahun);
        boxRow->addWidget(bulan);
        grid->addWidget(new QLabel(QStringLiteral("MASA PAJAK")), 1, 0);
        grid->addWidget(boxes, 1, 1);
        // A group of its own beside a label: its unlabelled field is not named by that label.
        auto *group = new QGroupBox(QStringLiteral("Lain-lain"));
        lain = named<QLineEdit>(nullptr, "Edit20");
        (new QVBoxLayout(group))->addWidget(lain);
        grid->addWidget(new QLabel(QStringLiteral("Catatan")), 2, 0);
        grid->addWidget(group, 2, 1);
        auto *outer = new QVBoxLayout(this);
        outer->addLayout(form);
        outer->addLayout(grid);
    }
    QLineEdit *nopok, *nama, *tahun, *bulan, *lain;
    QPlainTextEdit *alamat;
    DateBox *setor;
    QDateEdit *period;
    AmountEdit *jumlah;
};

class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is shown and made active, because typed keys and checks of the focused widget
        // need a visible active window.
        w = new FieldsWindow;
        w->show();
        QApplication::setActiveWindow(w);
    }
    void TearDown() override
    {
        w->close();
        // Processes events so the closed window is finished with before the next test builds its
        // own.
        testsupport::processEvents();
    }
    // Builds the expected refusal text for a control character or text-direction mark, given the
    // field's caption and the character's code in U+ form.
    QString refused(const char *caption, const char *code)
    {
        return QStringLiteral("%1 tidak boleh berisi karakter kendali atau tanda arah tulisan (%2)...!!!")
            .arg(QString::fromLatin1(caption), QString::fromLatin1(code));
    }
    MessageScript messages;
    FieldsWindow *w = nullptr;
};

TEST_F(FieldsTest, FieldsAreNamedByTheirCaptionOrTheLabelBeforeThem)
{
    EXPECT_EQ(fieldCaption(w->nopok), QStringLiteral("No. Pokok")) << "the label of the form row around its row";
    EXPECT_EQ(fieldCaption(w->nama), QStringLiteral("Nama"));
    EXPECT_EQ(fieldCaption(w->jumlah), QStringLiteral("Jumlah Setor")) << "the label before it in a grid";
    w->jumlah->setField(QStringLiteral("Jumlah Disetor"), 0);
    // A caption given with setField takes precedence over any label around the field.
    EXPECT_EQ(fieldCaption(w->jumlah), QStringLiteral("Jumlah Disetor")) << "its own caption first";
    EXPECT_EQ(fieldCaption(w->tahun), QStringLiteral("MASA PAJAK")) << "the label of the row its widget stands in";
    EXPECT_EQ(fieldCaption(w->bulan), QStringLiteral("MASA PAJAK"));
    setFieldCaption(w->bulan, QStringLiteral("Bulan MASA PAJAK"));
    EXPECT_EQ(fieldCaption(w->bulan), QStringLiteral("Bulan MASA PAJAK"));
    // Never the component's name, which no clerk knows.
    EXPECT_EQ(fieldCaption(w->lain), UnnamedFieldCaption) << "a titled group's field without a label";
    QLineEdit loose;
    loose.setObjectName(QStringLiteral("cxMaskEdit9"));
    EXPECT_EQ(fieldCaption(&loose), UnnamedFieldCaption);

    // A refusal as it is typed names the box so.
    QTest::keyClicks(w->tahun, QStringLiteral("-"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("MASA PAJAK hanya boleh berisi angka...!!!")});
}

TEST_F(FieldsTest, NumberFieldRefusesASignOrALetterAndKeepsWhatItHeld)
{
    // Typed: the refused key is named at once; the field holds no sign.
    QTest::keyClicks(w->nopok, QStringLiteral("-"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pokok hanya boleh berisi angka...!!!")});
    // A refused key is dropped, so the field stays empty.
    EXPECT_EQ(w->nopok->text(), QString());

    // Pasted: the whole paste is refused, what the field held stays.
    const struct {
        const char *paste;
        const char *message;
    } pastes[] = {
        {"-5", "No. Pokok hanya boleh berisi angka...!!!"},
        {"+5", "No. Pokok hanya boleh berisi angka...!!!"},
        {"1.500", "No. Pokok hanya boleh berisi angka...!!!"},
        {"5\u0007", "No. Pokok hanya boleh berisi angka...!!!"},
        {"1234567890", "No. Pokok paling banyak 9 angka...!!!"}, // not cut to another taxpayer's number
    };
    for (const auto &p : pastes) {
        w->nopok->setText(QStringLiteral("12"));
        messages.clear();
        // insert acts like a paste: the whole text is checked at once, and any refusal leaves the
        // old "12" untouched.
        w->nopok->insert(QString::fromUtf8(p.paste));
        testsupport::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(p.message)}) << p.paste;
        EXPECT_EQ(w->nopok->text(), QStringLiteral("12")) << p.paste;
    }

    // A tenth digit typed is refused and named; the nine stay.
    w->nopok->clear();
    messages.clear();
    // Typed keys are checked one at a time, so the first nine are taken and only the tenth is
    // refused, with one message.
    QTest::keyClicks(w->nopok, QStringLiteral("1234567890"));
    EXPECT_EQ(w->nopok->text(), QStringLiteral("123456789"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No. Pokok paling banyak 9 angka...!!!")});

    // An amount with a sign is refused when it is read, never taken without it.
    w->jumlah->setText(QStringLiteral("-5"));
    messages.clear();
    std::optional<Money> amount;
    // read returns false and leaves the optional empty; it does not take 5 without the sign.
    EXPECT_FALSE(w->jumlah->read(amount));
    EXPECT_FALSE(amount.has_value());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Jumlah Setor tidak valid: tanda + atau - tidak boleh diketik.")});
    // After a refusal the focus goes back to the field, so the clerk can correct it at once.
    EXPECT_EQ(QApplication::focusWidget(), w->jumlah);
}

TEST_F(FieldsTest, TextFieldsRefuseControlsAndDirectionMarksAsTheyArePasted)
{
    const struct {
        const char16_t *paste;
        const char *code; // nullptr: taken
    } pastes[] = {
        {u"Santoso", nullptr},    {u"Caf\u00e9 \u00d1usantara", nullptr}, {u"Santoso\u0007", "U+0007"},
        {u"San\ttoso", "U+0009"}, {u"\u200FSantoso", "U+200F"},           {u"\u202Eosotnas", "U+202E"},
        {u"a\u2066b", "U+2066"},
    };
    for (const auto &p : pastes) {
        const QString paste = QString::fromUtf16(p.paste);
        // A line edit, a date box (a line edit as well) and a memo alike.
        for (QWidget *field : std::initializer_list<QWidget *>{w->nama, w->setor, w->alamat}) {
            messages.clear();
            if (auto *edit = qobject_cast<QLineEdit *>(field)) {
                edit->setText(QStringLiteral("Budi "));
                // The cursor moves to the end, so the paste lands after "Budi ", and a refused
                // paste leaves exactly "Budi ".
                edit->end(false);
                edit->insert(paste);
                EXPECT_EQ(edit->text(), p.code ? QStringLiteral("Budi ") : QStringLiteral("Budi ") + paste);
            } else {
                w->alamat->setPlainText(QStringLiteral("Jl. Merdeka\nNo. 5 "));
                w->alamat->moveCursor(QTextCursor::End);
                w->alamat->insertPlainText(paste);
                EXPECT_EQ(w->alamat->toPlainText(),
                          QStringLiteral("Jl. Merdeka\nNo. 5 ") + (p.code ? QString() : paste));
            }
            const QString caption = fieldCaption(field);
            EXPECT_EQ(messages.texts(),
                      p.code ? QStringList{refused(caption.toLatin1().constData(), p.code)} : QStringList())
                << caption.toStdString() << " " << paste.toStdString();
        }
    }
    // A memo takes line breaks; Tab moves on instead of typing a tab.
    messages.clear();
    w->alamat->clear();
    w->alamat->insertPlainText(QStringLiteral("baris 1\nbaris 2"));
    EXPECT_EQ(w->alamat->toPlainText(), QStringLiteral("baris 1\nbaris 2"));
    EXPECT_TRUE(w->alamat->tabChangesFocus());
    // A stored text the program shows stays as stored.
    w->nama->setText(QStringLiteral("Ani\tB"));
    EXPECT_EQ(w->nama->text(), QStringLiteral("Ani\tB"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FieldsTest, DateBoxRefusesWhatIsNoDateNamingItself)
{
    const struct {
        const char *text;
        const char *message; // nullptr: read
    } cases[] = {
        {"17/08/2024", nullptr},
        {"", nullptr},
        {"31/02/2026", "Tanggal Setor tidak valid, isikan seperti 17/08/2024...!!!"},
        {"abc", "Tanggal Setor tidak valid, isikan seperti 17/08/2024...!!!"},
        {"01/01/1900", "Tanggal Setor tidak valid, tahunnya harus 2000 sampai 2099...!!!"},
    };
    for (const auto &c : cases) {
        // Focus starts on another field, so a refusal that moves focus to the date box can be
        // seen.
        w->nama->setFocus();
        w->setor->setText(QString::fromLatin1(c.text));
        messages.clear();
        // The date starts as 1999-01-01, so a refused read can be shown to leave it unchanged. An
        // empty box counts as a valid read.
        QDate d(1999, 1, 1);
        EXPECT_EQ(w->setor->read(&d), c.message == nullptr) << c.text;
        EXPECT_EQ(messages.texts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.text;
        if (c.message) {
            EXPECT_EQ(d, QDate(1999, 1, 1)) << c.text;
            EXPECT_EQ(QApplication::focusWidget(), w->setor) << c.text;
        }
    }
}

TEST_F(FieldsTest, DateBoxOffersACalendarAndAPickEndsTheEditingAsEnterDoes)
{
    int finished = 0;
    QObject::connect(w->setor, &QLineEdit::editingFinished, w, [&] { ++finished; });
    w->setor->setText(QStringLiteral("17/08/2024"));
    // The calendar opens through the box's action named calendarButton, on the date the box holds.
    w->setor->findChild<QAction *>(QStringLiteral("calendarButton"))->trigger();
    QCalendarWidget *calendar = w->setor->calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 8, 17)) << "it opens on the box's date";
    EXPECT_EQ(calendar->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2099, 12, 31));

    // A day chosen with the keyboard and Enter.
    QWidget *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    // Right moves the selection from the 17th to the 18th, and Return picks it. The calendar then
    // closes, writes 18/08/2024, and emits editingFinished exactly once.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(w->setor->text(), QStringLiteral("18/08/2024"));
    EXPECT_EQ(finished, 1);

    // Alt+Down opens it again; typing keeps working beside it.
    QTest::keyClick(w->setor, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(calendar->isVisible());
    calendar->hide();
    w->setor->clear();
    QTest::keyClicks(w->setor, QStringLiteral("01/09/2024"));
    QDate d;
    EXPECT_TRUE(w->setor->read(&d));
    EXPECT_EQ(d, QDate(2024, 9, 1));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
