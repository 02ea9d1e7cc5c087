/*
 * Holds the window's layout as constant data: one row per control, with its kind, name, place, tab
 * position, text and colours. Small constexpr helpers fill in what similar controls share, and
 * rows that fit no helper are written out in full. The whole table is computed at compile time,
 * and DesignTable hands out a view of it. Positions and sizes are in twips and count from the
 * corner of the control's frame, or of the window for the frames themselves. Names tie the table
 * to other code: rows name their frame, and the panels look up their controls by name.
 */
#include "window/design_table.h"

#include <array>

namespace lumivik {

namespace {

constexpr PackedColour FrameText = 0x404040;
// Values with the top bit set do not hold channels. They name a Windows system colour by its index
// in the low byte, so 0x80000005 is entry 5, the window background. The real colour depends on the
// user's settings, so these values must be resolved before their bytes are used as red, green and
// blue.
constexpr PackedColour SysScrollBar = static_cast<PackedColour>(0x80000000u);
constexpr PackedColour SysWindow = static_cast<PackedColour>(0x80000005u);
constexpr PackedColour SysWindowText = static_cast<PackedColour>(0x80000008u);
constexpr PackedColour Sys3DHighlight = static_cast<PackedColour>(0x80000014u);
constexpr PackedColour SysButtonFace = static_cast<PackedColour>(0x8000000Fu);
constexpr PackedColour SysButtonText = static_cast<PackedColour>(0x80000012u);
constexpr FontSpec Small{"Verdana", 6.75};
constexpr FontSpec FrameFont{"Verdana", 9, true};

// The only helper that leaves the frame null, which puts the control on the window itself. As in
// the other helpers, l, t, w and h are left, top, width and height. The font can be replaced, as
// the Conversioni frame does with a slightly larger one.
constexpr DesignRow Frame(const char* name, int l, int t, int w, int h, int tab,
                          const char* caption, FontSpec font = FrameFont) {
    return {.kind = ControlKind::Frame,
            .name = name,
            .frame = nullptr,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .tab = tab,
            .text = caption,
            .back = WindowBackColour,
            .fore = FrameText,
            .font = font};
}

// A fixed text beside or above another control. It has no background colour and is transparent, so
// the frame shows through.
constexpr DesignRow Caption(const char* name, const char* frame, int l, int t, int w, int h,
                            int tab, const char* caption) {
    return {.kind = ControlKind::Label,
            .name = name,
            .frame = frame,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .tab = tab,
            .text = caption,
            .fore = FrameText,
            .font = Small,
            .transparent = true};
}

// The flat bordered labels that show a colour or a number.
constexpr DesignRow Swatch(const char* name, const char* frame, int l, int t, int w, int h, int tab,
                           PackedColour back = SysWindow) {
    // No text is given, so the label starts empty. The panel later paints it, as with lblR, or
    // writes a number in it, as with lblR1.
    return {.kind = ControlKind::Label,
            .name = name,
            .frame = frame,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .tab = tab,
            .back = back,
            .fore = SysWindowText,
            .border = Border::Flat};
}

// The sliders differ only in name, height on the frame, tab position and minimum. Each starts at
// its minimum, so the three colour sliders begin at 0, which agrees with the black of picCurColor,
// and hLite begins at 1. The right edge is at 120 + 3615 = 3735, just short of the captions at
// 3840.
constexpr DesignRow Slider(const char* name, int t, int tab, int min) {
    return {.kind = ControlKind::ScrollBar,
            .name = name,
            .frame = "frameCurColor",
            .left = 120,
            .top = t,
            .width = 3615,
            .height = 255,
            .tab = tab,
            .min = min,
            .max = 255,
            .value = min};
}

// A one-line entry field of fixed height. It sets no background, so MakeTextField leaves the
// widget's own colour unless the caller adds one to the row.
constexpr DesignRow Field(const char* name, const char* frame, int l, int t, int w, int tab,
                          const char* text = "", Align align = Align::Left, int limit = 0) {
    return {.kind = ControlKind::TextField,
            .name = name,
            .frame = frame,
            .left = l,
            .top = t,
            .width = w,
            .height = 285,
            .tab = tab,
            .text = text,
            .align = align,
            .typingLimit = limit};
}

// The fields for the finished codes share one line, top 2760, under their captions at 2520. Field
// has no parameter for readOnly, so it is set on the returned row.
constexpr DesignRow CodeField(const char* name, int l, int w, int tab, bool readOnly) {
    DesignRow row = Field(name, "frameCurColor", l, 2760, w, tab);
    row.readOnly = readOnly;
    return row;
}

// The bool becomes 0 or 1 in the row's number, and MakeOptionButton turns it back. Only optHtm
// passes true, so HTML is the code chosen at the start. The buttons of this frame form one group,
// so at most one row should be selected.
constexpr DesignRow Option(const char* name, int l, int w, int tab, const char* caption,
                           bool selected = false) {
    return {.kind = ControlKind::OptionButton,
            .name = name,
            .frame = "frameOptions",
            .left = l,
            .top = 560,
            .width = w,
            .height = 255,
            .tab = tab,
            .text = caption,
            .back = WindowBackColour,
            .fore = FrameText,
            .font = Small,
            .value = selected};
}

// Fills the grid column by column, three cells to a column. Index 7 gives column 2 and row 1, so
// left is 120 + 720 * 2 = 1560 and top is 360 + 240 * 1 = 600. Cells are 735 by 255 but step by
// 720 and 240, so neighbours overlap by 15 twips. The index must be from 0 to FavouriteCount - 1;
// as the table is constexpr, a wrong one stops the build.
constexpr DesignRow Favourite(int index) {
    // The names are spelled out because a row keeps only a pointer to its name, and string
    // literals live as long as the program. Their order must follow the index in the brackets.
    constexpr std::array<const char*, FavouriteCount> Names{
        "picFavorite(0)",  "picFavorite(1)",  "picFavorite(2)",  "picFavorite(3)",
        "picFavorite(4)",  "picFavorite(5)",  "picFavorite(6)",  "picFavorite(7)",
        "picFavorite(8)",  "picFavorite(9)",  "picFavorite(10)", "picFavorite(11)",
        "picFavorite(12)", "picFavorite(13)", "picFavorite(14)"};
    const int column = index / 3;
    const int row = index % 3;
    // Tab positions run from 1 to 15, straight after the 0 of the frame around them.
    return {.kind = ControlKind::PictureBox,
            .name = Names[static_cast<std::size_t>(index)],
            .frame = "frameFavorites",
            .left = 120 + 720 * column,
            .top = 360 + 240 * row,
            .width = 735,
            .height = 255,
            .tab = index + 1,
            .back = SysWindow,
            .fore = SysWindowText};
}

// A decimal channel field. The callers place them at 720, 1320 and 1920; with a width of 495 that
// leaves a gap of 105 between them.
constexpr DesignRow Channel(const char* name, int l, int t, int tab) {
    return Field(name, "Conversioni", l, t, 495, tab, "0", Align::Right);
}

// The hexadecimal partner of Channel, one line lower and at the same three left positions, so each
// pair stands under its decimal value. The typing limit of 2 matches the two digits of a channel.
constexpr DesignRow HexChannel(const char* name, int l, int tab) {
    return Field(name, "Conversioni", l, 840, 495, tab, "00", Align::Right, 2);
}

// Each frame stands before the controls inside it, because BuildDesign looks the frame up among
// those already made. The array takes its length from the list, so a row can be added without
// changing a count. Some controls lie below the lower edge of their frame and are clipped from
// view: txtNumChars is at 1440 in a frame 855 high, and HexColor at 3360 in one 2895 high. They
// are still real controls; BuildHexCode takes its digit count from txtNumChars, which starts at 6.
constexpr auto Rows = std::to_array<DesignRow>({
    Frame("frameCurColor", 0, 0, 5895, 3135, 16, "Sök färg:"),
    Slider("sldRed", 240, 55, 0),
    Slider("sldGreen", 600, 56, 0),
    Slider("sldBlue", 960, 57, 0),
    Slider("hLite", 1320, 58, 1),
    Caption("lblRedLbl", "frameCurColor", 3840, 240, 495, 255, 20, "Röd"),
    Caption("lblGreenLbl", "frameCurColor", 3840, 600, 495, 255, 21, "Grön"),
    Caption("lblBlueLbl", "frameCurColor", 3840, 990, 495, 255, 22, "Blå"),
    Caption("Label7", "frameCurColor", 3840, 1320, 1095, 255, 59, "Mörk <> Ljus"),
    Swatch("lblR", "frameCurColor", 4320, 240, 615, 225, 29),
    Swatch("lblG", "frameCurColor", 4320, 600, 615, 225, 30),
    Swatch("lblB", "frameCurColor", 4320, 960, 615, 225, 31),
    Swatch("lblR1", "frameCurColor", 5160, 240, 615, 225, 39),
    Swatch("lblG1", "frameCurColor", 5160, 600, 615, 225, 38),
    Swatch("lblB1", "frameCurColor", 5160, 960, 615, 225, 37),
    Swatch("lblDL", "frameCurColor", 5160, 1320, 615, 225, 60),
    {.kind = ControlKind::PictureBox,
     .name = "picCurColor",
     .frame = "frameCurColor",
     .left = 120,
     .top = 1680,
     .width = 5655,
     .height = 735,
     .tab = 17,
     .back = 0,
     .fore = SysWindowText,
     .toolTip = "Trascina il colore nella lista dei preferiti",
     .dragSource = true},
    Caption("lblValueLbl", "frameCurColor", 120, 2520, 735, 255, 18, "Hex kod:"),
    Caption("Label5", "frameCurColor", 1200, 2520, 735, 255, 54, "Html kod:"),
    Caption("Label1", "frameCurColor", 2280, 2520, 975, 255, 40, "Long värde:"),
    Caption("Label11", "frameCurColor", 3360, 2520, 1095, 255, 50, "VB färgvärde:"),
    Caption("Label12", "frameCurColor", 4680, 2520, 1095, 255, 64, "QB färg"),
    CodeField("txtHexValue", 120, 975, 19, true),
    CodeField("txtHtmlValue", 1200, 975, 53, true),
    CodeField("txtLongValue", 2280, 975, 28, true),
    CodeField("txtVbValue", 3360, 1215, 49, false),
    CodeField("txtVbQbValue", 4680, 1095, 63, false),

    Frame("frameOptions", 0, 3120, 5895, 855, 23, "Automatisk kopiering:"),
    {.kind = ControlKind::CheckBox,
     .name = "chkAutoCopy",
     .frame = "frameOptions",
     .left = 120,
     .top = 240,
     .width = 5655,
     .height = 255,
     .tab = 65,
     .text = "Kopiera automatiskt den valda koden till ditt ClipBoard.",
     .back = WindowBackColour,
     .fore = FrameText,
     .font = Small},
    Option("optDecimal", 120, 855, 24, "Long"),
    Option("optHex", 1560, 735, 25, "Hex"),
    Option("optHtm", 2880, 735, 62, "Html", true),
    Option("OptVB", 4320, 1455, 51, "Visual Basic"),
    {.kind = ControlKind::Label,
     .name = "lblNumberSizeLbl",
     .frame = "frameOptions",
     .left = 3600,
     .top = 1440,
     .width = 1335,
     .height = 255,
     .tab = 26,
     .text = "Numero Caratteri",
     .back = SysButtonFace,
     .fore = SysButtonText},
    Field("txtNumChars", "frameOptions", 4800, 1440, 495, 27, "6", Align::Left, 4),

    Frame("frameFavorites", 0, 3960, 5895, 1215, 0, "Standardfärger:"),
    Swatch("lblRp", "frameFavorites", 120, 240, 5655, 855, 41, SysScrollBar),
    Favourite(0),
    Favourite(1),
    Favourite(2),
    Favourite(3),
    Favourite(4),
    Favourite(5),
    Favourite(6),
    Favourite(7),
    Favourite(8),
    Favourite(9),
    Favourite(10),
    Favourite(11),
    Favourite(12),
    Favourite(13),
    Favourite(14),

    Frame("Conversioni", 6000, 2280, 2535, 2895, 32, "Välj färg:", {"Verdana", 9.75, true}),
    {.kind = ControlKind::Label,
     .name = "Label10",
     .frame = "Conversioni",
     .left = 840,
     .top = 240,
     .width = 1575,
     .height = 255,
     .tab = 61,
     .text = "ETT FEL UPPSTOD",
     .fore = 0x0000C0,
     .font = {"Verdana", 8.25},
     .align = Align::Right,
     .transparent = true,
     .hidden = true},
    Caption("Label4", "Conversioni", 100, 520, 615, 255, 34, "R G B"),
    Channel("decRed", 720, 480, 42),
    Channel("decGreen", 1320, 480, 43),
    [] {
        // Channel has no parameter for a background, so this row is built in a lambda that is
        // called on the spot. It still counts as a constant expression, which the constexpr table
        // requires.
        DesignRow row = Channel("decBlue", 1920, 480, 44);
        // This is the only text field in the table with a background of its own, and so the only
        // one that MakeTextField paints.
        row.back = Sys3DHighlight;
        return row;
    }(),
    Caption("Label2", "Conversioni", 100, 880, 735, 255, 36, "HEX    #"),
    HexChannel("hexRed", 720, 45),
    HexChannel("hexGreen", 1320, 46),
    HexChannel("hexBlue", 1920, 47),
    Caption("Label3", "Conversioni", 100, 1240, 855, 255, 35, "LONG &&"),
    Field("decColor", "Conversioni", 720, 1200, 1695, 48, "0", Align::Right),
    {.kind = ControlKind::Label,
     .name = "Label6",
     .frame = "Conversioni",
     .left = 120,
     .top = 1680,
     .width = 2295,
     .height = 255,
     .tab = 33,
     .text = "FÅNGA FÄRG",
     .back = 0x808080,
     .fore = 0xFFFFFF,
     .font = {"Microsoft Sans Serif", 6.75},
     .align = Align::Centre,
     .border = Border::Sunken},
    Swatch("lblColorBox", "Conversioni", 120, 2160, 1035, 600, 52),
    {.kind = ControlKind::CheckBox,
     .name = "chkCapture",
     .frame = "Conversioni",
     .left = 1320,
     .top = 2160,
     .width = 975,
     .height = 255,
     .tab = 66,
     .text = "Fånga",
     .back = WindowBackColour,
     .fore = FrameText,
     .font = Small},
    {.kind = ControlKind::PushButton,
     .name = "cmdRandom",
     .frame = "Conversioni",
     .left = 1320,
     .top = 2520,
     .width = 1095,
     .height = 255,
     .tab = 67,
     .text = "Slumpa färg",
     .font = Small},
    Field("HexColor", "Conversioni", 120, 3360, 2295, 68, "000000", Align::Left, 0),

    Frame("Frame2", 6000, 1200, 2535, 1095, 69, "Meny:"),
    {.kind = ControlKind::PushButton,
     .name = "avsluta",
     .frame = "Frame2",
     .left = 120,
     .top = 240,
     .width = 1095,
     .height = 735,
     .tab = 70,
     .text = "Avsluta",
     .font = {"Verdana", 8.25, true}},
    {.kind = ControlKind::PushButton,
     .name = "minimera",
     .frame = "Frame2",
     .left = 1320,
     .top = 240,
     .width = 1095,
     .height = 735,
     .tab = 71,
     .text = "Minimera",
     .font = {"Verdana", 8.25, true}},

    Frame("Frame1", 6000, 0, 2535, 1215, 72, "Lumivik"),
    {.kind = ControlKind::NoteField,
     .name = "Text1",
     .frame = "Frame1",
     .left = 120,
     .top = 240,
     .width = 2295,
     .height = 855,
     .tab = 73,
     .text = "Lumivik\nfärgkoder för webb\noch Windows",
     .font = Small,
     .align = Align::Centre},
});

} // namespace

// The span points at the constexpr array, which exists for the whole run, so callers may keep it
// and nothing is copied.
std::span<const DesignRow> DesignTable() {
    return Rows;
}

} // namespace lumivik
