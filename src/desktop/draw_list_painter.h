#pragma once
// Replays a painted picture box's drawing steps onto an image.
#include <optional>
#include <string>

#include <QImage>
#include <QRect>

#include "ui/control.h"

namespace ink::desktop {

class PictureCache;

// Paints `list` onto `canvas` (32-bit RGB). A Clear step fills the canvas with its colour and puts
// the box's own picture back at the top-left. Pictures are copied with their raster operation:
// Copy, And (the sprite's mask) or Xor (the sprite itself). With `only` given, the pixels outside it
// are left alone.
void paintDrawList(QImage& canvas, const DrawList& list, const std::string& boxPicture,
                   PictureCache& pictures, const QRect& only = QRect());

// The part of a canvas that painting `now` instead of `before` changes, both replayed whole onto the
// same picture: empty when nothing changes. None when the steps cannot tell (a changed Clear, line,
// frame or text step): then all of it may change.
std::optional<QRect> changedArea(const DrawList& before, const DrawList& now, const QRect& canvas);

} // namespace ink::desktop
