#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The rules behind a batch of assessment letters: the due date proposed from
// the letter date, the numbers of the ticked rows of the numbering grid and
// the kind text printed in the lists' headers.
namespace assessments {

// The due date of a letter: `offset` days after it (30 for a permanent
// billboard and for every reprint, 1 otherwise), a Saturday or a Sunday moved
// on to the Monday after.
QDate AssessmentDueDate(const QDate &letterDate, int offset);

// The groundwater due date, set whenever the letter date changes: in the month
// after the letter date, on the 10th when the letter's day is 10 or less,
// else on the letter's own day (the month's last day when that month is
// shorter). Nothing for an invalid letter date.
std::optional<QDate> GroundwaterDueDateOnChange(const QDate &letterDate);

// The groundwater due date, set when a date is picked from the letter date's
// calendar. With an entry date of the returns: in the month after the letter
// date, on the 10th when the entry day is 10 or less, on the entry day when
// the letter's day is also above 10 (the month's last day when that month is
// shorter), in the entry date's year (the next one when that month is
// January); nothing (the due date stays) when the entry day is above 10 and
// the letter's day is not. Without an entry date the change setting applies.
std::optional<QDate> GroundwaterDueDateOnCalendar(const QDate &letterDate, const QDate &entryDate);

// A row's "Sts Print" cell: ticked, unticked, or never set.
enum class Tick { Empty, Ticked, Unticked };

// The numbers of the grid's rows after a post: the ticked rows numbered
// consecutively from `start` in grid order, an unticked row 0, a row never
// ticked nor unticked keeps its number (nothing).
QList<std::optional<qint64>> NumberRows(const QList<Tick> &ticks, qint64 start);

// The numbers that stand more than once among `numbers`, each once, in order.
QList<qint64> RepeatedNumbers(const QList<qint64> &numbers);

// The kind of a batch as the lists print it: "Udara / Official Assesment" for
// "U", "Berjalan / ..." for "B", "Insidentil / ..." for "I", "Tetap / ..." for
// "T" (either case); empty for any other code.
QString AssessmentKindText(const QString &code);

// The letter template of an advertisement batch of the code: the permanent
// billboards' "skpd_reklame.fr3" for "T", else "skpd_reklame_insidental.fr3".
QString AdvertisementLetterTemplate(const QString &code);

} // namespace assessments
