#include "ui/windows.h"

#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/shell.h"
#include "ui/desktop.h"

namespace ink {

Windows::Windows(Game& game) : game_(game) {}
Windows::~Windows() = default;

void Windows::registerForm(FormId id, Factory make) { factories_[formNumber(id)] = std::move(make); }
bool Windows::isRegistered(FormId id) const { return static_cast<bool>(factories_[formNumber(id)]); }

Form& Windows::load(FormId id) {
    const int n = formNumber(id);
    if (forms_[n]) return *forms_[n];
    if (!factories_[n]) throw std::logic_error("window " + std::to_string(n) + " is not registered");
    EventScope scope(*this);
    forms_[n] = factories_[n](game_);
    Form& f = *forms_[n];
    if (f.pausesClock) PauseClock(game_);
    f.Load();
    ++f.changeCount;
    // Load may have unloaded the window again; the caller then finds it gone, and the reference
    // stays valid until the next event starts.
    return f;
}

void Windows::showModal(FormId id) {
    Form& f = load(id);
    if (!isLoaded(id)) return;
    game_.desktop().showModal(f);
}

void Windows::showModeless(FormId id) {
    Form& f = load(id);
    if (!isLoaded(id)) return;
    game_.desktop().showModeless(f);
}

void Windows::unload(FormId id) {
    const int n = formNumber(id);
    if (!forms_[n]) return;
    EventScope scope(*this);
    std::unique_ptr<Form> f = std::move(forms_[n]);
    // The window counts as gone while its Unload runs, so a second unload does nothing.
    f->Unload();
    if (f->pausesClock) ResumeClock(game_);
    game_.desktop().close(*f);
    graveyard_.push_back(std::move(f));
}

std::vector<Form*> Windows::loaded() {
    std::vector<Form*> out;
    for (auto& f : forms_)
        if (f) out.push_back(f.get());
    return out;
}

Windows::EventScope::EventScope(Windows& w) : windows(w) {
    if (windows.depth_++ == 0) windows.graveyard_.clear();
}

Windows::EventScope::~EventScope() { --windows.depth_; }

} // namespace ink
