#include "toolkit/buttons.h"
#include "window/frm_rgb.h"

namespace lumivik {

void frmRGB::WireMenuPanel() {
    minimera->onClick = [this] { form_.Minimise(); };
    avsluta->onClick = [this] { form_.Close(); };
}

} // namespace lumivik
