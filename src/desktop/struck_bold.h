#pragma once
// Bold for a face without a bold of its own (the bitmap song): the text struck a second time.
#include <functional>

class QPainter;
class QRect;

namespace ink::desktop {

// Paints what `draw` paints (text, in the painter's font and pen) struck a second time one pixel to
// the right, except where that second strike would touch another stroke, even at a corner: the narrow
// gaps of dense characters stay open, and the text grows by one pixel across at most, as `struckBold`
// tells the fit of a text. `area` holds all that `draw` paints, in the painter's coordinates.
void paintStruckBold(QPainter& p, const QRect& area, const std::function<void(QPainter&)>& draw);

} // namespace ink::desktop
