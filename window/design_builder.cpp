/*
 * Turns the rows of a design table into live controls on a form. For each row BuildDesign finds
 * the parent widget, bundles what a maker needs into a Site, and Make picks the maker by kind. The
 * maker creates the control through Site::Make, which hands it to the form and sets place and
 * font, and then writes the row's remaining values. Fonts and option groups are shared by the rows
 * of one build and dropped at its end. Rows are handled in table order, which matters because
 * controls find their frame by name.
 */
#include "window/design_builder.h"

#include <cmath>

#include <QHash>
#include <QWidget>

#include "toolkit/back_colour.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window/designed_fonts.h"

namespace lumivik {

namespace {

// Left is handled after the switch, so a value is returned on every path. Apart from Centre, which
// centres both ways, text is centred vertically only.
Qt::Alignment AlignmentOf(Align align) {
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A row without a colour leaves the widget's palette as it is. The optional is needed because 0 is
// a real colour, black, and cannot mean "not set".
void Colour(Form& form, QWidget& widget, QPalette::ColorRole role,
            const std::optional<PackedColour>& colour) {
    if (colour)
        PaintColour(widget, role, *colour, form.Colours());
}

// Rows without text may hold a null pointer, which becomes an empty string. The literals are read
// as UTF-8 because the captions contain letters such as å and ö.
QString TextOf(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

// One maker per kind: it creates the control and writes its design values, once the font is in
// place, so text is laid out once.
using Groups = QHash<QWidget*, std::shared_ptr<OptionGroup>>;

// Everything a maker needs for one row. It holds references, so it must not outlive the
// BuildDesign step that creates it.
struct Site {
    Form& form;
    const DesignRow& row;
    QWidget* parent;
    QString name;
    DesignedFonts& fonts;

    // The form receives the control as a unique_ptr, so the makers pass on plain references and
    // delete nothing. Extra arguments go to the end of the control's constructor; only the option
    // buttons use them, for their group.
    template <typename T, typename... Extra> T& Make(Extra&&... extra) const {
        T* control = form.Add(
            std::make_unique<T>(form, name, row.tab, parent, std::forward<Extra>(extra)...));
        QWidget& widget = *control->Widget();
        widget.setGeometry(PixelRect(row));
        widget.setFont(fonts.Font(row.font));
        return *control;
    }
};

// Unlike the other kinds, a frame gets both colours in one call, so missing ones are filled in:
// the window's background, and black for the text.
Control& MakeFrame(const Site& at) {
    auto& frame = at.Make<Frame>();
    frame.SetCaption(TextOf(at.row.text));
    frame.SetColours(at.row.back.value_or(WindowBackColour), at.row.fore.value_or(0));
    return frame;
}

Control& MakeLabel(const Site& at) {
    const DesignRow& row = at.row;
    auto& label = at.Make<Label>();
    if (row.back)
        label.SetBackColour(*row.back);
    if (row.fore)
        label.SetForeColour(*row.fore);
    label.SetTransparent(row.transparent);
    label.SetBorder(row.border);
    label.SetAlignment(AlignmentOf(row.align));
    label.SetCaption(TextOf(row.text));
    // BuildDesign skips show() for a hidden row as well, so the label stays out of sight until
    // some handler shows it.
    if (row.hidden)
        label.SetVisible(false);
    return label;
}

Control& MakeTextField(const Site& at) {
    const DesignRow& row = at.row;
    auto& field = at.Make<TextField>();
    field.SetReadOnly(row.readOnly);
    field.SetAlignment(AlignmentOf(row.align));
    field.SetTypingLimit(row.typingLimit);
    // Base is the palette role Qt uses behind the text of an entry field; check boxes and option
    // buttons are painted through Window instead.
    Colour(at.form, *field.Widget(), QPalette::Base, row.back);
    field.SetText(TextOf(row.text));
    return field;
}

Control& MakeScrollBar(const Site& at) {
    auto& bar = at.Make<ScrollBar>();
    // The range goes first so that the value is set within its final limits: hLite starts at 1 in
    // a range of 1 to 255.
    bar.SetRange(at.row.min, at.row.max);
    bar.SetValue(at.row.value);
    return bar;
}

Control& MakePictureBox(const Site& at) {
    const DesignRow& row = at.row;
    auto& picture = at.Make<PictureBox>();
    picture.SetBackColour(row.back.value_or(0));
    if (row.fore)
        picture.SetForeColour(*row.fore);
    if (row.toolTip)
        picture.SetToolTip(QString::fromUtf8(row.toolTip));
    picture.SetDragSource(row.dragSource);
    return picture;
}

Control& MakeCheckBox(const Site& at) {
    auto& box = at.Make<CheckBox>();
    Colour(at.form, *box.Widget(), QPalette::Window, at.row.back);
    Colour(at.form, *box.Widget(), QPalette::WindowText, at.row.fore);
    box.SetCaption(TextOf(at.row.text));
    box.SetValue(at.row.value);
    return box;
}

// The option buttons of one frame form one group.
Control& MakeOptionButton(const Site& at, Groups& groups) {
    // The first button in a frame inserts an empty entry, which is filled just below; later
    // buttons in that frame find the same group. The reference points into the hash, so nothing
    // may be inserted there before its last use.
    auto& group = groups[at.parent];
    if (!group)
        group = std::make_shared<OptionGroup>();
    auto& option = at.Make<OptionButton>(group);
    Colour(at.form, *option.Widget(), QPalette::Window, at.row.back);
    Colour(at.form, *option.Widget(), QPalette::WindowText, at.row.fore);
    option.SetCaption(TextOf(at.row.text));
    option.SetValue(at.row.value != 0);
    return option;
}

Control& MakePushButton(const Site& at) {
    auto& button = at.Make<PushButton>();
    button.SetCaption(TextOf(at.row.text));
    return button;
}

Control& MakeNoteField(const Site& at) {
    auto& note = at.Make<NoteField>();
    note.SetText(TextOf(at.row.text));
    return note;
}

Control& Make(const Site& at, Groups& groups) {
    switch (at.row.kind) {
    case ControlKind::Frame:
        return MakeFrame(at);
    case ControlKind::Label:
        return MakeLabel(at);
    case ControlKind::TextField:
        return MakeTextField(at);
    case ControlKind::ScrollBar:
        return MakeScrollBar(at);
    case ControlKind::PictureBox:
        return MakePictureBox(at);
    case ControlKind::CheckBox:
        return MakeCheckBox(at);
    case ControlKind::OptionButton:
        return MakeOptionButton(at, groups);
    case ControlKind::PushButton:
        return MakePushButton(at);
    case ControlKind::NoteField:
        // Falls to the return after the switch, so the function yields a control on every path.
        break;
    }
    return MakeNoteField(at);
}

} // namespace

QRect PixelRect(const DesignRow& row) {
    auto px = [](int twips) {
        // The division is done in double so that lround sees the fraction. Each of the four
        // numbers is rounded by itself.
        return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
    };
    return {px(row.left), px(row.top), px(row.width), px(row.height)};
}

void BuildDesign(Form& form, std::span<const DesignRow> rows) {
    // Kept for the whole build, so option buttons of one frame share a group even if other rows
    // stand between them.
    Groups groups;
    DesignedFonts fonts;
    for (const DesignRow& row : rows) {
        // A row without a frame sits directly on the window. Otherwise the frame must already have
        // been built, so its row has to come before those of its contents.
        QWidget* parent =
            row.frame ? form.Find(QString::fromUtf8(row.frame))->Widget() : form.Window();
        Control& control = Make({form, row, parent, QString::fromUtf8(row.name), fonts}, groups);
        // The window may already be mapped; controls added to a shown parent start hidden.
        if (!row.hidden)
            control.Widget()->show();
    }
}

} // namespace lumivik
