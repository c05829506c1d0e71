// The 21 toolbar buttons, 23 x 22 each, in their up and pressed pictures: "Tool00Up.bmp",
// "Tool00Down.bmp", ... by button index 0, 3, ..., 60. Each shows what its command does.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "artwork.h"
#include "palette.h"

namespace art {

namespace {

// Button size in pixels. Glyphs are drawn on a canvas 8 wider and 8 taller, with their origin at
// (4, 4), so strokes that stray past the button's size are kept until the glyph is cropped and
// centred.
constexpr int kW = 23, kH = 22;
// kFace fills an up button and kFaceDown a pressed one. kLight, kShade and kDark are the bevel
// lines that `button` swaps between the two states.
const Color kFace = rgb(0xd8d4cc), kFaceDown = rgb(0xccc7bd), kLight = rgb(0xffffff), kShade = rgb(0x8c8778),
            kDark = rgb(0x3c3a36);

// Glyph drawing: (x, y) is the glyph's origin, already moved for the pressed picture.
using Glyph = std::function<void(Image&, int, int)>;

// The frame is drawn after the fill, so the outline lies over the fill's edge pixels.
void box(Image& g, int x, int y, int w, int h, Color fill, Color line = pal::ink) {
    g.rect(x, y, w, h, fill);
    g.frame(x, y, w, h, line);
}

// A person's head and shoulders.
void person(Image& g, int x, int y, Color shirt) {
    g.ellipse(x, y + 8, 12, 8, shirt);
    g.ellipseRing(x, y + 8, 12, 8, pal::ink);
    // The clear band from y + 13 down cuts the bottom off the body ellipse, and the ink line below
    // draws a flat edge along that cut.
    g.rect(x, y + 13, 12, 3, kClear);
    g.hline(x + 1, x + 10, y + 13, pal::ink);
    // The head is drawn after the body, so it overlaps the shoulders.
    g.ellipse(x + 2, y, 8, 9, pal::skin);
    g.ellipseRing(x + 2, y, 8, 9, pal::ink);
    g.rect(x + 3, y + 1, 6, 2, rgb(0x30293c));
    g.set(x + 4, y + 4, pal::ink);
    g.set(x + 7, y + 4, pal::ink);
}

// A five-pixel-tall plus shape whose centre pixel is overwritten with white.
void star(Image& g, int x, int y, Color c) {
    g.set(x, y - 2, c);
    g.set(x, y + 2, c);
    g.hline(x - 2, x + 2, y, c);
    g.vline(x, y - 1, y + 1, c);
    g.set(x, y, pal::white);
}

// Entry k is button k, and its file carries the number 3k, so entry 1 is "03" and entry 20 is
// "60". Each lambda draws relative to the origin it is given; `button` always passes (4, 4).
const Glyph kGlyphs[21] = {
    // 0 save: a floppy disk.
    [](Image& g, int x, int y) {
        box(g, x + 2, y + 1, 15, 15, pal::blue);
        g.rect(x + 4, y + 2, 11, 6, pal::white);
        g.hline(x + 5, x + 13, y + 4, pal::grey2);
        g.hline(x + 5, x + 13, y + 6, pal::grey2);
        g.rect(x + 6, y + 10, 8, 5, pal::grey1);
        g.rect(x + 7, y + 11, 2, 3, pal::grey4);
        g.set(x + 3, y + 14, pal::blueShade);
    },
    // 3 new comic: a page of panels and a pencil.
    [](Image& g, int x, int y) {
        box(g, x + 1, y + 1, 12, 15, pal::paper);
        g.frame(x + 3, y + 3, 8, 5, pal::ink);
        g.frame(x + 3, y + 9, 3, 5, pal::ink);
        g.frame(x + 7, y + 9, 4, 5, pal::ink);
        // The pencil steps one pixel left per row down. On row k the ink edges sit at x+16-k and
        // x+19-k, with yellow and its shade between them. For k = 0 that gives ink at 16, yellow
        // at 17, shade at 18 and ink at 19.
        for (int k = 0; k < 8; ++k) {
            g.set(x + 17 - k, y + 3 + k, pal::yellow);
            g.set(x + 18 - k, y + 3 + k, pal::yellowShade);
            g.set(x + 16 - k, y + 3 + k, pal::ink);
            g.set(x + 19 - k, y + 3 + k, pal::ink);
        }
        // This row sits just above the first pencil row, at the same columns as its middle.
        g.set(x + 18, y + 2, pal::pink);
        g.set(x + 17, y + 2, pal::ink);
        g.set(x + 19, y + 2, pal::ink);
        g.set(x + 10, y + 11, pal::ink);
        g.set(x + 10, y + 12, pal::ink);
        g.set(x + 11, y + 11, pal::ink);
        star(g, x + 16, y + 14, pal::gold);
    },
    // 6 schedule: a calendar with a tick.
    [](Image& g, int x, int y) {
        box(g, x + 1, y + 2, 17, 14, pal::white);
        g.rect(x + 2, y + 3, 15, 3, pal::red);
        g.vline(x + 5, y + 1, y + 4, pal::ink);
        g.vline(x + 13, y + 1, y + 4, pal::ink);
        // A 3 by 4 grid of 2 x 2 day squares, 4 pixels apart across and 3 down.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) g.rect(x + 3 + c * 4, y + 7 + r * 3, 2, 2, pal::grey2);
        // Each tick stroke is drawn one pixel lower in the shade colour first, so the green stroke
        // drawn afterwards shows a shadow beneath it.
        g.line(x + 8, y + 11, x + 10, y + 13, pal::greenShade);
        g.line(x + 10, y + 13, x + 15, y + 8, pal::greenShade);
        g.line(x + 8, y + 10, x + 10, y + 12, pal::green);
        g.line(x + 10, y + 12, x + 15, y + 7, pal::green);
    },
    // 9 completion: a pie three quarters full.
    [](Image& g, int x, int y) {
        g.ellipse(x + 2, y + 1, 15, 15, pal::green);
        g.shape([&](double px, double py) { return px >= x + 9.5 && py < y + 8.5; }, kClear);
        // The pie is drawn a second time in its own image so that `outlineInside` outlines only
        // the pie, without picking up other strokes.
        Image pie(kW + 8, kH + 8);
        pie.ellipse(x + 2, y + 1, 15, 15, pal::green);
        pie.shape([&](double px, double py) { return px >= x + 9.5 && py < y + 8.5; }, kClear);
        Image slice(kW + 8, kH + 8);
        // The slice is one pixel right and one pixel up from the pie. The mask keeps only the
        // quarter that was cut from the pie, so the slice looks pulled out of it.
        slice.ellipse(x + 3, y, 15, 15, pal::paper);
        slice.shape([&](double px, double py) { return !(px >= x + 10.5 && py < y + 7.5); }, kClear);
        slice.outlineInside(pal::ink);
        pie.outlineInside(pal::ink);
        // Pixels on the pie's right side that are still exactly green and lie on every fourth
        // diagonal are recoloured to shade. The ink outline is skipped because it no longer
        // matches green. The scan covers only the button-sized area at the top left of the canvas.
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i)
                if (pie.at(i, j) == pal::green && (i + j) % 4 == 0 && i > x + 10)
                    pie.set(i, j, pal::greenShade);
        g.draw(pie, 0, 0);
        g.draw(slice, 0, 0);
    },
    // 12 comics made: a stack of three books.
    [](Image& g, int x, int y) {
        const Color covers[3] = {pal::red, pal::blue, pal::green};
        for (int k = 0; k < 3; ++k) {
            // For k = 0, 1 and 2, the books sit at y+11, y+6 and y+1, so each one lies on the book
            // below it. The middle book is shifted 2 pixels right.
            int by = y + 11 - k * 5, bx = x + 1 + (k == 1 ? 2 : 0);
            box(g, bx, by, 16, 5, covers[k]);
            g.rect(bx + 12, by + 1, 3, 3, pal::paper);
            g.hline(bx + 3, bx + 9, by + 2, pal::yellow);
        }
    },
    // 15 outing: a sneaker.
    [](Image& g, int x, int y) {
        g.polygon({{x + 3.0, y + 4.0},
                   {x + 9.0, y + 4.0},
                   {x + 10.0, y + 8.0},
                   {x + 17.0, y + 10.0},
                   {x + 19.0, y + 13.0},
                   {x + 19.0, y + 15.0},
                   {x + 2.0, y + 15.0}},
                  pal::red);
        // The shoe is rebuilt in its own image so its ink outline also surrounds the white sole
        // band. The line at y+13, drawn after the image is placed, separates the sole from the
        // upper.
        Image shoe(kW + 8, kH + 8);
        shoe.polygon({{x + 3.0, y + 4.0},
                      {x + 9.0, y + 4.0},
                      {x + 10.0, y + 8.0},
                      {x + 17.0, y + 10.0},
                      {x + 19.0, y + 13.0},
                      {x + 19.0, y + 15.0},
                      {x + 2.0, y + 15.0}},
                     pal::red);
        shoe.rect(x + 2, y + 13, 18, 3, pal::white);
        shoe.outlineInside(pal::ink);
        g.draw(shoe, 0, 0);
        g.hline(x + 3, x + 18, y + 13, pal::ink);
        // Three white lace dashes, each one 2 pixels further right and 1 pixel lower than the
        // last.
        for (int k = 0; k < 3; ++k) g.hline(x + 9 + k * 2, x + 10 + k * 2, y + 8 + k, pal::white);
        g.vline(x + 4, y + 6, y + 11, pal::redShade);
    },
    // 18 time passes: a clock and a forward arrow.
    [](Image& g, int x, int y) {
        g.ellipse(x, y + 1, 15, 15, pal::paper);
        g.ellipseRing(x, y + 1, 15, 15, pal::ink);
        g.vline(x + 7, y + 4, y + 8, pal::ink);
        g.hline(x + 7, x + 10, y + 8, pal::ink);
        g.set(x + 7, y + 2, pal::grey3);
        g.set(x + 7, y + 14, pal::grey3);
        g.set(x + 1, y + 8, pal::grey3);
        g.set(x + 13, y + 8, pal::grey3);
        // Two arrowheads 4 pixels apart, at x+13 and x+17. The second reaches x+21, beyond the
        // button's width from the origin, but it stays inside the larger canvas and is kept when
        // the glyph is cropped.
        for (int k = 0; k < 2; ++k) {
            int ax = x + 13 + k * 4;
            g.polygon({{ax + 0.0, y + 10.0}, {ax + 4.0, y + 13.5}, {ax + 0.0, y + 17.0}}, pal::green);
            g.line(ax, y + 10, ax + 3, y + 13, pal::greenShade);
        }
    },
    // 21 side job: a stack of coins.
    [](Image& g, int x, int y) {
        // Each coin is 3 pixels higher than the one before, and later coins cover earlier ones.
        // The shade ellipse one pixel below each gold face shows as the coin's edge.
        for (int k = 0; k < 4; ++k) {
            int cy = y + 12 - k * 3;
            g.ellipse(x + 3, cy, 14, 6, pal::goldShade);
            g.ellipse(x + 3, cy - 1, 14, 6, pal::gold);
            g.ellipseRing(x + 3, cy - 1, 14, 6, pal::ink);
        }
        g.ellipse(x + 6, y + 3, 8, 3, pal::goldLight);
        g.hline(x + 3, x + 16, y + 17, pal::ink);
        star(g, x + 17, y + 2, pal::yellow);
    },
    // 24 training: a mountain with a flag on its peak.
    [](Image& g, int x, int y) {
        // The mountain, its shaded right face and its snow cap are drawn in their own image and
        // outlined together. The flag and sun are drawn afterwards onto `g`, so they get no
        // outline.
        Image m(kW + 8, kH + 8);
        m.polygon({{x + 0.0, y + 17.0}, {x + 9.0, y + 4.0}, {x + 19.0, y + 17.0}}, pal::green);
        m.polygon({{x + 9.0, y + 4.0}, {x + 19.0, y + 17.0}, {x + 12.0, y + 17.0}}, pal::greenShade);
        m.polygon({{x + 6.0, y + 8.5},
                   {x + 9.0, y + 4.0},
                   {x + 12.0, y + 8.5},
                   {x + 10.5, y + 7.5},
                   {x + 9.0, y + 9.0},
                   {x + 7.5, y + 7.5}},
                  pal::white);
        m.outlineInside(pal::ink);
        g.draw(m, 0, 0);
        g.vline(x + 9, y + 0, y + 4, pal::ink);
        g.rect(x + 10, y + 0, 4, 3, pal::red);
        g.ellipse(x + 15, y + 1, 5, 5, pal::orange);
    },
    // 27 mail a comic: an envelope with a stamp.
    [](Image& g, int x, int y) {
        box(g, x + 1, y + 4, 18, 12, pal::paper);
        g.line(x + 1, y + 4, x + 10, y + 10, pal::ink);
        g.line(x + 18, y + 4, x + 10, y + 10, pal::ink);
        // k takes the values 0, 4, 8, 12 and 16, placing red and blue dots 2 pixels apart along
        // the bottom edge.
        for (int k = 0; k < 18; k += 4) {
            g.set(x + 1 + k, y + 15, pal::red);
            g.set(x + 3 + k, y + 15, pal::blue);
        }
        g.rect(x + 14, y + 6, 3, 3, pal::red);
    },
    // 30 bring a comic: a briefcase.
    [](Image& g, int x, int y) {
        box(g, x + 1, y + 6, 18, 11, pal::wood3);
        g.frame(x + 7, y + 3, 6, 4, pal::ink);
        g.hline(x + 2, x + 17, y + 10, pal::wood4);
        g.rect(x + 9, y + 9, 2, 3, pal::gold);
        g.hline(x + 2, x + 17, y + 7, pal::wood2);
        g.rect(x + 3, y + 4, 6, 3, pal::paper);
        g.frame(x + 3, y + 4, 6, 3, pal::ink);
    },
    // 33 load: an open folder with a paper.
    [](Image& g, int x, int y) {
        // Back to front: the folder's tab and back, then the paper. The slanted front flap is
        // drawn last in its own outlined image, so it covers the paper's lower part.
        box(g, x + 1, y + 4, 9, 3, pal::yellowShade);
        box(g, x + 1, y + 6, 17, 10, pal::yellowShade);
        box(g, x + 4, y + 3, 11, 9, pal::paper);
        g.hline(x + 6, x + 12, y + 5, pal::grey2);
        g.hline(x + 6, x + 12, y + 7, pal::grey2);
        Image front(kW + 8, kH + 8);
        front.polygon({{x + 1.0, y + 16.0}, {x + 4.0, y + 9.0}, {x + 21.0, y + 9.0}, {x + 18.0, y + 16.0}},
                      pal::yellow);
        front.outlineInside(pal::ink);
        g.draw(front, 0, 0);
    },
    // 36 help: a question mark in a blue disc.
    [](Image& g, int x, int y) {
        g.ellipse(x + 1, y + 1, 16, 16, pal::blue);
        g.ellipseRing(x + 1, y + 1, 16, 16, pal::ink);
        // The colour function returns white for every character it is given.
        g.pattern(x + 6, y + 4, {".###.", "##.##", "...##", "..##.", "..##.", ".....", "..##."},
                  [](char) { return pal::white; });
    },
    // 39 knowledge: a lit bulb.
    [](Image& g, int x, int y) {
        g.ellipse(x + 4, y + 2, 11, 11, pal::yellow);
        g.ellipseRing(x + 4, y + 2, 11, 11, pal::ink);
        g.rect(x + 7, y + 12, 5, 4, pal::grey2);
        g.frame(x + 7, y + 12, 5, 4, pal::ink);
        g.hline(x + 8, x + 10, y + 16, pal::ink);
        g.set(x + 7, y + 5, pal::white);
        g.set(x + 6, y + 6, pal::white);
        g.vline(x + 9, y + 6, y + 10, pal::goldShade);
        g.set(x + 1, y + 4, pal::gold);
        g.set(x + 17, y + 4, pal::gold);
        g.set(x + 9, y + 0, pal::gold);
        g.set(x + 2, y + 9, pal::gold);
        g.set(x + 16, y + 9, pal::gold);
    },
    // 42 buy equipment: a shopping cart with a box in it.
    [](Image& g, int x, int y) {
        g.hline(x + 0, x + 2, y + 3, pal::ink);
        g.line(x + 3, y + 3, x + 5, y + 12, pal::ink);
        box(g, x + 4, y + 5, 14, 7, pal::grey1);
        g.vline(x + 8, y + 6, y + 10, pal::grey3);
        g.vline(x + 12, y + 6, y + 10, pal::grey3);
        box(g, x + 7, y + 1, 8, 6, pal::orange);
        g.hline(x + 8, x + 13, y + 3, pal::orangeShade);
        g.hline(x + 5, x + 17, y + 13, pal::ink);
        g.ellipse(x + 5, y + 14, 4, 4, pal::grey4);
        g.ellipse(x + 14, y + 14, 4, 4, pal::grey4);
    },
    // 45 sales ranking: a podium with a book on the top step.
    [](Image& g, int x, int y) {
        // Steps from left to right: grey 7 tall, gold 11 tall, orange 5 tall, all standing on
        // y+16. The book sits on the gold centre step.
        box(g, x + 0, y + 10, 7, 7, pal::grey1);
        box(g, x + 6, y + 6, 8, 11, pal::gold);
        box(g, x + 13, y + 12, 7, 5, pal::orange);
        // This pattern is drawn in the shade colour onto the centre step.
        g.pattern(x + 9, y + 9, {"##", ".#", ".#", ".#"}, [](char) { return pal::goldShade; });
        box(g, x + 6, y + 1, 8, 5, pal::red);
        g.rect(x + 11, y + 2, 2, 3, pal::paper);
    },
    // 48 asset ranking: rising bars and a gold coin.
    [](Image& g, int x, int y) {
        // The bars are 6, 9 and 12 pixels tall, and all end on the baseline at y+17.
        box(g, x + 1, y + 11, 4, 6, pal::blue);
        box(g, x + 6, y + 8, 4, 9, pal::blue);
        box(g, x + 11, y + 5, 4, 12, pal::blue);
        g.hline(x + 0, x + 19, y + 17, pal::ink);
        g.ellipse(x + 12, y + 0, 8, 8, pal::gold);
        g.ellipseRing(x + 12, y + 0, 8, 8, pal::ink);
        g.vline(x + 16, y + 2, y + 5, pal::goldShade);
        g.set(x + 15, y + 2, pal::goldShade);
        g.set(x + 17, y + 2, pal::goldShade);
        g.line(x + 1, y + 9, x + 10, y + 3, pal::red);
        g.rect(x + 9, y + 2, 2, 2, pal::red);
    },
    // 51 hire: a person and a plus.
    [](Image& g, int x, int y) {
        person(g, x + 1, y + 1, pal::green);
        // Two ink rectangles form the plus in outline, and the green lines drawn inside them leave
        // a one-pixel ink border.
        g.rect(x + 13, y + 4, 7, 3, pal::ink);
        g.rect(x + 15, y + 2, 3, 7, pal::ink);
        g.hline(x + 14, x + 18, y + 5, pal::green);
        g.vline(x + 16, y + 3, y + 7, pal::green);
    },
    // 54 dismiss: a person and a minus.
    [](Image& g, int x, int y) {
        person(g, x + 1, y + 1, pal::grey3);
        // The same ink bar as the plus's crossbar, with the red line inside it.
        g.rect(x + 13, y + 4, 7, 3, pal::ink);
        g.hline(x + 14, x + 18, y + 5, pal::red);
    },
    // 57 move house: a loaded moving truck.
    [](Image& g, int x, int y) {
        box(g, x + 0, y + 3, 13, 10, pal::paper);
        g.rect(x + 2, y + 5, 4, 3, pal::orange);
        g.rect(x + 7, y + 5, 4, 3, pal::orange);
        box(g, x + 12, y + 6, 7, 7, pal::blue);
        g.rect(x + 14, y + 7, 4, 3, pal::sky);
        g.hline(x + 0, x + 19, y + 13, pal::ink);
        g.ellipse(x + 2, y + 12, 5, 5, pal::grey4);
        g.ellipseRing(x + 2, y + 12, 5, 5, pal::ink);
        g.ellipse(x + 13, y + 12, 5, 5, pal::grey4);
        g.ellipseRing(x + 13, y + 12, 5, 5, pal::ink);
    },
    // 60 trophies: a gold cup.
    [](Image& g, int x, int y) {
        Image c(kW + 8, kH + 8);
        c.ellipse(x + 1, y + 2, 5, 7, pal::gold);
        c.ellipse(x + 13, y + 2, 5, 7, pal::gold);
        // Clearing smaller ellipses inside the two handle ellipses turns them into rings.
        c.ellipse(x + 2, y + 4, 3, 3, kClear);
        c.ellipse(x + 14, y + 4, 3, 3, kClear);
        // The cup's bowl is the lower half of an ellipse centred at (x+9.5, y+1), with semi-axes 6
        // and 9. It is 6 pixels wide on each side at its top (dy = 0) and narrows to nothing at dy
        // = 9.
        c.shape(
            [&](double px, double py) {
                double dx = px - (x + 9.5), dy = py - (y + 1);
                return dy >= 0 && dy <= 9 && dx * dx / 36.0 + dy * dy / 81.0 <= 1.0;
            },
            pal::gold);
        c.rect(x + 8, y + 10, 3, 3, pal::gold);
        c.rect(x + 5, y + 13, 9, 3, pal::wood3);
        c.outlineInside(pal::ink);
        g.draw(c, 0, 0);
        g.vline(x + 7, y + 3, y + 7, pal::goldLight);
        g.hline(x + 5, x + 13, y + 2, pal::goldShade);
    },
};

Image button(const Glyph& glyph, bool pressed) {
    Image img(kW, kH, pressed ? kFaceDown : kFace);
    // Draw the glyph on a larger canvas and centre it by what it covers.
    Image g(kW + 8, kH + 8);
    glyph(g, 4, 4);
    // The bounding box starts out empty (x0 past the right edge, x1 = -1). After the scan, x1 >= 0
    // only if the glyph set any opaque pixel. If it set none, the button is drawn with no glyph.
    int x0 = g.width(), y0 = g.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.opaqueAt(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    int d = pressed ? 1 : 0;
    // Integer halving puts any odd spare pixel on the right or bottom. For example, a glyph 19
    // wide leaves (23 - 19) / 2 = 2, so it covers columns 2 to 20. Pressed, d shifts it one pixel
    // right and one down.
    if (x1 >= 0)
        img.draw(g.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1), (kW - (x1 - x0 + 1)) / 2 + d,
                 (kH - (y1 - y0 + 1)) / 2 + d);
    // A raised bevel, sunk when pressed.
    Color tl = pressed ? kDark : kLight, br = pressed ? kLight : kDark, tl2 = pressed ? kShade : kFace,
          br2 = pressed ? kFace : kShade;
    // The bottom and right lines are drawn after the top and left lines, so the two corners they
    // share take the bottom/right colour.
    img.hline(0, kW - 1, 0, tl);
    img.vline(0, 0, kH - 1, tl);
    img.hline(0, kW - 1, kH - 1, br);
    img.vline(kW - 1, 0, kH - 1, br);
    img.hline(1, kW - 2, kH - 2, br2);
    img.vline(kW - 2, 1, kH - 2, br2);
    // The inner top and left lines are drawn only when pressed. On an up button that colour would
    // be kFace, the same as its background.
    if (pressed) {
        img.hline(1, kW - 2, 1, tl2);
        img.vline(1, 1, kH - 2, tl2);
    }
    return img;
}

} // namespace

// Returns 42 pictures: for each button, its up picture followed by its pressed picture. The names
// use 3k in two digits, so k = 1 gives "Tool03Up.bmp" and k = 20 gives "Tool60Down.bmp".
std::vector<Picture> drawToolbarPictures() {
    std::vector<Picture> out;
    for (int k = 0; k < 21; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Tool%02dUp.bmp", 3 * k);
        out.push_back({name, button(kGlyphs[k], false)});
        std::snprintf(name, sizeof name, "Tool%02dDown.bmp", 3 * k);
        out.push_back({name, button(kGlyphs[k], true)});
    }
    return out;
}

} // namespace art
