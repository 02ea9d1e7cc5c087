#include "toolkit/form_window.h"

#include <utility>

#include <QCloseEvent>
#include <QMetaObject>

#include "toolkit/accessible_controls.h"
#include "toolkit/form.h"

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

void FormWindow::AfterFirstPicture(std::function<void()> work) {
    afterFirstPicture_ = std::move(work);
}

// Queued, so that it runs after the picture has been flushed to the screen.
void FormWindow::QueueFirstPictureWork() {
    if (afterFirstPicture_)
        QMetaObject::invokeMethod(this, std::exchange(afterFirstPicture_, {}),
                                  Qt::QueuedConnection);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QueueFirstPictureWork();
}

// A window that starts minimised paints nothing until it is restored, but the desktop shows it
// in the meantime.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QueueFirstPictureWork();
}

} // namespace lumivik
