// The favourite swatches (a click recalls, a drop of the current-colour swatch stores) and the
// random colour, on a window opened as on a first run.
#include <array>
#include <cmath>

#include <QAbstractButton>
#include <QAccessible>
#include <QDropEvent>
#include <QMimeData>

#include "colour/colour_codes.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// The largest float below 1, which is 1 - 2^-24. Multiplied by 256 it is still just under 256, so
// its floor is 255, the top of a channel.
constexpr float JustBelowOne = 1.0f - 1.0f / 16777216.0f;

// Everything that shows the current colour, as text.
QStringList Shown(const WindowFixture& f) {
    // The order is fixed, because one test compares against a literal list: ten text fields, then
    // the three sliders, then the packed value of the current swatch, 14 entries in all.
    QStringList shown;
    for (const char* name : {"txtHexValue", "txtHtmlValue", "txtLongValue", "decRed", "decGreen",
                             "decBlue", "hexRed", "hexGreen", "hexBlue", "decColor"})
        shown << f.Get<TextField>(name)->Text();
    for (const char* name : {"sldRed", "sldGreen", "sldBlue"})
        shown << QString::number(f.Get<ScrollBar>(name)->Value());
    shown << QString::number(f.Get<PictureBox>("picCurColor")->BackColour());
    return shown;
}

// Reads all 15 swatches into a plain array, a copy that later changes to the window do not touch.
// Tests compare two such arrays to show that no swatch changed besides the expected one.
std::array<PackedColour, 15> Favourites(const WindowFixture& f) {
    std::array<PackedColour, 15> colours{};
    for (int i = 0; i < 15; ++i)
        colours[std::size_t(i)] =
            f.window->AsForm().Get<PictureBox>(u"picFavorite(%1)"_s.arg(i))->BackColour();
    return colours;
}

// Swatches are found by a name built at run time, such as "picFavorite(7)" for index 7; valid
// indexes run from 0 to 14.
PictureBox* Favourite(const WindowFixture& f, int index) {
    return f.window->AsForm().Get<PictureBox>(u"picFavorite(%1)"_s.arg(index));
}

// What a user sees on hovering and what an assistive tool reads: "tool tip | description".
QString ShownName(const WindowFixture& f, int index) {
    // Both texts are read from the swatch's own widget. With no tool tip the result begins with
    // the separator, as in " | #FF0000".
    QWidget* swatch = Favourite(f, index)->Widget();
    return swatch->toolTip() + u" | "_s +
           QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Description);
}

// Opens the window on a store holding these names, "index=name" each.
void OpenWithNames(WindowFixture& f, const QStringList& names) {
    // The old window goes before the platform is replaced, and the names are stored before the new
    // window opens, so that it finds them on its way up.
    f.window.reset();
    f.platform = FakePlatform();
    // Only the first "=" splits an entry: "11=Butter 1" stores "Butter 1" under key "11", and a
    // name may itself contain "=".
    for (const QString& entry : names)
        f.platform.settings.Store(u"ColorFavoriteNames"_s, entry.section(u'=', 0, 0),
                                  entry.section(u'=', 1), QCoreApplication::applicationName());
    f.Reopen();
}

} // namespace

// QTest runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Each test builds its own WindowFixture, so no colour, stored name or
// clipboard text carries over from one to the next.
class TestFavourites : public QObject {
    Q_OBJECT

    // Makes a colour current as the user would: through the converter's packed value.
    static void MakeCurrent(WindowFixture& f, PackedColour colour) {
        // Typing the decimal value exercises the window's own change handling instead of painting
        // the swatch directly. The comparison that follows makes sure the colour really is current
        // before a test builds on it.
        f.Get<TextField>("decColor")->SetText(QString::number(colour));
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), colour);
    }

private slots:
    // Only the current-colour swatch starts a drag when pressed and moved.
    void theCurrentColourSwatchAloneIsADragSource() {
        WindowFixture f;
        f.Open();
        QVERIFY(f.Get<PictureBox>("picCurColor")->IsDragSource());
        for (int i = 0; i < 15; ++i)
            QVERIFY(!Favourite(f, i)->IsDragSource());
    }

    void clickOnSwatch13MakesItsColourCurrentEverywhere() {
        WindowFixture f;
        f.Open();
        // The starting colour is pinned first, since the texts expected below derive from it:
        // 65535 is 0x00FFFF, and with red in the lowest byte that is red 255, green 255, blue 0,
        // or #FFFF00.
        QCOMPARE(Favourite(f, 13)->BackColour(), 65535);
        // Emptied so that the code found on the clipboard afterwards can only come from the click.
        f.platform.clipboard.texts.clear();
        QTest::mouseClick(Favourite(f, 13)->Widget(), Qt::LeftButton);
        QCOMPARE(Shown(f), QStringList({u"#FFFF00"_s, u"#FFFF00"_s, u"&065535"_s, u"255"_s,
                                        u"255"_s, u"0"_s, u"FF"_s, u"FF"_s, u"00"_s, u"65535"_s,
                                        u"255"_s, u"255"_s, u"0"_s, u"65535"_s}));
        QCOMPARE(f.platform.clipboard.Content(), u"#FFFF00"_s);
        QCOMPARE(Favourite(f, 13)->BackColour(), 65535);
        QCOMPARE(f.untrapped, QStringList());
    }

    // The click runs SetCurrentColor in full: with copying on, the code is copied again.
    void clickOnASwatchHoldingTheCurrentColourStillRefreshes() {
        WindowFixture f;
        f.Open();
        // The first click only sets the scene by making swatch 4's colour current; the second
        // click is the one under test.
        QTest::mouseClick(Favourite(f, 4)->Widget(), Qt::LeftButton);
        const QStringList shown = Shown(f);
        // Without this the text copied by the first click would still be there and would hide a
        // second click that copied nothing.
        f.platform.clipboard.texts.clear();
        QTest::mouseClick(Favourite(f, 4)->Widget(), Qt::LeftButton);
        QVERIFY(!f.platform.clipboard.texts.isEmpty());
        QCOMPARE(f.platform.clipboard.Content(), u"#800080"_s);
        QCOMPARE(Shown(f), shown);
    }

    void dropOfTheCurrentColourStoresItInThatSwatchOnly_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<PackedColour>("current");
        QTest::newRow("swatch 7") << 7 << PackedColour(0x123456);
        QTest::newRow("the first swatch, black") << 0 << PackedColour(0);
        // 16711422 is 0xFEFEFE, so each channel is 254, one step short of white.
        QTest::newRow("the last swatch, near white") << 14 << PackedColour(16711422);
        QTest::newRow("a swatch that holds it already") << 11 << PackedColour(0x0000FF);
    }
    void dropOfTheCurrentColourStoresItInThatSwatchOnly() {
        QFETCH(int, index);
        QFETCH(PackedColour, current);
        WindowFixture f;
        f.Open();
        MakeCurrent(f, current);
        // Taken after the colour is made current and before the drop, so that a difference later
        // can only be the drop's doing.
        const QStringList shown = Shown(f);
        // The expected state is the present one with a single entry replaced, so the comparison
        // covers the target swatch and the 14 others at once.
        std::array<PackedColour, 15> expected = Favourites(f);
        expected[std::size_t(index)] = current;
        // The settings log must be as long after the drop as before it: storing a colour in a
        // swatch writes nothing to the settings at that moment.
        const qsizetype storeEntries = f.platform.settings.log.size();

        // Drop is called directly with the source control, so no mouse movement or Qt drag event
        // is involved; dropFromOutsideTheProgramIsRefused goes through the events instead.
        Favourite(f, index)->Drop(*f.Get<PictureBox>("picCurColor"), QPointF(360, 120));

        QCOMPARE(Favourites(f), expected);
        QCOMPARE(Shown(f), shown);
        QCOMPARE(f.platform.settings.log.size(), storeEntries);
        QCOMPARE(f.untrapped, QStringList());
    }

    // Only picCurColor, by its exact name, is taken; anything else dropped changes nothing.
    void dropFromAnythingElseChangesNothing_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("the backdrop") << u"lblRp"_s;
        QTest::newRow("another swatch") << u"picFavorite(3)"_s;
        QTest::newRow("the swatch itself") << u"picFavorite(9)"_s;
        QTest::newRow("a text field") << u"txtHexValue"_s;
        QTest::newRow("a swatch named in other letter case") << u"PicCurColor"_s;
    }
    void dropFromAnythingElseChangesNothing() {
        QFETCH(QString, source);
        WindowFixture f;
        f.Open();
        MakeCurrent(f, 0x123456);
        Form& form = f.window->AsForm();
        // A source the form does not have is made here and handed to the form to own. It gets the
        // current colour, so that only its name sets it apart from the real swatch.
        if (!form.Find(source))
            form.Add(std::make_unique<PictureBox>(form, source, 99, form.Window()))
                ->SetBackColour(0x123456);
        const std::array<PackedColour, 15> before = Favourites(f);
        const QStringList shown = Shown(f);

        Favourite(f, 9)->Drop(*form.Find(source), QPointF(0, 0));

        QCOMPARE(Favourites(f), before);
        QCOMPARE(Shown(f), shown);
        QCOMPARE(f.untrapped, QStringList());
    }

    // A drop that names picCurColor but comes from no drag of this program (another program,
    // or another copy of this one) is not taken.
    void dropFromOutsideTheProgramIsRefused() {
        WindowFixture f;
        f.Open();
        MakeCurrent(f, 0x123456);
        const std::array<PackedColour, 15> before = Favourites(f);
        QWidget* target = Favourite(f, 7)->Widget();
        QMimeData data;
        // The data carries the accepted control's name, which shows that the name alone is not
        // enough for a drop to be taken.
        data.setData(u"application/x-lumivik-control"_s, "picCurColor");
        const QPointF at = target->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(!enter.isAccepted());
        // The drop is sent even though the entry was refused, so that both steps are checked, and
        // then the swatches themselves.
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(Favourites(f), before);
    }

    // A name is shown as the tool tip and told after the colour; a swatch without one shows
    // and reads as it always has.
    void aFavouritesNameIsItsToolTipAndInItsDescription_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a name") << u"Butter 1"_s << u"Butter 1 | #FF0000, Butter 1"_s;
        QTest::newRow("Swedish letters") << u"Gräsgrön"_s << u"Gräsgrön | #FF0000, Gräsgrön"_s;
        QTest::newRow("an empty text is no name") << u""_s << u" | #FF0000"_s;
        QTest::newRow("no name stored") << QString() << u" | #FF0000"_s;
    }
    void aFavouritesNameIsItsToolTipAndInItsDescription() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        WindowFixture f;
        // A null QString stands for "nothing stored" and opens the window on an empty list of
        // names; otherwise the text is stored under swatch 11.
        OpenWithNames(f, stored.isNull() ? QStringList() : QStringList{u"11="_s + stored});
        QCOMPARE(ShownName(f, 11), shown);
        // Swatch 4 never gets a name here, so it shows that a name given to swatch 11 stays with
        // that one.
        QCOMPARE(ShownName(f, 4), u" | #800080"_s);
        QCOMPARE(f.untrapped, QStringList());
    }

    // The name belongs to the colour: a new colour goes without it, the same colour keeps it.
    void aDropOfANewColourDropsTheName_data() {
        QTest::addColumn<PackedColour>("current");
        QTest::addColumn<QString>("shown");
        // The packed value keeps red in the lowest byte, so 0x123456 is red 56, green 34, blue 12
        // in hex and reads as #563412.
        QTest::newRow("a new colour") << PackedColour(0x123456) << u" | #563412"_s;
        QTest::newRow("the colour it holds")
            << PackedColour(0x0000FF) << u"Butter 1 | #FF0000, Butter 1"_s;
    }
    void aDropOfANewColourDropsTheName() {
        QFETCH(PackedColour, current);
        QFETCH(QString, shown);
        WindowFixture f;
        // Swatch 12 is the control case: its name must survive both the drop on its neighbour and
        // a click on itself.
        OpenWithNames(f, {u"11=Butter 1"_s, u"12=Sky Blue"_s});
        MakeCurrent(f, current);
        Favourite(f, 11)->Drop(*f.Get<PictureBox>("picCurColor"), QPointF(360, 120));
        QCOMPARE(ShownName(f, 11), shown);
        QCOMPARE(Favourite(f, 11)->BackColour(), current);
        QCOMPARE(ShownName(f, 12), u"Sky Blue | #FF00FF, Sky Blue"_s);
        // A click recalls the colour and leaves the name.
        QTest::mouseClick(Favourite(f, 12)->Widget(), Qt::LeftButton);
        QCOMPARE(ShownName(f, 12), u"Sky Blue | #FF00FF, Sky Blue"_s);
        QCOMPARE(f.untrapped, QStringList());
    }

    // Each channel is floor(draw * 256): the full channel 255 is reachable.
    void randomColourFollowsTheDraws_data() {
        QTest::addColumn<float>("red");
        QTest::addColumn<float>("green");
        QTest::addColumn<float>("blue");
        QTest::addColumn<PackedColour>("colour");
        QTest::newRow("all draws 0: black") << 0.0f << 0.0f << 0.0f << PackedColour(0);
        QTest::newRow("all draws just below 1: white")
            << JustBelowOne << JustBelowOne << JustBelowOne << PackedColour(0xFFFFFF);
        // Three different draws reveal any swap of channels: 0.5 * 256 = 128 for red, 0.25 * 256 =
        // 64 for green and 0.75 * 256 = 192 for blue, packed as red + 256 * green + 65536 * blue.
        QTest::newRow("first draw to red, second to green, third to blue")
            << 0.5f << 0.25f << 0.75f << PackedColour(128 + 256 * 64 + 65536 * 192);
        // The two rows from here test both sides of a level's edge. Exactly 1/256 and 255/256 give
        // 1 and 255; the nearest floats below them give 0 and 254, which rounding instead of
        // flooring would get wrong.
        QTest::newRow("a level begins at its exact 1/256")
            << 1.0f / 256 << 255.0f / 256 << 0.0f << PackedColour(1 + 256 * 255);
        QTest::newRow("just below a level is the one under it")
            << std::nextafter(1.0f / 256, 0.0f) << std::nextafter(255.0f / 256, 0.0f) << 0.0f
            << PackedColour(0 + 256 * 254);
    }
    void randomColourFollowsTheDraws() {
        QFETCH(float, red);
        QFETCH(float, green);
        QFETCH(float, blue);
        QFETCH(PackedColour, colour);
        WindowFixture f;
        f.platform.random.draws = {red, green, blue};
        f.Reopen();
        QTest::mouseClick(f.WidgetOf("cmdRandom"), Qt::LeftButton);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), colour);
        QCOMPARE(f.Get<TextField>("decColor")->Text(), QString::number(colour));
        QCOMPARE(f.Get<Label>("Label6")->Caption(), QString::fromUtf8("SLUMPA FÄRG"));
        // The full list is compared, so it also proves that opening the window neither seeds nor
        // draws, and that the seed comes before the draws.
        QCOMPARE(f.platform.random.calls,
                 QStringList({u"seed"_s, u"draw"_s, u"draw"_s, u"draw"_s}));
        const float seed = f.platform.random.seeds.front();
        QVERIFY2(seed >= 0 && seed < 86400, qPrintable(QString::number(seed)));
        QCOMPARE(f.untrapped, QStringList());
    }

    // Click after click every channel stays in 0..255 and reaches both ends; each click seeds
    // the generator again before its three draws. The first two clicks draw the extremes, the
    // rest what the generator gives.
    void randomClicksReachBothEndsOfEveryChannel() {
        WindowFixture f;
        // Three draws serve one click. The first click gets 0, 255, 0 and the second 255, 0, 255,
        // so after two clicks each channel has met both of its ends.
        f.platform.random.draws = {0.0f, JustBelowOne, 0.0f, JustBelowOne, 0.0f, JustBelowOne};
        f.Reopen();
        auto* button = qobject_cast<QAbstractButton*>(f.WidgetOf("cmdRandom"));
        QVERIFY(button);
        // Each bound starts at the opposite end of the range, so the first click already replaces
        // it unless the channel is at that very end.
        std::array<int, 3> lowest{255, 255, 255};
        std::array<int, 3> highest{0, 0, 0};
        constexpr int Clicks = 12;
        for (int click = 0; click < Clicks; ++click) {
            button->click();
            const Channels c = SplitChannels(f.Get<PictureBox>("picCurColor")->BackColour());
            const std::array<int, 3> channels{c.red, c.green, c.blue};
            for (std::size_t i = 0; i < 3; ++i) {
                lowest[i] = std::min(lowest[i], channels[i]);
                highest[i] = std::max(highest[i], channels[i]);
            }
        }
        // Equality checks two things: the ends were reached, and no click went beyond them, since
        // a value under 0 or over 255 would have moved the bound further.
        QCOMPARE(lowest, (std::array<int, 3>{0, 0, 0}));
        QCOMPARE(highest, (std::array<int, 3>{255, 255, 255}));
        QCOMPARE(f.platform.random.seeds.size(), std::size_t(Clicks));
        // Each click makes four calls, a seed and three draws, so the seeds stand at positions 0,
        // 4, 8 and so on.
        for (qsizetype i = 0; i < f.platform.random.calls.size(); ++i)
            QCOMPARE(f.platform.random.calls[i], i % 4 == 0 ? u"seed"_s : u"draw"_s);
    }
};

// Creates the application object and runs the slots. The moc output is included after it because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFavourites)
#include "tst_favourites.moc"
