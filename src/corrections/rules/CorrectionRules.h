#pragma once

#include <QString>
#include <QVariant>

// The administrator's corrections as plain rules: which corrections a row
// offers, the audit texts and the literal name pattern of the searches.
namespace corrections {

// A document number as the correction grids read it: NULL, empty or "0" is none.
bool HasDocumentNumber(const QVariant &number);

// What the buttons of a correction grid offer for the focused row.
struct CorrectionButtons {
    bool assessment = false; // "Hapus Ketetapan" ("Hapus Ketetapan SKPDKB")
    bool order = false;      // "Hapus SSPD" ("Hapus SSPD SKPDKB"): the payment only ordered at the counter
    bool receipts = false;   // "Hapus Setoran Bank" (".. SKPDKB"): receipts booked
    bool operator==(const CorrectionButtons &) const = default;
};

// The general grid: the assessment while NOSKP is a number other than 0; a
// paid row (NOSSP a number other than 0) offers the order's reversal until
// the return's own receipts are booked, then the receipts' reversal.
CorrectionButtons ReturnCorrectionButtons(const QVariant &noskp, const QVariant &nossp, bool receiptsBooked);

// The underpayment grid: the cancellation while NOKB is a number other than
// 0; the underpayment's payment ("K") offers the order's reversal while it is
// only ordered, the receipts' reversal once receipts of it are booked.
CorrectionButtons UnderpaymentCorrectionButtons(const QVariant &nokb, bool ordered, bool receiptsBooked);

// The values of a grid row that the audit text names, as the grid shows them
// (an empty one stays empty).
struct CorrectedRow {
    QString accountName, thp, blp, hrp, ke, gol, nopok, kec, kel;
};

// "<account> TH:<THP> BL:<BLP> HRP:<HRP> KE:<KE> Berhasil, Nopok :<GOL>.<NOPOK>.<KEC>.<KEL>"
QString CorrectedRowText(const CorrectedRow &row);

// "Hapus Ketetapan SKPDKB<table> TH:<THP> BL:<BLP> Berhasil, Nopok :<NOPOK>"
QString UnderpaymentCancellationText(const QString &table, qint64 nopok, int thp, int blp);

// The escape character of LiteralContainsPattern.
inline constexpr QChar LikeEscape = QLatin1Char('!');
// A LIKE pattern (with ESCAPE '!') that finds the text anywhere, every
// character of it taken as itself: a typed % or _ is no wildcard.
QString LiteralContainsPattern(const QString &text);

} // namespace corrections
