#pragma once
// The studio's floor grid as the figures walk it, and boxes drawn on it.
//
// A figure standing on grid point (a, b) has its feet at scene pixel P(a, b): a step along a moves
// (+6, +3) (down-right), a step along b moves (+6, -3) (up-right). The figures' cells (cx, cy) are
// a = (cx + cy) / 2, b = (cx - cy) / 2. Heights z go straight up the screen.
#include <functional>
#include <vector>

#include "image.h"

namespace art::iso {

struct Pt {
    double x, y;
};

inline Pt P(double a, double b, double z = 0) {
    return {6 * (a + b) - 112, 3 * (a - b) - 29 - z};
}

// Grid point under scene pixel (x, y) at height z.
inline void grid(double x, double y, double z, double& a, double& b) {
    double s = (x + 112) / 6, d = (y + 29 + z) / 3;
    a = (s + d) / 2;
    b = (s - d) / 2;
}

// An upright box on the grid: its top, the side facing down-left (b = b0) and the side facing
// down-right (a = a1) are what the viewer sees.
struct Box {
    double a0, a1, b0, b1, z0, z1;
    Color top, left, right;
};

// Scene-positioned drawing: image pixel (i, j) shows scene pixel (i + ox, j + oy).
struct Layer {
    Image& img;
    int ox = 0, oy = 0;
    double scale = 1; // image pixels per scene pixel, for enlarged drawings

    // The scene point at the centre of image pixel (i, j), and the image point of a scene point.
    Pt scene(int i, int j) const { return {ox + (i + 0.5) / scale, oy + (j + 0.5) / scale}; }
    Pt image(Pt p) const { return {(p.x - ox) * scale, (p.y - oy) * scale}; }

    void box(const Box& b) const;
    void quad(Pt p0, Pt p1, Pt p2, Pt p3, Color c) const;
    void poly(const std::vector<Pt>& pts, Color c) const;
    void line(Pt p0, Pt p1, Color c) const;
    // A flat rectangle lying at height z.
    void floorRect(double a0, double a1, double b0, double b1, double z, Color c) const;
    // Rectangles standing on the planes a = a0 (facing down-right) and b = b0 (facing down-left).
    void wallA(double a, double b0, double b1, double z0, double z1, Color c) const;
    void wallB(double b, double a0, double a1, double z0, double z1, Color c) const;
};

// Pixel painters over the scene's grid: each calls its rule for every pixel of the layer whose grid
// point lies in the rectangle, and sets the pixel to the rule's colour unless it is transparent.
// The floor rule sees (a, b) and the picture's pixel; a wall rule sees its plane's coordinates.
void floorPaint(const Layer& L, double a0, double a1, double b0, double b1, double z,
                const std::function<Color(double, double, int, int)>& rule);
// The wall plane a = a (facing down-right), by a rule of (b, z).
void wallPaintA(const Layer& L, double a, double b0, double b1, double z0, double z1,
                const std::function<Color(double, double)>& rule);
// The wall plane b = b (facing down-left), by a rule of (a, z).
void wallPaintB(const Layer& L, double b, double a0, double a1, double z0, double z1,
                const std::function<Color(double, double)>& rule);

} // namespace art::iso
