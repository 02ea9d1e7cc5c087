/*
 * A top-level window with title bar, system menu and close button that reports its closing to the
 * form.
 */
#include "window/form_window.h"

#include "window/accessible_controls.h"
#include "window/form.h"

#include <QCloseEvent>

namespace lumivik {

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(form) {
    setObjectName(QStringLiteral("frmRGB"));
    InstallAccessibleControls();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The unload handler runs before the close is accepted, while the window still exists.
    form_.RaiseUnload();
    event->accept();
}

} // namespace lumivik
