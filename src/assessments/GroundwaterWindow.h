#pragma once

#include "assessments/rules/GroundwaterTax.h"
#include "returns/ReturnWindow.h"

#include <optional>

class QTableWidget;
namespace platform::ui {
class LookupCombo;
class QuantityEdit;
} // namespace platform::ui

namespace assessments {

struct GroundwaterReturnSave;

// The groundwater windows (the return, the reminder placeholder and the
// relief) are one family on the return window: the taxpayer, the period, the
// lock on processed returns and the save come from there; this base adds the
// taxpayer's settings (raw-water price and the three classes, "tbair"), the
// tier calculation ("&Hitung") and the tier rows. A member adds its own
// ending of the calculation and of the save.
class GroundwaterWindow : public returns::ReturnWindow {
    Q_OBJECT
public:
    GroundwaterWindow(const returns::ReturnWindowStyle &style, QWidget *parent = nullptr);

    QString loadReturnForEdit(const ReturnKey &key) override;
    // "&Hitung": the calculation of the return from the volume typed.
    void cxButton1Click();
    // "&Edit Referensi Perhitungan Air Tanah": the classes of a taxpayer with settings may be changed.
    void editReference();

protected:
    // The kind of the groundwater returns.
    static const returns::ReturnKind &Kind();

    void showEvent(QShowEvent *event) override;
    void startedNew() override;
    void startedEdit() override;
    void entryEnded() override;
    void accountChanged() override;
    bool readyToSave() const override;
    void recompute() override;
    bool completeSave(returns::ReturnSave &save) override;
    QString store(const returns::ReturnSave &save) override;

    // The last calculation, when one ran for the return being entered.
    const std::optional<GroundwaterTax> &calculation() const { return m_tax; }
    // The calculation ran (with `tell` a missing or wrong input is shown to
    // the clerk); false leaves the amounts as they were.
    bool calculate(bool tell);
    // After a calculation: the member's amounts shown.
    virtual void calculated() {}
    // The return's columns of the last calculation.
    QVariantMap calculatedColumns() const;
    QList<QVariantMap> tierRows() const;
    bool hasSettings() const { return m_settingsLoaded; }
    bool settingsAreNew() const { return m_settingsNew; }
    platform::ui::AmountEdit *taxEdit() const;
    platform::ui::AmountEdit *interestEdit() const;
    platform::ui::AmountEdit *totalEdit() const;
    QDate receivedDate() const;

    platform::ui::QuantityEdit *evolume, *cxDBTextEdit6;
    platform::ui::AmountEdit *ehab;
    platform::ui::LookupCombo *looksda, *lookkompensasi, *lookpemulihan;
    QPushButton *cxButton1, *cxButton4, *btcetak;
    QTableWidget *grid;

private:
    struct Classes;
    void tampiltabel(int period);
    void openSettings(qint64 nopok);
    // Places a class list on the first class whose weight is the stored one.
    static void placeOn(platform::db::Query *classes, platform::ui::LookupCombo *list, const char *weightField,
                        const QVariant &weight);
    static Quantity weightOf(const platform::db::Query *classes, const platform::ui::LookupCombo *list,
                             const QString &field);
    bool readInput(GroundwaterInput &in, bool tell);
    void showTiers();
    void showAmounts(const Money &tax, const Money &interest);

    platform::db::Query *tblhab, *tblbobot, *tblsda, *tblkompensasi, *tblpemulihan, *tblvolume, *Ztbair;
    bool m_tablesLoaded = false;
    bool m_settingsLoaded = false, m_settingsNew = false, m_settingsChanged = false, m_loadingSettings = false;
    bool m_quiet = false;
    std::optional<GroundwaterTax> m_tax;
    GroundwaterInput m_input;
};

} // namespace assessments
