#pragma once
// Everything the game asks of the windowing system. The Qt desktop implements it for play; the
// scripted desktop of the tests implements it without a display.
#include <optional>
#include <string>

#include "core/date_time.h"

namespace ink {

class Form;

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
    // Ends the program.
    virtual void quit() = 0;
};

} // namespace ink
