/*
 * Takes a payment made without an assessment. The setup asks for a tax kind and sub-kind account
 * and an amount in cxDBCurrencyEdit14, and shows the taxpayer. findTaxpayerAndAccount clears the
 * shown name, address and account, then checks the typed account and the depositor before filling
 * them again, so a failed search leaves them empty. showOrder fills the fields from a stored
 * order, and cetak prints every order of the taxpayer on the typed day through the main window's
 * report queries.
 */
#include "payments/NoAssessmentWindow.h"

#include "payments/OtherPayments.h"
#include "payments/PaymentOperation.h"
#include "payments/SlipHeader.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QLabel>
#include <QLineEdit>

using platform::db::Query;
using platform::ui::Messages;

namespace payments {

namespace {
OtherPaymentSetup setupOf(const QString &caption)
{
    OtherPaymentSetup s;
    s.caption = caption;
    s.accountMask = accountmask::TaxKindAndSubKind;
    s.accountText = accountmask::Layout;
    s.amountName = QStringLiteral("cxDBCurrencyEdit14");
    s.taxpayerShown = true;
    s.printable = true;
    return s;
}
} // namespace

NoAssessmentWindow::NoAssessmentWindow(const QString &name, const QString &caption, QWidget *parent)
    : OtherPaymentWindow(name, setupOf(caption), parent)
{
    ZQSETBPD = platform::ui::named<Query>(this, "ZQSETBPD");
}

std::optional<OtherPaymentWindow::Search> NoAssessmentWindow::findTaxpayerAndAccount()
{
    LblSptnama->clear();
    LblSptalamat->clear();
    lblrekening->clear();
    const std::optional<Search> search = readSearch();
    if (!search)
        return std::nullopt;
    // A non-empty text from AccountOfTyped is the refusal shown to the clerk; otherwise m_account
    // holds the account whose name is displayed below.
    if (const QString refused = AccountOfTyped(search->account, &m_account); !refused.isEmpty()) {
        Messages::information(refused);
        return std::nullopt;
    }
    Query taxpayer;
    OpenTaxpayer(taxpayer, search->depositor);
    // The depositor must be in the register; otherwise the search ends with the labels left empty.
    if (taxpayer.isEmpty()) {
        Messages::information(refusal::TaxpayerNotFound);
        return std::nullopt;
    }
    LblSptnama->setText(taxpayer.asString(QStringLiteral("BNAMA")));
    LblSptalamat->setText(taxpayer.asString(QStringLiteral("BAL")));
    lblrekening->setText(m_account.name);
    return search;
}

void NoAssessmentWindow::showOrder(const Query &order)
{
    showEntry(order, QStringLiteral("PAJAK"));
    // The order's TGCGT and KDBANK are shown as plain text.
    cxDBTextEdit5->setText(order.asString(QStringLiteral("TGCGT")));
    cxDBTextEdit1->setText(order.asString(QStringLiteral("KDBANK")));
}

void NoAssessmentWindow::cetak()
{
    ShellHost *main = ShellHost::instance();
    bool numbered = false;
    const qint64 nopok = ENOPOK->text().trimmed().toLongLong(&numbered);
    QDate day;
    // Printing stops without a message when there is no main window, the number is not numeric, or
    // the date cannot be read or is invalid.
    if (!main || !numbered || !datetahun->read(&day) || !day.isValid())
        return;
    // Every order of the taxpayer on the day, whatever its location or account.
    const DateParts d = PartsOfDate(day);
    // The LEFT JOIN keeps orders whose number has no "wpr" row. Orders come sorted by location
    // KEP, then by slip number.
    main->ZQreport->setSql(QStringLiteral(
        "SELECT \"setbpd\".*, \"wpr\".* FROM \"setbpd\" LEFT JOIN \"wpr\" ON \"setbpd\".NOPOK = \"wpr\".NOPOK "
        "WHERE \"setbpd\".NOPOK = :nopok AND \"setbpd\".THP = :thp AND \"setbpd\".BLP = :blp AND \"setbpd\".HRP = :hrp "
        "ORDER BY \"setbpd\".KEP, \"setbpd\".NOSSP"));
    main->ZQreport->bind(QStringLiteral("nopok"), nopok);
    // The day is split because the order's period is stored in the separate THP, BLP and HRP
    // columns.
    main->ZQreport->bind(QStringLiteral("thp"), d.year);
    main->ZQreport->bind(QStringLiteral("blp"), d.month);
    main->ZQreport->bind(QStringLiteral("hrp"), d.day);
    main->ZQreport->open();
    // The header fields that an assessment slip would fill are left blank, and TGLSKP shows
    // dashes.
    OpenSlipHeader(*main->ZQvreport, {{QStringLiteral("TGLSKP"), QStringLiteral("----")},
                                      {QStringLiteral("NMREK"), QString()},
                                      {QStringLiteral("BUNGA"), QString()},
                                      {QStringLiteral("DENDA"), QString()},
                                      {QStringLiteral("TOTPJK"), QString()},
                                      {QStringLiteral("berdasar"), QString()}});
    // The template is printed only after both report queries have been opened.
    PrintTemplate(QStringLiteral("sspd_tanpaketetapan.fr3"));
}

} // namespace payments
