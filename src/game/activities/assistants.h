#pragma once
// Assistants: hiring one of the candidates into a studio desk and dismissing them again. Each
// hired assistant adds their work points to the studio's total.
#include "ui/form.h"

namespace ink {

// "雇佣助手": refused in the first flat; otherwise the hire window.
void BeginHireAssistant(Game& game);
// "解雇助手": refused without assistants; otherwise the dismiss window.
void BeginFireAssistant(Game& game);

// The hire and dismiss windows share one layout: a portrait, a scroll bar through the list of
// candidates, their name, appraisal and work points, and two buttons.
class AssistantWindow : public Form {
  public:
    AssistantWindow(Game& game, FormId id, const std::string& title, const std::string& action);
    void Unload() override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;

  protected:
    // The candidate row at the scroll bar's position, or -1 when the list holds none there.
    int selectedCandidate();
    // Shows list position p (the portrait and the three fields).
    void showPosition(int p);
    // Lets the scroll bar run over the current list and shows its first position.
    void startList();
};

class HireAssistantWindow : public AssistantWindow {
  public:
    explicit HireAssistantWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

class DismissAssistantWindow : public AssistantWindow {
  public:
    explicit DismissAssistantWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink
