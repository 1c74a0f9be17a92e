/*
 * Adapts the shared PaymentWindow to advertisement rows. The constructor adds a "Lokasi Ke" field
 * and a day label. typedKey builds the search key from the typed year, month, day, location and
 * taxpayer number, and the other overrides pass charges, storing, the paid check and the booked
 * charges to the advertisement payment functions. Whether the month field is visible decides
 * between an incidental row of one month and day and a yearly row of any day, both in typedKey and
 * in slipMonth.
 */
#include "payments/AdvertisementPaymentWindow.h"

#include "payments/AdvertisementPayment.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <limits>

using platform::db::Query;
using platform::ui::named;

namespace payments {

namespace {
// Shown when the location field is empty or does not parse as a number.
const QString NoLocation = QStringLiteral("  Kode Lokasi Reklame Harus Diisi.....");
} // namespace

PaymentWindowSetup AdvertisementSetup(Channel channel)
{
    PaymentWindowSetup s;
    s.channel = channel;
    s.paidCaption = QStringLiteral("Sudah Pernah Dibayar");
    s.auxiliaryColumn = QStringLiteral("DESTP");
    s.assessmentInterestColumn = QStringLiteral("BUNGARP");
    // Only these three bases are offered; in the stored order, KDTAG tells SKPDKB apart from the
    // other two.
    s.bases = {QStringLiteral("SKPD"), QStringLiteral("STPD"), QStringLiteral("SKPDKB")};
    s.defaultPlace.clear();
    s.amountInWords = false;
    return s;
}

AdvertisementPaymentWindow::AdvertisementPaymentWindow(const QString &name, const PaymentWindowSetup &setup,
                                                       SlipMonth slipMonth, QWidget *parent)
    : PaymentWindow(name, setup, parent), m_slipMonth(slipMonth)
{
    // The day has no tick box here: it is shown with the month for an incidental billboard.
    cxhari->hide();
    Label15->hide();
    // The label and the location field get their parent from the layouts they are inserted into.
    Labeltanggal = named<QLabel>(nullptr, "Labeltanggal");
    Labeltanggal->setText(QStringLiteral("Tanggal"));
    dayRow->insertWidget(0, Labeltanggal);
    cxSpinEdit1 = named<QLineEdit>(nullptr, "cxSpinEdit1");
    digitsOnly(cxSpinEdit1, 4);
    cxSpinEdit1->setMaximumWidth(80);
    int row = 0;
    QFormLayout::ItemRole role;
    // The location row is inserted where the combo box sits, so it appears just above it. If the
    // combo box is not in the form, row becomes -1 and insertRow appends at the end.
    searchForm->getWidgetPosition(cxComboBox1, &row, &role);
    searchForm->insertRow(row, QStringLiteral("Lokasi Ke"), cxSpinEdit1);
}

std::optional<ReturnKey> AdvertisementPaymentWindow::typedKey()
{
    bool located = false;
    // The location is checked first, so a missing location is reported before any other key part.
    const int location = cxSpinEdit1->text().trimmed().toInt(&located);
    if (!located) {
        refuse(NoLocation);
        return std::nullopt;
    }
    ReturnKey key;
    key.table = lblnmtabel->text().trimmed();
    key.location = location;
    // The year is a two-digit value from 0 to 99; slipMonth adds 2000 to it.
    const std::optional<qint64> year = readKeyPart(datetahun, 0, 99);
    if (!year)
        return std::nullopt;
    key.thp = int(*year);
    // isVisibleTo(this) asks whether the field would show with the window, so the test also works
    // before the window is on screen.
    if (datebulan->isVisibleTo(this)) {
        // An incidental billboard: the row of one day (an empty day is 0).
        const std::optional<qint64> month = readKeyPart(datebulan, 1, 12);
        if (!month)
            return std::nullopt;
        key.blp = int(*month);
        if (!datehari->text().trimmed().isEmpty()) {
            const std::optional<qint64> day = readKeyPart(datehari, 0, 31);
            if (!day)
                return std::nullopt;
            key.hrp = int(*day);
        }
    } else {
        // anyDay lets the search match the yearly row whatever day it holds.
        key.anyDay = true;
    }
    const std::optional<qint64> nopok = readKeyPart(enopok, 0, std::numeric_limits<qint64>::max());
    if (!nopok)
        return std::nullopt;
    key.nopok = *nopok;
    // The table written by the menu is checked only after every typed part is read, so typing
    // errors are reported first.
    if (key.table != QLatin1String("sptre")) {
        refuse(refusal::UnknownTable);
        return std::nullopt;
    }
    return key;
}

std::optional<Charges> AdvertisementPaymentWindow::chargesOf(Basis basis, const Query &row, const QDate &penaltyDate)
{
    // This uses the same function and channel as PayAdvertisement, so the charges shown match what
    // storing recounts.
    return AdvertisementChargesOf(basis, channel(), DocumentAmountsOf(row), penaltyDate);
}

QString AdvertisementPaymentWindow::store(const Payment &payment, BookedPayment *booked)
{
    return PayAdvertisement(payment, booked);
}

QString AdvertisementPaymentWindow::paidRefusal(const Query &row) const
{
    // A row counts as paid once RPSSP is above 0, the same test markPaid's update condition uses.
    return row.asMoney(QStringLiteral("RPSSP")).sign() > 0 ? refusal::AlreadyPaid : QString();
}

std::optional<Charges> AdvertisementPaymentWindow::bookedCharges(const Query &row) const
{
    // The order carries the assessment's interest in DDKB.
    return BookedCharges(key(), basis(), row, QStringLiteral("DDKB"));
}

QLineEdit *AdvertisementPaymentWindow::slipEdit() const { return cxDBMaskEdit1; }

void AdvertisementPaymentWindow::openSlipNumbers(bool open)
{
    // The three slip number fields always open and close together.
    for (QLineEdit *e : {cxDBMaskEdit1, cxDBMaskEdit2, cxDBMaskEdit3})
        e->setEnabled(open);
}

QString AdvertisementPaymentWindow::slipMonth() const
{
    if (!datebulan->isVisibleTo(this))
        return QString();
    // With AsTyped, the month field's text goes onto the slip unchanged.
    if (m_slipMonth == SlipMonth::AsTyped)
        return datebulan->text();
    // Otherwise thp plus 2000 and blp build a date on day 1, used only so the current locale can
    // spell out the month name.
    return QLocale().toString(QDate(2000 + key().thp, key().blp, 1), QStringLiteral("MMMM"));
}

} // namespace payments
