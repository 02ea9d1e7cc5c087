#include "window/frm_rgb.h"
#include "window/toolkit/buttons.h"

namespace lumivik {

void frmRGB::WireMenuPanel() {
    minimera->onClick = [this] { form_.Minimise(); };
    avsluta->onClick = [this] { form_.Close(); };
}

} // namespace lumivik
