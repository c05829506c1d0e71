#pragma once
// stand-in until every subsystem's windows are built: plain windows that open, show their caption,
// keep the clock and the open flags as the rest of the game expects, and close again. Each
// subsystem's stand-in file names its own windows with these.
#include <string>

#include "ui/form.h"

namespace ink {

// A dialog shown modally: it pauses the clock while it is open; "关闭" closes it.
class StandInDialog : public Form {
  public:
    StandInDialog(Game& game, FormId id, std::string title);
    void Click(Control& c) override;
};

// A child window of the main frame: WinOpen is 1 while it is loaded; its timer answers the redraw
// and rebuild requests so that they do not pile up.
class StandInChild : public Form {
  public:
    StandInChild(Game& game, FormId id, std::string title);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;
};

} // namespace ink
