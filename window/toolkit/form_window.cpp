/*
 * Runs the form's unload handler at a close event and then accepts the event, so the handler has
 * no say in whether the window closes.
 */
#include "window/toolkit/form_window.h"

#include "window/toolkit/accessible_controls.h"
#include "window/toolkit/form.h"

#include <QCloseEvent>

namespace lumivik {

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(form) {
    InstallAccessibleControls();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    form_.RaiseUnload();
    event->accept();
}

} // namespace lumivik
