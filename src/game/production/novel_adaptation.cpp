/*
 * Lets the player pick a novel from the novel list, then runs the meeting with its publisher about
 * the adaptation rights. A confirmed choice closes this chooser and the kind chooser, stops the
 * current activity and calls RequestNovelRights. A relation of 0 means refusal and opens the
 * refusal window, which reads NovelChosen to make an unlicensed adaptation or to give up. Both
 * adaptation paths go through AdaptNovel, which fills a work slot and recounts busy slots. The
 * schedule follows unless the creation mode is serial.
 */
#include "production/novel_adaptation.h"

#include <string>

#include "activities/activities_step.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "production/kind_chooser_window.h"
#include "production/work_slots.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

namespace {

// Draws a blue header bar with a centred white caption, in twips. The text sits 45 below the bar's
// top.
void BlueTitle(Form& f, int index, int x, int y, int w, const std::string& text) {
    f.add(ControlKind::Shape, "Shape1", index).at(x, y, w, 285).back(colors::HeaderBlue).filled = true;
    f.add(ControlKind::Label, "Label3", index)
        .at(x, y + 45, w, 240)
        .text(text)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
}

bool NovelRow(const GameState& s, int n) {
    return n >= 0 && n < s.NovelCount && n < Capacity(s.NovelTitle);
}

// Publisher numbers are 1-based here: number 1 reads PublisherName[0]. Numbers outside the array
// give an empty name.
std::string PublisherNameOf(const GameState& s, int publisher) {
    const int i = publisher - 1;
    if (i < 0 || i >= Capacity(s.PublisherName)) return {};
    return s.PublisherName[i];
}

int NovelPopularityOf(const GameState& s, int n) {
    return NovelRow(s, n) ? s.NovelPopularity[n] : 0;
}

// The licensed or unlicensed adaptation goes into the first free slot; then, unless it is a
// serial's first installment, the schedule.
void AdaptNovel(Game& game, int source, int novel) {
    auto& s = game.state();
    const int popularity = NovelPopularityOf(s, novel);
    // Popularity is passed twice, as is and divided by 3, so popularity 4 passes 4 and about 1.33.
    FillAdaptedSlot(game, source, popularity, popularity / 3.0);
    s.SlotBusyCount = CountBusySlots(s);
}

} // namespace

void RequestNovelRights(Game& game, int publisher, int novel) {
    auto& s = game.state();
    (void)game.Rnd();
    // An invalid novel index leaves the title empty in the lines below. Each discarded Rnd call in
    // this function still advances the random sequence for later draws.
    const std::string title = NovelRow(s, novel) ? s.NovelTitle[novel] : std::string();
    // PublisherRelation is read at the publisher number as given. An index out of range counts as
    // relation 0, which takes the first-meeting path.
    const double relation =
        publisher >= 0 && publisher < Capacity(s.PublisherRelation) ? s.PublisherRelation[publisher] : 0;
    if (relation == 0) {
        QueueTalkLine(game, "您好，初次见面。");
        QueueTalkLine(game, "嗯～今天来是想将本社小说《" + title + "》进行漫画化的改编是吧。");
        QueueTalkLine(game, "是这样啊···············");
        QueueTalkLine(game, "很遗憾，由于各种各样的原因，这次可能无法如您愿。");
        QueueTalkLine(game, "那么对不起，就这样吧······");
        ShowConversation(game, "出版社的人");
        // If the game stopped running during the conversation, no window opens.
        if (s.GameRunning != 1) return;
        game.windows().showModal(FormId::RightsRefused);
        return;
    }
    QueueTalkLine(game, "您好，又见面啦。" + PublisherNameOf(s, publisher) + "承蒙您照顾。");
    QueueTalkLine(game, "嗯～今天来是想将本社小说《" + title + "》进行漫画化的改编是吧。");
    QueueTalkLine(game, "是这样啊···············");
    QueueTalkLine(game, "总是承蒙您这样照顾，这太好啦！");
    QueueTalkLine(game, "那么，今后也请您多多关照敝社。再次感谢。");
    ShowConversation(game, "出版社的人");
    if (s.GameRunning != 1) return;
    (void)game.Rnd();
    AdaptNovel(game, COMIC_SOURCE_LICENSED_NOVEL, novel);
    if (s.WinMode[5] != CREATION_MODE_SERIAL) game.windows().showModal(FormId::Schedule);
}

NovelChooserWindow::NovelChooserWindow(Game& game) : Form(game, FormId::NovelChooser) {
    caption = "小说漫画化";
    setSize(3015, 3120);
    closePolicy = ClosePolicy::Kept;
    BlueTitle(*this, 0, 60, 60, 2775, "== 选择哪部小说？ ==");
    add(ControlKind::ListBox, "List1").at(60, 420, 2775, 780);
    const char* heads[3] = {"标题", "出版社", "人气"};
    for (int k = 0; k < 3; ++k) {
        // Header rows stack 255 twips apart at y = 1260, 1515 and 1770. Label1 0..2 beside them
        // hold the title, publisher and popularity, and Label1 3 holds the wrapped description.
        const int y = 1260 + k * 255;
        add(ControlKind::Shape, "Shape2", k).at(60, y, 780, 255).back(colors::HeaderBlue).filled = true;
        add(ControlKind::Label, "Label3", k + 1)
            .at(60, y + 15, 780, 240)
            .text(heads[k])
            .clear()
            .fore(colors::White)
            .aligned(Align::Center);
        add(ControlKind::Label, "Label1", k).at(870, y + 15, 1965, 240).back(colors::White);
    }
    add(ControlKind::Label, "Label1", 3).at(60, 2040, 2775, 240).back(colors::White).wrap();
    add(ControlKind::Button, "Command1").at(480, 2340, 975, 300).text("确定").defaultButton();
    add(ControlKind::Button, "Command2").at(1560, 2340, 975, 300).text("取消").cancelButton();
}

void NovelChooserWindow::Load() {
    auto& s = state();
    backColor = colors::LightGrey;
    Control& list = ctl("List1");
    list.items.clear();
    for (int n = 0; NovelRow(s, n); ++n) list.items.push_back(s.NovelTitle[n]);
    // The first novel is selected only when the list has any titles.
    if (!list.items.empty()) select("List1", 0);
}

void NovelChooserWindow::Click(Control& c) {
    Game& g = game();
    auto& s = state();
    const int n = ctl("List1").listIndex;
    const bool valid = NovelRow(s, n);
    if (c.is("List1")) {
        if (!valid) return;
        ctl("Label1", 0).caption = s.NovelTitle[n];
        ctl("Label1", 3).caption = s.NovelDescription[n];
        ctl("Label1", 1).caption = PublisherNameOf(s, s.NovelPublisher[n]);
        const int popularity = s.NovelPopularity[n];
        // A popularity outside 0..5 leaves the previous word in place.
        if (popularity >= 0 && popularity <= 5) ctl("Label1", 2).caption = PopularityWord(popularity);
    } else if (c.is("Command2")) {
        unloadMe();
    } else if (c.is("Command1")) {
        (void)g.Rnd();
        if (!valid) return;
        // Any answer other than 6 keeps the chooser open, with nothing changed.
        if (AskYesNo(g, "《" + s.NovelTitle[n] + "》做在漫画上吗？", s.GameTitle) != 6) return;
        const int publisher = s.NovelPublisher[n];
        // NovelChosen carries the choice to the refusal window, whose unlicensed path reads it.
        s.NovelChosen = n;
        ShowMessage(g, PublisherNameOf(s, publisher) + "，现在就去取得授权。", s.GameTitle);
        unloadMe();
        // Both choosers close and the current activity stops before the talk with the publisher
        // begins.
        g.windows().unload(FormId::KindChooser);
        StopActivity(g);
        RequestNovelRights(g, publisher, n);
    }
}

RightsRefusedWindow::RightsRefusedWindow(Game& game) : Form(game, FormId::RightsRefused) {
    caption = "被拒绝了。";
    setSize(3015, 1455);
    closePolicy = ClosePolicy::Removed;
    BlueTitle(*this, 0, 60, 60, 2775, "== 被拒绝了 ==");
    add(ControlKind::PictureBox, "Picture1", 1).at(60, 390, 2775, 285).back(colors::White);
    add(ControlKind::Label, "Label1", 0)
        .in("Picture1", 1)
        .at(0, 15, 2745, 240)
        .text("未授权要继续制作吗？")
        .clear()
        .aligned(Align::Center);
    add(ControlKind::Button, "Command1").at(240, 720, 1215, 300).text("未授权制作").defaultButton();
    add(ControlKind::Button, "Command2").at(1560, 720, 1215, 300).text("停止制作");
}

void RightsRefusedWindow::Load() {
    backColor = colors::LightGrey;
    // Without the close box, only the two buttons can end this window.
    RemoveCloseBox(*this);
}

void RightsRefusedWindow::Unload() {
    // WinMainReshow is set on every way out of this window.
    state().WinMainReshow = 1;
}

void RightsRefusedWindow::Click(Control& c) {
    Game& g = game();
    auto& s = state();
    if (c.is("Command1")) {
        (void)g.Rnd();
        AdaptNovel(g, COMIC_SOURCE_UNLICENSED_NOVEL, s.NovelChosen);
        unloadMe();
        if (s.WinMode[5] != CREATION_MODE_SERIAL) g.windows().showModal(FormId::Schedule);
    } else if (c.is("Command2")) {
        unloadMe();
        // Giving up in commission or serial mode reopens the kind chooser so that another kind can
        // be picked. In other modes the window just closes.
        if (s.WinMode[5] == CREATION_MODE_COMMISSION || s.WinMode[5] == CREATION_MODE_SERIAL)
            g.windows().showModal(FormId::KindChooser);
    }
}

} // namespace ink
