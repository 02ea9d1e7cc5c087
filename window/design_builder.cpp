#include "window/design_builder.h"

#include "window/back_colour.h"
#include "window/buttons.h"
#include "window/form.h"
#include "window/picture_box.h"
#include "window/scroll_bar.h"
#include "window/static_controls.h"
#include "window/text_field.h"

#include <QHash>
#include <QWidget>

#include <cmath>

namespace lumivik {

namespace {

// Fonts are sized in pixels as at 96 dots per inch, so text fits the fixed layout on any screen.
QFont FontOf(const FontSpec& spec) {
    const FontSpec used = spec.family ? spec : FontSpec{"Microsoft Sans Serif", 8.25};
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

Control* Build(Form& form, const DesignRow& row, QWidget* parent,
               QHash<QWidget*, std::shared_ptr<OptionGroup>>& groups) {
    const QString name = QString::fromUtf8(row.name);
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    switch (row.kind) {
    case ControlKind::Frame: {
        auto* frame = form.Add(std::make_unique<Frame>(form, name, row.tab, parent));
        frame->SetCaption(text);
        frame->SetColours(row.back.value_or(WindowBackColour), row.fore.value_or(0));
        return frame;
    }
    case ControlKind::Label: {
        auto* label = form.Add(std::make_unique<Label>(form, name, row.tab, parent));
        label->SetCaption(text);
        if (row.back)
            label->SetBackColour(*row.back);
        if (row.fore)
            label->SetForeColour(*row.fore);
        label->SetTransparent(row.transparent);
        label->SetBordered(row.bordered);
        label->SetAlignment(AlignmentOf(row.align));
        label->SetVisible(!row.hidden);
        return label;
    }
    case ControlKind::TextField: {
        auto* field = form.Add(std::make_unique<TextField>(form, name, row.tab, parent));
        field->SetText(text);
        field->SetReadOnly(row.readOnly);
        field->SetAlignment(AlignmentOf(row.align));
        field->SetTypingLimit(row.typingLimit);
        Colour(form, *field->Widget(), QPalette::Base, row.back);
        return field;
    }
    case ControlKind::ScrollBar: {
        auto* bar = form.Add(std::make_unique<ScrollBar>(form, name, row.tab, parent));
        bar->SetRange(row.min, row.max);
        bar->SetValue(row.value);
        return bar;
    }
    case ControlKind::PictureBox: {
        auto* picture = form.Add(std::make_unique<PictureBox>(form, name, row.tab, parent));
        picture->SetBackColour(row.back.value_or(0));
        if (row.fore)
            picture->SetForeColour(*row.fore);
        if (row.toolTip)
            picture->SetToolTip(QString::fromUtf8(row.toolTip));
        return picture;
    }
    case ControlKind::CheckBox: {
        auto* box = form.Add(std::make_unique<CheckBox>(form, name, row.tab, parent));
        box->SetCaption(text);
        box->SetValue(row.value);
        Colour(form, *box->Widget(), QPalette::Window, row.back);
        Colour(form, *box->Widget(), QPalette::WindowText, row.fore);
        return box;
    }
    case ControlKind::OptionButton: {
        auto& group = groups[parent];
        if (!group)
            group = std::make_shared<OptionGroup>();
        auto* option = form.Add(std::make_unique<OptionButton>(form, name, row.tab, parent, group));
        option->SetCaption(text);
        option->SetValue(row.value != 0);
        Colour(form, *option->Widget(), QPalette::Window, row.back);
        Colour(form, *option->Widget(), QPalette::WindowText, row.fore);
        return option;
    }
    case ControlKind::PushButton: {
        auto* button = form.Add(std::make_unique<PushButton>(form, name, row.tab, parent));
        button->SetCaption(text);
        return button;
    }
    case ControlKind::NoteField: {
        auto* note = form.Add(std::make_unique<NoteField>(form, name, row.tab, parent));
        note->SetText(text);
        return note;
    }
    }
    return nullptr;
}

} // namespace

void BuildDesign(Form& form, std::span<const DesignRow> rows) {
    QHash<QWidget*, std::shared_ptr<OptionGroup>> groups;
    for (const DesignRow& row : rows) {
        QWidget* parent =
            row.frame ? form.Find(QString::fromUtf8(row.frame))->Widget() : form.Window();
        Control* control = Build(form, row, parent, groups);
        QWidget* widget = control->Widget();
        widget->setGeometry(PixelRect(row));
        widget->setFont(FontOf(row.font));
    }
}

} // namespace lumivik
