/*
 * Types one queued line at a time into a speech bubble while a face image switches between resting
 * and talking pictures. Load takes TalkQueue[TalkIndex] as the current line; each Timer1 tick
 * reveals one more character through AdvanceSpeechTyping and puts the face it returns into
 * Image1(0). Click first finishes the line, then moves to the next queued line, and closes the box
 * after the last one. The speech values live in GameState, so the three free functions work for
 * whichever window is typing, and Unload clears the talk counters and sets WinMainReshow.
 */
#include "core/conversation_box.h"

#include "core/game.h"
#include "core/shell.h"
#include "ui/utf8.h"
#include "ui/windows.h"

namespace ink {

namespace {
// Indexed like the Image1 controls: 1 and 2 are one speaker set's resting and talking faces and 3
// and 4 are the other set's, with slot 0 keeping the numbering aligned.
const char* const kFacePictures[5] = {"", "Graphic/FaceEditor1.bmp", "Graphic/FaceEditor2.bmp",
                                      "Graphic/FacePresident1.bmp", "Graphic/FacePresident2.bmp"};

} // namespace

bool SpeechLineComplete(const GameState& s) {
    // Complete means one past the line's length in UTF-8 characters, not equal to it, so after a
    // click sets SpeechShownChars to the length, one more tick is needed before the line counts as
    // done.
    return s.SpeechShownChars > Utf8Length(s.SpeechText);
}

int AdvanceSpeechTyping(GameState& s) {
    if (SpeechLineComplete(s)) return 1;
    // The mouth is open (1) or shut (0); a loaded game starts it shut whatever it held.
    if (s.SpeechMouthFrame < 0 || s.SpeechMouthFrame > 1) s.SpeechMouthFrame = 0;
    ++s.SpeechShownChars;
    ++s.SpeechMouthFrame;
    int face = s.SpeechMouthFrame;
    // Trace: frame 0 becomes 1 and face 1 is returned; frame 1 becomes 2, face 2 is returned and
    // the frame wraps to 0, so the faces alternate 1, 2, 1, 2 while typing and stay at 1 once the
    // line is complete.
    if (s.SpeechMouthFrame == 2) s.SpeechMouthFrame = 0;
    return face;
}

std::string SpeechShownText(const GameState& s) {
    return Utf8Prefix(s.SpeechText, s.SpeechShownChars);
}

ConversationBox::ConversationBox(Game& game) : Form(game, FormId::ConversationBox) {
    caption = "会话";
    setSize(3255, 1785);
    backColor = bgr(0xC0C0C0);
    pausesClock = true;
    add(ControlKind::PictureBox, "Picture1").at(120, 120, 1875, 1095).pic("Graphic/Bubble.bmp");
    add(ControlKind::Label, "Label1", 0).in("Picture1").at(120, 120, 1455, 975).wrap().clear();
    add(ControlKind::Image, "Image1", 0).at(2160, 240, 975, 975).framed();
    // The face holders lie below the window's edge and are never seen.
    const int places[5][2] = {{2160, 240}, {120, 2040}, {1200, 2040}, {120, 3120}, {1200, 3120}};
    // Images 1 to 4 hold the face pictures that Load and Timer copy into the visible Image1(0).
    for (int k = 1; k <= 4; ++k)
        add(ControlKind::Image, "Image1", k)
            .at(places[k][0], places[k][1], 975, 975)
            .pic(kFacePictures[k], true);
    ctl("Image1", 0).stretch = true;
    add(ControlKind::Button, "Command1").at(2160, 1320, 975, 375).defaultButton();
    add(ControlKind::Timer, "Timer1").every(70);
}

void ConversationBox::Load() {
    auto& s = state();
    RemoveCloseBox(*this);
    ctl("Command1").caption = s.TalkCount > 1 ? "继续 >>" : "关闭";
    s.SpeechShownChars = 0;
    if (s.TalkIndex >= 0 && s.TalkIndex < static_cast<int>(s.TalkQueue.size()))
        s.SpeechText = s.TalkQueue[s.TalkIndex];
    // Starts on the resting face: picture 1 for speaker set 0 and picture 3 for set 1.
    ctl("Image1", 0).picture = ctl("Image1", 1 + 2 * (s.TalkSpeakerSet == 1)).picture;
    ctl("Label1", 0).caption.clear();
}

void ConversationBox::Unload() {
    auto& s = state();
    s.TalkSpeakerSet = 0;
    s.TalkIndex = 0;
    s.TalkCount = 0;
    s.WinMainReshow = 1;
}

void ConversationBox::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    const int set = s.TalkSpeakerSet == 1 ? 1 : 0;
    const int face = AdvanceSpeechTyping(s);
    // face + 2 * set picks the picture, so set 1 talking gives 2 + 2 = 4.
    ctl("Image1", 0).picture = ctl("Image1", face + 2 * set).picture;
    ctl("Label1", 0).caption = SpeechShownText(s);
}

void ConversationBox::Click(Control& c) {
    if (!c.is("Command1")) return;
    auto& s = state();
    const int length = Utf8Length(s.SpeechText);
    // A click during typing only jumps to the end of the line; the next Timer tick pushes
    // SpeechShownChars past the length and makes the line complete.
    if (s.SpeechShownChars <= length) {
        s.SpeechShownChars = length;
        return;
    }
    // Advances only while the current line is not the last counted one and the queue really holds
    // a next line; otherwise the box closes.
    if (s.TalkIndex != s.TalkCount - 1 && s.TalkIndex + 1 < static_cast<int>(s.TalkQueue.size())) {
        s.SpeechShownChars = 0;
        ++s.TalkIndex;
        s.SpeechText = s.TalkQueue[s.TalkIndex];
        if (s.TalkIndex == s.TalkCount - 1) ctl("Command1").caption = "关闭";
        return;
    }
    unloadMe();
}

void ShowConversation(Game& game, const std::string& speaker) {
    // The caption is set after the form is loaded, so it replaces the constructor's default, and
    // before the modal show.
    Form& box = game.windows().load(FormId::ConversationBox);
    box.caption = speaker;
    game.windows().showModal(FormId::ConversationBox);
}

} // namespace ink
