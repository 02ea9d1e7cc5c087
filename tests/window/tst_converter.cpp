// The converter: how one edit travels through the nested handlers, typing, leaving a field, the
// key filters, Enter, and text pasted past the filters.
#include <QKeyEvent>

#include "converter_view.h"
#include "toolkit/static_controls.h"

using namespace lumivik;
using namespace lumivik::test;
using namespace Qt::StringLiterals;

namespace {

// Wraps the change handlers of the converter's fields, the sliders and txtVbValue so that each
// run is logged as name( ... ) around the runs nested inside it. Fields without a handler of
// their own log their changes too; the wrapper changes nothing else.
struct ChangeTrace {
    // Brackets open before a handler runs and close after it returns, so the text gives both the
    // order and the nesting. In a(b()c()), b and c ran one after the other while a was still
    // running.
    QString log;

    // Attach last, just before the keys under test, or the handler runs caused by the setup end up
    // in the log as well. The wrappers keep a pointer to this trace, so no wrapped handler may run
    // once the trace is gone.
    void Attach(const WindowFixture& f) {
        for (const char* name : ConverterFields)
            Wrap(QString::fromUtf8(name), f.Get<TextField>(name)->onChange);
        Wrap(QStringLiteral("txtVbValue"), f.Get<TextField>("txtVbValue")->onChange);
        for (const char* name : {"sldRed", "sldGreen", "sldBlue"})
            Wrap(QString::fromUtf8(name), f.Get<ScrollBar>(name)->onChange);
    }

    // The init capture copies the present handler before the assignment replaces it, so the
    // wrapper calls the old handler and not itself. The name is captured by value because Attach
    // passes temporaries.
    void Wrap(const QString& name, std::function<void()>& handler) {
        handler = [this, name, inner = handler] {
            log += name + QLatin1Char('(');
            if (inner)
                inner();
            log += QLatin1Char(')');
        };
    }
};

} // namespace

// Each data row runs init, the test and cleanup, so every row works on a window of its own and the
// rows do not depend on their order.
class TestConverter : public QObject {
    Q_OBJECT

    WindowFixture f;

    TextField* Field(const QByteArray& name) { return f.Get<TextField>(name.constData()); }
    bool ErrorShown() { return f.Get<Label>("Label10")->Visible(); }

    // Gives the field the focus and selects its whole text, as a user about to overwrite it.
    void Enter(const QByteArray& name) {
        // Dispatch has run the lambda by the time it returns: the next line already expects the
        // focus on the field.
        f.window->AsForm().Dispatch(QStringLiteral("test focus"), [&] { Field(name)->SetFocus(); });
        // A failed QCOMPARE returns from this helper only. The test is marked as failed, but its
        // caller runs on.
        QCOMPARE(f.ActiveName(), QString::fromUtf8(name));
        // Selecting here makes the first key replace the old text whatever the field's own enter
        // handler does. Without it a 5 typed over 0 could be joined to the 0.
        LineEditOf(f, name.constData())->selectAll();
    }
    // The Tab goes to whichever control has the focus now, not to a named field, so a field that
    // had already lost the focus would not be the one left.
    void Leave() { QTest::keyClick(f.window->AsForm().ActiveControl()->Widget(), Qt::Key_Tab); }

private slots:
    void init() { f.Open(); }
    // An untrapped error fails any test that leaves it in the list. Tests that provoke one on
    // purpose must take it out before they return.
    void cleanup() {
        QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(QLatin1Char('\n'))));
        f.window.reset();
    }

    void editTravelsThroughNestedHandlers_data();
    void editTravelsThroughNestedHandlers();
    void typing_data();
    void typing();
    void leavingCommits_data();
    void leavingCommits();
    void enteringNamesTheConversion_data();
    void enteringNamesTheConversion();
    void filtersDropOtherKeysSilently_data();
    void filtersDropOtherKeysSilently();
    void enterWalksTheTabOrder_data();
    void enterWalksTheTabOrder();
    void pastedText_data();
    void pastedText();
    void untrappedErrorInHexColorLetsTheFocusGo_data();
    void untrappedErrorInHexColorLetsTheFocusGo();
    void reportQuotesTheStartOfTheTextOnOneLine();
    void rejectedCommitRestoresTheNumberShownOnEntry();
};

// Colours are packed with red in the lowest byte, then green, then blue. The start 0x1E1400 is red
// 0, green 20, blue 30; a 5 typed into red gives 0x1E1405, and the literal adds two zeros in
// front: &H001E1405&.
void TestConverter::editTravelsThroughNestedHandlers_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("vbValue");

    // The commit of decRed writes hexRed, whose own commit refreshes the converter nested and
    // writes HexColor and decColor; the outer run then finds everything in place.
    QTest::newRow("digit typed into decRed")
        << 0x1E1400 << QByteArray("decRed") << "5"
        << "decRed(sldRed()hexRed(HexColor()decColor(txtVbValue())))"
        << "&H001E1405&";
    // The first F makes a run with nothing nested in it, because a single hex digit is not
    // committed while typing. The second F completes FF, and that run carries the whole cascade.
    QTest::newRow("second digit typed into hexGreen")
        << 0 << QByteArray("hexGreen") << "FF"
        << "hexGreen()hexGreen(decGreen(sldGreen()HexColor()decColor(txtVbValue())))"
        << "&H0000FF00&";
    // decColor writes the literal after its commit has run the whole cascade.
    QTest::newRow("digit typed into decColor")
        << 0 << QByteArray("decColor") << "2"
        << "decColor(decRed(sldRed()hexRed(HexColor()))txtVbValue())"
        << "&H00000002&";
}

void TestConverter::editTravelsThroughNestedHandlers() {
    QFETCH(int, start);
    QFETCH(QByteArray, field);
    QFETCH(QString, keys);
    QFETCH(QString, trace);
    QFETCH(QString, vbValue);

    // The start colour and the focus come before the trace is attached, so the log holds just what
    // the typed keys set off.
    f.SetSliders(start);
    Enter(field);
    ChangeTrace changes;
    changes.Attach(f);
    QTest::keyClicks(f.WidgetOf(field.constData()), keys);
    // The whole string is compared, so a handler that runs once too often fails the row just as a
    // missing or reordered one does.
    QCOMPARE(changes.log, trace);
    QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), vbValue);
}

// The texts column lists red, green and blue in decimal, the same three in hex, then decColor,
// HexColor and txtVbValue. The row decRed 25 reads 25 0 0, 19 00 00, 25, 000019 and &H00000019&. A
// dash in the last place appears in the rows that start from 0 and commit nothing.
void TestConverter::typing_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("beeps");

    // Every keystroke commits: the prefixes show the converter following while the user types.
    QTest::newRow("decRed 2") << 0 << QByteArray("decRed") << "2"
                              << "2 0 0 02 00 00 2 000002 &H00000002&" << 2 << false << 0;
    QTest::newRow("decRed 25") << 0 << QByteArray("decRed") << "25"
                               << "25 0 0 19 00 00 25 000019 &H00000019&" << 25 << false << 0;
    QTest::newRow("decRed 255") << 0 << QByteArray("decRed") << "255"
                                << "255 0 0 FF 00 00 255 0000FF &H000000FF&" << 255 << false << 0;
    // The first three digits commit 255 on the way. The fourth makes 2555, which is above 255, so
    // the text stays as typed and the error label appears while the other notations keep 255. The
    // beep and the return to 255 come only on leaving, as leavingCommits checks.
    QTest::newRow("decRed 2555 stays uncommitted")
        << 0 << QByteArray("decRed") << "2555"
        << "2555 0 0 FF 00 00 255 0000FF &H000000FF&" << 255 << true << 0;
    // The start is red 200. Enter has selected the whole text, so one backspace empties the field,
    // and the empty text is committed as 0 without waiting for the focus to leave.
    QTest::newRow("cleared decRed shows 0 at once")
        << 0x0000C8 << QByteArray("decRed") << "\b"
        << "0 0 0 00 00 00 0 000000 &H00000000&" << 0 << false << 0;
    QTest::newRow("cleared decColor shows 0 at once")
        << 0x1E140A << QByteArray("decColor") << "\b"
        << "0 0 0 00 00 00 0 000000 &H00000000&" << 0 << false << 0;
    // The start has red 10, green 0 and blue 30. Typing 20 puts 14 into the middle byte: 30 *
    // 65536 + 20 * 256 + 10 = 1971210, which is 1E140A.
    QTest::newRow("decGreen keeps the other channels")
        << 0x1E000A << QByteArray("decGreen") << "20"
        << "10 20 30 0A 14 1E 1971210 1E140A &H001E140A&" << 0x1E140A << false << 0;
    QTest::newRow("decColor white")
        << 0 << QByteArray("decColor") << "16777215"
        << "255 255 255 FF FF FF 16777215 FFFFFF &H00FFFFFF&" << 0xFFFFFF << false << 0;
    // The first eight digits give 16777215, the highest packed value, and are accepted. The ninth
    // makes 167772159, so this field beeps and restores 16777215 while typing, where decRed keeps
    // its overlong text until it is left.
    QTest::newRow("decColor one digit more beeps and goes back")
        << 0 << QByteArray("decColor") << "167772159"
        << "255 255 255 FF FF FF 16777215 FFFFFF &H00FFFFFF&" << 0xFFFFFF << false << 1;
    // One digit may still be the first half of a pair, so the F stays as typed and neither the
    // other fields nor the colour follow it yet.
    QTest::newRow("hexGreen single digit waits") << 0 << QByteArray("hexGreen") << "F"
                                                 << "0 0 0 00 F 00 0 000000 -" << 0 << false << 0;
    QTest::newRow("hexGreen FF") << 0 << QByteArray("hexGreen") << "FF"
                                 << "0 255 0 00 FF 00 65280 00FF00 &H0000FF00&" << 0x00FF00 << false
                                 << 0;
    QTest::newRow("hexGreen lowercase ff enters FF")
        << 0 << QByteArray("hexGreen") << "ff"
        << "0 255 0 00 FF 00 65280 00FF00 &H0000FF00&" << 0x00FF00 << false << 0;
    // A3 is 163 and blue is the highest byte, so the packed value is 163 * 65536 = 10682368.
    QTest::newRow("hexBlue a3 enters A3")
        << 0 << QByteArray("hexBlue") << "a3"
        << "0 0 163 00 00 A3 10682368 A30000 &H00A30000&" << 0xA30000 << false << 0;
    // Nothing has been committed here, yet the text reads C0FFEE: the letters turn into capitals
    // as the keys arrive, not when the field is written back.
    QTest::newRow("HexColor waits for leaving") << 0 << QByteArray("HexColor") << "c0ffee"
                                                << "0 0 0 00 00 00 0 C0FFEE -" << 0 << false << 0;
}

void TestConverter::typing() {
    QFETCH(int, start);
    QFETCH(QByteArray, field);
    QFETCH(QString, keys);
    QFETCH(QString, texts);
    QFETCH(int, current);
    QFETCH(bool, error);
    QFETCH(int, beeps);

    f.SetSliders(start);
    Enter(field);
    QTest::keyClicks(f.WidgetOf(field.constData()), keys);
    QCOMPARE(ConverterTexts(f), texts);
    // The sliders and the current colour are checked apart from the texts, because a field may
    // hold text that has not been committed, such as 2555 beside a red of 255.
    QCOMPARE(SliderColour(f), current);
    QCOMPARE(CurrentColour(f), current);
    QCOMPARE(ErrorShown(), error);
    QCOMPARE(f.platform.beeper.beeps, beeps);
    // Typing must not move the focus, not even when a commit is rejected.
    QCOMPARE(f.ActiveName(), QString::fromUtf8(field));
}

void TestConverter::leavingCommits_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("focus");

    // The digits are those of the typing row that stayed uncommitted. The rejection on leaving
    // adds the beep, puts back the last accepted 255 and holds the focus, while the error label
    // stays visible.
    QTest::newRow("decRed 2555 beeps, goes back to 255 and keeps the focus")
        << 0 << QByteArray("decRed") << "2555"
        << "255 0 0 FF 00 00 255 0000FF &H000000FF&" << 255 << true << 1 << "decRed";
    // The digit that waits while typing is taken on leaving: A is read as 10 and written back
    // padded to 0A.
    QTest::newRow("hexRed single A reads 0A")
        << 0 << QByteArray("hexRed") << "A"
        << "10 0 0 0A 00 00 10 00000A &H0000000A&" << 10 << false << 0 << "hexGreen";
    QTest::newRow("hexRed emptied reads 00")
        << 0x0000C8 << QByteArray("hexRed") << "\b"
        << "0 0 0 00 00 00 0 000000 &H00000000&" << 0 << false << 0 << "hexGreen";
    // Red is the lowest byte of the packed value, so it takes the last two digits: 0000FF is pure
    // red, not blue as it would be in a web colour.
    QTest::newRow("HexColor in the packed value's digit order")
        << 0 << QByteArray("HexColor") << "0000FF"
        << "255 0 0 FF 00 00 255 0000FF &H000000FF&" << 255 << false << 0 << "avsluta";
    // Seven hex digits make 16777216, one more than FFFFFF. The old text comes back with a beep
    // and the focus stays, but unlike decRed this field leaves the error label hidden.
    QTest::newRow("HexColor 1000000 is one above white")
        << 0x1E140A << QByteArray("HexColor") << "1000000"
        << "10 20 30 0A 14 1E 1971210 1E140A &H001E140A&" << 0x1E140A << false << 1 << "HexColor";
    // An emptied HexColor counts as 0 and is accepted, so all three channels of the old colour are
    // lost and the focus moves on.
    QTest::newRow("HexColor emptied reads black")
        << 0x1E140A << QByteArray("HexColor") << "\b"
        << "0 0 0 00 00 00 0 000000 &H00000000&" << 0 << false << 0 << "avsluta";
    QTest::newRow("passing through HexColor changes nothing")
        << 0x1E140A << QByteArray("HexColor") << ""
        << "10 20 30 0A 14 1E 1971210 1E140A &H001E140A&" << 0x1E140A << false << 0 << "avsluta";
}

void TestConverter::leavingCommits() {
    QFETCH(int, start);
    QFETCH(QByteArray, field);
    QFETCH(QString, keys);
    QFETCH(QString, texts);
    QFETCH(int, current);
    QFETCH(bool, error);
    QFETCH(int, beeps);
    QFETCH(QString, focus);

    f.SetSliders(start);
    Enter(field);
    // Without keys the selected text is left alone, so Leave passes through the field with the
    // text it showed on entry.
    if (!keys.isEmpty())
        QTest::keyClicks(f.WidgetOf(field.constData()), keys);
    Leave();
    QCOMPARE(ConverterTexts(f), texts);
    QCOMPARE(SliderColour(f), current);
    QCOMPARE(CurrentColour(f), current);
    QCOMPARE(ErrorShown(), error);
    QCOMPARE(f.platform.beeper.beeps, beeps);
    QCOMPARE(f.ActiveName(), focus);
}

// The hidesError column also decides whether the selection is checked: the seven fields that hide
// the error label select their whole text on entry, and for HexColor neither is expected.
void TestConverter::enteringNamesTheConversion_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hidesError");

    // The blank in front belongs to the expected caption and must not be tidied away, since
    // captions are compared exactly.
    const QString decimal = QStringLiteral(" RGB TILL LONG - RGB TILL HEX");
    const QString hex = QStringLiteral(" HEX TILL RGB - HEX TILL LONG");
    QTest::newRow("decRed") << QByteArray("decRed") << decimal << true;
    QTest::newRow("decGreen") << QByteArray("decGreen") << decimal << true;
    QTest::newRow("decBlue has no leading blank")
        << QByteArray("decBlue") << QStringLiteral("RGB TILL LONG - RGB TILL HEX") << true;
    QTest::newRow("decColor") << QByteArray("decColor")
                              << QStringLiteral(" LONG TILL RGB - LONG TILL HEX") << true;
    QTest::newRow("hexRed") << QByteArray("hexRed") << hex << true;
    QTest::newRow("hexGreen") << QByteArray("hexGreen") << hex << true;
    QTest::newRow("hexBlue") << QByteArray("hexBlue") << hex << true;
    QTest::newRow("HexColor changes neither label")
        << QByteArray("HexColor") << QStringLiteral("FÅNGA FÄRG") << false;
}

void TestConverter::enteringNamesTheConversion() {
    QFETCH(QByteArray, field);
    QFETCH(QString, caption);
    QFETCH(bool, hidesError);

    f.SetSliders(0x1E140A);
    // The focus starts outside the converter, so the click is a real entry in each row, whichever
    // control had the focus after opening.
    f.Get<ScrollBar>("sldRed")->SetFocus();
    // The label is shown by hand; otherwise a field that fails to hide it would pass unnoticed.
    f.Get<Label>("Label10")->SetVisible(true);
    // A click, not a focus move from code: the press must not undo the selection.
    QTest::mouseClick(f.WidgetOf(field.constData()), Qt::LeftButton);
    QCOMPARE(f.ActiveName(), QString::fromUtf8(field));
    QCOMPARE(f.Get<Label>("Label6")->Caption(), caption);
    QCOMPARE(ErrorShown(), !hidesError);
    if (hidesError) {
        QCOMPARE(Field(field)->SelStart(), 0);
        QCOMPARE(Field(field)->SelLength(), Field(field)->Text().size());
    }
    // Entering a field may change labels and the selection, but it must leave all the notations as
    // they were.
    QCOMPARE(ConverterTexts(f), QStringLiteral("10 20 30 0A 14 1E 1971210 1E140A &H001E140A&"));
}

// Accepted keys replace the selected text, so decRed shows 7 rather than 07. A dropped key leaves
// the selection in place, and the field still reads 0, 00 or 000000.
void TestConverter::filtersDropOtherKeysSilently_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const int none = Qt::NoModifier;
    // The first rows prove that the keystrokes reach the field; the others must not.
    QTest::newRow("decRed takes a digit") << QByteArray("decRed") << int(Qt::Key_7) << none << "7"
                                          << "7";
    QTest::newRow("decRed drops a letter") << QByteArray("decRed") << int(Qt::Key_A) << none << "a"
                                           << "0";
    QTest::newRow("decRed drops a minus")
        << QByteArray("decRed") << int(Qt::Key_Minus) << none << "-"
        << "0";
    QTest::newRow("decRed drops a blank")
        << QByteArray("decRed") << int(Qt::Key_Space) << none << " "
        << "0";
    QTest::newRow("decColor drops a point")
        << QByteArray("decColor") << int(Qt::Key_Period) << none << "."
        << "0";
    // The text \x16 is the control character that Ctrl+V produces, so the event carries what a
    // real keyboard would send.
    QTest::newRow("decColor drops Ctrl+V")
        << QByteArray("decColor") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
        << "0";
    QTest::newRow("hexRed takes a letter") << QByteArray("hexRed") << int(Qt::Key_E) << none << "E"
                                           << "E";
    QTest::newRow("hexRed drops G") << QByteArray("hexRed") << int(Qt::Key_G) << none << "G"
                                    << "00";
    QTest::newRow("hexGreen drops lowercase g")
        << QByteArray("hexGreen") << int(Qt::Key_G) << none << "g"
        << "00";
    QTest::newRow("hexBlue drops a minus")
        << QByteArray("hexBlue") << int(Qt::Key_Minus) << none << "-"
        << "00";
    QTest::newRow("HexColor drops a blank")
        << QByteArray("HexColor") << int(Qt::Key_Space) << none << " "
        << "000000";
    QTest::newRow("HexColor drops Ctrl+V")
        << QByteArray("HexColor") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
        << "000000";
}

void TestConverter::filtersDropOtherKeysSilently() {
    QFETCH(QByteArray, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    Enter(field);
    // A 9 is a valid digit in decimal and in hex, so if Ctrl+V did paste, the field would show 9
    // and the row would fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    // The event is built by hand so that a row can set the key, the modifiers and the text
    // separately. sendEvent delivers it at once, so the checks below see its effect.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(f.WidgetOf(field.constData()), &press);
    QCOMPARE(Field(field)->Text(), shown);
    // A dropped key is silent; the beep is kept for rejected commits.
    QCOMPARE(f.platform.beeper.beeps, 0);
    QCOMPARE(f.ActiveName(), QString::fromUtf8(field));
}

// The rows include the steps between groups: the decimal channels lead to the hex channels, those
// lead to decColor, and decColor goes on to txtVbValue rather than HexColor.
void TestConverter::enterWalksTheTabOrder_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("decRed to decGreen") << QByteArray("decRed") << "decGreen";
    QTest::newRow("decBlue to hexRed") << QByteArray("decBlue") << "hexRed";
    QTest::newRow("hexBlue to decColor") << QByteArray("hexBlue") << "decColor";
    QTest::newRow("decColor to txtVbValue") << QByteArray("decColor") << "txtVbValue";
    QTest::newRow("HexColor to avsluta") << QByteArray("HexColor") << "avsluta";
}

void TestConverter::enterWalksTheTabOrder() {
    QFETCH(QByteArray, from);
    QFETCH(QString, to);

    f.SetSliders(0x1E140A);
    Enter(from);
    const QString before = ConverterTexts(f);
    QTest::keyClick(f.WidgetOf(from.constData()), Qt::Key_Return);
    // The Tab is queued: the focus moves once the key handler has returned.
    QCOMPARE(f.ActiveName(), QString::fromUtf8(from));
    // This delivers the queued Tab. Without it the focus would still be on the starting field.
    QCoreApplication::processEvents();
    QCOMPARE(f.ActiveName(), to);
    // Leaving through Enter commits the unchanged text, which must not rewrite any notation or
    // beep.
    QCOMPARE(ConverterTexts(f), before);
    QCOMPARE(f.platform.beeper.beeps, 0);
}

// In the row for -16 the sum is 30 * 65536 + 20 * 256 - 16 = 1971184, or 1E13F0. The negative red
// borrows one from green, so the bytes read back as red 240, green 19 and blue 30.
void TestConverter::pastedText_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("error");

    // Each row starts at red 10, green 20, blue 30.
    QTest::newRow("non-number in decRed moves the slider to its leading number only")
        << QByteArray("decRed") << "12abc" << false
        << "12abc 20 30 0A 14 1E 1971210 1E140A &H001E140A&" << 0x1E140C << true;
    QTest::newRow("negative channel in decRed, committed on leaving")
        << QByteArray("decRed") << "-5" << true << "-5 20 30 0A 14 1E 1971210 1E140A &H001E140A&"
        << 0x1E140A << true;
    // hexRed reads the 00 written for -16 as red 0 in a nested run; the outer run still writes
    // the packed value it computed with -16, and that value's bytes win.
    QTest::newRow("negative multiple of 16 settles on the outer run's packed value")
        << QByteArray("decRed") << "-16" << true << "240 19 30 F0 13 1E 1971184 1E13F0 &H001E13F0&"
        << 0x1E13F0 << false;
    // 2.5 lies halfway between 2 and 3 and goes to the even 2. Rounding halves up would give 3 and
    // a packed value of 1971203.
    QTest::newRow("a half in decRed rounds to even")
        << QByteArray("decRed") << "2.5" << false << "2 20 30 02 14 1E 1971202 1E1402 &H001E1402&"
        << 0x1E1402 << false;
    // Pasted letters do not pass the key filter, so the commit has to read lowercase itself; it
    // then writes the pair back as FF.
    QTest::newRow("lowercase ff in hexRed reads 255")
        << QByteArray("hexRed") << "ff" << false << "255 20 30 FF 14 1E 1971455 1E14FF &H001E14FF&"
        << 0x1E14FF << false;
    // A typed F would wait for a second digit, but this paste is committed at once: the blank
    // goes, F is 15, and the field is rewritten as 0F.
    QTest::newRow("blank after a hex digit is trimmed")
        << QByteArray("hexRed") << "f " << false << "15 20 30 0F 14 1E 1971215 1E140F &H001E140F&"
        << 0x1E140F << false;
    QTest::newRow("no hex digits in hexRed changes nothing")
        << QByteArray("hexRed") << "zz" << false << "10 20 30 zz 14 1E 1971210 1E140A &H001E140A&"
        << 0x1E140A << true;
    // Only decColor's own text differs afterwards. The 12 at its start is not used here, while
    // entering the field again does use it, as rejectedCommitRestoresTheNumberShownOnEntry shows.
    QTest::newRow("non-number in decColor changes nothing")
        << QByteArray("decColor") << "12x" << false << "10 20 30 0A 14 1E 12x 1E140A &H001E140A&"
        << 0x1E140A << true;
    // In 32 bits -1 is FFFFFFFF. Its low 24 bits are FFFFFF, so the colour becomes white and the
    // field is rewritten as 16777215.
    QTest::newRow("negative packed value keeps its low 24 bits")
        << QByteArray("decColor") << "-1" << false
        << "255 255 255 FF FF FF 16777215 FFFFFF &H00FFFFFF&" << 0xFFFFFF << false;
}

void TestConverter::pastedText() {
    QFETCH(QByteArray, field);
    QFETCH(QString, pasted);
    QFETCH(bool, leave);
    QFETCH(QString, texts);
    QFETCH(int, current);
    QFETCH(bool, error);

    f.SetSliders(0x1E140A);
    Enter(field);
    Paste(f, field.constData(), pasted);
    // Leaving for a control outside the converter keeps the error label as the commit left it.
    if (leave)
        f.Get<ScrollBar>("sldGreen")->SetFocus();
    QCOMPARE(ConverterTexts(f), texts);
    QCOMPARE(SliderColour(f), current);
    QCOMPARE(CurrentColour(f), current);
    QCOMPARE(ErrorShown(), error);
    // No row beeps, not even those that show the error label: a text that cannot be read is
    // reported by the label alone.
    QCOMPARE(f.platform.beeper.beeps, 0);
}

// HexColor's validate traps nothing: a text that does not read as a packed value is an untrapped
// error, reported once, and the focus moves on as from a validate that returned. The text stays,
// and leaving the field with it later reports it again.
void TestConverter::untrappedErrorInHexColorLetsTheFocusGo_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("error");
    // FFFFFFFF is 4294967295, more than a signed 32-bit value can hold, so reading the number
    // fails before it can be compared with white.
    QTest::newRow("eight digits overflow") << "FFFFFFFF"
                                           << "overflow";
    QTest::newRow("a hash is no digit") << "#4C2BC1"
                                        << "type mismatch";
}
void TestConverter::untrappedErrorInHexColorLetsTheFocusGo() {
    QFETCH(QString, pasted);
    QFETCH(QString, error);
    f.SetSliders(0x1E140A);
    Enter("HexColor");
    Paste(f, "HexColor", pasted);
    Leave();
    QCOMPARE(f.ActiveName(), QStringLiteral("avsluta"));
    QCOMPARE(f.untrapped.size(), 1);
    QVERIFY2(f.untrapped.first().contains(u"HexColor validate: "_s + error),
             qPrintable(f.untrapped.first()));
    // The unreadable text stays in HexColor, while the other eight notations still show the start
    // colour.
    QCOMPARE(ConverterTexts(f), u"10 20 30 0A 14 1E 1971210 "_s + pasted + u" &H001E140A&"_s);
    QCOMPARE(CurrentColour(f), 0x1E140A);

    // Back in the field, a click elsewhere reports it again and takes effect all the same.
    QTest::keyClick(f.WidgetOf("avsluta"), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.ActiveName(), QStringLiteral("HexColor"));
    QTest::mouseClick(f.WidgetOf("picFavorite(14)"), Qt::LeftButton);
    // The first report is still in the list, so a count of 2 means that the click added exactly
    // one.
    QCOMPARE(f.untrapped.size(), 2);
    // Both errors were expected, and cleanup fails on anything still listed.
    f.untrapped.clear();
    QCOMPARE(f.ActiveName(), QStringLiteral("picFavorite(14)"));
    QCOMPARE(CurrentColour(f), 0xFFFFFF);
    // Choosing a colour rewrites HexColor too, so the text that could not be read is gone.
    QCOMPARE(ConverterTexts(f), QStringLiteral("255 255 255 FF FF FF 16777215 FFFFFF &H00FFFFFF&"));
}

// A pasted megabyte full of terminal controls gives a report of one short line.
void TestConverter::reportQuotesTheStartOfTheTextOnOneLine() {
    Enter("HexColor");
    // Six characters stand in front: escape, [, 2, J, carriage return and line feed. With 1 << 20
    // = 1048576 letters that makes the 1048582 the report must give.
    Paste(f, "HexColor", u"\x1b[2J\r\n"_s + QString(1 << 20, u'F'));
    Leave();
    QCOMPARE(f.untrapped.size(), 1);
    // Taking the line out of the list also empties it for cleanup.
    const QString line = f.untrapped.takeFirst();
    QVERIFY2(line.size() < 200, qPrintable(line.left(300)));
    // Control characters must appear as visible escapes, so the report can neither break the line
    // nor steer a terminal.
    QVERIFY2(line.contains(u"\"\\x1b[2J\\r\\nFFFF"_s), qPrintable(line));
    QVERIFY2(line.contains(u"FFF…\" (1048582 characters)"_s), qPrintable(line));
    // Codes below 32 and 127 are the ASCII control characters; none may be left in the report.
    for (const QChar c : line)
        QVERIFY2(c.unicode() >= 32 && c.unicode() != 127, qPrintable(line));
}

// A paste that failed its commit leaves decColor out of step with the record; entering the field
// again takes its number, so the next rejection goes back to that number, not to the old colour.
void TestConverter::rejectedCommitRestoresTheNumberShownOnEntry() {
    f.SetSliders(0x1E140A);
    Enter("decColor");
    // This commit fails without a beep, and the recorded colour stays 1E140A while the field shows
    // 12x.
    Paste(f, "decColor", QStringLiteral("12x"));
    f.Get<ScrollBar>("sldGreen")->SetFocus();
    Enter("decColor");
    // 99999999 is above 16777215, so the commit is rejected. The field goes back to the 12 taken
    // on entry, and the colour follows it: red 12, green 0, blue 0.
    Paste(f, "decColor", QStringLiteral("99999999"));
    // The one beep comes from the number that was too large; the 12x before it was silent.
    QCOMPARE(f.platform.beeper.beeps, 1);
    QCOMPARE(ConverterTexts(f), QStringLiteral("12 0 0 0C 00 00 12 00000C &H0000000C&"));
    QCOMPARE(CurrentColour(f), 12);
}

// The class with Q_OBJECT is declared in this source file, so the generated moc file has to be
// included after it or its meta-object code would be missing.
QTEST_MAIN(TestConverter)
#include "tst_converter.moc"
