/*
 * Reads a text file of reference tables and checks all of it before handing anything back. The
 * file is a run of sections: a "[table]" line, one header line naming the columns, then rows with
 * fields separated by ";". Parse walks the lines once, keeping a Reading per section. splitFields
 * cuts each line, readHeader maps the header's fields to columns, and readRow converts fields
 * through convert and refuses duplicate keys. After that come per-table checks and cross-table
 * links. makeTables describes every table once, shared through Tables(). Any problem empties the
 * returned sections, and Describe formats the problems.
 */
#include "office/rules/ReferenceFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace referencefile {

namespace {

// Integer columns carry no width, because convert caps them at nine digits instead.
Column integer(const char *name, bool required = true)
{
    return {QString::fromLatin1(name), Kind::Integer, required, 0};
}
Column text(const char *name, int width, bool required)
{
    return {QString::fromLatin1(name), Kind::Text, required, width};
}
// A NUMERIC(precision, scale) column: precision - scale digits before the point.
Column decimal(const char *name, int precision, int scale, bool required = true)
{
    // For example, NUMERIC(9, 4) gives width 5 and scale 4, so at most 99999.9999.
    return {QString::fromLatin1(name), Kind::Decimal, required, precision - scale, scale};
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *n : list)
        result << QString::fromLatin1(n);
    return result;
}

// The thirteen parts in account-code order. perAccount uses them both as the key and as the
// leading columns, so a row's key text is its thirteen values joined by dots.
const QStringList &accountParts()
{
    static const QStringList parts =
        names({"URS", "PEM", "ORG", "PRG", "KGT", "DIN", "BID", "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"});
    return parts;
}

// A table keyed by the thirteen parts of an account code, which lead its columns.
Table perAccount(const char *name)
{
    Table t;
    t.name = QString::fromLatin1(name);
    t.keyWhat = QStringLiteral("kode rekening");
    t.key = accountParts();
    for (const QString &part : accountParts())
        t.columns << Column{part, Kind::Integer, true, 0};
    return t;
}

Table table(const char *name, const char *keyWhat, const QStringList &key, const QList<Column> &columns)
{
    Table t;
    t.name = QString::fromLatin1(name);
    t.keyWhat = QString::fromLatin1(keyWhat);
    t.key = key;
    t.columns = columns;
    return t;
}

// A decimal value as a whole number of its smallest unit ("50.5" at scale 2: 5050).
qint64 scaled(const QVariant &value, int scale)
{
    // Works on the normalised text that convert stored, which never has more fraction digits than
    // the column's scale. Padding therefore only adds zeros: "7" at scale 2 becomes "700". An
    // empty value reads as 0.
    const QString text = value.toString();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString digits = point < 0 ? text : text.left(point) + text.mid(point + 1);
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    for (int i = decimals; i < scale; ++i)
        digits += QLatin1Char('0');
    return digits.toLongLong();
}

// The volume tiers, in ascending lower bound, follow one another without gap
// or overlap from 0: each begins where the one below ends (its lower bound
// plus its width), and only the top one is open (width 0) and takes all that
// is left, as the groundwater calculation reads them.
void checkTiers(const Table &table, const QList<Row> &rows, QList<Problem> &problems)
{
    const int lower = table.columnIndex(QStringLiteral("refairtanahvolume_batasbawah"));
    const int width = table.columnIndex(QStringLiteral("refairtanahvolume_bobot"));
    // Both tier columns are NUMERIC(18, 2), so one scale serves lower bound and width alike.
    const int scale = table.columns[lower].scale;
    // Sorts a copy, so the caller's rows keep file order; each problem still carries its row's own
    // line.
    QList<Row> tiers = rows;
    std::sort(tiers.begin(), tiers.end(), [&](const Row &a, const Row &b) {
        return scaled(a.values[lower], scale) < scaled(b.values[lower], scale);
    });
    for (int i = 0; i < tiers.size(); ++i) {
        const Row &tier = tiers[i];
        const QString bound = tier.values[lower].toString();
        // A single tier is both the first and the top one, so it must start at 0 and be open.
        const bool top = i + 1 == tiers.size();
        const bool open = scaled(tier.values[width], scale) == 0;
        if (i == 0 && scaled(tier.values[lower], scale) != 0)
            problems << Problem{tier.line,
                                QStringLiteral("tingkat volume terbawah harus mulai dari 0, bukan %1").arg(bound)};
        // For example, tiers at 0 width 50, 50 width 100 and 150 width 0 pass. A second tier at 60
        // is reported, because 0 + 50 = 50.
        if (i > 0) {
            const Row &below = tiers[i - 1];
            const qint64 end = scaled(below.values[lower], scale) + scaled(below.values[width], scale);
            // An open tier below is skipped here, because it already gets its own open-but-not-top
            // problem.
            if (scaled(below.values[width], scale) != 0 && scaled(tier.values[lower], scale) != end)
                problems << Problem{tier.line,
                                    QStringLiteral("batas bawah %1 tidak menyambung: tingkat di bawahnya (baris %2) "
                                                   "berakhir di %3 + %4")
                                        .arg(bound, QString::number(below.line), below.values[lower].toString(),
                                             below.values[width].toString())};
        }
        if (open && !top)
            problems << Problem{tier.line, QStringLiteral("tingkat dengan batas bawah %1 berlebar 0 (terbuka), padahal "
                                                          "hanya tingkat teratas yang terbuka")
                                               .arg(bound)};
        if (!open && top)
            problems << Problem{tier.line,
                                QStringLiteral("tingkat teratas (batas bawah %1) harus terbuka: lebar 0").arg(bound)};
    }
}

// Widths follow the tables' columns: NUMERIC(9,4) leaves five digits before the point.
QList<Table> makeTables()
{
    // Each table lists every column of its database table. A section's header must name all of
    // them, optional ones included, in any order.
    Table accounts = perAccount("tblrek");
    accounts.columns << text("NMREK", 200, false) << decimal("PCT", 9, 4, false) << integer("NOPD", false)
                     << text("SATUAN", 20, false);

    // A type's PEND, PAD, PJK, AYAT and JENIS must match some tblrek row's PEND, PAD, PJK, AYT and
    // JEN, compared as texts joined by dots. A type 4, 1, 1, 2, 0 looks for "4.1.1.2.0".
    Table types = table("tabbdu", "kode jenis usaha", names({"KDBU"}),
                        {text("KDBU", 10, true), text("NMBU", 100, true), integer("GOL"), integer("PEND"),
                         integer("PAD"), integer("PJK"), integer("AYAT"), integer("JENIS")});
    // The account of the tax that a taxpayer of the type pays.
    types.links << Link{QStringLiteral("tblrek"), names({"PEND", "PAD", "PJK", "AYAT", "JENIS"}),
                        names({"PEND", "PAD", "PJK", "AYT", "JEN"}), QStringLiteral("rekening")};

    const Table streets = table("tabjalan", "kode jalan", names({"KODE"}), {integer("KODE"), text("NMJLN", 100, true)});

    Table dutyRates = perAccount("refbphtbtarif");
    dutyRates.columns << decimal("PCT", 9, 4) << decimal("NPOPTKP", 18, 2);

    // Billboards: the base price (read as whole rupiah) and rate of each
    // account, under the older rules and under the 2016 rules with a price
    // column per tariff kind.
    Table basePrices = perAccount("tblrnd");
    basePrices.columns << text("NMREK", 200, false) << integer("TARIF") << decimal("PCT", 9, 4);
    Table basePrices2016 = perAccount("tblrnd_baru");
    basePrices2016.columns << text("NMREK", 200, false) << decimal("PCT", 9, 4) << integer("TARIF", false);
    // The older table requires TARIF. The 2016 table makes TARIF optional and adds TARIF1 to
    // TARIF6, all optional. These seven names are the only values a tariff kind may give as its
    // price column.
    QStringList priceColumns{QStringLiteral("TARIF")};
    for (int i = 1; i <= 6; ++i) {
        priceColumns << QStringLiteral("TARIF%1").arg(i);
        basePrices2016.columns << Column{priceColumns.last(), Kind::Integer, false, 0};
    }
    // Matched without regard to case and stored in the list's spelling, so "tarif3" becomes
    // "TARIF3".
    Column priceColumn = text("REFJENISREKLAMETARI_FIELDTARIF", 30, true);
    priceColumn.allowed = priceColumns;
    const Table tariffKinds =
        table("refjenisreklametarif", "jenis tarif", names({"REFJENISREKLAMETARIF_ID"}),
              {integer("REFJENISREKLAMETARIF_ID"), text("REFJENISREKLAMETARIF_NAMA", 100, true), priceColumn});
    const Table positions = table("refjenisposisi", "jenis posisi", names({"REFJENISPOSISI_ID"}),
                                  {integer("REFJENISPOSISI_ID"), text("REFJENISPOSISI_NAMA", 100, true)});
    const Table roadClasses = table("refkawasan", "kelas jalan", names({"refkawasan_id"}),
                                    {integer("refkawasan_id"), text("refkawasan_nama", 100, true),
                                     decimal("refkawasan_skor", 9, 2), integer("refjenis_reklame")});
    const Table angles = table(
        "refsudutpandang", "jenis reklame dan sudut pandang", names({"refjenis_reklame", "refsudutpandang_nama"}),
        {integer("refjenis_reklame"), text("refsudutpandang_nama", 100, true), decimal("refsudutpandang_skor", 9, 2)});
    const Table heights = table(
        "refketinggian", "jenis reklame dan ketinggian", names({"refjenis_reklame", "refketinggian_nama"}),
        {integer("refjenis_reklame"), text("refketinggian_nama", 100, true), decimal("refketinggian_skor", 9, 2)});
    // Only the first row is read: the file gives exactly one.
    Table weights = table("refbobotreklame", "", {},
                          {decimal("refbobotreklame_kjalan", 9, 2), decimal("refbobotreklame_sudutpandang", 9, 2),
                           decimal("refbobotreklame_ketinggian", 9, 2)});
    // With a limit of one row, readRow refuses a second row. With no key there is no duplicate
    // check.
    weights.maxRows = 1;
    // The dismantling classes of permanent billboards: a guarantee is the area
    // x the class's price a square metre x its difficulty index x the count.
    const Table dismantling =
        table("refjabongreklame", "kelas pembongkaran", names({"refjabongreklame_uraian"}),
              {text("refjabongreklame_uraian", 200, true), decimal("refjabongreklame_idxkesulitan", 9, 2),
               decimal("refjabongreklame_harga", 18, 2)});

    // Groundwater.
    const Table waterPrices = table("refairtanahharga", "id harga air baku", names({"refairtanahharga_id"}),
                                    {integer("refairtanahharga_id"), integer("refairtanahharga_periode"),
                                     decimal("refairtanahharga_rupiah", 18, 2)});
    const Table components = table("refairtanahbobot", "id bobot komponen", names({"refairtanahbobot_id"}),
                                   {integer("refairtanahbobot_id"), integer("refairtanahbobot_periode"),
                                    decimal("refairtanahbobot_sda", 9, 4), decimal("refairtanahbobot_kompensasi", 9, 4),
                                    decimal("refairtanahbobot_pemulihan", 9, 4)});
    const Table sources =
        table("refairtanahsda", "periode dan urutan", names({"refairtanahsda_periode", "refairtanahsda_urut"}),
              {integer("refairtanahsda_periode"), integer("refairtanahsda_urut"),
               text("refairtanahsda_nama", 200, true), decimal("refairtanahsda_bobot", 9, 4)});
    Table users = table("refairtanahpemakai", "periode dan urutan",
                        names({"refairtanahpemakai_periode", "refairtanahpemakai_urut"}),
                        {integer("refairtanahpemakai_periode"), integer("refairtanahpemakai_urut"),
                         text("refairtanahpemakai_nama", 200, true)});
    QStringList tierColumns;
    for (int i = 1; i <= 6; ++i) {
        tierColumns << QStringLiteral("refairtanahpemakai_vol%1").arg(i);
        // Each volume column is NUMERIC(9, 4), written out as width 5 and scale 4. Only vol1 is
        // required. Their names are the values a volume tier may point at.
        users.columns << Column{tierColumns.last(), Kind::Decimal, i == 1, 5, 4};
    }
    const Table recoveries =
        table("refairtanahpemulihan", "periode dan urutan",
              names({"refairtanahpemulihan_periode", "refairtanahpemulihan_urut"}),
              {integer("refairtanahpemulihan_periode"), integer("refairtanahpemulihan_urut"),
               text("refairtanahpemulihan_nama", 200, true), decimal("refairtanahpemulihan_bobot", 9, 4)});
    Column tierColumn = text("refairtanahvolume_field", 60, true);
    tierColumn.allowed = tierColumns;
    // Keyed by lower bound, so two tiers with the same bound are refused as duplicates before
    // checkTiers runs. The key is the normalised decimal, so "50" and "50.00" collide.
    Table tiers = table("refairtanahvolume", "batas bawah", names({"refairtanahvolume_batasbawah"}),
                        {decimal("refairtanahvolume_batasbawah", 18, 2), decimal("refairtanahvolume_bobot", 18, 2),
                         tierColumn, text("refairtanahvolume_keterangan", 200, false)});
    tiers.maxRows = 6; // the return keeps six tier slots
    // Runs only on a readable section whose rows were all accepted, so it sees every tier the file
    // gives.
    tiers.checkRows = checkTiers;

    // This order is the order of the sections in the result and in sectionList.
    return {accounts,   types,       streets, dutyRates,  basePrices, basePrices2016, tariffKinds,
            positions,  roadClasses, angles,  heights,    weights,    dismantling,    waterPrices,
            components, sources,     users,   recoveries, tiers};
}

const QString SectionStart =
    QStringLiteral("sebuah bagian dimulai dengan nama tabelnya dalam kurung siku, misalnya [tblrek]");

// Every known section name in brackets, in Tables() order, for the unknown-section message.
QString sectionList()
{
    QStringList shown;
    for (const Table &t : Tables())
        shown << QLatin1Char('[') + t.name + QLatin1Char(']');
    return shown.join(QStringLiteral(", "));
}

// Splits a line at ";" outside quotation marks. False with the reason when a
// quote is left open or text follows a closing quote.
bool splitFields(const QString &line, QStringList *fields, QString *reason)
{
    fields->clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        QString value;
        // In a quoted field a doubled quote stands for one quote, and ";" and spaces inside are
        // kept. An unquoted field is trimmed. The line `"x;""y"""; 5` gives x;"y" and 5.
        if (i < n && line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += line[i++];
            }
            if (!closed) {
                *reason = QStringLiteral("tanda kutip tidak ditutup");
                return false;
            }
            while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
                ++i;
            // Only blanks may sit between the closing quote and the next ";".
            if (i < n && line[i] != QLatin1Char(';')) {
                *reason = QStringLiteral("ada teks sesudah tanda kutip penutup");
                return false;
            }
        } else {
            // An unquoted field runs to the next ";" or the line's end. A line ending in ";" gets
            // one more, empty field, which counts against the header's columns.
            const qsizetype end = line.indexOf(QLatin1Char(';'), i);
            value = line.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end < 0 ? n : end;
        }
        *fields << value;
        if (i >= n)
            return true;
        ++i; // the ";"
    }
}

// Keeps at least one digit: "007" gives "7" and "000" gives "0". The sizes checked later are
// therefore counts of significant digits.
QString stripLeadingZeros(const QString &digits)
{
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits[i] == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

// The value of one field, or the reason it is refused.
QString convert(const Column &column, const QString &field, QVariant *value)
{
    *value = QVariant();
    // An empty field, quoted or not, is NULL. Optional columns accept it and required ones refuse
    // it.
    if (field.isEmpty())
        return column.required ? QStringLiteral("kolom %1 kosong, harus diisi").arg(column.name) : QString();
    switch (column.kind) {
    case Kind::Text:
        // The width counts UTF-16 code units of the text.
        if (field.size() > column.width)
            return QStringLiteral("kolom %1 lebih dari %2 karakter").arg(column.name).arg(column.width);
        if (!column.allowed.isEmpty()) {
            const auto known = std::find_if(column.allowed.cbegin(), column.allowed.cend(), [&](const QString &a) {
                return a.compare(field, Qt::CaseInsensitive) == 0;
            });
            if (known == column.allowed.cend())
                return QStringLiteral("kolom %1 berisi \"%2\"; yang boleh: %3")
                    .arg(column.name, field, column.allowed.join(QStringLiteral(", ")));
            *value = *known;
            return {};
        }
        *value = field;
        return {};
    case Kind::Integer: {
        // Digits only: no sign, blank or point. After leading zeros are dropped at most nine
        // digits remain, so the value stays below 1,000,000,000.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(field).hasMatch())
            return QStringLiteral("kolom %1 berisi \"%2\", bukan bilangan bulat").arg(column.name, field);
        const QString plain = stripLeadingZeros(field);
        if (plain.size() > 9)
            return QStringLiteral("kolom %1 berisi \"%2\", terlalu besar").arg(column.name, field);
        *value = plain.toLongLong();
        return {};
    }
    case Kind::Decimal: {
        // Only a point works as the decimal mark, with digits on both sides and no sign: "2.5"
        // passes, while ".5", "2." and "2,5" do not.
        static const QRegularExpression number(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
        const QRegularExpressionMatch m = number.match(field);
        if (!m.hasMatch())
            return QStringLiteral("kolom %1 berisi \"%2\", bukan angka (pecahan ditulis dengan titik, misalnya 2.5)")
                .arg(column.name, field);
        const QString whole = stripLeadingZeros(m.captured(1));
        QString fraction = m.captured(2);
        // Trailing zeros of the fraction do not count against the scale, so "2.500" at scale 2 is
        // accepted as "2.5".
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (whole.size() > column.width)
            return QStringLiteral("kolom %1 berisi \"%2\", terlalu besar (paling banyak %3 angka sebelum titik)")
                .arg(column.name, field, QString::number(column.width));
        if (fraction.size() > column.scale)
            return QStringLiteral("kolom %1 berisi \"%2\", paling banyak %3 angka di belakang titik")
                .arg(column.name, field, QString::number(column.scale));
        *value = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
        return {};
    }
    }
    return {};
}

// A section while the file is read.
struct Reading {
    // Points into Tables(), a static list that outlives every Reading.
    const Table *table = nullptr;
    int line = 0;
    bool hasHeader = false;
    bool usable = true;       // false when the header is broken: its rows cannot be read
    bool refusedRows = false; // a row was refused: other sections are not checked against it
    QList<int> order;         // table column of each field
    QHash<QString, int> keys; // key text -> line
    QList<Row> rows;
};

// Maps header fields to table columns by case-insensitive name, in header order. An empty, unknown
// or repeated name, or a column left out, makes the section unusable, so none of its rows are
// read. Each such problem is reported, not only the first.
void readHeader(Reading &section, const QStringList &fields, int line, QList<Problem> &problems)
{
    const Table &table = *section.table;
    const QString where = QStringLiteral("bagian [%1]").arg(table.name);
    section.hasHeader = true;
    QSet<int> seen;
    for (const QString &field : fields) {
        const int index = table.columnIndex(field);
        if (field.isEmpty()) {
            problems << Problem{line, QStringLiteral("baris judul %1 berisi kolom tanpa nama").arg(where)};
            section.usable = false;
        } else if (index < 0) {
            problems << Problem{line, QStringLiteral("kolom %1 tidak dikenal di %2").arg(field, where)};
            section.usable = false;
        } else if (seen.contains(index)) {
            problems << Problem{line, QStringLiteral("kolom %1 tertulis dua kali").arg(table.columns[index].name)};
            section.usable = false;
        }
        // An unknown name inserts -1, which matches no column. order keeps the slot, so its size
        // still equals the number of header fields.
        seen.insert(index);
        section.order << index;
    }
    QStringList missing;
    for (int i = 0; i < table.columns.size(); ++i)
        if (!seen.contains(i))
            missing << table.columns[i].name;
    if (!missing.isEmpty()) {
        problems << Problem{
            line,
            QStringLiteral("kolom %1 tidak ada di baris judul %2").arg(missing.join(QStringLiteral(", ")), where)};
        section.usable = false;
    }
}

// Fields arrive in header order but are stored by table column, so values line up with
// table.columns whatever the header's order. Every bad field of a row is reported before the row
// is refused.
void readRow(Reading &section, const QStringList &fields, int line, QList<Problem> &problems)
{
    const Table &table = *section.table;
    if (fields.size() != section.order.size()) {
        problems << Problem{line, QStringLiteral("ada %1 nilai, baris judul bagian [%2] punya %3 kolom")
                                      .arg(fields.size())
                                      .arg(table.name)
                                      .arg(section.order.size())};
        section.refusedRows = true;
        return;
    }
    Row row{line, QVariantList(table.columns.size())};
    bool ok = true;
    for (int i = 0; i < fields.size(); ++i) {
        const int index = section.order[i];
        const QString reason = convert(table.columns[index], fields[i], &row.values[index]);
        if (!reason.isEmpty()) {
            problems << Problem{line, reason};
            ok = false;
        }
    }
    if (!ok) {
        section.refusedRows = true;
        return;
    }
    // The key joins converted values, so "007" and "7" in an integer key are one key. A row
    // refused for its fields is never recorded, so it cannot make a later row a duplicate.
    if (!table.key.isEmpty()) {
        const QString key = table.joined(row, table.key);
        if (const auto earlier = section.keys.constFind(key); earlier != section.keys.cend()) {
            problems << Problem{
                line, QStringLiteral("%1 %2 sudah ada di baris %3").arg(table.keyWhat, key, QString::number(*earlier))};
            section.refusedRows = true;
            return;
        }
        section.keys.insert(key, line);
    }
    // A limit of 0 means no limit. With six tiers accepted, a seventh is refused.
    if (table.maxRows > 0 && section.rows.size() == table.maxRows) {
        problems << Problem{
            line, QStringLiteral("bagian [%1] paling banyak berisi %2 baris").arg(table.name).arg(table.maxRows)};
        section.refusedRows = true;
        return;
    }
    section.rows << row;
}

// Checks each link of a readable section against the rows of its target section. A target that is
// absent, unreadable or had rows refused is skipped, since its missing rows would give false
// reports. A source's accepted rows are checked even when some of its own rows were refused.
void checkLinks(const QList<Reading> &sections, QList<Problem> &problems)
{
    for (const Reading &from : sections) {
        if (!from.usable)
            continue;
        for (const Link &link : from.table->links) {
            const auto to = std::find_if(sections.cbegin(), sections.cend(),
                                         [&](const Reading &r) { return r.table->name == link.target; });
            if (to == sections.cend() || !to->usable || to->refusedRows)
                continue;
            QSet<QString> present;
            for (const Row &r : to->rows)
                present.insert(to->table->joined(r, link.targetColumns));
            for (const Row &r : from.rows) {
                const QString wanted = from.table->joined(r, link.columns);
                if (!present.contains(wanted))
                    problems << Problem{
                        r.line, QStringLiteral("%1 %2 tidak ada di bagian [%3]").arg(link.what, wanted, link.target)};
            }
        }
    }
}

} // namespace

// A linear, case-insensitive search; -1 when the table has no such column.
int Table::columnIndex(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Each part must name a column of this table. Two parts with values 7 and 3 give "7.3"; a NULL
// part gives an empty text between the dots.
QString Table::joined(const Row &row, const QStringList &parts) const
{
    QStringList texts;
    for (const QString &c : parts)
        texts << row.values.at(columnIndex(c)).toString();
    return texts.join(QLatin1Char('.'));
}

// Built on first use and never rebuilt, so the pointers that Readings and returned Sections keep
// into it stay valid.
const QList<Table> &Tables()
{
    static const QList<Table> tables = makeTables();
    return tables;
}

// Tables without a section are left out of the result, so they stay as they are. Each problem
// carries its line, with 0 for the file as a whole. At the end the problems are sorted by line,
// keeping their order within a line.
Contents Parse(const QByteArray &bytes)
{
    Contents contents;
    QList<Problem> &problems = contents.problems;
    QList<Reading> sections;
    Reading *current = nullptr;
    bool skipping = false; // inside a section that is refused as a whole

    // Lines are split on LF and a trailing CR is removed below, so CRLF files read the same. A
    // leading UTF-8 byte order mark is dropped, because it would otherwise stick to the first
    // name.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A fresh stateless decoder for each line, so a bad line is reported on its own and does
        // not affect the next one.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(raw);
        // A line that cannot be read: a header that is not there, or a row that is refused.
        auto refuseLine = [&](const QString &reason) {
            problems << Problem{line, reason};
            if (!current)
                return;
            // A section still waiting for its header is marked as having a broken one. The next
            // line is then not taken as the header, and none of the section's rows are read.
            if (!current->hasHeader) {
                current->hasHeader = true;
                current->usable = false;
            }
            current->refusedRows = true;
        };
        // A comment line with bytes that are not UTF-8 is skipped like any other comment.
        if (utf8.hasError() && !raw.trimmed().startsWith('#')) {
            refuseLine(QStringLiteral("baris ini bukan teks UTF-8; simpan berkas sebagai UTF-8"));
            continue;
        }
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;

        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // Names match without regard to case and may have blanks inside the brackets: "[
            // TblRek ]" opens tblrek.
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            const auto table = std::find_if(Tables().cbegin(), Tables().cend(), [&](const Table &t) {
                return t.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            const auto earlier = std::find_if(sections.cbegin(), sections.cend(), [&](const Reading &r) {
                return table != Tables().cend() && r.table == &*table;
            });
            // An unknown or repeated section leaves no current section with skipping set, so its
            // lines are dropped without one problem each.
            current = nullptr;
            skipping = true;
            if (table == Tables().cend())
                problems << Problem{
                    line, QStringLiteral("bagian [%1] tidak dikenal; yang dikenal: %2").arg(name, sectionList())};
            else if (earlier != sections.cend())
                problems << Problem{
                    line, QStringLiteral("bagian [%1] sudah ada di baris %2").arg(table->name).arg(earlier->line)};
            else {
                // current points into sections. It is taken from the new last element after each
                // append, so it never refers to an element the append moved.
                sections.append(Reading());
                current = &sections.last();
                current->table = &*table;
                current->line = line;
                skipping = false;
            }
            continue;
        }
        // Stray lines before the first section give one problem for the whole run: skipping starts
        // false and the first stray line sets it.
        if (!current) {
            if (!skipping)
                problems << Problem{line, QStringLiteral("baris di luar bagian; ") + SectionStart};
            skipping = true;
            continue;
        }
        QStringList fields;
        QString reason;
        if (!splitFields(text, &fields, &reason)) {
            refuseLine(reason);
            continue;
        }
        // A section's first line is its header; after that, rows are read only while the header is
        // usable.
        if (!current->hasHeader)
            readHeader(*current, fields, line, problems);
        else if (current->usable)
            readRow(*current, fields, line, problems);
    }

    if (sections.isEmpty() && problems.isEmpty())
        problems << Problem{0, QStringLiteral("berkas tidak berisi satu bagian pun; ") + SectionStart};
    // Walks Tables() instead of the file, so the sections come out in table order.
    for (const Table &table : Tables()) {
        const auto found =
            std::find_if(sections.cbegin(), sections.cend(), [&](const Reading &r) { return r.table == &table; });
        if (found == sections.cend())
            continue; // the table stays as it is
        // An empty section is reported only when nothing was refused, since refused rows are
        // already reported. checkRows runs only on a section that is complete.
        if (!found->hasHeader)
            problems << Problem{found->line, QStringLiteral("bagian [%1] tidak punya baris judul").arg(table.name)};
        else if (found->usable && !found->refusedRows && found->rows.isEmpty())
            problems << Problem{found->line, QStringLiteral("bagian [%1] tidak berisi satu baris pun").arg(table.name)};
        else if (found->usable && !found->refusedRows && table.checkRows)
            table.checkRows(table, found->rows, problems);
        if (found->usable)
            contents.sections << Section{found->table, found->line, found->rows};
    }
    checkLinks(sections, problems);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem &a, const Problem &b) { return a.line < b.line; });
    // All or nothing: one problem anywhere empties every section, so no part of a file with
    // problems is returned.
    if (!problems.isEmpty())
        contents.sections.clear();
    return contents;
}

QString Describe(const QString &fileName, const QList<Problem> &problems)
{
    QStringList lines;
    for (const Problem &p : problems)
        lines << (p.line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName, QString::number(p.line), p.reason)
                             : QStringLiteral("%1: %2").arg(fileName, p.reason));
    return lines.join(QLatin1Char('\n'));
}

} // namespace referencefile
