/*
 * Fetches the two menu buttons from the form by name and binds them to minimising and closing it;
 * the handlers keep a reference to that form.
 */
#include "window/menu_panel.h"

#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "window/designed_control.h"

namespace lumivik {

MenuPanel::MenuPanel(Form& form)
    : minimera(DesignedControl<PushButton>(form, "minimera")),
      avsluta(DesignedControl<PushButton>(form, "avsluta")) {
    minimera->onClick = [&form] { form.Minimise(); };
    avsluta->onClick = [&form] { form.Close(); };
}

} // namespace lumivik
