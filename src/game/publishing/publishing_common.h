#pragma once
// Small helpers shared by the publishing windows and rules: the comic and deal codes they use,
// checked access to the magazine and comic tables, talks through the conversation box, and the fee
// notice.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "production/comic_records.h"
#include "production/work_slots.h"
#include "state/game_state.h"
#include "ui/form_id.h"

namespace ink {

class Game;

// MagazineDealState
inline constexpr int DEAL_NONE = 0;
// DEAL_COMMISSION_OPEN (1) is set where a commissioned one-shot takes its slot.
inline constexpr int DEAL_COMMISSION_ADOPTED = 2;
inline constexpr int DEAL_SERIAL = 3;

// MagazineFrequency
inline constexpr int FREQUENCY_MONTHLY = 1;
inline constexpr int FREQUENCY_WEEKLY = 2;

namespace pub {

// A magazine row of the table (0 .. MagazineCount - 1, within the arrays).
bool ValidMagazine(const GameState& s, int magazine);
// A comic record (0 .. ComicCount - 1, within the arrays).
bool ValidComic(const GameState& s, int comic);
// The publisher number 1..5 of a magazine row; 0 for a row that has none (a damaged save).
int PublisherOf(const GameState& s, int magazine);

// Adds to the relations with a magazine and its publisher.
void ChangeRelations(GameState& s, int magazine, int by);
// The career stage rises to at least `stage`, never falls.
void RaiseCareerStage(GameState& s, int stage);
// The tutorial moves on only from exactly the step named.
void AdvanceTutorial(GameState& s, int from, int to);

// Queues the lines and shows the conversation box under the speaker's caption.
void Talk(Game& game, std::initializer_list<std::string> lines, const std::string& speaker);

// The fee notice ("稿费"): the line and the amount as money, shown until "接受".
void ShowFeeNotice(Game& game, const std::string& line, int64_t amount);

} // namespace pub
} // namespace ink
