#pragma once
// Everything the game asks of the windowing system. The Qt desktop implements it for play; the
// scripted desktop of the tests implements it without a display.
#include <optional>
#include <string>

#include "core/date_time.h"
#include "ui/form.h"

namespace ink {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows a loaded window modally; returns only after the window has been unloaded.
    virtual void showModal(Form& form) = 0;
    // Shows a loaded window without waiting: an MDI child or a window owned by the main frame.
    virtual void showModeless(Form& form) = 0;
    // The window was unloaded: its widgets go, and a modal loop that shows it ends.
    virtual void close(Form& form) = 0;

    // Plays a sound file (a path relative to the program's folder) without waiting; a new sound
    // cuts the one playing.
    virtual void playSound(const std::string& file) = 0;
    // The common file dialogs. The filter reads "Inkmoor (*.tkv)". Empty when the player cancels.
    virtual std::optional<std::string> chooseOpenFile(const std::string& title, const std::string& filter) = 0;
    virtual std::optional<std::string> chooseSaveFile(const std::string& title, const std::string& filter) = 0;
    virtual void showHelp() = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Number of colours the display shows (2 to the power of its bits per pixel).
    virtual double displayColourCount() = 0;
    virtual void beep() = 0;
    virtual DateTime now() = 0;
    // Brings the main frame forward.
    virtual void activateMain() = 0;

    // The main frame's child windows: the active child is the one that has the focus inside the
    // frame (null when there is none; a minimised child can be the active one). The defaults serve
    // a desktop without child windows; a desktop that shows children overrides all four.
    enum class ChildState { Normal, Minimised, Maximised };
    virtual Form* activeChild() { return nullptr; }
    virtual ChildState childState(Form& child) { return child.minimised ? ChildState::Minimised : ChildState::Normal; }
    // Minimises, restores or maximises a shown child; the form's `minimised` follows.
    virtual void setChildState(Form& child, ChildState state) { child.minimised = state == ChildState::Minimised; }
    // Gives a shown window the focus; a child window becomes the active child.
    virtual void activate(Form&) {}
    // Opens the list of a shown combo box, as a click on its arrow does.
    virtual void dropDown(Form&, const std::string& /*name*/, int /*index*/ = -1) {}
    // Ends the program.
    virtual void quit() = 0;
};

} // namespace ink
