#include "services/Program.h"

#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <clocale>

namespace {

// The program's icon: a gold "T" on the office's blue, drawn at each size.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x4f, 0x6f));
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(size * 3 / 4);
        p.setFont(font);
        p.setPen(QColor(0xf2, 0xc2, 0x3b));
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("T"));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

Program::Program(int &argc, char **argv) : platform::ui::Application(argc, argv)
{
    // Qt's application object has just set the C library's locale from the
    // desktop's. Under an Indonesian desktop C functions that print numbers
    // (the workbook library's cell values and page margins) would write a
    // decimal comma that a spreadsheet refuses; numbers the C library writes
    // or reads take a decimal point. The clerk's formats are QLocale's below,
    // and the desktop's other categories (messages, dates, sorting) stay.
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(QStringLiteral("Sim Tavelka Bentaran"));
    setApplicationDisplayName(QStringLiteral("Sim Tavelka Bentaran"));
    setOrganizationName(QStringLiteral("Kota Bentaran"));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    setWindowIcon(programIcon());
    if (m_qtTexts.load(QStringLiteral(":/translations/qt_id.qm"))) // compiled into the program
        installTranslator(&m_qtTexts);
}
