#pragma once

#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "platform/system_colours.h"

#include <QString>
#include <QStringList>

#include <array>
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

class FakeBeeper : public Beeper {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// A desktop palette the test sets, with a log of the indices read.
class FakeSystemColours : public SystemColours {
public:
    FakeSystemColours() { colours.fill(0x00C0FFEE); }
    PackedColour GetSysColor(int index) override {
        reads.push_back(index);
        if (index < 0 || index >= static_cast<int>(colours.size()))
            return 0;
        return colours[static_cast<std::size_t>(index)];
    }
    std::array<PackedColour, 25> colours{};
    std::vector<int> reads;
};

class FakePlatform {
public:
    Platform Services() {
        return {.clipboard = &clipboard, .beeper = &beeper, .systemColours = &systemColours};
    }

    FakeClipboard clipboard;
    FakeBeeper beeper;
    FakeSystemColours systemColours;
};

} // namespace lumivik
