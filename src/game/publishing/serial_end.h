#pragma once
// The end of a serial: the window in which the player picks a running serial to end, and the
// editor's question that follows it.
#include "ui/form.h"

namespace ink {

// "让连载漫画终结": the running serials in slot order; "确定" asks the editor about the selected one.
class EndSerialWindow : public Form {
  public:
    explicit EndSerialWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

// The editor asks back whether the serial in production slot `slot` is to end; on "完结" its next
// delivered installment is its last. A serial whose first installment has not been delivered has
// no comic record yet: the editor says so and nothing changes.
void ConfirmEndSerial(Game& game, int slot);

} // namespace ink
