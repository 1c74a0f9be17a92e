#pragma once

#include <QComboBox>
#include <QPointer>

namespace platform::db {
class Query;
}

namespace platform::ui {

// A look-up list over a dataset: it shows one field of each row, and choosing
// an item makes that row the dataset's current row, so handlers read the
// chosen codes from the dataset. No item is chosen until the clerk picks one.
class LookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget *parent = nullptr);
    void setQuery(platform::db::Query *query, const QString &displayField);
    platform::db::Query *query() const { return m_query; }
    // True when an item is chosen.
    bool hasChoice() const { return currentIndex() >= 0; }
    // Chooses the first row whose display text equals `text`; false when none does.
    bool choose(const QString &text);
    void clearChoice() { setCurrentIndex(-1); }
    // Fills the items again from the dataset (after it was reopened).
    void reload();

signals:
    void chosen(int datasetRow);

private:
    QPointer<platform::db::Query> m_query;
    QString m_displayField;
    bool m_loading = false;
};

} // namespace platform::ui
