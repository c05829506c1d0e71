#pragma once
// The small services every window and the game step use.
#include <cstdint>
#include <string>

#include "ui/units.h"

namespace ink {

class Game;
class Form;

// Switches the main timer off or on, while a game runs; on the title screen they do nothing.
void PauseClock(Game& game);
void ResumeClock(Game& game);
// True while the main frame's timer runs.
bool ClockRunning(Game& game);

// The game's own message box and yes/no box, shown modally. Neither pauses the clock. The message
// box informs, or warns with the exclamation sign (a save that could not be written).
enum class MessageIcon { Information, Exclamation };
void ShowMessage(Game& game, const std::string& text, const std::string& title,
                 MessageIcon icon = MessageIcon::Information);
// 6 for "是(&Y)", 7 for "否(&N)".
int AskYesNo(Game& game, const std::string& text, const std::string& title);
constexpr int kYes = 6;
constexpr int kNo = 7;

// The only way money changes; the status and asset windows redraw.
void AddMoney(Game& game, int64_t amount);

// The three line queues. A line beyond a queue's capacity is refused (false).
bool QueueTalkLine(Game& game, const std::string& text);
bool QueueTutorialLine(Game& game, const std::string& text);
bool QueueLevelUpLine(Game& game, const std::string& text);

// Kind 0 the coin ("Sound/Gold.wav"), kind 1 the rising blip ("Sound/Up.wav"); silent when the
// sound setting is off.
void PlaySoundEffect(Game& game, int kind);

// Unloads every window but the tutorial guide, the article, the magazine feature, the fan letter,
// the last three notices and the main frame, in number order.
void UnloadAllForms(Game& game);

// Takes the Close command from a dialog: its frame's close button, Alt+F4 and Esc do nothing.
void RemoveCloseBox(Form& form);

double GetDisplayColourCount(Game& game);
// The background of the status, list, trophy, prize and ending windows: light grey on displays with
// 65536 colours or more, else button grey.
Bgr DialogBackColour(Game& game);

} // namespace ink
