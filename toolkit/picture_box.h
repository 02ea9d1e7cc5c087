#pragma once

#include <QPointF>

#include "colour/packed_colour.h"
#include "toolkit/control.h"

class QDropEvent;

namespace lumivik {

class PictureWidget;

// A flat, bordered swatch showing its back colour. A press and release over it is a click.
// As an automatic drag source, pressing the left button on it and moving the pointer drags an
// outline of it instead; releasing that over a swatch with a drag-drop handler raises the
// handler there with this swatch as the source.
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
    // A title of the swatch's own (a favourite's name): its tool tip, and told to assistive tools
    // after its colour. Empty, the swatch has none and shows and reads as without.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    std::optional<PackedColour> BackColourProperty() const override { return backColour_; }

    void SetDragSource(bool automatic) { dragSource_ = automatic; }
    bool IsDragSource() const { return dragSource_; }
    // The drop entry: runs the drag-drop handler through the form's event boundary, with the
    // drop position in twips inside this swatch.
    void Drop(Control& source, QPointF positionTwips);

    // A click by the user, and a press from an assistive tool: runs onClick through the form's
    // event boundary.
    void Clicked();

    std::function<void()> onClick;
    std::function<void(Control& source, float x, float y)> onDragDrop;

private:
    friend class PictureWidget;
    void StartDrag(QPoint hotSpot);
    // The registered control that a drag arriving here comes from, if it may be dropped here.
    Control* DropSource(const QDropEvent& event) const;

    PictureWidget* widget_;
    PackedColour backColour_ = 0;
    QString title_;
    bool dragSource_ = false;
};

} // namespace lumivik
