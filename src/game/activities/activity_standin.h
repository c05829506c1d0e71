#pragma once
// stand-in until the player's activities, the assistants and the tutorial are built: the commands
// and windows that the menus, the toolbar and the tool window reach, doing what the rest of the
// game relies on (the activity fields, the clock, the remembered window position, the tutorial's
// menu states) with plain content.
#include "core/standin_windows.h"

namespace ink {

// Ends the timed activity at once and closes the advance-time window; no message.
void StopActivity(Game& game);
// Game minutes per clock step for an activity of that length.
void SetTimeStepForDuration(Game& game, int minutes);

// The outing, side-job and training choosers: "开始" starts the picked row's activity and shows
// its progress window; "取消" (or the close box) starts nothing.
class ActivityChooser : public Form {
  public:
    ActivityChooser(Game& game, FormId id, std::string title);
    void Load() override;
    void Click(Control& c) override;

  private:
    void start(int row);
};

class OutingChooserWindow : public ActivityChooser {
  public:
    explicit OutingChooserWindow(Game& game) : ActivityChooser(game, FormId::OutingChooser, "外出") {}
};
class JobChooserWindow : public ActivityChooser {
  public:
    explicit JobChooserWindow(Game& game) : ActivityChooser(game, FormId::JobChooser, "进行打工") {}
};
class TrainingChooserWindow : public ActivityChooser {
  public:
    explicit TrainingChooserWindow(Game& game) : ActivityChooser(game, FormId::TrainingChooser, "进行修行") {}
};

// The progress windows of an outing, a side job and a training course, owned by the main frame.
class ActivityProgressWindow : public Form {
  public:
    ActivityProgressWindow(Game& game, FormId id);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;
};

class OutingProgressWindow : public ActivityProgressWindow {
  public:
    explicit OutingProgressWindow(Game& game) : ActivityProgressWindow(game, FormId::OutingProgress) {}
};
class JobProgressWindow : public ActivityProgressWindow {
  public:
    explicit JobProgressWindow(Game& game) : ActivityProgressWindow(game, FormId::JobProgress) {}
};
class TrainingProgressWindow : public ActivityProgressWindow {
  public:
    explicit TrainingProgressWindow(Game& game) : ActivityProgressWindow(game, FormId::TrainingProgress) {}
};

// "工作中": time advances at home while it is open; "停止" or its close box ends that.
class AdvanceTimeWindow : public Form {
  public:
    explicit AdvanceTimeWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

// The tutorial guide, shown beside the game while the tutorial runs.
class TutorialGuideWindow : public Form {
  public:
    explicit TutorialGuideWindow(Game& game);
    void Load() override;
};

// The tutorial's start window (from "教学模式(&C)") and, at its last step, its end window.
class TutorialWindow : public Form {
  public:
    explicit TutorialWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;

  private:
    bool ending_ = false;
};

} // namespace ink
