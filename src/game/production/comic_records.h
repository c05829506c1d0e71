#pragma once
// The record of every comic made, with its collected volumes: the state codes and the operations
// that create a record and look titles up. A comic is its row number 0..ComicCount-1, never reused.
#include <string>

#include "state/game_state.h"

namespace ink {

constexpr int COMIC_STATE_NONE = 0;
constexpr int COMIC_STATE_FINISHED = 1;
constexpr int COMIC_STATE_SUBMITTED = 2;
constexpr int COMIC_STATE_COMMISSION_DONE = 4;
constexpr int COMIC_STATE_COMMISSION_SENT = 5;
constexpr int COMIC_STATE_SERIAL_RUNNING = 7;
constexpr int COMIC_STATE_SERIAL_ENDED = 8;
constexpr int COMIC_STATE_DEBUT_ACCEPTED = 9;
constexpr int COMIC_STATE_COMMISSION_PUBLISHED = 10;
constexpr int COMIC_STATE_COMMISSION_REJECTED = 11;

constexpr int ANIME_STATE_NONE = 0;
constexpr int ANIME_STATE_ON_AIR = 1;
constexpr int ANIME_STATE_ENDED = 2;
constexpr int FILM_STATE_NONE = 0;
constexpr int FILM_STATE_MADE = 1;

constexpr int DEBUT_NONE = 0;
constexpr int DEBUT_GRAND_PRIZE = 1;
constexpr int DEBUT_SECOND_PRIZE = 2;
constexpr int DEBUT_HONOURABLE_MENTION = 3;
constexpr int DEBUT_EDITOR_ACCEPTED = 4;

constexpr int kTitleMaxChars = 11;
// Volume and installment entries that survive a save.
constexpr int kSavedVolumeEntries = 201;

// Whether row n is a comic record in use (0 <= n < ComicCount, within the table).
bool ComicExists(const GameState& s, int n);
// The number of records in use, never more than the table holds (a damaged count is cut).
int ComicRows(const GameState& s);
// Whether a record already carries exactly this title.
bool ComicTitleTaken(const GameState& s, const std::string& title);
// Whether the record table still has a free row.
bool ComicTableHasRoom(const GameState& s);
// Whether the record table can take one more comic besides those already in the slots, each of
// which takes a row when it is finished (a serial when its first installment goes out).
bool ComicTableHasRoomForNewComic(const GameState& s);
// Whether the record table holds a row for every comic being drawn: what play keeps, and what a
// loaded game must hold.
bool ComicRowsForSlots(const GameState& s);
// The refusal of a new comic when the record table could not record it.
inline constexpr const char* kComicTableFullText = "已创作的漫画太多了，无法再创作新的漫画。";

// Records the finished own comic or commissioned one-shot of a slot under the title: the record
// takes row ComicCount, which grows by one; the slot's points go back to the free pool and the slot
// is freed. Returns the row, or -1 (nothing changed) when the table is full or the slot is bad.
int RecordFinishedComic(GameState& s, int slot, const std::string& title, const std::string& today);

// Records a serial at its first installment from the slot (title, source, settings, element rows,
// score, today's date, magazine; state running; one installment at the given fee). Returns the row,
// or -1 (nothing changed) when the table is full or the slot is bad.
int RecordSerialComic(GameState& s, int slot, const std::string& today, int64_t installmentFee);

} // namespace ink
