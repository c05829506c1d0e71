#pragma once
// The game's own message box and yes/no box.
#include "ui/form.h"

namespace ink {

class MessageBoxForm : public Form {
public:
    explicit MessageBoxForm(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

class YesNoBox : public Form {
public:
    explicit YesNoBox(Game& game);
    void Load() override;
    void Click(Control& c) override;
    void KeyPress(Control& c, int& key) override;
};

} // namespace ink
