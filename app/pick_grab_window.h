#pragma once

#include <functional>

#include <QWindow>

namespace lumivik {

// The window a pick without the main window grabs the pointer and keyboard for: one pixel,
// off the screen, never painted and never in the window manager's hands; the grab brings every
// press and key to it, and it hands them on.
class PickGrabWindow : public QWindow {
public:
    PickGrabWindow();

    std::function<void(Qt::MouseButton button)> onPress;
    std::function<void(int keyCode, Qt::KeyboardModifiers shift)> onKey;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lumivik
