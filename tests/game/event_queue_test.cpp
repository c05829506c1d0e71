#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

struct Fired {
    int type, entry, hour;
    bool freedFirst;
    bool operator==(const Fired&) const = default;
};

// A dispatch pass whose handlers only record what fired.
std::vector<Fired> DispatchAt(Game& game, int hour, const EventHandler& also = {}) {
    std::vector<Fired> fired;
    game.state().ClockHour = hour;
    DispatchEvents(game, [&](Game& g, int type, int entry) {
        fired.push_back({type, entry, g.state().ClockHour, g.state().EventType[entry] == EVENT_FREE});
        if (also) also(g, type, entry);
    });
    return fired;
}

void Put(GameState& s, int entry, int type, int days) {
    s.EventType[entry] = type;
    s.EventDaysLeft[entry] = days;
}

} // namespace

TEST(EventQueue, TheLowestFreeEntryAndAFullQueue) {
    Game game;
    auto& s = game.state();
    s.GameRunning = 1;
    EXPECT_EQ(FindFreeEvent(s), 0);
    Put(s, 0, EVENT_VOLUME_RELEASE, 3);
    Put(s, 2, EVENT_ANIME_ENDED, 1);
    EXPECT_EQ(FindFreeEvent(s), 1);
    EXPECT_EQ(QueueEvent(s, 2, EVENT_POLL_GOOD), 1);
    EXPECT_EQ(s.EventDaysLeft[1], 2);
    EXPECT_EQ(s.EventType[1], EVENT_POLL_GOOD);
    EXPECT_EQ(QueueEvent(s, 0, EVENT_ANIME_BROADCAST), 3);

    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_FREE) Put(s, k, EVENT_SERIAL_AXED, 9);
    EXPECT_EQ(FindFreeEvent(s), kNoFreeEvent);
    // A full queue takes nothing: no entry is overwritten and nothing lands past the last one.
    const auto types = s.EventType;
    const auto days = s.EventDaysLeft;
    EXPECT_EQ(QueueEvent(s, 0, EVENT_INSTALLMENT_DEADLINE), kNoFreeEvent);
    EXPECT_EQ(s.EventType, types);
    EXPECT_EQ(s.EventDaysLeft, days);
    EXPECT_EQ(kEventCapacity, 65);
}

TEST(EventQueue, CountdownStopsAtZeroWhateverTheType) {
    Game game;
    auto& s = game.state();
    Put(s, 0, EVENT_VOLUME_RELEASE, 2);
    Put(s, 1, EVENT_VOLUME_RELEASE, 1);
    Put(s, 2, EVENT_VOLUME_RELEASE, 0);
    Put(s, 3, EVENT_FREE, 4); // a freed entry keeps its days; the countdown takes them anyway
    Put(s, 64, EVENT_ANIME_ENDED, 7);
    CountDownEvents(s);
    EXPECT_EQ(s.EventDaysLeft[0], 1);
    EXPECT_EQ(s.EventDaysLeft[1], 0);
    EXPECT_EQ(s.EventDaysLeft[2], 0);
    EXPECT_EQ(s.EventDaysLeft[3], 3);
    EXPECT_EQ(s.EventDaysLeft[64], 6);
    CountDownEvents(s);
    EXPECT_EQ(s.EventDaysLeft[1], 0);
}

// Every type fires at its own hour and no other; the entry is free before its handler runs;
// reserved types neither fire nor free their entry.
TEST(EventQueue, EachTypeFiresAtItsHour) {
    struct Case {
        int type, hour;
    };
    const Case cases[] = {
        {EVENT_ONESHOT_VERDICT, 12},   {EVENT_INSTALLMENT_DEADLINE, 18},
        {EVENT_VOLUME_ANNOUNCED, 12},  {EVENT_SERIAL_AXED, 12},
        {EVENT_POLL_GOOD, 15},         {EVENT_POLL_DOWN, 15},
        {EVENT_POLL_AVERAGE, 15},      {EVENT_ANIME_OFFER, 11},
        {EVENT_ANIME_BROADCAST, 20},   {EVENT_VOLUME_RELEASE, 14},
        {EVENT_MERCHANDISE_OFFER, 14}, {EVENT_ANIME_ENDED, 20},
        {EVENT_FILM_OFFER, 11},        {EVENT_FILM_WRAPPED, 11},
        {EVENT_UNUSED_1, -1},          {EVENT_UNUSED_3, -1},
    };
    for (const auto& c : cases) {
        Game game;
        auto& s = game.state();
        s.GameRunning = 1;
        Put(s, 7, c.type, 0);
        std::vector<Fired> fired;
        for (int hour = 0; hour <= 24; ++hour)
            for (const Fired& f : DispatchAt(game, hour)) fired.push_back(f);
        if (c.hour < 0) {
            EXPECT_TRUE(fired.empty()) << c.type;
            EXPECT_EQ(s.EventType[7], c.type);
        } else {
            EXPECT_EQ(fired, (std::vector<Fired>{{c.type, 7, c.hour, true}})) << c.type;
        }
    }
}

TEST(EventQueue, DueEntriesFireInIndexOrderAndOnlyWhenDue) {
    Game game;
    auto& s = game.state();
    s.GameRunning = 1;
    Put(s, 0, EVENT_VOLUME_ANNOUNCED, 0);
    Put(s, 1, EVENT_ONESHOT_VERDICT, 0);
    Put(s, 2, EVENT_SERIAL_AXED, 1);    // not yet due
    Put(s, 3, EVENT_VOLUME_RELEASE, 0); // due, but at 14:00
    EXPECT_EQ(DispatchAt(game, 12), (std::vector<Fired>{{EVENT_VOLUME_ANNOUNCED, 0, 12, true},
                                                        {EVENT_ONESHOT_VERDICT, 1, 12, true}}));
    EXPECT_EQ(s.EventType[2], EVENT_SERIAL_AXED);
    EXPECT_EQ(s.EventType[3], EVENT_VOLUME_RELEASE);
}

// A handler that queues with 0 days: into its own entry or one above, the new event is tested later
// in the same pass; into one below, it waits for the next pass at its hour.
TEST(EventQueue, EntriesRefilledDuringThePass) {
    Game game;
    auto& s = game.state();
    s.GameRunning = 1;
    // Entry 0 is taken, so a handler of entry 1 refills entry 1 itself.
    Put(s, 0, EVENT_ANIME_ENDED, 3);
    Put(s, 1, EVENT_ONESHOT_VERDICT, 0);
    Put(s, 5, EVENT_VOLUME_ANNOUNCED, 0);
    int queued = 0;
    const auto fired = DispatchAt(game, 12, [&](Game& g, int type, int) {
        if (type == EVENT_ONESHOT_VERDICT) {
            EXPECT_EQ(QueueEvent(g.state(), 0, EVENT_SERIAL_AXED), 1);
            ++queued;
        }
        if (type == EVENT_VOLUME_ANNOUNCED && queued == 1) {
            g.state().EventType[0] = EVENT_FREE;
            EXPECT_EQ(QueueEvent(g.state(), 0, EVENT_SERIAL_AXED), 0);
            ++queued;
        }
    });
    EXPECT_EQ(fired, (std::vector<Fired>{{EVENT_ONESHOT_VERDICT, 1, 12, true},
                                         {EVENT_SERIAL_AXED, 1, 12, true}, // type 6 is tested after type 2
                                         {EVENT_VOLUME_ANNOUNCED, 5, 12, true}}));
    EXPECT_EQ(s.EventType[0], EVENT_SERIAL_AXED); // below: waits
    EXPECT_EQ(DispatchAt(game, 12), (std::vector<Fired>{{EVENT_SERIAL_AXED, 0, 12, true}}));
}

// Through the game step: a volume announced with 2 days at 19:00 on the 3rd fires at 12:00 on the
// 5th; its handler refills its own entry with the release 5 days on, which does not fire in the same
// pass; the release, due on the 10th, waits there until 14:00, and an entry due at an hour already
// past fires at that hour on the next day.
TEST(EventQueue, DaysAndHoursThroughTheGameStep) {
    ScriptedGame t;
    StartRunningGame(t, DateTime{2026, 7, 3, 5, 19, 0, 0, 0});
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ComicCount = 5, s.ComicTitle[4] = "长篇", s.ComicMagazine[4] = 1, s.ComicScore[4] = 10;
    t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
    for (FormId id : {FormId::VolumeOnSale, FormId::Bestseller, FormId::MagazineFeature})
        t.player.when(id, [](Form& f) { f.click("Command1"); });
    ASSERT_EQ(QueueEvent(s, 2, EVENT_VOLUME_ANNOUNCED), 0);
    s.EventTarget[0] = 4;
    auto firedAt = [&](int type) {
        for (int step = 0; step < 48 * 8; ++step) {
            TickToNextClockStep(t);
            if (s.EventType[0] != type) return std::make_tuple(s.ClockDay, s.ClockHour, s.ClockMinute);
        }
        return std::make_tuple(0, 0, 0);
    };
    EXPECT_EQ(firedAt(EVENT_VOLUME_ANNOUNCED), std::make_tuple(5, 12, 0));
    EXPECT_EQ(s.EventType[0], EVENT_VOLUME_RELEASE);
    EXPECT_EQ(s.EventDaysLeft[0], 5);
    EXPECT_EQ(s.EventTarget[0], 4);
    EXPECT_EQ(firedAt(EVENT_VOLUME_RELEASE), std::make_tuple(10, 14, 0));

    // Due at 11:00 but queued after it: it fires at 11:00 next day.
    RunUntil(t, 15, 0);
    ASSERT_EQ(QueueEvent(s, 0, EVENT_FILM_WRAPPED), 0);
    EXPECT_EQ(firedAt(EVENT_FILM_WRAPPED), std::make_tuple(11, 11, 0));
}
