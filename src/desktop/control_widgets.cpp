/*
 * Paints the game's controls as Qt widgets and hands Qt mouse and key events on to the window's
 * handlers. PaintedControl turns each mouse event into MouseArgs, offset by its inset, and decides
 * when a release counts as a click; the label, image, picture box and shape widgets build on it.
 * Labels split each line into rows with labelRows and place each row with layOutLabelRow, using
 * the digit-cell helpers so every digit takes the width of "0". The picture box keeps a cached
 * canvas: setLook marks either the whole canvas dirty or only a stale rectangle, and canvas()
 * repaints it lazily before paintEvent copies out the exposed part. FormSurface and MdiBackdrop
 * paint a back colour and a picture behind a window's contents.
 */
#include "control_widgets.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include "digit_cells.h"
#include "draw_list_painter.h"
#include "picture_cache.h"
#include "qt_convert.h"
#include "struck_bold.h"

namespace ink::desktop {

namespace {

// Builds the handler's MouseArgs: on a move, button is the set of held buttons as bits; on a press
// or release it is the one button that changed. Modifiers become bits of shift: 1 Shift, 2 Ctrl, 4
// Alt. The position is reduced by the inset, so a point at (5,5) in a box with a 2-pixel border
// reports (3,3).
MouseArgs mouseArgs(const QMouseEvent* e, int inset) {
    MouseArgs a;
    if (e->type() == QEvent::MouseMove) {
        // While moving, the buttons held: 1 left, 2 right, 4 middle.
        const Qt::MouseButtons b = e->buttons();
        a.button =
            (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    } else {
        // Any button other than right or middle, such as a side button, reports as left (1).
        switch (e->button()) {
        case Qt::RightButton:
            a.button = 2;
            break;
        case Qt::MiddleButton:
            a.button = 4;
            break;
        default:
            a.button = 1;
            break;
        }
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    a.shift =
        (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const QPoint p = e->position().toPoint();
    a.x = p.x() - inset;
    a.y = p.y() - inset;
    return a;
}

// The classic sunken edge: one pixel (labels, images) or two (picture boxes).
void drawSunken(QPainter& p, const QRect& r, int width) {
    const QColor shadow(0x80, 0x80, 0x80), light(0xFF, 0xFF, 0xFF), dark(0, 0, 0), face(0xC0, 0xC0, 0xC0);
    auto edge = [&p](const QRect& q, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    };
    // The outer ring is grey on the top and left and white on the bottom and right; a width of 2
    // adds an inner ring of black and face grey one pixel in.
    edge(r, shadow, light);
    if (width > 1) edge(r.adjusted(1, 1, -1, -1), dark, face);
}

// Whether a row may end before text[i]: after or before a space, and next to any character other
// than a Latin letter, digit or sign, but never inside a character made of two code units.
bool mayEndRowBefore(const QString& text, qsizetype i) {
    // Reads text[i - 1], so i must be at least 1; labelRows only asks about ends after a row's
    // first character and short of the line's end.
    const QChar before = text[i - 1], at = text[i];
    // A low surrogate is the second half of a pair, and breaking before it would split one
    // character.
    if (at.isLowSurrogate()) return false;
    // Printable ASCII counts as part of a word, punctuation included; a space or any non-ASCII
    // character allows a break on either side of it. For example, "ab" cannot break between a and
    // b, but "a中" can.
    auto wordPart = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x80; };
    return !wordPart(before) || !wordPart(at);
}

} // namespace

QStringList labelRows(const QString& line, const QFont& font, int width) {
    // One pixel less room per row when struckBold holds for the font.
    const int room = width - (struckBold(font) ? 1 : 0);
    // Trailing spaces are dropped before measuring and showing, so spaces at a row's end never
    // push it past the width.
    const auto shown = [&line](qsizetype from, qsizetype to) {
        while (to > from && line[to - 1] == u' ') --to;
        return line.mid(from, to - from);
    };
    const auto fits = [&](qsizetype from, qsizetype to) {
        // Rounded up, so a row measuring 40.3 pixels needs 41 pixels of room.
        return qCeil(widthInDigitCells(shown(from, to), font)) <= room;
    };
    // One empty row rather than none, so a blank line still moves the next line down.
    if (line.isEmpty()) return {line}; // an empty line takes a row
    QStringList rows;
    qsizetype from = 0;
    while (from < line.size()) {
        // The farthest place where the row may end and still fits, else the farthest character
        // that fits (a word wider than the row), else one character.
        qsizetype end = -1, lastFit = -1;
        // Tries each possible end in turn, skips ends that would split a surrogate pair, and stops
        // at the first end that does not fit.
        for (qsizetype i = from + 1; i <= line.size(); ++i) {
            if (i < line.size() && line[i].isLowSurrogate()) continue;
            if (!fits(from, i)) break;
            lastFit = i;
            if (i == line.size() || mayEndRowBefore(line, i)) end = i;
        }
        // For example, with "hello world" where "hello" fits and "hello w" does not: an end before
        // the space (5) is allowed, and so is one after it (6), because the trailing space is
        // trimmed when measuring. The row becomes "hello" and the next row starts at 6.
        if (end < 0) end = lastFit;
        // When not even one character fits, the row still takes one character (two for a surrogate
        // pair), so the loop always advances.
        if (end < 0) end = std::min(line.size(), from + (line[from].isHighSurrogate() ? 2 : 1));
        rows.append(shown(from, end));
        from = end;
        while (from < line.size() && line[from] == u' ') ++from;
    }
    return rows;
}

QTextLine layOutLabelRow(QTextLayout& layout, Align align, int width, int top) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(align == Align::Center  ? Qt::AlignHCenter
                        : align == Align::Right ? Qt::AlignRight
                                                : Qt::AlignLeft);
    layout.setTextOption(option);
    // The digits are narrowed before layout, so glyph positions already use the digit cells.
    layout.setFormats(digitCells(layout.text(), layout.font()));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    // setPosition takes the line's top, so subtracting the ascent puts the baseline at top plus
    // textBaseline of the font's pixel size.
    line.setPosition(QPointF(0, top + textBaseline(layout.font().pixelSize()) - line.ascent()));
    layout.endLayout();
    // A centred row lands on a half pixel when the width and the text's differ by an odd number;
    // it starts on the whole pixel before, so that every glyph and every digit's cell (whose ink past
    // the cell is cut) lie on whole pixels as they do in a left-aligned row.
    const qreal start = line.naturalTextRect().x();
    // Only x moves, by the fraction. For example, a 41-pixel row in a 100-pixel width centres at
    // 29.5 and shifts by -0.5 to start at 29; a left-aligned row already starts on a whole pixel
    // and shifts by 0.
    line.setPosition(QPointF(std::floor(start) - start, line.position().y()));
    return line;
}

PaintedControl::PaintedControl(QWidget* parent) : QWidget(parent) {
    // Mouse tracking makes move events, and so hooks.move, arrive even with no button held.
    setMouseTracking(true);
}

void PaintedControl::mouseMoveEvent(QMouseEvent* e) {
    if (hooks.move) hooks.move(mouseArgs(e, inset));
}

void PaintedControl::mousePressEvent(QMouseEvent* e) {
    // Remembers whether this press was the left button; the release needs that to count as a
    // click.
    pressedLeft_ = e->button() == Qt::LeftButton;
    if (hooks.down) hooks.down(mouseArgs(e, inset));
}

void PaintedControl::mouseReleaseEvent(QMouseEvent* e) {
    const bool left = e->button() == Qt::LeftButton;
    const bool inside = rect().contains(e->position().toPoint());
    const bool wasPressed = pressedLeft_;
    // Only a left release ends the pending left press.
    if (left) pressedLeft_ = false;
    if (hooks.up) hooks.up(mouseArgs(e, inset));
    // Click fires after hooks.up, and only for a left release inside the widget that follows a
    // left press or double-click on it.
    if (left && wasPressed && inside && hooks.click) hooks.click();
}

void PaintedControl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // A double-click counts as a fresh left press, so the release that follows fires click
        // again after dblClick.
        pressedLeft_ = true;
        if (hooks.dblClick) hooks.dblClick();
    }
}

LabelWidget::LabelWidget(QWidget* parent) : PaintedControl(parent) {}

void LabelWidget::setLook(const Control& c) {
    // The caption is kept only as text_, through labelText; look_ copies just the fields
    // paintEvent reads.
    look_.caption.clear();
    look_.foreColor = c.foreColor;
    look_.backColor = c.backColor;
    look_.transparent = c.transparent;
    look_.font = c.font;
    look_.align = c.align;
    look_.border = c.border;
    text_ = labelText(c.caption);
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (!look_.transparent) p.fillRect(r, toQColor(look_.backColor));
    if (look_.border) {
        drawSunken(p, r, 1);
        // A bordered label keeps its text two pixels in from the sides and one pixel in from the
        // top and bottom.
        r.adjust(2, 1, -2, -1);
    }
    if (text_.isEmpty() || r.width() <= 0) return;

    const QFont font = controlFont(look_.font);
    const int px = pointsToPixels(look_.font.points);
    // Clipped to the text area, so a row running past the bottom or sides is cut.
    p.setClipRect(r);
    p.setFont(font);
    const bool enabled = isEnabled();
    const bool strike = struckBold(font);
    int y = r.top();
    // Each newline-separated line is split into rows, and every row moves down by lineAdvance of
    // the font's pixel size.
    for (const QString& line : text_.split(u'\n')) {
        for (const QString& row : labelRows(line, font, r.width())) {
            // A row that would start below the box ends painting, since no later row can show
            // either.
            if (y > r.bottom()) return;
            QTextLayout layout(row, font);
            layOutLabelRow(layout, look_.align, r.width(), y);
            y += lineAdvance(px);
            auto draw = [&](QPointF at) {
                // When struckBold holds, each draw goes through paintStruckBold over the label's
                // text area r.
                if (strike)
                    paintStruckBold(p, r, [&](QPainter& q) { drawInDigitCells(q, layout, at); });
                else
                    drawInDigitCells(p, layout, at);
            };
            if (enabled) {
                p.setPen(toQColor(look_.foreColor));
                draw(QPointF(r.left(), 0));
            } else {
                // A disabled label draws its text twice: white one pixel right and down, then grey
                // at the normal place over it.
                p.setPen(Qt::white);
                draw(QPointF(r.left() + 1, 1));
                p.setPen(QColor(0x80, 0x80, 0x80));
                draw(QPointF(r.left(), 0));
            }
        }
    }
}

ImageWidget::ImageWidget(QWidget* parent, PictureCache& pictures)
    : PaintedControl(parent), pictures_(pictures) {}

void ImageWidget::setLook(const Control& c) {
    picture_ = c.picture;
    stretch_ = c.stretch;
    border_ = c.border;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (border_) {
        drawSunken(p, r, 1);
        // The picture sits inside the one-pixel border, and the clip keeps it off the border.
        r.adjust(1, 1, -1, -1);
    }
    const QImage& img = pictures_.image(picture_);
    // With no loaded picture, only the border shows.
    if (img.isNull()) return;
    p.setClipRect(r);
    if (stretch_) {
        // Stretch scales the picture to the inner rectangle; otherwise it is drawn at natural size
        // from the top-left and cut by the clip.
        p.drawImage(r, img);
    } else {
        p.drawImage(r.topLeft(), img);
    }
}

PictureWidget::PictureWidget(QWidget* parent, PictureCache& pictures)
    : PaintedControl(parent), pictures_(pictures) {
    // Qt does not erase the widget before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::setLook(const Control& c) {
    const bool sameLook =
        c.backColor == look_.backColor && c.picture == look_.picture && c.border == look_.border;
    // Nothing to do when the look and drawVersion are unchanged and the step count is the same.
    if (sameLook && c.drawVersion == look_.drawVersion && draw_.ops.size() == c.draw.ops.size()) return;
    // A partial repaint is only tried while the canvas is current: not marked dirty and not null.
    if (sameLook && !dirty_ && !canvas_.isNull()) {
        // A new drawing on the same picture: only the part that changes is painted again.
        if (const auto changed = changedArea(draw_, c.draw, canvas_.rect())) {
            look_.drawVersion = c.drawVersion;
            draw_ = c.draw;
            // An empty area means no differing step touches the canvas, so the new list is kept
            // and nothing is painted again.
            if (changed->isEmpty()) return;
            // stale_ grows to the bounding rectangle of all changes since the last paint, and
            // canvas() paints that once.
            stale_ |= *changed;
            // Canvas coordinates shift by the inset to become widget coordinates.
            update(changed->translated(inset, inset));
            return;
        }
    }
    look_.backColor = c.backColor;
    look_.picture = c.picture;
    look_.border = c.border;
    look_.drawVersion = c.drawVersion;
    draw_ = c.draw;
    // A border takes two pixels, matching drawSunken's width of 2, and mouse positions count from
    // inside it.
    inset = c.border ? 2 : 0;
    dirty_ = true;
    update();
}

const QImage& PictureWidget::canvas() {
    // The canvas is rebuilt lazily: either wholly, or only in stale_ by replaying the whole list
    // clipped to it.
    if (dirty_) {
        render();
    } else if (!stale_.isEmpty()) {
        paintDrawList(canvas_, draw_, look_.picture, pictures_, stale_);
        stale_ = QRect();
    }
    return canvas_;
}

void PictureWidget::render() {
    dirty_ = false;
    stale_ = QRect();
    // The canvas is the widget less the inset on every side; when nothing is left it is a null
    // image, which paintDrawList and paintEvent both skip.
    const QSize inner = rect().adjusted(inset, inset, -inset, -inset).size();
    if (inner.isEmpty()) {
        canvas_ = QImage();
        return;
    }
    // The image is only reallocated when its size changed; otherwise the same image is refilled.
    if (canvas_.size() != inner) canvas_ = QImage(inner, QImage::Format_RGB32);
    canvas_.fill(toQColor(look_.backColor));
    const QImage& back = pictures_.image(look_.picture);
    if (!back.isNull()) {
        QPainter p(&canvas_);
        // The box's picture at natural size from the top-left, under the drawing steps.
        p.drawImage(QPoint(0, 0), back);
    }
    paintDrawList(canvas_, draw_, look_.picture, pictures_);
}

void PictureWidget::resizeEvent(QResizeEvent*) {
    // Only marks the canvas; the next canvas() call, from paintEvent, rebuilds it at the new size.
    dirty_ = true;
}

void PictureWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& img = canvas();
    if (look_.border) drawSunken(p, rect(), 2);
    // Only the part asked for: a small change copies a small rectangle.
    const QRect shown = e->rect() & QRect(QPoint(inset, inset), img.size());
    if (!img.isNull() && !shown.isEmpty())
        p.drawImage(shown.topLeft(), img, shown.translated(-inset, -inset));
}

ShapeWidget::ShapeWidget(QWidget* parent) : PaintedControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setLook(const Control& c) {
    fill_ = c.backColor;
    border_ = c.borderColor;
    filled_ = c.filled;
    // A width of zero or less still draws one outline.
    borderWidth_ = std::max(c.borderWidth, 1);
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (filled_) p.fillRect(rect(), toQColor(fill_));
    p.setPen(toQColor(border_));
    p.setBrush(Qt::NoBrush);
    // A wider outline grows inwards, so the shape keeps its place and size.
    for (int k = 0; k < borderWidth_; ++k) p.drawRect(rect().adjusted(k, k, -1 - k, -1 - k));
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// For example, left 10, top 20, width 30, height -10 gives ends (10,20) and (40,10). With pen 2,
// the normalized box spans x 8 to 42 and y 8 to 22, and the ends become (2,12) and (32,2).
// Negative sizes are therefore fine.
QRect LineWidget::setLine(const Control& c) {
    from_ = QPoint(c.left, c.top);
    to_ = QPoint(c.left + c.width, c.top + c.height);
    color_ = c.borderColor;
    width_ = std::max(c.borderWidth, 1);
    // The widget covers the line and its pen; the points are kept relative to it.
    const int pad = width_;
    const QRect box = QRect(from_, to_).normalized().adjusted(-pad, -pad, pad, pad);
    from_ -= box.topLeft();
    to_ -= box.topLeft();
    update();
    return box;
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(toQColor(color_));
    pen.setWidth(width_);
    // Flat caps end the line exactly at its end points.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (width_ > 1) p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(from_, to_);
}

FormSurface::FormSurface(QWidget* parent, PictureCache& pictures) : QWidget(parent), pictures_(pictures) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormSurface::setLook(Bgr back, const std::string& picture) {
    // An unchanged look causes no repaint.
    if (back == back_ && picture == picture_) return;
    back_ = back;
    picture_ = picture;
    update();
}

void FormSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Fills only the exposed part, then lays the picture at natural size from the top-left; Qt
    // clips painting to the exposed region.
    p.fillRect(e->rect(), toQColor(back_));
    const QImage& img = pictures_.image(picture_);
    if (!img.isNull()) p.drawImage(QPoint(0, 0), img);
}

void FormSurface::keyPressEvent(QKeyEvent* e) {
    int key = 0;
    // Return and Enter are handed on as 13, Escape as 27; any other key leaves key at 0 and never
    // reaches onKey.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = 13;
    else if (e->key() == Qt::Key_Escape)
        key = 27;
    if (key && onKey && onKey(key)) {
        e->accept();
        return;
    }
    // Keys that onKey did not take, or that it was never asked about, go to QWidget's handler,
    // which passes them on to the parent.
    QWidget::keyPressEvent(e);
}

MdiBackdrop::MdiBackdrop(QWidget* parent, PictureCache& pictures) : QMdiArea(parent), pictures_(pictures) {
    // Grey until setLook gives the frame's own colour.
    setBackground(QColor(0x80, 0x80, 0x80));
}

void MdiBackdrop::setLook(Bgr back, const std::string& picture) {
    if (back == back_ && picture == picture_) return;
    back_ = back;
    picture_ = picture;
    // The background brush is also what fills the area when there is no picture.
    setBackground(toQColor(back));
    viewport()->update();
}

void MdiBackdrop::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QImage& img = pictures_.image(picture_);
    if (img.isNull()) {
        // With no picture, the exposed part is filled with the background colour.
        p.fillRect(e->rect(), background());
        return;
    }
    // At its natural size: from the top-left when the area is no larger, else centred in it, with
    // copies of it all around so that a larger area (a maximised frame) is filled. The copies cover
    // the whole area, and the brush lays them straight from the picture, without a copy of it.
    const QSize area = viewport()->size();
    // For example, an 800x600 area with a 640x480 picture puts it at (80,60). A picture larger
    // than the area gives (0,0), so its top-left shows.
    const QPoint at(std::max(0, (area.width() - img.width()) / 2),
                    std::max(0, (area.height() - img.height()) / 2));
    QBrush tiles(img);
    // Moving the brush's origin puts one tile's corner at `at`; the other tiles repeat from there
    // in every direction.
    tiles.setTransform(QTransform::fromTranslate(at.x(), at.y()));
    p.fillRect(e->rect(), tiles);
}

} // namespace ink::desktop
