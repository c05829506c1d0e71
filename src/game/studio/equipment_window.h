#pragma once
// "购买设备": the equipment shop. Each of the five pieces can be bought once; a bought piece adds
// its work points to the studio and stands in the scene.
#include "ui/form.h"

namespace ink {

class EquipmentShopWindow : public Form {
  public:
    explicit EquipmentShopWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;

    // Selects row i (0..4): the bar moves onto it and its texts turn white.
    void FormClick(int row);

  private:
    void buy();
};

} // namespace ink
