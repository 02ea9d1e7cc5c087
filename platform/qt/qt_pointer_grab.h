#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "platform/pointer_grab.h"

namespace lumivik {

// Watches the window's map state through Qt's expose events: on X11 the server drops a grab when
// its window is unmapped, and Qt neither says so nor tells from its own grab request whether the
// server granted it (with XInput 2 it reports success whatever the server answers). So a window
// that is unmapped now cannot have the grab, and one that was unmapped since the last look grabs
// again.
class QtPointerGrab : public QObject, public PointerGrab {
public:
    bool Regrab(QWidget& window) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> watched_;
    bool unmapped_ = false;
};

} // namespace lumivik
