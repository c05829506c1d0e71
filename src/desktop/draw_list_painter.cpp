/*
 * Replays a picture box's drawing steps onto its canvas image, and works out which part of the
 * canvas a change to those steps can affect. paintDrawList paints every step in order, optionally
 * clipped to one rectangle. changedArea compares two lists index by index and returns the bounding
 * rectangle of the steps that differ, or nothing when a differing step's area cannot be bounded.
 * PictureWidget uses the second to limit how much of the first it repaints.
 */
#include "draw_list_painter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "picture_cache.h"
#include "qt_convert.h"
#include "struck_bold.h"

namespace ink::desktop {

namespace {

// Copy, and any value not listed, replaces the destination pixels.
QPainter::CompositionMode modeFor(RasterOp rop) {
    switch (rop) {
    case RasterOp::And:
        return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::Copy:
        break;
    }
    return QPainter::CompositionMode_Source;
}

void drawPicture(QPainter& p, const DrawOp& op, PictureCache& pictures) {
    const QImage& img = pictures.image(op.text);
    if (img.isNull()) return;
    // A size of zero or less means up to the picture's right or bottom edge from sx or sy: a
    // 100-wide picture with sx 30 copies 70 columns.
    const int w = op.w > 0 ? op.w : img.width() - op.sx;
    const int h = op.h > 0 ? op.h : img.height() - op.sy;
    if (w <= 0 || h <= 0) return;
    p.setCompositionMode(modeFor(op.rop));
    p.drawImage(QPoint(op.x, op.y), img, QRect(op.sx, op.sy, w, h));
    // Restores the default mode so later steps blend normally.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

void paintDrawList(QImage& canvas, const DrawList& list, const std::string& boxPicture,
                   PictureCache& pictures, const QRect& only) {
    if (canvas.isNull()) return;
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    // An invalid rectangle, such as a default QRect, leaves painting unclipped.
    if (only.isValid()) p.setClipRect(only);
    for (const DrawOp& op : list.ops) {
        const QColor colour = toQColor(op.color);
        switch (op.kind) {
        case DrawOp::Kind::Clear: {
            // Clear repaints the whole canvas with the step's colour and then the box's own
            // picture, the same start render uses.
            p.fillRect(canvas.rect(), colour);
            const QImage& back = pictures.image(boxPicture);
            if (!back.isNull()) p.drawImage(QPoint(0, 0), back);
            break;
        }
        case DrawOp::Kind::Fill:
            if (op.w > 0 && op.h > 0) p.fillRect(QRect(op.x, op.y, op.w, op.h), colour);
            break;
        case DrawOp::Kind::Frame:
            if (op.w > 0 && op.h > 0) {
                p.setPen(QPen(colour, 0));
                p.setBrush(Qt::NoBrush);
                // One less than the size, so the one-pixel outline covers exactly w by h pixels.
                p.drawRect(QRect(op.x, op.y, op.w - 1, op.h - 1));
            }
            break;
        case DrawOp::Kind::Line:
            p.setPen(QPen(colour, 0));
            // w and h are offsets from the start point and may be negative.
            p.drawLine(QPoint(op.x, op.y), QPoint(op.x + op.w, op.y + op.h));
            break;
        case DrawOp::Kind::Text:
            p.setPen(colour);
            {
                const QFont font = pixelFont(op.fontPixels, op.bold);
                p.setFont(font);
                // The step's y is the top of the text; textBaseline turns it into the baseline
                // drawText needs.
                const QPoint at(op.x, op.y + textBaseline(op.fontPixels));
                const QString text = qs(op.text);
                if (struckBold(font)) {
                    const QRect area =
                        QFontMetrics(font).boundingRect(text).translated(at).adjusted(-1, -1, 2, 1);
                    paintStruckBold(p, area, [&](QPainter& q) { q.drawText(at, text); });
                } else {
                    p.drawText(at, text);
                }
            }
            break;
        case DrawOp::Kind::Picture:
            drawPicture(p, op, pictures);
            break;
        }
    }
}

namespace {
// Where a step paints, for the steps whose pixels inside a rectangle do not depend on anything
// outside it: fills and picture copies with a stated size. Null for any other step.
QRect stepArea(const DrawOp& op, const QRect& canvas, bool& known) {
    // Clears, frames, lines, text, and pictures without a stated size set known to false; nothing
    // here sets it back to true, so once false it stays false.
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        // Negative sizes become zero, so a fill that paints nothing adds nothing.
        return QRect(op.x, op.y, std::max(op.w, 0), std::max(op.h, 0)) & canvas;
    case DrawOp::Kind::Picture:
        if (op.w > 0 && op.h > 0) return QRect(op.x, op.y, op.w, op.h) & canvas;
        break;
    case DrawOp::Kind::Clear:
    case DrawOp::Kind::Frame:
    case DrawOp::Kind::Line:
    case DrawOp::Kind::Text:
        break;
    }
    known = false;
    return {};
}
} // namespace

std::optional<QRect> changedArea(const DrawList& before, const DrawList& now, const QRect& canvas) {
    // A pixel that no differing step touches sees the same steps in the same order either way.
    QRect area;
    bool known = true;
    const std::size_t common = std::min(before.ops.size(), now.ops.size());
    // A step that differs at the same index adds both its old and its new area. For example, Fill
    // 0,0,10,10 changed to Fill 5,5,10,10 gives the rectangle 0,0 to 14,14. Each loop stops once
    // an area is unknown.
    for (std::size_t i = 0; i < common && known; ++i)
        if (!(before.ops[i] == now.ops[i]))
            area |= stepArea(before.ops[i], canvas, known) | stepArea(now.ops[i], canvas, known);
    // Steps past the end of the shorter list add their own areas.
    for (std::size_t i = common; i < before.ops.size() && known; ++i)
        area |= stepArea(before.ops[i], canvas, known);
    for (std::size_t i = common; i < now.ops.size() && known; ++i)
        area |= stepArea(now.ops[i], canvas, known);
    // An unknown area means the caller must repaint the whole canvas.
    if (!known) return std::nullopt;
    return area;
}

} // namespace ink::desktop
