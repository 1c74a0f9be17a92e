#include "assessments/upendataanteguranairtanah.h"

#include "assessments/GroundwaterStyle.h"
#include "assessments/SaveGroundwater.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/QuantityEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

returns::ReturnWindowStyle reminder()
{
    returns::ReturnWindowStyle style =
        assessments::GroundwaterStyle("formpendataanteguranairtanah", QStringLiteral("Pendataan Teguran Air Tanah"));
    style.reliefEditable = false;
    // A real return is not rewritten as a placeholder.
    style.placeholdersOnly = true;
    return style;
}

} // namespace

Tformpendataanteguranairtanah::Tformpendataanteguranairtanah(QWidget *parent) : GroundwaterWindow(reminder(), parent) {}

void Tformpendataanteguranairtanah::closeInputs()
{
    // No volume, price, rate, relief or amounts are entered here.
    for (QWidget *w :
         std::initializer_list<QWidget *>{evolume, ehab, cxDBTextEdit6, cxButton1, taxEdit(), interestEdit()})
        w->setEnabled(false);
}

void Tformpendataanteguranairtanah::startedNew()
{
    GroundwaterWindow::startedNew();
    closeInputs();
}

void Tformpendataanteguranairtanah::startedEdit()
{
    GroundwaterWindow::startedEdit();
    closeInputs();
}

bool Tformpendataanteguranairtanah::readyToSave() const { return entryIsNew(); }

bool Tformpendataanteguranairtanah::completeSave(returns::ReturnSave &save)
{
    // The signs of a placeholder: the return dated the 1st of its month,
    // entered on day 0 in the period's month, no turnover and no tax.
    QVariantMap &values = save.values;
    values.insert(QStringLiteral("HRSPT"), 1);
    values.insert(QStringLiteral("BLESPT"), save.key.blp);
    values.insert(QStringLiteral("HRESPT"), 0);
    values.insert(QStringLiteral("CARA"), QStringLiteral("O"));
    for (const char *column : {"RPSKP", "RPSSKP", "BUSPT"})
        values.remove(QString::fromLatin1(column));
    if (save.isNew) {
        for (const char *column : {"RPOMZ", "PAJAK", "BUSTP"})
            values.insert(QString::fromLatin1(column), 0);
        const QDate first = period();
        values.insert(QStringLiteral("JUMHR"), first.daysInMonth() - 1);
    }
    return true;
}

QString Tformpendataanteguranairtanah::store(const returns::ReturnSave &save)
{
    return assessments::SaveGroundwaterReminder(save);
}
