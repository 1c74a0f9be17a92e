/*
 * Provides a look-up list that Delete or Backspace empties, reads a field of the list's chosen row
 * from its open query by the row index kept as the item's data, and gives the statements of the
 * district and village lists.
 */
#include "returns/FilterLists.h"

#include "platform/db/Query.h"

#include <QKeyEvent>

namespace returns {

void ClearableLookup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        clearChoice();
        // The event is accepted so the base combo does not also act on the key.
        event->accept();
        return;
    }
    LookupCombo::keyPressEvent(event);
}

QVariant Chosen(const platform::ui::LookupCombo *list, const QString &field)
{
    // A null QVariant comes back when nothing is chosen or the list has no open query behind it.
    if (!list->hasChoice() || !list->query() || !list->query()->isOpen())
        return {};
    return list->query()->valueAt(list->currentData().toInt(), field);
}

QString DistrictListSql() { return QStringLiteral("select NMKEC, KEC from \"tabkec\" order by KEC"); }

QString VillageListSql()
{
    // COALESCE keeps TAMPIL non-NULL when a village has no name or no matching district, since a
    // NULL part would make the whole concatenation NULL.
    return QStringLiteral("select \"tabkel\".NMKEL, \"tabkel\".KEC, \"tabkel\".KEL, COALESCE(\"tabkel\".NMKEL, '') || "
                          "' (' || COALESCE(\"tabkec\".NMKEC, '') || ')' AS TAMPIL from \"tabkel\" left join "
                          "\"tabkec\" on \"tabkec\".KEC = \"tabkel\".KEC order by \"tabkel\".KEC, \"tabkel\".KEL");
}

} // namespace returns
