// What the window restores when it opens and saves when it closes, on an in-memory store.
#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "colour/colour_codes.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// The restored controls as "name=value", including the beeps heard so far.
QMap<QString, QString> State(const WindowFixture& f) {
    // The names here are the contract with FirstRunState and the test rows: the two maps are
    // compared whole, so a name added on one side only fails each test that compares states.
    QMap<QString, QString> state;
    for (const char* name : {"optDecimal", "optHex", "optHtm", "OptVB"})
        state.insert(QString::fromUtf8(name),
                     QString::number(f.Get<OptionButton>(name)->Value() ? 1 : 0));
    state.insert(u"chkAutoCopy"_s, QString::number(f.Get<CheckBox>("chkAutoCopy")->Value()));
    for (const char* name : {"txtNumChars", "txtLongValue", "txtHexValue"})
        state.insert(QString::fromUtf8(name), f.Get<TextField>(name)->Text());
    for (const char* name : {"sldRed", "sldGreen", "sldBlue"})
        state.insert(QString::fromUtf8(name), QString::number(f.Get<ScrollBar>(name)->Value()));
    state.insert(u"current"_s, QString::number(f.Get<PictureBox>("picCurColor")->BackColour()));
    // The favourites are a control array whose index is part of the name, picFavorite(0) to
    // picFavorite(14), so they are fetched through the form with a built name.
    for (int i = 0; i < 15; ++i)
        state.insert(
            u"favourite %1"_s.arg(i),
            QString::number(
                f.window->AsForm().Get<PictureBox>(u"picFavorite(%1)"_s.arg(i))->BackColour()));
    // The count belongs to the fake platform, not to the window: Reopen lets it run on, while Open
    // starts with a new platform.
    state.insert(u"beeps"_s, QString::number(f.platform.beeper.beeps));
    return state;
}

// What State gives for a window opened on an empty store. The tests copy it and overwrite the
// entries they expect to differ, so a side effect on another control shows as well.
QMap<QString, QString> FirstRunState() {
    QMap<QString, QString> state{{u"optDecimal"_s, u"0"_s},
                                 {u"optHex"_s, u"1"_s},
                                 {u"optHtm"_s, u"0"_s},
                                 {u"OptVB"_s, u"0"_s},
                                 {u"chkAutoCopy"_s, u"1"_s},
                                 {u"txtNumChars"_s, u"6"_s},
                                 {u"sldRed"_s, u"0"_s},
                                 {u"sldGreen"_s, u"0"_s},
                                 {u"sldBlue"_s, u"0"_s},
                                 {u"current"_s, u"0"_s},
                                 {u"txtLongValue"_s, u"&000000"_s},
                                 {u"beeps"_s, u"0"_s},
                                 {u"txtHexValue"_s, u"#000000"_s}};
    // Palette entry 0 is skipped: favourite 0 takes entry 1 and favourite 14 takes entry 15.
    for (int i = 0; i < 15; ++i)
        state.insert(u"favourite %1"_s.arg(i), QString::number(QbPalette[std::size_t(i) + 1]));
    return state;
}

// Stores "Section/Key=text" entries as an earlier run would have left them.
void Store(FakeSettingsStore& store, const QStringList& entries) {
    // Splits at the first slash and the first equals sign, and relies on both being there. In
    // "ColorSettings/AutoCopy=0" they stand at 13 and 22, so the key is the 22 - 13 - 1 = 8
    // characters after the slash and the text is "0". The text goes in unchecked, which lets a
    // test store values the window must turn down.
    for (const QString& entry : entries) {
        const qsizetype slash = entry.indexOf(u'/');
        const qsizetype equals = entry.indexOf(u'=');
        store.Store(entry.left(slash), entry.mid(slash + 1, equals - slash - 1),
                    entry.mid(equals + 1));
    }
}

// A failed QVERIFY returns from this helper only: the failure is recorded, but the calling test
// runs on.
void Close(WindowFixture& f) {
    f.window->AsForm().Close();
    QVERIFY(!f.window->AsForm().Window()->isVisible());
}

} // namespace

// Each test builds its own WindowFixture, so neither stored settings nor reported lines pass from
// one to the next. A test that prepares the store beforehand must start with Reopen, because Open
// replaces the whole fake platform and the preparation with it. Qt Test pairs each function with
// the one of the same name ending in _data and runs it once per row.
class TestWindowSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests. The name matters to valuesThatCannotBeLoaded, which
    // expects exactly this text in keptUnusable.
    void initTestCase() { QCoreApplication::setApplicationName(u"Lumivik"_s); }

    void theFirstRunShowsTheDefaults() {
        WindowFixture f;
        f.Open();
        QCOMPARE(State(f), FirstRunState());
        // AutoCopy is on in this state, yet merely opening the window must not replace what the
        // user has on the clipboard.
        QCOMPARE(f.platform.clipboard.Content(), QString());
        // Opening only reads: the defaults shown are not written until the window saves.
        QCOMPARE(f.platform.settings.Writes(), QStringList());
        QCOMPARE(f.untrapped, QStringList());
    }

    void theFirstCloseWritesTheTwentyTwoTexts() {
        WindowFixture f;
        f.Open();
        Close(f);
        QStringList expected;
        // The fifteen favourites come first and the seven settings after them. Writes() is
        // compared as a list, so the order counts as well as the texts.
        for (int i = 0; i < 15; ++i)
            expected << u"ColorFavorites/%1=%2"_s.arg(i).arg(QbPalette[std::size_t(i) + 1]);
        // The forms differ by kind: AutoCopy is stored as a number, 1, but the four code choices
        // as the words True and False.
        expected << u"ColorSettings/Current Color=0"_s << u"ColorSettings/AutoCopy=1"_s
                 << u"ColorSettings/Decimal=False"_s << u"ColorSettings/Hexadecimal=True"_s
                 << u"ColorSettings/Html=False"_s << u"ColorSettings/VB=False"_s
                 << u"ColorSettings/Number of Characters=6"_s;
        QCOMPARE(f.platform.settings.Writes(), expected);
        // The two ends of the row, spelled out as numbers so that a shifted palette index cannot
        // hide in the loop above, which uses the same index as the expected state. 8388608 is
        // 0x800000 and 16777215 is 0xFFFFFF, white.
        QCOMPARE(f.platform.settings.Stored(u"ColorFavorites"_s, u"0"_s), u"8388608"_s);
        QCOMPARE(f.platform.settings.Stored(u"ColorFavorites"_s, u"14"_s), u"16777215"_s);
        QCOMPARE(f.untrapped, QStringList());
    }

    void aFavouriteComesBackAfterARestart() {
        WindowFixture f;
        f.Open();
        // 16711422 is 0xFEFEFE, so all three channels are 254 and the value differs from every
        // default shown.
        f.Get<TextField>("decColor")->SetText(u"16711422"_s);
        f.window->AsForm()
            .Get<PictureBox>(u"picFavorite(3)"_s)
            ->Drop(*f.Get<PictureBox>("picCurColor"), QPointF());
        Close(f);
        QCOMPARE(f.platform.settings.Stored(u"ColorFavorites"_s, u"3"_s), u"16711422"_s);

        // Reopen keeps the platform and so the store that the close has just filled; Open would
        // begin with an empty one.
        f.Reopen();
        QMap<QString, QString> expected = FirstRunState();
        expected[u"favourite 3"_s] = u"16711422"_s;
        expected[u"current"_s] = u"16711422"_s;
        expected[u"txtHexValue"_s] = u"#FEFEFE"_s;
        expected[u"txtLongValue"_s] = u"&16711422"_s;
        // The value has eight digits, more than the six of the first run, so the digit count has
        // grown and comes back grown.
        expected[u"txtNumChars"_s] = u"8"_s;
        for (const char* slider : {"sldRed", "sldGreen", "sldBlue"})
            expected[QString::fromUtf8(slider)] = u"254"_s;
        QCOMPARE(State(f), expected);
    }

    void restoredSettings_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("changes"); // from the first-run state
        // 65280 is 0x00FF00, green alone at 255. With the default count of six its five digits get
        // one leading zero, 065280.
        QTest::newRow("Current Color 65280")
            << QStringList{u"ColorSettings/Current Color=65280"_s}
            << QStringList{u"current=65280"_s, u"sldGreen=255"_s, u"txtHexValue=#00FF00"_s,
                           u"txtLongValue=&065280"_s};
        // The lowest count is 1, so 0 is raised to it with one beep, and black then reads &0
        // instead of &000000.
        QTest::newRow("digit count 0: a beep, and 1")
            << QStringList{u"ColorSettings/Number of Characters=0"_s}
            << QStringList{u"txtNumChars=1"_s, u"beeps=1"_s, u"txtLongValue=&0"_s};
        // 255 is padded with five zeros to eight digits. Red is the low byte of the packed number
        // but the first pair of the hex code, hence #FF0000.
        QTest::newRow("the saved digit count already shapes the first Long code")
            << QStringList{u"ColorSettings/Number of Characters=8"_s,
                           u"ColorSettings/Current Color=255"_s}
            << QStringList{u"txtNumChars=8"_s, u"txtLongValue=&00000255"_s, u"current=255"_s,
                           u"sldRed=255"_s, u"txtHexValue=#FF0000"_s};
        // Hexadecimal is not stored, so its default True is in play too, and the last of the three
        // wins. optHtm is not listed as a change because it ends at 0, as on a first run.
        QTest::newRow("Html and VB both True: Visual Basic")
            << QStringList{u"ColorSettings/Html=True"_s, u"ColorSettings/VB=True"_s}
            << QStringList{u"optHex=0"_s, u"OptVB=1"_s};
        QTest::newRow("Long over the default Hex")
            << QStringList{u"ColorSettings/Decimal=True"_s, u"ColorSettings/Hexadecimal=False"_s}
            << QStringList{u"optDecimal=1"_s, u"optHex=0"_s};
        // Only optHex was on by default, so it is the one control that changes; no other choice
        // steps in for it.
        QTest::newRow("all four False: none chosen")
            << QStringList{u"ColorSettings/Decimal=False"_s, u"ColorSettings/Hexadecimal=False"_s,
                           u"ColorSettings/Html=False"_s, u"ColorSettings/VB=False"_s}
            << QStringList{u"optHex=0"_s};
        QTest::newRow("AutoCopy 0")
            << QStringList{u"ColorSettings/AutoCopy=0"_s} << QStringList{u"chkAutoCopy=0"_s};
        // The first and the last index, where a loop that is off by one would show.
        QTest::newRow("favourites")
            << QStringList{u"ColorFavorites/0=0"_s, u"ColorFavorites/14=65535"_s}
            << QStringList{u"favourite 0=0"_s, u"favourite 14=65535"_s};
    }
    void restoredSettings() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, changes);
        WindowFixture f;
        Store(f.platform.settings, stored);
        // Not Open, which would throw away the entries stored just above.
        f.Reopen();
        QMap<QString, QString> expected = FirstRunState();
        // Splits at the first equals sign: the name before it, and all that follows as the
        // expected text.
        for (const QString& change : changes)
            expected[change.section(u'=', 0, 0)] = change.section(u'=', 1);
        QCOMPARE(State(f), expected);
        QCOMPARE(f.platform.clipboard.Content(), QString());
        QCOMPARE(f.untrapped, QStringList());
    }

    void withNoCodeChosenNothingIsCopied() {
        WindowFixture f;
        Store(f.platform.settings,
              {u"ColorSettings/Decimal=False"_s, u"ColorSettings/Hexadecimal=False"_s,
               u"ColorSettings/Html=False"_s, u"ColorSettings/VB=False"_s});
        f.Reopen();
        // AutoCopy is still on, so the empty clipboard below comes from the missing code choice
        // and not from copying being off.
        QCOMPARE(f.Get<CheckBox>("chkAutoCopy")->Value(), 1);
        f.Get<TextField>("decColor")->SetText(u"255"_s);
        QCOMPARE(f.platform.clipboard.texts, QStringList());
    }

    // The key takes its default, the others load, and one line names the key.
    void valuesThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::newRow("a negative current colour")
            << u"ColorSettings/Current Color=-5"_s << u"Current Color"_s;
        // -2147483643 is 0x80000005: the high bit marks a system colour index, which has no
        // channel bytes of its own to put on the sliders.
        QTest::newRow("a system colour as current colour")
            << u"ColorSettings/Current Color=-2147483643"_s << u"Current Color"_s;
        QTest::newRow("a current colour that is no number")
            << u"ColorSettings/Current Color=red"_s << u"Current Color"_s;
        QTest::newRow("AutoCopy 2") << u"ColorSettings/AutoCopy=2"_s << u"AutoCopy"_s;
        // 16777216 is 0xFFFFFF + 1, the first number past the three colour bytes.
        QTest::newRow("a favourite beyond white") << u"ColorFavorites/3=16777216"_s << u"3"_s;
        // Were "0" read as False, optHex would end at 0; the expected state has it at its default
        // of 1.
        QTest::newRow("a Boolean that is a number")
            << u"ColorSettings/Hexadecimal=0"_s << u"Hexadecimal"_s;
    }
    void valuesThatCannotBeLoaded() {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        WindowFixture f;
        // A good value goes in beside the bad one. Favourite 14 is white by default, so 65535 in
        // its place proves that loading went on past the bad entry.
        Store(f.platform.settings, {entry, u"ColorFavorites/14=65535"_s});
        f.Reopen();
        QMap<QString, QString> expected = FirstRunState();
        expected[u"favourite 14"_s] = u"65535"_s;
        QCOMPARE(State(f), expected);
        QCOMPARE(f.untrapped.size(), 1);
        // The key is looked for with its quotes, so that a short one such as "3" is not found by
        // chance in some other number of the line.
        QVERIFY2(f.untrapped.front().contains(u'"' + key + u'"'), qPrintable(f.untrapped.front()));
        QCOMPARE(f.platform.settings.keptUnusable, QStringList{u"Lumivik"_s});
    }

    // The session's request to save before it ends saves what closing would; the window stays.
    void aSessionsSaveRequestSavesAndKeepsTheWindow() {
        WindowFixture f;
        f.Open();
        f.window->SaveForSession();
        QVERIFY(f.window->AsForm().Window()->isVisible());
        QCOMPARE(f.platform.settings.saves, 1);
        QCOMPARE(f.platform.settings.Stored(u"ColorSettings"_s, u"AutoCopy"_s), u"1"_s);
        QCOMPARE(f.platform.settings.Writes().size(), 22);
        // The second request is refused: that gives one reported line, and the window still must
        // not close.
        f.platform.settings.refuse = true;
        f.window->SaveForSession();
        QCOMPARE(f.untrapped.size(), 1);
        QVERIFY(f.window->AsForm().Window()->isVisible());
    }

    // What the store met while loading and saving reaches the user, one line each, once.
    void theStoresNotesAreReported() {
        WindowFixture f;
        f.platform.settings.notes = QStringList{u"the file could not be read"_s};
        // The note has to be on the platform before the window loads, and Reopen leaves it there.
        f.Reopen();
        QCOMPARE(f.untrapped, QStringList{u"the file could not be read"_s});
        f.platform.settings.notes = QStringList{u"the old file is kept"_s};
        Close(f);
        // Nothing has cleared the lines since Reopen, so both are here, and the first is not
        // repeated by the close.
        QCOMPARE(f.untrapped,
                 QStringList({u"the file could not be read"_s, u"the old file is kept"_s}));
    }

    void theNotesOfARefusedSaveAreReportedToo() {
        WindowFixture f;
        f.Open();
        f.platform.settings.refuse = true;
        f.platform.settings.notes = QStringList{u"the old file is kept"_s};
        Close(f);
        // The store's note comes first, then the line for the refusal itself.
        QCOMPARE(f.untrapped.size(), 2);
        QCOMPARE(f.untrapped.front(), u"the old file is kept"_s);
    }

    // Nothing of the refused save is stored, it is reported once, and the window closes all
    // the same.
    void aRefusedSaveIsReportedAndTheWindowStillCloses() {
        WindowFixture f;
        f.Open();
        f.platform.settings.refuse = true;
        Close(f);
        // saves counts attempts, refused ones included, while Writes() holds what was really
        // stored: one try, nothing written.
        QCOMPARE(f.platform.settings.saves, 1);
        QCOMPARE(f.platform.settings.Writes(), QStringList());
        QCOMPARE(f.untrapped.size(), 1);
        QVERIFY2(f.untrapped.front().contains(u"refused"_s), qPrintable(f.untrapped.front()));
    }

    // A save that fails at a close asks the user, in the window's language, with the file and
    // the reason; the window stays until the user has chosen or a retry succeeded.
    void aFailedSaveAtACloseAsksTheUser_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::addColumn<QList<int>>("answers"); // 0 try again, 1 quit without saving
        QTest::addColumn<int>("refusals");       // before the store takes the write
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("saved");
        // 9 is simply more than the questions any row asks, so in the rows that have it the store
        // never gives in.
        QTest::newRow("close box, quit without saving")
            << u"close box"_s << QList<int>{1} << 9 << 1 << false;
        QTest::newRow("Avsluta, quit without saving")
            << u"avsluta"_s << QList<int>{1} << 9 << 1 << false;
        QTest::newRow("close box, a retry that succeeds")
            << u"close box"_s << QList<int>{0} << 1 << 1 << true;
        // The first question leaves the store refusing (1 < 2), so that retry fails and asks
        // again; the second lifts the refusal (2 < 2 is false) and the retry saves.
        QTest::newRow("Avsluta, two retries, the second succeeds")
            << u"avsluta"_s << QList<int>{0, 0} << 2 << 2 << true;
        QTest::newRow("a retry that fails asks again")
            << u"avsluta"_s << QList<int>{0, 1} << 9 << 2 << false;
    }
    void aFailedSaveAtACloseAsksTheUser() {
        QFETCH(QString, closeBy);
        QFETCH(QList<int>, answers);
        QFETCH(int, refusals);
        QFETCH(int, questions);
        QFETCH(bool, saved);
        WindowFixture f;
        f.Open();
        // The first save is refused in every row, as this flag changes only while a question is
        // being asked.
        f.platform.settings.refuse = true;
        f.platform.questions.scripted.assign(answers.begin(), answers.end());
        int asked = 0;
        bool visibleWhileAsked = true;
        f.platform.questions.onAsk = [&] {
            // Once false it stays false, so a window hidden during any one question is caught even
            // if it was visible at a later one.
            visibleWhileAsked = visibleWhileAsked && f.window->AsForm().Window()->isVisible();
            // Decides the retry that follows this question. With refusals at 1 the first question
            // already ends the refusal, since 1 < 1 is false.
            f.platform.settings.refuse = ++asked < refusals;
        };
        // Two ways in, the button and the window system's close, which must lead to the same
        // question. Any text but "avsluta" takes the second.
        if (closeBy == u"avsluta"_s)
            QTest::mouseClick(f.WidgetOf("avsluta"), Qt::LeftButton);
        else
            f.window->AsForm().Window()->close();
        QVERIFY(!f.window->AsForm().Window()->isVisible());
        QVERIFY(visibleWhileAsked);
        QCOMPARE(int(f.platform.questions.asked.size()), questions);
        // front() needs at least one question: every row expects one or more, and the count check
        // above leaves the test if it does not match.
        const FakeQuestionBox::Question& question = f.platform.questions.asked.front();
        QCOMPARE(question.text, u"Inställningarna kunde inte sparas."_s);
        QCOMPARE(question.details,
                 u"Filen %1 kunde inte skrivas: the store refused the write."_s.arg(
                     f.platform.settings.fileName));
        QCOMPARE(question.answers, QStringList({u"Försök igen"_s, u"Avsluta utan att spara"_s}));
        QCOMPARE(f.platform.settings.Writes().size(), saved ? 22 : 0);
        // A retry that succeeds leaves nothing to report; quitting without saving leaves one line.
        QCOMPARE(f.untrapped.size(), saved ? 0 : 1);
        QCOMPARE(f.platform.clipboardKeeper.keeps, 1);
    }

    // With nobody to ask, a refused save is tried again for about three seconds, as another
    // copy that is saving may take that long: one that goes through meanwhile saves it all, one
    // that never does is reported once, saying it was given up. A question already open ends.
    void aCloseWithNobodyToAskKeepsTryingForAWhile_data() {
        QTest::addColumn<bool>("whileAsking");
        QTest::addColumn<int>("refusals"); // -1: every time
        QTest::newRow("a signal, refused every time") << false << -1;
        QTest::newRow("a signal, refused three times") << false << 3;
        QTest::newRow("a signal while the question is open, refused every time") << true << -1;
        // The close that opens the question uses up the first of the three refusals, which leaves
        // two for the tries after the signal.
        QTest::newRow("a signal while the question is open, refused twice more") << true << 3;
    }
    void aCloseWithNobodyToAskKeepsTryingForAWhile() {
        QFETCH(bool, whileAsking);
        QFETCH(int, refusals);
        WindowFixture f;
        f.Open();
        // Two separate switches: refuse holds for good, refusals stands for a limited number. For
        // -1 the flag is set and the number is 0; for 3 the flag is off and the number is 3.
        f.platform.settings.refuse = refusals < 0;
        f.platform.settings.refusals = std::max(refusals, 0);
        // More "try again" answers than should be used: a window that went on asking after the
        // signal would show in the count of questions.
        f.platform.questions.scripted = {0, 0, 0};
        QElapsedTimer timer;
        timer.start();
        if (whileAsking) {
            // The signal arrives from inside the question, so the unattended close runs nested in
            // the close() below.
            f.platform.questions.onAsk = [&] { f.window->CloseUnattended(); };
            f.window->AsForm().Window()->close();
        } else {
            f.window->CloseUnattended();
        }
        // Read straight after the call, and the window must be hidden by then: both ways of
        // closing do their waiting before they return.
        const qint64 elapsed = timer.elapsed();
        QVERIFY(!f.window->AsForm().Window()->isVisible());
        QCOMPARE(int(f.platform.questions.asked.size()), whileAsking ? 1 : 0);
        QCOMPARE(f.platform.clipboardKeeper.keeps, 1);
        if (refusals >= 0) {
            // Each refused try and the one that succeeds: 3 + 1 = 4.
            QCOMPARE(f.platform.settings.saves, refusals + 1);
            QCOMPARE(f.platform.settings.Writes().size(), 22);
            QCOMPARE(f.untrapped, QStringList());
            // Well under the three seconds, so a save that goes through ends the waiting at once
            // instead of sitting it out.
            QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        } else {
            // Only a lower bound, as the number of tries that fit into real time varies with the
            // machine.
            QVERIFY(f.platform.settings.saves > 2);
            QCOMPARE(f.platform.settings.Writes(), QStringList());
            QCOMPARE(f.untrapped.size(), 1);
            QVERIFY2(f.untrapped.front().contains(u"refused"_s) &&
                         f.untrapped.front().contains(u"given up after 3 s of trying"_s),
                     qPrintable(f.untrapped.front()));
            // The lower bound shows that the full time was given, and the upper one leaves two
            // seconds for a slow machine.
            QVERIFY2(elapsed >= 3000 && elapsed < 5000, qPrintable(QString::number(elapsed)));
        }
    }

    // However the window closes, the copied code is kept once, after everything is saved that
    // can be.
    void theClipboardIsKeptOnceAfterTheSave_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("writesBeforeKeep");
        QTest::newRow("Avsluta, all saved") << u"avsluta"_s << false << 22;
        QTest::newRow("close box, all saved") << u"close box"_s << false << 22;
        QTest::newRow("Avsluta, the save refused") << u"avsluta"_s << true << 0;
        QTest::newRow("close box, the save refused") << u"close box"_s << true << 0;
    }
    void theClipboardIsKeptOnceAfterTheSave() {
        QFETCH(QString, closeBy);
        QFETCH(bool, refused);
        QFETCH(int, writesBeforeKeep);
        WindowFixture f;
        f.Open();
        f.platform.settings.refuse = refused;
        // Starts at -1, so a hook that never ran cannot pass for the 0 writes expected of a
        // refused save.
        qsizetype writesSeen = -1;
        // Counts the writes at the moment of keeping. Were the clipboard kept before the save,
        // this would see 0 where the saved rows expect 22; a count taken after the close could not
        // tell the two orders apart.
        f.platform.clipboardKeeper.onKeep = [&] {
            writesSeen = f.platform.settings.Writes().size();
        };
        if (closeBy == u"avsluta"_s)
            QTest::mouseClick(f.WidgetOf("avsluta"), Qt::LeftButton);
        else
            f.window->AsForm().Window()->close();
        QVERIFY(!f.window->AsForm().Window()->isVisible());
        QCOMPARE(f.platform.clipboardKeeper.keeps, 1);
        QCOMPARE(writesSeen, writesBeforeKeep);
    }
};

QTEST_MAIN(TestWindowSettings)
#include "tst_window_settings.moc"
