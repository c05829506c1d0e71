#pragma once
// What a player starts in a morning at home, for the days that the tests and the loader's fuzz
// target play: an own story with ten points on the first theme listed, an adaptation of the first
// novel, the first piece of equipment not yet owned, and then, each when the one before has ended, a
// side job, an outing and a training course, all through the menus and their own windows. Only the
// game's headers: the fuzz target uses it too.
#include "core/game.h"
#include "production/work_slots.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ink::testing {

class MorningStarts {
  public:
    // What has been started so far.
    int ownStories = 0, adaptations = 0, purchases = 0, sideJobs = 0, outings = 0, courses = 0;

    // The two comics and a purchase, then the first activity that starts, unless a side job, an
    // outing or a course is still under way.
    void start(Game& game) {
        Form* main = game.windows().find(FormId::MainFrame);
        auto& s = game.state();
        if (!main || s.GameRunning != 1) return;
        Active active(active_);
        for (const int kind : {kOwnStory, kNovel}) {
            kind_ = kind;
            const int busy = CountBusySlots(s);
            main->menuClick("MNewZuvra");
            if (s.GameRunning != 1) return;
            if (CountBusySlots(s) > busy) ++(kind == kOwnStory ? ownStories : adaptations);
        }
        const int owned = OwnedEquipment(s);
        main->menuClick("MDouguKounyu");
        if (s.GameRunning != 1) return;
        if (OwnedEquipment(s) > owned) ++purchases;
        nextActivity_ = 0;
        if (s.ActivityKind == 0 || s.ActivityKind == 2) startNextActivity(game);
    }

    // The morning's next activity, once none runs; false when each has had its turn.
    bool startNextActivity(Game& game) {
        static constexpr struct {
            const char* menu;
            int kind;
        } kActivities[] = {{"MArubaito", 3}, {"MSanpo", 1}, {"MSyugyou", 4}};
        Form* main = game.windows().find(FormId::MainFrame);
        auto& s = game.state();
        Active active(active_);
        while (main && s.GameRunning == 1 && nextActivity_ < 3) {
            const auto& a = kActivities[nextActivity_++];
            main->menuClick(a.menu);
            if (s.ActivityKind == a.kind) {
                ++(a.kind == 3 ? sideJobs : a.kind == 1 ? outings : courses);
                return true;
            }
        }
        return false;
    }

    // What the player does in a window of these starts; false for any other window, and for every
    // window outside them, which the desktop answers as it answers every window.
    bool answer(Form& f) {
        if (!active_) return false;
        auto loaded = [&f] { return f.game().windows().find(f.id()) == &f; };
        auto closeWith = [&](const char* button) {
            if (loaded()) f.click(button);
        };
        switch (f.id()) {
        case FormId::KindChooser:
            f.click("Command1", kind_);
            if (loaded()) f.click("Command1", 3);
            return true;
        case FormId::OwnStory:
            f.mouseDown("Image1", MouseArgs{}, 0);
            f.dblClick("Label10", 0);
            f.mouseDown("Image4", MouseArgs{}, 0);
            for (int i = 0; i < 10 && loaded(); ++i) f.tick("Timer1");
            if (loaded()) f.mouseUp("Image4", MouseArgs{}, 0);
            closeWith("Command1");
            closeWith("Command2");
            return true;
        case FormId::NovelChooser:
            saysYes_ = true;
            f.click("Command1");
            saysYes_ = false;
            closeWith("Command2");
            return true;
        case FormId::EquipmentShop:
            for (int row = 0; row < 5; ++row) {
                if (f.state().EquipmentOwned[row] == 1) continue;
                f.mouseDown("Image1", MouseArgs{}, row);
                saysYes_ = true;
                f.click("Command2");
                saysYes_ = false;
                break;
            }
            closeWith("Command1");
            return true;
        case FormId::YesNoBox: // "…做在漫画上吗？", "…要购买吗？"
            if (!saysYes_) return false;
            f.click("Command1", 0);
            return true;
        case FormId::RightsRefused:
            f.click("Command1"); // drawn all the same
            return true;
        case FormId::Schedule:
            f.click("Command2");
            return true;
        case FormId::JobChooser:
        case FormId::TrainingChooser:
            f.click("Command3");
            closeWith("Command2");
            return true;
        case FormId::OutingChooser:
            f.click("Command1");
            closeWith("Command2");
            return true;
        default:
            return false;
        }
    }

  private:
    static constexpr int kOwnStory = 0, kNovel = 1; // the kind chooser's buttons

    // Marks the starts as under way for the length of a call.
    struct Active {
        bool& flag;
        const bool was;
        explicit Active(bool& f) : flag(f), was(f) { flag = true; }
        ~Active() { flag = was; }
    };

    static int OwnedEquipment(const GameState& s) {
        int n = 0;
        for (int row = 0; row < 5; ++row) n += s.EquipmentOwned[row] == 1;
        return n;
    }

    bool active_ = false, saysYes_ = false;
    int kind_ = kOwnStory;
    int nextActivity_ = 0;
};

} // namespace ink::testing
