// Seeded random input over the converter's eight fields: whatever is typed, pasted or clicked,
// the cascades end, and typed digits always leave every notation of the colour in step.
#include <QKeyEvent>
#include <QRandomGenerator>

#include "converter_view.h"
#include "toolkit/static_controls.h"

using namespace lumivik;
using namespace lumivik::test;

namespace {

const char* const Decimals[] = {"decRed", "decGreen", "decBlue", "decColor"};

// Names are compared by content, since equal literals need not share one address.
bool IsDecimal(const char* name) {
    return std::any_of(std::begin(Decimals), std::end(Decimals),
                       [name](const char* d) { return qstrcmp(d, name) == 0; });
}

// The width is a minimum: 10 at width 2 gives 0A, while a longer value is not cut.
QString HexOf(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// Every notation of the colour the sliders hold, in the order of ConverterTexts.
QString TextsFor(PackedColour colour) {
    // Red is the lowest byte, so 0x1E140A splits into red 10, green 20 and blue 30.
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return QStringList{QString::number(r),
                       QString::number(g),
                       QString::number(b),
                       HexOf(r, 2),
                       HexOf(g, 2),
                       HexOf(b, 2),
                       QString::number(colour),
                       HexOf(colour, 6),
                       QStringLiteral("&H00") + HexOf(colour, 6) + QLatin1Char('&')}
        .join(QLatin1Char(' '));
}

} // namespace

class TestConverterProperty : public QObject {
    Q_OBJECT

    WindowFixture f;
    // Each test seeds this first, so a seed replays the same input. An added or removed draw
    // shifts every choice after it.
    QRandomGenerator rng;

    const char* AnyField() {
        return ConverterFields[rng.bounded(static_cast<int>(std::size(ConverterFields)))];
    }
    bool ActiveIsConverterField() {
        return std::any_of(
            std::begin(ConverterFields), std::end(ConverterFields),
            [this](const char* name) { return f.ActiveName() == QLatin1String(name); });
    }
    QWidget* ActiveWidget() { return f.window->AsForm().ActiveControl()->Widget(); }
    void Click(const char* name) { QTest::mouseClick(f.WidgetOf(name), Qt::LeftButton); }
    // Enter queues its Tab, so the focus has not moved until the events are processed.
    void Settle() { QCoreApplication::processEvents(); }

    void PressAnyKey() {
        // Some of these characters are dropped by the filters of one field or all of them; that is
        // wanted, since dropped keys must do no harm either.
        static const char typed[] = "0123456789aAfFbGz-. ";
        QWidget* widget = ActiveWidget();
        // Cases 0 to 3 come up once in eight each, so half of the presses type a character.
        switch (rng.bounded(8)) {
        case 0:
            QTest::keyClick(widget, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(widget, Qt::Key_Return);
            break;
        case 2: {
            const Qt::Key moves[] = {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                     Qt::Key_End};
            QTest::keyClick(widget, moves[rng.bounded(5)]);
            break;
        }
        case 3: {
            QGuiApplication::clipboard()->setText(QStringLiteral("ff"));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier,
                            QStringLiteral("\x16"));
            QApplication::sendEvent(widget, &press);
            break;
        }
        default:
            // The terminating zero of the array is left out of the draw.
            QTest::keyClick(widget, typed[rng.bounded(static_cast<int>(sizeof typed - 1))]);
        }
    }

    void PasteAnything() {
        static const char* const texts[] = {
            "ff",   "-5",       "-16", "12abc", "2.5",         "1e2",      "&HFF",    " 7 ",
            "",     "zz",       "300", "-1",    "99999999999", "FFFFFFFF", "1000000", "-2147483648",
            "0x10", "16777216", "a b"};
        // The cast relies on the caller: anyInputEnds comes here only while a converter field has
        // the focus.
        auto* edit = qobject_cast<QLineEdit*>(ActiveWidget());
        // Half of the pastes replace the text. The others go in at the cursor and make mixed texts
        // that the list does not contain.
        if (rng.bounded(2))
            edit->selectAll();
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(texts[rng.bounded(static_cast<int>(std::size(texts)))]));
        // Pasting through the widget sends no key event, so the key filters do not see the text.
        edit->paste();
    }

    // Leaves the field the focus is in, trying again when a rejected commit kept it there.
    void LeaveField(const char* field) {
        // A rejected commit puts an accepted text back and keeps the focus, so a later attempt can
        // succeed. Three attempts bound the loop, and the caller checks that the field was really
        // left.
        for (int attempt = 0; attempt < 3 && f.ActiveName() == QLatin1String(field); ++attempt) {
            switch (rng.bounded(3)) {
            case 0:
                QTest::keyClick(ActiveWidget(), Qt::Key_Tab);
                break;
            case 1:
                QTest::keyClick(ActiveWidget(), Qt::Key_Return);
                Settle();
                break;
            default: {
                const char* other = AnyField();
                // Clicking the same field would not leave it, so the draw is repeated until
                // another one comes up.
                while (qstrcmp(other, field) == 0)
                    other = AnyField();
                Click(other);
            }
            }
        }
    }

    // Types a few characters of the field's own alphabet, as the filters let them in.
    void TypeDigits(const char* field) {
        // HexColor gets at most seven digits, and FFFFFFF is 268435455, which still fits. Its old
        // text is always replaced, because digits added to it could overflow.
        auto* edit = LineEditOf(f, field);
        const bool packedHex = qstrcmp(field, "HexColor") == 0;
        // Eight hexadecimal digits do not fit a 32-bit value; HexColor is kept below that.
        if (packedHex || rng.bounded(2))
            edit->selectAll();
        // Channels mostly take up to three digits, so that most commits are accepted.
        const int count = packedHex                            ? 1 + rng.bounded(7)
                          : qstrcmp(field, "decColor") == 0    ? 1 + rng.bounded(9)
                          : IsDecimal(field) && rng.bounded(4) ? 1 + rng.bounded(3)
                                                               : 1 + rng.bounded(5);
        const QString alphabet = IsDecimal(field) ? QStringLiteral("0123456789\b")
                                 : packedHex      ? QStringLiteral("0123456789abcdefABCDEF")
                                                  : QStringLiteral("0123456789abcdefABCDEF\b");
        // The keys go in one at a time, so fields that commit while typing run their cascade on
        // each prefix.
        for (int i = 0; i < count; ++i)
            QTest::keyClick(edit,
                            alphabet.at(rng.bounded(static_cast<int>(alphabet.size()))).toLatin1());
    }

    // The packed value of the record, as a rejected HexColor commit shows it again.
    QString RecordedPackedValue() {
        // Seven F digits are above white, so the first Tab is rejected: the recorded value is
        // written back and the focus stays. The text must be read before the second Tab, which
        // leaves the field with that accepted value.
        Click("HexColor");
        LineEditOf(f, "HexColor")->selectAll();
        QTest::keyClicks(f.WidgetOf("HexColor"), QStringLiteral("FFFFFFF"));
        QTest::keyClick(f.WidgetOf("HexColor"), Qt::Key_Tab);
        const QString shown = f.Get<TextField>("HexColor")->Text();
        QTest::keyClick(f.WidgetOf("HexColor"), Qt::Key_Tab);
        return shown;
    }

    static void Seeds() {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 7u, 42u, 2024u, 65535u})
            QTest::addRow("seed %u", seed) << seed;
    }

private slots:
    void init() { f.Open(); }
    // Untrapped errors are not checked here, because random pastes may cause them; each test
    // judges the list itself.
    void cleanup() { f.window.reset(); }

    void anyInputEnds_data() { Seeds(); }
    void anyInputEnds() {
        QFETCH(quint32, seed);
        rng.seed(seed);
        for (int step = 0; step < 400; ++step) {
            // The focus may have gone to a control outside the converter, where the pastes and
            // keys below do not belong. One step in six moves on anyway.
            if (!ActiveIsConverterField() || rng.bounded(6) == 0) {
                if (rng.bounded(4) == 0 && ActiveIsConverterField())
                    QTest::keyClick(ActiveWidget(), Qt::Key_Tab);
                else
                    Click(AnyField());
                Settle();
                continue;
            }
            if (rng.bounded(4) == 0)
                PasteAnything();
            else
                PressAnyKey();
            Settle();
        }
        // Errors are allowed in this test, but each must have come through the reporting of
        // untrapped errors.
        for (const QString& line : std::as_const(f.untrapped))
            QVERIFY2(line.startsWith(QStringLiteral("untrapped error")), qPrintable(line));

        // However the fields were left, one colour from the sliders brings them back in step.
        LineEditOf(f, "HexColor")->setText(QStringLiteral("000000"));
        // HexColor was given a readable text first, so it cannot raise an error on leaving. The
        // repeats are for a field whose rejected commit holds the focus.
        for (int attempt = 0; attempt < 3 && f.ActiveName() != QStringLiteral("sldRed"); ++attempt)
            f.window->AsForm().Dispatch(QStringLiteral("test focus"),
                                        [this] { f.Get<ScrollBar>("sldRed")->SetFocus(); });
        QCOMPARE(f.ActiveName(), QStringLiteral("sldRed"));
        const PackedColour before = SliderColour(f);
        // Adding 128 modulo 256 changes each channel, for example 10 to 138 and 200 to 72, so
        // every slider moves and no channel can look right by having stood still.
        const PackedColour colour =
            Compose(((before & 0xFF) + 128) % 256, (((before >> 8) & 0xFF) + 128) % 256,
                    (((before >> 16) & 0xFF) + 128) % 256);
        f.SetSliders(colour);
        QCOMPARE(ConverterTexts(f), TextsFor(colour));
        QCOMPARE(CurrentColour(f), colour);
    }

    void typedDigitsKeepEveryNotationInStep_data() { Seeds(); }
    void typedDigitsKeepEveryNotationInStep() {
        QFETCH(quint32, seed);
        rng.seed(seed);
        // The draw gives 1 to 0xFFFFFF and leaves out black, the colour at which a new window has
        // no literal in txtVbValue yet.
        f.SetSliders(1 + static_cast<PackedColour>(rng.bounded(0xFFFFFF)));
        for (int round = 0; round < 80; ++round) {
            const char* field = AnyField();
            Click(field);
            QCOMPARE(f.ActiveName(), QString::fromUtf8(field));
            TypeDigits(field);
            LeaveField(field);
            QVERIFY2(f.ActiveName() != QLatin1String(field), field);

            const PackedColour colour = SliderColour(f);
            QCOMPARE(ConverterTexts(f), TextsFor(colour));
            QCOMPARE(CurrentColour(f), colour);
            // This text puts red first, the reverse of the packed order: 0x1E140A is shown as
            // #0A141E.
            QCOMPARE(f.Get<TextField>("txtHexValue")->Text(),
                     QLatin1Char('#') + HexOf(colour & 0xFF, 2) + HexOf((colour >> 8) & 0xFF, 2) +
                         HexOf((colour >> 16) & 0xFF, 2));
            // This check leaves HexColor again by itself, and the next round clicks its own field,
            // so the rounds stay independent of where the focus ends up.
            if (round % 10 == 9)
                QCOMPARE(RecordedPackedValue(), HexOf(colour, 6));
        }
        // Typed digits may be rejected, but they must not raise an untrapped error; that is why
        // TypeDigits keeps HexColor short.
        QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestConverterProperty)
#include "tst_converter_property.moc"
