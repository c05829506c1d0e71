#pragma once
// Where every picture of the studio's two sprite sheets lies, and where the studio puts it.
//
// "GraphicM.bmp" (the mask sheet) and "GraphicC.bmp" (the colour sheet) share this one layout. A
// sprite's opaque pixels are black in the mask sheet and its transparent pixels white there; its
// transparent pixels are black in the colour sheet. The scene draws a sprite as
// (background AND mask) XOR colour.
//
// The artwork generator draws the sheets from these tables and the tests check the drawn sheets
// against them, so a rectangle that moves here moves in the pictures too.

namespace ink::sheet {

struct Rect {
    int x, y, width, height;
};

// Size of both sheet bitmaps.
inline constexpr int kWidth = 528;
inline constexpr int kHeight = 432;

// Studio figures: one appearance block of 80 x 128 pixels per appearance, side by side from x 0.
// Appearance 0 is the player, 1 to 4 the assistants (the candidates' picture numbers).
inline constexpr int kFigureWidth = 16;
inline constexpr int kFigureHeight = 32;
inline constexpr int kFigureBlockWidth = 80;
inline constexpr int kFigureBlockCount = 5;
// Walk frames 1..4 by column inside a block; rows by walking direction 1 (up-left), 2 (up-right),
// 3 (down-right) and 4 (down-left).
inline constexpr int kWalkFrameColumn[4] = {0, 16, 0, 32};
inline constexpr int kWalkColumns[3] = {0, 16, 32};
inline constexpr int kDirectionRow[4] = {0, 32, 64, 96};
// Desk poses: two desk columns; rows 0 and 32 are the two working frames, 64 and 96 the two idle
// frames. Column 48 shows the figure from behind, facing its desk; column 64 from the front, sitting
// behind its desk. The player uses 48 in the flat and 64 in the studio; the assistants use 48 at
// desks 1 and 3 and 64 at desks 0 and 2.
inline constexpr int kDeskColumnBack = 48;
inline constexpr int kDeskColumnFront = 64;
inline constexpr int kDeskWorkRows[2] = {0, 32};
inline constexpr int kDeskIdleRows[2] = {64, 96};

constexpr Rect FigureBlock(int appearance) {
    return {kFigureBlockWidth * appearance, 0, kFigureBlockWidth, 4 * kFigureHeight};
}

// Work effects on the desks: four frames of 20 x 10 side by side.
inline constexpr int kDeskFxFrames = 4;
inline constexpr int kDeskFxStep = 20;
inline constexpr Rect kPlayerDeskFx{0, 216, 20, 10};
inline constexpr Rect kAssistantDeskFx{262, 209, 20, 10};

inline constexpr int kDeskFxStripWidth = kDeskFxStep * kDeskFxFrames;

constexpr Rect DeskFxFrame(Rect first, int frame) {
    return {first.x + kDeskFxStep * frame, first.y, first.width, first.height};
}

// The bed: empty at sheet x 98 (98 + 80 x the player's appearance 0), with the player asleep at 172.
inline constexpr Rect kBedEmpty{98, 128, 74, 41};
inline constexpr Rect kBedAsleep{172, 128, 74, 41};

// Furniture of the flat.
inline constexpr Rect kFlatFront{0, 226, 244, 126}; // front walls, drawn over everything
inline constexpr Rect kFlatDesk{0, 128, 48, 48};
inline constexpr Rect kFlatChair{48, 128, 16, 24};
inline constexpr Rect kFlatBookcase{64, 128, 34, 47};

// Furniture of the studio.
inline constexpr Rect kStudioPlayerDesk{358, 129, 48, 48};
inline constexpr Rect kStudioPlayerChair{246, 180, 16, 28};
inline constexpr Rect kStudioDeskFacingFront{262, 129, 48, 48}; // desks 0 and 2: sitter faces the viewer
inline constexpr Rect kStudioChairFacingFront{246, 152, 16, 28};
inline constexpr Rect kStudioDeskFacingBack{310, 129, 48, 48}; // desks 1 and 3: sitter's back to the viewer
inline constexpr Rect kStudioChairFacingBack{246, 128, 16, 24};
inline constexpr Rect kStudioFront{244, 229, 283, 200}; // front walls and the stairs, drawn over everything
inline constexpr Rect kStudioFrontCorner{244, 229, 17, 42}; // top-left corner of kStudioFront

// Equipment, per dwelling.
inline constexpr Rect kFlatCopier{0, 176, 32, 35};
inline constexpr Rect kFlatFax{164, 175, 18, 21};
inline constexpr Rect kFlatComputerDesk{32, 176, 52, 40};
inline constexpr Rect kFlatMonitor{84, 175, 32, 32};
inline constexpr Rect kFlatScanner{116, 175, 24, 16};
inline constexpr Rect kFlatPrinter{140, 175, 24, 28};
inline constexpr Rect kStudioCopier{412, 177, 32, 35};
inline constexpr Rect kStudioFax{262, 177, 18, 21};
inline constexpr Rect kStudioComputerDesk{360, 177, 52, 40};
inline constexpr Rect kStudioMonitor{328, 177, 32, 32};
inline constexpr Rect kStudioScanner{304, 177, 24, 16};
inline constexpr Rect kStudioPrinter{280, 177, 24, 28};

// Every picture of the sheets by name. No two of them share a pixel, except that
// kStudioFrontCorner is a part of kStudioFront.
struct Picture {
    const char* name;
    Rect rect;
};

inline constexpr Picture kPictures[] = {
    {"figure-player", FigureBlock(0)},
    {"figure-assistant1", FigureBlock(1)},
    {"figure-assistant2", FigureBlock(2)},
    {"figure-assistant3", FigureBlock(3)},
    {"figure-assistant4", FigureBlock(4)},
    {"player-desk-fx", {kPlayerDeskFx.x, kPlayerDeskFx.y, kDeskFxStripWidth, kPlayerDeskFx.height}},
    {"assistant-desk-fx",
     {kAssistantDeskFx.x, kAssistantDeskFx.y, kDeskFxStripWidth, kAssistantDeskFx.height}},
    {"bed-empty", kBedEmpty},
    {"bed-asleep", kBedAsleep},
    {"flat-front", kFlatFront},
    {"flat-desk", kFlatDesk},
    {"flat-chair", kFlatChair},
    {"flat-bookcase", kFlatBookcase},
    {"studio-player-desk", kStudioPlayerDesk},
    {"studio-player-chair", kStudioPlayerChair},
    {"studio-desk-facing-front", kStudioDeskFacingFront},
    {"studio-chair-facing-front", kStudioChairFacingFront},
    {"studio-desk-facing-back", kStudioDeskFacingBack},
    {"studio-chair-facing-back", kStudioChairFacingBack},
    {"studio-front", kStudioFront},
    {"flat-copier", kFlatCopier},
    {"flat-fax", kFlatFax},
    {"flat-computer-desk", kFlatComputerDesk},
    {"flat-monitor", kFlatMonitor},
    {"flat-scanner", kFlatScanner},
    {"flat-printer", kFlatPrinter},
    {"studio-copier", kStudioCopier},
    {"studio-fax", kStudioFax},
    {"studio-computer-desk", kStudioComputerDesk},
    {"studio-monitor", kStudioMonitor},
    {"studio-scanner", kStudioScanner},
    {"studio-printer", kStudioPrinter},
};

// A sprite as the studio makes it: AddSprite(x, y, sheet x, sheet y, width, height, depth base).
struct Placement {
    int x, y;
    Rect source;
    int depthBase;
};

// The furniture of each dwelling, in the order it is made.
// clang-format off
inline constexpr Placement kFlatFurniture[] = {
    {81, 102, kFlatFront, 100},
    {210, 86, kFlatDesk, 10},
    {212, 110, kFlatChair, 10},
    {164, 94, kFlatBookcase, 20},
    {148, 156, kBedEmpty, -20},
    {226, 101, kPlayerDeskFx, 10},
};

inline constexpr Placement kStudioFurniture[] = {
    {302, 116, kStudioPlayerDesk, 10},
    {332, 116, kStudioPlayerChair, 0},
    {268, 124, kStudioDeskFacingFront, 10},
    {268, 124, kStudioChairFacingFront, -10},
    {288, 134, kStudioDeskFacingBack, 10},
    {320, 158, kStudioChairFacingBack, 10},
    {236, 140, kStudioDeskFacingFront, 10},
    {236, 140, kStudioChairFacingFront, -10},
    {256, 150, kStudioDeskFacingBack, 10},
    {288, 175, kStudioChairFacingBack, 10},
    {168, 100, kBedEmpty, -20},
    {317, 132, kPlayerDeskFx, 30},
    {281, 139, kAssistantDeskFx, 10},
    {301, 149, kAssistantDeskFx, 10},
    {248, 156, kAssistantDeskFx, 10},
    {269, 165, kAssistantDeskFx, 10},
    {114, 57, kStudioFront, 1200},
    {114, 57, kStudioFrontCorner, 12},
};
// clang-format on

// The sprites of each piece of equipment (row 0 copier, 1 fax, 2 computer, 3 scanner, 4 printer)
// in each dwelling (0 the flat, 1 the studio), in the order they are made.
struct EquipmentPlacement {
    int row;
    int house;
    Placement sprite;
};

// clang-format off
inline constexpr EquipmentPlacement kEquipmentSprites[] = {
    {0, 0, {244, 143, kFlatCopier, -10}},       {0, 1, {286, 86, kStudioCopier, -10}},
    {1, 0, {194, 107, kFlatFax, 0}},            {1, 1, {373, 138, kStudioFax, 100}},
    {2, 0, {244, 113, kFlatComputerDesk, -10}}, {2, 0, {246, 98, kFlatMonitor, 10}},
    {2, 1, {206, 120, kStudioComputerDesk, 10}}, {2, 1, {212, 112, kStudioMonitor, 130}},
    {3, 0, {268, 120, kFlatScanner, 10}},       {3, 1, {230, 118, kStudioScanner, 120}},
    {4, 0, {278, 130, kFlatPrinter, 10}},       {4, 1, {198, 136, kStudioPrinter, 10}},
};
// clang-format on

// Figure positions the studio uses (sprite top-left in the scene), for the pictures' review.
struct Spot {
    int x, y;
};
inline constexpr Spot kFlatPlayerDesk{216, 102};
inline constexpr Spot kStudioPlayerDeskSpot{330, 117};
inline constexpr Spot kStudioAssistantDesks[4] = {{270, 123}, {312, 150}, {240, 138}, {282, 165}};

} // namespace ink::sheet
