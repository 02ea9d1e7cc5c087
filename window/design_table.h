#pragma once

#include <optional>
#include <span>

#include "colour/packed_colour.h"
#include "toolkit/units.h"

namespace lumivik {

enum class ControlKind {
    Frame,
    Label,
    TextField,
    ScrollBar,
    PictureBox,
    CheckBox,
    OptionButton,
    PushButton,
    NoteField
};

struct FontSpec {
    const char* family = nullptr; // nullptr: the window's default font
    double points = 0;
    bool bold = false;
};

// One control as designed: where it sits (twips, inside its frame or the window), its place in
// the tab order and its values when the window is created.
struct DesignRow {
    ControlKind kind;
    const char* name;
    const char* frame; // nullptr: placed on the window
    int left, top, width, height;
    int tab;
    const char* text = nullptr; // caption, or a text field's text
    std::optional<PackedColour> back{};
    std::optional<PackedColour> fore{};
    FontSpec font{};
    Align align = Align::Left;
    bool transparent = false; // labels: show the frame beneath
    Border border = Border::None;
    bool hidden = false;
    bool readOnly = false;
    int typingLimit = 0;
    int min = 0, max = 0, value = 0; // scroll bars; value also checks and selects buttons
    const char* toolTip = nullptr;
    bool dragSource = false; // picture boxes: dragged by pressing and moving the pointer
};

constexpr int ClientWidthTwips = 8535;
constexpr int ClientHeightTwips = 5175;
constexpr PackedColour WindowBackColour = 0xE0E0E0;
constexpr int FavouriteCount = 15;

// Every control of the window in creation order; later rows lie on top of earlier ones.
std::span<const DesignRow> DesignTable();

} // namespace lumivik
