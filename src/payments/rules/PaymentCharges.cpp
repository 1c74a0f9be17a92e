/*
 * Maps each basis to its text and payment kind, and computes the charges for the full payment, the
 * late charges alone, the edited-amount payment and the advertisement payment from a row's
 * DocumentAmounts. A date-dependent penalty returns nullopt when the date it needs is invalid. The
 * file also holds the restaurant turnover test, the assessment-number test, the clerk stamp and
 * the receipt lines built from a Charges value.
 */
#include "payments/rules/PaymentCharges.h"

#include "payments/rules/LatePayment.h"

#include <algorithm>

namespace payments {

QStringList BasisTexts()
{
    // The list order is the Basis enum order. BasisText and BasisFromText both depend on this
    // index.
    return {QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("STPD"), QStringLiteral("SKPDKB")};
}

QString BasisText(Basis basis) { return BasisTexts().at(int(basis)); }

std::optional<Basis> BasisFromText(const QString &text)
{
    // The match is exact and case-sensitive; any other text gives nullopt.
    const qsizetype index = BasisTexts().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return Basis(index);
}

QString PaymentKind(Basis basis)
{
    // Only STPD and SKPDKB carry a kind letter; the other bases return an empty string.
    switch (basis) {
    case Basis::Stpd:
        return QStringLiteral("T");
    case Basis::Skpdkb:
        return QStringLiteral("K");
    default:
        return QString();
    }
}

std::optional<Charges> ChargesOf(Basis basis, Channel channel, const DocumentAmounts &row, const QDate &penaltyDate)
{
    Charges c;
    switch (basis) {
    case Basis::Sptpd:
        c.interest = row.buspt;
        c.principal = row.pajak;
        break;
    case Basis::Skpd:
        // An assessment needs both its due date and a penalty date; without them there are no
        // charges at all.
        if (!row.assessmentDue.isValid() || !penaltyDate.isValid())
            return std::nullopt;
        c.interest = row.buspt;
        c.principal = row.pajak;
        c.lateMonths = CountLateMonths(row.assessmentDue, penaltyDate);
        c.penalty = LatePenalty(row.pajak, c.lateMonths);
        break;
    case Basis::Stpd:
        c.interest = row.bustp;
        c.principal = row.pajak;
        break;
    case Basis::Skpdkb:
        c.interest = row.bukb;
        c.principal = row.pajakp;
        // By transfer an underpayment assessment takes interest and principal only, so no dates
        // are needed.
        if (channel == Channel::Transfer)
            break;
        if (!row.underpaymentDue.isValid() || !penaltyDate.isValid())
            return std::nullopt;
        c.lateMonths = CountLateMonths(row.underpaymentDue, penaltyDate);
        // The two penalties differ only in whether nakb is added to bungarp.
        c.penaltyWithoutIncrease = UnderpaymentPenalty(row.rpkb, c.lateMonths, row.bungarp);
        c.penalty = UnderpaymentPenalty(row.rpkb, c.lateMonths, row.bungarp + row.nakb);
        break;
    }
    return c;
}

Money UnderpaymentPenalty(const Money &rpkb, int months, const Money &added)
{
    // The sum is taken a hundred times and its 1 % rounded half up.
    const Money share = rpkb * (2 * std::clamp(months, 0, MaxLateMonths));
    // For rpkb 1,000,000, 3 months and added 10,000: 6,000,000 plus 1,000,000 is 7,000,000, and 1
    // % of that is 70,000.
    return (share + added * 100).percent(Rate::percent(1), Rounding::HalfUp);
}

std::optional<Charges> LateChargesOf(Basis basis, Channel channel, const DocumentAmounts &row,
                                     const LateChargeDates &dates)
{
    const bool transfer = channel == Channel::Transfer;
    // By transfer an assessment is charged at the search as a return is.
    if (basis == Basis::Skpd && transfer && !dates.recounted)
        basis = Basis::Sptpd;
    // Late charges leave the principal unset, so only the interest and the penalty are charged.
    Charges c;
    switch (basis) {
    case Basis::Sptpd: {
        // A recount measures from the penalty date; otherwise the measure runs to the entry date.
        const QDate reference = dates.recounted ? dates.penaltyDate : dates.entryDate;
        if (!row.returnDeadline.isValid() || !reference.isValid())
            return std::nullopt;
        c.lateMonths = CountLateMonths(row.returnDeadline, reference);
        const Money penalty = LatePenalty(row.pajak, c.lateMonths);
        // A counter recount charges the penalty alone. Every other case adds it to buspt: with
        // buspt 20,000 and penalty 40,000, that is 40,000 against 60,000.
        c.interest = dates.recounted && !transfer ? penalty : row.buspt + penalty;
        break;
    }
    case Basis::Skpd:
        if (!row.assessmentDue.isValid() || !dates.penaltyDate.isValid())
            return std::nullopt;
        c.interest = row.buspt;
        c.lateMonths = CountLateMonths(row.assessmentDue, dates.penaltyDate);
        c.penalty = LatePenalty(row.pajak, c.lateMonths);
        break;
    case Basis::Stpd:
        // A tax bill charges its stored interest only, and needs no date.
        c.interest = row.bustp;
        break;
    case Basis::Skpdkb:
        c.interest = row.bukb;
        // An unrecounted transfer stops at the stored interest. Otherwise the penalty adds
        // bungarp, without nakb.
        if (transfer && !dates.recounted)
            break;
        if (!row.underpaymentDue.isValid() || !dates.penaltyDate.isValid())
            return std::nullopt;
        c.lateMonths = CountLateMonths(row.underpaymentDue, dates.penaltyDate);
        c.penalty = UnderpaymentPenalty(row.rpkb, c.lateMonths, row.bungarp);
        break;
    }
    return c;
}

// Only an underpayment assessment takes its tax from pajakp.
Money DocumentTax(Basis basis, const DocumentAmounts &row) { return basis == Basis::Skpdkb ? row.pajakp : row.pajak; }

Charges EditedAmountChargesOf(Basis basis, const DocumentAmounts &row, const Money &paid)
{
    Charges c;
    // The interest column follows the basis as in ChargesOf. No penalty is computed, and the
    // principal is exactly the paid amount.
    c.interest = basis == Basis::Stpd ? row.bustp : basis == Basis::Skpdkb ? row.bukb : row.buspt;
    c.principal = paid;
    return c;
}

std::optional<Charges> AdvertisementChargesOf(Basis basis, Channel channel, const DocumentAmounts &row,
                                              const QDate &penaltyDate)
{
    Charges c;
    switch (basis) {
    case Basis::Sptpd:
    case Basis::Skpd:
        // A return and an assessment are both charged as an assessment here, using bungarp and the
        // uncapped advertisement month count.
        if (!row.assessmentDue.isValid() || !penaltyDate.isValid())
            return std::nullopt;
        c.interest = row.bungarp;
        c.principal = row.pajak;
        c.lateMonths = CountAdvertisementLateMonths(row.assessmentDue, penaltyDate);
        c.penalty = UncappedLatePenalty(row.pajak, c.lateMonths);
        break;
    case Basis::Stpd:
        c.interest = row.bustp;
        c.principal = row.pajak;
        break;
    case Basis::Skpdkb:
        c.interest = row.bukb;
        // The underpayment principal comes from pajakp by transfer and from pajak at the counter.
        c.principal = channel == Channel::Transfer ? row.pajakp : row.pajak;
        break;
    }
    return c;
}

bool BelowRestaurantTurnoverFloor(const QString &table, Basis basis, const Money &turnover)
{
    // True only for the "sptrm" table, a return or assessment, and a turnover strictly below the
    // floor; a turnover equal to the floor passes.
    return table == QLatin1String("sptrm") && (basis == Basis::Sptpd || basis == Basis::Skpd) &&
           turnover < RestaurantTurnoverFloor;
}

bool HasAssessmentNumber(const QString &noskp)
{
    bool ok = false;
    // The text is trimmed before parsing, so " 0012 " counts. Empty, non-numeric, zero or negative
    // text does not.
    const qint64 number = noskp.trimmed().toLongLong(&ok);
    return ok && number > 0;
}

QString ClerkStamp(const QString &operatorName, const QDateTime &now)
{
    // The operator's name sits between the fixed prefix and two spaces, followed by the timestamp
    // in the format shown.
    return QStringLiteral("BKP     ") + operatorName + QStringLiteral("  ") +
           now.toString(QStringLiteral("dd:MM:yyhh:mm:ss"));
}

QVector<ReceiptLine> ReceiptLines(Basis basis, const Charges &charges, const TaxAccount &paid)
{
    QString interestLabel, penaltyLabel;
    switch (basis) {
    case Basis::Stpd:
        interestLabel = QStringLiteral("BNG STP");
        penaltyLabel = QStringLiteral("DND STP");
        break;
    case Basis::Skpdkb:
        interestLabel = QStringLiteral("BNG KB");
        penaltyLabel = QStringLiteral("DND KB");
        break;
    default:
        interestLabel = QStringLiteral("BNG SKP");
        penaltyLabel = QStringLiteral("DND SKP");
    }
    QVector<ReceiptLine> lines;
    using Part = ReceiptLine::Part;
    // Interest and penalty lines are added only for positive amounts. The principal line is always
    // added, even when the principal is zero.
    if (charges.interest.sign() > 0)
        lines.append(
            {Part::Interest, interestLabel, charges.interest, charges.interest, Money(), 4, 6, paid.ayt, true});
    if (charges.penalty.sign() > 0)
        lines.append({Part::Penalty, penaltyLabel, charges.penalty, Money(), charges.penalty, 4, 7, paid.ayt, false});
    // The last flag is set when no interest line was added first, whether the list is empty or
    // starts with the penalty line.
    lines.append({Part::Principal, BasisText(basis), charges.principal, charges.interest, Money(), paid.pjk, paid.ayt,
                  paid.jen, lines.isEmpty() || lines.first().part != Part::Interest});
    return lines;
}

} // namespace payments
