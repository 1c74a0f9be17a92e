#pragma once

#include "platform/db/Query.h"

#include <QComboBox>
#include <QPointer>

namespace platform::ui {

// A look-up list over a dataset: it shows one field of each row, and choosing
// an item makes that row the dataset's current row, so handlers read the
// chosen codes from the dataset. No item is chosen until the clerk picks one.
// A list given a code field chooses and reports a stored code (KDBU, KEC).
class LookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget *parent = nullptr);
    void setQuery(platform::db::Query *query, const QString &displayField, const QString &codeField = {});
    platform::db::Query *query() const { return m_query; }
    // True when an item is chosen.
    bool hasChoice() const { return currentIndex() >= 0; }
    // Chooses the first row whose display text equals `text`; false when none does.
    bool choose(const QString &text);
    void clearChoice() { setCurrentIndex(-1); }
    // The code field of the chosen row; NULL when nothing is chosen.
    QVariant chosenCode() const;
    // Chooses the first row whose code equals `code` (compared as text); no
    // choice, and false, when none does.
    bool chooseCode(const QVariant &code);
    // Fills the items again from the dataset (after it was reopened).
    void reload();

signals:
    void chosen(int datasetRow);

private:
    QPointer<platform::db::Query> m_query;
    QString m_displayField;
    QString m_codeField;
    bool m_loading = false;
};

} // namespace platform::ui
