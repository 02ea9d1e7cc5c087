// The current colour: what one slider move writes, what reaches the clipboard, the digit count.
#include <QKeyEvent>

#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;

// Drives the window through its sliders, fields and keys, then reads back what the other controls,
// the clipboard and the beeper recorded. Qt Test calls init before and cleanup after every data
// row, so each row gets a newly opened window although the fixture is one shared member. Some
// tests put a colour into the window and compare texts, swatches and copies with literals; others
// exercise the digit count, which sets the least number of decimal digits in txtLongValue. Colours
// are packed with red in the lowest byte, so 0x123456 is red 0x56, green 0x34 and blue 0x12.
class TestCurrentColour : public QObject {
    Q_OBJECT

    WindowFixture f;

    QString Text(const char* name) { return f.Get<TextField>(name)->Text(); }
    // Turns copying on and picks the code to copy before the colour change under test, so that
    // change meets the finished choice. Copies caused by this setup itself have to be kept out of
    // later comparisons.
    void ChooseCode(const char* option) {
        f.Get<CheckBox>("chkAutoCopy")->SetValue(1);
        f.Get<OptionButton>(option)->SetValue(true);
    }
    // Sends one key press straight to the widget, with the character given apart from the key code
    // and without a modifier. A row can thus deliver a bare control character, such as 0x16 for
    // Ctrl+V. sendEvent returns only after delivery, so the event may live on the stack.
    void Type(const char* field, const QString& text, int key = Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(f.WidgetOf(field), &press);
    }

private slots:
    void init() { f.Open(); }
    void cleanup() { f.window.reset(); }

    void startsBlackWithTheClipboardUntouched() {
        QCOMPARE(Text("txtHexValue"), QStringLiteral("#000000"));
        QCOMPARE(Text("txtLongValue"), QStringLiteral("&000000"));
        QCOMPARE(Text("txtVbQbValue"), QStringLiteral("Qb färg(0)"));
        QCOMPARE(f.Get<Label>("Label12")->Caption(), QStringLiteral("Qb färg"));
        QVERIFY(f.platform.clipboard.texts.isEmpty());
    }

    void slidersMakeTheirColourCurrentEverywhere_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("longCode");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("qb");
        QTest::newRow("pure red") << 255 << 0 << 0 << "#FF0000"
                                  << "&000255"
                                  << "6"
                                  << "12";
        // 86 + 256 * 52 + 65536 * 18 = 1193046 has seven decimal digits, one more than the
        // starting count of six, so the count must follow to 7. The hex code puts red first, while
        // the packed number has blue on top.
        QTest::newRow("0x123456 widens the digit count") << 0x56 << 0x34 << 0x12 << "#563412"
                                                         << "&1193046"
                                                         << "7"
                                                         << "n/a";
        QTest::newRow("white widens to eight") << 255 << 255 << 255 << "#FFFFFF"
                                               << "&16777215"
                                               << "8"
                                               << "15";
        QTest::newRow("light grey is QB 7") << 192 << 192 << 192 << "#C0C0C0"
                                            << "&12632256"
                                            << "8"
                                            << "7";
        // One step below 255 is enough to lose the number: the lookup matches exact values, not
        // the nearest colour. 254 is still padded with zeros to six digits.
        QTest::newRow("almost red is no QB colour") << 254 << 0 << 0 << "#FE0000"
                                                    << "&000254"
                                                    << "6"
                                                    << "n/a";
    }
    void slidersMakeTheirColourCurrentEverywhere() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, hex);
        QFETCH(QString, longCode);
        QFETCH(QString, digits);
        QFETCH(QString, qb);
        f.SetSliders(red, green, blue);
        // The swatches are checked against the packed value and the texts against the row's
        // literals, so swapped channels show up in either.
        const PackedColour colour = Compose(red, green, blue);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), colour);
        QCOMPARE(f.Get<Label>("lblRp")->BackColour(), colour);
        QCOMPARE(Text("txtHexValue"), hex);
        QCOMPARE(Text("txtHtmlValue"), hex);
        QCOMPARE(Text("txtLongValue"), longCode);
        QCOMPARE(Text("txtNumChars"), digits);
        QCOMPARE(Text("txtVbQbValue"), QStringLiteral("Qb färg(%1)").arg(qb));
        QCOMPARE(Text("decRed"), QString::number(red));
        QCOMPARE(Text("decGreen"), QString::number(green));
        QCOMPARE(Text("decBlue"), QString::number(blue));
        QCOMPARE(f.window->spy_colorqb(), qb);
    }

    // Both name lookups read the colour exactly as the swatch holds it.
    void nameLookupsReadTheCurrentColour() {
        f.SetSliders(255, 0, 0);
        QCOMPARE(f.window->spy_colorvb(), QStringLiteral("vbRed"));
        // Dark red is QB colour 4 but has no VB name, so the two lookups may give different
        // answers for one colour.
        f.SetSliders(128, 0, 0);
        QCOMPARE(f.window->spy_colorvb(), QStringLiteral("n/a"));
        QCOMPARE(f.window->spy_colorqb(), QStringLiteral("4"));
    }

    void channelSwatchShowsOnlyItsChannel() {
        // The three channels differ and none is zero, so a swatch showing the whole colour or
        // another channel's value would not match.
        f.SetSliders(10, 128, 30);
        QCOMPARE(f.Get<Label>("lblR")->BackColour(), Compose(10, 0, 0));
        QCOMPARE(f.Get<Label>("lblG")->BackColour(), Compose(0, 128, 0));
        QCOMPARE(f.Get<Label>("lblB")->BackColour(), Compose(0, 0, 30));
        QCOMPARE(f.Get<Label>("lblG1")->Caption(), QStringLiteral("128"));
    }

    void userMovesASliderWithTheKeyboard() {
        ScrollBar* green = f.Get<ScrollBar>("sldGreen");
        green->SetFocus();
        // End takes the slider to its maximum of 255, and Left then steps it down by one to 254.
        QTest::keyClick(green->Widget(), Qt::Key_End);
        QCOMPARE(Text("txtHexValue"), QStringLiteral("#00FF00"));
        QTest::keyClick(green->Widget(), Qt::Key_Left);
        QCOMPARE(Text("decGreen"), QStringLiteral("254"));
        QCOMPARE(f.Get<Label>("lblG1")->Caption(), QStringLiteral("254"));
    }

    void autoCopyPutsTheChosenCodeOnTheClipboard_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Long") << "optDecimal"
                              << "&000255";
        QTest::newRow("Hex") << "optHex"
                             << "#FF0000";
        QTest::newRow("Html") << "optHtm"
                              << "#FF0000";
        // The Visual Basic literal pads the packed number to eight hex digits, so red stands at
        // its right end, while the Hex and Html codes have red at the left.
        QTest::newRow("Visual Basic") << "OptVB"
                                      << "&H000000FF&";
    }
    void autoCopyPutsTheChosenCodeOnTheClipboard() {
        QFETCH(QString, option);
        QFETCH(QString, copied);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call.
        ChooseCode(option.toUtf8().constData());
        f.Get<ScrollBar>("sldRed")->SetValue(255);
        QCOMPARE(f.platform.clipboard.Content(), copied);
    }

    // The literal of the colour just made current, also while the converter is still catching up.
    void copiedVisualBasicLiteralIsTheNewColours() {
        ChooseCode("OptVB");
        TextField* red = f.Get<TextField>("decRed");
        red->SetFocus();
        QTest::keyClicks(red->Widget(), QStringLiteral("255"));
        // Typing 255 makes three colours current in turn: red 2, 25 (0x19) and 255 (0xFF). Only
        // the last three copies are compared, because choosing the code may have written earlier
        // ones.
        QCOMPARE(f.platform.clipboard.texts.mid(f.platform.clipboard.texts.size() - 3),
                 QStringList({QStringLiteral("&H00000002&"), QStringLiteral("&H00000019&"),
                              QStringLiteral("&H000000FF&")}));
        QCOMPARE(Text("txtVbValue"), QStringLiteral("&H000000FF&"));
    }

    void clipboardKeepsItsContentWithoutAChosenCode_data() {
        QTest::addColumn<int>("autoCopy");
        QTest::addColumn<bool>("anyOption");
        QTest::newRow("copying off") << 0 << true;
        QTest::newRow("no code chosen") << 1 << false;
    }
    void clipboardKeepsItsContentWithoutAChosenCode() {
        QFETCH(int, autoCopy);
        QFETCH(bool, anyOption);
        f.Get<CheckBox>("chkAutoCopy")->SetValue(autoCopy);
        // Switches off each of the four options, so the second row really runs with copying on and
        // nothing to copy.
        for (const char* option : {"optDecimal", "optHex", "optHtm", "OptVB"})
            f.Get<OptionButton>(option)->SetValue(false);
        if (anyOption)
            f.Get<OptionButton>("optHex")->SetValue(true);
        // Drops whatever the setup above may have copied; from here on a single entry means that
        // the sliders wrote it.
        f.platform.clipboard.texts.clear();
        f.SetSliders(1, 2, 3);
        QVERIFY(f.platform.clipboard.texts.isEmpty());
    }

    void refusedClipboardLeavesTheWindowWorking() {
        ChooseCode("optHex");
        // Refusal starts only after the code is chosen, so the one report expected below belongs
        // to the slider move.
        f.platform.clipboard.refuse = true;
        f.Get<ScrollBar>("sldBlue")->SetValue(255);
        QCOMPARE(Text("txtHexValue"), QStringLiteral("#0000FF"));
        // Reported, but no error: nothing was cut short.
        QCOMPARE(f.untrapped, QStringList{QStringLiteral("the clipboard could not be written")});
    }

    void digitCountAcceptsOnlyDigitsAndBackspace_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digit") << "7" << int(Qt::Key_7) << "67" << 0;
        QTest::newRow("letter") << "a" << int(Qt::Key_A) << "6" << 1;
        QTest::newRow("Enter") << "\r" << int(Qt::Key_Return) << "6" << 1;
        QTest::newRow("Ctrl+V") << "\x16" << int(Qt::Key_V) << "6" << 1;
        QTest::newRow("Backspace") << "\b" << int(Qt::Key_Backspace) << "1" << 1;
    }
    void digitCountAcceptsOnlyDigitsAndBackspace() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        TextField* digits = f.Get<TextField>("txtNumChars");
        digits->SetFocus();
        // Puts the caret behind the 6 with nothing selected. Gaining the focus selects the digit,
        // and a typed 7 would then replace it and give "7" instead of "67".
        digits->SetSelection(1, 0);
        Type("txtNumChars", typed, key);
        QCOMPARE(digits->Text(), text);
        QCOMPARE(f.platform.beeper.beeps, beeps);
    }

    // Deleting the last digit (the Backspace row above) beeps and leaves "1" selected; so does
    // typing a zero over the selected text, while a zero in front of a digit stays.
    void digitCountNeverHoldsZero() {
        TextField* digits = f.Get<TextField>("txtNumChars");
        digits->SetFocus();
        QCOMPARE(digits->SelLength(), 1);
        QTest::keyClick(digits->Widget(), Qt::Key_0);
        QCOMPARE(digits->Text(), QStringLiteral("1"));
        QCOMPARE(digits->SelLength(), 1);
        QCOMPARE(f.platform.beeper.beeps, 1);
        // The 5 replaces the selected 1. With the caret then moved to the front, the 0 makes "05",
        // which is still five, so it stays and the beep count remains 1.
        QTest::keyClick(digits->Widget(), Qt::Key_5);
        digits->SetSelection(0, 0);
        QTest::keyClick(digits->Widget(), Qt::Key_0);
        QCOMPARE(digits->Text(), QStringLiteral("05"));
        QCOMPARE(f.platform.beeper.beeps, 1);
    }

    void leavingTheDigitCountRendersTheLongCodeAgain_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("longCode");
        QTest::addColumn<QString>("countAfter");
        QTest::newRow("three digits") << "3"
                                      << "&255"
                                      << "3";
        // 255 needs three digits, so a count of 2 cannot hold it: the code keeps its digits and
        // the count is raised to 3 instead.
        QTest::newRow("too few widens") << "2"
                                        << "&255"
                                        << "3";
        QTest::newRow("eight") << "8"
                               << "&00000255"
                               << "8";
        // The empty code marks the row whose expected text is built in the test, as it is too long
        // to write out here.
        QTest::newRow("a huge count is capped") << "99999999" << QString() << "99999999";
    }
    void leavingTheDigitCountRendersTheLongCodeAgain() {
        QFETCH(QString, count);
        QFETCH(QString, longCode);
        QFETCH(QString, countAfter);
        f.Get<ScrollBar>("sldRed")->SetValue(255);
        TextField* digits = f.Get<TextField>("txtNumChars");
        digits->SetFocus();
        digits->SetText(count);
        // Setting the count does not touch the code yet; it takes effect when the focus moves on
        // to txtLongValue. This is why the count field must have the focus first.
        QCOMPARE(Text("txtLongValue"), QStringLiteral("&000255"));
        f.Get<TextField>("txtLongValue")->SetFocus();
        // 9996 zeros and the three digits of 255 make 9999 digits, the cap on what is rendered.
        // The count field itself keeps the number as it was entered.
        const QString expected =
            longCode.isEmpty() ? QStringLiteral("&") + QString(9996, u'0') + QStringLiteral("255")
                               : longCode;
        QCOMPARE(Text("txtLongValue"), expected);
        QCOMPARE(digits->Text(), countAfter);
    }

    void hexCodeIsSelectedWhenItGetsTheFocus() {
        f.Get<ScrollBar>("sldRed")->SetValue(255);
        // Gives the focus to another field first, so that txtHexValue gains it anew. The length of
        // 7 covers "#FF0000" with its sign.
        f.Get<TextField>("decRed")->SetFocus();
        TextField* hex = f.Get<TextField>("txtHexValue");
        hex->SetFocus();
        QCOMPARE(hex->SelStart(), 0);
        QCOMPARE(hex->SelLength(), 7);
    }

    void theFieldBeingTypedInKeepsItsText() {
        TextField* green = f.Get<TextField>("decGreen");
        green->SetFocus();
        green->SelectAll();
        QTest::keyClicks(green->Widget(), QStringLiteral("12"));
        // The sliders set green to 50, yet decGreen has the focus and stays at 12, while the
        // fields for red and blue follow their sliders.
        f.SetSliders(40, 50, 60);
        QCOMPARE(green->Text(), QStringLiteral("12"));
        QCOMPARE(Text("decRed"), QStringLiteral("40"));
        QCOMPARE(Text("decBlue"), QStringLiteral("60"));
    }
};

QTEST_MAIN(TestCurrentColour)
#include "tst_current_colour.moc"
