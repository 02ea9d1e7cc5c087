#pragma once

#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/clipboard_keeper.h"
#include "platform/doubles/fake_system_colours.h"
#include "platform/platform.h"
#include "platform/random_source.h"
#include "platform/screen_reader.h"
#include "settings/doubles/fake_settings_store.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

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
// counts every call and keeps the handles given out and not yet given back.
class FakeScreenReader : public ScreenReader {
public:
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
        if (!open.contains(handle))
            return InvalidColour;
        const auto at = pixels.find({x, y});
        return at == pixels.end() ? background : at->second;
    }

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

    int cursorReads = 0;
    int getDCs = 0;
    int releaseDCs = 0;
    int strayReleases = 0;
    std::vector<std::pair<int, int>> pixelReads;
    std::set<ScreenHandle> open;

private:
    ScreenHandle lastHandle_ = NoScreenHandle;
};

class FakePlatform {
public:
    Platform Services() {
        return {.clipboard = clipboard,
                .beeper = beeper,
                .systemColours = systemColours,
                .random = random,
                .settings = settings,
                .clipboardKeeper = clipboardKeeper,
                .screen = &screen};
    }

    FakeClipboard clipboard;
    FakeClipboardKeeper clipboardKeeper;
    FakeBeeper beeper;
    FakeSystemColours systemColours;
    FakeScreenReader screen;
    FakeRandomSource random;
    FakeSettingsStore settings;
};

} // namespace lumivik
