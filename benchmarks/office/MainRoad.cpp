/*
 * Runs the benchmark's main road: a fixed sequence of clerk operations on one database folder.
 * Each is an Operation whose prepare, run and after steps drive the real windows, and whose bare
 * steps issue the matching SQL directly, so Measure can time both. RunMainRoad logs in, picks the
 * rows to work on from the data and measures each operation in turn. At the end it removes the
 * audit rows written since it started. Operations that change data undo their effects in after and
 * bareAfter from rows they captured, so every run finds the same data. StartProbe is the entry
 * point of the separate process that startToLogin times.
 */
#include "office/MainRoad.h"

#include "app/ReferenceCommand.h"
#include "app/UformUtama.h"
#include "books/DailyBooks.h"
#include "books/ReceiptsBook.h"
#include "books/ReceiptsSql.h"
#include "books/RunningTotals.h"
#include "books/rules/BookRules.h"
#include "office/BareSql.h"
#include "office/Clerk.h"
#include "office/CollectionLists.h"
#include "office/ControlBooks.h"
#include "office/ReceiptsList.h"
#include "office/ReminderLetters.h"
#include "office/pendaftarancari.h"
#include "payments/PaymentOperation.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/WorkWindow.h"
#include "returns/ReturnSearch.h"
#include "returns/rules/ReturnTables.h"
#include "rules/Dates.h"
#include "services/Program.h"
#include "services/ReturnEntry.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"
#include "support/ProgramFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <memory>

using platform::db::BoundStatement;
using platform::db::Connection;
using platform::ui::WorkWindow;

namespace bench {

namespace {

// NULL or non-numeric values come back as 0 from toLongLong.
qint64 number(const QVariant &v) { return v.toLongLong(); }

// A return row's key as the windows take it.
struct Key {
    // keys() fills these from the NOPOK, THP and BLP columns. Queries that only list taxpayers
    // select 0 for THP and BLP.
    qint64 nopok = 0;
    int thp = 0, blp = 0;
};

// Reads every row in the statement's order; each row must carry NOPOK, THP and BLP. An empty
// result gives an empty vector.
QVector<Key> keys(const QString &sql, const QVariantList &values = {})
{
    platform::db::Query q;
    BoundStatement(sql, values).applyTo(q);
    q.open();
    QVector<Key> found;
    for (; !q.eof(); q.next())
        found.append({q.asInteger(QStringLiteral("NOPOK")), int(q.asInteger(QStringLiteral("THP"))),
                      int(q.asInteger(QStringLiteral("BLP")))});
    return found;
}

// The stored columns (those not NULL) of the one row the statement finds;
// Failed when there is none.
using Columns = QVector<QPair<QString, QVariant>>;
// Only non-null columns are kept, and the list keeps the result's field order. This list is what
// the bare steps insert again.
Columns storedRow(const QString &sql, const QVariantList &values, const QString &missing)
{
    platform::db::Query row;
    BoundStatement(sql, values).applyTo(row);
    row.open();
    if (row.isEmpty())
        throw Failed(missing);
    Columns stored;
    for (const QString &f : row.fieldNames())
        if (!row.isNull(f))
            stored.append({f, row.value(f)});
    return stored;
}

// ---- the start-up probe, timed from this process

Operation startToLogin(const MainRoadOptions &o)
{
    Operation op;
    op.name = QStringLiteral("start to the login window");
    op.runs = o.startRuns;
    // The process sits in a shared pointer to a unique_ptr, so the prepare, run and after lambdas,
    // copied into the Operation, all reach the same QProcess. prepare makes a fresh one for every
    // run and after drops it.
    auto probe = std::make_shared<std::unique_ptr<QProcess>>();
    op.prepare = [o, probe] {
        *probe = std::make_unique<QProcess>();
        (*probe)->setProgram(o.program);
        (*probe)->setArguments({QStringLiteral("--start-probe"), QStringLiteral("--folder"), o.folder});
        (*probe)->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    };
    op.run = [probe] {
        QProcess &p = **probe;
        p.start();
        // Waits up to 30 seconds for the first output line. The probe prints exactly this line
        // once the login window is visible; a timeout or any other line is a failure.
        if (!p.waitForReadyRead(30000) || !p.readLine().startsWith("login window shown"))
            throw Failed(QStringLiteral("the program did not come to the login window"));
    };
    // The probe ends on its own once it has shown the window.
    op.after = [probe] {
        (*probe)->waitForFinished(30000);
        probe->reset();
    };
    // No bare SQL: the start is the program's loading, its main window and
    // menu; on the embedded file it also checks for a new database (a
    // millisecond), on the server it sends nothing.
    op.note = QStringLiteral("a process of its own: loading the program, the main window and its menu, the login "
                             "window; no SQL to compare with");
    return op;
}

// ---- the login

Operation login(BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("log in");
    // The login window is opened and both fields are typed outside the timed step, so run measures
    // only the button press and what follows it.
    op.prepare = [&boxes] {
        WorkWindow *w = Choose("Mlogin", "formlogin");
        Type(w, "edituser", QStringLiteral("admin"));
        Type(w, "editpass", QStringLiteral("tavelka"));
        boxes.clear();
    };
    op.run = [] {
        Press(Window("formlogin"), "cxButton2");
        Settle();
    };
    // Checks that the operator is set and the login window closed, then logs out so the next
    // prepare can choose the login entry again.
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("log in"));
        if (shellState().OperatorId != QLatin1String("admin") || Window("formlogin"))
            throw Failed(QStringLiteral("the login did not go through"));
        Tformutama::instance()->logout();
        Settle();
    };
    // The bare login opens each named connection once and reads the schema table on it. It then
    // reads the server time, the operator row and the operator's menu rights, ordered by group and
    // index.
    op.bare = [&bare] {
        for (const char *name : {"bench_login", "bench_record"}) {
            BareSql::connectOnce(bare.folder(), QString::fromLatin1(name));
            bare.run(QStringLiteral("SELECT \"tavelka_schema_file\" FROM \"tavelka_schema\""));
        }
        bare.run(bare.serverNowSql());
        bare.run(QStringLiteral("SELECT * FROM \"tblpengguna\" WHERE \"tblpengguna_id\" = ?"),
                 {QStringLiteral("admin")});
        bare.run(
            QStringLiteral("SELECT \"tblmenu_group\", \"tblmenu_indeks\" FROM \"tblmenu\" WHERE \"tblpengguna_id\" "
                           "= ? ORDER BY \"tblmenu_group\", \"tblmenu_indeks\""),
            {QStringLiteral("admin")});
    };
    op.note = QStringLiteral("both connections opened, the operator's Argon2id hash checked (a fixed cost on purpose), "
                             "the rights applied");
    return op;
}

// The same steps as the login operation, untimed, leaving the operator logged in for the rest of
// the road. Throws Failed if any box appears or the operator is not set.
void logIn(Boxes &boxes)
{
    WorkWindow *w = Choose("Mlogin", "formlogin");
    Type(w, "edituser", QStringLiteral("admin"));
    Type(w, "editpass", QStringLiteral("tavelka"));
    boxes.clear();
    Press(w, "cxButton2");
    Settle();
    boxes.expectNone(QStringLiteral("log in"));
    if (shellState().OperatorId != QLatin1String("admin"))
        throw Failed(QStringLiteral("the login did not go through"));
}

// ---- the taxpayer search to the filled grid

Operation taxpayerSearch(const QString &name, const char *field, const QString &text, int least, BareSql &bare,
                         Boxes &boxes)
{
    Operation op;
    op.name = name;
    op.prepare = [field, text, &boxes] {
        WorkWindow *w = Choose("pdp1_MenuDaftarWPWR_DaftarIndukWPWR", "fpendaftarancari");
        Type(w, field, text);
        boxes.clear();
    };
    op.run = [] {
        Press(Window("fpendaftarancari"), "btcari");
        Settle();
    };
    // least is the smallest row count the grid must hold: 1 for a name or a number, 2 for the
    // whole register.
    op.after = [least, &boxes] {
        boxes.expectNone(QStringLiteral("search"));
        if (!Window("fpendaftarangrid") || dm()->Qpendaftaranview->recordCount() < least)
            throw Failed(QStringLiteral("the grid did not fill"));
        CloseIfOpen("fpendaftarangrid");
    };
    TaxpayerFilter filter;
    // The bare filter mirrors the typed field. The name field fills the owner's name, and any
    // other field is read as a number; toLongLong gives 0 for text that is not one.
    if (QLatin1String(field) == QLatin1String("nama"))
        filter.owner.name = text;
    else
        filter.numbers = {text.toLongLong()};
    // Built once when the operation is made, so the bare step times only running the statement.
    const BoundStatement search = BuildTaxpayerSearch(filter, QStringLiteral("0")).shown;
    op.bare = [search, &bare] { bare.runNamed(search.sql, search.values); };
    return op;
}

// ---- a return opened in its entry window

const QString ReturnRowSql =
    QStringLiteral("SELECT * FROM \"sptht\" WHERE NOPOK = ? AND THP = ? AND BLP = ? AND COALESCE(HRP, 0) = 0");

Operation openReturn(const QVector<Key> &rows, BareSql &bare, Boxes &boxes)
{
    // Each call takes the next row and wraps around: with 3 rows the fourth call reuses the first.
    // run and bare share this counter, so they continue one sequence instead of repeating it. rows
    // must not be empty.
    auto next = std::make_shared<int>(0);
    Operation op;
    op.name = QStringLiteral("opening a hotel return in its window");
    op.prepare = [&boxes] { boxes.clear(); };
    op.run = [rows, next] {
        const Key &k = rows[(*next)++ % rows.size()];
        // A non-empty string is the refusal the entry window would show, and it becomes the
        // failure.
        const QString refusal = OpenReturnEntryForEdit(QStringLiteral("TFormPendataanHotel"),
                                                       {QStringLiteral("sptht"), k.nopok, k.thp, k.blp, 0, {}});
        if (!refusal.isEmpty())
            throw Failed(refusal);
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("opening a return"));
        CloseIfOpen("FormPendataanHotel");
    };
    // The bare side reads what opening the window reads: the server time, the return row, the
    // account name and the taxpayer row.
    op.bare = [rows, next, &bare] {
        const Key &k = rows[(*next)++ % rows.size()];
        bare.run(bare.serverNowSql());
        bare.run(ReturnRowSql, {k.nopok, k.thp, k.blp});
        bare.run(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE URS = 1 AND PEM = 20 AND ORG = 1 AND PRG = 20 AND "
                                "KGT = 26 AND DIN = 0 AND BID = 0 AND PEND = 4 AND PAD = 1 AND PJK = 1 AND AYT = 1 AND "
                                "JEN = ? AND SUB = 0"),
                 {2});
        bare.run(QStringLiteral("SELECT * FROM \"wpr\" WHERE NOPOK = ?"), {k.nopok});
    };
    op.note = QStringLiteral("as the return search's \"Ubah Data\" opens it: the window, the return, its account and "
                             "taxpayer");
    return op;
}

// ---- a hotel return saved

Operation saveHotelReturn(const QVector<qint64> &taxpayers, int thp, int blp, BareSql &bare, Boxes &boxes)
{
    // current holds the taxpayer of the run in progress and stored holds the columns the window
    // wrote. Both are shared so after can fill them and bare can reuse them.
    auto next = std::make_shared<int>(0);
    auto current = std::make_shared<qint64>(0);
    auto stored = std::make_shared<Columns>();
    Operation op;
    op.name = QStringLiteral("saving a hotel return");
    // Reuses the entry window if it is still open. Each run takes the next taxpayer with no return
    // for the period and fills the key fields. It presses the process button untimed and then
    // types the monthly turnover, so only the save is timed.
    op.prepare = [=, &boxes] {
        WorkWindow *w = Window("FormPendataanHotel");
        if (!w)
            w = Choose("pdp2_MenuSuratPemberitahuan_PajakHotel", "FormPendataanHotel");
        *current = taxpayers[(*next)++ % taxpayers.size()];
        Type(w, "enopok", QString::number(*current));
        // Tax year and month are two-digit numbers offset from 2000: thp 24 and blp 5 set 1 Jan
        // 2024 and 1 May 2024.
        Control<QDateEdit>(w, "datetahun")->setDate(QDate(2000 + thp, 1, 1));
        Control<QDateEdit>(w, "datebulan")->setDate(QDate(2000 + thp, blp, 1));
        Control<QCheckBox>(w, "cxhari")->setChecked(false);
        boxes.clear();
        Press(w, "cxButton1");
        boxes.expectNone(QStringLiteral("Proses"));
        Type(w, "edbomsetbulanan", QStringLiteral("48.250.000"));
        boxes.clear();
    };
    op.run = [] {
        Press(Window("FormPendataanHotel"), "btsimpan");
        Settle();
    };
    // Captures the stored row and then deletes it, so the taxpayer is again without a return for
    // the next run.
    op.after = [=, &boxes] {
        boxes.expectNone(QStringLiteral("saving"));
        // What the window stored, for the bare insert; then taken back.
        *stored = storedRow(QStringLiteral("SELECT * FROM \"sptht\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2"),
                            {*current, thp, blp}, QStringLiteral("the return was not stored"));
        BoundStatement(QStringLiteral("DELETE FROM \"sptht\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2"),
                       {*current, thp, blp})
            .exec();
    };
    // Replays the window's save as one transaction: the row is read (FOR UPDATE only on the server
    // engine), the captured columns are inserted, an audit row is added and the whole is
    // committed. Afterwards the row is read back as the window shows it. The insert uses whatever
    // after captured last.
    op.bare = [=, &bare] {
        const QVariantList key{*current, thp, blp};
        bare.run(bare.serverNowSql());
        bare.begin();
        bare.run(ReturnRowSql + (bare.onServer() ? QStringLiteral(" FOR UPDATE") : QString()), key);
        bare.insert(QStringLiteral("sptht"), *stored);
        bare.audit(QStringLiteral("Input Data"));
        bare.commit();
        bare.run(ReturnRowSql, key);
    };
    // Removes the bare insert, so the next run finds the period unfiled again.
    op.bareAfter = [=, &bare] {
        bare.run(QStringLiteral("DELETE FROM \"sptht\" WHERE NOPOK = ? AND THP = ? AND BLP = ?"), {*current, thp, blp});
    };
    op.note = QStringLiteral("\"&Simpan\" of a new return to the emptied window: the computation, the return and "
                             "its audit row in one transaction, the stored row shown again");
    return op;
}

// ---- the counter payment

const char *const CounterEntry = "str1_EntriSetoranPajakHotel";
const char *const CounterWindow = "FormEntrySetoranPajakv2";

// Reuses the counter window while it stays open between runs; otherwise opens it from the menu.
WorkWindow *counterWindow()
{
    WorkWindow *w = Window(CounterWindow);
    return w ? w : Choose(CounterEntry, CounterWindow);
}

// Year, month and taxpayer number are typed in that order. Each Type ends with editingFinished, so
// the window reacts field by field.
void typeKey(WorkWindow *w, const Key &k)
{
    Type(w, "datetahun", QString::number(k.thp));
    Type(w, "datebulan", QString::number(k.blp));
    Type(w, "enopok", QString::number(k.nopok));
}

Operation findForPayment(const QVector<Key> &rows, BareSql &bare, Boxes &boxes)
{
    auto next = std::make_shared<int>(0);
    Operation op;
    op.name = QStringLiteral("counter payment: finding the return (Enter)");
    op.prepare = [=, &boxes] {
        typeKey(counterWindow(), rows[(*next)++ % rows.size()]);
        boxes.clear();
    };
    op.run = [] {
        Press(Window(CounterWindow), "cxButton1");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("finding the return"));
        // A disabled save button after the search is taken as the return not being open for
        // payment.
        if (!Control<QAbstractButton>(Window(CounterWindow), "btsimpan")->isEnabled())
            throw Failed(QStringLiteral("the return is not open for payment"));
    };
    op.bare = [=, &bare] {
        const Key &k = rows[(*next)++ % rows.size()];
        bare.run(bare.serverNowSql());
        bare.run(ReturnRowSql, {k.nopok, k.thp, k.blp});
        bare.run(QStringLiteral("SELECT * FROM \"wpr\" WHERE NOPOK = ?"), {k.nopok});
        bare.run(QStringLiteral("SELECT * FROM \"tblrek\" WHERE PEND = 4 AND PAD = 1 AND PJK = 1 AND AYT = 1 AND JEN = "
                                "? ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
                 {2});
    };
    op.note = QStringLiteral("\"Enter >>\": the return, the taxpayer, the account and the charges shown");
    return op;
}

// Takes back a payment of the row: its payment columns emptied, its order removed.
void unpay(const Key &k, const QString &slip)
{
    // Empties every payment column a counter save sets, so the row reads as unpaid again; then the
    // order is deleted by its slip number.
    BoundStatement(QStringLiteral("UPDATE \"sptht\" SET RPSSP = NULL, NOSSP = NULL, TPSET = NULL, THSSP = NULL, "
                                  "BLSSP = NULL, HRSSP = NULL, THESSP = NULL, BLESSP = NULL, HRESSP = NULL WHERE NOPOK "
                                  "= :p0 AND THP = :p1 AND BLP = :p2"),
                   {k.nopok, k.thp, k.blp})
        .exec();
    BoundStatement(QStringLiteral("DELETE FROM \"setbpd\" WHERE NOSSP = :p0"), {slip}).exec();
}

Operation counterPayment(const QVector<Key> &rows, BareSql &bare, Boxes &boxes)
{
    auto next = std::make_shared<int>(0);
    auto current = std::make_shared<Key>();
    auto order = std::make_shared<Columns>();
    Operation op;
    op.name = QStringLiteral("counter payment: saving and the slip");
    op.prepare = [=, &boxes] {
        WorkWindow *w = counterWindow();
        *current = rows[(*next)++ % rows.size()];
        typeKey(w, *current);
        boxes.clear();
        Press(w, "cxButton1");
        boxes.expectNone(QStringLiteral("finding the return"));
        Type(w, "cxDBMaskEdit1", QStringLiteral("BENCH-%1").arg(current->nopok));
    };
    op.run = [] {
        Press(Window(CounterWindow), "btsimpan");
        Settle();
    };
    // The order row is captured before unpay deletes it, so bare can insert the same columns
    // later.
    op.after = [=, &boxes] {
        boxes.expectNone(QStringLiteral("saving the payment"));
        const QString slip = QStringLiteral("BENCH-%1").arg(current->nopok);
        *order = storedRow(QStringLiteral("SELECT * FROM \"setbpd\" WHERE NOSSP = :p0"), {slip},
                           QStringLiteral("the payment order was not stored"));
        unpay(*current, slip);
    };
    op.bare = [=, &bare] {
        const Key &k = *current;
        const QVariantList key{k.nopok, k.thp, k.blp};
        bare.begin();
        bare.run(ReturnRowSql, key);
        bare.run(QStringLiteral("SELECT BKEC, BKEL FROM \"wpr\" WHERE NOPOK = ?"), {k.nopok});
        // The HRP and RPSSP conditions restrict the update to a row that is still unpaid, as the
        // window's save requires.
        bare.run(QStringLiteral("UPDATE \"sptht\" SET RPSSP = ?, NOSSP = ?, TPSET = 'B', THSSP = ?, BLSSP = ?, HRSSP = "
                                "?, THESSP = ?, BLESSP = ?, HRESSP = ? WHERE NOPOK = ? AND THP = ? AND BLP = ? AND "
                                "COALESCE(HRP, 0) = 0 AND COALESCE(RPSSP, 0) <= 0"),
                 {1, QStringLiteral("BENCH-BARE"), 26, 12, 12, 26, 12, 12, k.nopok, k.thp, k.blp});
        bare.run(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE PEND = 4 AND PAD = 1 AND PJK = 1 AND AYT = 1 AND "
                                "JEN = ? ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
                 {2});
        bare.run(bare.serverNowSql());
        bare.insert(QStringLiteral("setbpd"), *order);
        bare.audit(QStringLiteral("Input Penyetoran"));
        bare.commit();
        bare.run(QStringLiteral("SELECT \"sptht\".*, \"wpr\".* FROM \"sptht\" INNER JOIN \"wpr\" ON \"sptht\".NOPOK = "
                                "\"wpr\".NOPOK WHERE \"sptht\".NOPOK = ? AND \"sptht\".THP = ? AND \"sptht\".BLP = ? "
                                "AND COALESCE(\"sptht\".HRP, 0) = 0"),
                 key);
    };
    // Resets the row after a bare run. The slip is passed only when an order was captured;
    // otherwise an empty string is passed.
    op.bareAfter = [=] {
        unpay(*current, order->isEmpty() ? QString() : QStringLiteral("BENCH-%1").arg(current->nopok));
    };
    op.note = QStringLiteral("\"&Simpan\": the payment (row, order, audit row in one transaction) and the slip "
                             "prepared for its preview");
    return op;
}

// ---- the bank's validation of a counter order paid today

const char *const BankWindow = "FormEntrySetoranBankBPDmanual";

// A payment order of the counter, paid today: what the bank's teller finds.
struct TodaysOrder {
    Key key;
    // The return's JEN column, read before paying. typeOrder pads it to three digits in the
    // account mask, and findOrderBare filters on it.
    int jen = 0;
    // The slip number handed to PayReturn: BENCH-BANK- followed by the taxpayer number.
    QString slip;
};

// Pays the return at the counter today (the payment operation the counter's
// window calls); the order it stored.
TodaysOrder orderToday(const Key &k)
{
    // Pays through the same payments::PayReturn the counter window calls, dated with the server's
    // current date, so the bank's search for the day's orders finds it.
    payments::Payment p;
    p.row = {QStringLiteral("sptht"), k.nopok, k.thp, k.blp, 0};
    p.basis = payments::Basis::Sptpd;
    p.channel = payments::Channel::Counter;
    p.slipNumber = QStringLiteral("BENCH-BANK-%1").arg(k.nopok);
    p.slipEntryDate = p.receiptDate = p.penaltyDate = ServerNow().date();
    platform::db::Query row;
    BoundStatement(QStringLiteral("SELECT JEN FROM \"sptht\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 AND "
                                  "COALESCE(HRP, 0) = 0"),
                   {k.nopok, k.thp, k.blp})
        .applyTo(row);
    // The row is opened before the payment and its JEN is read from the open result afterwards.
    row.open();
    if (const QString refusal = payments::PayReturn(p); !refusal.isEmpty())
        throw Failed(QStringLiteral("paying at the counter: ") + refusal);
    return {k, int(row.asInteger(QStringLiteral("JEN"))), p.slipNumber};
}

// Removes the receipt rows booked under the slip first, then the payment itself, so nothing of the
// order remains.
void takeBack(const TodaysOrder &o)
{
    BoundStatement(QStringLiteral("DELETE FROM \"seto\" WHERE NOSSP = :p0"), {o.slip}).exec();
    unpay(o.key, o.slip);
}

// The teller's search: period, taxpayer and the account, as typed.
void typeOrder(WorkWindow *w, const TodaysOrder &o)
{
    Type(w, "datetahun", QString::number(o.key.thp));
    Type(w, "datebulan", QString::number(o.key.blp));
    Type(w, "enosspd", QString::number(o.key.nopok));
    // The account's mask shows the office's prefix; the teller types AYT and JEN.
    Type(w, "cxMaskEdit2", QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-%1").arg(o.jen, 3, 10, QLatin1Char('0')));
}

// Reuses the bank window while it stays open; otherwise opens it from the menu.
WorkWindow *bankWindow()
{
    WorkWindow *w = Window(BankWindow);
    return w ? w : Choose("bpd2", BankWindow);
}

// The bare SQL of the teller's search: the order (of the taxpayer, period,
// account and day, not yet validated first), its taxpayer, the account's name.
void findOrderBare(const BareSql &bare, const TodaysOrder &o, const QDate &today)
{
    // The date is split into year, month and day to match the THSET, BLSET and HRSET columns of
    // the order.
    const DateParts d = PartsOfDate(today);
    bare.run(bare.serverNowSql());
    bare.run(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE NMREK IS NOT NULL AND PEND = 4 AND PAD = 1 AND PJK = "
                            "1 AND AYT = 1 AND JEN = ? ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
             {o.jen});
    bare.run(QStringLiteral("SELECT * FROM \"setbpd\" WHERE NOPOK = ? AND THP = ? AND BLP = ? AND COALESCE(HRP, 0) = 0 "
                            "AND PEND = 4 AND PAD = 1 AND PJK = 1 AND AYT = 1 AND JEN = ? AND THSET = ? AND BLSET = ? "
                            "AND HRSET = ? AND (TRIM(NMSU) LIKE 'SPTPD%' OR TRIM(NMSU) LIKE 'SKPD%') AND "
                            "COALESCE(TRIM(AYSU), '') = '' ORDER BY CASE WHEN KETBPD IS NULL THEN 0 ELSE 1 END, NOSSP"),
             {o.key.nopok, o.key.thp, o.key.blp, o.jen, d.year, d.month, d.day});
    bare.run(QStringLiteral("SELECT BNAMA, BAL, BKEC, BKEL FROM \"wpr\" WHERE NOPOK = ?"), {o.key.nopok});
}

Operation findOrder(const QVector<Key> &rows, BareSql &bare, Boxes &boxes)
{
    auto next = std::make_shared<int>(0);
    auto current = std::make_shared<TodaysOrder>();
    Operation op;
    op.name = QStringLiteral("bank validation: finding the order");
    op.prepare = [=, &boxes] {
        *current = orderToday(rows[(*next)++ % rows.size()]);
        typeOrder(bankWindow(), *current);
        boxes.clear();
    };
    op.run = [] {
        Press(Window(BankWindow), "cxButton1");
        Settle();
    };
    op.after = [=, &boxes] {
        // The order is taken back before the checks, so a failing check leaves no payment behind.
        takeBack(*current);
        boxes.expectNone(QStringLiteral("finding the order"));
        if (!Control<QAbstractButton>(Window(BankWindow), "btsimpan")->isEnabled())
            throw Failed(QStringLiteral("the order is not open for validation"));
    };
    // The bare side pays its own order before each run so its search finds a real row, and
    // bareAfter removes it.
    op.barePrepare = [=] { *current = orderToday(rows[(*next)++ % rows.size()]); };
    op.bare = [=, &bare] { findOrderBare(bare, *current, ServerNow().date()); };
    op.bareAfter = [=] { takeBack(*current); };
    op.note = QStringLiteral("\"  &Proses  >>\": the order paid today, its taxpayer and account");
    return op;
}

Operation validateOrder(const QVector<Key> &rows, BareSql &bare, Boxes &boxes)
{
    auto next = std::make_shared<int>(0);
    auto current = std::make_shared<TodaysOrder>();
    auto booked = std::make_shared<QVector<Columns>>();
    Operation op;
    op.name = QStringLiteral("bank validation: validating and the bank receipt");
    op.prepare = [=, &boxes] {
        *current = orderToday(rows[(*next)++ % rows.size()]);
        WorkWindow *w = bankWindow();
        typeOrder(w, *current);
        boxes.clear();
        Press(w, "cxButton1");
        boxes.expectNone(QStringLiteral("finding the order"));
        // Previews are cleared so after can require exactly one, the bank receipt.
        Previews::clear();
    };
    op.run = [] {
        Press(Window(BankWindow), "btsimpan");
        Settle();
    };
    op.after = [=, &boxes] {
        // What the validation booked, for the bare inserts; then all taken back.
        platform::db::Query receipts;
        BoundStatement(QStringLiteral("SELECT * FROM \"seto\" WHERE NOSSP = :p0"), {current->slip}).applyTo(receipts);
        receipts.open();
        booked->clear();
        for (receipts.first(); !receipts.eof(); receipts.next()) {
            Columns row;
            for (const QString &f : receipts.fieldNames())
                if (!receipts.isNull(f))
                    row.append({f, receipts.value(f)});
            booked->append(row);
        }
        // Taken back before the checks, so a failing check still leaves the data as it was.
        takeBack(*current);
        boxes.expectNone(QStringLiteral("validating"));
        if (booked->isEmpty())
            throw Failed(QStringLiteral("the validation booked no receipt"));
        if (Previews::shown() != 1)
            throw Failed(QStringLiteral("no bank receipt was printed"));
    };
    op.barePrepare = [=] { *current = orderToday(rows[(*next)++ % rows.size()]); };
    op.bare = [=, &bare] {
        const TodaysOrder &o = *current;
        bare.begin();
        findOrderBare(bare, o, ServerNow().date());
        bare.run(QStringLiteral("UPDATE \"setbpd\" SET BPD = 'Y', KETBPD = ?, TGBPD = ? WHERE NOSSP = ? AND NOPOK = ? "
                                "AND THP = ? AND BLP = ?"),
                 {QStringLiteral("BPDB  Administrator  10:00    "), QStringLiteral("261212"), o.slip, o.key.nopok,
                  o.key.thp, o.key.blp});
        // Each captured row is copied and its NOSSP column, matched without regard to case, is set
        // to this run's slip, so the bare inserts go under the order just paid.
        for (Columns row : *booked) {
            for (auto &[field, value] : row)
                if (field.compare(QLatin1String("NOSSP"), Qt::CaseInsensitive) == 0)
                    value = o.slip;
            bare.insert(QStringLiteral("seto"), row);
        }
        bare.commit();
        bare.run(QStringLiteral("SELECT * FROM \"setbpd\" WHERE NOPOK = ? AND THP = ? AND BLP = ? AND TRIM(NMSU) LIKE "
                                "'SPTPD%' AND PEND = 4 AND PAD = 1 AND PJK = 1 AND AYT = 1 AND JEN = ? ORDER BY NOSSP"),
                 {o.key.nopok, o.key.thp, o.key.blp, o.jen});
    };
    op.bareAfter = [=] { takeBack(*current); };
    op.note = QStringLiteral("\"&Simpan\": the order flagged and its receipt rows booked in one transaction, the "
                             "bank receipt prepared for its preview");
    return op;
}

// ---- the daily receipts book of a busy day

const char *const BookWindow = "cetaksetoranharian";

Operation receiptsBook(const QString &name, Previews::Wait wait, int taxKind, const QString &kindName, const QDate &day,
                       const QString &note, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = name;
    op.note = note;
    // Reuses the book window if it is open. The kind is chosen by its shown name. Two pickers are
    // set to the day and one to the first of the day's month.
    op.prepare = [=, &boxes] {
        WorkWindow *w = Window(BookWindow);
        if (!w)
            w = Choose("tgh8", BookWindow);
        if (!Control<platform::ui::LookupCombo>(w, "DBLookupComboBox1")->choose(kindName))
            throw Failed(QStringLiteral("the book offers no %1").arg(kindName));
        Control<QDateEdit>(w, "DateTimePicker2")->setDate(day);
        Control<QDateEdit>(w, "DateTimePicker1")->setDate(QDate(day.year(), day.month(), 1));
        Control<QDateEdit>(w, "DateTimePicker3")->setDate(day);
        // The wait decides what the preview interceptor does: draw the first page or write every
        // page as a PDF.
        Previews::setWait(wait);
        Previews::clear();
        boxes.clear();
    };
    op.run = [] {
        Press(Window(BookWindow), "cxButton2");
        Settle();
    };
    op.after = [&boxes] {
        // The wait goes back to FirstPage before any check can throw, so later reports never
        // inherit whole-document writing.
        Previews::setWait(Previews::Wait::FirstPage);
        boxes.expectNone(QStringLiteral("the receipts book"));
        if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
            throw Failed(QStringLiteral("the book printed no receipts"));
    };
    // Built once from the day, used as both the start and the end of the range, so the bare step
    // runs the book's own row statement.
    const BoundStatement rows = books::ReceiptsBookRows(taxKind, day, day);
    op.bare = [=, &bare] {
        bare.run(bare.serverNowSql());
        // Counts the period's receipts whose month and day do not form a calendar date. The key is
        // THSET*10000+BLSET*100+HRSET, so 24, 5, 3 gives 240503. A February day is valid up to 29
        // only when THSET % 4 is 0, so THSET 24 allows 29 and THSET 23 allows 28.
        bare.run(QStringLiteral("SELECT COUNT(*) FROM \"seto\" s WHERE s.PEND <> 0 AND COALESCE(s.KDBANK, 0) <> 20 AND "
                                "(s.THSET * 10000 + s.BLSET * 100 + s.HRSET) BETWEEN ? AND ? AND ((s.AYT = ? AND s.PJK "
                                "= 1) OR (s.PJK = 4 AND s.JEN = ?)) AND NOT (s.BLSET BETWEEN 1 AND 12 AND s.HRSET >= 1 "
                                "AND s.HRSET <= CASE WHEN s.BLSET IN (4, 6, 9, 11) THEN 30 WHEN s.BLSET = 2 THEN CASE "
                                "WHEN s.THSET % 4 = 0 THEN 29 ELSE 28 END ELSE 31 END)"),
                 {books::DateKey(day), books::DateKey(day), taxKind, taxKind});
        bare.runNamed(rows.sql, rows.values);
    };
    return op;
}

// ---- the general cash book of a busy month

const char *const CashBookWindow = "Formcetakbku";
const char *const ResultGrid = "freportprintgrid";

// The heaviest of the treasurer's daily books: every receipt of a month, to
// the result grid and then to the first page of its print.
Operation cashBook(const QDate &month, const QString &note, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("general cash book of a busy month: the grid and its first page");
    op.note = note;
    // The result grid of an earlier report is closed first, so Window(ResultGrid) in run finds the
    // one this book opens.
    op.prepare = [=, &boxes] {
        CloseIfOpen(ResultGrid);
        WorkWindow *w = Choose("str3_CetakBukuKasUmumBKUBulanan", CashBookWindow);
        Control<QDateEdit>(w, "DateTimePicker2")->setDate(month);
        Control<QDateEdit>(w, "DateTimePicker1")->setDate(month);
        Previews::setWait(Previews::Wait::FirstPage);
        Previews::clear();
        boxes.clear();
    };
    // Timed from the window's print button through the filled result grid to the first page of
    // that grid's print.
    op.run = [] {
        Press(Window(CashBookWindow), "cxButton2");
        Settle();
        Press(Window(ResultGrid), "btcetak");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the general cash book"));
        if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
            throw Failed(QStringLiteral("the cash book printed no receipts"));
        CloseIfOpen(ResultGrid);
    };
    // Built once from the month, so the bare step times only the row statement.
    const BoundStatement rows = books::CashBookRows(books::sql::MonthOf(month));
    op.bare = [=, &bare] { bare.runNamed(rows.sql, rows.values); };
    return op;
}

// ---- the monthly attachment: a year of receipts against the targets

const char *const MonthlyAttachmentWindow = "FcetakLampiranLaporanBulanan";

// The heaviest of the running totals: every receipt of the year up to the
// month, split three ways per account in one grouped statement, with the
// account names and the year's targets, to the result grid and the first page.
Operation monthlyAttachment(const QDate &month, const QString &note, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("monthly attachment of a year: the grid and its first page");
    op.targetMs = ReportTargetMs;
    op.ratioCounts = false;
    op.note = note;
    // Looked up when the operation is built. If no menu entry opens the class, Failed is thrown
    // here, outside Measure, and leaves RunMainRoad.
    const QByteArray entry = MenuEntryOf(QStringLiteral("TFcetakLampiranLaporanBulanan"));
    // The window is chosen fresh from the menu every run, after any earlier result grid is closed,
    // and only its one date picker is set.
    op.prepare = [=, &boxes] {
        CloseIfOpen(ResultGrid);
        WorkWindow *w = Choose(entry.constData(), MonthlyAttachmentWindow);
        Control<QDateEdit>(w, "DateTimePicker1")->setDate(month);
        Previews::setWait(Previews::Wait::FirstPage);
        Previews::clear();
        boxes.clear();
    };
    op.run = [] {
        Press(Window(MonthlyAttachmentWindow), "cxButton3");
        Settle();
        Press(Window(ResultGrid), "btcetak");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the monthly attachment"));
        if (Previews::shown() != 1 || Tformutama::instance()->ZQreport->recordCount() == 0)
            throw Failed(QStringLiteral("the monthly attachment printed no account"));
        CloseIfOpen(ResultGrid);
    };
    const BoundStatement rows = books::MonthlyAttachmentRows(month);
    op.bare = [=, &bare] { bare.runNamed(rows.sql, rows.values); };
    return op;
}

// ---- the return search by period

Operation returnSearch(const QString &kindName, const QString &ayt, const QDate &period, BareSql &bare, Boxes &boxes)
{
    Operation op;
    op.name = QStringLiteral("return search by period to the filled grid");
    op.prepare = [=, &boxes] {
        // The kind is chosen by its shown name, and the period checkbox is ticked before the month
        // is set.
        WorkWindow *w = Choose("pdp2_MenuSuratPemberitahuan_EditDataSPT", "fpendataancari");
        if (!Control<platform::ui::LookupCombo>(w, "DBLookupComboBox1")->choose(kindName))
            throw Failed(QStringLiteral("the return search offers no %1").arg(kindName));
        Control<QCheckBox>(w, "cxCheckBox1")->setChecked(true);
        Control<QDateEdit>(w, "DateTimePicker1")->setDate(period);
        boxes.clear();
    };
    op.run = [] {
        Press(Window("fpendataancari"), "btcari");
        Settle();
    };
    op.after = [&boxes] {
        boxes.expectNone(QStringLiteral("the return search"));
        if (!Window("fpendataangrid") || dm()->ZQpendataanview->recordCount() == 0)
            throw Failed(QStringLiteral("the returns grid did not fill"));
        CloseIfOpen("fpendataangrid");
    };
    // When no return table matches ayt, the bare step runs a default BoundStatement.
    const returns::ReturnTable *table = returns::ReturnTableOfKind(ayt);
    ReturnFilter filter;
    filter.period = period;
    const BoundStatement search = table ? BuildReturnSearch(*table, filter) : BoundStatement();
    op.bare = [search, &bare] { bare.runNamed(search.sql, search.values); };
    op.note = QStringLiteral("the returns of the month of one tax with their taxpayers, as \"Edit  Data SPT\" "
                             "lists them");
    return op;
}

} // namespace

QVector<Result> RunMainRoad(const MainRoadOptions &o)
{
    QVector<Result> results;
    UseFolder(o.folder);
    // Boxes and Previews last for the whole road, so every operation's messages are recorded and
    // its previews intercepted; their destructors put the old handlers back on return.
    Boxes boxes;
    Previews previews;
    // A database generated before the program's latest schema file gets it
    // now, not in the first timed run.
    Connection::record().connect();
    Connection::record().disconnect();
    // The main window is created before the data module and destroyed after it.
    auto main = std::make_unique<Tformutama>();
    main->showMaximized();
    auto data = std::make_unique<Tdm>();
    Settle();
    {
        BareSql bare(o.folder);
        // Skips operations whose name does not contain o.only; an empty only matches every name.
        // Each result is printed as it arrives: the median in milliseconds, or the failure text.
        auto measure = [&](const Operation &op) {
            if (!op.name.contains(o.only))
                return;
            results << Measure(op, o.engine, o.runs, o.warmups);
            const Result &r = results.last();
            std::printf("  %-52s %s\n", qPrintable(r.name),
                        r.failure.isEmpty() ? qPrintable(QStringLiteral("%1 ms").arg(r.median, 0, 'f', 1))
                                            : qPrintable(r.failure));
            std::fflush(stdout);
            // A failed operation may leave its window behind.
            for (const char *name : {"formlogin", "fpendaftarancari", "fpendaftarangrid"})
                CloseIfOpen(name);
        };
        std::printf("%s (%s)\n", qPrintable(o.engine), qPrintable(o.folder));
        measure(startToLogin(o));
        measure(login(bare, boxes));
        // The login operation logs out after each of its runs, so this untimed login keeps the
        // operator logged in for everything after it. Without it the road returns with what it has
        // measured.
        try {
            logIn(boxes);
        } catch (const Failed &e) {
            std::fprintf(stderr, "cannot log in: %s\n", e.what());
            return results;
        }
        // Server time as text, the bound used at the end to find the audit rows written during the
        // road.
        const QString benchStarted = ServerNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

        // The rows the operations work on.
        const qint64 last = number(BoundStatement(QStringLiteral("SELECT MAX(THP * 100 + BLP) FROM \"sptht\" WHERE "
                                                                 "PAJAK IS NOT NULL"))
                                       .scalar());
        // The latest period that has a computed return, encoded as THP*100+BLP, so 2405 splits
        // into thp 24 and blp 5.
        const int thp = int(last / 100), blp = int(last % 100);
        QVector<qint64> unfiled;
        // Taxpayers that match the BBU, GOL and STA conditions and have no return for that period;
        // the query selects 0 for THP and BLP because only the numbers are kept.
        for (const Key &k : keys(QStringLiteral("SELECT NOPOK, 0 AS THP, 0 AS BLP FROM \"wpr\" w WHERE BBU LIKE 'HTL%' "
                                                "AND GOL = '3' AND COALESCE(STA, 'Y') <> 'N' AND NOT EXISTS (SELECT 1 "
                                                "FROM \"sptht\" s WHERE s.NOPOK = w.NOPOK AND s.THP = :p0 AND s.BLP = "
                                                ":p1) ORDER BY NOPOK"),
                                 {thp, blp}))
            unfiled << k.nopok;
        // Unpaid, unassessed returns that have a tax amount, newest period first; split below into
        // three disjoint parts.
        const QVector<Key> unpaid =
            keys(QStringLiteral("SELECT NOPOK, THP, BLP FROM \"sptht\" WHERE NOSSP IS NULL AND NOSKP IS NULL AND PAJAK "
                                "IS NOT NULL AND COALESCE(HRP, 0) = 0 ORDER BY THP DESC, BLP DESC, NOPOK"));
        // Half the largest taxpayer number plus 17, the number the search types: a maximum of 1000
        // gives 517.
        const qint64 someone =
            number(BoundStatement(QStringLiteral("SELECT MAX(NOPOK) FROM \"wpr\"")).scalar()) / 2 + 17;
        // At least one unfiled taxpayer and three unpaid returns are needed, so each part below
        // holds a row for the wrapping index of its operations.
        if (unfiled.isEmpty() || unpaid.size() < 3)
            throw Failed(QStringLiteral("the database holds no hotel return to enter or to pay: is it generated?"));
        // With 10 unpaid rows, third is 3: rows 0 to 2 are opened, 3 to 5 paid, and 6 to 9
        // validated, since the last part takes the remainder.
        const qsizetype third = unpaid.size() / 3;
        const QVector<Key> toOpen = unpaid.mid(0, third), toPay = unpaid.mid(third, third),
                           toValidate = unpaid.mid(2 * third);

        measure(taxpayerSearch(QStringLiteral("taxpayer search by name to the filled grid"), "nama",
                               QStringLiteral("MAKMUR"), 1, bare, boxes));
        measure(taxpayerSearch(QStringLiteral("taxpayer search by number to the filled grid"), "nomor",
                               QString::number(someone), 1, bare, boxes));
        measure(taxpayerSearch(QStringLiteral("taxpayer search, the whole register to the filled grid"), "nama",
                               QString(), 2, bare, boxes));
        measure(openReturn(toOpen, bare, boxes));
        measure(saveHotelReturn(unfiled, thp, blp, bare, boxes));
        // The entry window stays open across the save runs and is closed once the operation is
        // done.
        CloseIfOpen("FormPendataanHotel");
        measure(findForPayment(toPay, bare, boxes));
        // Each operation has its own counter, so both walk toPay from its first row. Finding only
        // reads, and each payment is undone in after.
        measure(counterPayment(toPay, bare, boxes));
        CloseIfOpen(CounterWindow);
        measure(findOrder(toValidate, bare, boxes));
        measure(validateOrder(toValidate, bare, boxes));
        CloseIfOpen(BankWindow);

        // The busiest day of the restaurants, the tax most taxpayers pay.
        platform::db::Query busiest;
        // The day with the most receipts of PJK 1 and AYT 2, ties going to the earliest date; only
        // the first row is read.
        busiest.setSql(
            QStringLiteral("SELECT THSET, BLSET, HRSET, COUNT(*) AS N FROM \"seto\" WHERE PJK = 1 AND AYT = 2 "
                           "GROUP BY THSET, BLSET, HRSET ORDER BY N DESC, THSET, BLSET, HRSET"));
        busiest.open();
        const QDate busyDay =
            DateFromParts(busiest.value(QStringLiteral("THSET")), busiest.value(QStringLiteral("BLSET")),
                          busiest.value(QStringLiteral("HRSET")));
        const QString restaurants = QStringLiteral("Pajak Restoran");
        const QString busy = QStringLiteral("the restaurants' book of %1, %2 principal receipts")
                                 .arg(busyDay.toString(QStringLiteral("dd/MM/yyyy")))
                                 .arg(busiest.asInteger(QStringLiteral("N")));
        measure(receiptsBook(QStringLiteral("daily receipts book of a busy day: the first page"),
                             Previews::Wait::FirstPage, 2, restaurants, busyDay,
                             busy + QStringLiteral(", to its first page in the preview"), bare, boxes));
        // The row and page counts are added only when the last result is this book, because a
        // skipped operation would leave another result last.
        if (!results.isEmpty() && results.last().name.endsWith(QLatin1String("the first page")))
            results.last().note += QStringLiteral(" (%1 rows, %2 pages)")
                                       .arg(Tformutama::instance()->ZQreport->recordCount())
                                       .arg(Previews::pagesOfLast());
        measure(receiptsBook(QStringLiteral("daily receipts book of a busy day: the whole document"),
                             Previews::Wait::WholeDocument, 2, restaurants, busyDay,
                             busy + QStringLiteral(", every page written as PDF"), bare, boxes));
        CloseIfOpen(BookWindow);

        // The month with the most receipts.
        platform::db::Query busiestMonth;
        // The month with the most receipts of any kind, with the same PEND and KDBANK exclusions
        // as the receipts-book count.
        busiestMonth.setSql(QStringLiteral("SELECT THSET, BLSET, COUNT(*) AS N FROM \"seto\" WHERE PEND <> 0 AND "
                                           "COALESCE(KDBANK, 0) <> 20 GROUP BY THSET, BLSET ORDER BY N DESC, THSET, "
                                           "BLSET"));
        busiestMonth.open();
        const QDate busyMonth =
            DateFromParts(busiestMonth.value(QStringLiteral("THSET")), busiestMonth.value(QStringLiteral("BLSET")), 1);
        measure(cashBook(busyMonth,
                         QStringLiteral("the book of %1, %2 receipts, from \"&Cetak\" to the filled result grid and "
                                        "from its \"&Cetak Laporan\" to the first page in the preview")
                             .arg(busyMonth.toString(QStringLiteral("MM/yyyy")))
                             .arg(busiestMonth.asInteger(QStringLiteral("N"))),
                         bare, boxes));
        if (!results.isEmpty() && results.last().name.startsWith(QLatin1String("general cash book")))
            results.last().note += QStringLiteral(" (%1 pages)").arg(Previews::pagesOfLast());
        CloseIfOpen(ResultGrid);
        // December of the busiest month's year: the whole year up to it.
        const QDate yearEnd(busyMonth.year(), 12, 28);
        measure(monthlyAttachment(
            yearEnd,
            QStringLiteral("the receipts of %1 up to December per account against the targets, from \"&Cetak\" to "
                           "the filled result grid and from its \"&Cetak Laporan\" to the first page in the preview")
                .arg(yearEnd.year()),
            bare, boxes));
        CloseIfOpen(ResultGrid);
        measure(returnSearch(restaurants, QStringLiteral("2"), QDate(2000 + thp, blp, 1), bare, boxes));
        measure(receivablesList(bare, boxes));
        measure(controlBook(bare, boxes));
        // The last tax year whose twelve months are all past.
        const int fullYear = blp == 12 ? thp : thp - 1;
        measure(turnoverListFirstPage(fullYear, bare, boxes));
        measure(turnoverListDocument(fullYear, boxes));
        measure(reminderSearch(thp, bare, boxes));
        measure(receiptsList(bare, boxes));
        // Each print grid is closed before the next list opens one under the same name.
        CloseIfOpen("freportprintgrid");
        measure(receiptsListPrint(boxes));
        CloseIfOpen("freportprintgrid");

        // The audit rows the operations wrote go too: those since the start
        // of the runs (a time bound as text, as the program stores it), a few
        // hundred at most.
        const QString since = QStringLiteral(" FROM \"tblhistoriproses\" WHERE \"tblhistoriproses_tglentry\" >= :p0");
        const qint64 written =
            BoundStatement(QStringLiteral("SELECT COUNT(*)") + since, {benchStarted}).scalar().toLongLong();
        // Above 10000 matches the road stops without deleting, so a text bound that catches far
        // more rows than the road could write removes none of them.
        if (written > 10000)
            throw Failed(
                QStringLiteral("%1 audit rows are dated after the start of the runs; none is deleted").arg(written));
        BoundStatement(QStringLiteral("DELETE") + since, {benchStarted}).exec();
    }
    // Logs out, then destroys the data module and the main window with events settled between
    // steps, and closes every connection last.
    main->logout();
    Settle();
    data.reset();
    main.reset();
    Settle();
    Connection::closeAll();
    return results;
}

int StartProbe(int argc, char **argv, const QString &folder)
{
    // What main() does, in the folder.
    Program app(argc, argv);
    UseFolder(folder);
    // Prepares the embedded database as start-up does, which is part of what startToLogin times.
    PrepareEmbeddedDatabase();
    Tformutama formutama;
    formutama.showMaximized();
    Tdm dm;
    Settle();
    // The clerk's first choice: "Login".
    formutama.menuEntry(QStringLiteral("Mlogin"))->trigger();
    Settle();
    WorkWindow *login = Window("formlogin");
    // Returns 1 without printing, so the timing process gets no line and reports the failure.
    if (!login || !login->isVisible())
        return 1;
    std::printf("login window shown\n");
    std::fflush(stdout);
    // _Exit ends the process at once, without destructors or exit handlers, so the waitForFinished
    // in startToLogin's after returns quickly.
    std::_Exit(0);
}

} // namespace bench
