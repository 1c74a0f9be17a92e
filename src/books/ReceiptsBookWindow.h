#pragma once

#include "platform/ui/WorkWindow.h"

#include <QDate>

class QDateEdit;
namespace platform::db {
class Query;
struct BoundStatement;
} // namespace platform::db

namespace books {

// The base of the treasurer's receipt-book windows: date pickers that offer
// only real days of the years 2000 to 2099 (the books keep the year in two
// digits), a day picker limited to the days of the chosen month, the first
// values set once when the window is first shown (an opener that shows the
// window again keeps what was picked), and the book's rows and header handed
// to the main window's report datasets for the result grid or the preview.
class ReceiptsBookWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    // "Hasil Pencarian Tidak Ditemukan": a book without rows.
    static const QString NotFound;

protected:
    ReceiptsBookWindow(const QString &name, platform::ui::WindowKind kind, QWidget *parent = nullptr);

    // A date picker of the books, its texts in Indonesian whatever the
    // workstation's language; a drop-down calendar when `calendar`.
    static QDateEdit *bookPicker(const char *name, const QString &format, bool calendar = false);
    // The day picker offers the days of the year and month chosen in the other
    // two; a day beyond the month's last is clipped to it.
    void limitDays(QDateEdit *year, QDateEdit *month, QDateEdit *day);
    // The day picked in the three pickers.
    static QDate pickedDay(const QDateEdit *year, const QDateEdit *month, const QDateEdit *day);

    // Called once, when the window is first shown: the first values.
    virtual void firstShown() {}
    void showEvent(QShowEvent *event) override;

    // Gives the dataset the statement and opens it.
    static void reopen(platform::db::Query &query, const platform::db::BoundStatement &statement);
    // How a book's rows are read: whole, or its first rows at once and the
    // rest while the clerk looks at them (Query::openStreamed).
    enum class Reading { Whole, Streamed };
    // Opens the rows in ZQreport and, when given, the header in ZQvreport.
    // False, after NotFound, when there are no rows and `emptyIsNotFound`.
    static bool fillReport(const platform::db::BoundStatement &rows, const platform::db::BoundStatement *header,
                           bool emptyIsNotFound, Reading reading = Reading::Whole);

private:
    bool m_started = false;
};

} // namespace books
