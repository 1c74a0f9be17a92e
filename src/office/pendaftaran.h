#pragma once

#include "platform/ui/WorkWindow.h"

#include <QVariant>
#include <QVector>

class QCheckBox;
class QFormLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
namespace platform::db {
class Query;
}
namespace platform::ui {
class LookupCombo;
}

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

    platform::db::Query *ZQpendaftaran;

protected:
    void showEvent(QShowEvent *event) override;
    void aboutToClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A control bound to a column of the row: what it showed when the row was
    // loaded, so that saving writes only what the clerk changed.
    struct Binding {
        QWidget *widget;
        QString field;
        QString caption;
        int width;         // longest text the column takes; 0 for codes and numbers
        QString codeField; // look-up lists: the list's column that holds the code
        QVariant loaded;
    };
    void bind(QWidget *widget, const QString &field, const QString &caption, int width = 0,
              const QString &codeField = {});
    QVariant widgetValue(const Binding &b) const;
    void setWidgetValue(const Binding &b, const QVariant &value);
    void loadRow();
    void appendRow();
    void updateState();
    void showKind(bool business, bool statusGroup);
    void filterBusinessTypes(const QString &gol);
    void resetDates();
    void checkNumberOnLeave();
    bool validate();
    void save();
    bool isTyping() const;
    QLineEdit *dateBox(const QString &name);
    QLineEdit *lineEdit(const QString &name);
    QLabel *caption(const QString &text, const QString &name = {});

    QScrollArea *m_scroll;
    QLabel *lblnamaform;
    QLineEdit *eform, *textnoform, *cxDBTextEditnopokl;
    QLabel *Lblnopemilik;
    QComboBox *cxDBComboBox3, *cxDBComboBox5;
    QGroupBox *cxGroupBox5;
    // The registration data of a person ("  Pendataan Pribadi") and of a business.
    struct DataGroup {
        QGroupBox *group;
        QLineEdit *kukuh, *nokukuh, *terima, *entry; // confirmation, form received, form entered
        QComboBox *cara;
        platform::ui::LookupCombo *type;
        QFormLayout *form;
    };
    DataGroup m_pribadi, m_badan;
    // The three dates of a data group: the suffix of their columns TH…, BL…, HR… and their caption.
    struct DateField {
        const char *suffix;
        const char *caption;
        QLineEdit *DataGroup::*box;
    };
    static const DateField Dates[3];
    const DataGroup &shownGroup() const { return m_business ? m_badan : m_pribadi; }
    platform::ui::LookupCombo *lookkec, *lookkel, *lookkecbu, *lookkelbu;
    QCheckBox *DBCheckBox1, *checkStatus;
    QPushButton *btsimpan, *btkeluar, *btcetak;
    platform::db::Query *zqkecamatan, *zqkecamatanbu, *zqkelurahan, *zqkelurahanbu, *ZQtabbdu;
    QVector<Binding> m_bindings;
    bool m_business = false;
};

// The menu's preparation of the registration window for a new personal or
// business taxpayer: title, groups, group list and a new row.
void PrepareNewRegistration(Tfpendaftaran *window, bool business);
