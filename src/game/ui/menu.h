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
    // The desktop lists the open child windows of the main frame under this item and activates the
    // one chosen; no code of the game runs.
    bool windowList = false;
    std::vector<MenuItem> children;

    bool separator() const { return caption == "-"; }
};

} // namespace ink
