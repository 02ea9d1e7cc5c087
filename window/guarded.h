#pragma once

#include "colour/errors.h"

namespace lumivik {

// A step that fails is skipped and the one after it still runs.
template <typename Step> void Guarded(Step&& step) {
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

} // namespace lumivik
