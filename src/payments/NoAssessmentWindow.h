#pragma once

#include "payments/OtherPaymentWindow.h"

namespace platform::db {
class Query;
}

namespace payments {

// What the entry and the correction of payments without assessment share:
// the search of the taxpayer (shown by name and address) and the account
// (shown by name), and the payment form printed for the taxpayer's orders of
// the day (sspd_tanpaketetapan.fr3).
class NoAssessmentWindow : public OtherPaymentWindow {
    Q_OBJECT
public:
    void cetak() override;

protected:
    NoAssessmentWindow(const QString &name, const QString &caption, QWidget *parent = nullptr);

    // The search group read, the account and the taxpayer found and shown;
    // nothing (after a message) when one is missing.
    std::optional<Search> findTaxpayerAndAccount();
    // The stored order shown in the payment group.
    void showOrder(const platform::db::Query &order);

    // The orders found by the last search.
    platform::db::Query *ZQSETBPD;
    AccountRow m_account;
};

} // namespace payments
