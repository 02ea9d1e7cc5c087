// The favourites read and written outside the window: defaults as the window loads them, and a
// write that touches the favourite keys it is given and nothing else.
#include <vector>

#include "../colour/raised_error.h"

#include <QCoreApplication>
#include <QTest>

#include "colour/colour_codes.h"
#include "settings/doubles/fake_settings_store.h"
#include "settings/stored_favourites.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

// Runs the reading and writing functions for stored favourites against an in-memory fake store.
// Each test builds its own store, seeds it through Store or noText, calls one or two functions,
// then compares the values returned or the ordered list of writes and the count of saves. Because
// no store is shared, the tests can run in any order.
class TestStoredFavourites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"Lumivik"_s); }

    // Favourite i falls back to QbPalette[i + 1], so a missing key 14, the last of the fifteen,
    // gives entry 15.
    void readsWhatIsStoredElseTheDefault() {
        FakeSettingsStore store;
        store.Store(u"ColorFavorites"_s, u"0"_s, u"255"_s);
        store.Store(u"ColorFavorites"_s, u"1"_s, u"not a colour"_s);
        // A well-formed integer, but its bits are 0x80000005, above the 24-bit colour range, so
        // the default is expected just as for text that is no number.
        store.Store(u"ColorFavorites"_s, u"2"_s, u"-2147483643"_s);
        store.noText.insert(u"ColorFavorites/3"_s);
        const auto favourites = ReadStoredFavourites(store);
        QCOMPARE(favourites[0], 255);
        QCOMPARE(favourites[1], QbPalette[2]);
        QCOMPARE(favourites[2], QbPalette[3]);
        QCOMPARE(favourites[3], QbPalette[4]);
        QCOMPARE(favourites[14], QbPalette[15]);
        // Falling back to a default must not write that default into the store.
        QCOMPARE(store.saves, 0);
        QVERIFY(store.keptUnusable.isEmpty());
    }

    void writesOnlyTheFavouritesGiven() {
        FakeSettingsStore store;
        const std::vector<PaletteColour> colours = {{0x0000FF, {}}, {0x00FF00, {}}};
        WriteStoredFavourites(store, colours);
        QCOMPARE(store.saves, 1);
        // The list is compared in order, and the values are decimal: 0x00FF00 becomes 65280.
        QCOMPARE(store.Writes(),
                 (QStringList{u"ColorFavorites/0=255"_s, u"ColorFavorites/1=65280"_s}));
    }

    // A name goes into its own section under its favourite's key, in the same write; a colour
    // without one clears a name stored before and writes no name where there was none.
    void writesNamesBesideTheColours() {
        FakeSettingsStore store;
        // Seeding does not show up in Writes, so the list below holds only what the call wrote.
        store.Store(u"ColorFavoriteNames"_s, u"1"_s, u"Old"_s);
        const std::vector<PaletteColour> colours = {
            {0x4FE9FC, "Butter 1"}, {0x0000FF, {}}, {0x00FF00, {}}, {0, "grün"}};
        WriteStoredFavourites(store, colours);
        QCOMPARE(store.saves, 1);
        QCOMPARE(store.Writes(),
                 (QStringList{u"ColorFavorites/0=5237244"_s, u"ColorFavoriteNames/0=Butter 1"_s,
                              u"ColorFavorites/1=255"_s, u"ColorFavoriteNames/1="_s,
                              u"ColorFavorites/2=65280"_s, u"ColorFavorites/3=0"_s,
                              u"ColorFavoriteNames/3=grün"_s}));
    }

    // An absent, an empty and a textless name all compare equal to QString(), since Qt's == treats
    // null and empty strings alike.
    void readsNamesElseNone() {
        FakeSettingsStore store;
        store.Store(u"ColorFavorites"_s, u"0"_s, u"255"_s);
        store.Store(u"ColorFavoriteNames"_s, u"0"_s, u"Brand red"_s);
        store.Store(u"ColorFavoriteNames"_s, u"2"_s, u""_s);
        store.noText.insert(u"ColorFavoriteNames/3"_s);
        const auto names = ReadStoredFavouriteNames(store);
        QCOMPARE(names[0], u"Brand red"_s);
        QCOMPARE(names[1], QString());
        QCOMPARE(names[2], QString());
        QCOMPARE(names[3], QString());
        const auto favourites = ReadNamedFavourites(store);
        QCOMPARE(favourites[0], (PaletteColour{255, "Brand red"}));
        // Colour and name fall back separately: nothing is stored for favourite 1, so it pairs the
        // default colour with no name.
        QCOMPARE(favourites[1], (PaletteColour{QbPalette[2], {}}));
        QCOMPARE(store.saves, 0);
    }

    void refusesMoreThanFifteen() {
        FakeSettingsStore store;
        // Sixteen is the smallest count that must be refused.
        const std::vector<PaletteColour> colours(16);
        QCOMPARE(test::RaisedError([&] { WriteStoredFavourites(store, colours); }),
                 test::NameOf(ErrorKind::InvalidArgument));
        QCOMPARE(store.saves, 0);
    }
};

QTEST_GUILESS_MAIN(TestStoredFavourites)
#include "tst_stored_favourites.moc"
