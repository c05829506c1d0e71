#pragma once
// Replays a painted picture box's drawing steps onto an image.
#include <string>

#include <QImage>

#include "ui/control.h"

namespace ink::desktop {

class PictureCache;

// Paints `list` onto `canvas` (32-bit RGB). A Clear step fills the canvas with its colour and puts
// the box's own picture back at the top-left. Pictures are copied with their raster operation:
// Copy, And (the sprite's mask) or Xor (the sprite itself).
void paintDrawList(QImage& canvas, const DrawList& list, const std::string& boxPicture,
                   PictureCache& pictures);

} // namespace ink::desktop
