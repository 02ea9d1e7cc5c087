/*
 * Sounds the desktop's alert through QApplication's static call.
 */
#include "platform/qt/qt_beeper.h"

#include <QApplication>

namespace lumivik {

void QtBeeper::Beep() {
    QApplication::beep();
}

} // namespace lumivik
