#pragma once
// Training courses: the chooser and the course's end with its experience and skill gain.
#include "activities/activity.h"
#include "ui/form.h"

namespace ink {

// "进行修行": the course list, its description, fee, length and stamina cost.
class TrainingChooserWindow : public ActivityListChooser {
  public:
    explicit TrainingChooserWindow(Game& game);
    void Load() override;
    void Unload() override;

  private:
    void pick(int row) override;
    void start() override;
};

// The skill id that a course kind trains, or -1 for an unknown kind.
int TrainedSkill(int kind);

} // namespace ink
