#include "platform/random_source.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/static_controls.h"
#include "window/frm_rgb.h"

#include <QTime>

#include <cmath>

namespace lumivik {

void frmRGB::WireFavouritesPanel() {
    for (std::size_t i = 0; i < picFavorite.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        picFavorite[i]->onClick = [this, index] { picFavorite_Click(index); };
        picFavorite[i]->onDragDrop = [this, index](Control& source, float x, float y) {
            picFavorite_DragDrop(index, source, x, y);
        };
    }
    cmdRandom->onClick = [this] { cmdRandom_Click(); };
}

// Runs SetCurrentColor in full even when the swatch holds the current colour already.
void frmRGB::picFavorite_Click(std::int16_t index) {
    SetCurrentColor(picFavorite[static_cast<std::size_t>(index)]->BackColour());
}

// The source is known only generically: its name and back colour are read as properties.
void frmRGB::picFavorite_DragDrop(std::int16_t index, Control& source, float, float) {
    if (source.Name() != QStringLiteral("picCurColor"))
        return;
    if (const std::optional<PackedColour> colour = source.BackColourProperty())
        picFavorite[static_cast<std::size_t>(index)]->SetBackColour(*colour);
}

// Each channel is floor(draw * 256): every level 0 to 255 is equally likely.
void frmRGB::cmdRandom_Click() {
    Label6->SetCaption(QString::fromUtf8("SLUMPA FÄRG"));
    const float secondsSinceMidnight =
        static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    RandomSource& generator = platform_.random;
    generator.Seed(secondsSinceMidnight);
    const auto channel = [&generator] {
        return static_cast<std::int16_t>(std::floor(generator.Next() * 256.0f));
    };
    const std::int16_t red = channel();
    const std::int16_t green = channel();
    const std::int16_t blue = channel();
    SetCurrentColor(Compose(red, green, blue));
}

} // namespace lumivik
