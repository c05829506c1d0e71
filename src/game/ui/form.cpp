/*
 * Holds one window's controls and menu and turns each thing the player does into a call to the
 * matching virtual handler. Each player action looks its control up by name and index through
 * ctl(), which throws when there is none. It then checks whether the control can be reached or
 * another precondition, updates the control's value, and runs the handler through fire(). Every
 * add or lookup advances touches_ and stamps the control's slot in controlTouched_, which stays
 * parallel to controls_. The desktop compares those stamps with an earlier touchCount() to redraw
 * only what changed.
 */
#include "ui/form.h"

#include <optional>
#include <stdexcept>

#include "core/game.h"
#include "ui/utf8.h"
#include "ui/windows.h"

namespace ink {

Form::Form(Game& game, FormId id) : game_(game), id_(id) {}
Form::~Form() = default;

GameState& Form::state() {
    return game_.state();
}

// The returned reference points into controls_, so a later add may move the vector's storage and
// leave it dangling; controlTouched_ grows in the same step so positions keep matching.
Control& Form::add(ControlKind k, std::string name, int index) {
    Control c;
    c.kind = k;
    c.name = std::move(name);
    c.index = index;
    if (k == ControlKind::TextBox || k == ControlKind::ListBox || k == ControlKind::ComboBox)
        c.backColor = colors::White;
    // A text box has its sunken edge unless its window takes it away.
    if (k == ControlKind::TextBox) c.border = true;
    controls_.push_back(std::move(c));
    controlTouched_.push_back(++touches_);
    return controls_.back();
}

// Counts even when nothing matches; with duplicate name and index pairs the first control added
// wins.
Control* Form::find(const std::string& name, int index) {
    ++touches_;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].name == name && controls_[i].index == index) {
            controlTouched_[i] = touches_;
            return &controls_[i];
        }
    return nullptr;
}

void Form::touch(const Control& c) {
    // The position comes from the control's address, so c must be an element of controls_; a
    // position past the end stamps nothing.
    const auto position = static_cast<std::size_t>(&c - controls_.data());
    if (position < controlTouched_.size()) controlTouched_[position] = ++touches_;
}

Control& Form::ctl(const std::string& name, int index) {
    if (Control* c = find(name, index)) return *c;
    throw std::out_of_range("window " + std::to_string(number()) + " has no control " + name + "(" +
                            std::to_string(index) + ")");
}

const Control& Form::ctl(const std::string& name, int index) const {
    // Forwards to the non-const lookup, so even a const lookup advances the touch count and stamps
    // the control.
    return const_cast<Form*>(this)->ctl(name, index);
}

namespace {
// Searches depth-first, so an item is found before anything in its own submenu and earlier
// siblings win over later ones.
MenuItem* findItem(std::vector<MenuItem>& items, const std::string& name) {
    for (auto& m : items) {
        if (m.name == name) return &m;
        if (MenuItem* sub = findItem(m.children, name)) return sub;
    }
    return nullptr;
}

// Whether the item can be chosen: it and every menu above it are enabled and visible. Empty when
// there is no such item below `items`.
std::optional<bool> itemReachable(const std::vector<MenuItem>& items, const std::string& name) {
    for (const auto& m : items) {
        const bool open = m.enabled && m.visible;
        if (m.name == name) return open;
        // An enabled item under a disabled submenu yields open false and *below true, so false.
        if (auto below = itemReachable(m.children, name)) return open && *below;
    }
    return std::nullopt;
}
} // namespace

MenuItem& Form::menuItem(const std::string& name) {
    // Marks the menu as touched before the search, so a lookup that throws still counts.
    menuTouched_ = ++touches_;
    if (MenuItem* m = findItem(menu, name)) return *m;
    throw std::out_of_range("no menu item " + name);
}

template <class F> void Form::fire(Control& c, F&& f) {
    // The scope keeps a window that its handler unloads alive until the next outermost event, so c
    // and this stay valid here; the stamp comes after the handler so its changes are seen.
    Windows::EventScope scope(game_.windows());
    f(c);
    ++changeCount;
    touch(c); // the handler may have changed the control it was given
}

bool Form::reachable(const Control& c) {
    if (!c.enabled || !c.visible) return false;
    if (c.container.empty()) return true;
    // The container lookup stamps the parent as touched, and a missing container makes the control
    // unreachable.
    const Control* parent = find(c.container, c.containerIndex);
    return parent && reachable(*parent);
}

void Form::click(const std::string& name, int index) {
    Control& c = ctl(name, index);
    if (!reachable(c)) return;
    // Clears every option button in the same container, c included, then sets c; clicking an
    // already set button leaves it at 1 and still fires Click.
    if (c.kind == ControlKind::OptionButton) {
        for (auto& o : controls_)
            if (o.kind == ControlKind::OptionButton && o.container == c.container &&
                o.containerIndex == c.containerIndex) {
                o.value = 0;
                touch(o);
            }
        c.value = 1;
    } else if (c.kind == ControlKind::CheckBox) {
        // Any nonzero value counts as checked and becomes 0.
        c.value = c.value ? 0 : 1;
    }
    fire(c, [this](Control& x) { Click(x); });
}

void Form::dblClick(const std::string& name, int index) {
    Control& c = ctl(name, index);
    if (!reachable(c)) return;
    fire(c, [this](Control& x) { DblClick(x); });
}

void Form::tick(const std::string& timerName, int index) {
    Control& c = ctl(timerName, index);
    // A timer fires whether or not it is enabled or visible as a control; only timerEnabled()
    // decides.
    if (!c.timerEnabled()) return;
    fire(c, [this](Control& x) { Timer(x); });
}

void Form::setText(const std::string& name, const std::string& text, int index) {
    Control& c = ctl(name, index);
    // Cuts by characters, not bytes: with maxLength 3, "abcdé" becomes "abc"; Change fires only
    // when the cut text differs from the caption.
    const std::string typed = c.maxLength > 0 ? Utf8Prefix(text, c.maxLength) : text;
    if (c.caption == typed) return;
    c.caption = typed;
    fire(c, [this](Control& x) { Change(x); });
}

void Form::select(const std::string& name, int row, int index) {
    Control& c = ctl(name, index);
    // Row -1 clears the selection; rows outside -1 to size-1 are ignored without an event. A combo
    // box's caption keeps its old text on -1.
    if (row < -1 || row >= static_cast<int>(c.items.size())) return;
    c.listIndex = row;
    if (c.kind == ControlKind::ComboBox && row >= 0) c.caption = c.items[row];
    fire(c, [this](Control& x) { Click(x); });
}

void Form::scrollTo(const std::string& name, int value, int index) {
    Control& c = ctl(name, index);
    // Clamps into min..max: with 0..10, a value of 15 becomes 10, and no Change fires if the value
    // was already 10.
    int v = value < c.min ? c.min : value > c.max ? c.max : value;
    if (v == c.value) return;
    c.value = v;
    fire(c, [this](Control& x) { Change(x); });
}

void Form::mouseDown(const std::string& name, const MouseArgs& a, int index) {
    Control& c = ctl(name, index);
    if (!reachable(c)) return;
    fire(c, [this, &a](Control& x) { MouseDown(x, a); });
}

void Form::mouseUp(const std::string& name, const MouseArgs& a, int index) {
    Control& c = ctl(name, index);
    if (!reachable(c)) return;
    fire(c, [this, &a](Control& x) { MouseUp(x, a); });
}

void Form::mouseMove(const std::string& name, const MouseArgs& a, int index) {
    Control& c = ctl(name, index);
    if (!reachable(c)) return;
    fire(c, [this, &a](Control& x) { MouseMove(x, a); });
}

int Form::keyDown(const std::string& name, int keyCode, int shift, int index) {
    Control& c = ctl(name, index);
    // keyCode is captured by reference, so a handler that sets it to 0 makes this return 0; key
    // events skip the reachability check.
    fire(c, [this, &keyCode, shift](Control& x) { KeyDown(x, keyCode, shift); });
    return keyCode;
}

int Form::keyPress(const std::string& name, int key, int index) {
    Control& c = ctl(name, index);
    fire(c, [this, &key](Control& x) { KeyPress(x, key); });
    return key;
}

void Form::focus(const std::string& name, int index) {
    Control& c = ctl(name, index);
    fire(c, [this](Control& x) { GotFocus(x); });
}

void Form::menuClick(const std::string& name) {
    MenuItem& m = menuItem(name);
    // menuItem has already thrown for an unknown name, so value_or only covers the not-found case
    // formally.
    if (!itemReachable(menu, name).value_or(false)) return;
    Windows::EventScope scope(game_.windows());
    MenuClick(m);
    ++changeCount;
}

bool Form::requestClose() {
    // Only Kept asks the window; every other policy leaves closing to the window's own buttons.
    if (closePolicy != ClosePolicy::Kept) return false;
    Windows::EventScope scope(game_.windows());
    if (!QueryUnload()) return false;
    game_.windows().unload(id_);
    return true;
}

void Form::unloadMe() {
    // Windows::unload opens its own event scope, so the window outlives this call until the next
    // outermost event.
    game_.windows().unload(id_);
}

} // namespace ink
