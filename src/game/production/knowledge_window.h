#pragma once
// "知识点": a child window listing every knowledge theme the player holds points in.
#include "ui/form.h"

namespace ink {

class KnowledgeWindow : public Form {
  public:
    explicit KnowledgeWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Resize() override;
    void Timer(Control& c) override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;

  private:
    void setScrollRange();
    int rows_ = 1; // list rows created so far (row 0 is in the layout)
};

} // namespace ink
