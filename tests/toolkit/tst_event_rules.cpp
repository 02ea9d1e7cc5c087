// The toolkit rules the window's handlers rely on, each checked on a small form of its own.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include "colour/errors.h"
#include "platform/doubles/caught_reports.h"
#include "platform/doubles/fake_clipboard_reader.h"
#include "platform/doubles/fake_system_colours.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// A form with two text fields, a scroll bar, a check box, two option buttons and a button,
// in this tab order; every handler run is logged as "control:event".
struct SmallForm {
    CaughtReports reports;
    // A reference to the list inside reports, so anything reported later in a test can be read
    // here.
    QStringList& untrapped = reports.lines;
    FakeSystemColours colours;
    FakeClipboardReader clipboard;
    // Takes colours and clipboard when it is built, so both must be declared above it: members are
    // initialised in this order and destroyed in reverse.
    Form form{colours, clipboard};
    // These pointers do not own anything. The form takes over each control in Add, and they are
    // valid as long as the form lives.
    TextField* first = nullptr;
    TextField* second = nullptr;
    ScrollBar* bar = nullptr;
    CheckBox* box = nullptr;
    OptionButton* optionA = nullptr;
    OptionButton* optionB = nullptr;
    PushButton* button = nullptr;
    QStringList log;

    SmallForm() {
        // The default locale holds for the whole process. Setting it to C keeps texts made from
        // numbers independent of the machine.
        QLocale::setDefault(QLocale::c());
        QWidget* w = form.Window();
        w->resize(400, 200);
        // The numbers 1 to 7 set the tab order. "first" has the lowest, so it is the active
        // control once the window is shown.
        first = form.Add(std::make_unique<TextField>(form, QStringLiteral("first"), 1, w));
        second = form.Add(std::make_unique<TextField>(form, QStringLiteral("second"), 2, w));
        bar = form.Add(std::make_unique<ScrollBar>(form, QStringLiteral("bar"), 3, w));
        box = form.Add(std::make_unique<CheckBox>(form, QStringLiteral("box"), 4, w));
        // Both option buttons share this one group, which is what lets selecting one clear the
        // other.
        auto group = std::make_shared<OptionGroup>();
        optionA =
            form.Add(std::make_unique<OptionButton>(form, QStringLiteral("optionA"), 5, w, group));
        optionB =
            form.Add(std::make_unique<OptionButton>(form, QStringLiteral("optionB"), 6, w, group));
        button = form.Add(std::make_unique<PushButton>(form, QStringLiteral("button"), 7, w));
        int y = 0;
        // y grows before it is used: the first control sits at 25 and the seventh at 175, ending
        // at 197 inside the 200 high window. Nothing overlaps, so a mouse click reaches the
        // control it is meant for.
        for (const auto& control : form.Controls())
            control->Widget()->setGeometry(10, y += 25, 150, 22);
        // Set before the handlers are attached, so it cannot put a line into the log.
        bar->SetRange(0, 255);
        for (Control* c :
             std::initializer_list<Control*>{first, second, bar, box, optionA, optionB, button}) {
            // The control is captured by value because the loop variable is gone when the handler
            // runs. Capturing this means a SmallForm must stay where it was built.
            c->onGotFocus = [this, c] { log << c->Name() + QStringLiteral(":got"); };
            c->onLostFocus = [this, c] { log << c->Name() + QStringLiteral(":lost"); };
        }
        first->onChange = [this] { log << QStringLiteral("first:change=") + first->Text(); };
        second->onChange = [this] { log << QStringLiteral("second:change=") + second->Text(); };
        bar->onChange = [this] { log << QStringLiteral("bar:change=%1").arg(bar->Value()); };
        box->onClick = [this] { log << QStringLiteral("box:click=%1").arg(box->Value()); };
    }

    // Waits until the window is active, since focus follows the active window. The log is cleared
    // last, so the focus events of showing and anything logged while a test prepared its form do
    // not count.
    void Show() {
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(form.Window()));
        log.clear();
    }

    // Key and text are given separately, so a test can send any pairing. With key 0 the press
    // carries only its text. sendEvent delivers it before returning, and no release follows.
    static void Type(QWidget* widget, const QString& text, int key = 0) {
        QKeyEvent press(QEvent::KeyPress, key ? key : Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }
};

// Opens the field's context menu and chooses "Paste" in it.
void PasteByMenu(QWidget* edit) {
    // Asks for the menu as the keyboard's menu key would. It has to be open when sendEvent
    // returns, because the next step looks for the active popup.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // Only the start is compared, as Qt may append the shortcut to the action's text.
        if (action->text().startsWith(u"&Paste"))
            paste = action;
    }
    QVERIFY(paste && paste->isEnabled());
    paste->trigger();
    // An open popup would take the mouse and key events that follow, so it is closed explicitly.
    menu->close();
}

// Counts the paint events of a widget.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for any other.
        paints += event->type() == QEvent::Paint;
        // False lets the event go on to the widget, which therefore still paints.
        return false;
    }
};

} // namespace

// Each test builds its own SmallForm. The system clipboard and the default locale are shared by
// all tests, so a test that pastes sets its own text first.
class TestEventRules : public QObject {
    Q_OBJECT

private slots:
    void writeFromCodeRaisesChangeOnlyWhenTextDiffers() {
        SmallForm f;
        f.first->onChange = [&] {
            f.log << QStringLiteral("first:change=") + f.first->Text();
            // A write from code runs the other field's handler to its end before it returns. That
            // is why "second:change" stands between the two lines of this handler.
            f.second->SetText(f.first->Text() + QStringLiteral("!"));
            f.log << QStringLiteral("first:after-nested-write");
        };
        f.first->SetText(QStringLiteral("a"));
        // The text is already "a", so this write adds nothing to the log.
        f.first->SetText(QStringLiteral("a"));
        QCOMPARE(f.log,
                 QStringList({QStringLiteral("first:change=a"), QStringLiteral("second:change=a!"),
                              QStringLiteral("first:after-nested-write")}));
    }

    void errorInNestedHandlerReachesTheWriter() {
        SmallForm f;
        // The handler of "first" does not catch this. The error passes through both SetText calls,
        // back to the write in the try block.
        f.second->onChange = [] { throw RuntimeError(ErrorKind::Overflow, "nested"); };
        try {
            f.first->onChange = [&] { f.second->SetText(QStringLiteral("x")); };
            f.first->SetText(QStringLiteral("y"));
            QFAIL("the error did not reach the writer");
        } catch (const RuntimeError& error) {
            QCOMPARE(error.Kind(), ErrorKind::Overflow);
        }
    }

    void scrollBarRefusesValuesOutsideItsRange_data() {
        QTest::addColumn<int>("value");
        // The range is 0 to 255, so 256 and -1 are the nearest values outside it. 40000 is also
        // beyond a signed 16-bit number and must give the same kind of error.
        QTest::newRow("one above Max") << 256;
        QTest::newRow("one below Min") << -1;
        QTest::newRow("far above") << 40000;
    }
    void scrollBarRefusesValuesOutsideItsRange() {
        QFETCH(int, value);
        SmallForm f;
        // A value other than the initial 0 shows that a refused write leaves the old value in
        // place and does not reset the bar.
        f.bar->SetValue(7);
        f.log.clear();
        try {
            f.bar->SetValue(value);
            QFAIL("the scroll bar took the value");
        } catch (const RuntimeError& error) {
            QCOMPARE(error.Kind(), ErrorKind::InvalidPropertyValue);
        }
        QCOMPARE(f.bar->Value(), 7);
        QVERIFY(f.log.isEmpty());
    }

    void scrollBarRaisesChangeOnlyForANewValue() {
        SmallForm f;
        // The bar starts at 0, so this write is no change. Of the three writes only the first 255
        // raises the event.
        f.bar->SetValue(0);
        f.bar->SetValue(255);
        f.bar->SetValue(255);
        QCOMPARE(f.log, QStringList({QStringLiteral("bar:change=255")}));
    }

    void scrollBarChangesWithTheKeyboardAndTakesTheFocus() {
        SmallForm f;
        f.Show();
        f.second->SetFocus();
        // Tab leads from the second field to the bar, the next in the tab order. This shows that
        // the bar accepts the focus from the keyboard.
        QTest::keyClick(f.second->Widget(), Qt::Key_Tab);
        QCOMPARE(f.form.ActiveControl(), f.bar);
        f.log.clear();
        QTest::keyClick(f.bar->Widget(), Qt::Key_Right);
        QCOMPARE(f.log, QStringList({QStringLiteral("bar:change=1")}));
    }

    void checkBoxWrittenWithANewValueRaisesClick() {
        SmallForm f;
        // Writing the value from code raises the click handler just as a user's click would, but
        // only when the value changes: 0 to 1, then 1 to 0.
        f.box->SetValue(1);
        f.box->SetValue(1);
        f.box->SetValue(0);
        QCOMPARE(f.log,
                 QStringList({QStringLiteral("box:click=1"), QStringLiteral("box:click=0")}));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, f.box->SetValue(2));
    }

    void optionGroupHoldsAtMostOneAndCanHoldNone() {
        SmallForm f;
        f.optionA->SetValue(true);
        f.optionB->SetValue(true);
        QVERIFY(!f.optionA->Value());
        QVERIFY(f.optionB->Value());
        // optionA is already off, so writing false to it must not disturb optionB.
        f.optionA->SetValue(false);
        QVERIFY(f.optionB->Value());
        // Switching off the selected button from code leaves the group with none selected; no
        // other button takes its place.
        f.optionB->SetValue(false);
        QVERIFY(!f.optionA->Value() && !f.optionB->Value());
    }

    void clickingTheSelectedOptionKeepsItSelected() {
        SmallForm f;
        f.Show();
        f.optionA->SetValue(true);
        // A point near the left edge at half the height of 22, where the button draws its
        // indicator.
        const QPoint indicator(6, 11);
        // A click on the selected option must not toggle it off. Only choosing the other one
        // clears it.
        QTest::mouseClick(f.optionA->Widget(), Qt::LeftButton, {}, indicator);
        QVERIFY(f.optionA->Value());
        QTest::mouseClick(f.optionB->Widget(), Qt::LeftButton, {}, indicator);
        QVERIFY(!f.optionA->Value());
        QVERIFY(f.optionB->Value());
    }

    void leavingAFieldValidatesThenLosesThenGivesFocus() {
        SmallForm f;
        f.first->onValidate = [&](bool&) { f.log << QStringLiteral("first:validate"); };
        f.Show();
        QCOMPARE(f.form.ActiveControl(), f.first);
        QTest::keyClick(f.first->Widget(), Qt::Key_Tab);
        // Validation comes first because it can still stop the move. Lost and got focus run only
        // once the move is decided.
        QCOMPARE(f.log, QStringList({QStringLiteral("first:validate"), QStringLiteral("first:lost"),
                                     QStringLiteral("second:got")}));
        QCOMPARE(QApplication::focusWidget(), f.second->Widget());
    }

    // A validate handler that gives the focus back keeps it, for Tab and for a click elsewhere,
    // and no got-focus or lost-focus runs anywhere.
    void validateGivingTheFocusBackKeepsIt() {
        SmallForm f;
        int validations = 0;
        f.first->onValidate = [&](bool&) {
            ++validations;
            // Called while the focus is about to leave, this cancels the move. It must not start
            // another validation, or the count below would exceed two.
            f.first->SetFocus();
        };
        int clicks = 0;
        f.button->onClick = [&] { ++clicks; };
        f.Show();
        QTest::keyClick(f.first->Widget(), Qt::Key_Tab);
        QTest::mouseClick(f.button->Widget(), Qt::LeftButton);
        QCOMPARE(validations, 2);
        QCOMPARE(f.form.ActiveControl(), f.first);
        QCOMPARE(QApplication::focusWidget(), f.first->Widget());
        QVERIFY(f.log.isEmpty());
        // The click that tried to take the focus is swallowed along with the move, so the button's
        // handler does not run.
        QCOMPARE(clicks, 0);
    }

    // A validate handler that fails is reported and counts as one that returned without setting
    // its cancel flag: the focus moves on, lost and got focus run, and the key or click that
    // moved it takes effect.
    void failedValidateLetsTheFocusGo_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("active");
        // "how" names the action and "active" the control that should have the focus afterwards.
        // In the click rows the word after "click" is the name of the control to click.
        QTest::newRow("Tab") << "Tab"
                             << "second";
        QTest::newRow("queued Tab from Enter") << "Enter"
                                               << "second";
        QTest::newRow("click on a button") << "click button"
                                           << "button";
        QTest::newRow("click into a field, then typing") << "click second"
                                                         << "second";
        QTest::newRow("click on a check box") << "click box"
                                              << "box";
    }
    void failedValidateLetsTheFocusGo() {
        QFETCH(QString, how);
        QFETCH(QString, active);
        SmallForm f;
        f.first->onValidate = [](bool&) { throw RuntimeError(ErrorKind::Overflow, "too long"); };
        // Enter is dropped as a character and turned into a Tab. That Tab is queued and acts after
        // this handler has returned.
        f.first->onKeyPress = [&](std::int16_t& k) {
            if (k == 13) {
                k = 0;
                f.form.SendTab();
            }
        };
        int clicks = 0;
        f.button->onClick = [&] { ++clicks; };
        f.Show();
        // For "click box", section(u' ', 1) gives "box", which Find looks up. The point (8, 11) is
        // near the left edge, so it also hits the indicator of the check box.
        if (how == QStringLiteral("Tab"))
            QTest::keyClick(f.first->Widget(), Qt::Key_Tab);
        else if (how == QStringLiteral("Enter"))
            QTest::keyClick(f.first->Widget(), Qt::Key_Return);
        else
            QTest::mouseClick(f.form.Find(how.section(u' ', 1))->Widget(), Qt::LeftButton, {},
                              QPoint(8, 11));
        // Retries while events are processed, because the Tab sent from Enter arrives only later.
        QTRY_COMPARE(f.form.ActiveControl()->Name(), active);
        QCOMPARE(QApplication::focusWidget(), f.form.ActiveControl()->Widget());
        // Only the first two lines are compared, as a click on the check box logs "box:click=1"
        // after them.
        QCOMPARE(f.log.mid(0, 2),
                 QStringList({QStringLiteral("first:lost"), active + QStringLiteral(":got")}));
        QCOMPARE(f.untrapped.size(), 1);
        // A report names the control, the event and the kind of error.
        QVERIFY2(f.untrapped.first().contains(QStringLiteral("first validate: overflow")),
                 qPrintable(f.untrapped.first()));
        QCOMPARE(clicks, how == QStringLiteral("click button") ? 1 : 0);
        QCOMPARE(f.box->Value(), how == QStringLiteral("click box") ? 1 : 0);
        // Typing goes to whatever has the focus now. The first field must stay empty in every row,
        // and the text arrives only when the second field is active.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QCOMPARE(f.first->Text(), QString());
        QCOMPARE(f.second->Text(),
                 active == QStringLiteral("second") ? QStringLiteral("ab") : QString());
    }

    // One failing focus handler does not keep the next from running.
    void failedLostFocusStillGivesTheFocus() {
        SmallForm f;
        // Replaces the handler set by SmallForm, so it has to log the line itself before it
        // throws.
        f.first->onLostFocus = [&] {
            f.log << QStringLiteral("first:lost");
            throw RuntimeError(ErrorKind::TypeMismatch, "lost");
        };
        f.Show();
        QTest::mouseClick(f.second->Widget(), Qt::LeftButton);
        QCOMPARE(f.log, QStringList({QStringLiteral("first:lost"), QStringLiteral("second:got")}));
        QCOMPARE(f.form.ActiveControl(), f.second);
        QCOMPARE(f.untrapped.size(), 1);
    }

    // A move asked for by a handler is a write from code: the error reaches that handler.
    void failedValidateReachesTheHandlerThatMovedTheFocus() {
        SmallForm f;
        f.first->onValidate = [](bool&) { throw RuntimeError(ErrorKind::Overflow, "too long"); };
        bool reached = false;
        f.Show();
        // Dispatch runs the block as the form runs a handler. The focus move inside is then a move
        // from code, and its error comes back to the SetFocus call.
        f.form.Dispatch(QStringLiteral("test"), [&] {
            try {
                f.second->SetFocus();
            } catch (const RuntimeError&) {
                reached = true;
            }
        });
        QVERIFY(reached);
        // The error stops this move: the focus stays and no focus handler runs. After a user's Tab
        // or click the same error lets the focus go.
        QCOMPARE(f.form.ActiveControl(), f.first);
        QVERIFY(f.log.isEmpty());
    }

    void clickOnAnotherControlMovesTheFocusThroughValidation() {
        SmallForm f;
        f.first->onValidate = [&](bool&) { f.log << QStringLiteral("first:validate"); };
        f.Show();
        QTest::mouseClick(f.second->Widget(), Qt::LeftButton);
        QCOMPARE(f.log, QStringList({QStringLiteral("first:validate"), QStringLiteral("first:lost"),
                                     QStringLiteral("second:got")}));
    }

    void keyPressReceivesTheCharacterCode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code"); // -1: the handler is not asked
        QTest::newRow("letter") << QStringLiteral("a") << int(Qt::Key_A) << 97;
        QTest::newRow("Enter") << QStringLiteral("\r") << int(Qt::Key_Return) << 13;
        QTest::newRow("Backspace") << QStringLiteral("\b") << int(Qt::Key_Backspace) << 8;
        // With Ctrl held, V arrives as the control character 0x16, which is 22.
        QTest::newRow("Ctrl+V") << QStringLiteral("\x16") << int(Qt::Key_V) << 22;
        // The code is that of the character, U+00E5 or 229, and not the number of the key.
        QTest::newRow("Swedish letter") << QStringLiteral("å") << int(Qt::Key_Aring) << 229;
        // Delete carries the text 0x7F, yet it is an editing key and must not be offered to the
        // handler. Backspace, code 8, is offered.
        QTest::newRow("Delete passes") << QStringLiteral("\x7f") << int(Qt::Key_Delete) << -1;
        QTest::newRow("arrow passes") << QString() << int(Qt::Key_Left) << -1;
    }
    void keyPressReceivesTheCharacterCode() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, code);
        SmallForm f;
        // Keeps -1 if the handler is never called, which is what the last two rows expect.
        int seen = -1;
        f.first->onKeyPress = [&](std::int16_t& k) {
            seen = k;
            k = 0;
        };
        f.Show();
        SmallForm::Type(f.first->Widget(), text, key);
        QCOMPARE(seen, code);
    }

    void keyPressCanDropOrReplaceTheCharacter() {
        SmallForm f;
        f.first->onKeyPress = [](std::int16_t& k) {
            // Lower-case a to f become capitals by subtracting 32, for example 97 to 65. Code 8
            // has to pass, or Backspace would stop working in the field.
            if (k >= 'a' && k <= 'f')
                k = static_cast<std::int16_t>(k - 32);
            else if (k != 8 && (k < '0' || k > '9'))
                k = 0;
        };
        f.Show();
        // "1" stays, "a" becomes "A", then "-", "g" and the blank are dropped and "f" becomes "F".
        QTest::keyClicks(f.first->Widget(), QStringLiteral("1a-g f"));
        QCOMPARE(f.first->Text(), QStringLiteral("1AF"));
        QTest::keyClick(f.first->Widget(), Qt::Key_Backspace);
        QCOMPARE(f.first->Text(), QStringLiteral("1A"));
    }

    void typingLimitBindsTypingAndPastingButNotCode() {
        SmallForm f;
        f.first->SetTypingLimit(2);
        f.Show();
        QTest::keyClicks(f.first->Widget(), QStringLiteral("123"));
        QCOMPARE(f.first->Text(), QStringLiteral("12"));
        // The limit of 2 does not apply to a write from code, so all five characters are kept.
        f.first->SetText(QStringLiteral("12345"));
        QCOMPARE(f.first->Text(), QStringLiteral("12345"));
        auto* edit = static_cast<QLineEdit*>(f.first->Widget());
        // Empties the field so that the paste has room for exactly two of its three characters.
        f.first->SetText(QString());
        QApplication::clipboard()->setText(QStringLiteral("987"));
        edit->paste();
        QCOMPARE(f.first->Text(), QStringLiteral("98"));
    }

    // Without a typing limit a field takes whatever is pasted or written, Qt's 32767 aside.
    void fieldWithoutALimitTakesLongTexts() {
        SmallForm f;
        f.Show();
        const QString pasted(100000, u'7');
        QApplication::clipboard()->setText(pasted);
        static_cast<QLineEdit*>(f.first->Widget())->paste();
        QCOMPARE(f.first->Text().size(), pasted.size());
        // A write from code of 200000 characters, twice the length of the paste, must arrive whole
        // as well.
        f.second->SetText(pasted + pasted);
        QCOMPARE(f.second->Text().size(), 2 * pasted.size());
    }

    // Qt keeps an undo step per character; repeated large pastes must not pile them up.
    void largePastesLeaveNoUndoHistoryBehind_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pastes");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("undoable");
        QTest::newRow("a short paste can be undone") << 20 << 1 << false << true;
        QTest::newRow("a megabyte cannot") << (1 << 20) << 1 << false << false;
        // The two pastes add up to 80000 characters. The undo history is judged by the sum and not
        // by the single paste.
        QTest::newRow("nor two that pass the bound together") << 40000 << 2 << false << false;
        // The second paste leaves the text as it was, so a check that only reacts to a changed
        // text would miss the history it adds.
        QTest::newRow("nor the same text pasted over itself") << 40000 << 2 << true << false;
    }
    void largePastesLeaveNoUndoHistoryBehind() {
        QFETCH(int, length);
        QFETCH(int, pastes);
        QFETCH(bool, same);
        QFETCH(bool, undoable);
        SmallForm f;
        f.Show();
        auto* edit = static_cast<QLineEdit*>(f.first->Widget());
        QString pasted;
        for (int i = 0; i < pastes; ++i) {
            // Each paste replaces everything, so the field ends with the last text alone while the
            // undo steps add up.
            edit->selectAll();
            // Either "a" each time, or "a" for the first paste and "b" for the second.
            pasted = QString(length, QChar(same ? u'a' : u'a' + i));
            QApplication::clipboard()->setText(pasted);
            edit->paste();
        }
        QCOMPARE(edit->isUndoAvailable(), undoable);
        QCOMPARE(f.first->Text(), pasted);
    }

    // Dead keys and compose sequences reach a field as one commit text, not as key presses.
    void composedCharactersPassTheKeyPressHandler_data() {
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("accented letter dropped") << QStringLiteral("é") << QString();
        QTest::newRow("letter replaced") << QStringLiteral("f") << QStringLiteral("F");
        // The handler sees all four characters. It drops the accented letter and the quotation
        // mark, and the two digits remain.
        QTest::newRow("mixed commit") << QStringLiteral("1é\"2") << QStringLiteral("12");
    }
    void composedCharactersPassTheKeyPressHandler() {
        QFETCH(QString, composed);
        QFETCH(QString, kept);
        SmallForm f;
        QList<std::int16_t> seen;
        f.first->onKeyPress = [&](std::int16_t& k) {
            seen << k;
            if (k >= 'a' && k <= 'f')
                k = static_cast<std::int16_t>(k - 32);
            else if (k < '0' || k > '9')
                k = 0;
        };
        f.Show();
        // The commit text comes in an input method event without a key press, so the field has to
        // pass it to the handler character by character.
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QApplication::sendEvent(f.first->Widget(), &commit);
        QCOMPARE(f.first->Text(), kept);
        // Asked once for each UTF-16 unit of the commit, including those it drops.
        QCOMPARE(seen.size(), composed.size());
    }

    // A paste key or the context menu's "Paste" reads the clipboard through the form's bounded
    // reader: control characters are left out, and no more is taken than the field has room for.
    void pastesTakeTheRoadOfTheField_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        // A limit of 0 means that none is set.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::newRow("at the caret") << "12" << false << 0 << "34"
                                      << "1234";
        QTest::newRow("over the selection") << "12" << true << 0 << "34"
                                            << "34";
        // The "1" already there leaves room for three of the five characters, "234".
        QTest::newRow("cut to the typing limit") << "1" << false << 4 << "23456"
                                                 << "1234";
        // Only the control characters go: escape, tab, carriage return, line feed, 0x7F and
        // U+0085. The "[2J" after the escape is ordinary text and stays.
        QTest::newRow("control characters left out")
            << "" << false << 0 << QStringLiteral("\x1b[2J1\t2\r\n3\x7f\u00854") << "[2J1234";
        // The four line feeds must not use up the limit of 4. They are removed first, and then
        // four digits are taken.
        QTest::newRow("left out before the limit counts") << "" << false << 4 << "\n\n\n\n123456"
                                                          << "1234";
        // 5 << 20 characters are offered. The "9" already there counts too, so the field ends with
        // LargestPaste characters in all.
        QTest::newRow("no limit: the largest paste")
            << "9" << false << 0 << QString(5 << 20, u'7')
            << u'9' + QString(TextField::LargestPaste - 1, u'7');
        // The emoji takes two UTF-16 units and only one fits after "1". Half a pair is no
        // character, so the whole of it is left out.
        QTest::newRow("a surrogate pair is not cut in two")
            << "" << false << 2 << QStringLiteral("1\U0001F600") << "1";
    }
    void pastesTakeTheRoadOfTheField() {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(int, limit);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        // Each row runs once with Shift+Insert and once through the context menu, on a fresh form,
        // and both must give the same result.
        for (const bool byMenu : {false, true}) {
            SmallForm f;
            f.first->SetTypingLimit(limit);
            f.first->SetText(before);
            f.Show();
            auto* edit = static_cast<QLineEdit*>(f.first->Widget());
            edit->setFocus();
            if (selectAll)
                f.first->SelectAll();
            else
                edit->end(false);
            // This text is in the form's clipboard reader, not in the system clipboard that
            // QLineEdit's own paste would use.
            f.clipboard.text = clipboard;
            if (byMenu)
                PasteByMenu(edit);
            else
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(f.first->Text(), after);
            QCOMPARE(f.clipboard.reads, 1);
            // One change with the final text: replacing a selection must not show an emptied field
            // in between.
            QCOMPARE(f.log, QStringList{u"first:change="_s + after});
            QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(u'\n')));
        }
    }

    // An owner that does not answer in time: one line, the field and its handlers untouched.
    void aPasteWithoutAnAnswerChangesNothing() {
        SmallForm f;
        f.first->SetText(u"12"_s);
        f.Show();
        // Makes the fake reader behave like an owner that gives no answer.
        f.clipboard.silent = true;
        QTest::keyClick(f.first->Widget(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(f.first->Text(), u"12"_s);
        QCOMPARE(f.log, QStringList());
        // The notice arrives in the same list as errors that no handler caught.
        QCOMPARE(f.untrapped, QStringList{u"nothing pasted: the owner did not answer"_s});
    }

    // Ctrl+V passes the key-press handler as any character: dropped there, nothing is read.
    void ctrlVPastesOnlyWhereTheKeyHandlerLetsItThrough_data() {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("a field without a key handler pastes") << false;
        QTest::newRow("a key handler that drops it keeps it from pasting") << true;
    }
    void ctrlVPastesOnlyWhereTheKeyHandlerLetsItThrough() {
        QFETCH(bool, filtered);
        SmallForm f;
        // Code 22 is set to 0 like any dropped character, so the paste does not start and the
        // clipboard is not read.
        if (filtered)
            f.first->onKeyPress = [](std::int16_t& k) { k = 0; };
        f.Show();
        f.clipboard.text = u"5"_s;
        QTest::keyClick(f.first->Widget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.first->Text(), filtered ? QString() : u"5"_s);
        QCOMPARE(f.clipboard.reads, filtered ? 0 : 1);
    }

    void aReadOnlyFieldPastesNothing() {
        SmallForm f;
        f.first->SetReadOnly(true);
        f.Show();
        f.clipboard.text = u"5"_s;
        QTest::keyClick(f.first->Widget(), Qt::Key_Insert, Qt::ShiftModifier);
        // A paste from code is refused as well, and the key before it did not even read the
        // clipboard.
        f.first->Paste(u"6"_s);
        QCOMPARE(f.first->Text(), QString());
        QCOMPARE(f.clipboard.reads, 0);
    }

    // A paste over a selection replaces it; what is cut to the limit is the end of the paste.
    void pasteOverASelectionKeepsTheStartOfThePaste_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // The selected "6" is replaced, so the full limit of 4 is free again. The result is the
        // first four characters, although the paste ends in the same "6".
        QTest::newRow("paste ends with the replaced text") << "6" << 4 << "123456"
                                                           << "1234";
        // "00" is replaced as a whole, and "100" cut to two characters is "10". Its trailing zeros
        // must not be mistaken for the old text.
        QTest::newRow("paste begins with it") << "00" << 2 << "100"
                                              << "10";
        QTest::newRow("paste repeats it") << "12" << 2 << "1212"
                                          << "12";
    }
    void pasteOverASelectionKeepsTheStartOfThePaste() {
        QFETCH(QString, before);
        QFETCH(int, limit);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        SmallForm f;
        f.first->SetTypingLimit(limit);
        f.first->SetText(before);
        f.Show();
        f.first->SelectAll();
        QApplication::clipboard()->setText(pasted);
        static_cast<QLineEdit*>(f.first->Widget())->paste();
        QCOMPARE(f.first->Text(), after);
    }

    // Qt would move between buttons in creation order; the arrows keep to the tab order and,
    // in an option group, select the button they reach.
    void arrowKeysOnButtonsFollowTheTabOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("selected");
        // Coming from outside the group, the focus reaches optionA without selecting it.
        QTest::newRow("check box, right") << "box" << int(Qt::Key_Right) << "optionA"
                                          << "";
        // With neither option selected, going back from the button reaches optionA and not
        // optionB, although optionB is next to it in the tab order.
        QTest::newRow("button, left") << "button" << int(Qt::Key_Left) << "optionA"
                                      << "";
        QTest::newRow("button, down wraps") << "button" << int(Qt::Key_Down) << "first"
                                            << "";
        QTest::newRow("option, right selects") << "optionA" << int(Qt::Key_Right) << "optionB"
                                               << "optionB";
        // Inside the group the arrows go round: up from optionA leads to optionB and not to the
        // check box before it.
        QTest::newRow("option, up wraps") << "optionA" << int(Qt::Key_Up) << "optionB"
                                          << "optionB";
    }
    void arrowKeysOnButtonsFollowTheTabOrder() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(QString, selected);
        SmallForm f;
        f.Show();
        f.form.Find(from)->SetFocus();
        QTest::keyClick(f.form.Find(from)->Widget(), Qt::Key(key));
        QCOMPARE(f.form.ActiveControl()->Name(), to);
        QCOMPARE(f.optionA->Value(), selected == QStringLiteral("optionA"));
        QCOMPARE(f.optionB->Value(), selected == QStringLiteral("optionB"));
    }

    void sentTabActsAfterTheRunningHandler() {
        SmallForm f;
        Control* activeWhenHandlerEnds = nullptr;
        f.first->onKeyPress = [&](std::int16_t& k) {
            if (k == 13) {
                k = 0;
                f.form.SendTab();
                // Read right after SendTab, while the handler still runs. It must still be the
                // first field, as the Tab is only queued.
                activeWhenHandlerEnds = f.form.ActiveControl();
            }
        };
        f.first->onValidate = [&](bool&) { f.log << QStringLiteral("first:validate"); };
        f.Show();
        QTest::keyClick(f.first->Widget(), Qt::Key_Return);
        QCOMPARE(activeWhenHandlerEnds, f.first);
        QTRY_COMPARE(f.form.ActiveControl(), f.second);
        // The queued Tab goes through validation just as a pressed one does.
        QCOMPARE(f.log.first(), QStringLiteral("first:validate"));
    }

    void activeControlIsNoneUntilTheWindowIsShown() {
        SmallForm f;
        QCOMPARE(f.form.ActiveControl(), nullptr);
        // Without a shown window this has no lasting effect: the first field, not the second, is
        // active after Show.
        f.second->SetFocus();
        QCOMPARE(f.form.ActiveControl(), nullptr);
        f.Show();
        QCOMPARE(f.form.ActiveControl(), f.first);
    }

    void workAfterTheFirstPictureRunsOnceAfterIt_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("shown: after its first paint") << false;
        QTest::newRow("minimised before it painted") << true;
    }
    void workAfterTheFirstPictureRunsOnceAfterIt() {
        QFETCH(bool, minimised);
        SmallForm f;
        PaintCount count;
        f.form.Window()->installEventFilter(&count);
        int runs = 0;
        // -1 marks work that has not run, so it cannot be confused with a run after zero paints.
        int paintsBeforeRun = -1;
        f.form.AfterFirstPicture([&] {
            ++runs;
            paintsBeforeRun = count.paints;
        });
        // As a desktop that starts the window minimised leaves it: never painted.
        if (minimised)
            f.form.Window()->setWindowState(Qt::WindowMinimized);
        else
            f.form.Present();
        // The work must not run inside Present itself. It waits for the event loop, which
        // QTRY_COMPARE turns.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        // A window minimised from the start may never paint, so there only the single run is
        // required.
        if (!minimised)
            QVERIFY(paintsBeforeRun >= 1);
        // A later paint must not start the work a second time.
        f.form.Window()->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void labelCaptionMarkup_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("doubled ampersand") << QStringLiteral("LONG &&") << QStringLiteral("LONG &");
        // A single ampersand marks the access key and is not shown, while a doubled one shows as
        // one.
        QTest::newRow("access key") << QStringLiteral("&Fånga") << QStringLiteral("Fånga");
        QTest::newRow("plain") << QStringLiteral("R G B") << QStringLiteral("R G B");
    }
    void labelCaptionMarkup() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(Label::ShownCaption(caption), shown);
    }

    void untrappedErrorIsReportedAndTheProgramGoesOn() {
        SmallForm f;
        int clicks = 0;
        f.button->onClick = [&] {
            ++clicks;
            throw RuntimeError(ErrorKind::TypeMismatch, "not a number");
        };
        f.Show();
        QTest::mouseClick(f.button->Widget(), Qt::LeftButton);
        // The second click shows that a handler which threw stays attached and runs again, with a
        // report of its own.
        QTest::mouseClick(f.button->Widget(), Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(f.untrapped.size(), 2);
        QVERIFY(f.untrapped.first().contains(QStringLiteral("type mismatch")));
    }
};

// Creates a QApplication, which the widgets, the focus and the clipboard need.
QTEST_MAIN(TestEventRules)
#include "tst_event_rules.moc"
