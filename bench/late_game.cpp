#include "late_game.h"

#include <string>

#include "clock/event_queue.h"
#include "core/shell.h"
#include "frame/main_window.h"
#include "publishing/publishing_common.h"
#include "state/table.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ink::bench {

namespace {

constexpr int kKnownMagazine = 6;

// The default button when the window has a usable one, else the first usable button.
Control* ButtonToPress(Form& form) {
    Control* first = nullptr;
    for (Control& c : form.controls()) {
        if (c.kind != ControlKind::Button || !c.visible || !c.enabled) continue;
        if (c.isDefault) return &c;
        if (!first) first = &c;
    }
    return first;
}

bool Loaded(Form& form) {
    return form.game().windows().find(form.id()) == &form;
}

// Presses buttons (and lets the window's timer run, for the conversations that type their lines)
// until the window goes; a window that will not go is closed.
void PressThrough(Form& form) {
    for (int guard = 0; guard < 60 && Loaded(form); ++guard) {
        Control* b = ButtonToPress(form);
        if (!b) break;
        form.click(b->name, b->index);
        if (!Loaded(form)) return;
        if (Control* t = form.find("Timer1")) {
            if (t->timerEnabled()) form.tick("Timer1");
        }
    }
    if (Loaded(form)) form.unloadMe();
}

// An own story: the first theme with knowledge on the first setting row, every point of it spent.
void ChooseOwnStory(Form& f) {
    auto& s = f.state();
    if (s.ThemePickCount > 0) {
        f.mouseDown("Image1", MouseArgs{}, 0);
        f.dblClick("Label10", 0);
        f.mouseDown("Image4", MouseArgs{}, 0);
        for (int i = 0; i < 40 && Loaded(f); ++i) f.tick("Timer1");
        if (Loaded(f)) f.mouseUp("Image4", MouseArgs{}, 0);
        if (Loaded(f)) f.click("Command1");
    }
    if (Loaded(f)) f.click("Command2");
}

void Title(Form& f, const char* box, int n) {
    f.setText(box, "作品" + std::to_string(n));
    f.click("Command1");
}

} // namespace

void AutoPlayer::showModal(Form& form) {
    ++windowsShown;
    ++shownById[form.number()];
    if (closeEverything || depth_ > 12) {
        form.unloadMe();
        return;
    }
    ++depth_;
    switch (form.id()) {
    case FormId::KindChooser:
        form.click("Command1", 0);
        if (Loaded(form)) form.click("Command1", 3); // no story could be set up: another day
        break;
    case FormId::OwnStory:
        ChooseOwnStory(form);
        break;
    case FormId::FinishedComicTitle:
        Title(form, "Text1", ++titles_);
        break;
    case FormId::SerialTitle:
        Title(form, "Text1", ++titles_);
        break;
    case FormId::NewComic:
        form.click("Command1", titles_ % 2); // by mail or in person, in turn
        break;
    case FormId::MailComic:
    case FormId::BringComic:
        form.click("Command2");
        if (Loaded(form)) form.click("Command1");
        break;
    default:
        break;
    }
    if (Loaded(form)) PressThrough(form);
    --depth_;
}

bool TickMainTimer(Game& game) {
    Form* main = game.windows().find(FormId::MainFrame);
    if (!main) return false;
    Control& t = main->ctl("Timer1");
    if (!t.timerEnabled()) return false;
    main->tick("Timer1");
    return true;
}

namespace {

// The player's morning: what to start before the day's work.
void Morning(Game& game, int day) {
    auto& s = game.state();
    Form& main = *game.windows().find(FormId::MainFrame);
    // Three own comics at most: the other slots stay free for the editors' one-shots and serials.
    if (s.SlotBusyCount < 3) main.menuClick("MNewZuvra");
    if (s.GameRunning != 1) return;
    if (day % 3 == 0) main.menuClick("MZuvraOkuru");
    if (s.GameRunning != 1) return;
    if (day % 3 == 1) main.menuClick("MMotikomu");
    if (s.GameRunning != 1) return;
    if (s.PlayerHouse == 0 && s.PlayerMoney > 80'000'000) main.menuClick("MHikkosi");
    if (s.GameRunning != 1) return;
    if (s.PlayerHouse != 0 && day % 30 == 0) main.menuClick("MGetAsi");
    if (s.GameRunning != 1) return;
    if (day % 20 == 5) main.menuClick("MDouguKounyu");
    if (s.GameRunning != 1) return;
    // Now and then a day away: an outing, a side job or a course.
    if (day % 9 == 1) {
        main.menuClick(day % 27 == 1 ? "MSanpo" : day % 27 == 10 ? "MArubaito" : "MSyugyou");
        if (s.ActivityKind != 0) return;
    }
    main.menuClick("MSigotosuru");
}

} // namespace

PlayReport PlayLateGame(Game& game, AutoPlayer& player, int years, uint64_t seed) {
    PlayReport report;
    game.seedRnd(seed);
    StartProgram(game);
    Form& main = *game.windows().find(FormId::MainFrame);
    // A new game as the player starts one: the command and the name window.
    player.closeEverything = false;
    {
        Form& name = game.windows().load(FormId::NewGameName);
        name.setText("Text1", "林晓风");
        name.click("Command1");
    }
    auto& s = game.state();
    // The player starts known to one magazine (as after a won newcomer award and two accepted
    // comics), so that its editors offer one-shots and then a serial.
    pub::ChangeRelations(s, kKnownMagazine, 3);
    main.menuClick("MSFast");
    const int lastYear = s.ClockYear + years;
    int day = 0;
    int lastDay = -1;
    while (s.GameRunning == 1 && s.ClockYear < lastYear) {
        const int today = s.ClockYear * 400 + s.ClockMonth * 32 + s.ClockDay;
        if (today != lastDay && s.ActivityKind == 0) {
            lastDay = today;
            Morning(game, day++);
            if (s.GameRunning != 1) break;
        } else if (s.ActivityKind == 0) {
            // An activity ended during the day: advance time to the next morning.
            main.menuClick("MSigotosuru");
        }
        if (!TickMainTimer(game)) ResumeClock(game);
        for (Form* f : game.windows().loaded())
            if (f->id() != FormId::MainFrame && f->find("Timer1") && f->ctl("Timer1").timerEnabled() &&
                f->id() != FormId::Scene)
                f->tick("Timer1");
        ++report.ticks;
        // The day ends at night: stop working so the morning comes round again.
        if (s.ActivityKind == 2 && s.ClockHour >= 22) {
            if (Form* w = game.windows().find(FormId::AdvanceTime)) w->click("Command1");
            // Sleep through the night with time advancing.
            main.menuClick("MSigotosuru");
            lastDay = s.ClockYear * 400 + s.ClockMonth * 32 + s.ClockDay;
            while (s.GameRunning == 1 && s.ActivityKind == 2 &&
                   s.ClockYear * 400 + s.ClockMonth * 32 + s.ClockDay == lastDay) {
                if (!TickMainTimer(game)) ResumeClock(game);
                ++report.ticks;
            }
            if (Form* w = game.windows().find(FormId::AdvanceTime)) w->click("Command1");
        }
    }
    report.years = years;
    return report;
}

void FillEveryTable(Game& game) {
    auto& s = game.state();
    // Every record but the six that the comics being drawn below will take when they are finished,
    // as play keeps them (a load refuses a game whose records hold no row for them).
    s.ComicCount = Capacity(s.ComicTitle) - 6;
    for (int c = 0; c < s.ComicCount; ++c) {
        s.ComicTitle[c] = "漫画" + std::to_string(c);
        s.ComicState[c] = 7;
        s.ComicScore[c] = 60;
        s.ComicMagazine[c] = c % 10;
        s.ComicCopiesTotal[c] = 1'000'000 + c;
        s.ComicCopiesSold[c] = 1'000'000 + c;
        s.ComicVolumeCount[c] = Capacity(s.VolumePopularity[c]);
        for (int v = 0; v < s.ComicVolumeCount[c]; ++v) {
            s.VolumePopularity[c][v] = 300 + v % 7;
            s.VolumeStock[c][v] = 150000;
            s.VolumeCopiesSold[c][v] = 2000 + v;
            s.VolumePrice[c][v] = Currency::fromYen(420);
        }
    }
    s.MarketCount = Capacity(s.MarketTitle);
    for (int m = 0; m < s.MarketCount; ++m) {
        s.MarketTitle[m] = "作品" + std::to_string(m);
        s.MarketCopiesSold[m] = 1000 * ((m * 7919) % 257);
        s.MarketBaseSales[m] = 10 + m % 50;
        s.MarketMomentum[m] = 100 + m % 40;
        s.MarketComic[m] = m < 100 ? -1 : m - 100;
    }
    s.AssetRankCount = Capacity(s.AssetRankName);
    for (int r = 0; r < s.AssetRankCount; ++r) {
        s.AssetRankAssets[r] = 100'000'000 + 1'000'000 * ((r * 7919) % 257);
        s.AssetRankStep[r] = 1000;
    }
    // Due as late as play ever queues an entry (a broadcast's end, 20 days): later than the ten days
    // the hour benchmark plays, so the queue stays full throughout.
    for (int k = 0; k < kEventCapacity; ++k) {
        s.EventType[k] = EVENT_FILM_WRAPPED;
        s.EventDaysLeft[k] = 20;
    }
    for (int slot = 0; slot <= 5; ++slot) {
        s.SlotProgress[slot] = 0.1;
        s.SlotWorkNeeded[slot] = 1e9;
        s.SlotWorkPoints[slot] = 10;
        s.SlotKind[slot] = 0;
        s.SlotDaysLeft[slot] = -1;
    }
}

} // namespace ink::bench
