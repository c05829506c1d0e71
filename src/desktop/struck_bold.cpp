/*
 * Makes bold text for a face without a bold of its own. `draw` paints into a transparent image the
 * size of `area` at the device's pixel ratio, with the painter's font and pen, shifted so that the
 * corner of `area` is the image's origin. strikeKeepingGaps copies each inked pixel one step right
 * where that touches no other stroke, and the result is drawn back at the corner of `area`.
 */
#include "struck_bold.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace ink::desktop {

namespace {

bool inked(QRgb pixel) {
    // Pixels at least half opaque count as ink; fainter anti-aliased edges neither strike nor
    // block.
    return qAlpha(pixel) >= 128;
}

// The second strike on text painted on a transparent image.
QImage strikeKeepingGaps(const QImage& ink) {
    QImage out = ink.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Reading from an unchanged copy means pixels struck in this pass never count as ink, so a
    // stroke widens by one pixel only. For a row "#..", x=1 is struck, giving "##.", but x=2 is
    // not.
    const QImage in = out.copy();
    const int w = in.width(), h = in.height();
    for (int y = 0; y < h; ++y) {
        const auto* above = y > 0 ? reinterpret_cast<const QRgb*>(in.constScanLine(y - 1)) : nullptr;
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        const auto* below = y + 1 < h ? reinterpret_cast<const QRgb*>(in.constScanLine(y + 1)) : nullptr;
        auto* struck = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Column 0 has no pixel on its left; at the last column there is no right neighbour to
        // test, so the pixel there is struck.
        for (int x = 1; x < w; ++x) {
            if (inked(row[x]) || !inked(row[x - 1])) continue;
            // The pixel would join the stroke on its left to whatever lies next on its right.
            if (x + 1 < w &&
                (inked(row[x + 1]) || (above && inked(above[x + 1])) || (below && inked(below[x + 1]))))
                continue;
            // Copies the left pixel's colour and alpha as they are.
            struck[x] = row[x - 1];
        }
    }
    return out;
}

} // namespace

void paintStruckBold(QPainter& p, const QRect& area, const std::function<void(QPainter&)>& draw) {
    if (area.isEmpty()) return;
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // On a display with a ratio of 2, a 40 by 12 area becomes an 80 by 24 image, so the strike is
    // one device pixel wide.
    QImage ink(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(ratio);
    ink.fill(Qt::transparent);
    {
        QPainter q(&ink);
        q.setFont(p.font());
        q.setPen(p.pen());
        q.translate(-area.topLeft());
        draw(q);
    }
    QImage struck = strikeKeepingGaps(ink);
    struck.setDevicePixelRatio(ratio);
    p.drawImage(area.topLeft(), struck);
}

} // namespace ink::desktop
