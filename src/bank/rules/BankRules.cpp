/*
 * Turns a payment order into what the bank teller sees and books. It maps document types to and
 * from their names and teller letters. It derives the shown and carried amounts by document type
 * and reading. AmountsOfOrder's result feeds BankReceiptLines, which books a row only for a shown
 * part above zero. It also formats the validation stamps, date text and day letter.
 */
#include "bank/rules/BankRules.h"

namespace bank {

QString DocumentTypeText(DocumentType type)
{
    switch (type) {
    case DocumentType::Sptpd:
        return QStringLiteral("SPTPD");
    case DocumentType::Skpd:
        return QStringLiteral("SKPD");
    case DocumentType::Stpd:
        return QStringLiteral("STPD");
    case DocumentType::Skpdkb:
        return QStringLiteral("SKPDKB");
    case DocumentType::SkpdA:
        return QStringLiteral("SKPD-A");
    }
    // Reached only for a value outside the five enumerators, giving an empty text.
    return QString();
}

std::optional<TypeLetter> ReadTypeLetter(const QString &letter)
{
    // Trimmed and upper-cased, so " t " reads as a tax bill; a letter other than T, K or A gives
    // nothing.
    const QString typed = letter.trimmed().toUpper();
    if (typed.isEmpty())
        return TypeLetter{DocumentType::Sptpd, true};
    if (typed == QLatin1String("T"))
        return TypeLetter{DocumentType::Stpd, false};
    if (typed == QLatin1String("K"))
        return TypeLetter{DocumentType::Skpdkb, false};
    if (typed == QLatin1String("A"))
        return TypeLetter{DocumentType::SkpdA, false};
    return std::nullopt;
}

std::optional<DocumentType> DocumentTypeOfText(const QString &text)
{
    const QString t = text.trimmed();
    // Each type's own text is compared in turn; the text is trimmed but keeps its case, so "skpd"
    // matches nothing.
    for (DocumentType d :
         {DocumentType::Sptpd, DocumentType::Skpd, DocumentType::Stpd, DocumentType::Skpdkb, DocumentType::SkpdA})
        if (t == DocumentTypeText(d))
            return d;
    return std::nullopt;
}

OrderAmounts AmountsOfOrder(DocumentType type, const OrderColumns &o, AmountReading reading)
{
    OrderAmounts a;
    // The carried principal is RPSET for every type, even where the shown principal is RPSKP.
    a.carriedPrincipal = o.rpset;
    switch (type) {
    case DocumentType::Sptpd:
    case DocumentType::Skpd:
    case DocumentType::SkpdA:
        a.interest = o.buskp;
        a.penalty = o.ddskp;
        a.principal = o.rpskp;
        a.total = o.rpskp + o.buskp + o.ddskp;
        break;
    case DocumentType::Stpd:
        a.interest = o.bustp;
        a.penalty = o.ddstp;
        a.principal = o.rpset;
        // E.g. RPSTP 1,000 and BUSTP 20 give a total of 1,020 in counter and penalty-only
        // readings, and 1,000 in the any-day reading.
        a.total = reading == AmountReading::AnyDay ? o.rpstp : o.rpstp + o.bustp;
        break;
    case DocumentType::Skpdkb:
        a.interest = o.bukb;
        // Only the counter adds DDRET; e.g. DDKB 50 and DDRET 10 give 60 at the counter and 50 in
        // the other readings.
        a.penalty = reading == AmountReading::Counter ? o.ddkb + o.ddret : o.ddkb;
        a.principal = o.rpset;
        a.total = reading == AmountReading::AnyDay ? o.rpkb : o.rpkb + o.ddkb;
        break;
    }
    // The flag matters for STPD and SKPDKB only; the penalty stays as the switch chose it, so e.g.
    // BUSKP 30 with DDSTP 5 shows a total of 35.
    if (o.lateChargesAlone && (type == DocumentType::Stpd || type == DocumentType::Skpdkb)) {
        // The counter takes the interest into BUSKP and the charges' total
        // into RPSET; the document's own columns stay as the row holds them.
        a.interest = o.buskp;
        a.principal = Money();
        a.total = a.interest + a.penalty;
    }
    // Copied after the late-charges override, so the carried amounts follow it.
    a.carriedInterest = a.interest;
    a.carriedPenalty = a.penalty;
    // SKPD-A shares its amounts with SPTPD and SKPD above, but it gets labels of its own here.
    switch (type) {
    case DocumentType::Sptpd:
    case DocumentType::Skpd:
        a.interestLabel = QStringLiteral("BNG SKP");
        a.penaltyLabel = QStringLiteral("DND SKP");
        break;
    case DocumentType::Stpd:
        a.interestLabel = QStringLiteral("BNG STP");
        a.penaltyLabel = QStringLiteral("DND STP");
        break;
    case DocumentType::Skpdkb:
        a.interestLabel = QStringLiteral("BNG SKB");
        a.penaltyLabel = QStringLiteral("DND SKB");
        break;
    case DocumentType::SkpdA:
        a.interestLabel = QStringLiteral("BNG SK-A");
        a.penaltyLabel = QStringLiteral("DND SK-A");
        break;
    }
    return a;
}

QVector<BankReceiptLine> BankReceiptLines(DocumentType type, const QString &orderLabel, const OrderAmounts &a,
                                          const Account &order)
{
    QVector<BankReceiptLine> lines;
    // Every row starts with the carried principal as RPSSKP, whatever its part.
    auto line = [&](BankReceiptLine::Part part, const QString &label, const Money &amount, const Account &account) {
        BankReceiptLine l;
        l.part = part;
        l.label = label;
        l.amount = amount;
        l.principal = a.carriedPrincipal;
        l.account = account;
        return l;
    };
    // Interest and penalty booked without a principal are told apart by JENSET "B".
    const QString alone = a.principal.isZero() ? QStringLiteral("B") : QString();
    // Rows are appended as interest, then penalty, then principal. Each row depends on its shown
    // amount being above zero, yet each books the carried amount.
    if (a.interest.sign() > 0) {
        BankReceiptLine l =
            line(BankReceiptLine::Part::Interest, a.interestLabel, a.carriedInterest, {4, 6, order.ayt});
        l.interest = a.carriedInterest;
        l.bookedWithoutPrincipal = alone;
        lines << l;
    }
    if (a.penalty.sign() > 0) {
        BankReceiptLine l = line(BankReceiptLine::Part::Penalty, a.penaltyLabel, a.carriedPenalty, {4, 7, order.ayt});
        l.penalty = a.carriedPenalty;
        if (type == DocumentType::Skpdkb)
            l.kbPenalty = a.carriedPenalty;
        l.bookedWithoutPrincipal = alone;
        lines << l;
    }
    // The principal row books the carried principal under the order's own label and account, and
    // repeats the carried interest and penalty.
    if (a.principal.sign() > 0) {
        BankReceiptLine l = line(BankReceiptLine::Part::Principal, orderLabel, a.carriedPrincipal, order);
        l.interest = a.carriedInterest;
        l.penalty = a.carriedPenalty;
        lines << l;
    }
    return lines;
}

QString OperatorBankStamp(const QString &operatorName, const QTime &time)
{
    // For an operator "OP1" at 9:05 the stamp is "BPDB  OP1  09:05    ".
    return QStringLiteral("BPDB  ") + operatorName + QStringLiteral("  ") + time.toString(QStringLiteral("hh:mm")) +
           QStringLiteral("    ");
}

QString TellerBankStamp(const QTime &time)
{
    return QStringLiteral("BPDB      TELLERBPD  ") + time.toString(QStringLiteral("hh:mm")) + QStringLiteral("    ");
}

QString ValidationDateText(const QDate &date) { return date.toString(QStringLiteral("yyMMdd")); }

QChar BankDayLetter(const QDate &date)
{
    // Day 3 gives 3, so 'A' + 2 is C; within a month only the 26th gives 0.
    const int n = date.day() % 26;
    return n == 0 ? QLatin1Char('Z') : QChar(QLatin1Char('A').unicode() + n - 1);
}

} // namespace bank
