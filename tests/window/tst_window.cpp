// The window as designed: geometry, captions, colours, tab order, and the "Meny:" buttons.
#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "toolkit/back_colour.h"
#include "toolkit/buttons.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// The width a line edit shows its text in: its contents inside the frame and the text margins,
// less the two pixels that Qt 6 keeps on either side of the text.
int VisibleTextWidth(QLineEdit& edit) {
    // QLineEdit::initStyleOption is protected, so the option is filled by hand; the style works
    // out the contents from its rectangle and line width.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // Contents 107 pixels wide with no text margins leave 107 - 4 = 103 for the text.
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * 2;
}

} // namespace

// Each test runs on a window of its own, opened by init and destroyed by cleanup, while the
// fixture f lasts as long as the test object. Controls are reached by their design names: WidgetOf
// gives the Qt widget, for geometry, pixels and input, and Get the toolkit control, for values set
// or read as the program does.
class TestWindow : public QObject {
    Q_OBJECT

    WindowFixture f;

private slots:
    void init() { f.Open(); }
    void cleanup() { f.window.reset(); }

    void windowHasItsCaptionAndFixedClientArea() {
        QWidget* window = f.window->AsForm().Window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Spektrova v1.0"));
        QCOMPARE(window->size(), QSize(569, 345));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    // The icon is looked up once the first picture is on the screen.
    void windowHasItsIconOnceShown() {
        // The icon may come after init has returned, so this polls instead of checking once.
        QTRY_VERIFY(!f.window->AsForm().Window()->windowIcon().isNull());
    }

    // Positions in twips from the design, 15 to the pixel, relative to the enclosing frame.
    void controlsSitWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("frameCurColor") << "frameCurColor" << QRect(0, 0, 393, 209);
        QTest::newRow("Conversioni") << "Conversioni" << QRect(400, 152, 169, 193);
        QTest::newRow("sldRed") << "sldRed" << QRect(8, 16, 241, 17);
        QTest::newRow("lblBlueLbl sits lower") << "lblBlueLbl" << QRect(256, 66, 33, 17);
        QTest::newRow("picCurColor") << "picCurColor" << QRect(8, 112, 377, 49);
        // Both swatch rows fit a grid of five to a row, counted from 0, with steps of 48 and 16
        // pixels from (8, 24). Swatch 14 is row 2, column 4: x = 8 + 4 * 48 = 200, y = 24 + 2 * 16
        // = 56. At 49 x 17 neighbours overlap by one pixel.
        QTest::newRow("swatch 7: column 2, row 1") << "picFavorite(7)" << QRect(104, 40, 49, 17);
        QTest::newRow("swatch 14") << "picFavorite(14)" << QRect(200, 56, 49, 17);
        QTest::newRow("decColor") << "decColor" << QRect(48, 80, 113, 19);
        QTest::newRow("avsluta") << "avsluta" << QRect(8, 16, 73, 49);
    }
    void controlsSitWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QCOMPARE(f.WidgetOf(name.toUtf8().constData())->geometry(), pixels);
    }

    void unseenControlsLieBelowTheirFrame_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("HexColor") << "HexColor";
        QTest::newRow("txtNumChars") << "txtNumChars";
        QTest::newRow("lblNumberSizeLbl") << "lblNumberSizeLbl";
    }
    void unseenControlsLieBelowTheirFrame() {
        QFETCH(QString, name);
        QWidget* widget = f.WidgetOf(name.toUtf8().constData());
        // Qt calls a widget visible even when its parent clips it away entirely, so these controls
        // count as shown while their top, at or below the frame's height, keeps every pixel of
        // them out of sight.
        QVERIFY(widget->isVisible());
        QVERIFY(widget->geometry().top() >= widget->parentWidget()->height());
    }

    void captionsAndTextsAreTheDesignedOnes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("frame") << "frameCurColor"
                               << "Sök färg:";
        // What is compared is the text the widget holds, here with a single ampersand.
        QTest::newRow("doubled ampersand") << "Label3"
                                           << "LONG &";
        QTest::newRow("four blanks") << "Label2"
                                     << "HEX    #";
        QTest::newRow("error label") << "Label10"
                                     << "ETT FEL UPPSTOD";
        QTest::newRow("mode caption") << "Label6"
                                      << "FÅNGA FÄRG";
        QTest::newRow("check box") << "chkCapture"
                                   << "Fånga";
        QTest::newRow("push button") << "cmdRandom"
                                     << "Slumpa färg";
        QTest::newRow("unseen field") << "HexColor"
                                      << "000000";
    }
    void captionsAndTextsAreTheDesignedOnes() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QWidget* widget = f.WidgetOf(name.toUtf8().constData());
        // Which property holds the caption depends on the kind of widget. A widget of none of
        // these kinds leaves the text empty, which fails the comparison, as no row expects an
        // empty text.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            text = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        QCOMPARE(text, shown);
    }

    // Every code that ordinary use puts into a field fits its designed width whole, in the font
    // that the field really gets, and is shown from its first character.
    void codesFitTheirFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Hex code of white") << "txtHexValue"
                                           << "#FFFFFF";
        QTest::newRow("Html code of white") << "txtHtmlValue"
                                            << "#FFFFFF";
        // Packed colours keep blue in the highest of three bytes, so navy is 0x800000 = 8388608,
        // written here with a leading zero.
        QTest::newRow("Long of navy, eight digits") << "txtLongValue"
                                                    << "&08388608";
        QTest::newRow("Long with nine digits") << "txtLongValue"
                                               << "&016777215";
        QTest::newRow("VB literal of white") << "txtVbValue"
                                             << "&H00FFFFFF&";
        // The high bit marks a system colour and the low byte is its number: 0x18 is 24.
        QTest::newRow("VB system colour 24") << "txtVbValue"
                                             << "&H80000018&";
        // Read from the right, the bytes are red 0x0A, green 0x14 and blue 0x1E.
        QTest::newRow("VB literal of dark blue") << "txtVbValue"
                                                 << "&H001E140A&";
        QTest::newRow("QB colour 15") << "txtVbQbValue"
                                      << "Qb färg(15)";
        QTest::newRow("packed white") << "decColor"
                                      << "16777215";
    }
    void codesFitTheirFields() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* edit = qobject_cast<QLineEdit*>(f.WidgetOf(name.toUtf8().constData()));
        // QFontInfo tells which font was really matched, not the one asked for. With some other
        // fallback font the widths measured below would say nothing about the design.
        const QString family = QFontInfo(edit->font()).family();
        QVERIFY2(family == QStringLiteral("Liberation Sans") ||
                     family == QStringLiteral("Microsoft Sans Serif"),
                 qPrintable(family));
        f.Get<TextField>(name.toUtf8().constData())->SetText(text);
        const int shown = VisibleTextWidth(*edit);
        const int needed = QFontMetrics(edit->font()).horizontalAdvance(text);
        QVERIFY2(needed <= shown, qPrintable(u"%1 px for %2 px"_s.arg(needed).arg(shown)));
        // A QLineEdit settles its horizontal scroll while painting, so it has to be painted once
        // before it is asked which character stands at the left.
        edit->grab();
        // The point is the left end of the visible text, taken as centred in the field: 113 wide
        // with 103 shown gives x = 56 - 51 = 5. A field scrolled to the end of its text would
        // answer with a later position than 0.
        QCOMPARE(edit->cursorPositionAt(QPoint(edit->width() / 2 - shown / 2, edit->height() / 2)),
                 0);
    }

    // Inside every frame, wherever no control lies, the window shows the frame's back colour,
    // also between the frame's top line and its first row of controls at 16 pixels: the line
    // runs through the caption, above them. Check boxes and option buttons show it too.
    void framesShowTheirBackColour_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"frameCurColor", "frameOptions", "frameFavorites", "Conversioni", "Frame2", "Frame1"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void framesShowTheirBackColour() {
        QFETCH(QString, name);
        const QColor back(0xE0, 0xE0, 0xE0);
        QWidget* frame = f.WidgetOf(name.toUtf8().constData());
        const QImage image = frame->grab().toImage();
        // For a frame of 393 x 209 the lower part covers x 2 to 390 and y 18 to 206, and the strip
        // beside the caption x 262 to 390 and y 10 to 17. Both stay clear of the frame's outermost
        // pixels, where its border is drawn.
        const int width = frame->width();
        // Below the caption across the whole frame; beside it, right of where captions end.
        QRegion open = QRegion(2, 18, width - 4, frame->height() - 20) +
                       QRegion(width * 2 / 3, 10, width / 3 - 2, 8);
        // Direct children only: their geometry is in the frame's own coordinates, as the image is,
        // whereas a deeper widget's is relative to its own parent.
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            open -= child->geometry();
        // Counts the pixels compared, so that a frame whose controls left no open area can't pass
        // without anything having been looked at.
        int checked = 0;
        // The rectangles of a QRegion don't overlap, so no pixel is counted twice. Their bottom
        // and right are the last row and column inside, hence the <= in both loops.
        for (const QRect& part : open) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x, ++checked) {
                    if (image.pixelColor(x, y) != back)
                        QFAIL(qPrintable(
                            u"%1 at %2, %3"_s.arg(image.pixelColor(x, y).name()).arg(x).arg(y)));
                }
            }
        }
        QVERIFY(checked > 100);
        // Looks down one column well to the right of the caption, x = 327 in a frame 393 wide, for
        // a pixel in the top ten rows that differs from the back colour.
        bool line = false;
        for (int y = 0; y < 10; ++y)
            line = line || image.pixelColor(width * 5 / 6, y) != back;
        QVERIFY2(line, "no top line above the controls");
        for (const QWidget* child : frame->findChildren<QAbstractButton*>()) {
            // Push buttons draw a face of their own, so only check boxes and option buttons are
            // held to the frame's colour.
            if (qobject_cast<const QPushButton*>(child))
                continue;
            // Near the right end at mid-height, past the indicator and the caption, where only the
            // background shows.
            const QPoint beyondCaption(child->geometry().right() - 1,
                                       child->geometry().center().y());
            QCOMPARE(image.pixelColor(beyondCaption), back);
        }
    }

    void errorLabelStartsHidden() { QVERIFY(!f.Get<Label>("Label10")->Visible()); }

    void systemBackColoursShowTheDesktopColour() {
        // Entries are found by the low byte of a system colour: 0x80000005 reads entry 5 and
        // 0x80000014 entry 20. They are set before the swatch is written, so that the write finds
        // them.
        f.platform.systemColours.colours[20] = 0x123456;
        f.platform.systemColours.colours[5] = 0x00ABCDEF;
        Label* swatch = f.Get<Label>("lblR1");
        swatch->SetBackColour(static_cast<PackedColour>(0x80000005u));
        // Entries are packed with red lowest, so 0x00ABCDEF appears as red EF, green CD, blue AB.
        QCOMPARE(swatch->Widget()->palette().color(QPalette::Window), QColor(0xEF, 0xCD, 0xAB));
        QCOMPARE(ScreenColour(static_cast<PackedColour>(0x80000014u), f.platform.systemColours),
                 QColor(0x56, 0x34, 0x12));
    }

    // A three-dimensional border is sunken: dark above and left, light below and right, never
    // a line in the text colour (white on this label).
    void modeCaptionHasASunkenBorder() {
        const QImage image = f.WidgetOf("Label6")->grab().toImage();
        const int middle = image.height() / 2;
        // The shades are compared with the label's middle, not with fixed colours, so the test
        // holds for whatever shades the style draws its border in.
        const int inside = QColor(image.pixel(image.width() / 2, middle)).lightness();
        QVERIFY(QColor(image.pixel(0, middle)).lightness() < inside);
        QVERIFY(QColor(image.pixel(image.width() - 1, middle)).lightness() > inside);
        QVERIFY(QColor(image.pixel(0, 0)) != QColor(Qt::white));
    }

    void labelWithDefaultColoursShowsTheButtonColours() {
        f.platform.systemColours.colours[15] = 0x00C0FFEE;
        f.platform.systemColours.colours[18] = 0x00123456;
        // Reopened so that the labels are built with the entries just set; the window from init
        // was made before them.
        f.Reopen();
        const QPalette palette = f.WidgetOf("lblNumberSizeLbl")->palette();
        QCOMPARE(palette.color(QPalette::Window), QColor(0xEE, 0xFF, 0xC0));
        QCOMPARE(palette.color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
    }

    void tabVisitsTheControlsInTheirOrder() {
        // An option group is a single tab stop, at its selected button. With optHtm selected it
        // alone stands for the group, between hLite and txtVbQbValue.
        f.Get<OptionButton>("optHtm")->SetValue(true);
        QStringList expected;
        for (const char* name :
             {"txtHexValue", "txtNumChars",  "txtLongValue", "decRed",      "decGreen",
              "decBlue",     "hexRed",       "hexGreen",     "hexBlue",     "decColor",
              "txtVbValue",  "txtHtmlValue", "sldRed",       "sldGreen",    "sldBlue",
              "hLite",       "optHtm",       "txtVbQbValue", "chkAutoCopy", "chkCapture",
              "cmdRandom",   "HexColor",     "avsluta",      "minimera",    "txtHexValue"})
            expected << QString::fromUtf8(name);
        f.Get<TextField>("txtHexValue")->SetFocus();
        QStringList visited{f.ActiveName()};
        // The start is already noted, so the 25 names take 24 presses; the last must wrap round to
        // txtHexValue.
        for (int i = 1; i < expected.size(); ++i) {
            // The focused widget is asked for anew each time, as the key has to go to whichever
            // control the last press reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << f.ActiveName();
        }
        QCOMPARE(visited, expected);
    }

    void tabVisitsTheOptionGroupAtTheSelectedButton() {
        f.Get<OptionButton>("optHex")->SetValue(true);
        f.Get<TextField>("txtHexValue")->SetFocus();
        // With optHex selected the group comes straight after txtHexValue, not after hLite as with
        // optHtm: the selected button decides where in the order the group is visited. Shift+Tab
        // must lead back the same way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.ActiveName(), QStringLiteral("optHex"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.ActiveName(), QStringLiteral("txtHexValue"));
    }

    // Across the frame the options read Long, Hex, Html, Visual Basic; their tab numbers don't.
    void arrowKeysWalkTheCodeOptionsAcrossTheFrame() {
        f.Get<OptionButton>("optHex")->SetValue(true);
        f.Get<OptionButton>("optHex")->SetFocus();
        QStringList selected;
        // Four presses go once round the four options: from optHex to the right, past the last one
        // to optDecimal at the left, and back to optHex.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            selected << f.ActiveName();
            // An arrow key has to select the option as well as move the focus to it.
            QVERIFY(f.Get<OptionButton>(f.ActiveName().toUtf8().constData())->Value());
        }
        QCOMPARE(selected, QStringList({QStringLiteral("optHtm"), QStringLiteral("OptVB"),
                                        QStringLiteral("optDecimal"), QStringLiteral("optHex")}));
    }

    void minimeraMinimisesAndChangesNothingElse() {
        const QString hex = f.Get<TextField>("txtHexValue")->Text();
        QTest::mouseClick(f.WidgetOf("minimera"), Qt::LeftButton);
        // A window system may minimise with a delay, so the state is polled for.
        QTRY_VERIFY(f.window->AsForm().Window()->isMinimized());
        QCOMPARE(f.Get<TextField>("txtHexValue")->Text(), hex);
    }

    void avslutaClosesTheWindow() {
        QTest::mouseClick(f.WidgetOf("avsluta"), Qt::LeftButton);
        // Checked without waiting, so the window has to be hidden by the time the click has been
        // handled. The fixture still holds the window object, which keeps it there to be asked.
        QVERIFY(!f.window->AsForm().Window()->isVisible());
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
