#pragma once
// The conversation box: editors, publishers and announcers speak through it, one typed line at a
// time. The typing rules are shared with the tutorial guide.
#include "ui/form.h"

namespace ink {

struct GameState;

// One typing step on the shared speech values: returns the face to show (1 resting, 2 talking).
int AdvanceSpeechTyping(GameState& s);
// Whether the current line has been typed out completely.
bool SpeechLineComplete(const GameState& s);
// The part of the current line shown so far.
std::string SpeechShownText(const GameState& s);

class ConversationBox : public Form {
public:
    explicit ConversationBox(Game& game);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;
    void Click(Control& c) override;
};

// Queues nothing: shows the lines already queued, under the speaker's caption, and returns after
// the box has closed.
void ShowConversation(Game& game, const std::string& speaker);

} // namespace ink
