#include "payments/rules/PaymentCharges.h"

#include "payments/rules/LatePayment.h"

#include <algorithm>

namespace payments {

QStringList BasisTexts()
{
    return {QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("STPD"), QStringLiteral("SKPDKB")};
}

QString BasisText(Basis basis) { return BasisTexts().at(int(basis)); }

std::optional<Basis> BasisFromText(const QString &text)
{
    const qsizetype index = BasisTexts().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return Basis(index);
}

QString PaymentKind(Basis basis)
{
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
        if (channel == Channel::Transfer)
            break;
        if (!row.underpaymentDue.isValid() || !penaltyDate.isValid())
            return std::nullopt;
        c.lateMonths = CountLateMonths(row.underpaymentDue, penaltyDate);
        {
            // RPKB x 2 % a month, plus what is added, rounded once: the sum is
            // taken a hundred times and its 1 % rounded half up.
            const Money share = row.rpkb * (2 * std::min(c.lateMonths, MaxLateMonths));
            const Rate hundredth = Rate::percent(1);
            c.penaltyWithoutIncrease = (share + row.bungarp * 100).percent(hundredth, Rounding::HalfUp);
            c.penalty = (share + (row.bungarp + row.nakb) * 100).percent(hundredth, Rounding::HalfUp);
        }
        break;
    }
    return c;
}

std::optional<Charges> AdvertisementChargesOf(Basis basis, Channel channel, const DocumentAmounts &row,
                                              const QDate &penaltyDate)
{
    Charges c;
    switch (basis) {
    case Basis::Sptpd:
    case Basis::Skpd:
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
        c.principal = channel == Channel::Transfer ? row.pajakp : row.pajak;
        break;
    }
    return c;
}

bool BelowRestaurantTurnoverFloor(const QString &table, Basis basis, const Money &turnover)
{
    return table == QLatin1String("sptrm") && (basis == Basis::Sptpd || basis == Basis::Skpd) &&
           turnover < RestaurantTurnoverFloor;
}

bool HasAssessmentNumber(const QString &noskp)
{
    bool ok = false;
    const qint64 number = noskp.trimmed().toLongLong(&ok);
    return ok && number > 0;
}

QString ClerkStamp(const QString &operatorName, const QDateTime &now)
{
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
    if (charges.interest.sign() > 0)
        lines.append(
            {Part::Interest, interestLabel, charges.interest, charges.interest, Money(), 4, 6, paid.ayt, true});
    if (charges.penalty.sign() > 0)
        lines.append({Part::Penalty, penaltyLabel, charges.penalty, Money(), charges.penalty, 4, 7, paid.ayt, false});
    lines.append({Part::Principal, BasisText(basis), charges.principal, charges.interest, Money(), paid.pjk, paid.ayt,
                  paid.jen, lines.isEmpty() || lines.first().part != Part::Interest});
    return lines;
}

} // namespace payments
