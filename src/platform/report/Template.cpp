/*
 * Turns a template's XML into a shared, read-only Template. The input is a <Report> root that
 * gives font, size and padding defaults, then a <Page> setup and band elements holding items.
 * Parser reads the document in one pass with QXmlStreamReader. Its attribute helpers convert and
 * check each value and throw a ReportError naming the template, element and line at the first
 * problem. Bracketed text is compiled to TextExpr parts: each field reference is appended to the
 * Template's field list, and each SUM or COUNT takes the next aggregate slot. loadTemplate reads a
 * file and passes its folder on, so pictures are found beside the template.
 */
#include "Template.h"

#include "Barcode.h"
#include "Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

namespace platform::report {

// Scans every part and returns true as soon as one is a TotalPages expression.
bool TextExpr::usesTotalPages() const
{
    for (const Expr &e : parts)
        if (e.kind == Expr::Kind::TotalPages)
            return true;
    return false;
}

// Returns the first band of the kind in template order, or null when there is none. The pointer
// points into bands, so it holds only while bands is unchanged.
const Band *Template::band(BandKind kind) const
{
    for (const Band &b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

// All bands of the kind, in the order the template lists them; empty when there is none.
QVector<const Band *> Template::bandsOf(BandKind kind) const
{
    QVector<const Band *> found;
    for (const Band &b : bands)
        if (b.kind == kind)
            found.append(&b);
    return found;
}

ReportError elementError(const QString &templateName, const QString &element, int line, const QString &what)
{
    return ReportError(
        QStringLiteral("Template \"%1\", elemen <%2> (baris %3): %4").arg(templateName, element).arg(line).arg(what));
}

namespace {

// Element names are matched case-sensitively against these keys; at Report level any other name is
// rejected as unknown.
const QHash<QString, BandKind> &bandNames()
{
    static const QHash<QString, BandKind> names = {
        {QStringLiteral("ReportTitle"), BandKind::ReportTitle},
        {QStringLiteral("PageHeader"), BandKind::PageHeader},
        {QStringLiteral("ColumnHeader"), BandKind::ColumnHeader},
        {QStringLiteral("GroupHeader"), BandKind::GroupHeader},
        {QStringLiteral("MasterData"), BandKind::MasterData},
        {QStringLiteral("GroupFooter"), BandKind::GroupFooter},
        {QStringLiteral("Summary"), BandKind::Summary},
        {QStringLiteral("PageFooter"), BandKind::PageFooter},
    };
    return names;
}

// Item elements inside a band must be one of these names, matched case-sensitively.
const QHash<QString, Item::Kind> &itemNames()
{
    static const QHash<QString, Item::Kind> names = {
        {QStringLiteral("Text"), Item::Kind::Text},         {QStringLiteral("Line"), Item::Kind::Line},
        {QStringLiteral("Frame"), Item::Kind::Frame},       {QStringLiteral("Picture"), Item::Kind::Picture},
        {QStringLiteral("CheckBox"), Item::Kind::CheckBox}, {QStringLiteral("BarCode"), Item::Kind::BarCode},
    };
    return names;
}

// Paper sizes in millimetres (portrait).
const QHash<QString, QSizeF> &paperSizes()
{
    // Keys are lower case because readPage lowers the paper attribute before the lookup; f4 and
    // folio share one size.
    static const QHash<QString, QSizeF> sizes = {
        {QStringLiteral("a4"), {210, 297}},        {QStringLiteral("a5"), {148, 210}},
        {QStringLiteral("a3"), {297, 420}},        {QStringLiteral("letter"), {215.9, 279.4}},
        {QStringLiteral("legal"), {215.9, 355.6}}, {QStringLiteral("f4"), {215, 330}},
        {QStringLiteral("folio"), {215, 330}},
    };
    return sizes;
}

// Holds the reader, the folder pictures are loaded from, the Template being built and the
// Report-level defaults that items fall back on. One Parser serves one parse call.
class Parser {
public:
    Parser(const QByteArray &xml, const QString &name, const QString &folder) : m_xml(xml), m_folder(folder)
    {
        m_t = std::make_shared<Template>();
        m_t->name = name;
    }

    std::shared_ptr<const Template> parse()
    {
        // No first element means an empty or malformed document: fail throws the reader's error if
        // it has one, otherwise the name check below rejects it.
        if (!m_xml.readNextStartElement())
            fail();
        if (m_xml.name() != QLatin1String("Report"))
            error(QStringLiteral("elemen utama harus <Report>"));
        // Read before any child, so every item can fall back on them: Arial at size 10 when not
        // given.
        m_fontFamily = attr(QStringLiteral("font"), QStringLiteral("Arial"));
        m_fontSize = number(QStringLiteral("size"), 10);
        m_padding =
            padding(QMarginsF(DefaultPaddingSides, DefaultPaddingEnds, DefaultPaddingSides, DefaultPaddingEnds));
        // readNextStartElement returns false both at the end of <Report> and on a reader error;
        // the fail call after the loop tells the two apart.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("Page"))
                readPage();
            else if (bandNames().contains(m_xml.name().toString()))
                readBand();
            else
                error(QStringLiteral("elemen tidak dikenal"));
        }
        fail();
        // Checked only once all bands are read, so band order in the file does not affect these
        // checks.
        if (m_t->bandsOf(BandKind::MasterData).size() > 1)
            throw ReportError(QStringLiteral("Template \"%1\": hanya boleh ada satu band <MasterData>").arg(m_t->name));
        // Only the counts are compared: two footers with one header fail, but which header a
        // footer follows is not checked.
        if (m_t->bandsOf(BandKind::GroupFooter).size() > m_t->bandsOf(BandKind::GroupHeader).size())
            throw ReportError(
                QStringLiteral("Template \"%1\": ada <GroupFooter> tanpa pasangan <GroupHeader>").arg(m_t->name));
        return m_t;
    }

private:
    [[noreturn]] void error(const QString &what)
    {
        // Uses the name and line of the element the reader is currently at.
        throw elementError(m_t->name, m_xml.name().toString(), int(m_xml.lineNumber()), what);
    }
    // Reports a malformed document, if the reader found one.
    void fail()
    {
        if (m_xml.hasError())
            throw ReportError(QStringLiteral("Template \"%1\" bukan file XML yang valid (baris %2, kolom %3): %4")
                                  .arg(m_t->name)
                                  .arg(m_xml.lineNumber())
                                  .arg(m_xml.columnNumber())
                                  .arg(m_xml.errorString()));
    }

    QString attr(const QString &name, const QString &fallback = QString())
    {
        const auto a = m_xml.attributes();
        // A present but empty attribute gives an empty string, not the fallback.
        return a.hasAttribute(name) ? a.value(name).toString() : fallback;
    }
    double number(const QString &name, double fallback)
    {
        const QString s = attr(name);
        // Absent and empty both mean the fallback, while text such as "12mm" fails the conversion
        // below.
        if (s.isEmpty())
            return fallback;
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok)
            error(QStringLiteral("atribut %1=\"%2\" bukan angka").arg(name, s));
        return v;
    }
    bool flag(const QString &name, bool fallback)
    {
        const QString s = attr(name).toLower();
        if (s.isEmpty())
            return fallback;
        // Case-insensitive: "True", "1" and "yes" are true, and any other non-empty value is
        // false, not an error.
        return s == QLatin1String("true") || s == QLatin1String("1") || s == QLatin1String("yes");
    }
    // "padding": the sides, then the top and bottom (the sides again when left out).
    QMarginsF padding(const QMarginsF &fallback)
    {
        const QString s = attr(QStringLiteral("padding")).simplified();
        if (s.isEmpty())
            return fallback;
        // padding="2 1" gives 2 mm left and right and 1 mm top and bottom, while "2" gives 2 mm on
        // all four sides.
        const QStringList parts = s.split(QLatin1Char(' '));
        QList<double> mm;
        for (const QString &part : parts) {
            bool ok = false;
            const double v = part.toDouble(&ok);
            // Stops at the first non-number or negative value, so mm ends up shorter than parts
            // and the check below fails.
            if (!ok || v < 0)
                break;
            mm << v;
        }
        if (parts.size() > 2 || mm.size() != parts.size())
            error(
                QStringLiteral("atribut padding=\"%1\" harus satu atau dua angka milimeter (sisi, atas-bawah)").arg(s));
        // s is non-empty after simplified, so there is at least one part and mm[0] exists.
        const double sides = mm[0], ends = mm.size() > 1 ? mm[1] : mm[0];
        return QMarginsF(sides, ends, sides, ends);
    }
    QString format(const QString &f)
    {
        // A format is checked when the template is read, so an unknown one fails here rather than
        // when a report is built.
        if (!isValidFormat(f))
            error(QStringLiteral("format tampilan \"%1\" tidak dikenal").arg(f));
        return f;
    }

    void readPage()
    {
        PageSetup &p = m_t->page;
        // Defaults to A4; lowered so that "A4" and "a4" both match.
        const QString paper = attr(QStringLiteral("paper"), QStringLiteral("A4")).toLower();
        // A custom paper takes width and height with 0 as fallback, so a missing one fails the
        // check just below.
        if (paper == QLatin1String("custom"))
            p.paper = QSizeF(number(QStringLiteral("width"), 0), number(QStringLiteral("height"), 0));
        else if (paperSizes().contains(paper))
            p.paper = paperSizes().value(paper);
        else
            error(QStringLiteral("ukuran kertas \"%1\" tidak dikenal").arg(paper));
        // Also rejects a negative custom width or height.
        if (p.paper.width() <= 0 || p.paper.height() <= 0)
            error(QStringLiteral("kertas custom harus diberi width dan height"));
        const QString o = attr(QStringLiteral("orientation"), QStringLiteral("portrait")).toLower();
        if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
            error(QStringLiteral("orientation harus portrait atau landscape"));
        p.landscape = o == QLatin1String("landscape");
        // Each margin defaults to 10 mm.
        p.margins = QMarginsF(number(QStringLiteral("left"), 10), number(QStringLiteral("top"), 10),
                              number(QStringLiteral("right"), 10), number(QStringLiteral("bottom"), 10));
        // Compared against p.size(), taken after the orientation is set. On portrait A4, left 110
        // and right 100 add up to 210, which is not less than the width, so it fails.
        const QSizeF size = p.size();
        if (p.margins.left() + p.margins.right() >= size.width() ||
            p.margins.top() + p.margins.bottom() >= size.height())
            error(QStringLiteral("margin terlalu besar, tidak ada ruang tersisa pada halaman"));
        // Any children of <Page> are skipped unread.
        m_xml.skipCurrentElement();
    }

    void readBand()
    {
        Band b;
        b.kind = bandNames().value(m_xml.name().toString());
        b.line = int(m_xml.lineNumber());
        // The fallback -1 marks a missing height; a height of 0 is accepted.
        b.height = number(QStringLiteral("height"), -1);
        if (b.height < 0)
            error(QStringLiteral("band harus diberi height"));
        b.startNewPage = flag(QStringLiteral("startNewPage"), false);
        b.printOnFirstPage = flag(QStringLiteral("printOnFirstPage"), true);
        if (b.kind == BandKind::MasterData)
            b.dataset = attr(QStringLiteral("dataset"), QStringLiteral("frxDBDataset1"));
        if (b.kind == BandKind::GroupHeader) {
            const QString c = attr(QStringLiteral("condition"));
            if (c.trimmed().isEmpty())
                error(QStringLiteral("band GroupHeader harus diberi condition"));
            // A missing or blank condition was rejected above, so every GroupHeader has a compiled
            // condition.
            b.condition = compile(c);
        }
        // Uses the page setup read so far, so a <Page> that comes after this band is not known
        // yet.
        const double usable = m_t->page.size().height() - m_t->page.margins.top() - m_t->page.margins.bottom();
        if (b.height > usable)
            error(QStringLiteral("band lebih tinggi dari halaman"));
        while (m_xml.readNextStartElement()) {
            if (!itemNames().contains(m_xml.name().toString()))
                error(QStringLiteral("elemen tidak dikenal di dalam band"));
            b.items.append(readItem());
        }
        // The band is appended only after all its items are read, so bands keeps the file order.
        m_t->bands.append(b);
    }

    Item readItem()
    {
        Item it;
        it.kind = itemNames().value(m_xml.name().toString());
        it.line = int(m_xml.lineNumber());
        // Position and size come from x, y, w and h, each 0 when not given.
        it.rect = QRectF(number(QStringLiteral("x"), 0), number(QStringLiteral("y"), 0), number(QStringLiteral("w"), 0),
                         number(QStringLiteral("h"), 0));
        it.lineWidth = number(QStringLiteral("lineWidth"), 0.2);
        it.format = format(attr(QStringLiteral("format")));
        // Font family and size fall back on the <Report> defaults read at the start.
        it.fontFamily = attr(QStringLiteral("font"), m_fontFamily);
        it.fontSize = number(QStringLiteral("size"), m_fontSize);
        // style is a comma list matched case-insensitively, for example "Bold,italic".
        const QStringList style = attr(QStringLiteral("style")).toLower().split(QLatin1Char(','), Qt::SkipEmptyParts);
        it.bold = style.contains(QLatin1String("bold"));
        it.italic = style.contains(QLatin1String("italic"));
        it.underline = style.contains(QLatin1String("underline"));
        it.wrap = flag(QStringLiteral("wrap"), true);
        it.border = flag(QStringLiteral("border"), false);
        it.padding = padding(m_padding);

        int align = 0;
        const QString h = attr(QStringLiteral("align"), QStringLiteral("left")).toLower();
        // Any value other than right, center or justify falls back to left, just as valign falls
        // back to top.
        align |= h == QLatin1String("right")     ? Qt::AlignRight
                 : h == QLatin1String("center")  ? Qt::AlignHCenter
                 : h == QLatin1String("justify") ? Qt::AlignJustify
                                                 : Qt::AlignLeft;
        const QString v = attr(QStringLiteral("valign"), QStringLiteral("top")).toLower();
        align |= v == QLatin1String("bottom")   ? Qt::AlignBottom
                 : v == QLatin1String("center") ? Qt::AlignVCenter
                                                : Qt::AlignTop;
        it.alignment = align;

        switch (it.kind) {
        case Item::Kind::Picture: {
            const QString file = attr(QStringLiteral("file"));
            // The file is resolved against the template's folder; QDir::filePath leaves an
            // absolute path as it is.
            const QString path = QDir(m_folder).filePath(file);
            if (file.isEmpty() || !it.picture.load(path))
                error(QStringLiteral("gambar \"%1\" tidak dapat dibaca").arg(file));
            break;
        }
        case Item::Kind::CheckBox:
            // The checked attribute is compiled like any text, reported at the CheckBox element.
            it.text = compile(attr(QStringLiteral("checked")));
            break;
        case Item::Kind::BarCode: {
            const QString type = attr(QStringLiteral("type"), QStringLiteral("code128"));
            it.symbology = barcodeSymbology(type);
            // barcodeSymbology gives an empty result for a type it does not know.
            if (!it.symbology)
                error(QStringLiteral("jenis barcode \"%1\" tidak dikenal").arg(type));
            it.text = compile(attr(QStringLiteral("data")));
            break;
        }
        default:
            break;
        }
        if (it.kind == Item::Kind::Text) {
            // Name and line are taken first, because readElementText moves the reader to the end
            // tag; errors then point at the start tag.
            const QString element = m_xml.name().toString();
            const int line = int(m_xml.lineNumber());
            const QString body = m_xml.readElementText();
            // readElementText flags a child element inside a Text as an error, and fail turns that
            // into a ReportError.
            fail();
            it.text = compile(body, element, line);
        } else {
            // Other item kinds take no body, and their children are skipped.
            m_xml.skipCurrentElement();
        }
        return it;
    }

    // Reports errors at the element and line the reader is at.
    TextExpr compile(const QString &text) { return compile(text, m_xml.name().toString(), int(m_xml.lineNumber())); }

    TextExpr compile(const QString &text, const QString &element, int line)
    {
        TextExpr out;
        QString literal;
        auto flushLiteral = [&] {
            if (!literal.isEmpty())
                out.parts.append({Expr::Kind::Literal, literal});
            literal.clear();
        };
        // "Hal [Page] dari [TotalPages]" yields the literal "Hal ", a Page part, the literal "
        // dari " and a TotalPages part; "[[x]]" yields the literal "[x]".
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // "[[" and "]]" write a bracket.
            if ((c == QLatin1Char('[') || c == QLatin1Char(']')) && i + 1 < text.size() && text[i + 1] == c) {
                literal += c;
                ++i;
                continue;
            }
            if (c != QLatin1Char('[')) {
                literal += c;
                continue;
            }
            // The first ']' after the opening bracket closes the expression, so an expression
            // cannot contain ']'.
            const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                throw elementError(m_t->name, element, line, QStringLiteral("\"[\" tanpa \"]\""));
            flushLiteral();
            out.parts.append(expression(text.mid(i + 1, close - i - 1), element, line));
            i = close;
        }
        flushLiteral();
        return out;
    }

    Expr expression(QString body, const QString &element, int line)
    {
        auto bad = [&](const QString &what) { return elementError(m_t->name, element, line, what); };
        Expr e;
        // The format is what follows the last bar: "[d.harga|fmt]" splits into the expression
        // d.harga and the format fmt.
        const qsizetype bar = body.lastIndexOf(QLatin1Char('|'));
        if (bar >= 0) {
            e.format = body.mid(bar + 1).trimmed();
            body = body.left(bar);
            if (!isValidFormat(e.format))
                throw bad(QStringLiteral("format tampilan \"%1\" tidak dikenal").arg(e.format));
        }
        body = body.trimmed();
        const QString key = body.toLower();
        // Keywords are case-insensitive, and Page, TotalPages and Line may end with '#'.
        if (key == QLatin1String("page") || key == QLatin1String("page#"))
            e.kind = Expr::Kind::Page;
        else if (key == QLatin1String("totalpages") || key == QLatin1String("totalpages#"))
            e.kind = Expr::Kind::TotalPages;
        else if (key == QLatin1String("line") || key == QLatin1String("line#"))
            e.kind = Expr::Kind::Line;
        else if (key == QLatin1String("date"))
            e.kind = Expr::Kind::Date;
        else if (key == QLatin1String("time"))
            e.kind = Expr::Kind::Time;
        else if (key == QLatin1String("count()")) {
            e.kind = Expr::Kind::Count;
            // Each COUNT or SUM takes the next slot in compile order, so two COUNT() texts get two
            // separate slots.
            e.slot = m_t->aggregateSlots++;
        } else if (key.startsWith(QLatin1String("sum(")) && key.endsWith(QLatin1Char(')'))) {
            e.kind = Expr::Kind::Sum;
            // mid(4, size-5) drops "sum(" and ")" from the original-case body: "SUM(d.total)"
            // gives "d.total".
            e.ref = field(body.mid(4, body.size() - 5), element, line, bad);
            e.slot = m_t->aggregateSlots++;
        } else {
            e.kind = Expr::Kind::Field;
            e.ref = field(body, element, line, bad);
        }
        return e;
    }

    template <class Bad> int field(QString ref, const QString &element, int line, Bad bad)
    {
        ref = ref.trimmed();
        // Angle brackets around the reference are dropped: <d."Nama"> becomes d."Nama".
        if (ref.startsWith(QLatin1Char('<')) && ref.endsWith(QLatin1Char('>')))
            ref = ref.mid(1, ref.size() - 2).trimmed();
        const qsizetype dot = ref.indexOf(QLatin1Char('.'));
        // No dot, or a dot at the start, means there is no dataset name. The split is at the first
        // dot, so "d.a.b" gives dataset d and field a.b.
        if (dot <= 0)
            throw bad(QStringLiteral("\"%1\" bukan ekspresi (tulis dataset.\"field\", Page, TotalPages, "
                                     "Line, Date, Time, SUM(...) atau COUNT())")
                          .arg(ref));
        QString field = ref.mid(dot + 1).trimmed();
        // Surrounding double quotes are dropped: "Nama" in quotes becomes Nama.
        if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
            field = field.mid(1, field.size() - 2);
        if (field.isEmpty())
            throw bad(QStringLiteral("\"%1\" tidak menyebut nama field").arg(ref));
        // Every reference is appended, repeats included, and the Expr keeps its index in fields.
        m_t->fields.append({ref.left(dot).trimmed(), field, element, line});
        return int(m_t->fields.size() - 1);
    }

    QXmlStreamReader m_xml;
    QString m_folder;
    std::shared_ptr<Template> m_t;
    QString m_fontFamily;
    double m_fontSize = 10;
    QMarginsF m_padding;
};

} // namespace

std::shared_ptr<const Template> parseTemplate(const QByteArray &xml, const QString &name, const QString &folder)
{
    // A fresh Parser per call, so no state carries from one template to the next.
    return Parser(xml, name, folder).parse();
}

std::shared_ptr<const Template> loadTemplate(const QString &path)
{
    QFile f(path);
    const QFileInfo info(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("Template \"%1\" tidak dapat dibaca: %2").arg(info.fileName(), f.errorString()));
    // The file name becomes the template name in messages, and the absolute folder is where
    // pictures are loaded from.
    return parseTemplate(f.readAll(), info.fileName(), info.absolutePath());
}

} // namespace platform::report
