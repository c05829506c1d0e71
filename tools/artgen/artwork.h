#pragma once
// Every picture and sound the game uses, drawn from code.
#include <string>
#include <vector>

#include "image.h"

namespace art {

// A picture of the Graphic folder. Clear pixels are written in `clear`.
struct Picture {
    std::string file;
    Image image;
    Color clear = rgb(0);
};

// The figure sheet part: the five appearance blocks side by side, 400 x 128, clear background.
Image drawFigures();
// Helpers for other pictures: one figure frame of an appearance (0 player, 1..4 assistants).
Image figureFrame(int appearance, int column, int row);

// The studio's two dwellings: the room picture and every furniture and equipment sprite, drawn at
// their places in the scene and cut out into the colour sheet.
Image drawFlatRoom();   // "Heya1.bmp"
Image drawStudioRoom(); // "Heya2.bmp"
Image drawSpareRoom();  // "Heya3.bmp"
// The colour sheet with clear pixels where sprites are transparent.
Image drawSheet();

// Pictures of the main window, the windows and the toolbar.
std::vector<Picture> drawWindowPictures();
std::vector<Picture> drawToolbarPictures();
std::vector<Picture> drawPeoplePictures(); // portraits, faces, speech bubble
Image drawTitle();
Image drawWallpaper();

// Sounds.
std::vector<uint8_t> synthCoin();
std::vector<uint8_t> synthBlip();

// Review pictures.
Image composeRoomPreview(int house, const Image& room, const Image& mask, const Image& colour);

} // namespace art
