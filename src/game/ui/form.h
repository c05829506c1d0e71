#pragma once
// The base of every window: its frame properties, its controls and its events. A window is a
// singleton per number, created on first use and destroyed when it is unloaded.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form_id.h"
#include "ui/menu.h"

namespace ink {

class Game;
struct GameState;

enum class WindowKind {
    Dialog,   // shown modally, or modelessly as a window owned by the main frame
    MdiChild, // a child inside the main frame
    Main,     // the main frame itself
};

// What the title bar's close button, Alt+F4 and Esc may do.
enum class ClosePolicy {
    Kept,        // closing asks the window (QueryUnload) and unloads it
    Removed,     // the Close command was taken away: only the window's buttons close it
    Greyed,      // the Close command is shown greyed: likewise
    NoControlBox // no system menu at all: likewise
};

enum class Placement {
    CenterOnMain, // centred on the main frame, or on the screen while it is minimised
    Explicit,     // at left/top (screen pixels) as the window set them
    CenterScreen,
    Default, // wherever the desktop puts a new child
};

enum class BorderStyle { FixedSingle, Sizable, FixedToolWindow, SizableToolWindow, None };

struct MouseArgs {
    int button = 1; // 1 left, 2 right
    int shift = 0;
    int x = 0, y = 0; // pixels within the control
};

class Form {
  public:
    Form(Game& game, FormId id);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    FormId id() const { return id_; }
    int number() const { return formNumber(id_); }
    Game& game() { return game_; }
    GameState& state();

    // Frame properties.
    std::string caption;
    int outerWidth = 0, outerHeight = 0; // pixels, frame included
    int left = 0, top = 0;               // screen pixels, when placed explicitly or after the player moved it
    WindowKind kind = WindowKind::Dialog;
    Placement placement = Placement::CenterOnMain;
    ClosePolicy closePolicy = ClosePolicy::Removed;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false, maxButton = false;
    Bgr backColor = colors::ButtonFace;
    std::string picture;      // background picture
    bool pausesClock = false; // pauses the main timer before Load and resumes it after Unload
    int fixedWidth = 0;       // pixels; a list window that the player can only make taller
    int minHeight = 0;
    std::vector<MenuItem> menu; // only the main frame has one; reached for a change through menuItem()
    bool minimised = false;     // the desktop keeps this up to date

    void setSize(int widthTw, int heightTw) {
        outerWidth = tw(widthTw);
        outerHeight = tw(heightTw);
    }

    // Controls, found by their names as the window's layout gives them. Every way to a control or
    // menu item that can change it counts in touchCount(), and marks what it reached: that control
    // (the one an event is fired on too), every control (the whole list), or the menu.
    Control& add(ControlKind k, std::string name, int index = -1);
    Control& ctl(const std::string& name, int index = -1);
    const Control& ctl(const std::string& name, int index = -1) const;
    Control* find(const std::string& name, int index = -1);
    std::vector<Control>& controls() {
        allTouched_ = ++touches_;
        return controls_;
    }
    const std::vector<Control>& controls() const { return controls_; }
    MenuItem& menuItem(const std::string& name);

    // How often the controls or the menu were reached for a change. The desktop brings a window's
    // widgets in step only with what was reached since it last looked, so an idle window costs
    // nothing and a busy one no more than what its events reached.
    uint64_t touchCount() const { return touches_; }
    // Whether the control at `position` in controls(), or the menu, was reached after the count was
    // `since`.
    bool controlTouchedSince(std::size_t position, uint64_t since) const {
        return allTouched_ > since ||
               (position < controlTouched_.size() && controlTouched_[position] > since);
    }
    bool menuTouchedSince(uint64_t since) const { return menuTouched_ > since; }

    // Events. The desktop (or a test) calls the fire* functions; windows override the handlers.
    virtual void Load() {}
    virtual void Unload() {}
    // The player asked to close the window; false keeps it open.
    virtual bool QueryUnload() { return true; }
    virtual void Click(Control&) {}
    virtual void DblClick(Control&) {}
    virtual void Change(Control&) {}
    virtual void Timer(Control&) {}
    virtual void MouseDown(Control&, const MouseArgs&) {}
    virtual void MouseUp(Control&, const MouseArgs&) {}
    virtual void MouseMove(Control&, const MouseArgs&) {}
    // A key went down on the control: its key code (letters upper case, Enter 13, Esc 27, arrows 37
    // to 40) and the shift keys (1 Shift, 2 Ctrl, 4 Alt). A handler that sets the code to 0 discards
    // the key.
    virtual void KeyDown(Control&, int& /*keyCode*/, int /*shift*/) {}
    // A character was typed on the control; setting it to 0 discards it.
    virtual void KeyPress(Control&, int& /*key*/) {}
    virtual void GotFocus(Control&) {}
    virtual void Scroll(Control&) {}
    virtual void MenuClick(MenuItem&) {}
    virtual void Resize() {}

    // What the player does, as the desktop reports it.
    void click(const std::string& name, int index = -1);
    void dblClick(const std::string& name, int index = -1);
    void tick(const std::string& timerName = "Timer1", int index = -1);
    void setText(const std::string& name, const std::string& text, int index = -1); // typing; fires Change
    void select(const std::string& name, int row, int index = -1);     // list, combo: fires Click
    void scrollTo(const std::string& name, int value, int index = -1); // fires Change
    void mouseDown(const std::string& name, const MouseArgs& a, int index = -1);
    void mouseUp(const std::string& name, const MouseArgs& a, int index = -1);
    void mouseMove(const std::string& name, const MouseArgs& a, int index = -1);
    // Both return the key as the handlers left it: 0 when they discarded it.
    int keyDown(const std::string& name, int keyCode, int shift = 0, int index = -1);
    int keyPress(const std::string& name, int key, int index = -1);
    void focus(const std::string& name, int index = -1);
    void menuClick(const std::string& name);
    // The player closed the window from its frame; returns whether it closed.
    bool requestClose();

    // Unloads this window (Unload, then the desktop drops it).
    void unloadMe();

    // Bumped whenever the desktop should look again (changed by any event).
    int changeCount = 0;

  private:
    template <class F> void fire(Control& c, F&& f);
    // Whether the player can reach the control: it and every container that holds it are visible
    // and enabled (a hidden toolbar strip hides its buttons).
    bool reachable(const Control& c);

    void touch(const Control& c);

    Game& game_;
    FormId id_;
    std::vector<Control> controls_;
    uint64_t touches_ = 0;
    std::vector<uint64_t> controlTouched_; // per control: the count when it was last reached
    uint64_t allTouched_ = 0, menuTouched_ = 0;
};

} // namespace ink
