/*
 * Maintains the district (tabkec) and village (tabkel) code lists in a two-sided window: districts
 * on the left, and on the right the villages of whichever district is current. Each side keeps a
 * Browse, Insert or Edit mode. The first button starts a new row or saves the typed one, and the
 * second deletes the current row or cancels typing. Saving and deleting go through the free
 * functions, which check codes against tabkec, tabkel and the taxpayer rows in wpr inside
 * RunOperation, and return an empty text on success or the refusal to show. After a change the
 * side's query is reopened or refreshed and its fields are refilled.
 */
#include "office/ukecamatankelurahan.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"
#include "services/Operation.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {

// A code typed by the clerk: digits only, not empty.
bool readCode(const QString &text, qint64 *code)
{
    // Fails on empty or non-numeric text, and refuses a negative number, so no code saved here is
    // below 0.
    bool ok = false;
    *code = text.trimmed().toLongLong(&ok);
    return ok && *code >= 0;
}

bool districtExists(qint64 kec)
{
    return BoundStatement(QStringLiteral("select KEC from \"tabkec\" where KEC = :p0"), {kec}).exists();
}

} // namespace

bool districtInUse(qint64 kec)
{
    // A district counts as used while any village lists it, or any wpr row names it as PKEC or
    // BKEC.
    return BoundStatement(QStringLiteral("select KEL from \"tabkel\" where KEC = :p0"), {kec}).exists() ||
           BoundStatement(QStringLiteral("select PKEC from \"wpr\" where PKEC = :p0 or BKEC = :p1"), {kec, kec})
               .exists();
}

bool villageInUse(qint64 kec, qint64 kel)
{
    // A village is matched only with its district, because village codes repeat across districts:
    // (PKEC, PKEL) or (BKEC, BKEL) must both equal (kec, kel).
    return BoundStatement(
               QStringLiteral(
                   "select PKEC from \"wpr\" where (PKEC = :p0 and PKEL = :p1) or (BKEC = :p2 and BKEL = :p3)"),
               {kec, kel, kec, kel})
        .exists();
}

QString SaveDistrict(const DistrictEntry &district)
{
    qint64 kec = 0;
    if (!readCode(district.kec, &kec))
        return QStringLiteral("Kode kecamatan belum diisi.");
    if (district.name.trimmed().isEmpty())
        return QStringLiteral("Nama kecamatan belum diisi.");
    // The lambda's text becomes the result: empty when saved, otherwise the refusal. A null
    // originalKec means a new row.
    return RunOperation([&] {
        const bool adding = district.originalKec.isNull();
        const qint64 original = district.originalKec.toLongLong();
        // The duplicate check runs only when the code is new or changes. Renaming district 3 while
        // keeping code 3 skips it, while changing 3 to 5 refuses if 5 already exists.
        if ((adding || original != kec) && districtExists(kec))
            return QStringLiteral("Kode kecamatan %1 sudah ada.").arg(kec);
        if (adding) {
            BoundStatement(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (:p0, :p1)"),
                           {kec, district.name})
                .exec();
            return QString();
        }
        // Changing a code is refused while the old one is referenced, since tabkel and wpr hold
        // the code itself. A change of name alone is always allowed.
        if (original != kec && districtInUse(original))
            return QStringLiteral("Kode kecamatan %1 masih dipakai, tidak dapat diubah.").arg(original);
        // Anything other than exactly one updated row means the original row is no longer there to
        // change.
        if (BoundStatement(QStringLiteral("update \"tabkec\" set KEC = :p0, NMKEC = :p1 where KEC = :p2"),
                           {kec, district.name, original})
                .exec() != 1)
            return QStringLiteral("Kecamatan %1 tidak ditemukan lagi.").arg(original);
        return QString();
    });
}

QString SaveVillage(const VillageEntry &village)
{
    qint64 kel = 0;
    if (!readCode(village.kel, &kel))
        return QStringLiteral("Kode kelurahan belum diisi.");
    if (village.name.trimmed().isEmpty())
        return QStringLiteral("Nama kelurahan belum diisi.");
    const qint64 kec = village.kec;
    // This follows the same order as SaveDistrict: duplicate check, then insert, or an in-use
    // check before changing a code. Here the duplicate is looked for only inside district kec.
    return RunOperation([&] {
        // Refuses when the district vanished or no district was current.
        if (!districtExists(kec))
            return QStringLiteral("Pilih kecamatan terlebih dahulu.");
        const bool adding = village.originalKel.isNull();
        const qint64 original = village.originalKel.toLongLong();
        if ((adding || original != kel) &&
            BoundStatement(QStringLiteral("select KEL from \"tabkel\" where KEC = :p0 and KEL = :p1"), {kec, kel})
                .exists())
            return QStringLiteral("Kode kelurahan %1 sudah ada di kecamatan ini.").arg(kel);
        if (adding) {
            BoundStatement(QStringLiteral("insert into \"tabkel\" (KEC, KEL, NMKEL) values (:p0, :p1, :p2)"),
                           {kec, kel, village.name})
                .exec();
            return QString();
        }
        if (original != kel && villageInUse(kec, original))
            return QStringLiteral("Kode kelurahan %1 masih dipakai, tidak dapat diubah.").arg(original);
        if (BoundStatement(QStringLiteral("update \"tabkel\" set KEL = :p0, NMKEL = :p1 where KEC = :p2 and KEL = :p3"),
                           {kel, village.name, kec, original})
                .exec() != 1)
            return QStringLiteral("Kelurahan %1 tidak ditemukan lagi.").arg(original);
        return QString();
    });
}

QString DeleteDistrict(qint64 kec)
{
    return RunOperation([&] {
        // Deletion is refused while villages or taxpayers still refer to the district, so no
        // orphaned rows are left.
        if (districtInUse(kec))
            return QStringLiteral("Kecamatan %1 masih dipakai kelurahan atau wajib pajak, tidak dapat dihapus.")
                .arg(kec);
        BoundStatement(QStringLiteral("delete from \"tabkec\" where KEC = :p0"), {kec}).exec();
        return QString();
    });
}

QString DeleteVillage(const VillageKey &village)
{
    return RunOperation([&] {
        if (villageInUse(village.kec, village.kel))
            return QStringLiteral("Kelurahan %1 masih dipakai wajib pajak, tidak dapat dihapus.").arg(village.kel);
        BoundStatement(QStringLiteral("delete from \"tabkel\" where KEC = :p0 and KEL = :p1"),
                       {village.kec, village.kel})
            .exec();
        return QString();
    });
}

Tformkecamatankelurahan::Tformkecamatankelurahan(QWidget *parent)
    : WorkWindow(QStringLiteral("formkecamatankelurahan"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("DATA KECAMATAN KELURAHAN"));

    zqkecamatan = named<Query>(this, "zqkecamatan");
    zqkecamatan->setSql(QStringLiteral("select * from \"tabkec\" order by KEC asc"));
    zqkelurahan = named<Query>(this, "zqkelurahan");

    // Builds one side on the Side member it is given. The connections capture that member by
    // reference, so it lives as long as the window.
    auto buildSide = [this](Side &side, Query *query, const char *gridName, const QString &codeCaption,
                            const QString &nameCaption, const char *group, const char *codeName, const char *nameName,
                            const char *firstName, const char *secondName, const QString &codeField,
                            const QString &nameField) {
        auto *panel = new QWidget(this);
        side.query = query;
        side.codeField = codeField;
        side.nameField = nameField;
        side.grid = named<platform::ui::DataGrid>(panel, gridName);
        side.grid->setQuery(query, {{codeField, codeCaption}, {nameField, nameCaption}});
        auto *box = new QGroupBox(QString::fromLatin1(group), panel);
        side.code = namedEdit(box, codeName);
        digitsOnly(side.code, 9);
        side.name = namedEdit(box, nameName);
        side.first = namedButton(box, firstName, QStringLiteral("Baru"));
        side.second = namedButton(box, secondName, QStringLiteral("Hapus"));
        auto *form = new QFormLayout(box);
        form->addRow(QStringLiteral("Kode"), side.code);
        form->addRow(QStringLiteral("Nama"), side.name);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(side.first);
        buttons->addWidget(side.second);
        buttons->addStretch();
        form->addRow(buttons);
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(side.grid, 1);
        layout->addWidget(box);
        connect(side.first, &QPushButton::clicked, this, [this, &side] { firstButton(side); });
        connect(side.second, &QPushButton::clicked, this, [this, &side] { secondButton(side); });
        // Both fields of a side switch it to Edit, but only on the clerk's own typing over an
        // existing row. While m_filling is set, the program is filling the fields and they are
        // ignored.
        for (QLineEdit *e : {side.code, side.name})
            connect(e, &QLineEdit::textEdited, this, [this, &side] {
                // Typing into the current row's fields starts changing it.
                if (!m_filling && side.mode == Mode::Browse && side.query->recNo() >= 0)
                    setMode(side, Mode::Edit);
            });
        return panel;
    };

    auto *left = buildSide(m_district, zqkecamatan, "cxGrid1DBTableView1", QStringLiteral("Kode"),
                           QStringLiteral("Nama "), " Kecamatan", "kodekec", "dbedit1", "dxbutton2", "dxbutton3",
                           QStringLiteral("KEC"), QStringLiteral("NMKEC"));
    auto *right = buildSide(m_village, zqkelurahan, "cxGridDBTableView1", QStringLiteral("Kode"),
                            QStringLiteral("Kelurahan"), " Kelurahan", "ekode", "cxDBTextEdit2", "dxbutton4",
                            "dxbutton5", QStringLiteral("KEL"), QStringLiteral("NMKEL"));
    // The exit button sits below the village panel, added to the layout that buildSide made for
    // it.
    auto *keluar = namedButton(right, "cxButton1", QStringLiteral("Keluar"));
    right->layout()->addWidget(keluar);

    auto *splitter = named<QSplitter>(this, "cxSplitter1");
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    (new QVBoxLayout(this))->addWidget(splitter);

    connect(keluar, &QPushButton::clicked, this, &Tformkecamatankelurahan::closeWindow);
    // A new current district refreshes its fields only while browsing, so typing is never
    // overwritten. The village list is always reloaded for the new district.
    connect(zqkecamatan, &Query::currentRowChanged, this, [this] {
        if (m_district.mode == Mode::Browse)
            showRow(m_district);
        openVillages();
    });
    connect(zqkelurahan, &Query::currentRowChanged, this, [this] {
        if (m_village.mode == Mode::Browse)
            showRow(m_village);
    });

    zqkecamatan->open();
}

QVariant Tformkecamatankelurahan::currentDistrict() const
{
    // Null when the district list has no current row.
    return zqkecamatan->recNo() >= 0 ? zqkecamatan->value(QStringLiteral("KEC")) : QVariant();
}

void Tformkecamatankelurahan::openVillages()
{
    // The villages of the district selected on the left.
    zqkelurahan->setSql(QStringLiteral("select * from \"tabkel\" where KEC = :kec order by KEL"));
    const QVariant kec = currentDistrict();
    // Without a current district the parameter is -1, which matches no code saved through this
    // window, so the village list opens empty.
    zqkelurahan->bind(QStringLiteral("kec"), kec.isNull() ? QVariant(qint64(-1)) : QVariant(kec.toLongLong()));
    zqkelurahan->open();
    // Any village being typed is dropped, because it belonged to the previous district.
    if (m_village.mode != Mode::Browse)
        setMode(m_village, Mode::Browse);
    showRow(m_village);
}

void Tformkecamatankelurahan::showRow(Side &side)
{
    // Marks program filling so that the textEdited handlers do not take it for the clerk's typing.
    m_filling = true;
    const bool has = side.query->isOpen() && side.query->recNo() >= 0;
    side.code->setText(has ? side.query->asString(side.codeField) : QString());
    side.name->setText(has ? side.query->asString(side.nameField) : QString());
    m_filling = false;
}

void Tformkecamatankelurahan::setMode(Side &side, Mode mode)
{
    side.mode = mode;
    const bool editing = mode != Mode::Browse;
    // Only Edit records the current row's code as the original. Insert leaves it null, which the
    // save functions treat as adding.
    side.original = mode == Mode::Edit ? side.query->value(side.codeField) : QVariant();
    side.first->setText(editing ? QStringLiteral("Simpan") : QStringLiteral("Baru"));
    side.second->setText(editing ? QStringLiteral("Batal") : QStringLiteral("Hapus"));
    // While a row is typed the lists stay where they are.
    const bool anyEditing = m_district.mode != Mode::Browse || m_village.mode != Mode::Browse;
    m_district.grid->setEnabled(!anyEditing);
    m_village.grid->setEnabled(!anyEditing);
}

void Tformkecamatankelurahan::firstButton(Side &side)
{
    side.code->setFocus();
    // From Browse this starts a new row; a village needs a current district first.
    if (side.mode == Mode::Browse) {
        if (&side == &m_village && currentDistrict().isNull()) {
            Messages::warning(QStringLiteral("Pilih kecamatan terlebih dahulu."));
            return;
        }
        setMode(side, Mode::Insert);
        m_filling = true;
        side.code->clear();
        side.name->clear();
        m_filling = false;
        return;
    }
    // On refusal the side stays in its mode with the typed values kept, so the clerk can correct
    // them.
    const QString refused = save(side);
    if (!refused.isEmpty()) {
        Messages::warning(refused);
        return;
    }
    // The typed code is taken before the side browses again, because the fields are then refilled
    // from the query. The reopened query is then placed on the saved row.
    const QString code = side.code->text().trimmed();
    setMode(side, Mode::Browse);
    side.query->open();
    side.query->locate(side.codeField, code.toLongLong());
    showRow(side);
}

QString Tformkecamatankelurahan::save(Side &side)
{
    if (&side == &m_district)
        return SaveDistrict({side.original, side.code->text(), side.name->text()});
    // A village always belongs to the district shown on the left.
    return SaveVillage({currentDistrict().toLongLong(), side.original, side.code->text(), side.name->text()});
}

void Tformkecamatankelurahan::secondButton(Side &side)
{
    // While typing, this button cancels: the side goes back to Browse and the fields show the
    // current row again.
    if (side.mode != Mode::Browse) {
        setMode(side, Mode::Browse);
        showRow(side);
        return;
    }
    if (!Messages::ask(QStringLiteral("Yakin menghapus data?")))
        return;
    // An empty list has no row to delete.
    if (side.query->recNo() < 0)
        return;
    const QString refused = remove(side);
    if (!refused.isEmpty()) {
        Messages::warning(refused);
        return;
    }
    // A deleted district's villages are reloaded, because the current district has changed.
    side.query->refresh();
    showRow(side);
    if (&side == &m_district)
        openVillages();
}

QString Tformkecamatankelurahan::remove(Side &side)
{
    if (&side == &m_district)
        return DeleteDistrict(zqkecamatan->asInteger(QStringLiteral("KEC")));
    // Both parts of the key come from the village row itself, not from the district list.
    return DeleteVillage(
        {zqkelurahan->asInteger(QStringLiteral("KEC")), zqkelurahan->asInteger(QStringLiteral("KEL"))});
}
