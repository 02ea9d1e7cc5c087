#pragma once

#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/clipboard_keeper.h"
#include "platform/desktop_colour_picker.h"
#include "platform/doubles/fake_clipboard_reader.h"
#include "platform/doubles/fake_system_colours.h"
#include "platform/input_grab.h"
#include "platform/null/null_screen_reader.h"
#include "platform/platform.h"
#include "platform/pointer_grab.h"
#include "platform/pointer_mover.h"
#include "platform/question_box.h"
#include "platform/random_source.h"
#include "platform/screen_reader.h"
#include "settings/doubles/fake_settings_store.h"

namespace lumivik {

// Records every text put on the clipboard; can be told to refuse.
class FakeClipboard : public Clipboard {
public:
    bool SetText(const QString& text) override {
        if (refuse)
            return false;
        texts.append(text);
        return true;
    }
    // The clipboard's content: the last text put on it, or empty when nothing was copied.
    QString Content() const { return texts.isEmpty() ? QString() : texts.last(); }

    QStringList texts;
    bool refuse = false;
};

// Counts the requests to keep the clipboard; a test can look at the world as each one comes.
class FakeClipboardKeeper : public ClipboardKeeper {
public:
    void KeepAfterExit() noexcept override {
        ++keeps;
        if (onKeep)
            onKeep();
    }
    int keeps = 0;
    std::function<void()> onKeep;
};

// Answers each question with the next scripted answer (the last button once they run out), and
// keeps what it was asked; a test can act as each question comes.
class FakeQuestionBox : public QuestionBox {
public:
    struct Question {
        QString text;
        QString details;
        QStringList answers;
    };
    int Ask(QWidget*, const QString& text, const QString& details,
            const QStringList& answers) override {
        asked.push_back({text, details, answers});
        if (onAsk)
            onAsk();
        if (dismissed) {
            dismissed = false;
            return static_cast<int>(answers.size()) - 1;
        }
        if (next_ < scripted.size())
            return scripted[next_++];
        return static_cast<int>(answers.size()) - 1;
    }
    void Dismiss() override { dismissed = true; }

    std::vector<int> scripted;
    std::vector<Question> asked;
    std::function<void()> onAsk;
    bool dismissed = false;

private:
    std::size_t next_ = 0;
};

class FakeBeeper : public Beeper {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// Plays the scripted draws in order, then goes on from a fixed seed; logs each call in order.
class FakeRandomSource : public RandomSource {
public:
    void Seed(float secondsSinceMidnight) override {
        seeds.push_back(secondsSinceMidnight);
        calls.append(QStringLiteral("seed"));
    }
    float Next() override {
        calls.append(QStringLiteral("draw"));
        if (next_ < draws.size())
            return draws[next_++];
        return static_cast<float>(engine_() >> 8) / 16777216.0f;
    }
    std::vector<float> draws;
    std::vector<float> seeds;
    QStringList calls;

private:
    std::size_t next_ = 0;
    std::mt19937 engine_{20240611u};
};

// A scripted screen: the pointer, the pixels under it and whether each step can be done. It
// counts every call, keeps the handles given out and not yet given back, and notes whether a
// pick is open.
class FakeScreenReader : public ScreenReader {
public:
    void BeginPick() override {
        picking = true;
        ++picksBegun;
    }
    void EndPick() override { picking = false; }
    std::optional<ScreenPoint> GetCursorPos() override {
        ++cursorReads;
        if (!pointerKnown)
            return std::nullopt;
        return pointer;
    }
    ScreenHandle GetDC() override {
        ++getDCs;
        if (!screenReadable)
            return NoScreenHandle;
        open.insert(++lastHandle_);
        return lastHandle_;
    }
    void ReleaseDC(ScreenHandle handle) override {
        ++releaseDCs;
        if (open.erase(handle) == 0)
            ++strayReleases;
    }
    PackedColour GetPixel(ScreenHandle handle, int x, int y) override {
        pixelReads.push_back({x, y});
        if (!picking)
            ++readsOutsidePick;
        if (!open.contains(handle))
            return InvalidColour;
        const auto at = pixels.find({x, y});
        return at == pixels.end() ? background : at->second;
    }

    // One request for the whole area, logged as its rectangle.
    ScreenArea GetPixels(ScreenHandle handle, int x, int y, int width, int height) override {
        areaReads.push_back({x, y, width, height});
        ScreenArea area{{x, y}, width, height, {}};
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const auto at = pixels.find({x + column, y + row});
                const bool onScreen = x + column >= 0 && y + row >= 0;
                area.pixels.push_back(!open.contains(handle) || !onScreen ? InvalidColour
                                      : at == pixels.end()                ? background
                                                                          : at->second);
            }
        }
        return area;
    }

    std::vector<ScreenRect> Monitors() override { return monitors; }
    bool ReadsAreas() const override { return readsAreas; }

    // Moves the pointer onto a pixel of the given colour.
    void PointAt(int x, int y, PackedColour colour) {
        pointer = {x, y};
        pixels[{x, y}] = colour;
    }

    ScreenPoint pointer{};
    bool pointerKnown = true;
    bool screenReadable = true;
    PackedColour background = 0;
    std::map<std::pair<int, int>, PackedColour> pixels;
    // None: the reader does not tell, as readers other than the direct X11 one.
    std::vector<ScreenRect> monitors;
    // A magnifier follows the pointer, as with the direct X11 reader.
    bool readsAreas = true;

    bool picking = false;
    int picksBegun = 0;
    int readsOutsidePick = 0;
    int cursorReads = 0;
    int getDCs = 0;
    int releaseDCs = 0;
    int strayReleases = 0;
    std::vector<std::pair<int, int>> pixelReads;
    struct Rectangle {
        int x, y, width, height;
        bool operator==(const Rectangle&) const = default;
    };
    std::vector<Rectangle> areaReads;
    std::set<ScreenHandle> open;

private:
    ScreenHandle lastHandle_ = NoScreenHandle;
};

// A grab that holds until the test says it was lost for good; counts each regrab.
class FakePointerGrab : public PointerGrab {
public:
    bool Regrab(QWidget&) override {
        ++regrabs;
        return held;
    }
    bool held = true;
    int regrabs = 0;
};

// Moves the scripted screen's pointer, and logs each move.
class FakePointerMover : public PointerMover {
public:
    void MoveCursorBy(int dx, int dy) override {
        moves.push_back({dx, dy});
        if (screen) {
            screen->pointer.x += dx;
            screen->pointer.y += dy;
        }
    }
    FakeScreenReader* screen = nullptr;
    std::vector<std::pair<int, int>> moves;
};

// A desktop picker that answers when the test says so; it keeps every pick asked for.
class FakeDesktopColourPicker : public DesktopColourPicker {
public:
    void Pick(const QWindow* parent, Answer answer) override {
        parents.push_back(parent);
        open_ = std::move(answer);
    }
    void Abandon() override {
        ++abandoned;
        open_ = nullptr;
    }
    // Answers the open pick, as the desktop does from the event loop.
    void Respond(const DesktopPick& pick) {
        Q_ASSERT(open_);
        const auto answer = std::move(open_);
        open_ = nullptr;
        answer(pick);
    }
    bool IsOpen() const { return static_cast<bool>(open_); }

    std::vector<const QWindow*> parents;
    int abandoned = 0;

private:
    DesktopColourPicker::Answer open_;
};

// A grab that is granted unless the test gives a refusal; tells whether it is held.
class FakeInputGrab : public InputGrab {
public:
    QString Grab(QWindow&) override {
        held = refusal.isEmpty();
        return refusal;
    }
    void Release() override { held = false; }
    QString refusal;
    bool held = false;
};

class FakePlatform {
public:
    Platform Services() {
        pointer.screen = &screen;
        return {.clipboard = clipboard,
                .clipboardReader = clipboardReader,
                .beeper = beeper,
                .systemColours = systemColours,
                .random = random,
                .settings = settings,
                .clipboardKeeper = clipboardKeeper,
                .questions = questions,
                .screen = screenless ? static_cast<ScreenReader*>(&noScreen) : &screen,
                .pointerGrab = &pointerGrab,
                .desktopPicker = screenHidden ? &desktopPicker : nullptr,
                .pointer = &pointer,
                .inputGrab = screenHidden ? nullptr : &inputGrab};
    }

    // A session that hides the screen from the program: picks go to the desktop's picker.
    bool screenHidden = false;
    // A platform with no screen to ask at all: the null reader stands in for the scripted one.
    bool screenless = false;

    FakeClipboard clipboard;
    FakeClipboardReader clipboardReader;
    FakeClipboardKeeper clipboardKeeper;
    FakeQuestionBox questions;
    FakeInputGrab inputGrab;
    FakeBeeper beeper;
    FakeSystemColours systemColours;
    FakeScreenReader screen;
    NullScreenReader noScreen;
    FakePointerMover pointer;
    FakeRandomSource random;
    FakeSettingsStore settings;
    FakePointerGrab pointerGrab;
    FakeDesktopColourPicker desktopPicker;
};

} // namespace lumivik
