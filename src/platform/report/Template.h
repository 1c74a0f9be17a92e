#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <memory>
#include <stdexcept>

namespace platform::report {

// A template that cannot be read or filled. The text names the template and
// the element (and its line) so that whoever maintains the template finds it.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// One piece of a text: a literal or one [...] expression.
struct Expr {
    enum class Kind { Literal, Field, Page, TotalPages, Line, Date, Time, Sum, Count };
    Kind kind = Kind::Literal;
    QString literal;
    int ref = -1;   // Field, Sum: index into Template::fields
    int slot = -1;  // Sum, Count: the aggregate slot
    QString format; // display format written after "|" inside the brackets
};

// A text with expressions, as written in the template.
struct TextExpr {
    QVector<Expr> parts;
    bool isEmpty() const { return parts.isEmpty(); }
    bool usesTotalPages() const;
};

// A field that the template reads: `dataset."field"`.
struct FieldRef {
    QString dataset;
    QString field;
    QString element; // where it is written, for messages
    int line = 0;
};

struct Item {
    enum class Kind { Text, Line, Frame, Picture, CheckBox, BarCode };
    Kind kind = Kind::Text;
    QRectF rect;   // millimetres, relative to the band's top left corner
    TextExpr text; // the text, the check box's condition, the bar code's data
    QString format;
    QString fontFamily;
    double fontSize = 10;
    bool bold = false, italic = false, underline = false;
    int alignment = 0; // Qt::Alignment
    bool wrap = true;
    bool border = false;
    double lineWidth = 0.2; // millimetres
    QMarginsF padding;      // Text: the inner margin between its box and its text, millimetres
    QImage picture;
    int symbology = 0; // bar code type
    int line = 0;
};

enum class BandKind {
    ReportTitle,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    MasterData,
    GroupFooter,
    Summary,
    PageFooter
};

struct Band {
    BandKind kind = BandKind::MasterData;
    double height = 0;  // millimetres
    QString dataset;    // MasterData: the dataset whose rows it prints
    TextExpr condition; // GroupHeader: a new group starts when its value changes
    bool startNewPage = false;
    bool printOnFirstPage = true; // PageHeader
    QVector<Item> items;
    int line = 0;
};

struct PageSetup {
    QSizeF paper{210, 297}; // millimetres, portrait
    bool landscape = false;
    QMarginsF margins{10, 10, 10, 10};
    QSizeF size() const { return landscape ? paper.transposed() : paper; }
};

// The inner margin of a text unless its template or the text itself says
// otherwise: 1 mm at the sides and 0.3 mm at the top and bottom, so that the
// text of a bordered cell stands clear of the lines.
constexpr double DefaultPaddingSides = 1.0;
constexpr double DefaultPaddingEnds = 0.3;

struct Template {
    QString name; // the file name, for messages
    PageSetup page;
    QVector<Band> bands; // in file order
    QVector<FieldRef> fields;
    int aggregateSlots = 0;

    const Band *band(BandKind kind) const;
    QVector<const Band *> bandsOf(BandKind kind) const;
};

// The error of one element of a template, naming the template, the element and its line.
ReportError elementError(const QString &templateName, const QString &element, int line, const QString &what);

// Reads a template. `folder` is where its pictures are found. Throws ReportError.
std::shared_ptr<const Template> parseTemplate(const QByteArray &xml, const QString &name, const QString &folder);
// Reads a template file. Throws ReportError.
std::shared_ptr<const Template> loadTemplate(const QString &path);

} // namespace platform::report
