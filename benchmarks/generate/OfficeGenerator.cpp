/*
 * Fills an empty database with a generated tax office for a benchmark. It writes operators,
 * districts and villages, and a taxpayer register. Then, for each monthly period, it writes the
 * returns and the payments, payment orders, receipt rows, underpayment assessments and audit rows
 * that follow from them. GenerateOffice checks that the register is empty, relaxes commit
 * durability and calls Generator::run. Run loads business types from the reference tables, draws
 * all taxpayers up front, then handles one period per transaction, flushing every BulkInsert
 * writer before each commit. Choices draw from a Random built from the seed, a stream number and
 * the taxpayer or period, so they depend on the seed rather than on loop order.
 */
#include "generate/OfficeGenerator.h"

#include "bank/rules/BankRules.h"
#include "generate/BulkInsert.h"
#include "office/Passwords.h"
#include "office/ReferenceLoad.h"
#include "payments/rules/PaymentCharges.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "returns/rules/Deadlines.h"
#include "returns/rules/ReturnKinds.h"
#include "returns/rules/ReturnTax.h"
#include "rules/Dates.h"
#include "rules/Money.h"
#include "rules/RegisterRules.h"
#include "rules/TaxKinds.h"
#include "support/ProgramFolder.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <array>
#include <memory>
#include <optional>

using platform::db::BoundStatement;
using platform::db::Connection;
using platform::db::Query;
using namespace payments;

namespace bench {

namespace {

// ---- chance

// Every choice of the generator: a small counter-based generator (splitmix64)
// started from the seed and the things the choice is about (a taxpayer, a
// period), so that a choice never depends on the order of the others.
class Random {
public:
    // Each subject is multiplied by its own constant and xored into the seed. The first next()
    // call moves the state before any output is used. The first subject acts as a stream number: 0
    // for districts, 1 for a taxpayer's shape, 2 for its register texts, 3 for a taxpayer's
    // period.
    Random(quint64 seed, qint64 a, qint64 b = 0, qint64 c = 0)
        : m_state(seed ^ (quint64(a) * 0x9E3779B97F4A7C15ull) ^ (quint64(b) * 0xC2B2AE3D27D4EB4Full) ^
                  (quint64(c) * 0x165667B19E3779F9ull))
    {
        next();
    }
    // Adds a fixed step to the state and scrambles the sum with two xor-shift-multiply rounds and
    // a final xor-shift; only the step changes the state.
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1.
    qint64 below(qint64 n) { return n <= 1 ? 0 : qint64(next() % quint64(n)); }
    // lo .. hi, both included.
    qint64 between(qint64 lo, qint64 hi) { return lo + below(hi - lo + 1); }
    // True with `perThousand` chances in a thousand.
    bool chance(int perThousand) { return below(1000) < perThousand; }
    // An item is chosen by an index from below. below returns 0 without calling next when n is 0
    // or 1, so a list of one item uses up no draw, and the following draws come out as if no pick
    // had been made.
    template <class T> const T &pick(const QVector<T> &items) { return items[below(items.size())]; }

private:
    quint64 m_state;
};

// ---- the office's words

const QVector<const char *> FirstNames = {
    "AGUS",    "BUDI",    "SITI",   "DEWI",     "EKO",     "ANDI",   "RINA",    "YUSUF",  "HENDRA", "WAHYU",
    "SRI",     "NUR",     "RUDI",   "JOKO",     "LINA",    "TONI",   "IWAN",    "DIAN",   "FITRI",  "HADI",
    "IRFAN",   "KARTINI", "MAYA",   "NANDA",    "PUTU",    "RAHMAT", "SLAMET",  "TAUFIK", "UMAR",   "WATI",
    "YANTI",   "ZAINAL",  "ARIF",   "BAMBANG",  "CITRA",   "DEDI",   "ERNA",    "FAJAR",  "GITA",   "HERU",
    "INDRA",   "JUNAIDI", "KOMANG", "LUKMAN",   "MUHAMAD", "NOVI",   "OKTAVIA", "RATNA",  "SUSI",   "TEGUH",
    "YOHANES", "LIEM",    "KETUT",  "MARTINUS", "SUGENG",  "ROSITA", "AMINAH",  "HASAN",  "ISMAIL", "WAYAN"};
const QVector<const char *> LastNames = {
    "SANTOSO",  "WIJAYA",      "PURNOMO", "HIDAYAT", "SETIAWAN",  "KURNIAWAN",  "SAPUTRA",  "HARTONO",
    "SUSANTO",  "GUNAWAN",     "NUGROHO", "RAHAYU",  "PRATAMA",   "SIREGAR",    "NASUTION", "HALIM",
    "TANJUNG",  "WIBOWO",      "SUHARTO", "LUBIS",   "MANURUNG",  "FIRMANSYAH", "ISKANDAR", "MULYADI",
    "HERMAWAN", "SIMANJUNTAK", "TANOTO",  "HUTAPEA", "SUDARSONO", "RAMADHAN",   "SALIM",    "KUSUMA"};
// Words of business names; a clerk searching by name types one of them.
const QVector<const char *> NameWords = {
    "SARI",     "JAYA",    "MAKMUR",  "INDAH",     "BARU",     "SENTOSA", "ABADI",    "MULIA",     "BAROKAH",
    "RASA",     "LESTARI", "BAHAGIA", "SEJAHTERA", "PERMAI",   "ASRI",    "MEGAH",    "GEMILANG",  "CAHAYA",
    "BINTANG",  "MELATI",  "MAWAR",   "KENANGA",   "CEMPAKA",  "ANGGREK", "DAMAI",    "SEGAR",     "NIKMAT",
    "SEDAP",    "HARUM",   "PUTRA",   "BERSAMA",   "UTAMA",    "AGUNG",   "RAYA",     "MANDIRI",   "SUKSES",
    "HARAPAN",  "KARYA",   "PELANGI", "MUTIARA",   "INTAN",    "BERLIAN", "SAMUDRA",  "NUSANTARA", "GARUDA",
    "RAJAWALI", "KENARI",  "MERPATI", "DELIMA",    "SEMPURNA", "TERANG",  "KELUARGA", "SAUDARA",   "MINANG",
    "PADANG",   "JAWA",    "SUNDA",   "BALI",      "BORNEO",   "CENDANA", "PUSAKA",   "SELERA",    "PRIMA",
    "GRAHA",    "CITRA",   "KURNIA",  "RIZKI",     "AMANAH",   "SETIA",   "TEDUH"};
const QVector<const char *> Streets = {
    "SUDIRMAN",       "DIPONEGORO",  "GATOT SUBROTO", "AHMAD YANI", "PAHLAWAN",      "MERDEKA",       "VETERAN",
    "PEMUDA",         "IMAM BONJOL", "HASANUDDIN",    "KARTINI",    "CUT NYAK DIEN", "TEUKU UMAR",    "GAJAH MADA",
    "HAYAM WURUK",    "MAJAPAHIT",   "SRIWIJAYA",     "PATTIMURA",  "SAM RATULANGI", "MH THAMRIN",    "SUTOMO",
    "PANGLIMA POLIM", "PASAR BARU",  "PELABUHAN",     "STASIUN",    "RAYA BENTARAN", "LINGKAR UTARA", "LINGKAR SELATAN",
    "BUKIT BARISAN",  "SUNGAI RAYA", "KELAPA GADING", "MELATI",     "MAWAR",         "ANGGREK",       "CEMPAKA",
    "FLAMBOYAN",      "BOUGENVILLE", "KENANGA",       "DAHLIA",     "TERATAI"};
// The position in this list plus one becomes the district's KEC number in writeDistricts.
const QVector<const char *> Districts = {"BENTARAN KOTA",  "BENTARAN UTARA", "BENTARAN SELATAN", "BENTARAN TIMUR",
                                         "BENTARAN BARAT", "SUKAMAJU",       "TANJUNG SARI",     "KAMPUNG BARU",
                                         "PASAR LAMA",     "SUNGAI RAYA",    "BUKIT INDAH",      "TELUK MAS",
                                         "LEMBAH HIJAU",   "PADANG LUAS"};
// Each village is named from two of these words, drawn with repeats allowed, followed by its
// number.
const QVector<const char *> VillageWords = {"SUKA", "MEKAR", "SARI",  "JAYA",  "TANJUNG", "KAMPUNG", "PASIR",
                                            "KOTA", "BARU",  "LAMA",  "INDAH", "DAMAI",   "MULYA",   "RAHAYU",
                                            "ASRI", "TIMUR", "BARAT", "HILIR", "HULU",    "TENGAH"};

// The operators of the office: the counter's and entry clerks, the bank's tellers.
struct Clerk {
    const char *id;
    const char *name;
};
// A taxpayer's register entry and every return it files are audited under the single entry clerk
// drawn for it in makeTaxpayers.
const QVector<Clerk> EntryClerks = {{"entri1", "DEWI LESTARI"}, {"entri2", "BUDI SANTOSO"}, {"entri3", "RINA WATI"}};
// A counter clerk is drawn afresh for each payment, whether it goes through the counter or by
// transfer, and stamps the rows and the audit entry.
const QVector<Clerk> CounterClerks = {{"kasir1", "SITI RAHAYU"}, {"kasir2", "AGUS SETIAWAN"}};
// Only counter orders that get validated draw a teller; transfers never do.
const QVector<Clerk> Tellers = {{"teller1", "TELLER BPD SATU"}, {"teller2", "TELLER BPD DUA"}};

// ---- the office's reference rows

struct Account {
    std::array<qint64, 13> parts{}; // URS .. SUB
    QString name;                   // NMREK
    Money rate;                     // PCT, a percentage
};

// A business type joined with its revenue account from tabbdu and tblrek, plus the generator's own
// weight, name prefixes and turnover range for it.
struct BusinessType {
    QString kdbu;
    int gol = 0;
    int ayat = 0;
    Account account;
    QString table;                             // the return table of a monthly tax, else empty
    const returns::ReturnKind *kind = nullptr; // its return kind
    int weight = 0;                            // taxpayers in a thousand
    QVector<const char *> prefixes;            // how its businesses are named
    qint64 lowTurnover = 0, highTurnover = 0;  // monthly turnover in thousands of rupiah
};

// Column names of the thirteen account parts, in the order of Account::parts. The same names are
// read from tblrek and written into returns and payment rows.
const char *const AccountPartNames[13] = {"URS",  "PEM", "ORG", "PRG", "KGT", "DIN", "BID",
                                          "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"};

// How many of a thousand taxpayers have each business type, how their
// businesses are called and what they turn over in a month (thousands).
struct TypeShape {
    const char *kdbu;
    int weight;
    std::array<const char *, 3> prefixes; // up to three, the rest empty
    qint64 low, high;
};
// With all thirty types loaded, the weights sum to 970, not 1000. makeTaxpayers draws against the
// sum of the loaded weights, so a missing type shares out its chance among the rest. Types with a
// low and high turnover of 0 give their taxpayers a turnover of 0.
const TypeShape Shapes[] = {
    {"HTL1", 10, {"HOTEL"}, 150000, 900000},
    {"HTL2", 30, {"HOTEL", "WISMA"}, 25000, 200000},
    {"HTL3", 30, {"LOSMEN", "PENGINAPAN"}, 8000, 60000},
    {"HTL4", 10, {"PONDOK WISATA"}, 5000, 40000},
    {"HTL5", 40, {"KOS", "RUMAH KOS"}, 3000, 30000},
    {"RM1", 60, {"RESTORAN"}, 40000, 400000},
    {"RM2", 140, {"RM", "RUMAH MAKAN"}, 6000, 90000},
    {"RM3", 80, {"KAFE", "KEDAI KOPI"}, 6000, 70000},
    {"RM4", 120, {"WARUNG", "KANTIN"}, 4000, 25000},
    {"RM5", 40, {"KATERING", "JASA BOGA"}, 8000, 120000},
    {"HIB1", 8, {"BIOSKOP"}, 60000, 500000},
    {"HIB2", 8, {"SANGGAR"}, 5000, 40000},
    {"HIB3", 6, {"GEDUNG PAMERAN"}, 5000, 60000},
    {"HIB4", 14, {"KARAOKE", "KELAB MALAM"}, 20000, 300000},
    {"HIB5", 12, {"BILIAR", "BOWLING"}, 5000, 50000},
    {"HIB6", 10, {"ARENA PERMAINAN"}, 5000, 60000},
    {"HIB7", 12, {"SPA", "PANTI PIJAT"}, 8000, 80000},
    {"HIB8", 12, {"PUSAT KEBUGARAN", "FITNES"}, 6000, 60000},
    {"HIB9", 8, {"GELANGGANG"}, 5000, 40000},
    {"PKR1", 40, {"PARKIR"}, 5000, 120000},
    {"PKR2", 30, {"PENITIPAN KENDARAAN"}, 2000, 30000},
    {"WLT", 30, {"WALET", "RUMAH WALET"}, 2000, 40000},
    {"AIR", 30, {"PT", "CV"}, 0, 0},
    {"REK", 100, {"CV", "PT", "TOKO"}, 0, 0},
    {"PPJ1", 10, {"PT"}, 0, 0},
    {"PPJ2", 10, {"PT", "CV"}, 0, 0},
    {"SWA", 20, {"TOKO", "KIOS"}, 0, 0},
    {"PBB1", 30, {"RUMAH"}, 0, 0},
    {"PBB2", 10, {"GEDUNG"}, 0, 0},
    {"BPHTB1", 10, {"TANAH"}, 0, 0},
};

// Keeps the order of Shapes, skipping any type whose KDBU has no joined account row, so the result
// can be shorter than Shapes. When several accounts match, the rows come ordered by their account
// parts.
QVector<BusinessType> loadBusinessTypes()
{
    QVector<BusinessType> types;
    for (const TypeShape &shape : Shapes) {
        Query q;
        q.setSql(
            QStringLiteral("SELECT \"tabbdu\".GOL AS BUGOL, \"tabbdu\".AYAT AS BUAYAT, \"tblrek\".* FROM \"tabbdu\" "
                           "INNER JOIN \"tblrek\" ON \"tabbdu\".PEND = \"tblrek\".PEND AND \"tabbdu\".PAD = "
                           "\"tblrek\".PAD AND \"tabbdu\".PJK = \"tblrek\".PJK AND \"tabbdu\".AYAT = \"tblrek\".AYT "
                           "AND \"tabbdu\".JENIS = \"tblrek\".JEN WHERE \"tabbdu\".KDBU = :kdbu ORDER BY "
                           "URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"));
        q.bind(QStringLiteral("kdbu"), QString::fromLatin1(shape.kdbu));
        q.open();
        if (q.isEmpty())
            continue; // an office's own reference set may lack a type
        BusinessType t;
        t.kdbu = QString::fromLatin1(shape.kdbu);
        t.gol = int(q.asInteger(QStringLiteral("BUGOL")));
        t.ayat = int(q.asInteger(QStringLiteral("BUAYAT")));
        for (int i = 0; i < 13; ++i)
            t.account.parts[i] = q.asInteger(QString::fromLatin1(AccountPartNames[i]));
        t.account.name = q.asString(QStringLiteral("NMREK"));
        t.account.rate = q.asMoney(QStringLiteral("PCT"));
        // The return table is looked up from the type's AYAT number. If that table has no return
        // kind it is cleared, and an empty table means the type files no monthly returns and gets
        // no return writer.
        t.table = ReturnTableOfTaxKind(QString::number(t.ayat));
        t.kind = returns::ReturnKindOfTable(t.table);
        if (!t.kind)
            t.table.clear();
        t.weight = shape.weight;
        // Prefix slots left out of a shape's three-element array are null and are skipped.
        for (const char *p : shape.prefixes)
            if (p)
                t.prefixes << p;
        t.lowTurnover = shape.low;
        t.highTurnover = shape.high;
        types << t;
    }
    return types;
}

// ---- dates

QVariant part(int value) { return QVariant(qint64(value)); }

// The three columns TH<suffix>, BL<suffix>, HR<suffix>; nothing for no date.
void setDate(Row &row, const char *suffix, const QDate &date)
{
    if (!date.isValid())
        return;
    // The suffix and the TH/BL/HR prefixes are literals, so each writer resolves every such pair
    // by name once and then by pointer.
    const DateParts p = PartsOfDate(date);
    row.set("TH", suffix, part(p.year));
    row.set("BL", suffix, part(p.month));
    row.set("HR", suffix, part(p.day));
}

// The next working day from the date on (Saturday and Sunday move to Monday).
QDate workingDay(const QDate &date)
{
    QDate d = date;
    // dayOfWeek gives 6 for Saturday and 7 for Sunday, so at most two days are added.
    while (d.dayOfWeek() > 5)
        d = d.addDays(1);
    return d;
}

QString timestamp(const QDate &date, Random &r)
{
    // The time falls between 08:00:00 and 14:59:59: below(25200) gives 0 to 25199 seconds after
    // eight.
    return QDateTime(date, QTime(8, 0).addSecs(int(r.below(7 * 3600)))).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ---- the tables and the columns the generator writes

QStringList words(const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Built on the first call and shared afterwards; this order is the order of each register row's
// values.
const QStringList &registerColumns()
{
    static const QStringList c = words("NOPOK PR GOL NOFP PNAMA PAL PKEC PKEL PRTRW PKOTA PTEL BNAMA BAL BKEC BKEL "
                                       "BRTRW BKOTA BTEL PBU BBU NOKU THKU BLKU HRKU THTRI BLTRI HRTRI THENT BLENT "
                                       "HRENT CARA STA ALSNON FLAT");
    return c;
}

// Only the spthi table gets KDHR, and writeReturn sets it for that table alone.
QStringList returnColumns(bool entertainment)
{
    QStringList c = words(
        "NOPOK THP BLP PR GOL KEC KEL URS PEM ORG PRG KGT DIN BID PEND PAD PJK AYT JEN SUB RPOMZ JUMHR TARIFPC PAJAK "
        "RPSKP RPSSKP BUSPT CARA BUKU KAS NOTA NOSPT THSPT BLSPT HRSPT THTSPT BLTSPT HRTSPT THBSPT BLBSPT HRBSPT "
        "THESPT BLESPT HRESPT THMUJ BLMUJ HRMUJ THAKJ BLAKJ HRAKJ THSKP BLSKP HRSKP THBSKP BLBSKP HRBSKP RPSSP NOSSP "
        "TPSET THSSP BLSSP HRSSP THESSP BLESSP HRESSP THPER BLPER HRPER NOPER RPOMP PAJAKP THKB BLKB HRKB NOKB NOUKB "
        "OMKB PAKB NAKB BUKB RPKB THBKB BLBKB HRBKB NOSKB RPSKB");
    if (entertainment)
        c << QStringLiteral("KDHR");
    return c;
}

// What the counter's order and the receipt rows share (the payment operation's common columns).
const char *const PaymentCommon =
    "THP BLP HRP KEP PR NOPOK GOL KEC KEL URS PEM ORG PRG KGT DIN BID PEND PAD PJK AYT JEN SUB NMSU AYSU KDTAG THSU "
    "BLSU HRSU THBSU BLBSU HRBSU NOSU TPSET NOSSP THSET BLSET HRSET THESSP BLESSP HRESSP THSTP BLSTP HRSTP PAJAK RPSET "
    "RPSKP RPSTP RPKB RPSSKP RPSSTP RPSKB RPSRET BUSKP BUSTP BUKB BURET DDSKP DDSTP DDKB DDRET KDSET KDBANK KDMED "
    "KDREF TGCGT TGCAIR NAIK ADM UK1 UK2 UK3 NMUK";

// Order and receipt columns share PaymentCommon and differ only in their tails, so paymentRow,
// which sets only common columns, serves both writers.
QStringList orderColumns() { return words(PaymentCommon) + words("DUP BPD KETBPD TGBPD"); }
QStringList receiptColumns() { return words(PaymentCommon) + words("DUP LUNAS KET JENSET BAKB BASTP BLBU RPRET"); }

// ---- the office

struct District {
    int kec = 0;
    int villages = 0;
};

// Every drawn fact about a taxpayer that later periods need; made once in makeTaxpayers and read,
// never changed, by every period.
struct Taxpayer {
    qint64 nopok = 0;
    const BusinessType *type = nullptr;
    QDate registered;     // the registration date
    int firstMonth = 0;   // the first period (index from the first period) with a return
    int closedMonth = -1; // the first period without one after the business closed; -1 while open
    int kec = 0, kel = 0;
    qint64 turnover = 0; // a usual month, in thousands of rupiah
    int lateFiling = 0;  // chances in a thousand that a return comes late
    bool transfers = false;
    int assessedMonth = -1; // the period an audit assessed underpaid, -1 for none
    const Clerk *entryClerk = nullptr;
};

// Holds the writers, counters and numbering across the whole run. The return, order, receipt and
// audit writers stay open across periods. run flushes them with flushAll before each period's
// commit, so no period's rows are left buffered past its transaction.
class Generator {
public:
    Generator(const GeneratorOptions &options, const ProgressLine &progress, GeneratedCounts *counts)
        : o(options), m_progress(progress), m_counts(*counts), m_today(options.today())
    {}
    void run();

private:
    void writeOperators();
    void writeDistricts(Random &r);
    void makeTaxpayers();
    void writeTaxpayers();
    void writePeriod(int month);
    void writeReturn(const Taxpayer &t, int month, Random &r);
    void pay(const Taxpayer &t, Row &ret, Basis basis, const Charges &c, const QDate &day, Channel channel,
             const QString &slip, Random &r);
    void bookTransfer(const Taxpayer &t, const Row &ret, Basis basis, const Charges &c, const QDate &day,
                      const QString &slip, const QString &stamp, const TaxAccount &account);
    void orderAtTheCounter(const Taxpayer &t, const Row &ret, Basis basis, const Charges &c, const QDate &day,
                           const QString &slip, const QString &stamp, const TaxAccount &account, Random &r);
    void assess(const Taxpayer &t, Row &ret, const QDate &period, const Money &turnover, const Money &tax, Random &r);
    void audit(const QString &text, const Clerk &by, const QString &kind, const QDate &day, Random &r);
    Row paymentRow(BulkInsert &table, const Taxpayer &t, const Row &ret, Basis basis, const QString &slip,
                   const QDate &receipt, const QDate &slipEntry);
    void flushAll();
    void say(const QString &line) const
    {
        if (m_progress)
            m_progress(QStringLiteral("%1  [%2 s]").arg(line).arg(m_clock.elapsed() / 1000));
    }

    const GeneratorOptions o;
    ProgressLine m_progress;
    // Counts go straight into the caller's struct as rows are added, so the caller can read
    // partial figures after an exception.
    GeneratedCounts &m_counts;
    const QDate m_today;
    QElapsedTimer m_clock;
    QVector<BusinessType> m_types;
    QVector<District> m_districts;
    QVector<Taxpayer> m_taxpayers;
    // One writer per return table, shared by every business type that files into that table.
    std::map<QString, std::unique_ptr<BulkInsert>> m_returns;
    std::unique_ptr<BulkInsert> m_orders, m_receipts, m_audit;
    // Slip numbers keep running across periods, returns and assessments, so each slip number
    // appears once in a run.
    qint64 m_slips = 0;
    std::map<int, qint64> m_assessmentNumbers; // the last number issued for a tax year
};

// The order of steps matters. Districts must exist before makeTaxpayers draws from m_districts.
// The audit writer must exist before writeTaxpayers audits. The return, order and receipt writers
// must exist before the first period.
void Generator::run()
{
    m_clock.start();
    m_types = loadBusinessTypes();
    // An empty list would leave makeTaxpayers with a total weight of 0 and no type to give a
    // taxpayer.
    if (m_types.isEmpty())
        throw platform::db::DbError(QStringLiteral("The reference set holds none of the business types."));
    {
        // Operators and districts commit in their own transaction, before any taxpayer is drawn.
        platform::db::Transaction tx(Connection::record());
        Random r(o.seed, 0);
        writeOperators();
        writeDistricts(r);
        tx.commit();
    }
    makeTaxpayers();
    m_audit = std::make_unique<BulkInsert>(QStringLiteral("tblhistoriproses"),
                                           words("tblhistoriproses_keterangan tblhistoriproses_tglentry "
                                                 "tblhistoriproses_pengguna tblhistoriproses_jenisproses"));
    writeTaxpayers();
    // Several types can file into the same table; the count check keeps the first writer made for
    // it.
    for (const BusinessType &t : m_types)
        if (!t.table.isEmpty() && !m_returns.count(t.table))
            m_returns[t.table] =
                std::make_unique<BulkInsert>(t.table, returnColumns(t.table == QLatin1String("spthi")));
    m_orders = std::make_unique<BulkInsert>(QStringLiteral("setbpd"), orderColumns());
    m_receipts = std::make_unique<BulkInsert>(QStringLiteral("seto"), receiptColumns());

    // For example, 10 years give 120 periods, where month 0 is firstPeriod and month 119 is the
    // last.
    const int months = o.years * 12;
    for (int month = 0; month < months; ++month) {
        platform::db::Transaction tx(Connection::record());
        writePeriod(month);
        flushAll();
        tx.commit();
        const QDate period = o.firstPeriod().addMonths(month);
        // Progress is reported after each December and once more after the final period, whatever
        // its month.
        if (period.month() == 12 || month == months - 1)
            say(QStringLiteral("returns to %1: %2 returns, %3 payments, %4 payment orders, %5 receipt rows, %6 "
                               "assessments")
                    .arg(period.toString(QStringLiteral("MM/yyyy")), Thousands(m_counts.returns),
                         Thousands(m_counts.payments), Thousands(m_counts.orders), Thousands(m_counts.receipts),
                         Thousands(m_counts.assessments)));
    }
    // Read after the last flushAll, so every audit row of the run is counted.
    m_counts.auditRows = m_audit->written();
}

void Generator::flushAll()
{
    for (auto &[table, writer] : m_returns)
        writer->flush();
    m_orders->flush();
    m_receipts->flush();
    m_audit->flush();
}

void Generator::writeOperators()
{
    // Hashed once and used for all seven operators of the three groups.
    const QString password = HashPassword(QStringLiteral("tavelka"));
    for (const QVector<Clerk> *group : {&EntryClerks, &CounterClerks, &Tellers})
        for (const Clerk &c : *group)
            BoundStatement(QStringLiteral("INSERT INTO \"tblpengguna\" (\"tblpengguna_id\", \"tblpengguna_nama\", "
                                          "\"tblpengguna_password\") VALUES (:p0, :p1, :p2)"),
                           {QString::fromLatin1(c.id), QString::fromLatin1(c.name), password})
                .exec();
}

void Generator::writeDistricts(Random &r)
{
    // Local writers, flushed at the end of this method and committed by the transaction in run.
    BulkInsert kec(QStringLiteral("tabkec"), words("KEC NMKEC"));
    BulkInsert kel(QStringLiteral("tabkel"), words("KEC KEL NMKEL"));
    for (int i = 0; i < Districts.size(); ++i) {
        // Each district gets 6 to 12 villages, numbered from 1 within it; the count stays in
        // m_districts for drawing a taxpayer's village.
        District d{i + 1, int(r.between(6, 12))};
        Row row = kec.newRow();
        row.set("KEC", qint64(d.kec));
        row.set("NMKEC", QString::fromLatin1(Districts[i]));
        kec.add(row);
        for (int v = 1; v <= d.villages; ++v) {
            Row village = kel.newRow();
            village.set("KEC", qint64(d.kec));
            village.set("KEL", qint64(v));
            village.set("NMKEL", QStringLiteral("%1 %2 %3")
                                     .arg(QLatin1String(r.pick(VillageWords)), QLatin1String(r.pick(VillageWords)))
                                     .arg(v));
            kel.add(village);
        }
        m_districts << d;
    }
    kec.flush();
    kel.flush();
}

void Generator::makeTaxpayers()
{
    int totalWeight = 0;
    for (const BusinessType &t : m_types)
        totalWeight += t.weight;
    const QDate first = o.firstPeriod();
    const int months = o.years * 12;
    for (qint64 nopok = 1; nopok <= o.taxpayers; ++nopok) {
        // Stream 1 per taxpayer, so a taxpayer's shape does not change with the number of
        // taxpayers before it.
        Random r(o.seed, 1, nopok);
        Taxpayer t;
        t.nopok = nopok;
        // Weighted draw: w is in [0, total) and walks the types, subtracting weights. With weights
        // 10, 30, 30 and w = 25, the first type is passed (25 − 10 = 15) and the second is chosen,
        // since 15 < 30.
        qint64 w = r.below(totalWeight);
        for (const BusinessType &type : m_types) {
            if (w < type.weight) {
                t.type = &type;
                break;
            }
            w -= type.weight;
        }
        // Four in ten were registered before the ten years; the others at an even pace since.
        if (r.chance(400)) {
            t.registered = first.addDays(-r.between(30, 5 * 365));
            t.firstMonth = 0;
        } else {
            // Registration falls in period firstMonth on its day 1 to 27, and returns start the
            // period after. A taxpayer registered in the last period gets firstMonth equal to
            // months and so files nothing.
            t.firstMonth = int(r.below(months));
            t.registered = first.addMonths(t.firstMonth).addDays(r.below(27));
            t.firstMonth = qMin(t.firstMonth + 1, months); // the first full month after
        }
        // Seven in a hundred close 6 to 90 periods after their first return, capped at the number
        // of periods. A capped taxpayer files to the end but is still marked N in the register.
        if (r.chance(70))
            t.closedMonth = int(qMin<qint64>(months, t.firstMonth + r.between(6, 90)));
        const District &d = m_districts[r.below(m_districts.size())];
        t.kec = d.kec;
        t.kel = int(r.between(1, d.villages));
        // Small businesses are many, large ones few.
        const qint64 span = t.type->highTurnover - t.type->lowTurnover;
        // The smaller of two uniform draws leans toward small businesses. The chance of staying
        // below a fraction f of the span is 1 − (1 − f)², so three in four fall in the lower half.
        t.turnover = t.type->lowTurnover + qMin(r.below(span + 1), r.below(span + 1));
        // Each return's chance of coming late lies between 2 and 22 in a hundred.
        t.lateFiling = int(r.between(20, 220));
        t.transfers = r.chance(250);
        // One taxpayer in fifty (numbers 7, 57, 107, …) whose type files returns gets one audited
        // period, drawn from period 12 to 36 periods before the end.
        if (!t.type->table.isEmpty() && nopok % 50 == 7)
            t.assessedMonth = int(r.between(12, months - 36));
        t.entryClerk = &EntryClerks[r.below(EntryClerks.size())];
        m_taxpayers << t;
    }
}

void Generator::writeTaxpayers()
{
    BulkInsert wpr(QStringLiteral("wpr"), registerColumns());
    platform::db::Transaction tx(Connection::record());
    for (const Taxpayer &t : m_taxpayers) {
        // Stream 2 per taxpayer: register texts only, so changing them leaves the period draws, on
        // stream 3, unchanged.
        Random r(o.seed, 2, t.nopok);
        const BusinessType &type = *t.type;
        const QString owner =
            QStringLiteral("%1 %2").arg(QLatin1String(r.pick(FirstNames)), QLatin1String(r.pick(LastNames)));
        QString business = QLatin1String(r.pick(type.prefixes)) + QLatin1Char(' ') + QLatin1String(r.pick(NameWords));
        if (r.chance(600))
            business += QLatin1Char(' ') + QLatin1String(r.pick(NameWords));
        // Each call draws a new street and house number, so the owner's and the business's
        // addresses usually differ.
        auto address = [&r] {
            return QStringLiteral("JL. %1 NO. %2").arg(QLatin1String(r.pick(Streets))).arg(r.between(1, 250));
        };
        Row row = wpr.newRow();
        row.set("NOPOK", t.nopok);
        // Only SWA taxpayers are marked R; every other type gets P.
        row.set("PR", type.kdbu == QLatin1String("SWA") ? QStringLiteral("R") : QStringLiteral("P"));
        row.set("GOL", QString::number(type.gol));
        row.set("NOFP", QStringLiteral("F-%1").arg(t.nopok, 6, 10, QLatin1Char('0')));
        row.set("PNAMA", owner);
        row.set("PAL", address());
        row.set("PKEC", qint64(t.kec));
        row.set("PKEL", qint64(t.kel));
        row.set("PRTRW", QStringLiteral("%1/%2").arg(r.between(1, 20)).arg(r.between(1, 9)));
        row.set("PKOTA", QStringLiteral("BENTARAN"));
        row.set("PTEL", QStringLiteral("08%1").arg(r.between(100000000, 999999999)));
        // Group 1 uses the owner's name as the business name; other groups use the drawn business
        // name.
        row.set("BNAMA", type.gol == 1 ? owner : business);
        row.set("BAL", address());
        row.set("BKEC", qint64(t.kec));
        row.set("BKEL", qint64(t.kel));
        row.set("BRTRW", QStringLiteral("%1/%2").arg(r.between(1, 20)).arg(r.between(1, 9)));
        row.set("BKOTA", QStringLiteral("BENTARAN"));
        row.set("BTEL", QStringLiteral("0761%1").arg(r.between(100000, 999999)));
        row.set("PBU", type.kdbu);
        row.set("BBU", type.kdbu);
        setDate(row, "TRI", t.registered);
        setDate(row, "ENT", t.registered);
        // The KU date comes 7 to 30 days after registration; TRI and ENT both use the registration
        // date itself.
        setDate(row, "KU", t.registered.addDays(r.between(7, 30)));
        row.set("NOKU", QStringLiteral("%1/PKH/%2").arg(t.nopok).arg(t.registered.year()));
        row.set("CARA", QStringLiteral("S"));
        row.set("FLAT", QStringLiteral("F"));
        // A closedMonth, even one capped at the end, marks the register row N with a reason; all
        // others are Y.
        if (t.closedMonth >= 0) {
            row.set("STA", QStringLiteral("N"));
            row.set("ALSNON", QStringLiteral("USAHA TUTUP"));
        } else {
            row.set("STA", QStringLiteral("Y"));
        }
        wpr.add(row);
        // Each registration adds one audit row, dated on the registration day and made by the
        // taxpayer's entry clerk.
        audit(QStringLiteral("Entri data Pendaftaran Berhasil, Nopok :") +
                  registerrules::AuditIdentifier(QString::number(type.gol), QString::number(t.nopok),
                                                 QString::number(t.kec), QString::number(t.kel)),
              *t.entryClerk, QStringLiteral("Input Data"), t.registered, r);
    }
    // The register and its audit rows are flushed and committed together, before any period
    // starts.
    wpr.flush();
    m_audit->flush();
    tx.commit();
    m_counts.taxpayers = wpr.written();
    say(QStringLiteral("%1 taxpayers").arg(Thousands(m_counts.taxpayers)));
}

// Adds one row to the shared audit writer. r supplies the time of day, so each audit call moves
// the caller's later draws.
void Generator::audit(const QString &text, const Clerk &by, const QString &kind, const QDate &day, Random &r)
{
    Row row = m_audit->newRow();
    row.set("tblhistoriproses_keterangan", text);
    row.set("tblhistoriproses_tglentry", timestamp(day, r));
    row.set("tblhistoriproses_pengguna", QString::fromLatin1(by.name));
    row.set("tblhistoriproses_jenisproses", kind);
    m_audit->add(row);
}

// A taxpayer files for a month only when its type has a return table, the month is at or after
// firstMonth, and it is before any closedMonth. Each taxpayer and month gets its own stream-3
// Random.
void Generator::writePeriod(int month)
{
    for (const Taxpayer &t : m_taxpayers) {
        if (t.type->table.isEmpty() || month < t.firstMonth || (t.closedMonth >= 0 && month >= t.closedMonth))
            continue;
        Random r(o.seed, 3, t.nopok, month);
        writeReturn(t, month, r);
    }
}

void Generator::writeReturn(const Taxpayer &t, int month, Random &r)
{
    const BusinessType &type = *t.type;
    const returns::ReturnKind &kind = *type.kind;
    const QDate period = o.firstPeriod().addMonths(month);
    // The period's last day, used for the AKJ date and the JUMHR day count, which is days in month
    // minus one.
    const QDate last(period.year(), period.month(), period.daysInMonth());
    const QDate deadline = ReturnDeadline(period.year(), period.month(), kind.deadlineDay);
    const DateParts key = PartsOfDate(period);
    // The writer exists: run made one for every non-empty table, and writePeriod skips types
    // without one.
    BulkInsert &table = *m_returns[type.table];
    Row row = table.newRow();
    row.set("NOPOK", t.nopok);
    row.set("THP", part(key.year));
    row.set("BLP", part(key.month));
    row.set("PR", QStringLiteral("P"));
    row.set("GOL", qint64(type.gol));
    row.set("KEC", qint64(t.kec));
    row.set("KEL", qint64(t.kel));

    // One in a hundred: no row at all.
    if (r.chance(10))
        return; // never filed, and no reminder either
    // Two in a hundred of the rest get a row with only the keys and these reminder columns set.
    if (r.chance(20)) {
        // A reminder's placeholder: the return that did not come.
        row.set("HRSPT", part(1));
        row.set("THESPT", part(key.year));
        row.set("BLESPT", part(key.month));
        row.set("HRESPT", part(0));
        row.set("RPOMZ", qint64(0));
        table.add(row);
        ++m_counts.placeholders;
        return;
    }

    const QDate firstDayAfter = period.addMonths(1);
    // Late filers arrive 1 to 100 days after the deadline. Others arrive 0 to 9 days before it,
    // but never before the month after the period; with a deadline on the 20th that is the 11th to
    // the 20th.
    QDate received = r.chance(t.lateFiling) ? deadline.addDays(r.between(1, 100))
                                            : qMax(firstDayAfter, deadline.addDays(-r.between(0, 9)));
    // The move to a working day can push a return meant to arrive on a weekend deadline past it,
    // which then counts in monthsLate.
    received = workingDay(received);
    // A return that would arrive after today leaves no row and adds to no count.
    if (received > m_today)
        return; // not come in yet
    // Seven in ten are entered on the day they arrive, the others 1 or 2 days later, and never
    // after today.
    const QDate entry = qMin(m_today, workingDay(received.addDays(r.chance(700) ? 0 : r.between(1, 2))));
    // Signed up to 3 days before arrival, but not before the first day after the period.
    const QDate signedOn = qMax(firstDayAfter, received.addDays(-r.between(0, 3)));

    // The turnover of the month: the business's usual one, give or take a
    // fifth, more in the holiday months for hotels and entertainment.
    qint64 percent = r.between(80, 120);
    // AYAT 1 and 3 get 15 more points in June, July and December, so 80 to 120 becomes 95 to 135.
    if ((type.ayat == 1 || type.ayat == 3) && (period.month() == 6 || period.month() == 7 || period.month() == 12))
        percent += 15;
    // Integer arithmetic divides before multiplying by 1000, so turnover is cut to whole
    // thousands: 12345 at 87 % gives 10740, and Money::rupiah(10740000).
    const Money turnover = Money::rupiah(t.turnover * percent / 100 * 1000);
    // Months late run from the arrival date to the period's deadline and feed the interest in
    // ComputeReturn.
    const int monthsLate = CountDeadlineMonths(received, period.year(), period.month(), kind.deadlineDay);
    const returns::ReturnAmounts amounts =
        returns::ComputeReturn(turnover, returns::PercentRate(type.account.rate), std::nullopt, monthsLate);

    // The columns as the return window stores them.
    for (int i = 0; i < 13; ++i)
        row.set(AccountPartNames[i], type.account.parts[i]);
    row.set("TARIFPC", type.account.rate.toVariant());
    row.set("RPOMZ", turnover.toVariant());
    row.set("JUMHR", qint64(period.daysTo(last)));
    // Tax, assessed and remaining amounts all start as the same computed tax.
    for (const char *column : {"PAJAK", "RPSKP", "RPSSKP"})
        row.set(column, amounts.tax.toVariant());
    row.set("BUSPT", amounts.interest.toVariant());
    row.set("CARA", QStringLiteral("S"));
    row.set("BUKU", QStringLiteral("B"));
    // Eight in ten returns are K, the rest R.
    row.set("KAS", r.chance(800) ? QStringLiteral("K") : QStringLiteral("R"));
    row.set("NOTA", QStringLiteral("N"));
    // Numbered as taxpayer/month/year, for example taxpayer 42 in March of year Y gives 42/3/Y.
    row.set("NOSPT", QStringLiteral("%1/%2/%3").arg(t.nopok).arg(key.month).arg(period.year()));
    setDate(row, "SPT", signedOn);
    setDate(row, "TSPT", received);
    setDate(row, "BSPT", deadline);
    setDate(row, "ESPT", entry);
    setDate(row, "MUJ", period);
    setDate(row, "AKJ", last);
    if (kind.dueDateIsDeadline)
        setDate(row, "BSKP", deadline);
    // Only the month comes from the entry date; THSKP and HRSKP are written as 0.
    if (kind.writesAssessmentMonth) {
        const DateParts e = PartsOfDate(entry);
        row.set("THSKP", part(0));
        row.set("BLSKP", part(e.month));
        row.set("HRSKP", part(0));
    }
    if (type.table == QLatin1String("spthi"))
        row.set("KDHR", r.chance(500) ? QStringLiteral("T") : QStringLiteral("I"));
    ++m_counts.returns;
    // The filing audit row is dated on the entry day, not the arrival day.
    audit(QStringLiteral("Entri data Pendataan %1 TH:%2 BL:%3 Berhasil, Nopok :%4")
              .arg(type.account.name)
              .arg(key.year)
              .arg(key.month)
              .arg(registerrules::AuditIdentifier(QString::number(type.gol), QString::number(t.nopok),
                                                  QString::number(t.kec), QString::number(t.kel))),
          *t.entryClerk, QStringLiteral("Input Data"), entry, r);

    // Most pay the day they file; some later; a few not at all.
    const QDate payDay = workingDay(r.chance(750) ? entry : entry.addDays(r.between(1, 45)));
    const bool belowFloor = BelowRestaurantTurnoverFloor(type.table, Basis::Sptpd, turnover);
    // No payment below the restaurant turnover floor, for 4 % of the rest, or when the pay day is
    // after today; ChargesOf can also return nothing.
    if (!belowFloor && !r.chance(40) && payDay <= m_today) {
        // The two flags are compared, so a transfer payer uses the counter one time in ten and a
        // counter payer transfers one time in ten.
        const Channel channel = t.transfers != r.chance(100) ? Channel::Transfer : Channel::Counter;
        DocumentAmounts documents;
        documents.pajak = amounts.tax;
        documents.buspt = amounts.interest;
        if (const std::optional<Charges> c = ChargesOf(Basis::Sptpd, channel, documents, payDay)) {
            // Eight digits with leading zeros, for example 00000001 for the first slip of a run.
            const QString slip = QString::number(++m_slips).rightJustified(8, QLatin1Char('0'));
            // The row's payment columns, as the payment marks them.
            row.set("RPSSP", c->principal.toVariant());
            row.set("NOSSP", slip);
            row.set("TPSET", QStringLiteral("B"));
            for (const char *family : {"SSP", "ESSP"})
                setDate(row, family, payDay);
            pay(t, row, Basis::Sptpd, *c, payDay, channel, slip, r);
        }
    }
    // Only the one audited period, and only for a return that got this far; a skipped, placeholder
    // or not-yet-arrived period gets no assessment.
    if (month == t.assessedMonth)
        assess(t, row, period, turnover, amounts.tax, r);
    // Added last, after pay and assess have written their columns into the row.
    table.add(row);
}

// Starts a row in either payment writer from the return's keys and account parts. It copies the
// return's SKP and BSKP dates into the SU and BSU columns, as NULL where the return has none. It
// then fills the slip, dates and bank codes that orders and receipts share.
Row Generator::paymentRow(BulkInsert &table, const Taxpayer &t, const Row &ret, Basis basis, const QString &slip,
                          const QDate &receipt, const QDate &slipEntry)
{
    Row r = table.newRow();
    for (const char *column :
         {"THP", "BLP", "PR", "NOPOK", "GOL", "URS", "PEM", "ORG", "PRG", "KGT", "DIN", "BID", "PEND", "PAD", "SUB"})
        r.set(column, ret.get(column));
    r.set("HRP", part(0));
    r.set("KEC", qint64(t.kec));
    r.set("KEL", qint64(t.kel));
    const char *from[] = {"THSKP", "BLSKP", "HRSKP", "THBSKP", "BLBSKP", "HRBSKP"};
    const char *into[] = {"THSU", "BLSU", "HRSU", "THBSU", "BLBSU", "HRBSU"};
    for (int i = 0; i < 6; ++i)
        r.set(into[i], ret.get(from[i]));
    // An empty kind leaves AYSU and KDTAG NULL.
    const QString kind = PaymentKind(basis);
    if (!kind.isEmpty()) {
        r.set("AYSU", kind);
        r.set("KDTAG", kind);
    }
    r.set("TPSET", QStringLiteral("B"));
    r.set("NOSSP", slip);
    setDate(r, "SET", receipt);
    setDate(r, "ESSP", slipEntry);
    r.set("KDSET", qint64(1));
    r.set("KDBANK", qint64(10));
    return r;
}

void Generator::pay(const Taxpayer &t, Row &ret, Basis basis, const Charges &c, const QDate &day, Channel channel,
                    const QString &slip, Random &r)
{
    // The counter clerk is drawn for transfers too, and the clerk's name goes into the stamp and
    // the audit row.
    const Clerk &clerk = CounterClerks[r.below(CounterClerks.size())];
    const QDateTime at(day, QTime(8, 0).addSecs(int(r.below(7 * 3600))));
    const QString stamp = ClerkStamp(QString::fromLatin1(clerk.name), at);
    // The tax account comes from the return's PJK, AYT and JEN; a NULL part reads as 0.
    const TaxAccount account{int(ret.get("PJK").toLongLong()), int(ret.get("AYT").toLongLong()),
                             int(ret.get("JEN").toLongLong())};
    ++m_counts.payments;

    if (channel == Channel::Transfer)
        bookTransfer(t, ret, basis, c, day, slip, stamp, account);
    else
        orderAtTheCounter(t, ret, basis, c, day, slip, stamp, account, r);
    // Ends with GOL, taxpayer number, KEC and KEL joined by dots, for example 1.42.3.5.
    const QString audited = QStringLiteral("Entri data Penyetoran %1 TH:%2 BL:%3 HRP: KE: Berhasil, Nopok :%4.%5.%6.%7")
                                .arg(t.type->account.name)
                                .arg(ret.get("THP").toLongLong())
                                .arg(ret.get("BLP").toLongLong())
                                .arg(t.type->gol)
                                .arg(t.nopok)
                                .arg(t.kec)
                                .arg(t.kel);
    // One audit row per payment, dated the pay day; its kind text tells counter from transfer.
    audit(audited, clerk,
          channel == Channel::Counter ? QStringLiteral("Input Penyetoran")
                                      : QStringLiteral("Input Penyetoran Transfer"),
          day, r);
}

// The transfer's receipt rows, booked at once, as the transfer window books them.
void Generator::bookTransfer(const Taxpayer &t, const Row &ret, Basis basis, const Charges &c, const QDate &day,
                             const QString &slip, const QString &stamp, const TaxAccount &account)
{
    // One receipt row per ReceiptLines entry, received and entered on the pay day. Every line
    // repeats the whole principal in PAJAK, RPSSKP and RPSKP, and the columns the window leaves
    // unused are 0 rather than NULL.
    for (const ReceiptLine &line : ReceiptLines(basis, c, account)) {
        Row s = paymentRow(*m_receipts, t, ret, basis, slip, day, day);
        s.set("PJK", qint64(line.pjk));
        s.set("AYT", qint64(line.ayt));
        s.set("JEN", qint64(line.jen));
        s.set("NMSU", line.label);
        s.set("RPSET", line.amount.toVariant());
        s.set("BUSKP", line.interest.toVariant());
        s.set("DDSKP", line.penalty.toVariant());
        for (const char *column : {"PAJAK", "RPSSKP", "RPSKP"})
            s.set(column, c.principal.toVariant());
        setDate(s, "STP", day);
        s.set("LUNAS", QStringLiteral("L"));
        // Only lines marked stamped carry the clerk's stamp in NMUK.
        if (line.stamped)
            s.set("NMUK", stamp);
        for (const char *column : {"NAIK",  "ADM",   "RPSSTP", "RPSKB", "RPSRET", "UK1",  "UK2",   "UK3",
                                   "KDMED", "KDREF", "BAKB",   "RPRET", "RPSTP",  "RPKB", "BUSTP", "BUKB",
                                   "BURET", "DDSTP", "DDKB",   "DDRET", "BASTP",  "BLBU", "TGCGT", "TGCAIR"})
            s.set(column, qint64(0));
        m_receipts->add(s);
        ++m_counts.receipts;
    }
}

// The counter's payment order and, once the bank's teller has validated it
// (the same day, as the bank's window finds only the orders paid that day),
// the receipt rows the validation books.
void Generator::orderAtTheCounter(const Taxpayer &t, const Row &ret, Basis basis, const Charges &c, const QDate &day,
                                  const QString &slip, const QString &stamp, const TaxAccount &account, Random &r)
{
    // A value Money::fromVariant cannot read becomes a default Money.
    auto money = [](const QVariant &v) { return Money::fromVariant(v).value_or(Money()); };
    Row order = paymentRow(*m_orders, t, ret, basis, slip, day, day);
    order.set("PJK", qint64(account.pjk));
    order.set("AYT", qint64(account.ayt));
    order.set("JEN", qint64(account.jen));
    order.set("NMSU", BasisText(basis));
    order.set("PAJAK", c.principal.toVariant());
    order.set("RPSET", c.principal.toVariant());
    order.set("RPSSKP", c.principal.toVariant());
    // Copied from the return, NULL where the return has none, otherwise passed through Money so
    // the order stores the same form as its own amounts.
    for (const char *column : {"RPSKP", "RPSTP", "RPKB", "BUSTP", "BUKB"})
        order.set(column, ret.get(column).isNull() ? QVariant() : money(ret.get(column)).toVariant());
    order.set("BUSKP", ret.get("BUSPT").isNull() ? QVariant() : money(ret.get("BUSPT")).toVariant());
    order.set("DDSKP", c.penalty.toVariant());
    order.set("DDSTP", qint64(0));
    // An SKPDKB order adds the penalty without the increase and takes DDRET from the return's
    // NAKB, which assess writes as 0.
    if (basis == Basis::Skpdkb) {
        order.set("DDKB", c.penaltyWithoutIncrease.toVariant());
        order.set("DDRET", money(ret.get("NAKB")).toVariant());
    } else {
        order.set("DDKB", qint64(0));
    }
    for (const char *column : {"KDMED", "KDREF", "TGCGT", "TGCAIR", "BURET", "NAIK", "ADM", "RPSSTP", "RPSKB", "RPSRET",
                               "UK1", "UK2", "UK3", "DUP"})
        order.set(column, qint64(0));
    order.set("NMUK", stamp);
    ++m_counts.orders;
    // Three in a hundred orders are never validated: the order row alone, with no receipt rows;
    // the payment and its audit row still count.
    if (r.chance(30)) {
        m_orders->add(order); // never validated
        return;
    }

    // The teller's validation: the order flagged and stamped, its interest,
    // penalty and principal booked by the bank's rules on the day it was paid.
    const Clerk &teller = Tellers[r.below(Tellers.size())];
    // The teller's time of day is drawn on its own; only the pay day is shared with the counter's
    // stamp.
    const QString tellerStamp =
        bank::OperatorBankStamp(QString::fromLatin1(teller.name), QTime(8, 0).addSecs(int(r.below(7 * 3600))));
    order.set("BPD", QStringLiteral("Y"));
    order.set("KETBPD", tellerStamp);
    order.set("TGBPD", bank::ValidationDateText(day));
    m_orders->add(order);
    const bank::DocumentType type = basis == Basis::Skpdkb ? bank::DocumentType::Skpdkb : bank::DocumentType::Sptpd;
    auto amount = [&](const char *column) { return money(order.get(column)); };
    // The bank's rules read the amounts back from the order row just filled, so NULL columns reach
    // them as the default Money.
    const bank::OrderColumns columns{amount("RPSET"), amount("RPSKP"), amount("RPSTP"), amount("RPKB"),
                                     amount("BUSKP"), amount("BUSTP"), amount("BUKB"),  amount("DDSKP"),
                                     amount("DDSTP"), amount("DDKB"),  amount("DDRET")};
    const QString label = BasisText(basis);
    // One receipt row per bank line; interest, penalty, KB penalty and JENSET are set only when
    // the line carries them.
    for (const bank::BankReceiptLine &line : bank::BankReceiptLines(type, label, bank::AmountsOfOrder(type, columns),
                                                                    {account.pjk, account.ayt, account.jen})) {
        Row s = m_receipts->newRow();
        s.set("NMSU", line.label);
        s.set("RPSET", line.amount.toVariant());
        if (line.interest)
            s.set("BUSKP", line.interest->toVariant());
        if (line.penalty)
            s.set("DDSKP", line.penalty->toVariant());
        if (line.kbPenalty)
            s.set("DDKB", line.kbPenalty->toVariant());
        s.set("RPSSKP", line.principal.toVariant());
        s.set("PEND", order.get("PEND"));
        s.set("PAD", order.get("PAD"));
        s.set("PJK", qint64(line.account.pjk));
        s.set("AYT", qint64(line.account.ayt));
        s.set("JEN", qint64(line.account.jen));
        if (line.bookedWithoutPrincipal)
            s.set("JENSET", *line.bookedWithoutPrincipal);
        // Columns the validation leaves empty are written as 0.
        for (const char *column :
             {"HRSU", "BLSU",  "THSU",  "HRBSU", "BLBSU", "THBSU", "KDMED", "KDREF", "HRSTP", "BLSTP", "THSTP",
              "BAKB", "PAJAK", "RPRET", "RPSKP", "RPSTP", "RPKB",  "BUSTP", "BUKB",  "BURET", "DDSTP", "DDRET"})
            s.set(column, qint64(0));
        // Copied from the order, so every receipt of a validation shares its keys, slip, dates and
        // codes.
        for (const char *column : {"THP",   "BLP",    "HRP",   "KEP",   "PR",    "NOPOK",  "URS",   "PEM",    "ORG",
                                   "PRG",   "KGT",    "DIN",   "BID",   "SUB",   "GOL",    "KDSET", "KDBANK", "TPSET",
                                   "THSET", "BLSET",  "HRSET", "NOSSP", "TGCGT", "TGCAIR", "NAIK",  "ADM",    "RPSSTP",
                                   "RPSKB", "RPSRET", "UK1",   "UK2",   "UK3",   "DUP",    "AYSU",  "KDTAG"})
            s.set(column, order.get(column));
        setDate(s, "ESSP", day);
        s.set("KEC", qint64(t.kec));
        s.set("KEL", qint64(t.kel));
        s.set("KET", tellerStamp);
        m_receipts->add(s);
        ++m_counts.receipts;
    }
}

void Generator::assess(const Taxpayer &t, Row &ret, const QDate &period, const Money &turnover, const Money &tax,
                       Random &r)
{
    // An audit a year or two later finds a higher turnover; the underpaid
    // tax is assessed with 2 % interest a month from the deadline, at most 24.
    const QDate audited = workingDay(period.addMonths(int(r.between(12, 24))).addDays(r.below(25)));
    const QDate issued = workingDay(audited.addDays(r.between(10, 40)));
    // No assessment if the notice would come after today or the return row has no PAJAK.
    if (issued > m_today || ret.get("PAJAK").isNull())
        return;
    const QDate due = issued.addMonths(1);
    // The found turnover is 10 to 60 % above the declared one; for example, 20,000,000 plus 25 %
    // gives 25,000,000.
    const Money found = turnover + turnover.percent(Rate::percent(r.between(10, 60)), Rounding::HalfUp);
    const returns::ReturnAmounts owed =
        returns::ComputeReturn(found, returns::PercentRate(t.type->account.rate), std::nullopt, 0);
    const Money underpaid = owed.tax - tax;
    // Tax on the found turnover minus the tax already declared; nothing is assessed when this is
    // not positive.
    if (underpaid.sign() <= 0)
        return;
    // Months are counted from the period's deadline to the notice: 15 months give 2 % × 15 = 30 %,
    // and anything over 24 months stays at 48 %.
    const int months = qMin(24, CountDeadlineMonths(issued, period.year(), period.month(), t.type->kind->deadlineDay));
    const Money interest = underpaid.percent(Rate::percent(2) * months, Rounding::HalfUp);
    // Underpayment assessments are numbered per table and tax year, as the
    // office numbers them (one number stands once in a table and tax year).
    const qint64 number = ++m_assessmentNumbers[period.year()];

    setDate(ret, "PER", audited);
    ret.set("NOPER", QStringLiteral("LHP/%1/%2").arg(number).arg(audited.year()));
    ret.set("RPOMP", found.toVariant());
    ret.set("PAJAKP", underpaid.toVariant());
    setDate(ret, "KB", issued);
    // NOKB and NOUKB take the same number, and the notice falls due one month after it is issued.
    ret.set("NOKB", number);
    ret.set("NOUKB", number);
    ret.set("OMKB", (found - turnover).toVariant());
    ret.set("PAKB", underpaid.toVariant());
    ret.set("NAKB", qint64(0));
    ret.set("BUKB", interest.toVariant());
    ret.set("RPKB", underpaid.toVariant());
    setDate(ret, "BKB", due);
    ++m_counts.assessments;

    // Most are paid at the counter within a few weeks.
    const QDate payDay = workingDay(issued.addDays(r.between(5, 50)));
    // About a third are never paid, and none is paid after today.
    if (!r.chance(650) || payDay > m_today)
        return;
    DocumentAmounts documents;
    documents.pajakp = underpaid;
    documents.bukb = interest;
    documents.rpkb = underpaid;
    documents.underpaymentDue = due;
    // ChargesOf can return nothing, which leaves the assessment unpaid and without a slip.
    const std::optional<Charges> c = ChargesOf(Basis::Skpdkb, Channel::Counter, documents, payDay);
    if (!c)
        return;
    // Takes the next slip number from the same run-wide counter as return payments.
    const QString slip = QString::number(++m_slips).rightJustified(8, QLatin1Char('0'));
    ret.set("NOSKB", slip);
    ret.set("RPSKB", c->principal.toVariant());
    pay(t, ret, Basis::Skpdkb, *c, payDay, Channel::Counter, slip, r);
}

} // namespace

// Returns a message and writes nothing when wpr already has rows; an empty QString means the
// office was generated. Failures inside the generator come out as exceptions.
QString GenerateOffice(const GeneratorOptions &options, const ProgressLine &progress, GeneratedCounts *counts)
{
    Connection &conn = Connection::record();
    conn.ensureConnected(); // installs the schema into the empty database
    if (BoundStatement(QStringLiteral("SELECT COUNT(*) FROM \"wpr\"")).scalar().toLongLong() > 0)
        return QStringLiteral("The database already holds taxpayers; the generator fills an empty one only.");
    // A generation that fails is started again on an empty database: it
    // needs no waiting for the disk at each commit.
    QSqlQuery session(conn.database());
    if (conn.engine() == platform::db::Engine::Postgres) {
        // The setting holds for this connection's session, which is the one the generator writes
        // through.
        session.exec(QStringLiteral("SET synchronous_commit = off"));
    } else {
        session.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // A negative cache size counts kibibytes, so −262144 KiB is 256 MiB.
        session.exec(QStringLiteral("PRAGMA cache_size = -262144")); // 256 MB for the indexes
    }
    // The reference tables must be in place before run reads the business types from them.
    InstallStarterReferenceIfNew();
    Generator(options, progress, counts).run();
    if (conn.engine() == platform::db::Engine::Postgres) {
        // What the server's autovacuum does in its own time, done now: the
        // benchmark measures an office whose statistics are up to date.
        if (progress)
            progress(QStringLiteral("analysing the tables"));
        // Runs after all periods have committed, on every table of the database.
        QSqlQuery(conn.database()).exec(QStringLiteral("VACUUM ANALYZE"));
    }
    return {};
}

} // namespace bench
