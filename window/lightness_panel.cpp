#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "window/frm_rgb.h"
#include "window/guarded.h"

#include <algorithm>
#include <cstdint>

namespace lumivik {

void frmRGB::WireLightnessPanel() {
    hLite->onChange = [this] { hLite_Change(); };
    hLite->onScroll = [this] { hLite_Change(); };
}

// The slider's value is no lightness level: each event moves all three channels of the sliders'
// colour by the distance the slider moved since its previous event. LastLightness starts at 0
// while the slider starts at 1, so the first event counts from 0.
void frmRGB::hLite_Change() {
    Guarded([&] { lblDL->SetCaption(QString::number(hLite->Value())); });
    if (!PickUpdating) {
        std::int16_t delta = 0;
        Guarded([&] { delta = static_cast<std::int16_t>(hLite->Value() - LastLightness); });
        PackedColour colour = 0;
        Guarded([&] { colour = Compose(sldRed->Value(), sldGreen->Value(), sldBlue->Value()); });
        const Channels bytes = ChannelBytes(colour);
        std::int16_t channels[3] = {static_cast<std::int16_t>(bytes.red),
                                    static_cast<std::int16_t>(bytes.green),
                                    static_cast<std::int16_t>(bytes.blue)};
        for (std::int16_t& channel : channels)
            channel = static_cast<std::int16_t>(std::clamp(channel + delta, 0, 255));
        Guarded([&] { PickedColor = Compose(channels[0], channels[1], channels[2]); });
        ShowPickedColor();
    }
    LastLightness = static_cast<std::int16_t>(hLite->Value());
}

} // namespace lumivik
