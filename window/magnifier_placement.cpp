#include "window/magnifier_placement.h"

#include <algorithm>

namespace lumivik {

namespace {

// One axis: after the pointer if it fits before the far edge, else before the pointer; on a
// screen too small for either, against its near edge.
int Beside(int pointer, int length, int screenStart, int screenEnd) {
    int start = pointer + MagnifierGap;
    if (start + length > screenEnd)
        start = pointer - MagnifierGap - length;
    return std::max(std::min(start, screenEnd - length), screenStart);
}

} // namespace

QPoint MagnifierPlace(QPoint pointer, QSize size, QRect screen) {
    return {Beside(pointer.x(), size.width(), screen.left(), screen.left() + screen.width()),
            Beside(pointer.y(), size.height(), screen.top(), screen.top() + screen.height())};
}

} // namespace lumivik
