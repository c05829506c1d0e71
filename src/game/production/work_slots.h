#pragma once
// The six production slots: the codes of their columns, the comic score, setting up a freshly
// filled slot, filling one from another author's work, freeing one, and the new-comic command.
#include "state/game_state.h"

namespace ink {

class Game;

constexpr int kSlotCount = 6; // slots 0..5 are in use; the columns have room to spare

constexpr int CREATION_MODE_NEW = 0;
constexpr int CREATION_MODE_COMMISSION = 1;
constexpr int CREATION_MODE_SERIAL = 2;

constexpr int SLOT_KIND_NEW = 0;
constexpr int SLOT_KIND_COMMISSION = 3;
constexpr int SLOT_KIND_SERIAL = 6;

constexpr int COMIC_SOURCE_ORIGINAL = 0;
constexpr int COMIC_SOURCE_PLAGIARISED = 1;
constexpr int COMIC_SOURCE_UNLICENSED_NOVEL = 2;
constexpr int COMIC_SOURCE_LICENSED_NOVEL = 3;

constexpr int SERIAL_TALK_TITLE = 5;
constexpr int DEAL_COMMISSION_OPEN = 1;

// A slot is busy while its progress is above 0.
bool SlotBusy(const GameState& s, int slot);
// The number of busy slots 0..5.
int CountBusySlots(const GameState& s);
// The first free slot 0..5, or -1 when all six are busy.
int FirstFreeSlot(const GameState& s);
// PlayerWorkPointsFree = the studio's points minus those allotted to the busy slots.
void RecountFreeWorkPoints(GameState& s);
// The spread of the work needed: 0, -1 .. -20 or 21 .. 49 (one random number).
int DrawWorkSpread(Game& game);

// Fixes the six ratings of the slot and returns the comic score; x1..x3 are the knowledge values of
// the three settings. The score stays within the range a slot or a record holds. Draws three random
// numbers.
double RateComicInSlot(Game& game, int slot, double x1, double x2, double x3);
// Kind, deadline, default title, magazine and work points of a freshly filled slot, by the creation
// mode in WinMode(5).
void SetUpWorkSlot(Game& game, int slot);
// Fills the first free slot with a comic after another author's work (a novel or a plagiarised
// comic): source code, rating of the source, work addend. Nothing happens when no slot is free.
void FillAdaptedSlot(Game& game, int source, int rating, double workAddend);
// Frees a slot: progress, days left, work points, extensions, source, serial flag and comic link go
// to 0. Its kind, magazine, title and settings stay; nothing is recounted.
void ClearWorkSlot(GameState& s, int slot);

// "创作新漫画": refused while six comics are in progress; otherwise opens the kind chooser.
void BeginNewComic(Game& game);

} // namespace ink
