// The window as designed: geometry, captions, colours, tab order, and the "Meny:" buttons.
#include "window/toolkit/back_colour.h"
#include "window/toolkit/buttons.h"
#include "window/toolkit/static_controls.h"
#include "window/toolkit/text_field.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace lumivik;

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
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowIcon().isNull());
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
        QVERIFY(widget->isVisible());
        QVERIFY(widget->geometry().top() >= widget->parentWidget()->height());
    }

    void captionsAndTextsAreTheDesignedOnes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("frame") << "frameCurColor"
                               << "Sök färg:";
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

    void errorLabelStartsHidden() { QVERIFY(!f.Get<Label>("Label10")->Visible()); }

    void systemBackColoursShowTheDesktopColour() {
        f.platform.systemColours.colours[20] = 0x123456;
        f.platform.systemColours.colours[5] = 0x00ABCDEF;
        Label* swatch = f.Get<Label>("lblR1");
        swatch->SetBackColour(static_cast<PackedColour>(0x80000005u));
        QCOMPARE(swatch->Widget()->palette().color(QPalette::Window), QColor(0xEF, 0xCD, 0xAB));
        QCOMPARE(ScreenColour(static_cast<PackedColour>(0x80000014u), f.platform.systemColours),
                 QColor(0x56, 0x34, 0x12));
    }

    // A three-dimensional border is sunken: dark above and left, light below and right, never
    // a line in the text colour (white on this label).
    void modeCaptionHasASunkenBorder() {
        const QImage image = f.WidgetOf("Label6")->grab().toImage();
        const int middle = image.height() / 2;
        const int inside = QColor(image.pixel(image.width() / 2, middle)).lightness();
        QVERIFY(QColor(image.pixel(0, middle)).lightness() < inside);
        QVERIFY(QColor(image.pixel(image.width() - 1, middle)).lightness() > inside);
        QVERIFY(QColor(image.pixel(0, 0)) != QColor(Qt::white));
    }

    void labelWithDefaultColoursShowsTheButtonColours() {
        f.platform.systemColours.colours[15] = 0x00C0FFEE;
        f.platform.systemColours.colours[18] = 0x00123456;
        f.Reopen();
        const QPalette palette = f.WidgetOf("lblNumberSizeLbl")->palette();
        QCOMPARE(palette.color(QPalette::Window), QColor(0xEE, 0xFF, 0xC0));
        QCOMPARE(palette.color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
    }

    void tabVisitsTheControlsInTheirOrder() {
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
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << f.ActiveName();
        }
        QCOMPARE(visited, expected);
    }

    void tabVisitsTheOptionGroupAtTheSelectedButton() {
        f.Get<OptionButton>("optHex")->SetValue(true);
        f.Get<TextField>("txtHexValue")->SetFocus();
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
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            selected << f.ActiveName();
            QVERIFY(f.Get<OptionButton>(f.ActiveName().toUtf8().constData())->Value());
        }
        QCOMPARE(selected, QStringList({QStringLiteral("optHtm"), QStringLiteral("OptVB"),
                                        QStringLiteral("optDecimal"), QStringLiteral("optHex")}));
    }

    void minimeraMinimisesAndChangesNothingElse() {
        const QString hex = f.Get<TextField>("txtHexValue")->Text();
        QTest::mouseClick(f.WidgetOf("minimera"), Qt::LeftButton);
        QTRY_VERIFY(f.window->AsForm().Window()->isMinimized());
        QCOMPARE(f.Get<TextField>("txtHexValue")->Text(), hex);
    }

    void avslutaClosesTheWindow() {
        QTest::mouseClick(f.WidgetOf("avsluta"), Qt::LeftButton);
        QVERIFY(!f.window->AsForm().Window()->isVisible());
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
