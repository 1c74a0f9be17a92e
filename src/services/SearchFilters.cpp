/*
 * Builds the parts that the register search dialogs share: look-up lists over district and village
 * datasets, the taxpayer-number field, and the owner and business place groups. A PlaceFilterGroup
 * makes two datasets on the window and two ClearableLookups over them. Choosing a district re-runs
 * the village dataset narrowed to it, and keeps the chosen village when it still lies there.
 * read() gathers the choices into a PlaceFilter, and PlaceConditions turns that into " and ..."
 * clauses whose values are bound in the caller's BoundStatement. SearchDialog opens its own
 * datasets and its groups' lists once, on first show.
 */
#include "services/SearchFilters.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "rules/RegisterRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::named;

void ClearableLookup::keyPressEvent(QKeyEvent *event)
{
    // Delete and Backspace empty the choice instead of reaching the base class. The event is
    // accepted so nothing else handles it; every other key goes to LookupCombo.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        clearChoice();
        event->accept();
        return;
    }
    LookupCombo::keyPressEvent(event);
}

ClearableLookup *ClearableLookup::over(const char *name, Query *rows, const QString &display)
{
    // Made without a parent; the layout it is added to gives it one.
    auto *list = named<ClearableLookup>(nullptr, name);
    list->setQuery(rows, display);
    return list;
}

QVariant Chosen(const platform::ui::LookupCombo *list, const QString &field)
{
    // A null QVariant comes back when nothing is chosen or the dataset is missing or closed. An
    // item's data is its row number in the dataset, so it indexes valueAt directly.
    if (!list->hasChoice() || !list->query() || !list->query()->isOpen())
        return {};
    return list->query()->valueAt(list->currentData().toInt(), field);
}

Query *ListQuery(QWidget *window, const char *name, const QString &sql)
{
    // The dataset is a child of the window, so it is found there by name. It is only given its SQL
    // here; it is opened later.
    auto *q = named<Query>(window, name);
    q->setSql(sql);
    return q;
}

QString DistrictListSql() { return QStringLiteral("select NMKEC, KEC from \"tabkec\" order by KEC"); }

QString VillageListSql(bool ofOneDistrict)
{
    // The left join keeps a village whose district has no row in tabkec, and COALESCE stops TAMPIL
    // from becoming null. Village "A" in district "B" shows as "A (B)"; without a district row it
    // shows as "A ()".
    return QStringLiteral("select \"tabkel\".NMKEL, \"tabkel\".KEC, \"tabkel\".KEL, COALESCE(\"tabkel\".NMKEL, '') || "
                          "' (' || COALESCE(\"tabkec\".NMKEC, '') || ')' AS TAMPIL from \"tabkel\" left join "
                          "\"tabkec\" on \"tabkec\".KEC = \"tabkel\".KEC") +
           (ofOneDistrict ? QStringLiteral(" where \"tabkel\".KEC = :kec") : QString()) +
           QStringLiteral(" order by \"tabkel\".KEC, \"tabkel\".KEL");
}

QComboBox *ChoiceList(const char *name, const QStringList &items)
{
    auto *c = named<QComboBox>(nullptr, name);
    // Index 0 is the empty choice, which sets no filter.
    c->addItem(QString()); // no filter
    c->addItems(items);
    return c;
}

QLineEdit *NumberListEdit(const char *name)
{
    QLineEdit *edit = platform::ui::namedEdit(nullptr, name);
    // The validator limits only which characters may be typed, not how they are arranged.
    // ReadNumberList decides whether the text is a list.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\s]*")), edit));
    edit->setMaxLength(100);
    return edit;
}

bool ReadNumberList(QLineEdit *field, QList<qint64> *numbers, const QString &label)
{
    // An empty or blank field succeeds with no numbers, and so sets no condition.
    numbers->clear();
    const QString text = field->text().trimmed();
    if (text.isEmpty() || registerrules::ParseNumberList(text, numbers))
        return true;
    platform::ui::Messages::warning(registerrules::NumberListRefusal(label));
    platform::ui::focusField(field);
    return false;
}

// Each number is bound under the name that add returns. Numbers 5 and 7 give " and "wpr".NOPOK in
// (a, b)", where a and b are those two names.
QString NumberListCondition(const QList<qint64> &numbers, BoundStatement &statement)
{
    if (numbers.isEmpty())
        return {};
    QStringList names;
    for (qint64 n : numbers)
        names << statement.add(n);
    return QStringLiteral(" and \"wpr\".NOPOK in (%1)").arg(names.join(QStringLiteral(", ")));
}

PlaceFilterGroup::PlaceFilterGroup(QWidget *window, Of of, bool withAddress)
{
    // The owner group uses the base names. The business group adds "bu", so "lookkec" becomes
    // "lookkecbu" and "zqkecamatan" becomes "zqkecamatanbu".
    const bool owner = of == Of::Owner;
    const QString after = owner ? QString() : QStringLiteral("bu");
    auto nameOf = [&after](const char *base) { return (QString::fromLatin1(base) + after).toLatin1(); };
    setObjectName(owner ? QStringLiteral("cxGroupBox1") : QStringLiteral("cxGroupBox2"));
    setTitle(owner ? QStringLiteral(" Pemilik / Pribadi") : QStringLiteral(" Badan Usaha "));

    districts = ListQuery(window, nameOf("zqkecamatan").constData(), DistrictListSql());
    villages = ListQuery(window, nameOf("zqkelurahan").constData(), VillageListSql());
    name = platform::ui::namedEdit(nullptr, nameOf("nama").constData());
    district = ClearableLookup::over(nameOf("lookkec").constData(), districts, QStringLiteral("NMKEC"));
    village = ClearableLookup::over(nameOf("lookkel").constData(), villages, QStringLiteral("TAMPIL"));
    // Every change of district re-runs the village list through narrowVillages.
    connect(district, &QComboBox::currentIndexChanged, this, &PlaceFilterGroup::narrowVillages);
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Nama"), name);
    form->addRow(QStringLiteral("Kecamatan"), district);
    form->addRow(QStringLiteral("Kelurahan"), village);
    if (withAddress) {
        // The address field exists only when asked for; read() checks it for nullptr.
        address = platform::ui::namedEdit(nullptr, nameOf("alamat").constData());
        form->addRow(QStringLiteral("Alamat"), address);
    }
}

void PlaceFilterGroup::openLists()
{
    // Called by SearchDialog::showEvent on the first show only.
    districts->open();
    villages->open();
}

void PlaceFilterGroup::narrowVillages()
{
    // Does nothing until openLists has run, so index changes before that do not query the
    // database.
    if (!districts->isOpen())
        return;
    const QVariant kec = Chosen(district, QStringLiteral("KEC"));
    // The kept village's codes are read before the close, because Chosen gives null for a closed
    // dataset and row numbers change on reopening.
    const QVariant keptKec = Chosen(village, QStringLiteral("KEC")), keptKel = Chosen(village, QStringLiteral("KEL"));
    villages->close();
    villages->setSql(VillageListSql(!kec.isNull()));
    villages->clearBindings();
    if (!kec.isNull())
        villages->bind(QStringLiteral("kec"), kec);
    villages->open();
    // The village chosen stays chosen while it lies in the district.
    if (keptKel.isNull() || (!kec.isNull() && keptKec.toString() != kec.toString()))
        return;
    // Finds the kept village by both codes among the new rows and selects the item whose data is
    // that row. For example, with village KEC 3, KEL 2 kept, choosing district 3 (or clearing the
    // district) keeps it; choosing district 4 returns above.
    for (int row = 0; row < villages->recordCount(); ++row)
        if (villages->valueAt(row, QStringLiteral("KEC")).toString() == keptKec.toString() &&
            villages->valueAt(row, QStringLiteral("KEL")).toString() == keptKel.toString())
            village->setCurrentIndex(village->findData(row));
}

// Text is taken as typed. The village carries its own district code, apart from the district
// choice.
PlaceFilter PlaceFilterGroup::read() const
{
    PlaceFilter f;
    f.name = name->text();
    if (address)
        f.address = address->text();
    f.kec = Chosen(district, QStringLiteral("KEC"));
    f.villageKec = Chosen(village, QStringLiteral("KEC"));
    f.villageKel = Chosen(village, QStringLiteral("KEL"));
    return f;
}

QString PlaceConditions(const PlaceFilter &f, PlaceFilterGroup::Of of, BoundStatement &st)
{
    // Owner filters test PKEC/PKEL and business filters test BKEC/BKEL. Name and address set no
    // condition here.
    const QString kec =
        of == PlaceFilterGroup::Of::Owner ? QStringLiteral("\"wpr\".PKEC") : QStringLiteral("\"wpr\".BKEC");
    const QString kel =
        of == PlaceFilterGroup::Of::Owner ? QStringLiteral("\"wpr\".PKEL") : QStringLiteral("\"wpr\".BKEL");
    QString where;
    if (!f.kec.isNull())
        where += QStringLiteral(" and %1 = %2").arg(kec, st.add(f.kec));
    // A village code is unique only within its district.
    if (!f.villageKel.isNull()) {
        // The village's own district code is bound, so a village chosen without a district still
        // matches only its district. When a district is chosen too, both clauses test the same
        // column and agree only for a village in that district.
        const QString villageKec = st.add(f.villageKec);
        where += QStringLiteral(" and %1 = %2 and %3 = %4").arg(kec, villageKec, kel, st.add(f.villageKel));
    }
    return where;
}

SearchDialog::SearchDialog(const QString &name, const QString &title, QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::ModalDialog, parent)
{
    setWindowTitle(title);
    // Removes the minimise and maximise buttons and keeps the close button.
    setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::WindowCloseButtonHint);
    btcari = platform::ui::namedButton(nullptr, "btcari", QStringLiteral("&Cari"));
    btkeluar = platform::ui::namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    // cari() is pure virtual: the lambda runs the subclass's search and ignores its result.
    connect(btcari, &QPushButton::clicked, this, [this] { cari(); });
    connect(btkeluar, &QPushButton::clicked, this, &SearchDialog::closeWindow);
}

void SearchDialog::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The lists are opened only on the first show; later shows keep the datasets and the clerk's
    // choices.
    if (m_listsOpen)
        return;
    m_listsOpen = true;
    for (Query *list : std::as_const(m_lists))
        list->open();
    for (PlaceFilterGroup *group : std::as_const(m_groups))
        group->openLists();
    // The size is fitted after the lists are filled, then the dialog is centred.
    adjustSize();
    platform::ui::Frame::centreOnMainWindow(this);
}
