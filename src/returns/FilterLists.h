#pragma once

#include "platform/ui/LookupCombo.h"

#include <QString>
#include <QVariant>

// The look-up lists of the return filters (districts, villages, tax kinds,
// business types) and what a handler reads from them.
namespace returns {

// A look-up list that the clerk can empty again with Delete or Backspace.
class ClearableLookup : public platform::ui::LookupCombo {
    Q_OBJECT
public:
    using LookupCombo::LookupCombo;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A field of the row chosen in the list; NULL when nothing is chosen.
QVariant Chosen(const platform::ui::LookupCombo *list, const QString &field);

// The districts (NMKEC, KEC) and every village of every district (NMKEL, KEC,
// KEL), a village shown with its district's name (TAMPIL): a village is
// chosen with its district.
QString DistrictListSql();
QString VillageListSql();

} // namespace returns
