#pragma once

#include "advertisement/rules/BillboardTax.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/WorkWindow.h"
#include "services/ReturnEntry.h"

#include <QPointer>
#include <QStringList>

#include <optional>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QVBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class AmountEdit;
class DateBox;
class LookupCombo;
class QuantityEdit;
} // namespace platform::ui
namespace returns {
struct ReturnSave;
}

namespace advertisement {

// The three kinds of advertisement return a window records.
enum class Medium {
    Permanent,  // a permanent billboard: one row a year per location, KDRE "T"
    Incidental, // an incidental billboard: one row a day per location, KDRE "I"
    Other,      // stickers, leaflets, vehicles, air, sound, demonstration: by day, location and kind letter
};

// Where the members of the family depart from each other.
struct AdvertisementStyle {
    const char *name; // the window's Name
    QString caption;  // its title bar
    Medium medium;
    bool rules2016 = false; // the base price of the 2016 rules (a column per tariff kind), TAHUN_PERDA "2016"
    QString editTitle;      // the title when the return search reopens a row here
    // A billboard taxed again after it was recorded (relief, supplementary
    // assessment): the street list for every kind, no contract value.
    bool reassessment = false;
};

// The advertisement return windows (permanent and incidental billboards,
// each also under the 2016 rules, and other media) are one family: the
// taxpayer and period look-up that finds or starts the row of the window's
// key, the register checks, the new row's defaults, the score model's lists,
// the calculation, the save with its audit row, the reset and the prints.
//
// The row being entered is the data module's shared return row
// (dm()->ZQpendataan), which the account picker writes the account into; the
// window never posts it: "&Simpan" hands the clerk's values and the
// calculation to returns::SaveReturn. A row that is assessed or paid is shown
// read only: no calculation, no save, the prints available.
class AdvertisementWindow : public platform::ui::WorkWindow, public ReturnEntry {
    Q_OBJECT
    Q_INTERFACES(ReturnEntry)
public:
    explicit AdvertisementWindow(const AdvertisementStyle &style, QWidget *parent = nullptr);
    ~AdvertisementWindow() override;

    QString loadReturnForEdit(const ReturnKey &key) override;

    // "  &Proses  >>" / "&Cari": finds the row of the key typed, or starts it.
    void cari();
    // "HITUNG".
    void hitung();
    // "&Baru" / "&Simpan".
    void baruSimpan();
    // The ellipsis of the account code (Enter in the code opens the same picker).
    void pilihRekening();
    // "&Cetak Izin Reklame", "&Cetak Jabong", and Enter in "Nomor Surat".
    virtual void cetakIzin();
    void cetakJabong();
    void cetakPerintahPengambilan();

protected:
    enum class Entry { None, New, Edit, Locked };

    void showEvent(QShowEvent *event) override;
    void aboutToClose() override;

    // What a member of the family changes. A row that cannot be changed any more
    // (default: assessed or paid).
    virtual bool refusesChange(const platform::db::Query &row) const;
    // The prints of a refused row and of a row taken for editing.
    virtual bool printsWhenLocked() const { return true; }
    virtual bool printsWhenEdited() const { return m_style.medium == Medium::Permanent; }
    // A load has started a new row or taken a stored one for editing.
    virtual void rowTaken() {}
    // After the calculation of the window's medium: a member may tax otherwise;
    // false (after a message) stops the calculation with nothing shown.
    virtual bool reassess(const BillboardInput &, BillboardTax &) { return true; }
    // Before the question of the save; false (after a message) stops it.
    virtual bool checkBeforeSave() { return true; }
    // The columns the save writes, completed by the member.
    virtual void completeValues(QVariantMap &) {}
    // Stores what the clerk gave; the refusal, empty when stored.
    virtual QString store(returns::ReturnSave &save);

    platform::db::Query *row() const;
    const AdvertisementStyle &style() const { return m_style; }
    Entry entry() const { return m_entry; }
    const ReturnKey &loadedKey() const { return m_key; }
    bool typing() const { return m_entry == Entry::New || m_entry == Entry::Edit; }
    // A group of the member's own, below the calculation; a row of the entry and of the calculation page.
    void addSection(QWidget *section);
    void addEntryRow(const QString &caption, QWidget *field);
    void addCalculationRow(const QString &caption, QWidget *field);
    // The names of the controls that describe the billboard.
    QWidget *control(const char *name) const;

private:
    bool social() const;
    QString kindLetter() const;
    // The key the inputs name; nothing (after a message) when one is missing.
    std::optional<ReturnKey> typedKey(bool tell);
    bool checkTaxpayer();
    void startNew();
    void offerStored();
    void showRow(const ReturnKey &key);
    void showAccountOfRow();
    void openBasePrice();
    void readRoadClassKind();
    void chooseScore(platform::ui::LookupCombo *list, const char *field, const QVariant &score);
    std::optional<Quantity> chosenScore(platform::ui::LookupCombo *list, const char *field) const;
    // Opens the account picker; when it closes the keyboard goes back to
    // `returnTo`, or after a pick to the first field of the billboard.
    void openPicker(QWidget *returnTo);
    void pickerClosed();
    void takePickedAccount(const platform::db::Query &account);
    void setDisplayPeriod(const QDate &from, const QDate &to);
    void displayDaysChanged();
    std::optional<int> displayDays() const;
    // The display period typed: false (after a message naming the field) for a
    // date that is no date, for a period that ends before it starts, and, where
    // the days are counted, for one date without the other (or for none when
    // `required`). A period not given is two null dates.
    bool readDisplayPeriod(QDate *from, QDate *to, bool required);
    // The relief percent typed: false (after a message) for no percent of 0 to 100.
    bool readRelief(std::optional<Quantity> &relief);
    void widthLeft();
    // Brings a page into view: the entry (at the top) or the calculation.
    void showPage(QWidget *page);
    void setInputsEnabled(bool enabled);
    void setPrintsEnabled(bool enabled);
    void updateState();
    void abandon();
    void clearForNew();
    void simpan();
    bool collect(returns::ReturnSave &save);
    void openPrintRows(bool wholeYear);
    QString accountName() const;

    // The calculation shown and, on save, stored.
    struct Calculation {
        StrategicParts parts;
        BillboardWeights weights;
        Money basePrice;
        Quantity rate;
        std::optional<int> days;
        QString contractText;
        BillboardTax tax;
    };

    const AdvertisementStyle m_style;
    Entry m_entry = Entry::None;
    ReturnKey m_key;
    std::optional<Calculation> m_calc;
    bool m_opened = false;
    QPointer<QWidget> m_focusAfterPicker;
    // The score lists' choices as the row was shown: a score is written only when changed.
    int m_loadedKaw = -1, m_loadedIdx = -1, m_loadedSp = -1;

    platform::db::Query *zqdataview, *zhargadasar, *Zkawasan, *Zsudutpandang, *Zketinggian, *Zrefbobotreklame,
        *Ztabjalan, *Zrefpanggung, *Zjenisreklametarif, *Zrefjenisposisi;
    QScrollArea *m_scroll;
    QWidget *cxPageControl1;
    QGroupBox *m_page1, *m_page2;
    QLabel *lblnamaform, *lblsosial, *LblSptnama, *LblSptalamat, *lblrekening, *JUHR, *lblbobot1, *lblbobot2,
        *lblbobot3;
    QLineEdit *enopok, *elokasi, *cxButtonEdit1, *cxDBTextEdit13, *cxDBTextEdit4, *cxDBTextEdit9, *cxDBTextEdit3,
        *cxDBTextEdit10, *cxDBTextEdit11, *cxDBMaskEdit7, *nosurat;
    QLineEdit *shownKaw, *shownIdx, *shownSp, *shownWeights, *TARIFRP, *LUAS, *NISEWA, *shownTarif, *shownPct, *eNSL,
        *cxCurrencyEdit1, *rppajakindex, *rppajakkontrak, *rppajak, *RPRINGAN, *PAJAK;
    QDateEdit *datetahun, *datebulan, *datehari;
    QComboBox *cxComboBox1, *cxDBComboBox1, *cxDBComboBox4, *CARA;
    platform::ui::LookupCombo *cxDBLookupComboBox5, *cxDBLookupComboBox6, *cxDBLookupComboBox7, *cxDBLookupComboBox1,
        *cxDBLookupComboBox2, *cxDBLookupComboBox3;
    platform::ui::QuantityEdit *cxDBMaskEdit5, *cxDBMaskEdit6, *cxDBMaskEdit8, *cxDBTextEdit6, *NITI;
    platform::ui::AmountEdit *cxrpnilaikontrak;
    platform::ui::DateBox *cxDateIzin, *cxDatespt, *datepasangawal, *datepasangakhir, *cxDateterimaspt, *cxDatebatasspt,
        *cxDateentryspt;
    QPushButton *cxButton4, *cxButton5, *btsimpan, *btkeluar, *cxButton2, *btJabong, *cxButton7;
    QToolButton *btrekening;
    QGroupBox *Gbnosurat;
    QList<QWidget *> m_inputs;
    QVBoxLayout *m_column;
    QFormLayout *m_entryForm, *m_calcForm;
    platform::ui::FormBinder m_binder;
};

} // namespace advertisement
