#pragma once
// Window measures and colours as the windows are laid out: twips at 15 to the pixel, and colours
// written &HBBGGRR (blue in the high byte).
#include <cstdint>

namespace ink {

constexpr int kTwipsPerPixel = 15;
constexpr int tw(int twips) { return twips / kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A colour as &HBBGGRR.
using Bgr = uint32_t;
constexpr Bgr bgr(uint32_t hex) { return hex & 0xFFFFFFu; }
constexpr int red(Bgr c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Bgr c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Bgr c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Bgr rgb(int r, int g, int b) {
    return static_cast<Bgr>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

namespace colors {
constexpr Bgr Black = 0x000000;
constexpr Bgr White = 0xFFFFFF;
constexpr Bgr ButtonFace = 0xC0C0C0;
constexpr Bgr LightGrey = 0xE0E0E0;
constexpr Bgr HeaderBlue = 0xFF8000; // the dialogs' header band
} // namespace colors

} // namespace ink
