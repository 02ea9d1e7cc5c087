#pragma once

#include "colour/packed_colour.h"
#include "window/control.h"

namespace lumivik {

class PictureWidget;

// A flat, bordered swatch showing its back colour. A press and release over it is a click.
class PictureBox : public Control {
public:
    PictureBox(Form& form, QString name, int tabIndex, QWidget* parent);
    ~PictureBox() override;
    QWidget* Widget() const override;
    bool TakesFocus() const override { return true; }
    // Swatches take the focus when clicked but Tab passes them by.
    bool IsTabStop() const override { return false; }

    PackedColour BackColour() const { return backColour_; }
    void SetBackColour(PackedColour colour);
    void SetForeColour(PackedColour colour);
    void SetToolTip(const QString& text);

    std::function<void()> onClick;

private:
    friend class PictureWidget;
    void Clicked();

    PictureWidget* widget_;
    PackedColour backColour_ = 0;
};

} // namespace lumivik
