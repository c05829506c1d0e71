#pragma once
// The windows of one game: each window number has one factory and at most one loaded window.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/form.h"

namespace ink {

class Windows {
public:
    using Factory = std::function<std::unique_ptr<Form>(Game&)>;

    explicit Windows(Game& game);
    ~Windows();

    void registerForm(FormId id, Factory make);
    bool isRegistered(FormId id) const;

    bool isLoaded(FormId id) const { return forms_[formNumber(id)] != nullptr; }
    Form* find(FormId id) { return forms_[formNumber(id)].get(); }
    // The window, loaded first (its Load runs) when it was not.
    Form& load(FormId id);
    // Loads the window if needed and shows it; a modal show returns after the window is unloaded.
    void showModal(FormId id);
    void showModeless(FormId id);
    // Runs the window's Unload and drops it; nothing happens when it is not loaded.
    void unload(FormId id);
    // Loaded windows in number order.
    std::vector<Form*> loaded();

    // Every event handler runs inside an event scope. Unloaded windows are destroyed when the next
    // outermost scope begins, so a window can unload itself from its own handler and a caller's
    // reference stays good until the next event.
    struct EventScope {
        explicit EventScope(Windows& w);
        ~EventScope();
        Windows& windows;
    };
    int eventDepth() const { return depth_; }

private:
    Game& game_;
    std::array<Factory, 69> factories_{};
    std::array<std::unique_ptr<Form>, 69> forms_{};
    std::vector<std::unique_ptr<Form>> graveyard_;
    int depth_ = 0;
};

} // namespace ink
