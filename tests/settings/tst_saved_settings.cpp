// Loading and saving the twenty-two values: their order, texts, defaults and what happens to a
// value that cannot be loaded, over an in-memory store and controls that log every write.
#include <array>

#include <QCoreApplication>
#include <QTest>

#include "colour/colour_codes.h"
#include "settings/doubles/fake_settings_store.h"
#include "settings/saved_settings.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// Section names as the store and its log spell them. The tests repeat them here as literals, so a
// section renamed in the loading or saving code shows up as a failed comparison.
const QString Favourites = QStringLiteral("ColorFavorites");
const QString Options = QStringLiteral("ColorSettings");
const QString FavouriteNames = QStringLiteral("ColorFavoriteNames");

// Gives the word that stands for an option in the controls' log. The same four words are the
// option keys under ColorSettings, as the expected reads and writes below show. VB leaves the
// switch and returns at the end, so the function returns a value on every path.
QString OptionName(CodeOption option) {
    switch (option) {
    case CodeOption::Decimal:
        return QStringLiteral("Decimal");
    case CodeOption::Hexadecimal:
        return QStringLiteral("Hexadecimal");
    case CodeOption::Html:
        return QStringLiteral("Html");
    case CodeOption::VB:
        break;
    }
    return QStringLiteral("VB");
}

// Controls that keep their values plainly and log each write as "what=value".
struct LoggingControls : SavedControls {
    // Value-initialised, so all fifteen start as 0, which is black. Valid indexes are 0 to 14; the
    // accessors below use plain indexing without a range check, so a caller must stay within them.
    std::array<PackedColour, 15> favourites{};
    std::array<QString, 15> names{}; // not logged: they go with their favourites
    PackedColour current = 0;
    int autoCopy = 0;
    // Indexed by the enumerator's value, so CodeOption must run from 0 to 3. Html starts selected
    // here, whereas loading from an empty store ends with Hexadecimal selected; a load that
    // skipped the options would therefore show.
    std::array<bool, 4> options{false, false, true, false};
    QString digits = QStringLiteral("6");
    QStringList log;

    PackedColour Favourite(int index) const override {
        return favourites[static_cast<std::size_t>(index)];
    }
    void SetFavourite(int index, PackedColour colour) override {
        favourites[static_cast<std::size_t>(index)] = colour;
        log << QStringLiteral("favourite %1=%2").arg(index).arg(colour);
    }
    QString FavouriteName(int index) const override {
        return names[static_cast<std::size_t>(index)];
    }
    // Silent, so the log of a load with names equals the log of one without; tests of names
    // compare the array instead.
    void SetFavouriteName(int index, const QString& name) override {
        names[static_cast<std::size_t>(index)] = name;
    }
    PackedColour CurrentColour() const override { return current; }
    void MakeCurrent(PackedColour colour) override {
        current = colour;
        log << QStringLiteral("current=%1").arg(colour);
    }
    int AutoCopy() const override { return autoCopy; }
    void SetAutoCopy(int value) override {
        autoCopy = value;
        log << QStringLiteral("autocopy=%1").arg(value);
    }
    bool Option(CodeOption option) const override {
        return options[static_cast<std::size_t>(option)];
    }
    // Changes this one option and leaves the other three alone, unlike a group of radio buttons.
    // Loading a stored Decimal=True over the defaults therefore ends with both Decimal and
    // Hexadecimal true, and the log shows exactly what was asked for.
    void SetOption(CodeOption option, bool selected) override {
        options[static_cast<std::size_t>(option)] = selected;
        log << OptionName(option) + QStringLiteral("=") +
                   (selected ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // The digit count stays text throughout, which lets the tests pass "08", "abc" or an empty
    // text through unchanged.
    QString DigitCount() const override { return digits; }
    void SetDigitCount(const QString& text) override {
        digits = text;
        log << QStringLiteral("digits=") + text;
    }
};

// What loading from an empty store does, in order.
QStringList FirstRunLog() {
    QStringList log;
    // The default of a favourite is the palette entry one above its index: favourite 0 takes entry
    // 1 and favourite 14 takes entry 15. Entry 0 is no favourite's default.
    for (int i = 0; i < 15; ++i)
        log << QStringLiteral("favourite %1=%2").arg(i).arg(QbPalette[std::size_t(i) + 1]);
    // The seven settings after the favourites bring the log to 22 entries. Hexadecimal is the one
    // option selected by default.
    log << QStringLiteral("digits=6") << QStringLiteral("current=0") << QStringLiteral("autocopy=1")
        << QStringLiteral("Decimal=false") << QStringLiteral("Hexadecimal=true")
        << QStringLiteral("Html=false") << QStringLiteral("VB=false");
    return log;
}

// The first-run log with the one entry that begins with `what` replaced.
QStringList FirstRunLogWith(const QString& what, const QString& entry) {
    // The entry is replaced in place, so its position in the order is still checked. If nothing
    // begins with the given words, the first-run log comes back unchanged.
    QStringList log = FirstRunLog();
    for (QString& line : log) {
        // The equals sign belongs to the match: without it "favourite 1" would also replace the
        // entries for favourites 10 to 14.
        if (line.startsWith(what + QLatin1Char('=')))
            line = entry;
    }
    return log;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except initTestCase, which runs once
// beforehand, and the slots ending in _data, which supply the rows for the test of the same name.
// Every test builds its own store and controls, so the one thing they share is the application's
// name, which is global to the process.
class TestSavedSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Lumivik")); }

    // The digit count is restored before the colour, so the first Long code has its width.
    void firstRunLoadsDefaultsInOrder() {
        FakeSettingsStore store;
        LoggingControls controls;
        // The returned list names the keys whose values could not be loaded. A missing key is not
        // among them: it takes its default quietly.
        QCOMPARE(LoadSettings(store, controls), QStringList());
        QCOMPARE(controls.log, FirstRunLog());
        // Each favourite's name is read straight after its colour, before the next favourite; the
        // seven settings follow in the order in which they are applied.
        QStringList reads;
        for (int i = 0; i < 15; ++i) {
            reads << QStringLiteral("read ColorFavorites/%1").arg(i)
                  << QStringLiteral("read ColorFavoriteNames/%1").arg(i);
        }
        reads << QStringLiteral("read ColorSettings/Number of Characters")
              << QStringLiteral("read ColorSettings/Current Color")
              << QStringLiteral("read ColorSettings/AutoCopy")
              << QStringLiteral("read ColorSettings/Decimal")
              << QStringLiteral("read ColorSettings/Hexadecimal")
              << QStringLiteral("read ColorSettings/Html")
              << QStringLiteral("read ColorSettings/VB");
        QCOMPARE(store.log, reads);
        // One application name per read: 22 values and 15 names make 37.
        QCOMPARE(store.applications, QStringList(22 + 15, QStringLiteral("Lumivik")));
    }

    void theApplicationNameIsAskedAtEachAccess() {
        FakeSettingsStore store;
        LoggingControls controls;
        QCoreApplication::setApplicationName(QStringLiteral("Other"));
        LoadSettings(store, controls);
        SaveSettings(store, controls);
        // Put back before the comparisons, because a failed QCOMPARE returns from the test at once
        // and would leave "Other" in force for the tests that follow.
        QCoreApplication::setApplicationName(QStringLiteral("Lumivik"));
        // Twenty-two reads and fifteen names at loading; at saving, fifteen names asked and one
        // write of all the values.
        QCOMPARE(store.applications, QStringList(22 + 15 + 15 + 1, QStringLiteral("Other")));
        // With the name back to Lumivik the value is not found; it lies under Other. Its text is
        // "1" because loading from the empty store first set automatic copying to its default, and
        // saving then wrote that.
        QVERIFY(!store.Stored(Options, QStringLiteral("AutoCopy")));
        QCOMPARE(store.Stored(QStringLiteral("Other"), Options, QStringLiteral("AutoCopy")),
                 QStringLiteral("1"));
    }

    // Each row stores one text. The column "what" is the start of the log entry it affects and
    // "entry" is the whole entry expected in its place, so "favourite 3" becomes "favourite
    // 3=16711422".
    void storedTextsAreRead_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("entry");
        QTest::newRow("a favourite") << Favourites << u"3"_s << u"16711422"_s << u"favourite 3"_s
                                     << u"favourite 3=16711422"_s;
        QTest::newRow("the last favourite, black")
            << Favourites << u"14"_s << u"0"_s << u"favourite 14"_s << u"favourite 14=0"_s;
        // 16777215 is 0xFFFFFF, the largest colour that loads; the table of unloadable values
        // holds the next number up.
        QTest::newRow("white as the current colour")
            << Options << u"Current Color"_s << u"16777215"_s << u"current"_s
            << u"current=16777215"_s;
        QTest::newRow("blanks around a number")
            << Options << u"Current Color"_s << u" 65280 "_s << u"current"_s << u"current=65280"_s;
        // 2.5 lies midway between 2 and 3 and goes to the even one, 2. Rounding halves up would
        // give 3.
        QTest::newRow("a fraction rounds half to even")
            << Options << u"Current Color"_s << u"2.5"_s << u"current"_s << u"current=2"_s;
        QTest::newRow("copying off")
            << Options << u"AutoCopy"_s << u"0"_s << u"autocopy"_s << u"autocopy=0"_s;
        QTest::newRow("True") << Options << u"Decimal"_s << u"True"_s << u"Decimal"_s
                              << u"Decimal=true"_s;
        QTest::newRow("False") << Options << u"Hexadecimal"_s << u"False"_s << u"Hexadecimal"_s
                               << u"Hexadecimal=false"_s;
        QTest::newRow("true in other letter cases")
            << Options << u"VB"_s << u"tRUE"_s << u"VB"_s << u"VB=true"_s;
        // A conversion to a number and back would turn "08" into "8"; the text must arrive as
        // stored.
        QTest::newRow("a digit count, unconverted")
            << Options << u"Number of Characters"_s << u"08"_s << u"digits"_s << u"digits=08"_s;
        QTest::newRow("a digit count that is no number")
            << Options << u"Number of Characters"_s << u"abc"_s << u"digits"_s << u"digits=abc"_s;
        // A missing digit count gives the default "6", while a stored empty text is passed on as
        // empty.
        QTest::newRow("an empty digit count is not missing")
            << Options << u"Number of Characters"_s << u""_s << u"digits"_s << u"digits="_s;
    }
    void storedTextsAreRead() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(QString, entry);
        FakeSettingsStore store;
        store.Store(section, key, text);
        LoggingControls controls;
        QCOMPARE(LoadSettings(store, controls), QStringList());
        // Comparing the whole log also shows that the other 21 values kept their defaults and
        // their order.
        QCOMPARE(controls.log, FirstRunLogWith(what, entry));
    }

    // The key takes its default, is named once, and every key after it is still loaded.
    void valuesThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("favourite: no number") << Favourites << u"0"_s << u"blue"_s;
        QTest::newRow("favourite: empty") << Favourites << u"7"_s << u""_s;
        // 16777216 is 0x1000000, one more than white.
        QTest::newRow("favourite: beyond white") << Favourites << u"14"_s << u"16777216"_s;
        // As a signed 32-bit number, -2147483643 has the bits 0x80000005. Loading rejects it,
        // although saving writes such a value as it stands.
        QTest::newRow("favourite: a system colour") << Favourites << u"2"_s << u"-2147483643"_s;
        QTest::newRow("favourite: beyond 32 bits") << Favourites << u"5"_s << u"99999999999"_s;
        QTest::newRow("colour: negative") << Options << u"Current Color"_s << u"-1"_s;
        QTest::newRow("colour: hexadecimal") << Options << u"Current Color"_s << u"&HFF00"_s;
        QTest::newRow("colour: number and text") << Options << u"Current Color"_s << u"255 red"_s;
        QTest::newRow("AutoCopy: 2") << Options << u"AutoCopy"_s << u"2"_s;
        QTest::newRow("AutoCopy: -1") << Options << u"AutoCopy"_s << u"-1"_s;
        // 65537 is 65536 + 1, so cutting it to 16 bits would leave 1, a valid setting. The row
        // makes sure the range is checked on the full number.
        QTest::newRow("AutoCopy: beyond 16 bits") << Options << u"AutoCopy"_s << u"65537"_s;
        QTest::newRow("AutoCopy: a Boolean") << Options << u"AutoCopy"_s << u"True"_s;
        // Booleans are accepted as the words True and False in any letter case, not as numbers,
        // just as the row above shows that AutoCopy takes no Boolean word.
        QTest::newRow("Boolean: a number") << Options << u"Decimal"_s << u"1"_s;
        QTest::newRow("Boolean: a word") << Options << u"Html"_s << u"yes"_s;
        QTest::newRow("Boolean: empty") << Options << u"VB"_s << u""_s;
    }
    void valuesThatCannotBeLoaded() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        FakeSettingsStore store;
        store.Store(section, key, text);
        // A good value after the bad one still arrives.
        store.Store(Options, QStringLiteral("VB"),
                    key == QStringLiteral("VB") ? text : QStringLiteral("True"));
        LoggingControls controls;
        // The key is reported without its section, and exactly once.
        QCOMPARE(LoadSettings(store, controls), QStringList{key});
        // VB is the last key loaded, so in its own row no good value can follow; the bad text is
        // stored again and every entry is a default. In the other rows the bad key falls back to
        // its default, which leaves VB as the single difference from a first run.
        const QStringList expected =
            key == QStringLiteral("VB")
                ? FirstRunLog()
                : FirstRunLogWith(QStringLiteral("VB"), QStringLiteral("VB=true"));
        QCOMPARE(controls.log, expected);
    }

    void severalBadValuesAreEachNamedOnce() {
        FakeSettingsStore store;
        store.Store(Favourites, QStringLiteral("1"), QStringLiteral("x"));
        store.Store(Options, QStringLiteral("AutoCopy"), QStringLiteral("5"));
        // Entries in noText are written "section/key" and stand for a value that is present but is
        // not text. It is reported like a text that cannot be converted.
        store.noText.insert(QStringLiteral("ColorSettings/Html"));
        LoggingControls controls;
        // The names come in loading order, favourites before options.
        QCOMPARE(
            LoadSettings(store, controls),
            QStringList({QStringLiteral("1"), QStringLiteral("AutoCopy"), QStringLiteral("Html")}));
        QCOMPARE(controls.log, FirstRunLog());
    }

    void saveWritesAllTwentyTwoTextsInOrder() {
        FakeSettingsStore store;
        LoggingControls controls;
        for (int i = 0; i < 15; ++i)
            controls.favourites[std::size_t(i)] = i * 1000;
        // Saving does not check the range: this negative colour is written unchanged. The other
        // favourites get different multiples of 1000, so two swapped favourites would show.
        controls.favourites[4] = -2147483643;
        controls.current = 16711422;
        controls.autoCopy = 0;
        controls.options = {true, false, false, true};
        controls.digits = QStringLiteral("12");
        SaveSettings(store, controls);
        QStringList expected;
        for (int i = 0; i < 15; ++i)
            expected << QStringLiteral("ColorFavorites/%1=%2")
                            .arg(i)
                            .arg(i == 4 ? -2147483643 : i * 1000);
        // The digit count is written last, though loading reads it first of these seven. Booleans
        // are written as True and False with a capital.
        expected << QStringLiteral("ColorSettings/Current Color=16711422")
                 << QStringLiteral("ColorSettings/AutoCopy=0")
                 << QStringLiteral("ColorSettings/Decimal=True")
                 << QStringLiteral("ColorSettings/Hexadecimal=False")
                 << QStringLiteral("ColorSettings/Html=False")
                 << QStringLiteral("ColorSettings/VB=True")
                 << QStringLiteral("ColorSettings/Number of Characters=12");
        QCOMPARE(store.Writes(), expected);
        // All of them in one write.
        QCOMPARE(store.saves, 1);
        // The fifteen names asked for, and the one write.
        QCOMPARE(store.applications, QStringList(15 + 1, QStringLiteral("Lumivik")));
    }

    void whatSaveWritesLoadsBackUnchanged() {
        FakeSettingsStore store;
        LoggingControls saved;
        for (int i = 0; i < 15; ++i)
            saved.favourites[std::size_t(i)] = 0xFFFFFF - i * 77777;
        saved.current = 65280;
        saved.autoCopy = 1;
        // With every option off, a value that failed to come back would show as Hexadecimal=true,
        // its default.
        saved.options = {false, false, false, false};
        // A null text is saved as an empty one and must load as empty, not as the default "6".
        // QString compares null and empty as equal, so the comparison at the end holds.
        saved.digits = QString();
        SaveSettings(store, saved);
        LoggingControls loaded;
        QCOMPARE(LoadSettings(store, loaded), QStringList());
        QCOMPARE(loaded.favourites, saved.favourites);
        QCOMPARE(loaded.current, saved.current);
        QCOMPARE(loaded.autoCopy, saved.autoCopy);
        QCOMPARE(loaded.options, saved.options);
        QCOMPARE(loaded.digits, saved.digits);
    }

    // A name is any text under the favourite's key; nothing, or an empty text, is no name.
    void favouriteNamesAreLoaded_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("a name") << u"3"_s << u"Butter 1"_s << u"Butter 1"_s;
        QTest::newRow("the last favourite's name") << u"14"_s << u"Sky Blue"_s << u"Sky Blue"_s;
        QTest::newRow("Swedish letters and blanks kept")
            << u"0"_s << u" Blå – grön "_s << u" Blå – grön "_s;
        QTest::newRow("an empty text") << u"5"_s << u""_s << u""_s;
        // Favourites end at 14, so the name under key 15 must reach none of them and must not be
        // reported either.
        QTest::newRow("no favourite has key 15") << u"15"_s << u"Extra"_s << u""_s;
    }
    void favouriteNamesAreLoaded() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, name);
        FakeSettingsStore store;
        store.Store(FavouriteNames, key, text);
        LoggingControls controls;
        // Loading has to set all fifteen names, clearing those the store lacks; a name it skipped
        // would still read "stale".
        controls.names.fill(u"stale"_s);
        QCOMPARE(LoadSettings(store, controls), QStringList());
        for (int i = 0; i < 15; ++i) {
            const QString expected = QString::number(i) == key ? name : QString();
            QCOMPARE(controls.names[std::size_t(i)], expected);
        }
        // The favourites' colours are loaded as without names.
        QCOMPARE(controls.log, FirstRunLog());
    }

    void aNameThatIsNoTextIsNamedWithItsSection() {
        FakeSettingsStore store;
        store.noText.insert(u"ColorFavoriteNames/4"_s);
        LoggingControls controls;
        // A name is reported with its section because the bare key "4" already means the colour of
        // favourite 4.
        QCOMPARE(LoadSettings(store, controls), QStringList{u"ColorFavoriteNames/4"_s});
        QCOMPARE(controls.names[4], QString());
        // An unloadable name also makes the store keep its old contents, once, under the
        // application's name.
        QCOMPARE(store.keptUnusable, QStringList{u"Lumivik"_s});
    }

    // Only names there are, or that the store has and the window no longer: a file without
    // names stays without them.
    void namesAreSavedWhereThereIsOne_data() {
        // A null text means that nothing is stored, an empty one that an empty text is. The test
        // tells them apart with isNull.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("nameWrites");
        QTest::newRow("no name anywhere") << QString() << QString() << QStringList();
        QTest::newRow("an empty name stored, none given") << u""_s << QString() << QStringList();
        QTest::newRow("a new name")
            << QString() << u"Butter 1"_s << QStringList{u"ColorFavoriteNames/6=Butter 1"_s};
        // A name that exists is written at every save, even if it has not changed.
        QTest::newRow("the name stored kept")
            << u"Butter 1"_s << u"Butter 1"_s << QStringList{u"ColorFavoriteNames/6=Butter 1"_s};
        // A dropped name is overwritten with an empty text, not removed; loading takes that as no
        // name.
        QTest::newRow("a stored name dropped")
            << u"Butter 1"_s << QString() << QStringList{u"ColorFavoriteNames/6="_s};
    }
    void namesAreSavedWhereThereIsOne() {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QStringList, nameWrites);
        FakeSettingsStore store;
        if (!stored.isNull())
            store.Store(FavouriteNames, u"6"_s, stored);
        LoggingControls controls;
        controls.names[6] = name;
        SaveSettings(store, controls);
        const QStringList writes = store.Writes();
        QCOMPARE(writes.filter(u"ColorFavoriteNames/"_s), nameWrites);
        // The total shows that the names come on top of the 22 values and that nothing else is
        // written.
        QCOMPARE(writes.size(), 22 + nameWrites.size());
        QCOMPARE(store.saves, 1);
    }

    void namesComeBackAfterASave() {
        FakeSettingsStore store;
        LoggingControls saved;
        saved.names[0] = u"Butter 1"_s;
        saved.names[14] = u"Aluminium 6"_s;
        SaveSettings(store, saved);
        LoggingControls loaded;
        QCOMPARE(LoadSettings(store, loaded), QStringList());
        QCOMPARE(loaded.names, saved.names);
    }

    // Another writer's favourites come in where the window still shows what the store held;
    // where the window changed a colour, that colour and its name stay. The controls hold
    // favourite 3 as 1000 named "Ochre" and favourite 4 as 2000 (or its default) without a name.
    void othersFavouritesAreTakenWhereTheWindowChangedNothing_data() {
        // The parts are split at single blanks, so the texts in these rows cannot contain any.
        QTest::addColumn<QStringList>("changes"); // "section key before after", _ for empty
        QTest::addColumn<bool>("defaultIn4");
        QTest::addColumn<QStringList>("shown"); // favourites 3 and 4 as "colour name"
        QTest::addColumn<QList<int>>("taken");
        const QString as3 = u"1000 Ochre"_s;
        const QString as4 = u"2000 "_s;
        QTest::newRow("nothing changed")
            << QStringList() << false << QStringList{as3, as4} << QList<int>();
        QTest::newRow("a colour another writer stored")
            << QStringList{u"ColorFavorites 4 2000 255"_s} << false << QStringList{as3, u"255 "_s}
            << QList<int>{4};
        QTest::newRow("a colour and its name")
            << QStringList{u"ColorFavorites 3 1000 65280"_s, u"ColorFavoriteNames 3 Ochre Lime"_s}
            << false << QStringList{u"65280 Lime"_s, as4} << QList<int>{3};
        QTest::newRow("a name alone") << QStringList{u"ColorFavoriteNames 4 _ Sky"_s} << false
                                      << QStringList{as3, u"2000 Sky"_s} << QList<int>{4};
        // The window shows 1000 where the store held 999, so the colour was changed here. The name
        // "Ochre" does match what was stored, but it stays with its colour.
        QTest::newRow("the window's own colour stays, with its name")
            << QStringList{u"ColorFavorites 3 999 65280"_s, u"ColorFavoriteNames 3 Ochre Lime"_s}
            << false << QStringList{as3, as4} << QList<int>();
        QTest::newRow("the window's own name stays")
            << QStringList{u"ColorFavoriteNames 3 Umber Lime"_s} << false << QStringList{as3, as4}
            << QList<int>();
        // "x" could not be loaded, so the window shows the default colour. That counts as
        // unchanged, and 255 comes in.
        QTest::newRow("a text that could not be loaded, shown as the default, is replaced")
            << QStringList{u"ColorFavorites 4 x 255"_s} << true << QStringList{as3, u"255 "_s}
            << QList<int>{4};
        QTest::newRow("a colour that cannot be loaded is left out, and its name with it")
            << QStringList{u"ColorFavorites 4 2000 blue"_s, u"ColorFavoriteNames 4 _ Blue"_s}
            << false << QStringList{as3, as4} << QList<int>();
        // The key must be the plain number: "04" is not favourite 4, although its earlier value
        // 2000 matches what the window shows.
        QTest::newRow("keys of no favourite")
            << QStringList{u"ColorFavorites 15 0 255"_s, u"ColorFavorites 04 2000 255"_s} << false
            << QStringList{as3, as4} << QList<int>();
    }
    void othersFavouritesAreTakenWhereTheWindowChangedNothing() {
        QFETCH(QStringList, changes);
        QFETCH(bool, defaultIn4);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, taken);
        FakeSettingsStore store;
        for (const QString& change : changes) {
            const QStringList parts = change.split(u' ');
            const auto text = [](const QString& part) { return part == u"_"_s ? u""_s : part; };
            // The fields are section, key, text before and text after; an underscore stands for an
            // empty text in the last two.
            store.othersChanges.append({parts[0], parts[1], text(parts[2]), text(parts[3])});
        }
        LoggingControls controls;
        controls.favourites[3] = 1000;
        controls.names[3] = u"Ochre"_s;
        // Favourite 4 has palette entry 5 as its default, by the same shift of one as in the
        // first-run log.
        controls.favourites[4] = defaultIn4 ? QbPalette[5] : 2000;
        QCOMPARE(TakeOthersFavourites(store, controls), taken);
        // One request covers both sections, and no value is read singly.
        QCOMPARE(store.log, QStringList{u"others ColorFavorites,ColorFavoriteNames"_s});
        QCOMPARE(QString::number(controls.favourites[3]) + u' ' + controls.names[3], shown[0]);
        QCOMPARE(QString::number(controls.favourites[4]) + u' ' + controls.names[4], shown[1]);
    }

    // Every key keeps what the store held before.
    void aRefusedSaveStoresNothing() {
        FakeSettingsStore store;
        store.Store(Options, QStringLiteral("AutoCopy"), QStringLiteral("0"));
        store.Store(Favourites, QStringLiteral("0"), QStringLiteral("255"));
        store.refuse = true;
        LoggingControls controls;
        // The controls differ from both stored texts, 1 against 0 here and black against 255 for
        // favourite 0, so a partly stored save would show in the checks below.
        controls.autoCopy = 1;
        // SaveSettings lets the store's exception through to its caller.
        QVERIFY_THROWS_EXCEPTION(SettingsStoreError, SaveSettings(store, controls));
        QCOMPARE(store.Writes(), QStringList());
        QCOMPARE(store.Stored(Options, QStringLiteral("AutoCopy")), QStringLiteral("0"));
        QCOMPARE(store.Stored(Favourites, QStringLiteral("0")), QStringLiteral("255"));
    }

    // A value that did not load makes the store keep what it holds before writing over it.
    void anUnloadableValueKeepsTheStoredTexts_data() {
        QTest::addColumn<QString>("autoCopy");
        QTest::addColumn<bool>("kept");
        QTest::newRow("all values load") << u"0"_s << false;
        QTest::newRow("one value does not") << u"banana"_s << true;
    }
    void anUnloadableValueKeepsTheStoredTexts() {
        QFETCH(QString, autoCopy);
        QFETCH(bool, kept);
        FakeSettingsStore store;
        store.Store(Options, QStringLiteral("AutoCopy"), autoCopy);
        LoggingControls controls;
        LoadSettings(store, controls);
        // Nearly all keys are missing in both rows, which does not count as unloadable; "banana"
        // alone makes the store keep its contents, once, under the application's name.
        QCOMPARE(store.keptUnusable, kept ? QStringList{u"Lumivik"_s} : QStringList());
    }
};

// Supplies a main function with a QCoreApplication, so the tests need no display. The .moc include
// below it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSavedSettings)
#include "tst_saved_settings.moc"
