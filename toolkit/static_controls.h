#pragma once

#include "colour/packed_colour.h"
#include "toolkit/control.h"
#include "toolkit/units.h"

class QGroupBox;
class QLabel;

namespace lumivik {

// A frame: a captioned group that the controls inside are placed in.
class Frame : public Control {
public:
    Frame(Form& form, QString name, int tabIndex, QWidget* parent);
    QWidget* Widget() const override;
    void SetCaption(const QString& caption);
    void SetColours(PackedColour back, PackedColour fore);

private:
    QGroupBox* box_;
};

// A label. Its caption uses access-key markup: a single "&" marks the access key and is not
// shown, "&&" shows one ampersand.
class Label : public Control {
public:
    Label(Form& form, QString name, int tabIndex, QWidget* parent);
    QWidget* Widget() const override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    static QString ShownCaption(const QString& caption);

    PackedColour BackColour() const { return backColour_; }
    void SetBackColour(PackedColour colour);
    void SetForeColour(PackedColour colour);
    // A transparent label shows what lies beneath it instead of its back colour.
    void SetTransparent(bool transparent);
    void SetBorder(Border border);
    void SetAlignment(Qt::Alignment alignment);

    bool Visible() const;
    void SetVisible(bool visible);

private:
    QLabel* label_;
    QString caption_;
    PackedColour backColour_ = 0;
    bool transparent_ = false;
};

// The credits: a disabled multi-line text field. It never takes the focus or input, so a
// sunken label draws it at a fraction of a text editor's cost.
class NoteField : public Control {
public:
    NoteField(Form& form, QString name, int tabIndex, QWidget* parent);
    QWidget* Widget() const override;
    void SetText(const QString& text);

private:
    QLabel* text_;
};

} // namespace lumivik
