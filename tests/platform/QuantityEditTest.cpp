/*
 * Checks quantity fields bound through the form binder. LUAS, a four-decimal column, takes at most
 * two decimals, and JUHR takes whole numbers only. SetUp creates a one-row table, binds both
 * fields and loads the row. The save helper asks the binder for the changed columns, sets them in
 * that same query and posts it, and returns nothing when the binder refuses. Tests compare what
 * the fields show, with a decimal comma, what a save gives and stores, the refusal message, the
 * focus and the text kept for correction.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/QuantityEdit.h"

#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::FormBinder;
using platform::ui::named;
using platform::ui::QuantityEdit;

namespace {

// A row with an area of four decimals and a number of days, bound to a form.
class QuantityEditTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table \"besarantest\" (ID INTEGER NOT NULL PRIMARY KEY, LUAS NUMERIC(18,4), "
                            "JUHR INTEGER)"));
        exec(QStringLiteral("insert into \"besarantest\" (ID, LUAS, JUHR) values (1, 2.5, 30)"));
        form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(form.get());
        luas = named<QuantityEdit>(form.get(), "eluas");
        juhr = named<QuantityEdit>(form.get(), "ejuhr");
        layout->addWidget(luas);
        layout->addWidget(juhr);
        binder = std::make_unique<FormBinder>(form.get());
        // The last argument is the number of decimals allowed: 2 for LUAS, so "12,345" is refused,
        // and 0 for JUHR, so "1,5" is refused.
        binder->quantity(luas, "LUAS", "Luas", 2);
        binder->quantity(juhr, "JUHR", "Jumlah Hari", 0);
        form->show();
        row.setSql(QStringLiteral("select * from \"besarantest\" where ID = 1"));
        row.open();
        // row stays open. The save helper posts the changes into this same query.
        binder->load(row);
    }
    void TearDown() override
    {
        binder.reset();
        form.reset();
        DbTest::TearDown();
    }
    // Saves through the binder into the row; the changed columns.
    std::optional<QVariantMap> save()
    {
        // The map starts empty, so a save with nothing typed returns an empty map.
        QVariantMap changed;
        // When the binder refuses, nothing is set or posted.
        if (!binder->save(&changed))
            return std::nullopt;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            row.setValue(it.key(), it.value());
        row.post();
        return changed;
    }

    std::unique_ptr<QWidget> form;
    std::unique_ptr<FormBinder> binder;
    QuantityEdit *luas = nullptr, *juhr = nullptr;
    Query row;
};

TEST_F(QuantityEditTest, ShowsTheStoredQuantityAndStoresWhatWasTypedExactly)
{
    // A stored 2.5 shows with a decimal comma.
    EXPECT_EQ(luas->text(), QStringLiteral("2,5"));
    EXPECT_EQ(juhr->text(), QStringLiteral("30"));
    // Nothing typed: nothing to store.
    EXPECT_EQ(save(), QVariantMap());

    testsupport::type(form.get(), "eluas", QStringLiteral("12.35"));
    testsupport::type(form.get(), "ejuhr", QStringLiteral("31"));
    // LUAS is given as the decimal text "12.35" and JUHR as a qint64, so the column receives
    // exactly what was typed.
    ASSERT_EQ(save(),
              (QVariantMap{{QStringLiteral("LUAS"), QStringLiteral("12.35")}, {QStringLiteral("JUHR"), qint64(31)}}));
    EXPECT_EQ(Quantity::fromVariant(scalar(QStringLiteral("select LUAS from \"besarantest\""))),
              Quantity::fromDecimal(u"12.35"));
    // The row is read again before loading, so the field shows what the database now holds.
    row.refresh();
    binder->load(row);
    EXPECT_EQ(luas->text(), QStringLiteral("12,35"));

    // An empty field is NULL.
    testsupport::type(form.get(), "eluas", QString());
    ASSERT_TRUE(save().has_value());
    EXPECT_TRUE(scalar(QStringLiteral("select LUAS from \"besarantest\"")).isNull());
}

TEST_F(QuantityEditTest, RefusesANegativeQuantityLettersAndMoreDecimalsThanTheFieldKeeps)
{
    const struct {
        const char *field, *typed, *message;
    } cases[] = {
        {"eluas", "12,345", "Luas tidak valid: paling banyak 2 angka di belakang koma."},
        {"eluas", "-4", "Luas tidak valid: tidak boleh negatif."},
        {"eluas", "4 m", "Luas tidak valid: hanya angka dan satu koma desimal yang boleh diketik."},
        {"ejuhr", "1,5", "Jumlah Hari tidak valid: harus bilangan bulat, tanpa angka di belakang koma."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the stored row, so earlier bad text does not carry over.
        binder->load(row);
        messages.clear();
        testsupport::type(form.get(), c.field, QString::fromLatin1(c.typed));
        EXPECT_FALSE(save().has_value());
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(form->focusWidget(), form->findChild<QWidget *>(QString::fromLatin1(c.field)));
        EXPECT_EQ(form->findChild<QuantityEdit *>(QString::fromLatin1(c.field))->text(), QString::fromLatin1(c.typed))
            << "kept for correction";
    }
    // JUHR is still 30 because no refused save was posted.
    EXPECT_EQ(scalar(QStringLiteral("select JUHR from \"besarantest\"")).toInt(), 30);

    // The field on its own says the same.
    messages.clear();
    // Both a dot and a comma in one value are refused by the field alone, and q is left empty.
    luas->setText(QStringLiteral("1.500,5"));
    std::optional<Quantity> q;
    EXPECT_FALSE(luas->read(q));
    EXPECT_FALSE(q.has_value());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Luas tidak valid: tanda desimal (koma atau titik) hanya boleh satu, tanpa pemisah ribuan.")});
    luas->setText(QStringLiteral("0,75"));
    EXPECT_TRUE(luas->read(q));
    EXPECT_EQ(q, Quantity::fromDecimal(u"0.75"));
}

} // namespace
