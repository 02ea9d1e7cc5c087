#pragma once

#include "colour/packed_colour.h"

namespace lumivik {

// What a colour text stands for.
struct ColourReading {
    enum class Kind {
        NoColour,
        Plain,       // colour holds it
        System,      // colour holds the system colour constant of a desktop element
        Translucent, // a colour that lets what is beneath it show through
    };
    Kind kind = Kind::NoColour;
    PackedColour colour = -1;

    static ColourReading Of(PackedColour plain) { return {Kind::Plain, plain}; }
};

} // namespace lumivik
