#include "ReturnFixture.h"

#include "returns/Upendataanhotel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWheelEvent>

using testsupport::child;

namespace {

// The mouse wheel over the boxes of a return window whose form is taller
// than the window, as a clerk scrolls it.
class FormWheelTest : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        addTaxpayer({1001, "3", "HTL1"});
        main->resize(1024, 480); // a form longer than the window
    }

    // Turns the wheel `steps` notches towards the clerk over the middle of the box.
    static void wheelDown(QWidget *box, int steps)
    {
        const QPointF middle = QRectF(box->rect()).center();
        for (int i = 0; i < steps; ++i) {
            QWheelEvent notch(middle, box->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &notch);
        }
    }
    static QString valueOf(QWidget *box)
    {
        if (auto *list = qobject_cast<QComboBox *>(box))
            return list->currentText();
        return static_cast<QAbstractSpinBox *>(box)->text();
    }
};

TEST_F(FormWheelTest, ABoxTheClerkIsNotInScrollsTheFormAndOneClickedIntoTakesTheWheel)
{
    auto *w = open<TFormPendataanHotel>("PajakHotel", "FormPendataanHotel");
    proses(w, 1001, 2024, 5);
    auto *kas = child<QComboBox>(w, QStringLiteral("cxDBComboBox4"));
    kas->setCurrentText(QStringLiteral("K"));
    auto *scroll = child<QScrollArea>(w, QStringLiteral("ScrollBox1"));
    QScrollBar *bar = scroll->verticalScrollBar();
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0) << "the form does not scroll";

    // Qt hands the keyboard to a box that takes it by the wheel before anyone
    // else sees the wheel: no box of the window takes it so.
    const auto boxes = w->findChildren<QWidget *>();
    for (QWidget *box : boxes)
        if (qobject_cast<QComboBox *>(box) || qobject_cast<QAbstractSpinBox *>(box))
            EXPECT_NE(box->focusPolicy(), Qt::WheelFocus) << box->objectName().toStdString();

    // "Kas" and the month of the period, the keyboard in the number field.
    for (const char *name : {"cxDBComboBox4", "datebulan"}) {
        SCOPED_TRACE(name);
        auto *box = child<QWidget>(w, QString::fromLatin1(name));
        child<QWidget>(w, QStringLiteral("enopok"))->setFocus();
        scroll->ensureWidgetVisible(box);
        bar->setValue(qMin(bar->value(), bar->maximum() / 2));
        const int scrolled = bar->value();
        const QString before = valueOf(box);
        wheelDown(box, 3);
        EXPECT_EQ(valueOf(box), before);
        EXPECT_GT(bar->value(), scrolled);
    }
    EXPECT_EQ(kas->currentText(), QStringLiteral("K"));

    // Clicked into, the box takes the wheel and the form stays.
    QTest::mouseClick(kas, Qt::LeftButton);
    kas->hidePopup();
    ASSERT_TRUE(kas->hasFocus());
    const int scrolled = bar->value();
    wheelDown(kas, 1);
    EXPECT_EQ(kas->currentText(), QStringLiteral("R"));
    EXPECT_EQ(bar->value(), scrolled);
}

} // namespace
