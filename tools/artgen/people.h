#pragma once
// The bust portraits shared by the people pictures and the window pictures.
#include "image.h"

namespace art {

enum class HairStyle { Spiky, Neat, Cap, Master, Long, Slick, Bun, Bald };

struct BustLook {
    HairStyle hair;
    Color hairColor;
    Color clothes, clothesShade;
    Color accent;                  // tie, cap or hat band
    Color background, background2; // the picture's ground, in two stripes
    bool collar = false, tie = false, glasses = false, mustache = false, headband = false, topHat = false;
};

// A head-and-shoulders portrait, S x S pixels.
Image bust(int S, const BustLook& look, bool mouthOpen, bool eyesClosed = false);
// The player as the portraits draw them.
BustLook playerLook();

} // namespace art
