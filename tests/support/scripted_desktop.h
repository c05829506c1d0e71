#pragma once
// A desktop without a display for game-level tests. A test says what the player does when a window
// opens, fires timers by hand and reads back every message box. A modal window that the script does
// not expect fails the test with its number and caption.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "ui/desktop.h"
#include "ui/form.h"

namespace ink::testing {

class ScriptedDesktop : public Desktop {
public:
    using Handler = std::function<void(Form&)>;

    // What the player does each time the window opens modally (replaces an earlier handler).
    void when(FormId id, Handler h) { handlers_[formNumber(id)] = std::move(h); }
    // Like when(), but only for the next opening.
    void once(FormId id, Handler h) { onceHandlers_[formNumber(id)].push_back(std::move(h)); }
    // Answers for the next yes/no boxes, in order (true = "是(&Y)").
    void answerYesNo(std::vector<bool> answers) {
        yesNo_.insert(yesNo_.end(), answers.begin(), answers.end());
    }

    struct Shown {
        int number;
        std::string caption;
        std::string text; // the message of a message or yes/no box; the lines of a conversation
        std::string icon; // the picture of a message or yes/no box's sign
    };
    // Every modal window in the order it opened.
    const std::vector<Shown>& shown() const { return shown_; }
    // Texts of the message boxes shown so far.
    std::vector<std::string> messages() const;
    void clearShown() { shown_.clear(); }

    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    int helpShown = 0;
    int beeps = 0;
    int activations = 0;
    std::vector<std::string> droppedDown; // "window number:list name(index)" of each list opened
    bool quitRequested = false;
    DateTime clock{2026, 12, 14, 1, 9, 30, 0, 0};
    double colours = 16777216.0;
    std::vector<std::string> openFiles; // answers of the open dialog, in order ("" = cancel)
    std::vector<std::string> saveFiles;
    std::vector<std::string> modeless() const; // captions of the windows shown without waiting

    // Desktop
    void showModal(Form& form) override;
    void showModeless(Form& form) override;
    void close(Form& form) override;
    void playSound(const std::string& file) override { sounds.push_back(file); }
    std::optional<std::string> chooseOpenFile(const std::string& title, const std::string& filter) override;
    std::optional<std::string> chooseSaveFile(const std::string& title, const std::string& filter) override;
    void showHelp() override { ++helpShown; }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    double displayColourCount() override { return colours; }
    void beep() override { ++beeps; }
    DateTime now() override { return clock; }
    void activateMain() override { ++activations; }
    void quit() override { quitRequested = true; }
    // Child windows: a child that is shown or activated comes to the front and becomes the active
    // child; closing the active child activates the one behind it.
    Form* activeChild() override { return children_.empty() ? nullptr : children_.back(); }
    ChildState childState(Form& child) override;
    void setChildState(Form& child, ChildState state) override;
    void activate(Form& form) override;
    void dropDown(Form& form, const std::string& name, int index) override {
        droppedDown.push_back(std::to_string(form.number()) + ":" + name + "(" + std::to_string(index) + ")");
    }

    std::vector<std::string> fileDialogTitles;
    std::vector<std::string> fileDialogFilters;

private:
    std::map<int, Handler> handlers_;
    std::map<int, std::vector<Handler>> onceHandlers_;
    std::vector<bool> yesNo_;
    std::vector<Shown> shown_;
    std::vector<Form*> modeless_;
    std::vector<Form*> children_; // back = front-most
    std::map<Form*, ChildState> childStates_;
};

// A game with a scripted desktop: `player` scripts, `game` plays.
struct ScriptedGame {
    ScriptedDesktop player;
    Game game{&player};
};

} // namespace ink::testing
