#pragma once
// Side jobs: the chooser, the job's end with its knowledge gains, and the wage window.
#include "activities/activity.h"
#include "ui/form.h"

namespace ink {

// "进行打工": the job list, its length, wage and stamina cost.
class JobChooserWindow : public ActivityListChooser {
  public:
    explicit JobChooserWindow(Game& game);
    void Load() override;
    void Unload() override;

  private:
    void pick(int row) override;
    void start() override;
};

// "打工结束": pays the wage as it opens.
class JobFinishedWindow : public Form {
  public:
    explicit JobFinishedWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

// Whether theme id `themeId` can gain at the end of job `jobId` (job 1 raises every theme).
bool JobRaisesTheme(int jobId, int themeId);

// The stamina row of the job and training choosers: Label10(0), the bar Shape2(0) over Shape11(0)
// in the frame Shape12(0).
void AddStaminaRow(Form& f, int x, int y);
void ShowStamina(Form& f);

} // namespace ink
