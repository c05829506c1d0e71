// The magazine's notices about a running serial (the readers' poll after its first installment, the
// axing after its bottom ranks) and the player's own request to end a serial.
#include "publishing/serial_end.h"

#include <string>

#include "clock/event_queue.h"
#include "core/conversation_box.h"
#include "core/dialog_header.h"
#include "core/game.h"
#include "core/shell.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

// Written into WinMode[16] just before the EditorRequest window opens, so that window knows which
// question to put.
constexpr int kRequestEndSerial = 2; // WinMode(16): the question whether to end a serial
// Stored as the comic's ComicBottomCount when the player agrees to end the serial; per the header,
// this makes the next delivered installment the last.
constexpr int kLastInstallmentCount = 4;

// Production slots run 0 to 5, the same range EndSerialWindow::Load walks.
bool ValidSlot(int slot) {
    return slot >= 0 && slot <= 5;
}

} // namespace

// The entry is bounds-checked against EventSerial and freed before the notice. If the serial's
// comic index is invalid, the notice still shows, with an empty title.
void AnnounceSerialAxed(Game& game, int entry) {
    auto& s = game.state();
    if (entry < 0 || entry >= Capacity(s.EventSerial)) return;
    s.EventType[entry] = EVENT_FREE;
    const int c = s.EventSerial[entry];
    const std::string title = ValidComic(s, c) ? s.ComicTitle[c] : std::string();
    Talk(game,
         {"  你好，连载漫画《" + title + "》，",
          "  实际上连载漫画的人气正在不断下滑，编辑会议决定停止刊登该漫画······",
          "  因此下回将会是最终回，还请多多关照。",
          "  今后请无论如何都要多关照我们出版社。那么，下次再见啦。"},
         "担当 报告");
}

// The event entry is freed before the type is examined, so an unknown type releases it silently.
// Only a good poll changes state: fame grows through AddedFame with factor 1.5.
void ReportReaderPoll(Game& game, int entry, int type) {
    auto& s = game.state();
    if (entry < 0 || entry >= Capacity(s.EventComic)) return;
    s.EventType[entry] = EVENT_FREE;
    std::string second;
    switch (type) {
    case EVENT_POLL_GOOD:
        second = "人气似乎很高。不愧是" + s.PlayerName + "老师啊，今后还请继续努力。";
        s.PlayerFame = AddedFame(s.PlayerFame, 1.5);
        break;
    case EVENT_POLL_DOWN:
        second = "人气稍微有所下滑······今后还请继续加油。";
        break;
    case EVENT_POLL_AVERAGE:
        second = "人气一般般。今后还请多多加油。";
        break;
    default:
        return;
    }
    Talk(game, {"  前几天承蒙您送来连载漫画《" + s.EventComic[entry].text() + "》，", second}, "担当 报告");
}

EndSerialWindow::EndSerialWindow(Game& game) : Form(game, FormId::EndSerial) {
    caption = "让连载漫画终结";
    setSize(3600, 3000);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3255, "== 要完结哪一部漫画？==", kSlimHeaderBand);
    add(ControlKind::ListBox, "List1").at(120, 540, 3255, 1410);
    add(ControlKind::Button, "Command1").at(240, 2160, 1335, 375).text("确定").defaultButton();
    add(ControlKind::Button, "Command2").at(1920, 2160, 1335, 375).text("取消").cancelButton();
}

void EndSerialWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    Control& list = ctl("List1");
    list.items.clear();
    // Rebuilds the row-to-slot table on every load so Click can turn a list row back into a slot.
    s.SerialEndCount = 0;
    for (int slot = 0; slot <= 5; ++slot) {
        // Only serial slots with some progress are offered; for example, if slots 1 and 4 qualify,
        // rows 0 and 1 map to slots 1 and 4.
        if (s.SlotKind[slot] != SLOT_KIND_SERIAL || !(s.SlotProgress[slot] > 0)) continue;
        list.items.push_back(s.SlotTitle[slot]);
        s.SerialEndSlot[s.SerialEndCount] = slot;
        ++s.SerialEndCount;
    }
    // The first row is preselected; with no running serial the list has no selection and "确定" is
    // disabled.
    list.listIndex = s.SerialEndCount > 0 ? 0 : -1;
    ctl("Command1").enabled = s.SerialEndCount > 0;
}

void EndSerialWindow::Unload() {
    state().WinMainReshow = 1;
}

void EndSerialWindow::Click(Control& c) {
    auto& s = state();
    if (c.is("Command2")) {
        unloadMe();
        return;
    }
    if (!c.is("Command1")) return;
    const int row = ctl("List1").listIndex;
    // Rejects a row outside the current table or the array, including -1 when nothing is selected.
    if (row < 0 || row >= s.SerialEndCount || row >= Capacity(s.SerialEndSlot)) return;
    const int slot = s.SerialEndSlot[row];
    Game& g = game();
    // The Game reference is taken first and the window closes before the editor's question runs.
    unloadMe();
    ConfirmEndSerial(g, slot);
}

void ConfirmEndSerial(Game& game, int slot) {
    auto& s = game.state();
    if (!ValidSlot(slot)) return;
    const std::string title = s.SlotTitle[slot];
    if (s.SlotSerialStarted[slot] == 0 || !ValidComic(s, s.SlotComic[slot])) {
        // Nothing of the serial has been published yet, so there is no record to mark.
        Talk(game, {"  《" + title + "》的第一回还没有刊登呢。", "  等连载开始以后再说吧。"}, "会话 担当");
        return;
    }
    Talk(game,
         {"  唉～《" + title + "》的连载要完结了吗？", "  目前人气很高，很希望能继续下去，真的要完结吗？"},
         "会话 担当");
    // After each talk or modal, a game that stopped running ends the sequence without touching the
    // serial.
    if (s.GameRunning != 1) return;
    s.WinMode[16] = kRequestEndSerial;
    s.SerialEndAnswer = 0; // a window closed without an answer lets the serial run on
    game.windows().showModal(FormId::EditorRequest);
    if (s.GameRunning != 1) return;
    // Only an answer of 1 from the EditorRequest window ends the serial; any other value keeps it
    // running.
    if (s.SerialEndAnswer == 1) {
        // Indexing is safe here because the comic index was validated above.
        s.ComicBottomCount[s.SlotComic[slot]] = kLastInstallmentCount;
        Talk(game, {"  真的要完结了吗······好遗憾啊。", "  那么，下次就将是最终回了，请多多加油。"},
             "会话 担当");
    } else {
        Talk(game, {"  哦，不完结啦。太好了。", "  今后还请继续加油啊。"}, "会话 担当");
    }
}

} // namespace ink
