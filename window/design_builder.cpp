#include "window/design_builder.h"

#include "window/toolkit/back_colour.h"
#include "window/toolkit/buttons.h"
#include "window/toolkit/form.h"
#include "window/toolkit/picture_box.h"
#include "window/toolkit/scroll_bar.h"
#include "window/toolkit/static_controls.h"
#include "window/toolkit/text_field.h"

#include <QHash>
#include <QWidget>

#include <cmath>

namespace lumivik {

namespace {

// Fonts are sized in pixels as at 96 dots per inch, so text fits the fixed layout on any screen.
QFont FontOf(const FontSpec& designed) {
    const FontSpec used = designed.family ? designed : FontSpec{"Microsoft Sans Serif", 8.25};
    QFont font(QString::fromUtf8(used.family));
    font.setPixelSize(static_cast<int>(std::lround(used.points * 96.0 / 72.0)));
    font.setBold(used.bold);
    return font;
}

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

QRect PixelRect(const DesignRow& row) {
    auto px = [](int twips) {
        return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
    };
    return {px(row.left), px(row.top), px(row.width), px(row.height)};
}

void Colour(Form& form, QWidget& widget, QPalette::ColorRole role,
            const std::optional<PackedColour>& colour) {
    if (colour)
        PaintBackColour(widget, role, *colour, form.Colours());
}

Control* Create(Form& form, const DesignRow& row, QWidget* parent,
                QHash<QWidget*, std::shared_ptr<OptionGroup>>& groups) {
    const QString name = QString::fromUtf8(row.name);
    switch (row.kind) {
    case ControlKind::Frame:
        return form.Add(std::make_unique<Frame>(form, name, row.tab, parent));
    case ControlKind::Label:
        return form.Add(std::make_unique<Label>(form, name, row.tab, parent));
    case ControlKind::TextField:
        return form.Add(std::make_unique<TextField>(form, name, row.tab, parent));
    case ControlKind::ScrollBar:
        return form.Add(std::make_unique<ScrollBar>(form, name, row.tab, parent));
    case ControlKind::PictureBox:
        return form.Add(std::make_unique<PictureBox>(form, name, row.tab, parent));
    case ControlKind::CheckBox:
        return form.Add(std::make_unique<CheckBox>(form, name, row.tab, parent));
    case ControlKind::OptionButton: {
        auto& group = groups[parent];
        if (!group)
            group = std::make_shared<OptionGroup>();
        return form.Add(std::make_unique<OptionButton>(form, name, row.tab, parent, group));
    }
    case ControlKind::PushButton:
        return form.Add(std::make_unique<PushButton>(form, name, row.tab, parent));
    case ControlKind::NoteField:
        return form.Add(std::make_unique<NoteField>(form, name, row.tab, parent));
    }
    return nullptr;
}

// Writes the design values; the font is already in place, so text is laid out once.
void Fill(Form& form, Control& control, const DesignRow& row) {
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    QWidget& widget = *control.Widget();
    if (auto* frame = dynamic_cast<Frame*>(&control)) {
        frame->SetCaption(text);
        frame->SetColours(row.back.value_or(WindowBackColour), row.fore.value_or(0));
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        if (row.back)
            label->SetBackColour(*row.back);
        if (row.fore)
            label->SetForeColour(*row.fore);
        label->SetTransparent(row.transparent);
        label->SetBorder(row.border);
        label->SetAlignment(AlignmentOf(row.align));
        label->SetCaption(text);
        if (row.hidden)
            label->SetVisible(false);
    } else if (auto* field = dynamic_cast<TextField*>(&control)) {
        field->SetReadOnly(row.readOnly);
        field->SetAlignment(AlignmentOf(row.align));
        field->SetTypingLimit(row.typingLimit);
        Colour(form, widget, QPalette::Base, row.back);
        field->SetText(text);
    } else if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
        bar->SetRange(row.min, row.max);
        bar->SetValue(row.value);
    } else if (auto* picture = dynamic_cast<PictureBox*>(&control)) {
        picture->SetBackColour(row.back.value_or(0));
        if (row.fore)
            picture->SetForeColour(*row.fore);
        if (row.toolTip)
            picture->SetToolTip(QString::fromUtf8(row.toolTip));
        picture->SetDragSource(row.dragSource);
    } else if (auto* box = dynamic_cast<CheckBox*>(&control)) {
        Colour(form, widget, QPalette::Window, row.back);
        Colour(form, widget, QPalette::WindowText, row.fore);
        box->SetCaption(text);
        box->SetValue(row.value);
    } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
        Colour(form, widget, QPalette::Window, row.back);
        Colour(form, widget, QPalette::WindowText, row.fore);
        option->SetCaption(text);
        option->SetValue(row.value != 0);
    } else if (auto* button = dynamic_cast<PushButton*>(&control)) {
        button->SetCaption(text);
    } else if (auto* note = dynamic_cast<NoteField*>(&control)) {
        note->SetText(text);
    }
}

} // namespace

void BuildDesign(Form& form, std::span<const DesignRow> rows) {
    QHash<QWidget*, std::shared_ptr<OptionGroup>> groups;
    for (const DesignRow& row : rows) {
        QWidget* parent =
            row.frame ? form.Find(QString::fromUtf8(row.frame))->Widget() : form.Window();
        Control* control = Create(form, row, parent, groups);
        QWidget* widget = control->Widget();
        widget->setGeometry(PixelRect(row));
        widget->setFont(FontOf(row.font));
        Fill(form, *control, row);
        // The window may already be mapped; controls added to a shown parent start hidden.
        if (!row.hidden)
            widget->show();
    }
}

} // namespace lumivik
