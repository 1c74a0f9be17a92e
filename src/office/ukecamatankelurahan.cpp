#include "office/ukecamatankelurahan.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using platform::db::Connection;
using platform::db::Query;
using platform::ui::Messages;

namespace {

bool anyRow(const QString &sql, const QVariantList &values)
{
    Query q;
    q.setSql(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bind(QStringLiteral("p%1").arg(i), values[i]);
    q.open();
    return !q.isEmpty();
}

int exec(const QString &sql, const QVariantList &values)
{
    Query q;
    q.setSql(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bind(QStringLiteral("p%1").arg(i), values[i]);
    return q.execSql();
}

// A code typed by the clerk: digits only, not empty.
bool readCode(const QString &text, qint64 *code)
{
    bool ok = false;
    *code = text.trimmed().toLongLong(&ok);
    return ok && *code >= 0;
}

} // namespace

bool districtInUse(qint64 kec)
{
    if (anyRow(QStringLiteral("select KEL from \"tabkel\" where KEC = :p0"), {kec}))
        return true;
    return anyRow(QStringLiteral("select PKEC from \"wpr\" where PKEC = :p0 or BKEC = :p1"), {kec, kec});
}

bool villageInUse(qint64 kec, qint64 kel)
{
    return anyRow(QStringLiteral("select PKEC from \"wpr\" where (PKEC = :p0 and PKEL = :p1) or (BKEC = :p2 and BKEL = :p3)"),
                  {kec, kel, kec, kel});
}

QString SaveDistrict(const QVariant &originalKec, const QString &kecText, const QString &name)
{
    qint64 kec = 0;
    if (!readCode(kecText, &kec))
        return QStringLiteral("Kode kecamatan belum diisi.");
    if (name.trimmed().isEmpty())
        return QStringLiteral("Nama kecamatan belum diisi.");
    platform::db::Transaction tx(Connection::record());
    const bool adding = originalKec.isNull();
    if ((adding || originalKec.toLongLong() != kec) &&
        anyRow(QStringLiteral("select KEC from \"tabkec\" where KEC = :p0"), {kec}))
        return QStringLiteral("Kode kecamatan %1 sudah ada.").arg(kec);
    if (adding) {
        exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (:p0, :p1)"), {kec, name});
    } else {
        if (originalKec.toLongLong() != kec && districtInUse(originalKec.toLongLong()))
            return QStringLiteral("Kode kecamatan %1 masih dipakai, tidak dapat diubah.").arg(originalKec.toLongLong());
        if (exec(QStringLiteral("update \"tabkec\" set KEC = :p0, NMKEC = :p1 where KEC = :p2"),
                 {kec, name, originalKec.toLongLong()}) != 1)
            return QStringLiteral("Kecamatan %1 tidak ditemukan lagi.").arg(originalKec.toLongLong());
    }
    tx.commit();
    return {};
}

QString SaveVillage(qint64 kec, const QVariant &originalKel, const QString &kelText, const QString &name)
{
    qint64 kel = 0;
    if (!readCode(kelText, &kel))
        return QStringLiteral("Kode kelurahan belum diisi.");
    if (name.trimmed().isEmpty())
        return QStringLiteral("Nama kelurahan belum diisi.");
    platform::db::Transaction tx(Connection::record());
    if (!anyRow(QStringLiteral("select KEC from \"tabkec\" where KEC = :p0"), {kec}))
        return QStringLiteral("Pilih kecamatan terlebih dahulu.");
    const bool adding = originalKel.isNull();
    if ((adding || originalKel.toLongLong() != kel) &&
        anyRow(QStringLiteral("select KEL from \"tabkel\" where KEC = :p0 and KEL = :p1"), {kec, kel}))
        return QStringLiteral("Kode kelurahan %1 sudah ada di kecamatan ini.").arg(kel);
    if (adding) {
        exec(QStringLiteral("insert into \"tabkel\" (KEC, KEL, NMKEL) values (:p0, :p1, :p2)"), {kec, kel, name});
    } else {
        if (originalKel.toLongLong() != kel && villageInUse(kec, originalKel.toLongLong()))
            return QStringLiteral("Kode kelurahan %1 masih dipakai, tidak dapat diubah.").arg(originalKel.toLongLong());
        if (exec(QStringLiteral("update \"tabkel\" set KEL = :p0, NMKEL = :p1 where KEC = :p2 and KEL = :p3"),
                 {kel, name, kec, originalKel.toLongLong()}) != 1)
            return QStringLiteral("Kelurahan %1 tidak ditemukan lagi.").arg(originalKel.toLongLong());
    }
    tx.commit();
    return {};
}

QString DeleteDistrict(qint64 kec)
{
    platform::db::Transaction tx(Connection::record());
    if (districtInUse(kec))
        return QStringLiteral("Kecamatan %1 masih dipakai kelurahan atau wajib pajak, tidak dapat dihapus.").arg(kec);
    exec(QStringLiteral("delete from \"tabkec\" where KEC = :p0"), {kec});
    tx.commit();
    return {};
}

QString DeleteVillage(qint64 kec, qint64 kel)
{
    platform::db::Transaction tx(Connection::record());
    if (villageInUse(kec, kel))
        return QStringLiteral("Kelurahan %1 masih dipakai wajib pajak, tidak dapat dihapus.").arg(kel);
    exec(QStringLiteral("delete from \"tabkel\" where KEC = :p0 and KEL = :p1"), {kec, kel});
    tx.commit();
    return {};
}

Tformkecamatankelurahan::Tformkecamatankelurahan(QWidget *parent)
    : WorkWindow(QStringLiteral("formkecamatankelurahan"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("DATA KECAMATAN KELURAHAN"));

    zqkecamatan = new Query(this);
    zqkecamatan->setObjectName(QStringLiteral("zqkecamatan"));
    zqkecamatan->setSql(QStringLiteral("select * from \"tabkec\" order by KEC asc"));
    zqkelurahan = new Query(this);
    zqkelurahan->setObjectName(QStringLiteral("zqkelurahan"));

    auto buildSide = [this](Side &side, Query *query, const char *gridName, const QString &codeCaption,
                            const QString &nameCaption, const char *group, const char *codeName, const char *nameName,
                            const char *firstName, const char *secondName, const QString &codeField,
                            const QString &nameField) {
        auto *panel = new QWidget(this);
        side.query = query;
        side.codeField = codeField;
        side.nameField = nameField;
        side.grid = new platform::ui::DataGrid(panel);
        side.grid->setObjectName(QString::fromLatin1(gridName));
        side.grid->setQuery(query, {{codeField, codeCaption}, {nameField, nameCaption}});
        auto *box = new QGroupBox(QString::fromLatin1(group), panel);
        side.code = new QLineEdit(box);
        side.code->setObjectName(QString::fromLatin1(codeName));
        digitsOnly(side.code, 9);
        side.name = new QLineEdit(box);
        side.name->setObjectName(QString::fromLatin1(nameName));
        side.first = new QPushButton(QStringLiteral("Baru"), box);
        side.first->setObjectName(QString::fromLatin1(firstName));
        side.second = new QPushButton(QStringLiteral("Hapus"), box);
        side.second->setObjectName(QString::fromLatin1(secondName));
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
    auto *keluar = new QPushButton(QStringLiteral("Keluar"), right);
    keluar->setObjectName(QStringLiteral("cxButton1"));
    right->layout()->addWidget(keluar);

    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("cxSplitter1"));
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    (new QVBoxLayout(this))->addWidget(splitter);

    connect(keluar, &QPushButton::clicked, this, &Tformkecamatankelurahan::closeWindow);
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
    return zqkecamatan->recNo() >= 0 ? zqkecamatan->value(QStringLiteral("KEC")) : QVariant();
}

void Tformkecamatankelurahan::openVillages()
{
    // The villages of the district selected on the left.
    zqkelurahan->setSql(QStringLiteral("select * from \"tabkel\" where KEC = :kec order by KEL"));
    const QVariant kec = currentDistrict();
    zqkelurahan->bind(QStringLiteral("kec"), kec.isNull() ? QVariant(qint64(-1)) : QVariant(kec.toLongLong()));
    zqkelurahan->open();
    if (m_village.mode != Mode::Browse)
        setMode(m_village, Mode::Browse);
    showRow(m_village);
}

void Tformkecamatankelurahan::showRow(Side &side)
{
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
    const QString refused = save(side);
    if (!refused.isEmpty()) {
        Messages::warning(refused);
        return;
    }
    const QString code = side.code->text().trimmed();
    setMode(side, Mode::Browse);
    side.query->open();
    side.query->locate(side.codeField, code.toLongLong());
    showRow(side);
}

QString Tformkecamatankelurahan::save(Side &side)
{
    if (&side == &m_district)
        return SaveDistrict(side.original, side.code->text(), side.name->text());
    // A village always belongs to the district shown on the left.
    return SaveVillage(currentDistrict().toLongLong(), side.original, side.code->text(), side.name->text());
}

void Tformkecamatankelurahan::secondButton(Side &side)
{
    if (side.mode != Mode::Browse) {
        setMode(side, Mode::Browse);
        showRow(side);
        return;
    }
    if (!Messages::ask(QStringLiteral("Yakin menghapus data?")))
        return;
    if (side.query->recNo() < 0)
        return;
    const QString refused = remove(side);
    if (!refused.isEmpty()) {
        Messages::warning(refused);
        return;
    }
    side.query->refresh();
    showRow(side);
    if (&side == &m_district)
        openVillages();
}

QString Tformkecamatankelurahan::remove(Side &side)
{
    if (&side == &m_district)
        return DeleteDistrict(zqkecamatan->asInteger(QStringLiteral("KEC")));
    return DeleteVillage(zqkelurahan->asInteger(QStringLiteral("KEC")), zqkelurahan->asInteger(QStringLiteral("KEL")));
}
