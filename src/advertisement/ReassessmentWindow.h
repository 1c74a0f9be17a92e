#pragma once

#include "advertisement/AdvertisementWindow.h"
#include "advertisement/SaveReassessment.h"

namespace advertisement {

// The billboard re-assessment windows: a permanent or incidental billboard row
// reopened to be taxed again, with relief (the relief history) or as a
// supplementary assessment (its history and the SKPD letter). They stand on the
// billboard return windows: the same look-up, lists, account and calculation,
// without a contract floor; a paid row is refused (an assessed one is not), the
// description of a stored row stays as recorded, and the row is saved with its
// history row in one transaction (SaveReassessment), without an audit row.
class ReassessmentWindow : public AdvertisementWindow {
    Q_OBJECT
public:
    ReassessmentWindow(const AdvertisementStyle &style, BillboardHistory history, QWidget *parent = nullptr);

    // "&Cetak SKPD Khusus" of the supplementary windows; the permit elsewhere.
    void cetakIzin() override;

protected:
    bool refusesChange(const platform::db::Query &row) const override;
    bool printsWhenLocked() const override { return style().medium == Medium::Permanent; }
    bool printsWhenEdited() const override;
    void rowTaken() override;
    bool reassess(const BillboardInput &in, BillboardTax &tax) override;
    bool checkBeforeSave() override;
    void completeValues(QVariantMap &values) override;
    QString store(returns::ReturnSave &save) override;

private:
    bool supplementary() const { return m_history == BillboardHistory::Supplementary; }
    QString column(const char *name) const { return HistoryColumn(m_history, name); }
    void showHistoryAmount(QLineEdit *edit, const QVariant &value);
    void printLetter();

    const BillboardHistory m_history;
    // The history row as loaded, and the tax computed since.
    bool m_historyExisted = false;
    QString m_historyStamp;
    QVariant m_firstTax;
    std::optional<ReassessedTax> m_result;
    std::optional<Money> m_paid;

    platform::ui::DateBox *dateHistkeringanan, *datehistorybatasskpd = nullptr;
    QLineEdit *cxDBMaskEdit2, *cxDBMaskEdit3;
    QLineEdit *shownRplama, *shownSecond, *shownBubaru, *shownRpbaru, *Hasil = nullptr;
    platform::ui::AmountEdit *SUDAHBAYAR = nullptr;
};

} // namespace advertisement
