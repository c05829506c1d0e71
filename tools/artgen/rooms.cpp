// The room pictures: the flat (tatami, one window), the studio (wooden floor, bookcases, a stair
// going down) and the unused third dwelling. Each is an iso-ish room seen from the front corner,
// its two front walls cut down to a low rim so that the figures stay in view.
#include <cmath>

#include "artwork.h"
#include "palette.h"
#include "studio_art.h"

namespace art {

namespace {

using iso::floorPaint;
using iso::wallPaintA;
using iso::wallPaintB;

using iso::Box;
using iso::Layer;
using iso::P;

constexpr double kWallThickness = 1.0;

// 4 x 4 ordered dither threshold, 0..15.
int bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return m[y & 3][x & 3];
}

// The dark around the room: a soft vertical fade.
void paintNight(Image& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            int level = 16 * y / std::max(1, img.height());
            img.set(x, y, bayer(x, y) < level ? pal::nightLo : pal::night);
        }
}

double frac(double v) {
    return v - std::floor(v);
}

// A window in the wall a = a: frame, sky, a cloud, curtains.
void windowA(const Layer& L, double a, double b0, double b1, double z0, double z1, Color curtain) {
    wallPaintA(L, a, b0, b1, z0, z1, [&](double b, double z) {
        double mb = std::min(b - b0, b1 - b), mz = std::min(z - z0, z1 - z);
        if (mb < 0.5 || mz < 2.5) return pal::wood3;
        if (std::fabs(b - (b0 + b1) / 2) < 0.25) return pal::wood3;
        if (mb < 1.1 && b < (b0 + b1) / 2)
            return z > z1 - 6 || mb > 0.8 ? curtain : mix(curtain, pal::ink, 40);
        if (mb < 1.1) return z > z1 - 6 || mb > 0.8 ? curtain : mix(curtain, pal::ink, 40);
        double cx = b0 + (b1 - b0) * 0.3, cz = z0 + (z1 - z0) * 0.62;
        double d1 = (b - cx) * (b - cx) * 9 + (z - cz) * (z - cz);
        double d2 = (b - cx - 0.9) * (b - cx - 0.9) * 9 + (z - cz - 2) * (z - cz - 2);
        if (d1 < 9 || d2 < 12) return pal::white;
        return z > z0 + (z1 - z0) * 0.45 ? pal::sky : mix(pal::sky, pal::skyShade, 160);
    });
    // The sill.
    L.box({a, a + 0.5, b0 - 0.2, b1 + 0.2, z0 - 2, z0, pal::wood1, pal::wood2, pal::wood3});
}

// A window in the wall b = b.
void windowB(const Layer& L, double b, double a0, double a1, double z0, double z1, Color curtain) {
    wallPaintB(L, b, a0, a1, z0, z1, [&](double a, double z) {
        double ma = std::min(a - a0, a1 - a), mz = std::min(z - z0, z1 - z);
        if (ma < 0.5 || mz < 2.5) return pal::wood3;
        if (std::fabs(a - (a0 + a1) / 2) < 0.25) return pal::wood3;
        if (ma < 1.1) return z > z1 - 6 || ma > 0.8 ? curtain : mix(curtain, pal::ink, 40);
        return z > z0 + (z1 - z0) * 0.45 ? pal::sky : mix(pal::sky, pal::skyShade, 160);
    });
    L.box({a0 - 0.2, a1 + 0.2, b - 0.5, b, z0 - 2, z0, pal::wood1, pal::wood2, pal::wood3});
}

// A framed picture hanging on the wall a = a.
void frameA(const Layer& L, double a, double b0, double b1, double z0, double z1, Color inner, Color accent) {
    wallPaintA(L, a, b0, b1, z0, z1, [&](double b, double z) {
        double mb = std::min(b - b0, b1 - b), mz = std::min(z - z0, z1 - z);
        if (mb < 0.35 || mz < 1.5) return pal::wood4;
        double u = (b - b0) / (b1 - b0), v = (z - z0) / (z1 - z0);
        if (std::fabs(u - 0.5) < 0.22 && std::fabs(v - 0.55) < 0.25) return accent;
        return inner;
    });
}

// A poster or board on the wall b = b, drawn by a rule of (u, v) in 0..1 from its bottom-left.
void posterB(const Layer& L, double b, double a0, double a1, double z0, double z1,
             const std::function<Color(double, double)>& rule) {
    wallPaintB(L, b, a0, a1, z0, z1,
               [&](double a, double z) { return rule((a - a0) / (a1 - a0), (z - z0) / (z1 - z0)); });
}

// A round wall clock on the wall a = a.
void clockA(const Layer& L, double a, double b, double z) {
    wallPaintA(L, a, b - 1.5, b + 1.5, z - 5, z + 5, [&](double bb, double zz) {
        double dx = (bb - b) * 6, dz = zz - z; // in pixels, roughly
        double d = std::sqrt(dx * dx * 0.8 + dz * dz);
        if (d > 5.2) return kClear;
        if (d > 4.2) return pal::wood3;
        if ((std::fabs(dx) < 0.7 && dz > -0.5 && dz < 3.5) || (std::fabs(dz) < 0.6 && dx > -0.5 && dx < 3))
            return pal::ink;
        return pal::paper;
    });
}

// The two back walls with their thickness, and the baseboards.
void backWalls(const Layer& L, const Dwelling& d, Color left, Color right, Color shade) {
    const double t = kWallThickness;
    L.box({d.a0 - t, d.a1, d.b1, d.b1 + t, 0, kWallHeight, pal::wallTop, right, shade});
    L.box({d.a0 - t, d.a0, d.b0, d.b1 + t, 0, kWallHeight, pal::wallTop, shade, left});
    // The rim along the wall tops.
    L.line(P(d.a0 - t, d.b0, kWallHeight), P(d.a0 - t, d.b1 + t, kWallHeight),
           mix(pal::wallTop, pal::ink, 60));
    L.line(P(d.a0 - t, d.b1 + t, kWallHeight), P(d.a1, d.b1 + t, kWallHeight),
           mix(pal::wallTop, pal::ink, 60));
    L.wallA(d.a0, d.b0, d.b1, 0, 4, pal::wood3);
    L.wallB(d.b1, d.a0, d.a1, 0, 4, pal::wood4);
}

// The cut-down front walls. The studio's has a gap at a = gap0..gap1 for the stairs.
void frontWalls(const Layer& L, const Dwelling& d, double gap0, double gap1) {
    const double t = kWallThickness, h = kFrontWallHeight;
    Color top = pal::wallTop, outer = mix(pal::wallFlat2, pal::ink, 60),
          end = mix(pal::wallFlat2, pal::ink, 110);
    L.box({d.a1, d.a1 + t, d.b0 - t, d.b1 + t, 0, h, top, outer, end});
    if (gap1 > gap0) {
        L.box({d.a0 - t, gap0, d.b0 - t, d.b0, 0, h, top, outer, end});
        L.box({gap1, d.a1 + t, d.b0 - t, d.b0, 0, h, top, outer, end});
    } else {
        L.box({d.a0 - t, d.a1 + t, d.b0 - t, d.b0, 0, h, top, outer, end});
    }
    // A darker line along the rim's inner edge.
    Color rim = mix(pal::wallTop, pal::ink, 50);
    L.line(P(d.a1, d.b0, h), P(d.a1, d.b1 + t, h), rim);
}

Image roomBase(const Dwelling& d, Image& interior) {
    Image img(d.width, d.height);
    paintNight(img);
    interior = Image(d.width, d.height);
    Layer I{interior, 0, 0};
    const double t = kWallThickness;
    // Everything that stands behind the figures: walls with their rim, and the floor.
    I.box({d.a0 - t, d.a1, d.b1, d.b1 + t, 0, kWallHeight, pal::white, pal::white, pal::white});
    I.box({d.a0 - t, d.a0, d.b0, d.b1 + t, 0, kWallHeight, pal::white, pal::white, pal::white});
    I.floorRect(d.a0, d.a1, d.b0, d.b1, 0, pal::white);
    return img;
}

// The flat: tatami, cream walls, one window, a television and a clock.
Image flatRoom(Image* front, Image* shape) {
    const Dwelling& d = kFlat;
    Image interior;
    Image img = roomBase(d, interior);
    Layer L{img, 0, 0};
    backWalls(L, d, pal::wallFlat1, pal::wallFlat2, mix(pal::wallFlat2, pal::ink, 90));
    // Wallpaper: faint vertical stripes.
    wallPaintA(L, d.a0, d.b0, d.b1, 5, kWallHeight, [&](double b, double) {
        return frac((b - d.b0) / 2.0) < 0.12 ? mix(pal::wallFlat1, pal::wallFlat2, 110) : kClear;
    });
    wallPaintB(L, d.b1, d.a0, d.a1, 5, kWallHeight, [&](double a, double) {
        return frac((a - d.a0) / 2.0) < 0.12 ? mix(pal::wallFlat2, pal::ink, 20) : kClear;
    });
    // Tatami: mats of 4 x 8 cells, rows along a, every other row shifted by half a mat.
    floorPaint(L, d.a0, d.a1, d.b0, d.b1, 0, [&](double a, double b, int, int) {
        double u = a - d.a0, v = d.b1 - b;
        int row = int(std::floor(u / 4));
        double vv = v + (row % 2 ? 4 : 0);
        double fu = frac(u / 4) * 4, fv = frac(vv / 8) * 8;
        if (fu < 0.34 || fu > 3.66) return pal::tatamiEdge;    // the cloth edges along the mat
        if (fv < 0.18) return mix(pal::tatami2, pal::ink, 50); // the joint at the mat's end
        bool line = frac(u * 2) < 0.22;
        Color base = (row % 2) ? pal::tatami1 : mix(pal::tatami1, pal::tatami2, 70);
        return line ? pal::tatami2 : base;
    });
    // The window over the television, with curtains.
    windowA(L, d.a0, -14.5, -7.5, 30, 64, pal::orange);
    // Clock and a picture.
    clockA(L, d.a0, -2.5, 58);
    frameA(L, d.a0, 1.5, 5.0, 40, 58, pal::sky, pal::leaf);
    // A calendar above the desk and a poster over the computer corner.
    posterB(L, d.b1, 52.5, 55.0, 38, 60, [](double u, double v) {
        if (v > 0.78) return pal::red;
        if (u < 0.08 || u > 0.92 || v < 0.05) return pal::paper;
        int cx = int(u * 7), cy = int(v * 6);
        return (cx + cy) % 2 ? pal::paper : pal::paperShade;
    });
    posterB(L, d.b1, 58.0, 61.5, 32, 62, [](double u, double v) {
        if (u < 0.06 || u > 0.94 || v < 0.04 || v > 0.96) return pal::paper;
        double dx = u - 0.5, dy = v - 0.55;
        if (dx * dx + dy * dy * 0.6 < 0.05) return pal::yellow;
        if (v > 0.85) return pal::red;
        return v > 0.3 ? pal::skyShade : pal::blue;
    });
    // A small television on the floor under the window, and a floor cushion before it.
    L.box({d.a0 + 0.2, d.a0 + 2.6, -12.6, -9.4, 0, 4, pal::wood2, pal::wood3, pal::wood3});
    L.box({d.a0 + 0.4, d.a0 + 2.4, -12.4, -9.6, 4, 15, pal::grey2, pal::grey3, pal::grey3});
    L.wallA(d.a0 + 2.4, -12.0, -10.4, 6, 13, pal::grey5);
    L.wallA(d.a0 + 2.4, -11.8, -10.9, 7, 12, mix(pal::skyShade, pal::grey5, 100));
    L.line(P(d.a0 + 1.2, -11.2, 15), P(d.a0 + 0.6, -12.2, 22), pal::grey4);
    L.line(P(d.a0 + 1.2, -10.8, 15), P(d.a0 + 1.6, -9.6, 21), pal::grey4);
    L.box({53.2, 55.2, -12.2, -10.0, 0, 2, pal::orange, pal::orangeShade, pal::orangeShade});

    Image frontLayer(d.width, d.height);
    Layer F{frontLayer, 0, 0};
    frontWalls(F, d, 0, 0);
    // A potted plant on the front corner.
    F.box({d.a1 - 0.2, d.a1 + 1.0, d.b0 - 1.2, d.b0, kFrontWallHeight, kFrontWallHeight + 5, pal::orange,
           pal::orangeShade, mix(pal::orangeShade, pal::ink, 60)});
    for (int k = 0; k < 7; ++k) {
        iso::Pt base = P(d.a1 + 0.4, d.b0 - 0.6, kFrontWallHeight + 5);
        int dx = (k * 5) % 7 - 3, dy = 2 + (k * 3) % 5;
        frontLayer.line(int(base.x), int(base.y), int(base.x) + dx, int(base.y) - dy - 3,
                        k % 2 ? pal::leaf : pal::leafShade);
    }
    img.draw(frontLayer, 0, 0);
    if (shape) {
        *shape = interior;
        shape->draw(frontLayer, 0, 0);
    }
    if (front) {
        *front = Image(d.width, d.height);
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                if (frontLayer.opaqueAt(x, y) || !interior.opaqueAt(x, y)) front->set(x, y, img.at(x, y));
    }
    return img;
}

// The studio: wooden floor, light walls with wainscot, windows, bookcases, a board, a rug, a sofa,
// and the stairs going down through the front wall.
Image studioRoom(Image* front, Image* shape) {
    const Dwelling& d = kStudio;
    Image interior;
    Image img = roomBase(d, interior);
    Layer L{img, 0, 0};
    backWalls(L, d, pal::wallStudio1, pal::wallStudio2, mix(pal::wallStudio2, pal::ink, 90));
    // Wainscot: the lower part of the walls in wood panels.
    wallPaintA(L, d.a0, d.b0, d.b1, 4, 24, [&](double b, double z) {
        if (z > 22) return pal::wood2;
        return frac((b - d.b0) / 2.5) < 0.1 ? pal::wood3 : pal::wood1;
    });
    wallPaintB(L, d.b1, d.a0, d.a1, 4, 24, [&](double a, double z) {
        if (z > 22) return pal::wood3;
        return frac((a - d.a0) / 2.5) < 0.1 ? pal::wood4 : pal::wood2;
    });
    // Floor boards along a, 1.5 cells wide, joints staggered.
    floorPaint(L, d.a0, d.a1, d.b0, d.b1, 0, [&](double a, double b, int, int) {
        double v = (d.b1 - b) / 1.5;
        int plank = int(std::floor(v));
        if (frac(v) < 0.14) return pal::floor3;
        double u = (a - d.a0 + plank * 3.7) / 9.0;
        if (frac(u) < 0.035) return pal::floor3;
        return plank % 3 == 0   ? pal::floor1
               : plank % 3 == 1 ? mix(pal::floor1, pal::floor2, 120)
                                : pal::floor2;
    });
    // A rug under the desks.
    floorPaint(L, 61.0, 74.0, -7.0, 5.7, 0, [&](double a, double b, int, int) {
        double m = std::min({a - 61.0, 74.0 - a, b + 7.0, 5.7 - b});
        if (m < 0.5) return pal::teal;
        if (m < 0.8) return pal::paper;
        return frac((a + b) / 3) < 0.5 ? mix(pal::teal, pal::paper, 150) : mix(pal::teal, pal::paper, 110);
    });
    // Windows over the sofa and over the bed.
    windowA(L, d.a0, -9.5, -4.5, 32, 64, pal::green);
    windowA(L, d.a0, -1.5, 4.5, 32, 64, pal::green);
    clockA(L, d.a0, 8.5, 60);
    // The schedule board above the player's desk.
    posterB(L, d.b1, 62.0, 70.0, 34, 62, [](double u, double v) {
        if (u < 0.03 || u > 0.97 || v < 0.06 || v > 0.94) return pal::grey3;
        if (v > 0.8) return mix(pal::white, pal::grey1, 100);
        int col = int(u * 6);
        double row = v * 5;
        if (frac(row) < 0.12) return pal::grey1;
        if (col == int(row * 1.3) % 6 && frac(u * 6) < 0.7) return col % 2 ? pal::red : pal::blue;
        return pal::white;
    });
    // A manga poster by the stairs side.
    posterB(L, d.b1, 71.5, 74.0, 30, 60, [](double u, double v) {
        if (u < 0.08 || u > 0.92 || v < 0.05 || v > 0.95) return pal::paper;
        double dx = u - 0.5, dy = v - 0.6;
        if (dx * dx * 1.5 + dy * dy < 0.03) return pal::skin;
        if (v > 0.55 && v < 0.8) return pal::ink;
        return v > 0.35 ? pal::pink : pal::purple;
    });
    // A tall plant in the right corner, beside the fax's place.
    L.box({d.a1 - 1.5, d.a1 - 0.3, d.b1 - 1.3, d.b1 - 0.1, 0, 7, pal::orange, pal::orangeShade,
           pal::orangeShade});
    {
        iso::Pt base = P(d.a1 - 0.9, d.b1 - 0.7, 7);
        for (int k = 0; k < 11; ++k) {
            int dx = (k * 7) % 11 - 5, dy = 8 + (k * 5) % 13;
            img.line(int(base.x), int(base.y), int(base.x) + dx, int(base.y) - dy,
                     k % 2 ? pal::leaf : pal::leafShade);
            img.set(int(base.x) + dx, int(base.y) - dy - 1, pal::leaf);
        }
    }

    // Bookcases against the back-right wall.
    for (double a = 51.0; a < 57.0; a += 3.0) {
        L.box({a, a + 2.8, d.b1 - 1.6, d.b1, 0, 44, pal::wood2, pal::wood3, pal::wood3});
        wallPaintB(L, d.b1 - 1.6, a + 0.3, a + 2.5, 2, 42, [&](double aa, double z) {
            double shelf = frac((z - 2) / 10);
            if (shelf < 0.18) return pal::wood4;
            int book = int((aa - a) * 4 + std::floor((z - 2) / 10) * 3);
            static const Color books[] = {pal::red,   pal::blue,   pal::yellow, pal::green,
                                          pal::paper, pal::purple, pal::orange, pal::teal};
            if (frac((aa - a) * 4) < 0.15) return pal::ink;
            if (shelf > 0.85 && book % 3 == 0) return pal::wood4;
            return books[book % 8];
        });
    }
    // A sofa and a low table in the corner by the front window.
    L.box({d.a0, d.a0 + 2.4, -10.2, -5.0, 0, 7, pal::teal, pal::tealShade, pal::tealShade});
    L.box({d.a0, d.a0 + 0.8, -10.2, -5.0, 7, 16, pal::teal, pal::tealShade, pal::tealShade});
    L.box({d.a0, d.a0 + 2.4, -10.6, -10.2, 0, 11, pal::teal, pal::tealShade, pal::tealShade});
    L.box({d.a0 + 3.4, d.a0 + 5.6, -9.0, -6.2, 0, 6, pal::wood1, pal::wood2, pal::wood3});
    L.box({d.a0 + 4.0, d.a0 + 4.8, -8.2, -7.4, 6, 8, pal::paper, pal::paperShade, pal::paperShade});
    // Front walls, the door gap and the stairs going down beyond it.
    const double gap0 = 63.0, gap1 = 67.0;
    Image frontLayer(d.width, d.height);
    Layer F{frontLayer, 0, 0};
    const double t = kWallThickness;
    Color stairTop = mix(pal::floor1, pal::night, 30), stairFront = mix(pal::floor3, pal::night, 60);
    for (int k = 5; k >= 0; --k) {
        double bTop = d.b0 - t - k, z = -4.0 * (k + 1);
        int fade = 36 * k;
        auto dim = [&](Color c) { return mix(c, pal::night, fade); };
        // The tread and, on both sides, the stringers that carry it.
        F.box({gap0, gap1, bTop - 1, bTop, z - 4, z, dim(stairTop), dim(stairFront), dim(stairFront)});
        F.box({gap0 - 0.5, gap0, bTop - 1, bTop, z - 4, z + 3, dim(pal::wood3), dim(pal::wood4),
               dim(pal::wood3)});
        F.box({gap1, gap1 + 0.5, bTop - 1, bTop, z - 4, z + 3, dim(pal::wood2), dim(pal::wood4),
               dim(pal::wood3)});
    }
    frontWalls(F, d, gap0, gap1);
    // Door posts either side of the gap.
    F.box({gap0 - 0.6, gap0, d.b0 - t, d.b0, 0, 22, pal::wood1, pal::wood2, pal::wood3});
    F.box({gap1, gap1 + 0.6, d.b0 - t, d.b0, 0, 22, pal::wood1, pal::wood2, pal::wood3});
    // A mat inside the door.
    floorPaint(L, gap0 + 0.4, gap1 - 0.4, d.b0 + 0.2, d.b0 + 2.4, 0,
               [](double, double, int x, int y) { return (x / 2 + y) % 3 ? pal::redShade : pal::red; });
    img.draw(frontLayer, 0, 0);
    if (shape) {
        *shape = interior;
        shape->draw(frontLayer, 0, 0);
    }
    if (front) {
        *front = Image(d.width, d.height);
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                if (frontLayer.opaqueAt(x, y) || !interior.opaqueAt(x, y)) front->set(x, y, img.at(x, y));
    }
    return img;
}

} // namespace

Image drawRoom(int house, Image* front, Image* shape) {
    return house == 0 ? flatRoom(front, shape) : studioRoom(front, shape);
}

Image drawFlatRoom() {
    return flatRoom(nullptr, nullptr);
}
Image drawStudioRoom() {
    return studioRoom(nullptr, nullptr);
}

// The third dwelling (a house level the game never reaches): the flat's shape, new and unfurnished.
Image drawSpareRoom() {
    const Dwelling& d = kFlat;
    Image interior;
    Image img = roomBase(d, interior);
    Layer L{img, 0, 0};
    backWalls(L, d, pal::wallStudio1, pal::wallStudio2, mix(pal::wallStudio2, pal::ink, 90));
    floorPaint(L, d.a0, d.a1, d.b0, d.b1, 0, [&](double a, double b, int, int) {
        bool dark = (int(std::floor((a - d.a0) / 2)) + int(std::floor((d.b1 - b) / 2))) % 2;
        return dark ? pal::floor2 : pal::floor1;
    });
    windowA(L, d.a0, -12.0, -4.0, 30, 64, pal::sky);
    windowB(L, d.b1, 55.0, 62.0, 30, 64, pal::sky);
    Layer F{img, 0, 0};
    frontWalls(F, d, 0, 0);
    return img;
}

} // namespace art
