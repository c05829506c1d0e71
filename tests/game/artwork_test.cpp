// The generated artwork against the studio's sheet layout: every rectangle the studio uses lies
// inside the sheets and holds a drawn picture, the two sheets agree on which pixels are clear, the
// rooms hold their furniture, and the files the game reads by name are there and readable.
// The files are read from Graphic/ and Sound/ of the working folder (the build folder).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "studio/sheet_layout.h"

using namespace ink;

namespace {

// Holds decoded pixels in row-major order, width × height entries. at reads the pixel at column x
// of row y, and callers keep x and y inside the bitmap.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb; // 0xRRGGBB, top row first

    uint32_t at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads an unsigned little-endian value of `bytes` bytes starting at `at`, folding from the last
// byte down; for example, bytes 0x36 0x00 give 0x0036 = 54. Callers check that the buffer is long
// enough before calling.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

std::vector<uint8_t> readAll(const std::string& path) {
    // A missing or unreadable file yields an empty vector, which the callers' size checks turn
    // into a test failure.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads an uncompressed 24-bit Windows bitmap; fails the test and returns an empty one otherwise.
Bitmap readBmp(const std::string& path) {
    Bitmap bmp;
    std::vector<uint8_t> b = readAll(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        ADD_FAILURE() << path << " is missing or not a bitmap";
        return bmp;
    }
    // These are the bitmap header fields at their standard offsets: the pixel-data offset at 10,
    // the info-header size at 14, the width at 18, the signed height at 22, the bits per pixel at
    // 28 and the compression at 30.
    const uint32_t offset = le(b, 10, 4), header = le(b, 14, 4);
    const int w = int(le(b, 18, 4)), h = int(int32_t(le(b, 22, 4)));
    const uint32_t bits = le(b, 28, 2), compression = le(b, 30, 4);
    if (header < 40 || bits != 24 || compression != 0 || w <= 0 || h == 0) {
        ADD_FAILURE() << path << " is not an uncompressed 24-bit bitmap";
        return bmp;
    }
    // A negative height marks rows stored top row first, and its magnitude is the row count.
    const int rows = h < 0 ? -h : h;
    // Each stored row is padded to a multiple of four bytes; for example, width 5 takes 15 bytes,
    // which round up to 16.
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    // Every row must be present in the file before any pixel is read.
    if (b.size() < offset + stride * size_t(rows)) {
        ADD_FAILURE() << path << " is cut short";
        return bmp;
    }
    bmp.width = w;
    bmp.height = rows;
    bmp.rgb.resize(size_t(w) * size_t(rows));
    for (int y = 0; y < rows; ++y) {
        // Bottom-up files keep the top row last, so output row 0 comes from stored row rows - 1.
        const size_t row = offset + stride * size_t(h < 0 ? y : rows - 1 - y);
        for (int x = 0; x < w; ++x) {
            const size_t p = row + size_t(x) * 3;
            // The stored byte order is blue, green, red, and this line packs it as 0xRRGGBB.
            bmp.rgb[size_t(y) * size_t(w) + size_t(x)] =
                (uint32_t(b[p + 2]) << 16) | (uint32_t(b[p + 1]) << 8) | b[p];
        }
    }
    return bmp;
}

// Returns true only for a non-empty rectangle that lies wholly within a width × height area.
bool inside(const sheet::Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= width &&
           r.y + r.height <= height;
}

// The spans are half-open, so rectangles that only touch edges, such as x 0..4 and x 4..8, do not
// overlap.
bool overlap(const sheet::Rect& a, const sheet::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Holds one source rectangle, its description for failure messages, and whether the feet check
// applies to it.
struct Used {
    std::string what;
    sheet::Rect rect;
    bool standing = false; // a walking figure, whose feet stand on the frame's bottom row
};

// Every rectangle the studio cuts from the sheets: each figure frame, each desk-effect frame, the
// bed in both states, and every furniture and equipment sprite.
std::vector<Used> rectanglesInUse() {
    std::vector<Used> out;
    for (int a = 0; a < sheet::kFigureBlockCount; ++a) {
        // Each figure block sits kFigureBlockWidth to the right of the previous one, and frame
        // positions within a block are the same for every figure.
        const int base = sheet::kFigureBlockWidth * a;
        // Walking frames, one per direction row and walk column, are the only ones marked as
        // standing.
        for (int row : sheet::kDirectionRow)
            for (int col : sheet::kWalkColumns)
                out.push_back({"figure " + std::to_string(a) + " walking at " + std::to_string(col) + "," +
                                   std::to_string(row),
                               {base + col, row, sheet::kFigureWidth, sheet::kFigureHeight},
                               true});
        // Desk frames, in the back and front columns across the two work rows and two idle rows,
        // are checked for content but not for feet.
        for (int col : {sheet::kDeskColumnBack, sheet::kDeskColumnFront})
            for (int row : {sheet::kDeskWorkRows[0], sheet::kDeskWorkRows[1], sheet::kDeskIdleRows[0],
                            sheet::kDeskIdleRows[1]})
                out.push_back({"figure " + std::to_string(a) + " at a desk at " + std::to_string(col) + "," +
                                   std::to_string(row),
                               {base + col, row, sheet::kFigureWidth, sheet::kFigureHeight}});
    }
    for (int f = 0; f < sheet::kDeskFxFrames; ++f) {
        out.push_back(
            {"player desk effect " + std::to_string(f), sheet::DeskFxFrame(sheet::kPlayerDeskFx, f)});
        out.push_back(
            {"assistant desk effect " + std::to_string(f), sheet::DeskFxFrame(sheet::kAssistantDeskFx, f)});
    }
    out.push_back({"bed with the player asleep", sheet::kBedAsleep});
    for (const sheet::Placement& p : sheet::kFlatFurniture) out.push_back({"flat furniture", p.source});
    for (const sheet::Placement& p : sheet::kStudioFurniture) out.push_back({"studio furniture", p.source});
    for (const sheet::EquipmentPlacement& e : sheet::kEquipmentSprites)
        out.push_back({"equipment row " + std::to_string(e.row), e.sprite.source});
    return out;
}

class SheetBitmaps : public testing::Test {
  protected:
    // Both sheets are read once for the whole suite. A failed read leaves an empty bitmap, so the
    // tests that index pixels assert the sizes first.
    static void SetUpTestSuite() {
        mask = new Bitmap(readBmp("Graphic/GraphicM.bmp"));
        colour = new Bitmap(readBmp("Graphic/GraphicC.bmp"));
    }
    static void TearDownTestSuite() {
        delete mask;
        delete colour;
    }
    static Bitmap* mask;
    static Bitmap* colour;
};
Bitmap* SheetBitmaps::mask = nullptr;
Bitmap* SheetBitmaps::colour = nullptr;

} // namespace

TEST(SheetLayout, EveryRectangleInUseLiesInsideTheSheets) {
    for (const Used& u : rectanglesInUse())
        EXPECT_TRUE(inside(u.rect, sheet::kWidth, sheet::kHeight))
            << u.what << " at " << u.rect.x << "," << u.rect.y << " " << u.rect.width << "x" << u.rect.height;
}

TEST(SheetLayout, NoTwoPicturesShareAPixel) {
    // Every pair is compared once, with j starting after i.
    for (size_t i = 0; i < std::size(sheet::kPictures); ++i)
        for (size_t j = i + 1; j < std::size(sheet::kPictures); ++j)
            EXPECT_FALSE(overlap(sheet::kPictures[i].rect, sheet::kPictures[j].rect))
                << sheet::kPictures[i].name << " and " << sheet::kPictures[j].name;
    // The studio's front corner is, by design, a part of the studio's front walls.
    const sheet::Rect c = sheet::kStudioFrontCorner, f = sheet::kStudioFront;
    EXPECT_TRUE(c.x >= f.x && c.y >= f.y && c.x + c.width <= f.x + f.width &&
                c.y + c.height <= f.y + f.height);
    // Every rectangle in use is one of the named pictures or a part of one.
    for (const Used& u : rectanglesInUse()) {
        // A rectangle passes if at least one named picture contains it entirely.
        bool within = false;
        for (const sheet::Picture& p : sheet::kPictures)
            within = within || (u.rect.x >= p.rect.x && u.rect.y >= p.rect.y &&
                                u.rect.x + u.rect.width <= p.rect.x + p.rect.width &&
                                u.rect.y + u.rect.height <= p.rect.y + p.rect.height);
        EXPECT_TRUE(within) << u.what << " is not one of the sheet's pictures";
    }
}

TEST_F(SheetBitmaps, HaveTheLayoutsSize) {
    EXPECT_EQ(mask->width, sheet::kWidth);
    EXPECT_EQ(mask->height, sheet::kHeight);
    EXPECT_EQ(colour->width, sheet::kWidth);
    EXPECT_EQ(colour->height, sheet::kHeight);
}

TEST_F(SheetBitmaps, AgreePixelByPixelOnTransparency) {
    ASSERT_EQ(mask->width, colour->width);
    ASSERT_EQ(mask->height, colour->height);
    int badMask = 0, badColour = 0;
    // Black in the mask is opaque and white is clear. Any other mask value counts as bad, and a
    // clear pixel must be black in the colour sheet.
    for (int y = 0; y < mask->height; ++y)
        for (int x = 0; x < mask->width; ++x) {
            const uint32_t m = mask->at(x, y);
            if (m != 0x000000 && m != 0xffffff)
                ++badMask; // neither opaque nor clear
            else if (m == 0xffffff && colour->at(x, y) != 0x000000)
                ++badColour; // clear but coloured
        }
    EXPECT_EQ(badMask, 0) << "mask pixels that are neither black nor white";
    EXPECT_EQ(badColour, 0) << "pixels clear in the mask but not black in the colour sheet";
}

TEST_F(SheetBitmaps, EveryRectangleInUseHoldsAPicture) {
    // The rectangles were checked against the layout size, so these asserts keep the pixel reads
    // inside the mask.
    ASSERT_EQ(mask->width, sheet::kWidth);
    ASSERT_EQ(mask->height, sheet::kHeight);
    for (const Used& u : rectanglesInUse()) {
        int opaque = 0;
        for (int y = u.rect.y; y < u.rect.y + u.rect.height; ++y)
            for (int x = u.rect.x; x < u.rect.x + u.rect.width; ++x) opaque += mask->at(x, y) == 0x000000;
        EXPECT_GT(opaque, 0) << u.what << " is empty";
        // The scene puts a figure's feet on the frame's bottom row; a figure drawn higher would float.
        if (u.standing) {
            int feet = 0;
            // Counts the opaque pixels on the frame's last row, which is y + height - 1.
            const int bottom = u.rect.y + u.rect.height - 1;
            for (int x = u.rect.x; x < u.rect.x + u.rect.width; ++x) feet += mask->at(x, bottom) == 0x000000;
            EXPECT_GT(feet, 0) << u.what << " does not reach the floor";
        }
    }
}

TEST(RoomPictures, HoldEveryPieceOfTheirDwelling) {
    const Bitmap rooms[2] = {readBmp("Graphic/Heya1.bmp"), readBmp("Graphic/Heya2.bmp")};
    // Flat pieces go in the first room picture, studio pieces in the second, and equipment in the
    // room its house names. Each placement must fit wholly inside its room, and an unreadable room
    // has width 0, so nothing fits in it.
    auto fits = [&](int house, const sheet::Placement& p) {
        return p.x >= 0 && p.y >= 0 && p.x + p.source.width <= rooms[house].width &&
               p.y + p.source.height <= rooms[house].height;
    };
    for (const sheet::Placement& p : sheet::kFlatFurniture)
        EXPECT_TRUE(fits(0, p)) << "flat piece at " << p.x << "," << p.y;
    for (const sheet::Placement& p : sheet::kStudioFurniture)
        EXPECT_TRUE(fits(1, p)) << "studio piece at " << p.x << "," << p.y;
    for (const sheet::EquipmentPlacement& e : sheet::kEquipmentSprites)
        EXPECT_TRUE(fits(e.house, e.sprite)) << "equipment row " << e.row << " in house " << e.house;
}

TEST(ArtworkFiles, EveryNamedFileIsThereAndReadable) {
    for (const char* name :
         {"Title", "kabe", "Heya1", "Heya2", "Heya3", "Human1", "Human2", "Human3", "Human4"}) {
        // Each named bitmap must pass readBmp's checks; a width above 0 means it decoded.
        const Bitmap b = readBmp(std::string("Graphic/") + name + ".bmp");
        EXPECT_GT(b.width, 0) << name;
    }
    for (const char* name : {"Sound/Gold.wav", "Sound/Up.wav"}) {
        const std::vector<uint8_t> w = readAll(name);
        // The checks below assume the plain 44-byte header: RIFF at 0, WAVE at 8, format tag 1
        // (PCM) at 20 and the data size at 40.
        ASSERT_GE(w.size(), 44u) << name;
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 12), "WAVE") << name;
        EXPECT_EQ(le(w, 20, 2), 1u) << name << " is not plain PCM";
        const uint32_t dataSize = le(w, 40, 4);
        // The file must be exactly the header plus the data, which leaves no room for other
        // chunks.
        EXPECT_EQ(w.size(), 44u + dataSize) << name;
        bool sound = false;
        // Reads two-byte little-endian words from offset 44 on; one nonzero word is enough, and a
        // trailing odd byte is skipped.
        for (size_t i = 44; i + 1 < w.size(); i += 2) sound = sound || le(w, i, 2) != 0;
        EXPECT_TRUE(sound) << name << " is silent";
    }
}
