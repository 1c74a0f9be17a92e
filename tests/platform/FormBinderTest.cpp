/*
 * Tests a form binder that links each control on a form to one column of a test table. Loading a
 * row fills the controls. A save fills a record map with only the columns whose control was
 * changed, and gives nothing at all when any value is refused. SetUp builds the table, a code list
 * for the lookup combo and a form with one control of each kind, and binds them. The load, store,
 * stored and saved helpers show a row, write a record back by ID, read one stored column and
 * collect what a save gives. Tests type into the shown form as an operator would, then compare the
 * record, the stored columns, the message shown and which control has the focus.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/LookupCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::DateBox;
using platform::ui::FormBinder;
using platform::ui::LookupCombo;
using platform::ui::named;
using testsupport::child;

namespace {

// A small table of every kind of column, and a form bound to it.
class FormBinderTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first, before any table of this fixture is created.
        DbTest::SetUp();
        // THX, BLX and HRX hold one date in three integer parts, with the year in two digits. ID
        // is the key that the store helper updates by.
        exec(QStringLiteral("create table \"bindertest\" (ID INTEGER NOT NULL PRIMARY KEY, NAMA VARCHAR(10), "
                            "ALASAN VARCHAR(20), CATATAN VARCHAR(20), JUMLAH INTEGER, TGL DATE, THX INTEGER, "
                            "BLX INTEGER, HRX INTEGER, KODE VARCHAR(5), JENIS VARCHAR(1), STA VARCHAR(1))"));
        exec(QStringLiteral("create table \"binderkode\" (KODE VARCHAR(5), NAMA VARCHAR(20))"));
        // Two codes, A01 and B02, appear in the lookup as the code, a dash and the name, which is
        // how the TAMPIL column below builds them.
        for (const char *code : {"A01", "B02"})
            exec(QStringLiteral("insert into \"binderkode\" (KODE, NAMA) values (:p0, :p1)"),
                 {QString::fromLatin1(code), QStringLiteral("Kode ") + QString::fromLatin1(code)});
        // Sorting by KODE lists A01 before B02.
        codes.setSql(QStringLiteral("select KODE, KODE || ' - ' || NAMA AS TAMPIL from \"binderkode\" order by KODE"));
        codes.open();

        form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(form.get());
        // named gives a control the object name that child and type look it up by. alasan and sta
        // get no name, yet the tests find them as ALASAN and STA, so the binder names an unnamed
        // control after its column.
        auto *nama = named<QLineEdit>(form.get(), "enama");
        auto *alasan = new QLineEdit(form.get());
        auto *catatan = named<QPlainTextEdit>(form.get(), "mcatatan");
        auto *jumlah = named<QLineEdit>(form.get(), "ejumlah");
        auto *tgl = named<DateBox>(form.get(), "dtgl");
        auto *tglx = named<DateBox>(form.get(), "dtglx");
        auto *kode = named<LookupCombo>(form.get(), "lookkode");
        // The lookup shows TAMPIL and gives KODE as the value to store.
        kode->setQuery(&codes, QStringLiteral("TAMPIL"), QStringLiteral("KODE"));
        auto *jenis = named<QComboBox>(form.get(), "cbjenis");
        jenis->addItems({QStringLiteral("P"), QStringLiteral("R")});
        auto *sta = new QCheckBox(form.get());
        binder = std::make_unique<FormBinder>(form.get());
        for (QWidget *w : std::initializer_list<QWidget *>{nama, alasan, catatan, jumlah, tgl, tglx, kode, jenis, sta})
            layout->addWidget(w);
        // Each binding takes the control, its column, the caption that names it in refusal
        // messages and, for texts, the longest length allowed. With 10 for NAMA, "Ani Wijaya1" (11
        // characters) is refused.
        binder->text(nama, "NAMA", "Nama", 10);
        // Upper saves the text in capitals: "pindah" is given as "PINDAH".
        binder->text(alasan, "ALASAN", "Alasan", 20, FormBinder::Letters::Upper);
        binder->text(catatan, "CATATAN", "Catatan", 20);
        // In the tests a number may have surrounding spaces (" 20 " gives 20). A sign, a decimal
        // point, an inner space, a non-ASCII digit or a value too long to hold is refused.
        binder->number(jumlah, "JUMLAH", "Jumlah");
        binder->date(tgl, "TGL", "Tanggal");
        // The prefix X ties this box to THX, BLX and HRX: stored parts 23, 12 and 1 show as
        // 01/12/2023. Years outside 2000 to 2099 are refused, because two digits cannot keep them.
        binder->dateParts(tglx, "X", "Tgl. X");
        binder->code(kode, "KODE", "Kode");
        binder->choice(jenis, "JENIS", "Jenis");
        // Y is saved for ticked and N for unticked. On load, a NULL or any other stored value
        // shows ticked.
        binder->tick(sta, "STA", "Status", "Y", "N", true);
        // The form is shown and made active so that setFocus takes effect and the focus checks
        // through QApplication::focusWidget can see it.
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override
    {
        // The binder is destroyed first, because it was given the form and its controls, which
        // form.reset() deletes.
        binder.reset();
        form.reset();
        DbTest::TearDown();
    }

    // Shows row `id` (none when it does not exist: an empty, new row).
    void load(int id)
    {
        // An id with no row opens an empty result, and the binder then shows an empty form.
        row.setSql(QStringLiteral("select * from \"bindertest\" where ID = :id"));
        row.bind(QStringLiteral("id"), id);
        row.open();
        binder->load(row);
    }
    // Writes the record into row `id` as an operation would.
    void store(int id, const QVariantMap &record)
    {
        Query q;
        // With ID as the update key, post writes the set columns back to the row with that ID.
        q.setUpdateTable(QStringLiteral("bindertest"), {QStringLiteral("ID")});
        q.setSql(QStringLiteral("select * from \"bindertest\" where ID = :id"));
        q.bind(QStringLiteral("id"), id);
        q.open();
        q.edit();
        // The record's ID entry, which saved() always puts in, is set as well.
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            q.setValue(it.key(), it.value());
        q.post();
    }
    QVariant stored(int id, const char *column)
    {
        // The column name goes into the SQL text. Every caller passes one of the table's own
        // columns.
        return scalar(QStringLiteral("select %1 from \"bindertest\" where ID = :p0").arg(QString::fromLatin1(column)),
                      {id});
    }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(form.get(), QString::fromLatin1(name)); }
    void type(const char *name, const QString &text) { testsupport::type(form.get(), name, text); }
    // The record a save gives, keeping the key the caller put there.
    QVariantMap saved(int id = 1, bool *ok = nullptr)
    {
        // The record starts with ID, so a save that gives nothing still returns {ID: id}, which
        // the tests compare against.
        QVariantMap record{{QStringLiteral("ID"), id}};
        const bool accepted = binder->save(&record);
        if (ok)
            *ok = accepted;
        return record;
    }

    Query codes, row;
    std::unique_ptr<QWidget> form;
    std::unique_ptr<FormBinder> binder;
};

TEST_F(FormBinderTest, LoadShowsTheRowAndSaveGivesOnlyWhatTheClerkChanged)
{
    // A full row with STA left NULL.
    exec(QStringLiteral(
             "insert into \"bindertest\" (ID, NAMA, ALASAN, CATATAN, JUMLAH, TGL, THX, BLX, HRX, KODE, JENIS, "
             "STA) values (1, 'Ani', 'tutup', 'baris satu', 1500, :p0, 23, 12, 1, 'B02', 'R', NULL)"),
         {QDate(2024, 8, 17)});
    load(1);
    EXPECT_EQ(edit("enama")->text(), QStringLiteral("Ani"));
    EXPECT_EQ(edit("ALASAN")->text(), QStringLiteral("tutup")) << "a control without a name takes its column's";
    EXPECT_EQ(child<QPlainTextEdit>(form.get(), QStringLiteral("mcatatan"))->toPlainText(),
              QStringLiteral("baris satu"));
    EXPECT_EQ(edit("ejumlah")->text(), QStringLiteral("1500"));
    EXPECT_EQ(edit("dtgl")->text(), QStringLiteral("17/08/2024"));
    // THX 23, BLX 12 and HRX 1 show as the first of December 2023.
    EXPECT_EQ(edit("dtglx")->text(), QStringLiteral("01/12/2023"));
    EXPECT_EQ(child<QComboBox>(form.get(), QStringLiteral("lookkode"))->currentText(),
              QStringLiteral("B02 - Kode B02"));
    EXPECT_EQ(child<QComboBox>(form.get(), QStringLiteral("cbjenis"))->currentText(), QStringLiteral("R"));
    auto *sta = child<QCheckBox>(form.get(), QStringLiteral("STA"));
    EXPECT_TRUE(sta->isChecked()) << "a status that is neither Y nor N shows ticked";

    bool ok = false;
    // A row shown and saved untouched gives only the key, and the save is still accepted.
    EXPECT_EQ(saved(1, &ok), (QVariantMap{{QStringLiteral("ID"), 1}})) << "nothing changed, nothing given";
    EXPECT_TRUE(ok);

    type("enama", QString());
    type("ejumlah", QStringLiteral(" 20 "));
    // The day comes first: "1-2-24" is stored as 1 February 2024, as the TGL check below shows.
    type("dtgl", QStringLiteral("1-2-24"));
    // This gives THX 24, BLX 3 and HRX 5.
    type("dtglx", QStringLiteral("05/03/2024"));
    child<LookupCombo>(form.get(), QStringLiteral("lookkode"))->choose(QStringLiteral("A01 - Kode A01"));
    child<QComboBox>(form.get(), QStringLiteral("cbjenis"))->setCurrentText(QStringLiteral("P"));
    sta->setChecked(false);
    const QVariantMap record = saved();
    // The keys come in QVariantMap's sorted order. ALASAN and CATATAN are absent because they were
    // not touched. TGL and all three date parts are present.
    EXPECT_EQ(record.keys(),
              (QStringList{QStringLiteral("BLX"), QStringLiteral("HRX"), QStringLiteral("ID"), QStringLiteral("JENIS"),
                           QStringLiteral("JUMLAH"), QStringLiteral("KODE"), QStringLiteral("NAMA"),
                           QStringLiteral("STA"), QStringLiteral("TGL"), QStringLiteral("THX")}));
    EXPECT_TRUE(record[QStringLiteral("NAMA")].isNull()) << "an empty text is NULL";
    store(1, record);

    const struct {
        const char *column;
        QVariant value;
    } expected[] = {{"NAMA", QVariant()},
                    {"ALASAN", QStringLiteral("tutup")},
                    {"CATATAN", QStringLiteral("baris satu")},
                    {"JUMLAH", 20},
                    {"THX", 24},
                    {"BLX", 3},
                    {"HRX", 5},
                    {"KODE", QStringLiteral("A01")},
                    {"JENIS", QStringLiteral("P")},
                    {"STA", QStringLiteral("N")}};
    for (const auto &e : expected) {
        const QVariant v = stored(1, e.column);
        EXPECT_EQ(v.isNull(), e.value.isNull()) << e.column;
        // The types that come back may differ by engine, so each value is compared by whether it
        // is NULL and then by its display text.
        EXPECT_EQ(platform::db::displayText(v), platform::db::displayText(e.value)) << e.column;
    }
    EXPECT_EQ(Query::toDateTime(stored(1, "TGL")).date(), QDate(2024, 2, 1));

    // The stored row shown again saves nothing; an upper-case column saves
    // what was typed in capitals; a hidden control saves nothing.
    load(1);
    EXPECT_EQ(saved(), (QVariantMap{{QStringLiteral("ID"), 1}}));
    type("ALASAN", QStringLiteral("pindah"));
    type("enama", QStringLiteral("Budi"));
    // NAMA was typed but its control is now hidden, so the expected record holds only the
    // upper-cased ALASAN.
    edit("enama")->hide();
    EXPECT_EQ(saved(), (QVariantMap{{QStringLiteral("ID"), 1}, {QStringLiteral("ALASAN"), QStringLiteral("PINDAH")}}));
}

// Each case starts from an empty form, makes one good change to ALASAN, then puts in one bad
// value. The save must give only the key, report failure, show exactly one message naming the
// caption, and focus the bad control.
TEST_F(FormBinderTest, RefusedValueIsNamedByItsCaptionFocusedAndNothingIsGiven)
{
    const struct {
        const char *control;
        QString text;
        QString message;
    } cases[] = {
        {"enama", QStringLiteral("Ani Wijaya1"),
         QStringLiteral("Nama terlalu panjang, paling banyak 10 karakter...!!!")},
        {"mcatatan", QString(21, QLatin1Char('x')),
         QStringLiteral("Catatan terlalu panjang, paling banyak 20 karakter...!!!")},
        {"ejumlah", QStringLiteral("12a"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        {"ejumlah", QStringLiteral("1.500"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        {"ejumlah", QStringLiteral("99999999999999999999"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        {"dtgl", QStringLiteral("31/02/2024"), QStringLiteral("Tanggal tidak valid, isikan seperti 17/08/2024...!!!")},
        {"dtglx", QStringLiteral("besok"), QStringLiteral("Tgl. X tidak valid, isikan seperti 17/08/2024...!!!")},
        // A sign is refused, never dropped: "-5" is not 5.
        {"ejumlah", QStringLiteral("-5"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        {"ejumlah", QStringLiteral("+5"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        {"ejumlah", QStringLiteral(" 5 6"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        {"ejumlah", QString::fromUtf8("\u0665"), QStringLiteral("Jumlah hanya boleh berisi angka...!!!")},
        // A year that two digits cannot keep is refused, not cut (1900 is not 2000).
        {"dtglx", QStringLiteral("01/01/1900"),
         QStringLiteral("Tgl. X tidak valid, tahunnya harus 2000 sampai 2099...!!!")},
        {"dtgl", QStringLiteral("01/01/2100"),
         QStringLiteral("Tanggal tidak valid, tahunnya harus 2000 sampai 2099...!!!")},
        {"dtgl", QStringLiteral("31/02/2026"), QStringLiteral("Tanggal tidak valid, isikan seperti 17/08/2024...!!!")},
        // Text: no control characters, no marks that turn the writing around.
        {"enama", QStringLiteral("Ani\aWijaya"),
         QStringLiteral("Nama tidak boleh berisi karakter kendali atau tanda arah tulisan (U+0007)...!!!")},
        {"enama", QString::fromUtf8("Ani\u200F"),
         QStringLiteral("Nama tidak boleh berisi karakter kendali atau tanda arah tulisan (U+200F)...!!!")},
        {"ALASAN", QString::fromUtf8("\u202Eahdnip"),
         QStringLiteral("Alasan tidak boleh berisi karakter kendali atau tanda arah tulisan (U+202E)...!!!")},
        {"mcatatan", QStringLiteral("satu\tdua"),
         QStringLiteral("Catatan tidak boleh berisi karakter kendali atau tanda arah tulisan (U+0009)...!!!")},
    };
    for (const auto &c : cases) {
        load(1);                               // no such row: an empty form
        type("ALASAN", QStringLiteral("sah")); // a good change before the bad one
        if (auto *memo = form->findChild<QPlainTextEdit *>(QString::fromLatin1(c.control)))
            memo->setPlainText(c.text); // pasted: a tab key would move on
        else
            child<QLineEdit>(form.get(), QString::fromLatin1(c.control))->setText(c.text);
        // The focus starts on enama, so for every other control the focus check shows that the
        // save moved it there.
        edit("enama")->setFocus();
        messages.clear();
        bool ok = true;
        // The valid ALASAN change is not given either, because one refused value drops the whole
        // record.
        EXPECT_EQ(saved(1, &ok), (QVariantMap{{QStringLiteral("ID"), 1}})) << c.control;
        EXPECT_FALSE(ok) << c.control;
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.control;
        EXPECT_EQ(QApplication::focusWidget(), form->findChild<QWidget *>(QString::fromLatin1(c.control))) << c.control;
        // The bad text is emptied so it is not left in the control when the next case loads.
        type(c.control, QString());
    }
}

TEST_F(FormBinderTest, MemoKeepsItsLinesAndAStoredOddTextStaysUntilEdited)
{
    // A tab in a typed name is refused, as the U+0009 cases above show. Here it is stored directly
    // and left untouched.
    exec(QStringLiteral("insert into \"bindertest\" (ID, NAMA) values (1, :p0)"), {QStringLiteral("Ani\tB")});
    load(1);
    child<QPlainTextEdit>(form.get(), QStringLiteral("mcatatan"))->setPlainText(QStringLiteral("baris 1\nbaris 2"));
    bool ok = false;
    // Only CATATAN is given, with its line break kept. The untouched NAMA, tab and all, is neither
    // given nor checked.
    EXPECT_EQ(saved(1, &ok), (QVariantMap{{QStringLiteral("ID"), 1},
                                          {QStringLiteral("CATATAN"), QStringLiteral("baris 1\nbaris 2")}}));
    EXPECT_TRUE(ok) << "a stored name with a tab, untouched, does not stop the save";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormBinderTest, DateBoxKeepsNullAndIncompleteStoredDates)
{
    // Row 1 has BLX 0, so its date parts are incomplete. Row 2 has a full date in both forms.
    exec(QStringLiteral("insert into \"bindertest\" (ID, THX, BLX, HRX) values (1, 24, 0, 5)"));
    exec(QStringLiteral("insert into \"bindertest\" (ID, TGL, THX, BLX, HRX) values (2, :p0, 23, 12, 1)"),
         {QDate(2024, 8, 17)});

    // An empty row: empty boxes give nothing, so the columns stay NULL.
    load(3);
    EXPECT_EQ(edit("dtgl")->text(), QString());
    EXPECT_EQ(saved(), (QVariantMap{{QStringLiteral("ID"), 1}}));

    // An incomplete stored date shows empty and stays as stored.
    load(1);
    EXPECT_EQ(edit("dtglx")->text(), QString());
    // The empty, untouched box gives nothing, so the stored parts 24, 0 and 5 remain.
    store(1, saved());
    EXPECT_EQ(stored(1, "BLX").toInt(), 0);
    EXPECT_EQ(stored(1, "HRX").toInt(), 5);
    EXPECT_TRUE(stored(1, "TGL").isNull());
    // ... until the clerk types a new one.
    type("dtglx", QStringLiteral("17/08/2024"));
    store(1, saved());
    EXPECT_EQ(QStringList({stored(1, "THX").toString(), stored(1, "BLX").toString(), stored(1, "HRX").toString()}),
              (QStringList{QStringLiteral("24"), QStringLiteral("8"), QStringLiteral("17")}));

    // Emptying a box: a date column becomes NULL, a three-column date stays.
    load(2);
    // Emptying the boxes sets TGL to NULL, but the date kept in parts keeps its stored values.
    type("dtgl", QString());
    type("dtglx", QString());
    store(2, saved(2));
    EXPECT_TRUE(stored(2, "TGL").isNull());
    EXPECT_EQ(stored(2, "BLX").toInt(), 12);
}

TEST_F(FormBinderTest, LookupShowsAndGivesTheStoredCode)
{
    // Z99 is not in the code list.
    exec(QStringLiteral("insert into \"bindertest\" (ID, KODE) values (1, 'Z99')"));
    load(1);
    auto *kode = child<LookupCombo>(form.get(), QStringLiteral("lookkode"));
    EXPECT_FALSE(kode->hasChoice()) << "a code outside the list shows no choice";
    // The lookup shows no choice and gives no KODE, so the stored code is kept.
    store(1, saved());
    EXPECT_EQ(stored(1, "KODE").toString(), QStringLiteral("Z99")) << "and stays as stored";

    ASSERT_TRUE(kode->choose(QStringLiteral("B02 - Kode B02")));
    EXPECT_EQ(kode->chosenCode().toString(), QStringLiteral("B02"));
    store(1, saved());
    EXPECT_EQ(stored(1, "KODE").toString(), QStringLiteral("B02"));
    load(1);
    EXPECT_EQ(kode->currentText(), QStringLiteral("B02 - Kode B02"));
    // Clearing the choice gives KODE as NULL.
    kode->clearChoice();
    store(1, saved());
    EXPECT_TRUE(stored(1, "KODE").isNull());
}

TEST_F(FormBinderTest, TickBoxShowsItsStoredValues)
{
    const struct {
        const char *stored;
        bool ticked;
    } cases[] = {{"Y", true}, {"N", false}, {nullptr, true}, {"X", true}};
    auto *sta = child<QCheckBox>(form.get(), QStringLiteral("STA"));
    for (const auto &c : cases) {
        // The table is emptied each time so that ID 1 can be inserted again under the primary key.
        exec(QStringLiteral("delete from \"bindertest\""));
        exec(QStringLiteral("insert into \"bindertest\" (ID, STA) values (1, :p0)"),
             {c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant()});
        load(1);
        EXPECT_EQ(sta->isChecked(), c.ticked) << (c.stored ? c.stored : "NULL");
        EXPECT_EQ(saved(), (QVariantMap{{QStringLiteral("ID"), 1}})) << "shown as stored, given only when changed";
    }
}

} // namespace
