/*
 * Offers the ways to start a new comic. Each choice opens its own modal window: an original story,
 * a novel adaptation or a plagiarised work. The plagiarism chooser lists existing works and shows
 * the selected one's title, description, fame and popularity words. Once the player confirms, it
 * fills a work slot, closes itself and the kind chooser, and opens the schedule unless the
 * creation mode is serial. FameWord and PopularityWord turn levels 0 to 5 into words and give an
 * empty string for anything else.
 */
#include "production/kind_chooser_window.h"

#include "core/game.h"
#include "core/shell.h"
#include "production/work_slots.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

namespace {

// A filled blue header 285 twips high with a bold white label 45 twips lower.
void BlueTitle(Form& f, const std::string& labelName, int index, int x, int y, int w,
               const std::string& text) {
    f.add(ControlKind::Shape, "Shape1", index).at(x, y, w, 285).back(colors::HeaderBlue).filled = true;
    f.add(ControlKind::Label, labelName, index)
        .at(x, y + 45, w, 240)
        .text(text)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
}

} // namespace

std::string FameWord(int fame) {
    static const char* const words[6] = {"无", "少许", "还行还行", "著名", "很著名", "超著名"};
    return fame >= 0 && fame <= 5 ? words[fame] : "";
}

std::string PopularityWord(int popularity) {
    static const char* const words[6] = {"无", "少许", "还行还行", "人气", "大人气", "超人气"};
    return popularity >= 0 && popularity <= 5 ? words[popularity] : "";
}

KindChooserWindow::KindChooserWindow(Game& game) : Form(game, FormId::KindChooser) {
    caption = "创作新漫画";
    setSize(2775, 2400);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    BlueTitle(*this, "Label3", 0, 120, 120, 2415, "== 创作哪一类漫画？ ==");
    add(ControlKind::Button, "Command1", 0).at(360, 465, 1935, 345).text("原创故事");
    add(ControlKind::Button, "Command1", 1).at(360, 825, 1935, 345).text("小说漫画化");
    // Index 4 is plagiarism and index 3 is cancel. Click switches on these same indices.
    add(ControlKind::Button, "Command1", 4).at(360, 1185, 1935, 345).text("剽窃他人漫画");
    add(ControlKind::Button, "Command1", 3).at(360, 1545, 1935, 345).text("取消");
}

void KindChooserWindow::Load() {
    auto& s = state();
    backColor = colors::LightGrey;
    RemoveCloseBox(*this);
    // When WinMode[5] is 1 or 2, cancel is hidden and the window is 120 twips shorter, dropping
    // the empty space.
    if (s.WinMode[5] == 1 || s.WinMode[5] == 2) {
        // An accepted commission or serial must be drawn.
        ctl("Command1", 3).visible = false;
        setSize(2775, 2280);
    }
}

void KindChooserWindow::Unload() {
    // Asks the main window to be shown again after this chooser closes.
    state().WinMainReshow = 1;
}

void KindChooserWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    switch (c.index) {
    case 0:
        game().windows().showModal(FormId::OwnStory);
        break;
    case 1:
        game().windows().showModal(FormId::NovelChooser);
        break;
    case 4:
        game().windows().showModal(FormId::PlagiarismChooser);
        break;
    case 3:
        unloadMe();
        break;
    default:
        break;
    }
}

PlagiarismChooserWindow::PlagiarismChooserWindow(Game& game) : Form(game, FormId::PlagiarismChooser) {
    caption = "剽窃漫画";
    setSize(3000, 2850);
    closePolicy = ClosePolicy::Kept;
    BlueTitle(*this, "Label3", 0, 60, 60, 2760, "== 选择剽窃哪部漫画？ ==");
    add(ControlKind::ListBox, "List1").at(60, 420, 2760, 600);
    const char* heads[3] = {"标题", "知名度", "人气"};
    for (int k = 0; k < 3; ++k) {
        const int y = 1065 + k * 255;
        add(ControlKind::Shape, "Shape2", k).at(60, y, 780, 255).back(colors::HeaderBlue).filled = true;
        add(ControlKind::Label, "Label1", k)
            .at(60, y + 15, 780, 240)
            .text(heads[k])
            .clear()
            .fore(colors::White)
            .aligned(Align::Center);
    }
    // Label2 index 1 is the title row, 0 the fame row and 2 the popularity row. This matches the
    // head order, not the index order.
    add(ControlKind::Label, "Label2", 1).at(870, 1080, 1950, 240).back(colors::White);
    add(ControlKind::Label, "Label2", 0).at(870, 1335, 1950, 240).back(colors::White);
    add(ControlKind::Label, "Label2", 2).at(870, 1590, 1950, 240).back(colors::White);
    add(ControlKind::Label, "Label2", 3).at(60, 1845, 2760, 240).back(colors::White).wrap();
    add(ControlKind::Button, "Command1").at(480, 2115, 975, 300).text("确定").defaultButton();
    add(ControlKind::Button, "Command2").at(1545, 2115, 975, 300).text("取消").cancelButton();
}

void PlagiarismChooserWindow::Load() {
    auto& s = state();
    backColor = colors::LightGrey;
    Control& list = ctl("List1");
    list.items.clear();
    // Clamped to the title table's capacity, so a larger ExistingWorkCount cannot overrun the
    // list.
    const int count = s.ExistingWorkCount < Capacity(s.ExistingWorkTitle) ? s.ExistingWorkCount
                                                                          : Capacity(s.ExistingWorkTitle);
    for (int w = 0; w < count; ++w) list.items.push_back(s.ExistingWorkTitle[w]);
    if (!list.items.empty()) select("List1", 0);
}

void PlagiarismChooserWindow::Click(Control& c) {
    auto& s = state();
    const int w = ctl("List1").listIndex;
    // Computed once for every branch, from the current list selection.
    const bool valid = w >= 0 && w < static_cast<int>(ctl("List1").items.size());
    if (c.is("List1")) {
        if (!valid) return;
        ctl("Label2", 1).caption = s.ExistingWorkTitle[w];
        ctl("Label2", 3).caption = s.ExistingWorkDescription[w];
        const int fame = s.ExistingWorkFame[w], popularity = s.ExistingWorkPopularity[w];
        if (fame >= 0 && fame <= 5) ctl("Label2", 0).caption = FameWord(fame);
        // Out-of-range levels leave the previous word on screen instead of blanking it.
        if (popularity >= 0 && popularity <= 5) ctl("Label2", 2).caption = PopularityWord(popularity);
    } else if (c.is("Command2")) {
        unloadMe();
    } else if (c.is("Command1")) {
        (void)game().Rnd();
        if (!valid) return;
        if (AskYesNo(game(), "《" + s.ExistingWorkTitle[w] + "》真的要剽窃吗？", s.GameTitle) != 6) return;
        const int fame = s.ExistingWorkFame[w];
        // The last argument is 5 * fame + popularity / 4. Fame 3 with popularity 10 gives 17.5.
        FillAdaptedSlot(game(), COMIC_SOURCE_PLAGIARISED, fame,
                        5.0 * fame + s.ExistingWorkPopularity[w] / 4.0);
        s.SlotBusyCount = CountBusySlots(s);
        unloadMe();
        // Also closes the kind chooser, whose Unload then sets WinMainReshow.
        game().windows().unload(FormId::KindChooser);
        if (s.WinMode[5] != CREATION_MODE_SERIAL) game().windows().showModal(FormId::Schedule);
    }
}

} // namespace ink
