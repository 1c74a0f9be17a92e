#include "PdfEngine.h"

#include "Paint.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>
#include <hb-subset.h>

#include <cmath>
#include <memory>
#include <span>

namespace platform::report {

namespace {

// The resolution the pages are laid out at: the printer's, so that fonts get
// the same pixel sizes and texts break into the same lines as on paper.
constexpr double Dpi = 300;

// ---- writing numbers and names

// A number with at most `decimals` digits after the point, trailing zeros dropped, and a space.
void put(QByteArray &out, double value, int decimals = 3)
{
    static const double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double scale = scales[decimals];
    // Nothing on a page lies that far out; a value that is no number is written as 0.
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        value = 0;
    long long n = std::llround(value * scale);
    if (n < 0) {
        out += '-';
        n = -n;
    }
    const long long whole = n / static_cast<long long>(scale);
    long long fraction = n % static_cast<long long>(scale);
    char digits[32];
    int i = 0;
    long long w = whole;
    do {
        digits[i++] = char('0' + w % 10);
        w /= 10;
    } while (w);
    while (i)
        out += digits[--i];
    if (fraction) {
        int places = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        out += '.';
        char f[8];
        for (int d = places - 1; d >= 0; --d) {
            f[d] = char('0' + fraction % 10);
            fraction /= 10;
        }
        out.append(f, places);
    }
    out += ' ';
}

void putHex4(QByteArray &out, quint32 glyph)
{
    static const char hex[] = "0123456789ABCDEF";
    const char h[4] = {hex[(glyph >> 12) & 15], hex[(glyph >> 8) & 15], hex[(glyph >> 4) & 15], hex[glyph & 15]};
    out.append(h, 4);
}

// A text string of the document information: UTF-16 with its byte order mark.
QByteArray textString(const QString &text)
{
    QByteArray out("<FEFF");
    for (QChar c : text)
        putHex4(out, c.unicode());
    return out + '>';
}

QByteArray colour(QRgb rgb, bool stroke)
{
    QByteArray out;
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    if (r == g && g == b) {
        put(out, r / 255.0, 3);
        out += stroke ? "G\n" : "g\n";
    } else {
        put(out, r / 255.0, 3);
        put(out, g / 255.0, 3);
        put(out, b / 255.0, 3);
        out += stroke ? "RG\n" : "rg\n";
    }
    return out;
}

// ---- the objects of the file

class PdfObjects {
public:
    explicit PdfObjects(QIODevice &device) : m_device(device)
    {
        m_buffer.reserve(FlushAt + (256 << 10));
        // 1.6: a face with PostScript outlines is embedded as an OpenType program.
        write("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
    }

    int reserve()
    {
        m_offsets.append(-1);
        return int(m_offsets.size());
    }
    void begin(int object)
    {
        m_offsets[object - 1] = m_position + m_buffer.size();
        m_buffer += QByteArray::number(object);
        m_buffer += " 0 obj\n";
    }
    void end() { write("endobj\n"); }
    void write(const QByteArray &bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() > FlushAt)
            flush();
    }
    void write(const char *text) { write(QByteArray::fromRawData(text, qsizetype(qstrlen(text)))); }
    // An object that is a stream: its dictionary's entries (without << >>) and its data, deflated when asked.
    void stream(int object, const QByteArray &entries, const QByteArray &data, bool deflate = true)
    {
        QByteArray body = data;
        QByteArray dictionary = entries;
        if (deflate) {
            // qCompress writes the length first, then the zlib stream the filter reads. The
            // fastest level: a page of a long list is deflated in an eighth of the time of the
            // default level, to a quarter more bytes.
            body = qCompress(data, 1).mid(4);
            dictionary += "/Filter /FlateDecode ";
        }
        begin(object);
        write("<< " + dictionary + "/Length " + QByteArray::number(body.size()) + " >>\nstream\n");
        write(body);
        write("\nendstream\n");
        end();
    }
    // Whether every write reached the device so far.
    bool ok() const { return m_ok; }
    // The cross-reference table and the trailer; false when the device failed.
    bool finish(int catalog, int info)
    {
        const qint64 xref = m_position + m_buffer.size();
        QByteArray table = "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (qint64 offset : std::as_const(m_offsets))
            table += QByteArray::number(qMax<qint64>(offset, 0)).rightJustified(10, '0') + " 00000 n \n";
        write(table);
        write("trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " +
              QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n");
        flush();
        return m_ok;
    }

private:
    void flush()
    {
        // After a failed write nothing more goes to the device: the file is given up.
        if (m_ok && m_device.write(m_buffer) != m_buffer.size())
            m_ok = false;
        m_position += m_buffer.size();
        m_buffer.resize(0); // keeps its room
    }

    static constexpr qsizetype FlushAt = 1 << 20;
    QIODevice &m_device;
    QByteArray m_buffer;
    qint64 m_position = 0;
    QVector<qint64> m_offsets;
    bool m_ok = true;
};

// ---- fonts

quint16 u16(const QByteArray &table, qsizetype at)
{
    if (at < 0 || at + 2 > table.size())
        return 0;
    return quint16((uchar(table[at]) << 8) | uchar(table[at + 1]));
}
qint16 s16(const QByteArray &table, qsizetype at) { return qint16(u16(table, at)); }
quint32 u32(const QByteArray &table, qsizetype at) { return (quint32(u16(table, at)) << 16) | u16(table, at + 2); }

// The PostScript name of the font (name 6 of its name table), else its family and style.
QByteArray postScriptName(const QRawFont &raw)
{
    const QByteArray name = raw.fontTable("name");
    const int count = u16(name, 2), strings = u16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        const int platform = u16(name, record), id = u16(name, record + 6);
        const int length = u16(name, record + 8), offset = u16(name, record + 10);
        if (id != 6 || strings + offset + length > name.size())
            continue;
        QByteArray out;
        for (int c = 0; c < length; c += platform == 1 ? 1 : 2) {
            const char ch = platform == 1 ? name[strings + offset + c] : char(u16(name, strings + offset + c));
            if (ch > 32 && ch < 127 && !QByteArray("[](){}<>/%").contains(ch))
                out += ch;
        }
        if (!out.isEmpty())
            return out;
    }
    QByteArray out;
    for (QChar c : raw.familyName() + raw.styleName())
        if (c.unicode() > 32 && c.unicode() < 127 && c != QLatin1Char(' '))
            out += char(c.unicode());
    return out.isEmpty() ? QByteArray("Font") : out;
}

// What a face's outlines are written as in the file.
enum class Outlines {
    None,     // drawn as paths: no outlines a file can hold, or a licence that forbids embedding
    TrueType, // glyf: a CIDFontType2 with /FontFile2
    Cff,      // 'CFF ': a CIDFontType0 with /FontFile3 /Subtype /OpenType
};

// The descriptor's /Flags and /ItalicAngle as the face's tables give them.
struct FaceStyle {
    int flags = 32; // nonsymbolic
    double italicAngle = 0;
};

FaceStyle faceStyle(const QRawFont &raw)
{
    const QByteArray post = raw.fontTable("post"), os2 = raw.fontTable("OS/2"), head = raw.fontTable("head");
    FaceStyle style;
    if (post.size() >= 16) {
        style.italicAngle = std::round(qint32(u32(post, 4)) / 65536.0 * 100) / 100;
        if (u32(post, 12) != 0)
            style.flags |= 1; // fixed pitch
    }
    // Serifs: the IBM family class of OS/2 (oldstyle, transitional, modern,
    // clarendon, slab and freeform serifs), else its PANOSE serif style.
    const int familyClass = os2.size() >= 32 ? u16(os2, 30) >> 8 : 0;
    const int panoseFamily = os2.size() >= 34 ? uchar(os2[32]) : 0, panoseSerif = os2.size() >= 34 ? uchar(os2[33]) : 0;
    if ((familyClass >= 1 && familyClass <= 5) || familyClass == 7 ||
        (familyClass == 0 && panoseFamily == 2 && panoseSerif >= 2 && panoseSerif <= 10))
        style.flags |= 2;
    // A face whose character map is the symbol one (platform 3, encoding 0) or
    // whose PANOSE says pictures has characters outside the standard Latin set.
    const QByteArray cmap = raw.fontTable("cmap");
    bool symbolCmap = false;
    for (int i = 0, n = u16(cmap, 2); i < n; ++i)
        symbolCmap = symbolCmap || (u16(cmap, 4 + 8 * i) == 3 && u16(cmap, 6 + 8 * i) == 0);
    if (symbolCmap || panoseFamily == 5)
        style.flags = (style.flags & ~32) | 4;
    const bool italic = style.italicAngle != 0 || (os2.size() >= 64 && (u16(os2, 62) & 1)) ||
                        (head.size() >= 46 && (u16(head, 44) & 2));
    if (italic)
        style.flags |= 64;
    return style;
}

// The tables of a face that its program in the file keeps.
constexpr const char *TrueTypeTables[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "OS/2", "name", "post"};
constexpr const char *CffTables[] = {"CFF ", "head", "hhea", "maxp", "hmtx", "OS/2", "name", "post"};

template <typename T, void (*Destroy)(T *)> struct HbDeleter {
    void operator()(T *p) const { Destroy(p); }
};
using HbFace = std::unique_ptr<hb_face_t, HbDeleter<hb_face_t, hb_face_destroy>>;
using HbBlob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_t, hb_blob_destroy>>;
using HbInput = std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;

QByteArray bytesOf(hb_blob_t *blob)
{
    unsigned int length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    return QByteArray(data, qsizetype(length));
}

// The font program of the glyphs drawn, each under its number in the face (so
// that the pages, the widths and the character map need no second numbering),
// without hinting: a viewer draws the outlines unhinted. Empty when the
// subsetter refuses the face; `whole` then holds the face's tables unsubset.
QByteArray subsetProgram(const QRawFont &raw, Outlines outlines, const QList<quint32> &glyphs, QByteArray &whole)
{
    // Qt hands out a face's tables, not its file: the tables wanted make a file of their own.
    QList<QByteArray> tables;
    HbFace builder(hb_face_builder_create());
    for (const char *tag : outlines == Outlines::Cff ? std::span<const char *const>(CffTables)
                                                     : std::span<const char *const>(TrueTypeTables)) {
        tables.append(raw.fontTable(tag));
        if (tables.last().isEmpty())
            continue;
        HbBlob blob(hb_blob_create(tables.last().constData(), uint(tables.last().size()), HB_MEMORY_MODE_READONLY,
                                   nullptr, nullptr));
        hb_face_builder_add_table(builder.get(), hb_tag_from_string(tag, 4), blob.get());
    }
    HbBlob file(hb_face_reference_blob(builder.get()));
    whole = bytesOf(file.get());
    builder.reset();

    HbFace source(hb_face_create(file.get(), 0));
    HbInput input(hb_subset_input_create_or_fail());
    if (!input)
        return {};
    hb_set_t *set = hb_subset_input_glyph_set(input.get());
    for (quint32 glyph : glyphs)
        hb_set_add(set, glyph);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    HbFace subset(hb_subset_or_fail(source.get(), input.get()));
    if (!subset)
        return {};
    HbBlob program(hb_face_reference_blob(subset.get()));
    return bytesOf(program.get());
}

// The file of the face of this family and style that holds OpenType tables
// (PostScript or TrueType outlines), as the machine's font configuration lists it.
QString openTypeFileOf(const QString &family, const QString &style)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8 *>(style.toUtf8().constData()));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, FC_INDEX, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    QString file;
    for (int i = 0; fonts && file.isEmpty() && i < fonts->nfont; ++i) {
        FcChar8 *path = nullptr, *format = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch ||
            FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const QByteArray kind(reinterpret_cast<const char *>(format));
        if (index == 0 && (kind == "CFF" || kind == "TrueType"))
            file = QString::fromUtf8(reinterpret_cast<const char *>(path));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return file;
}

// The glyphs of a run that Qt drew in one face, as the glyphs of its twin: by
// the character each stands for in the text. False where one stands for none.
bool inTwin(const QRawFont &drawn, const QRawFont &twin, const QString &text, QList<quint32> &glyphs)
{
    QHash<quint32, quint32> twins;
    for (QChar c : text) {
        quint32 from = 0, to = 0;
        int found = 1;
        if (!c.isSurrogate() && drawn.glyphIndexesForChars(&c, 1, &from, &found) && from &&
            twin.glyphIndexesForChars(&c, 1, &to, &found) && to)
            twins.insert(from, to);
    }
    for (quint32 &glyph : glyphs) {
        const auto known = twins.constFind(glyph);
        if (known == twins.constEnd())
            return false;
        glyph = *known;
    }
    return true;
}

// One font program: the file of a face, of which the glyphs drawn are written.
struct Face {
    QString family, style; // of the face as Qt draws it
    QByteArray head;       // and its head table, empty for a face of no OpenType tables
    QRawFont raw;          // at the size it was first met: its tables
    bool twin = false;     // raw is the face's OpenType file, not the file Qt draws from
    Outlines outlines = Outlines::None;
    bool bold = false, italic = false;
    int descriptor = 0, program = 0, toUnicode = 0;
    QHash<quint32, char32_t> unicode; // the character a glyph was drawn for

    bool embedded() const { return outlines != Outlines::None; }
};

// A glyph as the page writes it: the face's glyph (also its code in the
// file's font) and its advance at the font's size in pixels.
struct Glyph {
    quint32 id = 0;
    double advance = 0;
};

// A face at one pixel size: a font of the file, with the advances the layout gives its glyphs.
struct SizedFont {
    Face *face = nullptr;
    QRawFont raw;
    double pixelSize = 0;
    int object = 0;              // 0 for a face drawn as outlines
    int name = 0;                // /F<name>
    QMap<quint32, double> width; // per glyph: thousandths of the size
    QHash<quint32, Glyph> glyphs;

    Glyph glyph(quint32 id)
    {
        auto known = glyphs.constFind(id);
        if (known == glyphs.constEnd()) {
            Glyph g;
            g.id = id;
            QPointF advance;
            raw.advancesForGlyphIndexes(&id, &advance, 1);
            g.advance = advance.x();
            if (object)
                width.insert(id, g.advance * 1000 / pixelSize);
            known = glyphs.insert(id, g);
        }
        return *known;
    }
};

// What a text needs to be written fast: the glyph of each character (none
// where the face has no glyph for it).
struct Shaper {
    QFont font;
    SizedFont *sized = nullptr;
    bool fakeBold = false, fakeItalic = false;
    QHash<char16_t, Glyph> glyphs; // an id of 0 where the face has none
};

// ---- the pages' paint device and engine

// What has been written into the page's content: the state an operator
// draws with. Reset at each page and when a clip is given back.
struct WrittenState {
    double lineWidth = -1;
    int cap = -1, join = -1;
    QByteArray dash = "?";
    qint64 stroke = -1, fill = -1;
    int font = 0; // /F<font> of the texts
    double fontSize = 0;
};

class PdfFile;

class PageEngine : public QPaintEngine {
public:
    explicit PageEngine(PdfFile &file)
        : QPaintEngine(PaintEngineFeatures(AllFeatures) &
                       ~PaintEngineFeatures(PorterDuff | PerspectiveTransform | ObjectBoundingModeGradients |
                                            LinearGradientFill | RadialGradientFill | ConicalGradientFill |
                                            PatternBrush | PatternTransform | AlphaBlend | BlendModes | BrushStroke |
                                            MaskedBrush | RasterOpModes | ConstantOpacity)),
          m_file(file)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Starts a page `height` points high.
    void startPage(double height)
    {
        m_content.resize(0); // keeps the room of the page before
        m_content.reserve(256 * 1024);
        m_written = WrittenState();
        m_clipWritten.reset();
        // Pixels of the layout, y downwards, into points.
        const double scale = 72.0 / Dpi;
        put(m_content, scale, 4);
        m_content += "0 0 ";
        put(m_content, -scale, 4);
        m_content += "0 ";
        put(m_content, height, 3);
        m_content += "cm\n";
    }
    const QByteArray &finishPage()
    {
        if (m_clipWritten)
            m_content += "Q\n";
        m_clipWritten.reset();
        return m_content;
    }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyClipPath) {
            clip(m_transform.map(state.clipPath()), state.clipOperation());
        } else if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            clip(m_transform.map(path), state.clipOperation());
        }
        if (flags & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
    }

    void drawRects(const QRectF *rects, int count) override
    {
        const bool stroke = stroking(), fill = filling();
        if (!stroke && !fill)
            return;
        prepare(stroke, fill);
        for (int i = 0; i < count; ++i) {
            if (m_transform.type() <= QTransform::TxScale) {
                writeRect(m_transform.mapRect(rects[i]));
            } else {
                // Turned: its four corners.
                const QPolygonF corners = m_transform.map(QPolygonF(rects[i]));
                for (int c = 0; c < 4; ++c)
                    writePoint(corners[c], c ? "l\n" : "m\n");
                m_content += "h\n";
            }
        }
        m_content += stroke && fill ? "B\n" : stroke ? "S\n" : "f\n";
    }

    void drawLines(const QLineF *lines, int count) override
    {
        if (!stroking())
            return;
        prepare(true, false);
        for (int i = 0; i < count; ++i) {
            const QLineF l = m_transform.map(lines[i]);
            writePoint(l.p1(), "m ");
            writePoint(l.p2(), "l\n");
        }
        m_content += "S\n";
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (count < 2)
            return;
        const bool stroke = stroking(), fill = mode != PolylineMode && filling();
        if (!stroke && !fill)
            return;
        prepare(stroke, fill);
        for (int i = 0; i < count; ++i)
            writePoint(m_transform.map(points[i]), i ? "l\n" : "m\n");
        if (mode != PolylineMode)
            m_content += "h\n";
        paintOperator(stroke, fill, mode == OddEvenMode);
    }

    void drawPath(const QPainterPath &path) override
    {
        const bool stroke = stroking(), fill = filling();
        if ((!stroke && !fill) || path.isEmpty())
            return;
        prepare(stroke, fill);
        writePath(m_transform.map(path));
        paintOperator(stroke, fill, path.fillRule() == Qt::OddEvenFill);
    }

    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;

private:
    bool stroking() const { return m_pen.style() != Qt::NoPen && m_pen.brush().style() != Qt::NoBrush; }
    bool filling() const { return m_brush.style() != Qt::NoBrush; }

    void clip(const QPainterPath &path, Qt::ClipOperation operation)
    {
        switch (operation) {
        case Qt::NoClip:
            m_clip.reset();
            break;
        case Qt::ReplaceClip:
            m_clip = path;
            break;
        case Qt::IntersectClip:
            m_clip = m_clip ? m_clip->intersected(path) : path;
            break;
        }
        m_clipEnabled = true;
    }

    // Writes the clip when it changed: a clip is given back by restoring the
    // state saved before it, which also forgets what was set inside it.
    void syncClip()
    {
        const std::optional<QPainterPath> wanted = m_clipEnabled ? m_clip : std::nullopt;
        if (wanted == m_clipWritten)
            return;
        if (m_clipWritten) {
            m_content += "Q\n";
            m_written = m_outside;
        }
        if (wanted) {
            m_outside = m_written;
            m_content += "q\n";
            // A box that a text does not fit (the usual clip) as one operator.
            if (isBox(*wanted)) {
                writeRect(wanted->boundingRect());
                m_content += "W n\n";
            } else {
                writePath(*wanted);
                m_content += wanted->fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
            }
        }
        m_clipWritten = wanted;
    }

    void setFill(const QColor &c)
    {
        if (m_written.fill == qint64(c.rgb()))
            return;
        m_written.fill = c.rgb();
        m_content += colour(c.rgb(), false);
    }

    void setStroke()
    {
        const QPen &pen = m_pen;
        const QRgb rgb = pen.color().rgb();
        if (m_written.stroke != qint64(rgb)) {
            m_written.stroke = rgb;
            m_content += colour(rgb, true);
        }
        const double width = pen.widthF();
        if (width != m_written.lineWidth) {
            m_written.lineWidth = width;
            put(m_content, width, 3);
            m_content += "w\n";
        }
        const int cap = pen.capStyle() == Qt::FlatCap ? 0 : pen.capStyle() == Qt::RoundCap ? 1 : 2;
        const int join = pen.joinStyle() == Qt::RoundJoin ? 1 : pen.joinStyle() == Qt::BevelJoin ? 2 : 0;
        if (cap != m_written.cap || join != m_written.join) {
            m_written.cap = cap;
            m_written.join = join;
            m_content += QByteArray::number(cap) + " J " + QByteArray::number(join) + " j\n";
        }
        QByteArray dash = "[] 0 d\n";
        if (pen.style() != Qt::SolidLine) {
            dash = "[";
            const double unit = width > 0 ? width : 1;
            for (double d : pen.dashPattern())
                put(dash, qMax(d * unit, 0.01));
            dash += "] ";
            put(dash, pen.dashOffset() * unit);
            dash += "d\n";
        }
        if (dash != m_written.dash) {
            m_written.dash = dash;
            m_content += dash;
        }
    }

    void prepare(bool stroke, bool fill)
    {
        syncClip();
        if (stroke)
            setStroke();
        if (fill)
            setFill(m_brush.color());
    }

    void paintOperator(bool stroke, bool fill, bool oddEven)
    {
        if (stroke && fill)
            m_content += oddEven ? "B*\n" : "B\n";
        else if (fill)
            m_content += oddEven ? "f*\n" : "f\n";
        else
            m_content += "S\n";
    }

    // Whether the path is one rectangle along the axes.
    static bool isBox(const QPainterPath &path)
    {
        if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo())
            return false;
        for (int i = 1; i < 5; ++i) {
            const QPainterPath::Element &a = path.elementAt(i - 1), &b = path.elementAt(i);
            if (!b.isLineTo() || (a.x != b.x && a.y != b.y))
                return false;
        }
        return QPointF(path.elementAt(0)) == QPointF(path.elementAt(4));
    }

    void writePoint(const QPointF &p, const char *op)
    {
        put(m_content, p.x());
        put(m_content, p.y());
        m_content += op;
    }

    void writeRect(const QRectF &r)
    {
        put(m_content, r.x());
        put(m_content, r.y());
        put(m_content, r.width());
        put(m_content, r.height());
        m_content += "re\n";
    }

    void writePath(const QPainterPath &path)
    {
        int start = -1;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element &e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                if (start >= 0 && QPointF(path.elementAt(start)) == QPointF(path.elementAt(i - 1)))
                    m_content += "h\n";
                writePoint(e, "m\n");
                start = i;
                break;
            case QPainterPath::LineToElement:
                writePoint(e, "l\n");
                break;
            case QPainterPath::CurveToElement:
                for (int k = 0; k < 3 && i + k < path.elementCount(); ++k) {
                    put(m_content, path.elementAt(i + k).x);
                    put(m_content, path.elementAt(i + k).y);
                }
                m_content += "c\n";
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
        }
        if (start >= 0 && QPointF(path.elementAt(start)) == QPointF(path.elementAt(path.elementCount() - 1)))
            m_content += "h\n";
    }

    // Glyphs of one font along a baseline, at the x positions given.
    void writeGlyphs(SizedFont &font, const Shaper *shaper, const Glyph *glyphs, const double *x, int count, double y);

    PdfFile &m_file;
    QByteArray m_content;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    std::optional<QPainterPath> m_clip, m_clipWritten;
    bool m_clipEnabled = false;
    WrittenState m_written, m_outside;
};

// The page the engine paints on: the document's paper at the printer's resolution.
class PageDevice : public QPaintDevice {
public:
    PageDevice(const QPageLayout &layout, PageEngine &engine)
        : m_pixels(layout.fullRectPixels(int(Dpi)).size()), m_mm(layout.fullRect(QPageLayout::Millimeter).size()),
          m_engine(engine)
    {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_pixels.width();
        case PdmHeight:
            return m_pixels.height();
        case PdmWidthMM:
            return qRound(m_mm.width());
        case PdmHeightMM:
            return qRound(m_mm.height());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(Dpi);
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_pixels;
    QSizeF m_mm;
    PageEngine &m_engine;
};

// The file being written: its objects, fonts and images.
class PdfFile {
public:
    PdfFile(QIODevice &device) : m_objects(device)
    {
        m_catalog = m_objects.reserve();
        m_pageTree = m_objects.reserve();
        m_resources = m_objects.reserve();
        m_info = m_objects.reserve();
    }

    PdfObjects &objects() { return m_objects; }

    void addPage(const QByteArray &content, const QSizeF &points)
    {
        const int page = m_objects.reserve(), contents = m_objects.reserve();
        m_objects.stream(contents, QByteArray(), content);
        m_objects.begin(page);
        QByteArray dict = "<< /Type /Page /Parent " + QByteArray::number(m_pageTree) + " 0 R /MediaBox [0 0 ";
        put(dict, points.width(), 3);
        put(dict, points.height(), 3);
        dict += "] /Resources " + QByteArray::number(m_resources) + " 0 R /Contents " + QByteArray::number(contents) +
                " 0 R >>\n";
        m_objects.write(dict);
        m_objects.end();
        m_pages.append(page);
    }

    Shaper &shaperFor(const QFont &font)
    {
        for (const auto &s : m_shapers)
            if (s->font == font)
                return *s;
        auto shaper = std::make_unique<Shaper>();
        shaper->font = font;
        const QRawFont raw = QRawFont::fromFont(font);
        shaper->sized = &sizedFor(raw);
        const Face &face = *shaper->sized->face;
        shaper->fakeBold = font.weight() >= QFont::DemiBold && !face.bold;
        shaper->fakeItalic = font.style() != QFont::StyleNormal && !face.italic;
        m_shapers.push_back(std::move(shaper));
        return *m_shapers.back();
    }

    SizedFont &sizedFor(const QRawFont &raw)
    {
        Face &face = faceFor(raw);
        for (const auto &s : m_sized)
            if (s->face == &face && s->pixelSize == raw.pixelSize())
                return *s;
        auto sized = std::make_unique<SizedFont>();
        sized->face = &face;
        sized->raw = raw;
        if (face.twin) {
            sized->raw = face.raw;
            sized->raw.setPixelSize(raw.pixelSize());
        }
        sized->pixelSize = raw.pixelSize();
        sized->object = face.embedded() ? m_objects.reserve() : 0;
        sized->name = int(m_sized.size()) + 1;
        m_sized.push_back(std::move(sized));
        return *m_sized.back();
    }

    // The image as an object of the file, once for every place it is drawn.
    int imageObject(const QImage &image)
    {
        const auto known = m_images.constFind(image.cacheKey());
        if (known != m_images.constEnd())
            return *known;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        QByteArray pixels;
        pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        int mask = 0;
        if (image.hasAlphaChannel()) {
            const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
            QByteArray levels;
            for (int y = 0; y < alpha.height(); ++y)
                levels.append(reinterpret_cast<const char *>(alpha.constScanLine(y)), alpha.width());
            mask = m_objects.reserve();
            m_objects.stream(mask,
                             "/Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width()) +
                                 " /Height " + QByteArray::number(image.height()) +
                                 " /ColorSpace /DeviceGray /BitsPerComponent 8 ",
                             levels);
        }
        const int object = m_objects.reserve();
        QByteArray entries = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width()) +
                             " /Height " + QByteArray::number(image.height()) +
                             " /ColorSpace /DeviceRGB /BitsPerComponent 8 ";
        if (mask)
            entries += "/SMask " + QByteArray::number(mask) + " 0 R ";
        m_objects.stream(object, entries, pixels);
        m_images.insert(image.cacheKey(), object);
        return object;
    }

    bool finish(const QString &title)
    {
        writeFonts();
        m_objects.begin(m_resources);
        QByteArray resources = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << ";
        for (const auto &s : m_sized)
            if (s->object)
                resources += "/F" + QByteArray::number(s->name) + ' ' + QByteArray::number(s->object) + " 0 R ";
        resources += ">> /XObject << ";
        for (int object : std::as_const(m_images))
            resources += "/Im" + QByteArray::number(object) + ' ' + QByteArray::number(object) + " 0 R ";
        m_objects.write(resources + ">> >>\n");
        m_objects.end();

        m_objects.begin(m_pageTree);
        QByteArray tree = "<< /Type /Pages /Count " + QByteArray::number(m_pages.size()) + " /Kids [";
        for (int page : std::as_const(m_pages))
            tree += QByteArray::number(page) + " 0 R ";
        m_objects.write(tree + "] >>\n");
        m_objects.end();

        m_objects.begin(m_catalog);
        m_objects.write("<< /Type /Catalog /Pages " + QByteArray::number(m_pageTree) + " 0 R >>\n");
        m_objects.end();

        m_objects.begin(m_info);
        m_objects.write("<< /Title " + textString(title) + " /Creator " + textString(QStringLiteral("Tavelka")) +
                        " /CreationDate (D:" +
                        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
                        "Z) >>\n");
        m_objects.end();
        return m_objects.finish(m_catalog, m_info);
    }

private:
    Face &faceFor(const QRawFont &drawn)
    {
        const QByteArray head = drawn.fontTable("head");
        for (const auto &f : m_faces)
            if (f->family == drawn.familyName() && f->style == drawn.styleName() && f->head == head)
                return *f;
        auto face = std::make_unique<Face>();
        face->family = drawn.familyName();
        face->style = drawn.styleName();
        face->head = head;
        face->raw = drawn;
        if (head.isEmpty()) {
            // A face Qt draws from a file of no OpenType tables (a Type 1 font):
            // the machine's OpenType file of the same face stands in for it.
            const QString file = openTypeFileOf(drawn.familyName(), drawn.styleName());
            const QRawFont twin = file.isEmpty() ? QRawFont() : QRawFont(file, drawn.pixelSize());
            if (twin.isValid() && twin.familyName() == drawn.familyName() && !twin.fontTable("head").isEmpty()) {
                face->raw = twin;
                face->twin = true;
            }
        }
        const QRawFont &raw = face->raw;
        const QByteArray os2 = raw.fontTable("OS/2"), tables = raw.fontTable("head");
        const bool metrics = tables.size() >= 54 && raw.fontTable("maxp").size() >= 6 &&
                             raw.fontTable("hhea").size() >= 36 && !raw.fontTable("hmtx").isEmpty();
        // Usage permissions 2 alone: a restricted licence, which allows no embedding.
        const bool restricted = os2.size() >= 10 && (u16(os2, 8) & 0x000F) == 0x0002;
        const QString named = raw.familyName() + QLatin1Char(' ') + raw.styleName();
        if (restricted) {
            qWarning("PDF: huruf %s tidak boleh disematkan (lisensinya melarang); teksnya digambar sebagai garis",
                     qUtf8Printable(named));
        } else if (metrics && !raw.fontTable("glyf").isEmpty() && !raw.fontTable("loca").isEmpty()) {
            face->outlines = Outlines::TrueType;
        } else if (metrics && !raw.fontTable("CFF ").isEmpty()) {
            face->outlines = Outlines::Cff;
        } else {
            qWarning("PDF: huruf %s tidak punya garis bentuk yang dapat disematkan; teksnya digambar sebagai garis",
                     qUtf8Printable(named));
        }
        face->bold = os2.size() >= 6 ? u16(os2, 4) >= 600 : (u16(tables, 44) & 1) != 0;
        face->italic = os2.size() >= 64 ? (u16(os2, 62) & 1) != 0 : (u16(tables, 44) & 2) != 0;
        if (face->embedded()) {
            face->descriptor = m_objects.reserve();
            face->program = m_objects.reserve();
            face->toUnicode = m_objects.reserve();
        }
        m_faces.push_back(std::move(face));
        return *m_faces.back();
    }

    void writeFonts()
    {
        QHash<const Face *, QByteArray> baseFonts;
        for (const auto &face : m_faces) {
            if (!face->embedded())
                continue;
            const QRawFont &raw = face->raw;
            const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea"), os2 = raw.fontTable("OS/2");
            const double unit = 1000.0 / qMax(1, int(u16(head, 18)));

            // Every glyph drawn in any size of the face.
            QSet<quint32> drawn;
            for (const auto &sized : m_sized)
                if (sized->face == face.get())
                    for (auto w = sized->width.keyBegin(); w != sized->width.keyEnd(); ++w)
                        drawn.insert(*w);
            QByteArray whole;
            QByteArray program = subsetProgram(raw, face->outlines, drawn.values(), whole);
            QByteArray baseFont = postScriptName(raw);
            if (program.isEmpty()) {
                qWarning("PDF: huruf %s tidak dapat dipangkas; disematkan utuh", baseFont.constData());
                program = whole;
            } else {
                // A subset's name starts with six capitals of its own.
                QByteArray tag;
                for (int n = face->descriptor, i = 0; i < 6; ++i, n /= 26)
                    tag += char('A' + n % 26);
                baseFont = tag + '+' + baseFont;
            }
            baseFonts.insert(face.get(), baseFont);
            if (face->outlines == Outlines::Cff)
                m_objects.stream(face->program, "/Subtype /OpenType ", program);
            else
                m_objects.stream(face->program, "/Length1 " + QByteArray::number(program.size()) + ' ', program);

            const FaceStyle style = faceStyle(raw);
            QByteArray d = "<< /Type /FontDescriptor /FontName /" + baseFont + " /Flags " +
                           QByteArray::number(style.flags) + " /FontBBox [";
            for (int at : {36, 38, 40, 42})
                put(d, s16(head, at) * unit, 0);
            d += "] /ItalicAngle ";
            put(d, style.italicAngle, 2);
            d += "/Ascent ";
            put(d, s16(hhea, 4) * unit, 0);
            d += "/Descent ";
            put(d, s16(hhea, 6) * unit, 0);
            d += "/CapHeight ";
            put(d, (os2.size() >= 90 ? s16(os2, 88) : s16(hhea, 4)) * unit, 0);
            d += "/StemV 80 " + QByteArray(face->outlines == Outlines::Cff ? "/FontFile3 " : "/FontFile2 ") +
                 QByteArray::number(face->program) + " 0 R >>\n";
            m_objects.begin(face->descriptor);
            m_objects.write(d);
            m_objects.end();

            QMap<quint32, char32_t> byGlyph;
            for (auto u = face->unicode.cbegin(); u != face->unicode.cend(); ++u)
                byGlyph.insert(u.key(), u.value());
            QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo << "
                              "/Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def /CMapName /Adobe-Identity-UCS "
                              "def /CMapType 2 def 1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
            QVector<QPair<quint32, char32_t>> pairs;
            for (auto g = byGlyph.cbegin(); g != byGlyph.cend(); ++g)
                pairs.append({g.key(), g.value()});
            for (qsizetype i = 0; i < pairs.size(); i += 100) {
                const qsizetype n = qMin<qsizetype>(100, pairs.size() - i);
                cmap += QByteArray::number(n) + " beginbfchar\n";
                for (qsizetype j = i; j < i + n; ++j) {
                    cmap += '<';
                    putHex4(cmap, pairs[j].first);
                    cmap += "> <";
                    const QString text = QString::fromUcs4(&pairs[j].second, 1);
                    for (QChar c : text)
                        putHex4(cmap, c.unicode());
                    cmap += ">\n";
                }
                cmap += "endbfchar\n";
            }
            cmap += "endcmap CMapName currentdict /CMap defineresource pop end end\n";
            m_objects.stream(face->toUnicode, QByteArray(), cmap);
        }
        for (const auto &sized : m_sized) {
            if (!sized->face->embedded())
                continue;
            const Face &face = *sized->face;
            const QByteArray &baseFont = baseFonts[&face];
            const int cid = m_objects.reserve();
            m_objects.begin(sized->object);
            m_objects.write("<< /Type /Font /Subtype /Type0 /BaseFont /" + baseFont +
                            " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid) +
                            " 0 R] /ToUnicode " + QByteArray::number(face.toUnicode) + " 0 R >>\n");
            m_objects.end();
            QByteArray widths = "[";
            for (auto w = sized->width.cbegin(); w != sized->width.cend(); ++w) {
                widths += QByteArray::number(w.key()) + " [";
                put(widths, w.value(), 3);
                widths += "] ";
            }
            // The glyph codes of the pages are the face's glyph numbers, which the subset keeps.
            m_objects.begin(cid);
            m_objects.write("<< /Type /Font /Subtype /" +
                            QByteArray(face.outlines == Outlines::Cff ? "CIDFontType0" : "CIDFontType2") +
                            " /BaseFont /" + baseFont +
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                            "/FontDescriptor " +
                            QByteArray::number(face.descriptor) + " 0 R " +
                            QByteArray(face.outlines == Outlines::Cff ? "" : "/CIDToGIDMap /Identity ") + "/DW 0 /W " +
                            widths + "] >>\n");
            m_objects.end();
        }
    }

    PdfObjects m_objects;
    int m_catalog = 0, m_pageTree = 0, m_resources = 0, m_info = 0;
    QVector<int> m_pages;
    std::vector<std::unique_ptr<Face>> m_faces;
    std::vector<std::unique_ptr<SizedFont>> m_sized;
    std::vector<std::unique_ptr<Shaper>> m_shapers;
    QHash<qint64, int> m_images;
};

void PageEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags)
{
    if (image.isNull() || r.isEmpty())
        return;
    const QRect source = sr.toAlignedRect();
    const QImage part = source == image.rect() ? image : image.copy(source);
    const int object = m_file.imageObject(part);
    syncClip();
    const QRectF target = m_transform.mapRect(r);
    m_content += "q ";
    put(m_content, target.width(), 3);
    m_content += "0 0 ";
    put(m_content, -target.height(), 3);
    put(m_content, target.x(), 3);
    put(m_content, target.y() + target.height(), 3);
    m_content += "cm /Im" + QByteArray::number(object) + " Do Q\n";
}

void PageEngine::writeGlyphs(SizedFont &font, const Shaper *shaper, const Glyph *glyphs, const double *x, int count,
                             double y)
{
    if (count == 0)
        return;
    syncClip();
    setFill(m_pen.color());
    if (!font.object) {
        // A font whose program cannot be written: its glyphs as outlines.
        QPainterPath outlines;
        for (int i = 0; i < count; ++i)
            outlines.addPath(font.raw.pathForGlyph(glyphs[i].id).translated(x[i], y));
        writePath(m_transform.map(outlines));
        m_content += "f\n";
        return;
    }
    const bool bold = shaper && shaper->fakeBold, italic = shaper && shaper->fakeItalic;
    m_content += "BT ";
    // The font is part of the graphics state: set when it changes.
    if (m_written.font != font.name || m_written.fontSize != font.pixelSize) {
        m_written.font = font.name;
        m_written.fontSize = font.pixelSize;
        m_content += "/F" + QByteArray::number(font.name) + ' ';
        put(m_content, font.pixelSize);
        m_content += "Tf ";
    }
    if (bold) {
        // A face without a bold one of its own: its outlines drawn thicker.
        setStroke();
        m_content += "2 Tr ";
        put(m_content, font.pixelSize / 30);
        m_content += "w ";
        m_written.lineWidth = font.pixelSize / 30;
    }
    // Text space: glyphs upright in the page's downward y, leaning when slanted, under the painter's transform.
    const QTransform &t = m_transform;
    const double slant = italic ? 0.3 : 0;
    const QPointF origin = t.map(QPointF(x[0], y));
    if (t.type() == QTransform::TxNone || t.type() == QTransform::TxTranslate) {
        m_content += italic ? "1 0 0.3 -1 " : "1 0 0 -1 ";
    } else {
        for (double v : {t.m11(), t.m12(), slant * t.m11() - t.m21(), slant * t.m12() - t.m22()})
            put(m_content, v, 4);
    }
    put(m_content, origin.x(), 4);
    put(m_content, origin.y(), 4);
    m_content += "Tm ";
    const qsizetype runStart = m_content.size();
    bool adjusted = false;
    m_content += "[<";
    double pen = x[0];
    for (int i = 0; i < count; ++i) {
        if (i > 0 && std::abs(x[i] - pen) > 0.005) {
            // Where the layout does not place the glyph at the advance before it.
            m_content += "> ";
            put(m_content, (pen - x[i]) * 1000 / font.pixelSize, 2);
            m_content += '<';
            adjusted = true;
        }
        putHex4(m_content, glyphs[i].id);
        pen = x[i] + glyphs[i].advance;
    }
    if (adjusted) {
        m_content += ">] TJ";
    } else {
        m_content.remove(runStart, 1);
        m_content += "> Tj";
    }
    if (bold)
        m_content += " 0 Tr";
    m_content += " ET\n";
}

void PageEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    const QString text = textItem.text();
    if (text.isEmpty() || !stroking())
        return;
    Shaper &shaper = m_file.shaperFor(textItem.font());
    SizedFont &font = *shaper.sized;
    // Latin text needs no shaping: each character is a glyph of the face with
    // its own advance, found once per character.
    bool simple = font.object && !(textItem.renderFlags() & QTextItem::RightToLeft);
    QVarLengthArray<Glyph, 64> glyphs;
    QVarLengthArray<double, 64> x;
    double pen = p.x();
    for (qsizetype i = 0; simple && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 || c >= 0x0300) {
            simple = false;
            break;
        }
        auto known = shaper.glyphs.constFind(c);
        if (known == shaper.glyphs.constEnd()) {
            const QChar ch(c);
            quint32 id = 0;
            int found = 1;
            font.raw.glyphIndexesForChars(&ch, 1, &id, &found);
            known = shaper.glyphs.insert(c, id ? font.glyph(id) : Glyph());
            if (id && !font.face->unicode.contains(id))
                font.face->unicode.insert(id, c);
        }
        if (!known->id) {
            simple = false;
            break;
        }
        glyphs.append(*known);
        x.append(pen);
        pen += known->advance;
    }
    if (simple) {
        // A justified line spreads its room over its spaces.
        const double room = textItem.width() - (pen - p.x());
        if (std::abs(room) > 0.01) {
            const qsizetype spaces = text.count(QLatin1Char(' '));
            const qsizetype gaps = spaces ? spaces : qMax<qsizetype>(1, text.size() - 1);
            double shift = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                x[i] += shift;
                if (!spaces || text[i] == QLatin1Char(' '))
                    shift += room / gaps;
            }
        }
        writeGlyphs(font, &shaper, glyphs.constData(), x.constData(), int(glyphs.size()), p.y());
        return;
    }
    // Any other text is laid out on one line as Qt lays it out, a run of glyphs per font.
    QTextLayout layout(text, textItem.font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(textItem.renderFlags() & QTextItem::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(qreal(0x01000000));
    layout.endLayout();
    if (!line.isValid())
        return;
    for (const QGlyphRun &run : line.glyphRuns()) {
        SizedFont *runFont = &m_file.sizedFor(run.rawFont());
        QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        SizedFont asDrawn;
        if (runFont->face->twin && !inTwin(run.rawFont(), runFont->raw, text, ids)) {
            // A glyph of no character of its own: the run as Qt draws it, in outlines.
            asDrawn.face = runFont->face;
            asDrawn.raw = run.rawFont();
            asDrawn.pixelSize = run.rawFont().pixelSize();
            runFont = &asDrawn;
        }
        QVarLengthArray<Glyph, 64> runGlyphs;
        QVarLengthArray<double, 64> at;
        for (qsizetype i = 0; i < ids.size() && i < positions.size(); ++i) {
            runGlyphs.append(runFont->glyph(ids[i]));
            at.append(p.x() + positions[i].x());
        }
        // The characters of the run, for copying the text out of the file.
        for (QChar c : text) {
            quint32 id = 0;
            int found = 1;
            if (runFont->object && !c.isSurrogate() && runFont->raw.glyphIndexesForChars(&c, 1, &id, &found) && id &&
                !runFont->face->unicode.contains(id))
                runFont->face->unicode.insert(id, c.unicode());
        }
        const double baseline = positions.isEmpty() ? 0 : positions.first().y() - line.ascent();
        writeGlyphs(*runFont, runFont->face == font.face ? &shaper : nullptr, runGlyphs.constData(), at.constData(),
                    int(runGlyphs.size()), p.y() + baseline);
    }
}

} // namespace

bool writePdfDocument(QIODevice &device, const Document &doc, const Progress &progress)
{
    PdfFile file(device);
    PageEngine engine(file);
    const QPageLayout layout = pageLayout(doc);
    const QSizeF points = layout.fullRect(QPageLayout::Point).size();
    PageDevice page(layout, engine);
    const double k = Dpi / 25.4;
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (!file.objects().ok() || (progress && !progress(p, doc.pageCount())))
            return false;
        engine.startPage(points.height());
        paintPage(painter, doc, p, k);
        file.addPage(engine.finishPage(), points);
    }
    painter.end();
    return file.finish(doc.title);
}

} // namespace platform::report
