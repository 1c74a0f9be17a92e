#pragma once

#include "platform/db/BoundStatement.h"
#include "platform/ui/WorkWindow.h"
#include "services/SearchFilters.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class LookupCombo;
}

// What the clerk filled into the taxpayer search; every filter is optional.
struct TaxpayerFilter {
    QList<qint64> numbers;
    QString pr, gol;
    // Either name is looked for in the owner's and in the business's name.
    PlaceFilter owner, business;
    // A business type: a whole tax kind (JENIS 0, every type of its AYAT) or one type.
    bool hasType = false;
    bool wholeTaxKind = false;
    QVariant typeAyat;
    QString typeKdbu;
    enum class Status { Any, Active, Inactive } status = Status::Any;
};

// The search over the register for a mode of the result grid ("0" to "4"):
// the same taxpayers in the same order twice, `shown` with the columns the
// grid shows and `printed` with every column the register's prints use (a
// whole register of tens of thousands is read for the grid in a fraction of
// the time its every column takes). Taxpayer 0 is never listed; each
// taxpayer is listed once.
struct TaxpayerSearch {
    platform::db::BoundStatement shown, printed;
};
TaxpayerSearch BuildTaxpayerSearch(const TaxpayerFilter &filter, const QString &mode);

// The taxpayer search: a filter dialog over the register. "&Cari" selects the
// taxpayers into the data module's Qpendaftaranview, opens the result grid in
// the mode written into lblpenanda and closes the search.
class Tfpendaftarancari : public SearchDialog {
    Q_OBJECT
public:
    explicit Tfpendaftarancari(QWidget *parent = nullptr);

    bool cari() override;

private:
    bool readFilter(TaxpayerFilter *filter);

    QLabel *lblpenanda;
    QLineEdit *nomor;
    QComboBox *lookjenis, *lookgol, *lookaktif;
    platform::ui::LookupCombo *lookbu;
    PlaceFilterGroup *owner, *business;
    platform::db::Query *ZQbadanusaha;
};

// Opens the taxpayer search for a mode of the result grid ("0" to "4").
void OpenTaxpayerSearch(const QString &mode);
