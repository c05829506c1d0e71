#pragma once
// stand-in until the studio scene is built: the scene window shows the empty room.
#include "ui/form.h"

namespace ink {

class SceneWindow : public Form {
public:
    explicit SceneWindow(Game& game);
    void Load() override;
    void Unload() override;
};

} // namespace ink
