#pragma once

#include <array>
#include <cstdint>

namespace lumivik {

class Control;
class ConverterPanel;
class CurrentColourPanel;
class Form;
class PictureBox;
class PushButton;
class RandomSource;

// The fifteen favourite swatches and the random colour: a click makes a colour current, and the
// current colour dragged onto a swatch is kept there.
class FavouritesPanel {
public:
    FavouritesPanel(Form& form, RandomSource& random, CurrentColourPanel& current,
                    ConverterPanel& converter);

private:
    void picFavorite_Click(std::int16_t index);
    void picFavorite_DragDrop(std::int16_t index, Control& source, float x, float y);
    void cmdRandom_Click();

    RandomSource& random_;
    CurrentColourPanel& current_;
    ConverterPanel& converter_;

    std::array<PictureBox*, 15> picFavorite{};
    PushButton* cmdRandom;
};

} // namespace lumivik
