#pragma once
// The main window's menu bar as the game sees it: items with captions, check marks and states.
#include <string>
#include <vector>

namespace ink {

struct MenuItem {
    std::string name;    // MNewGame, MSyugyou, ...
    std::string caption; // "开始新游戏(&N)"; "-" for a separator
    std::string shortcut; // "Ctrl+N", or empty
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuItem> children;

    bool separator() const { return caption == "-"; }
};

} // namespace ink
