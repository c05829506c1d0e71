// The pictures the windows hold: activity pictures and animation, plus and minus buttons, the
// posting animation, milestones, volume cover, returned books, media and merchandise offers, prize
// and trophies, accidents, equipment, magazine pages, the fan letter, the About window's pictures,
// the message boxes' icons, and the main window's title picture and wallpaper.
#include <algorithm>
#include <cmath>
#include <string>

#include "artwork.h"
#include "palette.h"
#include "people.h"
#include "studio_art.h"

namespace art {

namespace {

using iso::P;

// ---- Small helpers -------------------------------------------------------------------------------

void box(Image& g, int x, int y, int w, int h, Color fill, Color line = pal::ink) {
    // Fills first and frames second, so the one-pixel border is drawn over the fill's edge pixels
    // rather than beside them. A w by h box therefore stays exactly w by h, with the line colour
    // on its outermost ring.
    g.rect(x, y, w, h, fill);
    g.frame(x, y, w, h, line);
}

// Soft vertical gradient between two colours, dithered.
void gradient(Image& img, int y0, int y1, Color top, Color bottom) {
    // A 4 by 4 ordered-dither threshold table holding each value 0 to 15 once. Each pixel looks it
    // up by the low two bits of x and y, so a pattern repeats every four pixels in both
    // directions.
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width(); ++x) {
            // This is the row's position in the band, scaled to 0..63. For example, with y0=0 and
            // y1=36, row 20 gives t=20*64/36=35. The max(1, …) guard keeps the division safe when
            // the band is empty or inverted, but then the loop runs no rows anyway.
            int t = (y - y0) * 64 / std::max(1, y1 - y0); // 0..63
            // It splits t into one of four colour steps and a fraction of 16 within that step. For
            // t=35, level=2 and sub=3.
            int level = t / 16, sub = t % 16;
            // These are the two neighbouring steps of the blend, with weights level*64 and
            // (level+1)*64. The upper weight is capped at 256 so that the last step does not go
            // beyond the bottom colour. For level 2 the weights are 128 and 192.
            Color a = mix(top, bottom, level * 64), b = mix(top, bottom, std::min(256, (level + 1) * 64));
            // A pixel takes the further colour b where its threshold is below sub. With sub=3, the
            // 3 cells holding 0, 1 and 2 out of every 16 switch to b, so the mix shifts gradually
            // as a row moves down within a step.
            img.set(x, y, m[y & 3][x & 3] < sub ? b : a);
        }
}

void sparkle(Image& g, int x, int y, Color c, int r = 2) {
    // This draws a plus sign with arms r pixels long each way, so it is 2r+1 pixels across. The
    // white centre pixel is set last so that it stays on top of the arms.
    g.hline(x - r, x + r, y, c);
    g.vline(x, y - r, y + r, c);
    g.set(x, y, pal::white);
}

// A shape layer: drawn, outlined in ink, then laid onto the picture.
struct Layer {
    Image img;
    // The layer is the same size as the target and is made without a fill colour. Shapes drawn
    // into it therefore line up with the target at offset 0,0, and only what is drawn gets laid
    // onto the picture.
    explicit Layer(const Image& like) : img(like.width(), like.height()) {}
    void onto(Image& dst) {
        // The ink outline is applied once to everything in the layer. Shapes that overlap within
        // one layer share a single outline around their union; a separate Layer is needed to give
        // a shape its own outline.
        img.outlineInside(pal::ink);
        dst.draw(img, 0, 0);
    }
};

// Text in the built-in font, with an ink outline for legibility on pictures.
void outlinedText(Image& img, int x, int y, const std::string& s, Color c, int scale) {
    // The text is drawn into its own full-size image so that the ink outline follows only the
    // glyphs and nothing already on the picture. The text is then composited at 0,0.
    Image t(img.width(), img.height());
    t.text(x, y, s, c, scale);
    t.outlineOutside(pal::ink, true);
    img.draw(t, 0, 0);
}

void centredText(Image& img, int cy, const std::string& s, Color c, int scale) {
    // The left edge is half the spare width. For example, a 3-times-scaled number on a 120-pixel
    // picture starts at (120 - textWidth)/2. cy is the top of the text, not its middle.
    outlinedText(img, (img.width() - Image::textWidth(s, scale)) / 2, cy, s, c, scale);
}

// A page of manga: panel frames and scribbles.
void mangaPage(Image& g, int x, int y, int w, int h, bool inked) {
    box(g, x, y, w, h, pal::paper);
    // The top panel takes 40% of the page height. For a page at y=4 with h=50, mid is 24, so the
    // top frame is 18 pixels high. The two lower panels are each (w-4)/2-1 wide, which is 17 for
    // w=40, and they are separated by a gap at the page's middle.
    int mid = y + h * 4 / 10;
    g.frame(x + 2, y + 2, w - 4, mid - y - 2, pal::ink);
    g.frame(x + 2, mid + 2, (w - 4) / 2 - 1, y + h - mid - 4, pal::ink);
    g.frame(x + w / 2 + 1, mid + 2, (w - 4) / 2 - 1, y + h - mid - 4, pal::ink);
    // Only inked pages get the face in the top panel and the grey stroke above the divider;
    // otherwise the page shows bare panel frames.
    if (inked) {
        g.ellipse(x + w / 2 - 4, y + 5, 8, 8, pal::skin);
        g.ellipseRing(x + w / 2 - 4, y + 5, 8, 8, pal::ink);
        g.line(x + 5, mid - 2, x + w / 2 - 6, mid - 6, pal::grey3);
    }
}

// One of the studio figures, enlarged.
void figureAt(Image& g, int x, int y, int appearance, int column, int row, int scale = 1) {
    Image f = figureFrame(appearance, column, row);
    // Scaling happens only for scale above 1, so the default draws the frame at its own size.
    g.draw(scale > 1 ? f.scaled(scale) : f, x, y);
}

// A gold coin.
void coin(Image& g, int x, int y, int d) {
    g.ellipse(x, y, d, d, pal::gold);
    g.ellipseRing(x, y, d, d, pal::ink);
    // This adds a light disc of half the diameter, then a gold disc one pixel further in and one
    // smaller on top of it. Only a thin light crescent at the upper left remains. For d=9, the
    // light disc sits at +2 and is 4 across, and the gold disc sits at +3 and is 3 across.
    g.ellipse(x + d / 4, y + d / 4, d / 2, d / 2, pal::goldLight);
    g.ellipse(x + d / 4 + 1, y + d / 4 + 1, d / 2 - 1, d / 2 - 1, pal::gold);
}

// ---- Activity pictures ---------------------------------------------------------------------------

Image outingPicture() {
    Image g(56, 56);
    // The sky gradient covers rows 0 to 35, and the grass rectangle fills rows 36 to 55, meeting
    // it exactly.
    gradient(g, 0, 36, pal::sky, rgb(0xd8effa));
    g.rect(0, 36, 56, 20, pal::leaf);
    // A path that narrows towards the horizon, from 22 pixels wide at the bottom to 4 at row 36.
    g.polygon({{18.0, 56.0}, {26.0, 36.0}, {30.0, 36.0}, {40.0, 56.0}}, rgb(0xe6c98c));
    g.ellipse(41, 4, 10, 10, pal::yellow);
    g.ellipse(4, 8, 14, 6, pal::white);
    g.ellipse(10, 5, 10, 6, pal::white);
    // The trunk and both canopy discs go into one layer, so the tree gets a single outline around
    // them all.
    Layer tree(g);
    tree.img.rect(45, 26, 4, 14, pal::wood3);
    tree.img.ellipse(38, 12, 18, 18, pal::leafShade);
    tree.img.ellipse(40, 13, 13, 12, pal::leaf);
    tree.onto(g);
    // The player's figure, drawn after the tree.
    figureAt(g, 18, 20, 0, 16, 96);
    return g;
}

Image sideJobPicture() {
    // The pale ground fills the whole picture, so no part of it is left undrawn.
    Image g(56, 56, rgb(0xf3e2c4));
    // A shop: awning, shelves, and the player behind the counter with a coin.
    for (int x = 0; x < 56; ++x) g.vline(x, 0, 7, (x / 7) % 2 ? pal::white : pal::red);
    g.hline(0, 55, 8, pal::ink);
    for (int k = 0; k < 3; ++k) {
        // There are three shelves, 9 pixels apart. Goods are drawn on each shelf after the plank,
        // in the rows just above it.
        g.rect(4, 14 + k * 9, 48, 2, pal::wood3);
        // The colour cycles on (j+k)%3, so each shelf's sequence is shifted by one item relative
        // to the shelf above.
        for (int j = 0; j < 6; ++j)
            box(g, 6 + j * 8, 8 + k * 9, 5, 6,
                (j + k) % 3 == 0   ? pal::orange
                : (j + k) % 3 == 1 ? pal::green
                                   : pal::blue);
    }
    // The player is drawn before the counter so that the counter box covers the figure's lower
    // half.
    figureAt(g, 20, 14, 0, 0, 96);
    box(g, 2, 38, 52, 18, pal::wood2);
    g.hline(3, 52, 39, pal::wood1);
    // The two coins overlap on the counter's top edge. The second coin is drawn later and sits in
    // front of the first.
    coin(g, 36, 31, 9);
    coin(g, 42, 34, 9);
    return g;
}

Image trainingPicture() {
    Image g(56, 56);
    // The gradient fills every row, so this picture has no ground left unpainted.
    gradient(g, 0, 56, rgb(0xf6c48a), rgb(0xfbe7c6));
    g.ellipse(30, 8, 16, 16, pal::orange);
    Layer m(g);
    // Both peaks and the snowcap share one layer and one outline. The polygons run past the left
    // and right edges, so the mountains fill the width.
    m.img.polygon({{-2.0, 56.0}, {20.0, 16.0}, {44.0, 56.0}}, rgb(0x8a7aa8));
    m.img.polygon({{20.0, 56.0}, {42.0, 24.0}, {60.0, 56.0}}, rgb(0x6e6090));
    m.img.polygon({{14.0, 27.0}, {20.0, 16.0}, {26.0, 27.0}, {22.0, 25.0}, {20.0, 28.0}, {17.0, 25.0}},
                  pal::white);
    m.onto(g);
    // A path up the mountain and the player setting out on it, with a walking stick.
    g.polygon({{14.0, 56.0}, {26.0, 40.0}, {30.0, 40.0}, {26.0, 56.0}}, rgb(0xb8a8c8));
    figureAt(g, 20, 23, 0, 16, 96);
    // The walking stick is drawn after the figure so that it shows in front of it.
    g.line(19, 36, 16, 54, pal::wood3);
    return g;
}

// The advancing-time animation: the player's hand inks a page, frame by frame; frame 5 rests.
Image timePicture(int frame) {
    Image g(56, 56, rgb(0xc58d55));
    // Horizontal plank lines every 7 rows make a desk surface under the page.
    for (int y = 0; y < 56; y += 7) g.hline(0, 55, y, pal::wood3);
    // The page, a little rotated.
    box(g, 8, 4, 36, 48, pal::paper);
    g.frame(11, 7, 30, 17, pal::ink);
    g.frame(11, 26, 14, 23, pal::ink);
    g.frame(27, 26, 14, 23, pal::ink);
    // Drawing progress: strokes appear panel by panel.
    int strokes = frame == 5 ? 5 : frame;
    if (strokes >= 1) {
        g.ellipse(20, 10, 10, 10, pal::skin);
        g.ellipseRing(20, 10, 10, 10, pal::ink);
        g.rect(20, 10, 10, 3, rgb(0x7a4528));
    }
    if (strokes >= 2) {
        g.set(23, 15, pal::ink);
        g.set(27, 15, pal::ink);
        g.hline(24, 26, 18, pal::ink);
        g.line(32, 12, 38, 9, pal::grey3);
    }
    if (strokes >= 3) {
        g.line(13, 46, 22, 30, pal::ink);
        g.line(16, 46, 23, 35, pal::grey3);
    }
    if (strokes >= 4) {
        for (int k = 0; k < 4; ++k) g.line(29, 30 + k * 4, 38, 28 + k * 4, pal::grey3);
    }
    if (strokes >= 5) g.ellipse(31, 40, 6, 6, pal::ink);
    // Only frames 0 to 4 draw the hand. The tables below have exactly five entries, indexed by
    // frame, so frame 4 puts the pen tip at (36,34).
    if (frame < 5) {
        // The hand and pen moving over the page.
        const int hx[5] = {30, 34, 20, 18, 36}, hy[5] = {14, 16, 36, 40, 34};
        int x = hx[frame], y = hy[frame];
        // The hand and sleeve share one layer and outline. The pen lines and the sparkle are drawn
        // over them without an outline.
        Layer hand(g);
        hand.img.ellipse(x + 2, y + 4, 12, 9, pal::skin);
        hand.img.rect(x + 10, y + 6, 12, 8, pal::red);
        hand.onto(g);
        g.line(x, y, x + 5, y + 6, pal::ink);
        g.line(x + 1, y, x + 6, y + 6, pal::navy);
        g.set(x, y, pal::ink);
        // The sparkle marks the pen tip, 3 pixels up and to the left of it.
        sparkle(g, x - 3, y - 3, pal::yellow, 1);
    } else {
        // Resting: the pen laid down and a cup of tea steaming.
        g.line(40, 44, 50, 34, pal::navy);
        g.line(41, 44, 51, 34, pal::ink);
        Layer cup(g);
        cup.img.rect(42, 12, 10, 10, pal::white);
        cup.img.ellipse(50, 14, 6, 6, pal::white);
        cup.onto(g);
        // A strip of tea inside the rim. The two grey lines above it are the steam.
        g.rect(43, 13, 8, 2, pal::greenShade);
        g.line(45, 9, 46, 5, pal::grey1);
        g.line(48, 9, 49, 4, pal::grey1);
    }
    return g;
}

// ---- Plus and minus --------------------------------------------------------------------------------

Image plusMinus(bool plus, bool pressed) {
    // The 13 by 13 image is filled grey, so the corners outside the round button stay grey.
    Image g(13, 13, rgb(0xc0c0c0));
    // A pressed button uses the shaded variant of its colour: green for plus, red for minus.
    Color face = pressed ? (plus ? pal::greenShade : pal::redShade) : (plus ? pal::green : pal::red);
    g.ellipse(0, 0, 13, 13, face);
    g.ellipseRing(0, 0, 13, 13, pal::ink);
    // The two-pixel white highlight at the upper left is drawn only on the raised button.
    if (!pressed) {
        g.set(3, 3, mix(face, pal::white, 140));
        g.set(4, 2, mix(face, pal::white, 140));
    }
    // When pressed, the glyph moves one pixel right and down, so the button appears to sink.
    int d = pressed ? 1 : 0;
    // The 7 by 3 bar spans columns 3 to 9 and rows 5 to 7, centred on pixel 6 of 13. Plus adds a 3
    // by 7 bar over the same centre.
    g.rect(3 + d, 5 + d, 7, 3, pal::white);
    if (plus) g.rect(5 + d, 3 + d, 3, 7, pal::white);
    return g;
}

// ---- Posting animation ---------------------------------------------------------------------------

const Color kPostSky = rgb(0xaedcf4);

Image postBackground() {
    Image g(280, 80, kPostSky);
    // The top 28 rows shade from a deeper blue down into kPostSky. The ground fill below them is
    // the same colour, so there is no seam.
    gradient(g, 0, 28, rgb(0x86c4ec), kPostSky);
    for (int k = 0; k < 4; ++k) {
        // There are four clouds, 70 pixels apart. Odd-numbered clouds sit 5 rows lower.
        int cx = 30 + k * 70;
        g.ellipse(cx, 6 + (k % 2) * 5, 22, 8, pal::white);
        g.ellipse(cx + 8, 3 + (k % 2) * 5, 14, 8, pal::white);
    }
    // The town far below, the player's window at the left and the post box at the right. The band
    // the envelope flies through (rows 30 to 51) stays plain sky, the colour of the envelope's ground.
    g.rect(0, 66, 280, 14, pal::leaf);
    for (int k = 0; k < 11; ++k) {
        // The heights vary as 5 plus (7k mod 5). For example, k=0,1,2,3 give 5, 7, 9 and 6. Every
        // house stands on row 66, the top of the grass.
        int x = 20 + k * 22, h = 5 + (k * 7) % 5;
        box(g, x, 66 - h, 14, h + 1, k % 2 ? rgb(0xf0dcc0) : rgb(0xdfe6ef));
        // The roof peak rises 4 pixels above the house top. Roofs are blue when k is a multiple of
        // 3 and red otherwise.
        g.polygon({{x - 1.0, 66.0 - h}, {x + 7.0, 62.0 - h}, {x + 15.0, 66.0 - h}},
                  k % 3 ? pal::red : pal::blue);
        g.rect(x + 5, 67 - h, 3, 3, pal::sky);
    }
    box(g, 0, 28, 12, 52, rgb(0xf1e4c6));
    box(g, 2, 32, 8, 10, pal::sky);
    g.rect(3, 33, 2, 8, pal::orange);
    // The post box body and its round top share one layer. The slot, label and foot are then drawn
    // over it without an outline.
    Layer post(g);
    post.img.rect(268, 42, 12, 34, pal::red);
    post.img.ellipse(268, 36, 12, 12, pal::red);
    post.onto(g);
    g.rect(270, 47, 8, 2, pal::ink);
    g.rect(271, 53, 6, 5, pal::white);
    g.rect(272, 76, 4, 4, pal::grey4);
    return g;
}

Image postEnvelope() {
    // The envelope picture is made without a fill colour. The box starts one pixel in from the
    // left and three from the top, leaving a margin around it.
    Image g(32, 22);
    box(g, 1, 3, 30, 17, pal::paper);
    // These two lines from the top corners meet at (16,12) and draw the flap's V.
    g.line(1, 3, 16, 12, pal::ink);
    g.line(30, 3, 16, 12, pal::ink);
    // Red and blue dashes alternate along the bottom edge, at every fourth pixel and two pixels
    // apart.
    for (int x = 2; x < 30; x += 4) {
        g.set(x, 18, pal::red);
        g.set(x + 2, 18, pal::blue);
    }
    // A stamp at the upper right, framed in the red's shade.
    g.rect(24, 5, 5, 5, pal::red);
    g.frame(24, 5, 5, 5, pal::redShade);
    // Speed lines behind it.
    g.hline(0, 0, 9, pal::white);
    return g;
}

// ---- Milestones, cover, returned books -----------------------------------------------------------

Image milestone(int number) {
    Image g(120, 80);
    // The switch picks a light top colour a and a deeper bottom colour b for the background. 10,
    // 30 and 50 have their own pair; every other number, 100 included, gets the default pair.
    Color a, b;
    switch (number) {
    case 10:
        a = rgb(0xfdf0c8), b = rgb(0xf8dc9a);
        break;
    case 30:
        a = rgb(0xdff1e4), b = rgb(0xb8e0c4);
        break;
    case 50:
        a = rgb(0xe0ecfa), b = rgb(0xb6d2f2);
        break;
    default:
        a = rgb(0xfbe0ec), b = rgb(0xf2b8d0);
        break;
    }
    gradient(g, 0, 80, a, b);
    // Rays behind the number.
    for (int k = 0; k < 12; ++k) {
        // There are twelve rays at 30-degree steps from the centre (60,40). They are 80 pixels
        // long, so each one reaches past the picture's edge.
        double t = k * 3.14159 / 6;
        g.line(60, 40, 60 + int(80 * std::cos(t)), 40 + int(80 * std::sin(t)), mix(a, pal::white, 150));
    }
    // Confetti.
    const Color conf[5] = {pal::red, pal::blue, pal::green, pal::yellow, pal::purple};
    for (int k = 0; k < 40; ++k) {
        // The positions come from multiplying and taking the remainder, so they spread without a
        // random source and depend on the number. For example, k=1 with number=10 gives
        // x=(37+110)%118=29 and y=(53+70)%78=45.
        int x = (k * 37 + number * 11) % 118, y = (k * 53 + number * 7) % 78;
        // Each piece is 2 pixels wide and 1 to 3 tall. The colour cycles through the five entries.
        g.rect(x, y, 2, (k % 3) + 1, conf[k % 5]);
    }
    // The emblem: a rosette with ribbons for 10, 30 and 50 (red, pink, gold), a crown for 100.
    std::string n = std::to_string(number);
    // Only exactly 100 gets the crown. Any other number takes the rosette branch, and its colour
    // test below falls through to gold for anything but 10 and 30.
    if (number == 100) {
        Layer crown(g);
        // The seven points alternate between low and high, making three peaks, with the highest at
        // x=60.
        crown.img.polygon(
            {{36.0, 34.0}, {42.0, 10.0}, {51.0, 24.0}, {60.0, 4.0}, {69.0, 24.0}, {78.0, 10.0}, {84.0, 34.0}},
            pal::gold);
        crown.img.rect(36, 32, 49, 8, pal::goldShade);
        crown.onto(g);
        // A red jewel on the band and two blue ones at its ends, drawn over the crown layer.
        g.ellipse(56, 29, 8, 7, pal::red);
        g.ellipse(42, 33, 5, 5, pal::blue);
        g.ellipse(73, 33, 5, 5, pal::blue);
        sparkle(g, 28, 10, pal::yellow, 3);
        sparkle(g, 92, 16, pal::yellow, 3);
        // The number is drawn in white at 3 times scale, centred and starting at row 48, below the
        // crown.
        centredText(g, 48, n, pal::white, 3);
    } else {
        Color c = number == 10 ? pal::red : number == 30 ? pal::pink : pal::gold;
        Layer ribbons(g);
        // Two ribbon tails hang down from the rosette's centre. They share one layer, so they get
        // a single outline.
        ribbons.img.polygon({{52.0, 40.0}, {42.0, 72.0}, {50.0, 66.0}, {55.0, 76.0}, {62.0, 44.0}},
                            pal::blue);
        ribbons.img.polygon({{68.0, 40.0}, {78.0, 72.0}, {70.0, 66.0}, {65.0, 76.0}, {58.0, 44.0}},
                            pal::blue);
        ribbons.onto(g);
        Layer rosette(g);
        rosette.img.shape(
            [](double x, double y) {
                // Polar test around (60,28): the radius 25 swells and shrinks by 2.5 twelve times
                // per turn, giving twelve scallops on the rosette's edge.
                double dx = x - 60, dy = y - 28, r = std::sqrt(dx * dx + dy * dy);
                return r < 25 + 2.5 * std::cos(12 * std::atan2(dy, dx));
            },
            mix(c, pal::white, 60));
        // This disc is 38 across at (41,9), so it is centred on the same (60,28) with radius 19
        // and covers the middle of the scalloped ring.
        rosette.img.ellipse(41, 9, 38, 38, c);
        rosette.onto(g);
        // A paler ring of radius 16, also centred on (60,28), is drawn after the outline.
        g.ellipseRing(44, 12, 32, 32, mix(c, pal::white, 140));
        Image t(120, 80);
        t.text(0, 0, n, pal::white, 3);
        int tw = Image::textWidth(n, 3);
        Image shifted(120, 80);
        // The text is drawn at 0,0 and then moved so that its left edge is half its width left of
        // x=60, with its top at row 18, inside the rosette.
        shifted.draw(t, 60 - tw / 2, 18);
        // Here outlineOutside is called with one argument, while outlinedText passes a second one.
        shifted.outlineOutside(pal::ink);
        g.draw(shifted, 0, 0);
    }
    return g;
}

Image volumeCover() {
    Image g(56, 80, pal::white);
    // Title band, the hero, the volume badge.
    g.rect(0, 0, 56, 18, pal::red);
    g.rect(4, 4, 36, 4, pal::white);
    g.rect(4, 10, 24, 3, pal::yellow);
    gradient(g, 18, 80, rgb(0x9fd3f0), rgb(0xe6f3fb));
    for (int k = 0; k < 9; ++k) g.line(28, 48, k * 7, 18, rgb(0xc6e6f8));
    // The player's bust at 40 pixels with the mouth open. Pixels are copied from it into cut
    // below.
    Image hero = bust(40, playerLook(), true);
    Image cut(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            Color c = hero.at(x, y);
            // Pixels matching either of the bust's background stripes are left out, as are column
            // 0, row 0 and column 39. Only the figure is laid onto the cover.
            if (!(c == playerLook().background || c == playerLook().background2) && x > 0 && y > 0 && x < 39)
                cut.set(x, y, c);
        }
    g.draw(cut, 8, 34);
    g.rect(0, 74, 56, 6, pal::navy);
    g.ellipse(40, 20, 14, 14, pal::yellow);
    g.ellipseRing(40, 20, 14, 14, pal::ink);
    // The badge's mark is a pattern of # cells, drawn in ink.
    g.pattern(45, 24, {"..#", ".##", "..#", "..#", ".###"}, [](char) { return pal::ink; });
    // The frame is drawn last so that it lies over the band, the gradient and the hero at the
    // edges.
    g.frame(0, 0, 56, 80, pal::ink);
    return g;
}

Image returnedBooks() {
    Image g(64, 64, rgb(0xe8e2d6));
    g.rect(0, 48, 64, 16, rgb(0xb8ab94));
    // A cardboard box with books sticking out, and a return arrow.
    const Color covers[4] = {pal::red, pal::blue, pal::green, pal::yellow};
    // The books are drawn before the carton so that its front covers their lower parts.
    // Odd-numbered books stand 4 pixels higher.
    for (int k = 0; k < 4; ++k) box(g, 12 + k * 9, 22 - (k % 2) * 4, 8, 20, covers[k]);
    Layer carton(g);
    carton.img.rect(8, 34, 44, 24, rgb(0xc89a5a));
    // The two flaps open outward from the carton's top corners, one lighter and one darker. They
    // share the body's layer and outline.
    carton.img.polygon({{8.0, 34.0}, {2.0, 26.0}, {20.0, 26.0}, {24.0, 34.0}}, rgb(0xdab070));
    carton.img.polygon({{52.0, 34.0}, {58.0, 26.0}, {42.0, 26.0}, {38.0, 34.0}}, rgb(0xb5874a));
    carton.onto(g);
    g.rect(24, 42, 12, 3, rgb(0xe6d2a8));
    Layer arrow(g);
    arrow.img.shape(
        [](double x, double y) {
            double dx = x - 44, dy = y - 14;
            double r = std::sqrt(dx * dx + dy * dy);
            // A ring between radius 6 and 11 around (44,14). The part left of centre and below row
            // 11 is left out, leaving an open arc for the return arrow.
            return r > 6 && r < 11 && !(dx < 0 && dy > -3);
        },
        pal::blue);
    // The arrowhead is in the same layer as the arc, so they are outlined together.
    arrow.img.polygon({{28.0, 10.0}, {38.0, 16.0}, {30.0, 22.0}}, pal::blue);
    arrow.onto(g);
    return g;
}

// ---- Media and merchandise -----------------------------------------------------------------------

Image mediaAnime() {
    Image g(64, 64, rgb(0xf2e8f8));
    Layer tv(g);
    // The cabinet and its two legs share one outline. The screen is boxed on top of them
    // afterwards.
    tv.img.rect(6, 14, 52, 38, pal::wood3);
    tv.img.rect(14, 52, 6, 6, pal::wood4);
    tv.img.rect(44, 52, 6, 6, pal::wood4);
    tv.onto(g);
    box(g, 10, 18, 36, 30, pal::sky);
    g.line(26, 14, 18, 2, pal::grey4);
    g.line(30, 14, 40, 3, pal::grey4);
    // A cartoon face on the screen.
    g.ellipse(18, 22, 20, 20, pal::skin);
    g.ellipseRing(18, 22, 20, 20, pal::ink);
    // The hair is a wider, flatter ellipse over the top of the face disc and is drawn after the
    // face's ring.
    g.ellipse(17, 19, 22, 10, rgb(0x7a4528));
    g.rect(22, 30, 3, 5, pal::ink);
    g.rect(31, 30, 3, 5, pal::ink);
    g.hline(25, 31, 38, pal::ink);
    // Three knobs down the right side, only the top one lit in yellow.
    g.ellipse(49, 20, 5, 5, pal::yellow);
    g.ellipse(49, 28, 5, 5, pal::grey3);
    g.ellipse(49, 36, 5, 5, pal::grey3);
    sparkle(g, 8, 8, pal::pink);
    return g;
}

Image mediaFilm() {
    Image g(64, 64, rgb(0xfaf0dc));
    // A clapperboard and a film reel.
    Layer reel(g);
    // A reel 30 pixels across, centred at (45,19).
    reel.img.ellipse(30, 4, 30, 30, pal::grey3);
    reel.onto(g);
    for (int k = 0; k < 6; ++k) {
        double t = k * 3.14159 / 3;
        // Six holes at 60-degree steps, 8 pixels from the reel's centre. Each 6-pixel disc's
        // corner is offset by 3 from its centre, so (42,16) plus the offset lands them around
        // (45,19). The hub disc below uses the same centre.
        g.ellipse(42 + int(8 * std::cos(t)), 16 + int(8 * std::sin(t)), 6, 6, pal::grey1);
    }
    g.ellipse(42, 16, 6, 6, pal::ink);
    Layer board(g);
    board.img.rect(6, 34, 40, 26, pal::ink);
    // The slate and its tilted arm are in one layer, so they share an outline.
    board.img.polygon({{6.0, 26.0}, {44.0, 20.0}, {46.0, 26.0}, {8.0, 32.0}}, pal::ink);
    board.onto(g);
    for (int k = 0; k < 5; ++k)
        g.polygon({{10.0 + k * 8, 31.0 - k * 1.3},
                   {14.0 + k * 8, 30.0 - k * 1.3},
                   {17.0 + k * 8, 24.5 - k * 1.3},
                   {13.0 + k * 8, 25.0 - k * 1.3}},
                  pal::white);
    // The white blocks along the slate's top edge are drawn after the outline.
    for (int k = 0; k < 5; ++k) g.rect(8 + k * 8, 35, 4, 3, pal::white);
    g.hline(10, 42, 44, pal::grey2);
    g.hline(10, 42, 50, pal::grey2);
    g.hline(10, 30, 56, pal::grey2);
    return g;
}

// The series' hero as merchandise shows him: the player's figure, enlarged.
Image merchandise(int kind) {
    Image g(64, 64, rgb(0xfff6e4));
    // kind 0 to 3 pick a drawing; any other value, such as 4 in the list below, draws the piggy
    // bank.
    switch (kind) {
    case 0: { // snack food: a crisp bag with the hero's face
        Layer bag(g);
        bag.img.polygon({{14.0, 8.0}, {50.0, 8.0}, {54.0, 58.0}, {10.0, 58.0}}, pal::orange);
        bag.onto(g);
        for (int x = 15; x < 50; x += 3) g.set(x, 10, pal::orangeShade);
        // A 26-pixel bust cropped by one pixel on each side gives 24 by 24. The frame drawn next
        // is 26 by 26 and encloses it one pixel further out.
        g.draw(bust(26, playerLook(), true).crop(1, 1, 24, 24), 20, 18);
        g.frame(19, 17, 26, 26, pal::ink);
        g.rect(16, 46, 32, 6, pal::yellow);
        // Three crisps at the bag's foot, spaced 20 pixels apart. The middle one is 3 rows lower.
        for (int k = 0; k < 3; ++k) g.ellipse(4 + k * 20, 54 + (k % 2) * 3, 7, 5, pal::yellowShade);
        break;
    }
    case 1: { // game software: a handheld game with the hero on screen
        Layer body(g);
        body.img.rect(14, 4, 36, 56, rgb(0xd9dbe2));
        body.onto(g);
        box(g, 18, 8, 28, 24, rgb(0x9bbc6f));
        // The figure is drawn from row 64 rather than 96 and spills below the screen. The strip
        // and frame redrawn after it cover that spill and restore the screen's edge.
        figureAt(g, 24, 6, 0, 16, 64);
        g.rect(18, 28, 28, 4, rgb(0x9bbc6f));
        g.frame(18, 8, 28, 24, pal::ink);
        g.rect(20, 40, 9, 3, pal::grey4);
        g.rect(23, 37, 3, 9, pal::grey4);
        g.ellipse(36, 38, 5, 5, pal::red);
        g.ellipse(42, 42, 5, 5, pal::red);
        break;
    }
    case 2: { // character cards, fanned
        for (int k = 0; k < 3; ++k) {
            Layer card(g);
            // The three cards turn by -0.35, 0 and 0.35 radians around centres at x 22, 32 and 42,
            // all at y=34.
            double t = (k - 1) * 0.35;
            double cx = 32 + (k - 1) * 10, cy = 34;
            // The lambda captures cx, cy and t by reference and is used within this pass of the
            // loop. Each corner is rotated about the card's centre, then moved there.
            auto rot = [&](double x, double y) {
                return std::pair<double, double>{cx + x * std::cos(t) - y * std::sin(t),
                                                 cy + x * std::sin(t) + y * std::cos(t)};
            };
            card.img.polygon(std::vector<std::pair<double, double>>{rot(-11, -17), rot(11, -17), rot(11, 17),
                                                                    rot(-11, 17)},
                             k == 1 ? pal::white : (k == 0 ? pal::sky : pal::pink));
            // Each card has its own layer, so each gets a full outline. Later cards overlap the
            // earlier ones.
            card.onto(g);
        }
        figureAt(g, 24, 19, 0, 0, 96);
        g.rect(22, 46, 20, 3, pal::gold);
        break;
    }
    case 3: { // a figurine on a round base
        // The darker, taller ellipse forms the base's side, and the lighter one 2 rows higher
        // forms its top.
        g.ellipse(14, 48, 36, 12, pal::grey3);
        g.ellipseRing(14, 48, 36, 12, pal::ink);
        g.ellipse(14, 46, 36, 10, pal::grey1);
        g.ellipseRing(14, 46, 36, 10, pal::ink);
        // The figure is drawn at twice its size, starting 12 rows above the picture's top.
        figureAt(g, 16, -12, 0, 0, 96, 2);
        sparkle(g, 50, 10, pal::yellow);
        break;
    }
    default: { // the bank's mascot: a piggy bank with a coin
        Layer pig(g);
        pig.img.ellipse(8, 22, 46, 32, pal::pink);
        pig.img.ellipse(48, 32, 12, 10, pal::pink);
        pig.img.polygon({{16.0, 26.0}, {20.0, 14.0}, {28.0, 24.0}}, pal::pink);
        pig.img.rect(16, 50, 6, 8, pal::pink);
        pig.img.rect(38, 50, 6, 8, pal::pink);
        pig.onto(g);
        g.rect(26, 24, 12, 2, pal::ink);
        g.ellipse(20, 32, 4, 4, pal::ink);
        g.set(52, 36, pal::ink);
        g.set(55, 36, pal::ink);
        // The coin sits above the slot on the pig's back, with a shaded line down through it.
        coin(g, 26, 4, 14);
        g.vline(33, 8, 14, pal::goldShade);
        break;
    }
    }
    return g;
}

// ---- Prize and trophies --------------------------------------------------------------------------

void cup(Image& g, int x, int y, int w, int h) {
    Layer c(g);
    // The two handles are gold ellipses on either side of the bowl.
    c.img.ellipse(x - w / 4, y + h / 10, w / 3, h * 4 / 10, pal::gold);
    c.img.ellipse(x + w - w / 12, y + h / 10, w / 3, h * 4 / 10, pal::gold);
    // The kClear ellipses 3 pixels inside each handle cut holes, turning the handles into rings
    // before the outline is taken.
    c.img.ellipse(x - w / 4 + 3, y + h / 10 + 3, w / 3 - 6, h * 4 / 10 - 6, kClear);
    c.img.ellipse(x + w - w / 12 + 3, y + h / 10 + 3, w / 3 - 6, h * 4 / 10 - 6, kClear);
    c.img.shape(
        [&](double px, double py) {
            // The bowl test scales x by half the width and y by 60% of the height from the top
            // edge. dy>=0 with dx²+dy²<=1 keeps the lower half of an ellipse, so the bowl has a
            // flat rim at y.
            double dx = (px - (x + w / 2.0)) / (w / 2.0), dy = (py - y) / (h * 0.6);
            return dy >= 0 && dy <= 1 && dx * dx + dy * dy <= 1;
        },
        pal::gold);
    // The stem starts at 6/10 of the height. For cup(22,10,36,56), it is 8 wide at x=37, and the
    // wood base is 25 wide at x=28, starting at y=54.
    c.img.rect(x + w / 2 - w / 10, y + h * 6 / 10, w / 5 + 1, h / 5, pal::gold);
    c.img.rect(x + w / 6, y + h * 8 / 10, w * 2 / 3 + 1, h / 5, pal::wood3);
    c.onto(g);
    // The highlights are drawn after the outline, so they stay light rather than inked.
    g.vline(x + w / 3, y + 2, y + h / 2 - 2, pal::goldLight);
    g.vline(x + w / 3 + 1, y + 2, y + h / 3, pal::goldLight);
    g.hline(x + w / 6 + 2, x + w * 5 / 6 - 2, y + h * 9 / 10, pal::goldShade);
}

Image prizePicture() {
    Image g(80, 80);
    gradient(g, 0, 80, rgb(0xfff4d0), rgb(0xf6d98c));
    // Sixteen rays 22.5 degrees apart from (40,36). They are 70 pixels long, so they reach past
    // the edges.
    for (int k = 0; k < 16; ++k) {
        double t = k * 3.14159 / 8;
        g.line(40, 36, 40 + int(70 * std::cos(t)), 36 + int(70 * std::sin(t)), rgb(0xfff8e4));
    }
    // Laurels either side.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 6; ++k) {
            // Each side has six leaves climbing 8 rows at a time and drawing 2 pixels inward as
            // they go.
            int x = side ? 62 - k * 2 : 10 + k * 2, y = 60 - k * 8;
            g.ellipse(x - 3, y, 7, 5, pal::leaf);
            g.ellipseRing(x - 3, y, 7, 5, pal::leafShade);
        }
    cup(g, 22, 10, 36, 56);
    g.rect(30, 70, 20, 6, pal::red);
    g.frame(30, 70, 20, 6, pal::ink);
    sparkle(g, 18, 12, pal::white);
    sparkle(g, 64, 20, pal::white);
    return g;
}

Image trophyPicture(bool won) {
    Image g(40, 48, pal::white);
    // The shelf's top line is at row 40, the same row the plinth fill starts on.
    g.rect(0, 40, 40, 8, rgb(0xe4dccb));
    g.hline(0, 39, 40, rgb(0xcfc4ae));
    if (won) {
        cup(g, 9, 6, 22, 36);
        sparkle(g, 34, 6, pal::yellow);
    } else {
        // An empty place: the cup's outline in dots on an empty plinth.
        Image ghost(40, 48);
        // The cup is drawn into a separate picture, and its ink outline is then read back pixel by
        // pixel.
        cup(ghost, 9, 6, 22, 36);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 40; ++x)
                if (ghost.at(x, y) == pal::ink && (x + y) % 2 == 0) g.set(x, y, pal::grey2);
    }
    return g;
}

// ---- Accidents -----------------------------------------------------------------------------------

Image accidentInk() {
    Image g(56, 58, rgb(0xc58d55));
    mangaPage(g, 6, 4, 40, 50, true);
    Layer ink(g);
    // The big blot and seven drops share one layer. The drops sit at 0.9-radian steps on an oval
    // around (29,30), and their sizes vary with k.
    ink.img.ellipse(14, 18, 30, 24, pal::navy);
    for (int k = 0; k < 7; ++k) {
        double t = k * 0.9;
        int x = 29 + int(17 * std::cos(t)), y = 30 + int(14 * std::sin(t));
        ink.img.ellipse(x - 3, y - 3, 6 + k % 3, 6 + k % 2, pal::navy);
    }
    // This is the same as Layer::onto, written out step by step.
    ink.img.outlineInside(pal::ink);
    g.draw(ink.img, 0, 0);
    // The bottle on its side.
    Layer bottle(g);
    bottle.img.rect(34, 6, 16, 10, pal::ink);
    bottle.img.rect(30, 8, 5, 6, pal::grey3);
    bottle.onto(g);
    g.hline(38, 46, 9, pal::grey4);
    // A bluish sheen on the blot, drawn after the outline.
    g.ellipse(20, 24, 5, 3, rgb(0x5a6a9a));
    return g;
}

Image accidentFire() {
    Image g(56, 58, rgb(0xc58d55));
    mangaPage(g, 6, 10, 40, 44, true);
    // Burnt corner and flames.
    g.polygon({{30.0, 54.0}, {46.0, 54.0}, {46.0, 36.0}, {40.0, 42.0}, {36.0, 40.0}}, rgb(0x3a2a22));
    Layer flame(g);
    flame.img.polygon(
        {{24.0, 56.0}, {28.0, 30.0}, {34.0, 40.0}, {38.0, 16.0}, {44.0, 34.0}, {50.0, 24.0}, {54.0, 56.0}},
        pal::red);
    // Only the outer red flame is outlined. The orange and yellow tongues inside it are drawn
    // straight onto the picture.
    flame.onto(g);
    g.polygon(
        {{30.0, 56.0}, {33.0, 40.0}, {37.0, 46.0}, {40.0, 28.0}, {44.0, 42.0}, {48.0, 36.0}, {50.0, 56.0}},
        pal::orange);
    g.polygon({{35.0, 56.0}, {38.0, 46.0}, {41.0, 40.0}, {44.0, 48.0}, {46.0, 56.0}}, pal::yellow);
    // Four puffs of smoke along the top, staggered by 3 rows.
    for (int k = 0; k < 4; ++k) g.ellipse(10 + k * 11, 2 + (k % 2) * 3, 8, 6, pal::grey2);
    return g;
}

// ---- Equipment -----------------------------------------------------------------------------------

Image equipmentPicture(int row) {
    const int S = 55;
    // The studio's sprite regions, as scene rectangles that hold each piece.
    struct Region {
        int x, y, w, h;
        double scale;
    };
    // Each row has a source rectangle in the scene and a scale. For example, row 1 is 18 by 21 at
    // 2.2, giving an image of 39+4 by 46+4.
    const Region r[5] = {
        {286, 86, 32, 35, 1.4},  {373, 138, 18, 21, 2.2}, {206, 112, 52, 48, 1.0},
        {228, 114, 26, 36, 1.9}, {198, 136, 24, 28, 1.7},
    };
    const Region& reg = r[row];
    Image big(int(reg.w * reg.scale) + 4, int(reg.h * reg.scale) + 4);
    // The piece is drawn into big with its origin one pixel before the region's corner, leaving a
    // margin for the outline.
    drawEquipment(iso::Layer{big, reg.x - 1, reg.y - 1, reg.scale}, row);
    big.outlineInside(pal::ink);
    // The bounding box starts inverted (x0 at the width, x1 at -1), so the first opaque pixel sets
    // all four edges.
    int x0 = big.width(), y0 = big.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (big.opaqueAt(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Image g(S, S, pal::white);
    // A soft floor under the piece.
    g.ellipse(6, S - 16, S - 12, 12, rgb(0xe6e2da));
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // The cropped piece is centred across the picture, with its bottom 6 pixels above the
    // picture's bottom edge, on the floor ellipse.
    g.draw(big.crop(x0, y0, w, h), (S - w) / 2, S - 6 - h);
    return g;
}

// ---- Magazine pages and the fan letter -----------------------------------------------------------

// Grey text lines standing for print.
void printLines(Image& g, int x, int y, int w, int rows, int step = 3) {
    for (int k = 0; k < rows; ++k) {
        // The length shrinks by 0, 4, 8, 2 or 6 as (7k mod 5) cycles, and the last row loses
        // another third of the width. For w=20 and 3 rows, the lengths are 20, 16 and 6.
        int len = w - ((k * 7) % 5) * 2 - (k == rows - 1 ? w / 3 : 0);
        g.hline(x, x + len - 1, y + k * step, pal::grey2);
    }
}

// A prize box on the award page: a comic thumbnail, a rosette of the place's colour, lines of text.
void awardBox(Image& g, int x, int y, Color rosette, int place) {
    // Each box is 65 by 41 with a grey border. The thumbnail, rosette and text are placed at fixed
    // offsets from its corner.
    box(g, x, y, 65, 41, pal::white, pal::grey3);
    mangaPage(g, x + 3, y + 3, 22, 30, true);
    g.ellipse(x + 28, y + 3, 11, 11, rosette);
    g.ellipseRing(x + 28, y + 3, 11, 11, pal::ink);
    // The glyph pattern is chosen by place: 1 and 2 each have their own, and every other value
    // takes the third.
    g.pattern(x + 31, y + 5,
              place == 1   ? std::initializer_list<std::string_view>{".#.", "##.", ".#.", ".#.", "###"}
              : place == 2 ? std::initializer_list<std::string_view>{"##.", "..#", ".#.", "#..", "###"}
                           : std::initializer_list<std::string_view>{"##.", "..#", ".#.", "..#", "##."},
              [](char) { return pal::ink; });
    // Three short lines beside the rosette, then six wider ones below it.
    printLines(g, x + 41, y + 6, 20, 3);
    printLines(g, x + 28, y + 18, 33, 6);
}

Image magazineAwardPage() {
    Image g(152, 117, pal::paper);
    // Masthead.
    g.rect(0, 0, 152, 14, pal::red);
    for (int k = 0; k < 5; ++k) sparkle(g, 8 + k * 10, 7, pal::yellow, 2);
    g.rect(58, 4, 8, 7, pal::white);
    printLines(g, 70, 4, 76, 2, 4);
    // Second prize (upper left), honourable mention (lower left), grand prize (lower right).
    awardBox(g, 8, 16, rgb(0xc8ccd8), 2);
    awardBox(g, 8, 56, rgb(0xd89a5a), 3);
    awardBox(g, 80, 56, pal::gold, 1);
    // The upper right: the award's emblem with a laurel.
    g.rect(80, 16, 65, 38, rgb(0xfff1c8));
    cup(g, 101, 19, 22, 32);
    // Four leaves on each side of the cup, rising 7 rows at a time and drawing 2 pixels inward.
    for (int k = 0; k < 4; ++k) {
        g.ellipse(86 + k * 2, 44 - k * 7, 6, 4, pal::leaf);
        g.ellipse(134 - k * 2, 44 - k * 7, 6, 4, pal::leaf);
    }
    printLines(g, 8, 101, 136, 5);
    g.frame(0, 0, 152, 117, pal::grey3);
    return g;
}

Image magazineFeaturePage() {
    Image g(152, 117, pal::paper);
    g.rect(0, 0, 152, 14, pal::blue);
    g.rect(4, 3, 40, 8, pal::yellow);
    g.frame(4, 3, 40, 8, pal::ink);
    g.rect(8, 6, 32, 2, pal::red);
    printLines(g, 60, 4, 86, 2, 4);
    // A big colour splash panel with the hero, a graph of sales and columns of text.
    Image art(90, 64);
    gradient(art, 0, 64, rgb(0xffe08a), rgb(0xf49a5a));
    for (int k = 0; k < 12; ++k) art.line(45, 40, k * 9, 0, rgb(0xfff0c0));
    // The bust is cropped to 40 by 46 and placed at row 18, so its bottom lands exactly on the
    // 64-row panel's edge.
    art.draw(bust(48, playerLook(), true).crop(4, 2, 40, 46), 25, 18);
    g.draw(art, 6, 18);
    g.frame(6, 18, 90, 64, pal::ink);
    box(g, 100, 18, 46, 36, pal::white, pal::grey3);
    // Each bar starts at 48-6k and is 4+6k tall, so all five end on row 52 and grow by 6 rows from
    // left to right. The tallest is red.
    for (int k = 0; k < 5; ++k) box(g, 104 + k * 8, 48 - k * 6, 6, 4 + k * 6, k == 4 ? pal::red : pal::sky);
    printLines(g, 100, 58, 46, 8);
    printLines(g, 6, 86, 140, 9);
    g.frame(0, 0, 152, 117, pal::grey3);
    return g;
}

Image fanLetter() {
    Image g(68, 68, rgb(0xfde8f0));
    // The opened envelope behind, the letter with a heart and a drawing of a new character.
    box(g, 4, 34, 60, 30, pal::pink);
    // The flap triangle sits on the envelope's top edge, behind the letter that is laid over it
    // next.
    g.polygon({{4.0, 34.0}, {34.0, 14.0}, {64.0, 34.0}}, pal::pinkShade);
    Layer letter(g);
    letter.img.rect(12, 6, 44, 44, pal::white);
    letter.onto(g);
    printLines(g, 16, 12, 24, 4);
    g.ellipse(38, 20, 14, 14, pal::skin);
    g.ellipseRing(38, 20, 14, 14, pal::ink);
    // The new character's hair, drawn over the upper part of the face disc.
    g.ellipse(37, 17, 16, 8, pal::purple);
    g.set(42, 26, pal::ink);
    g.set(47, 26, pal::ink);
    g.hline(43, 46, 30, pal::ink);
    printLines(g, 16, 38, 36, 3);
    Layer front(g);
    // The envelope's front pocket is laid after the letter, so it hides the letter's lower part.
    front.img.polygon({{4.0, 44.0}, {34.0, 56.0}, {64.0, 44.0}, {64.0, 64.0}, {4.0, 64.0}}, pal::pink);
    front.onto(g);
    Layer heart(g);
    heart.img.shape(
        [](double x, double y) {
            double dx = (x - 34) / 7, dy = (y - 54) / 7;
            // This is the implicit heart curve, (x²+y²−1)³ − x²y³ < 0, with y negated because
            // image rows grow downward, so the heart points down. It is centred at (34,54) and
            // scaled 7 pixels to one unit.
            return std::pow(dx * dx + dy * dy - 1, 3) - dx * dx * dy * dy * dy * -1 < 0;
        },
        pal::red);
    heart.onto(g);
    return g;
}

// ---- About window, message boxes, name window ----------------------------------------------------

Image aboutIcon() {
    Image g(36, 36, pal::blue);
    g.frame(0, 0, 36, 36, pal::navy);
    // An ink pot with a pen nib dipping in.
    Layer pot(g);
    pot.img.rect(8, 20, 20, 12, pal::ink);
    // The neck sits on top of the pot. It shares the pot's layer, so they get one outline.
    pot.img.rect(13, 16, 10, 5, pal::grey3);
    pot.onto(g);
    g.hline(10, 25, 22, pal::grey4);
    Layer nib(g);
    // The nib points down into the neck. Its slit and vent are drawn in ink after the outline.
    nib.img.polygon({{17.0, 16.0}, {13.0, 6.0}, {18.0, 1.0}, {23.0, 6.0}, {19.0, 16.0}}, pal::gold);
    nib.onto(g);
    g.vline(18, 7, 14, pal::ink);
    g.set(18, 6, pal::ink);
    sparkle(g, 29, 7, pal::yellow);
    return g;
}

Image aboutPen() {
    Image g(15, 27, rgb(0xc0c0c0));
    Layer pen(g);
    // The barrel, band and tip are stacked in one layer and outlined together.
    pen.img.rect(5, 0, 5, 15, pal::navy);
    pen.img.rect(5, 15, 5, 3, pal::gold);
    pen.img.polygon({{5.0, 18.0}, {10.0, 18.0}, {7.5, 26.0}}, pal::grey1);
    pen.onto(g);
    g.vline(7, 19, 24, pal::ink);
    g.vline(10, 2, 9, pal::gold);
    g.set(6, 2, pal::blue);
    return g;
}

Image messageIcon(bool question) {
    Image g(32, 32, rgb(0xc0c0c0));
    Layer bubble(g);
    // The bubble's colour depends on question, and the tail polygon uses the same colour so that
    // it merges into the bubble.
    bubble.img.ellipse(1, 1, 30, 26, question ? pal::blue : pal::green);
    bubble.img.polygon({{8.0, 22.0}, {6.0, 31.0}, {16.0, 24.0}}, question ? pal::blue : pal::green);
    bubble.onto(g);
    // One of two white glyph patterns is chosen by question.
    if (question)
        g.pattern(11, 6,
                  {".#####.", "###.###", "....###", "...###.", "..###..", "..###..", ".......", "..###..",
                   "..###.."},
                  [](char) { return pal::white; });
    else
        g.pattern(13, 5, {".##..", ".##..", ".....", "###..", ".##..", ".##..", ".##..", ".##..", "####."},
                  [](char) { return pal::white; });
    return g;
}

// The warning of the message box: a yellow triangle with a black "!".
Image exclamationIcon() {
    Image g(32, 32, rgb(0xc0c0c0));
    Layer sign(g);
    // A black triangle with a smaller yellow triangle inside it leaves a black border about 3
    // pixels thick. The layer then adds its own outline around the whole sign.
    sign.img.polygon({{16.0, 1.0}, {31.0, 29.0}, {1.0, 29.0}}, pal::ink);
    sign.img.polygon({{16.0, 4.0}, {28.5, 27.5}, {3.5, 27.5}}, pal::yellow);
    sign.onto(g);
    g.pattern(14, 10, {"###", "###", "###", "###", ".#.", ".#.", "...", "###", "###"},
              [](char) { return pal::ink; });
    return g;
}

// The name window's picture: a pen writing on a fresh sheet.
Image penIcon() {
    Image g(32, 32, rgb(0xc0c0c0));
    Layer sheet(g);
    sheet.img.polygon({{3.0, 10.0}, {21.0, 5.0}, {28.0, 25.0}, {9.0, 30.0}}, pal::paper);
    sheet.onto(g);
    // Four ruled lines on the sheet. They shift one pixel right per line to follow its tilt.
    for (int k = 0; k < 4; ++k) g.line(8 + k, 14 + k * 4, 20 + k, 11 + k * 4, pal::grey2);
    Layer pen(g);
    pen.img.polygon({{14.0, 22.0}, {27.0, 3.0}, {31.0, 6.0}, {18.0, 25.0}}, pal::navy);
    // The gold nib is added to the barrel's layer, so barrel and nib share one outline.
    pen.img.polygon({{14.0, 22.0}, {18.0, 25.0}, {12.0, 28.0}}, pal::gold);
    pen.onto(g);
    g.line(25, 7, 28, 5, pal::blue);
    g.set(13, 27, pal::ink);
    sparkle(g, 5, 4, pal::yellow);
    return g;
}

} // namespace

// ---- Main window ---------------------------------------------------------------------------------

Image drawTitle() {
    const int W = 568, H = 394;
    Image g(W, H);
    gradient(g, 0, H, rgb(0x2e2b4a), rgb(0x6a4a78));
    // Stars.
    for (int k = 0; k < 70; ++k) {
        // The stars' positions come from multiplying and taking the remainder, keeping them in the
        // top 180 rows. Every fifth star (k divisible by 5) is yellow.
        int x = (k * 131 + 17) % W, y = (k * 71 + 5) % 180;
        g.set(x, y, k % 5 ? rgb(0xcfd0f0) : pal::yellow);
    }
    // The flat, lit, with its furniture and the player at work.
    Image shape, front;
    // drawRoom fills front and shape through the pointers. shape is used below to decide which
    // pixels of the scene reach the title.
    Image room = drawRoom(0, &front, &shape);
    Image sheetColour = drawSheet();
    Image mask(sheetColour.width(), sheetColour.height()), colour(sheetColour.width(), sheetColour.height());
    for (int y = 0; y < sheetColour.height(); ++y)
        for (int x = 0; x < sheetColour.width(); ++x) {
            bool o = sheetColour.opaqueAt(x, y);
            // The sheet is split into a mask, black where the sheet is opaque and white elsewhere,
            // and a colour image that is black wherever the mask is white.
            mask.set(x, y, o ? rgb(0) : rgb(0xffffff));
            colour.set(x, y, o ? sheetColour.at(x, y) : rgb(0));
        }
    Image scene = composeRoomPreview(0, room, mask, colour);
    const int rx = 196, ry = 150;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            if (shape.opaqueAt(x, y)) g.set(rx + x, ry + y, scene.at(x, y));
    // The title, big, with a pen stroke under it.
    Image title(W, H);
    title.text(0, 0, "INKMOOR", pal::white, 9);
    int tw = Image::textWidth("INKMOOR", 9);
    Image t(W, H);
    // The title text is moved so that it is centred across the picture, with its top at row 34.
    t.draw(title, (W - tw) / 2, 34);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (t.opaqueAt(x, y))
                t.set(x, y, mix(pal::goldLight, pal::gold, std::clamp((y - 34) * 4, 0, 256)));
    Image shadow = t;
    shadow.outlineOutside(pal::ink, true);
    // The shadow copy is outlined twice, so it is thicker. It is drawn 4 right and 5 down, before
    // the title, so it sits behind it.
    shadow.outlineOutside(pal::ink, true);
    g.draw(shadow, 4, 5);
    t.outlineOutside(pal::ink, true);
    g.draw(t, 0, 0);
    // A light brush stroke under the title, swelling and tapering, with a drop at its end.
    const int strokeX = (W - tw) / 2 + 8, strokeLen = tw - 40;
    for (int k = 0; k < strokeLen; ++k) {
        double t = double(k) / strokeLen;
        // Thickness is 1+4·sin(π·min(1,1.3t)). It peaks at 5 near t≈0.38, falls back to 1 by
        // t≈0.77, and stays 1 to the end, leaving a thin tail before the drop.
        int thick = 1 + int(4 * std::sin(3.14159 * std::min(1.0, t * 1.3)));
        // Each column is centred on row 114 by lifting it by half its thickness.
        g.rect(strokeX + k, 114 - thick / 2, 1, std::max(1, thick), pal::goldLight);
    }
    // The drop sits 8 pixels past the stroke's end, around row 114.
    g.ellipse(strokeX + strokeLen + 8, 111, 6, 6, pal::goldLight);
    sparkle(g, (W + tw) / 2 + 14, 40, pal::yellow, 4);
    sparkle(g, (W - tw) / 2 - 16, 94, pal::yellow, 3);
    // The four assistants waiting at the left, the player's portrait at the right.
    for (int k = 1; k <= 4; ++k) figureAt(g, 40 + (k - 1) * 30, 300 - (k % 2) * 10, k, 0, 96, 2);
    return g;
}

Image drawWallpaper() {
    // Tiles every 32 pixels, so it may be drawn once or repeated.
    const int W = 640, H = 480;
    Image g(W, H, rgb(0xa9bcc0));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Every test uses x and y modulo 32. 640 and 480 are whole multiples of 32 (20 by 15
            // cells), so the pattern meets itself at every edge.
            int u = x % 32, v = y % 32;
            // This is the distance from the cell's centre measured along the axes, so d==15 draws
            // a diamond touching within one pixel of the cell's sides.
            int d = std::abs(u - 16) + std::abs(v - 16);
            if (d == 15) g.set(x, y, rgb(0xb6c8cb));
            // Four darker dots 3 pixels from the centre, one along each axis.
            if ((u == 16 && (v == 13 || v == 19)) || (v == 16 && (u == 13 || u == 19)))
                g.set(x, y, rgb(0x98adb2));
            if (u == 16 && v == 16) g.set(x, y, rgb(0xc4d4d6));
            // One darker pixel at each cell's corner, where four diamonds nearly meet.
            if (u == 0 && v == 0) g.set(x, y, rgb(0x98adb2));
        }
    return g;
}

std::vector<Picture> drawWindowPictures() {
    std::vector<Picture> out;
    out.push_back({"ProgressOuting.bmp", outingPicture()});
    out.push_back({"ProgressJob.bmp", sideJobPicture()});
    out.push_back({"ProgressTraining.bmp", trainingPicture()});
    // Six animation frames, 0 to 5, are named by their frame number. Frame 5 is the resting
    // picture.
    for (int f = 0; f < 6; ++f) out.push_back({"TimeAnim" + std::to_string(f) + ".bmp", timePicture(f)});
    out.push_back({"ButtonMinus.bmp", plusMinus(false, false)});
    out.push_back({"ButtonMinusPressed.bmp", plusMinus(false, true)});
    out.push_back({"ButtonPlus.bmp", plusMinus(true, false)});
    out.push_back({"ButtonPlusPressed.bmp", plusMinus(true, true)});
    out.push_back({"PostBackground.bmp", postBackground()});
    // The envelope entry carries a third value, kPostSky, the colour of the sky band it flies
    // through.
    out.push_back({"PostEnvelope.bmp", postEnvelope(), kPostSky});
    // One picture for each milestone, with the number in its file name.
    for (int n : {10, 30, 50, 100}) out.push_back({"Milestone" + std::to_string(n) + ".bmp", milestone(n)});
    out.push_back({"VolumeCover.bmp", volumeCover()});
    out.push_back({"ReturnedBooks.bmp", returnedBooks()});
    out.push_back({"MediaAnime.bmp", mediaAnime()});
    out.push_back({"MediaFilm.bmp", mediaFilm()});
    const char* merch[5] = {"MerchSnack.bmp", "MerchGame.bmp", "MerchCards.bmp", "MerchFigure.bmp",
                            "MerchMascot.bmp"};
    // The file names follow the order of merchandise's cases, so index 4 gets the piggy bank from
    // the default case.
    for (int k = 0; k < 5; ++k) out.push_back({merch[k], merchandise(k)});
    out.push_back({"PrizeAward.bmp", prizePicture()});
    out.push_back({"Trophy.bmp", trophyPicture(true)});
    out.push_back({"TrophyEmpty.bmp", trophyPicture(false)});
    out.push_back({"AccidentInk.bmp", accidentInk()});
    out.push_back({"AccidentFire.bmp", accidentFire()});
    const char* equip[5] = {"EquipCopier.bmp", "EquipFax.bmp", "EquipComputer.bmp", "EquipScanner.bmp",
                            "EquipPrinter.bmp"};
    // The names follow the rows of equipmentPicture's region table, from 0 to 4.
    for (int k = 0; k < 5; ++k) out.push_back({equip[k], equipmentPicture(k)});
    out.push_back({"MagazineAwardPage.bmp", magazineAwardPage()});
    out.push_back({"MagazineFeaturePage.bmp", magazineFeaturePage()});
    out.push_back({"FanLetter.bmp", fanLetter()});
    out.push_back({"AboutIcon.bmp", aboutIcon()});
    // The grey ground pictures carry a third value, rgb(0xc0c0c0), the same grey they are filled
    // with.
    out.push_back({"AboutMark.bmp", aboutPen(), rgb(0xc0c0c0)});
    out.push_back({"IconInfo.bmp", messageIcon(false), rgb(0xc0c0c0)});
    out.push_back({"IconQuestion.bmp", messageIcon(true), rgb(0xc0c0c0)});
    out.push_back({"IconExclamation.bmp", exclamationIcon(), rgb(0xc0c0c0)});
    out.push_back({"IconPen.bmp", penIcon()});
    return out;
}

} // namespace art
