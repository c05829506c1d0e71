#pragma once
// Shared by the room pictures and the sheet: the two dwellings' floors and the furniture pieces,
// all drawn in scene coordinates so that a sprite cut from the sheet sits exactly on its room.
#include <functional>

#include "image.h"
#include "iso.h"
#include "studio/sheet_layout.h"

namespace art {

namespace sheet = ink::sheet;

struct Dwelling {
    int width, height;     // the room picture
    double a0, a1, b0, b1; // the floor on the walking grid
};

// The flat's floor runs from its bookcase wall to the front; the studio's is larger.
inline constexpr Dwelling kFlat{347, 235, 50.0, 200.0 / 3, -53.0 / 3, 6.0};
inline constexpr Dwelling kStudio{409, 278, 149.0 / 3, 75.0, -11.0, 11.0};
inline constexpr double kWallHeight = 80;
inline constexpr double kFrontWallHeight = 9;

// Draws the whole room picture of a dwelling (house 0 or 1), front walls included. When `front`
// is given it receives, in the same coordinates, the pixels that stand in front of the figures.
// `shape`, when given, is opaque wherever the room itself (not the dark around it) is drawn.
Image drawRoom(int house, Image* front, Image* shape = nullptr);

// A piece drawn at its place in the scene.
using PieceDrawer = std::function<void(const iso::Layer&)>;

// The drawing of one sheet picture, for a sprite placed at (x, y) in the scene of `house`.
struct SheetPiece {
    sheet::Rect rect;
    int house;
    int x, y;
    PieceDrawer draw;
};
std::vector<SheetPiece> furniturePieces();

// One piece of equipment (row 0 copier .. 4 printer) as the studio shows it, for larger pictures.
void drawEquipment(const iso::Layer& L, int row);

} // namespace art
