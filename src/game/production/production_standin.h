#pragma once
// stand-in until comic creation and production is built: the new-comic command with its refusal,
// and plain windows for the kind chooser, the progress, the comics list, the schedule and the
// knowledge points.
#include "core/standin_windows.h"

namespace ink {

// "创作新漫画": refused while all six production slots are busy; otherwise opens the kind chooser.
void BeginNewComic(Game& game);

class KindChooserWindow : public StandInDialog {
  public:
    explicit KindChooserWindow(Game& game) : StandInDialog(game, FormId::KindChooser, "创作新漫画") {}
};

// The schedule keeps the work pace as the game step reads it.
class ScheduleWindow : public StandInDialog {
  public:
    explicit ScheduleWindow(Game& game) : StandInDialog(game, FormId::Schedule, "制作时间表") {}
    void Load() override;
    void Unload() override;
};

class ProductionProgressWindow : public StandInChild {
  public:
    explicit ProductionProgressWindow(Game& game)
        : StandInChild(game, FormId::ProductionProgress, "漫画的完成度") {}
};

class ComicsListWindow : public StandInChild {
  public:
    explicit ComicsListWindow(Game& game) : StandInChild(game, FormId::ComicsList, "目前创作的漫画") {}
};

class KnowledgeWindow : public StandInChild {
  public:
    explicit KnowledgeWindow(Game& game) : StandInChild(game, FormId::Knowledge, "知识点") {}
};

} // namespace ink
