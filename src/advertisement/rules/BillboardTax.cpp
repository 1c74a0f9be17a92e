/*
 * Implements the billboard tax rules. Scores are weighted into the strategic value and length and
 * width become an area. One function per medium multiplies the base price by all its factors and
 * rounds once. A shared finish step then applies the contract floor and the social exemption.
 * ReassessedBillboardTax reuses the permanent and incidental functions with those two steps
 * switched off and subtracts what was paid. The text helpers build the size description and pick
 * the base-price column.
 */
#include "advertisement/rules/BillboardTax.h"

namespace {

const Quantity Hundred = Quantity::whole(100);
const Quantity Quarter = Quantity::whole(25); // percent of the contract value

Quantity hundredth(const Quantity &q) { return q.times(*Quantity::fromDecimal(u"0.01"), Rounding::HalfEven, 6); }

Quantity orZero(const std::optional<Quantity> &q) { return q.value_or(Quantity()); }

BillboardTax finish(BillboardTax t, const BillboardInput &in, const Money &indexTax)
{
    // Runs after the per-medium tax: a contract floor above the index amount overwrites tax and
    // relief. For example, a contract of 10,000,000 gives C = 2,500,000, which replaces an index
    // tax of 2,000,000.
    t.comparison = ContractFloor(indexTax, in.contractValue, in.relief);
    if (t.comparison.replaces) {
        t.tax = t.comparison.replaces->tax;
        t.relief = t.comparison.replaces->relief;
    }
    // Applied last, so a social billboard still shows its comparison amounts but owes zero tax and
    // relief, even when the contract floor applied.
    if (in.social)
        t.tax = t.relief = Money();
    return t;
}

} // namespace

StrategicParts StrategicValue(const std::optional<Quantity> &kaw, const std::optional<Quantity> &idx,
                              const std::optional<Quantity> &sp, const BillboardWeights &weights)
{
    StrategicParts p;
    // Example: road score 4 with weight 50 gives 4 x 0.50 = 2.000000. A missing score adds 0.
    p.road = orZero(kaw).times(hundredth(weights.road), Rounding::HalfEven, 6);
    p.angle = orZero(idx).times(hundredth(weights.angle), Rounding::HalfEven, 6);
    p.height = orZero(sp).times(hundredth(weights.height), Rounding::HalfEven, 6);
    p.value = p.road + p.height + p.angle;
    return p;
}

Quantity BillboardArea(const Quantity &length, const Quantity &width)
{
    return length.times(width, Rounding::HalfEven, 6);
}

Quantity TaxArea(const Quantity &length, const Quantity &width) { return length.times(width, Rounding::HalfEven, 2); }

ContractOutcome ContractFloor(const Money &indexTax, const Money &contractValue, const std::optional<Quantity> &relief)
{
    ContractOutcome o;
    o.byIndex = indexTax;
    // C = contract value x 25 / 100, kept to four decimals. A zero contract value gives C = 0,
    // which cannot exceed a non-negative index tax.
    o.byContract = contractValue.times({Quarter}, 100, Rounding::HalfEven, 4);
    o.chosen = indexTax < o.byContract ? o.byContract : indexTax;
    // The test is strictly greater. When C equals the index tax, the index calculation stands and
    // replaces stays empty, though chosen shows the same amount.
    if (o.byContract > indexTax) {
        TaxAndRelief r;
        if (relief) {
            // The split works from the contract value, so each part is rounded from an exact
            // product. With relief 20 and contract 10,000,000: tax = 10,000,000 x 25 x 80 / 10000
            // = 2,000,000, and relief = 500,000.
            r.tax = contractValue.times({Quarter, Hundred - *relief}, 100 * 100, Rounding::HalfEven);
            r.relief = contractValue.times({Quarter, *relief}, 100 * 100, Rounding::HalfEven);
        } else {
            // Without a relief percent the replacing relief keeps its default, and finish copies
            // that over the index relief.
            r.tax = o.byContract.rounded(Rounding::HalfEven);
        }
        o.replaces = r;
    }
    return o;
}

BillboardTax PermanentBillboardTax(const BillboardInput &in)
{
    BillboardTax t;
    const Money &b = in.basePrice;
    // The tax uses the two-decimal area while LUAS keeps six decimals. For example, 2.345 x 1
    // gives 2.34 for the tax (half to even) and 2.345000 as LUAS.
    const Quantity a = TaxArea(in.length, in.width);
    t.area = BillboardArea(in.length, in.width);
    t.priceTimesValue = b.times({in.strategicValue}, Rounding::HalfEven, 4);
    t.rentalValue = b.times({in.strategicValue, in.count, in.length, in.width}, Rounding::HalfEven, 2);
    // T is not rounded: it is kept to 1/10000 rupiah for the comparison and
    // every amount below is computed from its factors.
    const Money index = b.times({a, in.strategicValue, in.count, in.rate}, 100, Rounding::HalfEven, 4);
    // The same product as index, rounded to whole rupiah. It is the tax without relief and the
    // base of the relief amount.
    const Money rounded = b.times({a, in.strategicValue, in.count, in.rate}, 100, Rounding::HalfEven);
    if (in.relief) {
        // The relieved tax comes from the exact product divided by 100 x 100 (PCT and the
        // remaining percent), rounded once.
        t.tax = b.times({a, in.strategicValue, in.count, in.rate, Hundred - *in.relief}, 100 * 100, Rounding::HalfEven);
        t.relief = rounded.times({*in.relief}, 100, Rounding::HalfEven, 2);
    } else {
        t.tax = rounded;
    }
    return finish(t, in, index);
}

BillboardTax IncidentalBillboardTax(const BillboardInput &in)
{
    BillboardTax t;
    const Money &b = in.basePrice;
    const Quantity a = TaxArea(in.length, in.width);
    t.area = BillboardArea(in.length, in.width);
    t.priceTimesValue = b.times({in.strategicValue}, Rounding::HalfEven, 4);
    t.rentalValue = b.times({in.strategicValue, in.days, in.count, in.length, in.width}, Rounding::HalfEven, 2);
    const Money index = b.times({a, in.strategicValue, in.days, in.count, in.rate}, 100, Rounding::HalfEven);
    if (in.relief) {
        t.tax = b.times({a, in.strategicValue, in.days, in.count, in.rate, Hundred - *in.relief}, 100 * 100,
                        Rounding::HalfEven);
        t.relief =
            b.times({a, in.strategicValue, in.days, in.count, in.rate, *in.relief}, 100 * 100, Rounding::HalfEven);
    } else {
        t.tax = index;
    }
    return finish(t, in, index);
}

BillboardTax OtherMediaTax(const BillboardInput &in, int periodDivisor, bool sizeIgnored)
{
    BillboardTax t;
    const Money &b = in.basePrice;
    const Quantity one = Quantity::whole(1);
    const Quantity p = sizeIgnored ? one : in.length, l = sizeIgnored ? one : in.width;
    t.area = BillboardArea(in.length, l);
    t.priceTimesValue = b.times({in.strategicValue}, Rounding::HalfEven, 4);
    t.rentalValue = b.times({l, in.strategicValue, in.count, p}, Rounding::HalfEven, 2);
    // The period divisor joins the 100 of PCT in one divisor. For example, divisor 7 gives 700, so
    // 14 display days count as 2 periods.
    const qint64 divisor = 100 * qint64(periodDivisor);
    const Money index = b.times({l, p, in.strategicValue, in.days, in.count, in.rate}, divisor, Rounding::HalfEven);
    if (in.relief) {
        // The tax from the rounded index amount, rounded again as every tax;
        // the relief amount from the unrounded one.
        t.tax = index.times({Hundred - *in.relief}, 100, Rounding::HalfEven);
        t.relief = b.times({l, p, in.strategicValue, in.days, in.count, in.rate, *in.relief}, divisor * 100,
                           Rounding::HalfEven, 2);
    } else {
        t.tax = index;
    }
    return finish(t, in, index);
}

ReassessedTax ReassessedBillboardTax(const BillboardInput &in, bool incidental, const Money &alreadyPaid)
{
    // Reassessment ignores the contract floor and the social flag. The copy clears both, so finish
    // leaves the per-medium tax and relief as computed.
    BillboardInput plain = in;
    plain.contractValue = Money();
    plain.social = false;
    ReassessedTax r;
    r.parts = incidental ? IncidentalBillboardTax(plain) : PermanentBillboardTax(plain);
    const Money &b = in.basePrice;
    const Quantity a = TaxArea(in.length, in.width);
    // A permanent billboard has no display days, so days is 1 and the product matches the
    // permanent index amount.
    const Quantity days = incidental ? in.days : Quantity::whole(1);
    // beforePaid is kept to 1/10000 so the deduction is exact. For example, 1,234,567.8912 less
    // 1,000,000 paid rounds to 234,568.
    if (in.relief) {
        r.beforePaid = b.times({a, in.strategicValue, days, in.count, in.rate, Hundred - *in.relief}, 100 * 100,
                               Rounding::HalfEven, 4);
        r.relief = r.parts.relief;
    } else {
        r.beforePaid = b.times({a, in.strategicValue, days, in.count, in.rate}, 100, Rounding::HalfEven, 4);
    }
    // Without a deduction the tax is rounded once from its factors.
    r.tax = alreadyPaid.isZero() ? r.parts.tax : (r.beforePaid - alreadyPaid).rounded(Rounding::HalfEven);
    return r;
}

BillboardSides BillboardSideCount(const std::optional<Quantity> &angleScore)
{
    // A missing or fractional score has no side count. The whole-number check lets the decimal
    // text be compared directly.
    if (!angleScore || !angleScore->isWhole())
        return {};
    const QString score = angleScore->toDecimal();
    if (score == u"10" || score == u"2")
        return {QStringLiteral("1"), QStringLiteral("Satu sisi")};
    if (score == u"20" || score == u"3")
        return {QStringLiteral("2"), QStringLiteral("Dua sisi")};
    if (score == u"30")
        return {QStringLiteral("3"), QStringLiteral("Tiga sisi")};
    if (score == u"40")
        return {QStringLiteral("4"), QStringLiteral("Empat sisi")};
    return {};
}

QString OtherMediaSizeText(const QString &count, const QString &length, const QString &width)
{
    return QStringLiteral("JML ") + count + QStringLiteral(" BH, ") + length + QStringLiteral("M X ") + width +
           QStringLiteral("M ");
}

QString BillboardSizeText(const QString &count, const QString &length, const QString &width,
                          const std::optional<Quantity> &angleScore)
{
    // Example: count 1, size 4 x 5 and angle score 20 give "JML 1 BH, 4M X 5M , SDP :2 ". Without
    // a side count the digit is empty.
    return OtherMediaSizeText(count, length, width) + QStringLiteral(", SDP :") + BillboardSideCount(angleScore).digit +
           QStringLiteral(" ");
}

// Both ends count, so equal dates give 1 day. An end date before the start gives 0 or less.
int DisplayDays(const QDate &from, const QDate &to) { return int(from.daysTo(to)) + 1; }

std::optional<QString> BasePriceColumn(const QString &tariffKindColumn, const QStringList &rowColumns)
{
    // A blank or whitespace-only tariff kind falls back to TARIF. The match ignores case, so kind
    // "tarif" finds "TARIF" and returns the row's own spelling.
    const QString wanted = tariffKindColumn.trimmed().isEmpty() ? QStringLiteral("TARIF") : tariffKindColumn.trimmed();
    for (const QString &column : rowColumns)
        if (column.compare(wanted, Qt::CaseInsensitive) == 0)
            return column;
    return std::nullopt;
}
