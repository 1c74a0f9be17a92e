#pragma once

#include "platform/ui/FormBinder.h"
#include "platform/ui/WorkWindow.h"

#include <QVariantMap>

class QCheckBox;
class QFormLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DateBox;
class LookupCombo;
} // namespace platform::ui

// A registration as the clerk gave it: a new taxpayer or a change of a
// registered one. `values` holds the register's columns ("wpr") that the clerk
// filled (a new taxpayer) or changed (a change); a NULL value empties a column.
struct Registration {
    bool isNew = true;
    qint64 nopok = 0;
    QVariantMap values;
};
// Stores the registration and its audit row in one transaction; the refusal
// shown to the clerk ("Nopok sudah pernah digunakan...!!" for a taken number),
// empty when stored. A new taxpayer with the business type of one side only
// gets it on the other side too; a change only ever fills an empty BBU from
// PBU. Throws DbError on a database fault.
QString SaveRegistration(const Registration &registration);

// The registration window: appends new taxpayers to the register "wpr" and
// changes registered ones. Callers prepare it after creating it: a new personal
// or business taxpayer (PrepareNewRegistration) or a registered one for a
// change (prepareEdit).
class Tfpendaftaran : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tfpendaftaran(QWidget *parent = nullptr);
    ~Tfpendaftaran() override;

    // The title at the top of the window (lblnamaform).
    void setTitle(const QString &title);

    // A new row: the groups of the kind, the group list ("1", or "2" to "4"),
    // the city of owner and business. The title is the caller's.
    void startNewRow(bool business, const QString &city);
    // Opens a registered taxpayer for a change; false (with a message) when
    // the number is no longer registered.
    bool prepareEdit(qint64 nopok);

    // "&Baru" / "&Simpan", "&Cetak Kartu", "&Keluar".
    void baruSimpan();
    void cetakKartu();
    void keluar();

    // The row shown: in insert or edit while the clerk types one. It is never
    // posted; saving hands the changed columns to SaveRegistration.
    platform::db::Query *ZQpendaftaran;

protected:
    void showEvent(QShowEvent *event) override;
    void aboutToClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void appendRow();
    // Opens the registered row in ZQpendaftaran; false when there is none.
    bool openRow(qint64 nopok);
    void updateState();
    // The groups of a personal or business taxpayer and their group list.
    void showKind(bool business, bool statusGroup);
    void filterBusinessTypes(const QString &gol);
    void resetDates();
    void checkNumberOnLeave();
    bool validate();
    void save();
    bool isTyping() const;

    QScrollArea *m_scroll;
    QLabel *lblnamaform;
    QLineEdit *eform, *textnoform, *cxDBTextEditnopokl, *PKOTA, *BKOTA;
    QLabel *Lblnopemilik;
    QComboBox *cxDBComboBox3, *cxDBComboBox5;
    QGroupBox *cxGroupBox5;
    // The registration data of a person ("  Pendataan Pribadi") and of a business.
    struct DataGroup {
        QGroupBox *group;
        platform::ui::DateBox *kukuh, *terima, *entry; // confirmation, form received, form entered
        QLineEdit *nokukuh;
        QComboBox *cara;
        platform::ui::LookupCombo *type;
        QFormLayout *form;
    };
    DataGroup m_pribadi, m_badan;
    QCheckBox *DBCheckBox1, *checkStatus;
    QPushButton *btsimpan, *btkeluar, *btcetak;
    platform::db::Query *zqkecamatan, *zqkecamatanbu, *zqkelurahan, *zqkelurahanbu, *ZQtabbdu;
    platform::ui::FormBinder m_binder;
    bool m_business = false;
};

// The menu's preparation of the registration window for a new personal or
// business taxpayer: title, groups, group list and a new row.
void PrepareNewRegistration(Tfpendaftaran *window, bool business);
