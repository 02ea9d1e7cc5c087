#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "colour/packed_colour.h"
#include "platform/platform.h"
#include "toolkit/form.h"
#include "window/window_state.h"

namespace lumivik {

class CapturePanel;
class ConverterPanel;
class CurrentColourPanel;
class FavouritesPanel;
class LightnessPanel;
class MenuPanel;
class SettingsPanel;

// The one window. Its panels stay in step through the change events of their controls: a colour
// made current by SetCurrentColor reaches the codes, the converter and the sliders by a cascade
// of nested handler runs that ends where a write meets the value already there. Each panel
// holds its controls and handlers privately and reaches the others only through the few public
// methods of CurrentColourPanel and ConverterPanel (the route is in docs/colour-route.md).
// Besides the controls, the window keeps only its WindowState.
class frmRGB {
public:
    explicit frmRGB(Platform platform);
    ~frmRGB();

    // Runs the load handler, then shows the window centred with the focus on the first control.
    void Open();
    Form& AsForm() { return form_; }
    // The desktop session is about to end: saves what the unload handler saves, and the window
    // stays open.
    void SaveForSession();
    // Closes the window with nobody to ask (a signal): a save that fails is only reported.
    void CloseUnattended();

    // The colour of the screen pixel under the mouse pointer: -1 when it cannot be read.
    PackedColour spy_color();
    QString spy_colorqb() const;
    QString spy_colorvb() const;
    // Uppercase hexadecimal digits of deci, no leading zeros.
    QString Dec2Hex(const std::int32_t& deci) const;

private:
    void Form_Load();
    void Form_Unload();

    Platform platform_;
    Form form_;
    WindowState state_;
    // Made once the design is built, each after the panels it reaches; gone before the form.
    std::unique_ptr<ConverterPanel> converter_;
    std::unique_ptr<CurrentColourPanel> currentColour_;
    std::unique_ptr<MenuPanel> menu_;
    std::unique_ptr<CapturePanel> capture_;
    std::unique_ptr<LightnessPanel> lightness_;
    std::unique_ptr<FavouritesPanel> favourites_;
    std::unique_ptr<SettingsPanel> settings_;
};

} // namespace lumivik
