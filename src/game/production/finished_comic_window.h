#pragma once
// The title window of a finished comic and the sheet window of any comic: both show the comic's
// sheet (readership, genre, three settings with their levels, six rating marks).
#include <string>

#include "ui/form.h"

namespace ink {

// The mark of a rating on the sheet: "  ", "△", "○" or "◎"; empty for a value that is no rating.
std::string RatingMark(double rating);

// "已完成漫画的标题": the comic of slot SlotJustFinished gets its title and becomes a comic record;
// a commissioned one-shot then goes to its delivery, any other comic to the new comic's next step.
class FinishedComicTitleWindow : public Form {
  public:
    explicit FinishedComicTitleWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

// "漫画的信息": the sheet of comic WinArg(45).
class ComicSheetWindow : public Form {
  public:
    explicit ComicSheetWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink
