#pragma once
// A small RGBA picture with the drawing operations the artwork is made of. Everything is whole-pixel
// and deterministic: the same calls give the same pixels on every machine.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color&) const = default;
    constexpr bool opaque() const { return a != 0; }
};

constexpr Color rgb(uint32_t hex) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255};
}
inline constexpr Color kClear{};

// Mixes two colours, t in 0..256 (0 gives a, 256 gives b).
Color mix(Color a, Color b, int t);

class Image {
  public:
    Image() = default;
    Image(int w, int h, Color fill = kClear) : w_(w), h_(h), px_(size_t(w) * size_t(h), fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Color at(int x, int y) const { return inside(x, y) ? px_[size_t(y) * size_t(w_) + size_t(x)] : kClear; }
    bool opaqueAt(int x, int y) const { return at(x, y).opaque(); }
    void set(int x, int y, Color c) {
        if (inside(x, y)) px_[size_t(y) * size_t(w_) + size_t(x)] = c;
    }
    // Sets only where the picture already holds an opaque pixel.
    void paint(int x, int y, Color c) {
        if (opaqueAt(x, y)) set(x, y, c);
    }

    void fill(Color c) { std::fill(px_.begin(), px_.end(), c); }
    void rect(int x, int y, int w, int h, Color c);
    void frame(int x, int y, int w, int h, Color c);
    void hline(int x0, int x1, int y, Color c);
    void vline(int x, int y0, int y1, Color c);
    void line(int x0, int y0, int x1, int y1, Color c);
    void ellipse(int x, int y, int w, int h, Color c);     // filled, inside the box
    void ellipseRing(int x, int y, int w, int h, Color c); // its one-pixel rim
    void polygon(std::initializer_list<std::pair<double, double>> pts, Color c);
    void polygon(const std::vector<std::pair<double, double>>& pts, Color c);
    // Fills every pixel whose centre satisfies the test.
    void shape(const std::function<bool(double, double)>& inside, Color c);

    // Copies the opaque pixels of src with its top-left at (x, y); optionally mirrored left-right.
    void draw(const Image& src, int x, int y, bool mirror = false);
    // Copies a w x h part of src at (sx, sy) to (x, y), transparent pixels included.
    void copyFrom(const Image& src, int sx, int sy, int w, int h, int x, int y);
    Image crop(int x, int y, int w, int h) const;
    Image mirrored() const;
    Image scaled(int factor) const;

    // Draws a one-pixel rim around the opaque area: outside it (grows the shape) or on its edge.
    void outlineOutside(Color c, bool diagonals = false);
    void outlineInside(Color c);

    // Pixel-art from text rows: each character is looked up in the key ('.' and ' ' are clear).
    void pattern(int x, int y, std::initializer_list<std::string_view> rows,
                 const std::function<Color(char)>& key, bool mirror = false);

    // Text in the built-in 5 x 7 font (ASCII); returns the width drawn.
    int text(int x, int y, std::string_view s, Color c, int scale = 1);
    static int textWidth(std::string_view s, int scale = 1);

    const std::vector<Color>& pixels() const { return px_; }

  private:
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// Standard uncompressed 24-bit Windows bitmap. Clear pixels are written as `clear`.
std::vector<uint8_t> encodeBmp(const Image& img, Color clear = rgb(0));
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace art
