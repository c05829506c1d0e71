// Portraits and faces: the four assistants' portraits (the same people as their studio figures),
// the conversation box's editor and publisher's president, the tutorial guide, and the speech
// bubble they talk from.
#include <algorithm>
#include <cmath>
#include <string>

#include "artwork.h"
#include "palette.h"
#include "people.h"

namespace art {

namespace {

// A part drawn on its own layer and outlined before it joins the picture.
struct Part {
    // Each part is an S x S clear layer, so its outline traces only that part's silhouette and not
    // what is already in the picture.
    Image layer;
    explicit Part(int s) : layer(s, s) {}
    // The rim goes on the part's own edge pixels; then only opaque pixels are copied, so a later
    // part covers earlier parts and their outlines where they overlap.
    void onto(Image& img, bool outline = true) {
        if (outline) layer.outlineInside(pal::ink);
        img.draw(layer, 0, 0);
    }
};

// Rounds to the nearest whole pixel, with halves going away from zero.
int R(double v) {
    return int(std::lround(v));
}

} // namespace

// Builds a portrait in layers, each drawn over the last: background, body, head, hair, face,
// accessories and frame. S is the picture size, and every position is given on a 64 x 64 grid
// scaled by X, so the 61-pixel faces are the same design slightly smaller.
Image bust(int S, const BustLook& lk, bool mouthOpen, bool eyesClosed) {
    Image img(S, S, lk.background);
    const double s = S / 64.0; // the design grid is 64 x 64
    // X maps a design coordinate to pixels; at S = 61, X(48) = round(45.75) = 46. The background
    // stripes switch every R(6s + 1) diagonals, which is 7 both at S = 64 and at S = 61 (6s + 1 =
    // 6.72).
    auto X = [&](double v) { return R(v * s); };
    // Background: soft diagonal stripes.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (((x + y) / R(6 * s + 1)) % 2) img.set(x, y, lk.background2);

    // Shoulders and clothes.
    Part body(S);
    body.layer.ellipse(X(4), X(48), X(56), X(40), lk.clothes);
    body.layer.shape([&](double x, double y) { return x > 32 * s && y > 50 * s; }, kClear);
    body.layer.ellipse(X(4), X(48), X(56), X(40), lk.clothes);
    // Dithers the shade onto every other opaque body pixel from X(48) down. The x > X(44) test,
    // not the loop start, sets the left edge.
    for (int y = X(48); y < S; ++y)
        for (int x = X(34); x < S; ++x)
            if (body.layer.opaqueAt(x, y) && (x + y) % 2 == 0 && x > X(44))
                body.layer.set(x, y, lk.clothesShade);
    // The tie is drawn only when there is a collar, so a look with a tie but no collar shows
    // neither.
    if (lk.collar) {
        body.layer.polygon({{25 * s, 47 * s}, {39 * s, 47 * s}, {32 * s, 58 * s}}, pal::white);
        if (lk.tie)
            body.layer.polygon(
                {{30 * s, 51 * s}, {34 * s, 51 * s}, {35 * s, 63 * s}, {32 * s, 64 * s}, {29 * s, 63 * s}},
                lk.accent);
    }
    body.onto(img);

    // Neck, ears and head.
    Part head(S);
    // Neck, ears and head share one layer, so they are outlined as a single silhouette.
    head.layer.rect(X(27), X(40), X(10), X(10), pal::skinShade);
    head.layer.ellipse(X(13), X(24), X(8), X(11), pal::skin);
    head.layer.ellipse(X(43), X(24), X(8), X(11), pal::skin);
    head.layer.ellipse(X(16), X(9), X(32), X(38), pal::skin);
    // The cheek dither that follows changes only pixels that are still exactly pal::skin, so the
    // ink outline is left alone.
    head.onto(img);
    // Cheek shade on the right.
    for (int y = X(30); y < X(46); ++y)
        for (int x = X(40); x < X(47); ++x)
            if (img.at(x, y) == pal::skin && (x + y) % 2 == 0) img.set(x, y, pal::skinShade);

    // Hair.
    Part hair(S);
    // The hair gets its own layer so that the highlight pass can test hair coverage without seeing
    // the head.
    Image& H = hair.layer;
    // Each style adds shapes in the one hair colour. Bald adds nothing, so its layer stays clear
    // and gets no outline.
    switch (lk.hair) {
    case HairStyle::Spiky:
        H.ellipse(X(14), X(5), X(36), X(22), lk.hairColor);
        for (int k = 0; k < 6; ++k) {
            double bx = 16 + k * 6;
            H.polygon({{bx * s, 12 * s}, {(bx + 6) * s, 12 * s}, {(bx + 2) * s, 1 * s}}, lk.hairColor);
        }
        H.polygon({{15 * s, 14 * s},
                   {49 * s, 14 * s},
                   {46 * s, 24 * s},
                   {40 * s, 18 * s},
                   {33 * s, 23 * s},
                   {27 * s, 17 * s},
                   {20 * s, 23 * s},
                   {16 * s, 26 * s}},
                  lk.hairColor);
        H.rect(X(14), X(14), X(4), X(14), lk.hairColor);
        H.rect(X(46), X(14), X(4), X(14), lk.hairColor);
        break;
    case HairStyle::Neat:
        H.ellipse(X(14), X(6), X(36), X(22), lk.hairColor);
        H.polygon({{14 * s, 16 * s},
                   {50 * s, 16 * s},
                   {50 * s, 26 * s},
                   {44 * s, 18 * s},
                   {22 * s, 21 * s},
                   {15 * s, 27 * s}},
                  lk.hairColor);
        break;
    case HairStyle::Cap:
        H.ellipse(X(15), X(13), X(34), X(14), lk.hairColor);
        H.rect(X(15), X(19), X(4), X(8), lk.hairColor);
        H.rect(X(45), X(19), X(4), X(8), lk.hairColor);
        break;
    case HairStyle::Master:
        // Master has only the two side tufts, leaving the top of the head uncovered.
        H.ellipse(X(12), X(16), X(10), X(18), lk.hairColor);
        H.ellipse(X(42), X(16), X(10), X(18), lk.hairColor);
        break;
    case HairStyle::Long:
        H.ellipse(X(12), X(5), X(40), X(26), lk.hairColor);
        H.rect(X(11), X(16), X(9), X(36), lk.hairColor);
        H.rect(X(44), X(16), X(9), X(36), lk.hairColor);
        H.ellipse(X(11), X(44), X(9), X(10), lk.hairColor);
        H.ellipse(X(44), X(44), X(9), X(10), lk.hairColor);
        H.polygon({{16 * s, 16 * s},
                   {48 * s, 16 * s},
                   {48 * s, 24 * s},
                   {38 * s, 19 * s},
                   {30 * s, 24 * s},
                   {24 * s, 19 * s},
                   {16 * s, 26 * s}},
                  lk.hairColor);
        break;
    case HairStyle::Slick:
        H.ellipse(X(14), X(6), X(36), X(20), lk.hairColor);
        H.polygon({{14 * s, 14 * s},
                   {50 * s, 14 * s},
                   {50 * s, 25 * s},
                   {36 * s, 16 * s},
                   {16 * s, 22 * s},
                   {15 * s, 26 * s}},
                  lk.hairColor);
        break;
    case HairStyle::Bun:
        H.ellipse(X(24), X(0), X(16), X(12), lk.hairColor);
        H.ellipse(X(14), X(6), X(36), X(22), lk.hairColor);
        H.polygon({{14 * s, 15 * s},
                   {50 * s, 15 * s},
                   {50 * s, 28 * s},
                   {42 * s, 18 * s},
                   {22 * s, 18 * s},
                   {14 * s, 28 * s}},
                  lk.hairColor);
        break;
    case HairStyle::Bald:
        break;
    }
    // Highlights on the hair.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (H.opaqueAt(x, y) && H.opaqueAt(x, y - X(3)) && !H.opaqueAt(x, y - X(3) - 1) && x > X(20) &&
                x < X(30))
                H.set(x, y, mix(lk.hairColor, pal::white, 70));
    // The pass above marks hair pixels exactly X(3) rows below the hair's top edge, where the
    // pixel X(3) + 1 above is clear, for x strictly between X(20) and X(30). At S = 64, a top edge
    // on row 6 puts the highlight on row 9.
    hair.onto(img);

    // Eyes, brows, nose, mouth, cheeks.
    const int eyeY = X(27);
    // Face details go straight onto the picture rather than onto parts, so they get no outline;
    // side 0 is the eye at X(23) and side 1 the one at X(36).
    for (int side = 0; side < 2; ++side) {
        int ex = side ? X(36) : X(23);
        // A closed eye is a single line X(3) below the eye's top; an open one is an ink oval with
        // a two-pixel white glint.
        if (eyesClosed) {
            img.hline(ex, ex + X(5), eyeY + X(3), pal::ink);
        } else {
            img.ellipse(ex, eyeY, X(5), X(7), pal::ink);
            img.set(ex + X(1), eyeY + X(1), pal::white);
            img.set(ex + X(1) + 1, eyeY + X(1), pal::white);
        }
        // Brows sit X(3) above the eyes and reach one pixel further left. Bald and Master get
        // plain grey3; other styles get their hair colour darkened 80/256 toward ink.
        img.hline(ex - 1, ex + X(5), eyeY - X(3),
                  lk.hair == HairStyle::Bald || lk.hair == HairStyle::Master
                      ? pal::grey3
                      : mix(lk.hairColor, pal::ink, 80));
    }
    img.set(X(32), X(35), pal::skinShade);
    img.set(X(32), X(36), pal::skinShade);
    img.ellipse(X(18), X(35), X(6), X(3), pal::blush);
    img.ellipse(X(40), X(35), X(6), X(3), pal::blush);
    // The open mouth is a dark oval with a pink oval in its lower part; the closed one is a line
    // with one pixel raised at its left end.
    if (mouthOpen) {
        img.ellipse(X(28), X(38), X(8), X(6), rgb(0x8a2c34));
        img.ellipse(X(30), X(41), X(4), X(2), pal::pink);
    } else {
        img.hline(X(29), X(35), X(40), rgb(0x8a3a3a));
        img.set(X(28), X(39), rgb(0x8a3a3a));
    }

    // Accessories.
    if (lk.glasses) {
        img.ellipseRing(X(20), X(24), X(11), X(11), pal::ink);
        img.ellipseRing(X(33), X(24), X(11), X(11), pal::ink);
        img.hline(X(30), X(33), X(28), pal::ink);
    }
    // The mustache is drawn over the mouth, so an open mouth is redrawn as a smaller dark oval at
    // X(40) on top of it.
    if (lk.mustache) {
        img.ellipse(X(22), X(36), X(10), X(5), lk.hairColor);
        img.ellipse(X(32), X(36), X(10), X(5), lk.hairColor);
        img.ellipseRing(X(22), X(36), X(10), X(5), pal::ink);
        img.ellipseRing(X(32), X(36), X(10), X(5), pal::ink);
        if (mouthOpen) img.ellipse(X(29), X(40), X(6), X(4), rgb(0x8a2c34));
    }
    // The cap is its own outlined part drawn over the hair, and the Cap hair style supplies only
    // the hair around it. The peak is the accent darkened 60/256 toward ink.
    if (lk.hair == HairStyle::Cap) {
        Part cap(S);
        cap.layer.ellipse(X(14), X(3), X(36), X(22), lk.accent);
        cap.layer.rect(X(14), X(14), X(36), X(4), lk.accent);
        cap.layer.rect(X(9), X(16), X(25), X(4), mix(lk.accent, pal::ink, 60));
        cap.layer.ellipse(X(29), X(6), X(6), X(5), pal::white);
        cap.onto(img);
    }
    if (lk.headband) {
        Part band(S);
        band.layer.rect(X(15), X(16), X(34), X(5), pal::white);
        band.layer.rect(X(47), X(14), X(8), X(4), pal::white);
        band.layer.rect(X(49), X(19), X(6), X(4), pal::white);
        band.layer.ellipse(X(29), X(16), X(6), X(5), pal::red);
        band.onto(img);
    }
    // The hat's parts are added without the ink rim; a grey4 line on the crown then goes directly
    // onto the picture.
    if (lk.topHat) {
        Part hat(S);
        hat.layer.rect(X(20), X(0), X(24), X(14), pal::ink);
        hat.layer.rect(X(20), X(10), X(24), X(3), pal::red);
        hat.layer.ellipse(X(10), X(12), X(44), X(7), pal::ink);
        hat.onto(img, false);
        img.hline(X(22), X(40), X(2), pal::grey4);
    }
    // The frame is drawn last, over anything that reached the border, in the background colour
    // darkened 120/256 toward ink.
    img.frame(0, 0, S, S, mix(lk.background, pal::ink, 120));
    return img;
}

namespace {

// Chooses a look by portrait number 1 to 3; any other number, 4 included, falls to the default
// case.
BustLook assistantLook(int picture) {
    BustLook lk;
    switch (picture) {
    case 1: // a plain young man in green
        lk = {HairStyle::Neat, rgb(0x30293c), pal::green,   pal::greenShade,
              pal::white,      rgb(0xd8eadf), rgb(0xc6ddd0)};
        lk.collar = true;
        break;
    case 2: // the joker in the cap
        lk = {HairStyle::Cap, rgb(0x5a3a24), pal::yellow,  pal::yellowShade,
              pal::blue,      rgb(0xf3e7c4), rgb(0xe8d8ae)};
        lk.glasses = true;
        break;
    case 3: // the old master with a headband
        lk = {HairStyle::Master, pal::grey2,    rgb(0x4b5a8c), rgb(0x374270),
              pal::white,        rgb(0xdde0ea), rgb(0xcdd2e0)};
        lk.mustache = true;
        lk.headband = true;
        break;
    default: // a young woman in pink
        lk = {HairStyle::Long, rgb(0x9a4430), pal::pink,    pal::pinkShade,
              pal::white,      rgb(0xf6dde6), rgb(0xeecbd8)};
        lk.collar = true;
        break;
    }
    return lk;
}

// The editor, president and guide looks are each used for both mouth frames of their face
// pictures.
BustLook editorLook() {
    BustLook lk{HairStyle::Slick, rgb(0x30293c), rgb(0x2c3350), rgb(0x1f2438),
                pal::red,         rgb(0xdfe6ef), rgb(0xcfd8e4)};
    lk.collar = true;
    lk.tie = true;
    lk.glasses = true;
    return lk;
}

BustLook presidentLook() {
    BustLook lk{HairStyle::Master, pal::grey2,    rgb(0x3a3040), rgb(0x261f2c),
                pal::gold,         rgb(0xf2e6c8), rgb(0xe8d8b0)};
    lk.collar = true;
    lk.tie = true;
    lk.mustache = true;
    lk.topHat = true;
    return lk;
}

BustLook guideLook() {
    BustLook lk{HairStyle::Bun, rgb(0x3a2a30), pal::purple,  pal::purpleShade,
                pal::gold,      rgb(0xe6e0f2), rgb(0xd8d0ec)};
    lk.collar = true;
    lk.glasses = true;
    return lk;
}

// The speech bubble: white, grey frame, its pointer on the right edge towards the face.
Image speechBubble() {
    // The ground fills the whole picture, so outside the bubble the pixels are grey, not clear.
    const Color ground = rgb(0xc0c0c0);
    Image img(125, 73, ground);
    auto body = [](double x, double y) {
        // A rounded rectangle: a point is inside when its distance to the nearest point of the
        // inner box [11, 100] x [11, 62] is at most r. At (2, 2) the nearest point is (11, 11),
        // giving a squared distance of 162 > 100, so that corner is cut off; (5, 30) is 6 away and
        // inside.
        const double x0 = 1, y0 = 1, x1 = 110, y1 = 72, r = 10;
        double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    // The pointer's two edges meet at x = 124, where both bounds give y = 22. At x = 105 it spans
    // y 14 to 34, which already lies inside the body, so the two shapes join.
    auto pointer = [](double x, double y) {
        // A triangle from the bubble's edge to the tip at (124, 22).
        return x >= 105 && x <= 124 && y >= 14 + (x - 105) * 8.0 / 19 && y <= 34 - (x - 105) * 12.0 / 19;
    };
    // Body and pointer are filled as one shape and outlined together, so no rim runs across the
    // place where they join.
    Image shape(125, 73);
    shape.shape([&](double x, double y) { return body(x, y) || pointer(x, y); }, pal::white);
    shape.outlineInside(pal::grey3);
    img.draw(shape, 0, 0);
    return img;
}

} // namespace

std::vector<Picture> drawPeoplePictures() {
    std::vector<Picture> out;
    // Assistant portraits are 64 pixels and the face frames 61. Each face comes as a closed-mouth
    // 1 and an open-mouth 2 of the same look.
    for (int k = 1; k <= 4; ++k)
        out.push_back({"Human" + std::to_string(k) + ".bmp", bust(64, assistantLook(k), false)});
    out.push_back({"FaceEditor1.bmp", bust(61, editorLook(), false)});
    out.push_back({"FaceEditor2.bmp", bust(61, editorLook(), true)});
    out.push_back({"FacePresident1.bmp", bust(61, presidentLook(), false)});
    out.push_back({"FacePresident2.bmp", bust(61, presidentLook(), true)});
    out.push_back({"FaceGuide1.bmp", bust(61, guideLook(), false)});
    out.push_back({"FaceGuide2.bmp", bust(61, guideLook(), true)});
    out.push_back({"Bubble.bmp", speechBubble()});
    return out;
}

// The only look here with Spiky hair; drawPeoplePictures does not use it.
BustLook playerLook() {
    BustLook lk{HairStyle::Spiky, rgb(0x7a4528), pal::red,     pal::redShade,
                pal::white,       rgb(0xfbe9c8), rgb(0xf5dcae)};
    lk.collar = true;
    return lk;
}

} // namespace art
