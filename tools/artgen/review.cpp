/*
 * Lays review pictures out on one contact sheet and saves an image as PNG. contactSheet measures
 * every item to place tiles in rows, then paints each doubled picture over a checkerboard with its
 * name below. writePng copies the pixels into a QImage and lets Qt encode the file.
 */
#include "review.h"

#include <QImage>
#include <QString>
#include <algorithm>

#include "palette.h"

namespace art {

Image contactSheet(const std::vector<ReviewItem>& items) {
    const int pad = 12, label = 12, maxWidth = 1400;
    // Lay the tiles out in rows.
    struct Tile {
        int x, y;
    };
    std::vector<Tile> tiles;
    int x = pad, y = pad, rowHeight = 0, width = 0;
    for (const ReviewItem& it : items) {
        int w = std::max(it.image.width() * 2, Image::textWidth(it.name)), h = it.image.height() * 2 + label;
        // The x > pad test stops a row from wrapping before its first tile, so a tile wider than
        // maxWidth still sits alone on its own row.
        if (x > pad && x + w > maxWidth) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        tiles.push_back({x, y});
        x += w + pad;
        // Because x has already moved past the tile, the sheet width also includes the padding on
        // the right.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    Image out(width, y + rowHeight + pad, rgb(0xe8e4dc));
    for (size_t i = 0; i < items.size(); ++i) {
        const Image big = items[i].image.scaled(2);
        Tile t = tiles[i];
        // A checkerboard under the picture shows its clear pixels.
        for (int j = 0; j < big.height(); ++j)
            for (int k = 0; k < big.width(); ++k)
                out.set(t.x + k, t.y + j, ((j / 8 + k / 8) % 2) ? rgb(0xcfcac0) : rgb(0xf4f1ea));
        out.draw(big, t.x, t.y);
        out.text(t.x, t.y + big.height() + 3, items[i].name, pal::ink);
    }
    return out;
}

bool writePng(const std::string& path, const Image& img) {
    // Format_ARGB32 is not premultiplied, so qRgba keeps each colour channel unchanged.
    QImage q(img.width(), img.height(), QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Color c = img.at(x, y);
            q.setPixel(x, y, qRgba(c.r, c.g, c.b, c.a));
        }
    // Returns false when Qt cannot write the file.
    return q.save(QString::fromStdString(path), "PNG");
}

} // namespace art
