// Furniture and equipment: each piece drawn at its place in its dwelling's scene, so that the
// picture cut out for the sheet lines up with the room and the figures that use it.
#include <cmath>

#include "artwork.h"
#include "palette.h"
#include "studio_art.h"

namespace art {

namespace {

using iso::Box;
using iso::Layer;
using iso::P;
using iso::Pt;

constexpr double kDeskTop = 14; // height of every desk's top

const Color kBeige1 = rgb(0xeee4cc), kBeige2 = rgb(0xd4c6a6), kBeige3 = rgb(0xb0a080);

Box woodBox(double a0, double a1, double b0, double b1, double z0, double z1) {
    return {a0, a1, b0, b1, z0, z1, pal::wood1, pal::wood2, pal::wood3};
}
Box darkWoodBox(double a0, double a1, double b0, double b1, double z0, double z1) {
    return {a0, a1, b0, b1, z0, z1, pal::wood2, pal::wood3, pal::wood4};
}
Box beigeBox(double a0, double a1, double b0, double b1, double z0, double z1) {
    return {a0, a1, b0, b1, z0, z1, kBeige1, kBeige2, kBeige3};
}
Box greyBox(double a0, double a1, double b0, double b1, double z0, double z1) {
    return {a0, a1, b0, b1, z0, z1, pal::grey1, pal::grey2, pal::grey3};
}

// Fills the part of a top face (height z) that the rule marks; the rule sees (u, v) in 0..1 along a, b.
void topPaint(const Layer& L, double a0, double a1, double b0, double b1, double z,
              const std::function<Color(double, double)>& rule) {
    iso::floorPaint(L, a0, a1, b0, b1, z, [&](double a, double b, int, int) {
        return rule((a - a0) / (a1 - a0), (b - b0) / (b1 - b0));
    });
}

// The side b = b (facing down-left) painted by a rule of (u along a, v up) in 0..1.
void sidePaintB(const Layer& L, double b, double a0, double a1, double z0, double z1,
                const std::function<Color(double, double)>& rule) {
    iso::wallPaintB(L, b, a0, a1, z0, z1,
                    [&](double a, double z) { return rule((a - a0) / (a1 - a0), (z - z0) / (z1 - z0)); });
}

// The side a = a (facing down-right) painted by a rule of (u along b, v up) in 0..1.
void sidePaintA(const Layer& L, double a, double b0, double b1, double z0, double z1,
                const std::function<Color(double, double)>& rule) {
    iso::wallPaintA(L, a, b0, b1, z0, z1,
                    [&](double b, double z) { return rule((b - b0) / (b1 - b0), (z - z0) / (z1 - z0)); });
}

double frac(double v) {
    return v - std::floor(v);
}

// A desk lamp standing at (a, b) on a surface at height z.
void lamp(const Layer& L, double a, double b, double z, bool facesLeft) {
    L.box({a - 0.3, a + 0.3, b - 0.3, b + 0.3, z, z + 1, pal::grey3, pal::grey4, pal::grey5});
    Pt base = P(a, b, z + 1), elbow = P(a, b, z + 8);
    Pt head = facesLeft ? Pt{elbow.x - 4, elbow.y + 1} : Pt{elbow.x + 4, elbow.y + 1};
    L.line(base, elbow, pal::grey4);
    L.line(elbow, head, pal::grey4);
    int hx = int(head.x) - L.ox, hy = int(head.y) - L.oy;
    L.img.rect(hx - 2, hy, 5, 2, pal::yellowShade);
    L.img.rect(hx - 1, hy - 1, 3, 1, pal::yellow);
    L.img.hline(hx - 2, hx + 2, hy + 2, pal::goldLight);
}

// A short stack of manuscript paper.
void paperStack(const Layer& L, double a0, double a1, double b0, double b1, double z, int sheets) {
    for (int k = 0; k < sheets; ++k)
        L.box({a0, a1, b0, b1, z + k, z + k + 1, pal::paper, pal::paperShade, pal::paperShade});
}

void inkPot(const Layer& L, double a, double b, double z) {
    L.box({a - 0.25, a + 0.25, b - 0.25, b + 0.25, z, z + 3, pal::navy, pal::ink, pal::ink});
    L.box({a - 0.15, a + 0.15, b - 0.15, b + 0.15, z + 3, z + 4, pal::grey2, pal::grey3, pal::grey3});
}

void penCup(const Layer& L, double a, double b, double z) {
    L.box({a - 0.3, a + 0.3, b - 0.3, b + 0.3, z, z + 4, pal::red, pal::redShade, pal::redShade});
    Pt top = P(a, b, z + 4);
    L.img.line(int(top.x) - L.ox - 1, int(top.y) - L.oy, int(top.x) - L.ox - 2, int(top.y) - L.oy - 3,
               pal::yellow);
    L.img.line(int(top.x) - L.ox + 1, int(top.y) - L.oy, int(top.x) - L.ox + 1, int(top.y) - L.oy - 4,
               pal::blue);
}

// ---- The flat ------------------------------------------------------------------------------------

// The player's desk in the flat, against the back-right wall; the player sits at (55, 1) facing it.
void flatDesk(const Layer& L) {
    const double a0 = 51.67, a1 = 56.33, b0 = 2.0, b1 = 5.33;
    L.box(darkWoodBox(a0 + 0.2, a1 - 0.2, b1 - 0.4, b1, 3, kDeskTop - 2));   // back panel
    L.box(woodBox(a0 + 0.1, a0 + 0.5, b0 + 0.1, b0 + 0.5, 0, kDeskTop - 2)); // front-left leg
    L.box(woodBox(a1 - 1.9, a1 - 0.1, b0 + 0.1, b1 - 0.1, 0, kDeskTop - 2)); // drawers
    sidePaintB(L, b0 + 0.1, a1 - 1.9, a1 - 0.1, 0, kDeskTop - 2, [](double u, double v) {
        if (frac(v * 3) < 0.12) return pal::wood4;
        if (u > 0.4 && u < 0.6 && frac(v * 3) > 0.5 && frac(v * 3) < 0.65) return pal::goldShade;
        return kClear;
    });
    L.box(woodBox(a0, a1, b0, b1, kDeskTop - 2, kDeskTop));
    // A small shelf at the wall end with books, the lamp and an ink pot.
    L.box(darkWoodBox(a0 + 0.1, a0 + 1.4, b0 + 1.2, b1, kDeskTop, kDeskTop + 8));
    sidePaintA(L, a0 + 1.4, b0 + 1.3, b1 - 0.1, kDeskTop + 1, kDeskTop + 7, [](double u, double) {
        static const Color books[] = {pal::red, pal::blue, pal::yellow, pal::green, pal::purple};
        return frac(u * 6) < 0.2 ? pal::ink : books[int(u * 6) % 5];
    });
    lamp(L, a0 + 0.8, b0 + 0.6, kDeskTop, false);
    inkPot(L, a1 - 0.8, b1 - 0.8, kDeskTop);
    penCup(L, a1 - 0.6, b0 + 0.7, kDeskTop);
}

// The flat's chair: seen from behind, the player sits on it facing up-right.
void flatChair(const Layer& L) {
    const int x = 212 - L.ox, y = 110 - L.oy;
    // clang-format off
    L.img.pattern(x, y, {
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "......oooooooo..",
        ".....orrrrrrrRo.",
        ".....orrrrrrrRo.",
        ".....orrrrrrRRo.",
        ".....orrrrrrRRo.",
        ".....oRRRRRRRRo.",
        "......oowwwwoo..",
        ".....owwwwwwwwo.",
        ".....oWWWWWWWWo.",
        ".....oo.oo.ooo..",
        "......o..o..o...",
        "......o..o..o...",
        "......o..o..o...",
        ".....oo..o..oo..",
        "................",
    }, [](char c) {
        switch (c) {
        case 'r': return pal::orange;
        case 'R': return pal::orangeShade;
        case 'w': return pal::wood2;
        case 'W': return pal::wood3;
        default: return pal::ink;
        }
    });
    // clang-format on
}

// The bookcase against the back-left wall, its shelves facing down-right.
void flatBookcase(const Layer& L) {
    const double a0 = 50.17, a1 = 52.17, b0 = -4.17, b1 = -0.67, h = 29;
    L.box(woodBox(a0, a1, b0, b1, 0, h));
    sidePaintA(L, a1, b0 + 0.25, b1 - 0.25, 1, h - 1, [](double u, double v) {
        double shelf = frac(v * 3);
        if (shelf < 0.12) return pal::wood4;
        static const Color books[] = {pal::red,    pal::paper, pal::blue, pal::yellow, pal::green,
                                      pal::purple, pal::teal,  pal::pink, pal::orange};
        int row = int(v * 3);
        double w = u * 9 + row * 0.37;
        if (frac(w) < 0.14) return pal::ink;
        if (shelf > 0.86 && int(w) % 4 == 1) return pal::wood3;
        return books[(int(w) + row * 4) % 9];
    });
}

// The futon, on the floor; with `sleeper` the player lies in it.
void futon(const Layer& L, bool sleeper) {
    const double a0 = 57.5, a1 = 60.83, b0 = -14.17, b1 = -5.33;
    L.box({a0, a1, b0, b1, 0, 2, pal::paper, pal::paperShade, pal::paperShade});
    // The pillow at the far end.
    L.box({a0 + 0.6, a1 - 0.6, b1 - 1.7, b1 - 0.3, 2, 3.5, pal::white, pal::grey1, pal::grey1});
    // The quilt.
    double qz = sleeper ? 4.5 : 3.5;
    L.box({a0 + 0.1, a1 - 0.1, b0 + 0.2, b1 - 2.2, 2, qz, pal::sky, pal::skyShade, pal::skyShade});
    topPaint(L, a0 + 0.1, a1 - 0.1, b0 + 0.2, b1 - 2.2, qz, [](double u, double v) {
        if (frac(v * 4) < 0.1 || frac(u * 2 + 0.25) < 0.08) return pal::skyShade;
        return (int(v * 4) + int(u * 2)) % 2 ? pal::white : kClear;
    });
    // The quilt's turned-down edge.
    L.box({a0 + 0.1, a1 - 0.1, b1 - 2.6, b1 - 2.2, 2, qz + 0.5, pal::white, pal::grey1, pal::grey1});
    if (sleeper) {
        // The sleeper's head on the pillow: hair, a closed eye, and a "z".
        Pt h = P((a0 + a1) / 2, b1 - 1.3, 4);
        int hx = int(h.x) - L.ox, hy = int(h.y) - L.oy;
        L.img.ellipse(hx - 4, hy - 4, 9, 7, pal::skin);
        L.img.ellipse(hx - 4, hy - 6, 9, 6, rgb(0x7a4528));
        L.img.set(hx - 4, hy - 4, rgb(0x7a4528));
        L.img.hline(hx - 2, hx - 1, hy - 1, pal::ink);
        L.img.hline(hx + 1, hx + 2, hy - 1, pal::ink);
        L.img.set(hx - 3, hy + 1, pal::blush);
        // The body under the quilt.
        L.box({a0 + 0.7, a1 - 0.7, b0 + 1.8, b1 - 2.7, qz, qz + 2, pal::sky, pal::skyShade, pal::skyShade});
        // Zz.
        L.img.pattern(hx + 4, hy - 13, {"ooo", "..o", ".o.", "ooo"}, [](char) { return pal::blue; });
        L.img.pattern(hx + 8, hy - 16, {"oo", ".o", "oo"}, [](char) { return pal::blue; });
    }
}

// ---- The studio ----------------------------------------------------------------------------------

// The player's desk in the studio; the player sits behind it at (67, 8) facing down-left.
void studioPlayerDesk(const Layer& L) {
    const double a0 = 63.67, a1 = 69.67, b0 = 5.33, b1 = 7.33;
    L.box(darkWoodBox(a0 + 1.5, a1 - 1.5, b0 + 0.1, b0 + 0.4, 2, kDeskTop - 2)); // front panel
    L.box(woodBox(a0 + 0.1, a0 + 1.6, b0 + 0.1, b1 - 0.1, 0, kDeskTop - 2));     // drawers, left
    L.box(woodBox(a1 - 1.6, a1 - 0.1, b0 + 0.1, b1 - 0.1, 0, kDeskTop - 2));     // drawers, right
    for (double a : {a0 + 0.1, a1 - 1.6})
        sidePaintB(L, b0 + 0.1, a, a + 1.5, 0, kDeskTop - 2, [](double u, double v) {
            if (frac(v * 3) < 0.12) return pal::wood4;
            if (u > 0.35 && u < 0.65 && frac(v * 3) > 0.5 && frac(v * 3) < 0.65) return pal::goldShade;
            return kClear;
        });
    L.box(woodBox(a0, a1, b0, b1, kDeskTop - 2, kDeskTop));
    lamp(L, a0 + 0.7, b1 - 0.6, kDeskTop, true);
    paperStack(L, a0 + 0.6, a0 + 2.0, b0 + 0.3, b0 + 1.3, kDeskTop, 3);
    inkPot(L, a1 - 0.7, b0 + 0.6, kDeskTop);
    penCup(L, a1 - 0.5, b1 - 0.6, kDeskTop);
}

// An assistant's desk, sitter at smaller a facing down-right (desks 0 and 2), with the shelf
// that divides it from the desk facing it.
void studioDeskFacingFront(const Layer& L) {
    const double a0 = 63.67, a1 = 66.5, b0 = 0.0, b1 = 4.33;
    L.box(woodBox(a0 + 0.1, a1 - 0.1, b0 + 0.1, b0 + 1.3, 0, kDeskTop - 2)); // drawers
    sidePaintB(L, b0 + 0.1, a0 + 0.1, a1 - 0.1, 0, kDeskTop - 2, [](double u, double v) {
        if (frac(v * 3) < 0.12) return pal::wood4;
        if (u > 0.4 && u < 0.6 && frac(v * 3) > 0.5 && frac(v * 3) < 0.65) return pal::goldShade;
        return kClear;
    });
    L.box(woodBox(a0 + 0.1, a0 + 0.5, b1 - 0.5, b1 - 0.1, 0, kDeskTop - 2)); // far leg
    L.box(woodBox(a0, a1, b0, b1, kDeskTop - 2, kDeskTop));
    // The dividing shelf along the far edge.
    L.box(darkWoodBox(a1 - 0.45, a1, b0 + 0.1, b1 - 0.1, kDeskTop, kDeskTop + 8));
    sidePaintB(L, b0 + 0.1, a1 - 0.45, a1, kDeskTop, kDeskTop + 8, [](double, double) { return kClear; });
    inkPot(L, a0 + 0.6, b1 - 0.7, kDeskTop);
    paperStack(L, a0 + 0.4, a0 + 1.4, b1 - 1.9, b1 - 1.1, kDeskTop, 2);
}

// The desk facing it (desks 1 and 3): sitter at larger a, back to the viewer, facing up-left.
void studioDeskFacingBack(const Layer& L) {
    const double a0 = 66.5, a1 = 70.33, b0 = 0.17, b1 = 4.33;
    L.box(darkWoodBox(a0 + 0.1, a0 + 0.5, b0 + 0.1, b1 - 0.1, 3, kDeskTop - 2)); // modesty panel
    L.box(woodBox(a0 + 0.1, a1 - 0.1, b0 + 0.1, b0 + 1.3, 0, kDeskTop - 2));     // drawers
    sidePaintB(L, b0 + 0.1, a0 + 0.1, a1 - 0.1, 0, kDeskTop - 2, [](double u, double v) {
        if (frac(v * 3) < 0.12) return pal::wood4;
        if (u > 0.4 && u < 0.6 && frac(v * 3) > 0.5 && frac(v * 3) < 0.65) return pal::goldShade;
        return kClear;
    });
    L.box(woodBox(a1 - 0.5, a1 - 0.1, b1 - 0.5, b1 - 0.1, 0, kDeskTop - 2)); // near leg
    L.box(woodBox(a0, a1, b0, b1, kDeskTop - 2, kDeskTop));
    penCup(L, a0 + 0.6, b1 - 0.6, kDeskTop);
    paperStack(L, a0 + 0.5, a0 + 1.5, b0 + 0.4, b0 + 1.3, kDeskTop, 2);
}

using CharRows = std::initializer_list<std::string_view>;

std::function<Color(char)> chairKey(Color fabric, Color fabricShade) {
    return [fabric, fabricShade](char c) {
        switch (c) {
        case 'r':
            return fabric;
        case 'R':
            return fabricShade;
        case 'g':
            return pal::grey3;
        case 'G':
            return pal::grey4;
        default:
            return pal::ink;
        }
    };
}

// Office chair with a high back, seen from the front: the sitter sits in front of its back.
// clang-format off
const CharRows kHighChair = {
    "................",
    "...oooooooo.....",
    "..orrrrrrrRo....",
    "..orrrrrrrRo....",
    "..orrrrrrrRo....",
    "..orrrrrrrRo....",
    "..orrrrrrrRo....",
    "..orrrrrrrRo....",
    "..orrrrrrRRo....",
    "..orrrrrrRRo....",
    "..orrrrrrRRo....",
    "..oRRRRRRRRo....",
    "...oooooooo.....",
    ".....ogGo.......",
    "..oooooooooo....",
    ".orrrrrrrrRRo...",
    ".oRRRRRRRRRRo...",
    "..oooooooooo....",
    ".....ogGo.......",
    ".....ogGo.......",
    ".....ogGo.......",
    "..oooogGoooo....",
    ".oggggggggggo...",
    "..oooooooooo....",
    "..og..og..og....",
    "..oo..oo..oo....",
    "................",
    "................",
};
// Chair seen from behind: its low back covers the sitter's back.
const CharRows kLowChairBack = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oooooooooo..",
    "...orrrrrrrrrRo.",
    "...orrrrrrrrrRo.",
    "...orrrrrrrrRRo.",
    "...oRRRRRRRRRRo.",
    "....oooooooooo..",
    "........ogGo....",
    "...oooooooooooo.",
    "..oggggggggggggo",
    "...oooooogGooo..",
    "........ogGo....",
    ".....oooogGoooo.",
    "....oggggggggggo",
    ".....oooooooooo.",
    ".....og..og..og.",
    ".....oo..oo..oo.",
};
// clang-format on

void chairPattern(const Layer& L, int x, int y, const CharRows& rows, bool mirror, Color fabric,
                  Color shade) {
    L.img.pattern(x - L.ox, y - L.oy, rows, chairKey(fabric, shade), mirror);
}

// ---- Equipment -----------------------------------------------------------------------------------

// Copier: a beige cabinet with a glass lid and a paper tray, 2 x 1.83 cells, anchored at (a0, b0).
void copier(const Layer& L, double a0, double b0) {
    const double a1 = a0 + 2.0, b1 = b0 + 1.83;
    L.box(beigeBox(a0, a1, b0, b1, 0, 15));
    sidePaintB(L, b0, a0, a1, 0, 15, [](double u, double v) {
        if (v < 0.12) return pal::grey4;
        if (frac(v * 2.2) < 0.08) return kBeige3;
        if (u > 0.75 && v > 0.7) return pal::grey3;
        return kClear;
    });
    // Lid, control panel and the paper tray sticking out at the side.
    L.box(greyBox(a0 + 0.1, a1 - 0.1, b0 + 0.1, b1 - 0.1, 15, 17));
    topPaint(L, a0 + 0.1, a1 - 0.1, b0 + 0.1, b1 - 0.1, 17, [](double u, double v) {
        if (u > 0.7) return v > 0.6 ? pal::green : v > 0.3 ? pal::red : pal::grey4;
        return u < 0.62 && v > 0.15 && v < 0.85 ? pal::grey2 : kClear;
    });
    L.box({a1, a1 + 0.6, b0 + 0.3, b1 - 0.3, 9, 10, pal::paper, pal::paperShade, pal::paperShade});
}

// Fax on a small cabinet, 1.5 x 1.15 cells, anchored at (a0, b0).
void fax(const Layer& L, double a0, double b0) {
    const double a1 = a0 + 1.5, b1 = b0 + 1.15;
    L.box(darkWoodBox(a0, a1, b0, b1, 0, 5));
    L.box(beigeBox(a0 + 0.1, a1 - 0.1, b0 + 0.1, b1 - 0.1, 5, 8));
    L.box({a0 + 0.2, a0 + 0.8, b0 + 0.2, b1 - 0.2, 8, 9, pal::grey4, pal::grey5, pal::grey5});
    topPaint(L, a0 + 0.9, a1 - 0.15, b0 + 0.2, b1 - 0.2, 8,
             [](double u, double v) { return (int(u * 3) + int(v * 3)) % 2 ? pal::grey3 : pal::grey1; });
    L.box({a0 + 0.3, a0 + 0.6, b0 + 0.3, b1 - 0.3, 9, 12, pal::paper, pal::paperShade, pal::paperShade});
}

// Computer desk (4 x 4.67 cells at (a0, b0)) with the computer box under it and a keyboard.
void computerDesk(const Layer& L, double a0, double b0) {
    const double a1 = a0 + 4.0, b1 = b0 + 4.67;
    L.box(greyBox(a0 + 0.1, a0 + 0.4, b0 + 0.1, b0 + 0.4, 0, kDeskTop - 2));
    L.box(greyBox(a1 - 0.4, a1 - 0.1, b1 - 0.4, b1 - 0.1, 0, kDeskTop - 2));
    L.box(greyBox(a1 - 0.4, a1 - 0.1, b0 + 0.1, b0 + 0.4, 0, kDeskTop - 2));
    // The computer box under the desk, its front facing down-left.
    L.box(beigeBox(a1 - 1.6, a1 - 0.5, b0 + 0.5, b0 + 2.6, 0, 10));
    sidePaintB(L, b0 + 0.5, a1 - 1.6, a1 - 0.5, 0, 10, [](double u, double v) {
        if (v > 0.75 && v < 0.85 && u > 0.2 && u < 0.8) return pal::grey4;
        if (v > 0.55 && v < 0.65 && u > 0.2 && u < 0.8) return pal::grey4;
        if (v > 0.25 && v < 0.4 && u > 0.65 && u < 0.85) return pal::green;
        return kClear;
    });
    L.box({a0, a1, b0, b1, kDeskTop - 2, kDeskTop, pal::grey1, pal::grey2, pal::grey3});
    // Keyboard and mouse in front of the screen.
    L.box({a0 + 0.7, a0 + 2.9, b0 + 0.5, b0 + 1.4, kDeskTop, kDeskTop + 1, kBeige1, kBeige2, kBeige3});
    topPaint(L, a0 + 0.8, a0 + 2.8, b0 + 0.6, b0 + 1.3, kDeskTop + 1,
             [](double u, double v) { return (int(u * 8) + int(v * 3)) % 2 ? kBeige3 : kClear; });
    L.box({a0 + 3.2, a0 + 3.6, b0 + 0.7, b0 + 1.1, kDeskTop, kDeskTop + 1, kBeige1, kBeige2, kBeige3});
}

// A monitor whose screen faces down-left (the side b = b0).
void monitor(const Layer& L, double a0, double a1, double b0, double b1, double z0, double z1) {
    double am = (a0 + a1) / 2, bm = (b0 + b1) / 2;
    L.box(beigeBox(am - 0.4, am + 0.4, bm - 0.3, bm + 0.3, z0, z0 + 2));
    L.box(beigeBox(a0, a1, b0, b1, z0 + 2, z1));
    sidePaintB(L, b0, a0, a1, z0 + 2, z1, [](double u, double v) {
        if (u < 0.1 || u > 0.9 || v < 0.14 || v > 0.88) return kClear;
        if (v > 0.66 && u < 0.5) return pal::white;
        if (u > 0.55 && u < 0.8 && v > 0.3 && v < 0.6) return pal::yellow;
        return v > 0.5 ? pal::skyShade : pal::blue;
    });
}

// A flat-bed scanner lying on a desk.
void scanner(const Layer& L, double a0, double a1, double b0, double b1, double z, bool lidOpen = false) {
    L.box({a0, a1, b0, b1, z, z + 2, pal::grey1, pal::grey2, pal::grey3});
    sidePaintB(L, b0, a0, a1, z, z + 2, [](double u, double) { return u > 0.8 ? pal::green : kClear; });
    if (!lidOpen) {
        L.box({a0 + 0.1, a1 - 0.1, b0 + 0.1, b1 - 0.1, z + 2, z + 3, kBeige1, kBeige2, kBeige3});
        topPaint(L, a0 + 0.1, a1 - 0.1, b0 + 0.1, b1 - 0.1, z + 3,
                 [](double u, double) { return u > 0.8 ? pal::grey3 : kClear; });
        return;
    }
    // The glass with a page on it, and the lid raised at the back.
    topPaint(L, a0 + 0.15, a1 - 0.15, b0 + 0.15, b1 - 0.15, z + 2, [](double u, double v) {
        return u > 0.2 && u < 0.75 && v > 0.2 && v < 0.8 ? pal::paper : pal::skyShade;
    });
    const double h = (b1 - b0) * 7;
    L.quad(P(a0, b1, z + 2), P(a1, b1, z + 2), P(a1, b1 - 0.2, z + 2 + h), P(a0, b1 - 0.2, z + 2 + h),
           kBeige2);
    L.quad(P(a0 + 0.1, b1 - 0.02, z + 3), P(a1 - 0.1, b1 - 0.02, z + 3), P(a1 - 0.1, b1 - 0.2, z + 1 + h),
           P(a0 + 0.1, b1 - 0.2, z + 1 + h), pal::white);
}

// A printer on a little stand, 1.8 x 2 cells at (a0, b0).
void printer(const Layer& L, double a0, double b0) {
    const double a1 = a0 + 1.8, b1 = b0 + 2.0;
    L.box(greyBox(a0 + 0.1, a0 + 0.3, b0 + 0.1, b0 + 0.3, 0, 7));
    L.box(greyBox(a1 - 0.3, a1 - 0.1, b0 + 0.1, b0 + 0.3, 0, 7));
    L.box(greyBox(a1 - 0.3, a1 - 0.1, b1 - 0.3, b1 - 0.1, 0, 7));
    L.box({a0, a1, b0, b1, 7, 8, pal::grey2, pal::grey3, pal::grey4});
    L.box(beigeBox(a0 + 0.1, a1 - 0.1, b0 + 0.1, b1 - 0.1, 8, 13));
    // The output slot and a printed page at the front, blank paper in the feeder at the back.
    sidePaintB(L, b0 + 0.1, a0 + 0.1, a1 - 0.1, 8, 13, [](double u, double v) {
        return u > 0.15 && u < 0.85 && v > 0.3 && v < 0.45 ? pal::grey4 : kClear;
    });
    L.box({a0 + 0.4, a1 - 0.4, b0 - 0.3, b0 + 0.5, 10, 10.8, pal::paper, pal::paperShade, pal::paperShade});
    topPaint(L, a0 + 0.5, a1 - 0.5, b0 - 0.2, b0 + 0.4, 10.8,
             [](double u, double) { return std::fmod(u * 4, 1.0) < 0.35 ? pal::grey3 : kClear; });
    L.box({a0 + 0.3, a1 - 0.3, b1 - 0.5, b1 - 0.2, 13, 17, pal::paper, pal::paperShade, pal::paperShade});
    sidePaintA(L, a1 - 0.1, b0 + 0.1, b1 - 0.1, 8, 13,
               [](double u, double v) { return u < 0.25 && v > 0.5 && v < 0.7 ? pal::green : kClear; });
}

// ---- Work effects on the desks -------------------------------------------------------------------

// The manuscript sheet on a desk (a0..a1 x b0..b1 at desk height) with `stage` of 0..3 of the work:
// the player draws pencil lines, inks them and finishes; an assistant lays screen tone and erases.
void manuscript(const Layer& L, double a0, double a1, double b0, double b1, int stage, bool assistant) {
    const double z = kDeskTop;
    topPaint(L, a0, a1, b0, b1, z, [&](double u, double v) {
        // Panels of the page: two rows of frames.
        bool border = u < 0.08 || u > 0.92 || v < 0.08 || v > 0.92 || std::fabs(u - 0.5) < 0.05 ||
                      (u > 0.5 && std::fabs(v - 0.45) < 0.05);
        if (border) return pal::paperShade;
        if (!assistant) {
            bool sketch = (u < 0.5 && std::fabs(v - 0.3 - u) < 0.09) || (u > 0.5 && v < 0.45 && v > 0.2);
            if (stage >= 1 && sketch) return stage >= 2 ? pal::ink : pal::grey2;
            if (stage >= 3 && u > 0.5 && v > 0.5) return pal::grey3;
        } else {
            bool tone = u < 0.5 ? v > 0.55 : v < 0.45;
            if (stage >= 1 && tone && (int(u * 20) + int(v * 20)) % 2) return pal::grey2;
            if (stage >= 2 && u > 0.5 && v > 0.55 && v < 0.8) return pal::ink;
        }
        return pal::paper;
    });
    if (!assistant && stage == 3) {
        Pt s = P(a0 + 0.1, b1 - 0.2, z);
        int x = int(s.x) - L.ox, y = int(s.y) - L.oy;
        L.img.set(x + 1, y - 3, pal::yellow);
        L.img.set(x, y - 2, pal::yellow);
        L.img.set(x + 2, y - 2, pal::yellow);
        L.img.set(x + 1, y - 1, pal::yellow);
        L.img.set(x + 1, y - 2, pal::white);
    }
    if (assistant && stage == 3) {
        // Eraser crumbs beside the sheet.
        Pt s = P(a1 + 0.1, b0 + 0.2, z);
        int x = int(s.x) - L.ox, y = int(s.y) - L.oy;
        L.img.set(x - 1, y - 1, pal::pink);
        L.img.set(x + 1, y, pal::grey2);
        L.img.set(x - 2, y + 1, pal::grey2);
    }
}

} // namespace

void drawEquipment(const iso::Layer& L, int row) {
    switch (row) {
    case 0:
        copier(L, 57.17, 9.17);
        break;
    case 1:
        fax(L, 71.0, 9.83);
        break;
    case 2:
        computerDesk(L, 56.0, -3.0);
        monitor(L, 56.5, 58.5, -1.0, 0.5, kDeskTop, 28);
        break;
    case 3:
        scanner(L, 57.2, 58.8, 0.0, 1.6, 0, true);
        break;
    default:
        printer(L, 57.0, -5.2);
        break;
    }
}

std::vector<SheetPiece> furniturePieces() {
    std::vector<SheetPiece> out;
    auto add = [&](sheet::Rect r, int house, int x, int y, PieceDrawer fn) {
        out.push_back({r, house, x, y, fn});
    };

    add(sheet::kFlatDesk, 0, 210, 86, flatDesk);
    add(sheet::kFlatChair, 0, 212, 110, flatChair);
    add(sheet::kFlatBookcase, 0, 164, 94, flatBookcase);
    add(sheet::kBedEmpty, 0, 148, 156, [](const Layer& L) { futon(L, false); });
    add(sheet::kBedAsleep, 0, 148, 156, [](const Layer& L) { futon(L, true); });

    add(sheet::kStudioPlayerDesk, 1, 302, 116, studioPlayerDesk);
    add(sheet::kStudioPlayerChair, 1, 332, 116, [](const Layer& L) {
        chairPattern(L, 332, 116, kHighChair, true, pal::navy, mix(pal::navy, pal::ink, 100));
    });
    add(sheet::kStudioDeskFacingFront, 1, 268, 124, studioDeskFacingFront);
    add(sheet::kStudioChairFacingFront, 1, 268, 124,
        [](const Layer& L) { chairPattern(L, 268, 124, kHighChair, false, pal::green, pal::greenShade); });
    add(sheet::kStudioDeskFacingBack, 1, 288, 134, studioDeskFacingBack);
    add(sheet::kStudioChairFacingBack, 1, 320, 158,
        [](const Layer& L) { chairPattern(L, 320, 158, kLowChairBack, true, pal::green, pal::greenShade); });

    for (int f = 0; f < sheet::kDeskFxFrames; ++f) {
        sheet::Rect pr = sheet::DeskFxFrame(sheet::kPlayerDeskFx, f);
        add(pr, 0, 226, 101, [f](const Layer& L) { manuscript(L, 53.5, 54.5, 3.83, 5.0, f, false); });
        sheet::Rect ar = sheet::DeskFxFrame(sheet::kAssistantDeskFx, f);
        add(ar, 1, 281, 139, [f](const Layer& L) { manuscript(L, 63.83, 64.83, 1.67, 2.5, f, true); });
    }

    add(sheet::kFlatCopier, 0, 244, 143, [](const Layer& L) { copier(L, 63.0, -3.67); });
    add(sheet::kStudioCopier, 1, 286, 86, [](const Layer& L) { copier(L, 57.17, 9.17); });
    add(sheet::kFlatFax, 0, 194, 107, [](const Layer& L) { fax(L, 50.5, 0.6); });
    add(sheet::kStudioFax, 1, 373, 138, [](const Layer& L) { fax(L, 71.0, 9.83); });
    add(sheet::kFlatComputerDesk, 0, 244, 113, [](const Layer& L) { computerDesk(L, 58.0, 1.33); });
    add(sheet::kStudioComputerDesk, 1, 206, 120, [](const Layer& L) { computerDesk(L, 56.0, -3.0); });
    add(sheet::kFlatMonitor, 0, 246, 98,
        [](const Layer& L) { monitor(L, 58.6, 61.0, 3.33, 3.93, kDeskTop, 30); });
    add(sheet::kStudioMonitor, 1, 212, 112,
        [](const Layer& L) { monitor(L, 56.5, 58.5, -1.0, 0.5, kDeskTop, 28); });
    add(sheet::kFlatScanner, 0, 268, 120, [](const Layer& L) { scanner(L, 60.6, 62.0, 3.4, 5.2, kDeskTop); });
    add(sheet::kStudioScanner, 1, 230, 118,
        [](const Layer& L) { scanner(L, 57.2, 58.8, 0.0, 1.6, kDeskTop); });
    add(sheet::kFlatPrinter, 0, 278, 130, [](const Layer& L) { printer(L, 62.8, 2.3); });
    add(sheet::kStudioPrinter, 1, 198, 136, [](const Layer& L) { printer(L, 57.0, -5.2); });
    return out;
}

} // namespace art
