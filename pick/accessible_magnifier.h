#pragma once

namespace lumivik {

// The magnifier reaches screen readers as a notification named by its caption (the centre's
// position and code): a notification being shown is what a screen reader speaks unasked, where
// a changed name or a tool tip is not. Installed once for the program; harmless to call again.
void InstallAccessibleMagnifier();

} // namespace lumivik
