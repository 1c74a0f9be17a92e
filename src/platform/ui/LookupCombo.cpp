/*
 * Keeps a combo box in step with a dataset: each item stores its dataset row number as item data,
 * so choosing an item moves the dataset to that row and emits chosen. setQuery hooks the dataset's
 * opened signal to reload, which refills the items and leaves nothing chosen. The m_loading flag
 * keeps the index-change handler from moving the dataset while reload runs. Codes are read and
 * matched through the row stored on the item.
 */
#include "LookupCombo.h"

#include "platform/db/Query.h"

namespace platform::ui {

LookupCombo::LookupCombo(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 (nothing chosen or a cleared choice) and the index changes made while reloading
        // leave the dataset's current row alone.
        if (m_loading || !m_query || !m_query->isOpen() || index < 0)
            return;
        const int row = itemData(index).toInt();
        m_query->moveTo(row);
        emit chosen(row);
    });
}

void LookupCombo::setQuery(platform::db::Query *query, const QString &displayField, const QString &codeField)
{
    // Dropping every connection from the old dataset stops its opened signal from reloading this
    // list.
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    m_displayField = displayField;
    m_codeField = codeField;
    if (m_query)
        connect(m_query, &platform::db::Query::opened, this, &LookupCombo::reload);
    reload();
}

void LookupCombo::reload()
{
    m_loading = true;
    clear();
    if (m_query && m_query->isOpen()) {
        for (int row = 0; row < m_query->recordCount(); ++row)
            addItem(m_query->valueAt(row, m_displayField).toString(), row);
    }
    setCurrentIndex(-1);
    m_loading = false;
}

bool LookupCombo::choose(const QString &text)
{
    const int index = findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    // Choosing the index that is already current emits no index change, so the dataset is moved
    // here directly; chosen is not emitted in that case.
    if (index == currentIndex() && m_query)
        m_query->moveTo(itemData(index).toInt());
    setCurrentIndex(index);
    return true;
}

QVariant LookupCombo::chosenCode() const
{
    if (!hasChoice() || !m_query || !m_query->isOpen())
        return {};
    return m_query->valueAt(currentData().toInt(), m_codeField);
}

bool LookupCombo::chooseCode(const QVariant &code)
{
    if (m_query && m_query->isOpen() && !code.isNull()) {
        const QString wanted = platform::db::displayText(code);
        for (int row = 0; row < m_query->recordCount(); ++row) {
            if (platform::db::displayText(m_query->valueAt(row, m_codeField)) == wanted) {
                // Items are added in row order with the row as data, so findData finds the item of
                // this row.
                setCurrentIndex(findData(row));
                return true;
            }
        }
    }
    clearChoice();
    return false;
}

} // namespace platform::ui
