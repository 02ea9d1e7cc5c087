#pragma once

#include <QString>
#include <QtGlobal>

#include "toolkit/form.h"

namespace lumivik {

// The design's control of that name; the panels look theirs up once, when they are made.
template <typename T> T* DesignedControl(const Form& form, const char* name) {
    T* control = form.Get<T>(QString::fromUtf8(name));
    Q_ASSERT(control);
    return control;
}

} // namespace lumivik
