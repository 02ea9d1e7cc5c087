#pragma once

class QColor;
class QFrame;
class QPainter;

namespace lumivik {

// Draws the one-pixel plain box that the style would draw around the frame, in the colour the
// style would use. The style strokes it as a path, which costs more than all the rest of a small
// label's paint; four filled strips give the same pixels.
void PaintFlatBox(QPainter& painter, const QFrame& frame, const QColor& colour);

} // namespace lumivik
