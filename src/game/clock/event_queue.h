#pragma once
// The event queue: what is decided on one day and happens on a later one waits here, in one of 65
// entries, until its day has come and its type's hour strikes.
#include <functional>

#include "state/game_state.h"

namespace ink {

class Game;

// EventType codes. 0 marks a free entry; 1 and 3 are reserved and do nothing.
enum EventCode : int32_t {
    EVENT_FREE = 0,
    EVENT_UNUSED_1 = 1,
    EVENT_ONESHOT_VERDICT = 2, // EventComic = the delivered one-shot
    EVENT_UNUSED_3 = 3,
    EVENT_INSTALLMENT_DEADLINE = 4, // EventTarget = the production slot
    EVENT_VOLUME_ANNOUNCED = 5,     // EventTarget = the comic
    EVENT_SERIAL_AXED = 6,          // EventSerial = the comic
    EVENT_POLL_GOOD = 7,            // EventComic = the serial's title text
    EVENT_POLL_DOWN = 8,
    EVENT_POLL_AVERAGE = 9,
    EVENT_ANIME_OFFER = 10,       // EventSerial = the comic
    EVENT_ANIME_BROADCAST = 11,   // EventTarget = the comic
    EVENT_VOLUME_RELEASE = 12,    // EventTarget = the comic
    EVENT_MERCHANDISE_OFFER = 13, // EventTarget = the comic, EventMagazine = the kind 0..4
    EVENT_ANIME_ENDED = 14,       // EventTarget = the comic
    EVENT_FILM_OFFER = 15,        // EventSerial = the comic
    EVENT_FILM_WRAPPED = 16,      // EventTarget = the comic
};
inline constexpr int kLastEventCode = EVENT_FILM_WRAPPED;

// Number of entries, 0..64.
inline constexpr int kEventCapacity = static_cast<int>(std::tuple_size_v<decltype(GameState::EventType)>);
// What FindFreeEvent and QueueEvent answer when all entries hold an event.
inline constexpr int kNoFreeEvent = -1;

// The hour at which a due entry of the type fires; -1 for a free entry or an unknown code.
int EventHour(int type);

// The lowest free entry, or kNoFreeEvent when all 65 hold an event. Changes nothing.
int FindFreeEvent(const GameState& s);

// Puts an event into the lowest free entry: writes its days and its type and returns the entry, so
// that the producer writes the one argument field its type uses. When the queue is full nothing is
// written, no pending entry is touched, and kNoFreeEvent tells the producer to keep the cause of the
// event and try again later (the step's installment deadline waits for the next day roll).
int QueueEvent(GameState& s, int days, int type);

// The two codes that no rule queues; an entry of either is neither freed nor handled.
bool ReservedEventType(int type);

// At the day roll: every entry with days left loses one day; 0 stays 0. Ignores the type.
void CountDownEvents(GameState& s);

// Runs the handler of an event type for the entry that has just fired (already freed).
using EventHandler = std::function<void(Game&, int type, int entry)>;

// Once in every game hour: entries 0 to 64 in order, each tested against the types 1 to 16 in
// order with its content at that moment; a due entry of the hour's type is freed and then handed to
// its handler. Reserved types are neither freed nor handled. Stops at once when a handler's window
// has ended the game.
void DispatchEvents(Game& game);
// The same pass with the given handler in place of the publishing rules (for tests of the pass).
void DispatchEvents(Game& game, const EventHandler& handler);

// The handler of each type: the publishing rules.
void RunEventHandler(Game& game, int type, int entry);

} // namespace ink
