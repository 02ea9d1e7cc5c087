// The window as assistive tools see it through QAccessible: names, descriptions, roles and
// states, and actions that must take the same road through the event rules as the user's input.
#include <QAccessible>
#include <QApplication>
#include <QSet>

#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;

namespace {

// Qt keeps the interface in its own cache and owns it, so callers use the pointer and never delete
// it. The query gives null for an object that no accessibility factory serves; the assertion stops
// there in debug builds, before a test dereferences the result.
QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    Q_ASSERT(iface);
    return iface;
}

} // namespace

// The tests work on two sides of one window: Of() gives what assistive tools see of a control,
// f.Get() the control as the program holds it. A test acts on one side and reads the other, and
// where handlers matter it wraps them with Count() first. Text results such as txtHexValue show
// that the change also went through the window's own rules and did not stop at the widget.
class TestAccessibility : public QObject {
    Q_OBJECT

    WindowFixture f;

    // Takes the control's name as the form knows it, with the index for a member of a control
    // array, as in "picFavorite(4)".
    QAccessibleInterface* Of(const char* name) const { return Accessible(f.WidgetOf(name)); }

    // Counts the runs of a control's handler, which still does its work.
    static void Count(std::function<void()>& handler, int& runs) {
        // The capture copies the old handler before the assignment replaces it, so inner is the
        // original and not the wrapper calling itself. The counter is held by reference and must
        // be alive whenever the handler can run.
        handler = [inner = handler, &runs] {
            ++runs;
            // A control may have no handler; calling an empty std::function would throw
            // std::bad_function_call.
            if (inner)
                inner();
        };
    }

private slots:
    // QtTest calls this before each test function and also before each data row, so a row does not
    // start from the values the row before it left.
    void init() { f.Open(); }
    // Runs after a failed test too, so the window is gone before the next Open().
    void cleanup() { f.window.reset(); }

    // What a caption label shows is in the name of the control it labels, also after the
    // window rewrote the caption ("QB färg" becomes "Qb färg" at load).
    void captionedControlsCarryTheirCaption_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("red slider") << "sldRed"
                                    << "lblRedLbl"
                                    << "Röd";
        QTest::newRow("lightness slider") << "hLite"
                                          << "Label7"
                                          << "Mörk <> Ljus";
        QTest::newRow("hex code field") << "txtHexValue"
                                        << "lblValueLbl"
                                        << "Hex kod:";
        QTest::newRow("caption rewritten at load") << "txtVbQbValue"
                                                   << "Label12"
                                                   << "Qb färg";
        // The naming control in this row is the frame itself, and the relation must lead to its
        // widget. framesLabelNoControl checks the opposite for another frame.
        QTest::newRow("credits, named by their frame") << "Text1"
                                                       << "Frame1"
                                                       << "Lumivik";
    }
    void captionedControlsCarryTheirCaption() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        // The byte array made by toUtf8() lives until the end of the full expression, long enough
        // for the call. Keeping the constData() pointer in a variable would leave it dangling.
        const QString name = Of(control.toUtf8().constData())->text(QAccessible::Name);
        // The control's name may say more than the caption, so containing it is enough; the
        // label's own name must equal it.
        QVERIFY2(name.contains(caption), qPrintable(name));
        QCOMPARE(Of(label.toUtf8().constData())->text(QAccessible::Name), caption);
        // Asked with Label, a control returns the interfaces that label it; framesLabelNoControl
        // asks the other way round, with Labelled, for what a frame labels.
        const auto labelledBy = Of(control.toUtf8().constData())->relations(QAccessible::Label);
        // A failed QCOMPARE returns from the test, so first() below is not reached on an empty
        // list.
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), f.WidgetOf(label.toUtf8().constData()));
    }

    // Frames name nothing: without this Qt named every field and slider after its frame.
    void framesLabelNoControl() {
        QVERIFY(Of("frameCurColor")->relations(QAccessible::Labelled).isEmpty());
        QVERIFY(Of("sldGreen")->text(QAccessible::Name) != QString::fromUtf8("Sök färg:"));
    }

    void everyFocusableControlAndSwatchHasAUniqueName() {
        // A name enters the set only after the check that it is new, so the final size is the
        // number of controls visited: 14 + 4 + 2 + 4 + 3 + 16 + 5 = 48. A control that stops
        // taking focus, or loses its swatch mark, drops out of the loop and fails that count.
        // Adding such a control to the window means raising the matching number.
        QSet<QString> seen;
        for (const auto& control : f.window->AsForm().Controls()) {
            const bool swatch = control->accessibleNaming.swatch;
            if (!control->TakesFocus() && !swatch)
                continue;
            const QString name = Accessible(control->Widget())->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->Name()));
            QVERIFY2(!seen.contains(name),
                     qPrintable(control->Name() + QStringLiteral(": ") + name));
            seen.insert(name);
        }
        // Text fields, scroll bars, check boxes, option buttons, push buttons, picture boxes and
        // the swatch labels.
        QCOMPARE(seen.size(), 14 + 4 + 2 + 4 + 3 + 16 + 5);
    }

    void swatchesAreDescribedByTheirCurrentColour() {
        // Red 255 is FF and blue 16 is 10 in hex, with green still at 0, hence #FF0010 for the
        // mixed colour. The single-channel swatches keep one part each: #FF0000 and #000010.
        f.Get<ScrollBar>("sldRed")->SetValue(255);
        f.Get<ScrollBar>("sldBlue")->SetValue(16);
        QCOMPARE(Of("picCurColor")->text(QAccessible::Description), QStringLiteral("#FF0010"));
        QCOMPARE(Of("lblRp")->text(QAccessible::Description), QStringLiteral("#FF0010"));
        QCOMPARE(Of("lblR")->text(QAccessible::Description), QStringLiteral("#FF0000"));
        QCOMPARE(Of("lblB")->text(QAccessible::Description), QStringLiteral("#000010"));
        QCOMPARE(Of("lblColorBox")->text(QAccessible::Description), QStringLiteral("#EEFFC0"));
        // This one is described by the channel's decimal number and not by a colour code.
        QCOMPARE(Of("lblR1")->text(QAccessible::Description), QStringLiteral("255"));
    }

    // A swatch holding a system colour says the colour the desktop shows for it.
    void aSystemColourIsDescribedResolved() {
        // Packed colours hold red in the lowest byte, so 0x00336699 has red 99, green 66 and blue
        // 33 and is described as #996633. The high bit of 0x80000005 marks a system colour and the
        // 5 is its index, the entry set here.
        f.platform.systemColours.colours[5] = 0x00336699;
        f.Get<PictureBox>("picFavorite(4)")->SetBackColour(PackedColour(0x80000005));
        QCOMPARE(Of("picFavorite(4)")->text(QAccessible::Description), QStringLiteral("#996633"));
    }

    void rolesAreThoseOfTheControls_data() {
        QTest::addColumn<QString>("control");
        // Roles are kept as plain int, so a failing comparison prints two numbers to look up in
        // QAccessible::Role.
        QTest::addColumn<int>("role");
        QTest::newRow("option button") << "optHex" << int(QAccessible::RadioButton);
        QTest::newRow("check box") << "chkAutoCopy" << int(QAccessible::CheckBox);
        QTest::newRow("scroll bar") << "hLite" << int(QAccessible::ScrollBar);
        QTest::newRow("text field") << "decGreen" << int(QAccessible::EditableText);
        QTest::newRow("push button") << "avsluta" << int(QAccessible::PushButton);
        // This control and picCurColor are both of type PictureBox, yet their roles differ: the
        // role depends on what can be done with the control, not on its class alone.
        QTest::newRow("favourite, which can be clicked")
            << "picFavorite(0)" << int(QAccessible::PushButton);
        QTest::newRow("current colour, which can only be dragged")
            << "picCurColor" << int(QAccessible::Graphic);
        QTest::newRow("channel swatch") << "lblG" << int(QAccessible::Graphic);
        QTest::newRow("caption") << "Label4" << int(QAccessible::StaticText);
        QTest::newRow("frame") << "frameOptions" << int(QAccessible::Grouping);
    }
    void rolesAreThoseOfTheControls() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QCOMPARE(int(Of(control.toUtf8().constData())->role()), role);
    }

    void optionButtonsAndCheckBoxesReportTheirValue() {
        f.Get<OptionButton>("optHex")->SetValue(true);
        f.Get<CheckBox>("chkAutoCopy")->SetValue(1);
        for (const char* name : {"optDecimal", "optHex", "optHtm", "OptVB"}) {
            QVERIFY(Of(name)->state().checkable);
            // The state flags are bit-fields, which cannot bind to QCOMPARE's reference parameters
            // as they are; the cast gives it a bool of its own. Only optHex may be checked, so the
            // row of four also shows that the others are off.
            QCOMPARE(bool(Of(name)->state().checked), qstrcmp(name, "optHex") == 0);
        }
        QVERIFY(Of("chkAutoCopy")->state().checked);
        QVERIFY(!Of("chkCapture")->state().checked);
    }

    void unseenAndDisabledControlsAreReportedSo() {
        QVERIFY(Of("HexColor")->state().invisible);
        QVERIFY(Of("txtNumChars")->state().invisible);
        QVERIFY(Of("Label10")->state().invisible);
        // The counterpart of HexColor above: without a visible control, a state that always said
        // invisible would pass.
        QVERIFY(!Of("decColor")->state().invisible);
        QVERIFY(Of("Text1")->state().disabled);
        // A disabled field must not be offered as a place the focus can go.
        QVERIFY(!Of("Text1")->state().focusable);
        QVERIFY(Of("txtHexValue")->state().readOnly);
        QVERIFY(Of("txtVbValue")->state().editable);
    }

    void scrollBarsReportValueAndRange() {
        f.Get<ScrollBar>("hLite")->SetValue(40);
        QAccessibleValueInterface* value = Of("hLite")->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 40);
        // The range starts at 1 here, while sldRed below accepts 0; limits belong to the single
        // scroll bar.
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 255);
    }

    void aScrollBarValueIsSetThroughItsChangeHandler_data() {
        // The column is a QVariant because setCurrentValue() takes one, which lets the rows pass
        // an int, a double and a string through the same call.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("runs");
        // A double is accepted when it is whole: 255.0 becomes 255, while 12.5 below is refused
        // and not rounded.
        QTest::newRow("the top of the range") << QVariant(255.0) << 255 << 1;
        // The slider starts at 0, so this is no change and the handler must stay still. The
        // refused rows also expect 0 and no run, meaning the old value is kept and not clamped to
        // the nearest limit.
        QTest::newRow("the value it has runs nothing") << QVariant(0) << 0 << 0;
        QTest::newRow("above the range is refused") << QVariant(256) << 0 << 0;
        QTest::newRow("below the range is refused") << QVariant(-1) << 0 << 0;
        QTest::newRow("a fraction is refused") << QVariant(12.5) << 0 << 0;
        QTest::newRow("not a number is refused") << QVariant(QStringLiteral("red")) << 0 << 0;
    }
    void aScrollBarValueIsSetThroughItsChangeHandler() {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QFETCH(int, runs);
        auto* slider = f.Get<ScrollBar>("sldRed");
        int changes = 0;
        // Wrapped after the window has opened, so changes made during loading are not counted.
        Count(slider->onChange, changes);
        Of("sldRed")->valueInterface()->setCurrentValue(value);
        QCOMPARE(slider->Value(), expected);
        QCOMPARE(changes, runs);
        QCOMPARE(f.Get<TextField>("txtHexValue")->Text(),
                 expected ? QStringLiteral("#FF0000") : QStringLiteral("#000000"));
        // A refused value is dropped quietly; it must not surface as a reported error.
        QVERIFY(f.untrapped.isEmpty());
    }

    void scrollBarStepsMoveAsTheArrowKeysDo() {
        auto* slider = f.Get<ScrollBar>("sldGreen");
        int changes = 0;
        Count(slider->onChange, changes);
        // From 0 the steps go to 1, 2 and back to 1. The three runs show that each step went
        // through the handler, which the final value alone would not.
        Of("sldGreen")->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        Of("sldGreen")->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        Of("sldGreen")->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(slider->Value(), 1);
        QCOMPARE(changes, 3);
        QCOMPARE(f.Get<TextField>("decGreen")->Text(), QStringLiteral("1"));
    }

    // A text set from outside is a paste: the typing limit cuts it, key filters do not see it,
    // and a read-only field refuses it.
    void aTextSetIsHandledLikeAPaste_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("runs");
        QTest::newRow("decimal channel") << "decGreen"
                                         << "128"
                                         << "128" << 1;
        // The limit of this field is 4, so "123456" keeps its first four characters, and the cut
        // text arrives as one change, not one per character.
        QTest::newRow("cut to the typing limit") << "txtNumChars"
                                                 << "123456"
                                                 << "1234" << 1;
        QTest::newRow("read-only field refuses") << "txtHexValue"
                                                 << "#123456"
                                                 << "#000000" << 0;
    }
    void aTextSetIsHandledLikeAPaste() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, runs);
        auto* control = f.Get<TextField>(field.toUtf8().constData());
        int changes = 0;
        Count(control->onChange, changes);
        // The end offset 99 lies beyond the texts these fields hold, so the whole text is replaced
        // and nothing of the old one remains around the new.
        Of(field.toUtf8().constData())->editableTextInterface()->replaceText(0, 99, text);
        QCOMPARE(control->Text(), expected);
        QCOMPARE(changes, runs);
    }

    // A text set from outside ends as the same text pasted would: control characters left out,
    // a field without a typing limit cut at the largest paste, the same handlers and reports.
    void aTextSetEndsAsThePasteOfIt_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "decGreen" << QStringLiteral("128");
        // The 8 is added separately because a hex escape takes all the hex digits that follow:
        // written in the literal, \x1b8 would be one character.
        QTest::newRow("control characters") << "decGreen" << QStringLiteral("1\n2\x07\x1b") + u'8';
        // 5 << 20 is 5,242,880 characters, and decGreen must come out no longer than
        // TextField::LargestPaste.
        QTest::newRow("five mebibytes of digits")
            << "decGreen" << QString(5 << 20, QLatin1Char('7'));
        QTest::newRow("a megabyte of control characters")
            << "HexColor" << QString(1 << 20, QChar(1));
        // The tab stands before six digits, so the result shows whether left-out characters use up
        // the typing limit. Both roads must agree on it.
        QTest::newRow("over the typing limit") << "txtNumChars" << QStringLiteral("\t123456");
    }
    // Runs the text through setText() first, keeps the results as copies, then opens the window
    // again and pastes the same text. The rows name no expected text: the paste is the measure,
    // and only the length has a bound of its own.
    void aTextSetEndsAsThePasteOfIt() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        const QByteArray name = field.toUtf8();
        // The focus is given in both halves, so handlers that depend on it start from the same
        // state.
        f.window->AsForm().SetFocusTo(f.Get<TextField>(name.constData()));
        Of(name.constData())->setText(QAccessible::Value, text);
        const QString set = f.Get<TextField>(name.constData())->Text();
        const QString codes = f.Get<TextField>("txtHexValue")->Text();
        const QStringList reports = f.untrapped;
        QVERIFY(set.size() <= TextField::LargestPaste);

        // From here the controls are looked up anew, since the earlier ones belong to the state
        // before the reopening.
        f.Open();
        auto* pasted = f.Get<TextField>(name.constData());
        f.window->AsForm().SetFocusTo(pasted);
        // setText() replaces the whole text, and a paste replaces just the selection, so
        // everything must be selected for the two to compare.
        pasted->SelectAll();
        // The paste reads the fixture's clipboard reader, so the text has to be there before
        // Shift+Insert is sent.
        f.platform.clipboardReader.text = text;
        QTest::keyClick(pasted->Widget(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(pasted->Text(), set);
        QCOMPARE(f.Get<TextField>("txtHexValue")->Text(), codes);
        QCOMPARE(f.untrapped, reports);
    }

    void aDecimalTextSetMovesTheSliderAndTheCodes() {
        Of("decGreen")->setText(QAccessible::Value, QStringLiteral("128"));
        QCOMPARE(f.Get<ScrollBar>("sldGreen")->Value(), 128);
        // 128 is 80 in hex and stands in the middle pair, the green one.
        QCOMPARE(f.Get<TextField>("txtHexValue")->Text(), QStringLiteral("#008000"));
        QCOMPARE(Of("decGreen")->textInterface()->text(0, -1), QStringLiteral("128"));
    }

    void pressesRunTheClickHandlerOnce_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::newRow("push button") << "cmdRandom" << QAccessibleActionInterface::pressAction();
        QTest::newRow("check box") << "chkAutoCopy" << QAccessibleActionInterface::toggleAction();
        QTest::newRow("favourite")
            << "picFavorite(11)" << QAccessibleActionInterface::pressAction();
    }
    void pressesRunTheClickHandlerOnce() {
        QFETCH(QString, control);
        QFETCH(QString, action);
        Control* target = f.window->AsForm().Find(control);
        int clicks = 0;
        // The handler to count is a member of the concrete class, so the cast that succeeds picks
        // it. The last branch takes the target to be a PictureBox; a row with another type needs
        // its own branch.
        if (auto* button = dynamic_cast<PushButton*>(target))
            Count(button->onClick, clicks);
        else if (auto* box = dynamic_cast<CheckBox*>(target))
            Count(box->onClick, clicks);
        else
            Count(dynamic_cast<PictureBox*>(target)->onClick, clicks);
        QAccessibleInterface* iface = Accessible(target->Widget());
        // Checked first, so that a missing action fails under its own name and not as a click
        // count of 0.
        QVERIFY(iface->actionInterface()->actionNames().contains(action));
        iface->actionInterface()->doAction(action);
        QCOMPARE(clicks, 1);
        QVERIFY(f.untrapped.isEmpty());
    }

    void aFavouritePressMakesItsColourCurrent() {
        Of("picFavorite(11)")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // In the packed value 0x0000FF the low byte is red, which is why decRed reads 255.
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), PackedColour(0x0000FF));
        QCOMPARE(f.Get<TextField>("decRed")->Text(), QStringLiteral("255"));
    }

    void toggledCaptureArmsThePick() {
        Of("chkCapture")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(f.Get<CheckBox>("chkCapture")->Value(), 1);
        // Toggling must do what the user's click does: beyond the check mark, the form holds the
        // mouse capture and shows the crosshair.
        QVERIFY(f.window->AsForm().HasCapture());
        QCOMPARE(f.window->AsForm().Pointer(), Form::MousePointer::Crosshair);
    }

    void pressingAnOptionSelectsItAlone() {
        Of("optDecimal")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The second press falls on an option already selected and must leave it on, where a check
        // box would switch off.
        Of("optDecimal")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f.Get<OptionButton>("optDecimal")->Value());
        for (const char* other : {"optHex", "optHtm", "OptVB"})
            QVERIFY(!f.Get<OptionButton>(other)->Value());
    }

    // An error that no handler traps, reached from outside, is reported and goes no further.
    void anUntrappedErrorStopsAtTheBoundary() {
        // A system colour in a favourite makes its press end in an error. Reaching the comparison
        // shows that doAction() returned normally, and the one entry in f.untrapped that the error
        // was reported once.
        f.Get<PictureBox>("picFavorite(2)")->SetBackColour(PackedColour(0x80000005));
        Of("picFavorite(2)")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.untrapped.size(), 1);
    }

    void aFocusRequestMovesTheFocusAsAClickWould() {
        int gotFocus = 0;
        Count(f.Get<TextField>("decRed")->onGotFocus, gotFocus);
        Of("decRed")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        // The form's active control and the focused state given to assistive tools are checked
        // separately, since both must move.
        QCOMPARE(f.ActiveName(), QStringLiteral("decRed"));
        QCOMPARE(gotFocus, 1);
        QVERIFY(Of("decRed")->state().focused);
    }

    // A value the field refuses on leaving: its validate handler gives the focus back, and the
    // focus that assistive tools see follows.
    void theFocusFollowsAHandlerThatKeepsIt() {
        Of("decRed")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        // 300 is above the channel's top of 255, but setting it is not yet refused; the check
        // comes when the next line asks for the focus to leave.
        Of("decRed")->setText(QAccessible::Value, QStringLiteral("300"));
        Of("decGreen")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(f.ActiveName(), QStringLiteral("decRed"));
        QVERIFY(Of("decRed")->state().focused);
        QVERIFY(!Of("decGreen")->state().focused);
        // One beep means the refusal ran once; giving the focus back must not set off a second
        // round of validation.
        QCOMPARE(f.platform.beeper.beeps, 1);
    }
};

// The macro creates the QApplication before the test object, whose fixture member may therefore
// count on it. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
