#pragma once
// Pictures for reviewing the artwork by eye; not used by the game.
#include <string>
#include <vector>

#include "image.h"

namespace art {

struct ReviewItem {
    std::string name;
    Image image;
};

// Every picture at twice its size with its name under it, on a light ground that shows which
// pixels are clear.
Image contactSheet(const std::vector<ReviewItem>& items);
bool writePng(const std::string& path, const Image& img);

} // namespace art
