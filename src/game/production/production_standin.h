#pragma once
// stand-in until comic creation and production is built: a plain window for the comics list.
#include "core/standin_windows.h"

namespace ink {

class ComicsListWindow : public StandInChild {
  public:
    explicit ComicsListWindow(Game& game) : StandInChild(game, FormId::ComicsList, "目前创作的漫画") {}
};

} // namespace ink
