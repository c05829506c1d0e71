/*
 * Draws scene geometry onto a Layer's picture in two ways. box and the three painters visit every
 * picture pixel, turn its centre back into grid coordinates by inverting P, and test it against
 * the target rectangle. poly, quad, line, floorRect, wallA and wallB instead project their corners
 * with P and image, then hand them to Image's drawing calls. Every call writes through Layer::img,
 * so a later call covers an earlier one where they overlap.
 */
#include "iso.h"

#include <cmath>

namespace art::iso {

void Layer::box(const Box& bx) const {
    // Slack so that a pixel centre landing exactly on a face's edge still counts as inside after
    // the divisions round.
    const double eps = 1e-9;
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i) {
            auto [x, y] = scene(i, j);
            // s is a + b, read straight off scene x because x = 6(a + b) - 112; for example, x =
            // -100 gives s = 2.
            double s = (x + 112) / 6;
            // Top.
            double d = (y + 29 + bx.z1) / 3;
            // d is a - b on the top plane z = z1. With y = -30 and z1 = 4, d = 1, so with s = 2
            // the point is a = 1.5, b = 0.5. The top is tested first and continue skips the sides,
            // so the top covers them where both would match.
            double a = (s + d) / 2, b = (s - d) / 2;
            if (a >= bx.a0 - eps && a <= bx.a1 + eps && b >= bx.b0 - eps && b <= bx.b1 + eps) {
                img.set(i, j, bx.top);
                continue;
            }
            // The side at b = b0.
            a = s - bx.b0;
            // On the plane b = b0, the scene x fixes a, and y = 3(a - b0) - 29 - z gives the
            // height back.
            double z = 3 * (a - bx.b0) - 29 - y;
            if (a >= bx.a0 - eps && a <= bx.a1 + eps && z >= bx.z0 - eps && z <= bx.z1 + eps) {
                img.set(i, j, bx.left);
                continue;
            }
            // The side at a = a1.
            b = s - bx.a1;
            // The same inversion for the plane a = a1; a pixel already taken by the top or by the
            // b = b0 side never reaches this test.
            z = 3 * (bx.a1 - b) - 29 - y;
            if (b >= bx.b0 - eps && b <= bx.b1 + eps && z >= bx.z0 - eps && z <= bx.z1 + eps)
                img.set(i, j, bx.right);
        }
}

// Corners are scene points; image() moves each one into picture coordinates, applying the layer's
// offset and scale.
void Layer::poly(const std::vector<Pt>& pts, Color c) const {
    std::vector<std::pair<double, double>> v;
    for (Pt p : pts) {
        Pt q = image(p);
        v.emplace_back(q.x, q.y);
    }
    img.polygon(v, c);
}

void Layer::quad(Pt p0, Pt p1, Pt p2, Pt p3, Color c) const {
    poly({p0, p1, p2, p3}, c);
}

void Layer::line(Pt p0, Pt p1, Color c) const {
    Pt a = image(p0), b = image(p1);
    // Both ends are floored to whole picture pixels before Image::line joins them.
    img.line(int(std::floor(a.x)), int(std::floor(a.y)), int(std::floor(b.x)), int(std::floor(b.y)), c);
}

void Layer::floorRect(double a0, double a1, double b0, double b1, double z, Color c) const {
    // The corners go round the rectangle in order, so the polygon never crosses itself.
    quad(P(a0, b0, z), P(a0, b1, z), P(a1, b1, z), P(a1, b0, z), c);
}

void Layer::wallA(double a, double b0, double b1, double z0, double z1, Color c) const {
    quad(P(a, b0, z0), P(a, b1, z0), P(a, b1, z1), P(a, b0, z1), c);
}

void Layer::wallB(double b, double a0, double a1, double z0, double z1, Color c) const {
    quad(P(a0, b, z0), P(a1, b, z0), P(a1, b, z1), P(a0, b, z1), c);
}

void floorPaint(const Layer& L, double a0, double a1, double b0, double b1, double z,
                const std::function<Color(double, double, int, int)>& rule) {
    for (int j = 0; j < L.img.height(); ++j)
        for (int i = 0; i < L.img.width(); ++i) {
            double a, b;
            iso::Pt q = L.scene(i, j);
            iso::grid(q.x, q.y, z, a, b);
            if (a >= a0 && a <= a1 && b >= b0 && b <= b1) {
                // The rule gets the picture pixel shifted by the layer origin, which equals the
                // scene pixel only at scale 1. Bounds here are inclusive, without the slack that
                // box uses.
                Color c = rule(a, b, i + L.ox, j + L.oy);
                if (c.opaque()) L.img.set(i, j, c);
            }
        }
}

void wallPaintA(const Layer& L, double a, double b0, double b1, double z0, double z1,
                const std::function<Color(double, double)>& rule) {
    for (int j = 0; j < L.img.height(); ++j)
        for (int i = 0; i < L.img.width(); ++i) {
            auto [x, y] = L.scene(i, j);
            // With a fixed, s = a + b gives b directly and the projected y gives z; a rule result
            // with alpha 0 leaves the pixel as it was.
            double b = (x + 112) / 6 - a;
            double z = 3 * (a - b) - 29 - y;
            if (b >= b0 && b <= b1 && z >= z0 && z <= z1) {
                Color c = rule(b, z);
                if (c.opaque()) L.img.set(i, j, c);
            }
        }
}

void wallPaintB(const Layer& L, double b, double a0, double a1, double z0, double z1,
                const std::function<Color(double, double)>& rule) {
    for (int j = 0; j < L.img.height(); ++j)
        for (int i = 0; i < L.img.width(); ++i) {
            auto [x, y] = L.scene(i, j);
            // The mirror of wallPaintA, with b fixed and a taken from s.
            double a = (x + 112) / 6 - b;
            double z = 3 * (a - b) - 29 - y;
            if (a >= a0 && a <= a1 && z >= z0 && z <= z1) {
                Color c = rule(a, z);
                if (c.opaque()) L.img.set(i, j, c);
            }
        }
}

} // namespace art::iso
