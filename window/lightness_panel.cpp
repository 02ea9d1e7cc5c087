#include "window/lightness_panel.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "window/converter_panel.h"
#include "window/current_colour_panel.h"
#include "window/designed_control.h"
#include "window/guarded.h"
#include "window/window_state.h"

namespace lumivik {

LightnessPanel::LightnessPanel(Form& form, WindowState& state, CurrentColourPanel& current,
                               ConverterPanel& converter)
    : state_(state), current_(current), converter_(converter),
      hLite(DesignedControl<ScrollBar>(form, "hLite")),
      lblDL(DesignedControl<Label>(form, "lblDL")) {
    hLite->onChange = [this] { hLite_Change(); };
    hLite->onScroll = [this] { hLite_Change(); };
}

// The slider's value is no lightness level: each event moves all three channels of the sliders'
// colour by the distance the slider moved since its previous event. LastLightness starts at 0
// while the slider starts at 1, so the first event counts from 0.
void LightnessPanel::hLite_Change() {
    Guarded([&] { lblDL->SetCaption(QString::number(hLite->Value())); });
    if (!state_.PickUpdating) {
        std::int16_t delta = 0;
        Guarded([&] { delta = static_cast<std::int16_t>(hLite->Value() - state_.LastLightness); });
        PackedColour colour = 0;
        Guarded([&] { colour = current_.SlidersColour(); });
        const Channels bytes = ChannelBytes(colour);
        std::int16_t channels[3] = {static_cast<std::int16_t>(bytes.red),
                                    static_cast<std::int16_t>(bytes.green),
                                    static_cast<std::int16_t>(bytes.blue)};
        for (std::int16_t& channel : channels)
            channel = static_cast<std::int16_t>(std::clamp(channel + delta, 0, 255));
        Guarded([&] { state_.PickedColor = Compose(channels[0], channels[1], channels[2]); });
        converter_.ShowPickedColor();
    }
    state_.LastLightness = static_cast<std::int16_t>(hLite->Value());
}

} // namespace lumivik
