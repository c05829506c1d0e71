/*
 * Records every modal window the game shows and answers it from the test's script. A one-shot
 * handler goes first, then a standing handler, then a default click for message boxes, then a
 * queued yes/no answer; any other window fails the test. Modeless windows and child windows are
 * kept in lists, with the back of `children_` as the active child, and `close` takes a form out of
 * every list. The file dialogs take their answers from the front of their queues, where an empty
 * queue or an empty string means cancel.
 */
#include "support/scripted_desktop.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "ui/windows.h"

namespace ink::testing {

// Only message boxes are kept, so yes/no boxes and conversations that are also in `shown_` are
// left out.
std::vector<std::string> ScriptedDesktop::messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown_)
        if (s.number == formNumber(FormId::MessageBox)) out.push_back(s.text);
    return out;
}

std::vector<std::string> ScriptedDesktop::modeless() const {
    std::vector<std::string> out;
    for (Form* f : modeless_) out.push_back(f->caption);
    return out;
}

void ScriptedDesktop::showModal(Form& form) {
    const int n = form.number();
    // The record is stored before any handler runs, so a window that fails the test still shows up
    // in `shown()`.
    Shown record{n, form.caption, {}, {}};
    if (Control* label = form.find("Label1")) record.text = label->caption;
    if (form.id() == FormId::MessageBox || form.id() == FormId::YesNoBox)
        record.icon = form.ctl("Image1").picture;
    // A conversation's text is its queued lines joined by newlines, not Label1; for example, a
    // TalkCount of 2 with "a" and "b" gives "a\nb".
    if (form.id() == FormId::ConversationBox) {
        const auto& s = form.game().state();
        record.text.clear();
        for (int i = 0; i < s.TalkCount; ++i) record.text += (i ? "\n" : "") + s.TalkQueue[i];
    }
    shown_.push_back(record);

    Windows& windows = form.game().windows();
    // A window counts as still open while the window list still maps its id to this same form;
    // each handler is expected to unload it.
    auto stillOpen = [&] { return windows.find(form.id()) == &form; };
    Windows::EventScope scope(windows);

    // A one-shot handler beats a when() handler. It is moved out and erased before it is called,
    // so the handler can queue further handlers for the same number while it runs.
    if (auto it = onceHandlers_.find(n); it != onceHandlers_.end() && !it->second.empty()) {
        Handler h = std::move(it->second.front());
        it->second.erase(it->second.begin());
        h(form);
    } else if (auto h = handlers_.find(n); h != handlers_.end()) {
        h->second(form);
    } else if (form.id() == FormId::MessageBox) {
        // With no script, a message box is dismissed by clicking Command1 at index 0.
        form.click("Command1", 0);
    } else if (form.id() == FormId::YesNoBox && !yesNo_.empty()) {
        bool yes = yesNo_.front();
        yesNo_.erase(yesNo_.begin());
        // Index 0 answers yes and index 1 answers no; once the queue is empty, a yes/no box falls
        // through to the failure.
        form.click("Command1", yes ? 0 : 1);
    } else {
        ADD_FAILURE() << "unexpected window " << n << " \"" << form.caption << "\": " << record.text;
    }
    // The window is unloaded after the failure so the rest of the test can go on.
    if (stillOpen()) {
        ADD_FAILURE() << "window " << n << " \"" << form.caption << "\" was left open by the script";
        windows.unload(form.id());
    }
}

void ScriptedDesktop::showModeless(Form& form) {
    // A form shown twice is listed once.
    if (std::find(modeless_.begin(), modeless_.end(), &form) == modeless_.end()) modeless_.push_back(&form);
    if (form.kind == WindowKind::MdiChild) activate(form);
}

void ScriptedDesktop::close(Form& form) {
    // Removing the form from `children_` makes the child behind it the active one.
    modeless_.erase(std::remove(modeless_.begin(), modeless_.end(), &form), modeless_.end());
    children_.erase(std::remove(children_.begin(), children_.end(), &form), children_.end());
    childStates_.erase(&form);
}

Desktop::ChildState ScriptedDesktop::childState(Form& child) {
    auto it = childStates_.find(&child);
    // A child with no recorded state counts as Normal.
    return it == childStates_.end() ? ChildState::Normal : it->second;
}

void ScriptedDesktop::setChildState(Form& child, ChildState state) {
    childStates_[&child] = state;
    // The form's `minimised` flag is kept in step with the recorded state.
    child.minimised = state == ChildState::Minimised;
}

void ScriptedDesktop::activate(Form& form) {
    if (form.kind != WindowKind::MdiChild) return;
    // Moving the child to the back of the list makes it front-most and active; a child that is
    // already there stays where it is.
    children_.erase(std::remove(children_.begin(), children_.end(), &form), children_.end());
    children_.push_back(&form);
}

std::optional<std::string> ScriptedDesktop::chooseOpenFile(const std::string& title, const std::string& filter) {
    fileDialogTitles.push_back(title);
    fileDialogFilters.push_back(filter);
    // The title and filter are recorded even when the answer is cancel.
    if (openFiles.empty()) return std::nullopt;
    std::string f = openFiles.front();
    openFiles.erase(openFiles.begin());
    if (f.empty()) return std::nullopt;
    return f;
}

std::optional<std::string> ScriptedDesktop::chooseSaveFile(const std::string& title, const std::string& filter) {
    fileDialogTitles.push_back(title);
    fileDialogFilters.push_back(filter);
    if (saveFiles.empty()) return std::nullopt;
    std::string f = saveFiles.front();
    saveFiles.erase(saveFiles.begin());
    if (f.empty()) return std::nullopt;
    return f;
}

} // namespace ink::testing
