#pragma once
// stand-in until comic creation and production is built: freeing a production slot, and a title
// window for a finished comic that records it and hands it on to nobody yet.
#include "state/game_state.h"
#include "ui/form.h"

namespace ink {

// Frees a production slot: its progress, days left, work points, extensions, source, serial flag
// and comic link go to 0. Its kind, magazine, title and settings stay; nothing is recounted.
void ClearWorkSlot(GameState& s, int slot);

// "已完成漫画的标题": the comic of slot SlotJustFinished gets a title and becomes comic record
// ComicCount; opening it earns the experience of a finished comic.
class FinishedComicTitleWindow : public Form {
  public:
    explicit FinishedComicTitleWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink
