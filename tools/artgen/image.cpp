/*
 * Draws into an Image, then serializes it as an uncompressed 24-bit BMP and writes it to disk.
 * Rect, line, ellipse, polygon and shape fills all end in per-pixel set calls, sampling shapes at
 * pixel centers (x + 0.5). Draw, copyFrom, crop, mirrored and scaled move pixels between images,
 * and the outline passes read a snapshot copy so their own writes never affect later neighbor
 * tests. encodeBmp flattens transparency onto a chosen background color.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

// t is b's weight out of 256, with +128 rounding; e.g. a=0, b=255, t=64 gives (255*64+128)/256 =
// 64. Alpha is 255 if either input has any alpha.
Color mix(Color a, Color b, int t) {
    auto m = [t](int x, int y) { return uint8_t((x * (256 - t) + y * t + 128) / 256); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), uint8_t(a.a || b.a ? 255 : 0)};
}

void Image::rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

// Corner pixels are set twice, once by an hline and once by a vline.
void Image::frame(int x, int y, int w, int h, Color c) {
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

void Image::hline(int x0, int x1, int y, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Image::vline(int x, int y0, int y1, Color c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

// Bresenham with one combined error term: e2 against dy steps x, e2 against dx steps y, and both
// may fire for a diagonal step. Both endpoints are drawn.
void Image::line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The predicate is tested once per pixel of the whole image, at the pixel's center.
void Image::shape(const std::function<bool(double, double)>& in, Color c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (in(x + 0.5, y + 0.5)) set(x, y, c);
}

// Normalizes the point against the box's center and half-axes, so the unit-circle test covers any
// w by h box.
static bool inEllipse(double px, double py, int x, int y, int w, int h) {
    double rx = w / 2.0, ry = h / 2.0;
    double dx = (px - (x + rx)) / rx, dy = (py - (y + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void Image::ellipse(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (inEllipse(i + 0.5, j + 0.5, x, y, w, h)) set(i, j, c);
}

void Image::ellipseRing(int x, int y, int w, int h, Color c) {
    // Points outside the bounding box count as outside, so pixels on the box edge can still be
    // ring pixels.
    auto in = [&](int i, int j) {
        return i >= x && j >= y && i < x + w && j < y + h && inEllipse(i + 0.5, j + 0.5, x, y, w, h);
    };
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (in(i, j) && (!in(i - 1, j) || !in(i + 1, j) || !in(i, j - 1) || !in(i, j + 1))) set(i, j, c);
}

void Image::polygon(std::initializer_list<std::pair<double, double>> pts, Color c) {
    polygon(std::vector<std::pair<double, double>>(pts), c);
}

void Image::polygon(const std::vector<std::pair<double, double>>& pts, Color c) {
    // Fewer than three points encloses no area and draws nothing.
    if (pts.size() < 3) return;
    double minY = pts[0].second, maxY = pts[0].second;
    for (auto& p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    // Rows are clamped to the image height; columns are not clamped here.
    for (int y = std::max(0, int(std::floor(minY))); y <= std::min(h_ - 1, int(std::ceil(maxY))); ++y) {
        double cy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [x0, y0] = pts[i];
            auto [x1, y1] = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex shared by two edges only once, so crossings pair
            // up for even-odd filling.
            if ((y0 <= cy && y1 > cy) || (y1 <= cy && y0 > cy))
                xs.push_back(x0 + (cy - y0) * (x1 - x0) / (y1 - y0));
        }
        std::sort(xs.begin(), xs.end());
        // Fills pixels whose center lies in [xs[i], xs[i+1]); e.g. crossings 1.2 and 3.7 start at
        // ceil(0.7)=1 and fill x = 1, 2, 3.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x) set(x, y, c);
    }
}

// Only opaque source pixels are written, so transparent areas leave the destination unchanged.
void Image::draw(const Image& src, int x, int y, bool mirror) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) {
            Color c = src.at(mirror ? src.w_ - 1 - i : i, j);
            if (c.opaque()) set(x + i, y + j, c);
        }
}

// Unlike draw, this copies transparent pixels too.
void Image::copyFrom(const Image& src, int sx, int sy, int w, int h, int x, int y) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) set(x + i, y + j, src.at(sx + i, sy + j));
}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    out.copyFrom(*this, x, y, w, h, 0, 0);
    return out;
}

Image Image::mirrored() const {
    Image out(w_, h_);
    out.draw(*this, 0, 0, true);
    return out;
}

// Nearest-neighbor enlargement: each source pixel becomes an f by f block.
Image Image::scaled(int f) const {
    Image out(w_ * f, h_ * f);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.set(x, y, at(x / f, y / f));
    return out;
}

void Image::outlineOutside(Color c, bool diagonals) {
    // Neighbor tests read this copy, so pixels added earlier in the pass do not spread the
    // outline.
    Image src = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (src.opaqueAt(x, y)) continue;
            bool edge = src.opaqueAt(x - 1, y) || src.opaqueAt(x + 1, y) || src.opaqueAt(x, y - 1) ||
                        src.opaqueAt(x, y + 1);
            if (diagonals)
                edge = edge || src.opaqueAt(x - 1, y - 1) || src.opaqueAt(x + 1, y - 1) ||
                       src.opaqueAt(x - 1, y + 1) || src.opaqueAt(x + 1, y + 1);
            if (edge) set(x, y, c);
        }
}

void Image::outlineInside(Color c) {
    Image src = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (src.opaqueAt(x, y) && (!src.opaqueAt(x - 1, y) || !src.opaqueAt(x + 1, y) ||
                                       !src.opaqueAt(x, y - 1) || !src.opaqueAt(x, y + 1)))
                set(x, y, c);
}

void Image::pattern(int x, int y, std::initializer_list<std::string_view> rows,
                    const std::function<Color(char)>& key, bool mirror) {
    int j = 0;
    for (std::string_view row : rows) {
        int n = int(row.size());
        for (int i = 0; i < n; ++i) {
            char ch = row[size_t(i)];
            // '.' and ' ' leave the pixel unchanged. Mirroring uses each row's own length, so rows
            // of different lengths flip about different axes.
            if (ch == '.' || ch == ' ') continue;
            set(mirror ? x + n - 1 - i : x + i, y + j, key(ch));
        }
        ++j;
    }
}

std::vector<uint8_t> encodeBmp(const Image& img, Color clear) {
    const int w = img.width(), h = img.height();
    // Each row is padded to a multiple of 4 bytes; e.g. w=5 needs 15 bytes, stored as 16.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(stride) * uint32_t(h);
    // 54 bytes of headers: the 14-byte file header plus the 40-byte info header.
    const uint32_t fileSize = 54 + dataSize;
    std::vector<uint8_t> out;
    out.reserve(fileSize);
    auto u16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(fileSize);
    u32(0);
    u32(54);
    u32(40); // BITMAPINFOHEADER
    u32(uint32_t(w));
    u32(uint32_t(h)); // bottom-up rows
    u16(1);
    u16(24);
    u32(0); // BI_RGB, no compression
    u32(dataSize);
    u32(3780); // 96 dots per inch
    u32(3780);
    u32(0);
    u32(0);
    // A positive height means rows are stored bottom-up, so the last image row is written first,
    // in blue, green, red byte order.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Color c = img.at(x, y);
            if (!c.opaque()) c = clear;
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (int p = w * 3; p < stride; ++p) out.push_back(0);
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is always closed; a failed open, short write or failed close all return false.
    return std::fclose(f) == 0 && ok;
}

} // namespace art
