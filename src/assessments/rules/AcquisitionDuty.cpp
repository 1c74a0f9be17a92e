/*
 * Computes the figures of the acquisition duty and formats the tax-object number.
 * ComputeOfficialValues multiplies each area by its per-metre value. ComputeDuty takes the
 * resulting total as its official value, picks the base, subtracts the deduction and applies the
 * rate and the relief. TaxObjectParts splits a typed number into six trimmed groups, and
 * TaxObjectNumber pads stored groups back into one string.
 */
#include "assessments/rules/AcquisitionDuty.h"

#include "rules/Text.h"

namespace assessments {

namespace {

const Quantity &hundredth()
{
    // Built once. Multiplying by it turns the rate percent and (100 − relief) into fractions.
    static const Quantity h = *Quantity::fromDecimal(u"0.01");
    return h;
}

std::optional<Money> valueOf(const std::optional<Quantity> &area, const std::optional<Money> &perMetre)
{
    if (!area || !perMetre)
        return std::nullopt;
    // A part missing its area or its per-metre value yields nothing for that part.
    return perMetre->times(*area, Rounding::HalfEven, Money::Decimals);
}

} // namespace

const QString RegionCode = QStringLiteral("38.09");

OfficialValues ComputeOfficialValues(const std::optional<Quantity> &landArea, const std::optional<Money> &landValue,
                                     const std::optional<Quantity> &buildingArea,
                                     const std::optional<Money> &buildingValue)
{
    OfficialValues v;
    v.land = valueOf(landArea, landValue);
    v.building = valueOf(buildingArea, buildingValue);
    if (v.land && v.building)
        v.total = *v.land + *v.building;
    else if (v.land)
        v.total = v.land;
    else if (v.building)
        v.total = v.building;
    return v;
}

std::optional<Duty> ComputeDuty(const DutyInput &in)
{
    if (!in.official)
        return std::nullopt;
    Duty duty;
    // The market value is the base when it is given and either exceeds the official value or comes
    // with a certificate. For example, official 100,000,000 and market 90,000,000 give
    // 100,000,000, or 90,000,000 with a certificate.
    duty.base = in.market && (*in.market > *in.official || in.withCertificate) ? *in.market : *in.official;
    duty.net = duty.base - in.deduction;
    // With a net of 60,000,000, a rate of 5 and no relief, the amount is 60,000,000 × 0.05 × 1.00
    // = 3,000,000. A relief of 50 gives 1,500,000.
    if (duty.net.sign() > 0) {
        const int relief = in.relief.value_or(0);
        duty.amount = duty.net.times({in.ratePercent, hundredth(), Quantity::whole(100 - relief), hundredth()},
                                     Rounding::HalfEven);
    }
    return duty;
}

QStringList TaxObjectParts(const QString &number)
{
    QStringList parts = number.split(QLatin1Char('.'));
    for (QString &p : parts)
        p = p.trimmed();
    // Short numbers are filled with empty groups and groups past the sixth are dropped. For
    // example, "38.09.123" gives "38", "09", "123", "", "", "".
    while (parts.size() < 6)
        parts << QString();
    return parts.mid(0, 6);
}

QString TaxObjectNumber(const QStringList &parts)
{
    static const int widths[] = {2, 2, 3, 3, 3, 4};
    QStringList padded;
    for (int i = 0; i < 6; ++i)
        padded << PadZero(i < parts.size() ? parts.at(i).trimmed() : QString(), widths[i]);
    return padded.join(QLatin1Char('.'));
}

} // namespace assessments
