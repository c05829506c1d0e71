#pragma once
// The windows that float over the main frame while time passes: the advance-time window and the
// progress windows of an outing, a side job and a training course.
#include "ui/form.h"

namespace ink {

// Width in pixels of the part of the remaining-time bar still to run.
int RemainingBarWidth(int minutesLeft, int minutesTotal, int fullWidth);

// "工作中": time advances at home while it is open; "停止" or its close box ends that.
class AdvanceTimeWindow : public Form {
  public:
    explicit AdvanceTimeWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void Timer(Control& c) override;
};

// The progress window of an away activity: what the player does, the time still to run, the date.
class ActivityProgressWindow : public Form {
  public:
    ActivityProgressWindow(Game& game, FormId id, int heightTw, int pictureIndex, const char* picture);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;

  private:
    void showProgress();
};

class OutingProgressWindow : public ActivityProgressWindow {
  public:
    explicit OutingProgressWindow(Game& game)
        : ActivityProgressWindow(game, FormId::OutingProgress, 1095, 14, "Graphic/ProgressOuting.bmp") {}
};
class JobProgressWindow : public ActivityProgressWindow {
  public:
    explicit JobProgressWindow(Game& game)
        : ActivityProgressWindow(game, FormId::JobProgress, 1080, 0, "Graphic/ProgressJob.bmp") {}
};
class TrainingProgressWindow : public ActivityProgressWindow {
  public:
    explicit TrainingProgressWindow(Game& game)
        : ActivityProgressWindow(game, FormId::TrainingProgress, 1080, 0, "Graphic/ProgressTraining.bmp") {}
};

} // namespace ink
