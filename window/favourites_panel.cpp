#include "window/favourites_panel.h"

#include <cmath>

#include <QTime>

#include "platform/random_source.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "window/converter_panel.h"
#include "window/current_colour_panel.h"
#include "window/designed_control.h"

namespace lumivik {

FavouritesPanel::FavouritesPanel(Form& form, RandomSource& random, CurrentColourPanel& current,
                                 ConverterPanel& converter)
    : random_(random), current_(current), converter_(converter),
      cmdRandom(DesignedControl<PushButton>(form, "cmdRandom")) {
    // The control names carry the index in brackets, from picFavorite(0) to picFavorite(14).
    for (std::size_t i = 0; i < picFavorite.size(); ++i) {
        picFavorite[i] = form.Get<PictureBox>(QStringLiteral("picFavorite(%1)").arg(i));
        const auto index = static_cast<std::int16_t>(i);
        // The index is captured by value, so each handler keeps its own swatch number after the
        // loop has moved on.
        picFavorite[i]->onClick = [this, index] { picFavorite_Click(index); };
        picFavorite[i]->onDragDrop = [this, index](Control& source, float x, float y) {
            picFavorite_DragDrop(index, source, x, y);
        };
    }
    cmdRandom->onClick = [this] { cmdRandom_Click(); };
}

// Runs SetCurrentColor in full even when the swatch holds the current colour already.
void FavouritesPanel::picFavorite_Click(std::int16_t index) {
    current_.SetCurrentColor(picFavorite[static_cast<std::size_t>(index)]->BackColour());
}

// The source is known only generically: its name and back colour are read as properties. A
// favourite's name belongs to its colour: a new colour goes without it.
void FavouritesPanel::picFavorite_DragDrop(std::int16_t index, Control& source, float, float) {
    if (source.Name() != QStringLiteral("picCurColor"))
        return;
    const std::optional<PackedColour> colour = source.BackColourProperty();
    if (!colour)
        return;
    PictureBox* swatch = picFavorite[static_cast<std::size_t>(index)];
    if (*colour != swatch->BackColour())
        swatch->SetTitle(QString());
    swatch->SetBackColour(*colour);
}

// Each channel is floor(draw * 256): every level 0 to 255 is equally likely.
void FavouritesPanel::cmdRandom_Click() {
    converter_.SetModeCaption(QString::fromUtf8("SLUMPA FÄRG"));
    const float secondsSinceMidnight =
        static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    // The seed is the time of day in seconds: noon gives 43200.
    RandomSource& generator = random_;
    generator.Seed(secondsSinceMidnight);
    const auto channel = [&generator] {
        // Next must stay below 1 for a channel to fit: 0.5 gives 128, but 1.0 would give 256.
        return static_cast<std::int16_t>(std::floor(generator.Next() * 256.0f));
    };
    // Drawn in separate statements because C++ leaves the evaluation order of call arguments open;
    // this way the first draw is red.
    const std::int16_t red = channel();
    const std::int16_t green = channel();
    const std::int16_t blue = channel();
    current_.SetCurrentColor(Compose(red, green, blue));
}

} // namespace lumivik
