#pragma once

#include "rules/Money.h"
#include "rules/TaxKinds.h"

#include <QDate>
#include <QString>

#include <optional>

// The computations of the follow-up letters on a return and of their lists.
// An amount left empty counts as 0.
namespace followup {

// The amount due under an underpayment assessment (RPKB): the audited tax
// PAJAKP, the tax bill's interest BUSTP of the row, the interest BUKB and the
// increase NAKB. The penalty ADKB is kept outside it.
Money UnderpaymentDue(const std::optional<Money> &pajakp, const std::optional<Money> &bustp,
                      const std::optional<Money> &bukb, const std::optional<Money> &nakb);

// The overpaid amount of an overpayment assessment (RPLB): what the taxpayer
// paid (TERBAYAR) less the audited tax PAJAKP, the interest BULB and the
// increase NALB; negative when the taxpayer paid too little. The penalty
// ADLB is kept outside it.
Money OverpaidAmount(const std::optional<Money> &terbayar, const std::optional<Money> &pajakp,
                     const std::optional<Money> &bulb, const std::optional<Money> &nalb);

// The interest of a tax bill (BUSTP): 2 % of the tax per month, in whole
// rupiah, ties to the even rupiah; nothing for a negative number of months.
std::optional<Money> TaxBillInterest(int months, const Money &tax);

// The tax kind (AYT) whose return table this is; empty for none.
QString TaxKindOfReturnTable(const QString &table);

// The issue date a letter list selects: a year (two digits), and within it a
// month and a day when given.
struct IssueFilter {
    int year = 0;
    std::optional<int> month, day;
};
// "Tanggal Cetak Harus Diisi...!!!": neither an issue date nor an issue year.
extern const QString IssueDateMissing;
// The issue date of a list: the date of the date edit when one is given,
// otherwise the three small edits as typed (year minus 2000, month, day; the
// month and the day may be empty). Nothing, with the refusal, when neither
// gives a year or an edit holds something that is no number.
std::optional<IssueFilter> ReadIssueFilter(const QDate &date, const QString &year, const QString &month,
                                           const QString &day, QString *refusal);
// The tax year (THP) of a list for the year picked: the year minus 2000;
// nothing before 2000, which no return has.
std::optional<int> ListTaxYear(int pickedYear);

} // namespace followup
