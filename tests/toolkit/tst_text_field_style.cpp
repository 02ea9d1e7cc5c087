// A text field's frame copied from a kept picture shows exactly the pixels the style draws in
// place, whatever state, size and colours the fields take in turn.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTest>

#include "toolkit/text_field_style.h"

using namespace lumivik;

namespace {

struct FrameCase {
    QSize size{65, 19};
    QStyle::State state = QStyle::State_Enabled;
    QColor base = Qt::white;
    QColor beneath{224, 224, 224};
    qreal scale = 1;
};

// Draws the frame at (7, 5) on an image of the colour beneath, through the given style.
QImage Drawn(const QStyle& style, const FrameCase& frame, const QWidget& field) {
    QImage image(frame.size + QSize(20, 14), QImage::Format_RGB32);
    image.fill(frame.beneath);
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = QRect(QPoint(7, 5), frame.size);
    option.state = frame.state;
    option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    QPainter painter(&image);
    painter.scale(frame.scale, frame.scale);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(FrameCase)

class TestTextFieldStyle : public QObject {
    Q_OBJECT

    // One field for all the rows, so that its colours keep their identity from row to row
    // unless a row changes them.
    QWidget parent_;
    QLineEdit* field_ = new QLineEdit(&parent_);

    static void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
        if (widget.palette().color(role) == colour)
            return;
        QPalette palette = widget.palette();
        palette.setColor(role, colour);
        widget.setPalette(palette);
    }

private slots:
    // The rows run in turn on one kept set of pictures: each differs from the one before in one
    // thing, so a picture kept for the wrong case would show.
    void theCopiedFrameIsTheDrawnFrame_data() {
        QTest::addColumn<FrameCase>("frame");
        FrameCase frame;
        QTest::newRow("enabled") << frame;
        frame.state |= QStyle::State_HasFocus;
        QTest::newRow("focused") << frame;
        frame.state = QStyle::State_None;
        QTest::newRow("disabled") << frame;
        frame.state = QStyle::State_Enabled | QStyle::State_ReadOnly;
        QTest::newRow("read-only") << frame;
        frame.state = QStyle::State_Enabled;
        frame.size = QSize(113, 19);
        QTest::newRow("wider") << frame;
        frame.size = QSize(113, 24);
        QTest::newRow("taller") << frame;
        frame.base = QColor(255, 255, 192);
        QTest::newRow("another base colour") << frame;
        frame.beneath = QColor(0, 0, 128);
        QTest::newRow("another colour beneath") << frame;
        frame.scale = 1.5;
        QTest::newRow("scaled painter") << frame;
    }
    void theCopiedFrameIsTheDrawnFrame() {
        QFETCH(FrameCase, frame);
        SetColour(parent_, parent_.backgroundRole(), frame.beneath);
        SetColour(*field_, QPalette::Base, frame.base);
        const QImage expected = Drawn(*QApplication::style(), frame, *field_);
        for (int time : {1, 2})
            QVERIFY2(Drawn(TextFieldStyle::Shared(), frame, *field_) == expected,
                     time == 1 ? "first drawing" : "copied from the kept picture");
    }
};

QTEST_MAIN(TestTextFieldStyle)
#include "tst_text_field_style.moc"
