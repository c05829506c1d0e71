// A painted picture box replays the game's drawing steps: masked sprites from two sheet pictures
// (the mask ANDed, the sprite XORed), copies from a source rectangle, and a new drawing whenever the
// game says it changed.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "desktop_fixture.h"
#include "draw_list_painter.h"

namespace ink::desktop::testing {
namespace {

constexpr Bgr kBlue = rgb(0, 0, 255), kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0);
constexpr Bgr kYellow = rgb(255, 255, 0), kWhite = rgb(255, 255, 255), kBlack = 0;

// Two sprites side by side on one sheet, 8 x 4 pixels: on the left a red 2 x 2 square at (1, 1), on
// the right one green pixel at (5, 1). The mask sheet is black where a sprite is and white around it.
void writeSheets(const QString& folder) {
    QImage sprite(8, 4, QImage::Format_RGB32), mask(8, 4, QImage::Format_RGB32);
    sprite.fill(Qt::black);
    mask.fill(Qt::white);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) {
            sprite.setPixel(x, y, qRgb(255, 0, 0));
            mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    sprite.setPixel(5, 1, qRgb(0, 255, 0));
    mask.setPixel(5, 1, qRgb(0, 0, 0));
    ASSERT_TRUE(QDir().mkpath(folder + "/Graphic"));
    ASSERT_TRUE(sprite.save(folder + "/Graphic/Sprites.bmp"));
    ASSERT_TRUE(mask.save(folder + "/Graphic/SpriteMasks.bmp"));
}

Bgr pixelAt(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

TEST_F(DesktopTest, MaskedSpritesAndCopiesComposeOnTheBackground) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeSheets(folder.path());
    desktop.setProgramFolder(folder.path());

    ScriptForm& form = showScript([](ScriptForm& f) {
        f.caption = "画面";
        f.setSize(3000, 1500);
        Control& box = f.add(ControlKind::PictureBox, "Picture1").atPx(8, 8, 6, 4);
        DrawList& d = box.draw;
        d.clear(kBlue);
        d.fill(2, 0, 1, 4, kYellow); // a stripe the first sprite partly covers
        d.picture("Graphic/SpriteMasks.bmp", 0, 0, 4, 4, 0, 0, RasterOp::And);
        d.picture("Graphic/Sprites.bmp", 0, 0, 4, 4, 0, 0, RasterOp::Xor);
        d.picture("Graphic/SpriteMasks.bmp", 3, 0, 4, 4, 4, 0, RasterOp::And); // runs off the edge
        d.picture("Graphic/Sprites.bmp", 3, 0, 4, 4, 4, 0, RasterOp::Xor);
        d.picture("Graphic/Sprites.bmp", 5, 3, 1, 1, 1, 1);                // a plain copy of one red pixel
        d.picture("Graphic/Sprites.bmp", 0, 3, 1, 1, 1, 1, RasterOp::And); // red AND blue: black
        d.picture("Graphic/Sprites.bmp", 2, 3, 1, 1, 1, 1, RasterOp::Xor); // red XOR yellow: green
        d.picture("Graphic/Missing.bmp", 0, 0, 4, 4, 0, 0);                // a missing picture draws nothing
        box.repainted();
    });
    QWidget* box = desktop.controlWidget(ScriptForm::kId, "Picture1");
    ASSERT_NE(box, nullptr);

    const struct {
        int x, y;
        Bgr colour;
    } expected[] = {
        {0, 0, kBlue}, {3, 3, kBlue}, {1, 1, kRed},  {2, 2, kRed}, {2, 0, kYellow}, {4, 1, kGreen},
        {3, 1, kBlue}, {4, 2, kBlue}, {5, 1, kBlue}, {5, 3, kRed}, {0, 3, kBlack},  {2, 3, kGreen},
    };
    const QImage shown = box->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(6, 4));
    for (const auto& e : expected)
        EXPECT_EQ(pixelAt(shown, e.x, e.y), e.colour) << "at " << e.x << "," << e.y;

    // The game draws again and says so: the box shows the new drawing.
    Control& c = form.ctl("Picture1");
    c.draw.clear(kWhite);
    c.draw.line(0, 3, 5, 3, kBlack);
    c.repainted();
    desktop.syncAll();
    const QImage again = box->grab().toImage();
    EXPECT_EQ(pixelAt(again, 1, 1), kWhite);
    EXPECT_EQ(pixelAt(again, 3, 3), kBlack);
}

// Frame after frame the box paints again only what changed; what it shows is always what the last
// drawing replayed whole shows.
TEST_F(DesktopTest, EachNewDrawingShowsAsIfPaintedWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeSheets(folder.path());
    desktop.setProgramFolder(folder.path());
    ScriptForm& form = showScript([](ScriptForm& f) {
        f.caption = "画面";
        f.setSize(3000, 1500);
        f.add(ControlKind::PictureBox, "Picture1").atPx(8, 8, 20, 12);
    });
    auto sprite = [](DrawList& d, int x, int y, int sx) {
        d.picture("Graphic/SpriteMasks.bmp", x, y, 4, 4, sx, 0, RasterOp::And);
        d.picture("Graphic/Sprites.bmp", x, y, 4, 4, sx, 0, RasterOp::Xor);
    };
    const struct {
        const char* what;
        std::function<void(DrawList&)> draw;
    } frames[] = {
        {"first",
         [&](DrawList& d) {
             d.clear(kBlue), d.fill(6, 0, 2, 12, kYellow), sprite(d, 1, 1, 0), sprite(d, 12, 6, 4);
         }},
        {"a sprite moves onto the stripe",
         [&](DrawList& d) {
             d.clear(kBlue), d.fill(6, 0, 2, 12, kYellow), sprite(d, 5, 2, 0), sprite(d, 12, 6, 4);
         }},
        {"one more, off the edge",
         [&](DrawList& d) {
             d.clear(kBlue), d.fill(6, 0, 2, 12, kYellow), sprite(d, 5, 2, 0), sprite(d, 12, 6, 4),
                 sprite(d, 18, 9, 0);
         }},
        {"one fewer", [&](DrawList& d) { d.clear(kBlue), d.fill(6, 0, 2, 12, kYellow), sprite(d, 5, 2, 0); }},
        {"the same again",
         [&](DrawList& d) { d.clear(kBlue), d.fill(6, 0, 2, 12, kYellow), sprite(d, 5, 2, 0); }},
        {"the stripe changes colour",
         [&](DrawList& d) { d.clear(kBlue), d.fill(6, 0, 2, 12, kRed), sprite(d, 5, 2, 0); }},
        {"a line",
         [&](DrawList& d) {
             d.clear(kBlue), d.fill(6, 0, 2, 12, kRed), sprite(d, 5, 2, 0), d.line(0, 11, 19, 0, kWhite);
         }},
        {"a new background", [&](DrawList& d) { d.clear(kGreen), sprite(d, 9, 3, 4); }},
    };
    QWidget* box = desktop.controlWidget(ScriptForm::kId, "Picture1");
    ASSERT_NE(box, nullptr);
    for (const auto& frame : frames) {
        Control& c = form.ctl("Picture1");
        c.draw.ops.clear();
        frame.draw(c.draw);
        c.repainted();
        desktop.syncAll();
        QImage whole(20, 12, QImage::Format_RGB32);
        paintDrawList(whole, c.draw, "", desktop.pictures());
        EXPECT_EQ(box->grab().toImage().convertToFormat(QImage::Format_RGB32), whole) << frame.what;
    }
}

} // namespace
} // namespace ink::desktop::testing
