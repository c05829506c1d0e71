/*
 * Exercises the shell's message, yes/no, clock, money, queue, sound, colour, unloading,
 * money-formatting, conversation and window-registry services through a ScriptedGame. Its player
 * records every box shown, answers queued yes/no questions in order, and runs callbacks registered
 * with once while the matching window is open. Most tests first call withRunningClock, because the
 * clock services act on the main frame's timer and only while GameRunning is set. Each window
 * callback closes its own window by clicking a command button, so the show call that opened it can
 * finish.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/conversation_box.h"
#include "core/money.h"
#include "core/shell.h"
#include "support/scripted_desktop.h"
#include "ui/windows.h"

using namespace ink;
using ink::testing::ScriptedGame;

namespace {
// A stand-in main frame that carries the main timer, as the real one does.
class TimerFrame : public Form {
public:
    // Takes the MainFrame id and adds Timer1 with an interval of 30, the timer that PauseClock,
    // ResumeClock and ClockRunning are checked against in these tests.
    explicit TimerFrame(Game& g) : Form(g, FormId::MainFrame) {
        kind = WindowKind::Main;
        add(ControlKind::Timer, "Timer1").every(30);
    }
};

// registerForm must come before load so the registry has a maker for the frame; GameRunning is set
// because both clock services do nothing while it is 0.
void withRunningClock(ScriptedGame& t) {
    t.game.windows().registerForm(FormId::MainFrame, [](Game& g) { return std::make_unique<TimerFrame>(g); });
    t.game.windows().load(FormId::MainFrame);
    t.game.state().GameRunning = 1;
    t.game.state().GameTitle = "Inkmoor";
}
} // namespace

TEST(MessageBoxes, ShowTheTextUnderTheTitleAndAnswerYesOrNo) {
    ScriptedGame t;
    withRunningClock(t);
    // One call records one shown entry carrying number, caption, text and icon; the default icon
    // argument gives the information sign.
    ShowMessage(t.game, "钱不够。", "Inkmoor");
    ASSERT_EQ(t.player.shown().size(), 1u);
    EXPECT_EQ(t.player.shown()[0].number, 42);
    EXPECT_EQ(t.player.shown()[0].caption, "Inkmoor");
    EXPECT_EQ(t.player.messages(), std::vector<std::string>{"钱不够。"});
    EXPECT_EQ(t.player.shown()[0].icon, "Graphic/IconInfo.bmp");
    // The message box is already unloaded when ShowMessage returns, so no message window lingers
    // between calls.
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::MessageBox));
    // A warning shows its sign, and the next plain message the information sign again.
    ShowMessage(t.game, "关闭文件时发生了错误，请再尝试一次。", "Inkmoor", MessageIcon::Exclamation);
    // The icon is chosen per call, so the Exclamation of the previous call does not carry over to
    // this one.
    ShowMessage(t.game, "钱不够。", "Inkmoor");
    EXPECT_EQ(t.player.shown()[1].icon, "Graphic/IconExclamation.bmp");
    EXPECT_EQ(t.player.shown()[2].icon, "Graphic/IconInfo.bmp");

    // The two queued answers are used in order by the next two AskYesNo calls: yes first, then no.
    t.player.answerYesNo({true, false});
    EXPECT_EQ(AskYesNo(t.game, "要结束游戏吗？", "Inkmoor"), kYes);
    // WinYesNoAnswer holds 0 after yes and 1 after no, while AskYesNo returns kYes or kNo; both of
    // those are non-zero (the key test below uses 0 for "no answer"), so the stored value is a
    // separate encoding from the return value.
    EXPECT_EQ(t.game.state().WinYesNoAnswer, 0);
    EXPECT_EQ(AskYesNo(t.game, "要结束游戏吗？", "Inkmoor"), kNo);
    EXPECT_EQ(t.game.state().WinYesNoAnswer, 1);
    EXPECT_EQ(t.player.shown().back().text, "要结束游戏吗？");
    // Neither box touches the clock.
    EXPECT_TRUE(ClockRunning(t.game));
    // Neither box can be closed from its frame.
    Form& box = t.game.windows().load(FormId::YesNoBox);
    // A refused frame close leaves the box loaded, so it is unloaded directly to end the test with
    // no window left open.
    EXPECT_FALSE(box.requestClose());
    t.game.windows().unload(FormId::YesNoBox);
}

TEST(MessageBoxes, YesNoBoxAnswersThePlainYAndNKeys) {
    const struct {
        int key;
        int answer; // 0 when the key leaves the box open
    } cases[] = {{'Y', kYes}, {'y', kYes}, {'N', kNo}, {'n', kNo}, {'x', 0}, {' ', 0}};
    // Each key gets a fresh game, so a box closed in one case cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ScriptedGame t;
        withRunningClock(t);
        bool stayedOpen = false;
        // The callback presses the key on Command1 and then checks whether the same box is still
        // registered as open; if it is, clicking element 1 of Command1 closes it so AskYesNo can
        // finish.
        t.player.once(FormId::YesNoBox, [&](Form& box) {
            box.keyPress("Command1", c.key, 0);
            stayedOpen = t.game.windows().find(FormId::YesNoBox) == &box;
            if (stayedOpen) box.click("Command1", 1);
        });
        const int answer = AskYesNo(t.game, "要结束游戏吗？", "Inkmoor");
        // For keys that leave the box open the returned answer comes from the closing click, so
        // only stayedOpen is checked in that branch.
        if (c.answer) {
            EXPECT_FALSE(stayedOpen);
            EXPECT_EQ(answer, c.answer);
        } else {
            EXPECT_TRUE(stayedOpen);
        }
    }
}

TEST(ShellServices, ClockSwitchesOnlyWhileAGameRuns) {
    ScriptedGame t;
    withRunningClock(t);
    // GameRunning is flipped before each later call, showing that the flag is read at the time of
    // each call: resume on the title screen leaves a paused clock paused, and pause there leaves a
    // running clock running.
    PauseClock(t.game);
    EXPECT_FALSE(ClockRunning(t.game));
    // On the title screen neither service acts.
    t.game.state().GameRunning = 0;
    ResumeClock(t.game);
    EXPECT_FALSE(ClockRunning(t.game));
    t.game.state().GameRunning = 1;
    ResumeClock(t.game);
    t.game.state().GameRunning = 0;
    PauseClock(t.game);
    EXPECT_TRUE(ClockRunning(t.game));
}

TEST(ShellServices, AddMoneyAsksTheMoneyWindowsToRedraw) {
    ScriptedGame t;
    auto& s = t.game.state();
    s.PlayerMoney = 12000;
    AddMoney(t.game, -5000);
    EXPECT_EQ(s.PlayerMoney, 7000);
    // AddMoney raises WinRefresh at indices 4 and 61 along with changing the balance.
    EXPECT_EQ(s.WinRefresh[4], 1);
    EXPECT_EQ(s.WinRefresh[61], 1);
    // Worked number: 7,000 left plus 4,000,000,000,000 must give exactly 4,000,000,007,000, so
    // neither the amount nor PlayerMoney may be held in 32 bits.
    AddMoney(t.game, 4'000'000'000'000LL); // far past 32 bits
    EXPECT_EQ(s.PlayerMoney, 4'000'000'007'000LL);
}

TEST(ShellServices, QueuesRefuseALineBeyondTheirCapacity) {
    ScriptedGame t;
    auto& s = t.game.state();
    // Capacities are 33 talk lines, 11 level-up lines and 33 tutorial lines; one line more returns
    // false and is not stored, so TalkCount stays 33.
    for (int i = 0; i < 33; ++i) EXPECT_TRUE(QueueTalkLine(t.game, "台词"));
    EXPECT_FALSE(QueueTalkLine(t.game, "第三十四句"));
    EXPECT_EQ(s.TalkCount, 33);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(QueueLevelUpLine(t.game, "升级"));
    EXPECT_FALSE(QueueLevelUpLine(t.game, "多余"));
    for (int i = 0; i < 33; ++i) EXPECT_TRUE(QueueTutorialLine(t.game, "教学"));
    EXPECT_FALSE(QueueTutorialLine(t.game, "多余"));
}

TEST(ShellServices, SoundsFollowTheSoundSetting) {
    ScriptedGame t;
    t.game.state().SettingSound = 1;
    // With SettingSound 1, effects 0 and 1 play Gold.wav and Up.wav and effect 5 plays nothing;
    // with SettingSound 2 even effect 0 stays silent.
    PlaySoundEffect(t.game, 0);
    PlaySoundEffect(t.game, 1);
    PlaySoundEffect(t.game, 5);
    t.game.state().SettingSound = 2;
    PlaySoundEffect(t.game, 0);
    EXPECT_EQ(t.player.sounds, (std::vector<std::string>{"Sound/Gold.wav", "Sound/Up.wav"}));
}

TEST(ShellServices, DialogBackgroundFollowsTheDisplayColours) {
    ScriptedGame t;
    // 65536 display colours give LightGrey dialogs and 256 colours give ButtonFace.
    t.player.colours = 65536;
    EXPECT_EQ(DialogBackColour(t.game), colors::LightGrey);
    t.player.colours = 256;
    EXPECT_EQ(DialogBackColour(t.game), colors::ButtonFace);
}

TEST(ShellServices, UnloadAllFormsSparesTheTutorialGuideAndTheNotices) {
    ScriptedGame t;
    struct Plain : Form {
        Plain(Game& g, FormId id) : Form(g, id) {}
    };
    // Nine window numbers are registered with a bare Form, so no real window code runs during
    // loading or unloading.
    for (int n : {1, 4, 35, 36, 54, 62, 63, 65, 66})
        t.game.windows().registerForm(static_cast<FormId>(n),
                                      [n](Game& g) { return std::make_unique<Plain>(g, static_cast<FormId>(n)); });
    for (int n : {1, 4, 35, 36, 54, 62, 63, 65, 66}) t.game.windows().load(static_cast<FormId>(n));
    UnloadAllForms(t.game);
    std::vector<int> left;
    for (Form* f : t.game.windows().loaded()) left.push_back(f->number());
    // Only 36, 54, 63 and 66 remain loaded, in ascending number order.
    EXPECT_EQ(left, (std::vector<int>{36, 54, 63, 66}));
}

TEST(FormatMoney, WritesMyriadUnitsOrCommaGroups) {
    struct Case { std::optional<int64_t> amount; const char* myriad; const char* comma; };
    const Case cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1000", "1,000"},
        {9999, "9999", "9,999"},
        {10000, "1万0000", "10,000"},
        {12000, "1万2000", "12,000"},
        {123456, "12万3456", "123,456"},
        {1000000, "100万0000", "1,000,000"},
        {50000000, "5000万0000", "50,000,000"},
        {100000000, "1亿0000万0000", "100,000,000"},
        {123456789, "1亿2345万6789", "123,456,789"},
        {2147483647, "21亿4748万3647", "2,147,483,647"},
        {1000000000000, "1兆0000亿0000万0000", "1,000,000,000,000"},
        {123456789012345, "123兆4567亿8901万2345", "123,456,789,012,345"},
        {999999999999999, "999兆9999亿9999万9999", "999,999,999,999,999"},
        {-5, "-5", "-5"},
        {-999, "-999", "-999"},
        {-1000, "-1000", "-1,000"},
        {-10000, "-1万0000", "-10,000"},
        {-123456789, "-1亿2345万6789", "-123,456,789"},
        {std::nullopt, "", ""},
        // Beyond fifteen digits the leftmost group simply grows.
        {12345678901234567, "12345兆6789亿0123万4567", "12,345,678,901,234,567"},
        {INT64_MIN, "-9223372兆0368亿5477万5808", "-9,223,372,036,854,775,808"},
    };
    // Style 0 groups by four digits with 万, 亿 and 兆 and zero-pads every lower group (10000 gives
    // 1万0000); any other style groups by three with commas. An empty optional gives the empty
    // text, and INT64_MIN is written in full with its sign, e.g. 123456789 gives 1亿2345万6789 or
    // 123,456,789.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMoney(0, c.amount), c.myriad);
        EXPECT_EQ(FormatMoney(1, c.amount), c.comma);
        EXPECT_EQ(FormatMoney(2, c.amount), c.comma); // any style but 0 writes commas
    }
}

TEST(ConversationBox, TypesEachLineAndAdvancesOnTheButton) {
    ScriptedGame t;
    withRunningClock(t);
    auto& s = t.game.state();
    QueueTalkLine(t.game, "  你好。");  // 5 characters
    QueueTalkLine(t.game, "第二句");
    QueueTalkLine(t.game, "");
    std::vector<std::string> buttons, faces;
    // Starts true, so the later check can fail only if the callback saw the clock running; if the
    // callback never ran, the buttons check fails instead.
    bool pausedWhileOpen = true;
    t.player.once(FormId::ConversationBox, [&](Form& f) {
        pausedWhileOpen = !ClockRunning(t.game);
        EXPECT_EQ(f.caption, "担当 报告");
        buttons.push_back(f.ctl("Command1").caption);
        // One tick types one character; the face is sampled after each of the five ticks to check
        // that it alternates while typing.
        for (int i = 0; i < 5; ++i) {
            f.tick();
            faces.push_back(f.ctl("Image1", 0).picture);
        }
        EXPECT_EQ(f.ctl("Label1", 0).caption, "  你好。");
        EXPECT_FALSE(SpeechLineComplete(s));
        f.tick(); // the sixth tick completes a line of five characters
        EXPECT_TRUE(SpeechLineComplete(s));
        f.tick();
        EXPECT_EQ(f.ctl("Image1", 0).picture, f.ctl("Image1", 1).picture); // resting once complete

        f.click("Command1"); // second line
        EXPECT_EQ(f.ctl("Command1").caption, "继续 >>");
        f.tick();
        EXPECT_EQ(f.ctl("Label1", 0).caption, "第");
        f.click("Command1"); // completes the line at the next tick, never skips it
        f.click("Command1");
        // The two quick clicks complete the second line without advancing, so TalkIndex stays at 1
        // until a click after the line is complete.
        EXPECT_EQ(s.TalkIndex, 1);
        f.tick();
        EXPECT_EQ(f.ctl("Label1", 0).caption, "第二句");
        // The empty third line is the last one, so the button switches from the continue caption
        // to the close caption.
        f.click("Command1"); // the empty last line
        EXPECT_EQ(f.ctl("Command1").caption, "关闭");
        f.tick();
        // A click on the complete last line closes the box, which lets ShowConversation return.
        f.click("Command1");
    });
    ShowConversation(t.game, "担当 报告");
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(ClockRunning(t.game));
    EXPECT_EQ(buttons, std::vector<std::string>{"继续 >>"});
    // The face alternates resting and talking while the line types.
    EXPECT_EQ(faces[0], "Graphic/FaceEditor1.bmp");
    EXPECT_EQ(faces[1], "Graphic/FaceEditor2.bmp");
    EXPECT_EQ(faces[2], "Graphic/FaceEditor1.bmp");
    // After the box closes, the queue is emptied (count and index back to 0) and WinMainReshow is
    // set.
    EXPECT_EQ(s.TalkCount, 0);
    EXPECT_EQ(s.TalkIndex, 0);
    EXPECT_EQ(s.WinMainReshow, 1);
    // The recorded text joins every line with a newline, the empty last line included, which
    // leaves the trailing newline.
    EXPECT_EQ(t.player.shown().back().text, "  你好。\n第二句\n");
}

TEST(ConversationBox, OneLineClosesAtTheSecondClickAndThePresidentHasHisOwnFaces) {
    ScriptedGame t;
    withRunningClock(t);
    auto& s = t.game.state();
    QueueTalkLine(t.game, "恭喜。");
    // TalkSpeakerSet 1 selects the FacePresident images; ShowConversation sets it back to 0 before
    // returning.
    s.TalkSpeakerSet = 1;
    t.player.once(FormId::ConversationBox, [&](Form& f) {
        // With one queued line the button shows the close caption from the start, yet the first
        // click only completes the typing.
        EXPECT_EQ(f.ctl("Command1").caption, "关闭");
        f.tick();
        f.tick();
        EXPECT_EQ(f.ctl("Image1", 0).picture, "Graphic/FacePresident2.bmp");
        f.click("Command1"); // completes the line
        EXPECT_TRUE(t.game.windows().isLoaded(FormId::ConversationBox));
        f.tick();
        EXPECT_EQ(f.ctl("Image1", 0).picture, "Graphic/FacePresident1.bmp");
        f.click("Command1");
    });
    ShowConversation(t.game, "出版社 社长");
    EXPECT_EQ(s.TalkSpeakerSet, 0);
}

// Every window the game opens has its maker from the start, and a window without one fails at once
// instead of silently never appearing: a lost registration shows in the first test that opens it.
TEST(WindowRegistry, EveryWindowIsRegisteredAndAnUnregisteredOneFailsLoudly) {
    ScriptedGame t;
    Windows& windows = t.game.windows();
    // Every id below kFormCount except Unused22 must have a maker in a freshly built game, before
    // any test registers its own.
    for (int n = 0; n < kFormCount; ++n) {
        const auto id = static_cast<FormId>(n);
        if (id == FormId::Unused22) continue;
        EXPECT_TRUE(windows.isRegistered(id)) << "window " << n;
    }
    ASSERT_FALSE(windows.isRegistered(FormId::Unused22));
    // Showing an unregistered window throws logic_error, modal or modeless, and leaves nothing
    // loaded and no box recorded.
    EXPECT_THROW(windows.showModal(FormId::Unused22), std::logic_error);
    EXPECT_THROW(windows.showModeless(FormId::Unused22), std::logic_error);
    EXPECT_FALSE(windows.isLoaded(FormId::Unused22));
    EXPECT_TRUE(t.player.shown().empty());
}
