#pragma once
// "连载漫画的标题": the serial's design, read-only, and its title.
#include "production/work_slots.h"
#include "ui/form.h"

namespace ink {

// SerialTalkState
inline constexpr int SERIAL_TALK_IDLE = 0;
inline constexpr int SERIAL_TALK_SETTING = 3;
// SERIAL_TALK_TITLE (5): the design is registered with the slot.
inline constexpr int SERIAL_TALK_DONE = 6;

class SerialTitleWindow : public Form {
  public:
    explicit SerialTitleWindow(Game& game);
    void Load() override;
    void Change(Control& c) override;
    void Click(Control& c) override;
};

} // namespace ink
